#pragma once
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <initializer_list>
#include <utility>
#include <variant>
#include <vector>

namespace db {

// One bound value or one read value: NULL, integer, real, text, moment or bytes.
class Value {
public:
    using Data = std::variant<std::monostate, qint64, double, QString, QDateTime, QByteArray>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : m_data(qint64(v)) {}
    Value(unsigned v) : m_data(qint64(v)) {}
    Value(long v) : m_data(qint64(v)) {}
    Value(long long v) : m_data(qint64(v)) {}
    Value(double v) : m_data(v) {}
    Value(const char* v) : m_data(QString::fromUtf8(v)) {}
    Value(const QString& v) : m_data(v) {}
    Value(QString&& v) : m_data(std::move(v)) {}
    Value(QStringView v) : m_data(v.toString()) {}
    Value(const QDateTime& v) : m_data(v) {}
    Value(const QDate& v) : m_data(QDateTime(v, QTime(0, 0))) {}
    Value(const QByteArray& v) : m_data(v) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_data); }
    bool isInt() const { return std::holds_alternative<qint64>(m_data); }
    bool isDouble() const { return std::holds_alternative<double>(m_data); }
    bool isString() const { return std::holds_alternative<QString>(m_data); }
    bool isDateTime() const { return std::holds_alternative<QDateTime>(m_data); }
    bool isBytes() const { return std::holds_alternative<QByteArray>(m_data); }
    const Data& data() const { return m_data; }

    // Conversions as a data-aware field reads them: NULL gives "", 0 or the zero date.
    QString toString() const;
    qint64 toInt64() const;
    int toInt() const { return int(toInt64()); }
    double toDouble() const;
    QDateTime toDateTime() const;
    QByteArray toBytes() const;

    bool operator==(const Value& o) const { return m_data == o.m_data; }

private:
    Data m_data;
};

// Whether writing `written` over the stored `stored` would leave the column as it reads: a text or
// bytes column that is NULL reads as empty, so an empty text over a NULL changes nothing; a number
// compares by value whether it came as an integer or a real; a text and bytes compare as UTF-8.
bool sameStoredValue(const Value& stored, const Value& written);

// 30.12.1899 00:00, the day number 0 that an empty date column reads as.
QDateTime zeroDateTime();

// Named values, for helpers that take a whole parameter list at once.
class Params {
public:
    Params() = default;
    Params(std::initializer_list<std::pair<QString, Value>> items) : m_items(items) {}
    void set(const QString& name, const Value& v);
    const std::vector<std::pair<QString, Value>>& items() const { return m_items; }
    bool empty() const { return m_items.empty(); }

private:
    std::vector<std::pair<QString, Value>> m_items;
};

} // namespace db
