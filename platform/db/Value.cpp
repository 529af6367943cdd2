/*
 * Compares, converts and collects the values that go to and come from the database. The
 * conversions look at the type a value holds and give an empty result, 0 or the zero date where
 * none applies, so callers need no null check first. Text and moments share one format, dd.MM.yyyy
 * with an optional time, in both directions. Named parameters stay in a plain list in the order
 * they were first set.
 */
#include "platform/db/Value.h"
#include "platform/core/DayNumber.h"

namespace db {

bool sameStoredValue(const Value& stored, const Value& written) {
    if (stored == written) return true;
    const auto isText = [](const Value& v) { return v.isString() || v.isBytes(); };
    const auto isEmptyText = [](const Value& v) {
        return v.isString() ? v.toString().isEmpty() : v.toBytes().isEmpty();
    };
    // Two NULLs were already equal above, so exactly one side is NULL here. NULL against "" counts
    // as the same, NULL against 0 does not.
    if (stored.isNull() || written.isNull()) {
        const Value& other = stored.isNull() ? written : stored;
        return isText(other) && isEmptyText(other);
    }
    if (isText(stored) && isText(written)) return stored.toBytes() == written.toBytes();
    const auto isNumber = [](const Value& v) { return v.isInt() || v.isDouble(); };
    // Integer 5 and real 5.0 are different variant alternatives, so the plain comparison above
    // calls them unequal; as doubles they match.
    if (isNumber(stored) && isNumber(written)) return stored.toDouble() == written.toDouble();
    return false;
}

QDateTime zeroDateTime() {
    // made once: a local date-time looks its offset up in the time zone, and every empty date read as
    // a date comes here
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return zero;
}

QString Value::toString() const {
    struct V {
        QString operator()(std::monostate) const { return {}; }
        QString operator()(qint64 v) const { return QString::number(v); }
        // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 comes out as 0.3.
        QString operator()(double v) const { return QString::number(v, 'g', 15); }
        QString operator()(const QString& v) const { return v; }
        QString operator()(const QDateTime& v) const {
            return v.time() == QTime(0, 0) ? v.toString(QStringLiteral("dd.MM.yyyy"))
                                           : v.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        }
        QString operator()(const QByteArray& v) const { return QString::fromUtf8(v); }
    };
    return std::visit(V{}, m_data);
}

qint64 Value::toInt64() const {
    if (auto p = std::get_if<qint64>(&m_data)) return *p;
    if (auto p = std::get_if<double>(&m_data)) return qint64(*p);
    if (auto p = std::get_if<QString>(&m_data)) {
        bool ok = false;
        qint64 v = p->trimmed().toLongLong(&ok);
        // Text that is no whole number is read as a real and cut towards zero, so "12.7" gives 12;
        // text that is no number at all gives 0.
        return ok ? v : qint64(p->trimmed().toDouble());
    }
    return 0;
}

double Value::toDouble() const {
    if (auto p = std::get_if<double>(&m_data)) return *p;
    if (auto p = std::get_if<qint64>(&m_data)) return double(*p);
    if (auto p = std::get_if<QString>(&m_data)) return p->trimmed().toDouble();
    return 0;
}

QDateTime Value::toDateTime() const {
    if (auto p = std::get_if<QDateTime>(&m_data)) return *p;
    if (auto p = std::get_if<QString>(&m_data)) {
        for (auto fmt : {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm", "dd.MM.yyyy"}) {
            QDateTime d = QDateTime::fromString(p->trimmed(), QString::fromLatin1(fmt));
            if (d.isValid()) return d;
        }
        // a date as the clerk types it ("1.2.2026"), read as every date field reads one
        if (const QDate d = core::parseDate(*p); d.isValid()) return d.startOfDay();
    }
    return zeroDateTime();
}

QByteArray Value::toBytes() const {
    if (auto p = std::get_if<QByteArray>(&m_data)) return *p;
    if (isNull()) return {};
    return toString().toUtf8();
}

// Names match without regard to case, so setting "isn" after "ISN" replaces the value and keeps
// the first spelling and position.
void Params::set(const QString& name, const Value& v) {
    for (auto& it : m_items)
        if (it.first.compare(name, Qt::CaseInsensitive) == 0) {
            it.second = v;
            return;
        }
    m_items.emplace_back(name, v);
}

} // namespace db
