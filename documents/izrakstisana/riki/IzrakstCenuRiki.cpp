/*
 * Changes prices or discounts on all lines of one waybill in O_PRCOUT. The four tools that write
 * first ask for the editing right and check the locks, so a refusal comes before any change, and
 * then update inside a SaveScope. The two price tools load the lines into memory, store a new CENA
 * for each, and collect log entries on the way, which are written only after the commit. The
 * discount tools instead set one PIECENOJ for all lines with a single statement.
 */
#include "documents/izrakstisana/riki/IzrakstCenuRiki.h"
#include "common/aprekini/VidSvPasizm.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Cenas.h"
#include "sesija/Operacijas.h"
#include <cmath>
#include <vector>

namespace {

// A line as it stood before the update. Atlaide is PIECENOJ, a signed percentage added to the
// price: -10 takes a tenth off, 10 adds a tenth.
struct CrLinija {
    qint64 Isn = 0;
    int Prece = 0;
    double Daudzums = 0, Cena = 0, Atlaide = 0;
};

// Reads everything before returning, so no cursor is open on O_PRCOUT while the callers update it.
// A waybill without lines gives an empty vector, and then nothing is updated or logged.
std::vector<CrLinija> crRindas(db::Connection& c, qint64 pavadzime) {
    db::Query q(c, QStringLiteral("SELECT ISN, ISPRECE, DAUDZUMS, CENA, PIECENOJ FROM O_PRCOUT WHERE "
                                  "ISPAVOUT=:P ORDER BY ISN"));
    q.setParam(u"P", pavadzime);
    std::vector<CrLinija> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt64(), q.field(1).asInt(), q.field(2).asDouble(), q.field(3).asDouble(),
                     q.field(4).asDouble()});
    return r;
}

void crCena(db::Connection& c, qint64 rinda, double cena) {
    db::Query u(c, QStringLiteral("UPDATE O_PRCOUT SET CENA=:CENA WHERE ISN=:ISN"));
    u.setParams({{"CENA", cena}, {"ISN", rinda}});
    u.exec();
}

struct CrZurnals {
    qint64 Isn;
    int Prece;
};

// Must run after the commit, with only the lines really changed, otherwise the log would name
// prices that were never stored.
void crZurnalet(TMainFormDati& sesija, const RindasGalva& g, const std::vector<CrZurnals>& rindas,
                const QString& piezime) {
    for (const CrZurnals& z : rindas)
        InsertOperacija(sesija, QStringLiteral("L"), g.Numurs, QStringLiteral("O_PRCOUT"), g.Datums,
                        int(z.Isn), piezime, {}, z.Prece);
}

// The last percentage of the rows of `kolonna` at or below `lielums`, in ascending order.
double crSkala(db::Connection& c, const char* kolonna, double lielums, bool& irRindas) {
    // A column name cannot be bound as a parameter, so it is put into the text; callers pass
    // literals only.
    db::Query q(c, QStringLiteral("SELECT %1, ATLLIELUMS FROM N_ATLAID WHERE %1 <> 0 ORDER BY %1")
                       .arg(QLatin1String(kolonna)));
    double d = 0;
    // Separates a scale with no rows for this column from one whose rows all lie above the value,
    // since both return 0.
    irRindas = false;
    for (q.open(); !q.eof(); q.next()) {
        irRindas = true;
        // With rows 100 giving 3 and 500 giving 5, a value of 300 passes the first row only and
        // yields 3, while exactly 500 yields 5. The ascending order is what makes the last match
        // the highest threshold.
        if (q.field(0).asDouble() <= lielums) d = q.field(1).asDouble();
    }
    return d;
}

} // namespace

void ParbauditAtlaidesBloku(db::Connection& c, qint64 pavadzime) {
    ParbauditBloku(
        c, pavadzime,
        {TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick12"),
                       QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!")),
         TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("DotAtlaidi1"),
                       QStringLiteral("Pavadzīme ir bloķēta, atlaidi piešķirt par jaunu nedrīkst !!!")),
         {}});
}

double AtlaideNoSaraksta(db::Connection& c, qint64 pavadzime) {
    bool irRindas = false;
    const double summa =
        db::scalar<double>(c, QStringLiteral("SELECT COALESCE(KOPSUMMA, 0) FROM O_PAVOUT WHERE ISN=:P"),
                           {{"P", pavadzime}}, 0.0);
    const double d = crSkala(c, "PRECSUMMA", summa, irRindas);
    // The choice depends on rows existing, not on the percentage found: if the amount rows start
    // at 100 and the total is 80, the result is 0 and the quantity is not tried.
    if (irRindas) return d;
    const double skaits = db::scalar<double>(
        c, QStringLiteral("SELECT COALESCE(SUM(DAUDZUMS), 0) FROM O_PRCOUT WHERE ISPAVOUT=:P"),
        {{"P", pavadzime}}, 0.0);
    return crSkala(c, "PRECSKAIT", skaits, irRindas);
}

double DotAtlaidiNoSaraksta(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    ParbauditAtlaidesBloku(c, pavadzime);
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    const double d = AtlaideNoSaraksta(c, pavadzime);
    // At 0 the update is skipped, so discounts already on the lines survive instead of being
    // cleared. The header's own PIECENOJ is not touched here, unlike in IestatitPavadzimesAtlaidi.
    if (d != 0) {
        db::SaveScope save(c);
        db::Query u(c, QStringLiteral("UPDATE O_PRCOUT SET PIECENOJ=:D WHERE ISPAVOUT=:P"));
        u.setParams({{"D", d}, {"P", pavadzime}});
        u.exec();
        save.commit();
    }
    InsertOperacija(sesija, QStringLiteral("ATLAIDE"), g.Numurs, QStringLiteral("O_PAVOUT"), g.Datums,
                    int(pavadzime), QString());
    return d;
}

void PardCenasUzIepirkuma(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime, TVidSvPasizm& vid) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    ParbauditBloku(c, pavadzime, LabosanasBlokaTeksti());
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    // Without a row in N_ISI the default 0 selects the weighted average.
    const bool fifo = db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISIFIFO FROM N_ISI"), {}, 0) == 1;
    std::vector<CrZurnals> zurnals;
    {
        db::SaveScope save(c);
        for (const CrLinija& r : crRindas(c, pavadzime)) {
            double cena = 0;
            if (fifo) {
                QStringList partijas;
                cena =
                    InventarizacijasCena(sesija, r.Prece, g.Nodala, partijas, g.Datums, r.Daudzums,
                                         r.Daudzums, ZovadeAtlikumsProc(sesija, r.Prece, g.Nodala, g.Datums));
            } else {
                // Qt turns a valid date with a null QTime into the start of that day, so this is
                // the moment handed to the average.
                cena =
                    vid.VidejaSvertaPasizmaksa(r.Prece, g.Nodala, false, false, QDateTime(g.Datums, QTime()));
            }
            // Only CENA changes. The line keeps its PIECENOJ, so a line with a discount ends up
            // below cost after it is applied.
            crCena(c, r.Isn, cena);
            zurnals.push_back({r.Isn, r.Prece});
        }
        save.commit();
    }
    crZurnalet(sesija, g, zurnals, QStringLiteral("PĀRDOŠANAS CENAS MAIŅA UZ IEP.CENU"));
}

void ApalotPardCenas(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    ParbauditBloku(c, pavadzime, LabosanasBlokaTeksti());
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    std::vector<CrZurnals> zurnals;
    {
        db::SaveScope save(c);
        for (const CrLinija& r : crRindas(c, pavadzime)) {
            // A price of 3.333 with a discount of -10 gives k = 0.9 and 2.9997 after discount;
            // that rounds to 3.00, and 3.00 / 0.9 = 3.3333... is stored. CENA itself may therefore
            // have more than two decimals.
            const double k = 1 + r.Atlaide / 100;
            // A discount of -100 makes k zero and the division below impossible; the skipped line
            // gets no log entry either.
            if (k == 0) continue;
            crCena(c, r.Isn, core::roundMoney(r.Cena * k) / k);
            zurnals.push_back({r.Isn, 0});
        }
        save.commit();
    }
    crZurnalet(sesija, g, zurnals, QStringLiteral("CENAS APAĻOŠANA"));
}

double IestatitPavadzimesAtlaidi(db::Connection& c, const Lietotajs& lt, qint64 pavadzime, double summa) {
    PrasitTiesibas(lt, RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    ParbauditBloku(c, pavadzime, LabosanasBlokaTeksti());
    const double kopa =
        db::scalar<double>(c, QStringLiteral("SELECT COALESCE(KOPSUMMA, 0) FROM O_PAVOUT WHERE ISN=:P"),
                           {{"P", pavadzime}}, 0.0);
    // Must come before the division below. A waybill that is not found also ends here, through the
    // default 0.
    if (kopa == 0)
        throw core::Error(
            TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("AtlaideNullei1"),
                          QStringLiteral("Pavadzīmes summa ir 0, atlaidi aprēķināt nevar !!!")));
    // The sign flips because PIECENOJ is negative for a discount: a total of 200 and an amount of
    // 30 give -15, an amount of -20 gives 10.
    const double p = -100 * summa / kopa;
    // a discount of the whole total or more leaves the waybill at nothing
    if (p <= -100)
        throw core::Error(
            TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("AtlaideNullei2"),
                          QStringLiteral("Atlaide nedrīkst sasniegt pavadzīmes kopējo summu !!!")));
    // Lines and header share one unit, so they cannot be left with different percentages.
    db::SaveScope save(c);
    db::Query l(c, QStringLiteral("UPDATE O_PRCOUT SET PIECENOJ=:PIECENOJ WHERE ISPAVOUT=:ISPAVOUT"));
    l.setParams({{"PIECENOJ", p}, {"ISPAVOUT", pavadzime}});
    l.exec();
    db::Query h(c, QStringLiteral("UPDATE O_PAVOUT SET PIECENOJ=:PIECENOJ WHERE ISN=:ISPAVOUT"));
    h.setParams({{"PIECENOJ", p}, {"ISPAVOUT", pavadzime}});
    h.exec();
    save.commit();
    return p;
}
