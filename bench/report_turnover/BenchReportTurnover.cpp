// The expanded turnover query with its folding into report lines, on the shared report data set
// (bench_reportdata), beside bare SQL reading the same rows: per branch the same date ranges summed per
// goods item, added up per item, named once per item and ordered; with the per-goods base the bare reads
// each goods item's latest stock-taking act too, its counts and only the lines after it, and every goods
// item's closing figures are compared with the bare's before timing. A month of one department, a month
// of all twenty and the year 2024, each in the optimised variant (base 31.12.2023) and the per-goods one.
// Then the other forms' readings (per-goods base): the balances journal per goods over 2024, the
// inventory act form at 30.06.2024 over all history, the summary form for June 2024, and the turnover
// by departments for 2024 x 5 departments x the 5,000 goods of five groups (the data set's groups hold
// 1,000 each), each beside bare SQL reading the same rows.
// bench_report_turnover [database [nodalas|visas|viena|menesis]]  ("nodalas": the turnover by departments
// alone; "visas": the per-goods readings over every department alone; "viena": the month of one department
// with the per-goods base alone; "menesis": the month of all departments with the optimised base alone)
#include "../reportdata/ReportData.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "reports/turnover/ApgrozijumaVaicajums.h"
#include "reports/turnover/PrApgrPaNodCrastelForm.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <cmath>
#include <span>

namespace {

constexpr int reizes = 3;

struct Rezultats {
    int rindas = 0, linijas = 0;
    // per goods item its closing quantity and money, to hold one reading to another
    QHash<int, std::pair<double, double>> beigas;
    // per goods item its branches' quantities added up as they come, unsigned, as the bare sums them
    QHash<int, double> daudzumi;
};

// How many goods items two readings give other closing figures for (or only one of them gives).
int atskiribas(const Rezultats& a, const Rezultats& b) {
    const auto cits = [](double x, double y) { return std::abs(x - y) > 0.0005 + 1e-9 * std::abs(y); };
    int n = 0;
    for (auto i = a.beigas.cbegin(); i != a.beigas.cend(); ++i) {
        const auto j = b.beigas.constFind(i.key());
        if (j == b.beigas.cend() || cits(i->first, j->first) || cits(i->second, j->second)) ++n;
    }
    for (auto j = b.beigas.cbegin(); j != b.beigas.cend(); ++j)
        if (!a.beigas.contains(j.key())) ++n;
    return n;
}

// Ours with the per-goods base beside the same query reading the movements before the period from the
// document lines, as it did before the stock ledger: once, untimed, every goods item's figures.
void salidzinatArRindam(const char* nosaukums, const Rezultats& musu,
                        const std::function<Rezultats(const SakumaBaze&)>& lasit) {
    SakumaBaze b;
    b.optimizets = false;
    b.noDokumentiem = true;
    QElapsedTimer t;
    t.start();
    const Rezultats vecais = lasit(b);
    std::printf("  %s: the document lines' reading took %.0f ms; %d of %d goods items differ from the "
                "ledger's\n",
                nosaukums, t.nsecsElapsed() / 1e6, atskiribas(musu, vecais), int(vecais.beigas.size()));
    std::fflush(stdout);
}

// The rows as the forms read them: through a data set that folds each goods item's branch rows as
// they come (LasitApgrozijumu), or the one statement where the forms read that.
struct Lasijums {
    db::DataSet ds;
    Lasijums(db::Connection& c, const ApgrozijumaPieprasijums& p, const SakumaBaze& b) : ds(c) {
        const ApgrozijumaSql sql = ApgrozijumaVaicajums(p, b);
        // BENCH_PLAN=1: each reading's statement and plan, once
        static QSet<QString> paraditi;
        if (qEnvironmentVariableIsSet("BENCH_PLAN") && !paraditi.contains(sql.teksts)) {
            paraditi.insert(sql.teksts);
            db::Query q(c, sql.teksts);
            q.setParams(sql.parametri);
            std::printf("%s\n%s\n", qPrintable(sql.teksts), qPrintable(q.plan()));
        }
        ds.setSelectSql(sql.teksts);
        for (const auto& [n, v] : sql.parametri.items())
            ds.setParam(n, v);
        // in a read-only snapshot of its own, as a report form reads
        if (ApgrozijumuLasitSalocot(p, b))
            ds.loadRows = [&c, p, b](std::vector<db::FieldDef>& l, std::vector<std::vector<db::Value>>& r) {
                const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                LasitApgrozijumu(c, tr.get(), p, b, l, r);
            };
        ds.open();
        ds.fetchAll();
    }
};

// The report's reading: every row fetched and folded into its goods item's line.
Rezultats atskaite(db::Connection& c, const ApgrozijumaPieprasijums& p, const SakumaBaze& b) {
    Lasijums l(c, p, b);
    db::DataSet& q = l.ds;
    QHash<int, ApgrozijumaKolonnas> linijas;
    Rezultats r;
    for (q.first(); !q.eof(); q.next()) {
        ++r.rindas;
        const double litraza = q.field(u"LITRAZA").asDouble(), svars = q.field(u"BRUTOSVARS").asDouble();
        const int prece = q.field(u"ISPRECE").asInt();
        linijas[prece] += SalocitRindu(q, true, [&](int f, double d, double s) {
            return SalocitApgrozijumu(f, d, s, litraza, svars, 0);
        });
        double& daudzums = r.daudzumi[prece];
        for (int f = 1; f <= ApgrozijumaZari; ++f)
            daudzums += q.field(ApgrozijumaDaudzums(f)).asDouble();
    }
    r.linijas = linijas.size();
    for (auto i = linijas.cbegin(); i != linijas.cend(); ++i)
        r.beigas[i.key()] = {i->BEIG_ATLIK, i->S_BEIG_ATLIK};
    return r;
}

// A form's query read and folded by its own folding; rows and lines.
Rezultats formasLasisana(db::Connection& c, const ApgrozijumaPieprasijums& p, const SakumaBaze& b) {
    Lasijums l(c, p, b);
    db::DataSet& q = l.ds;
    QHash<int, std::pair<double, double>> linijas;
    Rezultats r;
    for (q.first(); !q.eof(); q.next()) {
        ++r.rindas;
        auto& l = linijas[q.field(u"ISPRECE").asInt()];
        if (p.TikaiDaudzumi) {
            l.first += SalocitRindu(q, false, [](int f, double d, double) {
                           return SalocitAtlikumam(f, d);
                       }).BEIG_ATLIK;
        } else {
            const ApgrozijumaKolonnas k = SalocitRindu(q, true, SalocitSummarai);
            l.first += k.BEIG_ATLIK, l.second += k.S_BEIG_ATLIK;
        }
    }
    r.linijas = linijas.size();
    r.beigas = linijas;
    return r;
}

// The turnover by departments' bare reading: the period's receipts and sales per goods item, and per
// department every movement line of the goods up to the period's end summed per goods item.
int bareParNodalam(db::Connection& c, const QDate& no, const QDate& lidz, const QList<int>& nodalas,
                   const QString& grupas) {
    int n = 0;
    const auto lasit = [&](const QString& sql, bool arNo) {
        db::Query q(c, sql);
        if (arNo) q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
        q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
        for (q.open(); !q.eof(); q.next())
            ++n;
    };
    QStringList nod;
    for (const int k : nodalas)
        nod << QString::number(k);
    const QString inNod = nod.join(QLatin1Char(','));
    lasit(QStringLiteral(
              "SELECT L.ISPRECE, SUM(L.DAUDZUMS), SUM(L.CENA*L.DAUDZUMS) FROM O_PAVADZ H JOIN O_PRECE L ON "
              "L.ISPAVADZ = H.ISN + 0 WHERE H.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ AND H.ISNODALA IN (%1) "
              "GROUP BY L.ISPRECE")
              .arg(inNod),
          true);
    lasit(QStringLiteral(
              "SELECT L.ISPRECE, SUM(L.DAUDZUMS), SUM(L.CENA*L.DAUDZUMS) FROM O_PAVOUT H JOIN O_PRCOUT L ON "
              "L.ISPAVOUT = H.ISN + 0 WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND H.ISNODALA IN (%1) "
              "GROUP BY L.ISPRECE")
              .arg(inNod),
          true);
    for (const int k : nodalas)
        lasit(
            QStringLiteral(
                "SELECT X.ISPRECE, SUM(X.D) FROM (SELECT L.ISPRECE, L.DAUDZUMS D FROM O_PAVADZ H JOIN "
                "O_PRECE L ON "
                "L.ISPAVADZ = H.ISN + 0 WHERE H.ISNODALA = %1 AND H.DAT_SANEM <= :DAT_LIDZ UNION ALL SELECT "
                "L.ISPRECE, -L.DAUDZUMS FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN + 0 WHERE "
                "H.ISNODALA "
                "= %1 AND H.DATUMS <= :DAT_LIDZ UNION ALL SELECT L.ISPRECE, L.DAUDZUMS FROM O_PARPAV H JOIN "
                "O_PARPRC L ON L.ISPARVPAV = H.ISN + 0 WHERE H.ISNODALAUZ = %1 AND H.DATUMS <= :DAT_LIDZ "
                "UNION ALL "
                "SELECT L.ISPRECE, -L.DAUDZUMS FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN + 0 "
                "WHERE "
                "H.ISNODALANO = %1 AND H.DATUMS <= :DAT_LIDZ) X JOIN N_KLPREC K ON K.ISN = X.ISPRECE WHERE "
                "K.ISPRGRUPA IN (%2) GROUP BY X.ISPRECE")
                .arg(k)
                .arg(grupas),
            false);
    return n;
}

// The optimised base's ranges read bare: per branch the lines after the base's act summed per goods item
// over header, lines and department, and the base act's counts, those sums added up per goods item, each
// item named once and the rows ordered; into `daudzumi` each goods item's quantity.
int bare(db::Connection& c, const ApgrozijumaPieprasijums& p, const SakumaBaze& b, int nodala,
         QHash<int, double>* daudzumi = nullptr) {
    struct Zars {
        const char *galva, *rindas, *saite, *datums, *nodala, *summa, *papild;
    };
    const Zars zari[] = {
        {"O_PAVADZ", "O_PRECE", "ISPAVADZ", "DAT_SANEM", "ISNODALA",
         "L.CENA*L.DAUDZUMS*(1+L.NODOKLIS/100.00)", ""},
        {"O_PAVOUT", "O_PRCOUT", "ISPAVOUT", "DATUMS", "ISNODALA",
         "L.DAUDZUMS*L.IEP_CENA*(1+L.NODOKLIS/100.0)", ""},
        {"O_ATGPAV", "O_ATGPRC", "ISATGPAV", "DATUMS", "ISNODALA", "L.DAUDZUMS*L.IEP_CENA",
         " AND H.FROM_WHAT = 1"},
        {"O_ATGPAV", "O_ATGPRC", "ISATGPAV", "DATUMS", "ISNODALA", "L.DAUDZUMS*L.IEP_CENA",
         " AND H.FROM_WHAT = 2"},
        {"O_PARPAV", "O_PARPRC", "ISPARVPAV", "DATUMS", "ISNODALAUZ", "L.CENA*L.DAUDZUMS", ""},
        {"O_PARPAV", "O_PARPRC", "ISPARVPAV", "DATUMS", "ISNODALANO", "L.CENA*L.DAUDZUMS", ""},
    };
    QStringList dalas;
    const QString pirms = QStringLiteral("H.%1 < :DAT_NO AND H.%1 > :PEDATLDAT");
    for (const Zars& z : zari)
        for (const QString& diapazons : {pirms, QStringLiteral("H.%1 >= :DAT_NO AND H.%1 <= :DAT_LIDZ")}) {
            QString s = QStringLiteral(
                            "SELECT L.ISPRECE P, SUM(L.DAUDZUMS) D, SUM(%1) S FROM %2 H JOIN %3 L ON L.%4 = "
                            "H.ISN + 0 JOIN N_DEPART ON N_DEPART.ISN = H.%5 + 0 WHERE ")
                            .arg(QLatin1String(z.summa), QLatin1String(z.galva), QLatin1String(z.rindas),
                                 QLatin1String(z.saite), QLatin1String(z.nodala)) +
                        diapazons.arg(QLatin1String(z.datums)) + QLatin1String(z.papild);
            if (nodala) s += QStringLiteral(" AND H.%1 = %2").arg(QLatin1String(z.nodala)).arg(nodala);
            dalas << s + QStringLiteral(" GROUP BY L.ISPRECE");
        }
    for (const char* d : {"PEDATLDAT", "DAT_LIDZ"}) {
        QString s = QStringLiteral(
            "SELECT L.ISPRECE P, SUM(L.DAUDZUMS) D, SUM(L.DAUDZUMS*L.IEP_CENA) S FROM O_PRATL_PAV "
            "H JOIN O_PRATL_PRC L ON L.ISPRATLPAV = H.ISN + 0 WHERE ");
        s += QStringLiteral("H.DATUMS = :%1").arg(QLatin1String(d));
        if (nodala) s += QStringLiteral(" AND H.ISNODALA = %1").arg(nodala);
        dalas << s + QStringLiteral(" GROUP BY L.ISPRECE");
    }
    // summed per goods item, then named once per item from its card and group, ordered by article
    // and name as the report is
    db::Query q(c, QStringLiteral("SELECT K.ARTIKULS, K.GNOS, K.LITRAZA, K.BRUTOSVARS, Y.P, Y.D, Y.S FROM "
                                  "(SELECT P, SUM(D) D, SUM(S) S FROM (") +
                       dalas.join(QStringLiteral(" UNION ALL ")) +
                       QStringLiteral(") GROUP BY P) Y JOIN N_KLPREC K ON K.ISN = Y.P JOIN N_PRGRUP G ON "
                                      "G.ISN = K.ISPRGRUPA + 0 ORDER BY 1, 2, 3, 4, 5"));
    q.setParam(u"DAT_NO", QDateTime(p.DatNo, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(p.DatLidz, QTime(0, 0)));
    q.setParam(u"PEDATLDAT", QDateTime(b.datums, QTime(0, 0)));
    QHash<int, std::pair<double, double>> preces;
    for (q.open(); !q.eof(); q.next()) {
        auto& v = preces[q.field(u"P").asInt()];
        v.first += q.field(u"D").asDouble(), v.second += q.field(u"S").asDouble();
    }
    if (daudzumi)
        for (auto i = preces.cbegin(); i != preces.cend(); ++i)
            (*daudzumi)[i.key()] = i->first;
    return int(preces.size());
}

// The per-goods base read bare, acts and all: each goods item's latest stock-taking act before the
// period in each department, its counts there, and every line of the department up to the period's
// end less those up to that act; summed per goods item, each item named once and the rows ordered.
// Into `beigas` each goods item's closing quantity and money (the act's counts at their purchase
// value with the card's VAT, the lines at each branch's money with their own).
int bareParPrecem(db::Connection& c, const ApgrozijumaPieprasijums& p, int nodala,
                  QHash<int, std::pair<double, double>>* beigas = nullptr) {
    struct Zars {
        const char *galva, *rindas, *saite, *datums, *nodala, *summa, *papild;
        int zime;
    };
    const Zars zari[] = {
        {"O_PAVADZ", "O_PRECE", "ISPAVADZ", "DAT_SANEM", "ISNODALA",
         "L.CENA*L.DAUDZUMS*(1+COALESCE(L.NODOKLIS,0)/100.00)*(1+COALESCE(L.ATLAIDE,0)/100.00)", "", 1},
        {"O_PAVOUT", "O_PRCOUT", "ISPAVOUT", "DATUMS", "ISNODALA",
         "L.DAUDZUMS*L.IEP_CENA*(1+COALESCE(L.NODOKLIS,0)/100.0)", "", -1},
        {"O_ATGPAV", "O_ATGPRC", "ISATGPAV", "DATUMS", "ISNODALA",
         "L.DAUDZUMS*L.CENA*(1+COALESCE(L.NODOKLIS,0)/100.0)*(1+COALESCE(L.PIECENOJ,0)/100)",
         " AND H.FROM_WHAT = 1", -1},
        {"O_ATGPAV", "O_ATGPRC", "ISATGPAV", "DATUMS", "ISNODALA",
         "L.DAUDZUMS*L.IEP_CENA*(1+COALESCE(L.NODOKLIS,0)/100.0)", " AND H.FROM_WHAT = 2", 1},
        {"O_PARPAV", "O_PARPRC", "ISPARVPAV", "DATUMS", "ISNODALAUZ",
         "L.CENA*L.DAUDZUMS*(1+COALESCE(L.NODOKLIS,0)/100.00)", "", 1},
        {"O_PARPAV", "O_PARPRC", "ISPARVPAV", "DATUMS", "ISNODALANO",
         "L.CENA*L.DAUDZUMS*(1+COALESCE(L.NODOKLIS,0)/100.00)", "", -1},
    };
    // each goods item's (and department's) latest act before the period
    const QString akti =
        QStringLiteral(
            "SELECT L.ISPRECE, A.ISNODALA, MAX(A.DATUMS) AKTS FROM O_PRATL_PAV A JOIN O_PRATL_PRC L "
            "ON L.ISPRATLPAV = A.ISN + 0 WHERE A.DATUMS < :DAT_NO") +
        (nodala ? QStringLiteral(" AND A.ISNODALA = %1").arg(nodala) : QString()) +
        QStringLiteral(" GROUP BY 1, 2");
    QStringList dalas;
    for (const Zars& z : zari) {
        const QString zime = z.zime < 0 ? QStringLiteral("-") : QString(),
                      atpakal = z.zime < 0 ? QString() : QStringLiteral("-");
        const QString nod =
            nodala ? QStringLiteral(" AND H.%1 = %2").arg(QLatin1String(z.nodala)).arg(nodala) : QString();
        // every line up to the period's end ...
        dalas << QStringLiteral(
                     "SELECT L.ISPRECE P, %1SUM(L.DAUDZUMS) D, %1SUM(%2) S, 0 SA FROM %3 H JOIN %4 L "
                     "ON L.%5 = H.ISN + 0 WHERE H.%6 <= :DAT_LIDZ%7%8 GROUP BY 1")
                     .arg(zime, QLatin1String(z.summa), QLatin1String(z.galva), QLatin1String(z.rindas),
                          QLatin1String(z.saite), QLatin1String(z.datums), nod, QLatin1String(z.papild));
        // ... less those up to the goods item's latest act in the department
        dalas << QStringLiteral(
                     "SELECT L.ISPRECE P, %1SUM(L.DAUDZUMS) D, %1SUM(%2) S, 0 SA FROM (%3) X JOIN %4 L "
                     "ON L.ISPRECE = X.ISPRECE JOIN %5 H ON H.ISN = L.%6 AND H.%7 = X.ISNODALA WHERE "
                     "H.%8 <= X.AKTS%9 GROUP BY 1")
                     .arg(atpakal, QLatin1String(z.summa), akti, QLatin1String(z.rindas),
                          QLatin1String(z.galva), QLatin1String(z.saite), QLatin1String(z.nodala),
                          QLatin1String(z.datums), QLatin1String(z.papild));
    }
    // the counts of every act of the goods item at its latest act's time in the department
    dalas << QStringLiteral(
                 "SELECT L.ISPRECE P, SUM(L.DAUDZUMS) D, 0 S, SUM(L.DAUDZUMS*L.IEP_CENA) SA FROM (%1) X "
                 "JOIN O_PRATL_PAV A ON A.ISNODALA = X.ISNODALA AND A.DATUMS = X.AKTS JOIN O_PRATL_PRC L "
                 "ON L.ISPRATLPAV = A.ISN + 0 AND L.ISPRECE = X.ISPRECE GROUP BY 1")
                 .arg(akti);
    db::Query q(c, QStringLiteral("SELECT K.ARTIKULS, K.GNOS, K.LITRAZA, K.BRUTOSVARS, Y.P, Y.D, Y.S, Y.SA, "
                                  "K.NODOKLIS FROM (SELECT P, SUM(D) D, SUM(S) S, SUM(SA) SA FROM (") +
                       dalas.join(QStringLiteral(" UNION ALL ")) +
                       QStringLiteral(") GROUP BY P) Y JOIN N_KLPREC K ON K.ISN = Y.P JOIN N_PRGRUP G ON "
                                      "G.ISN = K.ISPRGRUPA + 0 ORDER BY 1, 2, 3, 4, 5"));
    q.setParam(u"DAT_NO", QDateTime(p.DatNo, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(p.DatLidz, QTime(0, 0)));
    int n = 0;
    for (q.open(); !q.eof(); q.next(), ++n)
        if (beigas)
            (*beigas)[q.field(4).asInt()] = {q.field(5).asDouble(),
                                             q.field(6).asDouble() +
                                                 q.field(7).asDouble() * (1 + q.field(8).asDouble() / 100.0)};
    return n;
}

// How many goods items a reading gives other closing quantities (and money, unless `arNaudu` is false)
// than the bare's; a goods item only one of them gives stands at nought in the other.
int beiguAtskiribas(const Rezultats& musu, const QHash<int, std::pair<double, double>>& bare, bool arNaudu,
                    QString* pirma) {
    const auto cits = [](double x, double y) { return std::abs(x - y) > 0.0005 + 1e-9 * std::abs(y); };
    int n = 0;
    const auto salidzinat = [&](int prece, std::pair<double, double> a, std::pair<double, double> b) {
        if (!cits(a.first, b.first) && (!arNaudu || !cits(a.second, b.second))) return;
        if (!n++ && pirma)
            *pirma = QStringLiteral("goods item %1: ours %2 / %3, bare %4 / %5")
                         .arg(prece)
                         .arg(a.first)
                         .arg(a.second)
                         .arg(b.first)
                         .arg(b.second);
    };
    for (auto i = musu.beigas.cbegin(); i != musu.beigas.cend(); ++i)
        salidzinat(i.key(), *i, bare.value(i.key()));
    for (auto j = bare.cbegin(); j != bare.cend(); ++j)
        if (!musu.beigas.contains(j.key())) salidzinat(j.key(), {}, *j);
    return n;
}

// Stops the bench unless every goods item's closing figures are the bare's.
void parbauditBeigas(const char* nosaukums, const Rezultats& musu,
                     const QHash<int, std::pair<double, double>>& bare, bool arNaudu) {
    QString pirma;
    if (const int n = beiguAtskiribas(musu, bare, arNaudu, &pirma))
        throw std::runtime_error(std::string(nosaukums) + ": " + std::to_string(n) +
                                 " goods items' closing figures differ from the bare's, first " +
                                 pirma.toStdString());
    std::printf("  every goods item's closing %s equal to the bare's (%d items)\n",
                arNaudu ? "quantity and money" : "quantity", int(bare.size()));
}

// The optimised base reads the same lines as the bare: each goods item's branch quantities, added up
// unsigned, are the bare's. How many goods items differ (or only one side gives).
int daudzumuAtskiribas(const QHash<int, double>& musu, const QHash<int, double>& bare) {
    int n = 0;
    for (auto i = musu.cbegin(); i != musu.cend(); ++i)
        if (std::abs(i.value() - bare.value(i.key(), std::nan(""))) > 0.0005 || !bare.contains(i.key())) ++n;
    for (auto i = bare.cbegin(); i != bare.cend(); ++i)
        if (!musu.contains(i.key())) ++n;
    return n;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        struct Gadijums {
            const char* nosaukums;
            QDate no, lidz;
            int nodala;
        } const gadijumi[] = {
            {"month x one department", {2024, 6, 1}, {2024, 6, 30}, atskaisuDati::pirmaNodala},
            {"month x all departments", {2024, 6, 1}, {2024, 6, 30}, 0},
            {"year x all departments", {2024, 1, 1}, {2024, 12, 31}, 0},
        };
        const bool tikaiNodalas = argc > 2 && QLatin1String(argv[2]) == QLatin1String("nodalas");
        // "visas": only the per-goods readings over every department (the turnover, the journal, the
        // act and summary forms), without the turnover by departments
        const bool tikaiVisas = argc > 2 && QLatin1String(argv[2]) == QLatin1String("visas");
        // "viena": only the month of one department, per-goods base
        const bool tikaiViena = argc > 2 && QLatin1String(argv[2]) == QLatin1String("viena");
        // "menesis": only the month of all departments, optimised base
        const bool tikaiMenesis = argc > 2 && QLatin1String(argv[2]) == QLatin1String("menesis");
        // ZOVADE_BENCH_BEZ_RINDAM=1 leaves out the untimed reading from the document lines (minutes at
        // full scale)
        const bool arParbaudi = !qEnvironmentVariableIsSet("ZOVADE_BENCH_BEZ_RINDAM");
        for (const Gadijums& g :
             tikaiNodalas ? std::span<const Gadijums>() : std::span<const Gadijums>(gadijumi))
            for (const bool optimizets : {true, false}) {
                if (tikaiVisas && (optimizets || g.nodala)) continue;
                if (tikaiViena && (optimizets || !g.nodala)) continue;
                if (tikaiMenesis && (!optimizets || g.nodala || g.lidz.month() != g.no.month())) continue;
                ApgrozijumaPieprasijums p;
                p.DatNo = g.no;
                p.DatLidz = g.lidz;
                if (g.nodala) {
                    p.NodalasWhere.add("ISNODALA", db::Op::Equal, {g.nodala});
                    p.NodalaNoWhere.add("ISNODALANO", db::Op::Equal, {g.nodala});
                    p.NodalaUzWhere.add("ISNODALAUZ", db::Op::Equal, {g.nodala});
                }
                SakumaBaze b;
                b.optimizets = optimizets;
                b.datums = QDate(2023, 12, 31);
                Rezultats r;
                int bareRindas = 0;
                const auto bareLasit = [&] {
                    return optimizets ? bare(c, p, b, g.nodala) : bareParPrecem(c, p, g.nodala);
                };
                if (!optimizets) {
                    // before timing, one run of each side and every goods item's closing figures compared
                    QHash<int, std::pair<double, double>> beigas;
                    bareParPrecem(c, p, g.nodala, &beigas);
                    parbauditBeigas(g.nosaukums, atskaite(c, p, b), beigas, true);
                }
                const AbuLaiki l = laiki(
                    reizes, [&] { r = atskaite(c, p, b); }, [&] { bareRindas = bareLasit(); });
                std::printf(
                    "%s, %s: %d rows folded into %d lines in %.0f / %.0f ms (min / median); bare "
                    "per-goods sums of %d goods %.0f / %.0f ms; ratio of medians %.2f (target at most 2)\n",
                    g.nosaukums, optimizets ? "optimised base" : "per-goods base", r.rindas, r.linijas,
                    l.minA, l.medA, bareRindas, l.minB, l.medB, l.medA / l.medB);
                if (optimizets) {
                    QHash<int, double> bareDaudzumi;
                    bare(c, p, b, g.nodala, &bareDaudzumi);
                    const int atskiras = daudzumuAtskiribas(r.daudzumi, bareDaudzumi);
                    if (atskiras)
                        throw std::runtime_error(std::to_string(atskiras) +
                                                 " goods items' quantities differ from the bare's");
                    std::printf("  every goods item's quantities equal to the bare's (%d items)\n",
                                int(bareDaudzumi.size()));
                }
                std::fflush(stdout);
                if (!optimizets && arParbaudi)
                    salidzinatArRindam(g.nosaukums, r,
                                       [&](const SakumaBaze& v) { return atskaite(c, p, v); });
            }

        struct Forma {
            const char* nosaukums;
            QDate no, lidz;
            std::function<void(ApgrozijumaPieprasijums&)> izvele;
        } const formas[] = {
            {"balances journal, per goods, year",
             {2024, 1, 1},
             {2024, 12, 31},
             [](ApgrozijumaPieprasijums& p) { p.TikaiDaudzumi = true; }},
            {"inventory act at 30.06.2024, all history",
             {2024, 6, 30},
             {2024, 6, 30},
             [](ApgrozijumaPieprasijums& p) { p.AktaForma = true; }},
            {"summary form, month",
             {2024, 6, 1},
             {2024, 6, 30},
             [](ApgrozijumaPieprasijums& p) { p.SummaraForma = true; }},
        };
        if (tikaiViena || tikaiMenesis) return;
        for (const Forma& f : tikaiNodalas ? std::span<const Forma>() : std::span<const Forma>(formas)) {
            ApgrozijumaPieprasijums p;
            p.DatNo = f.no;
            p.DatLidz = f.lidz;
            f.izvele(p);
            SakumaBaze b;
            b.optimizets = false;
            Rezultats r;
            int bareRindas = 0;
            {
                // the forms' money takes bases of their own: their closing quantities compared
                QHash<int, std::pair<double, double>> beigas;
                bareParPrecem(c, p, 0, &beigas);
                parbauditBeigas(f.nosaukums, formasLasisana(c, p, b), beigas, false);
            }
            const AbuLaiki l = laiki(
                reizes, [&] { r = formasLasisana(c, p, b); }, [&] { bareRindas = bareParPrecem(c, p, 0); });
            std::printf("%s: %d rows into %d lines in %.0f / %.0f ms; bare per-goods sums of %d goods %.0f / "
                        "%.0f ms; "
                        "ratio of medians %.2f (target at most 2)\n",
                        f.nosaukums, r.rindas, r.linijas, l.minA, l.medA, bareRindas, l.minB, l.medB,
                        l.medA / l.medB);
            std::fflush(stdout);
            if (arParbaudi)
                salidzinatArRindam(f.nosaukums, r,
                                   [&](const SakumaBaze& v) { return formasLasisana(c, p, v); });
        }

        if (tikaiVisas) return;
        // the turnover by departments, prepared whole as its preview would
        TPrApgrPaNodCrastel* forma = new TPrApgrPaNodCrastel(c);
        const QDate no(2024, 1, 1), lidz(2024, 12, 31);
        QList<int> nodalas;
        std::vector<db::Value> atslegas, grupuAtslegas;
        QStringList grupas;
        for (int i = 0; i < 5; ++i) {
            nodalas << atskaisuDati::pirmaNodala + i;
            atslegas.push_back(atskaisuDati::pirmaNodala + i);
            grupuAtslegas.push_back(atskaisuDati::pirmaGrupa + i);
            grupas << QString::number(atskaisuDati::pirmaGrupa + i);
        }
        forma->UzstaditPeriodu(no, lidz);
        forma->UzstaditNosacijumu(QStringLiteral("NodalasWhere"),
                                  db::Condition().add("ISNODALA", db::Op::In, atslegas));
        forma->UzstaditNosacijumu(QStringLiteral("NodalasIsnWhere"),
                                  db::Condition().add("ISN", db::Op::In, atslegas));
        forma->UzstaditNosacijumu(QStringLiteral("PrecuGrupasWhere"),
                                  db::Condition().add("ISPRGRUPA", db::Op::In, grupuAtslegas));
        int lapas = 0, bareRindas = 0;
        const AbuLaiki l = laiki(
            reizes, [&] { lapas = int(forma->QuickRep1.prepare().pages.size()); },
            [&] { bareRindas = bareParNodalam(c, no, lidz, nodalas, grupas.join(QLatin1Char(','))); });
        std::printf(
            "turnover by departments, year x 5 departments x 5,000 goods: %d goods, %d pages in %.0f / %.0f "
            "ms; bare reads (%d rows) %.0f / %.0f ms; ratio of medians %.2f (target at most 2)\n",
            int(forma->Rindas().size()), lapas, l.minA, l.medA, bareRindas, l.minB, l.medB, l.medA / l.medB);
        delete forma;
    });
}
