#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSet>
#include <memory>

namespace db {
class Connection;
}

// Lines of the period, by kind, whose stored cost a walk reads as none: a run that prices them all
// again writes each line's new cost over its old one in the line's own batch instead of clearing
// them first, so a stop leaves every line with a cost. The run takes a key out once it is written.
struct VidSvNulles {
    QSet<qint64> pardosanas, parvietosanas, skaitisanas;
};
namespace ui {
struct IProgress;
}

// The weighted average cost of TVidSvPasizm::VidejaSvertaPasizmaksa for a walk over a period's lines:
// each goods item's and department's opening (the last cost before the period, the stock then, the
// inflows since) is read once, and the period's costed lines, inflows and stock days are read for a
// whole department in a few statements; a line's average is then worked out in memory exactly as the
// single-line lookup works it out on the database. A cost the walk writes is told to it (`pardots`,
// `parvietots`, `skaitits`), so the later lines see it as the database would.
class TVidSvGajiens {
public:
    TVidSvGajiens(db::Connection& c, const QDate& no, const QDate& lidz);
    ~TVidSvGajiens();
    TVidSvGajiens(const TVidSvGajiens&) = delete;
    TVidSvGajiens& operator=(const TVidSvGajiens&) = delete;

    // Reads the pairs of goods and department (those not read yet), ticking `progress` (nothing
    // stepped) as it goes, so that a long read shows it is alive and can be stopped: the openings a
    // span of goods keys a statement over every department, the period's rows a department at a time.
    void lasit(const QList<QPair<int, int>>& pari, ui::IProgress* progress = nullptr);
    // The average of the goods in the department for a line of the day (in the period); `tajaPasaDiena`
    // leaves that day's transfers in out. Goods not read yet are read first.
    double videja(int prece, int nodala, bool tajaPasaDiena, const QDate& datums);
    // The first day after `datums` on which the average changes (a receipt, a priced transfer in or a
    // priced buyer's return); far in the future without one in the period.
    QDate nakamaIzmaina(int prece, int nodala, const QDate& datums);

    // Costs written since the read: a sales line of the department, a transfer line between two
    // departments, a stock-taking line of the department.
    void pardots(int prece, int nodala, qint64 rinda, double cena);
    void parvietots(int prece, int no, int uz, qint64 rinda, double cena);
    void skaitits(int prece, int nodala, qint64 rinda, double cena);

    // The lines whose stored cost the walk's later reads take as none (kept by the caller).
    void nulles(const VidSvNulles* n) { m_nulles = n; }

private:
    void lasitPerioda(int nodala, const QSet<int>& vajag, ui::IProgress* progress);
    struct Pari;
    db::Connection& m_c;
    QDate m_no, m_lidz;
    std::unique_ptr<Pari> m_pari;
    const VidSvNulles* m_nulles = nullptr;
};
