/*
 * Stock balances computed by stored procedures are checked three ways on one set of fixture
 * movements: per item, per storage place, and as current stock with purchase prices. The one-item
 * balance procedures act as the yardstick: the list procedures are summed and must give the same
 * figures. The current stock is first rebuilt, then read through one query helper under different
 * approval filters. The last test also adds documents of its own, so the order of its steps
 * matters.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/reports/stock/KrajumuFixture.h"

#include "common/stock/TekAtlikumi.h"

namespace {

using Proceduras = KrajumuTests;

// A sum over no rows is NULL, so queries that may match nothing wrap it in COALESCE; the unwrapped
// ones run on cases where movements exist.
double summa(db::Connection& c, const QString& sql, const db::Params& p) {
    return db::scalar<double>(c, sql, p);
}

// Every balance list against the one-item balance functions, by hand-computed figures: the water
// of the warehouse counted by the act and sold unapproved after it, bread moved, sold and returned
// both ways, the shop's bread transferred in and sold unapproved.
TEST_F(Proceduras, BalanceListsAgreeWithTheItemBalances) {
    // 30.04 takes in the approved sale made after March, which lowers the water from 12 to 11;
    // 09.03 lies before the act and after the transfer of bread.
    const QDate marts9(2024, 3, 9), aprilis30(2024, 4, 30);
    // In each case visas is apst plus neap. Water at 31.03: the act of 20.03 replaces the earlier
    // 20 with 12, the unapproved sale of 25.03 takes 2, so 12 - 2 = 10. Bread in the shop: 3
    // transferred in, 4 sold unapproved, so 3 - 4 = -1; a negative balance is a valid result.
    const struct {
        const char* nosaukums;
        qint64 prece, nodala;
        QDate datums;
        double visas, apst, neap;
    } gadijumi[] = {
        {"ūdens noliktavā 31.03", udens, nodala, marts31, 10, 12, -2},
        {"ūdens noliktavā 09.03", udens, nodala, marts9, 20, 20, 0},
        {"ūdens noliktavā 30.04", udens, nodala, aprilis30, 9, 11, -2},
        {"maize noliktavā 31.03", maize, nodala, marts31, 5, 5, 0},
        {"maize veikalā 31.03", maize, veikals, marts31, -1, 3, -4},
        {"maize veikalā 09.03", maize, veikals, marts9, 3, 3, 0},
    };
    for (const auto& g : gadijumi) {
        // One parameter set serves all the list queries below, so each of them has to name :P, :N
        // and :D, whether as a procedure argument or in its WHERE.
        const db::Params p{{"P", g.prece}, {"N", g.nodala}, {"D", QDateTime(g.datums, QTime(0, 0))}};
        EXPECT_DOUBLE_EQ(atlikums("PRECVALID", g.prece, g.nodala, g.datums), g.visas) << g.nosaukums;
        EXPECT_DOUBLE_EQ(atlikums("PRECVALIDAPST", g.prece, g.nodala, g.datums), g.apst) << g.nosaukums;
        EXPECT_DOUBLE_EQ(atlikums("PRECVALIDNEAP", g.prece, g.nodala, g.datums), g.neap) << g.nosaukums;
        EXPECT_DOUBLE_EQ(summa(z.conn(),
                               "SELECT SUM(DAUDZUMS) FROM ATLIKUMUSARAKSTS(:D, 0) WHERE ISPRECE = :P AND "
                               "ISNODALA = :N",
                               p),
                         g.visas)
            << g.nosaukums;
        // This list takes the department as an argument, so only the goods item is left to filter.
        EXPECT_DOUBLE_EQ(
            summa(z.conn(), "SELECT SUM(DAUDZUMS) FROM ATLSARNODALA(:N, :D) WHERE ISPRECE = :P", p), g.visas)
            << g.nosaukums;
        // the rows by the approval of their document or act
        EXPECT_DOUBLE_EQ(
            summa(z.conn(),
                  "SELECT COALESCE(SUM(DAUDZUMS), 0) FROM ATLSARNODALA(:N, :D) WHERE ISPRECE = :P "
                  "AND NELEGALIZ = 'F'",
                  p),
            g.apst)
            << g.nosaukums;
        // Water at 09.03 has no unapproved movement yet; COALESCE turns that empty sum into the
        // expected 0.
        EXPECT_DOUBLE_EQ(
            summa(z.conn(),
                  "SELECT COALESCE(SUM(DAUDZUMS), 0) FROM ATLSARNODALA(:N, :D) WHERE ISPRECE = :P "
                  "AND NELEGALIZ = 'T'",
                  p),
            g.neap)
            << g.nosaukums;
        EXPECT_DOUBLE_EQ(
            summa(z.conn(),
                  "SELECT COALESCE(SUM(DAUDZUMS), 0) FROM ATLIKUMUSARAKSTSAPSTNEAPST(:D, 'X') WHERE "
                  "ISPRECE = :P AND ISNODALA = :N AND NELEGALIZ = 'F'",
                  p),
            g.apst)
            << g.nosaukums;
        // the 3D places hold all of it, every line being placed
        EXPECT_DOUBLE_EQ(summa(z.conn(),
                               "SELECT COALESCE(SUM(DAUDZUMS), 0) FROM ATLIKSAR3D(:D) WHERE ISPRECE = :P AND "
                               "ISNODALA = :N",
                               p),
                         g.visas)
            << g.nosaukums;
    }
}

TEST_F(Proceduras, BalancesByPlace) {
    // Totals per goods item, place and department at a date. HAVING drops places whose movements
    // cancel out, so the expected lists name only places with a balance. The sort leaves out the
    // department, which is enough while each place serves a single one.
    const auto vietas = [&](const QDate& d) {
        QStringList r;
        db::Query q(z.conn(),
                    QStringLiteral("SELECT K.GNOS, V.GNOS, N.GNOS, SUM(A.DAUDZUMS) FROM ATLIKSAR3D(:D) A "
                                   "JOIN N_KLPREC K ON K.ISN = A.ISPRECE JOIN N_DEPART V ON V.ISN = "
                                   "A.IS3DVIETA JOIN N_DEPART N ON N.ISN = A.ISNODALA GROUP BY 1, 2, 3 "
                                   "HAVING SUM(A.DAUDZUMS) <> 0 ORDER BY 1, 2"));
        q.setParam(u"D", QDateTime(d, QTime(0, 0)));
        q.open();
        for (; !q.eof(); q.next())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(q.field(0).asString(), q.field(1).asString(), q.field(2).asString(),
                          QString::number(q.field(3).asDouble()));
        return r;
    };
    // The act splits the 12 bottles into 9 at A and 3 at B; the unapproved sale of 2 is placed at
    // B, leaving 3 - 2 = 1 there.
    EXPECT_EQ(vietas(marts31),
              (QStringList{"Maize A-1-1 Noliktava Rīga 5", "Maize C-1-1 Veikals Cēsis -1",
                           "Ūdens 0,5 l A-1-1 Noliktava Rīga 9", "Ūdens 0,5 l B-2-1 Noliktava Rīga 1"}));
    // Before the act all 20 bottles are still at A, and the bread there is 10 received less 3
    // transferred to C.
    EXPECT_EQ(vietas(QDate(2024, 3, 9)),
              (QStringList{"Maize A-1-1 Noliktava Rīga 7", "Maize C-1-1 Veikals Cēsis 3",
                           "Ūdens 0,5 l A-1-1 Noliktava Rīga 20"}));
    // a line without a place is in no place
    saglabat(
        QStringLiteral("UPDATE O_PRCOUT SET IS3DVIETA = NULL WHERE ISPAVOUT = %1").arg(pzNeapstiprinata));
    // The shop's sale of 4 loaves loses its place, so C goes from -1 back to the 3 transferred in.
    EXPECT_TRUE(vietas(marts31).contains("Maize C-1-1 Veikals Cēsis 3"));
}

// The current stock with its last purchase price: after the rebuild its rows are the balances over
// every date, each approval apart.
TEST_F(Proceduras, CurrentStockWithPurchasePrices) {
    // The rebuild comes first because the rows read below are expected to match the movements
    // already in the database.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    saglabat(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 0.968 WHERE ISN = %1").arg(udens));
    // Reads the rows for one approval choice as text, prices with tax at four decimals and markup
    // at two, so that whole rows compare without rounding noise. Rows with a zero balance are left
    // out.
    const auto rindas = [&](const char* apst) {
        QStringList r;
        db::Query q(z.conn(),
                    QStringLiteral("SELECT K.GNOS, N.GNOS, T.NELEGALIZ, T.ATLIKUMS, T.IEP_CENA_AR_PVN, "
                                   "T.PARD_CENA_AR, T.PIECENOJUMS FROM TEKATLIKIEPCENA(:A) T JOIN "
                                   "N_KLPREC K ON K.ISN = T.ISPRECE JOIN N_DEPART N ON N.ISN = "
                                   "T.ISNODALA WHERE T.ATLIKUMS <> 0 ORDER BY 1, 2, 3"));
        q.setParam(u"A", QString::fromLatin1(apst));
        q.open();
        for (; !q.eof(); q.next())
            r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(q.field(0).asString(), q.field(1).asString(), q.field(2).asString())
                     .arg(q.field(3).asDouble())
                     .arg(q.field(4).asDouble(), 0, 'f', 4)
                     .arg(q.field(5).asDouble())
                     .arg(q.field(6).asDouble(), 0, 'f', 2);
        return r;
    };
    // water bought at 0.40 + 21 %, sold at 0.968: 100 % markup; bread without a sale price has no
    // markup; the shop never received bread
    const QStringList visas{"Maize|Noliktava Rīga|F|5|1.2100|0|0.00", "Maize|Veikals Cēsis|F|3|1.2100|0|0.00",
                            "Maize|Veikals Cēsis|T|-4|1.2100|0|0.00",
                            "Ūdens 0,5 l|Noliktava Rīga|F|11|0.4840|0.968|100.00",
                            "Ūdens 0,5 l|Noliktava Rīga|T|-2|0.4840|0.968|100.00"};
    // "K" and an empty choice both return approved and unapproved rows, while "F" and "T" return
    // one kind each. The water shows 11 and not the 12 of 31.03, because no date limits this stock
    // and the April sale counts.
    EXPECT_EQ(rindas("K"), visas);
    EXPECT_EQ(rindas(""), visas);
    EXPECT_EQ(rindas("F"), (QStringList{visas[0], visas[1], visas[3]}));
    EXPECT_EQ(rindas("T"), (QStringList{visas[2], visas[4]}));
    // the rows sum to the balances over all dates
    for (const auto& [p, n] : {std::pair{udens, nodala}, std::pair{maize, nodala}, std::pair{maize, veikals}})
        EXPECT_DOUBLE_EQ(
            summa(z.conn(),
                  "SELECT SUM(ATLIKUMS) FROM TEKATLIKIEPCENA('K') WHERE ISPRECE = :P AND ISNODALA = :N",
                  {{"P", p}, {"N", n}}),
            atlikums("PRECVALID", p, n, QDate(2100, 1, 1)));

    // a transfer into the warehouse on the receipt's day leaves the receipt's price; one dated a day
    // later gives its own, as every other last purchase price does
    const struct {
        // cena is the transfer's price without tax, gaida the expected price with 21 % added. On
        // the receipt's day 0.45 would give 0.5445, but 0.40 * 1.21 = 0.4840 must stay; a day
        // later 0.50 * 1.21 = 0.6050 wins.
        const char* datums;
        double cena;
        const char* gaida;
    } parvietojumi[] = {{"01.03.2024", 0.45, "0.4840"}, {"02.03.2024", 0.50, "0.6050"}};
    // The transfers pile up: the first is still stored when the second is added, so the cases must
    // stay in date order.
    for (const auto& g : parvietojumi) {
        db::SaveScope save(z.conn());
        const qint64 h =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, "
                               "NELEGALIZ) VALUES ('%1', 'PV-U', %2, %3, 'F') RETURNING ISN")
                    .arg(QLatin1String(g.datums))
                    .arg(veikals)
                    .arg(nodala));
        exec(QStringLiteral(
                 "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (%1, %2, "
                 "1, %3, 21)")
                 .arg(h)
                 .arg(udens)
                 .arg(g.cena));
        save.commit();
        // No second rebuild runs here, so the price has to follow the new document by itself. MAX
        // folds the approved and unapproved water rows into one value, and four decimals avoid
        // comparing doubles exactly.
        EXPECT_EQ(
            QString::number(summa(z.conn(),
                                  "SELECT MAX(IEP_CENA_AR_PVN) FROM TEKATLIKIEPCENA('K') WHERE ISPRECE = "
                                  ":P AND ISNODALA = :N",
                                  {{"P", udens}, {"N", nodala}}),
                            'f', 4),
            QLatin1String(g.gaida))
            << g.datums;
    }
}

} // namespace
