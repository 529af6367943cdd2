// The fold of the stock ledger's month and year sums over the report data set, each round from the sums
// as the saves write them (a month row and a year row per ledger row, no balance rows), on a copy of its
// own of the data set:
// - the database's fold of one key at a time (ZV_KUSTIBU_SALOKT through SalocitKustibas: the data
//   set's closing step, the current-stock optimisation's end, and the fallback of the fold by set);
// - the fold by set of every key at once (SalocitKustibasKopa: a job's end that shows no progress);
// - the fold by set a run of goods keys at a time with progress (the data reduction's closing fold,
//   the synchronisation's), and of a list of goods keys (the cost prices' period goods, a merge's items:
//   here every goods item);
// each beside a bare that folds the same rows by plain set statements. Every side's figures (the rows
// left in each table, their sums and the rows folded) checked equal to the bare's at their stored scale,
// the first figure apart stopping the bench, naming it; the sides in turn,
// the first moving on each round; medians. Also the time per row folded, for the fold's growth.
// bench_stock_fold [database] (the data set, ZOVADE_REPORTDATA_SCALE as for bench_reportdata;
// ZOVADE_FOLD_ROUNDS the rounds, 3 unless set)
#include "../reportdata/ReportData.h"
#include "common/stock/KustibuSalocisana.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace {

// Each sum table, its value columns.
struct Tabula {
    const char* vards;
    const char* summas;
};
const Tabula kTabulas[] = {
    {"O_KUSTIBU_MENESI", "DAUDZUMS, IEP_SUMMA, PARD_SUMMA"},
    {"O_KUSTIBU_GADI", "SKAITS, DAUDZUMS, IEP_SUMMA, PARD_SUMMA, CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN"},
    {"O_KUSTIBU_LIDZ", "SKAITS, DAUDZUMS, IEP_SUMMA, PARD_SUMMA, CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN"},
};

void izpilditVisus(db::Connection& c, const QStringList& sql, const db::Params& p = {}) {
    auto tr = c.newTransaction();
    for (const QString& s : sql) {
        db::Query q(c, s, tr.get());
        if (s.contains(QLatin1String(":B"))) q.setParams(p);
        q.exec();
    }
    tr->commit();
}

// The sums as the saves write them, the old versions collected before the fold meets them.
void izklat(db::Connection& c) {
    izpilditVisus(c,
                  {QStringLiteral("DELETE FROM O_KUSTIBU_LIDZ"), QStringLiteral("DELETE FROM O_KUSTIBU_GADI"),
                   QStringLiteral("DELETE FROM O_KUSTIBU_MENESI")});
    izpilditVisus(
        c,
        {QStringLiteral("INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, "
                        "DAUDZUMS, IEP_SUMMA, PARD_SUMMA) SELECT ISPRECE, ISNODALA, ZV_MENESIS(DATUMS), "
                        "NELEGALIZ, ISSERTIF, DAUDZUMS, IEP_SUMMA, PARD_SUMMA FROM O_KUSTIBAS WHERE VEIDS "
                        "BETWEEN 1 AND 6"),
         QStringLiteral("INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS, "
                        "IEP_SUMMA, PARD_SUMMA, CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN) SELECT ISPRECE, "
                        "EXTRACT(YEAR FROM DATUMS), VEIDS, NELEGALIZ, 1, DAUDZUMS, IEP_SUMMA, PARD_SUMMA, "
                        "CENAS_SUMMA, IEP_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0), PARD_SUMMA * (1 + "
                        "COALESCE(NODOKLIS, 0) / 100.0), CENAS_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0) "
                        "FROM O_KUSTIBAS WHERE VEIDS BETWEEN 1 AND 6")});
    auto tr = c.newTransaction();
    for (const Tabula& t : kTabulas)
        db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t.vards)), {}, 0,
                        tr.get());
    tr->commit();
}

// The bare fold from the sums as izklat leaves them: the years before the newest as one balance row per
// goods item, kind and approval, marked; every month key and year key (per mark) of several rows as one
// row, none when it came to nothing. The rows folded.
int bare(db::Connection& c) {
    auto tr = c.newTransaction();
    const db::Value b =
        db::scalar<db::Value>(c, QStringLiteral("SELECT MAX(GADS) FROM O_KUSTIBU_GADI"), {}, {}, tr.get());
    const QString summas = QStringLiteral(
        "COALESCE(SUM(DAUDZUMS), 0), COALESCE(SUM(IEP_SUMMA), 0), COALESCE(SUM(PARD_SUMMA), 0), "
        "COALESCE(SUM(CENAS_SUMMA), 0), COALESCE(SUM(IEP_PVN), 0), COALESCE(SUM(PARD_PVN), 0), "
        "COALESCE(SUM(CENAS_PVN), 0)");
    const QString kolonnas =
        QStringLiteral("DAUDZUMS, IEP_SUMMA, PARD_SUMMA, CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN");
    const auto izpildit = [&](const QString& sql) {
        db::Query q(c, sql, tr.get());
        if (sql.contains(QLatin1String(":B"))) q.setParams({{"B", b}});
        q.exec();
        return q.rowsAffected();
    };
    izpildit(QStringLiteral("INSERT INTO O_KUSTIBU_LIDZ (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, %1) SELECT "
                            "ISPRECE, :B, VEIDS, NELEGALIZ, SUM(SKAITS), %2 FROM O_KUSTIBU_GADI WHERE GADS < "
                            ":B GROUP BY ISPRECE, VEIDS, NELEGALIZ")
                 .arg(kolonnas, summas));
    izpildit(QStringLiteral("UPDATE O_KUSTIBU_GADI SET IEKLAUTS = :B WHERE GADS < :B"));
    izpildit(QStringLiteral(
        "INSERT INTO ZV_SALOKT_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, RINDAS, DAUDZUMS, "
        "IEP_SUMMA, PARD_SUMMA) SELECT ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, COUNT(*), "
        "COALESCE(SUM(DAUDZUMS), 0), COALESCE(SUM(IEP_SUMMA), 0), COALESCE(SUM(PARD_SUMMA), 0) FROM "
        "O_KUSTIBU_MENESI GROUP BY 1, 2, 3, 4, 5 HAVING COUNT(*) > 1"));
    int n = izpildit(QStringLiteral(
        "DELETE FROM O_KUSTIBU_MENESI M WHERE EXISTS (SELECT 1 FROM ZV_SALOKT_MENESI S WHERE S.ISPRECE = "
        "M.ISPRECE AND S.ISNODALA = M.ISNODALA AND S.MENESIS = M.MENESIS AND S.NELEGALIZ = M.NELEGALIZ AND "
        "S.ISSERTIF = M.ISSERTIF)"));
    izpildit(QStringLiteral(
        "INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, DAUDZUMS, "
        "IEP_SUMMA, PARD_SUMMA) SELECT ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, DAUDZUMS, "
        "IEP_SUMMA, PARD_SUMMA FROM ZV_SALOKT_MENESI WHERE DAUDZUMS <> 0 OR IEP_SUMMA <> 0 OR PARD_SUMMA <> "
        "0"));
    izpildit(QStringLiteral("INSERT INTO ZV_SALOKT_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, IEKLAUTS, RINDAS, "
                            "SKAITS, %1) SELECT ISPRECE, GADS, VEIDS, NELEGALIZ, IEKLAUTS, COUNT(*), "
                            "SUM(SKAITS), %2 FROM O_KUSTIBU_GADI GROUP BY 1, 2, 3, 4, 5 HAVING COUNT(*) > 1")
                 .arg(kolonnas, summas));
    n += izpildit(QStringLiteral(
        "DELETE FROM O_KUSTIBU_GADI G WHERE EXISTS (SELECT 1 FROM ZV_SALOKT_GADI S WHERE S.ISPRECE = "
        "G.ISPRECE AND S.GADS = G.GADS AND S.VEIDS = G.VEIDS AND S.NELEGALIZ = G.NELEGALIZ AND S.IEKLAUTS "
        "IS NOT DISTINCT FROM G.IEKLAUTS)"));
    izpildit(QStringLiteral("INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, %1, "
                            "IEKLAUTS) SELECT ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, %1, IEKLAUTS FROM "
                            "ZV_SALOKT_GADI WHERE SKAITS <> 0")
                 .arg(kolonnas));
    tr->commit();
    return n;
}

// What a fold left: per table its rows, its keys of several rows and each value column's sum; and the
// rows it said it folded. Two sides agree on a figure where they differ by less than its stored scale's
// half unit: quantities three decimals, as the documents' quantity columns hold them
// (schema/dictionary), money the cent by the money rule, counts not at all. A sum of amounts with VAT
// may lie on a half cent, where rounding each side apart would split them by the noise of summing
// doubles in another order.
struct Skaitlis {
    QString vards;
    double v = 0;
    int zimes = 0; // decimals
    bool vienads(const Skaitlis& b) const {
        return zimes == 2 ? core::moneyCents(v - b.v) == 0 : core::roundHalfEven(v - b.v, zimes) == 0;
    }
};
struct Skaitli {
    std::vector<Skaitlis> v;
    QString teksts() const {
        QStringList t;
        for (const Skaitlis& x : v)
            t << QString::number(x.v, 'f', x.zimes);
        return t.join(QLatin1Char(' '));
    }
};

Skaitli skaitli(db::Connection& c, int salocitas) {
    Skaitli s;
    s.v.push_back({QStringLiteral("rows folded"), double(salocitas), 0});
    auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    for (const Tabula& t : kTabulas) {
        const QStringList kolonnas = QString::fromLatin1(t.summas).split(QStringLiteral(", "));
        QStringList summas;
        for (const QString& k : kolonnas)
            summas << QStringLiteral("SUM(%1)").arg(k);
        db::Query q(c,
                    QStringLiteral("SELECT COUNT(*), %1 FROM %2")
                        .arg(summas.join(QStringLiteral(", ")), QLatin1String(t.vards)),
                    tr.get());
        q.open();
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString k = i == 0 ? QStringLiteral("COUNT(*)") : summas[i - 1];
            const int zimes = i == 0 || kolonnas[i - 1] == QLatin1String("SKAITS") ? 0
                              : kolonnas[i - 1] == QLatin1String("DAUDZUMS")       ? 3
                                                                                   : 2;
            s.v.push_back({QLatin1String(t.vards) + QLatin1Char(' ') + k,
                           q.field(i).isNull() ? 0 : q.field(i).asDouble(), zimes});
        }
    }
    for (const auto& [tabula, atslega] :
         {std::pair{"O_KUSTIBU_MENESI", "ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF"},
          std::pair{"O_KUSTIBU_GADI", "ISPRECE, GADS, VEIDS, NELEGALIZ, IEKLAUTS"}})
        s.v.push_back({QLatin1String(tabula) + QStringLiteral(" keys of several rows"),
                       double(db::scalar<int>(c,
                                              QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 X FROM %1 GROUP "
                                                             "BY %2 HAVING COUNT(*) > 1)")
                                                  .arg(QLatin1String(tabula), QLatin1String(atslega)),
                                              {}, 0, tr.get())),
                       0});
    return s;
}

// The first figure `a` gives apart from the bare's `b`, named with both values; empty where all agree.
QString atskiras(const Skaitli& a, const Skaitli& b) {
    for (size_t i = 0; i < std::min(a.v.size(), b.v.size()); ++i)
        if (!a.v[i].vienads(b.v[i]))
            return QStringLiteral("%1: ours %2, bare %3")
                .arg(b.v[i].vards, QString::number(a.v[i].v, 'f', b.v[i].zimes),
                     QString::number(b.v[i].v, 'f', b.v[i].zimes));
    return a.v.size() == b.v.size() ? QString() : QStringLiteral("another number of figures");
}

struct Puse {
    const char* nosaukums;
    std::function<int(db::Connection&)> salocit;
};

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        const QString avots = atskaisuDati::cels(argc, argv);
        if (!QFileInfo::exists(avots)) atskaisuDati::atvert(argc, argv); // built when missing
        const int reizes = qEnvironmentVariableIsSet("ZOVADE_FOLD_ROUNDS")
                               ? std::max(1, qEnvironmentVariableIntValue("ZOVADE_FOLD_ROUNDS"))
                               : 3;
        // the bench writes: a copy of the data set, beside it, brought up to this program's schema
        QTemporaryDir mape(QFileInfo(avots).absolutePath() + QStringLiteral("/fold-XXXXXX"));
        db::ConnectParams p;
        p.database = mape.filePath(QStringLiteral("fold.fdb"));
        if (!QFile::copy(avots, p.database)) throw std::runtime_error("the data set was not copied");
        schema::upgradeDatabase(p);
        auto c = db::Connection::attach(p);
        const int rindas = [&] {
            auto tr = c->newTransaction();
            return db::scalar<int>(
                *c, QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE VEIDS BETWEEN 1 AND 6"), {}, 0,
                tr.get());
        }();
        std::printf("%d ledger rows of movements: as many month and year sum rows to fold\n", rindas);

        // the list a job hands the fold (the cost prices' period goods, a merge's two items): here every one
        const std::vector<int> preces = [&] {
            auto tr = c->newTransaction();
            std::vector<int> r;
            db::Query q(*c, QStringLiteral("SELECT ISN FROM N_KLPREC"), tr.get());
            for (q.open(); !q.eof(); q.next())
                r.push_back(q.field(0).asInt());
            return r;
        }();
        const std::vector<Puse> puses{
            {"database's fold of one key at a time",
             [](db::Connection& k) {
                 auto tr = k.newTransaction();
                 const int n = SalocitKustibas(k, tr.get());
                 tr->commit();
                 return n;
             }},
            {"by set, every key at once", [](db::Connection& k) { return SalocitKustibasKopa(k); }},
            {"by set, runs of goods keys with progress",
             [](db::Connection& k) { return SalocitKustibasKopa(k, std::nullopt, &ui::noProgress()); }},
            {"by set, a list of every goods item with progress",
             [&preces](db::Connection& k) { return SalocitKustibasKopa(k, preces, &ui::noProgress()); }},
        };
        std::vector<std::vector<double>> laiki(puses.size());
        std::vector<double> bareLaiki;
        Skaitli bareSk;
        std::vector<Skaitli> musuSk(puses.size());
        // each round every side in turn, the bare among them, the first moving on each round
        const size_t visas = puses.size() + 1;
        for (int k = 0; k < reizes; ++k)
            for (size_t j = 0; j < visas; ++j) {
                const size_t puse = (j + size_t(k)) % visas;
                izklat(*c);
                if (puse == puses.size()) {
                    int n = 0;
                    bareLaiki.push_back(sekundes([&] { n = bare(*c); }));
                    bareSk = skaitli(*c, n);
                } else {
                    int n = 0;
                    laiki[puse].push_back(sekundes([&] { n = puses[puse].salocit(*c); }));
                    musuSk[puse] = skaitli(*c, n);
                }
            }
        const double b = mediana(bareLaiki);
        for (size_t i = 0; i < puses.size(); ++i) {
            if (const QString kas = atskiras(musuSk[i], bareSk); !kas.isEmpty())
                throw std::runtime_error(QStringLiteral("%1 left other figures than the bare, first %2")
                                             .arg(QLatin1String(puses[i].nosaukums), kas)
                                             .toStdString());
            const double m = mediana(laiki[i]);
            std::printf("fold: %-42s %8.2f s, bare %8.2f s, %.2fx of medians; %d rows folded, %.1f us a "
                        "sum row (bare %.1f)\n",
                        puses[i].nosaukums, m, b, b > 0 ? m / b : 0.0, int(bareSk.v.front().v),
                        m * 1e6 / (2.0 * rindas), b * 1e6 / (2.0 * rindas));
        }
        std::printf("figures equal: %s\n", qPrintable(bareSk.teksts()));
    });
}
