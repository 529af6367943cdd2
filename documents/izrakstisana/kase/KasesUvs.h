#pragma once
#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include <QDate>
#include <QVariant>
#include <memory>

struct Lietotajs;
struct FirmasIestatijumi;

namespace db {
class Connection;
}
struct KasesVide;

// UVS POS sales read from the point of sale's SQL Server database through an ODBC data source.

// The UVS database as the readers see it: a query with positional parameters ("?") answering
// rows of values in the order of the query's columns. core::Error when it cannot.
class UvsAvots {
public:
    virtual ~UvsAvots() = default;
    virtual std::vector<QVariantList> vaicat(const QString& sql, const QVariantList& parametri) = 0;
};
// Opens the data source with the user and password of the settings; core::Error when it cannot.
// The ODBC source by default; tests plug in a fake.
using UvsSavienotajs = std::function<std::unique_ptr<UvsAvots>(const QString& dsn, const QString& lietotajs,
                                                               const QString& parole)>;
UvsSavienotajs& UvsSavienojums();

// The old tables' query for the day: timestart from the day to the next, both month-first text.
QString UvsVecaisVaicajums(const QDate& diena);
// The new tables' query; its parameters are the year, month and day.
QString UvsJaunaisVaicajums();

struct UvsRezultats {
    int gramatotas = 0;
    QStringList nezinamas;
    QString kluda;
    int sanemsana = 0; // the receiving waybill of returned packaging, 0 when none was made
};
// What the new reader asks: whether returned packaging makes a receiving waybill, and which
// supplier (given the one preselected; 0 when none is chosen).
struct UvsJautajumi {
    std::function<bool(const QString&)> jautat;
    std::function<int(int)> piegadatajs;
};
// Books the new tables' rows (ISN, ARTIKULS, Kaina, RealKaina, PriceOption, DAUDZUMS, SUMMA) as one
// unit committed once. `piegadatajs` is the supplier preselected and, after the run, the one kept.
UvsRezultats GramatotUvsJauno(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& firma,
                              qint64 pavadzime, const std::vector<QVariantList>& rindas, int& piegadatajs,
                              const UvsJautajumi& j, const std::function<void(const QString&)>& statuss = {});

// The whole reception of kind 19 or 26 for the waybill, reporting through `v`.
void NolasitUvs(db::Connection& c, qint64 pavadzime, int veids, const KasesVide& v);
