/*
 * Builds and reads the two halves of the sales-by-days list: a statement for the goods with their
 * stock, and a hash of daily quantities keyed by goods item. The halves meet on ISPRECE, which the
 * first selects and the second groups by. The period touches only the second half and has to be
 * cut with RealizPaDienamBeigas beforehand.
 */
#include "reports/goods/RealizPaDienamDati.h"

#include "common/atlase/AtlasesNosacijumi.h"
#include "platform/db/Query.h"

#include <QDateTime>

// From 1 January to 15 March 2024 is 74 days, so the end becomes 1 February; both firsts then
// share day column 1. An end before the start comes back unchanged.
QDate RealizPaDienamBeigas(const QDate& no, const QDate& lidz) {
    return no.daysTo(lidz) > 31 ? no.addDays(31) : lidz;
}

RealizSql RealizPaDienamSql(const TAtlasesRezultati& a) {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_TEKATLIK.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("N_KLPREC.ISN"));
    for (int i = 1; i <= 3; ++i)
        k.add(QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i));
    db::Condition atlase;
    for (const db::Condition* c : {&a.NodalaWhere, &a.PrGrupaWhere, &a.KlientsPrWhere, &a.PreceWhere,
                                   &a.PapGrupa1Where, &a.PapGrupa2Where, &a.PapGrupa3Where})
        atlase.add(*c);
    RealizSql r;
    r.teksts = QStringLiteral(
        "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, N_KLPREC.ISN ISPRECE, N_KLPREC.PARDCENA1, "
        "SUM(O_TEKATLIK.ATLIKUMS) ATLIKUMS, N_PRGRUP.GNOS PRGRUPA FROM N_KLPREC "
        "JOIN O_TEKATLIK ON O_TEKATLIK.ISPRECE = N_KLPREC.ISN JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = "
        "N_PRGRUP.ISN");
    if (!atlase.isEmpty()) r.teksts += QStringLiteral(" WHERE ") + atlase.sql(k);
    // The key is grouped too, so two goods of the same article and name stay separate lines, each
    // able to find its own daily quantities.
    r.teksts +=
        QStringLiteral(" GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ISN, N_KLPREC.PARDCENA1, "
                       "N_PRGRUP.GNOS ORDER BY N_KLPREC.ARTIKULS");
    r.parametri = atlase.params();
    return r;
}

QString RealizPaDienamDienasSql(const db::Condition& nodalas) {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"));
    // Adding 0 to the header's key keeps an index on it out of the join, so the waybills are read
    // first, by date.
    QString sql = QStringLiteral("SELECT O_PRCOUT.ISPRECE, O_PAVOUT.DATUMS, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS "
                                 "FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN + 0 = O_PRCOUT.ISPAVOUT "
                                 "WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
    if (!nodalas.isEmpty()) sql += QStringLiteral(" AND ") + nodalas.sql(k);
    return sql + QStringLiteral(" GROUP BY O_PRCOUT.ISPRECE, O_PAVOUT.DATUMS");
}

QHash<qint64, DienuDaudzumi> RealizPaDienamDienas(db::Connection& c, const QDate& no, const QDate& lidz,
                                                  const db::Condition& nodalas) {
    db::Query q(c, RealizPaDienamDienasSql(nodalas));
    nodalas.bind(q);
    q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
    QHash<qint64, DienuDaudzumi> r;
    for (q.open(); !q.eof(); q.next()) {
        const qint64 prece = q.field(0).asInt64();
        auto it = r.find(prece);
        if (it == r.end()) {
            // The braces zero all 31 days, which the += below relies on.
            DienuDaudzumi nulles{};
            it = r.insert(prece, nulles);
        }
        const int diena = q.field(1).asDate().day();
        // An invalid date has day 0 and is skipped, keeping the index within 0 to 30.
        if (diena >= 1 && diena <= 31) (*it)[size_t(diena - 1)] += q.field(2).asDouble();
    }
    return r;
}
