#pragma once
#include "platform/report/Report.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace rep {

// A layout's own expression: field names, numbers, texts in single quotes, + - * /, brackets,
// SUM(expression[, group]) and COUNT([group]). Nothing else: no functions, no scripts.
// Field names are read from the rows as they stand when the value is asked for; a field that the
// rows lack reads as nothing (0 in a sum, an empty text after +).
class Expression {
public:
    // Parses `text`; SUM and COUNT become sums of `report` (reset after the named group's footer),
    // the sum over the report's detail band, named "=" and their text, which no layout sum is; the sums of a
    // text that fails stay in the report, so a layout that fails to load is thrown away whole. core::Error
    // with the place and the reason when the text is no expression or names a group the report lacks.
    static Expression parse(const QString& text, Report& report);

    // The value on the current row of `rows` (none: the report's rows at the time of asking).
    QVariant value(const Rows* rows) const;
    const QString& text() const { return m_text; }
    // The hook an element's expression or a sum's value is, evaluated over `report`'s rows.
    Hook<QVariant()> hook(const Report& report) const;
    Hook<double()> number(const Report& report) const;

    struct Node;

private:
    QString m_text;
    std::shared_ptr<const Node> m_root;
};

} // namespace rep
