/*
 * Drives the hub's turnover tab and checks what reaches the report forms. Each test sets the radio
 * groups, the selection or the data, presses btAtskApgrozAtsk through klerks, then reads the
 * recording form that forma finds and the messages klerks gathered. These forms live on between
 * presses, so preview counts add up and conditions, texts and options stay until they are
 * overwritten. Rights, cost prices and stock-taking acts must be in place before the press, since
 * they decide which messages come and whether a form is made.
 */
#include "tests/reports/atskzovade/AtskZovadeFixture.h"

#include <QComboBox>
#include <QPushButton>

namespace {

const QString Marts = QStringLiteral(" 01.03.2024-31.03.2024");

// Each kind with a form: the form it reaches, the title with its endings, the inputs its set hands over
// and those it must not.
TEST_F(AtskZovadeTests, TurnoverKindsHandTheirSetsToTheirForms) {
    // The numbers are positions in the AtskVeids, CenuVeids and PVN groups. Options in ir must
    // come with the given value; those in nav must be missing altogether, so even a default value
    // handed over would fail. tikaiBeigas marks the kinds dated by one day, whose title says uz
    // 31.03.2024 and whose start date stays invalid. All rows use cenas 1, since purchase prices,
    // position 0, bring in the cost price check tested below.
    struct {
        int veids, cenas, pvn;
        DrukasFormasVards forma;
        QString virsraksts;
        std::vector<std::pair<const char*, QVariant>> ir;
        std::vector<const char*> nav;
        bool tikaiBeigas;
    } const gadijumi[] = {
        {0,
         1,
         1,
         DrukasFormasVards("PrApgrIzversta"),
         "APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA)" + Marts + " Pārdošanas cenās  bez PVN ",
         {{"GrupesanasVeids", 1},
          {"DaudzumaVeids", 0},
          {"CenuPamats", 1},
          {"PvnPamats", 1},
          {"TikaiAkcijuZovade", false}},
         {"PVNNoKartinas", "PapildNodala"},
         false},
        {1,
         1,
         0,
         DrukasFormasVards("PrApgrAtlikZurn"),
         "APGROZĪJUMA ATSKAITE (ATLIKUMU ŽURNĀLA FORMA)" + Marts,
         {{"Tikai0Apgrozijums", false}, {"ArtikulaNr", "1"}},
         {"CenuPamats", "GrupesanasVeids"},
         false},
        {2,
         1,
         0,
         DrukasFormasVards("PrApgrSummara"),
         "APGROZĪJUMA ATSKAITE (SUMMĀRĀ FORMA)" + Marts + " Pārdošanas cenās  ar PVN ",
         {{"CenuPamats", 1}},
         {"GrupesanasVeids", "TikaiAkcijuZovade"},
         false},
        {3,
         1,
         0,
         DrukasFormasVards("PrApgrIzversta"),
         "APGROZĪJUMA ATSKAITE (SUMMĀRI PAR GRUPĀM)" + Marts + " Pārdošanas cenās  ar PVN ",
         {{"GrupesanasVeids", 2}, {"DaudzumaVeids", 0}},
         {},
         false},
        {4,
         1,
         0,
         DrukasFormasVards("PrApgrIzversta"),
         "APGROZĪJUMA ATSKAITE (SUMMĀRI PAR KLIENTIEM)" + Marts + " Pārdošanas cenās  ar PVN ",
         {{"GrupesanasVeids", 3}},
         {},
         false},
        {5,
         1,
         0,
         DrukasFormasVards("PrApgrIzversta"),
         "APGROZĪJUMA ATSKAITE (SUMMĀRI PAR NODAĻĀM)" + Marts + " Pārdošanas cenās  ar PVN ",
         {{"GrupesanasVeids", 4}},
         {},
         false},
        {6,
         1,
         1,
         DrukasFormasVards("PrApgrInvAkts"),
         "INVENTARIZĀCIJAS AKTS (apgr. atskaites forma PVN no dokumeta) uz 31.03.2024 Pārdošanas cenās  bez "
         "PVN ",
         {{"PVNNoKartinas", false}, {"AktaDatums", QDate(2024, 3, 31)}},
         {"Tikai0Apgrozijums", "Ar0Nedrukat"},
         true},
        {7,
         1,
         0,
         DrukasFormasVards("PrApgrIzversta"),
         "APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA AR LITRĀŽU/KG)" + Marts + " Pārdošanas cenās  ar PVN ",
         {{"GrupesanasVeids", 1}, {"DaudzumaVeids", 1}},
         {},
         false},
        {8,
         1,
         0,
         DrukasFormasVards("PrApgrAtlikZurn2"),
         "APGROZĪJUMA ATSKAITE (ATLIKUMU ŽURNĀLA FORMA 2)" + Marts,
         {{"DaudzumsAr5Zimem", false}},
         {"PvnPamats"},
         false},
        {11,
         1,
         0,
         DrukasFormasVards("PrApgrIzversta"),
         "APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA AR BRUTTO SVARU)" + Marts + " Pārdošanas cenās  ar PVN ",
         {{"DaudzumaVeids", 2}},
         {},
         false},
        {13,
         1,
         0,
         DrukasFormasVards("PrApgrInvAkts"),
         "INVENTARIZĀCIJAS AKTS (apgr. atskaites forma PVN no kartiņas) uz 31.03.2024 Pārdošanas cenās  ar "
         "PVN ",
         {{"PVNNoKartinas", true}},
         {},
         true},
        {14,
         1,
         0,
         DrukasFormasVards("PrApgrArPapNodalu"),
         "APGROZĪJUMA ATSKAITE IZVĒRSTĀ FORMA AR PAPILDUS NODAĻAS ATLIKUMU" + Marts +
             " Pārdošanas cenās  ar PVN ",
         {{"PapildNodala", 0}},
         {"GrupesanasVeids", "TikaiAkcijuZovade"},
         false},
    };
    TAtskZovade* h = Hubs();
    testlib::Window w = klerks.on(h);
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        izvelet(h->CenuVeids, g.cenas);
        izvelet(h->PVN, g.pvn);
        izvelet(h->AtskVeids, g.veids);
        // The count is taken before the press because several kinds can share a form, and it is 0
        // while the form has not been made. PrApgrIzversta has 0 at kind 0 and 1 at kind 3, which
        // must then leave it at 2.
        const int bija = forma(g.forma) ? forma(g.forma)->skatits : 0;
        // Options of an earlier run have to go: kind 0 leaves DaudzumaVeids 0, the very value kind
        // 3 expects, and would hide that kind 3 had stopped handing it.
        if (forma(g.forma)) forma(g.forma)->opcijas.clear();
        w.press(QStringLiteral("btAtskApgrozAtsk"));
        IerakstosaForma* f = forma(g.forma);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->skatits, bija + 1);
        EXPECT_EQ(f->virsraksts, g.virsraksts);
        EXPECT_EQ(f->lidz, marts31);
        EXPECT_EQ(f->no, g.tikaiBeigas ? QDate() : marts1);
        for (const auto& [n, v] : g.ir)
            EXPECT_EQ(f->opcijas[QString::fromLatin1(n)], v) << n;
        for (const char* n : g.nav)
            EXPECT_FALSE(f->opcijas.count(QString::fromLatin1(n))) << n;
        // Texts are not cleared between runs, so 7 holds only while the kinds sharing a form write
        // the same seven names; one more name would also raise the count for later rows on that
        // form.
        EXPECT_EQ(f->teksti.size(), 7u);
    }
    // kind 3 right after kind 7 counts as entered (checked above by the table's order); the same form
    // served every run of its kinds
    EXPECT_EQ(forma(DrukasFormasVards("PrApgrIzversta"))->skatits, 6);
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('|').toStdString();
}

// The client scope fills one of the three client conditions; the other two are emptied on every run.
TEST_F(AtskZovadeTests, ClientScopeAndSelectionFromAnotherWindow) {
    // a selection made in another window on the same instance
    QWidget cits;
    // The selection is made before the hub exists and through a different window, so the hub can
    // only know it from what the two share.
    TAtlaseAtsk* a = RaditAtlaseAtsk(&cits, z.conn(), z.dati.LietotajaDati());
    AtlasesIzvele k;
    k.atslegas = {klients};
    k.teksts = QStringLiteral("SIA Klients");
    a->KlientuNosacijumi(k);
    AtlasesIzvele n;
    n.atslegas = {veikals};
    n.teksts = QStringLiteral("Veikals Cēsis");
    a->NodaluNosacijumi(n);

    TAtskZovade* h = Hubs();
    testlib::Window w = klerks.on(h);
    izvelet(h->CenuVeids, 1);
    // The expected texts are built by db::Condition itself, so the test fixes the column and the
    // key but not how a condition is written out.
    const QString klientam = db::Condition().add(QStringLiteral("ISKLIENT"), db::Op::Equal, {klients}).text();
    const QString piegadatajam =
        db::Condition().add(QStringLiteral("ISPRKLIENT"), db::Op::Equal, {klients}).text();
    // Scope 0 puts the client on ISPRKLIENT in KlientuWhere; scopes 1 and 2 use ISKLIENT in
    // PiegadatajiWhere and PircejiWhere. The order of the rows matters: the form keeps its
    // conditions, so once scope 0 has filled KlientuWhere, scope 1 finds it empty only if the hub
    // hands an empty condition over it.
    const struct {
        int loks;
        QString klienti, piegadataji, pirceji;
    } gadijumi[] = {{0, piegadatajam, "", ""}, {1, "", klientam, ""}, {2, "", "", klientam}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.loks);
        izvelet(h->rdApgrKlientFlag, g.loks);
        w.press(QStringLiteral("btAtskApgrozAtsk"));
        IerakstosaForma* f = forma(DrukasFormasVards("PrApgrIzversta"));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->nosacijumi["KlientuWhere"], g.klienti);
        EXPECT_EQ(f->nosacijumi["PiegadatajiWhere"], g.piegadataji);
        EXPECT_EQ(f->nosacijumi["PircejiWhere"], g.pirceji);
        EXPECT_EQ(f->nosacijumi["NodalasWhere"],
                  db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {veikals}).text());
        EXPECT_EQ(f->teksti["NodaluAtlase"], QStringLiteral("Veikals Cēsis"));
        EXPECT_EQ(f->teksti["KlientuAtlase"], QStringLiteral("SIA Klients"));
    }
    delete a;
}

// The tab opens on purchase prices, so the first press meets the ban without any choice. The run
// stops before a form is made, which is why forma gives null and not a form with no previews.
TEST_F(AtskZovadeTests, PurchasePriceRightStopsOnlyPurchasePrices) {
    z.dati.NERADITIEPCENU = true;
    TAtskZovade* h = Hubs();
    testlib::Window w = klerks.on(h);
    w.press(QStringLiteral("btAtskApgrozAtsk"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!")});
    EXPECT_FALSE(forma(DrukasFormasVards("PrApgrIzversta")));
    // Messages pile up until cleared; the ban's text would otherwise spoil the check for silence
    // after the second press.
    klerks.clearShown();
    izvelet(h->CenuVeids, 1);
    w.press(QStringLiteral("btAtskApgrozAtsk"));
    EXPECT_TRUE(klerks.shown().isEmpty());
    ASSERT_TRUE(forma(DrukasFormasVards("PrApgrIzversta")));
    EXPECT_EQ(forma(DrukasFormasVards("PrApgrIzversta"))->skatits, 1);
}

// Purchase prices with a sales line without cost price: the question comes before the report; Yes lists
// the lines for the hub's period and title first, No goes straight on to the report.
TEST_F(AtskZovadeTests, CostPriceCheckBeforePurchasePriceReports) {
    saglabat(QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = NULL WHERE ISPAVOUT = %1").arg(pzApstiprinata));
    TAtskZovade* h = Hubs();
    testlib::Window w = klerks.on(h);
    QStringList seciba;
    h->CenuVeids->setItemIndex(0);
    // The answer is queued before the press, because the question comes up and is answered inside
    // it. Both answers lead to the report, giving it two previews, while the single preview of
    // beziep shows that No does not list the lines.
    for (ui::Btn atbilde : {ui::Yes, ui::No}) {
        SCOPED_TRACE(atbilde);
        klerks.clearShown();
        klerks.answer(atbilde);
        w.press(QStringLiteral("btAtskApgrozAtsk"));
        ASSERT_EQ(klerks.shown().size(), 1);
        EXPECT_TRUE(klerks.shown()[0].startsWith(QStringLiteral("Konstatēti ieraksti bez pašizmaksas !!!")));
        ASSERT_TRUE(forma(DrukasFormasVards("PrApgrIzversta")));
    }
    ASSERT_TRUE(beziep);
    EXPECT_EQ(beziep->skatits, 1);
    EXPECT_EQ(beziep->no, marts1);
    EXPECT_EQ(beziep->lidz, marts31);
    EXPECT_EQ(beziep->virsraksts, "ZOVADE BEZ IEPIRKUMA CENAS" + Marts);
    EXPECT_EQ(forma(DrukasFormasVards("PrApgrIzversta"))->skatits, 2);
    EXPECT_EQ(forma(DrukasFormasVards("PrApgrIzversta"))->virsraksts,
              "APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA)" + Marts + " Iepirkuma cenās  ar PVN ");

    // sale prices run no check
    klerks.clearShown();
    // No answer is queued and the lines still lack their cost price, so silence here means the
    // question was not asked.
    izvelet(h->CenuVeids, 1);
    w.press(QStringLiteral("btAtskApgrozAtsk"));
    EXPECT_TRUE(klerks.shown().isEmpty());
}

// The act is dated on the period's last day, so the end date counts as inside the period. The
// notice needs no answer and does not hold the report back.
TEST_F(AtskZovadeTests, StockTakingNoticeThenTheReport) {
    {
        db::SaveScope s(z.conn());
        akts("31.03.2024", "F", {{maize, 1}});
        s.commit();
    }
    TAtskZovade* h = Hubs();
    izvelet(h->CenuVeids, 1);
    klerks.on(h).press(QStringLiteral("btAtskApgrozAtsk"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral(
                  "Jūsu izvēlētajā periodā ir ievadīta inventarizācija, beigu atlikumi var nesakrist !!!")});
    EXPECT_EQ(forma(DrukasFormasVards("PrApgrIzversta"))->skatits, 1);
}

// The tab's switches follow the kind and the price kind; every kind has its form; nothing is clipped.
TEST_F(AtskZovadeTests, TurnoverTabSwitchesAndLayout) {
    TAtskZovade* h = Hubs();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    EXPECT_FALSE(h->chkAproksim->isEnabled());
    izvelet(h->CenuVeids, 1);
    EXPECT_TRUE(h->chkAproksim->isEnabled());
    const QList<QRadioButton*> veidi = h->AtskVeids->findChildren<QRadioButton*>();
    for (int k = 0; k < int(veidi.size()); ++k)
        EXPECT_TRUE(veidi[k]->isEnabled()) << k;
    // Kind 6 greys shTikai0apgr, in line with the first test, where its form must not be handed
    // Tikai0Apgrozijums.
    izvelet(h->AtskVeids, 6);
    EXPECT_FALSE(h->shTikai0apgr->isEnabled());
    EXPECT_TRUE(h->chkDaudzumsAr5Zimem->isEnabled());
    izvelet(h->AtskVeids, 14);
    EXPECT_TRUE(h->shTikai0apgr->isEnabled());
    EXPECT_TRUE(h->cmbApgrPapildNodala->isEnabled());
    // The department is found by its text, so its place in the list does not matter; findText
    // gives -1 for a missing text, which would clear the choice. The option then carries the
    // department's key, where the first test expects 0 with nothing chosen.
    h->cmbApgrPapildNodala->setCurrentIndex(
        h->cmbApgrPapildNodala->findText(QStringLiteral("Veikals Cēsis")));
    klerks.on(h).press(QStringLiteral("btAtskApgrozAtsk"));
    EXPECT_EQ(forma(DrukasFormasVards("PrApgrArPapNodalu"))->opcijas["PapildNodala"], QVariant(int(veikals)));
}

} // namespace
