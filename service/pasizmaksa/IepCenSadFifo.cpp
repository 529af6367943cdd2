#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/stock/Cenas.h"
#include "platform/db/Query.h"

#include "platform/ui/Busy.h"
#include "service/pasizmaksa/IepCenSadKopejais.h"
#include <QMap>
#include <vector>

using namespace iepcensad;

namespace {

// A FIFO step over transfer or sales lines: the first sale price in one statement, or each line without
// a cost (in mode 2 every line, its old cost counting as none until its new one is written over it in
// its batch) from its serial unit, the last purchase price, a buyer's earlier sale (goods taken back on
// a sales waybill) or the FIFO layers of its day's whole issue.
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
    QSet<qint64>& nulles = Nulles(v, veids);
    if (rezims == 2) AtzimetCenojamas(v, veids, a, nulles);
    db::Query q(
        v.c,
        QStringLiteral("SELECT L.ISN, H.DATUMS, H.%1, L.ISPRECE, L.DAUDZUMS, L.ISSERTIF, %2, L.%3, L.%4")
                .arg(QLatin1String(veids.nodala),
                     izrakstisana ? QStringLiteral("H.ISKLIENT, L.CENA*(1+COALESCE(L.PIECENOJ, 0)/100), 0")
                                  : QStringLiteral("0, 0, H.ISNODALAUZ"),
                     QLatin1String(veids.saite), QLatin1String(veids.cena)) +
            No(veids) + Cenojamas(v.p, veids, rezims) + Pakalpojumi(v.p) + a.sql +
            (izrakstisana
                 ? QStringLiteral(" ORDER BY H.DATUMS, H.ISNODALA, L.ISPRECE, L.DAUDZUMS DESC, L.ISN")
                 : QStringLiteral(" ORDER BY H.DATUMS, L.ISN")));
    q.setParams(params);
    // a line as read: key, time, department, goods, quantity, serial unit, client, unit price, to, its
    // document, its stored cost
    struct Rinda {
        qint64 isn;
        QDateTime laiks;
        int nodala, prece;
        double daudz;
        int sert, klients;
        double cena;
        int uz, galva;
        double vecaCena;
    };
    std::vector<Rinda> rindas;
    PaMenesiem(v, q, [&](const db::Query& r) {
        rindas.push_back({r.field(0).asInt64(), r.field(1).asDateTime(), r.field(2).asInt(),
                          r.field(3).asInt(), r.field(4).asDouble(), r.field(5).asInt(), r.field(6).asInt(),
                          r.field(7).asDouble(), r.field(8).asInt(), r.field(9).asInt(),
                          r.field(10).asDouble()});
    });
    const int n = int(rindas.size());
    // what each line costs on: a serial unit, the last purchase price, a buyer's earlier sale, or the layers
    enum class Ka { Imei, Pedeja, Atgriezta, Slani };
    const auto ka = [&](const Rinda& r) {
        if (v.p.imei && r.sert > 10 && r.daudz == 1) return Ka::Imei;
        if (v.p.pedejaCena) return Ka::Pedeja;
        if (izrakstisana && r.daudz < 0) return Ka::Atgriezta;
        return Ka::Slani;
    };
    // the layers of every goods item and department the lines cost on, read once for the period
    FifoSlani slani(v.c, v.p.no, v.p.lidz);
    slani.nulles(&v.nulles.parvietosanas, &v.nulles.pardosanas);
    {
        QMap<int, QList<int>> pecNodalam;
        for (const Rinda& r : rindas)
            if (ka(r) == Ka::Slani) pecNodalam[r.nodala] << r.prece;
        for (auto it = pecNodalam.cbegin(); it != pecNodalam.cend(); ++it) {
            v.progress.tick(0);
            slani.lasit(it.key(), it.value(), &v.progress);
        }
    }
    db::Query u(v.c, QStringLiteral("UPDATE %1 SET %2 = :CENA WHERE ISN = :ISN")
                         .arg(QLatin1String(veids.rindas), QLatin1String(veids.cena)));
    Partija partija(v.c);
    for (int i = 0; i < n; ++i) {
        v.progress.rows(i, n);
        const Rinda& r = rindas[i];
        const QDate d = r.laiks.date();
        double cena = 0;
        switch (ka(r)) {
        case Ka::Imei:
            cena = IepCenaPecIMEI(v.c, r.prece, r.sert);
            break;
        case Ka::Pedeja:
            cena = ZovadeCenaArPVN(v.c, r.prece, r.nodala, 0, d, &v.nulles.parvietosanas);
            break;
        case Ka::Atgriezta:
            cena = PircejaAtgriezIepCena(v.c, r.prece, r.klients, r.cena, d, &v.nulles.pardosanas);
            // the run's transfers came first, on the old cost
            if (CitaAtgriesanasCena(cena, r.vecaCena)) v.mainitasAtgriesanas.insert(r.prece);
            break;
        case Ka::Slani:
            // the day's whole issue valued below the stock left at its close
            cena = slani
                       .vertet(r.prece, r.nodala, d, AtlikumsUzDatumu(v, r.prece, r.nodala, d), r.daudz,
                               DienasDaudzums(v.saraksti.dienasDaudzumi, r.prece, d, r.nodala))
                       .cena;
            break;
        }
        cena = v.skaits.pieskirta(cena, r.vecaCena);
        partija.pirms();
        u.setParam(u"CENA", cena);
        u.setParam(u"ISN", r.isn);
        u.exec();
        nulles.remove(r.isn);
        partija.pec(veids, r.galva);
        // a priced transfer is a layer of the receiving department, a priced buyer's return one of its own
        if (cena > 0 && !izrakstisana) slani.pievienot(r.prece, r.uz, r.laiks, 3, cena * r.daudz, r.daudz);
        if (cena > 0 && izrakstisana && r.daudz < 0)
            slani.pievienot(r.prece, r.nodala, r.laiks, 2, -cena * r.daudz, -r.daudz);
    }
    partija.beigt();
    v.progress.rows(n, n);
}

} // namespace

void AprekinatParvietosanuFifo(IepCenSadVide& v) {
    PrasitTiesibas(v.lietotajaDati(), RakstitajaVeids::Pasizmaksa, Darbiba::Labot);
    fifo(v, kParvietosana, v.p.parvietosana, QStringLiteral("Aprēķinu pārvietošanu"), QStringLiteral("PARV="),
         QStringLiteral("Preču grupas "));
}

void AprekinatIzrakstisanuFifo(IepCenSadVide& v) {
    PrasitTiesibas(v.lietotajaDati(), RakstitajaVeids::Pasizmaksa, Darbiba::Labot);
    fifo(v, kIzrakstisana, v.p.izrakstisana, QStringLiteral("Aprēķinu izrakstīšanu"), QStringLiteral("IZR="),
         QStringLiteral(" Preču grupas="));
}
