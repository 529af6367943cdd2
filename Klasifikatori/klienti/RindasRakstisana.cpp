#include "Klasifikatori/klienti/RindasRakstisana.h"
#include "common/data/MainFormDati.h"
#include "common/data/Zimogi.h"

void SagatavotRindasDatus(db::DataSet& ds, db::Connection& c, const QString& tabula,
                          const QStringList& kolonnas) {
    QStringList vert, set;
    for (const QString& n : kolonnas) {
        vert << QLatin1Char(':') + n;
        set << n + QStringLiteral("=:") + n;
    }
    ds.setConnection(c);
    ds.setSelectSql(QStringLiteral("SELECT * FROM %1 WHERE ISN=:ISN").arg(tabula));
    ds.setParam(QStringLiteral("ISN"), 0);
    ds.setUpdateSql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING ISN")
                        .arg(tabula, kolonnas.join(','), vert.join(',')),
                    QStringLiteral("UPDATE %1 SET %2 WHERE ISN=:OLD_ISN").arg(tabula, set.join(',')),
                    QStringLiteral("DELETE FROM %1 WHERE ISN=:OLD_ISN").arg(tabula),
                    QStringLiteral("SELECT * FROM %1 WHERE ISN=:ISN").arg(tabula));
}

void ZimogotRindu(db::DataSet& ds) {
    const QDateTime tagad = QDateTime::currentDateTime();
    const QString lietotajs = MainFormDati->LietotajaVards;
    const QDateTime ievdat = ds.field(u"IEVDAT").asDateTime();
    if (IrBezDatuma(ievdat)) ds.field(u"IEVDAT").setValue(tagad);
    if (ds.field(u"IEVKODS").asString().isEmpty()) ds.field(u"IEVKODS").setValue(lietotajs);
    ds.field(u"EDITDAT").setValue(tagad);
    ds.field(u"EDITKODS").setValue(lietotajs);
}
