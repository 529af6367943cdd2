#include "platform/db/SaveScope.h"
#include "platform/db/Query.h"
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>

namespace db {

namespace {
// A savepoint statement through the transaction's statement cache: a save per document line then
// prepares each of its statements once, not once per line.
void saveScopeStatement(Transaction& tr, const QByteArray& sql) {
    Query q(tr.connection(), QString::fromLatin1(sql), &tr);
    q.exec();
}
} // namespace

SaveScope::SaveScope(Transaction& tr) : m_tr(tr) {
    begin(false);
}

SaveScope::SaveScope(Transaction& tr, PartTag) : m_tr(tr) {
    begin(true);
}

void SaveScope::begin(bool part) {
    m_inert = m_tr.kind() == Transaction::Kind::AutoCommit;
    if (m_inert) return;
    m_tr.ensureStarted();
    m_outer = m_tr.m_saveScope;
    if (m_outer || part) {
        int depth = 0;
        for (SaveScope* s = m_outer; s; s = s->m_outer)
            ++depth;
        m_savepoint = "ZOVADE_SAVE_" + QByteArray::number(depth);
        saveScopeStatement(m_tr, "SAVEPOINT " + m_savepoint);
    }
    m_tr.m_saveScope = this;
    ++openOnThread();
}

int& SaveScope::openOnThread() {
    static thread_local int n = 0;
    return n;
}

SaveScope::~SaveScope() {
    if (m_done || m_inert) return;
    try {
        finish(false);
    } catch (...) {
        // the engine refused the undo too (the connection is gone): nothing more to do here
    }
    if (!m_done) {
        m_done = true;
        --openOnThread();
    }
    m_tr.m_saveScope = m_outer;
}

void SaveScope::commit() {
    finish(true);
}

void SaveScope::rollback() {
    finish(false);
}

void SaveScope::finish(bool keep) {
    if (m_done || m_inert) return;
    if (m_tr.m_saveScope != this)
        throw Error(QStringLiteral("Saglabāšana beigta, kamēr tajā atvērta cita saglabāšana"));
    if (!m_savepoint.isEmpty()) {
        if (m_tr.active()) {
            if (!keep) saveScopeStatement(m_tr, "ROLLBACK TO SAVEPOINT " + m_savepoint);
            saveScopeStatement(m_tr, "RELEASE SAVEPOINT " + m_savepoint + " ONLY");
        }
    } else {
        m_tr.endSave(keep);
    }
    m_done = true;
    --openOnThread();
    m_tr.m_saveScope = m_outer;
    if (m_savepoint.isEmpty() && openOnThread() == 0) m_tr.connection().afterSave();
}

std::function<void(int ms)>& pause() {
    // An open save holds the rows it wrote, and another workstation may be waiting for them: only a
    // thread with no save open sleeps; one with a save open tries again at once.
    static std::function<void(int)> p = [](int ms) {
        if (!SaveScope::openOnThisThread()) QThread::msleep(ulong(ms));
    };
    return p;
}

void conflictPause(int attempt) {
    const int upTo = 20 * std::min(attempt, 10);
    pause()(10 + int(QRandomGenerator::global()->bounded(quint32(upTo))));
}

} // namespace db
