#pragma once
#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QString>
#include <vector>

namespace db {
class Connection;
}

// One date's stock of every goods item and department.
struct TVidSvAtlikSaraksts {
    QDateTime Datums;
    QHash<QPair<int, int>, double> Saraksts; // (goods, department) -> quantity
};

// The incoming movements of goods :P into department :N after :NO, as (D date, V value, Q quantity)
// rows: receipts and priced buyer's returns before :LIDZ, priced transfers in under `parvNosacijums`.
QString VidSvIenakosie(const QString& parvNosacijums);
// The last cost of goods :P in department :N before :X, as one (D date, C cost, K kind) row: K 1 a
// sales line, 2 a transfer out, 3 a stock-taking line.
QString VidSvPedejaCena();

// Weighted average cost price of goods in a department as of a date: the last cost price before
// the date weighted by the stock then, blended with every incoming movement since. For bulk runs
// the stock of a date can come from a cache of whole stock lists (at most 300 dates; a further
// date replaces the oldest).
class TVidSvPasizm {
public:
    static constexpr int MaxSaraksti = 300;
    explicit TVidSvPasizm(db::Connection& c) : m_c(&c) {}

    bool IzmantotAtlSarakstus = false;
    int AtlSarakstuSkaits = 0;

    // tajaPasaDiena: leave out transfers into the department dated on the date itself.
    double VidejaSvertaPasizmaksa(int prece, int nodala, bool atlSaraksti, bool tajaPasaDiena,
                                  const QDateTime& datums);
    double AtlikumsUzDatumu(int prece, int nodala, const QDateTime& datums);

private:
    db::Connection* m_c;
    std::vector<TVidSvAtlikSaraksts> m_saraksti;
    int m_vecakais = 0; // the entry a full cache replaces next
};
