/*
 * Turns one order into a receiving or a return waybill and writes the result back to the order's
 * lines. Both makers follow one path: read the order header, check, then, inside a repeatable save
 * block, insert the waybill header, lock and copy the order lines, mark each line that was
 * written, and save. The header query is opened outside that block and read within it, so it has
 * to outlive every pass. A key other than 0 is returned only after the save call came back. The
 * remaining functions give a waybill its date, read the stock under a lock, set the orders' status
 * and count what a run produced.
 */
#include "documents/pasutijumi/PavadzimesNoPasutijuma.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"

#include "common/aprekini/ApmaksuPiesaistes.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/rakstitaji/TO_atgpavTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QHash>

// A missing order date or delivery term is passed back as it is; there is no fallback to today in
// modes 3 and 4.
QDate PZDatumsPecRezima(int rezims, const QDate& datums, const QDate& piegade) {
    if (rezims == 3) return datums;
    if (rezims == 4) return piegade;
    return core::today();
}

// The shipped quantity is overwritten, not added to, so the caller passes the line's new total.
// With 10 confirmed and 4 shipped before, a waybill line of 6 is marked with 10. No save scope is
// opened here: the mark belongs to the unit of the caller, together with the waybill line whose
// key it stores.
void AtzimetPasutijumaRindu(db::Connection& c, int rinda, double atkrauts, const QDate& datums,
                            int pavadzimesRinda) {
    db::Query u(c,
                QStringLiteral("UPDATE O_PASPRC SET ATKR_DAUDZ = :Q, DAT_PIEGADE = :D, ISPASPRC_SAIST = :S "
                               "WHERE ISN = :ISN"));
    u.setParam(u"Q", atkrauts);
    u.setParam(u"D", datums);
    u.setParam(u"S", pavadzimesRinda);
    u.setParam(u"ISN", rinda);
    u.exec();
}

void AtzimetPasutijumuStatusu(db::Connection& c, const std::vector<qint64>& pasutijumi) {
    if (pasutijumi.empty()) return;
    db::SaveScope save(c);
    // Only an empty status, 0 or 1 is touched, and only when some line has a shipped quantity
    // above 0. A line confirmed at 10 and shipped at 4 gives 1; once every line has reached its
    // confirmed quantity the order gets 2. A line with no confirmed quantity fails the comparison
    // and so does not hold the order open.
    db::Query u(c,
                QStringLiteral(
                    "UPDATE O_PASPAV SET ATKR_FLAG = CASE WHEN EXISTS (SELECT 1 FROM O_PASPRC L WHERE "
                    "L.ISPASPAV = O_PASPAV.ISN AND L.APSTIPRIN_DAUDZ > COALESCE(L.ATKR_DAUDZ, 0)) THEN 1 "
                    "ELSE 2 END WHERE ISN = :ISN AND COALESCE(ATKR_FLAG, 0) IN (0, 1) AND EXISTS (SELECT 1 "
                    "FROM O_PASPRC L WHERE L.ISPASPAV = O_PASPAV.ISN AND L.ATKR_DAUDZ > 0)"));
    for (const qint64 h : pasutijumi) {
        u.setParam(u"ISN", h);
        u.exec();
    }
    // One commit covers the whole list, reached only after every order was updated.
    save.commit();
}

// Goods flagged T in PAKALPOJ leave early with the constant for services, so no stock row is read
// or locked for them.
double PieejamsAtlikums(db::Connection& c, int prece, int nodala) {
    if (db::scalar<QString>(c, QStringLiteral("SELECT PAKALPOJ FROM N_KLPREC WHERE ISN = :P"), {{"P", prece}})
            .trimmed() == QLatin1String("T"))
        return PakalpojumaAtlikums;
    // The rows are fetched one by one and added up here because Firebird does not accept WITH LOCK
    // on an aggregate such as SUM. The lock lasts until the transaction ends, so the caller has to
    // write the goods in the same transaction for the figure to stay true. Without a stock row the
    // result is 0.
    db::Query l(
        c, QStringLiteral("SELECT ATLIKUMS FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N WITH LOCK"));
    l.setParam(u"P", prece);
    l.setParam(u"N", nodala);
    double a = 0;
    for (l.open(); !l.eof(); l.next())
        a += l.field(0).asDouble();
    return a;
}

PZVeidosanasIznakums PZVeidosanasIznakumsNo(db::Connection& c, int veids, const std::vector<int>& pavadzimes,
                                            const std::vector<qint64>& pasutijumi) {
    struct Tabulas {
        const char *galva, *rindas, *saite;
    };
    // The order of the entries is fixed by the kinds: kind 1 reads entry 0 and kind 4 entry 3.
    // Each entry holds the header table, the line table and the line column that points to the
    // header.
    static const Tabulas tabulas[] = {{"O_PAVADZ", "O_PRECE", "ISPAVADZ"},
                                      {"O_PAVOUT", "O_PRCOUT", "ISPAVOUT"},
                                      {"O_PARPAV", "O_PARPRC", "ISPARVPAV"},
                                      {"O_ATGPAV", "O_ATGPRC", "ISATGPAV"}};
    PZVeidosanasIznakums r;
    // Guards the index into the table above; another kind gives an empty result, with the open
    // lines not counted either.
    if (veids < 1 || veids > 4) return r;
    const Tabulas& t = tabulas[veids - 1];
    // the waybills read in blocks of keys, then told in the order they were made
    QHash<int, std::pair<QString, int>> pz;
    // Table names cannot be bound as parameters, so they are joined into the text, taken only from
    // the fixed table above. The rows arrive in no promised order and are therefore kept by key
    // first. A series AB with number 12 becomes "AB 12", and a number without a series stands
    // alone.
    db::eachRowOfKeys(c, nullptr,
                      QStringLiteral("SELECT G.ISN, G.NR_PAVADZ, G.PZ_SERIJA, (SELECT COUNT(*) FROM ") +
                          QLatin1String(t.rindas) + QStringLiteral(" WHERE ") + QLatin1String(t.saite) +
                          QStringLiteral(" = G.ISN) FROM ") + QLatin1String(t.galva) +
                          QStringLiteral(" G WHERE G.ISN IN (%1)"),
                      QSet<int>(pavadzimes.begin(), pavadzimes.end()), {}, [&pz](const db::Query& q) {
                          const QString serija = q.field(2).asString().trimmed();
                          const QString nr = q.field(1).asString().trimmed();
                          pz[q.field(0).asInt()] = {serija.isEmpty() ? nr : serija + QLatin1Char(' ') + nr,
                                                    q.field(3).asInt()};
                      });
    // Walking the caller's list brings back the order of making. A key whose waybill was not found
    // is passed over and adds neither a number nor lines.
    for (const int p : pavadzimes)
        if (const auto it = pz.constFind(p); it != pz.cend()) {
            r.numuri << it->first;
            r.rindas += it->second;
        }
    // a line never confirmed or never shipped counts its empty quantity as 0, as the makers do
    QSet<int> orderKeys;
    // The set drops repeated orders, so an order listed twice cannot have its open lines counted
    // twice when the keys are split into blocks.
    for (const qint64 h : pasutijumi)
        orderKeys.insert(int(h));
    // Each block of keys returns its own count, hence the adding up instead of an assignment.
    db::eachRowOfKeys(c, nullptr,
                      QStringLiteral("SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV IN (%1) AND "
                                     "COALESCE(APSTIPRIN_DAUDZ, 0) > COALESCE(ATKR_DAUDZ, 0)"),
                      orderKeys, {}, [&r](const db::Query& q) { r.atvertasRindas += q.field(0).asInt(); });
    return r;
}

namespace {

// The callback may be empty, and calling an empty std::function throws; messages are simply
// dropped then.
void zinot(const PZZinojums& z, const QString& teksts) {
    if (z) z(teksts);
}

} // namespace

// Takes only what is still open on the order, so it can be run again after a partial receipt. A
// missing order returns 0 without a message, while a missing right or a core::Error is told
// through `zin`.
int MakeSanemPZ(db::Connection& c, const Lietotajs& lietotajs, const FirmasIestatijumi& firma, int pasutijums,
                int rezims, const PZZinojums& zin) {
    // told as the writer tells its own refusals, before anything is read or written
    if (!VarRakstit(lietotajs, RakstitajaVeids::Sanemsana, Darbiba::Jauns)) {
        zinot(zin, AtteikumaZina(RakstitajaVeids::Sanemsana, Darbiba::Jauns));
        return 0;
    }
    // The outer join keeps an order whose client record is missing.
    db::Query h(c,
                QStringLiteral("SELECT P.ISNODALA, P.ISKLIENT, P.ISAGENTS, P.PVN_REVERSS, P.APM_LIDZ, "
                               "P.ISAPMAKSVEIDS, P.APMAKS_DAT, P.APMAKS_DOK, P.APMAKS_SUM, P.NR_PAVADZ, "
                               "P.DATUMS, P.DAT_PIEGADE, K.KONSIGN FROM O_PASPAV P LEFT JOIN N_KLIENT K ON "
                               "K.ISN = P.ISKLIENT WHERE P.ISN = :ISN"));
    h.setParam(u"ISN", pasutijums);
    h.open();
    if (h.eof()) return 0;
    const QDate datums =
        PZDatumsPecRezima(rezims, h.field(u"DATUMS").asDate(), h.field(u"DAT_PIEGADE").asDate());
    const bool papCenas =
        db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 FILL2IEPCENA FROM N_ISI2")).trimmed() ==
        QLatin1String("T");
    const QString id = QString::number(pasutijums);
    int galva = 0;
    try {
        rakstitaji::SaglabatAtkartojot(c, [&] {
            // Cleared on every entry, so that a key from an earlier pass cannot survive if the
            // block is run again.
            galva = 0;
            TO_preceTable w(c, lietotajs, firma);
            w.ISNODALA = h.field(u"ISNODALA").asInt();
            w.ISKLIENT = h.field(u"ISKLIENT").asInt();
            w.ISAGENTS = h.field(u"ISAGENTS").asInt();
            w.PVN_REVERSS = h.field(u"PVN_REVERSS").asString();
            // the order's pay-by date, else the one a new waybill gets: the supplier's terms, or none
            w.APM_LIDZ = ApmaksasTermins(datums, h.field(u"APM_LIDZ").asDate(), h.field(u"KONSIGN").asInt());
            w.ISAPMAKSVEIDS = h.field(u"ISAPMAKSVEIDS").asInt();
            // An empty payment date is not assigned, which leaves the writer's own initial value
            // in place.
            if (!h.field(u"APMAKS_DAT").isNull()) w.APMAKS_DAT = h.field(u"APMAKS_DAT").asDate();
            w.APMAKS_DOK = h.field(u"APMAKS_DOK").asString();
            w.APMAKS_SUM = h.field(u"APMAKS_SUM").asDouble();
            w.NR_PAVADZ = h.field(u"NR_PAVADZ").asString();
            w.PASUT_NR = w.NR_PAVADZ;
            w.DAT_SANEM = datums;
            w.DAT_PAVADZ = datums;
            w.OperacijuPiezimes = QStringLiteral("SAŅEM VISU P/Z NO O_PASPAV Isn=") + id;
            w.O_PAVADZInsert();
            if (w.ISPAVADZ <= 0) return; // the writer told the clerk; nothing of this waybill stays
            // the lines are locked before their open quantity counts: another workstation waits
            db::Query l(c, QStringLiteral("SELECT ISN, ISPRECE, CENA, APSTIPRIN_DAUDZ, ATKR_DAUDZ, NODOKLIS, "
                                          "ATLAIDE, VALUTA, ISSERTIF FROM O_PASPRC WHERE ISPASPAV = :H ORDER "
                                          "BY ISN WITH LOCK"));
            l.setParam(u"H", pasutijums);
            for (l.open(); !l.eof(); l.next()) {
                const double apstipr = l.field(u"APSTIPRIN_DAUDZ").asDouble();
                const double atkr = l.field(u"ATKR_DAUDZ").asDouble();
                // Lines shipped in full or beyond are skipped, and so add nothing to the waybill
                // and keep their marks.
                if (apstipr <= atkr) continue;
                const QString valuta = l.field(u"VALUTA").asString().trimmed();
                const double kurss = ValutasKurss(c, valuta, core::today());
                w.ISPRECE = l.field(u"ISPRECE").asInt();
                // One writer object serves all lines, so the fields are set anew for each; this
                // one is emptied to keep the previous line's value out.
                w.ARTIKULS.clear();
                w.ISSERTIF = l.field(u"ISSERTIF").asInt();
                // A rate of 0 counts as 1 and leaves the price unchanged: 10 at a rate of 0.5
                // becomes 5, at a rate of 0 it stays 10.
                w.CENA = l.field(u"CENA").asDouble() * (kurss == 0 ? 1 : kurss);
                w.VALUTA = valuta;
                w.VAL_KURSS = kurss == 0 ? 1 : kurss;
                w.DAUDZUMS = apstipr - atkr;
                w.RindasNODOKLIS = l.field(u"NODOKLIS").asDouble();
                w.ATLAIDE = l.field(u"ATLAIDE").asDouble();
                w.KustetAtlikumu = true;
                w.CENA_PAP2 = w.CENA_PAP3 = 0;
                if (papCenas) {
                    const double k =
                        db::scalar<double>(c, QStringLiteral("SELECT PARDCENA7 FROM N_KLPREC WHERE ISN = :P"),
                                           {{"P", w.ISPRECE}});
                    // The goods card holds a factor here, not a price. It is applied to the
                    // already converted price: a factor of 1.2 on 5 gives 6 for both fields.
                    // Without the setting both stay 0.
                    w.CENA_PAP2 = w.CENA_PAP3 = k * w.CENA;
                }
                w.OperacijuPiezimes = QStringLiteral("SAŅEM VISU P/Z NO O_PASPRC Isn=") +
                                      QString::number(l.field(u"ISN").asInt());
                w.O_PRECEInsert();
                // a refused line stays open on the order
                if (w.RindasISN > 0)
                    AtzimetPasutijumaRindu(c, l.field(u"ISN").asInt(), apstipr, datums, w.RindasISN);
            }
            // Needs the waybill's key, so it follows the header insert, and it comes before the
            // save so that it falls into the same unit as the lines.
            PasutijumaPiesaistesUzPavadzimi(c, pasutijums, w.ISPAVADZ);
            w.Saglabat();
            galva = w.ISPAVADZ;
        });
    } catch (const core::Error& e) {
        // A failed run must not hand out a key. Only core::Error is handled here; other exceptions
        // go on to the caller.
        galva = 0;
        zinot(zin, e.message());
    }
    return galva;
}

// Unlike the receiving maker, it copies every line with its ordered quantity, whatever is
// confirmed or shipped, and takes the price without a currency conversion. The waybill bears the
// order's own date, which is why that day is checked for a lock first.
int MakeAtgrPZ(db::Connection& c, const Lietotajs& lietotajs, int pasutijums, const PZZinojums& zin) {
    db::Query h(
        c, QStringLiteral("SELECT P.DATUMS, P.NR_PAVADZ, P.ISNODALA, P.ISAGENTS, P.ISKLIENT, P.ISMASINA, "
                          "P.ISKLSTRV, P.NELEGALIZ, P.PVN_REVERSS, P.KOMENTARS, K.PIEGADAT FROM O_PASPAV P "
                          "LEFT JOIN N_KLIENT K ON K.ISN = P.ISKLIENT WHERE P.ISN = :ISN"));
    h.setParam(u"ISN", pasutijums);
    h.open();
    if (h.eof()) return 0;
    const QDate datums = h.field(u"DATUMS").asDate();
    if (!DienaNavBloketa(c, datums)) {
        zinot(zin, TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("MakeAtgrPZ1"),
                                 QStringLiteral("Datums ir bloķēts, atgriešanu izdarīt nedrīkst !!!")));
        return 0;
    }
    // a second run would return the same goods twice
    const int rindas = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV = :H"),
                                       {{"H", pasutijums}});
    // A line counts as returned only while the return line it points to exists and holds the same
    // goods. The key alone would not do, since the same column also stores keys of receiving
    // waybill lines.
    const int atgrieztas = db::scalar<int>(
        c,
        QStringLiteral(
            "SELECT COUNT(*) FROM O_PASPRC R WHERE R.ISPASPAV = :H AND EXISTS (SELECT 1 FROM O_ATGPRC "
            "A WHERE A.ISN = R.ISPASPRC_SAIST AND A.ISPRECE = R.ISPRECE)"),
        {{"H", pasutijums}});
    // An order without lines gives 0 and 0, which would match as "all returned"; the first
    // condition keeps it out of this refusal.
    if (rindas > 0 && atgrieztas == rindas) {
        zinot(zin, TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("MakeAtgrPZ2"),
                                 QStringLiteral("No šī pasūtījuma atgriešana jau ir izveidota !!!")));
        return 0;
    }
    const QString id = QString::number(pasutijums);
    int galva = 0;
    try {
        rakstitaji::SaglabatAtkartojot(c, [&] {
            galva = 0;
            TO_atgpavTable w(c, lietotajs);
            w.DATUMS = datums;
            w.NR_PAVADZ = h.field(u"NR_PAVADZ").asString();
            w.ISNODALA = h.field(u"ISNODALA").asInt();
            w.ISAGENTS = h.field(u"ISAGENTS").asInt();
            w.ISKLIENT = h.field(u"ISKLIENT").asInt();
            w.ISMASINA = h.field(u"ISMASINA").asInt();
            w.ISKLSTRV = h.field(u"ISKLSTRV").asInt();
            // Anything but T, an empty value included, is written as F.
            w.NELEGALIZ = h.field(u"NELEGALIZ").asString().trimmed() == QLatin1String("T")
                              ? QStringLiteral("T")
                              : QStringLiteral("F");
            w.PVN_REVERSS = h.field(u"PVN_REVERSS").asString();
            w.KOMENTARS = h.field(u"KOMENTARS").asString();
            w.FROM_WHAT = h.field(u"PIEGADAT").asString().trimmed() == QLatin1String("T") ? 1 : 2;
            w.OperacijuPiezimes = QStringLiteral("O_PASPAV->O_ATGPAV ISPASPAV=") + id;
            // Leaves before the save call with the key still 0, so the caller sees that no waybill
            // was made.
            if (w.O_ATGPAVInsert() <= 0) return;
            db::Query l(
                c, QStringLiteral("SELECT ISN, ISPRECE, ISSERTIF, CENA, DAUDZUMS, NODOKLIS, ATLAIDE FROM "
                                  "O_PASPRC WHERE ISPASPAV = :H ORDER BY ISN WITH LOCK"));
            l.setParam(u"H", pasutijums);
            for (l.open(); !l.eof(); l.next()) {
                const double daudz = l.field(u"DAUDZUMS").asDouble();
                w.ISPRECE = l.field(u"ISPRECE").asInt();
                w.ARTIKULS.clear();
                w.ISSERTIF = l.field(u"ISSERTIF").asInt();
                w.CENA = l.field(u"CENA").asDouble();
                w.NODOKLIS = l.field(u"NODOKLIS").asDouble();
                // The return waybill carries the quantity without its sign while the order line
                // keeps it: an ordered -5 gives a waybill line of 5 and a shipped quantity of -5.
                w.DAUDZUMS = std::abs(daudz);
                w.PIECENOJ = l.field(u"ATLAIDE").asDouble();
                w.KustetAtlikumu = true;
                w.OperacijuPiezimes =
                    QStringLiteral("O_PASPRC->O_ATGPRC ISPRCOUT=") + QString::number(l.field(u"ISN").asInt());
                w.O_ATGPRCInsert();
                // the order line holds its ordered quantity, sign and all, as shipped
                if (w.RindasISN > 0)
                    AtzimetPasutijumaRindu(c, l.field(u"ISN").asInt(), daudz, datums, w.RindasISN);
            }
            w.Saglabat();
            // Set after the save, so an error thrown while saving cannot leave a key behind.
            galva = w.ISATGPAV;
        });
    } catch (const core::Error& e) {
        galva = 0;
        zinot(zin, e.message());
    }
    return galva;
}
