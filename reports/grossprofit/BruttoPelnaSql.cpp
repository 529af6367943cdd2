/*
 * Builds the SQL fragments for sales amount, cost and article column, reads the returns of a
 * period into lookup tables, and holds the options of the gross-profit print forms. The column
 * lists translate the names used in a condition into the tables of the query at hand, so one
 * selection can be applied to sales and to returns. LasitBruttoAtgrieztos runs once per report,
 * and BruttoAtgrieztsPrecei then answers for single rows from memory.
 */
#include "reports/grossprofit/BruttoPelnaSql.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"

#include <QDateTime>

QString BruttoArtikulaKolonna(const QString& artikulaNr) {
    // Text that is no number becomes 0 and falls back to the plain column, so only fixed column
    // names reach the query: "3" gives ARTIKULS3, while "1", "8" and an empty text give ARTIKULS.
    const int n = artikulaNr.toInt();
    return n > 1 && n <= 7 ? QStringLiteral("N_KLPREC.ARTIKULS%1").arg(n)
                           : QStringLiteral("N_KLPREC.ARTIKULS");
}

// Percentages are added, so a discount is a negative number. Price 10 with PIECENOJ -10 and
// quantity 2 gives 10 * 0.90 * 2 = 18; SKONTO_ATL -5 lowers it to 17.10. With VAT and NODOKLIS 21,
// the 18 becomes 21.78.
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
    // Only the card's sale prices are divided by VAT when it is not wanted; the other two prices
    // are multiplied by it when it is. Numbers outside 1 to 17 end at the line's cost price below.
    if (brutoPret >= 1 && brutoPret <= 16)
        return arPvn ? QStringLiteral(" SUM(N_KLPREC.PARDCENA%1 * O_PRCOUT.DAUDZUMS) ").arg(brutoPret)
                     : QStringLiteral(" SUM(N_KLPREC.PARDCENA%1/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) * "
                                      "O_PRCOUT.DAUDZUMS) ")
                           .arg(brutoPret);
    return QStringLiteral(" SUM(O_PRCOUT.IEP_CENA%1 * O_PRCOUT.DAUDZUMS) ").arg(pvn);
}

namespace {

// The first argument of each add is the name a condition uses, the second the column it stands
// for. ISNODALA thus becomes O_PAVOUT.ISNODALA for sales and O_ATGPAV.ISNODALA for returns.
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
    // Offered only when the query joins the client table. The names keep N_KLIENT, but the columns
    // are taken from the alias in klients.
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
    // The prefix M given here must be the same as in atlase.bind below, otherwise the parameters
    // in the text get no values.
    const QString atlasesSql =
        atlase.isEmpty() ? QString()
                         : " AND " + atlase.sql(BruttoAtgriesanasKolonnas(QStringLiteral("N_KLIENT")),
                                                QStringLiteral("M"));
    // the goods table only for a condition on it (a client chosen as supplier is one on the goods'
    // supplier): a return of a goods item without a card matches no row anyway
    const bool precesKarte = atlasesSql.contains(QLatin1String("N_KLPREC."));
    // The sums are read by position further down, in the member order of BruttoAtgriezts: sales,
    // cost, quantity, sales with VAT, cost with VAT. A column added or moved here has to be
    // followed there.
    QString sql = QStringLiteral(
        "SELECT O_ATGPRC.ISPRECE, O_ATGPAV.ISKLIENT, "
        "SUM(O_ATGPRC.CENA*O_ATGPRC.DAUDZUMS*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/100)) PARD_SUMMA, "
        "SUM(O_ATGPRC.IEP_CENA*O_ATGPRC.DAUDZUMS) IEP_SUMMA, SUM(O_ATGPRC.DAUDZUMS) DAUDZUMS, "
        "SUM(O_ATGPRC.CENA*O_ATGPRC.DAUDZUMS*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/100)"
        "*(1+COALESCE(O_ATGPRC.NODOKLIS,0)/100)) PARD_AR_PVN, "
        "SUM(O_ATGPRC.IEP_CENA*(1+COALESCE(O_ATGPRC.NODOKLIS,0)/100)*O_ATGPRC.DAUDZUMS) IEP_AR_PVN "
        "FROM O_ATGPAV JOIN O_ATGPRC ON O_ATGPRC.ISATGPAV = O_ATGPAV.ISN + 0 "
        "JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = N_KLIENT.ISN ");
    if (precesKarte) sql += QStringLiteral("JOIN N_KLPREC ON N_KLPREC.ISN = O_ATGPRC.ISPRECE ");
    sql += QStringLiteral("WHERE O_ATGPAV.FROM_WHAT = 2 AND O_ATGPAV.DATUMS BETWEEN :DATNO AND :DATLIDZ");
    sql += ApstiprinasanasWhere(apstiprinasana, QStringLiteral("O_ATGPAV")) + atlasesSql;
    sql += QStringLiteral(" GROUP BY O_ATGPRC.ISPRECE, O_ATGPAV.ISKLIENT");
    db::Query q(c, sql, tr);
    q.setParam(u"DATNO", QDateTime(no, QTime(0, 0)));
    q.setParam(u"DATLIDZ", QDateTime(lidz, QTime(0, 0)));
    atlase.bind(q, QStringLiteral("M"));
    BruttoAtgrieztie r;
    for (q.open(); !q.eof(); q.next())
        r.pecPirceja[{q.field(0).asInt(), q.field(1).asInt()}].pieskaitit(
            {q.field(2).asDouble(), q.field(3).asDouble(), q.field(4).asDouble(), q.field(5).asDouble(),
             q.field(6).asDouble()});
    // the sums of every buyer once, added in the order of the table by buyer, so each row looks
    // up its goods item instead of passing every return
    for (auto it = r.pecPirceja.cbegin(); it != r.pecPirceja.cend(); ++it)
        r.pecPreces[it.key().first].pieskaitit(*it);
    return r;
}

// An item without returns gives all zeros, so the result can be subtracted without a test.
// constFind is used so that a lookup adds no empty entry.
BruttoAtgriezts BruttoAtgrieztsPrecei(const BruttoAtgrieztie& a, int prece, int pircejs) {
    BruttoAtgriezts s;
    if (pircejs <= 0) {
        if (const auto it = a.pecPreces.constFind(prece); it != a.pecPreces.cend()) s.pieskaitit(*it);
    } else if (const auto it = a.pecPirceja.constFind({prece, pircejs}); it != a.pecPirceja.cend()) {
        s.pieskaitit(*it);
    }
    return s;
}

// Returns false for an unknown name, which lets the caller try it elsewhere. Numbers are checked
// before they are stored, so after an exception the former value still holds.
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
        // 0 is a valid choice here, the line's own cost price, unlike the article number, which
        // starts at 1.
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

// The given condition replaces the former one and is not joined to it, so the last call for a name
// counts.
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
