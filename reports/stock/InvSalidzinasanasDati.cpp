/*
 * Collects, by goods item, the figures an inventory act is compared with: balances, a day's
 * turnover, last purchase prices, sales, and sums since the previous act. The reading functions
 * bind a department and dates, run one or two selects and return a hash. IepriekshejaAkta gives
 * the date from which IepSummas and KopsavilkumaSummas count; both run the statement of one
 * builder and differ in the value expressions they give it. The functions at the end turn such
 * figures into surplus, shortage and printed marks.
 */
#include "reports/stock/InvSalidzinasanasDati.h"
#include "common/stock/Atlikumi.h"

#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace InvSalidzinasana {

namespace {

// Midnight at the start of the day. Ranges end with "<" at the next day's midnight, so a range up
// to 5 March keeps 5 March 23:59 and drops 6 March 00:00.
QDateTime pusnakts(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// Needs all parameters bound beforehand, the goods key in the first column and the amount in the
// second. Repeated goods add up, as a missing key starts at 0: rows of 5 and 3 give 8. No rows
// give an empty hash.
QHash<int, double> summasPecPreces(db::Query& q) {
    QHash<int, double> r;
    q.open();
    for (; !q.eof(); q.next())
        r[q.field(0).asInt()] += q.field(1).asDouble();
    return r;
}

} // namespace

// Starts with AND, so it must follow another condition, in a select that uses O_PRATL_PAV under
// its full name. An act without a number is found by its period instead.
QString AktaNosacijums(const QString& aktaNr) {
    if (!aktaNr.isEmpty()) return QStringLiteral(" AND O_PRATL_PAV.NR_PAVADZ = :NR_PAVADZ");
    // NULL is tested apart because a comparison with '' is never true for it.
    return QStringLiteral(" AND (O_PRATL_PAV.NR_PAVADZ IS NULL OR O_PRATL_PAV.NR_PAVADZ = '')"
                          " AND O_PRATL_PAV.DATUMS >= :AKTS_NO AND O_PRATL_PAV.DATUMS < :AKTS_LIDZ");
}

// Makes the same test on the number as AktaNosacijums, so the names bound fit the placeholders;
// call both with the same aktaNr. The last day is included: 1 to 31 January binds 1 January and 1
// February.
db::Params AktaParametri(const QString& aktaNr, const QDate& no, const QDate& lidz) {
    if (!aktaNr.isEmpty()) return {{QStringLiteral("NR_PAVADZ"), aktaNr}};
    return {{QStringLiteral("AKTS_NO"), pusnakts(no)},
            {QStringLiteral("AKTS_LIDZ"), pusnakts(lidz.addDays(1))}};
}

// Goods the procedure does not return are absent from the hash, not stored as 0.
QHash<int, double> NodalasAtlikumi(db::Connection& c, db::Transaction* tr, int nodala, const QDate& datums) {
    db::Query q(c, QStringLiteral("SELECT ISPRECE, DAUDZUMS FROM ATLSARNODALA(:N, :D)"), tr);
    q.setParam(u"N", nodala);
    q.setParam(u"D", pusnakts(datums));
    return summasPecPreces(q);
}

QHash<int, double> PrecuAtlikumi(db::Connection& c, db::Transaction* tr, int nodala, const QDate& datums,
                                 int apstiprinasana) {
    // Only 1 and 2 filter by NELEGALIZ, as F and T; any other value reads the unfiltered list from
    // the other procedure.
    const bool dala = apstiprinasana == 1 || apstiprinasana == 2;
    db::Query q(c,
                dala
                    ? QStringLiteral(
                          "SELECT ISPRECE, DAUDZUMS FROM ZV_ATLIKUMU_RINDAS(:D, :N, :N) WHERE NELEGALIZ = :F")
                    : QStringLiteral("SELECT ISPRECE, DAUDZUMS FROM ATLIKUMUSARAKSTS(:D, :N)"),
                tr);
    q.setParam(u"N", nodala);
    q.setParam(u"D", pusnakts(datums));
    // Bound only when the chosen text contains :F.
    if (dala) q.setParam(u"F", apstiprinasana == 1 ? QStringLiteral("F") : QStringLiteral("T"));
    return summasPecPreces(q);
}

// Each branch drives from its header by department and date and reaches the lines by header key,
// whatever the statistics.
QString DienasApgrozijumaSql() {
    return DienasKustibuSql();
}

// Covers the single day from its midnight to the next. The shared statement has to keep the goods
// key and the amount as its first two columns, since summasPecPreces reads them by position.
QHash<int, double> DienasApgrozijums(db::Connection& c, db::Transaction* tr, int nodala,
                                     const QDate& datums) {
    db::Query q(c, DienasApgrozijumaSql(), tr);
    q.setParam(u"N", nodala);
    q.setParam(u"NO", pusnakts(datums));
    q.setParam(u"LIDZ", pusnakts(datums.addDays(1)));
    return summasPecPreces(q);
}

// Takes the newest receipt price up to and including the date, then lets a later incoming transfer
// replace it. Goods with neither are absent from the result.
QHash<int, double> PedejasIepirkumaCenas(db::Connection& c, db::Transaction* tr, int nodala,
                                         const QDate& datums, bool arPvn) {
    // dates as day numbers worked out by the server: a date-time per line costs a time-zone lookup
    struct Cena {
        // Days since core::zeroDate, with the time of day as a fraction, so two documents of one
        // day still compare by time.
        double datums = 0;
        double cena = 0;
    };
    // the newest line of each goods item (the query orders them newest first within the goods item)
    const auto jaunakas = [&](const QString& sql) {
        QHash<int, Cena> r;
        db::Query q(c, sql, tr);
        q.setParam(u"N", nodala);
        q.setParam(u"LN", pusnakts(datums.addDays(1)));
        q.setParam(u"DIENA_NULLE", pusnakts(core::zeroDate()));
        q.open();
        for (; !q.eof(); q.next()) {
            const int prece = q.field(0).asInt();
            // Only the first row of a goods item is kept, so the result rests on the ORDER BY; on
            // equal dates the higher header key wins, then the higher line key.
            if (!r.contains(prece)) r.insert(prece, {q.field(1).asDouble(), q.field(2).asDouble()});
        }
        return r;
    };
    // ATLAIDE is a signed percentage: a price of 10 with -5 gives 9.5, and with a NODOKLIS of 21
    // it gives 11.495. COALESCE keeps a null percentage from making the whole price null.
    const QHash<int, Cena> sanemtas = jaunakas(
        QStringLiteral(
            "SELECT L.ISPRECE, H.DAT_SANEM - CAST(:DIENA_NULLE AS TIMESTAMP), %1 FROM O_PRECE L JOIN "
            "O_PAVADZ H ON H.ISN + 0 = L.ISPAVADZ "
            "WHERE H.ISNODALA = :N AND H.DAT_SANEM < :LN ORDER BY L.ISPRECE, H.DAT_SANEM DESC, H.ISN DESC, "
            "L.ISN DESC")
            .arg(arPvn
                     ? QStringLiteral(
                           "L.CENA * (1 + COALESCE(L.ATLAIDE,0) / 100) * (1 + COALESCE(L.NODOKLIS,0) / 100)")
                     : QStringLiteral("L.CENA * (1 + COALESCE(L.ATLAIDE,0) / 100)")));
    const QHash<int, Cena> parvietotas = jaunakas(
        QStringLiteral(
            "SELECT L.ISPRECE, H.DATUMS - CAST(:DIENA_NULLE AS TIMESTAMP), %1 FROM O_PARPRC L JOIN O_PARPAV "
            "H ON H.ISN + 0 = L.ISPARVPAV "
            "WHERE H.ISNODALAUZ = :N AND H.DATUMS < :LN ORDER BY L.ISPRECE, H.DATUMS DESC, H.ISN DESC, L.ISN "
            "DESC")
            .arg(arPvn ? QStringLiteral("L.CENA * (1 + COALESCE(L.NODOKLIS,0) / 100)")
                       : QStringLiteral("L.CENA")));
    QHash<int, double> r;
    for (auto it = sanemtas.cbegin(); it != sanemtas.cend(); ++it)
        r.insert(it.key(), it->cena);
    // Stands in for the receipt date of goods that have no receipt, on the same day scale as the
    // query's dates.
    const double sakums = core::dayNumber(QDate(1900, 1, 1));
    for (auto it = parvietotas.cbegin(); it != parvietotas.cend(); ++it) {
        const auto s = sanemtas.constFind(it.key());
        // Strictly later: a receipt on 10 March at 4.00 gives way to a transfer on 12 March at
        // 4.20, but on an equal date and time the receipt price stays.
        if (it->datums > (s == sanemtas.cend() ? sakums : s->datums)) r.insert(it.key(), it->cena);
    }
    return r;
}

// Acts on the given day itself do not count, so the act being compared is not taken as its own
// predecessor.
QDate IepriekshejaAkta(db::Connection& c, db::Transaction* tr, int nodala, const QDate& datums) {
    db::Query q(
        c,
        QStringLiteral("SELECT MAX(O_PRATL_PAV.DATUMS) FROM O_PRATL_PAV WHERE O_PRATL_PAV.ISNODALA = :N "
                       "AND O_PRATL_PAV.DATUMS < :D"),
        tr);
    q.setParam(u"N", nodala);
    q.setParam(u"D", pusnakts(datums));
    q.open();
    // MAX without GROUP BY returns a row even when no act matches, holding null. The 1900 date
    // then makes the sums start from the earliest movements.
    if (q.eof() || q.field(0).isNull()) return QDate(1900, 1, 1);
    return q.field(0).asDate();
}

namespace {

// Value expressions of the lines (L, with the goods card K), each for a positive quantity.
struct Vertibas {
    // Filled by position, so the order matters. The expressions carry no sign, as the branch adds
    // it; parvietosana serves transfers in both directions.
    QString akts, sanemsana, pardosana, atgriesana1, atgriesana2, parvietosana;
};

// Whether a value expression reads the goods card K.
bool lasaKarti(const QString& izteiksme) {
    // The word boundary keeps a longer alias that ends in K from matching.
    static const QRegularExpression karte(QStringLiteral("\\bK\\."));
    return izteiksme.contains(karte);
}

// The previous act's lines on its date and every movement after it up to and including the act
// date, summed by goods item: quantity and one or two values, outgoing lines negative. A branch
// joins the goods card only when its values read it: a card lookup per line costs more than the
// rest of the line, and the callers look up only goods whose card their own rows have. Each branch
// drives from its header's date index and reaches the lines by header key, whatever the
// statistics ("+ 0" keeps the headers from being reached from every line of their kind).
QString pecIepriekshejaAktaSql(const Vertibas& v1, const Vertibas* v2) {
    const auto karte = [v2](const QString& a, const QString& b) {
        return lasaKarti(a) || (v2 && lasaKarti(b)) ? QStringLiteral(" JOIN N_KLPREC K ON K.ISN = L.ISPRECE")
                                                    : QString();
    };
    // The brackets make the minus apply to the whole expression. Passing all texts to one arg call
    // also keeps inserted text from being searched for placeholders.
    const auto vertibas = [v2](const QString& zime, const QString& a, const QString& b) {
        return v2 ? QStringLiteral("%1(%2), %1(%3)").arg(zime, a, b) : QStringLiteral("%1(%2)").arg(zime, a);
    };
    const auto zars = [&](const QString& zime, const QString& a, const QString& b, const QString& avots,
                          const QString& kur) {
        return QStringLiteral(" UNION ALL SELECT L.ISPRECE, %1L.DAUDZUMS, %2 FROM %3%4 WHERE %5")
            .arg(zime, vertibas(zime, a, b), avots, karte(a, b), kur);
    };
    // Lets the branches name a second set without a null check; its text is not used when v2 is
    // null.
    const Vertibas& otra = v2 ? *v2 : v1;
    // This first select gives the union its column names, so the aliases V1 and V2 must stay here
    // for the outer sums.
    QString sql =
        QStringLiteral("SELECT R.ISPRECE, SUM(R.DAUDZUMS), SUM(R.V1)%1 FROM (SELECT L.ISPRECE, L.DAUDZUMS, "
                       "%2 V1%3 FROM O_PRATL_PRC L JOIN O_PRATL_PAV H ON H.ISN + 0 = L.ISPRATLPAV%4 WHERE "
                       "H.ISNODALA = :N AND H.DATUMS >= :P AND H.DATUMS < :PN")
            .arg(v2 ? QStringLiteral(", SUM(R.V2)") : QString(), v1.akts,
                 v2 ? QStringLiteral(", %1 V2").arg(v2->akts) : QString(), karte(v1.akts, otra.akts));
    // Movements start the day after the previous act. With an act on 5 March and an end of 20
    // March, the act is read from 5 March and movements from 6 March until before 21 March.
    const QString periods = QStringLiteral(" >= :PN AND H.%1 < :LN");
    sql += zars({}, v1.sanemsana, otra.sanemsana,
                QStringLiteral("O_PRECE L JOIN O_PAVADZ H ON H.ISN + 0 = L.ISPAVADZ"),
                QStringLiteral("H.ISNODALA = :N AND H.DAT_SANEM") + periods.arg(QStringLiteral("DAT_SANEM")));
    sql += zars(QStringLiteral("-"), v1.pardosana, otra.pardosana,
                QStringLiteral("O_PRCOUT L JOIN O_PAVOUT H ON H.ISN + 0 = L.ISPAVOUT"),
                QStringLiteral("H.ISNODALA = :N AND H.DATUMS") + periods.arg(QStringLiteral("DATUMS")));
    // Both kinds of return share their tables; FROM_WHAT 1 is subtracted here and 2 is added
    // below.
    sql += zars(QStringLiteral("-"), v1.atgriesana1, otra.atgriesana1,
                QStringLiteral("O_ATGPRC L JOIN O_ATGPAV H ON H.ISN + 0 = L.ISATGPAV"),
                QStringLiteral("H.ISNODALA = :N AND H.FROM_WHAT = 1 AND H.DATUMS") +
                    periods.arg(QStringLiteral("DATUMS")));
    sql += zars({}, v1.atgriesana2, otra.atgriesana2,
                QStringLiteral("O_ATGPRC L JOIN O_ATGPAV H ON H.ISN + 0 = L.ISATGPAV"),
                QStringLiteral("H.ISNODALA = :N AND H.FROM_WHAT = 2 AND H.DATUMS") +
                    periods.arg(QStringLiteral("DATUMS")));
    // Transfers are read twice, out by ISNODALANO and in by ISNODALAUZ, so one within the same
    // department cancels out.
    sql += zars(QStringLiteral("-"), v1.parvietosana, otra.parvietosana,
                QStringLiteral("O_PARPRC L JOIN O_PARPAV H ON H.ISN + 0 = L.ISPARVPAV"),
                QStringLiteral("H.ISNODALANO = :N AND H.DATUMS") + periods.arg(QStringLiteral("DATUMS")));
    sql += zars({}, v1.parvietosana, otra.parvietosana,
                QStringLiteral("O_PARPRC L JOIN O_PARPAV H ON H.ISN + 0 = L.ISPARVPAV"),
                QStringLiteral("H.ISNODALAUZ = :N AND H.DATUMS") + periods.arg(QStringLiteral("DATUMS")));
    // An act line of 100, a receipt of 20 and a sale of 30 come out as 90. UNION ALL matters, as a
    // plain UNION would drop identical lines.
    sql += QStringLiteral(") R GROUP BY R.ISPRECE");
    return sql;
}

// Without v2 the second value is the first one's (`abas`) or stays 0.
QHash<int, IepSumma> pecIepriekshejaAkta(db::Connection& c, db::Transaction* tr, int nodala,
                                         const QDate& iepriekshejais, const QDate& lidz, const Vertibas& v1,
                                         const Vertibas* v2, bool abas) {
    db::Query q(c, pecIepriekshejaAktaSql(v1, v2), tr);
    q.setParam(u"N", nodala);
    q.setParam(u"P", pusnakts(iepriekshejais));
    q.setParam(u"PN", pusnakts(iepriekshejais.addDays(1)));
    q.setParam(u"LN", pusnakts(lidz.addDays(1)));
    q.open();
    QHash<int, IepSumma> r;
    for (; !q.eof(); q.next()) {
        const double v = q.field(2).asDouble();
        // The fourth column exists only with v2, so it must not be read otherwise. Grouping gives
        // one row per goods item, so insert overwrites nothing.
        r.insert(q.field(0).asInt(), {q.field(1).asDouble(), v, v2 ? q.field(3).asDouble() : abas ? v : 0.0});
    }
    return r;
}

// In the order of the Vertibas fields. A receipt of 10 at CENA 2 with an ATLAIDE of 5 is worth 21.
const Vertibas BezPvn = {QStringLiteral("L.DAUDZUMS * L.IEP_CENA"),
                         QStringLiteral("L.CENA * L.DAUDZUMS * (1 + COALESCE(L.ATLAIDE, 0) / 100)"),
                         QStringLiteral("L.DAUDZUMS * L.IEP_CENA"),
                         QStringLiteral("L.DAUDZUMS * L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100)"),
                         QStringLiteral("L.DAUDZUMS * L.IEP_CENA"),
                         QStringLiteral("L.CENA * L.DAUDZUMS")};

// Wraps each expression in a percentage factor, with a separate rate column for the act: 100 at 21
// percent gives 121, and a null rate leaves the value as it is.
Vertibas arFaktoru(const Vertibas& v, const QString& akts, const QString& rindas) {
    const auto ar = [](const QString& e, const QString& f) {
        return QStringLiteral("(%1) * (1 + COALESCE(%2, 0) / 100)").arg(e, f);
    };
    return {ar(v.akts, akts),          ar(v.sanemsana, rindas),   ar(v.pardosana, rindas),
            ar(v.atgriesana1, rindas), ar(v.atgriesana2, rindas), ar(v.parvietosana, rindas)};
}

} // namespace

namespace {

// with VAT: the previous act at the card's rate, every movement at its line's
Vertibas ArPvn() {
    // Only the act expression reads K here, so only the act branch joins the goods card.
    return arFaktoru(BezPvn, QStringLiteral("K.NODOKLIS"), QStringLiteral("L.NODOKLIS"));
}

// For 2 and 4 the card's rate applies to movements too, and for 5 the card's NEWIEPCENA replaces
// the line prices; in these cases each branch joins the card. Other values leave VAT out.
Vertibas KopsavilkumaVertibas(int cenuTips) {
    if (cenuTips == 2 || cenuTips == 4)
        return arFaktoru(BezPvn, QStringLiteral("K.NODOKLIS"), QStringLiteral("K.NODOKLIS"));
    if (cenuTips == 5) {
        const QString jauna = QStringLiteral("K.NEWIEPCENA * L.DAUDZUMS");
        return {jauna, jauna, jauna, jauna, jauna, jauna};
    }
    return BezPvn;
}

} // namespace

QString IepSummuSql(bool arPvn) {
    const Vertibas ar = ArPvn();
    return pecIepriekshejaAktaSql(BezPvn, arPvn ? &ar : nullptr);
}

// The first value is without VAT; the second is with VAT when arPvn is set and 0 otherwise.
QHash<int, IepSumma> IepSummas(db::Connection& c, db::Transaction* tr, int nodala,
                               const QDate& iepriekshejais, const QDate& lidz, bool arPvn) {
    const Vertibas ar = ArPvn();
    return pecIepriekshejaAkta(c, tr, nodala, iepriekshejais, lidz, BezPvn, arPvn ? &ar : nullptr, false);
}

// Expects the aliases L and K in the caller's select, K only for 2, 4 and 5. Three pieces at an
// IEP_CENA of 2 with a card rate of 21 give 7.26.
QString PardosanasVertiba(int cenuTips) {
    if (cenuTips == 5) return QStringLiteral("L.DAUDZUMS * K.NEWIEPCENA");
    if (cenuTips == 2 || cenuTips == 4)
        return QStringLiteral("L.DAUDZUMS * L.IEP_CENA * (1 + COALESCE(K.NODOKLIS, 0) / 100)");
    return QStringLiteral("L.DAUDZUMS * L.IEP_CENA");
}

QString AktaVertiba(int cenuTips) {
    return PardosanasVertiba(cenuTips);
}

QString KopsavilkumaSummuSql(int cenuTips) {
    return pecIepriekshejaAktaSql(KopsavilkumaVertibas(cenuTips), nullptr);
}

// Has one value per goods item, so the last argument copies it into both value fields.
QHash<int, IepSumma> KopsavilkumaSummas(db::Connection& c, db::Transaction* tr, int nodala,
                                        const QDate& iepriekshejais, const QDate& lidz, int cenuTips) {
    return pecIepriekshejaAkta(c, tr, nodala, iepriekshejais, lidz, KopsavilkumaVertibas(cenuTips), nullptr,
                               true);
}

// Driven from the sales waybills by department and date; lines by waybill key, their goods by key
// only where the value reads the card (the callers look up only goods whose card their rows have).
QString RealizacijuSql(int cenuTips) {
    const QString vertiba = PardosanasVertiba(cenuTips);
    return QStringLiteral(
               "SELECT L.ISPRECE, SUM(%1), SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN "
               "+ 0 = L.ISPAVOUT%2 WHERE H.ISNODALA = :N AND H.DATUMS >= :NO AND H.DATUMS < :LN "
               "GROUP BY L.ISPRECE")
        .arg(vertiba,
             lasaKarti(vertiba) ? QStringLiteral(" JOIN N_KLPREC K ON K.ISN = L.ISPRECE + 0") : QString());
}

// Here the value comes before the quantity, the reverse of the column order in the sums since the
// previous act. Both end dates are included.
QHash<int, Realizacija> Realizacijas(db::Connection& c, db::Transaction* tr, int nodala, const QDate& no,
                                     const QDate& lidz, int cenuTips) {
    db::Query q(c, RealizacijuSql(cenuTips), tr);
    q.setParam(u"N", nodala);
    q.setParam(u"NO", pusnakts(no));
    q.setParam(u"LN", pusnakts(lidz.addDays(1)));
    q.open();
    QHash<int, Realizacija> r;
    for (; !q.eof(); q.next())
        r.insert(q.field(0).asInt(), {q.field(1).asDouble(), q.field(2).asDouble()});
    return r;
}

// Fills at most one side, and the shortage is stored as a positive number. With a cena of 1.5, 12
// against 10 gives a surplus of 2 worth 3, and 8 against 10 a shortage of the same size; equal
// quantities leave all fields unset.
Starpiba Salidzinat(double fakts, double gramatvediba, double cena) {
    Starpiba s;
    // A surplus of 0.00001 or less counts as a rounding remainder and is not reported.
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
    // The limit lies just under 0.01, so a difference of one hundredth is marked despite binary
    // rounding: 1.250 against 1.260 gives "!", against 1.255 a space.
    return std::fabs(a - c) > 0.009 ? QStringLiteral("!") : QStringLiteral(" ");
}

QString Rezultats(const QString& vards, double vairak, double mazak) {
    const double d = vairak - mazak;
    // The sign goes before the padded number, so -2.5 prints as a minus, two spaces and 2.500. The
    // name is joined directly, so any separator must be part of it.
    return vards + (d < 0 ? QStringLiteral("-") : QString()) + core::format(u"%7.3f", {std::fabs(d)});
}

} // namespace InvSalidzinasana
