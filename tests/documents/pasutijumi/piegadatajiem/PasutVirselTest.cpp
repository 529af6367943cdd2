/*
 * Checks the data code for ordering from the assortment: the list of goods with sales and stock
 * figures, the suggested quantity, the check of a typed quantity, the store of approved
 * quantities, and the writing of the order. The fixture puts three products into department A's
 * assortment; tests then change goods or add movements and read the list with VirselSaraksts.
 * VirselVeidotPasutijumu takes that list with the approved quantities and either returns a refusal
 * text in kluda or writes a header with its lines. The order tests fix the current time in Tagad,
 * since the deadline is judged by it.
 */
#include "common/data/MainFormDati.h"
#include "documents/pasutijumi/piegadatajiem/PasutVirselDati.h"
#include "platform/db/Query.h"
#include "tests/documents/pasutijumi/piegadatajiem/PiegadatajuVide.h"

// Department A's assortment holds X and Y of supplier 2 and Z of none; a forecast group.
class PasutVirsel : public PiegadatajuVide {
protected:
    void SetUp() override {
        PiegadatajuVide::SetUp();
        // The group has SORTIM_PAS_PROGN 1, without which no quantity is suggested. The assortment
        // rows below, with FLAG 2, hold a product's ISN in ISPRGRUPA_PRECE.
        grupa = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT, SORTIM_PAS_PROGN) VALUES ('Dzērieni', 0, 1)");
        izpildit("UPDATE N_KLPREC SET ISPRGRUPA=:G WHERE ISN IN (:X, :Y, :Z)",
                 {{"G", grupa}, {"X", px}, {"Y", py}, {"Z", pz}});
        for (int p : {px, py, pz})
            izpildit("INSERT INTO O_SORTIMENTS (FLAG, ISPRGRUPA_PRECE, ISNODALA) VALUES (2, :P, :N)",
                     {{"P", p}, {"N", nodA}});
        commit();
    }
    SortimVirselAtlase atlase() {
        SortimVirselAtlase a;
        a.Nodala = nodA;
        a.Klients = k2;
        a.No = QDate(2026, 11, 1);
        a.Lidz = QDate(2026, 11, 29); // four weeks
        return a;
    }
    static QStringList preces(const std::vector<SortimVirselRinda>& r) {
        QStringList t;
        for (const SortimVirselRinda& x : r)
            t << x.EAN;
        return t;
    }
    int grupa = 0;
};

TEST_F(PasutVirsel, ListLogisticsChoicesAndFigures) {
    const int dep = prece("DEP-9");
    izpildit("UPDATE N_KLPREC SET IEKSLOGISTS_FLAG=1, GNOS='Zelts' WHERE ISN=:Z", {{"Z", pz}});
    izpildit(
        "UPDATE N_KLPREC SET FAKT_PIEG_VEIDS='Auto', AKCIJAS_VEIDS_1=' iztirgojam atlikumus ' WHERE ISN=:X",
        {{"X", px}});
    izpildit("UPDATE N_KLPREC SET NEWIEPCENA=0.1 WHERE ISN=:D", {{"D", dep}});
    // X: sold 40 in November (4 marked down), received 10 and moved in 10, ordered last on the 22nd
    pardot(px, nodA, 40, QDate(2026, 11, 10));
    izpildit("UPDATE O_PRCOUT SET DAUDZUMS_NOCEN=4 WHERE ISPRECE=:X", {{"X", px}});
    sanemtNo(k2, px, nodA, 10, QDate(2026, 11, 5));
    // A transfer from B into A counts as delivered to A: 10 received and 10 moved give Piegadatais
    // 20. Its date is a day before the order's, so PedDatums shows the order.
    const int pv = ievietot("INSERT INTO O_PARPAV (DATUMS, ISNODALANO, ISNODALAUZ) VALUES (:D, :B, :A)",
                            {{"D", QDate(2026, 11, 21)}, {"B", nodB}, {"A", nodA}});
    izpildit("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS) VALUES (:H, :X, 10)",
             {{"H", pv}, {"X", px}});
    // The flag is NULL and not 'F': in SQL an = or <> comparison with NULL is never true, so a
    // plain test of the flag would lose this order.
    const int o = pasutijums("V1", QDate(2026, 11, 22), "ISNODALA=:N, WEB_PASUTIJUMS=NULL", {{"N", nodA}});
    rinda(o, px, 7);
    const int web = pasutijums("V2", QDate(2026, 11, 25), "ISNODALA=:N, WEB_PASUTIJUMS='T'", {{"N", nodA}});
    rinda(web, px, 99); // an e-shop order is no last order
    izpildit("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS, MAKSIMUMS) VALUES (:X, :N, 3, 50)",
             {{"X", px}, {"N", nodA}});
    atlikumi();

    std::vector<SortimVirselRinda> r = VirselSaraksts(c(), atlase());
    EXPECT_EQ(preces(r), (QStringList{"X-1", "Y-2"}));
    const SortimVirselRinda& x = r[0];
    EXPECT_DOUBLE_EQ(x.Realizets, 40);
    EXPECT_DOUBLE_EQ(x.RealizNocenots, 4);
    EXPECT_DOUBLE_EQ(x.Piegadatais, 20);
    // the order of 7 with an empty web flag came after the transfer in; the web order does not count
    EXPECT_DOUBLE_EQ(x.PedPasut, 7);
    EXPECT_EQ(x.PedDatums, QDate(2026, 11, 22));
    EXPECT_DOUBLE_EQ(x.ShMinimums, 3);
    EXPECT_DOUBLE_EQ(x.ShMaksimums, 50);
    EXPECT_EQ(x.ShAkcijasVeids1, QString());
    // 40 over four weeks × 1.5 less the stock, below 0 after selling more than came in
    EXPECT_LT(x.ATLIKUMS, 0);
    EXPECT_DOUBLE_EQ(x.Daudzums, 15 - x.ATLIKUMS);

    // an internal logistics provider gets the goods marked for it, whoever supplies them
    SortimVirselAtlase a = atlase();
    a.Klients = k3;
    a.IeksLogisti = QStringLiteral("|%1|").arg(k3);
    EXPECT_EQ(preces(VirselSaraksts(c(), a)), QStringList{"Z-3"});
    a = atlase();
    a.FaktPiegVeidi = QStringList{"Auto  "};
    EXPECT_EQ(preces(VirselSaraksts(c(), a)), QStringList{"X-1"});
    a = atlase();
    a.PrGrupas = {grupa + 1000};
    EXPECT_TRUE(VirselSaraksts(c(), a).empty());
    a = atlase();
    a.Kategorijas = {0};
    EXPECT_EQ(VirselSaraksts(c(), a).size(), 2u);
    // a stored sort that is not the window's own falls back to the default
    a = atlase();
    a.Kartiba = QStringLiteral("G.GNOS; DELETE FROM N_KLPREC");
    EXPECT_EQ(VirselSaraksts(c(), a).size(), 2u);
    // A known sort is matched whatever its letter case and comes back in the form with alias G.
    EXPECT_EQ(VirselKartiba(QStringLiteral("n_klprec.gnos")), QStringLiteral("G.GNOS"));
}

TEST_F(PasutVirsel, SuggestionsAsATable) {
    // The suggestion is sales per week times 1.5 less the stock: 28 days are four weeks, so 40
    // sold gives 15. apalosana 1 fits this to boxes and 2 to pallets, so 15 becomes 18 with boxes
    // of 6 and 20 with a pallet of 20. One piece sold gives 0.375, which is below 2, and MIN_PASUT
    // is returned as it stands.
    struct Gadijums {
        int progn;
        double realizets, atlikums, min, kaste, palete;
        bool gabals;
        int apalosana, dienas;
        double ieteikums;
    } const gadijumi[] = {
        {1, 40, 0, 0, 0, 0, false, 0, 28, 15},  // 40 / 4 × 1.5
        {1, 40, 0, 0, 6, 0, false, 1, 28, 18},  // boxes of 6
        {1, 40, 0, 0, 0, 20, false, 2, 28, 20}, // a pallet
        {1, 1, 0, 5, 0, 0, false, 0, 28, 5},    // need below 2: the minimal order
        {1, 1, 0, 0, 0, 0, false, 0, 28, 0},    // ... which is 0
        {1, 8, 0.4, 0, 0, 0, true, 0, 28, 3},   // 2.6 up to whole pieces
        {1, 40, 0, 0, 0, 0, false, 0, 6, 0},    // under a week: no forecast, no division by zero
        {0, 40, 0, 0, 0, 0, false, 0, 28, 0},   // the group does not forecast
        {1, 40, 0, 20, 0, 0, false, 0, 28, 20}, // raised to the minimal order
    };
    for (const Gadijums& g : gadijumi) {
        SortimVirselRinda r;
        r.SORTIM_PAS_PROGN = g.progn;
        r.Realizets = g.realizets;
        r.ATLIKUMS = g.atlikums;
        r.MIN_PASUT = g.min;
        r.SKKASTE = g.kaste;
        r.SKPALETE = g.palete;
        r.GABALPRECE = g.gabals;
        const QDate no(2026, 11, 1);
        EXPECT_DOUBLE_EQ(VirselIeteikums(r, no, no.addDays(g.dienas), g.apalosana), g.ieteikums)
            << g.realizets << " " << g.apalosana << " " << g.dienas;
    }
}

TEST_F(PasutVirsel, QuantityChecksAndTheApprovedTable) {
    SortimVirselRinda r;
    r.SKKASTE = 10;
    // With boxes of 10, 4 pieces pass but 6 call for the full box; above one box, 25 is refused
    // and 30 passes as a multiple. Zero and negative quantities give no message.
    struct Gadijums {
        double q;
        const char* kluda;
    } const kastes[] = {{4, ""},
                        {6, "Obligāti jāņem pilns iepakojums - 10"},
                        {25, "Drīkst pasūtīt tikai pilnus iepakojumus !!!\nVienā iepakojumā ir 10 gab."},
                        {30, ""},
                        {0, ""},
                        {-3, ""}};
    for (const Gadijums& g : kastes)
        EXPECT_EQ(VirselDaudzumaKluda(r, g.q), QString::fromUtf8(g.kluda)) << g.q;
    r = {};
    r.MIN_PASUT = 5;
    r.ShMaksimums = 20;
    r.SKPALETE = 100;
    EXPECT_EQ(VirselDaudzumaKluda(r, 4), "Daudzums nedrīkst būt mazāks par MIN !!!");
    EXPECT_EQ(VirselDaudzumaKluda(r, 21), "Daudzums nedrīkst pārsniegt MAX pasūtījumu !!!");
    // A maximum of 0 means no limit, so 60 meets only the pallet rule.
    r.ShMaksimums = 0;
    EXPECT_EQ(VirselDaudzumaKluda(r, 60), "Obligāti jāņem pilna palete - 100");

    // the quantity box: steps of the minimal order up to the maximum, or the approved quantity alone
    r = {};
    r.MIN_PASUT = 6;
    r.MAX_PASUT = 20;
    int izv = -1;
    // Steps of 6 stop at 18, as 24 would pass the maximum of 20, and izv gets the index of the
    // approved 12.
    EXPECT_EQ(VirselDaudzumuIzvele(r, 12, true, izv), (QStringList{"0.000", "6.000", "12.000", "18.000"}));
    EXPECT_EQ(izv, 2);
    // Without a maximum the box holds 0 and fifty steps. The approved 7 is no multiple of 6, so
    // izv falls back to the first entry.
    r.MAX_PASUT = 0;
    EXPECT_EQ(VirselDaudzumuIzvele(r, 7, true, izv).size(), 51);
    EXPECT_EQ(izv, 0);
    EXPECT_EQ(VirselDaudzumuIzvele(r, 7, false, izv), QStringList{"7.000"});

    // The second argument picks the action: 3 stores a suggestion only for a product that has no
    // quantity yet, 1 stores an approved quantity over what is there, and 2 reads, giving 0 for an
    // unknown product.
    VirselDaudzumi d;
    EXPECT_DOUBLE_EQ(d.Atmina(px, 3, 6), 6);
    EXPECT_DOUBLE_EQ(d.Atmina(px, 3, 9), 0); // a later suggestion leaves the approved one alone
    EXPECT_DOUBLE_EQ(d.Atmina(px, 1, 4), 4);
    EXPECT_DOUBLE_EQ(d.Atmina(px, 2), 4);
    EXPECT_DOUBLE_EQ(d.Atmina(py, 2), 0);
    for (int i = 0; i < 6000; ++i) // no slot limit
        d.Atmina(100000 + i, 1, 1);
    // The 6000 new keys and px; reading py above added no entry.
    EXPECT_EQ(d.Skaits(), 6001);
    EXPECT_DOUBLE_EQ(d.Atmina(105999, 2), 1);
}

TEST_F(PasutVirsel, TheOrderWithDepositLinesAndItsRefusals) {
    const int dep = prece("DEP-9");
    izpildit("UPDATE N_KLPREC SET NEWIEPCENA=0.1 WHERE ISN=:D", {{"D", dep}});
    // X brings a deposit line, whose quantity is expected to follow the 4 ordered, not 4 × 0.5 =
    // 2.
    izpildit("UPDATE N_KLPREC SET NEWIEPCENA=1.25, ISDEPOZITATARA=:D, DEPOZITATARADAUDZUMS=0.5 WHERE ISN=:X",
             {{"D", dep}, {"X", px}});
    // ISDEPOZITATARA 1 stands for no deposit: Y gets no such line in the order below.
    izpildit("UPDATE N_KLPREC SET NEWIEPCENA=2, ISDEPOZITATARA=1 WHERE ISN=:Y", {{"Y", py}});
    // Friday 18.12.2026 orders, delivered on Monday (weekly, day 1)
    ievietot(
        "INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS, NODALAS, PIEGAD_VEIDS, "
        "PIEG_TERMINS_FLAG, PIEGADE) VALUES (:K, 2, 5, '10:00', :N, 'Auto', 2, 1)",
        {{"K", k2}, {"N", QStringLiteral("|%1|").arg(nodA)}});
    pasutijums("300", QDate(2026, 1, 1)); // a number in use is skipped
    commit();
    std::vector<SortimVirselRinda> r = VirselSaraksts(c(), atlase());
    ASSERT_EQ(preces(r), (QStringList{"X-1", "Y-2"}));
    // This d hides the fixture's d, which is why the calls below write this->d.
    VirselDaudzumi d;
    d.Atmina(px, 1, 4);
    d.Atmina(py, 1, 3);
    VirselPasutijums p;
    p.Nodala = nodA;
    p.Klients = k2;
    p.Datums = QDate(2026, 12, 18);
    p.Termins = QDate(2026, 12, 19);
    p.GrafiksISN = QStringLiteral("77");
    p.PiegadVeids = QStringLiteral("Auto");
    p.PasutLaiks = QStringLiteral("10:00");
    p.NakPasutDatums = p.Datums;
    // Half an hour past PasutLaiks on the order day itself, so the deadline refuses; 09:00 further
    // down passes it.
    p.Tagad = QDateTime(QDate(2026, 12, 18), QTime(10, 30));
    int tek = 300;

    // the deadline has passed on the day; the current row of another supplier
    VirselRezultats x = VirselVeidotPasutijumu(c(), this->d.LietotajaDati(), p, r, 0, d, tek);
    EXPECT_EQ(x.kluda, "Pasūtījuma termiņš ir nokavēts !!!");
    p.Tagad = QDateTime(QDate(2026, 12, 18), QTime(9, 0));
    std::vector<SortimVirselRinda> cits = r;
    cits[1].ISPRKLIENT = k3;
    EXPECT_EQ(VirselVeidotPasutijumu(c(), this->d.LietotajaDati(), p, cits, 1, d, tek).kluda,
              "Preču saraksts neatbilst konkrētā piegādātāja/loģistikas nodrošinātāja pasūtāmām precēm!!!");
    EXPECT_EQ(pasutijumuSkaits(), 1);

    x = VirselVeidotPasutijumu(c(), this->d.LietotajaDati(), p, r, 0, d, tek);
    ASSERT_TRUE(x.kluda.isEmpty()) << x.kluda.toStdString();
    EXPECT_EQ(x.numurs, "301");
    // 300 is taken, 301 is used, and tek is left at the next number to try.
    EXPECT_EQ(tek, 302);
    // The shop's delivery day comes from the schedule: the first Monday after Friday the 18th. The
    // typed Termins of the 19th goes into DAT_PIEGADE instead.
    EXPECT_EQ(x.PiegadeVeikala, QDate(2026, 12, 21));
    db::Query q(
        c(), "SELECT ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, CENA FROM O_PASPRC WHERE ISPASPAV=:H ORDER BY ISN");
    q.setParam(u"H", x.isn);
    QStringList l;
    // Reading by ISN gives the order of insertion, so the deposit line must directly follow its
    // product.
    for (q.open(); !q.eof(); q.next())
        l << QStringLiteral("%1 %2 %3 %4")
                 .arg(q.field(0).asInt() == px   ? "X"
                      : q.field(0).asInt() == py ? "Y"
                                                 : "D")
                 .arg(q.field(1).asDouble())
                 .arg(q.field(2).asDouble())
                 .arg(q.field(3).asDouble());
    EXPECT_EQ(l, (QStringList{"X 4 4 1.25", "D 4 4 0.1", "Y 3 3 2"}));
    db::Query h(c(),
                "SELECT APMNOTEIKUMI, PIEGADPIRCEJS, PZ_BLOK, DAT_PIEGADE, PIEGADE_VEIKALA FROM O_PASPAV "
                "WHERE ISN=:H");
    h.setParam(u"H", x.isn);
    h.open();
    EXPECT_EQ(h.field(0).asString(), "77");
    EXPECT_EQ(h.field(1).asInt(), 1);
    EXPECT_EQ(h.field(2).asString(), "T");
    EXPECT_EQ(h.field(3).asDate(), QDate(2026, 12, 19));
    EXPECT_EQ(h.field(4).asDate(), QDate(2026, 12, 21));
    h.close();

    // the same schedule row again; a locked day
    EXPECT_EQ(VirselVeidotPasutijumu(c(), this->d.LietotajaDati(), p, r, 0, d, tek).kluda,
              "Šāds pasūtījums klientam jau ir izveidots!!!");
    // Another schedule key avoids the duplicate refusal, leaving the locked day as the reason.
    p.GrafiksISN = QStringLiteral("78");
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", p.Datums}});
    EXPECT_EQ(VirselVeidotPasutijumu(c(), this->d.LietotajaDati(), p, r, 0, d, tek).kluda,
              "Datums ir bloķēts, datus ievadīt nedrīkst !!!");
    EXPECT_EQ(pasutijumuSkaits(), 2);
}

// A line the database refuses leaves no header behind.
TEST_F(PasutVirsel, ARefusedLineLeavesNothing) {
    std::vector<SortimVirselRinda> r = VirselSaraksts(c(), atlase());
    VirselDaudzumi d;
    d.Atmina(px, 1, 4);
    d.Atmina(py, 1, 3);
    // Firebird carries out such DDL at commit, so the exception is committed before the trigger
    // that names it, and the trigger before the order is written.
    izpildit("CREATE EXCEPTION VIRSEL_TESTS 'atteikts'");
    commit();
    // Only Y's line is refused. X comes first in the list, so the header and X's line are already
    // written when the error comes, and the count below shows that the header is gone again.
    izpildit(
        QStringLiteral("CREATE TRIGGER VIRSEL_TESTS_BI FOR O_PASPRC BEFORE INSERT AS BEGIN IF (NEW.ISPRECE = "
                       "%1) THEN EXCEPTION VIRSEL_TESTS; END")
            .arg(py));
    commit();
    VirselPasutijums p;
    p.Nodala = nodA;
    p.Klients = k2;
    p.Datums = QDate(2026, 12, 18);
    p.Tagad = QDateTime(p.Datums, QTime(9, 0));
    int tek = 10;
    // A database error comes out as an exception, not as a text in kluda, and tek keeps its 10, so
    // the number is not used up.
    EXPECT_ANY_THROW(VirselVeidotPasutijumu(c(), this->d.LietotajaDati(), p, r, 0, d, tek));
    EXPECT_EQ(pasutijumuSkaits(), 0);
    EXPECT_EQ(tek, 10);
}
