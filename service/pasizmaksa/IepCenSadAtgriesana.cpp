#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/pasizmaksa/IepCenSadKopejais.h"

#include <cmath>

using namespace iepcensad;

namespace {

// Without an earlier sale that gives the cost: the newest priced stock-taking line before the day
// (any department), else the newest purchase price before it, else 0.
double bezPardosanas(db::Connection& c, int prece, const QDate& datums) {
    const QDateTime no(datums, QTime(0, 0));
    const db::Value akts = db::scalar<db::Value>(
        c,
        QStringLiteral(
            "SELECT FIRST 1 R.IEP_CENA FROM O_PRATL_PRC R JOIN O_PRATL_PAV P ON P.ISN = R.ISPRATLPAV"
            " WHERE R.ISPRECE = :P AND R.IEP_CENA <> 0 AND P.DATUMS < :NO"
            " ORDER BY P.DATUMS DESC, R.ISN DESC"),
        {{"P", prece}, {"NO", no}}, db::Value());
    if (!akts.isNull()) return akts.toDouble();
    return db::scalar<double>(
        c,
        QStringLiteral("SELECT FIRST 1 L.CENA*(1+COALESCE(L.ATLAIDE, 0)/100) FROM O_PRECE L JOIN O_PAVADZ H"
                       " ON H.ISN = L.ISPAVADZ WHERE L.ISPRECE = :P AND L.CENA <> 0 AND H.DAT_SANEM < :NO"
                       " ORDER BY H.DAT_SANEM DESC, L.ISN DESC"),
        {{"P", prece}, {"NO", no}}, 0.0);
}

} // namespace

void AprekinatAtgriesanu(IepCenSadVide& v) {
    PrasitTiesibas(v.lietotajaDati(), RakstitajaVeids::Pasizmaksa, Darbiba::Labot);
    v.progress.line(QStringLiteral("Aprēķinu atgriešanu"));
    Zurnals(v, QStringLiteral("ATGR="), v.p.atgriesana, QStringLiteral(" Preču grupas="));
    const Ierobezojumi a = Atlase(v.p, kAtgriesana, Kopa::Pilna);
    db::Params params = Periods(v.p);
    for (const auto& [n, x] : a.params.items())
        params.set(n, x);
    // what went back to a supplier keeps its cost
    const QString pircejam = QStringLiteral(" AND H.FROM_WHAT <> 1");
    // every line again (mode 2) clears nothing first: each line's new cost goes over its old one in
    // its batch, so a stop or a kill leaves every line a cost (no later step reads a return's cost)
    db::Query q(v.c, QStringLiteral("SELECT L.ISN, H.DATUMS, L.ISPRECE, L.DAUDZUMS, H.ISKLIENT, L.ISSERTIF,"
                                    " L.CENA*(1+COALESCE(L.PIECENOJ, 0)/100), L.ISATGPAV, L.IEP_CENA") +
                         No(kAtgriesana) + Cenojamas(v.p, kAtgriesana, v.p.atgriesana) + pircejam +
                         Pakalpojumi(v.p) + a.sql + QStringLiteral(" ORDER BY H.DATUMS, L.ISN"));
    q.setParams(params);
    q.open();
    const int n = q.fetchAll();
    q.first();
    // the buyer's sales of the goods up to the return's day, by date and then line, so the one that
    // gives the cost is always the same
    db::Query pard(v.c,
                   QStringLiteral("SELECT L.CENA*(1+COALESCE(L.PIECENOJ, 0)/100), L.IEP_CENA FROM O_PRCOUT L"
                                  " JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.DATUMS < :BEIG"
                                  " AND H.ISKLIENT = :K AND L.ISPRECE = :P ORDER BY H.DATUMS, L.ISN"));
    db::Query u(v.c, QStringLiteral("UPDATE O_ATGPRC SET IEP_CENA = :IEP_CENA WHERE ISN = :ISN"));
    Partija partija(v.c);
    for (int i = 0; !q.eof(); q.next(), ++i) {
        v.progress.rows(i, n);
        const int prece = q.field(2).asInt(), sert = q.field(5).asInt();
        const double daudz = q.field(3).asDouble(), cena = q.field(6).asDouble();
        const QDate d = q.field(1).asDate();
        const bool pecImei = v.p.imei && sert > 10 && daudz == 1;
        pard.setParam(u"BEIG", QDateTime(d.addDays(1), QTime(0, 0)));
        pard.setParam(u"K", q.field(4).asInt());
        pard.setParam(u"P", prece);
        std::optional<double> atrasta;
        for (pard.open(); !pard.eof() && !atrasta; pard.next()) {
            if (pecImei) {
                const double s = IepCenaPecIMEI(v.c, prece, sert);
                if (s > 0) atrasta = s;
            } else if (std::abs(pard.field(0).asDouble() - cena) <= 0.01 + 1e-9) {
                atrasta = pard.field(1).asDouble();
            }
        }
        pard.close();
        partija.pirms();
        const double iepCena =
            v.skaits.pieskirta(atrasta ? *atrasta : bezPardosanas(v.c, prece, d), q.field(8).asDouble());
        u.setParam(u"IEP_CENA", iepCena);
        u.setParam(u"ISN", q.field(0).asInt64());
        u.exec();
        if (CitaAtgriesanasCena(iepCena, q.field(8).asDouble())) v.mainitasAtgriesanas.insert(prece);
        partija.pec(kAtgriesana, q.field(7).asInt());
    }
    partija.beigt();
    v.progress.rows(n, n);
}
