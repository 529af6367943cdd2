/*
 * Exercises the two repricing windows as the main form uses them: opened from the menu, run by the
 * start-up jobs, and printing the report of planned prices. GetParcenosana and
 * GetAkcijuAutoParcenosana give the tests the same window the main form worked with, so its state
 * and log can be read afterwards. The choice whether to run at start-up passes through the
 * registry key AkcijuAutoParcen. Dates come from replaceable clocks named Pulkstenis, which are
 * set before the step that reads them.
 */
#include "GalvenaisFixture.h"
#include "app/AutomatiskieProcesi.h"
#include "documents/parcenosana/AkcijuAutoParcenosanaForm.h"
#include "documents/parcenosana/ParcenosanaForm.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/ui/RadioGroup.h"
#include "tests/testlib/ReportTexts.h"
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class ParcenosanaGalvenaisTest : public GalvenaisLogsTest {
protected:
    // The windows were made without a parent, so no other widget deletes them. They go before the
    // base TearDown because they were built on z->dati, which the base fixture provides.
    void TearDown() override {
        delete GetParcenosana(nullptr, z->dati);
        delete GetAkcijuAutoParcenosana(nullptr, z->dati);
        GalvenaisLogsTest::TearDown();
    }
    // A promotion of 10 to 14 May 2024 on water's price 1 (1.10 -> 0.99) in a department of its own.
    void akcija() {
        const qint64 n = db::insertReturning(
            c(), "INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('Veikals', 1) RETURNING ISN");
        prece = db::insertReturning(c(), "INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS, PARDCENA1) VALUES "
                                         "('Ūdens', 'U-1', 21, 1.10) RETURNING ISN");
        // The promotion has PZ_VEIDS 1, while the act made from it has 0; the start-up test tells
        // the two apart by this.
        const qint64 a = db::insertReturning(
            c(),
            "INSERT INTO O_PARCPV (DATUMS, NR_PAVADZ, ISNODALA, PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ) VALUES "
            "('01.05.2024', 'A7', :N, 1, '10.05.2024', '14.05.2024') RETURNING ISN",
            {{"N", n}});
        db::Query q(
            c(),
            "INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ, DAUDZUMS) VALUES (:A, "
            ":P, 1, 1.10, 0.99, 1)");
        q.setParam(u"A", a).setParam(u"P", prece);
        q.exec();
        // Committed so that work in other transactions can see the rows too.
        c().shared().commitRetaining();
    }
    double cena() {
        return db::scalar<double>(c(), "SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :P", {{"P", prece}});
    }
    // Set by akcija(), so cena() has a row to read only after that call.
    qint64 prece = 0;
};

TEST_F(ParcenosanaGalvenaisTest, BothWindowsOpenFromTheirMenuItems) {
    TMainForm& f = Forma();
    f.Item("Prcenoana1")->trigger();
    TParcenosana* r = GetParcenosana(nullptr, z->dati);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Pārcenošanas aktu un akciju registrācija"));
    f.Item("Akcijuautoprcenoana1")->trigger();
    TAkcijuAutoParcenosana* a = GetAkcijuAutoParcenosana(nullptr, z->dati);
    EXPECT_TRUE(a->isVisible());

    // the choices are written when the window closes
    QTest::mouseClick(a->rdPeriodiskums->findChildren<QRadioButton*>().at(1), Qt::LeftButton, {},
                      QPoint(5, 5));
    // The click above chose the second radio button, at(1), which comes back as AutoPieskir 1; the
    // special price setting was not touched and stays 0.
    QTest::mouseClick(a->btClose, Qt::LeftButton);
    EXPECT_FALSE(a->isVisible());
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + "\\AkcijuAutoParcen", false));
    EXPECT_EQ(k.readInteger("AutoPieskir"), 1);
    EXPECT_EQ(k.readInteger("AutoPieskirSpecCenas"), 0);
    EXPECT_EQ(k.readString("NodaluFiltrs"), QString());
}

TEST_F(ParcenosanaGalvenaisTest, StartUpRunsThePromotionCheckOnlyWithItsValueSet) {
    akcija();
    {
        TMainForm& f = Forma();
        // The clock has to be in place before FormActivate, which starts the jobs. 10 May is the
        // promotion's first day, so it is due in both runs and only the registry value makes the
        // difference.
        f.AutoProcesi->Pulkstenis = [] { return QDateTime(QDate(2024, 5, 10), QTime(8, 0)); };
        f.FormActivate();
        // With no value set the price stays at 1.10 and no act is made.
        EXPECT_DOUBLE_EQ(cena(), 1.10);
        EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PARCPV WHERE PZ_VEIDS = 0"), 0);
    }
    // The first main form is gone before the value is written, so the second one goes through a
    // full start with it.
    forma.reset();
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + "\\AkcijuAutoParcen", true));
    r.writeInteger("AutoPieskir", 1);
    r.closeKey();
    TMainForm& f = Forma();
    f.AutoProcesi->Pulkstenis = [] { return QDateTime(QDate(2024, 5, 10), QTime(8, 0)); };
    f.FormActivate();
    // the check ran on the jobs' day and its window was closed again
    EXPECT_DOUBLE_EQ(cena(), 0.99);
    // The act's number is the promotion's "A7" with "SAK_" in front; TRIM drops any padding of the
    // column.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT TRIM(NR_PAVADZ) FROM O_PARCPV WHERE PZ_VEIDS = 0"),
              QStringLiteral("SAK_A7"));
    // Fetches the window the check used, so the last row of its log tells how the run ended.
    TAkcijuAutoParcenosana* a = GetAkcijuAutoParcenosana(nullptr, z->dati);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->lstProcess->item(a->lstProcess->count() - 1)->text(),
              QStringLiteral("---------------- OK ---------------"));
}

TEST_F(ParcenosanaGalvenaisTest, PlannedRepricingReportPreviewedFromTheAutomaticWindow) {
    const qint64 p =
        db::insertReturning(c(), "INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS, CENA1ALGORITM) VALUES "
                                 "('Maize', 'M-1', 21, '<JIC>*2') RETURNING ISN");
    for (const char* s :
         {"INSERT INTO O_SPECCENAS (ISPRECE, FLAG, DAT_NO, CENA_1) VALUES (:P, 4, '01.05.2024', 0.6)",
          // not started yet, and applied already: neither is listed
          "INSERT INTO O_SPECCENAS (ISPRECE, FLAG, DAT_NO, CENA_1) VALUES (:P, 4, '11.05.2099', 0.7)",
          "INSERT INTO O_SPECCENAS (ISPRECE, FLAG, DAT_NO, CENA_1, AKCIJA_SAKUMS) VALUES (:P, 4, "
          "'20.04.2024', 0.8, 100)"}) {
        db::Query q(c(), QString::fromUtf8(s));
        q.setParam(u"P", p);
        q.exec();
    }
    c().shared().commitRetaining();
    TMainForm& f = Forma();
    f.Item("Akcijuautoprcenoana1")->trigger();
    TAkcijuAutoParcenosana* a = GetAkcijuAutoParcenosana(nullptr, z->dati);
    // This window has a clock of its own that gives a plain date. On 10 May 2024 the price of 1
    // May has started and the one of 2099 has not; the same date appears in the report's title.
    a->Pulkstenis = [] { return QDate(2024, 5, 10); };
    rep::Document d;
    // The runner takes the place of the preview dialog and copies its document into d. It holds d
    // by reference, so it is removed straight after the click, before d goes out of scope.
    rep::setPreviewRunner([&](rep::PreviewDialog& dlg) { d = dlg.document(); });
    QTest::mouseClick(a->btAtskaite, Qt::LeftButton);
    rep::setPreviewRunner({});
    EXPECT_EQ(textsOf(d, "QRSysData1"), QStringList{"PLĀNOTĀS PĀRCENOŠANAS NO IEPIRKUMA CENAS 10.05.2024"});
    // One line only, although three special prices were stored for the same goods.
    EXPECT_EQ(textsOf(d, "QRDBText1"), QStringList{"M-1"});
    // the formula's purchase price is the special price that has started: 0.60 × 2
    EXPECT_EQ(textsOf(d, "QRDBCena1"), QStringList{"1.200"});
    EXPECT_EQ(textsOf(d, "QRDBCena2"), QStringList{""});
    // Printing also leaves one row in the operations log, with the report's name and title in
    // PIEZIMES.
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'ATSKAITE' AND PIEZIMES = "
                              "'PrPlanParcen PĀRDOŠANAS CENU APRĒĶINS'"),
              1);
}

} // namespace
