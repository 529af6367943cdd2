#pragma once
#include "platform/db/Query.h"
#include <QStringList>
#include <utility>
#include <vector>

// Rows of several statements as CSV under "# title" lines, for comparing with an expected file.
inline QString Izmesums(db::Connection& c, const std::vector<std::pair<QString, QString>>& tabulas) {
    QStringList l;
    for (const auto& [virsraksts, sql] : tabulas) {
        l << QStringLiteral("# ") + virsraksts;
        db::Query q(c, sql);
        for (q.open(); !q.eof(); q.next()) {
            QStringList r;
            for (int i = 0; i < q.fieldCount(); ++i)
                r << (q.field(i).isNull() ? QString() : q.field(i).asString().trimmed());
            l << r.join(',');
        }
    }
    return l.join('\n') + '\n';
}
