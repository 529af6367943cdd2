// The cost-price check of the goods reports hub and its stock-taking notice on the shared report data
// set (bench_reportdata), over June 2024: a sales line without cost price (found by the first check),
// only a return line without one (all three checks run, the last finds it), none at all (all three come
// back empty), and the notice over December 2024 (every department counts goods at the year's end).
// Each beside bare SQL reading the same first row straight by its index. The lines are added inside a
// save that is never committed, so the kept data set stays as it was.
// bench_hub_cost_check [database]
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "reports/goods/frame/IepirkumaCenuParbaude.h"

namespace {

constexpr int reizes = 5, atkartojumi = 200;

qint64 pirmais(db::Connection& c, const QString& sql) {
    db::Query q(c, sql);
    q.open();
    return q.eof() ? 0 : q.field(0).asInt64();
}

// The bare reading: the first line without cost price of each kind, by its index alone.
int bare(db::Connection& c, int parbaudes) {
    const char* const sql[] = {
        "SELECT FIRST 1 L.ISN FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE L.IEP_CENA = 0 AND "
        "H.DATUMS >= '01.06.2024' AND H.DATUMS < '01.07.2024'",
        "SELECT FIRST 1 L.ISN FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE L.CENA = 0 AND "
        "H.DATUMS >= '01.06.2024' AND H.DATUMS < '01.07.2024'",
        "SELECT FIRST 1 L.ISN FROM O_ATGPRC L WHERE L.IEP_CENA = 0"};
    int atrasts = 0;
    for (int i = 0; i < parbaudes; ++i)
        if (pirmais(c, QString::fromLatin1(sql[i])) > 0) atrasts = i + 1;
    return atrasts;
}

void salidzinat(const char* nosaukums, const std::function<int()>& parbaude,
                const std::function<int()>& tiesi) {
    int a = 0, b = 0;
    const AbuLaiki l = laiki(
        reizes,
        [&] {
            for (int i = 0; i < atkartojumi; ++i)
                a = parbaude();
        },
        [&] {
            for (int i = 0; i < atkartojumi; ++i)
                b = tiesi();
        });
    std::printf("%s: found %d / bare %d; %d calls in %.1f / %.1f ms (min / median), bare %.1f / %.1f ms; "
                "ratio of medians %.2f (target at most 2)\n",
                nosaukums, a, b, atkartojumi, l.minA, l.medA, l.minB, l.medB, l.medA / l.medB);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        atskaisuDati::skaiti(c);
        const QDate no(2024, 6, 1), lidz(2024, 6, 30);
        const auto parbaude = [&] { return int(AtrastBezPasizmaksas(c, nullptr, no, lidz)); };

        db::SaveScope s(c); // never committed: the added lines go when it ends
        salidzinat("none missing: three checks", parbaude, [&] { return bare(c, 3); });
        const qint64 atgriezta =
            pirmais(c, QStringLiteral("SELECT FIRST 1 ISN FROM O_ATGPRC ORDER BY ISN DESC"));
        db::Query u(c, QStringLiteral("UPDATE O_ATGPRC SET IEP_CENA = 0 WHERE ISN = :ISN"));
        u.setParam(u"ISN", atgriezta);
        u.exec();
        salidzinat("a return line missing: found late by the third check", parbaude,
                   [&] { return bare(c, 3); });
        const qint64 izrakstita =
            pirmais(c, QStringLiteral(
                           "SELECT FIRST 1 L.ISN FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE "
                           "H.DATUMS >= '15.06.2024' AND H.DATUMS < '16.06.2024'"));
        db::Query u2(c, QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = 0 WHERE ISN = :ISN"));
        u2.setParam(u"ISN", izrakstita);
        u2.exec();
        salidzinat("a sales line missing: found early by the first check", parbaude,
                   [&] { return bare(c, 1); });

        salidzinat(
            "stock-taking notice over December 2024",
            [&] {
                return int(InventarizacijaPerioda(c, nullptr, {2024, 12, 1}, {2024, 12, 31}, {}));
            },
            [&] {
                return int(pirmais(c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PRATL_PAV WHERE DATUMS >= "
                                                     "'02.12.2024' AND DATUMS < '01.01.2025'")) > 0);
            });
    });
}
