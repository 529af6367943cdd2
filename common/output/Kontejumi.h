#pragma once
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

// One posting line of a print form, "D-" debit " K-" credit. Nothing when both accounts are empty, so a
// document without postings leaves the place blank instead of printing the bare marks.
QString KontejumaTeksts(const QString& debets, const QString& kredits);

// The postings of a sales waybill as "D-<debit> K-<credit>": mode 1 the goods, any other the VAT.
// The waybill's own accounts when all four are filled, else its department's row of the sales
// accounts (the department's own row before the row for all departments).
QString IzrakstisanasKontejumi(db::Connection& c, int rezims, int pavadzime);
// Both of them (goods, VAT) from one reading; pvn5 = LikmjuPvn(pavadzime, {5}).
std::pair<QString, QString> IzrakstisanasKontejumi(db::Connection& c, int pavadzime, double pvn5);
// The VAT of a waybill's lines at the given rates, unrounded.
double LikmjuPvn(db::Connection& c, int pavadzime, std::initializer_list<int> likmes);
// The same for each group of rates, in one query.
std::vector<double> LikmjuPvnGrupas(db::Connection& c, int pavadzime,
                                    const std::vector<std::vector<int>>& grupas);
