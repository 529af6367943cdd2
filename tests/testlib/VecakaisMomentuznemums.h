#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include <functional>

namespace testlib {

// A figure of MON$DATABASE read on `otra`, another connection than the job's, in a transaction of its
// own, so the reading holds back nothing itself.
inline qint64 monitoringaSkaitlis(db::Connection& otra, const char* kolonna) {
    auto tr = otra.newTransaction(db::Transaction::Kind::ReadCommitted);
    const qint64 n = db::scalar<qint64>(
        otra, QStringLiteral("SELECT %1 FROM MON$DATABASE").arg(QLatin1String(kolonna)), {}, 0, tr.get());
    tr->commit();
    return n;
}

// A job's progress that watches the engine's oldest snapshot: the next transaction when the job says
// its first line, the oldest snapshot at each line after it. A job whose open transaction keeps the
// snapshot where it began leaves `vecakais` at or below `sakums`.
struct MomentuznemumaProgress : ui::RecordingProgress {
    explicit MomentuznemumaProgress(db::Connection& otra) : m_otra(otra) {}
    void line(const QString& text, bool replaceLast) override {
        RecordingProgress::line(text, replaceLast);
        if (sakums == 0)
            sakums = monitoringaSkaitlis(m_otra, "MON$NEXT_TRANSACTION");
        else
            vecakais = monitoringaSkaitlis(m_otra, "MON$OLDEST_SNAPSHOT");
        pedejais = text;
    }
    qint64 sakums = 0, vecakais = 0;
    QString pedejais;

private:
    db::Connection& m_otra;
};

} // namespace testlib
