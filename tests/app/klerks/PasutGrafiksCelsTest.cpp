#include "KlerkaFixture.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksForm.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "tests/testlib/ReportTexts.h"
#include <QAction>

// A new user on the demonstration firm, given a supplier's order schedule and a buyer's approved
// order line: the register's schedule board shows today's row, the row is prepared, its department
// turns "Izveidots". The row's order time is the day's last minute: the clock is set to noon, so the
// row is not yet late at whatever hour the case runs.
TEST_F(KlerkaDiena, ScheduleBoardPreparesARow) {
    core::setNowForTests(QDateTime(core::today(), QTime(12, 0)));
    for (const char* sql :
         {"UPDATE N_KLIENT SET PIRCEJS='T' WHERE ISN=2", "UPDATE N_KLIENT SET PIEGADAT='T' WHERE ISN=3",
          "UPDATE N_KLPREC SET ISPRKLIENT=3 WHERE ISN=2", "UPDATE N_DEPART SET SORTIMENTS='T' WHERE ISN=2",
          "INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS, NODALAS, "
          "PIEGAD_VEIDS) VALUES (3, 1, 0, '23:59', '|2|', 'Auto')"}) {
        db::Query q(c(), QString::fromUtf8(sql));
        q.exec();
    }
    const int h = int(
        db::insertReturning(c(),
                            "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, "
                            "ISAPMAKSVEIDS, PIEGADPIRCEJS, "
                            "NELEGALIZ, ATKR_FLAG) VALUES ('PG-1', :D, 2, 2, 2, 1, 2, 'F', 0) RETURNING ISN",
                            {{"D", core::today()}}));
    db::Query l(
        c(), "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, ATLAIDE, "
             "NODOKLIS) VALUES (:H, 2, 5, 5, 0, 1.5, 0, 21)");
    l.setParam(u"H", h);
    l.exec();
    c().shared().commitRetaining();

    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    QAction* a = r->Komanda(QStringLiteral("PasutGrafiks"));
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    TPasutGrafiks* b = PasutGrafiks;
    ASSERT_TRUE(b && b->isVisible());
    testlib::showAndSettle(b);
    testlib::Window w = klerks.on(b);
    ASSERT_EQ(w.rows(QStringLiteral("grdGrafiks")), 1);
    const QString kolonna = QStringLiteral("Statuss-") +
                            db::scalar<QString>(c(), "SELECT GNOS FROM N_DEPART WHERE ISN=2").trimmed();
    EXPECT_EQ(w.cell(0, kolonna, QStringLiteral("grdGrafiks")), QStringLiteral("Nav izveidots"));
    EXPECT_EQ(testlib::clippedTexts(b), QStringList());
    klerks.answer(ui::Yes);
    w.doubleClickRow(0, QStringLiteral("grdGrafiks"));
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Pasūtījums izveidots !!!"));
    EXPECT_EQ(w.cell(0, kolonna, QStringLiteral("grdGrafiks")), QStringLiteral("Izveidots"));
    // the register stands on the new order to the supplier
    EXPECT_EQ(PasutijumiDati->O_PAVADZ.field(u"ISKLIENT").asInt(), 3);

    // the schedule printed as the board shows it, the board left where it stood
    EXPECT_FALSE(testlib::disabledCommands(b).contains(QStringLiteral("Drukāt")));
    const int rinda = b->cdsGrafiks.row();
    QStringList klienti, virsraksti;
    rep::setPreviewRunner([&](rep::PreviewDialog& p) {
        EXPECT_EQ(testlib::clippedTexts(&p), QStringList());
        virsraksti << p.document().title;
        klienti = textsOf(p.document(), QStringLiteral("KLIENTS"));
    });
    w.press(QStringLiteral("Drukāt"));
    rep::setPreviewRunner({});
    ASSERT_EQ(virsraksti.size(), 1);
    EXPECT_TRUE(virsraksti[0].startsWith(QStringLiteral("Pasūtījumu grafiks ")))
        << virsraksti[0].toStdString();
    EXPECT_EQ(klienti, QStringList{w.cell(0, QStringLiteral("Klients"), QStringLiteral("grdGrafiks"))});
    EXPECT_EQ(b->cdsGrafiks.row(), rinda);
    b->close();
}
