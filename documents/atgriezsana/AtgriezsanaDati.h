#pragma once
#include "platform/db/Condition.h"
#include "platform/db/DataSet.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// The returns register's data: the return list O_PAVADZ (headers of O_ATGPAV), the lines O_PRECE of
// one return, its split rows and the structural units of its client. Every data set runs on the main
// connection in its shared transaction; every post of the register happens inside a save scope.
class TAtgriezsanaDati {
public:
    explicit TAtgriezsanaDati(db::Connection& c);
    ~TAtgriezsanaDati();
    TAtgriezsanaDati(const TAtgriezsanaDati&) = delete;
    TAtgriezsanaDati& operator=(const TAtgriezsanaDati&) = delete;

    db::Connection& conn() const { return m_c; }

    db::DataSet O_PAVADZ;
    db::DataSet O_PRECE;
    db::DataSet BrowO_ATGSADAL;
    db::DataSet N_KL_STRV;

    // The register fills its header boxes here.
    std::function<void()> O_PAVADZAfterScroll;

    void AtvertRindas(int atgriezsana, const QString& kartiba);
    void AtvertSadalijumu(int atgriezsana);
    void AtvertStrukturvienibas(int klients);

    // The list statement up to its WHERE (the joins and the split columns).
    static QString GalvasPamatSql();
    // Stored header columns the list selects and the header posts write.
    static const QStringList& GalvasKolonnas();
    static const QStringList& RindasKolonnas();

private:
    db::Connection& m_c;
};

extern TAtgriezsanaDati* AtgriezsanaDati;

// ---- the list

// The filter window's values as the list reads them.
struct AtgrFiltrs {
    QDate no{1900, 1, 1}, lidz{3000, 1, 1};
    QString nrPavadz;
    QString uzNoNumurs;
    int apstiprinats = 0; // 0 all, 1 approved only, 2 unapproved only
};

// Who asks: the user's departments ("3,5,12"; shorter than two characters: all) and whether the user
// sees only approved returns.
struct AtgrLietotajs {
    QString nodalas;
    bool tikaiApstiprinatas = false;
};

// The list's condition: the selection dialog's conditions (departments, clients, client groups and
// agents), then the filter and the user. The split number is looked up here (it needs the database);
// a number no split row carries adds nothing. Values are bound.
db::Condition AtgrSarakstaNosacijums(db::Connection& c, const db::Condition& atlase, const AtgrFiltrs& f,
                                     const AtgrLietotajs& l);
// The user's own conditions alone (approved only, allowed departments): what a list keeps when its
// full statement fails.
db::Condition AtgrTiesibuNosacijums(const AtgrLietotajs& l);
const db::ColumnList& AtgrSarakstaKolonnas();

// The ORDER BY of a stored order text: one of the title clicks' expressions, or a grid column with
// " ASCENDING" or " DESCENDING"; anything else gives the default, newest date first.
QString AtgrKartibasSql(const QString& kartiba);
// The order text stored after a click on the title of `lauks`.
QString AtgrKartibaPecKlikska(const QString& lauks);
// Which titles are bold under an order text.
QStringList AtgrTreknieLauki(const QStringList& lauki, const QString& kartiba);
// The lines' order text stored after a click on the title of `lauks`: the two amounts by their
// computed value, the name by the goods' name, the key by the line key, any other by its column.
QString AtgrRinduKartibaPecKlikska(const QString& lauks);
// The column ("TABLE.COLUMN") a stored line order names; empty for an order by a computed amount or none.
QString AtgrRinduKartibasKolonna(const QString& kartiba);
// Whether the lines' title of `lauks` is bold under an order text: the column the lines are ordered by.
bool AtgrRinduVirsrakstsTrekns(const QString& lauks, const QString& kartiba);
// The whole list statement; its parameters go to `p`.
QString AtgrSarakstaSql(const db::Condition& nosacijums, const QString& kartiba, db::Params& p);

// Opens the list with the full statement; when the database refuses it, reports why through `kluda`
// and opens it with the user's own conditions alone, without order. False after such a fallback.
bool AtgrAtvertSarakstu(db::DataSet& saraksts, const db::Condition& nosacijums, const QString& kartiba,
                        const AtgrLietotajs& l, const std::function<void(const QString&)>& kluda);

// The date of a stored return (invalid when there is none): where a widened filter moves.
QDate AtgrDatums(db::Connection& c, int isn);
