#include "documents/pasutijumi/piegadatajiem/SummaraPasutAtsifrejumsDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <cmath>

namespace {

struct Zurnals {
    QString numurs;
    QDate datums;
    int rinda = 0, prece = 0;
};

struct SummarasGalva {
    int prece = 0;
    QString numurs, artikuls;
    QDate datums;
};

SummarasGalva summarasGalva(db::Connection& c, int rinda) {
    db::Query q(c, QStringLiteral(
                       "SELECT O_PASPRC.ISPRECE, O_PASPAV.NR_PAVADZ, O_PASPAV.DATUMS, N_KLPREC.ARTIKULS FROM "
                       "O_PASPRC JOIN O_PASPAV ON O_PASPAV.ISN = O_PASPRC.ISPASPAV LEFT JOIN N_KLPREC ON "
                       "N_KLPREC.ISN = O_PASPRC.ISPRECE WHERE O_PASPRC.ISN = :ISN"));
    q.setParam(u"ISN", rinda);
    q.open();
    if (q.eof()) throw core::Error(QStringLiteral("Pasūtījuma rinda nav atrasta !!!"));
    return {q.field(0).asInt(), q.field(1).asString(), q.field(3).asString(), q.field(2).asDate()};
}

double pircejuSumma(db::Connection& c, int rinda, int prece) {
    return db::scalar<double>(c,
                              QStringLiteral("SELECT SUM(O_PASPRC.APSTIPRIN_DAUDZ) FROM O_PASPRC WHERE "
                                             "O_PASPRC.ISPASPRC_SAIST = :S AND O_PASPRC.ISPRECE = :P"),
                              {{"S", rinda}, {"P", prece}}, 0.0);
}

QString piezime(const QString& artikuls) {
    return QStringLiteral("Daudzuma maiņa caur Summarā Pasūtījuma labošana ") + artikuls;
}

// The summary line to `q` and its buyers' lines spread, inside the caller's save; the log rows to
// write after it.
void izkliedet(db::Connection& c, int rinda, const SummarasGalva& g, double q,
               std::vector<Zurnals>& zurnals) {
    const double s = pircejuSumma(c, rinda, g.prece);
    if (s == 0)
        throw core::Error(
            TranslateLine(QStringLiteral("TSummaraPasutAtsifrejums"), QStringLiteral("Izkliedet1"),
                          QStringLiteral("Pircēju apstiprinātie daudzumi kopā ir 0, daudzumu sadalīt "
                                         "nevar !!!")));
    db::Query u(c,
                QStringLiteral("UPDATE O_PASPRC SET DAUDZUMS = :Q, APSTIPRIN_DAUDZ = :Q WHERE ISN = :ISN"));
    u.setParams({{"Q", q}, {"ISN", rinda}});
    u.exec();
    zurnals.push_back({g.numurs, g.datums, rinda, g.prece});
    const double k = q / s;
    const std::vector<SummarasDetala> d = SummarasDetalas(c, rinda);
    db::Query a(c, QStringLiteral("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ = :Q WHERE ISN = :ISN"));
    double dots = 0;
    for (size_t i = 0; i < d.size(); ++i) {
        // whole numbers, halves to the even neighbour; the last line makes them add up to the total
        const double jauns = i + 1 == d.size() && k != 1 ? q - dots : std::nearbyint(d[i].apstiprinDaudz * k);
        a.setParams({{"Q", jauns}, {"ISN", d[i].isn}});
        a.exec();
        dots += jauns;
        zurnals.push_back({d[i].numurs, d[i].datums, d[i].isn, g.prece});
    }
}

void ierakstitZurnalu(db::Connection& c, const QString& lietotajs, const std::vector<Zurnals>& z,
                      const QString& artikuls) {
    for (const Zurnals& r : z)
        InsertOperacija(c, lietotajs, QStringLiteral("L"), r.numurs, QStringLiteral("O_PASPRC"), r.datums,
                        r.rinda, piezime(artikuls), {}, r.prece);
}

} // namespace

std::vector<SummarasDetala> SummarasDetalas(db::Connection& c, int summarasRinda) {
    std::vector<SummarasDetala> r;
    db::Query q(
        c,
        QStringLiteral(
            "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLIENT.GNOS AS KLIENTS, O_PASPRC.DAUDZUMS, "
            "O_PASPRC.APSTIPRIN_DAUDZ, O_PASPRC.ISN, N_KL_STRV.GNOS AS STRUKTURVIEN FROM O_PASPRC JOIN "
            "O_PASPAV ON O_PASPAV.ISN = O_PASPRC.ISPASPAV JOIN N_KLIENT ON N_KLIENT.ISN = O_PASPAV.ISKLIENT "
            "JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE JOIN N_KL_STRV ON N_KL_STRV.ISN = "
            "O_PASPAV.ISKLSTRV WHERE O_PASPRC.ISPASPRC_SAIST = :S AND O_PASPRC.ISPRECE = (SELECT ISPRECE "
            "FROM O_PASPRC WHERE ISN = :S) ORDER BY O_PASPAV.DATUMS DESCENDING, N_KLIENT.GNOS, "
            "O_PASPAV.NR_PAVADZ, O_PASPRC.ISN"));
    q.setParam(u"S", summarasRinda);
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(5).asInt(), q.field(0).asDate(), q.field(1).asString(), q.field(2).asString(),
                     q.field(6).asString(), q.field(3).asDouble(), q.field(4).asDouble()});
    return r;
}

void SummaraIzkliedet(db::Connection& c, const Lietotajs& l, int summarasRinda, double daudzums) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    const SummarasGalva g = summarasGalva(c, summarasRinda);
    std::vector<Zurnals> z;
    db::SaveScope save(c);
    izkliedet(c, summarasRinda, g, daudzums, z);
    save.commit();
    ierakstitZurnalu(c, lietotajs, z, g.artikuls);
}

void SummaraPircejaDaudzums(db::Connection& c, const Lietotajs& lt, int pircejaRinda, double daudzums) {
    PrasitTiesibas(lt, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    const QString& lietotajs = lt.LietotajaVards;
    db::Query l(
        c, QStringLiteral("SELECT L.ISPASPRC_SAIST, H.NR_PAVADZ, H.DATUMS, L.ISPRECE FROM O_PASPRC L JOIN "
                          "O_PASPAV H ON H.ISN = L.ISPASPAV WHERE L.ISN = :ISN"));
    l.setParam(u"ISN", pircejaRinda);
    l.open();
    if (l.eof()) throw core::Error(QStringLiteral("Pasūtījuma rinda nav atrasta !!!"));
    const int summara = l.field(0).asInt();
    const Zurnals pircejs{l.field(1).asString(), l.field(2).asDate(), pircejaRinda, l.field(3).asInt()};
    l.close();
    const SummarasGalva g = summarasGalva(c, summara);
    std::vector<Zurnals> z;
    db::SaveScope save(c);
    db::Query u(c, QStringLiteral("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ = :Q WHERE ISN = :ISN"));
    u.setParams({{"Q", daudzums}, {"ISN", pircejaRinda}});
    u.exec();
    izkliedet(c, summara, g, pircejuSumma(c, summara, g.prece), z);
    save.commit();
    z.push_back(pircejs);
    z.push_back({g.numurs, g.datums, summara, g.prece});
    ierakstitZurnalu(c, lietotajs, z, g.artikuls);
}

bool SummaraJautatParPaletem(double jaunais, double apstiprinats) {
    if (apstiprinats == 0) return true;
    // exactly 30 % is no large change, though the quotient may land a hair above it
    return std::abs((jaunais / apstiprinats - 1) * 100) > 30 + 1e-9;
}

int JaunakaisSummaraisPasutijums(db::Connection& c) {
    return db::scalar<int>(
        c,
        QStringLiteral("SELECT FIRST 1 H.ISN FROM O_PASPAV H WHERE H.PIEGADPIRCEJS = 1 AND "
                       "EXISTS (SELECT 1 FROM O_PASPRC L JOIN O_PASPRC B ON "
                       "B.ISPASPRC_SAIST = L.ISN JOIN O_PASPAV P ON P.ISN = B.ISPASPAV "
                       "WHERE L.ISPASPAV = H.ISN AND P.PIEGADPIRCEJS = 2) ORDER BY "
                       "H.DATUMS DESC, H.ISN DESC"),
        {}, 0);
}
