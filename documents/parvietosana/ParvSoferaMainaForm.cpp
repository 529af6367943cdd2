/*
 * Changes the vehicle of the transfer whose key the caller has put in Parvietosana. Each
 * activation runs Sagatavot, which resets the results of the previous showing, refills the vehicle
 * list and reads the transfer's header. The change itself is made by ParvMainitMasinu, and its
 * answer stays in Zinojums for the caller. One form object can serve several transfers in turn,
 * with PedejaIzvele carrying the chosen vehicle from one showing to the next.
 */
#include "documents/parvietosana/ParvSoferaMainaForm.h"

#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/parvietosana/ParvRakstisana.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TParvSoferaMaina::TParvSoferaMaina(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("ParvSoferaMaina")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pārvietošanas šofera maiņa"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Pavadzīmē norādītais šoferis/auto :"), this));
    shOldAuto = new QLineEdit(this);
    shOldAuto->setObjectName(QStringLiteral("shOldAuto"));
    shOldAuto->setReadOnly(true);
    shOldAuto->setMinimumWidth(360);
    v->addWidget(shOldAuto);
    auto* l = new QLabel(QStringLiteral("Mainīt šoferi/auto uz :"), this);
    v->addWidget(l);
    cmbNewAuto = new QComboBox(this);
    cmbNewAuto->setObjectName(QStringLiteral("cmbNewAuto"));
    l->setBuddy(cmbNewAuto);
    v->addWidget(cmbNewAuto);
    auto* p = new QHBoxLayout;
    btMainit = new QPushButton(QStringLiteral("Mainīt"), this);
    btMainit->setObjectName(QStringLiteral("btMainit"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    p->addStretch(1);
    p->addWidget(btMainit);
    p->addWidget(btClose);
    v->addLayout(p);
    connect(btMainit, &QPushButton::clicked, this, [this] { btMainitClick(); });
    // Apturet tells this button apart from other ways of closing, and it is set before reject() so
    // that it already holds when the dialog ends.
    connect(btClose, &QPushButton::clicked, this, [this] {
        Apturet = true;
        reject();
    });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TParvSoferaMaina::activated() {
    Sagatavot();
}

void TParvSoferaMaina::Sagatavot() {
    Apturet = false;
    Zinojums.clear();
    shOldAuto->clear();
    // Must precede the findData calls below, which look vehicles up in the filled list.
    ParvAizpilditMasinas(Sesija, cmbNewAuto);
    const ParvGalva g = ParvLasitGalvu(GalvenaisSavienojums(Sesija), Parvietosana);
    setWindowTitle(g.Datums.toString(QStringLiteral("dd.MM.yyyy")) +
                   QStringLiteral(" Pārvietošanas pavadzīmes Nr:") + g.Numurs);
    m_vecaMasina = g.Masina;
    // Row 0 is the blank entry, so a real vehicle has an index above 0. A vehicle that is no
    // longer active is missing from the list, and the old vehicle's box then stays empty.
    if (const int i = cmbNewAuto->findData(m_vecaMasina); m_vecaMasina > 0 && i > 0)
        shOldAuto->setText(cmbNewAuto->itemText(i));
    // A last choice that is not in the list gives -1, which max turns into the blank row 0.
    cmbNewAuto->setCurrentIndex(std::max(0, cmbNewAuto->findData(PedejaIzvele)));
}

void TParvSoferaMaina::btMainitClick() {
    const int jauna = cmbNewAuto->currentData().toInt();
    // Stored before the change is tried, so a refused vehicle is still proposed for the next
    // transfer.
    PedejaIzvele = jauna;
    Zinojums = ParvMainitMasinu(Sesija, Parvietosana, jauna);
    // a transfer that may not be changed is passed over with its reason; the walk goes on
    if (!Zinojums.isEmpty()) ui::msg().show(Zinojums);
    accept();
}

// Puts a blank row with key 0 first, then the active vehicles by GNOS; a null or empty NEAKTIVS
// counts as active. Empty parts are left out of the text: "A1", "", "XY-12", "" becomes "A1
// XY-12".
void ParvAizpilditMasinas(TMainFormDati& sesija, QComboBox* saraksts) {
    saraksts->clear();
    saraksts->addItem(QString(), 0);
    db::Query m(GalvenaisSavienojums(sesija),
                QStringLiteral("SELECT ISN, GNOS, VADITAJS, VALSTS_NR, UZNEMUMA_GNOS FROM N_MASINA WHERE "
                               "COALESCE(NEAKTIVS, 'F') IN ('', 'F') ORDER BY GNOS"));
    for (m.open(); !m.eof(); m.next()) {
        QString t = m.field(1).asString();
        for (int i = 2; i <= 4; ++i)
            if (!m.field(i).asString().isEmpty()) t += QLatin1Char(' ') + m.field(i).asString();
        saraksts->addItem(t, m.field(0).asInt());
    }
}
