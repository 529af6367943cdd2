/*
 * Opens, checks and saves one discount row of N_ATLAID through a db::DataSet that the caller owns.
 * The set is prepared first, then opened by a key whose sign picks a new row, an existing one or a
 * copy, and then saved. The state that opening leaves the set in, insert or edit, decides at
 * saving which right is asked for and how the log row is made. A copy is already in the table
 * before the user saves, so saving it counts as an edit.
 */
#include "Klasifikatori/klienti/AtlaidesDati.h"
#include "Klasifikatori/klienti/RindasRakstisana.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

namespace {
// The key ISN is not listed here. The INSERT in AtvertAtlaidi spells out the same ten columns, so
// a new column has to go into both places.
const char* const atlKolonnas[] = {"GNOS",      "DATUMS", "FLAG",    "ATLLIELUMS", "PRECSUMMA",
                                   "PRECSKAIT", "IEVDAT", "IEVKODS", "EDITDAT",    "EDITKODS"};
}

void SagatavotAtlaidesDatus(db::DataSet& ds, db::Connection& c) {
    QStringList kol;
    for (const char* k : atlKolonnas)
        kol << QString::fromLatin1(k);
    SagatavotRindasDatus(ds, c, QStringLiteral("N_ATLAID"), kol);
}

void AtvertAtlaidi(db::DataSet& ds, const Lietotajs& l, int atslega) {
    ds.close();
    if (atslega == 0) {
        ds.setParam(QStringLiteral("ISN"), 0);
        ds.open();
        ds.append();
        // The numbers start at 0 instead of null; AtlaidesParbaude reads 0 as "not entered".
        for (const char* k : {"ATLLIELUMS", "PRECSUMMA", "PRECSKAIT"})
            ds.field(QString::fromLatin1(k)).setValue(0.0);
        return;
    }
    qint64 isn = atslega;
    if (atslega < 0) {
        // the copy is a row of its own from the moment the card opens
        PrasitTiesibas(l, RakstitajaVeids::Atlaides, Darbiba::Jauns);
        db::Connection& c = *ds.connection();
        db::SaveScope save(c);
        // Key -42 copies row 42, and RETURNING gives the copy's own ISN, under which it is opened
        // below. Widening to qint64 before the minus keeps even the smallest int in range.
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
    // When the row is no longer there, the set stays open but not in edit.
    if (!ds.isEmpty()) ds.edit();
}

// Exactly one of sum and count may be set: size 5 with sum 100 and count 0 passes, 5 with 0 and 0
// gives message 3, 5 with 100 and 10 gives message 4. The number is part of the translation key,
// so renumbering would pick another text.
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

QString SaglabatAtlaidi(db::DataSet& ds, const Lietotajs& l, int& atslega) {
    const QString& lietotajs = l.LietotajaVards;
    const QString nosaukums = ds.field(u"GNOS").asString();
    const QString kluda =
        AtlaidesParbaude(nosaukums, ds.field(u"ATLLIELUMS").asDouble(), ds.field(u"PRECSUMMA").asDouble(),
                         ds.field(u"PRECSKAIT").asDouble());
    if (!kluda.isEmpty()) return kluda;
    PrasitTiesibas(l, RakstitajaVeids::Atlaides,
                   ds.state() == db::DataSet::State::Insert ? Darbiba::Jauns : Darbiba::Labot);
    ZimogotRindu(ds, lietotajs);

    db::SaveScope save(*ds.connection());
    if (ds.state() == db::DataSet::State::Insert) {
        ds.post();
        // The key is read after the post and handed to the caller only after the commit, so a
        // failed save leaves atslega as it was.
        const int jauna = ds.field(u"ISN").asInt();
        InsertOperacijaIB(*ds.connection(), lietotajs, QStringLiteral("J"), nosaukums,
                          QStringLiteral("N_ATLAID"), core::today(), jauna, QString());
        save.commit();
        atslega = jauna;
    } else {
        // An edit is logged before the post, while the table still holds the old values; the
        // callback supplies the new ones from the set, or nullopt for a column the set lacks.
        InsertOperacijaIB(*ds.connection(), lietotajs, QStringLiteral("L"), nosaukums,
                          QStringLiteral("N_ATLAID"), core::today(), ds.field(u"ISN").asInt(), QString(),
                          [&ds](const QString& k) -> std::optional<db::Value> {
                              if (!ds.hasField(k)) return std::nullopt;
                              return ds.field(k).value();
                          });
        ds.post();
        save.commit();
    }
    return {};
}
