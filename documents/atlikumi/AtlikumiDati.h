#pragma once
#include "platform/db/DataSet.h"
#include <QDate>
#include <QHash>
#include <QString>

namespace db {
class Connection;
}

// The filter of the list of acts.
struct AtlikumiFiltrs {
    QDate no = QDate(1900, 1, 1);
    QDate lidz = QDate(3000, 1, 1);
    QString nr;
    int nodala = 0;
    bool visas = false;
};

// A stored sort text ("DATUMS DESCENDING") turned into SQL: its field must be a column of the grid
// (`kolonnas`: field -> SQL column) and its direction ASCENDING or DESCENDING; anything else, and an
// empty text or "DATUMS", gives `noklusejums`. So a stored text never reaches SQL as it stands.
QString KartibasSql(const QString& kartiba, const QHash<QString, QString>& kolonnas,
                    const QString& noklusejums);
// The grid field a sort text names ("" when none of the grid's).
QString KartibasLauks(const QString& kartiba, const QHash<QString, QString>& kolonnas);
// After a title click: the field descending when the order was ascending, else ascending.
QString NakamaKartiba(const QString& kartiba, const QString& lauks);

// The sortable columns of the acts grid and of the lines grid.
const QHash<QString, QString>& AktuKolonnas();
const QHash<QString, QString>& RinduKolonnas();
// The sortable columns of the place rows grid.
const QHash<QString, QString>& Vietu3DKolonnas();

// The data module of the register: the list of acts and the lines of one act, both read-only
// (every write goes through the act's data code).
class TAtlikumiDati {
public:
    explicit TAtlikumiDati(db::Connection& c);
    db::Connection& conn() { return m_c; }

    db::DataSet O_PRATL_PAV;
    db::DataSet O_PRATL_PRC;
    db::DataSet O_PRATL_3D;

    // Rebuilds the list's select and parameters from the filter, the permitted departments and the
    // order, and opens it.
    void AtvertAktus(const AtlikumiFiltrs& f, const QString& atlautasNodalas, const QString& kartiba);
    // The lines of one act, narrowed by the quick search text, in the order given.
    void AtvertRindas(int akts, const QString& meklet, const QString& kartiba);
    // The place rows of one act with their place and employee names, in the tab's order.
    void Atvert3DVietas(int akts, const QString& kartiba);

private:
    db::Connection& m_c;
};
