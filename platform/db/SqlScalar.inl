#pragma once
// Typed forms of db::scalar; NULL or no row gives `whenNoRow`.
namespace db {
namespace detail {
Value scalarOrMissing(Connection& c, const QString& sql, const Params& p, Transaction* tr, bool& found);
}
template <class T> T scalar(Connection& c, const QString& sql, const Params& p, T whenNoRow, Transaction* tr) {
    bool found = false;
    Value v = detail::scalarOrMissing(c, sql, p, tr, found);
    if (!found || v.isNull()) return whenNoRow;
    if constexpr (std::is_same_v<T, QString>)
        return v.toString();
    else if constexpr (std::is_same_v<T, double>)
        return v.toDouble();
    else if constexpr (std::is_same_v<T, QDateTime>)
        return v.toDateTime();
    else if constexpr (std::is_same_v<T, QDate>)
        return v.toDateTime().date();
    else if constexpr (std::is_integral_v<T>)
        return T(v.toInt64());
    else
        return T(v);
}
} // namespace db
