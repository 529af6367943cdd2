#include "reports/grossprofit/BruttoPelnaSql.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"

#include <QDateTime>

QString BruttoApstiprinWhere(int apstiprinasana, const QString& tabula) {
    if (apstiprinasana == 1)
        return QStringLiteral(" AND (%1.NELEGALIZ != 'T' OR %1.NELEGALIZ IS NULL OR %1.NELEGALIZ='') ")
            .arg(tabula);
    if (apstiprinasana == 2) return QStringLiteral(" AND %1.NELEGALIZ = 'T'").arg(tabula);
    return {};
}

QString BruttoArtikulaKolonna(const QString& artikulaNr) {
    const int n = artikulaNr.toInt();
    return n > 1 && n <= 7 ? QStringLiteral("N_KLPREC.ARTIKULS%1").arg(n)
                           : QStringLiteral("N_KLPREC.ARTIKULS");
}

QString BruttoPardosana(bool arPvn) {
    return QStringLiteral(
               "SUM((O_PRCOUT.CENA*(1.00+(COALESCE(O_PRCOUT.PIECENOJ,0) / 100.00))%1* O_PRCOUT.DAUDZUMS)"
               "*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00))")
        .arg(arPvn ? QStringLiteral("*(1.00+(COALESCE(O_PRCOUT.NODOKLIS,0) / 100.00))") : QString());
}

QString BruttoIzmaksas(int brutoPret, bool arPvn) {
    const QString pvn =
        arPvn ? QStringLiteral(" * (1.00+(COALESCE(O_PRCOUT.NODOKLIS,0) / 100.00))") : QString();
    if (brutoPret == 17) return QStringLiteral(" SUM(N_KLPREC.NET_CENA%1 * O_PRCOUT.DAUDZUMS) ").arg(pvn);
    if (brutoPret >= 1 && brutoPret <= 16)
        return arPvn ? QStringLiteral(" SUM(N_KLPREC.PARDCENA%1 * O_PRCOUT.DAUDZUMS) ").arg(brutoPret)
                     : QStringLiteral(
                           " SUM(N_KLPREC.PARDCENA%1/(1+N_KLPREC.NODOKLIS/100) * O_PRCOUT.DAUDZUMS) ")
                           .arg(brutoPret);
    return QStringLiteral(" SUM(O_PRCOUT.IEP_CENA%1 * O_PRCOUT.DAUDZUMS) ").arg(pvn);
}

namespace {

db::ColumnList kopejas(const QString& dokuments, const QString& rinda, const QString& klients) {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), dokuments + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISKLIENT"), dokuments + QStringLiteral(".ISKLIENT"))
        .add(dokuments + QStringLiteral(".ISKLIENT"), dokuments + QStringLiteral(".ISKLIENT"))
        .add(dokuments + QStringLiteral(".ISAGENTS"), dokuments + QStringLiteral(".ISAGENTS"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("ISPRECE"), rinda + QStringLiteral(".ISPRECE"))
        .add(QStringLiteral("N_KLPREC.ISN"), QStringLiteral("N_KLPREC.ISN"));
    for (int i = 1; i <= 3; ++i)
        k.add(QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i),
              QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i));
    if (!klients.isEmpty())
        k.add(QStringLiteral("ISKLGRUPA"), klients + QStringLiteral(".ISKLGRUPA"))
            .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), klients + QStringLiteral(".ISKLAGENTS"))
            .add(QStringLiteral("N_KLIENT.ISN"), klients + QStringLiteral(".ISN"));
    return k;
}

} // namespace

db::ColumnList BruttoPardosanasKolonnas(const QString& klients) {
    db::ColumnList k = kopejas(QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"), klients);
    k.add(QStringLiteral("O_PRCOUT.ISPRECAGENTS"), QStringLiteral("O_PRCOUT.ISPRECAGENTS"));
    return k;
}

db::ColumnList BruttoAtgriesanasKolonnas(const QString& klients) {
    return kopejas(QStringLiteral("O_ATGPAV"), QStringLiteral("O_ATGPRC"), klients);
}

BruttoAtgrieztie LasitBruttoAtgrieztos(db::Connection& c, db::Transaction* tr, const QDate& no,
                                       const QDate& lidz, int apstiprinasana, const db::Condition& atlase) {
    // the goods table too: a client chosen as supplier is a condition on the goods' supplier
    QString sql = QStringLiteral(
        "SELECT O_ATGPRC.ISPRECE, O_ATGPAV.ISKLIENT, "
        "SUM(O_ATGPRC.CENA*O_ATGPRC.DAUDZUMS*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/100)) PARD_SUMMA, "
        "SUM(O_ATGPRC.IEP_CENA*O_ATGPRC.DAUDZUMS) IEP_SUMMA, SUM(O_ATGPRC.DAUDZUMS) DAUDZUMS, "
        "SUM(O_ATGPRC.CENA*O_ATGPRC.DAUDZUMS*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/100)"
        "*(1+COALESCE(O_ATGPRC.NODOKLIS,0)/100)) PARD_AR_PVN, "
        "SUM(O_ATGPRC.IEP_CENA*(1+COALESCE(O_ATGPRC.NODOKLIS,0)/100)*O_ATGPRC.DAUDZUMS) IEP_AR_PVN "
        "FROM O_ATGPAV JOIN O_ATGPRC ON O_ATGPRC.ISATGPAV = O_ATGPAV.ISN + 0 "
        "JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = N_KLIENT.ISN "
        "JOIN N_KLPREC ON N_KLPREC.ISN = O_ATGPRC.ISPRECE "
        "WHERE O_ATGPAV.FROM_WHAT = 2 AND O_ATGPAV.DATUMS BETWEEN :DATNO AND :DATLIDZ");
    sql += BruttoApstiprinWhere(apstiprinasana, QStringLiteral("O_ATGPAV"));
    if (!atlase.isEmpty())
        sql +=
            " AND " + atlase.sql(BruttoAtgriesanasKolonnas(QStringLiteral("N_KLIENT")), QStringLiteral("M"));
    sql += QStringLiteral(" GROUP BY O_ATGPRC.ISPRECE, O_ATGPAV.ISKLIENT");
    db::Query q(c, sql, tr);
    q.setParam(u"DATNO", QDateTime(no, QTime(0, 0)));
    q.setParam(u"DATLIDZ", QDateTime(lidz, QTime(0, 0)));
    atlase.bind(q, QStringLiteral("M"));
    BruttoAtgrieztie r;
    for (q.open(); !q.eof(); q.next())
        r[{q.field(u"ISPRECE").asInt(), q.field(u"ISKLIENT").asInt()}].pieskaitit(
            {q.field(u"PARD_SUMMA").asDouble(), q.field(u"IEP_SUMMA").asDouble(),
             q.field(u"DAUDZUMS").asDouble(), q.field(u"PARD_AR_PVN").asDouble(),
             q.field(u"IEP_AR_PVN").asDouble()});
    return r;
}

BruttoAtgriezts BruttoAtgrieztsPrecei(const BruttoAtgrieztie& a, int prece, int pircejs) {
    BruttoAtgriezts s;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (it.key().first == prece && (pircejs <= 0 || it.key().second == pircejs)) s.pieskaitit(*it);
    return s;
}

bool BruttoIestatijumi::BruttoOpcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("ArtikulaNr")) {
        // only the seven article columns: the number names a column of the query
        const int n = vertiba.toInt();
        if (n < 1 || n > 7)
            throw core::Error(QStringLiteral("Nepareizs artikula numurs: %1").arg(vertiba.toString()));
        ArtikulaNr = QString::number(n);
    } else if (nosaukums == QLatin1String("Apstiprinasana")) {
        Apstiprinasana = vertiba.toInt();
    } else if (nosaukums == QLatin1String("BrutoPret")) {
        const int n = vertiba.toInt();
        if (n < 0 || n > 17) throw core::Error(QStringLiteral("Nepareiza salīdzināmā cena: %1").arg(n));
        BrutoPret = n;
    } else if (nosaukums == QLatin1String("KlientiPiegadataji")) {
        KlientiPiegadataji = vertiba.toBool();
    } else if (nosaukums == QLatin1String("ArAtgriesanu")) {
        ArAtgriesanu = vertiba.toBool();
    } else {
        return false;
    }
    return true;
}

bool BruttoIestatijumi::BruttoNosacijums(const QString& loceklis, const db::Condition& nosacijums) {
    if (loceklis == QLatin1String("KlAgentuWhere"))
        KlAgentuWhere = nosacijums;
    else if (loceklis == QLatin1String("AtgrAgentuWhere"))
        AtgrAgentuWhere = nosacijums;
    else if (loceklis == QLatin1String("PrecAgentuWhere"))
        PrecAgentuWhere = nosacijums;
    else if (loceklis == QLatin1String("NodaluIsnWhere"))
        NodaluIsnWhere = nosacijums;
    else
        return false;
    return true;
}
