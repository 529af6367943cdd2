#pragma once
#include "platform/db/Connection.h"
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <utility>
#include <vector>

namespace testlib {

// Two workstations starting one job at the same moment: this test program run twice more, each child
// running only the tests `filtrs` with `vide` added to its environment, attaching, then waiting at
// the gate (ZOVADE_VARTI names a file) until both are let through at once.
//
//     testlib::VienlaicigiBerni b(QStringLiteral("MansBerns.*"), {{"ZOVADE_DB", path}});
//     const QStringList izvades = b.palaist(); // what each child printed
class VienlaicigiBerni {
public:
    VienlaicigiBerni(const QString& filtrs, const QList<std::pair<QString, QString>>& vide, int skaits = 2) {
        m_varti = m_mape.filePath(QStringLiteral("varti"));
        for (int i = 0; i < skaits; ++i) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const auto& [nosaukums, vertiba] : vide)
                env.insert(nosaukums, vertiba);
            env.insert(QStringLiteral("ZOVADE_VARTI"), m_varti);
            env.insert(QStringLiteral("ZOVADE_GATAVS"), m_mape.filePath(QStringLiteral("gatavs%1").arg(i)));
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::MergedChannels);
            p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filtrs});
            m_berni.push_back(std::move(p));
        }
    }
    ~VienlaicigiBerni() {
        for (auto& p : m_berni)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(30000);
            }
    }
    // Opens the gate once every child waits at it, then waits for them all; their output.
    QStringList palaist(int ilgums = 240000) {
        for (int i = 0; i < int(m_berni.size()); ++i)
            for (int t = 0;
                 t < ilgums / 10 && !QFile::exists(m_mape.filePath(QStringLiteral("gatavs%1").arg(i))); ++t) {
                if (m_berni[size_t(i)]->state() == QProcess::NotRunning) break;
                QThread::msleep(10);
            }
        QFile f(m_varti);
        f.open(QIODevice::WriteOnly);
        f.close();
        QStringList r;
        for (auto& p : m_berni) {
            p->waitForFinished(ilgums);
            r << QString::fromUtf8(p->readAll());
        }
        return r;
    }

    // A trigger on `tabula` that holds the first row any workstation writes there for a moment (a
    // few seconds: a job that reaches it soon after its start may otherwise end before a workstation
    // started late on a loaded machine asks for the job), so the job that won the start is still at work
    // when the other one starts.
    static void aizturetPirmo(db::Connection& c, const QString& tabula) {
        c.executeImmediate(QStringLiteral("CREATE GENERATOR ZV_AIZTURET_SKAITS"));
        c.shared().commitRetaining();
        c.executeImmediate(
            QStringLiteral("CREATE TRIGGER ZV_AIZTURET FOR %1 BEFORE INSERT POSITION 32000 AS DECLARE "
                           "I INTEGER = 0; BEGIN IF (GEN_ID(ZV_AIZTURET_SKAITS, 1) = 1) THEN WHILE "
                           "(I < 20000000) DO I = I + 1; END")
                .arg(tabula));
        c.shared().commitRetaining();
    }

    // In the child: says it is ready, then waits until the gate opens. False when not run as a child.
    static bool gaidit() {
        const QString varti = qEnvironmentVariable("ZOVADE_VARTI");
        if (varti.isEmpty()) return false;
        QFile g(qEnvironmentVariable("ZOVADE_GATAVS"));
        g.open(QIODevice::WriteOnly);
        g.close();
        while (!QFile::exists(varti))
            QThread::usleep(500);
        return true;
    }

private:
    QTemporaryDir m_mape;
    QString m_varti;
    std::vector<std::unique_ptr<QProcess>> m_berni;
};

} // namespace testlib
