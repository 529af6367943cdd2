#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <functional>
#include <utility>
#include <vector>

namespace testlib {

// A trigger ZV_APTURET on `tabula` that holds the `n`-th row written by `notikums` ("INSERT" or
// "UPDATE") among those where `nosacijums` holds, spinning until its statement is killed. The generator
// ZV_APTURET_SKAITS counts outside every transaction, so another connection sees how far the writer got.
inline void apturetRakstot(db::Connection& c, const QString& tabula, const char* notikums, int n,
                           const QString& nosacijums = {}) {
    c.executeImmediate(QStringLiteral("CREATE GENERATOR ZV_APTURET_SKAITS"));
    c.shared().commitRetaining();
    // rows the condition passes over are not counted
    const QString ja = nosacijums.isEmpty() ? QString() : QStringLiteral("IF (%1) THEN ").arg(nosacijums);
    c.executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_APTURET FOR %1 BEFORE %2 POSITION 32000 AS DECLARE I INTEGER "
                       "= 0; BEGIN %3IF (GEN_ID(ZV_APTURET_SKAITS, 1) = %4) THEN WHILE (I < 2000000000) "
                       "DO I = I + 1; END")
            .arg(tabula, QLatin1String(notikums), ja)
            .arg(n));
    c.shared().commitRetaining();
}

// The same over several writes, (table, "INSERT OR DELETE"…) each, counted together in one sequence: a
// job killed at its `n`-th write among them all, whichever unit makes it. Triggers ZV_APTURET,
// ZV_APTURET_1, …; atlaistApturet drops them all.
inline void apturetRakstot(db::Connection& c, const std::vector<std::pair<QString, const char*>>& rakstijumi,
                           int n) {
    c.executeImmediate(QStringLiteral("CREATE GENERATOR ZV_APTURET_SKAITS"));
    c.shared().commitRetaining();
    for (size_t i = 0; i < rakstijumi.size(); ++i) {
        c.executeImmediate(
            QStringLiteral(
                "CREATE TRIGGER %1 FOR %2 BEFORE %3 POSITION 32000 AS DECLARE I INTEGER = 0; BEGIN IF "
                "(GEN_ID(ZV_APTURET_SKAITS, 1) = %4) THEN WHILE (I < 2000000000) DO I = I + 1; END")
                .arg(i == 0 ? QStringLiteral("ZV_APTURET") : QStringLiteral("ZV_APTURET_%1").arg(i),
                     rakstijumi[i].first, QLatin1String(rakstijumi[i].second))
                .arg(n));
        c.shared().commitRetaining();
    }
}

// Drops the triggers and the counter of apturetRakstot.
inline void atlaistApturet(db::Connection& c) {
    QStringList trigeri;
    {
        db::Query q(c,
                    QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME "
                                   "STARTING WITH 'ZV_APTURET'"));
        for (q.open(); !q.eof(); q.next())
            trigeri << q.field(0).asString();
    }
    for (const QString& t : trigeri)
        c.executeImmediate(QStringLiteral("DROP TRIGGER ") + t);
    c.shared().commit();
    c.executeImmediate(QStringLiteral("DROP GENERATOR ZV_APTURET_SKAITS"));
    c.shared().commit();
}

// How many rows the trigger of apturetRakstot has counted so far.
inline int apturetasRindas(db::Connection& c) {
    return db::scalar<int>(c, QStringLiteral("SELECT GEN_ID(ZV_APTURET_SKAITS, 0) FROM RDB$DATABASE"));
}

// This test program run again as a second workstation, running only the tests `filtrs` with `vide`
// added to its environment, to be killed outright, as a power cut or the task manager ends it.
class NogalinamsBerns {
public:
    NogalinamsBerns(const QString& filtrs, const QList<std::pair<QString, QString>>& vide) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [nosaukums, vertiba] : vide)
            env.insert(nosaukums, vertiba);
        m_p.setProcessEnvironment(env);
        m_p.setProcessChannelMode(QProcess::MergedChannels);
        m_p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filtrs});
    }
    ~NogalinamsBerns() {
        if (m_p.state() != QProcess::NotRunning) {
            m_p.kill();
            m_p.waitForFinished(30000);
        }
    }
    // Waits, `ilgums` milliseconds at most, until `gatavs` holds, then kills the child with SIGKILL.
    // False when the child did not start, ended first or never got there; izvade() then tells what it
    // printed.
    bool nogalinatKad(const std::function<bool()>& gatavs, int ilgums = 120000) {
        if (!m_p.waitForStarted()) return false;
        QElapsedTimer t;
        t.start();
        bool tur = false;
        while (!(tur = gatavs()) && m_p.state() == QProcess::Running && t.elapsed() < ilgums)
            QThread::msleep(20);
        if (m_p.state() != QProcess::Running) return false;
        m_izvade = m_p.readAll();
        m_pid = m_p.processId();
        ::kill(pid_t(m_p.processId()), SIGKILL);
        return m_p.waitForFinished(30000) && m_p.exitStatus() == QProcess::CrashExit && tur;
    }
    std::string izvade() { return (m_izvade + m_p.readAll()).toStdString(); }
    // The killed child's process id, by which the server names its attachments.
    qint64 pid() const { return m_pid; }

private:
    QProcess m_p;
    QByteArray m_izvade;
    qint64 m_pid = 0;
};

} // namespace testlib
