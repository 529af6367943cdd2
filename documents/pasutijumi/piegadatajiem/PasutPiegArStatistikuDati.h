#pragma once
#include "platform/db/Value.h"
#include "platform/core/Clock.h"
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Query;
} // namespace db

// The quantity to order per goods item, as the clerk last confirmed it or as first computed since
// the store was cleared. Holds any number of goods.
class JapasutaAtmina {
public:
    // Keeps an existing entry; a goods item without one takes the quantity.
    void piedavat(int prece, double daudzums) { m_d.insert(prece, m_d.value(prece, daudzums)); }
    void iestatit(int prece, double daudzums) { m_d.insert(prece, daudzums); }
    double dabut(int prece) const { return m_d.value(prece, 0.0); }
    bool ir(int prece) const { return m_d.contains(prece); }
    void NotiritJapasutaAtminu() { m_d.clear(); }
    int skaits() const { return int(m_d.size()); }

private:
    QHash<int, double> m_d;
};

// One period of the statistics: both days included; departments as "3,7," (empty: all).
struct StatistikasPeriods {
    QDate no, lidz;
    QString nodalas;
};

// What the window hands to the figures of a line.
struct StatistikasIevade {
    int pasutNodala = 0;
    std::array<StatistikasPeriods, 5> periodi;
    int dienas = 30; // order days
    QDate sodien = core::today();
};

// The computed figures of one goods line; `aprekinats` is the quantity to order before the store.
struct StatistikasRinda {
    double Cena = 0;
    std::array<double, 5> Sanemts{}, Pardots{};
    double SanemtsKopa = 0, PardotsKopa = 0, SakAtlik = 0, BeiguAtlikums = 0, JauPasutits = 0;
    double aprekinats = 0;
    QString PedPiegade;
};

// Computes the lines' figures for one set of inputs; its statements are prepared once and run
// per goods item. Changes nothing in the database.
class StatistikasAprekins {
public:
    StatistikasAprekins(db::Connection& c, const StatistikasIevade& ievade);
    ~StatistikasAprekins();
    StatistikasAprekins(const StatistikasAprekins&) = delete;
    StatistikasAprekins& operator=(const StatistikasAprekins&) = delete;

    StatistikasRinda rinda(int prece);
    // The same, with the quantity to order taken through the store.
    StatistikasRinda rinda(int prece, JapasutaAtmina& atmina, double* japasuta);

    const QDate& sakums() const { return m_sakums; }
    const QDate& beigas() const { return m_beigas; }
    int dienas() const { return m_dienas; }

private:
    db::Connection& m_c;
    StatistikasIevade m_iv;
    QDate m_sakums, m_beigas;
    int m_dienas = 0;
    std::vector<int> m_atlikumaNodalas;
    std::array<std::unique_ptr<db::Query>, 5> m_sanemts, m_pardots;
    std::unique_ptr<db::Query> m_pedeja, m_pasutits;
};

// The order days typed: a whole number, else nothing.
std::optional<int> PasutDienasNoTeksta(const QString& teksts);

// The list's filters.
struct StatistikasAtlase {
    int prGrupa = 0, piegadatajs = 0;
    int aktivs = 0; // 0 all, 1 only active, 2 only inactive
    bool filtrs = false;
    QString atrais; // quick text
    bool rangs = false;
    QString rangsTeksts;
    QString kartiba; // stored sort; only the window's own sorts reach the statement
};

// The sort of a clicked column; " N_KLPREC.ARTIKULS, N_KLPREC.GNOS " for the others.
QString StatistikasKartibaPecLauka(const QString& lauks);
// A stored sort as it may reach ORDER BY: one of the window's own, else by article.
QString StatistikasDrosaKartiba(const QString& kartiba);
// The statement of the goods list and its parameters.
QString StatistikasSql(const StatistikasAtlase& a, db::Params& p);
// The distinct ranks of goods, in the order the database gives them.
QStringList StatistikasRangi(db::Connection& c);
// The goods the quick search stands on: the first key, 0 when none.
int StatistikasAtraMeklesana(db::Connection& c, const QString& teksts);
// "Piegādātāji un cenas :" (translated) followed by each supplier once with its latest price.
QString StatistikasPiegadatajuRinda(db::Connection& c, int prece, const QString& virsraksts);

// Writes the goods list as "PasutPiegadArStatistiku.CSV" in the report folder (code page 1257, CR LF,
// every value followed by ";"): `virsraksti` the grid's captions, `rindas` each line's plain texts in
// the same order, `artikulaKolonnas` the positions of ARTIKULS and ARTIKULS7. Returns the path;
// a file that cannot be written throws core::Error.
QString StatistikasCsv(const QStringList& virsraksti, const std::vector<QStringList>& rindas,
                       const std::vector<int>& artikulaKolonnas);
