#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// What one TOP export takes: the period (both days inclusive), the goods group that gives each shop
// its type, the goods groups chosen (a condition on ISPRGRUPA) and the supplier and cost options.
struct TopIevade {
    QDate no, lidz;
    int veikalaGrupa = 0;
    db::Condition grupas;
    bool otraisPiegadatajs = false; // the first supplier of the goods' list instead of the main one
    bool bezPiegadataja = false;    // the supplier columns left empty
    bool piektaCena = false;        // purchases and the sales cost from the 5th sale price
    int lapa = 500000;              // grouped sales rows read at a time
};
struct TopRezultats {
    int preces = 0, veikali = 0, pardosanas = 0;
};

// Replaces the TOP tables ZOVADE, VEIKALI and PARDOSANA of `top` with the data of `c`, each table in
// one transaction of its own: a table whose filling fails keeps its previous rows. core::Error on a
// failure (an undecodable supplier list names its goods); core::Cancelled when stopped.
TopRezultats EksportetTop(db::Connection& c, db::Connection& top, const TopIevade& i, ui::IProgress& p);

// The group names of a goods item's place in the tree: the three columns VIRSKATEGORIJA, KATEGORIJA,
// GRUPA from its group, the parent's and the grandparent's names (grandparent and great-grandparent
// keys below 1 count as none).
struct TopGrupas {
    QString virskategorija, kategorija, grupa;
};
TopGrupas TopGrupuNosaukumi(const QString& grupa, const QString& vecaks, qint64 vecvecaks,
                            const QString& vecvecaksNos, qint64 vecvecvecaks);
// The client key of a supplier list "|k1|k2|...": the first key; nullopt when it is no whole number.
std::optional<int> TopPirmaisPiegadatajs(const QString& saraksts);
