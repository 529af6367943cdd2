/*
 * Checks that promotions are not started twice when two processes compete for them on a database
 * server. The main test seeds the database, then launches its own executable twice, with a filter
 * that selects the workstation test and an environment variable that names the database. Each
 * child connects, runs the check and prints its log, which the parent reads from standard output.
 * When both have ended, the parent counts acts, lines, marks and price rows over a new connection.
 */
#include "common/data/Klasifikatori.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "documents/parcenosana/AkcijuParcenosana.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/testlib/TestDatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>

// Two workstations run the sale-price promotion check on one database through the server at the same
// moment: each promotion is started once, and the prices are those of one run.

namespace {

// With three goods each this makes 36 lines, enough work for the two processes to meet on the same
// promotions.
constexpr int serveraAkcijas = 12;
constexpr int serveraPreces = 3; // goods of each promotion, none shared

// One workstation: the check on 10.05.2024 on the database named by the environment.
TEST(AkcijuDarbvieta, PardosanasCenuParbaude) {
    const QString db = qEnvironmentVariable("ZOVADE_PARC_DARBVIETA");
    if (db.isEmpty()) return; // only as a workstation process of the test below
    TMainFormDati m;
    // The registered function refers to the local m, so it has to be taken back at the end, before
    // m goes out of scope.
    ProgrammasLogi().UzstaditDatus([&m] { return &m; });
    m.KlasifikatoruRindas = &KlasifikatoruTabulas;
    const QString parole = qEnvironmentVariable("ZOVADE_TEST_SERVER_PASSWORD");
    m.PieslegtZOVADE_DB(db, parole);
    m.PieslegtFdc(db, parole);
    m.LietotajaVards = QStringLiteral("DV");
    m.LietotajaTiesibas = QStringLiteral("76_TTFF");
    rakstitaji::Preces().pecIsn = [&](db::Connection&, int isn) {
        rakstitaji::RindasPrece r;
        r.ISN = isn;
        r.NODOKLIS = 21;
        return r;
    };
    // The log goes to standard output because the parent process searches it for the closing OK
    // line and for promotions taken by the other side.
    AkcijuParcenosana a(*m.ZOVADE_DB, m.LietotajaDati(), m.FirmasDati(), QDate(2024, 5, 10),
                        [](const QString& t) { std::printf("%s\n", qPrintable(t)); });
    a.ParbauditPardosanasCenas();
    std::fflush(stdout);
    rakstitaji::Preces().pecIsn = nullptr;
    m.Atvienot();
    ProgrammasLogi().UzstaditDatus({});
}

TEST(AkcijuServeris, TwoWorkstationsStartEachPromotionOnce) {
    testlib::ServerDatabase serveris(QStringLiteral("parcenosana"));
    ASSERT_TRUE(serveris.available()) << testlib::ServerDatabase::why();
    std::vector<std::pair<qint64, double>> preces; // goods and the promotion price it should end with
    {
        // The block closes the seeding connection before the children start; they can see the data
        // because it is committed at the end of the block.
        auto c = db::Connection::attach(serveris.params());
        db::SaveScope s(*c);
        const qint64 nodala = db::insertReturning(
            *c, QStringLiteral("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('Veikals', 2) RETURNING ISN"));
        for (int a = 0; a < serveraAkcijas; ++a) {
            // The first days run from 01.05 to 10.05 and then wrap: number 9 starts on 10.05,
            // number 10 on 01.05 again. All are therefore due on 10.05, the day the children use.
            const qint64 akts = db::insertReturning(
                *c,
                QStringLiteral(
                    "INSERT INTO O_PARCPV (DATUMS, NR_PAVADZ, ISNODALA, PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ) "
                    "VALUES ('01.05.2024', :NR, :N, 1, :NO, '31.05.2024') RETURNING ISN"),
                {{QStringLiteral("NR"), QStringLiteral("A%1").arg(a, 2, 10, QLatin1Char('0'))},
                 {QStringLiteral("N"), nodala},
                 {QStringLiteral("NO"), QDate(2024, 5, 1).addDays(a % 10)}});
            for (int i = 0; i < serveraPreces; ++i) {
                const qint64 p = db::insertReturning(
                    *c,
                    QStringLiteral(
                        "INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS, PARDCENA2) VALUES (:G, :G, 21, 10) "
                        "RETURNING ISN"),
                    {{QStringLiteral("G"), QStringLiteral("P%1-%2").arg(a).arg(i)}});
                // Every line gets a price of its own, from 9.0 down to 9.0 - 1.1 - 0.02 = 7.88, so
                // a price written to the wrong goods would show up.
                const double uz = 9.0 - a * 0.1 - i * 0.01;
                preces.emplace_back(p, uz);
                db::insertReturning(
                    *c,
                    QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, "
                                   "CENA_UZ, DAUDZUMS) VALUES (:A, :P, 2, 10, :UZ, 1) RETURNING ISN"),
                    {{QStringLiteral("A"), akts}, {QStringLiteral("P"), p}, {QStringLiteral("UZ"), uz}});
            }
        }
        s.commit();
    }

    std::vector<std::unique_ptr<QProcess>> darbvietas;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        // The child inherits the parent's environment, which is how the server password reaches
        // it; only the database name is added.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZOVADE_PARC_DARBVIETA"), serveris.params().database);
        p->setProcessEnvironment(env);
        // Both processes are started before either is waited for, so that their runs overlap.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=AkcijuDarbvieta.PardosanasCenuParbaude")});
        darbvietas.push_back(std::move(p));
    }
    int parnemtas = 0;
    for (auto& p : darbvietas) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        const QString izvade = QString::fromUtf8(p->readAllStandardOutput());
        // The exit code alone is not enough: the workstation test also passes when it returns
        // early. The OK line shows that the check ran to its end.
        EXPECT_TRUE(izvade.contains(QStringLiteral("---------------- OK ---------------")))
            << izvade.toStdString();
        parnemtas += int(izvade.count(QStringLiteral("jau apstrādā cita darba vieta")));
    }

    auto c = db::Connection::attach(serveris.params());
    // every promotion started once: one start act each, with all its lines, and its mark on that act
    EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_PARCPV WHERE PZ_VEIDS = 0")),
              serveraAkcijas);
    // Together with the total above, this rules out one promotion started twice while another was
    // missed.
    EXPECT_EQ(db::scalar<int>(
                  *c, QStringLiteral("SELECT COUNT(DISTINCT NR_PAVADZ) FROM O_PARCPV WHERE PZ_VEIDS = 0")),
              serveraAkcijas);
    EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_PARCPR R JOIN O_PARCPV V ON V.ISN = "
                                                 "R.ISPARCPV WHERE V.PZ_VEIDS = 0")),
              serveraAkcijas * serveraPreces);
    // Follows each promotion's mark to its act and compares the numbers, for example A00 with
    // SAK_A00.
    EXPECT_EQ(
        db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_PARCPV A JOIN O_PARCPV S ON S.ISN = "
                                           "A.AKCIJA_SAKUMS WHERE A.PZ_VEIDS = 1 AND S.NR_PAVADZ = 'SAK_' || "
                                           "TRIM(A.NR_PAVADZ)")),
        serveraAkcijas);
    for (const auto& [p, uz] : preces)
        EXPECT_DOUBLE_EQ(db::scalar<double>(*c,
                                            QStringLiteral("SELECT PARDCENA2 FROM N_KLPREC WHERE ISN = :P"),
                                            {{QStringLiteral("P"), p}}),
                         uz);
    // one "L" price row per line: no price was written twice
    EXPECT_EQ(db::scalar<int>(
                  *c, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND BAZE = "
                                     "'N_KLPREC'")),
              serveraAkcijas * serveraPreces);
    // Printed and not asserted, because how often the two runs collide depends on timing and may
    // be zero.
    std::printf("promotions passed over as taken by the other workstation: %d\n", parnemtas);
}

} // namespace
