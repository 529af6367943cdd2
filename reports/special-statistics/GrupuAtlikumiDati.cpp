#include "reports/special-statistics/GrupuAtlikumiDati.h"

#include "platform/db/Query.h"

#include <QDateTime>
#include <vector>

std::map<qint64, GrupasAtlikums> GrupuAtlikumi(db::Connection& c, db::Transaction* tr, const QDate& datums,
                                               const db::Condition& nodalas, const db::Condition& preces) {
    QString nsql = QStringLiteral("SELECT ISN FROM N_DEPART WHERE (FLAG_3D IS NULL OR FLAG_3D != 'T')");
    if (!nodalas.isEmpty())
        nsql +=
            QStringLiteral(" AND ") + nodalas.sql(db::ColumnList{QStringLiteral("ISN")}, QStringLiteral("N"));
    db::Query n(c, nsql, tr);
    nodalas.bind(n, QStringLiteral("N"));
    std::vector<qint64> visas;
    for (n.open(); !n.eof(); n.next())
        visas.push_back(n.field(0).asInt64());

    db::ColumnList pk;
    pk.add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("N_KLPREC.ISN"), QStringLiteral("N_KLPREC.ISN"));
    QString sql = QStringLiteral(
        "SELECT N_KLPREC.ISPRGRUPA, SUM(A.DAUDZUMS), SUM(A.DAUDZUMS * N_KLPREC.PARDCENA1), "
        "SUM(A.DAUDZUMS * (SELECT FIRST 1 O_PRECE.CENA * (COALESCE(O_PRECE.ATLAIDE, 0) / 100 + 1) "
        "FROM O_PRECE JOIN O_PAVADZ ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN "
        "WHERE O_PRECE.ISPRECE = A.ISPRECE AND O_PAVADZ.ISNODALA = :ISNODALA AND O_PAVADZ.DAT_SANEM > "
        "'30.12.1899' "
        "ORDER BY O_PAVADZ.DAT_SANEM DESC, O_PRECE.ISN DESC)) "
        "FROM (SELECT ISPRECE, SUM(DAUDZUMS) DAUDZUMS FROM ATLSARNODALA(:ISNODALA, :DATUMS) GROUP BY "
        "ISPRECE) A "
        "JOIN N_KLPREC ON N_KLPREC.ISN = A.ISPRECE WHERE N_KLPREC.ISPRGRUPA IS NOT NULL");
    if (!preces.isEmpty()) sql += QStringLiteral(" AND ") + preces.sql(pk, QStringLiteral("P"));
    sql += QStringLiteral(" GROUP BY N_KLPREC.ISPRGRUPA");
    std::map<qint64, GrupasAtlikums> r;
    for (qint64 nod : visas) {
        db::Query a(c, sql, tr);
        a.setParam(u"ISNODALA", nod);
        a.setParam(u"DATUMS", QDateTime(datums, QTime(0, 0)));
        preces.bind(a, QStringLiteral("P"));
        for (a.open(); !a.eof(); a.next()) {
            GrupasAtlikums& g = r[a.field(0).asInt64()];
            g.daudzums += a.field(1).asDouble();
            g.pardSumma += a.field(2).asDouble();
            g.iepSumma += a.field(3).asDouble();
        }
    }
    return r;
}
