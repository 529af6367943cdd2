#include "common/aprekini/KlientaBilance.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One query of the balance: its table, date column, amount and sign.
struct BilancesVaicajums {
    const char* tabula;
    const char* datums;
    const char* summa;    // in the base currency
    const char* valSumma; // in the document's currency, before any rate
    const char* valuta;   // the column whose rate divides valSumma, or null
    bool kursaDalitajs;   // valSumma is divided by VAL_KURSS when that is not 0
    bool apalot;          // each amount rounded to cents
    double zime;
};

const BilancesVaicajums kPircejs[] = {
    {"O_PAVOUT", "DATUMS", "KOPSUMMA", "KOPSUMMA", "PAVADZ_VAL", false, true, 1},
    {"O_APMAKS", "APMAKS_DAT", "ROUND_MONEY(COALESCE(APMAKS_SUM, 0) + COALESCE(PARPALIKUM, 0))",
     "ROUND_MONEY(COALESCE(APMAKS_SUM, 0) + COALESCE(PARPALIKUM, 0))", nullptr, true, false, -1},
    {"O_ATGPAV", "DATUMS", "KOPSUMMA", "KOPSUMMA", "VALUTA", false, true, -1},
};
const BilancesVaicajums kPiegadatajs[] = {
    {"O_PAVADZ", "DAT_SANEM", "KOPSUMMA", "VALUTARPVNSUM", nullptr, false, true, 1},
    {"O_APMAKS", "APMAKS_DAT", "COALESCE(APMAKS_SUM, 0) + COALESCE(PARPALIKUM, 0)",
     "COALESCE(APMAKS_SUM, 0) + COALESCE(PARPALIKUM, 0)", nullptr, true, false, -1},
    {"O_ATGPAV", "DATUMS", "KOPSUMMA", "KOPSUMMA", "VALUTA", false, true, -1},
};

// The columns that all three tables of a mode have: the only ones a caller's condition may name.
// `tabula` names the table in the caller's statement, empty when it is unnamed.
db::ColumnList bilancesKolonnas(db::Connection& c, const BilancesVaicajums* v, const QString& tabula = {}) {
    db::Query q(
        c, QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME IN "
                          "(:A, :B, :C) GROUP BY RDB$FIELD_NAME HAVING COUNT(*) = 3"));
    q.setParam(u"A", QString::fromLatin1(v[0].tabula));
    q.setParam(u"B", QString::fromLatin1(v[1].tabula));
    q.setParam(u"C", QString::fromLatin1(v[2].tabula));
    db::ColumnList k;
    for (q.open(); !q.eof(); q.next()) {
        const QString n = q.field(0).asString();
        k.add(n, tabula.isEmpty() ? QString() : tabula + QLatin1Char('.') + n);
    }
    return k;
}

} // namespace

double KlientaBilance(db::Connection& c, int klients, bool tikaiLegalie, bool valuta,
                      const db::Condition& papildus, const QDateTime& datums) {
    double bilance = 0;
    QDate sakums(1899, 12, 30);
    bool piegadatajs = false;
    {
        db::Query q(c, QStringLiteral("SELECT SAKATLSUM, SAKATLDAT, PIEGADAT FROM N_KLIENT WHERE ISN = :K"));
        q.setParam(u"K", klients);
        q.open();
        if (!q.eof()) {
            if (!q.field(u"SAKATLDAT").isNull()) sakums = q.field(u"SAKATLDAT").asDate();
            if (sakums > datums.date()) return 0;
            bilance = q.field(u"SAKATLSUM").asDouble();
            piegadatajs = q.field(u"PIEGADAT").asString() == QLatin1String("T");
        }
    }
    const BilancesVaicajums* veids = piegadatajs ? kPiegadatajs : kPircejs;
    const QString nosacijums =
        papildus.isEmpty()
            ? QString()
            : QStringLiteral(" AND ") + papildus.sql(bilancesKolonnas(c, veids), QStringLiteral("BIL"));
    // the rates of each currency met, read once: a rate query per document day would cost more
    // than the documents themselves
    QHash<QString, std::vector<std::pair<QDate, double>>> kursi;
    auto kurss = [&](const QString& v, const QDate& d) {
        auto it = kursi.find(v);
        if (it == kursi.end()) {
            it = kursi.insert(v, {});
            db::Query q(
                c, QStringLiteral("SELECT DATUMS, KURSS FROM N_VALUTA WHERE INOS = :INOS ORDER BY DATUMS"));
            q.setParam(u"INOS", v);
            for (q.open(); !q.eof(); q.next())
                it->push_back({q.field(0).asDate(), q.field(1).asDouble()});
        }
        // as ValutasKurss: the newest rate not after the day; 1 without one or for a rate of 0
        const auto p =
            std::upper_bound(it->begin(), it->end(), d,
                             [](const QDate& x, const std::pair<QDate, double>& r) { return x < r.first; });
        if (p == it->begin()) return 1.0;
        const double k = std::prev(p)->second;
        return k == 0 ? 1.0 : k;
    };
    for (int i = 0; i < 3; ++i) {
        const BilancesVaicajums& v = veids[i];
        QString sql = QStringLiteral("SELECT %1 AS SUMMA").arg(QLatin1String(valuta ? v.valSumma : v.summa));
        if (valuta && v.valuta)
            sql += QStringLiteral(", %1 AS VALUTA, %2 AS DATUMS")
                       .arg(QLatin1String(v.valuta), QLatin1String(v.datums));
        if (valuta && v.kursaDalitajs) sql += QStringLiteral(", VAL_KURSS");
        sql += QStringLiteral(" FROM %1 WHERE ISKLIENT = :KLIENTS_BIL AND %2 >= :NO_BIL AND %2 < :LIDZ_BIL")
                   .arg(QLatin1String(v.tabula), QLatin1String(v.datums));
        if (tikaiLegalie) sql += QStringLiteral(" AND (NELEGALIZ IS NULL OR NELEGALIZ <> 'T')");
        db::Query q(c, sql + nosacijums);
        q.setParam(u"KLIENTS_BIL", klients);
        // after the opening day, up to the end of the given day
        q.setParam(u"NO_BIL", sakums.addDays(1));
        q.setParam(u"LIDZ_BIL", datums.date().addDays(1));
        papildus.bind(q, QStringLiteral("BIL"));
        for (q.open(); !q.eof(); q.next()) {
            double s = q.field(0).asDouble();
            if (valuta && v.valuta) {
                s /= kurss(q.field(1).asString(), q.field(2).asDate());
            }
            if (valuta && v.kursaDalitajs) {
                const double kurss = q.field(u"VAL_KURSS").asDouble();
                if (kurss != 0) s /= kurss;
            }
            if (v.apalot) s = core::roundMoney(s);
            bilance += v.zime * s;
        }
    }
    return std::fabs(bilance) < 0.005 ? 0 : bilance;
}

QString CentosSql(const QString& summa) {
    return QStringLiteral("CASE WHEN %1 = ROUND(%1, 2) THEN %1 ELSE ROUND_MONEY(%1) END").arg(summa);
}

QHash<qint64, double> KlientuBilances(db::Connection& c, const std::vector<qint64>& klienti,
                                      bool tikaiLegalie, const db::Condition& papildus,
                                      const QDateTime& datums, db::Transaction* t) {
    QHash<qint64, double> bilances;
    if (klienti.empty()) return bilances;
    // a few clients are found by their keys and their documents by the client's index; for many, every
    // client's documents are read in one pass by date and those asked for are kept
    const bool daudzi = klienti.size() > 50;
    std::vector<db::Value> atslegas(klienti.begin(), klienti.end());
    db::Condition kuri;
    if (!daudzi) kuri.add(QStringLiteral("ISN"), db::Op::In, atslegas);
    const QSet<qint64> prasiti(klienti.begin(), klienti.end());
    const db::ColumnList klientaKolonna{QStringLiteral("ISN")};
    // the opening balances; a client whose opening date is after the day owes nothing yet
    QSet<qint64> veci, arSakumu;
    QHash<qint64, bool> piegadataji; // each client asked for that exists: whether it is a supplier
    {
        db::Query q(c,
                    QStringLiteral("SELECT ISN, SAKATLSUM, SAKATLDAT, PIEGADAT FROM N_KLIENT") +
                        (daudzi ? QString() : QStringLiteral(" WHERE ") + kuri.sql(klientaKolonna)),
                    t);
        kuri.bind(q);
        for (q.open(); !q.eof(); q.next()) {
            const qint64 k = q.field(0).asInt64();
            if (!prasiti.contains(k)) continue;
            piegadataji[k] = q.field(3).asString() == QLatin1String("T");
            if (q.field(2).isNull()) {
                bilances[k] = q.field(1).asDouble();
                continue;
            }
            if (q.field(2).asDate() > datums.date()) {
                veci.insert(k);
                continue;
            }
            arSakumu.insert(k);
            bilances[k] = q.field(1).asDouble();
        }
    }
    QString nosacijumi[2];
    for (const bool piegadatajs : {false, true})
        if (!papildus.isEmpty())
            nosacijumi[piegadatajs] =
                QStringLiteral(" AND ") +
                papildus.sql(bilancesKolonnas(c, piegadatajs ? kPiegadatajs : kPircejs, QStringLiteral("D")),
                             QStringLiteral("BIL"));
    // a buyer's payments are rounded as paid, a supplier's are not
    const QString maksajums = QStringLiteral("(COALESCE(D.APMAKS_SUM, 0) + COALESCE(D.PARPALIKUM, 0))");
    const auto summa = [&](const BilancesVaicajums* v) {
        if (!v) return QStringLiteral("0");
        return v->apalot ? CentosSql(QStringLiteral("COALESCE(D.%1, 0)").arg(QLatin1String(v->summa)))
               : QLatin1String(v->summa).startsWith(QLatin1String("ROUND_MONEY")) ? CentosSql(maksajums)
                                                                                  : maksajums;
    };
    // One pass per table, giving each client a buyer's and a supplier's amount: the waybills serve one
    // kind of client, the payments and returns both (each client's kind picks its amount), unless the
    // condition reads differently for the two kinds. No table is read twice, and no document is joined
    // to its client.
    struct Gajiens {
        const BilancesVaicajums* v[2]; // the buyer's and the supplier's query, or null
        const QString* nosacijums;
    };
    std::vector<Gajiens> gajieni{{{&kPircejs[0], nullptr}, &nosacijumi[0]},
                                 {{nullptr, &kPiegadatajs[0]}, &nosacijumi[1]}};
    for (int i = 1; i < 3; ++i) {
        if (nosacijumi[0] == nosacijumi[1]) {
            gajieni.push_back({{&kPircejs[i], &kPiegadatajs[i]}, &nosacijumi[0]});
        } else {
            gajieni.push_back({{&kPircejs[i], nullptr}, &nosacijumi[0]});
            gajieni.push_back({{nullptr, &kPiegadatajs[i]}, &nosacijumi[1]});
        }
    }
    for (const Gajiens& g : gajieni) {
        const BilancesVaicajums& v = *(g.v[0] ? g.v[0] : g.v[1]); // the table and date are the kinds' same
        const QString tabula = QLatin1String(v.tabula), dat = QStringLiteral("D.") + QLatin1String(v.datums);
        // `visiem`: the pass over every client's documents, which leaves out those with an opening date
        const auto lasit = [&](const QString& no, bool visiem) {
            // grouped by a sort of the rows read by date: walking the client's index instead reads
            // them in the clients' order, page after page again
            QString sql = QStringLiteral("SELECT D.ISKLIENT + 0, SUM(%1), SUM(%2) FROM ")
                              .arg(summa(g.v[0]), summa(g.v[1])) +
                          no;
            if (tikaiLegalie) sql += QStringLiteral(" AND (D.NELEGALIZ IS NULL OR D.NELEGALIZ <> 'T')");
            sql += *g.nosacijums + QStringLiteral(" GROUP BY D.ISKLIENT + 0");
            db::Query q(c, sql, t);
            kuri.bind(q);
            papildus.bind(q, QStringLiteral("BIL"));
            q.setParam(u"LIDZ_BIL", datums.date().addDays(1));
            for (q.open(); !q.eof(); q.next()) {
                const qint64 k = q.field(0).asInt64();
                const auto p = piegadataji.constFind(k);
                if (p == piegadataji.cend() || veci.contains(k) || (visiem && arSakumu.contains(k))) continue;
                if (g.v[*p]) bilances[k] += v.zime * q.field(*p ? 2 : 1).asDouble();
            }
        };
        // the dates are never offered beside the client's index: a range of dates per client would be
        // read whole for every client
        if (!daudzi) {
            lasit(
                QStringLiteral("%1 D JOIN N_KLIENT K ON K.ISN = D.ISKLIENT WHERE ").arg(tabula) +
                    kuri.sql(db::ColumnList().add(QStringLiteral("ISN"), QStringLiteral("K.ISN"))) +
                    QStringLiteral(" AND %1 + 0 >= COALESCE(K.SAKATLDAT, CAST('30.12.1899' AS TIMESTAMP)) + "
                                   "1 AND %1 + 0 < :LIDZ_BIL")
                        .arg(dat),
                false);
            continue;
        }
        // every client's documents in one pass over the dates (an empty date, 30.12.1899, counts nowhere)
        lasit(QStringLiteral("%1 D WHERE %2 < :LIDZ_BIL AND %2 + 0 >= CAST('31.12.1899' AS TIMESTAMP)")
                  .arg(tabula, dat),
              true);
        // those with an opening date through their own documents, after that date
        if (!arSakumu.isEmpty())
            lasit(
                QStringLiteral("N_KLIENT K JOIN %1 D ON D.ISKLIENT = K.ISN WHERE K.SAKATLDAT IS NOT NULL AND "
                               "%2 + 0 >= K.SAKATLDAT + 1 AND %2 + 0 < :LIDZ_BIL")
                    .arg(tabula, dat),
                false);
    }
    for (qint64 k : klienti) {
        double& b = bilances[k];
        if (std::fabs(b) < 0.005) b = 0;
    }
    return bilances;
}

int NeapmaksatoPavadzimjuSkaits(db::Connection& c, int klients) {
    return db::scalar<int>(c,
                           QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE ISKLIENT=:K AND "
                                          "ROUND_MONEY(COALESCE(KOPSUMMA,0)-COALESCE(APMAKS_SUM,0)) > 0.015"),
                           {{"K", klients}}, 0);
}

double KlientaKavejumaDienas(db::Connection& c, int klients, const QDate& sodien) {
    return db::scalar<double>(
        c,
        QStringLiteral("SELECT MAX(CAST(:SODIEN AS DATE) - CAST(APM_LIDZ AS DATE)) FROM O_PAVOUT "
                       "WHERE ISKLIENT=:K AND ROUND_MONEY(COALESCE(KOPSUMMA,0)-COALESCE(APMAKS_SUM,0)"
                       "-COALESCE(ATGPRECSUM,0)) > 0.015"),
        {{"SODIEN", sodien}, {"K", klients}}, 0.0);
}

PrKlBilanceIevade KlientaBilancesIevade(db::Connection& c, qint64 klients, bool tikaiApstiprinatas,
                                        const QDate& sodien, const QString& virsraksts) {
    PrKlBilanceIevade i;
    i.Klients = klients;
    QDate sakums(1899, 12, 30);
    db::Query q(c, QStringLiteral("SELECT GNOS, SAKATLDAT FROM N_KLIENT WHERE ISN = :K"));
    q.setParam(u"K", klients);
    q.open();
    if (!q.eof()) {
        i.KlientaNosaukums = q.field(0).asString();
        if (!q.field(1).isNull()) sakums = q.field(1).asDate();
    }
    i.DatumsNo = sakums.addDays(1);
    i.DatumsLidz = QDate(sodien.year(), 12, 31);
    i.Apstiprinasana = tikaiApstiprinatas ? 1 : 0;
    i.Virsraksts = virsraksts + QLatin1Char(' ') + i.DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) +
                   QLatin1Char('-') + i.DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
    return i;
}
