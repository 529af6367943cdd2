/*
 * Shared helpers for cards that edit one table row. A dataset is first given its statements, then
 * opened and edited, stamped with user and time, and finally posted together with its
 * operation-log row in one save scope. Stamping has to come before the save, because it only sets
 * fields of the edited row.
 */
#include "Klasifikatori/klienti/RindasRakstisana.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Zimogi.h"
#include "platform/core/Clock.h"
#include "platform/db/SaveScope.h"
#include "sesija/Operacijas.h"
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the column lists from kolonnas: GNOS and REGNR give "GNOS,REGNR", ":GNOS,:REGNR" and
// "GNOS=:GNOS,REGNR=:REGNR". The names go into the SQL unquoted, so they must be plain
// identifiers, and the list must not be empty. Columns outside it are read but not written; the
// stamp columns therefore have to be listed too.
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

void ZimogotRindu(db::DataSet& ds, const QString& lietotajs) {
    // One time serves both stamps, so a new row has equal IEVDAT and EDITDAT.
    const QDateTime tagad = core::now();
    const QDateTime ievdat = ds.field(u"IEVDAT").asDateTime();
    if (IrBezDatuma(ievdat)) ds.field(u"IEVDAT").setValue(tagad);
    if (ds.field(u"IEVKODS").asString().isEmpty()) ds.field(u"IEVKODS").setValue(lietotajs);
    ds.field(u"EDITDAT").setValue(tagad);
    ds.field(u"EDITKODS").setValue(lietotajs);
}

qint64 SaglabatRinduArZurnalu(TMainFormDati& sesija, db::DataSet& ds, const QString& tabula,
                              const QString& numurs) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Klienti,
                   ds.state() == db::DataSet::State::Insert ? Darbiba::Jauns : Darbiba::Labot);
    db::SaveScope save(*ds.connection());
    qint64 isn = 0;
    // The two orders differ on purpose: an inserted row has no key to log until it is posted,
    // while an update is logged first, with the edited values still unposted in the dataset.
    if (ds.state() == db::DataSet::State::Insert) {
        ds.post();
        isn = ds.field(u"ISN").asInt64();
        InsertOperacijaIB(*ds.connection(), sesija.LietotajaVards, QStringLiteral("J"), numurs, tabula,
                          core::today(), int(isn), QString());
    } else {
        isn = ds.field(u"ISN").asInt64();
        InsertOperacijaIB(*ds.connection(), sesija.LietotajaVards, QStringLiteral("L"), numurs, tabula,
                          core::today(), int(isn), QString(),
                          [&ds](const QString& k) -> std::optional<db::Value> {
                              // Tells a column the dataset does not have from one whose value is
                              // null.
                              if (!ds.hasField(k)) return std::nullopt;
                              return ds.field(k).value();
                          });
        ds.post();
    }
    save.commit();
    return isn;
}

// Returns the save button first and the close button second; the caller connects them.
std::pair<QPushButton*, QPushButton*> KartesPogas(QDialog* karte, QVBoxLayout* v, const QString& saglabat,
                                                  const char* saglabatVards, const QString& aizvert,
                                                  const char* aizvertVards) {
    auto* h = new QHBoxLayout;
    auto* sv = new QPushButton(saglabat, karte);
    sv->setObjectName(QLatin1String(saglabatVards));
    auto* av = new QPushButton(aizvert, karte);
    av->setObjectName(QLatin1String(aizvertVards));
    h->addWidget(sv);
    h->addWidget(av);
    v->addLayout(h);
    return {sv, av};
}
