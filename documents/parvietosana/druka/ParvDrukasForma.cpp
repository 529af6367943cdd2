#include "documents/parvietosana/druka/ParvDrukasForma.h"

#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "platform/db/Sql.h"

TParvDrukasForma::TParvDrukasForma(QWidget* owner, const QString& name, const QString& caption)
    : TDrukasForma(owner, name, caption) {}

db::Value TParvDrukasForma::Isi(const QString& column) const {
    // the column name is the form's own constant, checked against the table all the same
    const QString k = db::checkedIdentifier(
        column, {QStringLiteral("ISINORAKTHEAD"), QStringLiteral("ISINORAKTKOMISIJA"),
                 QStringLiteral("ISIORGNOS"), QStringLiteral("ISIORGTEL"), QStringLiteral("ISILOGO")});
    return db::scalarValue(GalvenaisSavienojums(), QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI").arg(k), {},
                           &MainFormDati->ZOVADE_DB_TRAN());
}

void TParvDrukasForma::AtvertParvietosanu() {
    if (const QVariant v = property("PavadzISN"); v.isValid()) PavadzISN = v.toInt();
    AtvertRindas(QStringLiteral("ISN"), PavadzISN);
    ReportSQL.count();
    ReportSQL.first();
}

rep::Element* TParvDrukasForma::lauks(rep::Band* b, const QString& vards, const QString& paraksts, double x,
                                      double y, double parakstaPlatums, double platums,
                                      const QString& field) {
    const QFont f9 = rep::defaultFont(9);
    b->addLabel(vards + QStringLiteral("Cap"), x, y, parakstaPlatums, 4.5, paraksts)->font = f9;
    rep::Element* e = b->addField(vards, x + parakstaPlatums + 1, y, platums, 4.5, field);
    e->font = f9;
    return e;
}
