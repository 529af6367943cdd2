#pragma once
#include "exchange/feeds/LatakkoSaraksts.h"
#include <QByteArray>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

// What a feed's reader takes of the window: the filter, the feed's markup and homologation codes, the
// saved checks, the check lists' texts as this feed's items left them, and the feed's balances waybill.
struct LasisanasVide {
    QString lietotajs; // the audit columns' name
    double defPvn = 0;
    bool atlikumaFiltrs = false;
    int piecenojumaVeids = 0; // 0: an amount added, otherwise a percentage
    QString piecenojums;
    QString homologacijas;
    QString savedGrupas, savedIzmeri;
    QString grupuTeksts, izmeruTeksts;
    int pavadzime = 0;
};

// The feed's rows and the entries it adds to the groups and sizes lists, in the order met.
struct LasisanasRezultats {
    std::vector<PiegadesIeraksts> ieraksti;
    QStringList grupas, izmeri;
};

using ProcesaZina = std::function<void(const QString& teksts, bool aizvietotPedejo)>;

// The partner feed of RiepuZona ("RZ-"): items between <item> and </item>.
LasisanasRezultats LasitRiepuZona(db::Connection& c, const QString& teksts, const LasisanasVide& v,
                                  const ProcesaZina& zinot);
// The offer feed of Egzotika ("EG-"): <offer> elements, gross prices.
LasisanasRezultats LasitEgzotika(db::Connection& c, const QString& teksts, const LasisanasVide& v,
                                 const ProcesaZina& zinot);
// Latakko's article array ("LA-"); an empty or broken answer gives no rows.
LasisanasRezultats LasitLatakko(db::Connection& c, const QByteArray& json, const LasisanasVide& v,
                                const ProcesaZina& zinot);

// Sale price 1 from a base price with the feed's markup, rounded to a whole number, a half to even.
double PardosanasCena(double bazesCena, int piecenojumaVeids, const QString& piecenojums);

// The product statuses of a JSON array of {"sku", "status"} into FIELD15 of the goods whose ARTIKULS is
// the code's first 25 characters, in one save; the goods rows changed. A body that is no JSON array
// throws core::Error and changes nothing.
int ImportetStatusus(db::Connection& c, const QByteArray& json);
