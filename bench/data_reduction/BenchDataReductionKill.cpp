// The data reduction killed outright, over and over: each round a fresh copy of the report data set
// (bench_reportdata, its scale from ZOVADE_REPORTDATA_SCALE: 0.01 gives a run of a few seconds), the
// reduction run by a process of its own through the data module as a workstation runs it (embedded
// engine, its own attachments), killed with SIGKILL at a random moment between 40 % and 100 % of an
// uninterrupted run's time, then the engine's full validation, a sweep, the validation again and a
// backup that reads every row. One line per kill on stdout and in the log; a copy the engine cannot
// read whole is kept, as the kill left it, for study.
// bench_data_reduction_kill [database] — ZOVADE_KILLS rounds (default 120), ZOVADE_KILL_LOG the log
// (default data_reduction_kill.log in the current folder), ZOVADE_KILL_KEEP the folder for kept copies;
// ZOVADE_KILL_SYNC=1 switches each copy to forced writes first, as a firm's database is made (the data
// set is built without them); ZOVADE_KILL_CACHE=N gives the reduction's attachments a cache of N pages
// instead of the engine's setting, as the tests run (more pages written while the run goes)
#include "../reportdata/ReportData.h"
#include "common/data/Lietotajs.h"
#include "platform/ui/Busy.h"
#include "service/arhivesana/DatuAttirisanaDati.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

namespace {

const QDate kD(2024, 1, 1);

// The engine's tool on `db` as SYSDBA: its exit code and output.
std::pair<int, QString> riks(const QString& nosaukums, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(nosaukums, args);
    if (!p.waitForFinished(600000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QStringLiteral("timed out")};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// The full validation's non-zero counts ("data page errors 7"), any line it does not know kept whole.
QString validacija(const QString& db, bool& kludas) {
    const auto [rc, izvade] =
        riks(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"),
                                      QStringLiteral("SYSDBA"), db});
    static const QRegularExpression skaits(
        QStringLiteral("^\\s*Number of (.+?) (errors|warnings)\\s*:\\s*(\\d+)\\s*$"));
    QStringList r;
    if (rc != 0) r << QStringLiteral("gfix exit %1").arg(rc);
    for (const QString& l : izvade.split(QLatin1Char('\n'))) {
        const QString t = l.trimmed();
        if (t.isEmpty() || t == QLatin1String("Summary of validation errors")) continue;
        const auto m = skaits.match(l);
        if (!m.hasMatch()) {
            r << t;
            kludas = true;
        } else if (m.captured(3).toInt() > 0) {
            r << QStringLiteral("%1 %2 %3").arg(m.captured(1), m.captured(2), m.captured(3));
            // what a kill may leave: warnings, and the pointer and index page errors the first
            // validation repairs or the sweep collects
            if (m.captured(2) == QLatin1String("errors") && m.captured(1) != QLatin1String("pointer page") &&
                m.captured(1) != QLatin1String("index page"))
                kludas = true;
        }
    }
    return r.isEmpty() ? QStringLiteral("clean") : r.join(QStringLiteral(", "));
}

// The child: the reduction on the copy named, through the data module, until it ends or is killed.
void Berns(const QString& db) {
    if (const int lapas = qEnvironmentVariableIntValue("ZOVADE_KILL_CACHE"); lapas > 0)
        db::setCachePages(lapas);
    QByteArray cels = db.toLocal8Bit();
    char arg0[] = "bench_data_reduction_kill";
    char* args[] = {arg0, cels.data()};
    auto dm = atskaisuDati::atvert(2, args);
    Attirit(dm->c(),
            Lietotajs{.LietotajaVards = QStringLiteral("BENCH"),
                      .LietotajaTiesibas = QStringLiteral("52_TTTT69_TTTT")},
            AttirisanasParametri{kD, true, true, true, 0, 1}, {}, ui::noProgress());
    std::printf("REDUCED\n");
}

// The reduction as a process of its own on `db`; with `nogalinat` > 0 killed that many ms after its
// start. The milliseconds it ran, negative when it failed on its own.
qint64 Palaist(const QString& db, qint64 nogalinat) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZOVADE_KILL_CHILD"), db);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer t;
    p.start(QCoreApplication::applicationFilePath(), {});
    if (!p.waitForStarted()) return -1;
    t.start();
    if (nogalinat > 0) {
        while (t.elapsed() < nogalinat && p.state() == QProcess::Running)
            QThread::usleep(500);
        if (p.state() != QProcess::Running) return -t.elapsed();
        ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished(30000);
        return t.elapsed();
    }
    p.waitForFinished(600000);
    const qint64 ms = t.elapsed();
    const QByteArray izvade = p.readAll();
    if (!izvade.contains("REDUCED")) {
        std::fprintf(stderr, "%s\n", izvade.constData());
        return -ms;
    }
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("ZOVADE_KILL_CHILD"))
        return BenchMain(argc, argv, [] { Berns(qEnvironmentVariable("ZOVADE_KILL_CHILD")); });
    return BenchMain(argc, argv, [&] {
        const QString avots = atskaisuDati::cels(argc, argv);
        atskaisuDati::atvert(argc, argv); // built when missing, then closed
        db::prepareEmbeddedEngine();      // the tools below take this process's engine settings
        const int reizes =
            qEnvironmentVariableIsSet("ZOVADE_KILLS") ? qEnvironmentVariableIntValue("ZOVADE_KILLS") : 120;
        QFile zurnals(qEnvironmentVariable("ZOVADE_KILL_LOG", QStringLiteral("data_reduction_kill.log")));
        zurnals.open(QIODevice::Append | QIODevice::Text);
        const QString glabat = qEnvironmentVariable("ZOVADE_KILL_KEEP", QDir::currentPath());
        const auto rakstit = [&](const QString& l) {
            std::printf("%s\n", qPrintable(l));
            zurnals.write(l.toUtf8() + '\n');
            zurnals.flush();
        };
        QTemporaryDir mape;
        const QString db = mape.filePath(QStringLiteral("kill.fdb"));
        const bool sinhroni = qEnvironmentVariableIntValue("ZOVADE_KILL_SYNC") == 1;
        const auto svaiga = [&] {
            QFile::remove(db);
            if (!QFile::copy(avots, db)) throw std::runtime_error("cannot copy the data set");
            if (sinhroni &&
                riks(QStringLiteral("gfix"), {QStringLiteral("-write"), QStringLiteral("sync"),
                                              QStringLiteral("-user"), QStringLiteral("SYSDBA"), db})
                        .first != 0)
                throw std::runtime_error("cannot switch the copy to forced writes");
        };
        svaiga();
        const qint64 pilns = Palaist(db, 0);
        if (pilns <= 0) throw std::runtime_error("the uninterrupted reduction failed");
        rakstit(QStringLiteral(
                    "uninterrupted run %1 ms on %2 (Firebird embedded, %3, forced writes %4, cache %5)")
                    .arg(pilns)
                    .arg(avots, riks(QStringLiteral("gfix"), {QStringLiteral("-z")}).second.trimmed(),
                         sinhroni ? QStringLiteral("on") : QStringLiteral("off"),
                         qEnvironmentVariableIsSet("ZOVADE_KILL_CACHE")
                             ? qEnvironmentVariable("ZOVADE_KILL_CACHE") + QStringLiteral(" pages")
                             : QStringLiteral("as firebird.conf")));
        int bojati = 0;
        for (int i = 1; i <= reizes; ++i) {
            svaiga();
            const qint64 kad = pilns * 40 / 100 + QRandomGenerator::global()->bounded(pilns * 60 / 100);
            const qint64 bija = Palaist(db, kad);
            // as the kill left it, before the validation and the sweep touch it
            const QString pirmsFails = mape.filePath(QStringLiteral("killed.fdb"));
            QFile::remove(pirmsFails);
            QFile::copy(db, pirmsFails);
            bool kludas = false;
            const QString pirms = validacija(db, kludas);
            const auto [sweep, sweepIzvade] =
                riks(QStringLiteral("gfix"),
                     {QStringLiteral("-sweep"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), db});
            if (sweep != 0) kludas = true;
            const QString pec = validacija(db, kludas);
            const auto [gbak, gbakIzvade] =
                riks(QStringLiteral("gbak"),
                     {QStringLiteral("-b"), QStringLiteral("-g"), QStringLiteral("-user"),
                      QStringLiteral("SYSDBA"), db, mape.filePath(QStringLiteral("k.fbk"))});
            QFile::remove(mape.filePath(QStringLiteral("k.fbk")));
            if (gbak != 0) kludas = true;
            rakstit(
                QStringLiteral("kill %1/%2 at %3 ms (%4 %)%5: validation %6; sweep %7; then %8; backup %9")
                    .arg(i)
                    .arg(reizes)
                    .arg(kad)
                    .arg(kad * 100 / pilns)
                    .arg(bija < 0 ? QStringLiteral(" (the run ended first)") : QString())
                    .arg(pirms, sweep == 0 ? QStringLiteral("ok") : sweepIzvade.simplified(), pec,
                         gbak == 0 ? QStringLiteral("ok") : gbakIzvade.simplified().right(300)));
            if (kludas) {
                ++bojati;
                const QString kopija = QDir(glabat).filePath(QStringLiteral("kill-%1.fdb").arg(i));
                QFile::remove(kopija);
                QFile::copy(pirmsFails, kopija);
                rakstit(QStringLiteral("  damaged: kept as %1").arg(kopija));
            }
        }
        rakstit(QStringLiteral("%1 kills, %2 left a database the engine cannot read whole")
                    .arg(reizes)
                    .arg(bojati));
    });
}
