/*
 * Checks the data layer under the receiving register: internal numbers, the header checks, saving
 * and deleting a header, and the list with its filters and orders. Saving is followed down to the
 * lines, totals and stock, which must agree with a full recomputation, and a failed or refused
 * save must leave all of them as they were. List conditions and order are built as SQL text and
 * run through To_pavadzDati, so most list cases compare waybill numbers. Several tests are tables
 * of cases that share one data set and must clean it before the next case.
 */
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/KartibasPlans.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

class PavadzDati : public SanemsanaVide {
protected:
    // The list's waybill numbers, sorted.
    QStringList saraksts(const PavadzFiltrs& f, const PavadzLietotajs& l = {},
                         const db::Condition& atlase = {}) {
        // This d is the data module and hides the fixture's d inside the function.
        To_pavadzDati d(c());
        db::Params p;
        d.O_PAVADZ.setSelectSql(PavadzSarakstaSql(PavadzSarakstaNosacijums(atlase, f, l), QString(), p));
        // The SQL carries parameter names and p their values, so they must be handed over before
        // the data set is opened.
        for (const auto& [n, v] : p.items())
            d.O_PAVADZ.setParam(n, v);
        d.O_PAVADZ.open();
        QStringList nr;
        for (int r = 0; r < d.O_PAVADZ.count(); ++r)
            nr << d.O_PAVADZ.value(r, u"NR_PAVADZ").toString();
        // Sorting leaves the filter cases to compare which waybills are shown, whatever their
        // order.
        nr.sort();
        return nr;
    }
};

TEST_F(PavadzDati, IeksejieNumuriArSkaititajuUnBez) {
    // Set by each call: true when the department's own counter gave the number, false when it came
    // from the stored waybills.
    bool noNodalas = false;
    // The counter holds the next number to give: 7 is handed out and 8 stays in N_DEPART.
    EXPECT_EQ(NakamaisIeksejaisNr(c(), d.LietotajaDati(), nodA, noNodalas), "7");
    EXPECT_TRUE(noNodalas);
    EXPECT_EQ(
        db::scalar<QString>(c(), "SELECT SANPZ_INTERNR FROM N_DEPART WHERE ISN=:I", {{"I", nodA}}).trimmed(),
        "8");
    // without a counter: the greatest stored number plus one, "1" when none is stored
    EXPECT_EQ(NakamaisIeksejaisNr(c(), d.LietotajaDati(), nodB, noNodalas), "1");
    EXPECT_FALSE(noNodalas);
    galva("A", QDate(2024, 3, 1), nodB, 0, "INTERPAVNR=:N", {{"N", NormalizetIeksejoNr("9")}});
    // Numbers are stored right-aligned in ten characters, so \"        10\" sorts after \"
    // 9\"; unpadded, the text 9 would be the greater. The abc below is passed over, and 10 + 1
    // gives 11.
    galva("B", QDate(2024, 3, 1), nodB, 0, "INTERPAVNR=:N", {{"N", NormalizetIeksejoNr("10")}});
    galva("C", QDate(2024, 3, 1), nodB, 0, "INTERPAVNR='abc'");
    EXPECT_EQ(NakamaisIeksejaisNr(c(), d.LietotajaDati(), nodB, noNodalas), "11");
    EXPECT_EQ(NormalizetIeksejoNr("7"), "         7");
    // Longer numbers are cut to the ten characters of the field, and an empty one stays empty
    // instead of becoming blanks.
    EXPECT_EQ(NormalizetIeksejoNr("12345678901"), "1234567890");
    EXPECT_EQ(NormalizetIeksejoNr(""), "");

    // a second workstation on the same department never gets the same number
    commit();
    std::unique_ptr<db::Connection> otra = db::Connection::attach(c().params());
    // Nothing is committed between the three calls, so each number has to be taken for the other
    // connection as well by the time it is returned.
    const QString a = NakamaisIeksejaisNr(c(), d.LietotajaDati(), nodA, noNodalas);
    const QString b = NakamaisIeksejaisNr(*otra, d.LietotajaDati(), nodA, noNodalas);
    const QString a2 = NakamaisIeksejaisNr(c(), d.LietotajaDati(), nodA, noNodalas);
    EXPECT_EQ(QStringList({a, b, a2}), QStringList({"8", "9", "10"}));
}

TEST_F(PavadzDati, GalvasParbaudesSecibaZinaUnFokuss) {
    // The received date used by every case; it hides the fixture's d.
    const QDate d(2024, 3, 5);
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2024, 3, 6)}});
    commit();
    // mainit makes one change to a valid header; nr, atslega and fokuss are the refusal expected
    // from it, with nr 0 for none.
    struct Gadijums {
        const char* ko;
        std::function<void(db::DataSet&)> mainit;
        QString numurs = "NR1";
        QString nodalas;
        int nr;
        QString atslega, fokuss;
    };
    // Captures the value by copy, because the function is called later, from the table.
    auto set = [](const char* f, const db::Value& v) {
        return [f, v](db::DataSet& g) { g.field(QString::fromLatin1(f)).setValue(v); };
    };
    // Most rows break one rule. The paid waybill is refused only when its received date moves from
    // 5 to 7 March. Gross 10.002 against net 10 is refused while 10.0005 passes, so a small
    // difference is tolerated. The department list 99998,99999 is one that does not hold nodA.
    const Gadijums gadijumi[] = {
        {"viss kārtībā", {}, "NR1", {}, 0, {}, {}},
        {"bez saņemšanas datuma",
         set("DAT_SANEM", db::Value()),
         "NR1",
         {},
         1,
         "MakePavadzKontrole1",
         "DAT_SANEM"},
        {"bez pavadzīmes datuma",
         set("DAT_PAVADZ", db::Value()),
         "NR1",
         {},
         2,
         "MakePavadzKontrole2",
         "DAT_PAVADZ"},
        {"01.01.1900", set("DAT_PAVADZ", QDate(1900, 1, 1)), "NR1", {}, 3, "BtSaveClick1", {}},
        {"bloķēta diena", set("DAT_SANEM", QDate(2024, 3, 6)), "NR1", {}, 4, "BtEditClick", "DAT_SANEM"},
        {"apmaksātai maina datumu",
         [](db::DataSet& g) {
             g.field(u"APMAKS_SUM").setValue(50.0);
             g.field(u"DAT_SANEM").setValue(QDate(2024, 3, 7));
         },
         "NR1",
         {},
         5,
         "MakePavadzKontrole3",
         {}},
        {"apmaksātai tas pats datums", set("APMAKS_SUM", 50.0), "NR1", {}, 0, {}, {}},
        {"bruto 10.002",
         [](db::DataSet& g) {
             g.field(u"BRUTOSVARS").setValue(10.002);
             g.field(u"NETOSVARS").setValue(10.0);
         },
         "NR1",
         {},
         6,
         "MakePavadzKontrole4",
         {}},
        {"bruto 10.0005",
         [](db::DataSet& g) {
             g.field(u"BRUTOSVARS").setValue(10.0005);
             g.field(u"NETOSVARS").setValue(10.0);
         },
         "NR1",
         {},
         0,
         {},
         {}},
        {"bez numura", {}, "", {}, 7, "MakePavadzKontrole2", "EditNR_PAVADZ"},
        {"bez piegādātāja", set("ISKLIENT", 0), "NR1", {}, 8, {}, "BtPiegadatajs"},
        {"bez nodaļas", set("ISNODALA", 0), "NR1", {}, 9, "BtSaveClick3", "BtNodala"},
        {"bez aģenta", set("ISAGENTS", 0), "NR1", {}, 10, "btNewPasutClick1", "BtAgents"},
        {"pircējs", set("ISKLIENT", pircejs), "NR1", {}, 11, "MakePavadzKontrole5", "BtPiegadatajs"},
        {"aizliegta nodaļa", {}, "NR1", "99998,99999", 12, "BtSaveClick6", "BtNodala"},
        {"bloķēts klients",
         set("ISKLIENT", bloketais),
         "NR1",
         {},
         13,
         "MakePavadzKontrole6",
         "BtPiegadatajs"},
    };
    To_pavadzDati dati(c());
    dati.O_PAVADZ.open();
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.ko);
        db::DataSet& ds = dati.O_PAVADZ;
        ds.insert();
        ds.field(u"DAT_SANEM").setValue(d);
        ds.field(u"DAT_PAVADZ").setValue(d);
        ds.field(u"ISKLIENT").setValue(piegadatajs);
        ds.field(u"ISNODALA").setValue(nodA);
        ds.field(u"ISAGENTS").setValue(agents);
        ds.field(u"APMAKS_SUM").setValue(0.0);
        // Calling an empty std::function throws, and the rows without a change have one.
        if (g.mainit) g.mainit(ds);
        // The number is passed apart from the record, as it would be typed in its edit box, and d
        // is the received date before the change.
        const PavadzKluda k = PavadzKontrole(ds, g.numurs, d, g.nodalas);
        EXPECT_EQ(k.nr, g.nr);
        EXPECT_EQ(k.atslega, g.atslega);
        EXPECT_EQ(k.fokuss, g.fokuss);
        if (g.nr == 8) {
            EXPECT_EQ(k.teksts, "Nav ievadīts PIEGĀDĀTĀJS !!!");
            EXPECT_TRUE(k.forma.isEmpty()); // shown untranslated
        }
        // Drops the record, so a change made for one case cannot reach the next.
        ds.cancel();
    }
}

TEST_F(PavadzDati, SaglabasanaAtlaideNodalaUnApstiprinajumsSaskanArAtlikumuParrekinu) {
    const int h = galva("S1", QDate(2024, 3, 5));
    rinda(h, preceX, 5);
    rinda(h, preceY, 2);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    To_pavadzDati dati(c());
    db::DataSet& g = dati.O_PAVADZ;
    g.open();
    ASSERT_TRUE(g.locate(u"ISN", h));
    // Saves one change in the order the program needs: the old values are read before edit(),
    // because SaglabatGalvu() gets them to tell what has changed. The log callback must run once,
    // with this waybill's ISN.
    auto labot = [&](const std::function<void()>& mainit) {
        VecaGalva v;
        v.piecenojums = g.field(u"PIECENOJ").asDouble();
        v.nodala = g.field(u"ISNODALA").asInt();
        v.sanemDatums = g.field(u"DAT_SANEM").asDate();
        v.nelegaliz = g.field(u"NELEGALIZ").asString();
        g.edit();
        mainit();
        int zurnals = 0;
        EXPECT_EQ(SaglabatGalvu(g, d.LietotajaDati(), v, [&](int isn) { zurnals += isn == h; }), h);
        EXPECT_EQ(zurnals, 1);
    };
    labot([&] {
        g.field(u"PIECENOJ").setValue(-5.0);
        g.field(u"ISNODALA").setValue(nodB);
    });
    // The header's -5 lands on both lines: 7 pieces at 10, less 5 %, give the 66.5 checked below.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ=:H AND ATLAIDE=-5", {{"H", h}}), 2);
    // the totals followed the discount
    EXPECT_NEAR(skaitlis("SELECT BEZPVNSUMMA FROM O_PAVADZ WHERE ISN=:H", {{"H", h}}), 66.5, 1e-9);
    // The stock has followed the waybill to nodB. The key reads goods/department/NELEGALIZ, so X
    // shows 5 under F.
    QString pec = tekAtlikumi();
    EXPECT_TRUE(pec.contains(QString("%1/%2/F=5").arg(preceX).arg(nodB))) << qPrintable(pec);
    // Recomputing from the lines must give the same text, which proves that the save moved the
    // stock correctly on its own.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(pec, tekAtlikumi());

    // Changing NELEGALIZ moves the same pieces from the F stock to the T stock, so Y's 2 appear
    // under T.
    labot([&] { g.field(u"NELEGALIZ").setValue("T"); });
    pec = tekAtlikumi();
    EXPECT_TRUE(pec.contains(QString("%1/%2/T=2").arg(preceY).arg(nodB))) << qPrintable(pec);
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(pec, tekAtlikumi());
}

TEST_F(PavadzDati, NeizdevusiesSaglabasanaAtstajVisuKaBija) {
    const int h = galva("S2", QDate(2024, 3, 5));
    rinda(h, preceX, 5);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    // The trigger makes the database itself refuse the header's update when the number is KLUDA,
    // so the save fails in the middle and not at a check before it.
    definet({"CREATE EXCEPTION E_SAN_TESTS 'tests'",
             "CREATE TRIGGER T_SAN_TESTS FOR O_PAVADZ BEFORE UPDATE AS BEGIN IF (NEW.NR_PAVADZ = "
             "'KLUDA') THEN EXCEPTION E_SAN_TESTS; END"});
    const QString pirms = tekAtlikumi();
    To_pavadzDati dati(c());
    db::DataSet& g = dati.O_PAVADZ;
    g.open();
    ASSERT_TRUE(g.locate(u"ISN", h));
    VecaGalva v;
    v.nodala = nodA;
    v.sanemDatums = QDate(2024, 3, 5);
    v.nelegaliz = "F";
    g.edit();
    g.field(u"NR_PAVADZ").setValue("KLUDA");
    // The department and the discount would change stock and lines, so anything left of the failed
    // save shows in the checks below.
    g.field(u"ISNODALA").setValue(nodB);
    g.field(u"PIECENOJ").setValue(-5.0);
    int zurnals = 0;
    EXPECT_THROW(SaglabatGalvu(g, d.LietotajaDati(), v, [&](int) { ++zurnals; }), core::Error);
    // The record stays in edit, so what the user typed is kept for another try, and the log is not
    // called.
    EXPECT_TRUE(g.editing());
    EXPECT_EQ(zurnals, 0);
    EXPECT_EQ(pirms, tekAtlikumi());
    EXPECT_EQ(skaitlis("SELECT ISNODALA FROM O_PAVADZ WHERE ISN=:H", {{"H", h}}), nodA);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ=:H AND ATLAIDE=0", {{"H", h}}), 1);
}

TEST_F(PavadzDati, FiltriKaTabula) {
    // F1 is confirmed and unpaid in nodA; F2 is the opposite in almost every filter: unconfirmed,
    // paid, moved, blocked and in nodB. The third holds NULLs and a quote in its number.
    galva("F1", QDate(2024, 3, 1), nodA, 0, "KOPSUMMA=100, APM_LIDZ=:A", {{"A", QDate(2024, 3, 10)}});
    galva("F2", QDate(2024, 3, 2), nodB, 0,
          "NELEGALIZ='T', KOPSUMMA=100, APMAKS_SUM=100, ISPARVPAV=5, PZ_BLOK='T', APM_LIDZ=DAT_SANEM");
    const int cits = klients("Cits", "F", "F");
    // no payment term: the default whole range keeps it, a range that the user narrows drops it
    galva("O'Brien 1", QDate(2024, 4, 1), nodA, cits,
          "ISPARVPAV=0, PZ_BLOK='F', APMAKS_SUM=NULL, APM_LIDZ=NULL");
    commit();
    const QStringList visi = {"F1", "F2", "O'Brien 1"};
    // filtrs sets the user's choices, lietotajs the limits of the user, atlase a separate
    // condition; sagaidams is the sorted list of numbers expected.
    struct Gadijums {
        const char* ko;
        std::function<void(PavadzFiltrs&)> filtrs;
        PavadzLietotajs lietotajs;
        db::Condition atlase;
        QStringList sagaidams;
    };
    db::Condition citsKlients;
    citsKlients.add("ISKLIENT", db::Op::Equal, {cits});
    // A choice has two values, 1 for one side and 2 for the other, and the two rows of a pair
    // split the three waybills between them. For a user who may not see unconfirmed waybills the
    // limit wins over the choice: asking for them with 2 shows the confirmed ones.
    const Gadijums gadijumi[] = {
        {"viss", {}, {}, {}, visi},
        {"marts",
         [](PavadzFiltrs& f) {
             f.sanemNo = QDate(2024, 3, 1);
             f.sanemLidz = QDate(2024, 3, 31);
         },
         {},
         {},
         {"F1", "F2"}},
        {"visi saņemšanas datumi",
         [](PavadzFiltrs& f) {
             // The range fits no waybill, so the full list shows that sanemVisi switches it off.
             f.sanemNo = f.sanemLidz = QDate(2020, 1, 1);
             f.sanemVisi = true;
         },
         {},
         {},
         visi},
        {"numurs ar pēdiņu", [](PavadzFiltrs& f) { f.numurs = " O'Brien 1 "; }, {}, {}, {"O'Brien 1"}},
        {"apmaksāt līdz",
         [](PavadzFiltrs& f) {
             // F1 is due on 10 March and fits. F2 is due on its received date, 2 March, and falls
             // outside; the one without a term drops out.
             f.apmNo = QDate(2024, 3, 5);
             f.apmLidz = QDate(2024, 3, 15);
         },
         {},
         {},
         {"F1"}},
        {"apstiprinātās", [](PavadzFiltrs& f) { f.apstiprinats = 1; }, {}, {}, {"F1", "O'Brien 1"}},
        {"neapstiprinātās", [](PavadzFiltrs& f) { f.apstiprinats = 2; }, {}, {}, {"F2"}},
        {"DRIKST_BLACK neredz neapstiprinātās",
         [](PavadzFiltrs& f) { f.apstiprinats = 2; },
         {{}, true},
         {},
         {"F1", "O'Brien 1"}},
        {"neapmaksātās", [](PavadzFiltrs& f) { f.apmaksats = 1; }, {}, {}, {"F1"}},
        {"apmaksātās (NULL kā 0)", [](PavadzFiltrs& f) { f.apmaksats = 2; }, {}, {}, {"F2", "O'Brien 1"}},
        {"pārvietotās", [](PavadzFiltrs& f) { f.parvietots = 1; }, {}, {}, {"F2"}},
        {"nepārvietotās", [](PavadzFiltrs& f) { f.parvietots = 2; }, {}, {}, {"F1", "O'Brien 1"}},
        {"bloķētās", [](PavadzFiltrs& f) { f.blokets = 1; }, {}, {}, {"F2"}},
        {"nebloķētās", [](PavadzFiltrs& f) { f.blokets = 2; }, {}, {}, {"F1", "O'Brien 1"}},
        {"lietotāja nodaļas", {}, {QString::number(nodB), false}, {}, {"F2"}},
        {"atlases piegādātājs", {}, {}, citsKlients, {"O'Brien 1"}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.ko);
        PavadzFiltrs f;
        // The first row has no filter function, and calling an empty one would throw.
        if (g.filtrs) g.filtrs(f);
        EXPECT_EQ(saraksts(f, g.lietotajs, g.atlase), g.sagaidams);
    }
}

TEST_F(PavadzDati, KartosanaTreknieVirsrakstiUnSvesasKartibas) {
    // The new direction comes from the text of the order before: after ASCENDING a click gives
    // DESCENDING, otherwise ASCENDING. The column named there need not be the clicked one, which
    // ListOrdersReadAnIndex uses with its \"x ASCENDING\".
    QString k = PavadzKartibaPecKlikska("KLIENTS", {});
    EXPECT_EQ(k, "KLIENTS ASCENDING");
    k = PavadzKartibaPecKlikska("KLIENTS", k);
    EXPECT_EQ(k, "KLIENTS DESCENDING");
    // The order before was descending, so the click on another column gives ascending. The waybill
    // date brings the number along as its second key, in the same direction.
    k = PavadzKartibaPecKlikska("DAT_PAVADZ", k);
    EXPECT_EQ(k, "O_PAVADZ.DAT_PAVADZ ASCENDING, O_PAVADZ.NR_PAVADZ ASCENDING");
    k = PavadzKartibaPecKlikska("DAT_PAVADZ", k);
    EXPECT_EQ(k, "O_PAVADZ.DAT_PAVADZ DESCENDING, O_PAVADZ.NR_PAVADZ DESCENDING");
    EXPECT_EQ(PavadzKartibasSql(k),
              " ORDER BY O_PAVADZ.DAT_PAVADZ DESCENDING, O_PAVADZ.NR_PAVADZ DESCENDING");
    // The grid's KLIENTS becomes the name held in O_PAVADZ itself, a column that an index on the
    // waybills can cover.
    EXPECT_EQ(PavadzKartibasSql("KLIENTS DESCENDING"), " ORDER BY O_PAVADZ.KL_GNOS DESCENDING");
    EXPECT_EQ(RindasKartibaPecKlikska("PRECE", "PRECE ASCENDING"), "PRECE DESCENDING");
    EXPECT_EQ(RindasKartibasSql("PRECE DESCENDING"), "N_KLPREC.GNOS DESCENDING");

    const QStringList lauki = {"DAT_SANEM", "KLIENTS", "NR_PAVADZ", "BEZPVNSUMMA", "PVNSUMMA", "NODALA"};
    // The columns that take part in the order are bold, so the received date brings the number
    // with it. The sums without VAT and of VAT are bold together.
    EXPECT_EQ(PavadzTreknieLauki(lauki, PavadzKartibaPecKlikska("DAT_SANEM", {})),
              QStringList({"DAT_SANEM", "NR_PAVADZ"}));
    EXPECT_EQ(PavadzTreknieLauki(lauki, "BEZPVNSUMMA ASCENDING"), QStringList({"BEZPVNSUMMA", "PVNSUMMA"}));
    EXPECT_EQ(PavadzTreknieLauki(lauki, "N_DEPART.GNOS"), QStringList({"NODALA"}));

    // stored texts that are no column of the grid reach no SQL
    for (const char* svesa : {"NR_PAVADZ; DELETE FROM O_PAVADZ", "1", "GNOS ASCENDING", "KLIENTS ASC",
                              "KLIENTS ASCENDING, (SELECT 1 FROM RDB$DATABASE)", "ISN ASCENDING --",
                              "O_PAVADZ.DAT_SANEM ASCENDING, O_PAVADZ.ISN ASCENDING"})
        EXPECT_EQ(PavadzKartibasSql(svesa), " ORDER BY O_PAVADZ.DAT_PAVADZ, O_PAVADZ.KL_GNOS ") << svesa;
    // The lines' order has its own default, O_PRECE.ISN. A real column in the right form is turned
    // down too when the grid does not offer it, as PARDCENA1 here.
    for (const char* svesa : {" 11 ", "ISN; DROP TABLE O_PRECE", "N_KLPREC.PARDCENA1 ASCENDING"})
        EXPECT_EQ(RindasKartibasSql(svesa), " O_PRECE.ISN ") << svesa;

    // the list really sorts by the chosen column
    const int b = klients("Bērzs", "F", "F");
    const int a = klients("Apse", "F", "F");
    // The first waybill is the older one and belongs to Bērzs, the second to Apse.
    galva("1", QDate(2024, 3, 1), nodA, b);
    galva("2", QDate(2024, 3, 2), nodA, a);
    commit();
    To_pavadzDati dati(c());
    db::Params p;
    dati.O_PAVADZ.setSelectSql(PavadzSarakstaSql({}, "KLIENTS DESCENDING", p));
    dati.O_PAVADZ.open();
    ASSERT_EQ(dati.O_PAVADZ.count(), 2);
    EXPECT_EQ(dati.O_PAVADZ.value(0, u"KLIENTS").toString(), "Bērzs");

    // the default order: the date, then the client's name as it is now, whoever renamed it
    galva("3", QDate(2024, 3, 2), nodA, b);
    galva("4", QDate(2024, 3, 2), nodA, pircejs);
    commit();
    // Reads the list again in its default order. The data set is closed first, so the names are
    // fetched anew each time.
    auto seciba = [&] {
        db::Params np;
        dati.O_PAVADZ.close();
        dati.O_PAVADZ.setSelectSql(PavadzSarakstaSql({}, QString(), np));
        dati.O_PAVADZ.open();
        QStringList nr;
        for (int r = 0; r < dati.O_PAVADZ.count(); ++r)
            nr << dati.O_PAVADZ.value(r, u"NR_PAVADZ").toString().trimmed();
        return nr.join(' ');
    };
    // Waybill 1 is a day older and comes first; the other three share 2 March and follow by
    // client: Apse, Bērzs, then the buyer.
    EXPECT_EQ(seciba(), "1 2 3 4");
    // Plain SQL renames the client, past the program's own code, and waybill 3 still has to move
    // behind 4, so the name kept with the waybill must follow.
    izpildit("UPDATE N_KLIENT SET GNOS='Zars' WHERE ISN=:K", {{"K", b}});
    commit();
    EXPECT_EQ(seciba(), "1 2 4 3");
    const int akmens = klients("Akmens", "F", "F");
    // The second way the name can change: the waybill gets another client, and Akmens comes before
    // Apse.
    izpildit("UPDATE O_PAVADZ SET ISKLIENT=:K WHERE NR_PAVADZ='4'", {{"K", akmens}});
    commit();
    EXPECT_EQ(seciba(), "1 4 2 3");
}

TEST_F(PavadzDati, MazieNoteikumi) {
    // 10 / 4 = 2.5, with seven decimals in a width of 15. A rate of 0 cannot be divided by and a
    // rate of 1 would repeat the same price, and both give an empty text.
    EXPECT_EQ(CenaValutaTeksts(10, 4), "      2.5000000");
    EXPECT_EQ(CenaValutaTeksts(10, 0), "");
    EXPECT_EQ(CenaValutaTeksts(10, 1), "");
    // 0.004 still owed counts as paid, while 0.005, half a cent, does not.
    EXPECT_TRUE(IrApmaksata(100, 99.996, 0));
    EXPECT_FALSE(IrApmaksata(100, 99.995, 0));
    // In these cases the digits stay between 3 and 5: the longest mask stops at 5, and an empty
    // mask or a false flag gives 3.
    EXPECT_EQ(PardCenuZimjuSkaitsNoMaskas("0.0000", true), 3);
    EXPECT_EQ(PardCenuZimjuSkaitsNoMaskas("00000", true), 4);
    EXPECT_EQ(PardCenuZimjuSkaitsNoMaskas("0.00000000", true), 5);
    EXPECT_EQ(PardCenuZimjuSkaitsNoMaskas("", true), 3);
    EXPECT_EQ(PardCenuZimjuSkaitsNoMaskas("0.00", false), 3);

    // the supplier's monthly limit counts its waybills received in that calendar month
    izpildit("UPDATE N_KLIENT SET MAXPARADS=1000 WHERE ISN=:K", {{"K", piegadatajs}});
    // A client of 0 stands for the fixture's supplier. The dates are the edges of the month: 1 and
    // 31 March count, 700 + 500 = 1200 against a limit of 1000, and 1 April does not.
    galva("L1", QDate(2024, 3, 1), nodA, 0, "KOPSUMMA=700");
    galva("L2", QDate(2024, 3, 31), nodA, 0, "KOPSUMMA=500");
    galva("L3", QDate(2024, 4, 1), nodA, 0, "KOPSUMMA=900");
    MenesaLimits m = PiegadatajaMenesaLimits(c(), piegadatajs, QDate(2024, 3, 15));
    EXPECT_TRUE(m.parsniegts());
    EXPECT_DOUBLE_EQ(m.summa, 1200);
    // This client has no limit set and no waybills, and a sum of 0 must not count as reaching a
    // limit.
    m = PiegadatajaMenesaLimits(c(), pircejs, QDate(2024, 3, 15));
    EXPECT_FALSE(m.parsniegts());
    EXPECT_DOUBLE_EQ(m.summa, 0);

    // a promotion act valid on the day holds the goods
    const int akts =
        ievietot("INSERT INTO O_PARCPV (PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ, ISNODALA) VALUES (1, :A, :B, :N)",
                 {{"A", QDate(2024, 3, 1)}, {"B", QDate(2024, 3, 31)}, {"N", nodA}});
    ievietot("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE) VALUES (:A, :P)", {{"A", akts}, {"P", preceX}});
    EXPECT_TRUE(SanemPreceAkcija(c(), preceX, nodA, QDate(2024, 3, 10)));
    // Department 0 means no particular one, so an act of nodA is found; with nodB it is not.
    EXPECT_TRUE(SanemPreceAkcija(c(), preceX, 0, QDate(2024, 3, 10)));
    EXPECT_FALSE(SanemPreceAkcija(c(), preceX, nodB, QDate(2024, 3, 10)));
    EXPECT_FALSE(SanemPreceAkcija(c(), preceX, nodA, QDate(2024, 4, 10)));
    EXPECT_FALSE(SanemPreceAkcija(c(), preceY, nodA, QDate(2024, 3, 10)));
}

// The list's default order and every order a title click makes are read along an index, so a
// register of a million waybills shows its first rows without sorting the table.
TEST_F(PavadzDati, ListOrdersReadAnIndex) {
    // kartiba is the order text and indekss the index its plan must walk. The text \"x ASCENDING\"
    // only gives the click a direction to turn, so these rows ask for the descending order.
    struct {
        QString kartiba;
        const char* indekss;
    } gadijumi[] = {
        {QString(), "O_PAVADZ_DAT_PAVADZ_KL"},
        {PavadzKartibaPecKlikska("KLIENTS", {}), "O_PAVADZ_KL_GNOS"},
        {PavadzKartibaPecKlikska("KLIENTS", "KLIENTS ASCENDING"), "O_PAVADZ_KL_GNOS_DESC"},
        {PavadzKartibaPecKlikska("DAT_PAVADZ", {}), "O_PAVADZ_DAT_PAVADZ_NR"},
        {PavadzKartibaPecKlikska("DAT_PAVADZ", "x ASCENDING"), "O_PAVADZ_DAT_PAVADZ_NR_DESC"},
        {PavadzKartibaPecKlikska("DAT_SANEM", {}), "O_PAVADZ_DAT_SANEM_NR"},
        {PavadzKartibaPecKlikska("DAT_SANEM", "x ASCENDING"), "O_PAVADZ_DAT_SANEM_NR_DESC"},
        {PavadzKartibaPecKlikska("PZ_SERIJA", {}), "O_PAVADZ_SERIJA_NR"},
        {PavadzKartibaPecKlikska("PZ_SERIJA", "x ASCENDING"), "O_PAVADZ_SERIJA_NR_DESC"},
        {PavadzKartibaPecKlikska("NR_PAVADZ", {}), "O_PAVADZ_NR_PAVADZ"},
        {PavadzKartibaPecKlikska("ISN", "x ASCENDING"), "O_PAVADZ_ISN_DESC"},
    };
    // three years of waybills: with their statistics the engine plans as it does for a million
    c().executeImmediate(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300) DO BEGIN INSERT INTO O_PAVADZ "
            "(NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, APM_LIDZ, ISKLIENT, ISNODALA, ISAGENTS, NELEGALIZ) VALUES "
            "(:I, CAST('01.01.2022' AS TIMESTAMP) + :I * 3, CAST('01.01.2022' AS TIMESTAMP) + :I * 3, "
            "CAST('01.01.2022' AS TIMESTAMP) + :I * 3 + 30, %1, %2, 0, 'F'); I = I + 1; END END")
            .arg(piegadatajs)
            .arg(nodA));
    commit();
    // The statistics are taken after the rows are committed and are committed themselves before a
    // plan is asked for; otherwise the choice of index would rest on an almost empty table.
    AtjaunotIndeksuStatistiku(c(), "O_PAVADZ");
    commit();
    for (const auto& g : gadijumi) {
        db::Params p;
        const QString sql = PavadzSarakstaSql(PavadzSarakstaNosacijums({}, {}, {}), g.kartiba, p);
        // The list's normal conditions stay in the statement, because they too can draw the engine
        // to another index and bring a sort back.
        EXPECT_EQ(KartibasIndekss(c(), sql), g.indekss) << g.kartiba.toStdString();
    }
}

// The header save and delete ask the receiving right themselves, whoever calls them: a new waybill
// is refused to a viewer and to a user who may edit but not add, a change to one who may only add, a
// delete to one without the delete letter, and nothing is written each time; ADMIN's goes through.
TEST_F(PavadzDati, GalvasSaglabasanaUnDzesanaAtteicLietotajamBezTiesibam) {
    const int h = galva("S3", QDate(2024, 3, 5));
    commit();
    To_pavadzDati dati(c());
    db::DataSet& g = dati.O_PAVADZ;
    g.open();
    // Builds a user with the given right letters; the fixture's own user stays as it is and later
    // does what the others were refused.
    const auto lietotajs = [&](const QString& tiesibas) {
        return testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("LIETOTAJS"), tiesibas);
    };
    const auto atteikts = [&](const QString& tiesibas, const std::function<void(const Lietotajs&)>& f) {
        // Compares the tables before and after, so a refusal that comes after a partial write
        // fails here even though it throws.
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        EXPECT_THROW(f(lietotajs(tiesibas)), TiesibuAtteikums) << tiesibas.toStdString();
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList())
            << tiesibas.toStdString();
    };
    const VecaGalva v{0, 0, nodA, QDate(2024, 3, 5), "F"};
    // After the prefix the letters stand for view, edit, add and delete. TFFF is the viewer; TTFT
    // may edit and delete, which does not help with a new waybill.
    for (const QString& t : {QStringLiteral("11_TFFF"), QStringLiteral("11_TTFT")}) {
        g.append();
        g.field(u"NR_PAVADZ").setValue(QStringLiteral("S4"));
        g.field(u"ISNODALA").setValue(nodA);
        g.field(u"ISKLIENT").setValue(piegadatajs);
        g.field(u"DAT_SANEM").setValue(QDate(2024, 3, 5));
        atteikts(t, [&](const Lietotajs& l) { SaglabatGalvu(g, l, v, {}); });
        // The refused record is still pending and has to go before the next append.
        g.cancel();
    }
    ASSERT_TRUE(g.locate(u"ISN", h));
    g.edit();
    g.field(u"NR_PAVADZ").setValue(QStringLiteral("S5"));
    // TFTT may add and delete but not edit, so the change to an existing waybill is refused.
    atteikts(QStringLiteral("11_TFTT"), [&](const Lietotajs& l) { SaglabatGalvu(g, l, v, {}); });
    // Saves the same pending change, which the refusal has left in the data set, as the user who
    // has the right.
    EXPECT_EQ(SaglabatGalvu(g, d.LietotajaDati(), v, {}), h);
    commit();
    // DzestGalvu() works by ISN on the connection and not through the data set, so it has to ask
    // for the right by itself.
    atteikts(QStringLiteral("11_TTTF"), [&](const Lietotajs& l) { DzestGalvu(c(), l, h); });
    DzestGalvu(c(), d.LietotajaDati(), h);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE ISN=:H", {{"H", h}}), 0);
}

} // namespace
