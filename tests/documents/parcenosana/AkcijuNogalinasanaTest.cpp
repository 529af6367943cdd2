#include "common/rakstitaji/RakstitajuPreces.h"
#include "documents/parcenosana/AkcijuParcenosana.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <map>

// A promotion start over many goods killed in a second workstation: nothing of it stays, the engine's
// full validation finds only what a killed unit's ordered page writes leave, and the next run starts
// the promotion whole.

namespace {

const char* const anDb = "ZV_AKCIJU_NOGALINASANA_DB";
constexpr int anPreces = 10000;
const QDate anDiena(2026, 3, 10);

class AkcijuNogalinasanasBerns : public BernaDarbstacija {
public:
    AkcijuNogalinasanasBerns() : BernaDarbstacija(anDb) {}

protected:
    void darbs(TMainFormDati& d) override {
        db::Connection& c = *d.ZOVADE_DB;
        rakstitaji::Preces().pecIsn = [&c](db::Connection&, int isn) {
            rakstitaji::RindasPrece r;
            r.ISN = isn;
            r.NODOKLIS = db::scalar<double>(c, QStringLiteral("SELECT NODOKLIS FROM N_KLPREC WHERE ISN = :P"),
                                            {{"P", isn}}, 0.0);
            return r;
        };
        AkcijuParcenosana a(c, anDiena, {});
        a.ParbauditPardosanasCenas();
    }
};

const bool anBerns = RegistretBernu<AkcijuNogalinasanasBerns>(anDb, "AkcijuNogalinasanasBerns", "Sakt");

class AkcijuNogalinasana : public BibliotekasVide, public ::testing::WithParamInterface<int> {
protected:
    // A department, a started-today promotion of every goods item's first price from 2 to 1.5.
    void sagatavot() {
        db::SaveScope save(c());
        const int n = nodala();
        const int akcija = ievietot(
            QStringLiteral(
                "INSERT INTO O_PARCPV (ISNODALA, DATUMS, NR_PAVADZ, PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ) "
                "VALUES (:N, :D, 'AK1', 1, :D, :L)"),
            {{"N", n}, {"D", anDiena}, {"L", anDiena.addDays(10)}});
        save.commit();
        // written by the engine in one go; the values are this test's own numbers
        c().executeImmediate(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; BEGIN WHILE (I < %2) DO "
                "BEGIN INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, PARDCENA1) VALUES "
                "('Prece ' || :I, 'A' || :I, 1, 21, 2) RETURNING ISN INTO :P; INSERT INTO O_PARCPR "
                "(ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ) VALUES (%1, :P, 1, 2, 1.5); "
                "I = I + 1; END END")
                .arg(akcija)
                .arg(anPreces));
        c().shared().commit();
    }
    // The non-zero counts of the engine's full validation ("index page warnings" -> 6); a line
    // this test does not know is kept whole, so it is never taken as clean.
    std::map<QString, int> validet() {
        // the engine's environment (FIREBIRD, FIREBIRD_LOCK) is this process's, set at the first attach
        QProcess gfix;
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"),
                                            QStringLiteral("-user"), QStringLiteral("SYSDBA"), tdb.path()});
        EXPECT_TRUE(gfix.waitForFinished(300000));
        const QString izvade = QString::fromUtf8(gfix.readAll());
        EXPECT_EQ(gfix.exitCode(), 0) << izvade.toStdString();
        static const QRegularExpression skaits(
            QStringLiteral("^\\s*Number of (.+?) (errors|warnings)\\s*:\\s*(\\d+)\\s*$"));
        std::map<QString, int> r;
        for (const QString& l : izvade.split(QLatin1Char('\n'))) {
            const QString t = l.trimmed();
            if (t.isEmpty() || t == QLatin1String("Summary of validation errors")) continue;
            const auto m = skaits.match(l);
            if (!m.hasMatch())
                r[t] = 1;
            else if (m.captured(3).toInt() > 0)
                r[m.captured(1) + QLatin1Char(' ') + m.captured(2)] = m.captured(3).toInt();
        }
        return r;
    }
    // A kill in the middle of a unit leaves what the engine's ordered page writes allow (what is
    // pointed to is written before what points to it): an index page split whose parent entry was
    // not yet written (the new page is reached through its left sibling), pages allocated but never
    // linked (orphans), old row versions moved aside whose row was not yet written (orphan back
    // versions, the only record-level warning), pointer-page fullness bits behind their data pages,
    // and data pages of the unit written before their pointer page. The validation lists the last as
    // pointer page errors and repairs them itself; the rest stay as warnings until a backup and
    // restore. No row reads wrong. They follow from any unit that splits an index page or adds a
    // page, whatever its size or order, so these kinds are allowed and no other; after the
    // validation's own repair no error remains.
    void parbauditValidaciju() {
        static const QStringList bridinajumi = {
            QStringLiteral("index page warnings"), QStringLiteral("pointer page warnings"),
            QStringLiteral("database page warnings"), QStringLiteral("record level warnings")};
        // what is left beside the allowed kinds, as "kind: count"
        auto citi = [](const std::map<QString, int>& v, const QStringList& pielaujami) {
            QStringList r;
            for (const auto& [k, n] : v)
                if (!pielaujami.contains(k)) r << QStringLiteral("%1: %2").arg(k).arg(n);
            return r.join(QStringLiteral("; ")).toStdString();
        };
        EXPECT_EQ(citi(validet(), bridinajumi + QStringList{QStringLiteral("pointer page errors")}), "");
        EXPECT_EQ(citi(validet(), bridinajumi), "");
    }
    // What a killed start must leave as it was.
    QStringList redz(db::Connection& k) {
        QStringList r;
        for (const char* sql :
             {"SELECT COUNT(*) FROM O_PARCPV", "SELECT COUNT(*) FROM O_PARCPR",
              "SELECT COUNT(*) FROM N_KLPREC WHERE PARDCENA1 <> 2", "SELECT COUNT(*) FROM O_OPERACIJAS",
              "SELECT COALESCE(MAX(AKCIJA_SAKUMS), 0) FROM O_PARCPV"})
            r << QString::number(db::scalar<qint64>(k, QString::fromLatin1(sql)));
        return r;
    }
    // The promotion start in a child, held and killed at its `rinda`-th act line.
    void nogalinat(int rinda) {
        c().executeImmediate(QStringLiteral("CREATE GENERATOR ZV_RINDAS"));
        c().shared().commit();
        c().executeImmediate(
            QStringLiteral("CREATE TRIGGER ZV_APTURET FOR O_PARCPR BEFORE INSERT POSITION 32000 AS "
                           "DECLARE I INTEGER = 0; BEGIN IF (GEN_ID(ZV_RINDAS, 1) = %1) THEN "
                           "WHILE (I < 2000000000) DO I = I + 1; END")
                .arg(rinda));
        c().shared().commit();
        auto cits = tdb.connect();
        const QStringList pirms = redz(*cits);
        QProcess berns;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(anDb), tdb.path());
        berns.setProcessEnvironment(env);
        berns.setProcessChannelMode(QProcess::MergedChannels);
        berns.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=AkcijuNogalinasanasBerns.*")});
        ASSERT_TRUE(berns.waitForStarted());
        const auto rakstitas = [&] {
            return db::scalar<int>(*cits, QStringLiteral("SELECT GEN_ID(ZV_RINDAS, 0) FROM RDB$DATABASE"));
        };
        QElapsedTimer t;
        t.start();
        while (rakstitas() < rinda && berns.state() == QProcess::Running && t.elapsed() < 240000)
            QThread::msleep(20);
        ASSERT_EQ(berns.state(), QProcess::Running) << berns.readAll().toStdString();
        ASSERT_GE(rakstitas(), rinda);
        ::kill(pid_t(berns.processId()), SIGKILL);
        ASSERT_TRUE(berns.waitForFinished(30000));
        EXPECT_EQ(berns.exitStatus(), QProcess::CrashExit);
        {
            auto jauns = tdb.connect();
            EXPECT_EQ(redz(*jauns), pirms);
        }
        cits.reset();
        d.Atvienot();
        parbauditValidaciju();
        d.PieslegtZOVADE_DB(tdb.path(), {});
        // the next run starts the promotion whole, over the pages the killed one left
        c().executeImmediate(QStringLiteral("DROP TRIGGER ZV_APTURET"));
        c().shared().commit();
        {
            testlib::PrecuAizstajejs preces;
            AkcijuParcenosana(c(), anDiena, {}).ParbauditPardosanasCenas();
        }
        EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PARCPR")), 2 * anPreces);
        EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE PARDCENA1 = 1.5")),
                  anPreces);
        d.Atvienot();
        parbauditValidaciju();
        d.PieslegtZOVADE_DB(tdb.path(), {});
    }
};

} // namespace

// The act line a start is killed at: its first lines, where the price changes have begun to move
// goods rows' old versions aside, half way, and its last lines.
TEST_P(AkcijuNogalinasana, KilledPromotionStart) {
    Q_UNUSED(anBerns);
    sagatavot();
    nogalinat(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rindas, AkcijuNogalinasana,
                         ::testing::Values(50, 1000, anPreces / 2, anPreces - 10));
