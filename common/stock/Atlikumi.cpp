/*
 * Works out stock and movement figures for one goods item, mostly by summing document lines joined
 * to their headers for a department and a span of days, and keeps the running balance in
 * O_TEKATLIK in step through ZovadeKustibaProc. Balances at a past day come from database
 * procedures, while current stock is read from O_TEKATLIK by TekosaisAtlikums, which the order
 * figures then correct by what is approved and not yet shipped. Stock-taking acts cut across both:
 * a count resets the balance from its day on, so AktsPecDatuma and AktsApturKustibu decide whether
 * a back-dated line may still move current stock. Near the end, two functions write to an order
 * line and to an act.
 */
#include "common/stock/Atlikumi.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/Proceduras.h"
#include "common/data/Vaicajumi.h"
#include "platform/core/Clock.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDateTime>

namespace {

// SUM without GROUP BY gives one row even when no line matches, and its value is then NULL; the
// 0.0 is the fallback for having no figure.
double atlSumma(db::Connection& c, const QString& sql, const db::Params& p) {
    return db::scalar<double>(c, sql, p, 0.0);
}

// A period of whole days as [from, day after to).
db::Params atlPeriods(int prece, int nodala, const QDate& no, const QDate& lidz) {
    // The day is added here, so callers pass the last day itself: from the 5th to the 5th becomes
    // >= 5th and < 6th, which takes in a document of any hour of the 5th. The SQL must use exactly
    // these four parameter names.
    return {{"ISPRECE", prece}, {"ISNODALA", nodala}, {"DAT_NO", no}, {"DAT_LIDZ", lidz.addDays(1)}};
}

} // namespace

double ZovadeAtlikumsProc(db::Connection& c, db::Transaction* tr, int prece, int nodala,
                          const QDate& datums) {
    // the balance procedure itself, not PRECVALID over it: one procedure call fewer per goods item
    return db::scalar<double>(
        c, QStringLiteral("SELECT ATLIKUMS FROM ZV_PRECATLIKUMS(:ISPRECE, :ISNODALA, :DATUMS, 0, NULL)"),
        {{"ISPRECE", prece}, {"ISNODALA", nodala}, {"DATUMS", datums}}, 0.0, tr);
}

double ZovadeAtlikumsApstiprinatais(db::Connection& c, int prece, int nodala, const QDate& datums) {
    return PrecValidApstiprin(c, prece, nodala, datums);
}

double ZovadeAtlikumsNeapstiprinatais(db::Connection& c, int prece, int nodala, const QDate& datums) {
    return PrecValidNeapstiprin(c, prece, nodala, datums);
}

double ZovadeAtlikumsSertifProc(db::Connection& c, db::Transaction* tr, int prece, int nodala,
                                int sertifikats, const QDate& datums) {
    return db::scalar<double>(
        c, QStringLiteral("SELECT ATLIKUMS FROM PRECVALIDSERT(:ISPRECE, :ISDEPART, :ISSERTIF, :DATUMS)"),
        {{"ISPRECE", prece}, {"ISDEPART", nodala}, {"ISSERTIF", sertifikats}, {"DATUMS", datums}}, 0.0, tr);
}

double ApgrozijumaDaudzums(db::Connection& c, int prece, int nodala, const QDate& datums) {
    return ApgrozDaudz(c, prece, nodala, datums);
}

// Receipts, returns with FROM_WHAT 2 and transfers in count as plus; returns with FROM_WHAT 1,
// sales and transfers out as minus. UNION ALL matters: a plain UNION would merge two lines of the
// same goods and quantity into one. The + 0 on H.ISN keeps Firebird from using that column's index
// for the join, so the plan starts from the department's headers of the day and not from every
// line. A transfer within one department gives a minus and a plus that cancel out.
QString DienasKustibuSql() {
    return QStringLiteral(
        "SELECT L.ISPRECE, L.DAUDZUMS FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN + 0 = L.ISPAVADZ"
        " WHERE H.ISNODALA = :N AND H.DAT_SANEM >= :NO AND H.DAT_SANEM < :LIDZ"
        " UNION ALL SELECT L.ISPRECE, CASE H.FROM_WHAT WHEN 2 THEN L.DAUDZUMS ELSE -L.DAUDZUMS END"
        " FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN + 0 = L.ISATGPAV"
        " WHERE H.ISNODALA = :N AND H.FROM_WHAT IN (1, 2) AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ"
        " UNION ALL SELECT L.ISPRECE, -L.DAUDZUMS FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN + 0 = L.ISPAVOUT"
        " WHERE H.ISNODALA = :N AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ"
        " UNION ALL SELECT L.ISPRECE, -L.DAUDZUMS FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN + 0 = L.ISPARVPAV"
        " WHERE H.ISNODALANO = :N AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ"
        " UNION ALL SELECT L.ISPRECE, L.DAUDZUMS FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN + 0 = L.ISPARVPAV"
        " WHERE H.ISNODALAUZ = :N AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ");
}

double AktaGramatasAtlikums(db::Connection& c, db::Transaction* tr, int prece, int nodala,
                            const QDate& datums) {
    // The bounds are midnight to midnight, the upper one excluded, as DienasKustibuSql compares
    // with >= NO and < LIDZ.
    const db::Params p{{"P", prece},
                       {"N", nodala},
                       {"NO", QDateTime(datums, QTime(0, 0))},
                       {"LIDZ", QDateTime(datums.addDays(1), QTime(0, 0))}};
    // Asking for the balance of the day itself would start from the count being checked, so the
    // balance is taken a day earlier and the movements are added. With 100 at the previous close,
    // 20 received and 5 sold, the book stock is 115, whatever was counted. Both reads get the same
    // transaction so that they see the same documents.
    return ZovadeAtlikumsProc(c, tr, prece, nodala, datums.addDays(-1)) +
           db::scalar<double>(c,
                              QStringLiteral("SELECT SUM(K.DAUDZUMS) FROM (") + DienasKustibuSql() +
                                  QStringLiteral(") K WHERE K.ISPRECE = :P"),
                              p, 0.0, tr);
}

double TekosaisAtlikums(db::Connection& c, int prece, int nodala, const QString& apstiprinajums) {
    QString sql = QStringLiteral("SELECT SUM(ATLIKUMS) AS ATLIKUMS FROM O_TEKATLIK WHERE ISPRECE = :ISPRECE");
    db::Params p{{"ISPRECE", prece}};
    // A parameter is set only together with the condition that names it, so the SQL and its
    // parameters stay matched in every combination of filters.
    if (nodala != 0) {
        sql += QStringLiteral(" AND O_TEKATLIK.ISNODALA = :ISNODALA");
        p.set(QStringLiteral("ISNODALA"), nodala);
    }
    if (!apstiprinajums.isEmpty() && apstiprinajums != QLatin1String("K")) {
        sql += QStringLiteral(" AND O_TEKATLIK.NELEGALIZ = :NELEGALIZ");
        p.set(QStringLiteral("NELEGALIZ"), apstiprinajums);
    }
    return atlSumma(c, sql, p);
}

// Looks at the department's acts without regard to goods, so it is wider than AktsApturKustibu:
// false rules out a stop for every goods item, while true still needs the check per item. A caller
// writing many lines can ask once and pass the answer to ZovadeKustibaProc as aktiIespejami.
bool AktsPecDatuma(db::Connection& c, int nodala, const QDate& datums) {
    return db::scalar<int>(
               c,
               QStringLiteral("SELECT FIRST 1 A.ISN FROM O_PRATL_PAV A WHERE A.ISNODALA = :ISNODALA "
                              "AND A.DATUMS >= :DATUMS"),
               {{"ISNODALA", nodala}, {"DATUMS", datums}}, 0) > 0;
}

QString AktsApturKustibu(const QString& prece, const QString& nodala, const QString& datums) {
    // The arguments become part of the SQL text, so pass parameter names or variables, not values
    // typed by a user. The three-argument arg() fills the places in one pass, so a % sign inside
    // an argument is not replaced again.
    return QStringLiteral("EXISTS (SELECT A.ISN FROM O_PRATL_PAV A JOIN O_PRATL_PRC L ON L.ISPRATLPAV = "
                          "A.ISN WHERE L.ISPRECE = %1 AND A.ISNODALA = %2 AND A.DATUMS >= %3)")
        .arg(prece, nodala, datums);
}

void ZovadeKustibaProc(db::Connection& c, int prece, int nodala, int rezims, double daudzums,
                       const QString& nelegaliz, const QDate& datums, bool aktiIespejami) {
    // The flag is cut to its first character and an empty one counts as F, the same values
    // TekosaisAtlikums filters on.
    const QString flag = nelegaliz.isEmpty() ? QStringLiteral("F") : nelegaliz.left(1);
    // Goods number 0 is moved as goods 1; this stands before the act check so that the check and
    // the movement concern the same item.
    if (prece == 0) prece = 1;
    if (rezims == 1) {
        // RDB$DATABASE is Firebird's one-row system table, so the query returns 1 when the act
        // condition holds and no row otherwise. A count on or after the line's date already
        // includes that line's effect, and moving the stock again would count it twice.
        if (aktiIespejami &&
            db::scalar<int>(c,
                            QStringLiteral("SELECT 1 FROM RDB$DATABASE WHERE ") +
                                AktsApturKustibu(QStringLiteral(":ISPRECE"), QStringLiteral(":ISNODALA"),
                                                 QStringLiteral(":DATUMS")),
                            {{"ISPRECE", prece}, {"ISNODALA", nodala}, {"DATUMS", datums}}, 0) > 0)
            return;
    } else if (rezims != 0) {
        // Modes other than 0 and 1 leave before the update.
        return;
    }
    UpdateTekAtlik(c, prece, nodala, daudzums, flag, rezims);
}

double ParvietotaisDaudzums(db::Connection& c, int prece, int nodala, const QDate& datums) {
    // An invalid date means today.
    const QDate d = datums.isValid() ? datums : core::today();
    // Adds up what left the department in the day by transfer and by sale. The FLAG constants keep
    // the two rows apart: UNION drops equal rows, so 5 transferred and 5 sold would otherwise come
    // out as 5 and not 10.
    db::Query q(
        c, QStringLiteral("SELECT SUM(L.DAUDZUMS) AS DAUDZUMS, 1 AS FLAG FROM O_PARPAV H JOIN O_PARPRC L ON "
                          "L.ISPARVPAV = H.ISN WHERE L.ISPRECE = :ISPRECE AND H.ISNODALANO = :ISNODALA AND "
                          "H.DATUMS >= :DAT_NO AND H.DATUMS < :DAT_LIDZ "
                          "UNION SELECT SUM(L.DAUDZUMS), 2 FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = "
                          "H.ISN WHERE L.ISPRECE = :ISPRECE AND H.ISNODALA = :ISNODALA AND H.DATUMS >= "
                          ":DAT_NO AND H.DATUMS < :DAT_LIDZ"));
    q.setParams(atlPeriods(prece, nodala, d, d));
    double s = 0;
    for (q.open(); !q.eof(); q.next())
        s += q.field(u"DAUDZUMS").asDouble();
    return s;
}

double SanemtaisDaudzumsPerioda(db::Connection& c, int prece, int nodala, const QDate& no,
                                const QDate& lidz) {
    // A receipt falls into the period by its receiving day DAT_SANEM, the same column
    // DienasKustibuSql uses.
    return atlSumma(
        c,
        QStringLiteral("SELECT SUM(L.DAUDZUMS) FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN "
                       "WHERE L.ISPRECE = :ISPRECE AND H.ISNODALA = :ISNODALA AND H.DAT_SANEM >= "
                       ":DAT_NO AND H.DAT_SANEM < :DAT_LIDZ"),
        atlPeriods(prece, nodala, no, lidz));
}

namespace {
// The period is built here and not by atlPeriods because ISNODALA may be set only when the
// department condition is added.
double atlAtgriezts(db::Connection& c, int prece, int nodala, int noKa, const QDate& no, const QDate& lidz,
                    bool arNodalu) {
    db::Params p{{"ISPRECE", prece}, {"FROM_WHAT", noKa}, {"DAT_NO", no}, {"DAT_LIDZ", lidz.addDays(1)}};
    QString sql =
        QStringLiteral("SELECT SUM(L.DAUDZUMS) AS SUMMA FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = "
                       "H.ISN WHERE L.ISPRECE = :ISPRECE AND H.FROM_WHAT = :FROM_WHAT AND H.DATUMS >= "
                       ":DAT_NO AND H.DATUMS < :DAT_LIDZ");
    if (arNodalu) {
        sql += QStringLiteral(" AND H.ISNODALA = :ISNODALA");
        p.set(QStringLiteral("ISNODALA"), nodala);
    }
    return atlSumma(c, sql, p);
}
} // namespace

double AtgrieztaisDaudzumsPerioda(db::Connection& c, int prece, int nodala, const QDate& no,
                                  const QDate& lidz) {
    // Net effect of returns on the stock, with the signs of DienasKustibuSql: 7 under FROM_WHAT 2
    // and 3 under FROM_WHAT 1 give 4, and the result can be negative.
    return atlAtgriezts(c, prece, nodala, 2, no, lidz, true) -
           atlAtgriezts(c, prece, nodala, 1, no, lidz, true);
}

double AtgrieztaisDaudzums(db::Connection& c, int prece, int nodala, const QDate& no, const QDate& lidz) {
    // Takes only FROM_WHAT 1 and gives it as a positive quantity; a department of 0 or below sums
    // over all departments.
    return atlAtgriezts(c, prece, nodala, 1, no, lidz, nodala > 0);
}

double PardotaisDaudzumsPerioda(db::Connection& c, int prece, int nodala, int veids, const QDate& no,
                                const QDate& lidz) {
    // Price 10, quantity 2, markup 10 and VAT 21 give 10*2*1.10*1.21 = 26.62. The discount
    // percentage is added like the others, so it lowers the amount only when stored as a negative.
    // COALESCE is needed because one NULL percentage would make the product NULL and SUM would
    // leave the line out.
    const QString izt =
        veids == 1
            ? QStringLiteral("L.DAUDZUMS")
            : QStringLiteral(
                  "(L.CENA*L.DAUDZUMS*(1+COALESCE(L.PIECENOJ,0)/100.00)*(1+COALESCE(L.NODOKLIS,0)/100.00))"
                  "*(1.00+COALESCE(L.SKONTO_ATL,0)/100.00)");
    return atlSumma(
        c,
        QStringLiteral("SELECT SUM(%1) FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE "
                       "L.ISPRECE = :ISPRECE AND H.ISNODALA = :ISNODALA AND H.DATUMS >= :DAT_NO AND "
                       "H.DATUMS < :DAT_LIDZ")
            .arg(izt),
        atlPeriods(prece, nodala, no, lidz));
}

double ParvietotsNoDaudzumsPerioda(db::Connection& c, int prece, int nodala, const QDate& no,
                                   const QDate& lidz) {
    // The same transfer is counted here for its source department and in
    // ParvietotsUzDaudzumsPerioda for its destination.
    return atlSumma(
        c,
        QStringLiteral("SELECT SUM(L.DAUDZUMS) FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN "
                       "WHERE L.ISPRECE = :ISPRECE AND H.ISNODALANO = :ISNODALA AND H.DATUMS >= "
                       ":DAT_NO AND H.DATUMS < :DAT_LIDZ"),
        atlPeriods(prece, nodala, no, lidz));
}

double ParvietotsUzDaudzumsPerioda(db::Connection& c, int prece, int nodala, const QDate& no,
                                   const QDate& lidz) {
    return atlSumma(
        c,
        QStringLiteral("SELECT SUM(L.DAUDZUMS) FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN "
                       "WHERE L.ISPRECE = :ISPRECE AND H.ISNODALAUZ = :ISNODALA AND H.DATUMS >= "
                       ":DAT_NO AND H.DATUMS < :DAT_LIDZ"),
        atlPeriods(prece, nodala, no, lidz));
}

double PasutitaisDaudzums(db::Connection& c, int prece, int nodala) {
    // The stock part counts only balances flagged F.
    const double s = TekosaisAtlikums(c, prece, nodala, QStringLiteral("F"));
    const double q =
        // driven from the goods' own lines: from the header side the plan read a department's every line;
        // a line never approved or never shipped has a NULL difference, which SUM passes over
        atlSumma(c,
                 QStringLiteral("SELECT SUM(L.ATKR_DAUDZ - L.APSTIPRIN_DAUDZ) "
                                "FROM O_PASPRC L WHERE L.ISPRECE = :ISPRECE AND EXISTS (SELECT 1 FROM "
                                "O_PASPAV H WHERE H.ISN = L.ISPASPAV AND H.PIEGADPIRCEJS = 2 AND "
                                "H.ISNODALA = :ISDEPART)"),
                 {{"ISDEPART", nodala}, {"ISPRECE", prece}});
    // The query gives shipped minus approved, so open orders reduce the stock: 10 in stock, 8
    // approved and 3 shipped leave 10 + (3 - 8) = 5. Orders exceeding the stock give 0, not a
    // negative quantity.
    return qMax(0.0, s + q);
}

// What is left for one order line after the orders ahead of it: those dated from `no` up to
// `lidz`, and those dated exactly `lidz` whose line ISN is lower than pasutijumaRinda. The line
// itself is not deducted.
double PieejamaisDaudzums(db::Connection& c, int prece, int nodala, int pasutijumaRinda, const QDate& no,
                          const QDate& lidz) {
    const double s = TekosaisAtlikums(c, prece, nodala, QStringLiteral("F"));
    QString sql =
        QStringLiteral("SELECT SUM(COALESCE(L.ATKR_DAUDZ,0) - COALESCE(L.APSTIPRIN_DAUDZ,0)) FROM O_PASPAV H "
                       "JOIN O_PASPRC L ON L.ISPASPAV = H.ISN WHERE L.ISPRECE = :ISPRECE AND ((H.DATUMS >= "
                       ":DAT_NO AND H.DATUMS < :DAT_LIDZ) OR (H.DATUMS = :DAT_LIDZ AND L.ISN < :ISN))");
    // `lidz` goes in as it is, without the extra day of atlPeriods, because the query treats that
    // date separately to rank its lines by ISN.
    db::Params p{{"ISPRECE", prece}, {"DAT_NO", no}, {"DAT_LIDZ", lidz}, {"ISN", pasutijumaRinda}};
    if (nodala != 0) {
        sql += QStringLiteral(" AND H.ISNODALA = :ISNODALA");
        p.set(QStringLiteral("ISNODALA"), nodala);
    }
    return qMax(0.0, s + atlSumma(c, sql, p));
}

double NepiegadatsPasutijums(db::Connection& c, int prece, int nodala, int pasutijumaVeids) {
    // Approved minus shipped, the opposite sign to PasutitaisDaudzums, over all dates. The sum has
    // no floor, so a line shipped beyond its approved quantity lowers it.
    return atlSumma(
        c,
        QStringLiteral("SELECT SUM(COALESCE(L.APSTIPRIN_DAUDZ,0) - COALESCE(L.ATKR_DAUDZ,0)) FROM O_PASPAV "
                       "H JOIN O_PASPRC L ON L.ISPASPAV = H.ISN WHERE H.PIEGADPIRCEJS = :FLAG AND "
                       "H.ISNODALA = :ISNODALA AND L.ISPRECE = :ISPRECE"),
        {{"FLAG", pasutijumaVeids}, {"ISNODALA", nodala}, {"ISPRECE", prece}});
}

double NepiegadatsPasutijumsPerioda(db::Connection& c, int prece, int nodala, int pasutijumaVeids,
                                    const QDate& no, const QDate& lidz, QString& saraksts) {
    // The caller's list is emptied first, so no earlier content survives when no order matches.
    saraksts.clear();
    db::Query q(c,
                QStringLiteral("SELECT H.DATUMS, H.NR_PAVADZ, SUM(COALESCE(L.APSTIPRIN_DAUDZ,0) - "
                               "COALESCE(L.ATKR_DAUDZ,0)) AS DAUDZUMS FROM O_PASPAV H JOIN O_PASPRC L ON "
                               "L.ISPASPAV = H.ISN WHERE H.FTP_STATUSS = 1 AND H.PIEGADPIRCEJS = :FLAG AND "
                               "H.ISNODALA = :ISNODALA AND L.ISPRECE = :ISPRECE AND H.DATUMS >= :DAT_NO AND "
                               "H.DATUMS < :DAT_LIDZ GROUP BY H.DATUMS, H.NR_PAVADZ"));
    q.setParams(atlPeriods(prece, nodala, no, lidz));
    q.setParam(u"FLAG", pasutijumaVeids);
    double s = 0;
    for (q.open(); !q.eof(); q.next()) {
        // Each group adds its date and waybill number joined by a dash, then a comma; the last
        // comma is cut off after the loop. Orders sharing both date and number form one entry, and
        // a group is listed even if its open quantity is 0.
        saraksts += q.field(u"DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
                    q.field(u"NR_PAVADZ").asString() + QLatin1Char(',');
        s += q.field(u"DAUDZUMS").asDouble();
    }
    if (!saraksts.isEmpty()) saraksts.chop(1);
    return s;
}

double SarazotaDala(db::Connection& c, int prece) {
    const double m = GetNotUseFloat(c, QStringLiteral("N_KLPREC"), prece, QStringLiteral("MAX_PASUT"));
    const double p = GetNotUseFloat(c, QStringLiteral("N_KLPREC"), prece, QStringLiteral("SARAZDAUDZ"));
    // Past this line p is at least 0.001 and m is not below p, so the division cannot meet a zero.
    // SARAZDAUDZ 3 with MAX_PASUT 12 gives 0.25; a missing share or one above the maximum counts
    // as the whole, 1.
    if (p < 0.001 || p > m) return 1;
    return p / m;
}

void PasutijumaAtkrausana(db::Connection& c, int klientsVaiNodala, int prece, int dokumentaRinda,
                          double daudzums, bool pecNodalas) {
    // The order line is found through ISPASPRC_SAIST, which holds the document line's number; the
    // owner compared is the department or the client, as pecNodalas says.
    db::Query q(
        c, QStringLiteral("SELECT FIRST 1 L.ISN, L.ATKR_DAUDZ FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = "
                          "L.ISPASPAV WHERE L.ISPRECE = :ISPRECE AND L.ISPASPRC_SAIST = :ISPRCOUT AND %1 = "
                          ":ISKLIENT")
               .arg(pecNodalas ? QStringLiteral("H.ISNODALA") : QStringLiteral("H.ISKLIENT")));
    q.setParam(u"ISPRECE", prece);
    q.setParam(u"ISPRCOUT", dokumentaRinda);
    q.setParam(u"ISKLIENT", klientsVaiNodala);
    q.open();
    if (q.eof()) return;
    const int isn = q.field(u"ISN").asInt();
    const double atkr = q.field(u"ATKR_DAUDZ").asDouble();
    q.close();
    // With nothing recorded as shipped there is nothing to give back.
    if (isn <= 0 || atkr <= 0) return;
    db::Query u(c, QStringLiteral("UPDATE O_PASPRC SET ATKR_DAUDZ=:DAUDZUMS WHERE ISN=:ISN"));
    // Shipped 10 less a deleted line of 4 leaves 6; a deleted quantity above the shipped one stops
    // at 0.
    u.setParam(u"DAUDZUMS", qMax(0.0, atkr - daudzums));
    u.setParam(u"ISN", isn);
    u.exec();
}

void AtzimetOptimizetu(db::Connection& c, const Lietotajs& l, Darbiba d, int akts, int rezims) {
    // The right is asked before the save scope opens, so a refusal leaves no write to undo.
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, d);
    const QString v = rezims == 1 ? QStringLiteral("T") : QStringLiteral("F");
    db::SaveScope save(c);
    db::Query u(c, QStringLiteral("UPDATE O_PRATL_PAV SET OPTIMIZETS=:OPTIMIZETS WHERE ISN=:ISN"));
    u.setParam(u"OPTIMIZETS", v);
    u.setParam(u"ISN", akts);
    u.exec();
    // in the unit's transaction, so a caller that rolls back leaves no row behind
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("L"), QString(), QStringLiteral("O_PRATL_PAV"),
                      core::today(), akts, QStringLiteral("OPTIMIZETS=") + v);
    save.commit();
}
