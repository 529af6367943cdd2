/*
 * Seeds client 6 with two units, a bonus-bearing sale and a negative payout line through direct
 * SQL, then drives the bonus window opened from the sales register's menu. The later checks depend
 * on the order of steps: the rows are committed before any window opens, and each change of goods
 * item or name filter takes effect through the "Atlasīt" button. The same window wrapper and
 * breakdown table are read again after each selection, and the mail link ends up in a local list
 * that is compared at the end.
 */
#include "KlerkaFixture.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/riki/BonusaAprekinsForm.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include <QAction>
#include <QTableWidget>

// The bonus list from the sales register: a client of the programme with two units, its payout goods
// item chosen, a filter that leaves nothing (E-Mail grey), the breakdown and the mail to the contacts.
TEST_F(KlerkaDiena, ClientBonusesFromTheRegister) {
    db::Connection& d = c();
    const auto izpildit = [&d](const char* sql, const db::Params& p = {}) {
        db::Query q(d, QString::fromUtf8(sql));
        q.setParams(p);
        q.exec();
    };
    // The programme start lies before both waybills added below, dated March and April 2024.
    izpildit("UPDATE N_KLIENT SET PIRCEJS = 'T', BONUSAPROGRSAKUMS = '01.01.2024', SUBSCRIBE_MAIL = "
             "'info@skola.lv' WHERE ISN = 6");
    izpildit("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ATBILDPERSONA1, DZIMUMS1, E_MAIL1) VALUES (6, "
             "'Birojs', 'Anna Ozola', 1, 'anna@skola.lv')");
    // This unit's address equals the client's own subscription address, which sets up a duplicate
    // for the mail check at the end.
    izpildit("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ATBILDPERSONA1, E_MAIL1) VALUES (6, 'Noliktava', "
             "'Ints Ozols', 'info@skola.lv')");
    const int h = int(db::insertReturning(d, "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, "
                                             "NELEGALIZ, KLIENTS_BONUSS) VALUES (6, 1, '04.03.2024', "
                                             "'BON-1', 'F', 10) RETURNING ISN"));
    // 2 × 50 gives 100 without tax; 21 % on top makes the 121.00 expected in the grid.
    izpildit("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES (:H, 6, "
             "2, 50, 0, 21)",
             {{"H", h}});
    const int izm = int(db::insertReturning(d, "INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS) VALUES "
                                               "('Bonusa izmaksa', 'BONUSS', 0) RETURNING ISN"));
    const int i = int(db::insertReturning(d, "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, "
                                             "NELEGALIZ) VALUES (6, 1, '05.04.2024', 'BON-2', 'F') RETURNING "
                                             "ISN"));
    // The payout is a line with negative quantity: -1 × 4 at zero tax gives -4, booked on the
    // payout item created above.
    izpildit("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES (:H, :P, "
             "-1, 4, 0, 0)",
             {{"H", i}, {"P", izm}});
    // The commit lets other transactions see the seeded rows.
    d.shared().commitRetaining();
    QStringList saites;
    // Links are collected here instead of being opened, and returning true reports success to the
    // caller.
    proc::setOpenLink([&](const QString& s) {
        saites << s;
        return true;
    });

    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QAction* a = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(), {QStringLiteral("Operācijas"), QStringLiteral("Bonusa informācija")});
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    TBonusaAprekins* b = GetBonusaAprekins(r, z->dati);
    ASSERT_TRUE(b && b->isVisible());
    testlib::showAndSettle(b);
    EXPECT_EQ(testlib::clippedTexts(b), QStringList());
    EXPECT_EQ(testlib::disabledCommands(b), QStringList());
    testlib::Window w = klerks.on(b);
    ASSERT_EQ(w.rows(QStringLiteral("grdBonusaAprekins")), 2);
    // both units show the client's sums; the payout is no sale while no payout goods item is chosen
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(w.cell(n, QStringLiteral("Realiz.sum.ar PVN"), QStringLiteral("grdBonusaAprekins")),
                  QStringLiteral("121.00"));
        EXPECT_EQ(w.cell(n, QStringLiteral("Bonuss bez PVN"), QStringLiteral("grdBonusaAprekins")),
                  QStringLiteral("10.000"));
    }
    EXPECT_EQ(w.cell(0, QStringLiteral("V/S"), QStringLiteral("grdBonusaAprekins")), QStringLiteral("S"));
    // The expected date is queried, not fixed, because a waybill the client already had may be
    // later than the two added here.
    EXPECT_EQ(w.cell(0, QStringLiteral("Pēdējais datums"), QStringLiteral("grdBonusaAprekins")),
              db::scalar<QDate>(c(), "SELECT MAX(DATUMS) FROM O_PAVOUT WHERE ISKLIENT = 6")
                  .toString(QStringLiteral("dd.MM.yyyy")));

    w.select(QStringLiteral("Bonusa apmaksas prece"), QStringLiteral("Bonusa izmaksa"));
    w.press(QStringLiteral("Atlasīt"));
    // With the payout item chosen, the -4 line counts against the bonus: 10 - 4 = 6.000.
    EXPECT_EQ(w.cell(1, QStringLiteral("Neizņ.bonusi"), QStringLiteral("grdBonusaAprekins")),
              QStringLiteral("6.000"));
    auto* det = b->findChild<QTableWidget*>(QStringLiteral("grdDetalas"));
    ASSERT_EQ(det->rowCount(), 2);
    // The later payout waybill is expected ahead of BON-1.
    EXPECT_EQ(det->item(0, 1)->text(), QStringLiteral("BON-2"));
    EXPECT_EQ(det->item(0, 3)->text(), QStringLiteral("-4.000"));

    w.type(QStringLiteral("Vārds, uzvārds"), QStringLiteral("nav tada"));
    w.press(QStringLiteral("Atlasīt"));
    EXPECT_EQ(w.rows(QStringLiteral("grdBonusaAprekins")), 0);
    EXPECT_EQ(testlib::disabledCommands(b), QStringList{"E-Mail"});
    EXPECT_EQ(det->rowCount(), 0);

    // Lower-case "ozol" has to match both Ozola and Ozols, so the filter is a case-insensitive
    // partial match.
    w.type(QStringLiteral("Vārds, uzvārds"), QStringLiteral("ozol"));
    w.press(QStringLiteral("Atlasīt"));
    EXPECT_EQ(w.rows(QStringLiteral("grdBonusaAprekins")), 2);
    w.press(QStringLiteral("E-Mail"));
    // The address shared by the client and the second unit may appear only once.
    EXPECT_EQ(saites, QStringList{"mailto:?bcc=anna@skola.lv;info@skola.lv"});
    // The handler refers to the local list, so it is removed before the test returns.
    proc::setOpenLink({});
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
