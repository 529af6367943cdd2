/*
 * Runs the waybill register against a test database, from the plain functions up to the windows
 * built on them. Before each test the fixture creates three visible waybills, three that the
 * list's inner joins drop, and a settings file of its own. List tests go through MakeO_PAVADZSQL,
 * which takes filter, user limits, page, order and a key to stand on, and may change the page and
 * the filter it is given. Window tests open the register with GetIzrakstisana, queue the answers
 * to its dialogs in advance and then read its data, labels and actions.
 */
#include "common/data/Accessors.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/izrakstisana/logs/IzrakstSummuInfoForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaFiltrsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaMekletForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RadioGroup.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/KartibasPlans.h"
#include "tests/testlib/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <set>

namespace {

using Atslegas = std::set<qint64>;

// Clients, departments, agents, a vehicle and payment kinds, and waybills over them; three more
// waybills point at an agent, a vehicle and a payment kind that do not exist.
class IzrakstisanaTests : public BibliotekasVide {
protected:
    // The base set-up comes first because izpildit and commit need its connection. Settings go to
    // a file in the temporary directory, so what one test stores is not found by the next. The
    // final commit lets other connections, such as those from tdb.connect(), see the rows.
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        for (int n : {101, 102, 103})
            izpildit(QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (%1, 'Nod %1')").arg(n));
        for (int a : {201, 202})
            izpildit(QStringLiteral("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (%1, 'Ag %1')").arg(a));
        izpildit("INSERT INTO N_MASINA (ISN, GNOS) VALUES (301, 'Auto')");
        izpildit("INSERT INTO N_MASINA (ISN, GNOS) VALUES (302, 'Auto 2')");
        for (int p : {1, 2, 12})
            izpildit(
                QStringLiteral("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (%1, 'Veids %1')").arg(p));
        // The user lists end each name with a comma. 'JOANNA,' contains 'ANNA,', so a plain
        // substring search for user ANNA would wrongly find client 402. Client 403 has no list at
        // all and serves as the client open to both users tried below.
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, ISKLGRUPA, ATLAUTIELIETOTAJI) VALUES (401, 'Alfa', 501, "
                 "'JANIS,')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, ISKLGRUPA, ATLAUTIELIETOTAJI) VALUES (402, 'Beta', 502, "
                 "'JOANNA,')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (403, 'Gamma')");
        izpildit("INSERT INTO N_KL_STRV (ISN, ISKLIENT, GNOS, NOZARE) VALUES (601, 401, 'Filiāle', 'AB123')");
        // The three waybills differ in each thing the filters ask about. w1 is wholly unpaid (0 of
        // 121), locked, sent and tied to unit 601; w2 is fully paid (50 of 50), unapproved and has
        // a null lock flag; w3 is partly paid (30 of 100) and has the lock flag 'F', so null and
        // 'F' are both covered as "not locked".
        w1 = galva(401, 101, 201, 301, 1, "10.01.2024", "100", "A", "F", 121, 0,
                   ", PZ_BLOK, FTP_STATUSS, KOMENTARS, ISKLSTRV, PASUT_NR, APM_LIDZ",
                   ", 'T', 1, 'Steidzami', 601, "
                   "'PO-77', '01.01.2024'");
        w2 = galva(402, 102, 202, 301, 12, "15.01.2024", "1001", "B", "T", 50, 50, ", PASUT_NR", ", 'po-78'");
        w3 = galva(403, 103, 201, 302, 2, "20.02.2024", "200", "A", "F", 100, 30, ", PZ_BLOK", ", 'F'");
        galva(401, 101, 999, 301, 1, "10.01.2024", "900", "", "F", 1, 0);
        galva(401, 101, 201, 999, 1, "10.01.2024", "901", "", "F", 1, 0);
        galva(401, 101, 201, 301, 999, "10.01.2024", "902", "", "F", 1, 0);
        commit();
    }

    // Inserts one waybill and returns its key. Extra columns come in two parallel texts that each
    // start with a comma: kol holds column names, vert holds SQL literals in the same order,
    // quotes included, because they are pasted into the statement and not bound. The date must be
    // written as dd.MM.yyyy, otherwise QDate::fromString gives an invalid date.
    int galva(int kl, int nod, int ag, int mas, int apm, const char* dat, const char* nr, const char* ser,
              const char* nel, double kop, double apmaks, const QString& kol = {}, const QString& vert = {}) {
        return ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, "
                                       "ISAPMAKSVEIDS, DATUMS, NR_PAVADZ, PZ_SERIJA, NELEGALIZ, KOPSUMMA, "
                                       "APMAKS_SUM, ATGPRECSUM%1) VALUES (:K, :N, :A, :M, :P, :D, :NR, :S, "
                                       ":NEL, :KOP, :APM, 0%2)")
                            .arg(kol, vert),
                        {{"K", kl},
                         {"N", nod},
                         {"A", ag},
                         {"M", mas},
                         {"P", apm},
                         {"D", QDate::fromString(dat, "dd.MM.yyyy")},
                         {"NR", nr},
                         {"S", ser},
                         {"NEL", nel},
                         {"KOP", kop},
                         {"APM", apmaks}});
    }

    // Opens page 1 with the given filter and returns the keys listed, as a set, so a test of
    // filtering does not depend on row order. The filter is taken by value because MakeO_PAVADZSQL
    // can rewrite the one it receives; a caller's filter therefore stays as it was. Key 0 with
    // false asks for no particular row, and the empty callback takes no messages.
    Atslegas saraksts(TIzrakstisanaDati& dati, IzrakstFiltrs f, const IzrakstLietotajs& l = {},
                      const QString& kartiba = {}) {
        int lapa = 1;
        dati.MakeO_PAVADZSQL(f, l, lapa, kartiba, 0, false, {});
        Atslegas a;
        for (int r = 0; r < dati.O_PAVADZ.count(); ++r)
            a.insert(dati.O_PAVADZ.value(r, u"ISN").toInt64());
        return a;
    }

    // Holds reg.ini for the lifetime of the fixture, so settings survive when a window is closed
    // and opened again within one test.
    testlib::TempDir dir;
    int w1 = 0, w2 = 0, w3 = 0;
};

// Builds the kind of condition the dialogs hand to the filter: a column that must be IN a list of
// keys. For example, "O_PAVOUT.ISNODALA" with 101 and 103 picks w1 and w3. The column must be
// named as the list query can resolve it, because the text is used as given.
db::Condition izKeys(const QString& kol, std::vector<db::Value> v) {
    db::Condition c;
    c.add(kol, db::Op::In, std::move(v));
    return c;
}

// A table of cases, each changing a fresh filter and fresh user limits and naming the waybills
// that should remain. One data object serves all cases, so a condition left behind by an earlier
// case would show up as a wrong set in a later one.
TEST_F(IzrakstisanaTests, ListFilterConditionsPickTheListedWaybills) {
    TIzrakstisanaDati dati(c());
    const Atslegas visas{w1, w2, w3};
    // iestatit changes only what its case is about; the other fields keep their defaults, which
    // list all three visible waybills as the first case shows.
    struct Gadijums {
        const char* nosaukums;
        std::function<void(IzrakstFiltrs&, IzrakstLietotajs&)> iestatit;
        Atslegas gaidits;
    };
    const std::vector<Gadijums> tabula = {
        {"nothing chosen (the inner joins hide the three broken rows)", [](auto&, auto&) {}, visas},
        {"dates", [](IzrakstFiltrs& f, auto&) { f.DatumsNo = f.DatumsLidz = QDate(2024, 1, 15); }, {w2}},
        {"number equal, trimmed", [](IzrakstFiltrs& f, auto&) { f.NrPavadz = " 100 "; }, {w1}},
        {"number contains",
         [](IzrakstFiltrs& f, auto&) {
             // "00" occurs inside "100", "1001" and "200", so all three match. Without Satur the
             // number is compared as a whole and "00" would match none of them.
             f.NrPavadz = "00";
             f.Satur = true;
         },
         {w1, w2, w3}},
        {"series", [](IzrakstFiltrs& f, auto&) { f.PzSerija = "A"; }, {w1, w3}},
        {"departments of the dialog",
         [](IzrakstFiltrs& f, auto&) {
             f.Nodalas = izKeys("O_PAVOUT.ISNODALA", {101, 103});
         },
         {w1, w3}},
        {"client of the dialog",
         [](IzrakstFiltrs& f, auto&) { f.Klienti = izKeys("O_PAVOUT.ISKLIENT", {402}); },
         {w2}},
        {"client group", [](IzrakstFiltrs& f, auto&) { f.KlGrupas = izKeys("ISKLGRUPA", {501}); }, {w1}},
        {"agents", [](IzrakstFiltrs& f, auto&) { f.Agenti = izKeys("O_PAVOUT.ISAGENTS", {202}); }, {w2}},
        {"structural unit of the chosen client",
         [](IzrakstFiltrs& f, auto&) {
             // The unit narrows the list here because a client is chosen and "all units" is
             // switched off. Only w1 was created with ISKLSTRV 601.
             f.KlientsIzvelets = true;
             f.StrukturvVisas = false;
             f.Strukturv = 601;
         },
         {w1}},
        {"unit ignored while all units are checked",
         [](IzrakstFiltrs& f, auto&) {
             // StrukturvVisas is left at its default, which stands for all units, so the value 601
             // has no effect even with a client chosen.
             f.KlientsIzvelets = true;
             f.Strukturv = 601;
         },
         visas},
        {"approved only", [](IzrakstFiltrs& f, auto&) { f.Apstipr = 1; }, {w1, w3}},
        {"unapproved only", [](IzrakstFiltrs& f, auto&) { f.Apstipr = 2; }, {w2}},
        {"DRIKST_BLACK asking for unapproved still gets approved",
         [](IzrakstFiltrs& f, IzrakstLietotajs& l) {
             // The user's DrikstBlack flag outranks the filter's choice: Apstipr 2 alone gives w2,
             // but with the flag the result is the same as for Apstipr 1.
             f.Apstipr = 2;
             l.DrikstBlack = true;
         },
         {w1, w3}},
        {"unpaid", [](IzrakstFiltrs& f, auto&) { f.Apmaksa = 1; }, {w1, w3}},
        {"paid", [](IzrakstFiltrs& f, auto&) { f.Apmaksa = 2; }, {w2}},
        {"paid wholly or in part", [](IzrakstFiltrs& f, auto&) { f.Apmaksa = 3; }, {w2, w3}},
        {"locked", [](IzrakstFiltrs& f, auto&) { f.Blokets = 1; }, {w1}},
        {"not locked (null counts as not locked)", [](IzrakstFiltrs& f, auto&) { f.Blokets = 2; }, {w2, w3}},
        {"sent", [](IzrakstFiltrs& f, auto&) { f.Izsutits = 1; }, {w1}},
        {"not sent", [](IzrakstFiltrs& f, auto&) { f.Izsutits = 2; }, {w2, w3}},
        {"comment, any case", [](IzrakstFiltrs& f, auto&) { f.Komentars = "steidz"; }, {w1}},
        {"user's departments", [](auto&, IzrakstLietotajs& l) { l.Nodalas = "102,103"; }, {w2, w3}},
        {"a department list that is not keys lists nothing",
         [](auto&, IzrakstLietotajs& l) { l.Nodalas = "101) OR (1=1"; },
         {}},
        {"one character means every department", [](auto&, IzrakstLietotajs& l) { l.Nodalas = "1"; }, visas},
        {"clients allowed to the user, whole entries only",
         [](auto&, IzrakstLietotajs& l) {
             // w1 is allowed to JANIS and w2 to JOANNA, so ANNA sees only the waybill of client
             // 403, whose list is null. w2 in this result would mean that names are matched by
             // their tail.
             l.TikaiLietotajaKl = true;
             l.Vards = "ANNA";
         },
         {w3}},
        {"clients allowed to JANIS",
         [](auto&, IzrakstLietotajs& l) {
             // The counterpart to ANNA: the full entry 'JANIS,' matches client 401, and the client
             // without a list is shown again.
             l.TikaiLietotajaKl = true;
             l.Vards = "JANIS";
         },
         {w1, w3}},
        {"vehicle number of a structural unit",
         [](IzrakstFiltrs& f, auto&) { f.AutoNumurs = "AB123"; },
         {w1}},
        {"unknown vehicle number sets no condition", [](IzrakstFiltrs& f, auto&) { f.AutoNumurs = "ZZ"; },
         visas},
        {"payment kinds 1 and 12", [](IzrakstFiltrs& f, auto&) { f.ApmaksuRinda = "1,12,"; }, {w1, w2}},
        {"payment kinds that are not keys list nothing",
         [](IzrakstFiltrs& f, auto&) { f.ApmaksuRinda = "1) OR (1=1,"; },
         {}},
        {"vehicle", [](IzrakstFiltrs& f, auto&) { f.Masina = 302; }, {w3}},
        {"vehicle ignored under all",
         [](IzrakstFiltrs& f, auto&) {
             f.Masina = 302;
             f.MasinaVisi = true;
         },
         visas},
    };
    // The filter and the limits are created inside the loop so that no case inherits the settings
    // of the one before.
    for (const Gadijums& g : tabula) {
        IzrakstFiltrs f;
        IzrakstLietotajs l;
        g.iestatit(f, l);
        EXPECT_EQ(saraksts(dati, f, l), g.gaidits) << g.nosaukums;
        // Besides the rows, the statement text is checked. "1=1" may appear only together with
        // "1=0", the condition no row can meet, and the next check makes sure that the start of
        // the malformed department list did not reach the statement.
        EXPECT_FALSE(dati.PedejaisSql.contains("1=1") && !dati.PedejaisSql.contains("1=0")) << g.nosaukums;
        EXPECT_FALSE(dati.PedejaisSql.contains("101) OR")) << g.nosaukums;
    }
}

// Covers both halves of ordering: NakamaIzrakstKartiba turns a title click and the present order
// into the next order text, and IzrakstKartiba checks a text and rewrites it with qualified
// columns, returning an empty text when it refuses. The two must agree, since the output of the
// first is stored and later read through the second.
TEST_F(IzrakstisanaTests, OrderTextsFromTitleClicksAndStoredOrders) {
    struct Klikski {
        const char* lauks;
        const char* bija;
        const char* gaidits;
    };
    // The direction depends on how the previous order ended, not on which column it sorted. After
    // "KLIENTS ASCENDING" a click on PZ_SERIJA gives DESCENDING, and after "KLIENTS DESCENDING" a
    // click on NR_PAVADZ gives ASCENDING. Numbers are text, so they are padded with zeros to 20
    // characters; otherwise "1001" would sort before "200".
    const Klikski tabula[] = {
        {"DATUMS", "", "O_PAVOUT.DATUMS ASCENDING, LPAD(O_PAVOUT.NR_PAVADZ, 20, '0') ASCENDING"},
        {"DATUMS", "O_PAVOUT.DATUMS ASCENDING, LPAD(O_PAVOUT.NR_PAVADZ, 20, '0') ASCENDING",
         "O_PAVOUT.DATUMS DESCENDING, LPAD(O_PAVOUT.NR_PAVADZ, 20, '0') DESCENDING"},
        {"NR_PAVADZ", "KLIENTS DESCENDING", "LPAD(O_PAVOUT.NR_PAVADZ, 20, '0') ASCENDING"},
        {"PZ_SERIJA", "KLIENTS ASCENDING",
         "O_PAVOUT.PZ_SERIJA, LPAD(O_PAVOUT.NR_PAVADZ, 20, '0') DESCENDING"},
        {"KLIENTS", "", "O_PAVOUT.KL_GNOS ASCENDING"},
        {"KLIENTS", "O_PAVOUT.KL_GNOS ASCENDING", "O_PAVOUT.KL_GNOS DESCENDING"},
    };
    for (const Klikski& k : tabula) {
        const QString t = NakamaIzrakstKartiba(k.lauks, k.bija);
        EXPECT_EQ(t, k.gaidits) << k.lauks;
        EXPECT_FALSE(IzrakstKartiba(t).isEmpty()) << t.toStdString(); // every click order passes the check
    }
    // The line list toggles in the same way but keeps the bare column name; IzrakstRinduKartiba
    // adds the table afterwards.
    EXPECT_EQ(NakamaIzrakstRinduKartiba("PRECE", ""), "PRECE ASCENDING");
    EXPECT_EQ(NakamaIzrakstRinduKartiba("PRECE", "PRECE ASCENDING"), "PRECE DESCENDING");
    // plain columns are qualified so the joins never make them ambiguous
    EXPECT_EQ(IzrakstKartiba("ISN DESCENDING"), "O_PAVOUT.ISN DESCENDING");
    // the client's name as older settings stored it reads the waybill's copy
    EXPECT_EQ(IzrakstKartiba("N_KLIENT.GNOS ASCENDING"), "O_PAVOUT.KL_GNOS ASCENDING");
    EXPECT_EQ(IzrakstRinduKartiba("ARTIKULS ASCENDING"), "N_KLPREC.ARTIKULS ASCENDING");
    // Refused in turn: an empty text, a column without a direction, an appended statement, a
    // column position, a subquery, and a pair of columns that no title click produces. Refusal is
    // an empty result, which the list query takes as "no order".
    for (const char* slikts : {"", "DATUMS", "ISN; DELETE FROM O_PAVOUT ASCENDING", "1 ASCENDING",
                               "(SELECT 1 FROM RDB$DATABASE) DESCENDING", "KLIENTS ASCENDING, ISN ASCENDING"})
        EXPECT_TRUE(IzrakstKartiba(slikts).isEmpty()) << slikts;
}

// An order that cannot be used must still leave a usable list, and a page beyond the end must
// become the last real page.
TEST_F(IzrakstisanaTests, RefusedOrFailingOrderFallsBackAndPagingStepsBack) {
    TIzrakstisanaDati dati(c());
    // The whole text is refused, not just its tail: the rows are listed and the statement has no
    // ORDER BY at all.
    EXPECT_EQ(saraksts(dati, {}, {}, "KLIENTS ASCENDING; DELETE FROM O_PAVOUT"), Atslegas({w1, w2, w3}));
    EXPECT_FALSE(dati.PedejaisSql.contains("ORDER BY"));
    EXPECT_FALSE(dati.PedejaisSql.contains("DELETE"));
    // a column the check lets through but the database cannot sort by
    EXPECT_EQ(saraksts(dati, {}, {}, "KOMENTARSFREE ASCENDING").size(), 3u);
    // Run on the same object straight after the failed sort, which shows that the failure did not
    // spoil later queries. Descending by client puts Gamma before Beta and Alfa.
    EXPECT_EQ(saraksts(dati, {}, {}, "KLIENTS DESCENDING"), Atslegas({w1, w2, w3}));
    EXPECT_EQ(dati.O_PAVADZ.value(0, u"KLIENTS").toString(), "Gamma");

    // Three rows at two to a page make two pages, the second holding one row. Starting from page
    // 2, 3 or 7 ends on page 2, and the page number is written back through lapa so the caller
    // knows where it landed.
    dati.LapasIzmers = 2;
    IzrakstFiltrs f;
    for (int sakums : {2, 3, 7}) {
        int lapa = sakums;
        dati.MakeO_PAVADZSQL(f, {}, lapa, "LPAD(O_PAVOUT.NR_PAVADZ, 20, '0') ASCENDING", 0, false, {});
        EXPECT_EQ(lapa, 2) << sakums;
        ASSERT_EQ(dati.O_PAVADZ.count(), 1);
        EXPECT_EQ(dati.O_PAVADZ.field(u"ISN").asInt(), w2); // "1001" pads last
    }
    // a filter that matches nothing leaves an empty page 1
    f.NrPavadz = "nav";
    int lapa = 3;
    dati.MakeO_PAVADZSQL(f, {}, lapa, {}, 0, false, {});
    EXPECT_EQ(lapa, 1);
    EXPECT_TRUE(dati.O_PAVADZ.isEmpty());
}

// The page buttons ask at every move whether the page is full; past the first block the rest of the
// page is counted, never read into the list.
TEST_F(IzrakstisanaTests, FullPageKnownWithoutReadingThePage) {
    // Adds 450 waybills that all pass the list's joins, making 453 with the three from the
    // fixture. The block runs on the server, which avoids 450 separate inserts.
    c().executeImmediate(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 450) DO BEGIN "
        "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, ISAPMAKSVEIDS, DATUMS, NR_PAVADZ, "
        "NELEGALIZ) VALUES (403, 103, 201, 302, 2, '01.03.2024', 'L' || :I, 'F'); I = I + 1; END END");
    commit();
    TIzrakstisanaDati dati(c());
    EXPECT_FALSE(dati.LapaPilna(1)); // nothing open
    // pilna says whether a page holds as many rows as its size allows. With 453 rows, page 2 of
    // 226 still has 227 rows to draw on and is full, while page 2 of 227 has only 226 left. A size
    // of 453 is full on page 1 although nothing follows it: the answer is about the page, not
    // about whether another exists.
    struct Gadijums {
        int izmers, lapa;
        bool pilna;
    } const gadijumi[] = {{300, 1, true},  {300, 2, false}, {453, 1, true},
                          {454, 1, false}, {226, 2, true},  {227, 2, false}};
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(testing::Message() << g.izmers << " page " << g.lapa);
        dati.LapasIzmers = g.izmers;
        int lapa = g.lapa;
        IzrakstFiltrs f;
        dati.MakeO_PAVADZSQL(f, {}, lapa, "ISN ASCENDING", 0, false, {});
        // If the page had been stepped back, the fullness checked next would belong to a different
        // page than the case names.
        ASSERT_EQ(lapa, g.lapa);
        EXPECT_EQ(dati.LapaPilna(lapa), g.pilna);
        // Asking LapaPilna must not pull the page in: the rows read so far stay within one fetch
        // block even for a page of 453.
        EXPECT_LE(dati.O_PAVADZ.fetchedCount(), db::DataSet::FetchBlock);
        // the answer holds once the page has been read to its end
        dati.O_PAVADZ.fetchAll();
        EXPECT_EQ(dati.LapaPilna(lapa), g.pilna);
    }

    // the window paints the first rows before it counts, and then sets the next-page button
    ui::ScriptedModal modals;
    TIzrakstisana* r = GetIzrakstisana(nullptr, d);
    r->show();
    // The page size is changed after the window has opened, so the list has to be queried again
    // for it to take effect.
    r->Dati->LapasIzmers = 300;
    r->MakeO_PAVADZSQL(0, false);
    QAction* nakosie = r->Darbiba("btNakosie");
    // Right after the query only the first block has been read and LapaPilnaZinama has no value,
    // meaning that fullness is not known yet. The count runs from the event loop, so processEvents
    // is needed before the next-page button can be checked.
    EXPECT_EQ(r->Dati->O_PAVADZ.fetchedCount(), db::DataSet::FetchBlock);
    EXPECT_FALSE(r->Dati->LapaPilnaZinama().has_value());
    QApplication::processEvents();
    EXPECT_TRUE(nakosie->isEnabled());
    // 453 rows less the 300 of page 1 leave 153, fewer than the page size, so the button goes off
    // at the end of the list.
    nakosie->trigger(); // the last 153 rows, read whole
    EXPECT_EQ(r->SarakstaLapa, 2);
    EXPECT_EQ(r->Dati->O_PAVADZ.fetchedCount(), 153);
    EXPECT_FALSE(nakosie->isEnabled());
    // The window was opened without an owner, so the test has to delete it.
    delete r;
}

// With its flag set, the query is asked to stand on a given key. Three cases follow: the waybill
// is inside the filter, does not exist, or exists outside the filter. Only the last may change the
// filter, and it must tell the user.
TEST_F(IzrakstisanaTests, PositioningMovesTheFilterOnlyForAnExistingWaybill) {
    TIzrakstisanaDati dati(c());
    IzrakstFiltrs f;
    f.DatumsNo = f.DatumsLidz = QDate(2024, 1, 10);
    f.Apmaksa = 1;
    f.PzSerija = "A";
    f.Komentars = "x";
    f.Klienti = izKeys("O_PAVOUT.ISKLIENT", {401});
    // This local list hides the fixture's member of the same name. The callback captures it by
    // reference and collects the messages, so an empty list means the user was told nothing.
    QStringList zinas;
    const auto zin = [&](const QString& z) { zinas << z; };
    int lapa = 1;
    // inside the filter: stands on it without moving anything
    f.Komentars.clear();
    dati.MakeO_PAVADZSQL(f, {}, lapa, {}, w1, true, zin);
    EXPECT_EQ(dati.TekosaPavadzime(), w1);
    EXPECT_TRUE(zinas.isEmpty());

    f.Komentars = "x";
    // The sum of the three keys plus 1000 lies above each of them, so it names no waybill. The
    // filter must then stay as it is, since there is no date to move it to.
    dati.MakeO_PAVADZSQL(f, {}, lapa, {}, w1 + w2 + w3 + 1000, true, zin); // deleted or never made
    EXPECT_TRUE(zinas.isEmpty());
    EXPECT_EQ(f.DatumsNo, QDate(2024, 1, 10));

    f.Komentars.clear();
    // w3 is dated 20.02.2024 and belongs to client 403, so both the date range and the client
    // condition shut it out. Both dates become its day, and the payment choice and the clients are
    // cleared. Keeping series "A" does no harm here because w3 is in that series.
    dati.MakeO_PAVADZSQL(f, {}, lapa, {}, w3, true, zin);
    EXPECT_EQ(zinas, QStringList({"Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!"}));
    EXPECT_EQ(f.DatumsNo, QDate(2024, 2, 20));
    EXPECT_EQ(f.DatumsLidz, QDate(2024, 2, 20));
    EXPECT_EQ(f.Apmaksa, 0);
    EXPECT_TRUE(f.Klienti.isEmpty());
    EXPECT_EQ(f.PzSerija, "A"); // the series stays
    EXPECT_EQ(dati.TekosaPavadzime(), w3);
}

// Today is passed in as a fixed date, so the result does not depend on the day the test is run.
TEST_F(IzrakstisanaTests, OverdueColourAroundTheDueDate) {
    const QDate sodien(2024, 3, 10);
    struct Gadijums {
        double kop, apm;
        db::Value lidz;
        bool nokavets;
    };
    // A waybill becomes overdue the day after its due date: on the due day itself it is not, even
    // when the stored value carries a time of 15:00. A remainder of 0.004 (99.996 of 100) counts
    // as paid, while 0.01 is still owed. Without a due date nothing is overdue.
    const Gadijums tabula[] = {
        {100, 0, QDate(2024, 3, 9), true},
        {100, 0, QDate(2024, 3, 10), false},
        {100, 0, QDateTime(QDate(2024, 3, 10), QTime(15, 0)), false},
        {100, 0, QDate(2024, 3, 11), false},
        {100, 99.996, QDate(2024, 3, 1), false},
        {100, 99.99, QDate(2024, 3, 1), true},
        {100, 0, db::Value(), false},
    };
    for (const Gadijums& g : tabula)
        EXPECT_EQ(IrNokavets(g.kop, g.apm, g.lidz, sodien), g.nokavets)
            << g.apm << " " << g.lidz.toString().toStdString();
}

// Four waybills cover the cases of the totals panel: euro, dollars with extra costs, dollars dated
// before the first known rate, and dollars without lines.
TEST_F(IzrakstisanaTests, TotalsPanelInEuroAndInForeignCurrency) {
    const int p = prece("A1");
    izpildit("INSERT INTO N_VALUTA (ISN, INOS, DATUMS, KURSS) VALUES (901, 'USD', '01.01.2024', 2)");
    const int eur =
        galva(401, 101, 201, 301, 1, "05.03.2024", "E1", "", "F", 0, 0, ", PAVADZ_VAL", ", 'eur'");
    // The two extra columns add 1 to the amount without VAT and 0.21 to the VAT, and they enter
    // the currency totals below.
    const int usd = galva(401, 101, 201, 301, 1, "05.03.2024", "U1", "", "F", 0, 0,
                          ", PAVADZ_VAL, CITAS2_IZM, CITAS2_18", ", 'USD', 1, 0.21");
    const int nulle =
        galva(401, 101, 201, 301, 1, "05.03.2023", "U2", "", "F", 0, 0, ", PAVADZ_VAL", ", 'USD'");
    const int tuks =
        galva(401, 101, 201, 301, 1, "05.03.2024", "T1", "", "F", 0, 0, ", PAVADZ_VAL", ", 'USD'");
    // The waybill in tuks is left out on purpose so that it has no lines. The others get 2 x 50 =
    // 100, less 10 % = 90.00, plus 21 % VAT of 18.90 = 108.90. The procedure then brings the
    // header's stored sums up to date, since inserting by SQL goes around the register.
    for (int h : {eur, usd, nulle}) {
        izpildit(
            "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS, SKONTO_ATL) VALUES "
            "(:H, :P, 2, 50, -10, 21, NULL)",
            {{"H", h}, {"P", p}});
        izpildit("EXECUTE PROCEDURE UPD_O_PAVOUT_SUM(:H)", {{"H", h}});
    }
    commit();
    const PavadzimesSummasTeksti e = PavadzimesSummas(c(), eur);
    // The euro texts are right-aligned to ten characters, so the leading spaces are part of what
    // is expected. The currency texts have no padding, and "--.--" stands for "no amount to show".
    EXPECT_EQ(e.BezPVN, "     90.00");
    EXPECT_EQ(e.PVN, "     18.90");
    EXPECT_EQ(e.Kopa, "    108.90");
    EXPECT_EQ(e.ValBezPVN, "--.--"); // "eur" in any case is euro
    EXPECT_EQ(e.ValArPVN, "--.--");
    const PavadzimesSummasTeksti u = PavadzimesSummas(c(), usd);
    EXPECT_EQ(u.ValBezPVN, "45.50");                               // (90 + 1) / 2
    // The sum is 110.11 and its half 55.055, which is shown rounded up to 55.06.
    EXPECT_EQ(u.ValArPVN, "55.06");                                // (108.90 + 1 + 0.21) / 2
    const PavadzimesSummasTeksti n = PavadzimesSummas(c(), nulle); // no rate before 2024 counts as 1
    EXPECT_EQ(n.ValBezPVN, "90.00");
    EXPECT_EQ(n.ValArPVN, "108.90");
    const PavadzimesSummasTeksti t = PavadzimesSummas(c(), tuks);
    // With no lines the euro total is a padded zero, but the currency field stays at the
    // placeholder although the waybill is in dollars.
    EXPECT_EQ(t.Kopa, "      0.00");
    EXPECT_EQ(t.ValArPVN, "--.--");
}

// A line whose VAT rate and mark-up were left empty is priced as with 0 % in the line list and in the
// foreign-currency totals, as the stored totals already are.
TEST_F(IzrakstisanaTests, AnEmptyVatRateCountsAsZero) {
    // In SQL any arithmetic with NULL gives NULL, so one line without a rate could blank its own
    // amounts and drop out of the totals. The test puts such a line next to an ordinary one to see
    // that both are counted.
    const int p = prece("A1");
    izpildit("INSERT INTO N_VALUTA (ISN, INOS, DATUMS, KURSS) VALUES (901, 'USD', '01.01.2024', 2)");
    const int h = galva(401, 101, 201, 301, 1, "05.03.2024", "N1", "", "F", 0, 0, ", PAVADZ_VAL", ", 'USD'");
    izpildit(
        "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS, SKONTO_ATL) VALUES "
        "(:H, :P, 2, 50, NULL, NULL, NULL)",
        {{"H", h}, {"P", p}});
    izpildit(
        "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS, SKONTO_ATL) VALUES "
        "(:H, :P, 1, 10, 0, 21, 0)",
        {{"H", h}, {"P", p}});
    izpildit("EXECUTE PROCEDURE UPD_O_PAVOUT_SUM(:H)", {{"H", h}});
    commit();
    // Sorting by price from the highest puts the line with the empty values (50) before the
    // ordinary one (10), so the first row read is the one under test.
    db::Query q(c(), IzrakstRinduSql() + QStringLiteral(" ORDER BY O_PRCOUT.CENA DESC"));
    q.setParam(u"ISPAVOUT", h);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_DOUBLE_EQ(q.field(u"BEZPVN").asDouble(), 100);
    EXPECT_DOUBLE_EQ(q.field(u"ARPVN").asDouble(), 100);
    // CENAARPVN is the price of one unit: 50 with no VAT added, while the two amounts above are
    // for both units.
    EXPECT_DOUBLE_EQ(q.field(u"CENAARPVN").asDouble(), 50);
    const PavadzimesSummasTeksti t = PavadzimesSummas(c(), h);
    // 100 from the line without a rate and 10 + 2.10 from the other give 112.10. Without VAT it is
    // 110, which at a rate of 2 makes 55.00.
    EXPECT_EQ(t.Kopa, "    112.10");
    EXPECT_EQ(t.ValBezPVN, "55.00");
    EXPECT_EQ(t.ValArPVN, "56.05"); // (100 + 12.10) / 2
}

// Checks the pure functions that decide which buttons are on, then the export lock and the reading
// of rights that feed them. No window is needed, so the combinations can be listed as tables.
TEST_F(IzrakstisanaTests, ButtonStatesFollowRightsStatesAndTheExportLock) {
    using S = db::DataSet::State;
    IzrakstTiesibas visas;
    visas.VarLabot = visas.VarJaunu = visas.VarDzest = true;
    IzrakstTiesibas tikaiSkatit;
    // Menu entries are known in the state map by a name derived from their caption, so the caption
    // must match the menu's text exactly.
    const QString apvienot = IzvelnesVards("Apvienot iezīmētās pavadzīmes");
    const QString apalot = IzvelnesVards("Apaļot pārdošanas cenu bez PVN ar atlaidi uz 2 zīmēm aiz komata");
    struct Gadijums {
        const char* nosaukums;
        IzrakstTiesibas t;
        S st;
        bool eksp;
        // Lists just the buttons that matter to the case. They are read with at(), which throws
        // for a name the function does not return, so a renamed button fails the test too.
        std::map<QString, bool> gaidits;
    };
    // Export locks editing and deleting of the waybill but still allows a new one. In the insert
    // state saving stays on even with the export flag set.
    const std::vector<Gadijums> galva = {
        {"all rights",
         visas,
         S::Browse,
         false,
         {{"BtNew", true}, {"BtEdit", true}, {apalot, true}, {"BtDelete", true}, {"BtSave", false}}},
        {"exported", visas, S::Browse, true, {{"BtNew", true}, {"BtEdit", false}, {"BtDelete", false}}},
        {"no rights",
         tikaiSkatit,
         S::Browse,
         false,
         {{"BtNew", false},
          {"BtKopet", false},
          {apvienot, false},
          {apalot, false},
          {"BtEdit", false},
          {"BtDelete", false}}},
        {"editing", visas, S::Edit, false, {{"BtNew", false}, {"BtEdit", false}, {"BtSave", true}}},
        {"inserting", visas, S::Insert, true, {{"BtKopet", false}, {"BtSave", true}}},
    };
    for (const Gadijums& g : galva) {
        const PoguStavoklis s = PavadzimesPogas(g.t, g.st, g.eksp);
        for (const auto& [k, v] : g.gaidits)
            EXPECT_EQ(s.at(k), v) << g.nosaukums << " " << k.toStdString();
    }
    // For lines the export lock reaches further: adding is shut off as well, because a new line
    // would change the exported waybill. btNoSaraksta stays on while a line is being inserted,
    // unless the waybill is exported.
    const std::vector<Gadijums> rindas = {
        {"all rights",
         visas,
         S::Browse,
         false,
         {{"btJaunsPrece", true},
          {"btNoSaraksta", true},
          {"btLabotPrece", true},
          {"btDzestPrece", true},
          {"btSaglabatPrece", false}}},
        {"exported",
         visas,
         S::Browse,
         true,
         {{"btJaunsPrece", false},
          {"btKopetPrece", false},
          {"btNoSaraksta", false},
          {"btLabotPrece", false},
          {"btDzestPrece", false}}},
        {"inserting",
         visas,
         S::Insert,
         false,
         {{"btSaglabatPrece", true}, {"btJaunsPrece", false}, {"btNoSaraksta", true}}},
        {"inserting, exported", visas, S::Insert, true, {{"btNoSaraksta", false}}},
    };
    for (const Gadijums& g : rindas) {
        const PoguStavoklis s = RinduPogas(g.t, g.st, g.eksp, "");
        for (const auto& [k, v] : g.gaidits)
            EXPECT_EQ(s.at(k), v) << g.nosaukums << " " << k.toStdString();
    }
    // The currency checkbox is on only in the insert state and only for a foreign currency; "eur"
    // is recognised as euro in lower case, and editing turns the box off even for USD.
    EXPECT_TRUE(RinduPogas(visas, S::Insert, false, "usd").at("chkValuta"));
    EXPECT_FALSE(RinduPogas(visas, S::Insert, false, "eur").at("chkValuta"));
    EXPECT_FALSE(RinduPogas(visas, S::Edit, false, "USD").at("chkValuta"));

    // the export lock: a sent date with a day part, or an id
    EXPECT_TRUE(IrEksporteta(QDate(2024, 1, 1), ""));
    EXPECT_TRUE(IrEksporteta(db::Value(), "D-7"));
    // An id made of spaces counts as empty. In the next check the day is 30.12.1899, which is
    // taken as a time without a date, so neither locks the waybill.
    EXPECT_FALSE(IrEksporteta(db::Value(), "  "));
    EXPECT_FALSE(IrEksporteta(QDateTime(QDate(1899, 12, 30), QTime(10, 0)), ""));

    // rights as read: the administrator passes every letter but never gets "!]" and "!Z"
    d.LietotajaVards = "ADMIN";
    IzrakstTiesibas a = LasitIzrakstTiesibas(d);
    EXPECT_TRUE(a.VarLabot && a.VarJaunu && a.VarDzest && a.VarSummas);
    EXPECT_FALSE(a.AizliegtsAizvietot || a.AizliegtaNoapalosana);
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = "18_TFTF!]_FTFF!Z_TFFF";
    // For a user other than the administrator the rights text decides. The marks "!]" and "!Z" are
    // in it, so both prohibitions that stayed off for the administrator are now on.
    a = LasitIzrakstTiesibas(d);
    EXPECT_FALSE(a.VarLabot);
    EXPECT_TRUE(a.VarJaunu);
    EXPECT_FALSE(a.VarDzest);
    EXPECT_TRUE(a.AizliegtsAizvietot);
    EXPECT_TRUE(a.AizliegtaNoapalosana);
    d.LietotajaVards = "ADMIN";
}

// Saves settings, reads them back into a fresh structure, then damages single values to see how
// far each fault spreads. Values are read in dependent groups, so one bad entry can hold back
// another, but it must not stop the rest from loading.
TEST_F(IzrakstisanaTests, SettingsRoundTripAndSkipMissingOrMistypedValues) {
    IzrakstIestatijumi i;
    IeladetIzrakstIestatijumus(i); // no key yet: the defaults
    EXPECT_EQ(i.LastIsNodala, 1);
    EXPECT_EQ(i.LastIsAgents, 1);
    EXPECT_EQ(i.KasesKlients, 1);
    i.Kartiba = "KLIENTS ASCENDING";
    i.LastIsNodala = 7;
    i.LastIsAgents = 8;
    // Stored as 0 but read back as 1, unlike the keys 7 and 8 next to it, which come back
    // unchanged.
    i.LastIsMasina = 0;
    i.TekPZNr = 41;
    i.Serija = "ZV";
    i.SerijaSava = true; // a waybill of the series was stored here
    i.Iespejas["PreciTikaiPec1"] = true;
    i.Iespejas["DrukatNoSablonaFaila"] = true;
    i.SablonaFails = "/x/rekins.qr2";
    i.Height = 500;
    i.Width = 800;
    SaglabatIzrakstIestatijumus(i);
    IzrakstIestatijumi j;
    IeladetIzrakstIestatijumus(j);
    EXPECT_EQ(j.Kartiba, "KLIENTS ASCENDING");
    EXPECT_EQ(j.LastIsNodala, 7);
    EXPECT_EQ(j.LastIsAgents, 8);
    EXPECT_EQ(j.LastIsMasina, 1); // 0 becomes 1
    EXPECT_EQ(j.TekPZNr, 41);
    EXPECT_EQ(j.Serija, "ZV");
    EXPECT_TRUE(j.SerijaSava);
    EXPECT_TRUE(j.Iespejas.value("PreciTikaiPec1"));
    EXPECT_FALSE(j.Iespejas.value("StatusLogs"));
    EXPECT_EQ(j.SablonaFails, "/x/rekins.qr2");
    EXPECT_EQ(j.Width, 800);

    // a mistyped department skips the agent with it; a missing height skips the width
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + "\\IzrakstOrder", false));
    // The agent is still stored as 8, yet it comes back as the default 1 because the department
    // before it cannot be read. In the same way the width stays 0 although 800 is stored, and the
    // template file stays empty once the option it belongs to is deleted.
    r.writeString("LastIsNodala", "septiņi");
    r.deleteValue("Height");
    r.deleteValue("DrukatNoSablonaFaila");
    r.writeString("TekPZNr", "x");
    IzrakstIestatijumi k;
    // Set beforehand to show that an unreadable number leaves the field's present value alone: 5
    // survives, neither 41 nor 0 takes its place.
    k.TekPZNr = 5;
    IeladetIzrakstIestatijumus(k);
    EXPECT_EQ(k.LastIsNodala, 1);
    EXPECT_EQ(k.LastIsAgents, 1);
    EXPECT_EQ(k.TekPZNr, 5);
    EXPECT_EQ(k.Width, 0);
    EXPECT_TRUE(k.SablonaFails.isEmpty());
    // The series is intact and must load despite the bad entries around it.
    EXPECT_EQ(k.Serija, "ZV");

    // the filter's values
    IzrakstFiltrs f;
    f.DatumsNo = QDate(2024, 1, 1);
    f.DatumsLidz = QDate(2024, 12, 31);
    f.NrPavadz = "12";
    f.Satur = true;
    f.Apmaksa = 3;
    f.ApmaksuRinda = "1,12,";
    f.Masina = 301;
    SaglabatIzrakstFiltru(f);
    IzrakstFiltrs g;
    IeladetIzrakstFiltru(g);
    EXPECT_EQ(g.DatumsNo, f.DatumsNo);
    EXPECT_EQ(g.DatumsLidz, f.DatumsLidz);
    EXPECT_EQ(g.NrPavadz, "12");
    EXPECT_TRUE(g.Satur);
    EXPECT_EQ(g.Apmaksa, 3);
    EXPECT_EQ(g.ApmaksuRinda, "1,12,");
    EXPECT_EQ(g.Masina, 301);
    ASSERT_TRUE(r.openKey(reg::root() + "\\IzrakstisanaFiltrs", false));
    // The first date cannot be read, so the range opens to its widest, 1900 to 3000, even though
    // the stored end date 31.12.2024 is still good.
    r.writeString("DatumsNo", "vakar");
    r.writeString("Apmaksats", "?");
    IzrakstFiltrs h;
    // Preset to 2 to show the difference from TekPZNr above: an unreadable payment choice does not
    // keep the present value but goes back to 0.
    h.Apmaksa = 2;
    IeladetIzrakstFiltru(h);
    EXPECT_EQ(h.DatumsNo, QDate(1900, 1, 1));
    EXPECT_EQ(h.DatumsLidz, QDate(3000, 1, 1)); // read only with the first
    EXPECT_EQ(h.Apmaksa, 0);                    // unreadable = all
}

TEST_F(IzrakstisanaTests, SumsOfTheListedWaybills) {
    // one unpaid 121/100, one overpaid, one with no lines but a payment
    izpildit("DELETE FROM O_PAVOUT");
    galva(401, 101, 201, 301, 1, "05.03.2024", "S1", "", "F", 121, 0, ", BEZPVNSUMMA", ", 100");
    commit();
    TIzrakstisanaDati dati(c());
    saraksts(dati, {});
    IzrakstSummas s = SummetSarakstu(dati.O_PAVADZ);
    EXPECT_DOUBLE_EQ(s.ApmArPVN, 0);
    EXPECT_NEAR(s.NeapmBezPVN, 100, 1e-9);
    EXPECT_NEAR(s.NeapmPVN, 21, 1e-9);
    EXPECT_NEAR(s.NeapmArPVN, 121, 1e-9);
    // Paid 131 on a total of 121, so its unpaid part is -10. The next waybill has a total of 0 and
    // a payment of 50, leaving no total to divide that payment by.
    galva(401, 101, 201, 301, 1, "06.03.2024", "S2", "", "F", 121, 131, ", BEZPVNSUMMA", ", 100");
    galva(401, 101, 201, 301, 1, "07.03.2024", "S3", "", "F", 0, 50, ", BEZPVNSUMMA", ", 0");
    commit();
    saraksts(dati, {});
    s = SummetSarakstu(dati.O_PAVADZ);
    // The payment of 50 on the waybill without a total is left out: only the 131 counts as paid,
    // and the unpaid sum is 121 - 10 = 111.
    EXPECT_NEAR(s.ApmArPVN, 131, 1e-9);
    EXPECT_NEAR(s.NeapmArPVN, 121 - 10, 1e-9); // the overpaid waybill adds a negative unpaid part
    // The paid amount without VAT is worked out in proportion: 100 x 131 / 121, about 108.26, more
    // than the waybill's 100 because it was overpaid.
    EXPECT_NEAR(s.ApmBezPVN, 100.0 * 131 / 121, 1e-9);

    // the window shows them and keeps the current row
    dati.O_PAVADZ.setRow(1);
    const qint64 bija = dati.TekosaPavadzime();
    TIzrakstSummuInfo logs(nullptr, &dati);
    logs.Aprekinat();
    EXPECT_EQ(logs.shApmArPVN->text(), "131.00");
    EXPECT_EQ(logs.shNeapmArPVN->text(), "111.00");
    EXPECT_EQ(dati.TekosaPavadzime(), bija);
}

// The second argument of MekletSaraksta chooses what is searched: 0 the date, 1 the client by key,
// 2 the waybill number, 3 the order number. The search moves the current row, so each success is
// checked through TekosaPavadzime.
TEST_F(IzrakstisanaTests, SearchWindowFindsOrSaysNotFound) {
    TIzrakstisanaDati dati(c());
    saraksts(dati, {}, {}, "LPAD(O_PAVOUT.NR_PAVADZ, 20, '0') ASCENDING");
    EXPECT_TRUE(MekletSaraksta(dati.O_PAVADZ, 2, "100", 0));
    EXPECT_EQ(dati.TekosaPavadzime(), w1); // "100" comes before "1001"
    EXPECT_TRUE(MekletSaraksta(dati.O_PAVADZ, 3, "PO-78", 0));
    EXPECT_EQ(dati.TekosaPavadzime(), w2); // any case
    EXPECT_TRUE(MekletSaraksta(dati.O_PAVADZ, 0, "20.02.2024", 0));
    EXPECT_EQ(dati.TekosaPavadzime(), w3);
    EXPECT_TRUE(MekletSaraksta(dati.O_PAVADZ, 1, {}, 402));
    EXPECT_EQ(dati.TekosaPavadzime(), w2);
    // Key 0 means that no client was chosen and simply finds nothing. A date that does not exist,
    // such as 31.02.2024, is an error instead, so the caller can tell bad input from no match.
    EXPECT_FALSE(MekletSaraksta(dati.O_PAVADZ, 1, {}, 0));
    EXPECT_THROW(MekletSaraksta(dati.O_PAVADZ, 0, "31.02.2024", 0), core::Error);

    TIzrakstisanaMeklet logs(nullptr, d, &dati);
    // The radio group uses the same numbers as the search function. A number that is not in the
    // list turns on the status label and opens no message, which the count of one message further
    // down confirms.
    logs.rdMeklet->setItemIndex(2);
    logs.MeklNrPavadz->setText("77");
    EXPECT_FALSE(logs.btMekletClick());
    EXPECT_FALSE(logs.lbStatuss->isHidden());
    logs.rdMeklet->setItemIndex(0);
    logs.MeklDatums->setText("99.99.2024");
    // The window turns the date error into a message and returns false, as it does when nothing is
    // found; true is returned only when the row was reached.
    EXPECT_FALSE(logs.btMekletClick());
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].contains("nav pareizs datums"));
    logs.MeklDatums->setText("15.01.2024");
    EXPECT_TRUE(logs.btMekletClick());
    EXPECT_EQ(dati.TekosaPavadzime(), w2);
}

// Compares the database and the two data sets with a table of columns, then follows changes
// through them: when a post is committed, how the export lock shows, and where new rows get their
// keys.
TEST_F(IzrakstisanaTests, DataSetsCarryTheWaybillTableColumns) {
    struct Kolonna {
        const char* tabula;
        const char* nosaukums;
        const char* tips;
        // When false, the column only has to exist in the database; when true, the data set must
        // also carry it as a field of the matching type.
        bool raksta;
    };
    // the waybill tables as the register carries them
    const Kolonna tabula[] = {
#include "tests/documents/izrakstisana/logs/IzrakstisanaKolonnas.inc"
    };
    TIzrakstisanaDati dati(c());
    saraksts(dati, {});
    izpildit("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:H, 1, 1, 1, 21)",
             {{"H", w1}});
    dati.AtvertPavadzimesRindas(w1, {});
    for (const Kolonna& k : tabula) {
        EXPECT_TRUE(db::isColumn(c(), k.tabula, k.nosaukums)) << k.tabula << "." << k.nosaukums;
        if (!k.raksta) continue;
        db::DataSet& ds = QLatin1String(k.tabula) == QLatin1String("O_PAVOUT") ? dati.O_PAVADZ : dati.O_PRECE;
        // An assertion and not an expectation, because the type is then looked up by the field's
        // index, which makes no sense for a field that is absent.
        ASSERT_TRUE(ds.hasField(QString::fromLatin1(k.nosaukums))) << k.nosaukums;
        const db::FieldType t = ds.fieldDef(ds.fieldIndex(QString::fromLatin1(k.nosaukums))).type;
        const QString tips = QString::fromLatin1(k.tips);
        if (tips == "integer" || tips == "small integer") {
            EXPECT_EQ(t, db::FieldType::Integer) << k.nosaukums;
        } else if (tips == "date-time") {
            EXPECT_EQ(t, db::FieldType::DateTime) << k.nosaukums;
        } else if (tips.startsWith("text")) {
            EXPECT_EQ(t, db::FieldType::Text) << k.nosaukums;
        }
    }
    // the line list shows the line's own reverse-charge flag, not the goods'
    izpildit("UPDATE N_KLPREC SET PVN_REVERSS=1 WHERE ISN=1");
    izpildit("UPDATE O_PRCOUT SET PVN_REVERSS=0 WHERE ISPAVOUT=:H", {{"H", w1}});
    dati.AtvertPavadzimesRindas(w1, {});
    EXPECT_EQ(dati.O_PRECE.field(u"PVN_REVERSS").asInt(), 0);

    // a post commits at once; inside a unit it waits for the unit
    dati.O_PAVADZ.locate(u"ISN", w1);
    dati.O_PAVADZ.edit();
    dati.O_PAVADZ.field(u"KOMENTARS").setValue("Pirmais");
    dati.O_PAVADZ.post();
    // Reads over a second connection, which sees committed changes only. The test's own connection
    // would show the new comment even before the commit and prove nothing.
    const auto otrais = [&] {
        auto c2 = tdb.connect();
        return db::scalar<QString>(*c2, "SELECT KOMENTARS FROM O_PAVOUT WHERE ISN=:I", {{"I", w1}});
    };
    EXPECT_EQ(otrais(), "Pirmais");
    {
        // While the unit is open the post is held back, so the second connection still reads
        // "Pirmais". Leaving the block without a commit rolls the change back, as the read over
        // the test's own connection then confirms.
        TIzrakstisanaDati::Vieniba v(dati);
        dati.O_PAVADZ.edit();
        dati.O_PAVADZ.field(u"KOMENTARS").setValue("Otrais");
        dati.O_PAVADZ.post();
        EXPECT_EQ(otrais(), "Pirmais");
    } // no commit: undone
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT KOMENTARS FROM O_PAVOUT WHERE ISN=:I", {{"I", w1}}),
              "Pirmais");

    // the export lock of the current waybill, with its one message
    QStringList teksti;
    const auto zin = [&](const QString& t) { teksti << t; };
    dati.O_PAVADZ.locate(u"ISN", w1);
    EXPECT_FALSE(dati.EksportaBloks(zin));
    izpildit("UPDATE O_PAVOUT SET D365_ID='X-1' WHERE ISN=:I", {{"I", w1}});
    // The id was written by SQL and not through the data set, so the row has to be read again
    // before the lock can see it.
    dati.O_PAVADZ.refresh();
    EXPECT_TRUE(dati.EksportaBloks(zin));
    EXPECT_EQ(teksti, QStringList({"Pavadzīme ir eksportēta, labošanu izdarīt nedrīkst !!!"}));

    // new rows take the key the insert returns, and the header its looked-up names
    dati.O_PAVADZ.append();
    // The client, department, agent, vehicle and payment kind all refer to rows the fixture made,
    // so the list's inner joins can find the new waybill.
    for (const auto& [k, v] :
         std::initializer_list<std::pair<const char*, db::Value>>{{"ISKLIENT", 402},
                                                                  {"ISNODALA", 101},
                                                                  {"ISAGENTS", 201},
                                                                  {"ISMASINA", 301},
                                                                  {"ISAPMAKSVEIDS", 1},
                                                                  {"DATUMS", QDate(2024, 4, 1)},
                                                                  {"NR_PAVADZ", "N-1"},
                                                                  {"NELEGALIZ", "F"}})
        dati.O_PAVADZ.field(QString::fromLatin1(k)).setValue(v);
    dati.O_PAVADZ.post();
    // The key is not set by the test; after the post it must already be in the current row and
    // equal the one the database holds for 'N-1'. The client's name likewise comes from ISKLIENT
    // alone.
    const qint64 jauna = dati.TekosaPavadzime();
    EXPECT_EQ(db::scalar<qint64>(c(), "SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ='N-1'", {}, 0), jauna);
    EXPECT_EQ(dati.O_PAVADZ.field(u"KLIENTS").asString(), "Beta");
    dati.AtvertPavadzimesRindas(jauna, {});
    dati.O_PRECE.append();
    // The new line is tied to its waybill by setting ISPAVOUT explicitly before the post.
    dati.O_PRECE.field(u"ISPAVOUT").setValue(jauna);
    dati.O_PRECE.field(u"ISPRECE").setValue(1);
    dati.O_PRECE.field(u"DAUDZUMS").setValue(3);
    dati.O_PRECE.post();
    EXPECT_EQ(db::scalar<qint64>(c(), "SELECT ISN FROM O_PRCOUT WHERE ISPAVOUT=:H", {{"H", jauna}}, 0),
              dati.O_PRECE.field(u"ISN").asInt64());
}

// Opens a small form in place of the two pickers and puts the chosen key in its property at once:
// client 401 for the client list, key 302 for the classifier. Other windows get nullptr. The form
// belongs to the owner passed in, which deletes it.
QWidget* izKlientuIzvele(Window w, QWidget* owner) {
    if (w != Window("n_klientSaraksts") && w != Window("Klasifikators")) return nullptr;
    auto* f = new ui::Form(owner, "Izvele");
    f->setProperty(PickedKeyProperty, w == Window("n_klientSaraksts") ? 401 : 302);
    return f;
}

// Walks one window through a working session; each step starts from the state the previous one
// left, so their order matters.
TEST_F(IzrakstisanaTests, RegisterOpensListsFiltersSortsAndShowsLines) {
    const int p = prece("A1");
    izpildit(
        "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES (:H, :P, 2, 50, "
        "0, 21)",
        {{"H", w1}, {"P", p}});
    izpildit("EXECUTE PROCEDURE UPD_O_PAVOUT_SUM(:H)", {{"H", w1}});
    commit();
    ui::ScriptedModal modals;
    TIzrakstisana* r = GetIzrakstisana(nullptr, d);
    r->show();
    EXPECT_EQ(r->Dati->O_PAVADZ.count(), 3);
    EXPECT_FALSE(r->Darbiba("BtFiltrs")->property("gatavs").isNull());
    EXPECT_TRUE(r->Darbiba("BtFiltrs")->isEnabled());
    EXPECT_TRUE(r->Darbiba("BtEdit")->isEnabled());
    EXPECT_TRUE(r->Darbiba("Summuinformcijaslogs1")->isEnabled());
    EXPECT_TRUE(r->Darbiba("Iezmtvisaszovade1")->isEnabled());

    // sort by client twice: ascending, then descending
    r->grdO_PAVOUT->titleClicked("KLIENTS");
    EXPECT_EQ(r->Dati->O_PAVADZ.value(0, u"KLIENTS").toString(), "Alfa");
    r->grdO_PAVOUT->titleClicked("KLIENTS");
    EXPECT_EQ(r->Dati->O_PAVADZ.value(0, u"KLIENTS").toString(), "Gamma");

    // the filter: a client picked through the stand-in, then only the unlocked
    SetWindowOpener(&izKlientuIzvele);
    // Answers are taken in the order they are queued. The filter dialog uses the first, and while
    // that is still running its client button opens the picker, which uses the second. Queued the
    // other way round, the picker's answer would go to the filter.
    modals.answers.push_back([](QDialog& dlg) {
        auto* f = static_cast<TIzrakstisanaFiltrs*>(&dlg);
        f->BtKlientsClick();
        return int(QDialog::Accepted);
    });
    modals.answers.push_back([](QDialog& dlg) { // the client picker
        dlg.setProperty(PickedKeyProperty, 401);
        return int(QDialog::Accepted);
    });
    r->BtFiltrsClick();
    // The opener is set for the whole process, so it is put back before later steps and tests open
    // windows.
    SetWindowOpener(nullptr);
    EXPECT_EQ(r->Filtrs->FiltraKlients, 401);
    // Client 401 has four waybills in the table, but three of them point at an agent, a vehicle or
    // a payment kind that does not exist, leaving w1.
    EXPECT_EQ(r->Dati->O_PAVADZ.count(), 1);
    EXPECT_EQ(r->Dati->TekosaPavadzime(), w1);
    EXPECT_EQ(r->shPircejs->text(), "Alfa");

    // a waybill outside the filter: the filter moves to its date (the client choice goes)
    r->MakeO_PAVADZSQL(w3, true);
    EXPECT_EQ(zinas.shown.last(), "Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!");
    EXPECT_EQ(r->Filtrs->DatumsNo->date(), QDate(2024, 2, 20));
    EXPECT_EQ(r->Dati->TekosaPavadzime(), w3);
    // Moving the filter has narrowed the dates to one day and dropped the client, so both are set
    // again before going back to w1. The row is asserted because the colour and the lines page
    // below use the current waybill.
    r->Filtrs->DatumsNo->setDate(QDate(1900, 1, 1));
    r->Filtrs->DatumsLidz->setDate(QDate(3000, 1, 1));
    r->Filtrs->IzveletiesKlientu(401);
    r->MakeO_PAVADZSQL(w1, false);
    ASSERT_EQ(r->Dati->TekosaPavadzime(), w1);

    // an unpaid waybill past its day is drawn in the settings' colour
    d.IZRCOLOR1FLAG = true;
    d.IZRCOLOR1 = 0x0000FF;
    // The grid keeps colours it has worked out, so they must be dropped after the settings change
    // or the old answer would be returned. w1 qualifies: it was due on 01.01.2024 and nothing is
    // paid.
    r->grdO_PAVOUT->forgetColours();
    EXPECT_TRUE(
        r->grdO_PAVOUT->textColour(r->Dati->O_PAVADZ, r->Dati->O_PAVADZ.row(), "KLIENTS").has_value());
    d.IZRCOLOR1FLAG = false;

    // lines page: the lines and the totals
    r->Lappuses->setCurrentWidget(r->Zovade);
    EXPECT_EQ(r->AtvertasPavadzimesISN, w1);
    ASSERT_EQ(r->Dati->O_PRECE.count(), 1);
    EXPECT_EQ(r->shPrece->text(), "P");
    EXPECT_EQ(r->shKopa->text(), "    121.00");
    EXPECT_EQ(r->shValArPVN->text(), "--.--");
    EXPECT_TRUE(r->windowTitle().endsWith("10.01.2024-100-Alfa"));

    // the filter back to all clients, the sums window
    r->Filtrs->CheckKlienti->setChecked(true);
    // setChecked does not send Qt's clicked signal, so the handler is called directly. The list is
    // back to three waybills after the return to its page.
    r->Filtrs->CheckKlientiClick();
    r->Lappuses->setCurrentWidget(r->Pavadzimes);
    EXPECT_EQ(r->Dati->O_PAVADZ.count(), 3);
    modals.answers.push_back([](QDialog& dlg) {
        dlg.show();
        auto* s = static_cast<TIzrakstSummuInfo*>(&dlg);
        EXPECT_EQ(s->shNeapmArPVN->text(), "191.00"); // 121 unpaid, 50 paid, 70 of 100 unpaid
        return int(QDialog::Accepted);
    });
    r->Summuinformcijaslogs1Click();
    delete r;
}

// The shared selection dialog belongs to the window that first opened it and goes with that window; a
// filter that outlives it reads, moves and stores its choices without it (it read freed memory before).
TEST_F(IzrakstisanaTests, FilterOutlivesTheSelectionDialogsOwner) {
    // Stands for the window that opened the selection dialog first. It is held by a smart pointer
    // so the test can destroy it while the filter is still alive.
    auto citsLogs = std::make_unique<QWidget>();
    ASSERT_NE(RaditAtlaseAtsk(citsLogs.get(), c(), d.LietotajaDati()), nullptr);
    auto filtrs = std::make_unique<TIzrakstisanaFiltrs>(nullptr, d);
    EXPECT_NE(filtrs->DzivaAtlase(), nullptr);
    citsLogs.reset();
    // The filter must notice that the dialog is gone and report nullptr, not keep the old address.
    // Reading and setting the filter are then tried in that state, and closing it as well.
    EXPECT_EQ(filtrs->DzivaAtlase(), nullptr);
    IzrakstFiltrs f = filtrs->Filtrs();
    f.NrPavadz = QStringLiteral("100");
    filtrs->Iestatit(f);
    EXPECT_EQ(filtrs->Filtrs().NrPavadz, QStringLiteral("100"));
    filtrs.reset(); // stores the choices on the way out
}

TEST_F(IzrakstisanaTests, RegisterKeepsItsOptionsAndMarksAllRowsInPlace) {
    // The system-wide option is kept in a row of N_ISI2, so one is added when the table is empty;
    // otherwise there would be no value to read back.
    if (db::scalar<int>(c(), "SELECT COUNT(*) FROM N_ISI2", {}, 0) == 0)
        izpildit("INSERT INTO N_ISI2 (ISN) VALUES (1)");
    commit();
    TIzrakstisana* r = GetIzrakstisana(nullptr, d);
    EXPECT_TRUE(r->VARAIZVIETOT->isEnabled()); // never locked for the administrator
    r->Darbiba("PreciTikaiPec1")->trigger();
    r->Darbiba("IZRAGENTNOKLIENT")->trigger(); // system-wide, written at once
    // Read over a new connection, so the value is found only if the click has already committed
    // it.
    EXPECT_EQ(db::scalar<int>(*tdb.connect(), "SELECT IZRAGENTNOKLIENT FROM N_ISI2", {}, -1), 1);
    // Changed in memory only; the second window below opens with this order, which shows that
    // closing the first one stores it.
    r->Iestatijumi.Kartiba = "KLIENTS DESCENDING";
    r->Dati->O_PAVADZ.setRow(1);
    // Marking has to pass over all rows, so the row is set to 1 beforehand to see that the current
    // position comes back.
    r->IezimetVisas(r->grdO_PAVOUT);
    EXPECT_EQ(r->grdO_PAVOUT->markedRows().size(), 3u);
    EXPECT_EQ(r->Dati->O_PAVADZ.row(), 1);
    delete r;

    // The menu setting lists entries by the action's name between bars, while the check below
    // looks for the caption the user sees.
    izpildit("UPDATE N_ISI2 SET MENU_O_PAVOUT='|Summuinformcijaslogs1|'");
    commit();
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = "18_TTTT!]_FTFF!$_TFFF";
    // Opened as another user with the same settings file: the option switched on earlier is still
    // checked and the untouched one is not. The mark "!]" in the rights text is what disables
    // VARAIZVIETOT, which the administrator could use.
    r = GetIzrakstisana(nullptr, d);
    // the user's own menu carries a copy of the chosen entry
    QStringList manas;
    for (QAction* a : r->findChild<QMenu*>("ManasIzvelnes")->actions())
        manas << a->text();
    EXPECT_TRUE(manas.contains("Summu informācijas logs")) << manas.join('|').toStdString();
    EXPECT_TRUE(r->Darbiba("PreciTikaiPec1")->isChecked());
    EXPECT_FALSE(r->Darbiba("StatusLogs")->isChecked());
    EXPECT_TRUE(r->Darbiba("IZRAGENTNOKLIENT")->isChecked());
    EXPECT_EQ(r->Iestatijumi.Kartiba, "KLIENTS DESCENDING");
    EXPECT_EQ(r->Dati->O_PAVADZ.value(0, u"KLIENTS").toString(), "Gamma");
    EXPECT_FALSE(r->VARAIZVIETOT->isEnabled());
    delete r;
    d.LietotajaVards = "ADMIN";
}

// The list's default order and the date, number and series orders that title clicks make are read
// along an index, so a page of a million-waybill register needs no sort of the table.
TEST_F(IzrakstisanaTests, ListOrdersReadAnIndex) {
    // Pairs an order with the index expected in the plan. "x ASCENDING" is not a real order; it
    // only makes the next click descend. Each direction has its own index in these cases because a
    // Firebird index is read in one direction.
    const struct {
        QString kartiba;
        const char* indekss;
    } gadijumi[] = {
        {QString(), ""},
        {NakamaIzrakstKartiba("DATUMS", {}), "O_PAVOUT_DATUMS_NR"},
        {NakamaIzrakstKartiba("DATUMS", "x ASCENDING"), "O_PAVOUT_DATUMS_NR_DESC"},
        {NakamaIzrakstKartiba("NR_PAVADZ", {}), "O_PAVOUT_NR_KARTOT"},
        {NakamaIzrakstKartiba("NR_PAVADZ", "x ASCENDING"), "O_PAVOUT_NR_KARTOT_DESC"},
        {NakamaIzrakstKartiba("PZ_SERIJA", {}), "O_PAVOUT_SERIJA_NR"},
        {NakamaIzrakstKartiba("ISN", "x ASCENDING"), "O_PAVOUT_ISN_DESC"},
        {NakamaIzrakstKartiba("KLIENTS", {}), "O_PAVOUT_KL_GNOS"},
        {NakamaIzrakstKartiba("KLIENTS", "x ASCENDING"), "O_PAVOUT_KL_GNOS_DESC"},
        {QStringLiteral("KLIENTS ASCENDING"), "O_PAVOUT_KL_GNOS"}, // as an older setting stored it
    };
    // three years of waybills: with their statistics the engine plans as it does for a million
    c().executeImmediate(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300) DO BEGIN INSERT INTO O_PAVOUT "
        "(NR_PAVADZ, PZ_SERIJA, DATUMS) VALUES (:I, 'S' || MOD(:I, 7), CAST('01.01.2022' AS TIMESTAMP) + :I "
        "* 3); I = I + 1; END END"));
    commit();
    // Firebird does not refresh index statistics as rows are added, so they are recomputed after
    // the inserts; otherwise the plan would be chosen from figures for a nearly empty table. The
    // commits before and after make the rows and then the new figures take effect.
    AtjaunotIndeksuStatistiku(c(), "O_PAVOUT");
    commit();
    TIzrakstisanaDati dati(c());
    for (const auto& g : gadijumi) {
        IzrakstFiltrs f;
        int lapa = 1;
        dati.MakeO_PAVADZSQL(f, {}, lapa, g.kartiba, 0, false, {});
        // The index is taken from the plan of the very statement the list ran last, so joins and
        // paging are part of what is tested.
        EXPECT_EQ(KartibasIndekss(c(), dati.PedejaisSql), g.indekss) << g.kartiba.toStdString();
    }
    // the client's copy follows a renamed client
    const qint64 k = db::insertReturning(
        c(), QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('Alfa') RETURNING ISN"), {});
    izpildit(QStringLiteral("UPDATE O_PAVOUT SET ISKLIENT = :K"), {{"K", k}});
    izpildit(QStringLiteral("UPDATE N_KLIENT SET GNOS = 'Zeta' WHERE ISN = :K"), {{"K", k}});
    // IS DISTINCT FROM also counts rows where the copy is null; an ordinary <> would skip them and
    // hide a name that was not filled in.
    EXPECT_EQ(db::scalar<int>(
                  c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE KL_GNOS IS DISTINCT FROM 'Zeta'")),
              0);
}

} // namespace
