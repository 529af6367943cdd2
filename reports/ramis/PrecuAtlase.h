#pragma once
#include "Klasifikatori/preces/SortimentaAtlase.h"
#include "platform/db/Condition.h"

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The goods filter of the analysis windows (gross profit by departments, goods circulation): the
// quick search in the articles, the category and goods-group lists, one supplier or all.
struct PrecuAtlase {
    QString meklet;
    SortimAtlasitajs kategorijas, grupas;
    bool visiPiegadataji = true;
    qint64 piegadatajs = 0; // the key chosen in the supplier list; 0 none chosen
};

// The message of a supplier filter without a supplier: such a load sends no SQL.
QString NavPiegadatajaTeksts();

// The filter on the goods statement (N_KLPREC joined with N_PRGRUP): the search text bound, the lists'
// keys, and the supplier on `piegadatajaKolonna` ("N_KLPREC.ISPRKLIENT" or "O_PAVADZ.ISKLIENT").
// "Visi" cleared with no supplier chosen: core::Error with NavPiegadatajaTeksts().
db::Condition PrecuAtlasesNosacijums(const PrecuAtlase& a, const QString& piegadatajaKolonna);
// The columns that condition names, rendered as themselves.
db::ColumnList PrecuAtlasesKolonnas();

// The entries of the category, goods-group and department lists: name, blanks, "|", key; the first
// two lists begin with their entries for all and for the marked ones.
QStringList KategorijuVienumi(db::Connection& c);
QStringList GrupuVienumi(db::Connection& c);
QStringList NodaluVienumi(db::Connection& c);
// The key of a department entry (the text after its first "|"); 0 when there is none.
qint64 NodalasAtslega(const QString& vienums);

// A grid's sort: the ORDER BY field and " ASCENDING ", " DESCENDING " or empty.
struct Kartosana {
    QString lauks, virziens;
};
inline const QString Augosi = QStringLiteral(" ASCENDING ");
inline const QString Dilstosi = QStringLiteral(" DESCENDING ");
// A title click: an empty sort first becomes "PRECE" ascending; then a calculated column leaves it,
// the sorted column flips its direction, another column starts ascending. An empty field is the
// click without a column.
void KartotPecVirsraksta(Kartosana& k, const QString& lauks, bool aprekinats);
// " ORDER BY field direction": the field only when it is one of the grid's own `lauki`, else
// `noklusetais`; the direction only as one of the two texts.
QString KartosanasTeksts(const Kartosana& k, const QStringList& lauki, const QString& noklusetais);
