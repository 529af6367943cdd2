#pragma once
#include "common/data/RakstitajuTiesibas.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

struct Lietotajs;
namespace db {
class Connection;
}

// The documents the logistics operator is to move or ship: transfers ready and not sent (one
// TPLPurchData each) and sales waybills and buyers' returns ready and not sent (one TPLSalesData
// each, a return by its function code 1 and negative quantities). Each file is one element a line,
// tab-indented, texts escaped, CR LF and code page 1257 when written.
struct Via3lFirma {
    QString nosaukums, regNr;
};

enum class Via3lVeids { Parvietosana, Izrakstisana, Atgriesana };

struct Via3lDokuments {
    Via3lVeids veids = Via3lVeids::Parvietosana;
    int isn = 0;
    QString id;          // series "-" number
    QStringList rindas;  // the file's lines
    // a line whose goods have no article: the document is not sent, and this names the goods
    QString bezArtikula;
};

// "AB-0123" from series "AB" and number " 0123 "; no series, the number alone.
QString Via3lId(const QString& serija, const QString& numurs);
// id_yyyymmdd_hhmmss.xml
QString Via3lFailaVards(const QString& id, const QDateTime& laiks);

std::vector<Via3lDokuments> Via3lParvietosanas(db::Connection& c, const Via3lFirma& f);
// Sales waybills first by key, then returns by key: a sale and a return of the same key stay two files.
std::vector<Via3lDokuments> Via3lIzrakstisanas(db::Connection& c, const Via3lFirma& f);

// The register whose edit right the sent mark of a document of that kind asks.
RakstitajaVeids Via3lRegistrs(Via3lVeids v);
// The document's sent mark, in a save of its own, under its register's edit right (TiesibuAtteikums).
void Via3lAtzimetNosutitu(db::Connection& c, const Lietotajs& l, const Via3lDokuments& d,
                          const QDateTime& laiks);
