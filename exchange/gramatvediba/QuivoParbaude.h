#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace db {
class Connection;
class Query;
class Transaction;
} // namespace db

// The check of what the Sorvelt export handed over: the documents of a period from our database,
// each looked up in the Sorvelt database by date, number and client (and its accounting type).

// One document of the list. `statuss`: 0 found with its sum, 1 not there, 2 another sum, -1 unknown
// (no Sorvelt database, or its lookup failed).
struct QuivoParbaudesRinda {
    int veids = 0; // 1 receiving, 2 payment, 3 issued, 4 returned, 5 transfer
    int isn = 0;
    QDate datums;
    QString numurs, klients, pvnKods, regNr, quivoTips, tips;
    double summa = 0;
    int statuss = -1;
};

struct QuivoParbaudesAtlase {
    QDate no, lidz;
    bool veidi[5] = {true, true, true, true, true};
    QList<int> apmVeidi; // none: payments of every kind
    int apstiprin = 0;   // 0 all, 1 approved only, 2 not approved only
    db::Condition nodalas, klienti, klGrupas;
};

// The documents of the ticked kinds that have a posting map for their department (payments: their
// payment kind), by date and number.
std::vector<QuivoParbaudesRinda> QuivoParbaudesSaraksts(db::Connection& c, const QuivoParbaudesAtlase& a);

QString QuivoParbaudesVeids(int veids);
QString QuivoParbaudesStatuss(int statuss); // empty for -1
// The number as Sorvelt keeps it: trimmed and right-aligned in 20 characters.
QString SorveltNumurs(const QString& numurs);
// The accounting type a document is looked up under: its own, else its posting map's, else its kind's.
QString SorveltTips(const QuivoParbaudesRinda& r);

// The Sorvelt database, opened read-only with a transaction of its own; one prepared lookup serves
// every row.
class SorveltDatubaze {
public:
    // Throws core::Error with the reason when the file cannot be opened. The password is not kept.
    SorveltDatubaze(const QString& cels, const QString& lietotajs, const QString& parole);
    ~SorveltDatubaze();
    // Sets r.statuss; a failing lookup leaves it -1 and returns the reason.
    QString Parbaudit(QuivoParbaudesRinda& r, bool arTipu);

private:
    std::unique_ptr<db::Connection> m_c;
    std::unique_ptr<db::Transaction> m_tr;
    std::unique_ptr<db::Query> m_ar, m_bez;
};
