#pragma once
#include "exchange/feeds/LatakkoSaraksts.h"
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>

struct Lietotajs;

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
    QString fails; // the day's file as messages name it
};

// A goods item of the catalogue that a feed's article already is.
struct EsosaPrece {
    bool atrasta = false;
    QString artikuls;
    double cena = 0, fiksetaCena = 0;
    QDateTime editDat, ievDat;
    QString editKods, ievKods;
};

// What a reader asks of the catalogue: the feed's supplier, the next goods number, and the goods of that
// supplier with a supplier's article (none when `esosa` is empty).
struct BarotnesKatalogs {
    int piegadatajs = 0;
    qint64 nakamais = 1;
    std::function<EsosaPrece(const QString& artikuls5, int piegadatajs)> esosa;
};
// The catalogue of the database for the feed whose balances waybill is `pavadzime`.
BarotnesKatalogs KatalogsNoDb(db::Connection& c, int pavadzime);

// The feed's rows and the entries it adds to the groups and sizes lists, in the order met.
struct LasisanasRezultats {
    std::vector<PiegadesIeraksts> ieraksti;
    QStringList grupas, izmeri;
};

using ProcesaZina = std::function<void(const QString& teksts, bool aizvietotPedejo)>;

// Each feed's list replaces that feed's balances when saved, so a reader takes only a whole file of its
// format: one that is cut, empty, of another format or code page, or that holds a number it cannot
// trust (no number of the format, out of its kind's bound) throws core::Error naming `v.fails` and the
// line, and gives no rows.

// The partner feed of RiepuZona ("RZ-"): an XML document of items between <item> and </item>.
LasisanasRezultats LasitRiepuZona(const BarotnesKatalogs& k, const QByteArray& dati, const LasisanasVide& v,
                                  const ProcesaZina& zinot);
LasisanasRezultats LasitRiepuZona(db::Connection& c, const QByteArray& dati, const LasisanasVide& v,
                                  const ProcesaZina& zinot);
// The offer feed of Egzotika ("EG-"): an XML document of <offer> elements, gross prices.
LasisanasRezultats LasitEgzotika(const BarotnesKatalogs& k, const QByteArray& dati, const LasisanasVide& v,
                                 const ProcesaZina& zinot);
LasisanasRezultats LasitEgzotika(db::Connection& c, const QByteArray& dati, const LasisanasVide& v,
                                 const ProcesaZina& zinot);
// Latakko's article array ("LA-"): a JSON array of article objects.
LasisanasRezultats LasitLatakko(const BarotnesKatalogs& k, const QByteArray& json, const LasisanasVide& v,
                                const ProcesaZina& zinot);
LasisanasRezultats LasitLatakko(db::Connection& c, const QByteArray& json, const LasisanasVide& v,
                                const ProcesaZina& zinot);

// Sale price 1 from a base price with the feed's markup, rounded to a whole number, a half to even.
double PardosanasCena(double bazesCena, int piecenojumaVeids, const QString& piecenojums);

// The product statuses of a JSON array of {"sku", "status"}: code and status per entry that has both, as
// ImportetStatusus writes them. A body that is no JSON array of objects throws core::Error naming `avots`.
QList<QPair<QString, QString>> StatusuIeraksti(const QByteArray& json, const QString& avots);
// The product statuses into FIELD15 of the goods whose ARTIKULS is the code's first 25 characters, in one
// save; the goods rows changed; refused (TiesibuAtteikums) unless the user may edit goods. A body that is no
// JSON array throws core::Error and changes nothing.
int ImportetStatusus(db::Connection& c, const Lietotajs& l, const QByteArray& json,
                     const QString& avots = QStringLiteral("tarvik-product-statuses.json"));
