/*
 * Fills the department, vehicle and sale-price choices of a form and applies a department's
 * defaults to them. Both combo boxes hold database keys as item data, with 0 on a blank first row.
 * ParvNodalaIzveleta relies on a loaded vehicle list and on the button ids given by
 * ParvCenuNrGrupa, so it has to come after both.
 */
#include "dialogs/ParvietosanasLauki.h"
#include "common/data/Vaicajumi.h"
#include "common/numbering/Saraksti.h"
#include "platform/db/Query.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

QButtonGroup* ParvCenuNrGrupa(QWidget* owner, db::Connection& c, QGroupBox*& grupa) {
    grupa = new QGroupBox(QStringLiteral("Pārdošanas cenas Nr."), owner);
    grupa->setObjectName(QStringLiteral("CenasNr"));
    auto* gl = new QGridLayout(grupa);
    auto* cenasNr = new QButtonGroup(owner);
    QStringList nosaukumi;
    VisiCenuNosVeidi(c, nosaukumi);
    for (int i = 0; i < 16; ++i) {
        // a kind without a name (or no price names at all) is shown by its number, never as a bare button
        const QString n =
            i < nosaukumi.size() && !nosaukumi[i].trimmed().isEmpty() ? nosaukumi[i] : QString::number(i + 1);
        auto* b = new QRadioButton(n, grupa);
        // The id is the price number less one: price 10 has i = 9 and sits in row 1, column 1,
        // counted from 0.
        cenasNr->addButton(b, i);
        gl->addWidget(b, i / 8, i % 8);
    }
    cenasNr->button(0)->setChecked(true);
    return cenasNr;
}

void ParvNodaluSaraksts(db::Connection& c, QComboBox* nodalas) {
    nodalas->clear();
    nodalas->addItem(QString(), 0);
    db::Query n(c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE COALESCE(FLAG_3D, 'F') IN ('', 'F') "
                                  "ORDER BY GNOS"));
    for (n.open(); !n.eof(); n.next())
        nodalas->addItem(n.field(u"GNOS").asString(), n.field(u"ISN").asInt());
}

void ParvMasinuSaraksts(db::Connection& c, QComboBox* masinas, int izveleta) {
    masinas->clear();
    masinas->addItem(QString(), 0);
    db::Query m(c, QStringLiteral("SELECT ISN, GNOS, VADITAJS, VALSTS_NR, UZNEMUMA_GNOS FROM N_MASINA WHERE "
                                  "COALESCE(NEAKTIVS, 'F') = 'F' ORDER BY GNOS"));
    for (m.open(); !m.eof(); m.next()) {
        QStringList t{m.field(u"GNOS").asString()};
        for (const char* k : {"VADITAJS", "VALSTS_NR", "UZNEMUMA_GNOS"}) {
            const QString v = m.field(QString::fromLatin1(k)).asString();
            if (!v.isEmpty()) t << v;
        }
        masinas->addItem(t.join(QLatin1Char(' ')), m.field(u"ISN").asInt());
    }
    // findData gives -1 for a vehicle that is not listed, such as an inactive one, and max() turns
    // that into the blank row.
    masinas->setCurrentIndex(std::max(0, masinas->findData(izveleta)));
}

void ParvNodalaIzveleta(db::Connection& c, int nodala, QComboBox* masinas, QButtonGroup* cenasNr) {
    if (nodala == 0) return;
    db::Query q(c, QStringLiteral("SELECT CENKODS, ISMASINA FROM N_DEPART WHERE ISN = :N"));
    q.setParam(u"N", nodala);
    q.open();
    if (q.eof()) return;
    const int cenkods = q.field(u"CENKODS").asInt(), masina = q.field(u"ISMASINA").asInt();
    // CENKODS 3 checks id 2. Outside 1 to 16 there is no button to check, so the current choice is
    // kept.
    if (cenkods > 0 && cenkods <= 16) cenasNr->button(cenkods - 1)->setChecked(true);
    if (masina >= 2) {
        const int i = masinas->findData(masina);
        // Unlike the filling above, a vehicle missing from the list leaves the current selection
        // alone.
        if (i >= 0) masinas->setCurrentIndex(i);
    }
}
