#include "reports/stock/InvSalidzinasanasDati.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <cmath>

namespace InvSalidzinasana {

namespace {

QDateTime pusnakts(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

QHash<int, double> summasPecPreces(db::Query& q) {
    QHash<int, double> r;
    q.open();
    for (; !q.eof(); q.next())
        r[q.field(0).asInt()] += q.field(1).asDouble();
    return r;
}

} // namespace

QString AktaNosacijums(const QString& aktaNr) {
    if (!aktaNr.isEmpty()) return QStringLiteral(" AND O_PRATL_PAV.NR_PAVADZ = :NR_PAVADZ");
    return QStringLiteral(" AND (O_PRATL_PAV.NR_PAVADZ IS NULL OR O_PRATL_PAV.NR_PAVADZ = '')"
                          " AND O_PRATL_PAV.DATUMS >= :AKTS_NO AND O_PRATL_PAV.DATUMS < :AKTS_LIDZ");
}

db::Params AktaParametri(const QString& aktaNr, const QDate& no, const QDate& lidz) {
    if (!aktaNr.isEmpty()) return {{QStringLiteral("NR_PAVADZ"), aktaNr}};
    return {{QStringLiteral("AKTS_NO"), pusnakts(no)},
            {QStringLiteral("AKTS_LIDZ"), pusnakts(lidz.addDays(1))}};
}

QHash<int, double> NodalasAtlikumi(db::Connection& c, db::Transaction* tr, int nodala, const QDate& datums) {
    db::Query q(c, QStringLiteral("SELECT ISPRECE, DAUDZUMS FROM ATLSARNODALA(:N, :D)"), tr);
    q.setParam(u"N", nodala);
    q.setParam(u"D", pusnakts(datums));
    return summasPecPreces(q);
}

QHash<int, double> PrecuAtlikumi(db::Connection& c, db::Transaction* tr, int nodala, const QDate& datums,
                                 int apstiprinasana) {
    const bool dala = apstiprinasana == 1 || apstiprinasana == 2;
    db::Query q(c,
                dala
                    ? QStringLiteral(
                          "SELECT ISPRECE, DAUDZUMS FROM ZV_ATLIKUMU_RINDAS(:D, :N, :N) WHERE NELEGALIZ = :F")
                    : QStringLiteral("SELECT ISPRECE, DAUDZUMS FROM ATLIKUMUSARAKSTS(:D, :N)"),
                tr);
    q.setParam(u"N", nodala);
    q.setParam(u"D", pusnakts(datums));
    if (dala) q.setParam(u"F", apstiprinasana == 1 ? QStringLiteral("F") : QStringLiteral("T"));
    return summasPecPreces(q);
}

QHash<int, double> DienasApgrozijums(db::Connection& c, db::Transaction* tr, int nodala,
                                     const QDate& datums) {
    db::Query q(
        c,
        QStringLiteral(
            "SELECT L.ISPRECE, L.DAUDZUMS FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ"
            " WHERE H.ISNODALA = :N AND H.DAT_SANEM >= :NO AND H.DAT_SANEM < :LIDZ"
            " UNION ALL SELECT L.ISPRECE, CASE H.FROM_WHAT WHEN 2 THEN L.DAUDZUMS ELSE -L.DAUDZUMS END"
            " FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV"
            " WHERE H.ISNODALA = :N AND H.FROM_WHAT IN (1, 2) AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ"
            " UNION ALL SELECT L.ISPRECE, -L.DAUDZUMS FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT"
            " WHERE H.ISNODALA = :N AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ"
            " UNION ALL SELECT L.ISPRECE, -L.DAUDZUMS FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV"
            " WHERE H.ISNODALANO = :N AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ"
            " UNION ALL SELECT L.ISPRECE, L.DAUDZUMS FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV"
            " WHERE H.ISNODALAUZ = :N AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ"),
        tr);
    q.setParam(u"N", nodala);
    q.setParam(u"NO", pusnakts(datums));
    q.setParam(u"LIDZ", pusnakts(datums.addDays(1)));
    return summasPecPreces(q);
}

QDate IepriekshejaAkta(db::Connection& c, db::Transaction* tr, int nodala, const QDate& datums) {
    db::Query q(
        c,
        QStringLiteral("SELECT MAX(O_PRATL_PAV.DATUMS) FROM O_PRATL_PAV WHERE O_PRATL_PAV.ISNODALA = :N "
                       "AND O_PRATL_PAV.DATUMS < :D"),
        tr);
    q.setParam(u"N", nodala);
    q.setParam(u"D", pusnakts(datums));
    q.open();
    if (q.eof() || q.field(0).isNull()) return QDate(1900, 1, 1);
    return q.field(0).asDate();
}

QHash<int, IepSumma> IepSummas(db::Connection& c, db::Transaction* tr, int nodala,
                               const QDate& iepriekshejais, const QDate& lidz) {
    // each branch: goods, signed quantity, signed value without VAT, the VAT factor
    db::Query q(
        c,
        QStringLiteral(
            "SELECT R.ISPRECE, SUM(R.DAUDZUMS), SUM(R.VERTIBA), SUM(R.VERTIBA * (1 + R.PVN / 100)) FROM ("
            "SELECT L.ISPRECE, L.DAUDZUMS, L.DAUDZUMS * L.IEP_CENA VERTIBA, COALESCE(K.NODOKLIS, 0) PVN"
            " FROM O_PRATL_PRC L JOIN O_PRATL_PAV A ON A.ISN = L.ISPRATLPAV JOIN N_KLPREC K ON K.ISN = "
            "L.ISPRECE"
            " WHERE A.ISNODALA = :N AND A.DATUMS >= :P AND A.DATUMS < :PN"
            " UNION ALL SELECT L.ISPRECE, L.DAUDZUMS, L.CENA * L.DAUDZUMS * (1 + COALESCE(L.ATLAIDE, 0) / "
            "100),"
            " COALESCE(L.NODOKLIS, 0) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ"
            " WHERE H.ISNODALA = :N AND H.DAT_SANEM >= :PN AND H.DAT_SANEM < :LN"
            " UNION ALL SELECT L.ISPRECE, -L.DAUDZUMS, -L.DAUDZUMS * L.IEP_CENA, COALESCE(L.NODOKLIS, 0)"
            " FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT"
            " WHERE H.ISNODALA = :N AND H.DATUMS >= :PN AND H.DATUMS < :LN"
            " UNION ALL SELECT L.ISPRECE, -L.DAUDZUMS, -L.DAUDZUMS * L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / "
            "100),"
            " COALESCE(L.NODOKLIS, 0) FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV"
            " WHERE H.ISNODALA = :N AND H.FROM_WHAT = 1 AND H.DATUMS >= :PN AND H.DATUMS < :LN"
            " UNION ALL SELECT L.ISPRECE, L.DAUDZUMS, L.DAUDZUMS * L.IEP_CENA, COALESCE(L.NODOKLIS, 0)"
            " FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV"
            " WHERE H.ISNODALA = :N AND H.FROM_WHAT = 2 AND H.DATUMS >= :PN AND H.DATUMS < :LN"
            " UNION ALL SELECT L.ISPRECE, -L.DAUDZUMS, -L.CENA * L.DAUDZUMS, COALESCE(L.NODOKLIS, 0)"
            " FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV"
            " WHERE H.ISNODALANO = :N AND H.DATUMS >= :PN AND H.DATUMS < :LN"
            " UNION ALL SELECT L.ISPRECE, L.DAUDZUMS, L.CENA * L.DAUDZUMS, COALESCE(L.NODOKLIS, 0)"
            " FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV"
            " WHERE H.ISNODALAUZ = :N AND H.DATUMS >= :PN AND H.DATUMS < :LN"
            ") R GROUP BY R.ISPRECE"),
        tr);
    q.setParam(u"N", nodala);
    q.setParam(u"P", pusnakts(iepriekshejais));
    q.setParam(u"PN", pusnakts(iepriekshejais.addDays(1)));
    q.setParam(u"LN", pusnakts(lidz.addDays(1)));
    q.open();
    QHash<int, IepSumma> r;
    for (; !q.eof(); q.next())
        r.insert(q.field(0).asInt(), {q.field(1).asDouble(), q.field(2).asDouble(), q.field(3).asDouble()});
    return r;
}

Starpiba Salidzinat(double fakts, double gramatvediba, double cena) {
    Starpiba s;
    if (fakts > gramatvediba && fakts - gramatvediba > 0.00001) {
        s.vairakDaudz = fakts - gramatvediba;
        s.vairakSumma = *s.vairakDaudz * cena;
    } else if (fakts < gramatvediba) {
        s.mazakDaudz = gramatvediba - fakts;
        s.mazakSumma = *s.mazakDaudz * cena;
    }
    return s;
}

QString CenuStarpiba(double atsauce, double cena) {
    const double a = core::roundHalfEven(atsauce, 3), c = core::roundHalfEven(cena, 3);
    return std::fabs(a - c) > 0.009 ? QStringLiteral("!") : QStringLiteral(" ");
}

QString Rezultats(const QString& vards, double vairak, double mazak) {
    const double d = vairak - mazak;
    return vards + (d < 0 ? QStringLiteral("-") : QString()) + core::format(u"%7.3f", {std::fabs(d)});
}

} // namespace InvSalidzinasana
