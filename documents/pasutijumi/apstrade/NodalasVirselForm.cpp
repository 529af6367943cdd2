/*
 * Lets the clerk check which departments are shown and pick a primary and a secondary department
 * and group. The two kinds of choice are kept in different places: the check marks travel through
 * the caller's string, held by reference, while the four combos are loaded from the registry in
 * the constructor and written back in the destructor. The check list is built from the string when
 * the form is shown, and closing turns the marks back into it. The caller's string must therefore
 * outlive the form.
 */
#include "documents/pasutijumi/apstrade/NodalasVirselForm.h"

#include "Klasifikatori/nodalas/NodalasDati.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/pasutijumi/apstrade/PasutEditVirselDati.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString nvAtslega() {
    return reg::root() + QStringLiteral("\\NodalasPasut");
}

} // namespace

TNodalasVirsel::TNodalasVirsel(QWidget* owner, TMainFormDati& dati, QString& saraksts)
    : ui::Form(owner, QStringLiteral("NodalasVirsel")), Sesija(dati), m_saraksts(saraksts) {
    setWindowTitle(QStringLiteral("Nodaļu atlase atspoguļosanai"));
    auto* lay = new QVBoxLayout(this);
    chkAtlasNodalas = new QListWidget(this);
    chkAtlasNodalas->setObjectName(QStringLiteral("chkAtlasNodalas"));
    chkAtlasNodalas->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lay->addWidget(chkAtlasNodalas, 1);
    auto* g = new QGridLayout;
    lay->addLayout(g);
    // Takes the member pointer by reference, so one call both creates the combo and stores it in
    // the form; r is the grid row, with the label in column 0 and the combo in column 1.
    const auto kombo = [&](QComboBox*& k, const char* vards, const char* teksts, int r) {
        k = new QComboBox(this);
        k->setObjectName(QString::fromLatin1(vards));
        k->setMinimumContentsLength(24);
        g->addWidget(new QLabel(QString::fromUtf8(teksts), this), r, 0);
        g->addWidget(k, r, 1);
    };
    kombo(cmbNodala1, "cmbNodala1", "Prmārā nodaļa", 0);
    kombo(cmbNodala2, "cmbNodala2", "Sekundārā nodaļa", 1);
    kombo(cmbNodaluGrupa1, "cmbNodaluGrupa1", "Primārā nodaļu grupa ", 2);
    kombo(cmbNodaluGrupa2, "cmbNodaluGrupa2", "Sekundārā nodaļu grupa ", 3);
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    lay->addWidget(btClose, 0, Qt::AlignRight);
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);

    db::Connection& c = *Sesija.ZOVADE_DB;
    // Both combos carry the department's key as item data, and the key is what the registry keeps,
    // so a department added or removed later does not shift a saved choice.
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY ISN"));
    for (q.open(); !q.eof(); q.next())
        for (QComboBox* k : {cmbNodala1, cmbNodala2})
            k->addItem(q.field(1).asString().trimmed(), q.field(0).asInt());
    q.close();
    const QStringList grupas = NodaluGrupas(c);
    cmbNodaluGrupa1->addItems(grupas);
    cmbNodaluGrupa2->addItems(grupas);
    int n1 = 1, n2 = 1;
    QString g1, g2;
    try {
        reg::RegKey k;
        if (k.openKey(nvAtslega(), false)) {
            if (k.valueExists(QStringLiteral("Nodala1"))) n1 = k.readInteger(QStringLiteral("Nodala1"));
            if (k.valueExists(QStringLiteral("Nodala2"))) n2 = k.readInteger(QStringLiteral("Nodala2"));
            g1 = k.readString(QStringLiteral("NodaluGrupa1"));
            g2 = k.readString(QStringLiteral("NodaluGrupa2"));
        }
    } catch (const core::Error&) {
        // the defaults stay
    }
    // A saved department or group that no longer exists gives index -1, which leaves its combo
    // with nothing picked instead of falling to the first entry.
    cmbNodala1->setCurrentIndex(cmbNodala1->findData(n1));
    cmbNodala2->setCurrentIndex(cmbNodala2->findData(n2));
    cmbNodaluGrupa1->setCurrentIndex(grupas.indexOf(g1));
    cmbNodaluGrupa2->setCurrentIndex(grupas.indexOf(g2));
    UzstaditFontu(this);
}

// The combos are children of the form and are deleted only after this body, so they can still be
// read. A registry error is caught because an exception that leaves a destructor ends the program.
// A combo with nothing picked is stored as 0 for a department and as empty text for a group.
TNodalasVirsel::~TNodalasVirsel() {
    try {
        reg::RegKey k;
        if (k.openKey(nvAtslega(), true)) {
            k.writeInteger(QStringLiteral("Nodala1"), cmbNodala1->currentData().toInt());
            k.writeInteger(QStringLiteral("Nodala2"), cmbNodala2->currentData().toInt());
            k.writeString(QStringLiteral("NodaluGrupa1"), cmbNodaluGrupa1->currentText());
            k.writeString(QStringLiteral("NodaluGrupa2"), cmbNodaluGrupa2->currentText());
        }
    } catch (const core::Error&) {
        // the choices are a convenience for the next run
    }
}

void TNodalasVirsel::showEvent(QShowEvent* e) {
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; rebuilding the list then would lose marks that have not yet been written to the
    // string.
    if (!e->spontaneous()) {
        chkAtlasNodalas->clear();
        // keys matched whole: 5 is not part of 15
        const std::vector<qint64> izveletas = VirselNodaluSaraksts(m_saraksts);
        db::Query q(*Sesija.ZOVADE_DB, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"));
        for (q.open(); !q.eof(); q.next()) {
            const int isn = q.field(0).asInt();
            auto* it = new QListWidgetItem(
                core::format(u"%30s |%5s|", {q.field(1).asString().trimmed(), QString::number(isn)}),
                chkAtlasNodalas);
            it->setData(Qt::UserRole, isn);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(std::find(izveletas.begin(), izveletas.end(), isn) != izveletas.end()
                                  ? Qt::Checked
                                  : Qt::Unchecked);
        }
    }
    ui::Form::showEvent(e);
}

// Starts from an empty string so that unchecked departments drop out. The keys follow the list's
// name order, each with a comma after it: checking 12 and then 3 further down gives "12,3,", and
// no marks give an empty string.
bool TNodalasVirsel::closing() {
    m_saraksts.clear();
    for (int i = 0; i < chkAtlasNodalas->count(); ++i)
        if (chkAtlasNodalas->item(i)->checkState() == Qt::Checked)
            m_saraksts +=
                QString::number(chkAtlasNodalas->item(i)->data(Qt::UserRole).toInt()) + QLatin1Char(',');
    return true;
}
