#include "common/stock/Cenas.h"
#include "platform/db/Query.h"

#include "platform/ui/Busy.h"
#include "service/pasizmaksa/IepCenSadKopejais.h"
#include <QMap>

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
    db::Query q(v.c,
                QStringLiteral("SELECT L.ISN, H.DATUMS, H.%1, L.ISPRECE, L.DAUDZUMS, L.ISSERTIF, %2")
                        .arg(QLatin1String(veids.nodala),
                             izrakstisana
                                 ? QStringLiteral("H.ISKLIENT, L.CENA*(1+COALESCE(L.PIECENOJ, 0)/100), 0")
                                 : QStringLiteral("0, 0, H.ISNODALAUZ")) +
                    No(veids) + BezCenas(veids) + Pakalpojumi(v.p) + a.sql +
                    (izrakstisana
                         ? QStringLiteral(" ORDER BY H.DATUMS, H.ISNODALA, L.ISPRECE, L.DAUDZUMS DESC, L.ISN")
                         : QStringLiteral(" ORDER BY H.DATUMS, L.ISN")));
    q.setParams(params);
    q.open();
    const int n = q.fetchAll();
    // what each line costs on: a serial unit, the last purchase price, a buyer's earlier sale, or the layers
    enum class Ka { Imei, Pedeja, Atgriezta, Slani };
    const auto ka = [&](int sert, double daudz) {
        if (v.p.imei && sert > 10 && daudz == 1) return Ka::Imei;
        if (v.p.pedejaCena) return Ka::Pedeja;
        if (izrakstisana && daudz < 0) return Ka::Atgriezta;
        return Ka::Slani;
    };
    // the layers of every goods item and department the lines cost on, read once for the period
    FifoSlani slani(v.c, v.p.no, v.p.lidz);
    {
        QMap<int, QList<int>> pecNodalam;
        for (q.first(); !q.eof(); q.next())
            if (ka(q.field(5).asInt(), q.field(4).asDouble()) == Ka::Slani)
                pecNodalam[q.field(2).asInt()] << q.field(3).asInt();
        for (auto it = pecNodalam.cbegin(); it != pecNodalam.cend(); ++it) {
            v.progress.check();
            slani.lasit(it.key(), it.value());
        }
    }
    q.first();
    db::Query u(v.c, QStringLiteral("UPDATE %1 SET %2 = :CENA WHERE ISN = :ISN")
                         .arg(QLatin1String(veids.rindas), QLatin1String(veids.cena)));
    Partija partija(v.c);
    for (int i = 0; !q.eof(); q.next(), ++i) {
        v.progress.rows(i, n);
        const int prece = q.field(3).asInt(), nodala = q.field(2).asInt(), sert = q.field(5).asInt();
        const double daudz = q.field(4).asDouble();
        const QDateTime laiks = q.field(1).asDateTime();
        const QDate d = laiks.date();
        double cena = 0;
        switch (ka(sert, daudz)) {
        case Ka::Imei:
            cena = IepCenaPecIMEI(v.c, prece, sert);
            break;
        case Ka::Pedeja:
            cena = ZovadeCenaArPVN(v.c, prece, nodala, 0, d);
            break;
        case Ka::Atgriezta:
            cena = PircejaAtgriezIepCena(v.c, prece, q.field(6).asInt(), q.field(7).asDouble(), d);
            break;
        case Ka::Slani:
            // the day's whole issue valued below the stock left at its close
            cena = slani
                       .vertet(prece, nodala, d, AtlikumsUzDatumu(v, prece, nodala, d), daudz,
                               DienasDaudzums(v.saraksti.dienasDaudzumi, prece, d, nodala))
                       .cena;
            break;
        }
        partija.pirms();
        u.setParam(u"CENA", cena);
        u.setParam(u"ISN", q.field(0).asInt64());
        u.exec();
        partija.pec();
        // a priced transfer is a layer of the receiving department, a priced buyer's return one of its own
        if (cena > 0 && !izrakstisana)
            slani.pievienot(prece, q.field(8).asInt(), laiks, 3, cena * daudz, daudz);
        if (cena > 0 && izrakstisana && daudz < 0)
            slani.pievienot(prece, nodala, laiks, 2, -cena * daudz, -daudz);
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
