#include "Klasifikatori/klienti/AtlaidesDati.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

namespace {
const char* const atlKolonnas[] = {"GNOS",      "DATUMS", "FLAG",    "ATLLIELUMS", "PRECSUMMA",
                                   "PRECSKAIT", "IEVDAT", "IEVKODS", "EDITDAT",    "EDITKODS"};
}

void SagatavotAtlaidesDatus(db::DataSet& ds, db::Connection& c) {
    QStringList kol, vert, set;
    for (const char* k : atlKolonnas) {
        const QString n = QString::fromLatin1(k);
        kol << n;
        vert << QLatin1Char(':') + n;
        set << n + QStringLiteral("=:") + n;
    }
    ds.setConnection(c);
    ds.setSelectSql(QStringLiteral("SELECT * FROM N_ATLAID WHERE ISN=:ISN"));
    ds.setParam(QStringLiteral("ISN"), 0);
    ds.setUpdateSql(QStringLiteral("INSERT INTO N_ATLAID (%1) VALUES (%2) RETURNING ISN")
                        .arg(kol.join(','), vert.join(',')),
                    QStringLiteral("UPDATE N_ATLAID SET %1 WHERE ISN=:OLD_ISN").arg(set.join(',')),
                    QStringLiteral("DELETE FROM N_ATLAID WHERE ISN=:OLD_ISN"),
                    QStringLiteral("SELECT * FROM N_ATLAID WHERE ISN=:ISN"));
}

void AtvertAtlaidi(db::DataSet& ds, int atslega) {
    ds.close();
    if (atslega == 0) {
        ds.setParam(QStringLiteral("ISN"), 0);
        ds.open();
        ds.append();
        for (const char* k : {"ATLLIELUMS", "PRECSUMMA", "PRECSKAIT"})
            ds.field(QString::fromLatin1(k)).setValue(0.0);
        return;
    }
    qint64 isn = atslega;
    if (atslega < 0) {
        // the copy is a row of its own from the moment the card opens
        db::Connection& c = *ds.connection();
        db::SaveScope save(c);
        isn = db::insertReturning(
            c,
            QStringLiteral(
                "INSERT INTO N_ATLAID (GNOS, DATUMS, FLAG, ATLLIELUMS, PRECSUMMA, PRECSKAIT, IEVDAT, "
                "IEVKODS, EDITDAT, EDITKODS) SELECT GNOS, DATUMS, FLAG, ATLLIELUMS, PRECSUMMA, "
                "PRECSKAIT, IEVDAT, IEVKODS, EDITDAT, EDITKODS FROM N_ATLAID WHERE ISN=:ISN "
                "RETURNING ISN"),
            {{"ISN", -qint64(atslega)}});
        save.commit();
    }
    ds.setParam(QStringLiteral("ISN"), isn);
    ds.open();
    if (!ds.isEmpty()) ds.edit();
}

QString AtlaidesParbaude(const QString& nosaukums, double lielums, double summa, double skaits) {
    auto zina = [](int n, const char* teksts) {
        return TranslateLine(QStringLiteral("n_atlaides"), QStringLiteral("SaglabatN_PRGRUPClick%1").arg(n),
                             QString::fromUtf8(teksts));
    };
    if (nosaukums.isEmpty()) return zina(1, "Nav ievadīts atlaides nosaukums !!!");
    if (lielums == 0) return zina(2, "Nav ievadīts atlaides lielums !!!");
    if (summa == 0 && skaits == 0) return zina(3, "Nav ievadīts no kā dot atlaidi (summas vai skaita) !!!");
    if (summa != 0 && skaits != 0)
        return zina(4, "Uzreiz no summas un skaita vienlaicīgi dot atlaidi nevar !!!");
    return {};
}

QString SaglabatAtlaidi(db::DataSet& ds, int& atslega) {
    const QString nosaukums = ds.field(u"GNOS").asString();
    const QString kluda =
        AtlaidesParbaude(nosaukums, ds.field(u"ATLLIELUMS").asDouble(), ds.field(u"PRECSUMMA").asDouble(),
                         ds.field(u"PRECSKAIT").asDouble());
    if (!kluda.isEmpty()) return kluda;
    const QDateTime tagad = QDateTime::currentDateTime();
    const QString lietotajs = MainFormDati->LietotajaVards;
    const QDateTime ievdat = ds.field(u"IEVDAT").asDateTime();
    if (!ievdat.isValid() || ievdat.date() < QDate(1900, 1, 9)) ds.field(u"IEVDAT").setValue(tagad);
    if (ds.field(u"IEVKODS").asString().isEmpty()) ds.field(u"IEVKODS").setValue(lietotajs);
    ds.field(u"EDITDAT").setValue(tagad);
    ds.field(u"EDITKODS").setValue(lietotajs);

    db::SaveScope save(*ds.connection());
    if (ds.state() == db::DataSet::State::Insert) {
        ds.post();
        const int jauna = ds.field(u"ISN").asInt();
        InsertOperacijaIB(QStringLiteral("J"), nosaukums, QStringLiteral("N_ATLAID"), QDate::currentDate(),
                          jauna, QString());
        save.commit();
        atslega = jauna;
    } else {
        InsertOperacijaIB(QStringLiteral("L"), nosaukums, QStringLiteral("N_ATLAID"), QDate::currentDate(),
                          ds.field(u"ISN").asInt(), QString(),
                          [&ds](const QString& k) -> std::optional<db::Value> {
                              if (!ds.hasField(k)) return std::nullopt;
                              return ds.field(k).value();
                          });
        ds.post();
        save.commit();
    }
    return {};
}
