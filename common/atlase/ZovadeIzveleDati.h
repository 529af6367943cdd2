#pragma once
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

// What the goods picker searches and for whom it prices.
struct ZovadeIzvelesMeklesana {
    int veids = 1; // 1 by name, otherwise by article
    QString nosaukums;
    QString artikuls;
    qint64 nodala = 0;       // stock and prices of this department
    qint64 cenasAtslega = 0; // a client (kind 1) or a department
    int cenasAtslegasVeids = 0;
    bool tikaiArAtlikumu = false;
};

struct ZovadeIzvelesRinda {
    qint64 isPrece = 0;
    QString artikuls, nosaukums;
    double atlikums = 0;
    double skKaste = 0;
    double pardCena = 0;
};

// The sale price a document would get (the goods object's Cena): goods, client or department
// key, its kind, the document's department, the date.
using ZovadeIzvelesCena =
    std::function<double(qint64 prece, qint64 atslega, int veids, qint64 nodala, const QDate&)>;

constexpr int ZovadeIzvelesLapa = 300;

// The query of one page for the search (the branch by the article's shape), with its parameters.
struct ZovadeIzvelesVaicajums {
    QString sql;
    std::vector<std::pair<QString, QString>> parametri;
};
ZovadeIzvelesVaicajums ZovadeIzvelesVaicajumaTeksts(const ZovadeIzvelesMeklesana& m, int lapasNr);
// "Ieraksti 301-600" for page 2.
QString ZovadeIzvelesLapasTeksts(int lapasNr);
// The rows of page lapasNr; a page past the end moves lapasNr back to the last page with rows.
// With tikaiArAtlikumu only rows whose stock is above 0 stay (of the fetched page).
std::vector<ZovadeIzvelesRinda> ZovadeIzvelesRindas(db::Connection& c, const ZovadeIzvelesMeklesana& m,
                                                    int& lapasNr, const ZovadeIzvelesCena& cena);
