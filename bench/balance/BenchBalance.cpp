// A client's balance over 300,000 documents and payments, and the sale-price formulas of
// 20,000 goods recalculated, each beside the bare SQL that does the same reads or writes.
// bench_balance [database]: a missing database is built and filled first; an existing one is
// reused.
#include "../BenchDataModule.h"
#include "common/aprekini/CenuAlgoritmi.h"
#include "common/aprekini/KlientaBilance.h"
#include "platform/db/Condition.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Both counts size the generated data and also bound the timed loops, which address rows as first
// key plus index. A database built with other counts therefore no longer fits the loops and has to
// be rebuilt after a change here.
constexpr int precuSkaits = 20000, klientuSkaits = 3;

// Clients have to go in first: the document blocks look up the smallest client key above 1 and add
// MOD(I, 3) to it, so they rely on the clients' keys being consecutive.
void piepildit(db::Connection& c) {
    // The opening sum of 100 is dated 31.12.2022, the day before the earliest generated document.
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                          "INSERT INTO N_KLIENT (GNOS, SAKATLSUM, SAKATLDAT) VALUES ('Klients ' || :I, 100, "
                          "'31.12.2022'); I = I + 1; END END")
               .arg(klientuSkaits));
    // 150,000 sales waybills, 100,000 payments and 50,000 returns over two years
    const QString bloks = QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K0 INTEGER; DECLARE K INTEGER; DECLARE D TIMESTAMP; "
        "BEGIN SELECT MIN(ISN) FROM N_KLIENT WHERE ISN > 1 INTO :K0; WHILE (I < %1) DO BEGIN "
        "K = K0 + MOD(I, %2); D = DATEADD(MOD(I, 730) DAY TO CAST('01.01.2023' AS TIMESTAMP)); %3 I = I + 1; "
        "END END");
    // The chained arg calls fill %1 with the row count, %2 with the client count and %3 with the
    // insert. For I = 100 the row goes to client K0 + 1, is dated 11.04.2023, sums to 10 + 3 *
    // 1.13 = 13.39 and gets NELEGALIZ 'T', as every twentieth waybill does.
    izpildit(
        c, bloks.arg(150000)
               .arg(klientuSkaits)
               .arg(QStringLiteral(
                   "INSERT INTO O_PAVOUT (ISKLIENT, DATUMS, KOPSUMMA, PAVADZ_VAL, NELEGALIZ) VALUES (:K, :D, "
                   "10 + MOD(:I, 97) * 1.13, 'EUR', CASE WHEN MOD(:I, 20) = 0 THEN 'T' ELSE 'F' END);")));
    // PARPALIKUM is 0 and the rate 1, so the bare's sum of the two amounts is just APMAKS_SUM.
    izpildit(
        c,
        bloks.arg(100000)
            .arg(klientuSkaits)
            .arg(QStringLiteral(
                "INSERT INTO O_APMAKS (ISKLIENT, APMAKS_DAT, APMAKS_SUM, PARPALIKUM, VAL_KURSS) VALUES (:K, "
                ":D, 12 + MOD(:I, 89) * 0.91, 0, 1);")));
    izpildit(c,
             bloks.arg(50000)
                 .arg(klientuSkaits)
                 .arg(QStringLiteral(
                     "INSERT INTO O_ATGPAV (ISKLIENT, DATUMS, KOPSUMMA, VALUTA, FROM_WHAT) VALUES (:K, :D, "
                     "1 + MOD(:I, 13) * 0.7, 'EUR', 2);")));
    // The rate is dated long before the first document, so one row covers every date.
    izpildit(c, QStringLiteral("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('EUR', '01.01.2000', 1)"));
    // goods with two sale-price formulas each
    izpildit(c,
             QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO N_KLPREC "
                 "(GNOS, ISPRGRUPA, NEWIEPCENA, PIECEN1, PIECEN2, NODOKLIS, CENA1ALGORITM, CENA2ALGORITM) "
                 "VALUES ('Prece ' || :I, 1, 1 + MOD(:I, 50) * 0.37, 25, 40, 21, "
                 "'<JIC>*<PIEC_1>*(1+<PVN>/100)', '<JIC>*<PIEC_2>*(1+<PVN>/100)'); I = I + 1; END END")
                 .arg(precuSkaits));
}

} // namespace

// The balances are timed before the price recalculation, on the same connection. A std::exception
// from either part ends the run with status 1.
int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, since Qt picks its platform plugin there;
    // the bench then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each result as soon as it is measured
    QApplication app(argc, argv);
    try {
        BenchDataModule dm(argc, argv, QStringLiteral("balance.fdb"), piepildit);
        db::Connection& c = dm.c();
        // The same lookup as K0 in the filling, so k0 + k names the clients the documents were
        // given to.
        const int k0 = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLIENT WHERE ISN > 1"));
        const QDateTime datums(QDate(2024, 12, 31), QTime(0, 0));

        // the balance of every client, in the base currency and in the documents' currency
        double bilance = 0, tuksa = 0;
        // five rounds of each part, the sides in turn (the first changing each round); medians
        const AbuLaiki b = laiki(
            5,
            [&] {
                // Six balances a round: three clients, each with the currency flag off and on.
                // Adding to bilance keeps the results in use until the checksum is printed.
                for (int k = 0; k < klientuSkaits; ++k)
                    for (bool valuta : {false, true})
                        bilance += KlientaBilance(c, k0 + k, false, valuta, db::Condition(), datums);
            },
            [&] {
                for (int k = 0; k < klientuSkaits; ++k)
                    for (bool valuta : {false, true}) {
                        (void)valuta;
                        // The flag changes nothing in these reads; its loop only makes the bare
                        // read as often as ours, 3 clients * 2 passes * 3 tables = 18 queries a
                        // round.
                        for (const char* sql :
                             {"SELECT KOPSUMMA, PAVADZ_VAL, DATUMS FROM O_PAVOUT WHERE ISKLIENT = :K AND "
                              "DATUMS "
                              ">= "
                              ":NO AND DATUMS < :LIDZ",
                              "SELECT ROUND_MONEY(COALESCE(APMAKS_SUM, 0) + COALESCE(PARPALIKUM, 0)), "
                              "VAL_KURSS "
                              "FROM "
                              "O_APMAKS WHERE ISKLIENT = :K AND APMAKS_DAT >= :NO AND APMAKS_DAT < :LIDZ",
                              "SELECT KOPSUMMA, VALUTA, DATUMS FROM O_ATGPAV WHERE ISKLIENT = :K AND DATUMS "
                              ">= "
                              ":NO "
                              "AND DATUMS < :LIDZ"}) {
                            db::Query q(c, QString::fromLatin1(sql));
                            q.setParam(u"K", k0 + k);
                            // The window is half open, from 01.01.2023 up to but excluding
                            // 01.01.2025. The latest generated date is 30.12.2024 (day offset
                            // 729), so every document falls inside.
                            q.setParam(u"NO", QDate(2023, 1, 1));
                            q.setParam(u"LIDZ", QDate(2025, 1, 1));
                            // Walking to the end fetches each row. The amounts are simply added,
                            // payments and returns included, so tuksa is a checksum and not a
                            // balance.
                            for (q.open(); !q.eof(); q.next())
                                tuksa += q.field(0).asDouble();
                        }
                    }
            });
        std::printf("client balances over 300,000 documents and payments: %.0f / %.0f ms (min / median), "
                    "bare reads %.0f / %.0f ms, ratio of medians %.2f (target <= 2)\n",
                    b.minA, b.medA, b.minB, b.medB, b.medA / b.medB);

        // the formulas of every goods item
        const int p0 = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1"));
        // Built once outside the timed part, so its construction is not measured and every round
        // reuses it.
        TCenuAlgoritmuAprekins a(c, dm.d.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
        a.ZimjuSkaits = 2;
        // the same statements without the formula language: the formulas, the goods row per
        // formula and one update of both prices
        QStringList kol;
        // Gives 48 columns, three for each of the 16 prices, matching the range 1 to 16 passed to
        // the recalculation.
        for (int n = 1; n <= 16; ++n)
            kol << QStringLiteral("CENA%1ALGORITM").arg(n) << QStringLiteral("NEWCENA%1ALGORITM").arg(n)
                << QStringLiteral("CENA%1ALGORAPAL").arg(n);
        const AbuLaiki fl = laiki(
            5,
            [&] {
                // One scope spans all 20,000 goods, as on the bare side, so each round of either
                // side pays for a single commit.
                db::SaveScope save(c);
                for (int i = 0; i < precuSkaits; ++i)
                    a.ParrekinatCenasPecAlgoritma(p0 + i, 1, 16, false);
                save.commit();
            },
            [&] {
                // each statement prepared once for the run, as ours keeps its own
                db::Query f(c, QStringLiteral("SELECT ") + kol.join(QStringLiteral(", ")) +
                                   QStringLiteral(" FROM N_KLPREC WHERE ISN = :ISN"));
                db::Query r1(
                    c, QStringLiteral("SELECT NEWIEPCENA, PIECEN1, NODOKLIS FROM N_KLPREC WHERE ISN = :ISN"));
                db::Query r2(
                    c, QStringLiteral("SELECT NEWIEPCENA, PIECEN2, NODOKLIS FROM N_KLPREC WHERE ISN = :ISN"));
                db::Query j(c, QStringLiteral("SELECT FIRST 1 CENA_1 FROM O_SPECCENAS WHERE FLAG = 4 AND "
                                              "ISPRECE = :P AND DAT_NO < :D ORDER BY DAT_NO DESC"));
                // both prices of a goods item in one update, as the recalculation writes them
                db::Query u(
                    c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA1=:C1, PARDCENA2=:C2 WHERE ISN=:ISN"));
                db::Query* r[] = {&r1, &r2};
                // Compared with DAT_NO < :D, tomorrow's date lets in a price that starts at any
                // time today.
                const QDate rit = QDate::currentDate().addDays(1);
                db::SaveScope save(c);
                for (int i = 0; i < precuSkaits; ++i) {
                    f.setParam(u"ISN", p0 + i);
                    // Run only for the cost of reading the formulas; their text is not used, as
                    // the arithmetic below is written by hand.
                    f.open();
                    f.close();
                    double v[2] = {};
                    for (int n = 0; n < 2; ++n) {
                        r[n]->setParam(u"ISN", p0 + i);
                        r[n]->open();
                        j.setParam(u"P", p0 + i);
                        j.setParam(u"D", rit);
                        // Opened for its cost too. The filling adds no O_SPECCENAS rows, so the
                        // price starts from the card's NEWIEPCENA.
                        j.open();
                        j.close();
                        // Field 1 is PIECEN1 for n = 0 and PIECEN2 for n = 1. With I = 10 the
                        // purchase price is 1 + 10 * 0.37 = 4.70, giving 4.70 * 1.25 * 1.21 =
                        // 7.10875 and 4.70 * 1.40 * 1.21 = 7.9618, passed on unrounded.
                        v[n] = r[n]->field(0).asDouble() * (1 + r[n]->field(1).asDouble() / 100) *
                               (1 + r[n]->field(2).asDouble() / 100);
                        // Closed only after its fields are read, and before the next goods item
                        // sets the parameter again.
                        r[n]->close();
                    }
                    u.setParam(u"C1", v[0]);
                    u.setParam(u"C2", v[1]);
                    u.setParam(u"ISN", p0 + i);
                    u.exec();
                }
                save.commit();
            });
        std::printf("formulas of %d goods: %.0f / %.0f ms (min / median), bare statements %.0f / %.0f ms, "
                    "ratio of medians %.2f (target <= 2)\n",
                    precuSkaits, fl.minA, fl.medA, fl.minB, fl.medB, fl.medA / fl.medB);
        // Both sums grow over all the rounds and measure different things, so they are not
        // expected to match each other.
        std::printf("(checksums %.2f %.2f)\n", bilance, tuksa);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
