// The cost-price check of the goods reports hub and its stock-taking notice on the shared report data
// set (bench_reportdata), over June 2024: a sales line without cost price (found by the first check),
// only a return line without one (all three checks run, the last finds it), none at all (all three come
// back empty), and the notice over December 2024 (every department counts goods at the year's end).
// Each beside a bare walking each kind's lines without cost price by hand and looking up their headers
// for the period up to the first found, the kind found checked equal before timing. The lines are added
// inside a save that is never committed, so the kept data set stays as it was. bench_hub_cost_check
// [database]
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

// The bare reading: each kind's lines without cost price (0 or NULL) walked by hand through their index,
// each one's header looked up by its key for the period (the returns' of any date), up to the first found;
// the first kind that has one.
int bare(db::Connection& c, int parbaudes) {
    const char* const rindas[] = {"SELECT ISPAVOUT FROM O_PRCOUT WHERE IEP_CENA = 0 OR IEP_CENA IS NULL",
                                  "SELECT ISPARVPAV FROM O_PARPRC WHERE CENA = 0 OR CENA IS NULL",
                                  "SELECT ISATGPAV FROM O_ATGPRC WHERE IEP_CENA = 0 OR IEP_CENA IS NULL"};
    const char* const galvas[] = {
        "SELECT ISN FROM O_PAVOUT WHERE ISN = :ISN AND DATUMS >= :NO AND DATUMS < :PEC",
        "SELECT ISN FROM O_PARPAV WHERE ISN = :ISN AND DATUMS >= :NO AND DATUMS < :PEC",
        "SELECT ISN FROM O_ATGPAV WHERE ISN = :ISN"};
    for (int i = 0; i < parbaudes; ++i) {
        db::Query q(c, QString::fromLatin1(rindas[i]));
        db::Query g(c, QString::fromLatin1(galvas[i]));
        for (q.open(); !q.eof(); q.next()) {
            g.setParam(u"ISN", q.field(0).asInt64());
            if (i < 2) {
                g.setParam(u"NO", QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
                g.setParam(u"PEC", QDateTime(QDate(2024, 7, 1), QTime(0, 0)));
            }
            g.open();
            const bool ir = !g.eof();
            g.close();
            if (ir) return i + 1;
        }
    }
    return 0;
}

// One line: the check's answer (which kind found a line, 0 none) checked equal to the bare's before
// timing, then `atkartojumi` calls of each side a round, in turn, medians.
void salidzinat(const char* nosaukums, const std::function<int()>& parbaude,
                const std::function<int()>& tiesi) {
    const int a = parbaude(), b = tiesi();
    if (a != b)
        throw std::runtime_error(std::string(nosaukums) + ": the check found kind " + std::to_string(a) +
                                 ", the bare kind " + std::to_string(b));
    std::printf("%s: found %d, the same as the bare\n", nosaukums, a);
    atskaisuDati::rinda("bench_hub_cost_check", nosaukums,
                        laiki(
                            reizes,
                            [&] {
                                for (int i = 0; i < atkartojumi; ++i)
                                    (void)parbaude();
                            },
                            [&] {
                                for (int i = 0; i < atkartojumi; ++i)
                                    (void)tiesi();
                            }));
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
        salidzinat("none missing, 1,000 calls", parbaude, [&] { return bare(c, 3); });
        const qint64 atgriezta =
            pirmais(c, QStringLiteral("SELECT FIRST 1 ISN FROM O_ATGPRC ORDER BY ISN DESC"));
        db::Query u(c, QStringLiteral("UPDATE O_ATGPRC SET IEP_CENA = 0 WHERE ISN = :ISN"));
        u.setParam(u"ISN", atgriezta);
        u.exec();
        salidzinat("a return line missing, 1,000 calls", parbaude, [&] { return bare(c, 3); });
        const qint64 izrakstita =
            pirmais(c, QStringLiteral(
                           "SELECT FIRST 1 L.ISN FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE "
                           "H.DATUMS >= '15.06.2024' AND H.DATUMS < '01.07.2024'"));
        db::Query u2(c, QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = 0 WHERE ISN = :ISN"));
        u2.setParam(u"ISN", izrakstita);
        u2.exec();
        salidzinat("a sales line missing, 1,000 calls", parbaude, [&] { return bare(c, 3); });

        salidzinat(
            "stock-taking notice, December 2024, 1,000 calls",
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
