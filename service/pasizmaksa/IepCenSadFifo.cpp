#include "common/stock/Cenas.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "service/pasizmaksa/IepCenSadKopejais.h"

using namespace iepcensad;

namespace {

// A FIFO step over transfer or sales lines: the first sale price in one statement, or the zeroing of
// mode 2 and then each line without a cost from its serial unit, the last purchase price, a buyer's
// earlier sale (goods taken back on a sales waybill) or the FIFO layers of its day's whole issue.
void fifo(IepCenSadVide& v, const Veids& veids, int rezims, const QString& solis, const QString& tags,
          const QString& grupuUzraksts) {
    const bool izrakstisana = &veids == &kIzrakstisana;
    v.progress.line(solis);
    Zurnals(v, tags, rezims, grupuUzraksts);
    const Ierobezojumi a = Atlase(v.p, veids, Kopa::Pilna);
    db::Params params = Periods(v.p);
    for (const auto& [n, x] : a.params.items())
        params.set(n, x);
    if (v.p.pardCena1) {
        IestatitVisiem(v, veids, QStringLiteral("N_KLPREC.PARDCENA1/(1+N_KLPREC.NODOKLIS/100.00)"),
                       a.sql + (rezims == 1 ? BezCenas(veids) : QString()), params);
        return;
    }
    if (rezims == 2) IestatitVisiem(v, veids, QStringLiteral("0.0"), Pakalpojumi(v.p) + a.sql, params);
    db::Query q(
        v.c, QStringLiteral("SELECT L.ISN, H.DATUMS, H.%1, L.ISPRECE, L.DAUDZUMS, L.ISSERTIF, %2")
                     .arg(QLatin1String(veids.nodala),
                          izrakstisana ? QStringLiteral("H.ISKLIENT, L.CENA*(1+COALESCE(L.PIECENOJ, 0)/100)")
                                       : QStringLiteral("0, 0")) +
                 No(veids) + BezCenas(veids) + Pakalpojumi(v.p) + a.sql +
                 (izrakstisana
                      ? QStringLiteral(" ORDER BY H.DATUMS, H.ISNODALA, L.ISPRECE, L.DAUDZUMS DESC, L.ISN")
                      : QStringLiteral(" ORDER BY H.DATUMS, L.ISN")));
    q.setParams(params);
    q.open();
    const int n = q.fetchAll();
    q.first();
    db::Query u(v.c, QStringLiteral("UPDATE %1 SET %2 = :CENA WHERE ISN = :ISN")
                         .arg(QLatin1String(veids.rindas), QLatin1String(veids.cena)));
    Partija partija(v.c);
    QStringList rindas;
    for (int i = 0; !q.eof(); q.next(), ++i) {
        v.progress.rows(i, n);
        const int prece = q.field(3).asInt(), nodala = q.field(2).asInt(), sert = q.field(5).asInt();
        const double daudz = q.field(4).asDouble();
        const QDate d = q.field(1).asDate();
        double cena;
        if (v.p.imei && sert > 10 && daudz == 1)
            cena = IepCenaPecIMEI(v.c, prece, sert);
        else if (v.p.pedejaCena)
            cena = ZovadeCenaArPVN(v.c, prece, nodala, 0, d);
        else if (izrakstisana && daudz < 0)
            cena = PircejaAtgriezIepCena(v.c, prece, q.field(6).asInt(), q.field(7).asDouble(), d);
        else
            // the day's whole issue valued below the stock left at its close
            cena = InventarizacijasCena(v.c, prece, nodala, rindas, d, AtlikumsUzDatumu(v, prece, nodala, d),
                                        daudz, DienasDaudzums(v.saraksti.dienasDaudzumi, prece, d, nodala));
        partija.pirms();
        u.setParam(u"CENA", cena);
        u.setParam(u"ISN", q.field(0).asInt64());
        u.exec();
        partija.pec();
    }
    partija.beigt();
    v.progress.rows(n, n);
}

} // namespace

void AprekinatParvietosanuFifo(IepCenSadVide& v) {
    fifo(v, kParvietosana, v.p.parvietosana, QStringLiteral("Aprēķinu pārvietošanu"), QStringLiteral("PARV="),
         QStringLiteral("Preču grupas "));
}

void AprekinatIzrakstisanuFifo(IepCenSadVide& v) {
    fifo(v, kIzrakstisana, v.p.izrakstisana, QStringLiteral("Aprēķinu izrakstīšanu"), QStringLiteral("IZR="),
         QStringLiteral(" Preču grupas="));
}
