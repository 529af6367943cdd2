/*
 * Builds the goods card tab and opens the card form the user picks. The position of the form's
 * radio button is an index into KartinasVeidi, which supplies the form, its title and whether the
 * approval choice applies. Typing an article and leaving the field looks the goods item up and
 * puts it into the selection of tab 1. The print handler later reads that same selection, adds the
 * screen options and hands both to the form by name before showing it.
 */
#include "common/data/Valodas.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/ui/Messages.h"
#include "reports/atskzovade/AtskZovadeDati.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "reports/ramis/HubaVadikli.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// The four goods card forms, when the program has them; the window name, key and text of each title.
struct KartinasVeids {
    // Without a value the choice cannot be printed: the button is disabled and the print handler
    // returns at once.
    std::optional<DrukasFormasVards> forma;
    const char *logs, *atslega, *virsraksts;
    bool arApstiprinasanu; // the form takes the approval choice and its title names it
};
// Rows follow the radio texts of rdAtskFormaKartima. The handlers also test literal positions,
// such as k == 2 or k != 1, so a reordered or added row means changing those tests and the k <= 3
// limits too. The first and last rows share one translation key and so one title.
const KartinasVeids KartinasVeidi[4] = {
    {DrukasFormasVards("PrPrecuKartina"), "TParcenosana", "PrecuKartinaClick", "PREČU KARTIŅA", true},
    {DrukasFormasVards("PrPrecuKartinaAkcizeta"), "TAtskZovade", "btPrintPrecuKartinaClickH3",
     "AKCIZĒTO PREČU KARTIŅA", true},
    {DrukasFormasVards("PrPrecuKartina3Papildcena"), "TAtskZovade", "btPrintPrecuKartinaClickH4",
     "PREČU KARTIŅAS 3. PAPILDCENĀS", false},
    {DrukasFormasVards("PrPrecuKartinaGimbrel"), "TParcenosana", "PrecuKartinaClick", "PREČU KARTIŅA", true},
};

} // namespace

void TAtskZovade::veidotKartinu() {
    rdAtskFormaKartima = Radio(Kartina, "rdAtskFormaKartima", "Atskaites forma",
                               {QStringLiteral("Standarta"), QStringLiteral("Akcizēto preču kartiņa"),
                                QStringLiteral("Ar 3. papildcenu"),
                                QStringLiteral("Pasūt., realizāc un bez iep.c. un atlikuma")});
    rdKartOperacijas =
        Radio(Kartina, "rdKartOperacijas", "Operācijas :",
              {QStringLiteral("Visas operācijas"), QStringLiteral("Tikai saņemšana"),
               QStringLiteral("Tikai izrakstīšana"), QStringLiteral("Visas operācijas bez pasūtījumiem")});
    rdApstPrKartina = Radio(Kartina, "rdApstPrKartina", "Apstiprināšana :", Apstiprinasana());
    // Index 1 is the approved documents, the value the print handler tests for the title.
    rdApstPrKartina->setItemIndex(1);
    rdKartinaOrder =
        Radio(Kartina, "rdKartinaOrder",
              "Atskaites kārtošana :", {QStringLiteral("Datumu secībā"), QStringLiteral("Operāciju secībā")});
    chkKartAtlikumi = Karogs(Kartina, "chkKartAtlikumi", "Neveikt atlikumu aprēķinu");
    chkKartinaKlPircejs = Karogs(Kartina, "chkKartinaKlPircejs", "Klientu atlasē ņemt datus no dokumenta");
    chkKartinaKlPircejs->setToolTip(QStringLiteral("Atskaitē neparādīsies  atlikumi un pārv."));
    chkKartinaNeraditIepCenu = Karogs(Kartina, "chkKartinaNeraditIepCenu", "Nerādīt iepirkuma cenu");
    cmbPrecuKartinaArtNr = Saraksts(Kartina, "cmbPrecuKartinaArtNr");
    for (int i = 1; i <= 6; ++i)
        cmbPrecuKartinaArtNr->addItem(QString::number(i));
    auto* lbArtNr = new QLabel(QStringLiteral("Artikula numurs atskaitē"), Kartina);
    lbArtNr->setBuddy(cmbPrecuKartinaArtNr);
    shZovadeArtikuls = new QLineEdit(Kartina);
    shZovadeArtikuls->setObjectName(QStringLiteral("shZovadeArtikuls"));
    auto* lbArtikuls = new QLabel(QStringLiteral("Zovade artikuls"), Kartina);
    lbArtikuls->setBuddy(shZovadeArtikuls);
    shSertifikats = new QLineEdit(Kartina);
    shSertifikats->setObjectName(QStringLiteral("shSertifikats"));
    auto* lbSertifikats = new QLabel(QStringLiteral("Zovade sertifikāts"), Kartina);
    lbSertifikats->setBuddy(shSertifikats);

    auto* kreisa = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{rdAtskFormaKartima, rdKartOperacijas, rdApstPrKartina,
                                                      rdKartinaOrder})
        kreisa->addWidget(w);
    kreisa->addStretch(1);
    auto* laba = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             chkKartAtlikumi, chkKartinaKlPircejs, chkKartinaNeraditIepCenu, lbArtNr, cmbPrecuKartinaArtNr,
             lbArtikuls, shZovadeArtikuls, lbSertifikats, shSertifikats})
        laba->addWidget(w);
    laba->addStretch(1);
    auto* g = opcijas(Kartina);
    g->addLayout(kreisa, 0, 0);
    g->addLayout(laba, 0, 1);

    IespejotVeidus(rdAtskFormaKartima, KartinasVeidi,
                   [](const KartinasVeids& v) { return v.forma.has_value(); });
    rdAtskFormaKartima->clicked = [this](int) { rdAtskFormaKartimaClick(); };
    // Qt emits editingFinished on Enter as well as on loss of focus, so the lookup needs no key
    // handler of its own.
    connect(shZovadeArtikuls, &QLineEdit::editingFinished, this, [this] { sh3ArtikulsExit(); });

    btAtlasePrecuKartinas = AtlasesPogas[1];
    btPrintPrecuKartina = AtskaisuPogas[1];
    btPrintPrecuKartina->setObjectName(QStringLiteral("btPrintPrecuKartina"));
    // Follows the first form until a radio click; from then on rdAtskFormaKartimaClick decides.
    btPrintPrecuKartina->setEnabled(KartinasVeidi[0].forma.has_value());
    connect(btPrintPrecuKartina, &QPushButton::clicked, this, [this] { btPrintPrecuKartinaClick(); });
}

void TAtskZovade::KartinaShow() {
    shZovadeArtikuls->setFocus();
}

void TAtskZovade::rdAtskFormaKartimaClick() {
    const int k = rdAtskFormaKartima->itemIndex();
    // the third extra price card counts approved documents only
    if (k == 2) rdApstPrKartina->setItemIndex(1);
    // Has to stand before the lock below: for the other forms it enables the group, which would
    // undo a lock applied earlier.
    rdApstPrKartina->setEnabled(k != 2);
    // a user restricted to approved documents keeps the choice locked whatever the form
    if (Sesija().lietotajs.DRIKST_BLACK) BloketApstiprinasanu();
    // The range test keeps an index outside the table, such as a missing choice, from reading past
    // its four rows.
    btPrintPrecuKartina->setEnabled(k >= 0 && k <= 3 && KartinasVeidi[k].forma.has_value());
}

void TAtskZovade::sh3ArtikulsExit() {
    const QString teksts = shZovadeArtikuls->text();
    // An empty field is no search: there is no message and the focus goes where the user sent it.
    if (teksts.isEmpty()) return;
    const qint64 prece = AtrastPreci(*Sesija().c, teksts);
    // Keys below 1 mean no such goods item; the tab's selection is then left as it was.
    if (prece < 1) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("ArtikulsExit"),
                                     QStringLiteral("Prece nav atrasta !!!")));
    } else {
        TAtlaseAtsk* a = TabasAtlase(1);
        // a card of the goods item alone, over every department unless some are chosen
        a->IzveletiesVisasNodalas();
        a->IzveletiesPreci(prece);
    }
    // Runs after a hit and after a miss alike, so the next Enter or space acts on the print
    // button.
    btPrintPrecuKartina->setFocus();
}

void TAtskZovade::btPrintPrecuKartinaClick() {
    const int k = rdAtskFormaKartima->itemIndex();
    // Repeats the button's own test, so that dereferencing the optional form below holds even if
    // the method is called directly.
    if (k < 0 || k > 3 || !KartinasVeidi[k].forma) return;
    const KartinasVeids& veids = KartinasVeidi[k];
    TAtlaseAtsk* a = TabasAtlase(1);
    // Refuses when both the condition and the text of the departments are empty; a selection that
    // has a text but no condition passes.
    if (a->NodalaWhere.isEmpty() && a->NodaluTeksts.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("AtskZovade"), QStringLiteral("ObligatiNodala1"),
                                     QStringLiteral("Lai veidotu atskaiti obligāti jāizvēlas nodaļa !!!")));
        return;
    }
    TAtskaitesForma* f = Forma(*veids.forma);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    const int apstiprinasana = rdApstPrKartina->itemIndex();
    QString virsraksts = TranslateLine(QString::fromLatin1(veids.logs), QString::fromLatin1(veids.atslega),
                                       QString::fromUtf8(veids.virsraksts)) +
                         QLatin1Char(' ') + PeriodaSakums().toString(QStringLiteral("dd.MM.yyyy")) +
                         QLatin1Char('-') + PeriodaBeigas().toString(QStringLiteral("dd.MM.yyyy"));
    // Index 0 adds no suffix. The third form adds none either, although its choice is fixed at
    // approved, because its arApstiprinasanu is false.
    if (veids.arApstiprinasanu && apstiprinasana == 1)
        virsraksts += QLatin1Char(' ') + Tulkot("btPrintPrecuKartinaClickH1", "(apstiprinātās)");
    if (veids.arApstiprinasanu && apstiprinasana == 2)
        virsraksts += QLatin1Char(' ') + Tulkot("btPrintPrecuKartinaClickH2", "(neapstiprinātās)");
    f->UzstaditVirsrakstu(virsraksts);

    // the cards' own member names
    if (veids.arApstiprinasanu) f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), apstiprinasana);
    // Literal positions decide which card gets which option: the last one is not handed
    // NeveiktAtlikumuAprekinu, the second gets neither ArtikulaNr nor Sertifikats, and
    // NeraditIepCenu goes to the first and third.
    if (k != 3) f->UzstaditOpciju(QStringLiteral("NeveiktAtlikumuAprekinu"), chkKartAtlikumi->isChecked());
    f->UzstaditOpciju(QStringLiteral("Operacijas"), rdKartOperacijas->itemIndex());
    if (k != 1) f->UzstaditOpciju(QStringLiteral("ArtikulaNr"), cmbPrecuKartinaArtNr->currentText());
    NodotAtlasesTekstus(*f, *a);
    // the card puts the departments on each document kind's own columns (a transfer's source and
    // target, the department key) itself
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    // the documents' client, or the goods' supplier
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"),
                          chkKartinaKlPircejs->isChecked() ? a->KlientsWhere : a->KlientsPrWhere);
    // Tells the form which of the two client conditions it has just received, so it must read the
    // same checkbox as the line above.
    f->UzstaditOpciju(QStringLiteral("KlientiNoDokumenta"), chkKartinaKlPircejs->isChecked());
    f->UzstaditKartosanu(rdKartinaOrder->itemIndex());
    if (k == 0 || k == 2)
        f->UzstaditOpciju(QStringLiteral("NeraditIepCenu"), chkKartinaNeraditIepCenu->isChecked());
    if (k != 1) f->UzstaditOpciju(QStringLiteral("Sertifikats"), shSertifikats->text());
    // Comes last, once the period, title, options and conditions have been handed over.
    f->Skatit(this);
}
