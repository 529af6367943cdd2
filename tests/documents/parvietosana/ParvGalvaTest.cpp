/*
 * Tests a transfer's header from its proposed number through checking, saving, changing and
 * deleting, and then the statement and sort orders of the transfer list. Most tests are tables of
 * cases, where a small function alters a valid header or a fresh filter and the outcome is
 * compared. The database tests build their rows with the helpers of ParvVide and call the same
 * functions with its connection. Saves report a number, 1 for done and a negative one for the
 * check that refused, while deletion reports a text that is empty on success.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/parvietosana/ParvVide.h"
#include <QRegularExpression>

namespace {

TEST(ParvNumuri, ThreeKindsAndTheCounter) {
    // The kind, counter and series go in; the other fields are what must come out, pec being the
    // counter afterwards.
    struct Gadijums {
        ParvVeids veids;
        int skaititajs;
        QString serija, numurs, jaunaSerija, darijums;
        int pec;
    };
    // With series "A" 123 is padded to 000123, while a six-letter series or none leaves it as 123;
    // 1234567 is already longer than six digits and stays whole. The error kind puts its word in
    // both number and series and does not use up the counter. The correction takes 7 without
    // padding and moves the counter to 8.
    const Gadijums g[] = {
        {ParvVeids::Parasta, 123, "A", "000123", "A", "Pārvietošana", 124},
        {ParvVeids::Parasta, 123, "ABCDEF", "123", "ABCDEF", "Pārvietošana", 124},
        {ParvVeids::Parasta, 123, "", "123", "", "Pārvietošana", 124},
        {ParvVeids::Parasta, 1234567, "A", "1234567", "A", "Pārvietošana", 1234568},
        {ParvVeids::Kluda, 123, "A", "KĻŪDA", "KĻŪDA", "Pārvietošana", 123},
        {ParvVeids::NaudasKorekcija, 7, "A", "7", "KOREKCIJA", "NAUDAS KOREKCIJA", 8},
    };
    for (const Gadijums& x : g) {
        // The last argument is the usual kind of deal; only the correction case replaces it with a
        // text of its own.
        const ParvJaunaNumurs n =
            ParvJaunaPavadzime(x.veids, x.skaititajs, x.serija, QStringLiteral("Pārvietošana"));
        EXPECT_EQ(n.Numurs, x.numurs) << x.numurs.toStdString();
        EXPECT_EQ(n.Serija, x.jaunaSerija);
        EXPECT_EQ(n.DarijumaVeids, x.darijums);
        EXPECT_EQ(n.Skaititajs, x.pec);
    }
    // the saved number sets the counter; a number with a letter or dash leaves it
    EXPECT_EQ(ParvSkaititajsPecSaglabasanas(QStringLiteral("000123"), 5), 124);
    EXPECT_EQ(ParvSkaititajsPecSaglabasanas(QStringLiteral("12-A"), 5), 5);
    EXPECT_EQ(ParvSkaititajsPecSaglabasanas(QStringLiteral("KĻŪDA"), 5), 5);
}

class ParvGalvaTest : public ParvVide {};

TEST_F(ParvGalvaTest, TheTenChecksInOrder) {
    // This stored number 55 serves twice: as the rival in the duplicate case, and at the end as a
    // header that must not collide with itself.
    const int saglabata = galva(QStringLiteral("55"));
    // Locks a day other than the 1 March used by the common header, so only the case that moves
    // its date there meets the lock.
    izpildit(QStringLiteral("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2026-02-02', 'T')"));
    commit();
    // The setter gets both the header and the user's department list, since some cases change only
    // the list.
    struct Gadijums {
        const char* nosaukums;
        std::function<void(ParvGalva&, QString&)> iestatit;
        int vertiba;
        QString zinojums, fokuss;
    };
    // Each case departs from a valid header in one respect, so the value tells which check
    // answered. Equal departments are refused for A but pass for Vecaks. The department list needs
    // to hold just one side: Vecaks and 999 match neither A nor B and give -9, while B and 999
    // match the receiver and pass. The refused duplicate gives no message, as the user has already
    // answered.
    const Gadijums g[] = {
        {"no date", [](ParvGalva& h, QString&) { h.Datums = QDate(); }, -1,
         "Nav ievadīts pārvietošanas datums !!!", "DATUMS"},
        {"01.01.1900", [](ParvGalva& h, QString&) { h.Datums = QDate(1900, 1, 1); }, -1,
         "Datums nevar būt mazāks par 01.01.1900 !!!", "DATUMS"},
        {"no number", [](ParvGalva& h, QString&) { h.Numurs.clear(); }, -2,
         "Nav ievadīts pavadzīmes numurs !!!", "EditNR_PAVADZ"},
        {"no sender", [](ParvGalva& h, QString&) { h.NodalaNo = 0; }, -3,
         "Nav izvēlēta nodaļa NO kurienes pārvieto !!!", "BtNodalaNo"},
        {"no receiver", [](ParvGalva& h, QString&) { h.NodalaUz = 0; }, -5,
         "Nav izvēlēta nodaļa UZ kurieni pārvieto !!!", "BtNodalaUz"},
        {"same leaf", [this](ParvGalva& h, QString&) { h.NodalaUz = h.NodalaNo = A; }, -6,
         "Nodaļas nedrīkst būt vienādas !!!", "BtNodalaNo"},
        {"same parent", [this](ParvGalva& h, QString&) { h.NodalaUz = h.NodalaNo = Vecaks; }, 1, "", ""},
        {"locked day", [](ParvGalva& h, QString&) { h.Datums = QDate(2026, 2, 2); }, -7,
         "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", ""},
        {"duplicate refused", [](ParvGalva& h, QString&) { h.Numurs = QStringLiteral("55"); }, -8, "", ""},
        {"no allowed side", [this](ParvGalva&, QString& n) { n = QString::number(Vecaks) + ",999"; }, -9,
         "Jums ir aizliegts strādāt ar šo nodaļu !!!", "BtNodalaNo"},
        {"receiving side allowed", [this](ParvGalva&, QString& n) { n = QString::number(B) + ",999"; }, 1, "",
         ""},
        {"locked", [](ParvGalva& h, QString&) { h.Blokets = true; }, -10,
         "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!", ""},
    };
    for (const Gadijums& x : g) {
        ParvGalva h;
        h.Datums = QDate(2026, 3, 1);
        h.Numurs = QStringLiteral("77");
        h.NodalaNo = A;
        h.NodalaUz = B;
        QString nodalas;
        x.iestatit(h, nodalas);
        // The callback stands for the user's answer to a repeated number; giving up turns the
        // duplicate case into -8.
        const ParvKontrole k = MakePavadzKontrole(GalvenaisSavienojums(d), h, nodalas,
                                                  [] { return PZNumuraIzvele::NeSaglabat; });
        EXPECT_EQ(k.Vertiba, x.vertiba) << x.nosaukums;
        EXPECT_EQ(k.Zinojums, x.zinojums) << x.nosaukums;
        EXPECT_EQ(k.Fokuss, x.fokuss) << x.nosaukums;
    }
    // the own key is no duplicate
    ParvGalva pati = ParvLasitGalvu(GalvenaisSavienojums(d), saglabata);
    EXPECT_EQ(MakePavadzKontrole(GalvenaisSavienojums(d), pati, {}, [] { return PZNumuraIzvele::NeSaglabat; })
                  .Vertiba,
              1);
}

TEST_F(ParvGalvaTest, RepeatedNumberAnswers) {
    galva(QStringLiteral("41"));
    ParvGalva h;
    h.Datums = QDate(2026, 3, 1);
    h.NodalaNo = A;
    h.NodalaUz = B;
    h.Numurs = QStringLiteral("41");
    EXPECT_EQ(ParvSaglabatGalvu(GalvenaisSavienojums(d), d.LietotajaDati(), h, {},
                                [] { return PZNumuraIzvele::Nakamais; })
                  .Vertiba,
              1);
    // The save writes the number it settled on back into the caller's header: 41 was taken, so h
    // now holds 42.
    EXPECT_EQ(h.Numurs, QStringLiteral("42"));
    // a second error transfer: the next number of its series is no whole number, so it is refused
    ParvGalva k1, k2;
    for (ParvGalva* k : {&k1, &k2}) {
        k->Datums = QDate(2026, 3, 1);
        k->NodalaNo = A;
        k->NodalaUz = B;
        // Number and series both hold the word, just as ParvJaunaPavadzime fills them for the
        // error kind.
        k->Numurs = k->Serija = QStringLiteral("KĻŪDA");
    }
    EXPECT_EQ(ParvSaglabatGalvu(GalvenaisSavienojums(d), d.LietotajaDati(), k1, {},
                                [] { return PZNumuraIzvele::Nakamais; })
                  .Vertiba,
              1);
    EXPECT_EQ(ParvSaglabatGalvu(GalvenaisSavienojums(d), d.LietotajaDati(), k2, {},
                                [] { return PZNumuraIzvele::Nakamais; })
                  .Vertiba,
              -8);
    // A refused save leaves the key at 0, so the same header can be saved again below as a new
    // one, this time keeping its repeated number.
    EXPECT_EQ(k2.Isn, 0);
    EXPECT_EQ(ParvSaglabatGalvu(GalvenaisSavienojums(d), d.LietotajaDati(), k2, {},
                                [] { return PZNumuraIzvele::Paturet; })
                  .Vertiba,
              1);
    // Both k1 and k2 are stored under the same word, since the answer Paturet allows the
    // repetition.
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE NR_PAVADZ = 'KĻŪDA'")), 2);
    // log rows carry the keys the inserts returned
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = "
                                      "'O_PARPAV' AND ISN_BAZE = :I"),
                       {{"I", k2.Isn}}),
              1);
}

TEST_F(ParvGalvaTest, HeaderChangesMoveTheLinesStock) {
    // The line is entered and its stock in B confirmed first, so that the changes below have
    // something to move.
    const int h = galva();
    rinda(h, P, 4);
    commit();
    EXPECT_DOUBLE_EQ(atlikums(P, B), 4);
    const int C = nodala();
    struct Maina {
        const char* nosaukums;
        std::function<void(ParvGalva&)> mainit;
    };
    // The changes add up, because each round loads the same stored header again. After the last
    // one the transfer goes from Vecaks to C, has its approval flag changed and is dated 1 April.
    const Maina m[] = {
        {"receiver", [C](ParvGalva& g) { g.NodalaUz = C; }},
        {"sender", [this](ParvGalva& g) { g.NodalaNo = Vecaks; }},
        {"approval", [](ParvGalva& g) { g.Nelegaliz = QStringLiteral("T"); }},
        {"date", [](ParvGalva& g) { g.Datums = QDate(2026, 4, 1); }},
    };
    for (const Maina& x : m) {
        ParvGalva g = ParvLasitGalvu(GalvenaisSavienojums(d), h);
        x.mainit(g);
        EXPECT_EQ(ParvSaglabatGalvu(GalvenaisSavienojums(d), d.LietotajaDati(), g, {},
                                    [] { return PZNumuraIzvele::Paturet; })
                      .Vertiba,
                  1)
            << x.nosaukums;
        // Each change is committed and the stock checked before the next, so an error shows up in
        // the round that caused it.
        commit();
        saskanoti();
    }
    // B loses the 4 it had been given, C now holds them, and Vecaks, the new sender, goes to -4
    // because it had none to give.
    EXPECT_DOUBLE_EQ(atlikums(P, B), 0);
    EXPECT_DOUBLE_EQ(atlikums(P, C), 4);
    EXPECT_DOUBLE_EQ(atlikums(P, Vecaks), -4);
    // At least one log row is expected for each of the four saved changes.
    EXPECT_GE(skaitlis(QStringLiteral(
                  "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND BAZE = 'O_PARPAV'")),
              4);
}

TEST_F(ParvGalvaTest, DeleteTakesLinesStockAndOrderLinks) {
    const int h = galva();
    const int l = rinda(h, P, 3);
    // An order line of 5 is tied to the transfer line of 3, to see what the deletion does to it.
    const int pas = ievietot(QStringLiteral("INSERT INTO O_PASPAV (ISNODALA) VALUES (:N)"), {{"N", A}});
    izpildit(QStringLiteral(
                 "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, ATKR_DAUDZ, ISPASPRC_SAIST) VALUES (:H, :P, 5, "
                 ":L)"),
             {{"H", pas}, {"P", P}, {"L", l}});
    commit();
    // An empty text means that the transfer was deleted; the refusals further down return their
    // message instead.
    EXPECT_EQ(ParvDzestGalvu(GalvenaisSavienojums(d), d.LietotajaDati(), h), QString());
    commit();
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :H"), {{"H", h}}), 0);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE ISN = :H"), {{"H", h}}), 0);
    // The order line itself must survive, with its 5 reduced by the 3 of the deleted line.
    EXPECT_DOUBLE_EQ(
        skaitlis(QStringLiteral("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISPASPAV = :H"), {{"H", pas}}), 2);
    // The 3 that the line had taken out of A are back.
    EXPECT_DOUBLE_EQ(atlikums(P, A), 10);
    // Two deletions are logged for a transfer that had a single line.
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'D'")), 2);
    saskanoti();

    // refusals: nothing selected, a locked transfer, a locked day
    EXPECT_EQ(ParvDzestGalvu(GalvenaisSavienojums(d), d.LietotajaDati(), 0),
              QStringLiteral("Nav datu, ko dzēst !!!"));
    const int b = galva(QStringLiteral("101"));
    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_BLOK = 'T' WHERE ISN = :H"), {{"H", b}});
    EXPECT_EQ(ParvDzestGalvu(GalvenaisSavienojums(d), d.LietotajaDati(), b),
              QStringLiteral("Pavadzīme ir bloķēta, dzēšanu izdarīt nedrīkst !!!"));
    // This key hides the fixture's member of the same name until the end of the test, so the call
    // below has to reach the connection through this. The transfer is stored first and its day
    // locked after it.
    const int d = galva(QStringLiteral("102"), QDate(2026, 2, 3));
    izpildit(QStringLiteral("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2026-02-03', 'T')"));
    EXPECT_EQ(ParvDzestGalvu(GalvenaisSavienojums(this->d), this->d.LietotajaDati(), d),
              QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
}

// Runs the list statement on real rows and identifies them by number, so one comparison covers
// both which rows came back and in what order.
class ParvSarakstsTest : public ParvVide {
protected:
    QStringList numuri(const ParvFiltrs& f, bool tikaiApst = false, const QString& nodalas = {},
                       const QString& kartiba = {}) {
        // The statement and its parameters are made together and must be used together: the filter
        // values are bound, not written into the text.
        const ParvVaicajums v = ParvSarakstaSql(f, tikaiApst, nodalas, kartiba);
        db::Query q(c(), v.Sql);
        q.setParams(v.Parametri);
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << q.field(u"NR_PAVADZ").asString();
        return r;
    }
    // Inserts straight into the table, without the checks of a save, so a test can choose number,
    // date, departments and approval freely. The default 'F' makes an approved transfer.
    void pievienot(const QString& nr, const QDate& d, int no, int uz, const QString& nel = "F") {
        izpildit(QStringLiteral(
                     "INSERT INTO O_PARPAV (NR_PAVADZ, DATUMS, ISNODALANO, ISNODALAUZ, NELEGALIZ) VALUES "
                     "(:N, :D, :A, :B, :F)"),
                 {{"N", nr}, {"D", d}, {"A", no}, {"B", uz}, {"F", nel}});
    }
};

TEST_F(ParvSarakstsTest, FilterConditions) {
    const int C = nodala();
    // Five rows on five successive days, so newest first reads 3, 20, 199, 10, 1. Only 199 is
    // unapproved, and it is also the one that goes from B to A.
    pievienot("1", QDate(2026, 1, 1), A, B);
    pievienot("10", QDate(2026, 1, 2), A, B);
    pievienot("199", QDate(2026, 1, 3), B, A, "T");
    pievienot("20", QDate(2026, 1, 4), A, C);
    pievienot("3", QDate(2026, 1, 5), C, B);
    struct Gadijums {
        const char* nosaukums;
        std::function<void(ParvFiltrs&)> f;
        bool tikaiApst;
        QString nodalas;
        QStringList sagaidits;
    };
    // With A as the user's department, 199 stays because A receives it, and only 3, from C to B,
    // drops out. The list of departments ends in a comma; a text of one character is taken as no
    // list and limits nothing.
    const QString a = QString::number(A);
    const Gadijums g[] = {
        {"fresh: all, newest first", [](ParvFiltrs&) {}, false, {}, {"3", "20", "199", "10", "1"}},
        {"range compares text",
         [](ParvFiltrs& f) {
             // As text "10" and "199" lie between "1" and "2", while "20" and "3" come after "2",
             // so the range keeps three of the five.
             f.NrNo = "1";
             f.NrLidz = "2";
         },
         false,
         {},
         {"199", "10", "1"}},
        {"from only: equal", [](ParvFiltrs& f) { f.NrNo = "10"; }, false, {}, {"10"}},
        {"to only: no condition",
         [](ParvFiltrs& f) { f.NrLidz = "10"; },
         false,
         {},
         {"3", "20", "199", "10", "1"}},
        {"dates, both days included",
         [](ParvFiltrs& f) {
             f.DatumsNo = QDate(2026, 1, 2);
             f.DatumsLidz = QDate(2026, 1, 3);
         },
         false,
         {},
         {"199", "10"}},
        {"sending department",
         [this](ParvFiltrs& f) {
             // Naming a department is not enough. A fresh filter has VisasNo set, and the case
             // after this one shows that the department is ignored as long as it stays so.
             f.NodalaNo = A;
             f.VisasNo = false;
         },
         false,
         {},
         {"20", "10", "1"}},
        {"its Visas wins",
         [this](ParvFiltrs& f) { f.NodalaNo = A; },
         false,
         {},
         {"3", "20", "199", "10", "1"}},
        {"approved only", [](ParvFiltrs& f) { f.Apstipr = 1; }, false, {}, {"3", "20", "10", "1"}},
        {"unapproved only", [](ParvFiltrs& f) { f.Apstipr = 2; }, false, {}, {"199"}},
        {"DRIKST_BLACK beats the choice",
         [](ParvFiltrs& f) { f.Apstipr = 2; },
         true,
         {},
         {"3", "20", "10", "1"}},
        {"user's departments, either side", [](ParvFiltrs&) {}, false, a + ",", {"20", "199", "10", "1"}},
        {"one character: no limit", [](ParvFiltrs&) {}, false, "5", {"3", "20", "199", "10", "1"}},
    };
    for (const Gadijums& x : g) {
        // Each case starts from a fresh filter, so nothing carries over from the one before.
        ParvFiltrs f;
        x.f(f);
        EXPECT_EQ(numuri(f, x.tikaiApst, x.nodalas), x.sagaidits) << x.nosaukums;
    }
    // the default order and the date and series title orders are served by an index, not by a sort
    struct Plans {
        QString kartiba, indekss;
    };
    // No order text gives the default, newest first, and needs the descending index. A click on a
    // title gives ascending, and a click while the current text is ascending turns to descending.
    // "X ASCENDING" shows that only the direction of the current text counts, not its column.
    const Plans p[] = {
        {{}, "O_PARPAV_DAT_NR_DESC"},
        {ParvGalvasKartiba("DATUMS", {}), "O_PARPAV_DAT_NR"},
        {ParvGalvasKartiba("DATUMS", "O_PARPAV.DATUMS ASCENDING, O_PARPAV.NR_PAVADZ ASCENDING"),
         "O_PARPAV_DAT_NR_DESC"},
        {ParvGalvasKartiba("PZ_SERIJA", {}), "O_PARPAV_SER_NR"},
        {ParvGalvasKartiba("PZ_SERIJA", "X ASCENDING"), "O_PARPAV_SER_NR_DESC"},
    };
    for (const Plans& x : p) {
        const ParvVaicajums v = ParvSarakstaSql(ParvFiltrs{}, false, {}, x.kartiba);
        db::Query q(c(), v.Sql);
        q.setParams(v.Parametri);
        const QString plans = q.plan();
        // The word boundary keeps O_PARPAV_DAT_NR from being found inside O_PARPAV_DAT_NR_DESC: an
        // underscore counts as part of the word, so the longer name does not match.
        EXPECT_TRUE(plans.contains(QRegularExpression(QStringLiteral("ORDER %1\\b").arg(x.indekss))))
            << x.kartiba.toStdString() << "\n"
            << plans.toStdString();
        // A plan may name the index and still sort, so the absence of a sort is checked on its
        // own.
        EXPECT_FALSE(plans.contains(QLatin1String("SORT"))) << plans.toStdString();
    }
}

TEST_F(ParvSarakstsTest, TitleClickSortTexts) {
    struct Gadijums {
        QString lauks, tagad, sagaidits;
    };
    // The date and series titles add the number in the same direction, so equal dates or series
    // keep a fixed order, and IZRAKSTVISAFLAG sorts by date as well. Other titles sort by their
    // own column alone. Only an ascending current text turns into descending; an empty or
    // descending one gives ascending.
    const Gadijums g[] = {
        {"DATUMS", "", "O_PARPAV.DATUMS ASCENDING, O_PARPAV.NR_PAVADZ ASCENDING"},
        {"DATUMS", "O_PARPAV.DATUMS ASCENDING, O_PARPAV.NR_PAVADZ ASCENDING",
         "O_PARPAV.DATUMS DESCENDING, O_PARPAV.NR_PAVADZ DESCENDING"},
        {"IZRAKSTVISAFLAG", "", "O_PARPAV.DATUMS ASCENDING, O_PARPAV.NR_PAVADZ ASCENDING"},
        {"PZ_SERIJA", "X DESCENDING", "O_PARPAV.PZ_SERIJA ASCENDING, O_PARPAV.NR_PAVADZ ASCENDING"},
        {"NODALANO", "", "NODALANO ASCENDING"},
        {"KOPSUMMA", "KOPSUMMA ASCENDING", "KOPSUMMA DESCENDING"},
    };
    for (const Gadijums& x : g)
        EXPECT_EQ(ParvGalvasKartiba(x.lauks, x.tagad), x.sagaidits) << x.lauks.toStdString();
    EXPECT_EQ(ParvRinduKartiba("PRECE", ""), "PRECE ASCENDING");
    EXPECT_EQ(ParvRinduKartiba("PRECE", "PRECE ASCENDING"), "PRECE DESCENDING");

    // Numbers 2 and 1 share a day and are inserted in the wrong order, so the expected 1, 2, 5 can
    // come only from the number as second key.
    pievienot("2", QDate(2026, 1, 1), A, B);
    pievienot("1", QDate(2026, 1, 1), A, B);
    pievienot("5", QDate(2026, 1, 9), B, A);
    EXPECT_EQ(numuri({}, false, {}, ParvGalvasKartiba("DATUMS", "")), QStringList({"1", "2", "5"}));
    // A text of two known columns is accepted; the count of three shows that the statement runs
    // with it.
    EXPECT_EQ(numuri({}, false, {}, "NODALANO ASCENDING, NR_PAVADZ DESCENDING").size(), 3);
    // a stored text that is no column of the grid never reaches the statement
    for (const QString& slikts :
         {QStringLiteral("1; DELETE FROM O_PARPAV"), QStringLiteral("(SELECT 1 FROM N_ISI)"),
          QStringLiteral("GNOS ASCENDING"), QStringLiteral("DATUMS ASC")}) {
        // A text that is not recognised as a whole is replaced by the default order, newest date
        // for transfers and key for lines. Even "DATUMS ASC" is turned away, as the sort texts
        // spell the direction out in full.
        const ParvVaicajums v = ParvSarakstaSql({}, false, {}, slikts);
        EXPECT_TRUE(v.Sql.endsWith(QLatin1String("ORDER BY O_PARPAV.DATUMS DESCENDING")))
            << slikts.toStdString();
        EXPECT_TRUE(ParvRinduSql(slikts).endsWith(QLatin1String("ORDER BY L.ISN")));
    }
    // Running the list with such a text still brings the row of 9 January first, so the rows are
    // there and the default order applies.
    EXPECT_EQ(numuri({}, false, {}, "1; DELETE FROM O_PARPAV").value(0), "5");
}

} // namespace
