// The hub's sales and gross-profit files, the sales report with quantity and weight and the sales and
// returns by goods window on the shared report data set (bench_reportdata), each beside bare SQL reading
// the same rows. For the files only (rolled back at the end, after the report and the window) the sales
// get 20 agents and the current stock 100,000 rows: 5,000 goods in each of the 20 departments.
// bench_report_clients [database [name part]]: with a name part only the lines whose name holds it run.
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "platform/ui/Grid.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "reports/atskzovade/AtskZovadeKlientuFaili.h"
#include "reports/goods/PrRealizDaudzSvarsSumForm.h"
#include "reports/goods/RealizUnAtgrPaPreceForm.h"

#include <QDateEdit>
#include <QDateTime>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int reizes = 3;

int lasit(db::Connection& c, const QString& sql, const QDate& no, const QDate& lidz) {
    db::Query q(c, sql);
    if (sql.contains(QLatin1String(":DAT_NO"))) q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
    if (sql.contains(QLatin1String(":DAT_LIDZ"))) q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
    int n = 0;
    for (q.open(); !q.eof(); q.next())
        ++n;
    return n;
}

int lasitVisus(db::Connection& c, const QStringList& sql, const QDate& no, const QDate& lidz) {
    int n = 0;
    for (const QString& s : sql)
        n += lasit(c, s, no, lidz);
    return n;
}

void izdrukat(const char* nosaukums, const AbuLaiki& l, const int& rindas) {
    std::printf(
        "%s: %.0f / %.0f ms (min / median); bare reads (%d rows) %.0f / %.0f ms; ratio of medians %.2f "
        "(target at most 2)\n",
        nosaukums, l.minA, l.medA, rindas, l.minB, l.medB, l.medA / l.medB);
}

// Times the file against its bare reads and prints the line, when the name filter lets it run.
void salidzinat(const char* nosaukums, const std::function<void()>& fails,
                const std::function<int()>& lasijumi) {
    if (!ietvert(nosaukums)) return;
    int rindas = 0;
    izdrukat(nosaukums, laiki(reizes, fails, [&] { rindas = lasijumi(); }), rindas);
}

// The sums of columns `no` .. `no` + `n` - 1 over every row of a statement of the period, and how many rows.
std::pair<std::vector<double>, int> summas(db::Connection& c, const QString& sql, int no, int n,
                                           const QDate& dNo, const QDate& dLidz) {
    std::vector<double> r(size_t(n), 0.0);
    db::Query q(c, sql);
    q.setParam(u"DAT_NO", QDateTime(dNo, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(dLidz, QTime(0, 0)));
    int rindas = 0;
    for (q.open(); !q.eof(); q.next(), ++rindas)
        for (int i = 0; i < n; ++i)
            r[size_t(i)] += q.field(no + i).asDouble();
    return {r, rindas};
}

// A file timed against a statement written by hand whose sums of its figures equal those of the
// report's own statement (checked once before the timing).
void salidzinatArRoku(const char* nosaukums, const std::function<void()>& fails, db::Connection& c,
                      const QString& formasSql, int formasNo, const QString& bareSql, int bareNo, int n,
                      const QDate& dNo, const QDate& dLidz) {
    if (!ietvert(nosaukums)) return;
    const std::vector<double> musu = summas(c, formasSql, formasNo, n, dNo, dLidz).first;
    const std::vector<double> pa = summas(c, bareSql, bareNo, n, dNo, dLidz).first;
    for (size_t i = 0; i < musu.size(); ++i)
        if (std::abs(musu[i] - pa[i]) > 1e-6 * std::max(1.0, std::abs(musu[i])))
            throw std::runtime_error(std::string(nosaukums) + ": the bare sums differ from the report's");
    int rindas = 0;
    const AbuLaiki l =
        laiki(reizes, fails, [&] { rindas = summas(c, bareSql, bareNo, n, dNo, dLidz).second; });
    // what the file adds to its own statement: the statement read alone, in turn with the bare side
    const auto [pasa, bare2] = medianas(
        reizes, [&] { summas(c, formasSql, formasNo, n, dNo, dLidz); },
        [&] { summas(c, bareSql, bareNo, n, dNo, dLidz); });
    std::printf("(bare by hand, the same sums; the report's own statement alone %.0f ms against %.0f) ", pasa,
                bare2);
    izdrukat(nosaukums, l, rindas);
}

// The month's sales lines summed by goods and client keys (and agent), unsorted, with the amount
// without VAT the files show.
QString pardosanaPaKlientiem(bool agenti) {
    return QStringLiteral(
               "SELECT %1L.ISPRECE, H.ISKLIENT, SUM(L.DAUDZUMS), SUM(L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / "
               "100) * L.DAUDZUMS * (1.00 + COALESCE(L.SKONTO_ATL, 0) / 100.00)) FROM O_PAVOUT H JOIN "
               "O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND "
               "H.ISKLIENT IN (SELECT ISN FROM N_KLIENT) AND L.ISPRECE IN (SELECT P.ISN FROM N_KLPREC P "
               "JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA)%2 GROUP BY %3")
        .arg(agenti ? QStringLiteral("H.ISAGENTS, ") : QString(),
             agenti ? QStringLiteral(" AND H.ISAGENTS IN (SELECT ISN FROM N_AGENTS)") : QString(),
             agenti ? QStringLiteral("1, 2, 3") : QStringLiteral("1, 2"));
}

const char* const kDaudzSvars = "sales with quantity and weight by client, June 2024";
const char* const kLogs = "sales and returns by goods window, June 2024";

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        const atskaisuDati::AtskaisuMape mape(true);
        const QDate jun1(2024, 6, 1), jun30(2024, 6, 30), jan1(2024, 1, 1), dec31(2024, 12, 31);
        BenchAtlase(argc, argv);
        int rindas = 0;
        if (ietvert(kDaudzSvars)) {
            std::unique_ptr<TPrRealizDaudzSvarsSum> f(new TPrRealizDaudzSvarsSum(c));
            f->UzstaditPeriodu(jun1, jun30);
            f->AtskaitesVeids = 1;
            f->QuickRep1.prepare();
            // the report's figures: quantity, gross weight and the two amounts over its rows
            const auto summas = [&](const QString& sql, int no) {
                std::array<double, 4> r{};
                db::Query q(c, sql);
                q.setParam(u"DAT_NO", QDateTime(jun1, QTime(0, 0)));
                q.setParam(u"DAT_LIDZ", QDateTime(jun30, QTime(0, 0)));
                int n = 0;
                for (q.open(); !q.eof(); q.next(), ++n)
                    for (int i = 0; i < 4; ++i)
                        r[size_t(i)] += q.field(no + i).asDouble();
                return std::pair{r, n};
            };
            // by hand: the sales lines of the month summed by client and goods keys, unsorted
            const QString bareSql = QStringLiteral(
                "SELECT H.ISKLIENT, L.ISPRECE, SUM(L.DAUDZUMS), SUM(P.BRUTOSVARS * L.DAUDZUMS), "
                "SUM(L.CENA * L.DAUDZUMS * (1 + COALESCE(L.NODOKLIS, 0) / 100) * (1 + COALESCE(L.PIECENOJ, "
                "0) / 100) * (1.00 + COALESCE(L.SKONTO_ATL, 0) / 100.00)), SUM(L.CENA * L.DAUDZUMS * (1 + "
                "COALESCE(L.PIECENOJ, 0) / 100) * (1.00 + COALESCE(L.SKONTO_ATL, 0) / 100.00)) FROM O_PAVOUT "
                "H "
                "JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE H.ISKLIENT "
                "IN (SELECT ISN FROM N_KLIENT) AND H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY 1, 2");
            const auto musu = summas(f->Vaicajums(), 3).first;
            const auto [pa, n] = summas(bareSql, 2);
            for (size_t i = 0; i < 4; ++i)
                if (std::abs(musu[i] - pa[i]) > 1e-6 * std::max(1.0, std::abs(musu[i])))
                    throw std::runtime_error("the bare sums of quantity and weight differ from the report's");
            int lapas = 0;
            const AbuLaiki l = laiki(
                reizes, [&] { lapas = int(f->QuickRep1.prepare().pages.size()); },
                [&] { rindas = summas(bareSql, 2).second; });
            std::printf("(%d pages; bare by hand, the same sums) ", lapas);
            izdrukat(kDaudzSvars, l, rindas);
        }
        if (ietvert(kLogs)) {
            TRealizUnAtgrPaPrece logs(nullptr);
            logs.DatumsNo->setDate(jun1);
            logs.DatumsLidz->setDate(jun30);
            RealizUnAtgrAtlase a;
            a.no = jun1;
            a.lidz = jun30;
            const QStringList sql = RealizUnAtgrVaicajumi(a);
            int sunas = 0;
            const AbuLaiki l = laiki(
                reizes,
                [&] {
                    logs.VeidotSarakstu();
                    db::DataSet& ds = *logs.qSaraksts;
                    sunas = 0;
                    // every cell worked out, as the grid shows them when scrolled through
                    const QAbstractItemModel& m = *logs.grdSaraksts->model();
                    ds.fetchAll();
                    for (int r = 0; r < m.rowCount(); ++r)
                        for (int k = 0; k < m.columnCount(); ++k, ++sunas)
                            (void)m.data(m.index(r, k)).toString();
                },
                [&] { rindas = lasitVisus(c, sql, jun1, jun30); });
            std::printf("(%d cells) ", sunas);
            izdrukat(kLogs, l, rindas);
        }
        // the report form's stopwatch commits the shared transaction: the additions come after it
        db::SaveScope tikaiSim(c); // never committed: the shared data set stays as it is
        const auto simulet = [&](const QString& sql) { c.executeImmediate(sql, &c.shared()); };
        simulet(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20) DO BEGIN "
                               "INSERT INTO N_AGENTS (ISN, GNOS) VALUES (900 + :I, 'Aģents ' || :I); "
                               "I = I + 1; END END"));
        simulet(QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = 900 + MOD(ISN, 20)"));
        simulet(atskaisuDati::tekosieAtlikumi(0));
        std::printf("stock rows %d\n", db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")));

        KlientuFailuPieprasijums men;
        men.no = jun1;
        men.lidz = jun30;
        KlientuFailuPieprasijums gads = men;
        gads.no = jan1;
        gads.lidz = dec31;
        gads.atgriesana = true;
        const QStringList vaicM = KlientuFailuVaicajumi(men), vaicG = KlientuFailuVaicajumi(gads);
        const QStringList bruto = BrutoDarbgramatuVaicajumi(men);

        salidzinatArRoku(
            "sales by goods and clients, June 2024 (3,000 clients)", [&] { RealizParPrecKlientCSV(c, men); },
            c, vaicM[0], 5, pardosanaPaKlientiem(false), 2, 2, jun1, jun30);
        salidzinatArRoku(
            "the same by 20 agents, June 2024", [&] { RealizParPrecKlientCSV2(c, men); }, c, vaicM[1], 7,
            pardosanaPaKlientiem(true), 3, 2, jun1, jun30);
        salidzinat(
            "gross profit by clients and months with returns, 2024",
            [&] { BrutPelnaKlientiPaMenesiemCSV(c, gads); }, [&] { return lasit(c, vaicG[2], jan1, dec31); });
        salidzinat(
            "gross profit by goods groups and suppliers workbook, June 2024, all departments",
            [&] { BrutPelnaVirselXLS(c, men); }, [&] { return lasitVisus(c, bruto.mid(0, 5), jun1, jun30); });
        salidzinat(
            "gross profit by departments with balances workbook, June 2024, 100,000 stock rows",
            [&] { BrutPelnaKestrovaXLSX(c, men); }, [&] { return lasitVisus(c, bruto.mid(5), jun1, jun30); });
    });
}
