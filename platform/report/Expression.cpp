/*
 * Parses a layout's expression by recursive descent into a tree of nodes that is not changed
 * afterwards, and evaluates that tree each time a value is asked for. Parsing has a side effect:
 * SUM and COUNT register themselves with the report as they are met, and their nodes then only
 * read the running totals. Hooks share the tree but refer to the report, so the report must
 * outlive both the expressions and their hooks.
 */
#include "platform/report/Expression.h"

#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/report/Format.h"

#include <vector>

namespace rep {

// A constant, a field, a total or an operator. Operators use `a` and `b`, Neg only `a`. The
// children are shared, so a SUM hook can keep its part of the tree alive; `sum` is not owned and
// points to what the report returned when the total was added.
struct Expression::Node {
    enum class Kind { Number, Text, Field, Sum, Count, Neg, Add, Sub, Mul, Div } kind = Kind::Number;
    double number = 0;
    QString text; // a text constant or a field name
    const Sum* sum = nullptr;
    std::shared_ptr<const Node> a, b;
};

namespace {

using Node = Expression::Node;
using NodePtr = std::shared_ptr<const Node>;

// Fields are looked up anew on each row; a report's own fields are few and the rows resolve fast.
double exprNumber(const QVariant& v) {
    // Missing values count as 0, so one empty field does not spoil a whole calculation.
    if (!v.isValid() || v.isNull()) return 0;
    if (isNumber(v)) return v.toDouble();
    return core::toNumber(v.toString(), 0);
}

// A null is not a text, so an empty field + 5 is 5 and not a joined string. Any other value that
// is not a number, a date for one, counts as text here.
bool exprIsText(const QVariant& v) {
    return v.isValid() && !v.isNull() && !isNumber(v);
}

QVariant exprEval(const Node& n, const Rows* rows) {
    switch (n.kind) {
    case Node::Kind::Number:
        return n.number;
    case Node::Kind::Text:
        return n.text;
    case Node::Kind::Field:
        // No rows, closed rows or an empty set give a null value, without asking the rows for the
        // field.
        return rows && rows->isOpen() && !rows->isEmpty() ? rows->value(n.text) : QVariant();
    case Node::Kind::Sum:
        return n.sum->value();
    case Node::Kind::Count:
        return double(n.sum->count());
    case Node::Kind::Neg:
        return -exprNumber(exprEval(*n.a, rows));
    case Node::Kind::Add: {
        // Both sides are evaluated once, before the choice between joining and adding. As the tree
        // leans left, 1 + 2 + 'x' first adds to 3 and then joins that with x.
        const QVariant x = exprEval(*n.a, rows), y = exprEval(*n.b, rows);
        // a text on either side joins the two as texts
        if (exprIsText(x) || exprIsText(y)) return formatValue(x, QString()) + formatValue(y, QString());
        return exprNumber(x) + exprNumber(y);
    }
    case Node::Kind::Sub:
        return exprNumber(exprEval(*n.a, rows)) - exprNumber(exprEval(*n.b, rows));
    case Node::Kind::Mul:
        return exprNumber(exprEval(*n.a, rows)) * exprNumber(exprEval(*n.b, rows));
    case Node::Kind::Div: {
        // The divisor comes first; the left side is not evaluated when it is 0. An empty divisor
        // counts as 0 too. The null result reads as 0 in further arithmetic, so 6 / 0 + 1 is 1.
        const double d = exprNumber(exprEval(*n.b, rows));
        // nothing to print rather than an infinity
        return d == 0 ? QVariant() : QVariant(exprNumber(exprEval(*n.a, rows)) / d);
    }
    }
    return QVariant();
}

// One method per level of precedence: sum calls term, term calls factor, and factor returns to sum
// for brackets and SUM. `i` is the next unread character, and each method leaves it just past what
// it took. `s` is a reference, so the text must outlive the parser.
struct ExprParser {
    const QString& s;
    Report& report;
    qsizetype i = 0;

    // Reports the place from `i`, counted from 1. Callers that have already read a bad name or
    // number set `i` back to its start first.
    [[noreturn]] void fail(const QString& why) const {
        throw core::Error(QStringLiteral("Izteiksmē \"%1\" %2. zīmē: %3").arg(s).arg(i + 1).arg(why));
    }
    void blanks() {
        while (i < s.size() && s[i].isSpace())
            ++i;
    }
    // Blanks are skipped even when the character does not match, so `i` may move on a false
    // result.
    bool take(QChar c) {
        blanks();
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    static bool nameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

    NodePtr make(Node::Kind k, NodePtr a = {}, NodePtr b = {}) {
        auto n = std::make_shared<Node>();
        n->kind = k;
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }

    // Builds to the left: 10 - 4 - 3 becomes (10 - 4) - 3, which is 3.
    NodePtr sum() {
        NodePtr left = term();
        for (;;) {
            if (take(QLatin1Char('+')))
                left = make(Node::Kind::Add, left, term());
            else if (take(QLatin1Char('-')))
                left = make(Node::Kind::Sub, left, term());
            else
                return left;
        }
    }
    // Binds tighter than sum, so 2 + 3 * 4 is 14; also built to the left, so 12 / 3 * 2 is 8.
    NodePtr term() {
        NodePtr left = factor();
        for (;;) {
            if (take(QLatin1Char('*')))
                left = make(Node::Kind::Mul, left, factor());
            else if (take(QLatin1Char('/')))
                left = make(Node::Kind::Div, left, factor());
            else
                return left;
        }
    }
    // Finds a group of the report by name, ignoring case. It never returns null: an unknown name
    // throws, so the groups must be in the report before its expressions are parsed.
    Group* group() {
        blanks();
        const qsizetype from = i;
        while (i < s.size() && nameChar(s[i]))
            ++i;
        const QString name = s.mid(from, i - from);
        for (const auto& g : report.groups())
            if (g->name.compare(name, Qt::CaseInsensitive) == 0) return g.get();
        i = from;
        fail(QStringLiteral("nav grupas \"%1\"").arg(name));
    }
    NodePtr factor() {
        blanks();
        if (i >= s.size()) fail(QStringLiteral("trūkst vērtības"));
        const QChar c = s[i];
        if (c == QLatin1Char('-')) {
            ++i;
            // Takes a single factor, so -2 * 3 is (-2) * 3, and --2 is 2.
            return make(Node::Kind::Neg, factor());
        }
        if (c == QLatin1Char('(')) {
            ++i;
            NodePtr inner = sum();
            if (!take(QLatin1Char(')'))) fail(QStringLiteral("trūkst \")\""));
            return inner;
        }
        if (c == QLatin1Char('\'')) {
            auto n = std::make_shared<Node>();
            n->kind = Node::Kind::Text;
            for (++i;; ++i) {
                if (i >= s.size()) fail(QStringLiteral("teksts nav noslēgts"));
                if (s[i] == QLatin1Char('\'')) {
                    if (i + 1 < s.size() && s[i + 1] == QLatin1Char('\'')) { // '' inside a text
                        n->text += QLatin1Char('\'');
                        // Steps onto the second quote of the pair and the loop steps past it:
                        // 'it''s' reads as it's.
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                n->text += s[i];
            }
            return n;
        }
        if (c.isDigit() || c == QLatin1Char('.')) {
            const qsizetype from = i;
            // Gathers digits and points and leaves it to parseNumber to judge them. A comma ends
            // the number, as it separates the arguments of SUM.
            while (i < s.size() && (s[i].isDigit() || s[i] == QLatin1Char('.')))
                ++i;
            const auto v = core::parseNumber(QStringView(s).mid(from, i - from));
            if (!v) {
                i = from;
                fail(QStringLiteral("nav skaitlis"));
            }
            auto n = std::make_shared<Node>();
            n->number = *v;
            return n;
        }
        if (nameChar(c)) {
            const qsizetype from = i;
            while (i < s.size() && nameChar(s[i]))
                ++i;
            const QString name = s.mid(from, i - from);
            const qsizetype afterName = i;
            // Only a bracket after the name makes it a function; a field may therefore be called
            // Sum or Count.
            if (take(QLatin1Char('('))) {
                const QString fn = name.toUpper();
                if (fn == QLatin1String("SUM")) {
                    NodePtr inner = sum();
                    // Without a comma the group is null.
                    Group* g = take(QLatin1Char(',')) ? group() : nullptr;
                    if (!take(QLatin1Char(')'))) fail(QStringLiteral("trūkst \")\""));
                    const Report& rep = report;
                    // `i` is now past the closing bracket, so the name is the call as written:
                    // 2*SUM(Qty) registers "=SUM(Qty)". The hook holds `inner` by value, as it
                    // runs long after the parser is gone, and reads the report's rows at each
                    // call.
                    Sum* total = report.addSum(
                        QLatin1Char('=') + s.mid(from, i - from),
                        Hook<double()>([inner, &rep] { return exprNumber(exprEval(*inner, rep.rows)); }), g);
                    auto n = std::make_shared<Node>();
                    n->kind = Node::Kind::Sum;
                    n->sum = total;
                    return n;
                }
                if (fn == QLatin1String("COUNT")) {
                    blanks();
                    // COUNT() and COUNT( ) have no group. The registered name uses the group's own
                    // spelling, whatever case was typed.
                    Group* g = i < s.size() && s[i] != QLatin1Char(')') ? group() : nullptr;
                    if (!take(QLatin1Char(')'))) fail(QStringLiteral("trūkst \")\""));
                    auto n = std::make_shared<Node>();
                    n->kind = Node::Kind::Count;
                    n->sum = report.addCount(QStringLiteral("=COUNT(%1)").arg(g ? g->name : QString()), g);
                    return n;
                }
                i = from;
                fail(QStringLiteral("funkcijas \"%1\" nav").arg(name));
            }
            // take may have skipped blanks while looking for the bracket; go back to the end of
            // the name.
            i = afterName;
            auto n = std::make_shared<Node>();
            n->kind = Node::Kind::Field;
            // The name is not checked against any rows here, so a mistyped field does not fail the
            // parse.
            n->text = name;
            return n;
        }
        fail(QStringLiteral("neatļauta zīme \"%1\"").arg(c));
    }
};

} // namespace

Expression Expression::parse(const QString& text, Report& report) {
    ExprParser p{text, report};
    Expression e;
    e.m_text = text;
    e.m_root = p.sum();
    p.blanks();
    // The grammar stops at the first thing it cannot use, so what is left over is an error: "2 3"
    // fails at place 3.
    if (p.i < text.size()) p.fail(QStringLiteral("lieka zīme \"%1\"").arg(text[p.i]));
    return e;
}

// `rows` serves the field nodes only; SUM and COUNT give the report's totals whichever rows are
// passed. An Expression that was never parsed has no root and gives null.
QVariant Expression::value(const Rows* rows) const {
    return m_root ? exprEval(*m_root, rows) : QVariant();
}

// Holds its own share of the tree, so it may outlive this Expression, but not `report`. The rows
// are read at each call, so rows set later are seen.
Hook<QVariant()> Expression::hook(const Report& report) const {
    auto root = m_root;
    return [root, &report] { return root ? exprEval(*root, report.rows) : QVariant(); };
}

// As hook, but reduced to a number: a null, such as from a division by 0, becomes 0.
Hook<double()> Expression::number(const Report& report) const {
    auto root = m_root;
    return [root, &report] { return root ? exprNumber(exprEval(*root, report.rows)) : 0.0; };
}

} // namespace rep
