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
#include "reports/ramis/IepirkumaCenuParbaude.h"

namespace {

constexpr int reizes = 5, atkartojumi = 1000;

qint64 pirmais(db::Connection& c, const QString& sql) {
    db::Query q(c, sql);
    q.open();
    return q.eof() ? 0 : q.field(0).asInt64();
}

// The bare reading: the first line without cost price (0 or NULL) of each kind straight by its index,
// then its header by its key for the period.
int bare(db::Connection& c, int parbaudes) {
    const char* const rindas[] = {
        "SELECT FIRST 1 ISN, ISPAVOUT FROM O_PRCOUT WHERE IEP_CENA = 0 OR IEP_CENA IS NULL",
        "SELECT FIRST 1 ISN, ISPARVPAV FROM O_PARPRC WHERE CENA = 0 OR CENA IS NULL",
        "SELECT FIRST 1 ISN, ISATGPAV FROM O_ATGPRC WHERE IEP_CENA = 0 OR IEP_CENA IS NULL"};
    const char* const galvas[] = {
        "SELECT ISN FROM O_PAVOUT WHERE ISN = :ISN AND DATUMS >= :NO AND DATUMS < :PEC",
        "SELECT ISN FROM O_PARPAV WHERE ISN = :ISN AND DATUMS >= :NO AND DATUMS < :PEC",
        "SELECT ISN FROM O_ATGPAV WHERE ISN = :ISN"};
    for (int i = 0; i < parbaudes; ++i) {
        db::Query q(c, QString::fromLatin1(rindas[i]));
        q.open();
        if (q.eof()) continue;
        db::Query g(c, QString::fromLatin1(galvas[i]));
        g.setParam(u"ISN", q.field(1).asInt64());
        if (i < 2) {
            g.setParam(u"NO", QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
            g.setParam(u"PEC", QDateTime(QDate(2024, 7, 1), QTime(0, 0)));
        }
        g.open();
        if (!g.eof()) return i + 1;
    }
    return 0;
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
        const QDate no(2024, 6, 1), lidz(2024, 6, 30);
        const auto parbaude = [&] { return int(AtrastBezPasizmaksas(c, nullptr, no, lidz)); };

        for (BezPasizmaksas p :
             {BezPasizmaksas::Izrakstisana, BezPasizmaksas::Parvietosana, BezPasizmaksas::Atgriesana}) {
            db::Query q(c, BezPasizmaksasSql(p));
            std::printf("check %d: %s\n", int(p), qPrintable(q.plan().simplified()));
        }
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
                           "H.DATUMS >= '15.06.2024' AND H.DATUMS < '01.07.2024'"));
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
                db::Query q(c,
                            QStringLiteral(
                                "SELECT FIRST 1 ISN FROM O_PRATL_PAV WHERE DATUMS >= :NO AND DATUMS < :PEC"));
                q.setParam(u"NO", QDateTime(QDate(2024, 12, 2), QTime(0, 0)));
                q.setParam(u"PEC", QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
                q.open();
                return int(!q.eof());
            });
    });
}
