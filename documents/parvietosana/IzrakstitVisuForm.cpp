/*
 * Asks for the buyer, number source and price, and has ParvIzrakstitVisu write a sale of the whole
 * transfer. The window is reused, so Sagatavot must run before each showing to set the transfer
 * and reload the buyers and proposed numbers. The button handler copies the inputs into one
 * request and closes the window only if a document was created. Closing by either button passes
 * through done, which stores the inputs in the registry for the next showing.
 */
#include "documents/parvietosana/IzrakstitVisuForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "documents/ramis/VisuDokumentaForma.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Holds the series (Serija) and the current number (TekPZNr); the other key holds the number typed
// for the first source and the chosen source itself.
QString ivIzrakstOrder() {
    return reg::root() + QStringLiteral("\\IzrakstOrder");
}
QString ivParvOrder() {
    return reg::root() + QStringLiteral("\\ParvOrder");
}
} // namespace

TIzrakstitVisu::TIzrakstitVisu(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("TIzrakstitVisu")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Izrakstīt (pādot) visu pavadzīmi"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Pircējs :"), this), 0, 0);
    cmbKlienti = new QComboBox(this);
    cmbKlienti->setObjectName(QStringLiteral("cmbKlienti"));
    cmbKlienti->setMaxVisibleItems(15);
    g->addWidget(cmbKlienti, 0, 1, 1, 3);
    QStringList cenas{QStringLiteral("Cena no pavadzīmes"), QStringLiteral("Iepirkuma cena")};
    // The index of the chosen entry is what the sale receives, so order matters. Index 0 is the
    // waybill's price and 1 the purchase price; after that, 2 means special prices in one mode,
    // while in the other 2 to 17 stand for price numbers 1 to 16. This is why SpecCenuRezims is
    // sent along with the index.
    const bool spec = Sesija.PARDCENASAR;
    if (spec)
        cenas << QStringLiteral("Cena no spec.cenām");
    else
        for (int i = 1; i <= 16; ++i)
            cenas << QString::number(i);
    CenasNr = new ui::RadioGroup(this, QStringLiteral("CenasNr"), QStringLiteral("Pārdošanas cenas Nr."),
                                 cenas, spec ? 1 : 2);
    CenasNr->setItemIndex(0);
    g->addWidget(CenasNr, 1, 0, 5, 2);
    // The position in this list is both sent as NumuraAvots and stored as PZNumursNo, so
    // reordering the entries would change the meaning of choices already saved.
    rdPZNumursNo = new ui::RadioGroup(
        this, QStringLiteral("rdPZNumursNo"), QStringLiteral("Pavadzīmes numuru no :"),
        {QStringLiteral("Pavadzīmes numurs :") + QString(32, u' ') + QStringLiteral("sērija"),
         QStringLiteral("Ņemt numuru no pārvietošanas"), QStringLiteral("Ņemt numuru no izrakstīšanas :"),
         QStringLiteral("No nodaļas 1. numura"), QStringLiteral("No nodaļas 2. numura")});
    rdPZNumursNo->setItemIndex(0);
    g->addWidget(rdPZNumursNo, 1, 2, 3, 1);
    const auto lauks = [&](const char* vards, int rinda) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(vards));
        g->addWidget(e, rinda, 3);
        return e;
    };
    edNumurs1 = lauks("edNumurs1", 1);
    edSerija = lauks("edSerija", 2);
    edNumurs2 = lauks("edNumurs2", 3);
    btIzrakstit = new QPushButton(QStringLiteral("&Izrakstīt"), this);
    btIzrakstit->setObjectName(QStringLiteral("btIzrakstit"));
    auto* btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btIzrakstit, 4, 2);
    g->addWidget(btClose, 4, 3);
    connect(btIzrakstit, &QPushButton::clicked, this, [this] { btIzrakstitClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    reg::RegKey k;
    // Without a stored value the first source stays chosen. A stored number outside the list is
    // pulled to its nearest end, so 9 selects entry 4 and -1 selects entry 0.
    if (k.openKey(ivParvOrder(), false) && k.valueExists(QStringLiteral("PZNumursNo")))
        rdPZNumursNo->setItemIndex(qBound(0, k.readInteger(QStringLiteral("PZNumursNo")), 4));
    TranslateForm(this);
    UzstaditFontu(this);
}

// Both accept and reject end here, so the inputs are kept after a cancel too. A core::Error from
// saving is swallowed so that the base call still closes the window; other exceptions are not
// caught.
void TIzrakstitVisu::done(int r) {
    try {
        saglabat();
    } catch (const core::Error&) {
        // an unwritable settings file only loses the proposed numbers
    }
    ui::Form::done(r);
}

void TIzrakstitVisu::Sagatavot(int parvietosana) {
    Parvietosana = parvietosana;
    AizpilditSarakstu(cmbKlienti, GalvenaisSavienojums(Sesija),
                      QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIRCEJS = 'T' ORDER BY GNOS"),
                      true);
    // A value that is absent from the registry leaves its edit box as it was, which on a later
    // showing is the text from the time before.
    reg::RegKey k;
    if (k.openKey(ivIzrakstOrder(), false)) {
        if (k.valueExists(QStringLiteral("Serija")))
            edSerija->setText(k.readString(QStringLiteral("Serija")));
        if (k.valueExists(QStringLiteral("TekPZNr")))
            edNumurs2->setText(QString::number(k.readInteger(QStringLiteral("TekPZNr"))));
    }
    reg::RegKey p;
    if (p.openKey(ivParvOrder(), false) && p.valueExists(QStringLiteral("IzrakstPZNumurs")))
        edNumurs1->setText(p.readString(QStringLiteral("IzrakstPZNumurs")));
}

void TIzrakstitVisu::saglabat() {
    reg::RegKey k;
    k.openKey(ivIzrakstOrder(), true);
    k.writeString(QStringLiteral("Serija"), edSerija->text());
    bool ok = false;
    // Only a whole number is stored; empty text or "12a" leaves the previous TekPZNr in place. As
    // it is kept as an integer, "00123" comes back as "123", while edNumurs1 is stored as text and
    // keeps its zeros.
    const int n = edNumurs2->text().trimmed().toInt(&ok);
    if (ok) k.writeInteger(QStringLiteral("TekPZNr"), n);
    reg::RegKey p;
    p.openKey(ivParvOrder(), true);
    p.writeString(QStringLiteral("IzrakstPZNumurs"), edNumurs1->text());
    // With nothing selected the index is -1, which is stored as the first source.
    p.writeInteger(QStringLiteral("PZNumursNo"), qMax(0, rdPZNumursNo->itemIndex()));
}

void TIzrakstitVisu::btIzrakstitClick() {
    ParvPardosana p;
    p.Parvietosana = Parvietosana;
    // With no buyer chosen the data converts to 0, which is tested after the call to decide where
    // the focus goes.
    p.Klients = cmbKlienti->currentData().toInt();
    p.NumuraAvots = qMax(0, rdPZNumursNo->itemIndex());
    p.Numurs1 = edNumurs1->text();
    p.Numurs2 = edNumurs2->text();
    p.Serija = edSerija->text();
    p.CenasIzvele = qMax(0, CenasNr->itemIndex());
    p.SpecCenuRezims = Sesija.PARDCENASAR;
    p.SertAtlikums = Sesija.ISISERTARATLIK;
    const ParvPardosanasIznakums iz =
        ParvIzrakstitVisu(GalvenaisSavienojums(Sesija), Sesija.LietotajaDati(), Sesija.FirmasDati(), p);
    // No document was created: the reason is shown if there is one, and the window stays open with
    // the inputs intact for another try.
    if (iz.Pavadzime <= 0) {
        if (!iz.Zinojums.isEmpty()) ui::msg().show(iz.Zinojums);
        if (p.Klients <= 0) cmbKlienti->setFocus();
        return;
    }
    // The document already exists at this point, so the list of goods sold in a smaller quantity
    // is only a notice, one entry per line, and the window still closes as accepted.
    if (!iz.Mazak.isEmpty())
        ui::msg().show(TranslateLine(QStringLiteral("IzrakstitVisu"), QStringLiteral("btIzrakstitClick4"),
                                     QStringLiteral("Atlikuma dēļ izrakstīts mazāk (artikuls: izrakstīts no "
                                                    "pavadzīmē):")) +
                       u'\n' + iz.Mazak.join(u'\n'));
    accept();
}
