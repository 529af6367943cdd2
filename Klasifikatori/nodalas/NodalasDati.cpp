/*
 * Supplies the data side of the department card: the list of stored columns, the checks before
 * saving, the save itself and the packing of group names into GRUPA. NodalasParbaude answers with
 * a number and writes nothing, while NodalasSaglabat does not call it, so a caller has to run the
 * checks first and go on only at 0. The three group functions share one text form, in which each
 * name stands between its own pair of bars; a change to that form must reach all of them.
 */
#include "Klasifikatori/nodalas/NodalasDati.h"
#include "Klasifikatori/koki/KokaDati.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QDate>
#include <QDateTime>

// Built on the first call and returned by reference afterwards. NodalasSaglabat passes this list
// on as the columns to store, so a new field of the card has to be named here as well.
const QStringList& NodalasKolonnas() {
    static const QStringList k = {"GNOS",
                                  "KODS",
                                  "KARTIBA",
                                  "ADRESE",
                                  "TIRDZNADR",
                                  "NODOKLA_NR",
                                  "REGNR",
                                  "LICENCE",
                                  "LICENZE_LIDZ",
                                  "LICENCE_BEZALK",
                                  "BANKNOS",
                                  "BANKKODS",
                                  "BANKKONTS",
                                  "BANKNOS2",
                                  "BANKKODS2",
                                  "BANKKONTS2",
                                  "BANKNOS3",
                                  "BANKKODS3",
                                  "BANKKONTS3",
                                  "PARVPZNR",
                                  "SANPZ_INTERNR",
                                  "OUTPZNR_1",
                                  "OUTPZSERIJA_1",
                                  "OUTPZNR_2",
                                  "OUTPZSERIJA_2",
                                  "PASUTPZNR_1",
                                  "PASUTPZSERIJA_1",
                                  "PASUTPZNR_2",
                                  "PASUTPZSERIJA_2",
                                  "CENKODS",
                                  "CENNRREGFLAG",
                                  "TAKENEWIEPCENA2",
                                  "NEPARCENOT",
                                  "IEPCENANRPRECKLAS",
                                  "DEFATLNR",
                                  "KASESAPAR",
                                  "KASE_DIR",
                                  "IZRKOMENTARS",
                                  "PRECNOSGAR",
                                  "ISMASINA",
                                  "SORTIMENTS",
                                  "GALV_NODALA",
                                  "BAZE_FLAG",
                                  "PVN_REVERSS",
                                  "NIELSEN_NESUTIT",
                                  "TELEMAA_KODS",
                                  "EDISOFT_KODS",
                                  "DRAVEX_KODS",
                                  "E_SHOP_KODS",
                                  "EQUINOX_KODS",
                                  "HORIZON_ID",
                                  "WEB_ZONE_ID",
                                  "FLAG_3D",
                                  "RINDA",
                                  "SEKCIJA",
                                  "STAVS",
                                  "ATTALUMS",
                                  "VIETU_SKAITS",
                                  "TIPS",
                                  "GRUPA",
                                  "ISPARENT",
                                  "IEVDAT",
                                  "IEVKODS",
                                  "EDITDAT",
                                  "EDITKODS"};
    return k;
}

// The checks run in a fixed order and stop at the first failure, so a row with no name and a price
// of 17 reports 1, not 3. The query on the place comes last and is reached only when the checks in
// memory have passed.
int NodalasParbaude(db::Connection& c, const NodalasRinda& r, qint64 isn) {
    if (r.value("GNOS").toString().isEmpty()) return 1;
    const qint64 iep = r.value("IEPCENANRPRECKLAS").toInt64();
    // Tested apart from the upper limit because 0 is allowed while 1 is not: 0, 2 and 16 pass, 1
    // gives 2 and 17 gives 3.
    if (iep == 1) return 2;
    if (iep > 16) return 3;
    const QString rinda = r.value("RINDA").toString(), sekcija = r.value("SEKCIJA").toString(),
                  stavs = r.value("STAVS").toString();
    // A place is compared only when row, section and floor are all filled in; departments with a
    // partly given place may repeat it.
    if (!rinda.isEmpty() && !sekcija.isEmpty() && !stavs.isEmpty()) {
        // COALESCE lets a top-level row with a null parent match the 0 bound for it. The row's own
        // key is excluded, otherwise saving an unchanged department would collide with itself.
        const qint64 cits = db::scalar<qint64>(
            c,
            QStringLiteral(
                "SELECT FIRST 1 ISN FROM N_DEPART WHERE COALESCE(ISPARENT, 0) = :P AND RINDA = :R AND "
                "SEKCIJA = :S AND STAVS = :T AND ISN <> :ISN"),
            {{"P", r.value("ISPARENT").toInt64()}, {"R", rinda}, {"S", sekcija}, {"T", stavs}, {"ISN", isn}},
            0);
        if (cits != 0) return 4;
    }
    return 0;
}

qint64 NodalasSaglabat(db::Connection& c, const Lietotajs& l, NodalasRinda& r, qint64 isn,
                       bool tikkoIevietota) {
    return KokaRindaSaglabat(c, l, RakstitajaVeids::Nodalas, QStringLiteral("N_DEPART"), NodalasKolonnas(), r,
                             isn, tikkoIevietota);
}

// DISTINCT removes only equal whole texts, so the names are compared again after splitting. From
// "|A||B|" and "|B||C|" the result is A, B, C; the empty pieces between adjoining bars are
// skipped.
QStringList NodaluGrupas(db::Connection& c) {
    QStringList nosaukumi;
    db::Query q(c,
                QStringLiteral("SELECT DISTINCT GRUPA FROM N_DEPART WHERE GRUPA IS NOT NULL ORDER BY GRUPA"));
    q.open();
    for (; !q.eof(); q.next())
        for (const QString& nos : q.field(0).asString().split(QLatin1Char('|'), Qt::SkipEmptyParts))
            if (!nosaukumi.contains(nos)) nosaukumi << nos;
    return nosaukumi;
}

// Both bars are written for every name, so neighbours meet as "||". A name must not contain a bar
// itself, or NodaluGrupas would split it in two.
QString NodaluGrupuTeksts(const QStringList& nosaukumi) {
    QString t;
    for (const QString& n : nosaukumi)
        t += QLatin1Char('|') + n + QLatin1Char('|');
    return t;
}

// Searching with the bars included matches whole names only: "A" is found in "|A||B|" but not in
// "|AB|". The comparison is case-sensitive.
bool NodalaIrGrupa(const QString& grupa, const QString& nosaukums) {
    return grupa.contains(QLatin1Char('|') + nosaukums + QLatin1Char('|'));
}
