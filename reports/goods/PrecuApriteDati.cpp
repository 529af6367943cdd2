/*
 * Builds the row statement of each circulation tab and works out the seven figures of one row.
 * PrecuApritesSql turns a request into text with its parameters; the rows it yields carry the
 * goods key, and on the departments' tab the department key, that PrecuApritesRaditaji then takes
 * one row at a time. The quantity helpers share one last step that binds the item and the period.
 * PavadzimjuAtsifrejumsSql only returns text, so its caller binds :ISPRECE, the two dates and,
 * when asked for, :ISNODALA.
 */
#include "reports/goods/PrecuApriteDati.h"
#include "common/data/Valodas.h"

#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "platform/db/Query.h"

#include <QDateTime>

QString BezAtlasesTeksts() {
    return TranslateLine(QStringLiteral("PrecuAprite"), QStringLiteral("BezAtlases1"),
                         QStringLiteral("Bez atlases (filtra) dati netiks atspoguļoti !!!"));
}

// Returned untranslated, unlike the text above: the form passes it through TranslateLine itself.
QString BezNodalasTeksts() {
    return QStringLiteral("Nav izvēlēta nodaļa: sarakstā ir tikai nodaļas, kas piedalās sortimentā (nodaļas "
                          "atzīme \"Sortiments\"), tāpēc atlikumi un apgrozījums ir 0.");
}

// Doubles as the list of fields allowed into ORDER BY. A field added here must also be in that
// tab's SELECT list, as the receipt tabs use DISTINCT. The qualified article is listed because it
// is the default sort.
QStringList ApritesLauki(ApritesCilne c) {
    QStringList l{QStringLiteral("ARTIKULS"), QStringLiteral("PRECE"), QStringLiteral("N_KLPREC.ARTIKULS")};
    if (c == ApritesCilne::Piegadataji) l << QStringLiteral("KLIENTS");
    if (c == ApritesCilne::Nodalas) l << QStringLiteral("NODALA");
    return l;
}

ApritesSql PrecuApritesSql(ApritesPieprasijums& p) {
    const bool sanemsanas = p.cilne != ApritesCilne::Zovade;
    db::Condition c = PrecuAtlasesNosacijums(p.atlase, sanemsanas ? QStringLiteral("O_PAVADZ.ISKLIENT")
                                                                  : QStringLiteral("N_KLPREC.ISPRKLIENT"));
    // On the "Zovade" tab the department changes the figures but not the rows. On the receipt tabs
    // it is a condition by itself, so choosing only a department is enough to load them.
    if (sanemsanas && p.nodala > 0) c.add(QStringLiteral("O_PAVADZ.ISNODALA"), db::Op::Equal, {p.nodala});
    ApritesSql r;
    // The statements below end in WHERE or AND and need a condition after them.
    if (c.isEmpty()) return r;
    if (p.kartosana.lauks.isEmpty()) p.kartosana.lauks = QStringLiteral("N_KLPREC.ARTIKULS");
    const QString galva = QStringLiteral("N_KLPREC.ISN ISPRECE, N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE");
    const QString sanemts = QStringLiteral(
        " FROM O_PRECE JOIN O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ JOIN N_KLPREC ON N_KLPREC.ISN = "
        "O_PRECE.ISPRECE JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA");
    switch (p.cilne) {
    case ApritesCilne::Zovade:
        r.teksts = QStringLiteral("SELECT ") + galva +
                   QStringLiteral(" FROM N_KLPREC JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE ");
        break;
    // DISTINCT makes an item received from one supplier on three waybills a single row.
    case ApritesCilne::Piegadataji:
        r.teksts =
            QStringLiteral("SELECT DISTINCT ") + galva + QStringLiteral(", N_KLIENT.GNOS KLIENTS") + sanemts +
            QStringLiteral(" JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVADZ.ISKLIENT WHERE O_PAVADZ.ISKLIENT != 1 "
                           "AND ");
        break;
    // The department's key is selected beside its name because the form computes the row's figures
    // from ISNODALA.
    case ApritesCilne::Nodalas:
        r.teksts =
            QStringLiteral("SELECT DISTINCT ") + galva +
            QStringLiteral(", N_DEPART.GNOS NODALA, O_PAVADZ.ISNODALA") + sanemts +
            QStringLiteral(" JOIN N_DEPART ON N_DEPART.ISN = O_PAVADZ.ISNODALA WHERE O_PAVADZ.ISKLIENT != 1 "
                           "AND ");
        break;
    }
    r.teksts += c.sql(PrecuAtlasesKolonnas()) +
                KartosanasTeksts(p.kartosana, ApritesLauki(p.cilne), QStringLiteral("N_KLPREC.ARTIKULS"));
    r.parametri = c.params();
    return r;
}

namespace {

// Expects a query whose text already holds :ISPRECE, :DAT_NO and :DAT_LIDZ; parameters of optional
// conditions must be set before the call, since it opens the query.
double Summa(db::Query& q, qint64 prece, const QDate& no, const QDate& lidz) {
    q.setParam(u"ISPRECE", prece);
    q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
    q.open();
    return q.eof() ? 0 : q.field(0).asDouble();
}

} // namespace

// The text gains a placeholder only for a key above 0, and the same tests guard the binding below,
// so the two groups must change together. Mind the argument order: the excluded supplier comes
// before the included one, and both are plain qint64.
double SanemtaisDaudzums(db::Connection& c, qint64 prece, qint64 nodala, qint64 izslegt, qint64 ieklaut,
                         const QDate& no, const QDate& lidz) {
    QString sql = QStringLiteral(
        "SELECT SUM(O_PRECE.DAUDZUMS) FROM O_PRECE JOIN O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ WHERE "
        "O_PRECE.ISPRECE = :ISPRECE AND O_PAVADZ.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ");
    if (nodala > 0) sql += QStringLiteral(" AND O_PAVADZ.ISNODALA = :ISNODALA");
    if (ieklaut > 0) sql += QStringLiteral(" AND O_PAVADZ.ISKLIENT = :IEKLAUT");
    if (izslegt > 0) sql += QStringLiteral(" AND O_PAVADZ.ISKLIENT != :IZSLEGT");
    db::Query q(c, sql);
    if (nodala > 0) q.setParam(u"ISNODALA", nodala);
    if (ieklaut > 0) q.setParam(u"IEKLAUT", ieklaut);
    if (izslegt > 0) q.setParam(u"IZSLEGT", izslegt);
    return Summa(q, prece, no, lidz);
}

double PardotaisDaudzumsPircejam(db::Connection& c, qint64 prece, qint64 nodala, qint64 pircejs,
                                 const QDate& no, const QDate& lidz) {
    QString sql = QStringLiteral(
        "SELECT SUM(O_PRCOUT.DAUDZUMS) FROM O_PRCOUT JOIN O_PAVOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT WHERE "
        "O_PRCOUT.ISPRECE = :ISPRECE AND O_PAVOUT.ISKLIENT = :ISKLIENT AND O_PAVOUT.DATUMS BETWEEN :DAT_NO "
        "AND "
        ":DAT_LIDZ");
    if (nodala > 0) sql += QStringLiteral(" AND O_PAVOUT.ISNODALA = :ISNODALA");
    db::Query q(c, sql);
    q.setParam(u"ISKLIENT", pircejs);
    if (nodala > 0) q.setParam(u"ISNODALA", nodala);
    return Summa(q, prece, no, lidz);
}

ApritesRaditaji PrecuApritesRaditaji(db::Connection& c, qint64 prece, qint64 nodala, const QDate& no,
                                     const QDate& lidz, qint64 invPiegadatajs, qint64 invPircejs) {
    ApritesRaditaji r;
    const int p = int(prece), d = int(nodala);
    // The opening balance is the closing balance of the day before: a period from 10 March takes
    // it at 9 March.
    r.SakAtlikums = ZovadeAtlikumsProc(c, nullptr, p, d, no.addDays(-1));
    r.BeigAtlikumsDaudzums = ZovadeAtlikumsProc(c, nullptr, p, d, lidz);
    r.IepCena = ZovadeCenaArPVN(c, p, d, 0, lidz);
    r.Sanemts = SanemtaisDaudzums(c, prece, nodala, invPiegadatajs, 0, no, lidz);
    r.Atgriezts = AtgrieztaisDaudzums(c, p, d, no, lidz);
    // Receipts from the correction supplier less sales to the correction buyer: 5 received and 2
    // sold give 3, and sales alone give -2. Only the receipts need the guard, because a key of 0
    // there drops the supplier condition, while the buyer's condition is in the text at all times.
    r.InvKorekcija =
        (invPiegadatajs > 0 ? SanemtaisDaudzums(c, prece, nodala, 0, invPiegadatajs, no, lidz) : 0) -
        PardotaisDaudzumsPircejam(c, prece, nodala, invPircejs, no, lidz);
    r.BeigAtlikumsSumma = r.BeigAtlikumsDaudzums * r.IepCena;
    return r;
}

// The department condition is added to each of the three SELECTs, as a WHERE reaches only its own
// part of a UNION. All three use the same :ISNODALA, which exists only with `arNodalu`.
QString PavadzimjuAtsifrejumsSql(bool arNodalu) {
    // the row's own department only: another's documents are in none of its figures
    const auto nodala = [arNodalu](const char* tabula) {
        return arNodalu ? QStringLiteral(" AND %1.ISNODALA = :ISNODALA").arg(QLatin1String(tabula))
                        : QString();
    };
    // Column names come from this first SELECT, and ORDER BY goes by position, so the column order
    // must match in all three parts. A missing percentage counts as 0; on a return a price of 10
    // with PIECENOJ 20 is shown as 12. Stock-taking rows carry the department's name in the
    // KLIENTS column.
    return QStringLiteral(
               "SELECT CAST('Saņemšana      ' AS CHAR(15)) PZ_VEIDS, O_PAVADZ.NR_PAVADZ, O_PAVADZ.DAT_SANEM "
               "DATUMS, N_KLIENT.GNOS KLIENTS, O_PRECE.DAUDZUMS, "
               "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100) "
               "CENA, O_PRECE.DAUDZUMS*O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100) SUMMA FROM O_PRECE "
               "JOIN "
               "O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ LEFT JOIN N_KLIENT ON N_KLIENT.ISN = "
               "O_PAVADZ.ISKLIENT WHERE O_PRECE.ISPRECE = :ISPRECE AND O_PAVADZ.DAT_SANEM BETWEEN :DAT_NO "
               "AND "
               ":DAT_LIDZ") +
           nodala("O_PAVADZ") +
           QStringLiteral(
               " UNION SELECT CAST('Atgriešana     ' AS CHAR(15)), O_ATGPAV.NR_PAVADZ, O_ATGPAV.DATUMS, "
               "N_KLIENT.GNOS, O_ATGPRC.DAUDZUMS, O_ATGPRC.CENA*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/100), "
               "O_ATGPRC.DAUDZUMS*O_ATGPRC.CENA*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/100) FROM O_ATGPRC JOIN "
               "O_ATGPAV ON O_ATGPAV.ISN = O_ATGPRC.ISATGPAV LEFT JOIN N_KLIENT ON N_KLIENT.ISN = "
               "O_ATGPAV.ISKLIENT WHERE O_ATGPRC.ISPRECE = :ISPRECE AND O_ATGPAV.DATUMS BETWEEN :DAT_NO AND "
               ":DAT_LIDZ") +
           nodala("O_ATGPAV") +
           QStringLiteral(
               " UNION SELECT CAST('Inventarizācija' AS CHAR(15)), O_PRATL_PAV.NR_PAVADZ, "
               "O_PRATL_PAV.DATUMS, "
               "N_DEPART.GNOS, O_PRATL_PRC.DAUDZUMS, O_PRATL_PRC.IEP_CENA, "
               "O_PRATL_PRC.DAUDZUMS*O_PRATL_PRC.IEP_CENA FROM O_PRATL_PRC JOIN O_PRATL_PAV ON "
               "O_PRATL_PAV.ISN = "
               "O_PRATL_PRC.ISPRATLPAV LEFT JOIN N_DEPART ON N_DEPART.ISN = O_PRATL_PAV.ISNODALA WHERE "
               "O_PRATL_PRC.ISPRECE = :ISPRECE AND O_PRATL_PAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
           nodala("O_PRATL_PAV") + QStringLiteral(" ORDER BY 2, 3");
}
