/*
 * Writes orders to suppliers from schedule rows: either a full order built from the buyers' open
 * order lines, or a bare header marking that nothing is to be sent. Both paths first test the
 * order date, then write in a block that is repeated on a conflict and commits as its last step.
 * The schedule row's key goes into APMNOTEIKUMI as text, by which the schedule list later finds
 * the order again together with client and date.
 */
#include "documents/pasutijumi/piegadatajiem/GrafikaSagatavosana.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "documents/pasutijumi/piegadatajiem/PiegadatajuPasutijumi.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <cmath>
#include <vector>

namespace {

struct PrecesKopsumma {
    int prece = 0;
    double summa = 0, daudzums = 0, palete = 0;
    int apalosana = 0;
};

// The buyers' lines that feed the order: buyers' orders of the period, not linked yet, goods of the
// supplier.
const QString pircejuRindas = QStringLiteral(
    "FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE "
    "H.PIEGADPIRCEJS = 2 AND (L.ISPASPRC_SAIST IS NULL OR L.ISPASPRC_SAIST = 0) AND P.ISPRKLIENT = :K AND "
    "H.DATUMS >= :NO AND H.DATUMS < :LIDZ");

} // namespace

GrafikaRezultats GrafikaPiegadatajaPasutijums(db::Connection& c, const Lietotajs& lietotajs,
                                              const GrafikaRinda& r, const QDate& no, const QDate& lidz,
                                              int& tekPZNr) {
    PrasitTiesibas(lietotajs, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    GrafikaRezultats rez;
    if (!DienaNavBloketa(c, r.datums)) {
        rez.kluda = TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ParvNoSaraksta1"),
                                  QStringLiteral("Datums ir bloķēts, datus ievadīt nedrīkst !!!"));
        return rez;
    }
    // LIDZ is the day after the period's end because the filter is DATUMS < :LIDZ; orders of the
    // last day count whatever their hour.
    const db::Params p{{"K", r.klients}, {"NO", no}, {"LIDZ", lidz.addDays(1)}};
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        // The block may run again after a conflict, so the line count starts from 0 each time.
        rez.rindas = 0;
        db::SaveScope save(c);
        rez.numurs = PiegNemtNumuru(c, tekPZNr);
        TO_paspavTable w(c, lietotajs);
        w.ISKLIENT = r.klients;
        w.ISNODALA = r.nodala;
        w.PIEGADPIRCEJS = 1;
        w.NR_PAVADZ = rez.numurs;
        w.DATUMS = r.datums;
        w.APMNOTEIKUMI = QString::number(r.isn);
        w.OperacijuPiezimes = QStringLiteral("Automātiski no Pasūtījuma grafika");
        w.O_PASPAVInsert();
        rez.isn = w.ISPASPAV;

        // The totals are read to the end before the first write: the links set below take lines
        // out of the pircejuRindas filter.
        std::vector<PrecesKopsumma> preces;
        {
            db::Query q(
                c,
                QStringLiteral(
                    "SELECT L.ISPRECE, SUM(L.CENA * L.APSTIPRIN_DAUDZ * (1 + COALESCE(L.ATLAIDE,0) / 100)), "
                    "SUM(L.APSTIPRIN_DAUDZ), MAX(P.SKPALETE), (SELECT PASUT_ROUND FROM N_KLIENT "
                    "WHERE ISN = :K) ") +
                    pircejuRindas + QStringLiteral(" GROUP BY L.ISPRECE ORDER BY L.ISPRECE"));
            q.setParams(p);
            for (q.open(); !q.eof(); q.next())
                preces.push_back({q.field(0).asInt(), q.field(1).asDouble(), q.field(2).asDouble(),
                                  q.field(3).asDouble(), q.field(4).asInt()});
        }
        // The largest quantity comes last, so the remainder of the rounding falls on the line
        // where it weighs least.
        db::Query rindas(c, QStringLiteral("SELECT L.ISN, L.APSTIPRIN_DAUDZ ") + pircejuRindas +
                                QStringLiteral(" AND L.ISPRECE = :P ORDER BY L.APSTIPRIN_DAUDZ, L.ISN"));
        // Besides the link, the buyer's own approved quantity is replaced by its share, which
        // carries the pallets' surplus into the buyers' lines.
        db::Query saite(
            c,
            QStringLiteral("UPDATE O_PASPRC SET ISPASPRC_SAIST = :S, APSTIPRIN_DAUDZ = :Q WHERE ISN = :ISN"));
        for (const PrecesKopsumma& k : preces) {
            // nothing to share: no line, the buyers' lines stay unlinked
            if (k.daudzums == 0) continue;
            const bool paletes = k.palete != 0 && k.apalosana == 3;
            // 100 pieces on pallets of 40 give 2.5, so 3 pallets and q = 120. The 1e-9 keeps a
            // quotient that floating point leaves a hair above a whole number from adding a
            // pallet.
            const double q = paletes ? k.palete * std::ceil(k.daudzums / k.palete - 1e-9) : k.daudzums;
            const double dala = q / k.daudzums;
            w.ISPRECE = k.prece;
            w.DAUDZUMS = q;
            w.APSTIPRIN_DAUDZ = q;
            // The average discounted price over the quantities the buyers had approved; rounding
            // up to pallets leaves it unchanged.
            w.CENA = k.summa / k.daudzums;
            w.O_PASPRCInsert();
            const int jauna = w.RindasISN;
            ++rez.rindas;
            std::vector<std::pair<int, double>> l;
            rindas.setParams(p);
            rindas.setParam(u"P", k.prece);
            for (rindas.open(); !rindas.eof(); rindas.next())
                l.push_back({rindas.field(0).asInt(), rindas.field(1).asDouble()});
            rindas.close();
            double dots = 0;
            for (size_t i = 0; i < l.size(); ++i) {
                // With 11, 24 and 65 pieces and dala 1.2 the shares are 13, 29 and 120 - 42 = 78.
                // When dala is 1 the last line is rounded like the others.
                const double jauns =
                    i + 1 == l.size() && dala != 1 ? q - dots : std::nearbyint(l[i].second * dala);
                saite.setParams({{"S", jauna}, {"Q", jauns}, {"ISN", l[i].first}});
                saite.exec();
                dots += jauns;
            }
        }
        w.Saglabat();
        save.commit();
    });
    // Follows the number finally used: "1041" gives 1042, and a text that is no plain number reads
    // as 0 and gives 1.
    tekPZNr = rez.numurs.toInt() + 1;
    return rez;
}

GrafikaRezultats GrafikaNesutit(db::Connection& c, const Lietotajs& lietotajs, const GrafikaRinda& r) {
    GrafikaRezultats rez;
    if (!DienaNavBloketa(c, r.datums)) {
        rez.kluda = TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ParvNoSaraksta1"),
                                  QStringLiteral("Datums ir bloķēts, datus ievadīt nedrīkst !!!"));
        return rez;
    }
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        // the client's row serialises two workstations marking the same order
        db::Query l(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE ISN = :K WITH LOCK"));
        l.setParam(u"K", r.klients);
        l.open();
        l.close();
        // Runs after the lock, as two workstations could otherwise both find nothing and both
        // write. The schedule row's key is not compared, so an order that came from elsewhere also
        // refuses the mark.
        if (db::scalar<int>(
                c,
                QStringLiteral("SELECT FIRST 1 ISN FROM O_PASPAV WHERE DATUMS = :D AND ISKLIENT = :K AND "
                               "ISNODALA = :N"),
                {{"D", r.datums}, {"K", r.klients}, {"N", r.nodala}}, 0) >= 1) {
            rez.kluda = TranslateLine(QStringLiteral("PasutGrafiks"), QStringLiteral("btAutoPasutClick4"),
                                      QStringLiteral("Pasūtījums jau izveidots !!!"));
            return;
        }
        TO_paspavTable w(c, lietotajs);
        w.ISKLIENT = r.klients;
        w.ISNODALA = r.nodala;
        w.PIEGADPIRCEJS = 1;
        // VeidotGrafikaSarakstu shows an unsent order with this value as status 5.
        w.ATKR_FLAG = 4;
        w.NR_PAVADZ = QStringLiteral("NESŪTĪT");
        w.DATUMS = r.datums;
        w.APMNOTEIKUMI = QString::number(r.isn);
        w.OperacijuPiezimes = QStringLiteral("Automātiski no Pasūtījuma grafika");
        w.O_PASPAVInsert();
        w.Saglabat();
        rez.isn = w.ISPASPAV;
        save.commit();
    });
    return rez;
}
