#pragma once
struct Lietotajs;
#include <QString>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

// Locks the marked waybills against changes (PZ_BLOK), or the current one when none is marked; one
// unit. Asks nothing and shows nothing.
void BloketIezimetasPavadzimes(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& iezimetas,
                               qint64 tekosa);

// Clears the quantities counted when the goods of the marked waybills were checked, and their lists
// of codes the check did not find, after `apstiprinat` says yes; one unit. Returns the message that
// stops it before the question (nothing marked, a user without the change right of sales waybills),
// else empty.
QString AttiritParbaudesDaudzumu(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& iezimetas,
                                 const std::function<bool(const QString&)>& apstiprinat = {});
