/*
 * Collects the details of a transfer waybill for the goods marked in the memory list and hands
 * them to ParvietotNoAtminas(). The caller sets Atlasitie and IsNodala and calls Sagatavot()
 * before each showing. The window object is reused, so the last vehicle and the price choice carry
 * over from one showing to the next.
 */
#include "Klasifikatori/preces/ParvietotFromMemForm.h"
#include "Klasifikatori/preces/AtminasDokumenti.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/ParvNumurs.h"
#include "dialogs/ParvietosanasLauki.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TParvietotFromMem* ParvietotFromMem = nullptr;

// One shared window, kept in the global pointer above.
TParvietotFromMem* GetParvietotFromMem(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(ParvietotFromMem, owner, dati);
}

TParvietotFromMem::TParvietotFromMem(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("ParvietotFromMem")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pārvietot no atmiņas datiem"));
    auto* g = new QGridLayout(this);
    // Places a label in column 0 and its input across columns 1 to 3, so that the two buttons can
    // share the same grid at the bottom.
    auto lauks = [&](int r, const char* teksts, QWidget* w, const char* vards) {
        g->addWidget(new QLabel(QString::fromUtf8(teksts), this), r, 0);
        w->setObjectName(QLatin1String(vards));
        g->addWidget(w, r, 1, 1, 3);
    };
    cmbNodalas = new QComboBox(this);
    cmbNodalas->setMaxVisibleItems(15);
    cmbNodalas->setMinimumContentsLength(24);
    lauks(0, "Nodaļa, uz kuru pārvietot", cmbNodalas, "cmbNodalas");
    edPzNumurs = new QLineEdit(this);
    lauks(1, "Pavadzīmes numurs :", edPzNumurs, "edPzNumurs");
    dtDatums = new QDateEdit(core::today(), this);
    dtDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    lauks(2, "Pavadzīmes datums :", dtDatums, "dtDatums");
    cmbMasina = new QComboBox(this);
    cmbMasina->setMaxVisibleItems(20);
    cmbMasina->setMinimumContentsLength(24);
    lauks(3, "Šoferis/Auto transports", cmbMasina, "cmbMasina");
    QGroupBox* grupa = nullptr;
    // The helper returns the button group and hands back the box that shows it through the last
    // argument, so the box can be placed only after this call.
    CenasNr = ParvCenuNrGrupa(this, *Sesija.ZOVADE_DB, grupa);
    g->addWidget(grupa, 4, 0, 1, 4);
    btParvietot = new QPushButton(QStringLiteral("&Pārvietot"), this);
    btParvietot->setObjectName(QStringLiteral("btParvietot"));
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btParvietot, 5, 2);
    g->addWidget(btClose, 5, 3);
    // activated comes only from the user's choice, so refilling the list in Sagatavot() does not
    // run the handler.
    connect(cmbNodalas, &QComboBox::activated, this, [this] { cmbNodalasCloseUp(); });
    connect(btParvietot, &QPushButton::clicked, this, [this] { btParvietotClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TParvietotFromMem::Sagatavot() {
    // When no number can be read, both the field and m_tekPZNr keep what they had.
    if (const std::optional<int> n = LasitTekPZNr()) {
        m_tekPZNr = *n;
        edPzNumurs->setText(QString::number(*n));
    }
    ParvNodaluSaraksts(*Sesija.ZOVADE_DB, cmbNodalas);
    ParvMasinuSaraksts(*Sesija.ZOVADE_DB, cmbMasina, m_masina);
    // A price choice from an earlier showing is kept; button 0 is checked only when none is chosen
    // yet.
    if (CenasNr->checkedId() < 0) CenasNr->button(0)->setChecked(true);
}

void TParvietotFromMem::cmbNodalasCloseUp() {
    ParvNodalaIzveleta(*Sesija.ZOVADE_DB, cmbNodalas->currentData().toInt(), cmbMasina, CenasNr);
}

// Gathers the input, tries the transfer and closes only on success. An error or a refusal shows
// its message and leaves the window open with the input intact.
void TParvietotFromMem::btParvietotClick() {
    if (!Atlasitie) return;
    ParvietotNoAtminasIzvele iz;
    iz.nodalaNo = IsNodala;
    iz.nodalaUz = cmbNodalas->currentData().toInt();
    iz.numurs = edPzNumurs->text();
    iz.datums = dtDatums->date();
    iz.masina = cmbMasina->currentData().toInt();
    // Button ids start at 0 and price numbers at 1, so the first button, id 0, gives price 1.
    iz.cenasNr = CenasNr->checkedId() + 1;
    // The proposed number goes along separately from the text in the field, which the user may
    // have changed.
    iz.tekPZNr = m_tekPZNr;
    ParvietotNoAtminasRezultats r;
    try {
        r = ParvietotNoAtminas(*Sesija.ZOVADE_DB, *Atlasitie, iz, Sesija.LietotajaDati());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    if (r.atteikums) {
        ui::msg().show(r.atteikums.teksts);
        if (r.atteikums.lauks == AtminasAtteikums::Nodala) cmbNodalas->setFocus();
        if (r.atteikums.lauks == AtminasAtteikums::Numurs) edPzNumurs->setFocus();
        if (r.atteikums.lauks == AtminasAtteikums::Datums) dtDatums->setFocus();
        return;
    }
    // Remembered only after a successful transfer, so a refused attempt does not change the
    // vehicle offered next time.
    m_masina = iz.masina;
    // These notes do not stop the transfer; each is shown before the window closes.
    for (const QString& t : r.izlaistas)
        ui::msg().show(t);
    accept();
}
