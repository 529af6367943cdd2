/*
 * Tests the order register against a test database: the list and line queries, their filters,
 * paging and sorting, the data sets' write-back, and the rules for colours, buttons, settings and
 * the invoice template. Most database tests insert rows through the base fixture's helpers, build
 * SQL with the production functions and compare what comes back with literal values. The list
 * query is made in steps: filters and user become conditions, a stored sort text is checked and
 * translated, and the builder joins both with a page number and fills a parameter set. Those
 * parameters have to reach the query or data set before it is opened. Pure functions are tested
 * with tables of cases, each naming its input and expected result.
 */
#include "documents/pasutijumi/PasutijumuIzskats.h"
#include "documents/pasutijumi/PasutijumuPogas.h"
#include "documents/pasutijumi/PasutijumuSablons.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/KartibasPlans.h"

#include "common/data/MainFormDati.h"
#include "platform/db/Query.h"
#include "platform/ui/FileDialogs.h"
#include <QSet>
#include <cmath>
#include <functional>

namespace {

// Adds one helper to the shared fixture, so a test can state a filter and compare plain order
// numbers. The connection, the client, department and agent keys and the insert helpers come from
// the base class.
class PasutijumiDatiTests : public PasutijumuVide {
protected:
    // The order numbers a page lists, in the page's order.
    QStringList saraksts(const PasutijumuFiltrs& f, const PasutijumuLietotajs& l = {}, int lapa = 1,
                         const QString& kartiba = {}) {
        // The builder receives this set by reference while it writes the SQL, so the text has to
        // be built first and the values handed to the query afterwards, before it opens.
        db::Params p;
        // The sort text goes through PasutijumuKartiba here, as a stored one would, so a rejected
        // text gives an unsorted list and not an error. The two invoice filters are passed
        // separately from the conditions, so setting them in f alone is not enough when the SQL is
        // built by hand.
        const QString sql =
            PasutijumuSarakstaSql(PasutijumuSarakstaNosacijums(f, l), lapa, PasutijumuKartiba(kartiba),
                                  f.chkBezSanRekiniem, f.chkBezIzrakstRekini, p);
        db::Query q(c(), sql);
        q.setParams(p);
        QStringList r;
        // Numbers are trimmed, so blanks around a stored value do not decide a comparison.
        for (q.open(); !q.eof(); q.next())
            r << q.field(u"NR_PAVADZ").asString().trimmed();
        return r;
    }
};

TEST_F(PasutijumiDatiTests, ListColumnsStatusTextsAndMissingJoins) {
    const QDate d(2024, 3, 1);
    // The key is kept because this order is looked up by ISN later. Its null status has to survive
    // the list query and not drop the row.
    const int flagNull = pasutijums("N", d, "ATKR_FLAG=NULL");
    // Each order's number is its own status digit, which lets the status texts below be checked by
    // locating NR_PAVADZ. Status 7 stands for a value that has no text of its own.
    for (int s : {0, 1, 2, 3, 4, 5, 7})
        pasutijums(QString::number(s), d, QStringLiteral("ATKR_FLAG=%1").arg(s));
    // no payment kind, no agent row: not on the list, which joins them
    pasutijums("bez apm", d, "ISAPMAKSVEIDS=NULL");
    // No agent has this key, so the join finds no partner. This differs from the order above,
    // whose payment kind is null.
    pasutijums("bez aģenta", d, "ISAGENTS=9999");

    TPasutijumiDati dati(c());
    db::DataSet& ds = dati.O_PAVADZ;
    db::Params p;
    // The SQL holds named placeholders and p their values. A data set takes them one by one, so
    // the loop copies each before open; with one left out the conditions would be incomplete.
    ds.setSelectSql(PasutijumuSarakstaSql(PasutijumuSarakstaNosacijums({}, {}), 1, {}, false, false, p));
    for (const auto& [n, v] : p.items())
        ds.setParam(n, v);
    ds.open();
    // One order with a null status plus seven with a digit make 8; the two orders with a broken
    // join are the ones left out.
    EXPECT_EQ(ds.count(), 8);
    QStringList lauki;
    for (int i = 0; i < ds.fieldCount(); ++i)
        lauki << ds.fieldDef(i).name;
    // The comparison covers names and order, so adding, dropping or moving a column in the list
    // query fails here until this table is changed with it.
    const QStringList gaidits = {"ISN",
                                 "ISNODALA",
                                 "ISKLIENT",
                                 "ISPASPAV",
                                 "DATUMS",
                                 "NR_PAVADZ",
                                 "KOPSUMMA",
                                 "PVNSUMMA",
                                 "BEZPVNSUMMA",
                                 "PIECENOJ",
                                 "ISAPMAKSVEIDS",
                                 "ATKR_FLAG",
                                 "PIEGADPIRCEJS",
                                 "NELEGALIZ",
                                 "ISAGENTS",
                                 "APMNOTEIKUMI",
                                 "KOMENTARS",
                                 "APM_LIDZ",
                                 "DAT_PIEGADE",
                                 "DAT_PIEGADE0",
                                 "ISNODALAUZ",
                                 "ISKLSTRV",
                                 "PZ_SERIJA",
                                 "ISMASINA",
                                 "APMNOTTERMINI",
                                 "ISKLIENT_OTRS",
                                 "TRANSP_VEIDS",
                                 "MARSRUTS_NO",
                                 "MARSRUTS_UZ",
                                 "REKVIZITIFROM",
                                 "DARIJUMAVEIDS",
                                 "FTP_STATUSS",
                                 "FTP_DATUMS",
                                 "PZ_BLOK",
                                 "SORTIM_PIEGAD",
                                 "DRN_STIKLS",
                                 "DRN_PLASTMASA",
                                 "DRN_METALS",
                                 "DRN_PAPIRS",
                                 "DRN_KOKS",
                                 "DRN_STIKLS_PRECE",
                                 "DRN_PLASTMASA_PRECE",
                                 "DRN_METALS_PRECE",
                                 "DRN_PAPIRS_PRECE",
                                 "DRN_KOKS_PRECE",
                                 "TRANSP_IZM",
                                 "CAV_NR",
                                 "PVN_REVERSS",
                                 "WEB_PASUTIJUMS",
                                 "PLAN_LAIKS",
                                 "PREP_AGENT",
                                 "POZ_MARSRUTA",
                                 "SUDZIBAS",
                                 "APMAKS_SUM",
                                 "APMAKS_DOK",
                                 "APMAKS_DAT",
                                 "EQUINOX_DATUMS",
                                 "EQUINOX_STATUSS",
                                 "PIEGADE_VEIKALA",
                                 "D365_READY",
                                 "D365_SENT",
                                 "D365_ID",
                                 "IEVDAT",
                                 "IEVKODS",
                                 "EDITDAT",
                                 "EDITKODS",
                                 "KLIENTS",
                                 "NODALA",
                                 "AGENTS",
                                 "IDKODS",
                                 "ADRESE",
                                 "MOBTELEFONS",
                                 "TIKLS",
                                 "APMAKSASVEIDS",
                                 "SHATKRFLAG"};
    EXPECT_EQ(lauki, gaidits);

    // The known texts are all 14 characters long, filled up with blanks, and the blanks count
    // because the field is compared untrimmed. The fallback text is 16 characters and serves both
    // the unknown status 7 and the null status of order N.
    const std::pair<QString, QString> teksti[] = {{"0", "Nav apstrādāts"},   {"1", "Daļēja P/Z    "},
                                                  {"2", "Atkrauts      "},   {"3", "Ir apstrādāts "},
                                                  {"4", "Nesūtīt       "},   {"5", "Apstrādē      "},
                                                  {"7", "Nezināms statuss"}, {"N", "Nezināms statuss"}};
    for (const auto& [nr, teksts] : teksti) {
        ASSERT_TRUE(ds.locate(u"NR_PAVADZ", nr)) << nr.toStdString();
        EXPECT_EQ(ds.field(u"SHATKRFLAG").asString(), teksts) << nr.toStdString();
    }
    ASSERT_TRUE(ds.locate(u"ISN", flagNull));
    EXPECT_EQ(ds.field(u"TIKLS").asString(), QStringLiteral("Tīkls"));
    EXPECT_EQ(ds.field(u"APMAKSASVEIDS").asString(), QStringLiteral("Pārskaitījums"));
}

TEST_F(PasutijumiDatiTests, LineColumnsAndDerivedValues) {
    // The sorting key is text with a leading zero. It is compared as "07" further down, so it must
    // not turn into a number on the way.
    const int grupa = ievietot("INSERT INTO N_PRGRUP (GNOS, SECIBA_1) VALUES ('G', '07')");
    const int sert = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('S-1')");
    // The box size is 0 and the pallet size null, the two ways a size can be missing. Neither may
    // lead to a division by zero or to a null result: both columns fall back to the quantity.
    const int bezKastes =
        ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, SKKASTE, SKPALETE) VALUES "
                 "('Bez kastes', 'P1', :G, 0, NULL)",
                 {{"G", grupa}});
    const int arKasti = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, SKKASTE, SKPALETE) VALUES "
                                 "('Ar kasti', 'P2', :G, 12, 480)",
                                 {{"G", grupa}});
    const int h = pasutijums("1", QDate(2024, 3, 1));
    // Trace for this line: 6 × 10 = 60, less 10 % is 54, with 21 % VAT 65.34. One piece costs 10 ×
    // 0.9 × 1.21 = 10.89. Without a box size the approved quantity 3 is shown as 3 boxes.
    const int r1 = rinda(h, bezKastes, 6, 10, -10, 21, 3);
    // Trace for this line: 24 × 2.5 = 60 without VAT, 24 / 12 = 2 boxes, 48 / 12 = 4 approved
    // boxes and 24 / 480 = 0.05 of a pallet.
    const int r2 = rinda(h, arKasti, 24, 2.5, 0, 0, 48);
    // Run before the lines are opened, so the query sees both changes. Only this line gets a
    // certificate; the other one has none and must still be listed, with an empty name.
    izpildit("UPDATE O_PASPRC SET ISSERTIF=:S, ATLAIDE=NULL WHERE ISN=:R", {{"S", sert}, {"R", r2}});

    TPasutijumiDati dati(c());
    dati.AtvertRindas(h, {});
    db::DataSet& r = dati.O_PRECE;
    ASSERT_EQ(r.count(), 2);
    // The names the class publishes for its lines have to exist as fields of the opened query,
    // otherwise code that walks RinduLauki would ask for a field that is not there.
    for (const QString& k : TPasutijumiDati::RinduLauki())
        EXPECT_TRUE(r.hasField(k)) << k.toStdString();
    struct Gaidits {
        int isn;
        double summaBez, summa, cenaAr, kastes, apstKastes, paletes;
        QString sertif;
    };
    // 6 × 10 at −10 %, 21 % VAT; a goods item without box sizes shows the quantity itself
    const Gaidits g[] = {{r1, 54, 65.34, 10.89, 6, 3, 6, ""},
                         // a null discount counts as 0; 24 pieces are two boxes of 12
                         {r2, 60, 60, 2.5, 2, 4, 0.05, "S-1"}};
    for (const Gaidits& x : g) {
        ASSERT_TRUE(r.locate(u"ISN", x.isn));
        // The amounts are computed in floating point, so they are compared within 1e-9 and not for
        // equality.
        EXPECT_NEAR(r.field(u"SUMMABEZPVN").asDouble(), x.summaBez, 1e-9);
        EXPECT_NEAR(r.field(u"SUMMA").asDouble(), x.summa, 1e-9);
        EXPECT_NEAR(r.field(u"CENAARPVN").asDouble(), x.cenaAr, 1e-9);
        EXPECT_NEAR(r.field(u"KASTES").asDouble(), x.kastes, 1e-9);
        EXPECT_NEAR(r.field(u"APSTIPRKASTES").asDouble(), x.apstKastes, 1e-9);
        EXPECT_NEAR(r.field(u"PALETES").asDouble(), x.paletes, 1e-9);
        EXPECT_EQ(r.field(u"SERTIFIKATS").asString(), x.sertif);
        EXPECT_EQ(r.field(u"SECIBA_1").asString().trimmed(), QStringLiteral("07"));
    }
    // the lines write back through their own statements: a new line gets its key from the insert
    r.append();
    // The new line has to be tied to the order and a goods item before post, since the insert and
    // the joined name both depend on these keys.
    r.field(u"ISPASPAV").setValue(h);
    r.field(u"ISPRECE").setValue(arKasti);
    r.field(u"DAUDZUMS").setValue(1.0);
    r.post();
    // No key was set on the appended row, so a value above r2, the last key handed out before,
    // shows that post brought the generated one back. The goods name appears as well, although
    // only ISPRECE was filled in.
    EXPECT_GT(r.field(u"ISN").asInt(), r2);
    EXPECT_EQ(r.field(u"PRECE").asString(), QStringLiteral("Ar kasti"));
}

TEST_F(PasutijumiDatiTests, FilterChoicesAgainstTheOrdersTheyList) {
    // The three orders differ in each property that a filter reads, so every case below can tell
    // them apart by number. This one is wholly unpaid and has not been sent.
    pasutijums("A-1", QDate(2024, 3, 1), "KOPSUMMA=100, TRANSP_VEIDS=0, ISKLIENT_OTRS=:K2", {{"K2", k2}});
    // Paid in full, 80 of 80, and sent without a confirmation date. It is also the only one with
    // NELEGALIZ set to 'T', the mark that the approval filter reads.
    pasutijums(
        "B-2", QDate(2024, 3, 5),
        "PIEGADPIRCEJS=2, ATKR_FLAG=2, NELEGALIZ='T', FTP_STATUSS=1, ISKLIENT=:K, ISNODALA=:N, KOPSUMMA=80, "
        "APMAKS_SUM=80, WEB_PASUTIJUMS='T'",
        {{"K", k2}, {"N", nodB}});
    // Paid in part, 20 of 50. Its status and NELEGALIZ are null, so the filters must treat null
    // like 0 and like "not marked"; a plain comparison in SQL would lose the row.
    pasutijums("C-3", QDate(2024, 3, 10),
               "PIEGADPIRCEJS=3, ATKR_FLAG=NULL, NELEGALIZ=NULL, FTP_STATUSS=1, FTP_DATUMS='10.03.2024', "
               "TRANSP_VEIDS=1, PREP_AGENT='T', KOPSUMMA=50, APMAKS_SUM=20, ISAGENTS=:A, ISKLIENT_OTRS=:K, "
               "ISMASINA=:M, DAT_PIEGADE='10.03.2024 15:00'",
               {{"A", agents2}, {"K", k2}, {"M", masina}});
    // invoices that already name an order: a receiving waybill of the vehicle's payer, a sales waybill of a
    // client registered under the second client's number
    ievietot("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, KOMENTARS) VALUES (:K, :N, 'x|C-3|y')",
             {{"K", k1}, {"N", nodA}});
    // This row makes the filter for issued invoices drop A-1, while the receiving one above makes
    // the other filter drop C-3. With both filters on, only B-2 remains.
    ievietot("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, KOMENTARS) VALUES (:K, :N, '|A-1|')",
             {{"K", k3}, {"N", nodA}});

    using F = std::function<void(PasutijumuFiltrs&, PasutijumuLietotajs&)>;
    // A case changes a default filter and a default user through its function, so it states only
    // what differs from the unfiltered list.
    struct Gadijums {
        const char* kas;
        F iestatit;
        QStringList gaidits;
    };
    // Several filters pair a value with an "all" flag that is on by default: setting Klients alone
    // lists all three orders, and only clearing CheckKlienti narrows the list to B-2. With
    // drikstBlack, approval choice 2 gives the same list as choice 1. Payment choice 3 means that
    // something was paid, so it covers B-2 with 80 of 80 as well as C-3 with 20 of 50. A
    // department list that cannot be read gives no orders, not all of them.
    const Gadijums gadijumi[] = {
        {"viss", [](auto&, auto&) {}, {"A-1", "B-2", "C-3"}},
        {"datumi",
         [](auto& f, auto&) { f.DatumsNo = QDate(2024, 3, 2), f.DatumsLidz = QDate(2024, 3, 5); },
         {"B-2"}},
        // the last day counts whole although the term carries a time
        {"termiņš",
         [](auto& f, auto&) {
             // Clearing the flag is what switches the term filter on; the two dates alone have no
             // effect while it is set.
             f.chkPasTerm = false;
             // Both ends are the same day and C-3 is due at 15:00 on it. An upper limit of
             // midnight at the start of 10 March would miss the order.
             f.TerminsNo = f.TerminsLidz = QDate(2024, 3, 10);
         },
         {"C-3"}},
        {"numurs", [](auto& f, auto&) { f.NrPavadz = QStringLiteral("B-2"); }, {"B-2"}},
        {"klients (Visi atzīmēts)", [this](auto& f, auto&) { f.Klients = k2; }, {"A-1", "B-2", "C-3"}},
        {"klients", [this](auto& f, auto&) { f.Klients = k2, f.CheckKlienti = false; }, {"B-2"}},
        {"otrs klients",
         [this](auto& f, auto&) { f.OtrsKlients = k2, f.chkOtrsKlients = false; },
         {"A-1", "C-3"}},
        {"nodaļa", [this](auto& f, auto&) { f.Nodala = nodB, f.CheckDepart = false; }, {"B-2"}},
        {"aģents", [this](auto& f, auto&) { f.Agents = agents2, f.chkAgents = false; }, {"C-3"}},
        {"transports", [this](auto& f, auto&) { f.Masina = masina, f.chkSoferi = false; }, {"C-3"}},
        {"apstiprinātās", [](auto& f, auto&) { f.ApstiprNeapstipr = 1; }, {"A-1", "C-3"}},
        {"neapstiprinātās", [](auto& f, auto&) { f.ApstiprNeapstipr = 2; }, {"B-2"}},
        {"DRIKST_BLACK",
         [](auto& f, auto& l) { f.ApstiprNeapstipr = 2, l.drikstBlack = true; },
         {"A-1", "C-3"}},
        {"nosūtītie", [](auto& f, auto&) { f.rdElExpFlag = 1; }, {"B-2", "C-3"}},
        {"bez apstiprinājuma", [](auto& f, auto&) { f.rdElExpFlag = 2; }, {"B-2"}},
        {"neaizsūtītie ar FTP", [](auto& f, auto&) { f.rdElExpFlag = 3; }, {"A-1"}},
        {"neaizsūtītie", [](auto& f, auto&) { f.rdElExpFlag = 4; }, {"A-1"}},
        {"neapmaksātās", [](auto& f, auto&) { f.rdbApmaksa = 1; }, {"A-1", "C-3"}},
        {"apmaksātās", [](auto& f, auto&) { f.rdbApmaksa = 2; }, {"B-2"}},
        {"daļēji", [](auto& f, auto&) { f.rdbApmaksa = 3; }, {"B-2", "C-3"}},
        {"piegādātājiem", [](auto& f, auto&) { f.rdPasutVeids = 1; }, {"A-1"}},
        {"pārvietošanas", [](auto& f, auto&) { f.rdPasutVeids = 3; }, {"C-3"}},
        // a null status counts as 0
        {"statuss 0", [](auto& f, auto&) { f.Statusi[0] = true; }, {"A-1", "C-3"}},
        {"statuss 0 un 2", [](auto& f, auto&) { f.Statusi[0] = f.Statusi[2] = true; }, {"A-1", "B-2", "C-3"}},
        {"PPC", [](auto& f, auto&) { f.rdTranspApr = 1; }, {"A-1"}},
        {"PPR", [](auto& f, auto&) { f.rdTranspApr = 2; }, {"C-3"}},
        {"lietotāja nodaļas",
         [this](auto&, auto& l) { l.nodalas = QString::number(nodA) + ','; },
         {"A-1", "C-3"}},
        {"nolasāmas nodaļas", [](auto&, auto& l) { l.nodalas = QStringLiteral("3,x"); }, {}},
        {"grupa",
         [](auto& f, auto&) { f.Grupa = QStringLiteral("g1"), f.chkVisasNodGrupas = false; },
         {"B-2"}},
        {"grupa (Visi)", [](auto& f, auto&) { f.Grupa = QStringLiteral("G9"); }, {"A-1", "B-2", "C-3"}},
        {"web", [](auto& f, auto&) { f.chkWebPasutijumi = true; }, {"B-2"}},
        {"aģentu sagatavotie", [](auto& f, auto&) { f.chkPrepAgents = true; }, {"C-3"}},
        {"bez saņemšanas rēķiniem", [](auto& f, auto&) { f.chkBezSanRekiniem = true; }, {"A-1", "B-2"}},
        {"bez izrakstīšanas rēķiniem", [](auto& f, auto&) { f.chkBezIzrakstRekini = true; }, {"B-2", "C-3"}},
        {"bez abiem", [](auto& f, auto&) { f.chkBezSanRekiniem = f.chkBezIzrakstRekini = true; }, {"B-2"}},
    };
    // Filters and user are created anew for each case, so no setting leaks into the next one. The
    // result is sorted because the cases are about which orders are listed, not their sequence.
    for (const Gadijums& g : gadijumi) {
        PasutijumuFiltrs f;
        PasutijumuLietotajs l;
        g.iestatit(f, l);
        QStringList r = saraksts(f, l);
        r.sort();
        EXPECT_EQ(r, g.gaidits) << g.kas;
    }
    // the condition starts with the order dates, so the forms that read it can append to it
    EXPECT_TRUE(
        PasutijumuSarakstaNosacijums({}, {}).sql(PasutijumuSarakstaKolonnas()).startsWith("O_PASPAV.DATUMS"));
    // the invoice filters keep the page's order
    PasutijumuFiltrs f;
    // A-1 drops out because an issued invoice names it. The other two must come newest first, C-3
    // of 10 March before B-2 of 5 March, which shows that the extra condition leaves the sorting
    // in place.
    f.chkBezIzrakstRekini = true;
    EXPECT_EQ(saraksts(f, {}, 1,
                       QStringLiteral("O_PASPAV.DATUMS DESCENDING, LPAD(O_PASPAV.NR_PAVADZ, 20, '0') "
                                      "DESCENDING")),
              (QStringList{"C-3", "B-2"}));
}

TEST_F(PasutijumiDatiTests, PagesOfAThousand) {
    c().executeImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1500) DO BEGIN "
                       "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, "
                       "ISAPMAKSVEIDS) VALUES (:I, "
                       "'01.03.2024', %1, %2, %3, %4); I = I + 1; END END")
            .arg(k1)
            .arg(nodA)
            .arg(agents)
            .arg(apmaksa));
    // Paging needs a fixed order, because without one the database may return rows in any sequence
    // and the two pages could overlap.
    const QString kartiba = PasutijumuKartibaPecKlikska(QStringLiteral("NR_PAVADZ"), {});
    const QStringList p1 = saraksts({}, {}, 1, kartiba), p2 = saraksts({}, {}, 2, kartiba);
    ASSERT_EQ(p1.size(), 1000);
    ASSERT_EQ(p2.size(), 500);
    // numbers sort by value, padded to 20 characters
    EXPECT_EQ(p1.first(), QStringLiteral("0"));
    // As plain text "1000" would come before "999". Padded with zeros, 999 sorts first and closes
    // page 1, and 1000 opens page 2.
    EXPECT_EQ(p1.last(), QStringLiteral("999"));
    EXPECT_EQ(p2.first(), QStringLiteral("1000"));
    // 1500 orders fill one page and half of another, so a page past the end is empty rather than a
    // repeat of the last one.
    EXPECT_TRUE(saraksts({}, {}, 3, kartiba).isEmpty());
}

TEST_F(PasutijumiDatiTests, SortTextsFromTitleClicksAndTheOneCheck) {
    // two clicks on each column of both grids: the stored text, then its reverse
    struct Klikss {
        // The clicked column, the text expected from the first click and the text expected when
        // that result is clicked again.
        QString lauks, pirmais, otrais;
    };
    // Date and series columns take the padded number as a second key, in the same direction as the
    // first. Orders that share a date thus keep a defined sequence, and the second click reverses
    // the whole list.
    const Klikss saraksts[] = {
        {"DATUMS", "O_PASPAV.DATUMS ASCENDING, LPAD(O_PASPAV.NR_PAVADZ, 20, '0') ASCENDING",
         "O_PASPAV.DATUMS DESCENDING, LPAD(O_PASPAV.NR_PAVADZ, 20, '0') DESCENDING"},
        {"NR_PAVADZ", "LPAD(O_PASPAV.NR_PAVADZ, 20, '0') ASCENDING",
         "LPAD(O_PASPAV.NR_PAVADZ, 20, '0') DESCENDING"},
        {"PZ_SERIJA", "O_PASPAV.PZ_SERIJA ASCENDING, LPAD(O_PASPAV.NR_PAVADZ, 20, '0') ASCENDING",
         "O_PASPAV.PZ_SERIJA DESCENDING, LPAD(O_PASPAV.NR_PAVADZ, 20, '0') DESCENDING"},
        {"DAT_PIEGADE", "O_PASPAV.DAT_PIEGADE ASCENDING, LPAD(O_PASPAV.NR_PAVADZ, 20, '0') ASCENDING",
         "O_PASPAV.DAT_PIEGADE DESCENDING, LPAD(O_PASPAV.NR_PAVADZ, 20, '0') DESCENDING"},
        {"KLIENTS", "KLIENTS ASCENDING", "KLIENTS DESCENDING"},
        {"SHATKRFLAG", "SHATKRFLAG ASCENDING", "SHATKRFLAG DESCENDING"}};
    // Chosen so that text order and number order disagree: "10" precedes "9" as text but follows
    // it by value. The dates rise with the numbers.
    pasutijums("10", QDate(2024, 3, 2));
    pasutijums("9", QDate(2024, 3, 1));
    for (const Klikss& k : saraksts) {
        // The previous text belongs to another column and ends in DESCENDING, so the click yields
        // ascending.
        const QString a = PasutijumuKartibaPecKlikska(k.lauks, QStringLiteral("KLIENTS DESCENDING"));
        EXPECT_EQ(a, k.pirmais);
        EXPECT_EQ(PasutijumuKartibaPecKlikska(k.lauks, a), k.otrais);
        // every text the clicks make passes the check and runs
        for (const QString& t : {a, k.otrais}) {
            EXPECT_FALSE(PasutijumuKartiba(t).isEmpty()) << t.toStdString();
            // The local array of the same name hides the fixture's method, so it has to be called
            // through this.
            EXPECT_EQ(this->saraksts({}, {}, 1, t).size(), 2) << t.toStdString();
        }
    }
    EXPECT_EQ(this->saraksts({}, {}, 1, PasutijumuKartibaPecKlikska("NR_PAVADZ", {})),
              (QStringList{"9", "10"}));
    // The previous direction counts even when its column is another one: after "X ASCENDING" the
    // click on the date sorts descending, and the order of 2 March comes first.
    EXPECT_EQ(this->saraksts({}, {}, 1, PasutijumuKartibaPecKlikska("DATUMS", "X ASCENDING")),
              (QStringList{"10", "9"}));
    // The direction stands only at the end, after the third column. The first two have none and
    // sort ascending, the SQL default.
    EXPECT_EQ(PasutijumuRinduKartibaPecKlikska("SECIBA_1", {}),
              QStringLiteral("N_PRGRUP.SECIBA_1, N_KLPREC.GNOS, N_KLPREC.ARTIKULS ASCENDING"));
    EXPECT_EQ(PasutijumuRinduKartibaPecKlikska(
                  "PRECE", "N_PRGRUP.SECIBA_1, N_KLPREC.GNOS, N_KLPREC.ARTIKULS ASCENDING"),
              QStringLiteral("PRECE DESCENDING"));

    // stored texts that are no column of the grid (or lack a direction) reach no statement
    for (const char* slikts :
         {"", "KLIENTS", "NEKAS ASCENDING", "1; DELETE FROM O_PASPAV", "KLIENTS ASCENDING, ISN",
          "(SELECT 1 FROM RDB$DATABASE) ASCENDING", "ISN ASCENDING --"}) {
        // The whole text has to match a known column with a direction. "KLIENTS ASCENDING, ISN"
        // starts with a valid text and is refused all the same, because the check does not stop at
        // a matching beginning.
        EXPECT_TRUE(PasutijumuKartiba(QString::fromLatin1(slikts)).isEmpty()) << slikts;
        db::Params p;
        const QString sql =
            PasutijumuSarakstaSql({}, 1, PasutijumuKartiba(QString::fromLatin1(slikts)), false, false, p);
        EXPECT_FALSE(sql.contains("ORDER BY")) << slikts;
        // The lines fall back to their key instead of to no order. The blanks at both ends are
        // part of the returned text and of this comparison.
        EXPECT_EQ(PasutijumuRinduKartiba(QString::fromLatin1(slikts)), QStringLiteral(" O_PASPRC.ISN "))
            << slikts;
    }
    // The client's name is sorted by the copy kept in the order table, under both the field name
    // and the older table name. An index of O_PASPAV can serve that sort, which a column of a
    // joined table would prevent; the department's name stays with its own table.
    EXPECT_EQ(PasutijumuKartiba("KLIENTS DESCENDING"), QStringLiteral("O_PASPAV.KL_GNOS DESCENDING"));
    EXPECT_EQ(PasutijumuKartiba("N_KLIENT.GNOS ASCENDING"), QStringLiteral("O_PASPAV.KL_GNOS ASCENDING"));
    EXPECT_EQ(PasutijumuKartiba("N_DEPART.GNOS ASCENDING"), QStringLiteral("N_DEPART.GNOS ASCENDING"));
    EXPECT_EQ(PasutijumuRinduKartiba("PRECE ASCENDING"), QStringLiteral("N_KLPREC.GNOS ASCENDING"));

    // bold titles: the sort text names the field, or the two name columns by their table's name
    const QStringList lauki = {"DATUMS", "KLIENTS", "NODALA", "NR_PAVADZ", "ISN"};
    // The date sort also contains the number as its second key, so both titles become bold.
    EXPECT_EQ(PasutijumuTreknieLauki(lauki, PasutijumuKartibaPecKlikska("DATUMS", {})),
              (QStringList{"DATUMS", "NR_PAVADZ"}));
    EXPECT_EQ(PasutijumuTreknieLauki(lauki, "N_KLIENT.GNOS"), QStringList{"KLIENTS"});
    EXPECT_EQ(PasutijumuTreknieLauki(lauki, "N_DEPART.GNOS"), QStringList{"NODALA"});
    EXPECT_TRUE(PasutijumuTreknieLauki(lauki, {}).isEmpty());
}

TEST_F(PasutijumiDatiTests, OrderAndLineColours) {
    // Six different reds, 10 to 60, so a rule that picks the wrong entry yields a colour that does
    // not compare equal.
    PasutijumuKrasas k;
    for (int i = 0; i < 6; ++i)
        k.krasa[size_t(i)] = QColor(10 * (i + 1), 0, 0);
    // Colours are numbered from 1 in the cases and from 0 in the arrays, hence the i - 1. The
    // lambda works on a copy, so the colours switched on for one case stay off in the next.
    const auto ar = [&k](std::initializer_list<int> lietot) {
        PasutijumuKrasas x = k;
        for (int i : lietot)
            x.lietot[size_t(i - 1)] = true;
        return x;
    };
    // a unit ordering on Monday and Thursday; one with no ordering day; none at all for key 9
    const StruktVienibasDienas dienas = [](int strv) -> std::optional<std::array<bool, 7>> {
        // The array starts with Monday: index 0 is Monday and index 3 Thursday.
        if (strv == 1) return std::array<bool, 7>{true, false, false, true, false, false, false};
        // Empty braces make all seven days false. That is a known unit without ordering days,
        // which differs from the unknown unit reported by nullopt.
        if (strv == 2) return std::array<bool, 7>{};
        return std::nullopt;
    };
    // The Sunday is not an ordering day of unit 1 and the Monday is, so the pair covers both
    // outcomes of the day rule.
    const QDate svetdiena(2024, 3, 10), pirmdiena(2024, 3, 11);
    struct G {
        const char* kas;
        PasutijumuKrasas krasas;
        db::Value statuss;
        int ftp, strv;
        QDate datums;
        int krasa; // 0: none
    };
    // The cases fix the precedence. Status 2 takes colour 3, or 5 if 3 is off; status 3 takes 4;
    // statuses 1 and 4 take 5. With status 0 or null, a sent order takes colour 1, and when that
    // is off or the order is not sent, colour 2 marks a date outside the unit's ordering days. A
    // unit without any ordering day gives no colour, so an empty schedule does not count as a
    // mismatch on every date.
    const G g[] = {
        {"2 ar 3", ar({3, 5}), 2, 0, 0, pirmdiena, 3},
        {"2 bez 3 ar 5", ar({5}), 2, 0, 0, pirmdiena, 5},
        {"2 bez 3 un 5", ar({1, 2, 4}), 2, 0, 0, pirmdiena, 0},
        {"3 ar 4", ar({4, 5}), 3, 0, 0, pirmdiena, 4},
        {"1 ar 5", ar({3, 4, 5}), 1, 0, 0, pirmdiena, 5},
        {"4 ar 5", ar({5}), 4, 1, 1, svetdiena, 5},
        {"nosūtīts ar 1", ar({1, 2}), 0, 1, 1, svetdiena, 1},
        {"null ar 1", ar({1}), db::Value(), 1, 0, pirmdiena, 1},
        {"nosūtīts bez 1: dienas", ar({2}), 0, 1, 1, svetdiena, 2},
        {"svētdiena", ar({2}), 0, 0, 1, svetdiena, 2},
        {"pirmdiena", ar({2}), 0, 0, 1, pirmdiena, 0},
        {"svētdiena bez 2", ar({1, 3, 4, 5, 6}), 0, 0, 1, svetdiena, 0},
        {"bez dienām", ar({2}), 0, 0, 2, svetdiena, 0},
        {"nav vienības", ar({2}), 0, 0, 9, svetdiena, 0},
        {"bez vienības", ar({2}), 0, 0, 0, svetdiena, 0},
    };
    for (const G& x : g) {
        const auto r = PasutijumaKrasa(x.krasas, x.statuss, x.ftp, x.strv, x.datums, dienas);
        // An absent result becomes an invalid QColor in the other branch, so a missing colour
        // fails the comparison instead of throwing.
        if (x.krasa == 0)
            EXPECT_FALSE(r.has_value()) << x.kas;
        else
            EXPECT_EQ(r.value_or(QColor()), k.krasa[size_t(x.krasa - 1)]) << x.kas;
    }
    // the unit is read only when colour 2 can apply
    int lasits = 0;
    // Counts its calls in place of reading a unit. In the first call below colour 2 is off, in the
    // second it is on but status 2 rules it out, so neither may ask for the schedule. With the
    // database reader this saves queries for such orders.
    const StruktVienibasDienas skaita = [&lasits](int) -> std::optional<std::array<bool, 7>> {
        ++lasits;
        return std::nullopt;
    };
    PasutijumaKrasa(ar({1, 3}), 0, 0, 1, svetdiena, skaita);
    PasutijumaKrasa(ar({2}), 2, 0, 1, svetdiena, skaita);
    EXPECT_EQ(lasits, 0);

    const QColor zals(0, 128, 0);
    // Quantities are compared with a tolerance: 5 against 5.0004 still counts as equal and gives
    // green, while 4.99 is a real difference and gives red.
    EXPECT_EQ(PasutijumaRindasKrasa(ar({}), {}, 0, 5, 5.0004), zals);
    EXPECT_EQ(PasutijumaRindasKrasa(ar({}), {}, 0, 5, 4.99), QColor(Qt::red));
    // Colour 6 needs three things at once: the colour switched on, "T", and a non-zero third
    // argument. Each of the three lines below takes one away and expects no colour, not the red of
    // differing quantities.
    EXPECT_EQ(PasutijumaRindasKrasa(ar({6}), "T", 1, 0, 5), k.krasa[5]);
    EXPECT_FALSE(PasutijumaRindasKrasa(ar({}), "T", 1, 0, 5).has_value());
    EXPECT_FALSE(PasutijumaRindasKrasa(ar({6}), "F", 1, 0, 5).has_value());
    EXPECT_FALSE(PasutijumaRindasKrasa(ar({6}), "T", 0, 0, 5).has_value());
}

TEST_F(PasutijumiDatiTests, ColourOfAUnitFromTheDatabase) {
    // Only two day columns are filled. ORDER_1 has to arrive at index 0 and ORDER_4 at index 3,
    // and the columns left out have to read as false.
    const int strv = ievietot(
        "INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ORDER_1, ORDER_4) VALUES (:K, 'V', 'T', 'T')", {{"K", k1}});
    const auto d = StruktVienibuDienasNoDb(c());
    ASSERT_TRUE(d(strv).has_value());
    EXPECT_EQ(*d(strv), (std::array<bool, 7>{true, false, false, true, false, false, false}));
    // A key without a row gives nullopt, not seven times false, so the colour rule can tell an
    // unknown unit from one without days.
    EXPECT_FALSE(d(strv + 100).has_value());
}

TEST_F(PasutijumiDatiTests, TemplateInvoiceValues) {
    struct G {
        QString teksts;
        std::array<const char*, 3> termini;
        std::array<double, 3> summas;
        std::array<double, 3> proc; // -1: none
        std::array<const char*, 3> koment;
    };
    // Each text line is one instalment with term, sum, percent and comment between bars. "100,50"
    // with a decimal comma reads as 100.5. An unreadable sum such as "nav" becomes 0, while an
    // unreadable or empty percent becomes no value. Terms stay text, so "1" is accepted as it
    // stands.
    const G g[] = {
        {"01.04.2024|100,50|30|pirmā",
         {"01.04.2024", "", ""},
         {100.5, 0, 0},
         {30, -1, -1},
         {"pirmā", "", ""}},
        {"01.04.2024|100|30|a\n01.05.2024|200|70|b",
         {"01.04.2024", "01.05.2024", ""},
         {100, 200, 0},
         {30, 70, -1},
         {"a", "b", ""}},
        {"1|10|x|a\n2|20||b\n3|nav|5|c", {"1", "2", "3"}, {10, 20, 0}, {-1, -1, 5}, {"a", "b", "c"}},
        {"", {"", "", ""}, {0, 0, 0}, {-1, -1, -1}, {"", "", ""}},
    };
    for (const G& x : g) {
        const auto t = SablonaTermini(x.teksts);
        // There are three places whatever the text holds. Lines that are missing leave theirs
        // empty, as the first and the last case show.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(t[i].termins, QString::fromUtf8(x.termini[i])) << x.teksts.toStdString() << i;
            EXPECT_DOUBLE_EQ(t[i].summa, x.summas[i]) << x.teksts.toStdString() << i;
            // -1 stands in for "no percent", which keeps a missing percent distinct from a genuine
            // 0.
            EXPECT_EQ(t[i].procenti.value_or(-1), x.proc[i]) << x.teksts.toStdString() << i;
            EXPECT_EQ(t[i].komentars, QString::fromUtf8(x.koment[i])) << x.teksts.toStdString() << i;
        }
    }
    // goods never received: the whole sum is profit and there is no markup percent
    const SablonaIepirkums nav = SablonaIepirkumaVertibas(0, 4, 50);
    EXPECT_EQ(nav.IepSumma, 0);
    EXPECT_EQ(nav.BrutoPelna, 50);
    EXPECT_FALSE(nav.UzcenojProc.has_value());
    // Here 10 × 4 = 40 is the purchase sum, 50 - 40 = 10 the profit and 10 / 40 = 25 % the markup.
    const SablonaIepirkums ir = SablonaIepirkumaVertibas(10, 4, 50);
    EXPECT_EQ(ir.IepSumma, 40);
    EXPECT_EQ(ir.BrutoPelna, 10);
    EXPECT_DOUBLE_EQ(ir.UzcenojProc.value_or(-1), 25);
}

TEST_F(PasutijumiDatiTests, RegistryValuesRoundTripAndDefaults) {
    // Read before anything is saved, so these are the defaults. The checks depend on coming ahead
    // of the save further down.
    const PasutijumiIestatijumi tuks = LasitPasutijumiIestatijumus();
    EXPECT_EQ(tuks.LastIsNodala, 1);
    EXPECT_EQ(tuks.LastIsAgents, 1);
    EXPECT_EQ(tuks.LastIsMasina, 1);
    EXPECT_EQ(tuks.TekPZNr, 0);
    EXPECT_TRUE(tuks.Kartiba.isEmpty());
    EXPECT_FALSE(tuks.Height.has_value());
    // The options table holds pointers to members, and an entry may have none. For those that do,
    // the flag is read through the pointer, so an option added to the table is covered without a
    // change here.
    for (const PasutijumuOpcija& o : PasutijumuOpcijas())
        if (o.karodzins) {
            EXPECT_FALSE(tuks.*o.karodzins) << o.vards;
        }

    PasutijumiIestatijumi i;
    i.Kartiba = "KLIENTS ASCENDING";
    i.KartibaO_PRECE = "PRECE DESCENDING";
    i.TekPZNr = 41;
    i.LastIsNodala = 7;
    i.LastIsAgents = 8;
    i.LastIsMasina = 9;
    i.Serija = "AB";
    i.DarijumaVeids = "Līgums";
    // Only some of the flags are set. The check after reading also looks at two that stayed false,
    // which would show a value stored under another flag's name.
    i.RaditRezervets = i.FlagBezPVN = i.StatusLogs = i.DaudzumsMinPasutSolis = true;
    i.Height = 700;
    i.Width = 1200;
    SaglabatPasutijumiIestatijumus(i);
    const PasutijumiIestatijumi r = LasitPasutijumiIestatijumus();
    EXPECT_EQ(r.Kartiba, i.Kartiba);
    EXPECT_EQ(r.KartibaO_PRECE, i.KartibaO_PRECE);
    EXPECT_EQ(r.TekPZNr, 41);
    EXPECT_EQ(r.LastIsNodala, 7);
    EXPECT_EQ(r.LastIsAgents, 8);
    EXPECT_EQ(r.LastIsMasina, 9);
    EXPECT_EQ(r.Serija, "AB");
    EXPECT_EQ(r.DarijumaVeids, QStringLiteral("Līgums"));
    EXPECT_TRUE(r.RaditRezervets && r.FlagBezPVN && r.StatusLogs && r.DaudzumsMinPasutSolis);
    EXPECT_FALSE(r.RaditAlikumu || r.KasesParrekins);
    EXPECT_EQ(r.Height, 700);
    EXPECT_EQ(r.Width, 1200);

    // a saved 0 reads as 1, a mistyped value keeps its default, a width without a height is not read
    reg::RegKey k;
    // The values are changed behind the settings' back, in the key the reading function uses, to
    // imitate entries edited by hand.
    ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\PasutijumiOrder"), false));
    k.writeInteger("LastIsNodala", 0);
    k.writeString("TekPZNr", "nav skaitlis");
    k.writeString("StatusLogs", "jā");
    // Width is still stored as 1200 and yet must come back unset, because the window size is taken
    // only as a pair that begins with the height.
    k.deleteValue("Height");
    const PasutijumiIestatijumi s = LasitPasutijumiIestatijumus();
    EXPECT_EQ(s.LastIsNodala, 1);
    EXPECT_EQ(s.TekPZNr, 0);
    EXPECT_FALSE(s.StatusLogs);
    EXPECT_FALSE(s.Width.has_value());
    // An untouched value is still read, so one bad entry falls back on its own and does not reset
    // the rest.
    EXPECT_EQ(s.LastIsAgents, 8);
}

TEST_F(PasutijumiDatiTests, SalePriceDecimals) {
    // With the second argument true, the result is the number of characters after the point less
    // one: "0.000" gives 3 - 1 = 2 and "0.00" gives 1. Ten places stop at 5. A mask without a
    // point counts as a whole, so "000" gives 2 and an empty one -1. With false the result is 3.
    const std::tuple<QString, bool, int> g[] = {{"0.000", true, 2}, {"0.0000000000", true, 5},
                                                {"", true, -1},     {"0.00", true, 1},
                                                {"000", true, 2},   {"0.000", false, 3}};
    for (const auto& [maska, ir, zimes] : g)
        EXPECT_EQ(PasutijumuCenuZimes(maska, ir), zimes) << maska.toStdString();
    // Nothing is stored yet, so this is the default. After the mask is written below, the same
    // call derives 2 from it.
    EXPECT_EQ(LasitPasutijumuCenuZimes(), 3);
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\ZovadeKlasif"), true));
    k.writeString("PardCenuZimjuSkaits", "0.000");
    EXPECT_EQ(LasitPasutijumuCenuZimes(), 2);
}

TEST_F(PasutijumiDatiTests, KindAndQuantityOptionCommittedAtOnceForEveryone) {
    // A second connection sees only what has been committed, which makes it the witness for the
    // checks in this test.
    auto otra = tdb.connect();
    EXPECT_FALSE(LasitVeidsDaudzums(c()));
    // something uncommitted in the shared transaction stays uncommitted
    const int h = pasutijums("nesaglabāts", QDate(2024, 3, 1));
    // The save has to commit by itself while the order above is still pending on c(). It therefore
    // cannot commit the shared transaction, and the count of 0 below would turn to 1 if it did.
    SaglabatVeidsDaudzums(c(), d.LietotajaDati(), true);
    EXPECT_TRUE(LasitVeidsDaudzums(*otra));
    EXPECT_EQ(db::scalar<int>(*otra, "SELECT COUNT(*) FROM O_PASPAV WHERE ISN = :H", {{"H", h}}), 0);
    EXPECT_EQ(db::scalar<int>(*otra, "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND PIEZIMES = "
                                     "'PAS_VEIDS_DAUDZ=T'"),
              1);
    SaglabatVeidsDaudzums(c(), d.LietotajaDati(), false);
    EXPECT_FALSE(LasitVeidsDaudzums(*otra));
    // After two saves there is still one row, so the second save changed the existing row instead
    // of adding another.
    EXPECT_EQ(db::scalar<int>(*otra, "SELECT COUNT(*) FROM N_ISI2"), 1);
}

TEST_F(PasutijumiDatiTests, CommandStatesByDataSetStateRightsAndHandOver) {
    using S = db::DataSet::State;
    // The values are positional: edit, new, delete, and last the !W right that limits the date.
    // Reordering the members of the structure would silently change what these sets mean.
    const PasutijumuTiesibas visas{true, true, true, false}, bezJauna{true, false, true, false},
        bezDzest{true, true, false, false}, skatit{false, false, false, false}, arW{true, true, true, true};
    struct G {
        const char* kas;
        S stavoklis;
        PasutijumuTiesibas t;
        bool nodots;
        // Jauns, Kopēt, Labot, Dzēst, Saglabāt, date (-1 keeps)
        std::array<int, 6> galva;
        // Jauns, Labot, Dzēst, Saglabāt, No saraksta, Dzēst ja atlikums
        std::array<int, 6> rindas;
    };
    // A handed-over order can still be copied and does not block a new one, but its own header and
    // all line commands are locked. Copying and adding from the list go with the right to create,
    // and the last line command needs both the create and the delete right. While a header is
    // being edited or inserted, only saving remains. !W closes the date on an edit but leaves it
    // open on a new order.
    const G g[] = {
        {"visas", S::Browse, visas, false, {1, 1, 1, 1, 0, -1}, {1, 1, 1, 0, 1, 1}},
        {"nodots", S::Browse, visas, true, {1, 1, 0, 0, 0, -1}, {0, 0, 0, 0, 0, 0}},
        {"bez jauna", S::Browse, bezJauna, false, {0, 0, 1, 1, 0, -1}, {0, 1, 1, 0, 0, 0}},
        {"bez dzēšanas", S::Browse, bezDzest, false, {1, 1, 1, 0, 0, -1}, {1, 1, 0, 0, 1, 0}},
        {"skatītājs", S::Browse, skatit, false, {0, 0, 0, 0, 0, -1}, {0, 0, 0, 0, 0, 0}},
        {"labo", S::Edit, visas, false, {0, 0, 0, 0, 1, 1}, {0, 0, 0, 1, 0, 0}},
        {"labo ar !W", S::Edit, arW, false, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 1, 0, 0}},
        {"jauns ar !W", S::Insert, arW, false, {0, 0, 0, 0, 1, 1}, {0, 0, 0, 1, 0, 0}},
    };
    for (const G& x : g) {
        const PasutijumaPoguStavoklis p = PasutijumaPogas(x.stavoklis, x.t, x.nodots);
        // The date's state is optional: no value means that the control is left as it is, which
        // the table writes as -1.
        const std::array<int, 6> galva = {p.Jauns, p.Kopet,    p.Labot,
                                          p.Dzest, p.Saglabat, p.Datums ? int(*p.Datums) : -1};
        EXPECT_EQ(galva, x.galva) << x.kas;
        // The menus for new orders follow only the browse state and the right to create. The
        // hand-over does not matter, because it concerns the current order.
        EXPECT_EQ(p.JaunuIzvelnes, x.stavoklis == S::Browse && x.t.VarJauns) << x.kas;
        const PrecuPoguStavoklis r = PrecuPogas(x.stavoklis, x.t, x.nodots);
        const std::array<int, 6> rindas = {r.Jauns,    r.Labot,      r.Dzest,
                                           r.Saglabat, r.NoSaraksta, r.DzestJaAtlikums};
        EXPECT_EQ(rindas, x.rindas) << x.kas;
    }
    // handed over: a sent date with a day, or an identifier
    EXPECT_FALSE(IrNodotsD365(db::Value(), {}));
    // An identifier of blanks counts as empty.
    EXPECT_FALSE(IrNodotsD365(db::Value(), "  "));
    EXPECT_TRUE(IrNodotsD365(db::Value(), "D-1"));
    EXPECT_TRUE(IrNodotsD365(QDateTime(QDate(2024, 3, 1), QTime(9, 0)), {}));
    // 30 December 1899 is day zero of the date format, so this value holds a time but no day and
    // does not count as sent.
    EXPECT_FALSE(IrNodotsD365(QDateTime(QDate(1899, 12, 30), QTime(9, 0)), {}));
}

} // namespace

namespace {

TEST_F(PasutijumiDatiTests, TemplateInvoiceRowsCarryTermsAndPurchaseValues) {
    const int sanemta = prece("S1");
    const int nekad = prece("N1");
    // The purchase price used below is the net one: 8 less 50 % is 4.
    sanemt(sanemta, nodA, 10, QDate(2024, 2, 1), "F", 8, -50); // bought at 8 less 50 %
    // The terms belong to the order and are stored as one text with a line per instalment. The
    // template splits them into numbered fields, and the third group stays empty here.
    const int h = pasutijums("T-1", QDate(2024, 3, 1), "APMNOTTERMINI=:T",
                             {{"T", QStringLiteral("01.04.2024|60|60|pirmā\n01.05.2024|40|40|otrā")}});
    rinda(h, sanemta, 5, 10);
    rinda(h, nekad, 2, 25, -20);
    db::DataSet s(c());
    // The data set is prepared first and opened for an order afterwards; the calls are kept in
    // this order.
    SagatavotSablonu(s);
    AtvertSablonu(s, h);
    ASSERT_EQ(s.count(), 2);
    s.first();
    EXPECT_EQ(s.field(u"DalTermins_2").asString(), QStringLiteral("01.05.2024"));
    EXPECT_EQ(s.field(u"DalSumma_1").asDouble(), 60);
    EXPECT_EQ(s.field(u"DalKoment_2").asString(), QStringLiteral("otrā"));
    EXPECT_TRUE(s.field(u"DalTermins_3").asString().isEmpty());
    EXPECT_TRUE(s.field(u"DalProc_3").isNull());
    // For 5 pieces at 10 the sale is 50 and the purchase 5 × 4 = 20, which leaves 30 profit, and
    // 30 / 20 is a markup of 150 %.
    EXPECT_DOUBLE_EQ(s.field(u"IepCena").asDouble(), 4);
    EXPECT_DOUBLE_EQ(s.field(u"IepSumma").asDouble(), 20);
    EXPECT_DOUBLE_EQ(s.field(u"BrutoPelna").asDouble(), 30);
    EXPECT_DOUBLE_EQ(s.field(u"UzcenojProc").asDouble(), 150);
    s.next();
    // never received: no purchase price, the whole sum is profit, no markup
    EXPECT_DOUBLE_EQ(s.field(u"IepCena").asDouble(), 0);
    // 2 × 25 less 20 % is 40, and with no purchase sum to subtract all of it is profit. The markup
    // must be null and not 0, which would read as goods sold at cost.
    EXPECT_DOUBLE_EQ(s.field(u"BrutoPelna").asDouble(), 40);
    EXPECT_TRUE(s.field(u"UzcenojProc").isNull());
}

} // namespace

namespace {

TEST_F(PasutijumiDatiTests, ImportFileDialogAsTheCallerSetsIt) {
    // Answers the dialogs from a prepared list and records what was asked, so no window opens
    // during the test.
    ui::ScriptedFiles faili;
    TPasutijumiDati dati(c());
    dati.GetImportFile.Title = QStringLiteral("Pasūtījumu imports");
    dati.GetImportFile.Filter = QStringLiteral("CSV faili|*.csv");
    dati.GetImportFile.DefaultExt = QStringLiteral("csv");
    // The first answer has no extension, so the result must gain ".csv" from DefaultExt. The
    // second is empty, which stands for a cancelled dialog, and no extension may be added to it.
    faili.answers = {mape.filePath("pasutijums"), QString()};
    EXPECT_EQ(dati.GetImportFile.Execute(), mape.filePath("pasutijums.csv"));
    ASSERT_EQ(faili.asked.size(), 1u);
    EXPECT_EQ(faili.asked[0].title, QStringLiteral("Pasūtījumu imports"));
    EXPECT_EQ(faili.asked[0].filter, QStringLiteral("CSV faili|*.csv"));
    EXPECT_TRUE(dati.GetImportFile.Execute().isEmpty());
}

} // namespace

namespace {

// The list's default order and the orders that title clicks make on the number, dates, series, client
// and key are read along an index, so a page of a large register needs no sort of the table.
TEST_F(PasutijumiDatiTests, ListOrdersReadAnIndex) {
    // The rows get different numbers, dates three days apart and seven series, so the indexes have
    // distinct values to work with.
    c().executeImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300) DO BEGIN "
                       "INSERT INTO O_PASPAV (NR_PAVADZ, PZ_SERIJA, DATUMS, DAT_PIEGADE, ISKLIENT, "
                       "ISNODALA, ISAGENTS, ISAPMAKSVEIDS) VALUES (:I, 'S' || MOD(:I, 7), "
                       "CAST('01.01.2022' AS TIMESTAMP) + :I * 3, CAST('01.01.2022' AS TIMESTAMP) "
                       "+ :I * 3 + 2, %1, %2, %3, %4); I = I + 1; END END")
            .arg(k1)
            .arg(nodA)
            .arg(agents)
            .arg(apmaksa));
    // The rows are committed before the statistics are refreshed, and the refresh is committed
    // before plans are read. The optimiser chooses by these statistics, so stale ones could lead
    // it to another plan.
    commit();
    AtjaunotIndeksuStatistiku(c(), "O_PASPAV");
    commit();
    // Makes the sort text as the grid would, by one click or by two, so the index is checked for
    // the text that users actually produce.
    const auto klikss = [](const char* lauks, bool otrs) {
        const QString a = PasutijumuKartibaPecKlikska(QString::fromLatin1(lauks), {});
        return otrs ? PasutijumuKartibaPecKlikska(QString::fromLatin1(lauks), a) : a;
    };
    const struct {
        QString kartiba;
        const char* indekss;
    } gadijumi[] = {
        {QString(), ""},
        {klikss("DATUMS", false), "O_PASPAV_DATUMS_NR"},
        {klikss("DATUMS", true), "O_PASPAV_DATUMS_NR_DESC"},
        {klikss("NR_PAVADZ", false), "O_PASPAV_NR_KARTOT"},
        {klikss("NR_PAVADZ", true), "O_PASPAV_NR_KARTOT_DESC"},
        {klikss("PZ_SERIJA", false), "O_PASPAV_SERIJA_NR"},
        {klikss("DAT_PIEGADE", true), "O_PASPAV_PIEGADE_NR_DESC"},
        {klikss("KLIENTS", false), "O_PASPAV_KL_GNOS"},
        {klikss("KLIENTS", true), "O_PASPAV_KL_GNOS_DESC"},
        {klikss("ISN", true), "O_PASPAV_ISN_DESC"},
    };
    for (const auto& g : gadijumi) {
        db::Params p;
        const QString sql = PasutijumuSarakstaSql(PasutijumuSarakstaNosacijums({}, {}), 1,
                                                  PasutijumuKartiba(g.kartiba), false, false, p);
        // Compares the name of the index that serves the sort. A change to a sort expression, such
        // as the padding length, stops it from matching its index and shows up here.
        EXPECT_EQ(KartibasIndekss(c(), sql), g.indekss) << g.kartiba.toStdString();
    }
    // the client's copy follows a renamed client
    izpildit("UPDATE N_KLIENT SET GNOS = 'Zeta' WHERE ISN = :K", {{"K", k1}});
    // The update touches only N_KLIENT, and nothing in between refreshes the orders, so the copied
    // name has to be kept in step by the database itself. Otherwise the client sort would follow
    // old names.
    EXPECT_EQ(
        db::scalar<QString>(c(), "SELECT FIRST 1 KL_GNOS FROM O_PASPAV WHERE ISKLIENT = :K", {{"K", k1}}),
        QStringLiteral("Zeta"));
}

} // namespace

namespace {

TEST_F(PasutijumiDatiTests, HeaderInsertTakesItsKeyFromTheInsertAndShowsTheJoinedNames) {
    TPasutijumiDati dati(c());
    db::DataSet& g = dati.O_PAVADZ;
    db::Params p;
    g.setSelectSql(PasutijumuSarakstaSql(PasutijumuSarakstaNosacijums({}, {}), 1, {}, false, false, p));
    for (const auto& [n, v] : p.items())
        g.setParam(n, v);
    g.open();
    // Inserted after the list was opened, so a key worked out from the rows on screen would
    // already be taken.
    const int citur = pasutijums("cits", QDate(2024, 3, 1)); // the generator moves meanwhile
    g.append();
    // Only keys and plain values are set. Agent and payment kind are needed because the list joins
    // them, and the row could not be read back through it without them.
    for (const auto& [lauks, v] :
         std::initializer_list<std::pair<const char16_t*, db::Value>>{{u"NR_PAVADZ", QStringLiteral("J-1")},
                                                                      {u"DATUMS", QDate(2024, 3, 2)},
                                                                      {u"ISKLIENT", k2},
                                                                      {u"ISNODALA", nodB},
                                                                      {u"ISAGENTS", agents},
                                                                      {u"ISAPMAKSVEIDS", apmaksa},
                                                                      {u"PIEGADPIRCEJS", 2}})
        g.field(lauks).setValue(v);
    g.post();
    const int isn = g.field(u"ISN").asInt();
    EXPECT_GT(isn, citur);
    EXPECT_EQ(
        db::scalar<QString>(c(), "SELECT NR_PAVADZ FROM O_PASPAV WHERE ISN = :H", {{"H", isn}}).trimmed(),
        QStringLiteral("J-1"));
    // The names were never assigned, so they show that post reads the row again with its joins.
    // The status was left unset as well and gives the text for an unknown one.
    EXPECT_EQ(g.field(u"KLIENTS").asString(), QStringLiteral("Beta SIA"));
    EXPECT_EQ(g.field(u"NODALA").asString(), QStringLiteral("Veikals B"));
    EXPECT_EQ(g.field(u"SHATKRFLAG").asString(), QStringLiteral("Nezināms statuss"));
}

TEST_F(PasutijumiDatiTests, ReceivedInvoiceNamesTheOrderOnlyBetweenBars) {
    struct G {
        const char* komentars;
        bool paslepj;
    };
    // The number has to stand whole between two bars: 12 is not found in "|123|" or "|012|", and a
    // missing bar on either side means no match.
    const G g[] = {{"|12|", true},   {"pas. |12| no 5.3.", true},
                   {"|123|", false}, {"|012|", false},
                   {"12", false},    {"|12", false},
                   {"", false}};
    PasutijumuFiltrs f;
    f.chkBezSanRekiniem = true;
    // The vehicle matters here, because a received invoice is matched to the order through the
    // vehicle's payer, client k1.
    pasutijums("12", QDate(2024, 3, 1), "ISMASINA=:M", {{"M", masina}});
    // another payer's invoice never hides it
    ievietot("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, KOMENTARS) VALUES (:K, :N, '|12|')",
             {{"K", k2}, {"N", nodA}});
    for (const G& x : g) {
        const int w = ievietot("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, KOMENTARS) VALUES (:K, :N, :T)",
                               {{"K", k1}, {"N", nodA}, {"T", QString::fromUtf8(x.komentars)}});
        // There is just one order, so an empty list means that the invoice hid it.
        EXPECT_EQ(saraksts(f).isEmpty(), x.paslepj) << x.komentars;
        // Removed before the next case, otherwise a matching invoice would keep the order hidden
        // for the cases after it.
        izpildit("DELETE FROM O_PAVADZ WHERE ISN = :W", {{"W", w}});
    }
    // the list of attached orders, whose numbers share their bars, and a comment edited afterwards
    const int w =
        ievietot("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, PIESAIST_PASUT) VALUES (:K, :N, '|11|12|13|')",
                 {{"K", k1}, {"N", nodA}});
    EXPECT_TRUE(saraksts(f).isEmpty());
    // Taking 12 out of the attached list brings the order back, and 'x|12' lacks the closing bar.
    // The next update adds it and hides the order again, so the match follows later edits as well
    // as inserts.
    izpildit("UPDATE O_PAVADZ SET PIESAIST_PASUT = '|11|13|', KOMENTARS = 'x|12' WHERE ISN = :W", {{"W", w}});
    EXPECT_FALSE(saraksts(f).isEmpty());
    izpildit("UPDATE O_PAVADZ SET KOMENTARS = 'x|12|' WHERE ISN = :W", {{"W", w}});
    EXPECT_TRUE(saraksts(f).isEmpty());
}

TEST_F(PasutijumiDatiTests, ModifyKeepsTheColumnsTheDataSetsDoNotHold) {
    // Neither of these columns is in the list query, so the data set cannot know their values. An
    // update that wrote every column of the table would clear them.
    const int h = pasutijums("M-1", QDate(2024, 3, 1), "CITAS_IZM=7.5, PIEG_LAIKS='rītā'");
    const int prece = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('P', 'P1')");
    const int r = rinda(h, prece, 2);
    izpildit("UPDATE O_PASPRC SET VAL_KURSS=1.25, ISPASPRC_SAIST=99, PIEZIMES2='otrās' WHERE ISN=:R",
             {{"R", r}});
    commit();
    TPasutijumiDati dati(c());
    dati.AtvertRindas(h, {});
    dati.O_PRECE.edit();
    dati.O_PRECE.field(u"DAUDZUMS").setValue(3.0);
    dati.O_PRECE.post();
    // Joining with || gives null as soon as one part is null, so a single lost column spoils the
    // whole text. Only the quantity may differ from before, 3 instead of 2.
    EXPECT_EQ(db::scalar<QString>(c(),
                                  "SELECT VAL_KURSS || '|' || ISPASPRC_SAIST || '|' || PIEZIMES2 || '|' || "
                                  "DAUDZUMS FROM O_PASPRC WHERE ISN=:R",
                                  {{"R", r}}),
              QStringLiteral("1.250000000000000|99|otrās|3.000000000000000"));
    PasutijumuFiltrs f;
    db::Params p;
    dati.O_PAVADZ.setSelectSql(
        PasutijumuSarakstaSql(PasutijumuSarakstaNosacijums(f, {}), 1, {}, false, false, p));
    for (const auto& [n, v] : p.items())
        dati.O_PAVADZ.setParam(n, v);
    dati.O_PAVADZ.open();
    // The order is the only one in the list, and this makes sure that the edit below lands on it.
    ASSERT_EQ(dati.O_PAVADZ.field(u"ISN").asInt(), h);
    dati.O_PAVADZ.edit();
    dati.O_PAVADZ.field(u"APMNOTEIKUMI").setValue(QStringLiteral("30 dienas"));
    dati.O_PAVADZ.post();
    EXPECT_EQ(
        db::scalar<QString>(c(),
                            "SELECT CITAS_IZM || '|' || PIEG_LAIKS || '|' || APMNOTEIKUMI FROM O_PASPAV "
                            "WHERE ISN=:H",
                            {{"H", h}}),
        QStringLiteral("7.500000000000000|rītā|30 dienas"));
}

} // namespace
