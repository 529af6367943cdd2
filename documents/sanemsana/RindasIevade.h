#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// Finding the goods of a line being entered and what the line takes from the goods card.

struct AtrastaPrece {
    int isn = 0;
    QString artikuls, gnos;
};
struct ArtikulaRezultats {
    std::vector<AtrastaPrece> preces;
    bool iepakojums = false; // found by a box, large-box or pallet barcode
};
// By article: a text starting or ending with "*" is a pattern over every article column, any other
// text is compared whole (25 characters for the first six articles, 50 for the seventh and the further
// articles); when nothing is found, by pack barcode (30 characters, case as typed).
ArtikulaRezultats MekletArtikulu(db::Connection& c, const QString& teksts);
// One entry of the choice list: article, key in parentheses, name, each right-aligned.
QString IzvelesTeksts(const AtrastaPrece& p);

// The waybill a line belongs to, as the fill reads it.
struct RindasVide {
    int nodala = 0;
    int klients = 0;
    QDate sanem;
    double pavadzAtlaide = 0;
};
// What the goods card gives a line; the price fields are set only for a new line (and only those
// that change).
struct RindasPiedavajums {
    QString artikuls, gnos;
    int pvnReverss = 0;
    double nodoklis = 0;
    std::optional<double> cena, atlaide, pardCena;
    std::optional<QString> valuta;
    bool specCena = false;
    QString piecenojums; // the markup hint for the markup field; empty when none
};
RindasPiedavajums PiedavatRindu(db::Connection& c, int prece, const RindasVide& v, bool jauna);
// The department's price number for sale prices (1 … 15; anything else counts as 1).
int NodalasCenasNr(db::Connection& c, int nodala);
