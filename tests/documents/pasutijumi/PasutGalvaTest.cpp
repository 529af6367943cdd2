/*
 * Checks the order header from entry to deletion on a real data set and a test database. A test
 * begins a header with jauna or opens a stored one with labot, runs the checks with parbaudit,
 * stores it with saglabat and compares fields, tables and log rows. The checks may change the
 * header and atmina themselves, so state passes from one step to the next. Questions go to a
 * callback that records them and takes its answers from atbildes, and the time of day comes from
 * pulkstenis. Client lookup by code, dealing orders to agents, unlocking and deletion are checked
 * as well.
 */
#include "documents/pasutijumi/PasutGalva.h"
#include "common/data/RakstitajuTiesibas.h"
#include "documents/pasutijumi/PasutKlients.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/VisasTiesibas.h"

#include <memory>

namespace {

// The order list open on every order, a header being entered on it, and answers to the save's
// questions by step.
class PasutGalvaTests : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        // Both switches begin as 'F': a locked day is refused, and a repeated number leads to a
        // question instead of being replaced at once. Tests that need the other behaviour set them
        // to 'T'.
        izpildit("UPDATE OR INSERT INTO N_ISI2 (ISN, LAUTPASUTBLOKDAT, PASUTNR_NEJAUT) VALUES (10, 'F', 'F') "
                 "MATCHING (ISN)");
        commit();
        dati = std::make_unique<TPasutijumiDati>(c());
        db::Params p;
        g().setSelectSql(PasutijumuSarakstaSql(PasutijumuSarakstaNosacijums({}, {}), 1, {}, false, false, p));
        for (const auto& [n, v] : p.items())
            g().setParam(n, v);
        g().open();
        // Questions are answered Yes unless atbildes says otherwise, so a test names just the ones
        // it wants refused, and jautajumi keeps the numbers in the order they came up.
        vide.jautat = [this](const PasutJautajums& j) {
            jautajumi << j.nr;
            teksti << j.teksts;
            return atbildes.value(j.nr, true);
        };
        vide.pulkstenis = [this] { return pulkstenis; };
    }
    void TearDown() override {
        dati.reset();
        PasutijumuVide::TearDown();
    }
    db::DataSet& g() { return dati->O_PAVADZ; }
    // A new header that passes every check: Tuesday 5 March 2024, client 2, department A, kind 1.
    void jauna(const QString& nr = QStringLiteral("100")) {
        // The data set stays in insert state afterwards, so a caller has to save or cancel before
        // it begins another header. DAT_PIEGADE is left empty, and the checks fill it in.
        g().append();
        g().field(u"NR_PAVADZ").setValue(nr);
        g().field(u"DATUMS").setValue(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        g().field(u"ISKLIENT").setValue(k2);
        g().field(u"ISNODALA").setValue(nodA);
        g().field(u"ISAGENTS").setValue(agents);
        g().field(u"ISAPMAKSVEIDS").setValue(apmaksa);
        g().field(u"PIEGADPIRCEJS").setValue(1);
    }
    // More than a test of values: a pass can write default delivery dates and a new order number
    // into the header and move atmina.TekPZNr on.
    PasutKluda parbaudit() { return PasutGalvasKontrole(g(), atmina, vide); }
    // An empty veca goes with a new order; an edit passes the header that labot returned. This
    // helper does not call parbaudit, so a test that wants the checks runs them first.
    PasutSaglabasana saglabat(const PasutVecaGalva& veca = {}) {
        return PasutSaglabatGalvu(d, g(), veca, atmina, QStringLiteral("ADMIN"), vide.jautat);
    }
    // The order positioned and put into edit state, as "&Labot" does.
    PasutVecaGalva labot(int isn) {
        // Reopening brings in what was written by SQL since the last read. locate is checked with
        // EXPECT, as the ASSERT macros cannot be used in a function that returns a value.
        g().close();
        g().open();
        EXPECT_TRUE(g().locate(u"ISN", isn));
        g().edit();
        return PasutVecaGalvaNo(g());
    }
    // The letters seen in the log are J for a new order, L for a change and D for a deletion.
    int zurnals(const QString& taustins, int isn) {
        return int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = :T AND ISN_BAZE = :H",
                            {{"T", taustins}, {"H", isn}}));
    }

    std::unique_ptr<TPasutijumiDati> dati;
    PasutAtmina atmina;
    PasutKontrolesVide vide;
    QHash<int, bool> atbildes;
    QList<int> jautajumi;
    QStringList teksti;
    QTime pulkstenis{12, 0};
};

// The header save and the delete ask the orders' right themselves, whoever calls them: a viewer and a
// user who may edit but not add write no new order, one who may only add changes none, one without
// the delete letter deletes none, and the database is as it was each time.
TEST_F(PasutGalvaTests, HeaderSaveAndDeleteRefuseWhomTheOrdersRightDoesNotLetWrite) {
    const auto kaLietotajs = [&](const QString& tiesibas, const std::function<void()>& f) {
        testlib::atteiktsUnNekasNeierakstits(c(), d, tiesibas, f);
    };
    // The four letters read view, edit, add, delete. TFFF is the viewer, and TTFT may edit but not
    // add; further down TFTT lacks the edit letter and TTTF the delete letter.
    for (const QString& t : {QStringLiteral("17_TFFF"), QStringLiteral("17_TTFT")}) {
        jauna();
        kaLietotajs(t, [&] { saglabat(); });
        g().cancel();
    }
    jauna();
    const int isn = saglabat().isn;
    ASSERT_GT(isn, 0);
    commit();
    const PasutVecaGalva veca = labot(isn);
    g().field(u"NR_PAVADZ").setValue(QStringLiteral("777"));
    kaLietotajs(QStringLiteral("17_TFTT"), [&] { saglabat(veca); });
    g().cancel();
    kaLietotajs(QStringLiteral("17_TTTF"), [&] { PasutDzest(d, c(), isn); });
    // The same call without the restriction goes through, which shows that the refusal came from
    // the right and not from the order.
    PasutDzest(d, c(), isn);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPAV WHERE ISN = :I", {{"I", isn}}), 0);
}

TEST_F(PasutGalvaTests, NewHeaderDefaultsAndBothNumberings) {
    atmina.TekPZNr = 7;
    atmina.Serija = QStringLiteral("S");
    atmina.LastIsNodala = nodB;
    atmina.LastIsAgents = agents2;
    atmina.LastDatums = QDateTime(QDate(2024, 5, 3), QTime(0, 0));
    izpildit("UPDATE N_DEPART SET PVN_REVERSS = 'T' WHERE ISN = :N", {{"N", nodB}});
    commit();
    // The last argument picks the numbering: 1 takes the running number in atmina, 2 the
    // department's own counter. The return value turns true when that counter holds text that is
    // not a whole number.
    EXPECT_FALSE(PasutJaunaGalva(g(), d.LietotajaDati(), atmina, 1));
    EXPECT_EQ(g().field(u"NR_PAVADZ").asString(), QStringLiteral("7"));
    EXPECT_EQ(g().field(u"PZ_SERIJA").asString(), QStringLiteral("S"));
    // The number is used up as soon as the header is begun. The cancel below does not give 7 back,
    // and the following cases start from 8.
    EXPECT_EQ(atmina.TekPZNr, 8);
    EXPECT_EQ(g().field(u"ISNODALA").asInt(), nodB);
    EXPECT_EQ(g().field(u"ISAGENTS").asInt(), agents2);
    EXPECT_EQ(g().field(u"PVN_REVERSS").asString().trimmed(), QStringLiteral("T"));
    EXPECT_EQ(g().field(u"PIEGADPIRCEJS").asInt(), 1);
    EXPECT_EQ(g().field(u"SORTIM_PIEGAD").asString(), QStringLiteral("F"));
    // no remembered delivery: the day after the order date
    EXPECT_EQ(g().field(u"DAT_PIEGADE").asDateTime(), QDateTime(QDate(2024, 5, 4), QTime(0, 0)));
    EXPECT_EQ(g().field(u"DAT_PIEGADE0").asDateTime(), QDateTime(QDate(2024, 5, 4), QTime(0, 0)));
    g().cancel();

    // department numbering: blanks around the counter, an empty one, one that is not a whole number
    struct Gadijums {
        const char* skaitītājs;
        QString numurs, serija, paliek;
        int tekPZNr;
        bool kluda;
    };
    // " 41 " gives number 41 with the department's series, and the counter goes to 42. An empty
    // counter falls back to the running number 8 and series S, which moves TekPZNr to 9. "A-12"
    // leaves the header without a number, returns true and stays as it is.
    const Gadijums gadijumi[] = {{" 41 ", "41", "RG", "42", 8, false},
                                 {"", "8", "S", "", 9, false},
                                 {"A-12", "", "RG", "A-12", 9, true}};
    atmina.LastIsNodala = nodA;
    for (const Gadijums& k : gadijumi) {
        SCOPED_TRACE(k.skaitītājs);
        izpildit("UPDATE N_DEPART SET PASUTPZNR_1 = :NR, PASUTPZSERIJA_1 = 'RG' WHERE ISN = :N",
                 {{"NR", QString::fromUtf8(k.skaitītājs)}, {"N", nodA}});
        commit();
        EXPECT_EQ(PasutJaunaGalva(g(), d.LietotajaDati(), atmina, 2), k.kluda);
        EXPECT_EQ(g().field(u"NR_PAVADZ").asString(), k.numurs);
        EXPECT_EQ(g().field(u"PZ_SERIJA").asString(), k.serija);
        EXPECT_EQ(g().field(u"PVN_REVERSS").asString(), QString()); // department A has none
        g().cancel();
        EXPECT_EQ(atmina.TekPZNr, k.tekPZNr);
        EXPECT_EQ(db::scalar<QString>(c(), "SELECT PASUTPZNR_1 FROM N_DEPART WHERE ISN = :N", {{"N", nodA}})
                      .trimmed(),
                  k.paliek);
    }
    // A whole number in the text is followed by the next one; other text gives back the second
    // argument.
    EXPECT_EQ(PasutNakamaisNumurs(QStringLiteral("1200"), 5), 1201);
    EXPECT_EQ(PasutNakamaisNumurs(QStringLiteral("A-12"), 5), 5);
}

TEST_F(PasutGalvaTests, EachSaveCheckStopsWithItsMessageAndFocus) {
    // Having both marks, this client is refused in either direction, with 12 for kind 2 and 13 for
    // kind 1, and passes as a transfer, kind 3.
    const int piegPirc = ievietot("INSERT INTO N_KLIENT (GNOS, PIEGADAT, PIRCEJS) VALUES ('Abi', 'T', 'T')");
    const int bloketais = ievietot("INSERT INTO N_KLIENT (GNOS, NELAUT_IZRAKSTIT) VALUES ('Bloķēts', 'T')");
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2024-03-12', 'T')");
    commit();
    struct Gadijums {
        const char* vards;
        // Applied to a header that would pass, so a case breaks one rule at a time. nr 0 stands
        // for a header without complaint.
        std::function<void(db::DataSet&)> mainit;
        int nr;
        QString fokuss, teksts;
    };
    // Within this test d is this date helper and hides the fixture's member of the same name.
    const auto d = [](int y, int m, int dd) { return QDateTime(QDate(y, m, dd), QTime(0, 0)); };
    // 1 January 1900 is itself refused; 2 January, in the last case, is the first day let through.
    const Gadijums gadijumi[] = {
        {"no date", [](db::DataSet& g) { g.field(u"DATUMS").clear(); }, 2, "edDatums",
         "Nav ievadīts pasūtījuma datums !!!"},
        {"1 Jan 1900", [&](db::DataSet& g) { g.field(u"DATUMS").setValue(d(1900, 1, 1)); }, 3, "edDatums",
         "Datums nevar būt mazāks par 01.01.1900 !!!"},
        {"term before", [&](db::DataSet& g) { g.field(u"DAT_PIEGADE").setValue(d(2024, 3, 4)); }, 5,
         "dtDatPiegade", "Termiņš nedrīkst būt pirms pasūtījuma datuma !!!"},
        {"no number", [](db::DataSet& g) { g.field(u"NR_PAVADZ").setValue(QStringLiteral(" ")); }, 7,
         "NR_PAVADZ", "Nav ievadīts pasūtījuma numurs !!!"},
        {"no client", [](db::DataSet& g) { g.field(u"ISKLIENT").clear(); }, 8, "BtPiegadatajs",
         "Nav izvēlēts klients !!!"},
        {"no department", [](db::DataSet& g) { g.field(u"ISNODALA").setValue(0); }, 9, "BtNodala",
         "Nav ievadīta nodaļa/noliktava !!!"},
        {"no agent", [](db::DataSet& g) { g.field(u"ISAGENTS").clear(); }, 10, "BtAgents",
         "Nav ievadīts aģents !!!"},
        {"locked", [](db::DataSet& g) { g.field(u"PZ_BLOK").setValue(QStringLiteral("T")); }, 11, "",
         "Pasūtījums ir bloķēts, labošanu izdarīt nedrīkst !!!"},
        {"supplier from buyer",
         [&](db::DataSet& g) {
             g.field(u"ISKLIENT").setValue(piegPirc);
             g.field(u"PIEGADPIRCEJS").setValue(2);
         },
         12, "GrPiegadPircejs", "Piegādātājs nevar saņemt pasūtījumu NO PIRCĒJA !!!"},
        {"buyer to supplier", [&](db::DataSet& g) { g.field(u"ISKLIENT").setValue(piegPirc); }, 13,
         "GrPiegadPircejs", "Pircējs nevar izdarīt pasūtījumu PIEGĀDĀTĀJAM !!!"},
        {"locked day", [&](db::DataSet& g) { g.field(u"DATUMS").setValue(d(2024, 3, 12)); }, 14, "",
         "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"},
        {"department not allowed", [&](db::DataSet& g) { g.field(u"ISNODALA").setValue(nodB); }, 15,
         "BtNodala", "Jums ir aizliegts strādāt ar šo nodaļu !!!"},
        {"transfer without target", [](db::DataSet& g) { g.field(u"PIEGADPIRCEJS").setValue(3); }, 16,
         "btNodalaUz", "Nav izvēlēta nodaļa UZ kurieni pārvieto !!!"},
        {"blocked client", [&](db::DataSet& g) { g.field(u"ISKLIENT").setValue(bloketais); }, 18,
         "BtPiegadatajs", "Uz doto klientu nav tiesības veikt pasūtījumus (klients bloķēts) !!!"},
        {"2 Jan 1900 and a transfer with its target pass",
         [&](db::DataSet& g) {
             g.field(u"DATUMS").setValue(d(1900, 1, 2));
             g.field(u"ISKLIENT").setValue(piegPirc);
             g.field(u"PIEGADPIRCEJS").setValue(3);
             // nodB is not among the user's departments and would be refused as ISNODALA with 15;
             // as the target of a transfer it passes.
             g.field(u"ISNODALAUZ").setValue(nodB);
         },
         0, "", ""},
    };
    vide.lietotajaNodalas = QStringLiteral("%1,999").arg(nodA);
    for (const Gadijums& k : gadijumi) {
        SCOPED_TRACE(k.vards);
        jauna();
        k.mainit(g());
        const PasutKluda r = parbaudit();
        EXPECT_EQ(r.nr, k.nr);
        EXPECT_EQ(r.fokuss, k.fokuss);
        EXPECT_EQ(r.teksts, k.teksts);
        g().cancel();
    }
    // the settings switch lets locked days through
    izpildit("UPDATE N_ISI2 SET LAUTPASUTBLOKDAT = 'T'");
    commit();
    jauna();
    g().field(u"DATUMS").setValue(d(2024, 3, 12));
    EXPECT_EQ(parbaudit().nr, 0);
    // defaults: a delivery the day after, the first term equal to it
    EXPECT_EQ(g().field(u"DAT_PIEGADE").asDateTime(), d(2024, 3, 13));
    EXPECT_EQ(g().field(u"DAT_PIEGADE0").asDateTime(), d(2024, 3, 13));
    g().cancel();
    // Refusals do not go through the question callback; in this test it was not called at all.
    EXPECT_TRUE(jautajumi.isEmpty());
}

TEST_F(PasutGalvaTests, DebtSameDayAndRepeatedNumberQuestions) {
    izpildit("UPDATE N_KLIENT SET MAXPARADS = 500, SAKATLSUM = :S, SAKATLDAT = '2024-01-01' WHERE ISN = :K",
             {{"S", 500.0}, {"K", k2}});
    commit();
    jauna();
    EXPECT_EQ(parbaudit().nr, 0); // a balance equal to the limit asks nothing
    g().cancel();
    // One cent over the limit of 500 brings up question 17. No stops the save with that number,
    // and Yes lets the checks go on.
    izpildit("UPDATE N_KLIENT SET SAKATLSUM = 500.01 WHERE ISN = :K", {{"K", k2}});
    commit();
    for (bool ja : {false, true}) {
        atbildes[17] = ja;
        jauna();
        EXPECT_EQ(parbaudit().nr, ja ? 0 : 17);
        g().cancel();
    }
    EXPECT_EQ(teksti.last(),
              QStringLiteral("Klients pārsniedzis maksimālo parāda summu.     500.00 Vai saglabāt "
                             "pasūtījumu ?"));
    // A limit of 0 switches the debt question off although the balance is 500.01, so the list of
    // questions below holds 19 and 20 alone.
    izpildit("UPDATE N_KLIENT SET MAXPARADS = 0 WHERE ISN = :K", {{"K", k2}});

    // another order of the client that day; then the number 15 taken by another order
    const int cits = pasutijums("15", QDate(2024, 3, 5));
    izpildit("UPDATE O_PASPAV SET ISKLIENT = :K WHERE ISN = :H", {{"K", k2}, {"H", cits}});
    // This order takes number 20 but is dated in January, so it does not count as another order of
    // that day.
    pasutijums("20", QDate(2024, 1, 1));
    commit();
    jautajumi.clear();
    atbildes[19] = false;
    jauna(QStringLiteral("16"));
    EXPECT_EQ(parbaudit().nr, 19);
    g().cancel();
    atbildes[19] = true;

    atmina.TekPZNr = 20; // 20 is taken too: the loop goes on to 21
    atbildes[20] = true;
    jauna(QStringLiteral("15"));
    EXPECT_EQ(parbaudit().nr, 0);
    EXPECT_EQ(g().field(u"NR_PAVADZ").asString(), QStringLiteral("21"));
    EXPECT_EQ(atmina.TekPZNr, 22);
    g().cancel();
    // Refusing the new number does not stop the save, unlike a No to 19: the header keeps 15 and
    // passes.
    atbildes[20] = false;
    jauna(QStringLiteral("15"));
    EXPECT_EQ(parbaudit().nr, 0);
    EXPECT_EQ(g().field(u"NR_PAVADZ").asString(), QStringLiteral("15"));
    g().cancel();
    // One 19 from number 16, then 19 and 20 twice for the two tries with 15.
    EXPECT_EQ(jautajumi, (QList<int>{19, 19, 20, 19, 20}));

    // With this switch the taken number is replaced without question 20. The header gets 22, where
    // the running number had stopped.
    izpildit("UPDATE N_ISI2 SET PASUTNR_NEJAUT = 'T'");
    commit();
    jautajumi.clear();
    jauna(QStringLiteral("15"));
    EXPECT_EQ(parbaudit().nr, 0);
    EXPECT_EQ(g().field(u"NR_PAVADZ").asString(), QStringLiteral("22"));
    EXPECT_EQ(jautajumi, QList<int>{19});
    g().cancel();
}

TEST_F(PasutGalvaTests, OrderingDaysAndDeadlineApplyToNewHeadersOnly) {
    // The digits are weekdays counted from Monday as 1: ORDER_2 and ORDER_4 allow Tuesday and
    // Thursday.
    const int strv = ievietot(
        "INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ORDER_2, ORDER_4) VALUES (:K, 'V', 'T', 'T')", {{"K", k2}});
    izpildit("UPDATE N_DEPART SET SORTIMENTS = 'T' WHERE ISN = :N", {{"N", nodA}});
    // Bars enclose the department keys, so a key is matched whole. For key 5 this row holds "|5|"
    // and the next one "|55|"; if that one matched, its 08:00 would turn down the order entered at
    // 9:30.
    ievietot("INSERT INTO N_KLPASGRAF (ISKLIENT, PASUT_LAIKS, NODALAS) VALUES (:K, '10:00:00', :N)",
             {{"K", k2}, {"N", QStringLiteral("|%1|").arg(nodA)}});
    // another department's row and a time that is no time take no part
    ievietot("INSERT INTO N_KLPASGRAF (ISKLIENT, PASUT_LAIKS, NODALAS) VALUES (:K, '08:00:00', :N)",
             {{"K", k2}, {"N", QStringLiteral("|%1%1|").arg(nodA)}});
    ievietot("INSERT INTO N_KLPASGRAF (ISKLIENT, PASUT_LAIKS, NODALAS) VALUES (:K, 'rīts', :N)",
             {{"K", k2}, {"N", QStringLiteral("|%1|").arg(nodA)}});
    commit();
    struct Gadijums {
        QDate diena;
        QTime laiks;
        int nr;
    };
    // 5 and 7 March are a Tuesday and a Thursday and pass before 10:00, at 9:59:59 too. Wednesday
    // 6 March is refused by day with 21, and Tuesday at 11:15 by the deadline with 22.
    for (const Gadijums& k : {Gadijums{{2024, 3, 5}, {9, 30}, 0}, Gadijums{{2024, 3, 7}, {9, 59, 59}, 0},
                              Gadijums{{2024, 3, 6}, {9, 30}, 21}, Gadijums{{2024, 3, 5}, {11, 15}, 22}}) {
        SCOPED_TRACE(qPrintable(k.diena.toString()));
        pulkstenis = k.laiks;
        jauna();
        g().field(u"ISKLSTRV").setValue(strv);
        g().field(u"DATUMS").setValue(QDateTime(k.diena, QTime(0, 0)));
        EXPECT_EQ(parbaudit().nr, k.nr);
        g().cancel();
    }
    // an existing order edited on a Wednesday after the deadline
    const int h = pasutijums("50", QDate(2024, 3, 6), "ISKLSTRV=:S, ISKLIENT=:K", {{"S", strv}, {"K", k2}});
    commit();
    labot(h);
    // The clock still stands at 11:15 and the order is for a Wednesday, so as a new header it
    // would be refused.
    EXPECT_EQ(parbaudit().nr, 0);
    g().cancel();
}

TEST_F(PasutGalvaTests, SavingWritesTheHeaderRemembersChoicesAndUpdatesLines) {
    atmina.TekPZNr = 300;
    const int citur = pasutijums("cits", QDate(2024, 3, 1));
    commit();
    jauna();
    g().field(u"PZ_SERIJA").setValue(QStringLiteral("AB"));
    g().field(u"ISMASINA").setValue(masina);
    g().field(u"DAT_PIEGADE").setValue(QDateTime(QDate(2024, 3, 7), QTime(14, 0)));
    ASSERT_EQ(parbaudit().nr, 0);
    const PasutSaglabasana s = saglabat();
    EXPECT_TRUE(s.jauna);
    EXPECT_GT(s.isn, citur);
    EXPECT_EQ(g().state(), db::DataSet::State::Browse);
    EXPECT_EQ(
        db::scalar<QString>(c(), "SELECT NR_PAVADZ FROM O_PASPAV WHERE ISN = :H", {{"H", s.isn}}).trimmed(),
        QStringLiteral("100"));
    EXPECT_EQ(zurnals("J", s.isn), 1);
    EXPECT_EQ(atmina.LastDatums.date(), QDate(2024, 3, 5));
    EXPECT_EQ(atmina.LastDatPiegade, QDateTime(QDate(2024, 3, 7), QTime(14, 0)));
    EXPECT_EQ(atmina.Serija, QStringLiteral("AB"));
    EXPECT_EQ(atmina.LastIsMasina, masina);

    // the edited order: status 2 answered Yes, a discount of -5, both reach every line
    const int p = prece();
    // The last two numbers are the approved quantity and the starting ATKR_DAUDZ. The first line
    // is approved for 4 of 5, so a Yes that copied the ordered quantity would show 5 below and
    // fail.
    const int r1 = rinda(s.isn, p, 5, 10, 3, 21, 4, 0), r2 = rinda(s.isn, p, 2, 10, 0, 21, 2, 1);
    commit();
    // No comes first, because Yes overwrites the starting quantities that the No round compares
    // with.
    for (bool ja : {false, true}) {
        SCOPED_TRACE(ja);
        atbildes[23] = ja;
        const PasutVecaGalva veca = labot(s.isn);
        g().field(u"ATKR_FLAG").setValue(2);
        g().field(u"PIECENOJ").setValue(-5.0);
        g().field(u"ISNODALA").setValue(nodB);
        g().field(u"PZ_SERIJA").setValue(QStringLiteral("ZZ"));
        EXPECT_EQ(saglabat(veca).isn, s.isn);
        EXPECT_EQ(skaitlis("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN = :R", {{"R", r1}}), ja ? 4 : 0);
        EXPECT_EQ(skaitlis("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN = :R", {{"R", r2}}), ja ? 2 : 1);
        EXPECT_EQ(
            skaitlis("SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV = :H AND ATLAIDE = -5", {{"H", s.isn}}),
            2);
        if (ja) {
            EXPECT_EQ(
                db::scalar<QDateTime>(c(), "SELECT DAT_PIEGADE FROM O_PASPRC WHERE ISN = :R", {{"R", r1}}),
                QDateTime(QDate(2024, 3, 7), QTime(14, 0)));
        }
        // Puts the status back directly, so that the next round goes from 0 to 2 again.
        izpildit("UPDATE O_PASPAV SET ATKR_FLAG = 0 WHERE ISN = :H", {{"H", s.isn}});
        commit();
    }
    EXPECT_EQ(zurnals("L", s.isn), 2);
    EXPECT_TRUE(
        db::scalar<QString>(c(), "SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND ISN_BAZE = :H",
                            {{"H", s.isn}})
            .contains(QLatin1String("PIECENOJ")));
    // an edited order: its department offered next, not its series or dates
    EXPECT_EQ(atmina.LastIsNodala, nodB);
    EXPECT_EQ(atmina.Serija, QStringLiteral("AB"));
    EXPECT_EQ(atmina.LastDatums.date(), QDate(2024, 3, 5));
}

TEST_F(PasutGalvaTests, DeliveryDateNoticeLinks) {
    // Two of the unit's address columns are filled, and one link is expected for each; the empty
    // ones give none.
    const int divas = ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, E_MAIL2, E_MAIL5) VALUES (:K, 'V', "
                               "'a@x.lv', 'b@y.lv')",
                               {{"K", k2}});
    const int nevienas = ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (:K, 'W')", {{"K", k2}});
    // The number has characters that carry meaning in a link. Unescaped, the & would begin a new
    // field named cc in the message.
    const int h =
        pasutijums("7&cc=z?#1", QDate(2024, 3, 5), "ISKLSTRV=:S, DAT_PIEGADE='2024-03-06'", {{"S", divas}});
    const int h2 =
        pasutijums("8", QDate(2024, 3, 5), "ISKLSTRV=:S, DAT_PIEGADE='2024-03-06'", {{"S", nevienas}});
    commit();
    PasutVecaGalva veca = labot(h);
    g().field(u"DAT_PIEGADE").setValue(QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
    const QStringList saites = saglabat(veca).saites;
    // The text is written out whole and not built with arg(), which would take codes such as %26
    // for place markers. The & = ? # of the number appear as %26 %3D %3F %23, and %0A is the line
    // break.
    const QString teksts = QStringLiteral(
        "?Subject=Pas%C5%ABt%C4%ABjuma%20termi%C5%86a%20mai%C5%86a%20&body=Pas%C5%ABt%C4%ABjuma%"
        "20Nr%207%26cc%"
        "3Dz%3F%231%20pieg%C4%81des%20termi%C5%86a%20mai%C5%86a%20no%2006.03.2024%0A%20uz%2009.03.2024");
    EXPECT_EQ(saites, (QStringList{"mailto:a@x.lv" + teksts, "mailto:b@y.lv" + teksts}));
    EXPECT_EQ(jautajumi, QList<int>{28});
    veca = labot(h2);
    g().field(u"DAT_PIEGADE").setValue(QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
    EXPECT_TRUE(saglabat(veca).saites.isEmpty());
    // The list has not grown: without an address question 28 is not asked.
    EXPECT_EQ(jautajumi, QList<int>{28});
}

TEST_F(PasutGalvaTests, DeleteRefusalsAndTheWholeUnit) {
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2024-03-12', 'T')");
    const int apmaksats = pasutijums("77", QDate(2024, 3, 5), "APMAKS_SUM=0.01");
    const int bloketa = pasutijums("78", QDate(2024, 3, 12));
    const int h = pasutijums("79", QDate(2024, 3, 5));
    const int p = prece();
    rinda(h, p, 1);
    rinda(h, p, 2);
    commit();
    EXPECT_EQ(PasutDzesanasKontrole(c(), 0).teksts, QStringLiteral("Nav datu, ko dzēst !!!"));
    EXPECT_EQ(PasutDzesanasKontrole(c(), apmaksats).teksts,
              QStringLiteral("Pasūtījums Nr77 ir apmaksāts. Ar apmaksu dzēst nedrīkst !!!"));
    EXPECT_EQ(PasutDzesanasKontrole(c(), bloketa).nr, 2);
    izpildit("UPDATE N_ISI2 SET LAUTPASUTBLOKDAT = 'T'");
    commit();
    EXPECT_EQ(PasutDzesanasKontrole(c(), bloketa).nr, 0);
    EXPECT_EQ(PasutDzesanasKontrole(c(), h).nr, 0);

    // a delete the database refuses leaves header, lines and log as they were
    izpildit("CREATE EXCEPTION PASUT_TESTS 'atteikts'");
    commit();
    izpildit("CREATE TRIGGER PASUT_TESTS_BD FOR O_PASPAV BEFORE DELETE AS BEGIN EXCEPTION PASUT_TESTS; END");
    commit();
    EXPECT_THROW(PasutDzest(d, c(), h), db::Error);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV = :H", {{"H", h}}), 2);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPAV WHERE ISN = :H", {{"H", h}}), 1);
    EXPECT_EQ(zurnals("D", h), 0);
    izpildit("DROP TRIGGER PASUT_TESTS_BD");
    commit();
    PasutDzest(d, c(), h);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV = :H", {{"H", h}}), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPAV WHERE ISN = :H", {{"H", h}}), 0);
    EXPECT_EQ(zurnals("D", h), 1);
}

TEST_F(PasutGalvaTests, AgentDealFewestLinesFirstInTurn) {
    const int p = prece();
    // Keeps the orders in the order of creation, so the indexes 0 to 4 stand for 3, 1, 5, 2 and 4
    // lines.
    std::vector<int> pasut;
    // orders with 3, 1, 5, 2 and 4 lines
    for (int skaits : {3, 1, 5, 2, 4}) {
        // ISAGENTS=1 marks an order that has no agent yet; key 1 is what the deal replaces.
        const int h = pasutijums(QString::number(skaits), QDate(2024, 3, 5), "ISAGENTS=1");
        for (int i = 0; i < skaits; ++i)
            rinda(h, p, 1);
        pasut.push_back(h);
    }
    const int arAgentu = pasutijums("ar", QDate(2024, 3, 5), "ISAGENTS=:A", {{"A", agents2}});
    rinda(arAgentu, p, 1);
    const int bezRindam = pasutijums("bez", QDate(2024, 3, 5), "ISAGENTS=1");
    // This order could be dealt but is left out of atzimeti, so it must keep key 1.
    const int neatzimets = pasutijums("ne", QDate(2024, 3, 5), "ISAGENTS=1");
    rinda(neatzimets, p, 1);
    commit();
    QStringList atzimeti;
    for (int h : pasut)
        atzimeti << QString::number(h);
    atzimeti << QString::number(arAgentu) << QString::number(bezRindam);
    const auto agents = [this](int h) {
        return int(skaitlis("SELECT ISAGENTS FROM O_PASPAV WHERE ISN = :H", {{"H", h}}));
    };
    // Seven orders are marked and five dealt: the one that has an agent and the one without lines
    // are passed over and do not use up a turn.
    EXPECT_EQ(PasutDalitAgentiem(d, c(), QStringLiteral("%1,%2").arg(this->agents).arg(agents2),
                                 atzimeti.join(',')),
              5);
    // fewest lines first: 1, 2, 3, 4, 5 lines go to A, B, A, B, A
    const int a = this->agents, b = agents2;
    EXPECT_EQ((std::vector<int>{agents(pasut[1]), agents(pasut[3]), agents(pasut[0]), agents(pasut[4]),
                                agents(pasut[2])}),
              (std::vector<int>{a, b, a, b, a}));
    EXPECT_EQ(agents(arAgentu), agents2);
    EXPECT_EQ(agents(bezRindam), 1);
    EXPECT_EQ(agents(neatzimets), 1);
    EXPECT_EQ(zurnals("L", pasut[2]), 1);
    EXPECT_EQ(db::scalar<QString>(c(),
                                  "SELECT PIEZIMES FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND ISN_BAZE = :H",
                                  {{"H", pasut[2]}}),
              QStringLiteral("ISAGENTS uz %1").arg(a));
    // a list that is not one of keys deals nothing
    EXPECT_THROW(PasutDalitAgentiem(d, c(), QStringLiteral("1 OR 1=1"), atzimeti.join(',')), core::Error);
}

TEST_F(PasutGalvaTests, ClientCodeFormsCardRuleAndDayAgent) {
    const int grupa = ievietot("INSERT INTO N_KLGRUP (GNOS, IZV_TIKAI_KODS) VALUES ('Kartes', 1)");
    const int parasta = ievietot("INSERT INTO N_KLGRUP (GNOS) VALUES ('Parastā')");
    // Runs before the card client is inserted, so that one alone stays in the card group.
    izpildit("UPDATE N_KLIENT SET ISKLGRUPA = :G", {{"G", parasta}});
    // The terms a chosen client brings to the header: discount -3, 10 days, a payment kind and an
    // agent.
    izpildit(
        "UPDATE N_KLIENT SET PIRCEJS = 'T', ATLAIDE = -3, KONSIGN = 10, ISAPMAKSVEIDS = :P, ISKLAGENTS = :A "
        "WHERE ISN = :K",
        {{"P", apmaksa}, {"A", agents}, {"K", k2}});
    const int karte =
        ievietot("INSERT INTO N_KLIENT (GNOS, IDKODS, ISKLGRUPA) VALUES ('Karte', 'K9', :G)", {{"G", grupa}});
    // unit 56 of client B2 orders on Tuesdays through the second agent, who drives the vehicle
    const int strv =
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS, ORDER_2, ORDER_ISAGENTS_2) VALUES "
                 "(:K, 'V', '56', 'T', :A)",
                 {{"K", k2}, {"A", agents2}});
    const int strvA =
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS) VALUES (:K, 'W', '77')", {{"K", k1}});
    izpildit("UPDATE N_AGENTS SET ISMASINA = :M WHERE ISN = :A", {{"M", masina}, {"A", agents2}});
    commit();
    using R = PasutKodaRezultats;
    // The expected agent for B2 alone is the 1 already in the header: choosing by code does not
    // take the client's ISKLAGENTS, while a unit with an agent for that weekday brings in its own.
    struct Gadijums {
        const char* kods;
        R::Stavoklis stavoklis;
        int klients, strv, agents;
        double atlaide;
    };
    // the header starts with client A1 (k1), unit 0, agent 1 and a discount of 4 on Tuesday 5 March
    const Gadijums gadijumi[] = {
        {"B2", R::Izvelets, k2, 0, 1, -3},
        {"56", R::Izvelets, k2, 0, 1, -3}, // a unit's code alone chooses only its client
        {"B2-56", R::Izvelets, k2, strv, agents2, -3},
        {"-77", R::Izvelets, k1, strvA, 1, 4}, // a unit of the header's client keeps its terms
        {"-56", R::Izvelets, k1, 0, 1, 4},     // another client's unit: the header keeps its own
        {"B2-99", R::Izvelets, k2, 0, 1, -3},
        {"nav", R::NavAtrasts, k1, 0, 1, 4},
        {"B2XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", R::NavAtrasts, k1, 0, 1, 4},
        {"K9", R::TikaiKarte, k1, 0, 1, 4},
    };
    for (const Gadijums& k : gadijumi) {
        SCOPED_TRACE(k.kods);
        jauna();
        g().field(u"ISKLIENT").setValue(k1);
        g().field(u"ISKLSTRV").setValue(0);
        g().field(u"ISAGENTS").setValue(1);
        g().field(u"PIECENOJ").setValue(4.0);
        // The last argument decides on the card rule: at 1000 K9 is refused as TikaiKarte, while
        // at 100 below the same code is accepted. A dash separates the client's code from the
        // unit's, and a code that begins with one stays with the header's client.
        const R r = PasutKlientsPecKoda(g(), QString::fromLatin1(k.kods), 1000);
        EXPECT_EQ(r.stavoklis, k.stavoklis);
        EXPECT_EQ(g().field(u"ISKLIENT").asInt(), k.klients);
        EXPECT_EQ(g().field(u"ISKLSTRV").asInt(), k.strv);
        EXPECT_EQ(g().field(u"ISAGENTS").asInt(), k.agents);
        EXPECT_EQ(g().field(u"PIECENOJ").asDouble(), k.atlaide);
        if (k.klients == k2 && k.stavoklis == R::Izvelets) {
            EXPECT_EQ(g().field(u"PIEGADPIRCEJS").asInt(), 2);
            EXPECT_EQ(g().field(u"ISAPMAKSVEIDS").asInt(), apmaksa);
            // KONSIGN 10 counted from the order date of 5 March.
            EXPECT_EQ(g().field(u"APM_LIDZ").asDate(), QDate(2024, 3, 15));
        }
        g().cancel();
    }
    // a card reader's burst passes
    jauna();
    EXPECT_EQ(PasutKlientsPecKoda(g(), QStringLiteral("K9"), 100).stavoklis, R::Izvelets);
    EXPECT_EQ(g().field(u"ISKLIENT").asInt(), karte);
    // the client button: a card-only client is refused, the header's client becomes 1
    EXPECT_FALSE(PasutKlientaDati(g(), 1));
    EXPECT_EQ(g().field(u"ISKLIENT").asInt(), 1);
    g().cancel();

    // the client's terms: its first unit, and that unit's day agent on Tuesday, not on Wednesday
    for (const auto& [diena, agentsSagaidams] :
         {std::pair{QDate(2024, 3, 5), agents2}, std::pair{QDate(2024, 3, 6), agents}}) {
        jauna();
        g().field(u"DATUMS").setValue(QDateTime(diena, QTime(0, 0)));
        // strvA belongs to the other client, so it has to be replaced by this client's own first
        // unit.
        g().field(u"ISKLSTRV").setValue(strvA);
        const auto t = PasutKlientaDati(g(), 1);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->klients, QStringLiteral("Beta SIA"));
        EXPECT_EQ(g().field(u"ISKLSTRV").asInt(), strv);
        // On Wednesday the unit has no agent of its own, so the client's ISKLAGENTS is used, and
        // with that agent the vehicle is expected to be 0.
        EXPECT_EQ(g().field(u"ISAGENTS").asInt(), agentsSagaidams);
        EXPECT_EQ(g().field(u"ISMASINA").asInt(), agentsSagaidams == agents2 ? masina : 0);
        EXPECT_EQ(g().field(u"PIECENOJ").asDouble(), -3);
        g().cancel();
    }
}

TEST_F(PasutGalvaTests, UnlockWritesEachOrderWithItsLogRow) {
    const int a = pasutijums("1", QDate(2024, 3, 5), "PZ_BLOK='T'");
    const int b = pasutijums("2", QDate(2024, 3, 5), "PZ_BLOK='T'");
    const int nav = pasutijums("3", QDate(2024, 3, 5)); // not locked: written and logged all the same
    const int cits = pasutijums("4", QDate(2024, 3, 5), "PZ_BLOK='T'");
    commit();
    // The count is of orders written, so the one that was not locked is in it.
    EXPECT_EQ(PasutNonemtBloku(d, c(), QStringLiteral("%1,%2,%3").arg(a).arg(b).arg(nav)), 3);
    for (int h : {a, b, nav}) {
        EXPECT_EQ(db::scalar<QString>(c(), "SELECT PZ_BLOK FROM O_PASPAV WHERE ISN = :H", {{"H", h}}),
                  QStringLiteral("F"));
        EXPECT_EQ(zurnals("L", h), 1);
        EXPECT_EQ(
            skaitlis("SELECT ISPRECE FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND ISN_BAZE = :H", {{"H", h}}),
            h);
    }
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PZ_BLOK FROM O_PASPAV WHERE ISN = :H", {{"H", cits}}),
              QStringLiteral("T"));
    // The text is refused as a whole, because it is not a plain list of keys.
    EXPECT_THROW(PasutNonemtBloku(d, c(), QStringLiteral("1) OR (1=1")), core::Error);
}

TEST_F(PasutGalvaTests, DeleteMeetingAnotherWorkstationsLockDeletesNothing) {
    const int h = pasutijums("80", QDate(2024, 3, 5));
    rinda(h, prece(), 1);
    commit();
    db::ConnectParams p;
    p.database = tdb.path();
    auto cita = db::Connection::attach(p);
    // The update is left uncommitted, so its record lock on the order stays until the rollback
    // below.
    db::Query(*cita, QStringLiteral("UPDATE O_PASPAV SET KOMENTARS = 'cits' WHERE ISN = :H"))
        .setParam(u"H", h)
        .exec();
    // Caught by hand and not with EXPECT_THROW, because the error also has to be a lock conflict
    // and not some other failure.
    try {
        PasutDzest(d, c(), h);
        ADD_FAILURE() << "deleted under another workstation's lock";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV = :H", {{"H", h}}), 1);
    EXPECT_EQ(zurnals("D", h), 0);
    cita->shared().rollback();
    PasutDzest(d, c(), h);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPAV WHERE ISN = :H", {{"H", h}}), 0);
}

} // namespace
