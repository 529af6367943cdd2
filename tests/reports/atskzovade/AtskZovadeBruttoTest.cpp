/*
 * Checks the gross-profit tab, whose forms the hub makes for one preview and then frees, so they
 * cannot be read after the press. BruttoTests therefore hooks jaunaForma and gives each such form
 * a skatot callback that copies what it was handed into skati while it is alive. Tests open the
 * tab with Tabs, run a kind with palaist, which returns the messages, and then look at skati;
 * visasAtbrivotas tells whether the forms are gone. The last test calls the caption function
 * alone, without the fixture.
 */
#include "tests/reports/atskzovade/AtskZovadeFixture.h"

#include "platform/core/Error.h"
#include "reports/atskzovade/AtskZovadeDati.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

namespace {

// What one gross-profit form was handed when its preview opened.
struct Skats {
    // SetUp fills this struct by position, so the order of the fields must match its push_back;
    // nosacijumi and teksti, or no and lidz, share a type and would swap silently.
    DrukasFormasVards forma;
    std::map<QString, QString> nosacijumi, teksti;
    std::map<QString, QVariant> opcijas;
    QDate no, lidz;
    int kartosana = -1;
    QString virsraksts;
};

// Only the forms named here are copied into skati and tracked in izveidotas. A gross-profit form
// left out of the list would run with skati still empty.
const DrukasFormasVards BruttoFormas[] = {
    DrukasFormasVards("PrUzcenojums"),           DrukasFormasVards("PrBruttoPelna"),
    DrukasFormasVards("PrBruttoPelnaArPVN"),     DrukasFormasVards("PrBruttoPelnaStrukturv"),
    DrukasFormasVards("PrGrupuSummasPaNodalam"), DrukasFormasVards("PrGrupuSummasPaMenesiem")};

const QString NavTiesibu = QStringLiteral("Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!");
const QString AtgriesanaNeder = QStringLiteral("Šajā atskaitē atgriešanu nevar ņemt vērā !!!");
const QString AgentiUnAtgriesana =
    QStringLiteral("Aģentu atlasi ņemt no zovade aģenta [X] - nevar ņemt vērā arī atgriešanu !!!");

class BruttoTests : public AtskZovadeTests {
protected:
    void SetUp() override {
        // The base goes first: IerakstosaForma::Registret empties the jaunaForma hook, so a hook
        // set before such a call would be lost.
        AtskZovadeTests::SetUp();
        // the gross-profit forms are made anew for every run: each is a recording form of its own that
        // the hub is to free, the others stay in the fixture's map
        jaunaForma() = [this](const QString& w, IerakstosaForma& f) {
            if (std::find(std::begin(BruttoFormas), std::end(BruttoFormas), w) == std::end(BruttoFormas))
                return;
            // The form can be held by reference because the callback is stored in the form itself
            // and goes with it. The name is copied, as the reference given to the hook need not
            // last until the preview.
            f.skatot = [this, &f, w] {
                skati.push_back(
                    {w, f.nosacijumi, f.teksti, f.opcijas, f.no, f.lidz, f.kartosana, f.virsraksts});
                // Thrown after the copy, so a failed preview still counts in skati; the error
                // leaves through Skatit into the hub, as a report's own error would.
                if (kludaSkatot) throw core::Error(QStringLiteral("Vaicājums neizdevās"));
            };
            izveidotas.push_back(&f);
        };
    }

    // The tests rely on the choice made here: key 41 turns up as O_PAVOUT.ISAGENTS = 41 and the
    // client's text as KlientuAtlase.
    TAtskZovade* Tabs() {
        TAtskZovade* h = Hubs();
        h->Lappuses->setCurrentWidget(h->tabPiecenBruto);
        QCoreApplication::processEvents();
        // an agent and a buyer chosen in the tab's selection
        AtlasesIzvele agenti;
        agenti.atslegas = {41};
        agenti.teksts = QStringLiteral("Aģents Jānis");
        AtlaseAtsk7->AgentuNosacijumi(agenti);
        AtlasesIzvele kl;
        kl.atslegas = {klients};
        kl.teksts = QStringLiteral("SIA Klients");
        AtlaseAtsk7->KlientuNosacijumi(kl);
        return h;
    }
    // Runs a kind; the messages shown.
    QStringList palaist(TAtskZovade* h, int veids) {
        // Old messages go first, so the returned list belongs to this run alone. Answers must be
        // queued before the call, and skati is left for the caller to clear.
        klerks.clearShown();
        izvelet(h->BruttoAtskVeids, veids);
        klerks.on(h).press(QStringLiteral("btAtskBrutto"));
        return klerks.shown();
    }
    // Compares the kept addresses with the set of live forms and does not follow them, since they
    // may point to freed forms. It is also true when no form was made, so a test has to count the
    // forms or previews as well.
    bool visasAtbrivotas() const {
        return std::none_of(izveidotas.begin(), izveidotas.end(),
                            [](const IerakstosaForma* f) { return IerakstosaForma::dzivas().count(f); });
    }

    std::vector<Skats> skati;
    std::vector<const IerakstosaForma*> izveidotas; // kept only to be compared
    bool kludaSkatot = false;
};

// Per kind: the form, the title and what it is handed or not; every form freed after its preview.
TEST_F(BruttoTests, KindsHandTheirFormsTitlesAndInputs) {
    TAtskZovade* h = Tabs();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    // Positions other than 0 are chosen so that the hub's handling shows: price base 3 gives 3.
    // pārdošanas cenu in the title, position 1 of cmbBrutArtikulaNr becomes the text 2, and the
    // two radio choices arrive as kartosana 4 and Apstiprinasana 2.
    h->cmbBrutoPret->setCurrentIndex(3);
    h->cmbBrutArtikulaNr->setCurrentIndex(1);
    izvelet(h->rdBrutoKartiba, 4);
    izvelet(h->BruttoApstiprin, 2);
    const QString periods = QStringLiteral(" 01.03.2024-31.03.2024");
    const QString pret = QStringLiteral(" PRET 3. pārdošanas cenu");
    // izmaksas is the text expected under shIepCenaTXT, null where none is due. Kinds 5 and 9
    // share form and title, so AtskaitesVeids is what tells them apart. Kind 14 names purchase
    // prices in its title although base 3 is chosen.
    const struct {
        int veids;
        DrukasFormasVards forma;
        QString virsraksts, izmaksas;
        std::vector<const char*> ir, nav; // options and conditions handed or not
    } gadijumi[] = {
        {0,
         DrukasFormasVards("PrUzcenojums"),
         "IEPIRKTO PREČU TIRDZNIECĪBAS PIECENOJUMI" + periods,
         {},
         {"Apstiprinasana"},
         {"BrutoPret", "ArtikulaNr", "AgentuWhere", "KlGrupuWhere", "AtgrAgentuWhere"}},
        {1,
         DrukasFormasVards("PrBruttoPelna"),
         "BRUTTO PEĻŅAS ATSKAITE" + periods + pret,
         "3. pārdošanas cena bez PVN",
         {"AtskaitesVeids", "BrutoPret", "ArAtgriesanu", "KlientiPiegadataji", "NodaluIsnWhere",
          "PrecAgentuWhere", "AtgrAgentuWhere"},
         {"StrukturvWhere"}},
        {5,
         DrukasFormasVards("PrBruttoPelna"),
         "BRUTTO PEĻŅAS ATSKAITE (GRUPĒJOT PĒC PIEGĀDĀTĀJIEM - IZVĒRSTĀ)" + periods + pret,
         "3. pārdošanas cena bez PVN",
         {"AtskaitesVeids"},
         {}},
        {7,
         DrukasFormasVards("PrGrupuSummasPaNodalam"),
         "",
         {},
         {"AgentuWhere", "KlAgentuWhere", "KlGrupuWhere"},
         {"Apstiprinasana", "ArtikulaNr", "BrutoPret", "NodaluIsnWhere", "AtgrAgentuWhere"}},
        {8,
         DrukasFormasVards("PrGrupuSummasPaMenesiem"),
         "",
         {},
         {"AgentuWhere"},
         {"Apstiprinasana", "ArtikulaNr"}},
        {9,
         DrukasFormasVards("PrBruttoPelna"),
         "BRUTTO PEĻŅAS ATSKAITE (GRUPĒJOT PĒC PIEGĀDĀTĀJIEM - IZVĒRSTĀ)" + periods + pret,
         "3. pārdošanas cena bez PVN",
         {"AtskaitesVeids"},
         {}},
        {10,
         DrukasFormasVards("PrBruttoPelnaArPVN"),
         "BRUTTO PEĻŅAS ATSKAITE" + periods + pret,
         "3. pārdošanas cena bez PVN",
         {"BrutoPret", "ArAtgriesanu", "AtgrAgentuWhere"},
         {"AtskaitesVeids", "PrecAgentuWhere"}},
        {12,
         DrukasFormasVards("PrBruttoPelna"),
         "BRUTTO PEĻŅAS ATSKAITE (GRUPĒJOT PĒC PIRCĒJIEM - IZVĒRSTĀ)" + periods + pret,
         "3. pārdošanas cena bez PVN",
         {},
         {}},
        {14,
         DrukasFormasVards("PrBruttoPelnaStrukturv"),
         "BRUTTO PEĻŅAS ATSKAITE (GRUPĒJOT PĒC STRUKTŪRVIENĪBĀM)" + periods + " PRET iepirkuma cenu",
         "Pašizmaksas summa bez PVN",
         {"StrukturvWhere", "PrecAgentuWhere", "ArtikulaNr"},
         {"BrutoPret", "ArAtgriesanu", "KlientiPiegadataji", "AtskaitesVeids"}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        skati.clear();
        EXPECT_EQ(palaist(h, g.veids), QStringList());
        ASSERT_EQ(skati.size(), 1u);
        const Skats& s = skati[0];
        EXPECT_EQ(s.forma, g.forma);
        EXPECT_EQ(s.virsraksts, g.virsraksts);
        EXPECT_EQ(s.no, marts1);
        EXPECT_EQ(s.lidz, marts31);
        EXPECT_EQ(s.teksti.count(QStringLiteral("shIepCenaTXT")) ? s.teksti.at(QStringLiteral("shIepCenaTXT"))
                                                                 : QString(),
                  g.izmaksas);
        EXPECT_EQ(s.teksti.at(QStringLiteral("KlientuAtlase")), QStringLiteral("SIA Klients"));
        // A name may be an option or a condition, so both maps are searched and the row need not
        // say which. Only presence is checked here; the values of some options follow below.
        for (const char* n : g.ir)
            EXPECT_TRUE(s.opcijas.count(QString::fromLatin1(n)) || s.nosacijumi.count(QString::fromLatin1(n)))
                << n;
        for (const char* n : g.nav)
            EXPECT_FALSE(s.opcijas.count(QString::fromLatin1(n)) ||
                         s.nosacijumi.count(QString::fromLatin1(n)))
                << n;
        if (s.opcijas.count(QStringLiteral("Apstiprinasana"))) {
            EXPECT_EQ(s.opcijas.at(QStringLiteral("Apstiprinasana")), QVariant(2));
        }
        if (s.opcijas.count(QStringLiteral("ArtikulaNr"))) {
            EXPECT_EQ(s.opcijas.at(QStringLiteral("ArtikulaNr")), QVariant(QStringLiteral("2")));
        }
        if (s.opcijas.count(QStringLiteral("AtskaitesVeids"))) {
            EXPECT_EQ(s.opcijas.at(QStringLiteral("AtskaitesVeids")), QVariant(g.veids));
        }
        // Only these three forms are handed the order chosen in rdBrutoKartiba; the others keep
        // the -1 of a value not set.
        EXPECT_EQ(s.kartosana, g.forma == DrukasFormasVards("PrUzcenojums") ||
                                       g.forma == DrukasFormasVards("PrBruttoPelna") ||
                                       g.forma == DrukasFormasVards("PrBruttoPelnaArPVN")
                                   ? 4
                                   : -1);
        EXPECT_TRUE(visasAtbrivotas());
    }
    EXPECT_EQ(skati.size(), 1u);
    // Nine rows make nine forms, although PrBruttoPelna serves four of them, kinds 1, 5, 9 and 12:
    // a form reused from an earlier run would bring the count down.
    EXPECT_EQ(izveidotas.size(), std::size(gadijumi));

    // the file exports can be chosen (what they write is the client files' test)
    const QList<QRadioButton*> veidi = h->BruttoAtskVeids->findChildren<QRadioButton*>();
    for (int k : {11, 13, 15})
        EXPECT_TRUE(veidi.at(k)->isEnabled()) << k;
    EXPECT_EQ(testlib::disabledCommands(h->tabPiecenBruto), QStringList());
}

// The client rule, the agent rule and the returns checks, which untick the box and let the run go on.
TEST_F(BruttoTests, ClientAgentAndReturnsRules) {
    TAtskZovade* h = Tabs();
    // The source of the agent choice decides the column: 0 the document's agent, 1 the line's, 2
    // the client's. Sources 0 and 1 fill AgentuWhere and source 2 fills KlAgentuWhere; the
    // condition not used must come empty.
    const QString dokumenta = QStringLiteral("O_PAVOUT.ISAGENTS = 41"),
                  rindas = QStringLiteral("O_PRCOUT.ISPRECAGENTS = 41"),
                  klienta = QStringLiteral("N_KLIENT.ISKLAGENTS = 41");
    const struct {
        int veids, agentuAvots;
        bool atgriesana, piegadataji;
        QStringList zinojumi;
        bool arAtgriesanu; // handed, where the form takes it
        QString agenti, klAgenti, klienti;
    } gadijumi[] = {
        {3, 0, true, false, {AtgriesanaNeder}, false, dokumenta, "", "ISKLIENT"},
        {1, 0, true, false, {}, true, dokumenta, "", "ISKLIENT"},
        {1, 1, true, false, {AgentiUnAtgriesana}, false, rindas, "", "ISKLIENT"},
        // the returns message comes first and unticks the box: the agent rule has nothing to say
        {7, 1, true, false, {AtgriesanaNeder}, false, rindas, "", "ISKLIENT"},
        {1, 2, false, true, {}, false, "", klienta, "ISPRKLIENT"},
        // the mark-up report takes the buyers whatever the box says
        {0, 2, false, true, {}, false, "", "", "ISKLIENT"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        skati.clear();
        izvelet(h->rdBrutoAgentaVeids, g.agentuAvots);
        // Set again in each row, because the rows share the hub and a run with a returns message
        // leaves this box unticked.
        h->chkBruttoAtgreisana->setChecked(g.atgriesana);
        h->chkBrutoKlientPiegad->setChecked(g.piegadataji);
        EXPECT_EQ(palaist(h, g.veids), g.zinojumi);
        // The tick survives only a run without a message: kind 1 keeps it with agent source 0 and
        // loses it with source 1. The report is previewed either way.
        EXPECT_EQ(h->chkBruttoAtgreisana->isChecked(), g.atgriesana && g.zinojumi.isEmpty());
        ASSERT_EQ(skati.size(), 1u);
        const Skats& s = skati[0];
        if (s.opcijas.count(QStringLiteral("ArAtgriesanu"))) {
            EXPECT_EQ(s.opcijas.at(QStringLiteral("ArAtgriesanu")).toBool(), g.arAtgriesanu);
        }
        // Kind 0 is handed no AgentuWhere, so at would throw for it.
        if (g.veids != 0) {
            EXPECT_EQ(s.nosacijumi.at(QStringLiteral("AgentuWhere")).trimmed(), g.agenti);
            EXPECT_EQ(s.nosacijumi.at(QStringLiteral("KlAgentuWhere")).trimmed(), g.klAgenti);
        }
        EXPECT_TRUE(s.nosacijumi.at(QStringLiteral("KlientuWhere")).trimmed().startsWith(g.klienti + " "))
            << s.nosacijumi.at(QStringLiteral("KlientuWhere")).toStdString();
        if (s.opcijas.count(QStringLiteral("KlientiPiegadataji"))) {
            EXPECT_EQ(s.opcijas.at(QStringLiteral("KlientiPiegadataji")).toBool(), g.piegadataji);
        }
    }
    EXPECT_TRUE(visasAtbrivotas());
}

// A user barred from purchase prices: the rights message for the purchase price base, and for the kinds
// that show costs whatever the base; the cost-price question where the kind asks it.
TEST_F(BruttoTests, PurchasePriceRightAndCostPriceCheck) {
    TAtskZovade* h = Tabs();
    // Set after the hub is made, so this works only because the hub looks at the right when a
    // report is run.
    z.dati.NERADITIEPCENU = true;
    // pret is the position in cmbBrutoPret. Kind 1 is barred with base 0 but not with base 1, and
    // kinds 10 and 12 pass with bases 17 and 16. Kinds 0, 7, 8 and 14 are barred although their
    // rows choose a sale price base.
    const struct {
        int veids, pret;
        bool liegts;
    } gadijumi[] = {{1, 0, true}, {1, 1, false}, {10, 17, false}, {0, 1, true},
                    {7, 1, true}, {8, 2, true},  {14, 1, true},   {12, 16, false}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(std::to_string(g.veids) + " " + std::to_string(g.pret));
        skati.clear();
        h->cmbBrutoPret->setCurrentIndex(g.pret);
        EXPECT_EQ(palaist(h, g.veids), g.liegts ? QStringList{NavTiesibu} : QStringList());
        EXPECT_EQ(skati.size(), g.liegts ? 0u : 1u);
    }
    z.dati.NERADITIEPCENU = false;

    // a sales line without its cost price in the period: kind 1 asks first, the mark-up report does not
    saglabat(QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = 0 WHERE ISPAVOUT = %1").arg(pzApstiprinata));
    // A cost price of 0 counts as missing here, as null does in the turnover test. The one queued
    // answer is used up by kind 1; had kind 0 asked too, its list of messages would not be empty.
    h->cmbBrutoPret->setCurrentIndex(0);
    klerks.answer(ui::No);
    const QStringList zinojumi = palaist(h, 1);
    ASSERT_EQ(zinojumi.size(), 1);
    EXPECT_TRUE(zinojumi[0].startsWith(QStringLiteral("Konstatēti ieraksti bez pašizmaksas !!!")));
    EXPECT_EQ(palaist(h, 0), QStringList());
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The price base list is greyed for the kinds that do not use it and keeps its choice.
TEST_F(BruttoTests, PriceBaseFollowsTheKind) {
    TAtskZovade* h = Tabs();
    // NET cenu stands at position 17, so a list that was reset while greyed would show another
    // text.
    h->cmbBrutoPret->setCurrentIndex(17);
    for (const auto& [veids, ieslegts] : {std::pair{8, false}, {7, false}, {1, true}, {14, true}}) {
        izvelet(h->BruttoAtskVeids, veids);
        EXPECT_EQ(h->cmbBrutoPret->isEnabled(), ieslegts) << veids;
        EXPECT_EQ(h->cmbBrutoPret->currentText(), QStringLiteral("NET cenu"));
    }
}

// An error of the gross-profit report is shown under its tag, the form is freed and the hub goes on.
TEST_F(BruttoTests, ReportErrorIsShownAndTheFormFreed) {
    TAtskZovade* h = Tabs();
    kludaSkatot = true;
    const QStringList zinojumi = palaist(h, 14);
    ASSERT_EQ(zinojumi.size(), 1);
    EXPECT_TRUE(zinojumi[0].contains(QStringLiteral("TAtskZovade::SpBruttoPelna PrBruttoPelnaStrukturv")));
    EXPECT_TRUE(zinojumi[0].endsWith(QStringLiteral("Kļūda:\nVaicājums neizdevās")));
    EXPECT_TRUE(visasAtbrivotas());
    kludaSkatot = false;
    EXPECT_EQ(palaist(h, 14), QStringList());
    // Both runs are counted, since skati is not cleared between them and the failed preview was
    // copied before it threw.
    EXPECT_EQ(skati.size(), 2u);
}

// The caption follows the text of the price base: 1. pārdošanas cenu becomes 1. pārdošanas cena
// with bez PVN added, and base 16 has the same shape even with arPvn true. Base 0 gets a caption
// that does not repeat its text. For base 17 arPvn changes the noun, summa when false and cena
// when true, while bez PVN stays in both.
TEST(BruttoIzmaksas, CaptionByPriceBase) {
    const struct {
        int pret;
        const char* teksts;
        bool arPvn;
        const char* virsraksts;
    } gadijumi[] = {{0, "Iepirkuma cenu", false, "Pašizmaksas summa bez PVN"},
                    {1, "1. pārdošanas cenu", false, "1. pārdošanas cena bez PVN"},
                    {16, "16. pārdošanas cenu", true, "16. pārdošanas cena bez PVN"},
                    {17, "NET cenu", false, "NET summa bez PVN"},
                    {17, "NET cenu", true, "NET cena bez PVN"}};
    for (const auto& g : gadijumi)
        EXPECT_EQ(BruttoIzmaksuVirsraksts(g.pret, QString::fromUtf8(g.teksts), g.arPvn),
                  QString::fromUtf8(g.virsraksts));
}

} // namespace
