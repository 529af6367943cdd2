#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <utility>

// Which movements a goods stock card lists: one period, and one department and one goods item, or
// every department or goods item where the key is 0.
struct PrecesKartinasAtlase {
    QDate no, lidz;
    int nodala = 0;
    int prece = 0;
};

// The nine selects of the card, one per kind of movement, as one query with the parameters DATNO and
// DATLIDZ and, where the selection names them, NODALA and PRECE. Ordered by article, date, kind and
// line key, so rows of one article, date and kind keep one order between runs.
QString PrecesKartinasSQL(const PrecesKartinasAtlase& a);

// The kinds of movement (FLAG) in the order of their counters.
enum PrecesKartinasVeids {
    KartSanemsana = 1,
    KartParvUz = 2,
    KartAtgrNoPirceja = 3,
    KartParcenosana = 7,
    KartIzrakstisana = 10,
    KartParvNo = 11,
    KartAtgrPiegadatajam = 12,
    KartAtlikums = 13,
    KartPasutijums = 14,
};

// The running balance and the counters of one run, kept in double precision so that a long card does
// not drift. Rinda takes the rows in print order.
class PrecesKartinasGaita {
public:
    // The balance of the goods item in the department at the close of the day before the period;
    // set by the form to the stock procedure on its connection, by tests to a table.
    using Sakums = std::function<double(int prece, int nodala, const QDate& diena)>;
    // The same as a plain function, which a caller may pick from an overload set by this type.
    using SakumaAtlikums = double (*)(int prece, int nodala, const QDate& diena);
    explicit PrecesKartinasGaita(Sakums sakums) : m_sakums(std::move(sakums)) {}

    void Sakt();
    struct Izvade {
        QString operacija; // "Saņemšana", "Pārv. +", ...
        QString atlikums; // the balance column: "Sāk.atl.=…" on the goods item's first row, then the balance
        bool sarkans = false;
    };
    Izvade Rinda(int prece, int nodala, int flag, double daudzums, const QDateTime& datums, const QDate& no);

    double Atlikums() const { return m_atlikums; }
    // By FLAG; 0 for a kind without a counter.
    double Skaititajs(int flag) const;

private:
    Sakums m_sakums;
    double m_atlikums = 0;
    std::array<double, 8> m_skait{};
    int m_prece = 0;
    int m_flag = -1;
    QDateTime m_datums;
};

// The balance formatted as the card prints it ("%10.3f").
QString KartinasSkaitlis(double v);
