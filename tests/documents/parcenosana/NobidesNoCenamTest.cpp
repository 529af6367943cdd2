/*
 * Checks the two reports of price deviations, sales against the defined selling price and
 * purchases against the goods' purchase price, on rows written to a test database. The first
 * fixture calls the report queries directly with a period and optional selections, and one test
 * passes the result on to the function that makes repricing acts. The second fixture derives from
 * it and runs the report forms, once through the menu with scripted dialogs and once built by
 * hand, comparing the pages with stored dumps. Rows are inserted first and committed before the
 * code under test reads them.
 */
#include "common/data/MainFormDati.h"
#include "tests/documents/parcenosana/ParcenosanaFixture.h"

#include "common/aprekini/KlprecInfo.h"
#include "documents/parcenosana/ParcenosanaForm.h"
#include "documents/parcenosana/druka/NobidesNoCenam.h"
#include "documents/parcenosana/druka/NobidesNoCenamForm.h"
#include "documents/parcenosana/druka/PrNobidesForm.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QMenuBar>

namespace {

class NobidesTests : public ParcenosanaTests {
protected:
    // A sales waybill of one line at the gross price `bruto` (VAT 21 %).
    void pardots(qint64 nod, const char* datums, const char* nr, qint64 prece, double bruto, double daudz,
                 double piecenoj = 0) {
        // RETURNING hands back the key of the new waybill, which the goods line below needs as its
        // ISPAVOUT.
        const qint64 h =
            ins(QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NR_PAVADZ) VALUES (%1, '%2', "
                               "'%3') RETURNING ISN")
                    .arg(nod)
                    .arg(QLatin1String(datums), QLatin1String(nr)));
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, PIECENOJ, "
                                   "NODOKLIS) VALUES (:H, :P, :C, :D, :PC, 21)"));
        // The line stores the price without VAT, so 1.30 goes in as 1.30 / 1.21 = 1.0744 and the
        // report has to work back to the gross price before comparing. The divisor 1.21 must agree
        // with the NODOKLIS of 21 in the statement; a markup of 10 % would be divided out by a
        // further 1.10.
        q.setParam(u"H", h).setParam(u"P", prece).setParam(u"C", bruto / 1.21 / (1 + piecenoj / 100));
        q.setParam(u"D", daudz).setParam(u"PC", piecenoj);
        q.exec();
    }
    // Both ends belong to the period. The same two dates are expected in the report dialog when it
    // is opened from the menu, so changing them here separates the two kinds of test.
    NobidesAtlase marts() {
        NobidesAtlase a;
        a.no = QDate(2024, 3, 1);
        a.lidz = QDate(2024, 4, 1);
        return a;
    }
};

TEST_F(NobidesTests, SalePriceDeviationsAgainstTheDefinedPrice) {
    pardots(nodala, "05.03.2024", "1", udens, 1.30, 5);   // as defined
    pardots(nodala, "06.03.2024", "2", udens, 1.20, 2);   // 7.7 % below
    pardots(nodala, "07.03.2024", "3", maize, 2.309, 10); // 0.39 %: not printed, still a deviation
    pardots(otra, "01.04.2024", "4", udens, 1.00, 1);     // the first day of next month is in
    pardots(otra, "02.04.2024", "5", udens, 1.00, 1);     // the day after is not
    commit();
    // The four sales inside the period all come back, even number 1, which has no deviation.
    // drukajama() then picks out the rows worth printing, so the size of the result is not the
    // number of printed lines.
    const std::vector<PardNobide> r = PardCenuNobides(z.conn(), z.dati, z.dati, marts());
    ASSERT_EQ(r.size(), 4u);
    QStringList numuri, drukajamas;
    for (const PardNobide& n : r) {
        numuri << n.NR_PAVADZ;
        if (n.drukajama()) drukajamas << n.NR_PAVADZ;
        // The price lookup for a single item serves as a second source: given the same item,
        // department and day it must arrive at the price the report found. The department, the
        // flag and the date are set before Cena() is asked, since the price depends on them.
        TN_KlprecInfo info(z.conn(), z.dati, z.dati, n.ISPRECE);
        info.ISNODALA = n.ISNODALA;
        info.KLIENTNODALAFLAG = 1;
        info.DATUMS = n.DATUMS.startOfDay();
        EXPECT_NEAR(n.DefinetaPardCena, info.Cena(), 1e-9) << n.NR_PAVADZ.toStdString();
        // The sum keeps its sign: number 2 gives (1.20 - 1.30) * 2 = -0.20, so a sale below the
        // defined price counts as negative.
        EXPECT_NEAR(n.NobideSumma, (n.PARD_CENA - n.DefinetaPardCena) * n.DAUDZUMS, 1e-9);
    }
    EXPECT_EQ(numuri, (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(drukajamas, (QStringList{"2", "4"}));
    EXPECT_NEAR(r[0].DefinetaPardCena, 1.30, 1e-9); // the department sells with price 3
    EXPECT_NEAR(r[3].DefinetaPardCena, 1.10, 1e-9); // the other with price 1
    // The percentage is taken of the defined price, not of the price sold at: -0.10 / 1.30 is
    // -7.69 %.
    EXPECT_NEAR(*r[1].NobProcents, -0.10 / 1.30 * 100, 1e-6);

    // one act per department dated the period end; an existing plain act of that day takes its lines
    const int esosais = int(akts("01.04.2024", "", otra));
    // An empty AKCIJAS_VEIDS is the state in which this act is expected to be reused for the
    // second department instead of a new act being made beside it.
    exec(QStringLiteral("UPDATE O_PARCPV SET AKCIJAS_VEIDS = '' WHERE ISN = %1").arg(esosais));
    commit();
    // Three lines are written, for sales 2, 3 and 4. Sale 1 has nothing to correct, while sale 3
    // gets its line although its 0.39 % is not printed.
    EXPECT_EQ(AktsNoNobidem(z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(), r, QDate(2024, 4, 1)), 3);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARCPV"), 2);
    // The line runs from the defined price 1.10 to the price sold at, 1.00, and carries price
    // number 1, the one the second department sells with.
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPR WHERE ISPARCPV = %1 AND CENA_NO = 1.1 AND "
                                    "CENA_UZ = 1 AND KADA_CENA = 1")
                         .arg(esosais)),
              1);
    // The first department had no act on that day, so a repricing act was made for it with the
    // lines of sales 2 and 3.
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPR R JOIN O_PARCPV V ON V.ISN = R.ISPARCPV WHERE "
                              "V.ISNODALA = %1 AND V.DATUMS = '01.04.2024' AND V.PZ_VEIDS = 0")
                   .arg(nodala)),
        2);
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30); // no price changes
}

TEST_F(NobidesTests, SelectionNarrowsBothReports) {
    pardots(nodala, "05.03.2024", "1", udens, 1.20, 1);
    pardots(otra, "05.03.2024", "2", udens, 1.20, 1);
    // Purchases are compared with NEWIEPCENA. Only water gets one here, which is what keeps the
    // maize purchase further down out of the result.
    exec(QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = 0.50 WHERE ISN = %1").arg(udens));
    const qint64 p = ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, DAT_PAVADZ, NR_PAVADZ) VALUES (%1, "
                                        "'10.03.2024', 'R1') RETURNING ISN")
                             .arg(nodala));
    // A negative ATLAIDE lowers the price: 0.60 with -10 % is 0.54, the value expected as
    // PAV_CENA.
    exec(QStringLiteral(
             "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, ATLAIDE, DAUDZUMS) VALUES (%1, %2, 0.60, "
             "-10, 3)")
             .arg(p)
             .arg(udens));
    exec(QStringLiteral(
             "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, ATLAIDE, DAUDZUMS) VALUES (%1, %2, 0.50, "
             "0, 1)")
             .arg(p)
             .arg(udens)); // at the purchase price: not listed
    exec(QStringLiteral(
             "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, ATLAIDE, DAUDZUMS) VALUES (%1, %2, 0.70, "
             "0, 1)")
             .arg(p)
             .arg(maize)); // no purchase price: not listed
    commit();
    NobidesAtlase a = marts();
    // Both departments sold the same item at the same price on the same day, so only the
    // department condition can tell the two sales apart.
    a.nodalas.add(QStringLiteral("ISNODALA"), db::Op::In, {otra});
    const auto r = PardCenuNobides(z.conn(), z.dati, z.dati, a);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].NR_PAVADZ, QStringLiteral("2"));

    NobidesAtlase i = marts();
    i.preces.add(QStringLiteral("N_KLPREC.ISN"), db::Op::Equal, {udens});
    const auto iep = IepCenuNobides(z.conn(), i);
    ASSERT_EQ(iep.size(), 1u);
    EXPECT_NEAR(iep[0].PAV_CENA, 0.54, 1e-9);
    EXPECT_NEAR(iep[0].Cenu_starp, 0.04, 1e-9);
    // The difference is counted for the whole quantity: 0.54 - 0.50 = 0.04, times 3 pieces is
    // 0.12.
    EXPECT_NEAR(iep[0].Summa, 0.12, 1e-9);
    // a column outside the selection's list never reaches the query
    NobidesAtlase svesa = marts();
    svesa.klienti.add(QStringLiteral("RDB$RELATION_NAME"), db::Op::Equal, {1});
    // The report must fail here and not return rows: if the condition were dropped without a word,
    // the result would cover more than the user selected.
    EXPECT_THROW(IepCenuNobides(z.conn(), svesa), core::Error);
}

// Adds to the database fixture what the windows need: settings kept in a file, a fixed font and a
// driver that plays the clerk in the dialogs.
class NobidesLogiTests : public NobidesTests {
protected:
    void SetUp() override {
        // The settings file and the font are set before the base set-up, so whatever reads
        // settings or measures text afterwards already uses them and not those of the machine.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        NobidesTests::SetUp();
    }
    void TearDown() override {
        // The register window is fetched through the same function the test used and deleted
        // before the base tear-down, while the database it works on is still there.
        delete GetParcenosana(nullptr, z.dati);
        NobidesTests::TearDown();
    }
    testlib::WindowDriver klerks;
};

// The clerk opens the report from the register's menu, runs it to preview and makes the act.
TEST_F(NobidesLogiTests, SalePriceReportFromTheMenuAndTheActAfterIt) {
    pardots(nodala, "05.03.2024", "1", udens, 1.30, 5);
    pardots(nodala, "06.03.2024", "2", udens, 1.20, 2);
    pardots(nodala, "07.03.2024", "3", maize, 2.309, 10);
    akts("15.03.2024", "9", nodala);
    commit();
    TParcenosana* f = GetParcenosana(nullptr, z.dati);
    testlib::showAndSettle(f);
    QString lapas;
    // The handlers are queued before the menu item is triggered, because the dialogs open inside
    // that call and nothing after it runs until they close. The preview opens from within the
    // report dialog, so its handler and the Yes to the question are queued before the button is
    // pressed.
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_EQ(d.text(QStringLiteral("DatumsNo")), QStringLiteral("01.03.2024"));
        EXPECT_EQ(d.text(QStringLiteral("DatumsLidz")), QStringLiteral("01.04.2024"));
        klerks.inDialog([&](testlib::Window& p) {
            if (auto* pd = dynamic_cast<rep::PreviewDialog*>(p.widget())) lapas = rep::dump(pd->document());
        });
        klerks.answer(ui::Yes);
        d.press(QStringLiteral("Atskaite"));
    });
    QAction* a = testlib::WindowDriver::menuItem(
        f->findChild<QMenuBar*>(QStringLiteral("MainMenu1")),
        {QStringLiteral("Atskaites"), QStringLiteral("Nobīde no definētajām cenām")});
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    // the window keeps the report it previewed, made on the register's connection
    TPrNobideNoDefCenam* forma = RaditNobidesNoCenam(nullptr)->PardForma.get();
    ASSERT_TRUE(forma);
    EXPECT_EQ(&forma->Savienojums(), &z.conn());
    // The fixed clock keeps the time of the run from making the dump differ from the stored one.
    forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(8, 0)); };
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(forma->QuickRep1.prepare()),
                                       "tests/documents/parcenosana/nobides_pardosanas.dump"));
    EXPECT_TRUE(
        lapas.contains(QStringLiteral("NOBĪDES NO DEFINĒTAJĀM PĀRDOŠANAS CENĀM PAR 01.03.2024-01.04.2024")))
        << lapas.toStdString();
    EXPECT_EQ(klerks.shown(), QStringList{"Vai veidot pārcenošanas aktu ?"});
    // Sales 2 and 3 make the lines; the sale at the defined price makes none.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARCPR"), 2); // the two deviations, as one act
    EXPECT_EQ(skaits("SELECT COUNT(DISTINCT ISPARCPV) FROM O_PARCPR"), 1);
    // No answer is left over, so the Yes given in advance was really used by the question.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

TEST_F(NobidesLogiTests, PurchasePriceReportPrintsEveryRow) {
    exec(QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = 0.50 WHERE ISN = %1").arg(udens));
    const qint64 p = ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, DAT_PAVADZ, NR_PAVADZ) VALUES (%1, "
                                        "'10.03.2024', 'R1') RETURNING ISN")
                             .arg(nodala));
    exec(QStringLiteral(
             "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, ATLAIDE, DAUDZUMS) VALUES (%1, %2, 0.60, -10, 3)")
             .arg(p)
             .arg(udens));
    commit();
    TPrNobideNoDefIepCenam f(z.conn());
    f.QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(8, 0)); };
    // No dialog fills in the form here, so the test sets both the selection used by the query and
    // the text that describes it.
    f.Atlase = marts();
    f.Teksti.preces = QStringLiteral("Visas");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(f.QuickRep1.prepare()),
                                       "tests/documents/parcenosana/nobides_iepirkuma.dump"));

    // a selection the database refuses ends the run, or reaches the opener that takes it; it is never
    // printed as a report without deviations
    f.Atlase.klienti.add(QStringLiteral("RDB$RELATION_NAME"), db::Op::Equal, {1});
    EXPECT_THROW(f.QuickRep1.prepare(), core::Error);
    QStringList zinas;
    // With a handler set, the same refused selection no longer throws from prepare() but arrives
    // as one message, so a caller has to choose one of the two ways to learn of the failure.
    f.ZinotKludu = [&zinas](const QString& z) { zinas << z; };
    f.QuickRep1.prepare();
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].startsWith(QStringLiteral("Nav korekti ievadīta cena vai izveidota atlase !!!")));
}

} // namespace
