/*
 * Opens, copies, stamps, logs and stores one row of a table whose name and columns the caller
 * supplies. sagatavot builds the statements and has to run first; atvert then puts the row into
 * insert or edit, and saglabat or atcelt ends that state. The data set's state decides at saving
 * which right is asked and whether the log row comes after or before the post.
 */
#include "Klasifikatori/klasifikators/IerakstaKarte.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Zimogi.h"
#include "platform/core/Clock.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"

void TIerakstaDati::sagatavot(db::Connection& c, const QString& tabula, const QStringList& kolonnas,
                              bool zimogi, RakstitajaVeids tiesibas) {
    m_tabula = tabula;
    m_tiesibas = tiesibas;
    m_kolonnas = kolonnas;
    m_zimogi = zimogi;
    QStringList vietas, pieskirt;
    // For GNOS and KODS the insert gets ":GNOS,:KODS" and the update "GNOS=:GNOS,KODS=:KODS".
    // Table and column names become part of the SQL text, so callers must pass known names, not
    // typed ones.
    for (const QString& k : kolonnas) {
        vietas << QLatin1Char(':') + k;
        pieskirt << k + QStringLiteral("=:") + k;
    }
    ds.close();
    ds.setConnection(c);
    const QString viens = QStringLiteral("SELECT * FROM %1 WHERE ISN=:ISN").arg(tabula);
    ds.setSelectSql(viens);
    ds.setUpdateSql(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING ISN")
            .arg(tabula, kolonnas.join(QLatin1Char(',')), vietas.join(QLatin1Char(','))),
        QStringLiteral("UPDATE %1 SET %2 WHERE ISN=:OLD_ISN").arg(tabula, pieskirt.join(QLatin1Char(','))),
        QStringLiteral("DELETE FROM %1 WHERE ISN=:OLD_ISN").arg(tabula), viens);
}

void TIerakstaDati::atvert(const Lietotajs& l, int ierakstaIsn) {
    ds.close();
    qint64 isn = ierakstaIsn;
    // Key -7 copies row 7 and isn becomes the copy's key, while 0 and positive keys go on
    // unchanged. The copy is committed before the card shows it, so a later atcelt drops only the
    // edits and the copy stays.
    if (ierakstaIsn < 0) {
        PrasitTiesibas(l, m_tiesibas, Darbiba::Jauns);
        // the copy is a row of its own from the moment the card opens, with the key of its own insert
        const QString k = m_kolonnas.join(QLatin1Char(','));
        db::SaveScope save(*ds.connection());
        isn = db::insertReturning(
            *ds.connection(),
            QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE ISN=:ISN RETURNING ISN")
                .arg(m_tabula, k),
            {{"ISN", -qint64(ierakstaIsn)}});
        save.commit();
    }
    ds.setParam(QStringLiteral("ISN"), isn);
    ds.open();
    // A positive key whose row no longer exists also ends in insert, so saving it asks the new
    // right and adds a row.
    if (isn == 0 || ds.isEmpty())
        ds.append();
    else
        ds.edit();
}

void TIerakstaDati::saglabat(TMainFormDati& sesija, int& ierakstaIsn, const QString& numurs,
                             const QString& lietotajs) {
    if (!ds.editing()) ds.edit();
    // an untouched row keeps its stamps and gets no edit row in the log
    if (!ds.pendingChanges()) {
        ds.cancel();
        return;
    }
    PrasitTiesibas(sesija.LietotajaDati(), m_tiesibas,
                   ds.state() == db::DataSet::State::Insert ? Darbiba::Jauns : Darbiba::Labot);
    if (m_zimogi) {
        const QDateTime tagad = core::now();
        const QString& kas = lietotajs;
        // Entry stamps are filled only where they are missing, so a change keeps the first ones;
        // the change stamps are overwritten at each save.
        if (IrBezDatuma(ds.field(u"IEVDAT").asDateTime())) ds.field(u"IEVDAT").setValue(tagad);
        if (ds.field(u"IEVKODS").asString().isEmpty()) ds.field(u"IEVKODS").setValue(kas);
        ds.field(u"EDITDAT").setValue(tagad);
        ds.field(u"EDITKODS").setValue(kas);
    }
    db::SaveScope save(*ds.connection());
    // The insert is posted first because the log row needs the key that the insert returns. The
    // caller's key is set only after the commit, so a failed save leaves it as it was.
    if (ds.state() == db::DataSet::State::Insert) {
        ds.post();
        const int jauna = ds.field(u"ISN").asInt();
        InsertOperacijaIB(sesija, QStringLiteral("J"), numurs, m_tabula, core::today(), jauna, QString());
        save.commit();
        ierakstaIsn = jauna;
        return;
    }
    // Logged while the table still holds the old row; the lambda hands over the pending value of a
    // column, or nullopt for one the data set lacks.
    InsertOperacijaIB(sesija, QStringLiteral("L"), numurs, m_tabula, core::today(), ds.field(u"ISN").asInt(),
                      QString(), [this](const QString& k) -> std::optional<db::Value> {
                          if (!ds.hasField(k)) return std::nullopt;
                          return ds.field(k).value();
                      });
    ds.post();
    save.commit();
}

void TIerakstaDati::atcelt() {
    if (ds.editing()) ds.cancel();
}
