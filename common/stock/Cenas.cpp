/*
 * Works out prices of goods and the value of stock from document lines in the database. Price
 * expressions become SQL through a fixed list or a column check, and the purchase price look-ups
 * build their queries on that text. Price formulas are filled token by token from the goods
 * record, currency rates and purchase prices, then evaluated. Stock is valued by walking layers
 * newest first in FifoVertet: InventarizacijasCenas reads the layers for one day, while FifoSlani
 * keeps them for a period and takes in new lines. Both fall back on the last purchase price when
 * the layers give no usable cost.
 */
#include "common/stock/Cenas.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Izteiksme.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include <QDebug>
#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Brings an expression to the form of the keys in the lists below, upper case without spaces, so
// "cena * (1 + atlaide/100)" finds "CENA*(1+ATLAIDE/100)". A new key must be written in that form
// or it can't match.
QString cenNormalizet(const QString& s) {
    QString r = s.toUpper();
    r.remove(QLatin1Char(' '));
    return r;
}

// The SQL of a price expression on a line table, from a fixed list or a plain column of it.
QString cenIzteiksme(db::Connection& c, const QString& izteiksme, const QString& tabula,
                     const QHash<QString, QString>& zinamas) {
    // The result is spliced into SQL text, where a parameter can't stand for a column. So only two
    // things get through: a value of the fixed list, or a name the catalogue confirms as a column
    // of the table. The list goes first: on receipts "PARD_CENA" gives the formula without tax,
    // while the qualified "O_PRECE.PARD_CENA" is not a key and gives the plain column.
    const QString n = cenNormalizet(izteiksme);
    const auto it = zinamas.find(n);
    if (it != zinamas.end()) return it.value();
    QString kol = n;
    if (kol.startsWith(tabula + QLatin1Char('.'))) kol = kol.mid(tabula.size() + 1);
    if (!kol.isEmpty() && db::isColumn(c, tabula, kol)) return tabula + QLatin1Char('.') + kol;
    throw core::Error(QStringLiteral("Nepareiza cenas izteiksme: ") + izteiksme);
}

QString cenSanemsanasKolonna(db::Connection& c, const QString& izteiksme) {
    // the plain price is asked for every line without a price of a large import: no catalogue look-up
    static const QHash<QString, QString> k = {
        {"CENA", "O_PRECE.CENA"},
        {"PARD_APGR", "O_PRECE.PARD_CENA"},
        {"PARD_CENA", "O_PRECE.PARD_CENA/(1+COALESCE(O_PRECE.NODOKLIS,0)/100)"},
        {"CENA*(1+ATLAIDE/100)", "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)"},
        {"CENA*(1+ATLAIDE/100.00)", "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100.00)"},
        {"CENA*(1+ATLAIDE/100)*(1+NODOKLIS/100)",
         "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*(1+COALESCE(O_PRECE.NODOKLIS,0)/100)"},
        {"O_PRECE.CENA*(1+O_PRECE.ATLAIDE/100)*(1+O_PRECE.NODOKLIS/100)",
         "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*(1+COALESCE(O_PRECE.NODOKLIS,0)/100)"},
        {"O_PRECE.CENA*(1+O_PRECE.ATLAIDE/100)", "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)"},
        {"PARD_CENA/(1+NODOKLIS/100)", "O_PRECE.PARD_CENA/(1+COALESCE(O_PRECE.NODOKLIS,0)/100)"}};
    return cenIzteiksme(c, izteiksme, QStringLiteral("O_PRECE"), k);
}

// Takes the same expressions as the receipt list but gives them the meaning of transfer lines. The
// discount expression maps to the plain CENA, so a caller can pass one expression for both kinds
// of line. PARD_CENA is here the price before tax and PARD_APGR multiplies the tax in, the reverse
// of the receipt list.
QString cenParvietosanasKolonna(db::Connection& c, const QString& izteiksme) {
    static const QHash<QString, QString> k = {
        {"CENA", "O_PARPRC.CENA"},
        {"PARD_APGR", "O_PARPRC.PARD_CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100)"},
        {"PARD_CENA*(1+NODOKLIS/100)", "O_PARPRC.PARD_CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100)"},
        {"PARD_CENA", "O_PARPRC.PARD_CENA"},
        {"CENA*(1+ATLAIDE/100)", "O_PARPRC.CENA"},
        {"CENA*(1+NODOKLIS/100)", "O_PARPRC.CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100)"},
        {"O_PARPRC.CENA*(1+O_PARPRC.NODOKLIS/100)", "O_PARPRC.CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100)"}};
    return cenIzteiksme(c, izteiksme, QStringLiteral("O_PARPRC"), k);
}

// A token's value in plain decimal form: an exponent's sign would split the formula.
QString cenSkaitlis(double v) {
    // Text without an exponent is kept as it is; only the exponent form is written out again
    // below.
    const QString s = core::shortestText(v);
    if (!s.contains(QLatin1Char('E'))) return s;
    // Zero is handled apart because its logarithm is minus infinity. The decimals are chosen to
    // keep 15 significant digits: 0.00000015 has exponent -7, so 14+7 = 21 decimals are written
    // and the zeros at the end trimmed. For 1e20 the count would be -6, and the clamp makes it 0.
    const int eksp = v == 0 ? 0 : int(std::floor(std::log10(std::fabs(v))));
    QString t = QString::number(v, 'f', std::clamp(14 - eksp, 0, 330));
    // Zeros are cut only behind a decimal point; in a whole number such as 100000000000000000000
    // they are part of the value.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    // QString::number writes a point whatever the locale, so it is exchanged for the separator the
    // core number functions use.
    return t.replace(QLatin1Char('.'), core::decimalSeparator());
}

// The number of a token such as <PCENA5>: 1..16, anything else is refused.
int cenTokenaNumurs(const QString& n, const QString& tokens) {
    // At most two characters, each a plain digit: this keeps toInt from overflowing and refuses
    // forms it would accept itself, such as "+5". "05" passes and means 5.
    bool ok = !n.isEmpty() && n.size() <= 2;
    for (QChar ch : n)
        ok = ok && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    // Text that isn't a number becomes 0, which the range check refuses too, so both cases end in
    // the same error.
    const int nr = ok ? n.toInt() : 0;
    if (nr < 1 || nr > 16) throw core::Error(QStringLiteral("Nepareizs cenas formulas elements: ") + tokens);
    return nr;
}

} // namespace

// Takes the newest rate dated on or before the day. Without a rate, or with a stored rate of 0,
// the answer is 1, so a caller can multiply by it without a check and the amount stays as it was.
double ValutasKurss(db::Connection& c, const QString& valuta, const QDate& datums) {
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN, KURSS FROM N_VALUTA WHERE INOS = :INOS AND "
                                  "DATUMS < :DATUMS ORDER BY DATUMS DESC"));
    q.setParam(u"INOS", valuta);
    // The bound is the start of the next day with "<", so a rate entered at 15:30 on the day
    // itself still counts. The other date limits in this code that use addDays(1) work the same
    // way.
    q.setParam(u"DATUMS", datums.addDays(1));
    q.open();
    if (q.eof()) return 1;
    const double k = q.field(u"KURSS").asDouble();
    return k == 0 ? 1 : k;
}

// Finds the newest receipt line, then looks for a transfer into the department later than that
// receipt, which replaces its price. Department 0 means any department. The newest line decides
// even if its price is 0: there is no search back to an older priced line, as ZovadeCenaArPVN
// does. Without any line the result is 0.
double PedejaIepirkumaCena(db::Connection& c, int prece, int nodala, const QString& sanemsanasIzteiksme,
                           const QString& parvietosanasIzteiksme, const QDate& datums, db::Transaction* tr,
                           const QSet<qint64>* nulles) {
    // of lines on one day the newest document's, and in it the newest line: the goods twice on one
    // document (or on two documents of a day) would otherwise give either price
    double rez = 0;
    // Stands for "no receipt yet": with this early moment as the lower limit, the transfer query
    // below accepts any later transfer.
    QDateTime jaunakais(QDate(1900, 1, 1), QTime(0, 0));
    {
        // In Firebird the +0 leaves the date as it is but keeps an index on that column from being
        // used for the condition. The department condition is in the text only when a department
        // is given.
        db::Query q(
            c,
            QStringLiteral(
                "SELECT FIRST 1 O_PAVADZ.ISN, DAT_SANEM DATUMS, %1 LAUKS FROM O_PRECE JOIN "
                "O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ WHERE DAT_SANEM+0 < :DATUMS AND "
                "O_PRECE.ISPRECE = :ISPRECE%2 ORDER BY DAT_SANEM DESC, O_PAVADZ.ISN DESC, O_PRECE.ISN DESC")
                .arg(cenSanemsanasKolonna(c, sanemsanasIzteiksme),
                     nodala != 0 ? QStringLiteral(" AND O_PAVADZ.ISNODALA = :ISNODALA") : QString()),
            tr);
        q.setParam(u"DATUMS", datums.addDays(1));
        q.setParam(u"ISPRECE", prece);
        // Must follow the same test as the SQL text above, since the parameter exists only when
        // the condition was added.
        if (nodala != 0) q.setParam(u"ISNODALA", nodala);
        q.open();
        if (!q.eof() && q.field(u"ISN").asInt() != 0) {
            rez = q.field(u"LAUKS").asDouble();
            jaunakais = q.field(u"DATUMS").asDateTime();
        }
    }
    // An empty transfer expression asks for receipts alone.
    if (parvietosanasIzteiksme.isEmpty()) return rez;
    db::Query q(
        c,
        QStringLiteral("SELECT FIRST 1 O_PARPAV.ISN, O_PARPAV.DATUMS, %1 LAUKS, O_PARPRC.ISN RINDA FROM "
                       "O_PARPRC JOIN O_PARPAV "
                       "ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV WHERE O_PARPAV.DATUMS+0 < :DATUMS AND "
                       "O_PARPAV.DATUMS+0 > :DATJAUNS AND O_PARPRC.ISPRECE = :ISPRECE%2 ORDER BY "
                       "O_PARPAV.DATUMS DESC, O_PARPAV.ISN DESC, O_PARPRC.ISN DESC")
            .arg(cenParvietosanasKolonna(c, parvietosanasIzteiksme),
                 nodala != 0 ? QStringLiteral(" AND O_PARPAV.ISNODALAUZ = :ISNODALA") : QString()),
        tr);
    q.setParam(u"DATUMS", datums.addDays(1));
    // The comparison is strict and by moment, not by day. After a receipt at 10:00 a transfer at
    // 12:00 wins, while a transfer also at 10:00 loses to the receipt.
    q.setParam(u"DATJAUNS", jaunakais);
    q.setParam(u"ISPRECE", prece);
    if (nodala != 0) q.setParam(u"ISNODALA", nodala);
    q.open();
    // A transfer line named in `nulles` makes the price 0. It doesn't bring back the receipt price
    // found before, so the caller sees that the newest cost is unknown and can look elsewhere, as
    // invPedeja does.
    if (!q.eof() && q.field(u"ISN").asInt() != 0)
        rez = nulles && nulles->contains(q.field(u"RINDA").asInt64()) ? 0 : q.field(u"LAUKS").asDouble();
    return rez;
}

QHash<int, double> PedejasIepirkumaCenas(db::Connection& c, int nodala, const QString& sanemsanasIzteiksme,
                                         const QString& parvietosanasIzteiksme, const QDate& datums,
                                         db::Transaction* tr) {
    // No item range: the newest prices of all goods that have lines.
    return PedejasIepirkumaCenas(c, nodala, sanemsanasIzteiksme, parvietosanasIzteiksme, datums, std::nullopt,
                                 tr);
}

QHash<int, double> PedejasIepirkumaCenas(db::Connection& c, int nodala, const QString& sanemsanasIzteiksme,
                                         const QString& parvietosanasIzteiksme, const QDate& datums,
                                         std::optional<std::pair<int, int>> preces, db::Transaction* tr) {
    // each item's newest line of each kind in the order PedejaIepirkumaCena takes the first of; a
    // transfer counts when it is newer than the item's newest receipt, as there
    // (lines, header, its key on the line, its date, its department, the value's SQL)
    const auto jaunakas = [&](const char* rindas, const char* galva, const char* saite, const char* datums_,
                              const char* nodalaKol, const QString& lauks) {
        // The header name doubles as the prefix of its date, so one statement text serves both
        // receipts and transfers. The names come from the two calls below, not from outside.
        const QString l = QLatin1String(rindas), h = QLatin1String(galva),
                      d = h + QLatin1Char('.') + QLatin1String(datums_);
        db::Query q(
            c,
            QStringLiteral("SELECT ISPRECE, LAUKS, DATUMS FROM (SELECT %1.ISPRECE, %3 DATUMS, %4 LAUKS, "
                           "ROW_NUMBER() OVER (PARTITION BY %1.ISPRECE ORDER BY %3 DESC, %2.ISN DESC, "
                           "%1.ISN DESC) R FROM %1 JOIN %2 ON %2.ISN = %1.%5 WHERE %3+0 < :DATUMS%6%7) "
                           "WHERE R = 1")
                .arg(l, h, d, lauks, QLatin1String(saite),
                     nodala != 0 ? QStringLiteral(" AND %1.%2 = :ISNODALA").arg(h, QLatin1String(nodalaKol))
                                 : QString(),
                     preces ? QStringLiteral(" AND %1.ISPRECE BETWEEN :PNO AND :PLIDZ").arg(l) : QString()),
            tr);
        q.setParam(u"DATUMS", datums.addDays(1));
        if (nodala != 0) q.setParam(u"ISNODALA", nodala);
        if (preces) {
            q.setParam(u"PNO", preces->first);
            q.setParam(u"PLIDZ", preces->second);
        }
        // The outer query keeps row number 1 of each goods item, so a key comes at most once and
        // insert replaces nothing.
        QHash<int, std::pair<double, QDateTime>> r;
        for (q.open(); !q.eof(); q.next())
            r.insert(q.field(0).asInt(), {q.field(1).asDouble(), q.field(2).asDateTime()});
        return r;
    };
    // Receipts and transfers are read in two separate passes over the whole range and joined in
    // memory, instead of two queries for each goods item.
    const QHash<int, std::pair<double, QDateTime>> san =
        jaunakas("O_PRECE", "O_PAVADZ", "ISPAVADZ", "DAT_SANEM", "ISNODALA",
                 cenSanemsanasKolonna(c, sanemsanasIzteiksme));
    const QHash<int, std::pair<double, QDateTime>> parv =
        parvietosanasIzteiksme.isEmpty()
            ? QHash<int, std::pair<double, QDateTime>>()
            : jaunakas("O_PARPRC", "O_PARPAV", "ISPARVPAV", "DATUMS", "ISNODALAUZ",
                       cenParvietosanasKolonna(c, parvietosanasIzteiksme));
    // Starts from the receipt prices, then lets newer transfers overwrite them. Goods with neither
    // kind of line are absent from the result, where PedejaIepirkumaCena would return 0.
    QHash<int, double> r;
    for (auto it = san.cbegin(); it != san.cend(); ++it)
        r.insert(it.key(), it.value().first);
    const QDateTime senakais(QDate(1900, 1, 1), QTime(0, 0));
    for (auto it = parv.cbegin(); it != parv.cend(); ++it) {
        const auto s = san.constFind(it.key());
        // Goods without a receipt are measured against 1900, so their transfer is taken. With
        // equal moments the receipt stays, because the comparison is strict.
        if (it.value().second > (s == san.cend() ? senakais : s.value().second))
            r.insert(it.key(), it.value().first);
    }
    return r;
}

// Goes through the purchase lines newest first and returns the first price that isn't 0. If the
// newest line costs 0 and the one before it 4.20, the result is 4.20. A non-zero `arPvn` adds the
// tax. Department 0 reads receipts of any department and leaves transfers out.
double ZovadeCenaArPVN(db::Connection& c, int prece, int nodala, int arPvn, const QDate& datums,
                       const QSet<qint64>* nulles) {
    const QString san =
        arPvn ? QStringLiteral(
                    "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*(1+COALESCE(O_PRECE.NODOKLIS,0)/100)")
              : QStringLiteral("O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)");
    const QString parv = arPvn ? QStringLiteral("O_PARPRC.CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100)")
                               : QStringLiteral("O_PARPRC.CENA");
    // Of lines of one day a receipt before a transfer in (as the last purchase price takes it), and
    // the newest line first: otherwise either price of the day could come.
    QString sql;
    // The third column tells the kind, 0 for a receipt and 1 for a transfer, and the fourth is the
    // line key. The sorting is by position, since the two halves of the union name their columns
    // differently: date, then kind, then newest line.
    if (nodala != 0)
        sql = QStringLiteral(
                  "SELECT %1 AS CENA, O_PAVADZ.DAT_SANEM, 0, O_PRECE.ISN FROM O_PRECE JOIN O_PAVADZ ON "
                  "O_PAVADZ.ISN = O_PRECE.ISPAVADZ WHERE O_PRECE.ISPRECE = :ISPRECE AND O_PAVADZ.ISNODALA = "
                  ":ISNODALA AND O_PAVADZ.DAT_SANEM < :DATUMS "
                  "UNION ALL SELECT %2, O_PARPAV.DATUMS, 1, O_PARPRC.ISN FROM O_PARPRC JOIN O_PARPAV ON "
                  "O_PARPAV.ISN = O_PARPRC.ISPARVPAV WHERE O_PARPRC.ISPRECE = :ISPRECE AND "
                  "O_PARPAV.ISNODALAUZ = :ISNODALA AND O_PARPAV.DATUMS < :DATUMS ORDER BY 2 DESC, 3, 4 DESC")
                  .arg(san, parv);
    else
        sql = QStringLiteral(
                  "SELECT %1 AS CENA, O_PAVADZ.DAT_SANEM FROM O_PRECE JOIN O_PAVADZ ON O_PAVADZ.ISN = "
                  "O_PRECE.ISPAVADZ WHERE O_PRECE.ISPRECE = :ISPRECE AND O_PAVADZ.DAT_SANEM < :DATUMS "
                  "ORDER BY O_PAVADZ.DAT_SANEM DESC, O_PAVADZ.ISN DESC, O_PRECE.ISN DESC")
                  .arg(san);
    db::Query q(c, sql);
    q.setParam(u"ISPRECE", prece);
    q.setParam(u"DATUMS", datums.addDays(1));
    if (nodala != 0) q.setParam(u"ISNODALA", nodala);
    for (q.open(); !q.eof(); q.next()) {
        const double cena = q.field(u"CENA").asDouble();
        // The department test must come before fields 2 and 3 are read: the statement for
        // department 0 has only two columns. A line named in `nulles` is passed over here and the
        // search goes on to the next older one.
        if (nulles && nodala != 0 && q.field(2).asInt() == 1 && nulles->contains(q.field(3).asInt64()))
            continue;
        if (cena != 0) return cena;
    }
    return 0;
}

// Gives the greatest value of the chosen column among the receipts of the goods in the department,
// which need not be the value on the newest receipt. Department 0 has no special meaning here; it
// is compared like any other key.
QDateTime PedejaSanemsanasVertiba(db::Connection& c, int prece, int nodala, const QString& izteiksme) {
    QString kol = cenNormalizet(izteiksme);
    QString tab;
    // The header table is tried first, so a name that both tables have means the header's column.
    // Only a confirmed column name reaches the SQL; otherwise an error is raised.
    for (const QString& t : {QStringLiteral("O_PAVADZ"), QStringLiteral("O_PRECE")}) {
        QString k = kol;
        if (k.startsWith(t + QLatin1Char('.'))) k = k.mid(t.size() + 1);
        if (!k.isEmpty() && db::isColumn(c, t, k)) {
            tab = t + QLatin1Char('.') + k;
            break;
        }
    }
    if (tab.isEmpty()) throw core::Error(QStringLiteral("Nepareiza izteiksme: ") + izteiksme);
    db::Query q(
        c, QStringLiteral("SELECT FIRST 1 %1 LAUKS FROM O_PAVADZ JOIN O_PRECE ON O_PRECE.ISPAVADZ = "
                          "O_PAVADZ.ISN WHERE O_PAVADZ.ISNODALA = :ISNODALA AND O_PRECE.ISPRECE = :ISPRECE "
                          "ORDER BY 1 DESC")
               .arg(tab));
    q.setParam(u"ISNODALA", nodala);
    q.setParam(u"ISPRECE", prece);
    q.open();
    // No receipt and an empty value give the same zero moment, so the caller can't tell them
    // apart.
    if (q.eof() || q.field(0).isNull()) return db::zeroDateTime();
    return q.field(0).asDateTime();
}

// Purchase price with the discount applied and no tax added, from a receipt line that carries both
// the goods and the certificate. Without such a line the result is 0.
double SanemsanasCenaSertifikatam(db::Connection& c, int prece, int sertifikats) {
    db::Query q(c,
                QStringLiteral("SELECT FIRST 1 ISN, O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100.00) AS "
                               "CENA FROM O_PRECE WHERE "
                               "ISPRECE = :ISPRECE AND ISSERTIF = :ISSERTIF"));
    q.setParam(u"ISPRECE", prece);
    q.setParam(u"ISSERTIF", sertifikats);
    q.open();
    if (!q.eof() && q.field(u"ISN").asInt() > 0) return q.field(u"CENA").asDouble();
    return 0;
}

// Gives the sales price a department uses, by goods key or, when `prece` is 0, by article text.
// `pardCenasAr` switches the source from the price columns of the goods record to the special
// prices valid on the day. The two sources don't back each other up: without a special price the
// result is 0, not the list price.
double NodalasCena(db::Connection& c, bool pardCenasAr, const QString& artikuls, int prece, int nodala,
                   const QDate& datums) {
    // The department record says which of the 16 sales prices applies, and 0 is taken as price 1.
    // The range check has to stay ahead of the column name, because the number becomes part of it:
    // 3 reads PARDCENA3.
    int cenasNr = db::scalar<int>(c, QStringLiteral("SELECT CENKODS FROM N_DEPART WHERE ISN = :ISN"),
                                  {{"ISN", nodala}}, 0);
    if (cenasNr == 0) cenasNr = 1;
    if (cenasNr < 1 || cenasNr > 16)
        throw core::Error(QStringLiteral("Nepareizs nodaļas cenas numurs: %1").arg(cenasNr));
    const QString kolonna = QStringLiteral("PARDCENA%1").arg(cenasNr);
    // Used only without a goods key. Six of the article fields are compared with the first 25
    // characters of the text, the seventh and the list field with the whole text. CONTAINING finds
    // the text anywhere in the list field, regardless of case.
    const QString pecArtikula = QStringLiteral(
        "(N_KLPREC.ARTIKULS = :A25 OR N_KLPREC.ARTIKULS2 = :A25 OR N_KLPREC.ARTIKULS3 = :A25 OR "
        "N_KLPREC.ARTIKULS4 = :A25 OR N_KLPREC.ARTIKULS5 = :A25 OR N_KLPREC.ARTIKULS6 = :A25 OR "
        "N_KLPREC.ARTIKULS7 = :A OR N_KLPREC.ARTIKULI_N CONTAINING :A)");
    QString sql;
    // For a special price ISKLIENT holds the department key, and the row is required to have
    // KLIENTNODALAFLAG 2. Both ends of its validity count: it must start before the next day and
    // end on the day or later.
    const bool spec = pardCenasAr;
    if (spec)
        sql = QStringLiteral(
                  "SELECT FIRST 1 O_SPECCENAS.ISN, O_SPECCENAS.CENA_1 AS PARDCENA FROM O_SPECCENAS%1 WHERE "
                  "%2 AND O_SPECCENAS.CENAS_NR = :CENAS_NR AND O_SPECCENAS.ISKLIENT = :ISNODALA AND "
                  "O_SPECCENAS.DAT_NO < :DATUMS1 AND O_SPECCENAS.DAT_LIDZ >= :DATUMS AND "
                  "O_SPECCENAS.FLAG = 1 AND O_SPECCENAS.KLIENTNODALAFLAG = 2")
                  .arg(prece != 0 ? QString()
                                  : QStringLiteral(" JOIN N_KLPREC ON N_KLPREC.ISN = O_SPECCENAS.ISPRECE"),
                       prece != 0 ? QStringLiteral("O_SPECCENAS.ISPRECE = :ISPRECE") : pecArtikula);
    else
        sql = QStringLiteral("SELECT FIRST 1 N_KLPREC.ISN, N_KLPREC.%1 AS PARDCENA FROM N_KLPREC WHERE %2")
                  .arg(kolonna, prece != 0 ? QStringLiteral("N_KLPREC.ISN = :ISPRECE") : pecArtikula);
    db::Query q(c, sql);
    // Only the parameters that the chosen text contains are set, so these two tests must stay in
    // step with the ones that built it.
    if (prece != 0) {
        q.setParam(u"ISPRECE", prece);
    } else {
        q.setParam(u"A25", artikuls.left(25));
        q.setParam(u"A", artikuls);
    }
    if (spec) {
        q.setParam(u"CENAS_NR", cenasNr);
        q.setParam(u"ISNODALA", nodala);
        q.setParam(u"DATUMS", datums);
        q.setParam(u"DATUMS1", datums.addDays(1));
    }
    q.open();
    if (!q.eof() && q.field(u"ISN").asInt() > 0) return q.field(u"PARDCENA").asDouble();
    return 0;
}

// An empty or null value equals nothing, not even 0. Text is compared as a number and text that
// can't be parsed is unequal, so no conversion failure can pass for a match with 0.
bool VariantVienads(int skaitlis, const QVariant& vertiba) {
    if (!vertiba.isValid() || vertiba.isNull()) return false;
    if (vertiba.typeId() == QMetaType::QString) {
        const std::optional<double> d = core::parseNumber(vertiba.toString());
        return d && *d == double(skaitlis);
    }
    bool ok = false;
    const double d = vertiba.toDouble(&ok);
    return ok && d == double(skaitlis);
}

// Reads the 60 columns of the goods record that price formulas can use. A caller working out
// several formulas for one item can read them once and hand them to SpecialaCena each time.
QHash<QString, db::Value> SpecialasCenasVertibas(db::Connection& c, int prece) {
    static const QStringList kolonnas = [] {
        QStringList k = {"NEWIEPCENA", "NEWIEPCENA2", "NODOKLIS", "KATCVAL",      "KATALVAL",   "NET_CENA",
                         "APLIMESANA", "LOGISTIKA",   "BONUSS",   "DRN_PROCENTS", "TRANSPORTS", "AKCIZNOD"};
        for (int i = 1; i <= 16; ++i)
            k << QStringLiteral("PIECEN%1").arg(i) << QStringLiteral("PARDCENA%1").arg(i)
              << QStringLiteral("NEWCENA%1").arg(i);
        return k;
    }();
    db::Query g(c, QStringLiteral("SELECT ISN, %1 FROM N_KLPREC WHERE ISN = :ISN").arg(kolonnas.join(u", ")));
    g.setParam(u"ISN", prece);
    g.open();
    QHash<QString, db::Value> precei;
    // Each key is inserted even when the goods record doesn't exist, then with an empty value.
    // SpecialaCena depends on this: it accepts an unsaved value only for a key already present.
    for (const QString& k : kolonnas)
        precei.insert(k, g.eof() ? db::Value() : g.field(k).value());
    return precei;
}

// Replaces the tokens in a price formula with numbers and evaluates what is left. With PARDCENA1
// at 10 and PIECEN2 at 12, "<PCENA1>*<PIEC_2>" becomes 10*1.12.
double SpecialaCena(db::Connection& c, const QString& formula, int prece, int cenasNr, double uzcenojums,
                    const std::function<void(const QString&)>& zinot,
                    const QHash<QString, double>* nesaglabatas, const QHash<QString, db::Value>* vertibas) {
    // A formula without any token gives 0 and isn't evaluated, so "5*2" yields 0 and not 10.
    if (!formula.contains(QLatin1Char('<'))) return 0;
    // Works on its own copy, so the unsaved values laid over it below don't change the hash of the
    // caller. Keys that aren't goods columns are ignored.
    QHash<QString, db::Value> precei = vertibas ? *vertibas : SpecialasCenasVertibas(c, prece);
    if (nesaglabatas)
        for (auto i = nesaglabatas->cbegin(); i != nesaglabatas->cend(); ++i)
            if (precei.contains(i.key())) precei.insert(i.key(), i.value());
    const auto sk = [&](const QString& k) { return precei.value(k).toDouble(); };

    QString f = formula;
    // The value comes as a function and is worked out only if the token occurs. This spares the
    // database queries behind tokens such as <JIC> and <PIC> for formulas that don't use them.
    const auto aizvietot = [&](const QString& tokens, const std::function<double()>& vertiba) {
        if (f.contains(tokens)) f.replace(tokens, cenSkaitlis(vertiba()));
    };
    // a token family with a number: the first occurrence decides the number
    const auto gimene = [&](const QString& sakums, const std::function<double(int)>& vertiba) {
        // One call replaces one number of the family, wherever it occurs. In "<PCENA1>+<PCENA2>"
        // the first pass of the loop below fills <PCENA1> and the second <PCENA2>.
        const int i = f.indexOf(sakums);
        if (i < 0) return;
        const int beigas = f.indexOf(QLatin1Char('>'), i);
        if (beigas < 0) throw core::Error(QStringLiteral("Nepareizs cenas formulas elements: ") + f.mid(i));
        const QString tokens = f.mid(i, beigas - i + 1);
        // Cuts out the part between the prefix and ">": for "<PCENA5>" the prefix has 6 characters
        // and ">" stands at offset 7, which leaves "5".
        const int nr = cenTokenaNumurs(f.mid(i + sakums.size(), beigas - i - sakums.size()), tokens);
        f.replace(tokens, cenSkaitlis(vertiba(nr)));
    };
    while (f.contains(QLatin1Char('<'))) {
        // Kept to see whether the pass changed anything; that is what ends the loop for a formula
        // with an unknown token.
        const QString pirms = f;
        // The newest price with FLAG 4 that has started by today, else the NEWIEPCENA of the goods
        // record.
        aizvietot(QStringLiteral("<JIC>"), [&] {
            db::Query q(
                c, QStringLiteral("SELECT FIRST 1 ISN, CENA_1 FROM O_SPECCENAS WHERE FLAG = 4 AND ISPRECE = "
                                  ":ISPRECE AND DAT_NO < :DATUMS ORDER BY DAT_NO DESC"));
            q.setParam(u"ISPRECE", prece);
            q.setParam(u"DATUMS", core::today().addDays(1));
            q.open();
            if (q.eof() || q.field(u"ISN").asInt() < 1) return sk(QStringLiteral("NEWIEPCENA"));
            return q.field(u"CENA_1").asDouble();
        });
        aizvietot(QStringLiteral("<PVN>"), [&] { return sk(QStringLiteral("NODOKLIS")); });
        aizvietot(QStringLiteral("<JIC_2>"), [&] { return sk(QStringLiteral("NEWIEPCENA2")); });
        aizvietot(QStringLiteral("<NET>"), [&] { return sk(QStringLiteral("NET_CENA")); });
        aizvietot(QStringLiteral("<APLIMESANA>"), [&] { return sk(QStringLiteral("APLIMESANA")); });
        // These fields hold percentages and enter the formula as fractions: 5 becomes 0.05. The
        // amounts around them are used as stored.
        aizvietot(QStringLiteral("<LOGISTIKA>"), [&] { return sk(QStringLiteral("LOGISTIKA")) / 100; });
        aizvietot(QStringLiteral("<BONUSS>"), [&] { return sk(QStringLiteral("BONUSS")) / 100; });
        aizvietot(QStringLiteral("<DRN_PROCENTS>"), [&] { return sk(QStringLiteral("DRN_PROCENTS")) / 100; });
        aizvietot(QStringLiteral("<TRANSPORTS>"), [&] { return sk(QStringLiteral("TRANSPORTS")); });
        aizvietot(QStringLiteral("<AKCIZNOD>"), [&] { return sk(QStringLiteral("AKCIZNOD")); });
        gimene(QStringLiteral("<PCENA"), [&](int n) { return sk(QStringLiteral("PARDCENA%1").arg(n)); });
        gimene(QStringLiteral("<NEWCENA"), [&](int n) { return sk(QStringLiteral("NEWCENA%1").arg(n)); });
        // The markup enters as a factor, 12 per cent as 1.12. When the token names the price
        // number being worked out, the markup passed in takes the place of the stored one, so a
        // markup not yet saved already affects the result.
        gimene(QStringLiteral("<PIEC_"), [&](int n) {
            if (VariantVienads(cenasNr, QString::number(n))) return 1 + uzcenojums / 100;
            return 1 + sk(QStringLiteral("PIECEN%1").arg(n)) / 100;
        });
        // The catalogue price multiplied by today's rate of its currency; without a known rate
        // ValutasKurss gives 1 and the price stays as it is.
        aizvietot(QStringLiteral("<KCV>"), [&] {
            return sk(QStringLiteral("KATCVAL")) *
                   ValutasKurss(c, precei.value(QStringLiteral("KATALVAL")).toString(), core::today());
        });
        // Department 0 and no tax: the newest receipt price that isn't 0, from any department,
        // transfers left out.
        aizvietot(QStringLiteral("<PIC>"), [&] { return ZovadeCenaArPVN(c, prece, 0, 0, core::today()); });
        // This token replaces the whole formula, not just itself, so whatever stands around it,
        // the result is 0.
        if (f.contains(QStringLiteral("<NULL>"))) f = QStringLiteral("0.00");
        // a "<" that starts no token would never go away: the formula is no expression
        if (f == pirms) {
            // Without a callback the message goes to the log, and the price is 0 in both cases.
            const QString teksts = QStringLiteral("Nav korekta izteiksme cenu algoritmam no ") + f;
            if (zinot)
                zinot(teksts);
            else
                qWarning().noquote() << teksts;
            return 0;
        }
    }
    return IzteiksmesVertiba(f, zinot);
}

namespace {

// The walk's order: newer first, of one moment the greater act key, then the lower kind.
bool invJaunaks(const FifoSlanis& a, const FifoSlanis& b) {
    // Must agree with the sorting in invLasit (date descending, key descending, kind ascending):
    // FifoSlani::pievienot searches the vectors read there with this order, and a difference would
    // put layers in the wrong place.
    if (a.datums != b.datums) return a.datums > b.datums;
    if (a.kartiba != b.kartiba) return a.kartiba > b.kartiba;
    return a.veids < b.veids;
}

} // namespace

// Passes over the first P units of the layers, newest first, and values the next W at the cost of
// their own layers. Example: layers of 10 at 2.00 and 20 at 1.50, P = 4, W = 12. The first leaves
// 6 units worth 12.00, the second gives 6 worth 9.00, so the unit price is 21.00/12 = 1.75. The
// text rows show the quantities and prices used.
InventarizacijasVertiba FifoVertet(const std::function<const FifoSlanis*()>& nakamais, double P, double Q,
                                   double W, const std::function<double()>& pedeja) {
    InventarizacijasVertiba v;
    QStringList& rindas = v.rindas;
    const auto rinda = [&](double daudz, double cena) {
        rindas << core::formatFloat(u"0.000", daudz) + QLatin1Char('*') + core::formatFloat(u"0.0000", cena);
    };
    // A negative P means there is nothing to walk: the last purchase price is taken and no layer
    // is asked for. InventarizacijasCenas uses the same limit to avoid reading layers for such
    // rows, so change both together.
    if (P < -0.001) {
        v.cena = pedeja();
        rinda(Q, v.cena);
        return v;
    }
    // Without a quantity to value, the quantity of the row is used. If that is 0 as well, nothing
    // is gathered and the fallback below supplies the price.
    if (W == 0) W = Q;
    // R is what is still to be passed over, T the quantity valued so far and S its cost. While R
    // is above 0, T and S are still 0.
    double R = P, T = 0, S = 0;
    for (const FifoSlanis* s = nakamais(); s; s = nakamais()) {
        const double summa = s->summa, d = s->daudzums;
        if (d == 0) continue; // a layer without quantity has no unit price
        const double cena = summa / d;
        const auto ieraksts = [&](double daudz) {
            if (daudz != 0 && summa != 0) rinda(daudz, cena);
        };
        // The layer in which the passing over ends: its first R units are skipped and the rest
        // valued, up to W. With d = 10, R = 4 and W = 5 the 6 remaining units are more than
        // enough, and 5 are taken.
        if (R > 0 && d > R) {
            if (d - R > W) {
                S = W * cena;
                T += W;
                ieraksts(W);
            } else {
                S = (d - R) * cena;
                T += d - R;
                ieraksts(d - R);
            }
            R = 0;
        } else if (R > 0) {
            // The whole layer is passed over. When d equals R, R becomes 0 and the next layer is
            // valued from its first unit.
            R -= d;
        } else if (W - T < d) {
            // The last layer needed gives only the missing units. The product is 0 when nothing
            // was asked for; S and T are then cleared so that the last purchase price is used.
            if (d * (W - T) != 0) {
                S += cena * (W - T);
                ieraksts(W - T);
                T = W;
            } else {
                T = 0;
                S = 0;
            }
        } else {
            S += summa;
            T += d;
            ieraksts(d);
        }
        if (W - T <= 0) break;
    }
    // The layers ran out early, so the missing units get the average price of those found. With 6
    // units worth 12.00 and W = 10, 4 more at 2.00 are added, making 20.00. The extra text row
    // states the full quantity, 10 at 2.00, after the rows of the single layers.
    if (T > 0 && T < W) {
        S += (S / T) * (W - T);
        T = W;
        if (W != 0 && S != 0) rinda(W, S / W);
    }
    // No cost, no quantity or a unit price above 100000 isn't accepted as a result. T is set to 1
    // so that the division at the end returns the last purchase price unchanged.
    if (S == 0 || T == 0 || (T > 0 && S / T > 100000)) {
        S = pedeja();
        T = 1;
        if (S != 0) {
            if (Q == 0)
                rindas << QStringLiteral("0.000*") + core::formatFloat(u"0.0000", S);
            else
                rinda(Q, S);
        }
    }
    v.cena = T != 0 ? S / T : 0;
    return v;
}

namespace {

// The newest purchase price of the goods by the day: the department's, else any department's.
double invPedeja(db::Connection& c, int prece, int nodala, const QDate& datums, db::Transaction* tr,
                 const QSet<qint64>* nullesParv = nullptr) {
    double cena = PedejaIepirkumaCena(c, prece, nodala, QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                      QStringLiteral("CENA"), datums, tr, nullesParv);
    // A price of 0 from the department, whether it has no line, a line without cost or one named
    // in `nullesParv`, sends the search to all departments. The price includes the discount but no
    // tax.
    if (cena == 0)
        cena = PedejaIepirkumaCena(c, prece, 0, QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                   QStringLiteral("CENA"), datums, tr, nullesParv);
    return cena;
}

// Goods keys per IN list: the server looks a short list up in the goods index, but checks a long
// one key by key against every line of the period.
constexpr qsizetype invDala = 16;
// Beyond this many goods opened by one act, their layers are read for the whole department.
constexpr qsizetype invDalasNodalai = 8 * invDala;

// The keys of `preces` from `no` a statement takes, at most invDala of them, and its condition on them.
qsizetype invSkaits(const QList<int>& preces, qsizetype no) {
    // For 40 keys the steps give 16, 16 and 8.
    return std::min(preces.size() - no, invDala);
}
// The statement must call its line table L, and its count must be the one invPiesaistit binds for
// the same start, which is why both use invSkaits.
QString invPrecuSql(qsizetype skaits) {
    return QStringLiteral("L.ISPRECE IN (") + db::boundKeysSql(skaits) + QLatin1Char(')');
}
void invPiesaistit(db::Query& q, const QList<int>& preces, qsizetype no) {
    db::bindKeys(q, preces, no, invSkaits(preces, no));
}

// Each goods item's newest act in the department before the day (none: no act). The acts are
// walked newest first while many goods are still open; the last few are looked up.
QHash<int, QDateTime> invAtveres(db::Connection& db, int nodala, const QDate& datums, const QList<int>& vajag,
                                 db::Transaction* tr, ui::IProgress* progress = nullptr) {
    QHash<int, QDateTime> atveres;
    // The set of goods still without an act; it also drops repeated keys from the request.
    QSet<int> atlikusas(vajag.cbegin(), vajag.cend());
    if (atlikusas.size() > invDala) {
        std::vector<QDateTime> dienas;
        {
            db::Query q(
                db,
                QStringLiteral("SELECT DISTINCT DATUMS FROM O_PRATL_PAV WHERE ISNODALA = :ISNODALA AND "
                               "DATUMS < :DATUMS ORDER BY 1 DESC"),
                tr);
            q.setParam(u"ISNODALA", nodala);
            q.setParam(u"DATUMS", datums);
            for (q.open(); !q.eof(); q.next())
                dienas.push_back(q.field(0).asDateTime());
        }
        // The days come newest first and a goods item leaves the set at its first hit, so the day
        // stored for it is its newest act. The walk stops as soon as the rest fits into one IN
        // list.
        for (const QDateTime& diena : dienas) {
            if (atlikusas.size() <= invDala) break;
            if (progress) progress->tick(0);
            db::Query q(
                db,
                QStringLiteral("SELECT DISTINCT L.ISPRECE FROM O_PRATL_PAV A JOIN O_PRATL_PRC L ON "
                               "L.ISPRATLPAV = A.ISN WHERE A.ISNODALA = :ISNODALA AND A.DATUMS = :DIENA"),
                tr);
            q.setParam(u"ISNODALA", nodala);
            q.setParam(u"DIENA", diena);
            for (q.open(); !q.eof(); q.next()) {
                const int p = q.field(0).asInt();
                if (atlikusas.remove(p)) atveres.insert(p, diena);
            }
        }
        // After a walk through all the days, goods still in the set are in no act, so looking them
        // up would find nothing. Clearing them also keeps the list below within the invDala keys
        // that one statement binds.
        if (dienas.empty() || atlikusas.size() > invDala) atlikusas.clear(); // no act opens the rest
    }
    if (!atlikusas.isEmpty()) {
        const QList<int> parejas(atlikusas.cbegin(), atlikusas.cend());
        db::Query q(db,
                    QStringLiteral("SELECT L.ISPRECE, MAX(A.DATUMS) FROM O_PRATL_PAV A JOIN O_PRATL_PRC L ON "
                                   "L.ISPRATLPAV = A.ISN WHERE A.ISNODALA = :ISNODALA AND A.DATUMS < :DATUMS "
                                   "AND %1 GROUP BY 1")
                        .arg(invPrecuSql(parejas.size())),
                    tr);
        invPiesaistit(q, parejas, 0);
        q.setParam(u"ISNODALA", nodala);
        q.setParam(u"DATUMS", datums);
        // Goods without an act get no entry; the callers then use invSakums as their opening.
        for (q.open(); !q.eof(); q.next())
            if (!q.field(1).isNull()) atveres.insert(q.field(0).asInt(), q.field(1).asDateTime());
    }
    return atveres;
}

// The opening of goods without an act: their inflows are read from the start, as nothing was
// counted before.
const QDateTime invSakums(QDate(1900, 1, 1), QTime(0, 0));

// Reads the department's layers of `vajag` into `slani`, newest first per goods item: the acts at
// each item's opening act (`atveres`, else 1900), and with `aktiNo` also every later act from that
// moment on, then the inflows after the opening up to the close of `lidz`. UNION ALL: two equal
// layers of different documents are both stock; layers of one day and kind stay apart by the kind's
// order, so the walk never depends on how the server sorts ties. `nullesParv`, `nullesPard`: transfer
// and sales lines whose stored cost counts as none; with either, those two kinds are read a line a row
// and summed here, the lines named left out.
void invLasit(db::Connection& db, int nodala, const QList<int>& vajag, const QHash<int, QDateTime>& atveres,
              const QDate& lidz, const std::optional<QDateTime>& aktiNo,
              QHash<int, std::vector<FifoSlanis>>& slani, db::Transaction* tr,
              ui::IProgress* progress = nullptr, const QSet<qint64>* nullesParv = nullptr,
              const QSet<qint64>* nullesPard = nullptr) {
    // Columns in order: moment, total cost, quantity, act key, goods, kind, line key. Kinds are 0
    // acts, 1 receipts, 2 sales lines with a negative quantity (sign turned, as they bring goods
    // back), 3 transfers in, 4 documents with FROM_WHAT 2. Act lines are grouped by price too, so
    // different costs stay separate layers. Inflows must be later than the opening, because the
    // act already counted what was there.
    static const QString slanuSql = QStringLiteral(
        "SELECT A.DATUMS, SUM(L.IEP_CENA*L.DAUDZUMS), SUM(L.DAUDZUMS), SUM(L.ISN)/COUNT(L.ISN), L.ISPRECE, "
        "0, "
        "0 FROM O_PRATL_PAV A JOIN O_PRATL_PRC L ON L.ISPRATLPAV = A.ISN WHERE A.ISNODALA = :ISNODALA%1 "
        "AND %2 GROUP BY L.ISPRECE, A.DATUMS, L.IEP_CENA "
        "UNION ALL SELECT H.DAT_SANEM, SUM(L.CENA*L.DAUDZUMS*(1+COALESCE(L.ATLAIDE,0)/100)), "
        "SUM(L.DAUDZUMS), 0, "
        "L.ISPRECE, 1, 0 FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN WHERE H.ISNODALA = :ISNODALA%1 "
        "AND H.DAT_SANEM > :DATUMSNO AND H.DAT_SANEM < :DATUMSLIDZ GROUP BY L.ISPRECE, H.DAT_SANEM "
        "UNION ALL SELECT H.DATUMS, SUM(L.IEP_CENA*L.DAUDZUMS*-1), SUM(L.DAUDZUMS*-1), 0, L.ISPRECE, 2, %3 "
        "FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.ISNODALA = :ISNODALA%1 AND "
        "L.DAUDZUMS < 0 AND L.IEP_CENA > 0 AND H.DATUMS > :DATUMSNO AND H.DATUMS < :DATUMSLIDZ GROUP BY "
        "L.ISPRECE, H.DATUMS%4 "
        "UNION ALL SELECT H.DATUMS, SUM(L.CENA*L.DAUDZUMS), SUM(L.DAUDZUMS), 0, L.ISPRECE, 3, %3 FROM "
        "O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN WHERE H.ISNODALAUZ = :ISNODALA%1 AND L.CENA > 0 "
        "AND H.DATUMS > :DATUMSNO AND H.DATUMS < :DATUMSLIDZ GROUP BY L.ISPRECE, H.DATUMS%4 "
        "UNION ALL SELECT H.DATUMS, SUM(L.IEP_CENA*L.DAUDZUMS), SUM(L.DAUDZUMS), 0, L.ISPRECE, 4, 0 FROM "
        "O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN WHERE H.ISNODALA = :ISNODALA%1 AND "
        "H.FROM_WHAT = 2 AND L.IEP_CENA > 0 AND H.DATUMS > :DATUMSNO AND H.DATUMS < :DATUMSLIDZ GROUP BY "
        "L.ISPRECE, H.DATUMS "
        "ORDER BY 5, 1 DESC, 4 DESC, 6");
    // An empty set changes nothing, so the server then sums the lines itself and fewer rows are
    // read.
    const bool paRindam = (nullesParv && !nullesParv->isEmpty()) || (nullesPard && !nullesPard->isEmpty());
    const QString akti = aktiNo
                             ? QStringLiteral("(A.DATUMS = :DATUMSNO OR A.DATUMS >= :AKTINO AND A.DATUMS < "
                                              ":DATUMSLIDZ)")
                             : QStringLiteral("A.DATUMS = :DATUMSNO");
    // goods opened by the same act share their statements
    QMap<QDateTime, QList<int>> pecAtveres;
    // Grouped by opening because the statement has a single opening moment as its parameter.
    for (int p : vajag)
        pecAtveres[atveres.value(p, invSakums)] << p;
    // the goods from `no` of `preces`, or with none the whole department's, kept for `tikai`
    const auto lasitSlanus = [&](const QDateTime& atvere, const QList<int>* preces, qsizetype no,
                                 const QSet<int>* tikai) {
        db::Query q(
            db,
            slanuSql.arg(preces ? QStringLiteral(" AND ") + invPrecuSql(invSkaits(*preces, no)) : QString(),
                         akti, paRindam ? QStringLiteral("L.ISN") : QStringLiteral("0"),
                         paRindam ? QStringLiteral(", L.ISN") : QString()),
            tr);
        if (preces) invPiesaistit(q, *preces, no);
        q.setParam(u"ISNODALA", nodala);
        q.setParam(u"DATUMSNO", atvere);
        // The start of the day after `lidz`, so inflows at any hour of that day are included.
        q.setParam(u"DATUMSLIDZ", lidz.addDays(1));
        if (aktiNo) q.setParam(u"AKTINO", std::max(*aktiNo, atvere));
        if (progress) progress->tick(0);
        int n = 0;
        for (q.open(); !q.eof(); q.next()) {
            if (progress && ++n % 1000 == 0) progress->tick(0);
            const int p = q.field(4).asInt();
            // When the whole department is read, it also returns goods with another opening; their
            // layers would be cut at the wrong moment and must not be stored.
            if (tikai && !tikai->contains(p)) continue;
            const FifoSlanis s{q.field(0).asDateTime(), q.field(3).asDouble(), q.field(5).asInt(),
                               q.field(1).asDouble(), q.field(2).asDouble()};
            const qint64 rinda = q.field(6).asInt64();
            // A line key of 0 marks a row the server has already summed, so it is a complete
            // layer.
            if (rinda == 0) {
                slani[p].push_back(s);
                continue;
            }
            // a line of its own: left out when its cost counts as none, else summed into its day's layer
            // (a day's lines of one kind come together)
            const QSet<qint64>* nulles = s.veids == 3 ? nullesParv : nullesPard;
            // The line is dropped with its quantity as well as its cost. Keeping the quantity at
            // cost 0 would pull the average price down.
            if (nulles && nulles->contains(rinda)) continue;
            std::vector<FifoSlanis>& v = slani[p];
            if (!v.empty() && v.back().datums == s.datums && v.back().veids == s.veids &&
                v.back().kartiba == 0) {
                v.back().summa += s.summa;
                v.back().daudzums += s.daudzums;
            } else {
                v.push_back(s);
            }
        }
    };
    for (auto g = pecAtveres.cbegin(); g != pecAtveres.cend(); ++g) {
        // Above 128 goods a single statement for the whole department replaces nine or more
        // statements with 16 keys each.
        if (g.value().size() > invDalasNodalai) {
            const QSet<int> tikai(g.value().cbegin(), g.value().cend());
            lasitSlanus(g.key(), nullptr, 0, &tikai);
            continue;
        }
        for (qsizetype no = 0; no < g.value().size(); no += invDala)
            lasitSlanus(g.key(), &g.value(), no, nullptr);
    }
}

// A walk over every layer of a vector, in its order (newest first).
std::function<const FifoSlanis*()> invVisi(const std::vector<FifoSlanis>& slani) {
    // Holds a reference to the vector and hands out pointers into it, so the vector must outlive
    // the walk and stay unchanged. The position lives in the function itself: it makes one pass,
    // and a new walk needs a new call.
    return [&slani, i = std::size_t(0)]() mutable { return i < slani.size() ? &slani[i++] : nullptr; };
}

} // namespace

// Values one row through the batch version. One row in gives exactly one result, so front()
// exists. `rindas` is replaced, not added to.
double InventarizacijasCena(db::Connection& c, int prece, int nodala, QStringList& rindas,
                            const QDate& datums, double P, double Q, double W) {
    std::vector<InventarizacijasVertiba> v = InventarizacijasCenas(c, nodala, datums, {{prece, P, Q, W}});
    rindas = std::move(v.front().rindas);
    return v.front().cena;
}

std::vector<InventarizacijasVertiba> InventarizacijasCenas(db::Connection& c, int nodala, const QDate& datums,
                                                           const std::vector<InventarizacijasPrece>& preces,
                                                           db::Transaction* tr) {
    // a negative pass-over takes the last purchase price alone
    QList<int> vajag;
    {
        QSet<int> redzetas;
        // Each goods item is read once however many rows name it. Rows that take the last purchase
        // price alone need no layers.
        for (const InventarizacijasPrece& p : preces)
            if (!(p.parlaistais < -0.001) && !redzetas.contains(p.prece)) {
                redzetas.insert(p.prece);
                vajag << p.prece;
            }
    }
    QHash<int, std::vector<FifoSlanis>> slani;
    // Without a moment for later acts, only the newest act before the day opens the stock,
    // followed by the inflows up to the end of the day.
    invLasit(c, nodala, vajag, invAtveres(c, nodala, datums, vajag, tr), datums, std::nullopt, slani, tr);

    std::vector<InventarizacijasVertiba> r;
    r.reserve(preces.size());
    // Goods without layers walk this empty vector. It has to be a lasting object, because invVisi
    // keeps a reference to it.
    static const std::vector<FifoSlanis> nekas;
    // One result per row, in the order of the input. Rows with the same goods each walk the layers
    // from the start; what an earlier row used isn't deducted, so the caller accounts for it
    // through `parlaistais`.
    for (const InventarizacijasPrece& p : preces) {
        const auto s = slani.constFind(p.prece);
        r.push_back(FifoVertet(invVisi(s == slani.cend() ? nekas : *s), p.parlaistais, p.rindasDaudzums,
                               p.vertejamais, [&] { return invPedeja(c, p.prece, nodala, datums, tr); }));
    }
    return r;
}

// One goods item in one department of a FifoSlani (outside the anonymous namespace, as the walk's
// state, declared in its header, holds them).
struct FifoParis {
    std::vector<FifoSlanis> slani; // newest first
    std::vector<QDateTime> akti;   // the moments of the later acts listing the goods, oldest first
    QDateTime atvere;              // the opening act before the period (1900 without one)
};

// The key is goods first, then department. Both are plain numbers, so a swapped pair would compile
// and find the wrong entry.
struct FifoSlani::Pari : QHash<QPair<int, int>, FifoParis> {};

// Reads nothing yet: layers come with lasit, or with the first vertet of a pair.
FifoSlani::FifoSlani(db::Connection& c, const QDate& no, const QDate& lidz)
    : m_c(c), m_no(no), m_lidz(lidz), m_pari(std::make_unique<Pari>()) {}

// Defined here, where Pari is complete, because destroying the unique_ptr needs the full type.
FifoSlani::~FifoSlani() = default;

// Loads the layers of the goods not yet held for the department; pairs already held are kept, with
// any lines pievienot added to them. Calling it with many goods before a run of vertet shares the
// statements, whereas vertet loads its missing goods one at a time.
void FifoSlani::lasit(int nodala, const QList<int>& preces, ui::IProgress* progress) {
    QList<int> vajag;
    QSet<int> redzetas;
    for (int p : preces)
        if (!m_pari->contains({p, nodala}) && !redzetas.contains(p)) {
            redzetas.insert(p);
            vajag << p;
        }
    if (vajag.isEmpty()) return;
    const QHash<int, QDateTime> atveres = invAtveres(m_c, nodala, m_no, vajag, nullptr, progress);
    QHash<int, std::vector<FifoSlanis>> slani;
    // Asks also for the acts from the first day of the period on, since a later day in it may have
    // one of them as its opening.
    invLasit(m_c, nodala, vajag, atveres, m_lidz, QDateTime(m_no, QTime(0, 0)), slani, nullptr, progress,
             m_nullesParv, m_nullesPard);
    for (int p : vajag) {
        // The entry is made even for goods without a single layer. It marks them as read, and
        // vertet relies on it to find the pair after loading.
        FifoParis& pa = (*m_pari)[{p, nodala}];
        pa.atvere = atveres.value(p, invSakums);
        pa.slani = std::move(slani[p]);
        // An act with several prices gives several layers of one moment, so the set keeps each
        // moment once. The sorting is needed by the binary search in vertet.
        QSet<QDateTime> akti;
        for (const FifoSlanis& s : pa.slani)
            if (s.veids == 0 && s.datums > pa.atvere) akti.insert(s.datums);
        pa.akti.assign(akti.cbegin(), akti.cend());
        std::sort(pa.akti.begin(), pa.akti.end());
    }
}

// Gives the same valuation as a single InventarizacijasCena for the day, but from the layers in
// memory. The day should lie between m_no and m_lidz: the earliest opening known is the last act
// before m_no, and inflows after m_lidz aren't read.
InventarizacijasVertiba FifoSlani::vertet(int prece, int nodala, const QDate& datums, double P, double Q,
                                          double W) {
    const auto pedeja = [&] { return invPedeja(m_c, prece, nodala, datums, nullptr, m_nullesParv); };
    const auto it = m_pari->find({prece, nodala});
    // The pair is loaded at first use. lasit creates its entry, so the second call finds it and
    // goes no deeper.
    if (it == m_pari->end()) {
        lasit(nodala, {prece});
        return vertet(prece, nodala, datums, P, Q, W);
    }
    const FifoParis& pa = *it;
    // the opening is the newest act before the day, as for a single line
    const QDateTime dienasSakums(datums, QTime(0, 0)), beigas(datums.addDays(1), QTime(0, 0));
    // Finds the first act on or after the day and steps back one. With acts on the 5th and the
    // 12th, the 10th opens with the 5th; so does the 12th itself, since an act on the day doesn't
    // count; the 13th opens with the 12th. With no earlier act in the period, the opening from
    // before it is used.
    const auto a = std::lower_bound(pa.akti.cbegin(), pa.akti.cend(), dienasSakums);
    const QDateTime atvere = a == pa.akti.cbegin() ? pa.atvere : *std::prev(a);
    // Layers of later days stand at the front, as the vector is newest first, and are jumped over
    // in one search.
    auto i = std::partition_point(pa.slani.cbegin(), pa.slani.cend(),
                                  [&](const FifoSlanis& s) { return s.datums >= beigas; });
    const auto nakamais = [&]() -> const FifoSlanis* {
        for (; i != pa.slani.cend() && i->datums >= atvere; ++i) {
            // At the opening moment only the act's own layers count, and after it only inflows. A
            // later act, such as one on the day itself, is skipped; otherwise the same stock would
            // be counted twice. This is the choice invLasit makes in SQL for a single day.
            const bool der = i->datums == atvere ? i->veids == 0 : i->veids != 0;
            if (der) return &*i++;
        }
        return nullptr;
    };
    return FifoVertet(nakamais, P, Q, W, pedeja);
}

// Adds a line to layers already in memory, so that later valuations see it without reading again.
// It is meant for inflows: the list of act moments isn't changed, so an added act would not become
// an opening.
void FifoSlani::pievienot(int prece, int nodala, const QDateTime& datums, int veids, double summa,
                          double daudzums) {
    const auto it = m_pari->find({prece, nodala});
    if (it == m_pari->end()) return; // read from the database when first needed, with this line in it
    std::vector<FifoSlanis>& s = it->slani;
    // The key 0 is the one inflows get from the database, which lets the new line sort and merge
    // with them.
    const FifoSlanis jauns{datums, 0, veids, summa, daudzums};
    const auto vieta = std::lower_bound(s.begin(), s.end(), jauns, invJaunaks);
    // A layer of the same moment and kind takes the line in, as the sums in the SQL would: 5 units
    // for 10.00 and 3 for 9.00 become one layer of 8 for 19.00. Separate layers could give another
    // price when only part of them is valued.
    if (vieta != s.end() && vieta->datums == datums && vieta->veids == veids && vieta->kartiba == 0) {
        vieta->summa += summa;
        vieta->daudzums += daudzums;
    } else {
        s.insert(vieta, jauns);
    }
}

// Tells whether an act with PZ_VEIDS 1 lists the goods and is in force on the day, its first and
// last day included. It answers only yes or no, so it doesn't matter which of several acts is
// found. A department of 0 or below means any department.
bool PedejaisParcenosanasAkts(db::Connection& c, int prece, int nodala, const QDate& datums) {
    db::Query q(
        c, QStringLiteral("SELECT FIRST 1 O_PARCPV.ISN FROM O_PARCPV JOIN O_PARCPR ON O_PARCPR.ISPARCPV = "
                          "O_PARCPV.ISN WHERE O_PARCPR.ISPRECE = :ISPRECE AND O_PARCPV.PZ_VEIDS = 1 AND "
                          "O_PARCPV.AKCIJA_NO < :DATUMS1 AND O_PARCPV.AKCIJA_LIDZ >= :DATUMS%1")
               .arg(nodala > 0 ? QStringLiteral(" AND O_PARCPV.ISNODALA = :ISNODALA") : QString()));
    q.setParam(u"ISPRECE", prece);
    q.setParam(u"DATUMS", datums);
    q.setParam(u"DATUMS1", datums.addDays(1));
    if (nodala > 0) q.setParam(u"ISNODALA", nodala);
    q.open();
    return !q.eof() && q.field(0).asInt() > 0;
}
