// The files the goods reports hub writes itself, on the shared report data set (bench_reportdata), each
// beside bare SQL reading the rows of the same statements: the sales report for orders (10,000 goods, 20
// departments, 300 clients, June 2024), the sales workbook (2024), the transferred goods files (2024, the
// transfers grown to 100 departments and 1,000,000 lines) and the current balances rows (5,000 goods in
// each of 20 departments). The additions are rolled back at the end.
// bench_hub_files [database [name part]]: with a name part only the lines whose name holds it run, and
// the additions only the transfer and balance lines need are made for them alone.
#include "../PeakMemory.h"
#include "../reportdata/ReportData.h"
#include "common/output/Excelexport.h"
#include "common/output/Fword.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "reports/atskzovade/PardAtskaitePasutijumiem.h"
#include "reports/atskzovade/ParvietotsXlsx.h"
#include "reports/atskzovade/SalesXlsx.h"
#include "reports/atskzovade/TekAtlikDoc.h"
#include "reports/atskzovade/ZovadeParvietots.h"

#include <QTemporaryDir>

namespace {

constexpr int reizes = 3;
const char* const kPasutijumiem =
    "sales report for orders, June 2024 (10,000 goods, 20 departments, 300 clients)";
const char* const kSalesWorkbook = "sales workbook, 2024";
const char* const kParvNodalas = "transferred goods by departments, 2024";
const char* const kParvGrupas = "transferred goods by groups, 2024";
const char* const kParvPiegadataji = "transferred goods by suppliers, 2024";
const char* const kAtlikumi = "current balances document rows (100,000 stock rows)";

// Reads every row of the statements with the request's parameters bound by name.
int lasit(db::Connection& c, const QStringList& sql, const HubaFailuPieprasijums& p) {
    int n = 0;
    for (const QString& s : sql) {
        db::Query q(c, s);
        const QStringList vardi = q.paramNames();
        const auto diena = [](const QDate& d) { return QDateTime(d, QTime(0, 0)); };
        const std::pair<const char*, QDate> datumi[] = {{"DAT_NO", p.no},
                                                        {"DAT_LIDZ", p.lidz},
                                                        {"PAS_NO", p.pasutNo},
                                                        {"PAS_LIDZ", p.pasutLidz},
                                                        {"DATUMS", p.lidz}};
        for (const auto& [v, d] : datumi)
            if (vardi.contains(QString::fromLatin1(v))) q.setParam(QString::fromLatin1(v), diena(d));
        for (const auto& [cond, pref] :
             std::initializer_list<std::pair<const db::Condition*, const char*>>{{&p.nodalas, "ND"},
                                                                                 {&p.grupas, "GR"},
                                                                                 {&p.klienti, "KL"},
                                                                                 {&p.nodalasUz, "UZ"},
                                                                                 {&p.preces, "PR"}}) {
            // kept by name: the loop must not walk the items of a temporary that is gone
            const db::Params parametri = cond->params(QString::fromLatin1(pref));
            for (const auto& [v, x] : parametri.items())
                if (vardi.contains(v, Qt::CaseInsensitive)) q.setParam(v, x);
        }
        // the balances statement runs once per chosen department, as the report runs it
        std::vector<qint64> nodalas{0};
        if (vardi.contains(QStringLiteral("NODALA")) && !p.nodalas.isEmpty()) {
            nodalas.clear();
            for (int i = 0; i < atskaisuDati::nodalas; ++i)
                nodalas.push_back(atskaisuDati::pirmaNodala + i);
        }
        for (qint64 nodala : nodalas) {
            if (vardi.contains(QStringLiteral("NODALA"))) q.setParam(u"NODALA", nodala);
            for (q.open(); !q.eof(); q.next())
                ++n;
            q.close();
        }
    }
    return n;
}

// Times the file against its bare reads and prints the line, when the name filter lets it run.
void salidzinat(const char* nosaukums, const std::function<void()>& fails,
                const std::function<int()>& lasijumi) {
    if (!ietvert(nosaukums)) return;
    int rindas = 0;
    const AbuLaiki l = laiki(reizes, fails, [&] { rindas = lasijumi(); });
    std::printf(
        "%s: %.0f / %.0f ms (min / median); bare reads (%d rows) %.0f / %.0f ms; ratio of medians %.2f "
        "(target at most 2); peak memory %ld MB\n",
        nosaukums, l.minA, l.medA, rindas, l.minB, l.medB, l.medA / l.medB, peakRssKb() / 1024);
}

db::Condition virkne(const char* kolonna, int no, int skaits) {
    std::vector<db::Value> k;
    for (int i = 0; i < skaits; ++i)
        k.emplace_back(qint64(no + i));
    return db::Condition().add(QString::fromLatin1(kolonna), db::Op::In, k);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        const atskaisuDati::AtskaisuMape mape(true);

        db::SaveScope tikaiSim(c); // never committed: the shared data set stays as it is
        const auto simulet = [&](const QString& sql) { c.executeImmediate(sql, &c.shared()); };
        BenchAtlase(argc, argv);
        // the additions are for the lines other than the sales workbook
        bool papildinat = false;
        for (const char* n : {kPasutijumiem, kParvNodalas, kParvGrupas, kParvPiegadataji, kAtlikumi})
            papildinat = papildinat || ietvert(n);
        // 80 more departments, and transfer lines spread over all 100
        if (papildinat)
            simulet(QStringLiteral(
                        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 80) DO BEGIN INSERT INTO "
                        "N_DEPART (ISN, GNOS) VALUES (%1 + :I, 'Papildnodaļa ' || :I); I = I + 1; END END")
                        .arg(atskaisuDati::pirmaNodala + atskaisuDati::nodalas));
        // transfers grown to 1,000,000 lines whatever the data set's scale
        const int galvas =
            !papildinat
                ? 0
                : std::max(0, 1000000 - db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PARPRC"))) /
                      20;
        for (int no = 0; no < galvas; no += 5000)
            simulet(QStringLiteral(
                        "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE J INTEGER; DECLARE H INTEGER; "
                        "BEGIN WHILE (I < %2) DO BEGIN INSERT INTO O_PARPAV (DATUMS, ISNODALANO, "
                        "ISNODALAUZ, NELEGALIZ, NR_PAVADZ) VALUES (DATEADD(MOD(:I * 7, 1827) DAY TO "
                        "CAST('01.01.2020' AS TIMESTAMP)), %3 + MOD(:I, 100), %3 + MOD(:I + 1, 100), 'F', "
                        ":I) RETURNING ISN INTO :H; J = 0; WHILE (J < 20) DO BEGIN INSERT INTO O_PARPRC "
                        "(ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) VALUES (:H, %4 + "
                        "MOD(:I * 37 + :J * 1009, %5), 2, 1.5, 2.5, 21); J = J + 1; END I = I + 1; END "
                        "END")
                        .arg(no)
                        .arg(std::min(no + 5000, galvas))
                        .arg(atskaisuDati::pirmaNodala)
                        .arg(atskaisuDati::pirmaPrece)
                        .arg(atskaisuDati::preces));
        if (papildinat) simulet(atskaisuDati::tekosieAtlikumi(1));
        std::printf("transfer lines %d, departments %d, stock rows %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PARPRC")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_DEPART")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")));

        {
            HubaFailuPieprasijums p;
            p.no = QDate(2024, 6, 1);
            p.lidz = QDate(2024, 6, 30);
            p.pasutNo = QDate(2024, 1, 1);
            p.pasutLidz = p.lidz;
            p.nodalas = atskaisuDati::nodalasNo(atskaisuDati::nodalas);
            p.grupas = virkne("ISPRGRUPA", atskaisuDati::pirmaGrupa, 10);
            p.klienti = virkne("ISKLIENT", atskaisuDati::pirmaisKlients, 300);
            const char* nosaukums = kPasutijumiem;
            // where the bare reads' time goes, statement by statement
            if (ietvert(nosaukums))
                for (const QString& s : PardAtskaitesVaicajumi(p, true)) {
                    QElapsedTimer t;
                    t.start();
                    const int n = lasit(c, {s}, p);
                    std::printf("  %6lld ms %7d rows  %s\n", t.elapsed(), n, qPrintable(s.left(90)));
                }
            salidzinat(
                nosaukums, [&] { PardAtskaitePasutijumiem(c, p); },
                [&] { return lasit(c, PardAtskaitesVaicajumi(p, true), p); });
        }
        {
            HubaFailuPieprasijums p;
            p.no = QDate(2024, 1, 1);
            p.lidz = QDate(2024, 12, 31);
            salidzinat(
                kSalesWorkbook, [&] { SalesXLSX(c, p); }, [&] { return lasit(c, {SalesVaicajums(p)}, p); });
            salidzinat(
                kParvNodalas, [&] { ZovadeParvietotsCSV(c, p); },
                [&] { return lasit(c, ZovadeParvietotsVaicajumi(p), p); });
            salidzinat(
                kParvGrupas, [&] { ParvietotsXLSX(c, ParvietotsPec::Grupam, p); },
                [&] { return lasit(c, {ParvietotsXlsxVaicajums(ParvietotsPec::Grupam, p)}, p); });
            salidzinat(
                kParvPiegadataji, [&] { ParvietotsXLSX(c, ParvietotsPec::Piegadatajiem, p); },
                [&] { return lasit(c, {ParvietotsXlsxVaicajums(ParvietotsPec::Piegadatajiem, p)}, p); });
        }
        {
            HubaFailuPieprasijums p;
            salidzinat(
                kAtlikumi, [&] { TekAtlikumiDOC(c, p); },
                [&] { return lasit(c, {TekAtlikumiDOCVaicajums(p)}, p); });
        }
    });
}
