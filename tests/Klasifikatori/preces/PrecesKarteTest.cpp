/*
 * Takes the goods card through its life: a card is made new, opened by key or copied, changed with
 * set() and given to SaveInN_KLPREC, which in these cases answers 1 when stored and -1 when
 * refused. The save speaks through callbacks in its settings, and the fixture turns them into
 * recorded messages, recorded questions and prepared answers. What was written is then read
 * straight from the tables, the operations log included. Further tests cover price arithmetic
 * without a database, price histories by department, promotion locks, price changes stored without
 * a card, and user rights.
 */
#include "Klasifikatori/preces/PrecesKarte.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/VisasTiesibas.h"

namespace {

// Messages gather in zinas and questions in jautajumi across saves, so a test that saves more than
// once clears them in between or expects the sum.
class PrecesKarteTest : public BibliotekasVide {
protected:
    QStringList zinas, jautajumi;
    // Used up from the front, one answer for each question, so the order must follow the order in
    // which the save asks.
    std::vector<bool> atbildes;
    PrecesSaglabasana s;

    void SetUp() override {
        BibliotekasVide::SetUp();
        s.lietotajs = QStringLiteral("ADMIN");
        s.zina = [this](const QString& t) { zinas << t; };
        s.jautat = [this](const QString& t) {
            jautajumi << t;
            // With no answer prepared the reply is no, and a question the test did not foresee
            // shows up as a refused save.
            if (atbildes.empty()) return false;
            const bool a = atbildes.front();
            atbildes.erase(atbildes.begin());
            return a;
        };
        grupa = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('Maize')");
    }
    int grupa = 0;
    // Inserts past the save, so none of its checks apply and repeated articles can be set up. citi
    // is the text of a SET list and p holds its parameters; the name PRECE is taken by the key, so
    // citi must not use it for anything else.
    int precee(const QString& gnos, const QString& art, const QString& citi = {}, const db::Params& p = {}) {
        const int k =
            ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, MERVIENIBA) VALUES (:G, :A, :R, "
                     "'gab')",
                     {{"G", gnos}, {"A", art}, {"R", grupa}});
        if (!citi.isEmpty()) {
            db::Params v = p;
            v.set("PRECE", k);
            izpildit("UPDATE N_KLPREC SET " + citi + " WHERE ISN = :PRECE", v);
        }
        return k;
    }
    // A card with name, unit and group filled in, so that a test spoils just the one thing it is
    // about. The 21 ends up in NODOKLIS when the card is saved.
    PrecesKarte jauna(const QString& gnos = "Jaunā", const QString& art = "J1") {
        PrecesKarte k = JaunaPrecesKarte(c(), grupa, 21, "gab", false);
        k.set("GNOS", gnos);
        k.set("ARTIKULS", art);
        return k;
    }
    // Reads one column of the log entry for a good. TAUSTINS is J for a card added and L for one
    // changed. The column goes into the SQL as text because a name cannot be a query parameter.
    QString zurnals(const QString& taustins, int prece, const char* kol = "PIEZIMES") {
        return db::scalar<QString>(
            c(),
            QStringLiteral("SELECT %1 FROM O_OPERACIJAS WHERE TAUSTINS = :T AND ISPRECE = :P")
                .arg(QLatin1String(kol)),
            {{"T", taustins}, {"P", prece}});
    }
};

// The order shows because the first four cards also lack GNOS2, which the group demands: getting
// the message about the name, unit, group or article instead means that check came earlier.
TEST_F(PrecesKarteTest, ChecksRefuseInOrderWithTheirMessages) {
    precee("Cita", "111");
    // Entries end with a bar: N_KLPREC.GNOS2 asks for a column of the card, ATRIBUTS_Krasa for an
    // attribute kept in O_ATRIBUTI.
    izpildit("UPDATE N_PRGRUP SET PRECOBLIGLAUKI = 'N_KLPREC.GNOS2|ATRIBUTS_Krasa|' WHERE ISN = :G",
             {{"G", grupa}});
    struct Gadijums {
        const char* kas;
        std::function<void(PrecesKarte&, PrecesSaglabasana&)> mainit;
        QString zina;
    };
    const std::vector<Gadijums> gadijumi = {
        {"no name", [](PrecesKarte& k, PrecesSaglabasana&) { k.set("GNOS", QString()); },
         "Obligāti jāievada zovade nosaukums !!!"},
        {"no unit", [](PrecesKarte& k, PrecesSaglabasana&) { k.set("MERVIENIBA", QString()); },
         "Obligāti jāievada zovade mērvienība !!!"},
        {"no group", [](PrecesKarte& k, PrecesSaglabasana&) { k.set("ISPRGRUPA", 0); },
         "Obligāti jāievada zovade grupa !!!"},
        {"first article repeats", [](PrecesKarte& k, PrecesSaglabasana&) { k.set("ARTIKULS", " 111 "); },
         "Pirmais artikuls nedrīkst atkārtoties \n vai bez atļaujas atkārtojas kāds no 2-7 artikula !!!"},
        {"no piece flag",
         [](PrecesKarte& k, PrecesSaglabasana& s) {
             // GNOS2 is filled so that only the flag check is left to refuse the card.
             s.parbGabalprece = true;
             k.set("GNOS2", "x");
         },
         "Precei jābūt aizpildītam kādam no : \nGabalprece, Eksports uz svariem, Eksports uz kases svariem "
         "vai "
         "Neaktīva !!!"},
        {"obligatory field, column name for the missing dictionary",
         [](PrecesKarte& k, PrecesSaglabasana& s) {
             // NEAKTIVA meets the flag check, which lets the save get as far as the group's
             // obligatory fields.
             s.parbGabalprece = true;
             k.set("NEAKTIVA", "T");
         },
         "Nav aizpildīts šīs preču grupas obligātais lauks :GNOS2 \nsaglabāšana nenotiks !!!"},
        {"obligatory field by its description",
         [](PrecesKarte&, PrecesSaglabasana& s) {
             // With a description to hand the message says Kods; the case before has none and
             // shows the column name GNOS2.
             s.laukaApraksts = [](const QString& k) { return k == "GNOS2" ? QString("Kods") : QString(); };
         },
         "Nav aizpildīts šīs preču grupas obligātais lauks :Kods \nsaglabāšana nenotiks !!!"},
    };
    for (const auto& g : gadijumi) {
        PrecesKarte k = jauna();
        // A copy of the settings, so that parbGabalprece or laukaApraksts set by one case does not
        // reach the next. The copied callbacks still write to the fixture's lists.
        PrecesSaglabasana ss = s;
        g.mainit(k, ss);
        zinas.clear();
        EXPECT_EQ(SaveInN_KLPREC(d, c(), k, ss), -1) << g.kas;
        // The last message is compared because a repeated first article is reported after a list
        // of the goods it meets. value() gives an empty string if nothing was said, where indexing
        // would be out of range.
        EXPECT_EQ(zinas.value(zinas.size() - 1), g.zina) << g.kas;
        // A refused card must stay marked as new, or a second attempt after correction would be
        // treated as a change to a stored row.
        EXPECT_TRUE(k.jauna) << g.kas;
    }
    // the attribute is not asked of a new item
    PrecesKarte k = jauna();
    // With GNOS2 filled the attribute is the only demand still unmet.
    k.set("GNOS2", "K");
    zinas.clear();
    ASSERT_EQ(SaveInN_KLPREC(d, c(), k, s), 1);
    EXPECT_EQ(zinas, QStringList());
    // but of an existing one, until it has a value
    PrecesKarte e = AtvertPrecesKarti(c(), k.isn());
    EXPECT_EQ(SaveInN_KLPREC(d, c(), e, s), -1);
    EXPECT_EQ(zinas.value(0),
              "Nav aizpildīts šīs preču grupas obligātais atribūta lauks : Krasa\nsaglabāšana "
              "nenotiks !!!\nIestāda šķirklī Web datiem");
    izpildit("INSERT INTO O_ATRIBUTI (ISPRECE, GNOS, VERTIBA) VALUES (:P, 'Krasa', 'zila')",
             {{"P", k.isn()}});
    // The same card object passes unchanged: the attribute is looked up in its table at each save,
    // not remembered from when the card was opened.
    EXPECT_EQ(SaveInN_KLPREC(d, c(), e, s), 1);
}

TEST_F(PrecesKarteTest, ObligatoryListComesFromTheParentGroup) {
    // The subgroup has no list of its own, so the answer has to come from the group above it.
    const int apakš = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Apakš', :P)", {{"P", grupa}});
    izpildit("UPDATE N_PRGRUP SET PRECOBLIGLAUKI = 'N_KLPREC.GNOS2|' WHERE ISN = :G", {{"G", grupa}});
    EXPECT_EQ(GrupasObligatieLauki(c(), apakš), "N_KLPREC.GNOS2|");
    // Each group is now the other's parent. With the list removed below, no step up can find one,
    // and the walk has to notice that it is going round.
    izpildit("UPDATE N_PRGRUP SET ISPARENT = :A WHERE ISN = :G", {{"A", apakš}, {"G", grupa}});
    izpildit("UPDATE N_PRGRUP SET PRECOBLIGLAUKI = NULL WHERE ISN = :G", {{"G", grupa}});
    EXPECT_EQ(GrupasObligatieLauki(c(), apakš), QString()); // a loop ends the walk
}

TEST_F(PrecesKarteTest, RepeatedFirstArticleListsTwentyTwo) {
    // Thirty goods with the same article are more than the list shows, which brings out its limit.
    for (int i = 0; i < 30; ++i)
        precee(QString("P%1").arg(i), "555");
    PrecesKarte k = jauna("X", "555");
    EXPECT_EQ(SaveInN_KLPREC(d, c(), k, s), -1);
    // Two messages: the list of goods that were met, then the refusal itself.
    ASSERT_EQ(zinas.size(), 2);
    EXPECT_TRUE(zinas[0].startsWith("Sakrīt 1. artikuls ar :\n555 P0\n"));
    // One line break after the heading and one after each of the 22 goods, P0 to P21, make 23; the
    // closing remark has none.
    EXPECT_EQ(zinas[0].count('\n'), 23);
    EXPECT_TRUE(zinas[0].endsWith("555 P21\n un citur ..."));
    // exactly 22 still ends with the remark
    izpildit("DELETE FROM N_KLPREC WHERE GNOS IN ('P22','P23','P24','P25','P26','P27','P28','P29')");
    zinas.clear();
    EXPECT_EQ(SaveInN_KLPREC(d, c(), k, s), -1);
    EXPECT_TRUE(zinas[0].endsWith(" un citur ...")) << zinas[0].toStdString();
}

TEST_F(PrecesKarteTest, OtherArticlesAskAndLongSeventhComparesOnlySevenths) {
    // The second article entered below equals this pallet barcode, so a match need not be between
    // two article columns.
    precee("Palete", "100", "EAN_PALETE = '4750001'");
    // Both values have 14 characters. The second article is there to be met by a seventh of the
    // same text, which must not count as a repeat.
    precee("Septītais", "101", "ARTIKULS7 = '47500000000001', ARTIKULS2 = '12345678901234'");
    PrecesKarte k = jauna("Jaunā", "200");
    k.set("ARTIKULS2", "4750001");
    // Answering no gives -1, the same as a check that fails.
    atbildes = {false};
    EXPECT_EQ(SaveInN_KLPREC(d, c(), k, s), -1);
    ASSERT_EQ(jautajumi.size(), 1);
    EXPECT_EQ(jautajumi[0], "Precē(s):\n100 Palete\n\n atkārtojas 2. artikuls. \n Vai saglabāt ? ");
    // a 14-character seventh article meets only the other sevenths
    k.set("ARTIKULS7", "12345678901234");
    jautajumi.clear();
    atbildes = {true};
    EXPECT_EQ(SaveInN_KLPREC(d, c(), k, s), 1);
    EXPECT_EQ(jautajumi.size(), 1);
    // 13 characters: all article and barcode columns
    PrecesKarte k2 = jauna("Otrā", "201");
    // Seven characters take the wide comparison, and the pallet barcode of good 100 is met again,
    // this time from the seventh article.
    k2.set("ARTIKULS7", "4750001");
    jautajumi.clear();
    atbildes = {false};
    EXPECT_EQ(SaveInN_KLPREC(d, c(), k2, s), -1);
    EXPECT_EQ(jautajumi.size(), 1);
    // Now 14 characters that equal the seventh article of good 101, so the narrow comparison does
    // find a repeat.
    k2.set("ARTIKULS7", "47500000000001");
    jautajumi.clear();
    atbildes = {true};
    EXPECT_EQ(SaveInN_KLPREC(d, c(), k2, s), 1);
    EXPECT_EQ(jautajumi.size(), 1);
    EXPECT_TRUE(jautajumi[0].contains("101 Septītais"));
}

TEST_F(PrecesKarteTest, PromotionLockOnlyForFlaggedUserAndChangedPrice) {
    const int p = precee("Akcijā", "300", "PARDCENA1 = 2.5");
    const int n = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('N')");
    // The promotion runs from yesterday to today, so the lock has to hold on its last day as well.
    const int h =
        ievietot("INSERT INTO O_PARCPV (ISNODALA, PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ) VALUES (:N, 1, :A, :B)",
                 {{"N", n}, {"A", QDate::currentDate().addDays(-1)}, {"B", QDate::currentDate()}});
    izpildit("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE) VALUES (:H, :P)", {{"H", h}, {"P", p}});
    commit();
    PrecesKarte k = AtvertPrecesKarti(c(), p);
    s.nemainitAkcijuCenu = true;
    k.set("GNOS", "Akcijā!");
    EXPECT_EQ(SaveInN_KLPREC(d, c(), k, s), 1); // no price changed
    // The refused card keeps the 2.6 set here, and the save that succeeds below stores it without
    // setting it again.
    k.set("PARDCENA1", 2.6);
    EXPECT_EQ(SaveInN_KLPREC(d, c(), k, s), -1);
    EXPECT_EQ(zinas, QStringList{"Prece ir akcijā, pārdošanas cenu mainīt nedrīkst !!!"});
    s.nemainitAkcijuCenu = false;
    EXPECT_EQ(SaveInN_KLPREC(d, c(), k, s), 1);
    EXPECT_EQ(skaitlis("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :P", {{"P", p}}), 2.6);
}

TEST_F(PrecesKarteTest, RemovedArticlesComeBackFromBothListForms) {
    // In this form each extra article stands between its own pair of bars, so X1 and X2 are
    // |X1||X2|.
    const int p = precee("Ar", "400", "ARTIKULS2 = 'A2', ARTIKULI_N = :N", {{"N", "|X1||X2|"}});
    PrecesKarte k = AtvertPrecesKarti(c(), p);
    s.nedzestArtikulus = true;
    // Two kinds of removal in one save: the second article is emptied and X2 is left out of the
    // extra list.
    k.set("ARTIKULS2", QString());
    k.set("ARTIKULI_N", "|X1|");
    ASSERT_EQ(SaveInN_KLPREC(d, c(), k, s), 1);
    EXPECT_EQ(zinas, QStringList({"Dzēstais 2. artikuls atjaunots papildartikulu sarakstā !!!",
                                  "Dzēstais papildartikuls atjaunots papildartikulu sarakstā !!!"}));
    // The list as edited comes first, then the emptied second article, then the extra article that
    // was dropped. ARTIKULS2 itself is not refilled.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT ARTIKULI_N FROM N_KLPREC WHERE ISN = :P", {{"P", p}}),
              "|X1||A2||X2|");
    // a list kept in lines
    izpildit("UPDATE N_KLPREC SET ARTIKULI_N = :N WHERE ISN = :P", {{"N", "Y1\r\nY2\r\n"}, {"P", p}});
    PrecesKarte k2 = AtvertPrecesKarti(c(), p);
    k2.set("ARTIKULI_N", QString());
    zinas.clear();
    ASSERT_EQ(SaveInN_KLPREC(d, c(), k2, s), 1);
    EXPECT_EQ(zinas.size(), 2);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT ARTIKULI_N FROM N_KLPREC WHERE ISN = :P", {{"P", p}}),
              "|Y1||Y2|");
    // without the setting nothing comes back
    s.nedzestArtikulus = false;
    PrecesKarte k3 = AtvertPrecesKarti(c(), p);
    k3.set("ARTIKULI_N", QString());
    zinas.clear();
    ASSERT_EQ(SaveInN_KLPREC(d, c(), k3, s), 1);
    EXPECT_EQ(zinas, QStringList());
}

TEST_F(PrecesKarteTest, SaveStampsAndLogs) {
    // The blanks round 500 must be gone both from the log entry and from the stored column.
    PrecesKarte k = jauna("Jaunā", " 500 ");
    ASSERT_EQ(SaveInN_KLPREC(d, c(), k, s), 1);
    const int p = int(k.isn());
    EXPECT_GT(p, 0);
    EXPECT_FALSE(k.jauna);
    EXPECT_EQ(zurnals("J", p), "500|Jaunā");
    // Joined in SQL, where one NULL makes the whole result NULL, so this also proves that all four
    // columns are filled. The text reads as 500, ADMIN, ADMIN and 1.
    EXPECT_EQ(db::scalar<QString>(c(),
                                  "SELECT ARTIKULS || IEVKODS || EDITKODS || ISPAPILDGRUP1 FROM "
                                  "N_KLPREC WHERE ISN = :P",
                                  {{"P", p}}),
              "500ADMINADMIN1");
    EXPECT_EQ(skaitlis("SELECT NODOKLIS FROM N_KLPREC WHERE ISN = :P", {{"P", p}}), 21);
    EXPECT_FALSE(db::scalarValue(c(), "SELECT IEVDAT FROM N_KLPREC WHERE ISN = :P", {{"P", p}}).isNull());
    PrecesKarte e = AtvertPrecesKarti(c(), p);
    e.set("GNOS", "Mainītā");
    // A second user tells the two stamps apart: IEVKODS keeps who entered the good, EDITKODS takes
    // who changed it last.
    s.lietotajs = "JANIS";
    ASSERT_EQ(SaveInN_KLPREC(d, c(), e, s), 1);
    EXPECT_EQ(zurnals("L", p), "500|Mainītā");
    // PIEZIMES2 holds the change itself, as column, old value and new value.
    EXPECT_TRUE(zurnals("L", p, "PIEZIMES2").contains("GNOS:Jaunā->Mainītā"))
        << zurnals("L", p, "PIEZIMES2").toStdString();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT IEVKODS || '/' || EDITKODS FROM N_KLPREC WHERE ISN = :P",
                                  {{"P", p}}),
              "ADMIN/JANIS");
}

TEST_F(PrecesKarteTest, CopyTakesAllButKeyAndFirstArticle) {
    const int p = precee("Avots", "600", "ARTIKULS2 = 'B2', PARDCENA1 = 3.25, IEVKODS = 'VECAIS'");
    // The copy is not stored yet: it has no key, it is marked new, and IEVKODS is the user
    // copying, not VECAIS from the source row.
    PrecesKarte k = KopetPrecesKarti(c(), p, 0, "ADMIN");
    EXPECT_TRUE(k.jauna);
    EXPECT_EQ(k.t("ARTIKULS"), QString());
    EXPECT_EQ(k.t("ARTIKULS2"), "B2");
    EXPECT_EQ(k.v("ISPRGRUPA").toInt(), grupa);
    EXPECT_EQ(k.t("IEVKODS"), "ADMIN");
    EXPECT_TRUE(k.v("ISN").isNull());
    // The copy still shares B2 with its source. Left as it was, the save would ask about the
    // repeat, get no by default and return -1.
    k.set("ARTIKULS2", "C2");
    ASSERT_EQ(SaveInN_KLPREC(d, c(), k, s), 1);
    EXPECT_NE(k.isn(), p);
    EXPECT_EQ(skaitlis("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :P", {{"P", k.isn()}}), 3.25);
}

TEST_F(PrecesKarteTest, NewItemTakesGroupSpecialPricesOnlyWhenAsked) {
    const int p = precee("Ar cenām", "700");
    for (int i = 0; i < 2; ++i) // the same price twice goes over once
        izpildit(
            "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, FLAG, CENA_1, CENA_2) VALUES (:P, 5, 1, 1.5, 2.5)",
            {{"P", p}});
    // With visuPrecuGrupu left as it is, a new good in the same group gets no special price,
    // although another good there has one.
    PrecesKarte a = jauna("Bez", "701");
    ASSERT_EQ(SaveInN_KLPREC(d, c(), a, s), 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISPRECE = :P", {{"P", a.isn()}}), 0);
    s.visuPrecuGrupu = true;
    PrecesKarte b = jauna("Ar", "702");
    ASSERT_EQ(SaveInN_KLPREC(d, c(), b, s), 1);
    // Both source rows are alike, so a count of 1 shows that the price was carried over and that
    // the duplicate was not.
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISPRECE = :P AND ISKLIENT = 5 AND CENA_2 = 2.5",
                 {{"P", b.isn()}}),
        1);
}

} // namespace

namespace {

TEST(PrecesKartesSagatavosana, DatesVisibilityAndPricesWithoutVat) {
    const QDate d(2026, 3, 10);
    // The first day counts: 30 from 10 March is 29 days on, 8 April, and 1 is the day itself. The
    // same rule puts -1 two days back, on 8 March. 0 is an exception and gives the day itself, not
    // 9 March.
    EXPECT_EQ(DerigumaDatums(1, d), d);
    EXPECT_EQ(DerigumaDatums(0, d), d);
    EXPECT_EQ(DerigumaDatums(-1, d), QDate(2026, 3, 8));
    EXPECT_EQ(DerigumaDatums(30, d), QDate(2026, 4, 8));
    // The first argument hides purchase prices by itself; the second does so only together with
    // the text T.
    EXPECT_TRUE(IepCenasSlepenas(true, false, ""));
    EXPECT_TRUE(IepCenasSlepenas(false, true, "T"));
    EXPECT_FALSE(IepCenasSlepenas(false, true, "F"));
    EXPECT_FALSE(IepCenasSlepenas(false, false, "T"));
    // The bars belong to the match: 1 is not found in |12|, nor 10 in |1|, as a plain search for
    // digits might suggest.
    EXPECT_TRUE(IrCenaAizliegta("|3||12|", 3));
    EXPECT_TRUE(IrCenaAizliegta("|3||12|", 12));
    EXPECT_FALSE(IrCenaAizliegta("|1|", 10));
    EXPECT_FALSE(IrCenaAizliegta("|12|", 1));
    // 12.10 / 1.21 is 10, written without trailing zeros. A VAT rate of 0 or NULL leaves the price
    // as it is, and a NULL price gives an empty text.
    EXPECT_EQ(CenaBezPvnTeksts(12.10, 21), "10");
    EXPECT_EQ(CenaBezPvnTeksts(12.1, 0), "12.1");
    EXPECT_EQ(CenaBezPvnTeksts(12.1, db::Value()), "12.1");
    EXPECT_EQ(CenaBezPvnTeksts(db::Value(), 21), "");
}

TEST_F(PrecesKarteTest, HistoriesKeepToTheUsersDepartmentsAndPromotionLocksPurchasePrice) {
    const int p = precee("Vēsture", "800");
    const int n1 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('N1')");
    const int n2 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('N2')");
    for (int n : {n1, n2}) {
        // The N2 receipt is one day later than the N1 receipt, which lets the test see that the
        // history lists the newest first.
        const int h = ievietot("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM) VALUES (:N, :D)",
                               {{"N", n}, {"D", QDate(2026, 1, n == n1 ? 1 : 2)}});
        izpildit(
            "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) VALUES (:H, :P, 1, "
            "10, 10, 21)",
            {{"H", h}, {"P", p}});
        const int o = ievietot("INSERT INTO O_PAVOUT (ISNODALA, DATUMS) VALUES (:N, :D)",
                               {{"N", n}, {"D", QDate(2026, 1, 5)}});
        izpildit("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, 1, 5)",
                 {{"H", o}, {"P", p}});
        const int a =
            ievietot("INSERT INTO O_PARCPV (ISNODALA, PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ, AKCIJA_IEPC_NO, "
                     "AKCIJA_IEPC_LIDZ) VALUES (:N, 1, :D, :D, :D, :D)",
                     {{"N", n}, {"D", QDate(2026, 2, 1)}});
        izpildit("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE) VALUES (:H, :P)", {{"H", a}, {"P", p}});
    }
    // Runs the history query and gives the department names in the order of its rows. The SQL and
    // its parameters come from one call and have to be used together.
    const auto nodalas = [&](CenuVesture v, const QString& atlautas) {
        const CenuVesturesVaicajums q = CenuVesturesSql(v, p, atlautas);
        db::Query r(c(), q.sql);
        r.setParams(q.params);
        QStringList t;
        for (r.open(); !r.eof(); r.next())
            t << r.field(u"NODALA").asString();
        return t;
    };
    // An empty list of departments means no restriction, not that nothing is allowed.
    EXPECT_EQ(nodalas(CenuVesture::Sanemsana, ""), QStringList({"N2", "N1"}));
    EXPECT_EQ(nodalas(CenuVesture::Sanemsana, QString::number(n1)), QStringList{"N1"});
    // A trailing comma after the last key is accepted.
    EXPECT_EQ(nodalas(CenuVesture::Akcijas, QString("%1,").arg(n2)), QStringList{"N2"});
    // Only the number of rows is compared, as both issues carry the same date and their order is
    // not settled by it.
    EXPECT_EQ(nodalas(CenuVesture::Izrakstisana, QString("%1,%2").arg(n1).arg(n2)).size(), 2);
    // A text that is not a list of keys is refused while the SQL is being put together, before any
    // query runs.
    EXPECT_THROW(CenuVesturesSql(CenuVesture::Sanemsana, p, "1) OR (1=1"), core::Error);
    const CenuVesturesVaicajums q = CenuVesturesSql(CenuVesture::Sanemsana, p, "");
    // ATLAIDE raises the price here: 10 plus 10 percent is 11, and with 21 percent VAT 13.31.
    // Taken off instead, it would give 10.89. Both receipts hold the same figures, so it does not
    // matter which row comes first.
    EXPECT_NEAR(db::scalar<double>(c(), "SELECT FIRST 1 CENAARPVN FROM (" + q.sql + ")", q.params), 13.31,
                1e-9);
    // The purchase price period is the single day 1 February, both ends included; the day after is
    // already outside.
    EXPECT_TRUE(IrIepCenuAkcija(c(), p, QDate(2026, 2, 1)));
    EXPECT_FALSE(IrIepCenuAkcija(c(), p, QDate(2026, 2, 2)));
}

} // namespace

namespace {

// In the first table n is the number of the price and an empty optional means that no value is
// produced. With VAT 21 the text 10 becomes 12.1; over a basis of 8 it is a markup of (10 - 8) /
// 8, or 25 percent, reckoned without VAT. A comma serves as the decimal sign: 1,5 gives 1.815. The
// long fraction shows that the result is rounded to 15 digits.
TEST(PrecesCenuIzejas, PricesWithAndWithoutVatAndMarkups) {
    struct {
        int n;
        double pvn, newIep, net;
        PiecenojumaBaze b;
        QString bezPvn;
        std::optional<double> pardcena, piecen;
    } bez[] = {
        {1, 21, 0, 0, PiecenojumaBaze::Nav, "10", 12.1, std::nullopt},
        {1, 0, 0, 0, PiecenojumaBaze::Nav, "10", 10, std::nullopt},
        {1, 21, 8, 0, PiecenojumaBaze::JaunaIepCena, "10", 12.1, 25},
        {3, 21, 0, 8, PiecenojumaBaze::NetCena, "10", 12.1, 25},
        {2, 21, 0, 8, PiecenojumaBaze::NetCena, "10", 12.1, std::nullopt}, // price 2: no NET step
        {3, 21, 0, 0, PiecenojumaBaze::NetCena, "10", 12.1, std::nullopt}, // basis 0
        {1, 21, 0, 0, PiecenojumaBaze::Nav, "", std::nullopt, std::nullopt},
        {1, 21, 0, 0, PiecenojumaBaze::Nav, "abc", std::nullopt, std::nullopt},
        {1, 21, 0, 0, PiecenojumaBaze::Nav, "1,5", 1.815, std::nullopt},
        {1, 21, 0, 0, PiecenojumaBaze::Nav, "0.123456789012345678", 0.149382714704938, std::nullopt},
    };
    for (const auto& g : bez) {
        // The braces hold, in this order, the VAT rate, the new purchase price and the NET price.
        const CenasIzeja r = BezPvnIzeja(g.n, g.bezPvn, {g.pvn, g.newIep, g.net}, g.b);
        // Presence is compared before the values, which are then read only if both sides have one.
        EXPECT_EQ(r.pardcena.has_value(), g.pardcena.has_value()) << g.bezPvn.toStdString();
        if (r.pardcena && g.pardcena) {
            EXPECT_DOUBLE_EQ(*r.pardcena, *g.pardcena) << g.bezPvn.toStdString();
        }
        EXPECT_EQ(r.piecen.has_value(), g.piecen.has_value()) << g.n << g.bezPvn.toStdString();
        if (r.piecen && g.piecen) {
            EXPECT_NEAR(*r.piecen, *g.piecen, 1e-9);
        }
        // In this direction the text without VAT is the input, and the result leaves it null.
        EXPECT_TRUE(r.bezPvn.isNull());
    }
    // a markup that applies to a text that is no number is refused
    EXPECT_THROW(BezPvnIzeja(1, "abc", {21, 8, 0}, PiecenojumaBaze::JaunaIepCena), core::Error);

    // The way back from the price with VAT: 10 / 1.21 is written with 15 digits, and a NULL price
    // comes out as 0, not as an empty text.
    struct {
        db::Value cena;
        double pvn;
        QString bezPvn;
    } ar[] = {{12.1, 21, "10"}, {10.0, 21, "8.26446280991736"}, {12.1, 0, "12.1"},
              {0.0, 21, "0"},   {db::Value(), 21, "0"},         {1e16, 0, "1E16"}};
    for (const auto& g : ar) {
        EXPECT_EQ(ArPvnIzeja(1, g.cena, {g.pvn, 0, 0}, PiecenojumaBaze::Nav).bezPvn, g.bezPvn) << g.pvn;
    }
    const CenasIzeja m = ArPvnIzeja(2, 12.1, {21, 8, 8}, PiecenojumaBaze::JaunaIepCena);
    ASSERT_TRUE(m.piecen.has_value());
    EXPECT_NEAR(*m.piecen, 25, 1e-9);
    // Price 2 gets no markup from the NET price in this direction either, although a NET price of
    // 8 is given.
    EXPECT_FALSE(ArPvnIzeja(2, 12.1, {21, 8, 8}, PiecenojumaBaze::NetCena).piecen.has_value());
    EXPECT_EQ(PiecenojumaBazeNo("T"), PiecenojumaBaze::JaunaIepCena);
    EXPECT_EQ(PiecenojumaBazeNo("2"), PiecenojumaBaze::NetCena);
    EXPECT_EQ(PiecenojumaBazeNo("F"), PiecenojumaBaze::Nav);
}

TEST_F(PrecesKarteTest, ImmediatePriceStoreKeepsThePromotionLock) {
    const int p = precee("Tūlīt", "900", "PARDCENA4 = 1");
    commit();
    // The answer is the message for the user; an empty string means there is nothing to tell.
    EXPECT_EQ(SaglabatPardCenu(d, c(), p, 4, 2.5, true), "");
    EXPECT_EQ(skaitlis("SELECT PARDCENA4 FROM N_KLPREC WHERE ISN = :P", {{"P", p}}), 2.5);
    EXPECT_TRUE(zurnals("L", p, "PIEZIMES2").contains("PARDCENA4"))
        << zurnals("L", p, "PIEZIMES2").toStdString();
    // This promotion names no department and lasts only today, and it still locks the price.
    const int h = ievietot("INSERT INTO O_PARCPV (PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ) VALUES (1, :A, :A)",
                           {{"A", QDate::currentDate()}});
    izpildit("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE) VALUES (:H, :P)", {{"H", h}, {"P", p}});
    commit();
    EXPECT_EQ(SaglabatPardCenu(d, c(), p, 4, 3.0, true),
              "Prece ir akcijā, pārdošanas cenu mainīt nedrīkst !!!");
    EXPECT_EQ(skaitlis("SELECT PARDCENA4 FROM N_KLPREC WHERE ISN = :P", {{"P", p}}), 2.5);
    // The last argument decides whether the promotion lock applies; with false the same price goes
    // through.
    EXPECT_EQ(SaglabatPardCenu(d, c(), p, 4, 3.0, false), "");
    EXPECT_EQ(skaitlis("SELECT PARDCENA4 FROM N_KLPREC WHERE ISN = :P", {{"P", p}}), 3.0);
    EXPECT_EQ(SaglabatPardCenu(d, c(), 999999, 4, 3.0, false), ""); // not stored yet
    // A price number outside the range throws, unlike the promotion lock, which is returned as a
    // text.
    EXPECT_THROW(SaglabatPardCenu(d, c(), p, 17, 3.0, false), core::Error);
}

TEST_F(PrecesKarteTest, NewPurchasePriceStoresNetAndPricesOneAndFive) {
    // The formulas build on each other. With 10 as the new purchase price, NET is 10 * 1.1 = 11,
    // price 1 is 11 * 2 = 22 and price 5 is 11 * 3 = 33. NET has to be worked out first: from the
    // old NET of 4 the prices would be 8 and 12. Price 3 has a formula too, yet must stay 7.
    const int p = precee("Iepirkta", "910",
                         "NEWIEPCENA = 5, NET_CENA = 4, NETCENAALGORITM = '<JIC>*1.1', CENA1ALGORITM = "
                         "'<NET>*2', CENA5ALGORITM = '<NET>*3', CENA3ALGORITM = '<NET>*4', PARDCENA3 = 7");
    // without a NET formula the stored NET price stays, not 0
    const int bez = precee("Bez formulas", "911", "NET_CENA = 4, NEWIEPCENA = 5");
    commit();
    MainitJaunoIepCenu(d, c(), p, 10.0);
    MainitJaunoIepCenu(d, c(), bez, 6.0);
    // Throws away whatever is uncommitted, so the values read below prove that the price change
    // commits its own work.
    c().shared().rollback(); // what was committed stays
    const auto kol = [&](int prece, const char* k) {
        return skaitlis(QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = :P").arg(k), {{"P", prece}});
    };
    EXPECT_DOUBLE_EQ(kol(p, "NEWIEPCENA"), 10);
    EXPECT_NEAR(kol(p, "NET_CENA"), 11, 1e-9);
    EXPECT_DOUBLE_EQ(kol(p, "PARDCENA1"), 22);
    EXPECT_DOUBLE_EQ(kol(p, "PARDCENA5"), 33);
    EXPECT_DOUBLE_EQ(kol(p, "PARDCENA3"), 7); // only prices 1 and 5 follow
    EXPECT_DOUBLE_EQ(kol(bez, "NEWIEPCENA"), 6);
    EXPECT_DOUBLE_EQ(kol(bez, "NET_CENA"), 4);
    // two rows per change; the key column holds ten characters
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'MAINA NO N' AND ISPRECE = :P",
                       {{"P", p}}),
              2);
    // Only the first 30 characters are compared, which leaves the rest of the note open.
    EXPECT_EQ(zurnals("MAINA NO N", bez).left(30), "Mainot 1. jauno iep.cenu pārrē");
}

} // namespace

// The card's save, its price save, its minimums' clearing and its delete ask the goods right
// themselves: a new card is refused to a viewer and to a user who may edit but not add, a change to
// one who may only add and delete, a delete to one without the delete letter; nothing is written.
TEST_F(PrecesKarteTest, CardWritesRefuseWhomTheGoodsRightDoesNotLetWrite) {
    // Runs one write under the given rights and expects it to be refused with nothing stored.
    // After 00_ the letters stand for viewing, changing, adding and deleting, so 00_TTFT may do
    // all but add.
    const auto atteikts = [&](const QString& tiesibas, const std::function<void()>& f) {
        testlib::atteiktsUnNekasNeierakstits(c(), d, tiesibas, f);
    };
    // Hides the fixture's s on purpose or not at all the same: no callback is set on this one, so
    // the outcome cannot hang on recorded messages or prepared answers.
    PrecesSaglabasana s;
    for (const QString& t : {QStringLiteral("00_TFFF"), QStringLiteral("00_TTFT")}) {
        PrecesKarte k = jauna();
        atteikts(t, [&] { SaveInN_KLPREC(d, c(), k, s); });
    }
    PrecesKarte k = jauna();
    // Saved outside atteikts, under the rights the other tests run with, to have a stored good for
    // the remaining refusals.
    ASSERT_EQ(SaveInN_KLPREC(d, c(), k, s), 1);
    // Committed, so that the good is still there if a refused write rolls back.
    commit();
    PrecesKarte e = AtvertPrecesKarti(c(), k.isn());
    e.set("GNOS", "Labotā");
    atteikts(QStringLiteral("00_TFTT"), [&] { SaveInN_KLPREC(d, c(), e, s); });
    // The promotion lock is switched off, which leaves the missing right as the reason for the
    // refusal.
    atteikts(QStringLiteral("00_TFTT"), [&] { SaglabatPardCenu(d, c(), k.isn(), 4, 2.5, false); });
    atteikts(QStringLiteral("00_TTTF"), [&] { DzestPreci(d, c(), k.isn()); });
}
