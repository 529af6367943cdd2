// The reconciliation act of every client over June 2024, the purchasing power of every buyer over the
// twelve months of 2024 from the waybill headers and from their lines, and the passive clients of the
// first half of 2024, each prepared whole (query, figures, pages) beside bare SQL reading the same rows
// in a read-only snapshot of its own, on the shared report data set (bench_reportdata). The data set has
// no payments: one per client and month of 2024 (every fifth linked to one of the client's waybills of
// that month) is committed for the run and taken away at its end, also when a failure stops it (and at
// its start, after a run that was killed), and so are the buyer marks of the clients with sales and the
// totals given to 2024's sales waybills from their lines. bench_report_client_acts [database [name filter]]
#include "../reportdata/KlientuBilances.h"
#include "../reportdata/ReportData.h"
#include "AktuBare.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "reports/clients/PrKlSalAktsForm.h"
#include "reports/clients/PrPasivKlientForm.h"
#include "reports/clients/PrPirktspPaMenesiemForm.h"

#include <QSet>
#include <array>

namespace {

constexpr int reizes = 3;
// the acts' two sides differ by less than the shared machine's moments do: more rounds for their medians
constexpr int aktuReizes = 7;
const char* const bench = "bench_report_client_acts";

using atskaisuDati::izpilditSaglabajot;

// The data set's clients carry no buyer mark of their own, nor its waybills totals: the run's are all
// taken away, the payments last, so that marks or totals with none of the run's payments beside them are
// the data set's own.
void novakt(db::Connection& c) {
    izpilditSaglabajot(c, QStringLiteral("UPDATE N_KLIENT SET PIRCEJS = NULL WHERE PIRCEJS IS NOT NULL"));
    izpilditSaglabajot(
        c, QStringLiteral("UPDATE O_PAVOUT SET KOPSUMMA = NULL, BEZPVNSUMMA = NULL WHERE KOPSUMMA "
                          "IS NOT NULL OR BEZPVNSUMMA IS NOT NULL"));
    atskaisuDati::atdotApmaksas(c, "BENCH-AKT-");
}

// Before anything is lent: a run that stopped left its payments, and everything it lent is taken away;
// without them, buyer marks or waybill totals are the data set's own, which taking the run's away would
// wipe out, and the bench stops with the data set as it found it.
void sakt(db::Connection& c) {
    if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_APMAKS WHERE APMAKS_DOK STARTING WITH "
                                          "'BENCH-AKT-'")) > 0) {
        novakt(c);
        return;
    }
    const int atzimes =
        db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE PIRCEJS IS NOT NULL"));
    const int summas = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE KOPSUMMA IS "
                                                         "NOT NULL OR BEZPVNSUMMA IS NOT NULL"));
    if (atzimes > 0 || summas > 0)
        throw std::runtime_error(
            QStringLiteral("%1: the data set has %2 clients with a buyer mark and %3 sales waybills with "
                           "totals of its own, which the run's end would take away; nothing changed")
                .arg(QLatin1String(bench))
                .arg(atzimes)
                .arg(summas)
                .toStdString());
}

// The client an act names in its first line.
QString AktaKlients(const rep::PlacedBand&, const rep::Item& i) {
    return i.element == QLatin1String("Rinda_1") ? aktuDati::aktaKlients(i.text) : QString();
}

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        atskaisuDati::AtskaisuMape mape;
        sakt(c);
        // taken back also when a mismatch or a failure stops the run
        const atskaisuDati::RindasAtdot atdot([&c] { novakt(c); });
        izpilditSaglabajot(
            c,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE K INTEGER = 0; DECLARE M INTEGER; DECLARE A INTEGER; DECLARE P "
                "INTEGER; BEGIN WHILE (K < %1) DO BEGIN M = 1; WHILE (M <= 12) DO BEGIN "
                "INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, APMAKS_DAT, APMAKS_DOK, APMAKS_SUM, PARPALIKUM, "
                "SANEM_IZR, NELEGALIZ, VAL_KURSS) VALUES (%2 + :K, %3, CAST('15.' || :M || '.2024' AS "
                "TIMESTAMP), 'BENCH-AKT-' || :K || '-' || :M, 25, CASE WHEN MOD(:M, 3) = 0 THEN 5 ELSE 0 "
                "END, "
                "2, 'F', 1) RETURNING ISN INTO :A; "
                "IF (MOD(:M, 5) = 0) THEN BEGIN P = NULL; SELECT FIRST 1 ISN FROM O_PAVOUT WHERE ISKLIENT = "
                "%2 + :K AND DATUMS >= CAST('01.' || :M || '.2024' AS TIMESTAMP) INTO :P; IF (P IS NOT NULL) "
                "THEN INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA) VALUES (:A, :P, 25); END "
                "M = M + 1; END K = K + 1; END END")
                .arg(atskaisuDati::klienti)
                .arg(atskaisuDati::pirmaisKlients)
                .arg(atskaisuDati::pirmaNodala));

        izpilditSaglabajot(
            c, QStringLiteral("UPDATE N_KLIENT K SET PIRCEJS = 'T' WHERE PIRCEJS IS NULL AND EXISTS "
                              "(SELECT 1 FROM O_PAVOUT P WHERE P.ISKLIENT = K.ISN)"));
        // 2024's sales waybills their totals from their lines, so that the sums the forms print are
        // figures
        izpilditSaglabajot(c,
                           QStringLiteral("UPDATE O_PAVOUT H SET BEZPVNSUMMA = ROUND((SELECT SUM(L.CENA * "
                                          "L.DAUDZUMS) FROM O_PRCOUT L WHERE L.ISPAVOUT = H.ISN), 2) WHERE "
                                          "H.DATUMS >= '01.01.2024'"));
        izpilditSaglabajot(c,
                           QStringLiteral("UPDATE O_PAVOUT SET KOPSUMMA = ROUND(BEZPVNSUMMA * 1.21, 2) WHERE "
                                          "DATUMS >= '01.01.2024'"));

        const QDate jSakums(2024, 6, 1), jBeigas(2024, 6, 30), gSakums(2024, 1, 1), gBeigas(2024, 12, 31);
        const auto periods = [](const QDate& no, const QDate& lidz) {
            return db::Params{{QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0))},
                              {QStringLiteral("DATLIDZ"), QDateTime(lidz.addDays(1), QTime(0, 0))}};
        };
        if (ietvert("act")) {
            std::unique_ptr<TPrKlSalAkts> f(new TPrKlSalAkts(c));
            f->UzstaditPeriodu(jSakums, jBeigas);
            atskaisuDati::Bilances musu, bare;
            rep::Document dok;
            aktuDati::Akti bareAkti;
            // the pages; what they print is read for the comparison after the timing
            const auto forma = [&] { dok = f->QuickRep1.prepare(); };
            // each act's balances, its lines and its page
            const auto tiesi = [&] {
                const auto t = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                bare = atskaisuDati::bilancesLidz(c, t.get(), jSakums, jBeigas, 0);
                bareAkti = aktuDati::akti(c, t.get(), jSakums, jBeigas, bare);
            };
            aktuDati::Izdruka musuRindas;
            const auto salidzinat = [&] {
                musu = atskaisuDati::izdrukatas(dok, AktaKlients, "QRLabel7", "QRExpr8");
                musuRindas = aktuDati::izdrukatie(dok);
                if (const std::string a = atskaisuDati::atskiriba(musu, bare); !a.empty())
                    throw std::runtime_error(
                        "reconciliation act: the acts' balances and the bare's differ: " + a);
                salidzinatRindas("reconciliation act, the printed lines", musuRindas.rindas,
                                 bareAkti.izdruka.rindas);
                salidzinatRindas("reconciliation act, the acts' totals", musuRindas.kopas,
                                 bareAkti.izdruka.kopas);
                if (musuRindas.lapas != bareAkti.izdruka.lapas)
                    throw std::runtime_error("reconciliation act: " + std::to_string(musuRindas.lapas) +
                                             " pages against the bare's " +
                                             std::to_string(bareAkti.izdruka.lapas));
            };
            forma();
            tiesi();
            salidzinat();
            const AbuLaiki l = laiki(aktuReizes, forma, tiesi);
            salidzinat();
            std::printf(
                "reconciliation act of every client, June 2024: %d acts' opening and closing balances, "
                "%d printed lines and the totals equal to the bare's, %d pages\n",
                int(musu.size()), int(musuRindas.rindas.size()), musuRindas.lapas);
            if (qEnvironmentVariableIsSet("BENCH_PLAN")) {
                std::printf("%s\n", qPrintable(db::Query(c, f->Vaicajums()).plan()));
                // the form's own statement read by hand, without its figures and pages
                QElapsedTimer t;
                t.start();
                const auto s = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                const int n = lasitVisas(c, f->Vaicajums(), periods(jSakums, jBeigas.addDays(-1)), s.get());
                std::printf("its statement alone: %d rows in %.1f ms\n", n, t.nsecsElapsed() / 1e6);
            }
            atskaisuDati::rinda(bench, "reconciliation act, every client, June 2024", l);
        }
        const QStringList menesuLauki{"MEN_1", "MEN_2", "MEN_3", "MEN_4",  "MEN_5",  "MEN_6",
                                      "MEN_7", "MEN_8", "MEN_9", "MEN_10", "MEN_11", "MEN_12"};
        for (const auto& [nosaukums, cena] : {std::pair{"headers", 2}, std::pair{"lines", 4}}) {
            if (!ietvert("purchasing")) break;
            std::unique_ptr<TPrPirktspPaMenesiem> f(new TPrPirktspPaMenesiem(c));
            f->UzstaditPeriodu(gSakums, gBeigas);
            f->CenuBaze = cena;
            int lapas = 0;
            const bool rindu = cena == 4;
            QStringList musu, bare;
            const auto forma = [&] {
                const rep::Document d = f->QuickRep1.prepare();
                lapas = int(d.pages.size());
                musu = atskaisuDati::izdrukatasRindas(d, QStringList{"ShKlients"} + menesuLauki +
                                                             QStringList{"KOPA"});
            };
            // every buyer's sales of the year summed per buyer and month, its line the months and their
            // total, a buyer whose total is nought left out as the form leaves it
            const auto tiesi = [&] {
                const auto t = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                // the buyers with the card's columns, group and agent a line of the form carries
                QHash<qint64, QString> pirceji;
                {
                    db::Query q(
                        c,
                        QStringLiteral("SELECT K.ISN, K.GNOS, K.TELEFONS, K.ADRESE, K.ADRESE2, K.VALSTS, "
                                       "G.GNOS, K.FREELICENC, K.ISKLAGENTS, AG.GNOS FROM N_KLIENT K LEFT "
                                       "JOIN N_KLGRUP G ON G.ISN = K.ISKLGRUPA LEFT JOIN N_AGENTS AG ON "
                                       "AG.ISN = K.ISKLAGENTS WHERE K.PIRCEJS = 'T'"),
                        t.get());
                    for (q.open(); !q.eof(); q.next()) {
                        for (int i = 2; i < q.fieldCount(); ++i)
                            q.field(i).asString();
                        pirceji.insert(q.field(0).asInt64(), q.field(1).asString());
                    }
                }
                std::map<qint64, std::array<double, 12>> menesi;
                db::Query q(c,
                            rindu
                                ? QStringLiteral("SELECT D.ISKLIENT, EXTRACT(MONTH FROM D.DATUMS), "
                                                 "SUM(R.DAUDZUMS) FROM O_PAVOUT D JOIN O_PRCOUT R ON "
                                                 "R.ISPAVOUT = D.ISN WHERE D.DATUMS >= :DATNO AND D.DATUMS < "
                                                 ":DATLIDZ GROUP BY 1, 2")
                                : QStringLiteral("SELECT D.ISKLIENT, EXTRACT(MONTH FROM D.DATUMS), "
                                                 "SUM(D.BEZPVNSUMMA) FROM O_PAVOUT D WHERE D.DATUMS >= "
                                                 ":DATNO AND D.DATUMS < :DATLIDZ GROUP BY 1, 2"),
                            t.get());
                q.setParams(periods(gSakums, gBeigas));
                for (q.open(); !q.eof(); q.next()) {
                    auto [i, jauns] = menesi.try_emplace(q.field(0).asInt64());
                    if (jauns) i->second.fill(0);
                    i->second[size_t(q.field(1).asInt() - 1)] += q.field(2).asDouble();
                }
                bare.clear();
                for (const auto& [klients, m] : menesi) {
                    const auto p = pirceji.constFind(klients);
                    if (p == pirceji.cend()) continue;
                    double kopa = 0;
                    QStringList r{*p};
                    for (double v : m) {
                        r << QString::asprintf("%.2f", v);
                        kopa += v;
                    }
                    if (kopa == 0) continue;
                    r << QString::asprintf("%.2f", kopa);
                    bare << r.join(QLatin1Char('|'));
                }
                bare.sort();
            };
            forma();
            tiesi();
            if (const std::string a = atskaisuDati::atskiriba(musu, bare); !a.empty())
                throw std::runtime_error(std::string("purchasing power from the ") + nosaukums +
                                         ": the form's lines and the bare's differ: " + a);
            const AbuLaiki l = laiki(reizes, forma, tiesi);
            std::printf("purchasing power by months of 2024 from the %s: %d lines equal to the bare's, %d "
                        "pages\n",
                        nosaukums, int(musu.size()), lapas);
            if (qEnvironmentVariableIsSet("BENCH_PLAN")) {
                std::printf("%s\n", qPrintable(db::Query(c, f->Vaicajums()).plan()));
                // the form's own statement read by hand, without its figures, pages and workbook
                for (int i = 0; i < reizes; ++i) {
                    QElapsedTimer t;
                    t.start();
                    const auto s = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                    const int n =
                        lasitVisas(c, f->Vaicajums(), periods(gSakums, gBeigas.addDays(-1)), s.get());
                    std::printf("its statement alone: %d rows in %.1f ms\n", n, t.nsecsElapsed() / 1e6);
                }
            }
            atskaisuDati::rinda(bench, (std::string("purchasing power, 2024, from the ") + nosaukums).c_str(),
                                l);
        }
        if (ietvert("passive")) {
            std::unique_ptr<TPrPasivKlient> f(new TPrPasivKlient(c));
            const QDate no(2024, 1, 1), lidz(2024, 6, 30);
            f->UzstaditPeriodu(no, lidz);
            int lapas = 0;
            QStringList musu, bare;
            const auto forma = [&] {
                const rep::Document d = f->QuickRep1.prepare();
                lapas = int(d.pages.size());
                musu =
                    atskaisuDati::izdrukatasRindas(d, {"KLIENTS", "KL_STRV", "DATUMS", "PZ_SKAITS", "SUMMA"});
            };
            // the waybills of the half-year per client and unit, a line for each pair with no waybill after
            // it
            const auto tiesi = [&] {
                const auto t = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                QHash<qint64, QString> klienti, vienibas;
                for (const auto& [sql, kur] : {std::pair{"SELECT ISN, GNOS FROM N_KLIENT", &klienti},
                                               std::pair{"SELECT ISN, GNOS FROM N_KL_STRV", &vienibas}}) {
                    db::Query q(c, QString::fromLatin1(sql), t.get());
                    for (q.open(); !q.eof(); q.next())
                        kur->insert(q.field(0).asInt64(), q.field(1).asString());
                }
                QSet<std::pair<qint64, qint64>> velak;
                {
                    db::Query q(
                        c,
                        QStringLiteral("SELECT DISTINCT ISKLIENT, ISKLSTRV FROM O_PAVOUT WHERE DATUMS "
                                       ">= :DATLIDZ"),
                        t.get());
                    q.setParam(u"DATLIDZ", QDateTime(lidz.addDays(1), QTime(0, 0)));
                    for (q.open(); !q.eof(); q.next())
                        velak.insert({q.field(0).asInt64(), q.field(1).isNull() ? -1 : q.field(1).asInt64()});
                }
                db::Query q(c,
                            QStringLiteral("SELECT ISKLIENT, ISKLSTRV, MAX(DATUMS), COUNT(*), SUM(KOPSUMMA) "
                                           "FROM O_PAVOUT WHERE DATUMS >= :DATNO AND DATUMS < :DATLIDZ "
                                           "GROUP BY 1, 2"),
                            t.get());
                q.setParams(periods(no, lidz));
                bare.clear();
                for (q.open(); !q.eof(); q.next()) {
                    const qint64 k = q.field(0).asInt64(),
                                 v = q.field(1).isNull() ? -1 : q.field(1).asInt64();
                    if (velak.contains({k, v}) || !klienti.contains(k)) continue;
                    bare << QStringList{klienti.value(k), vienibas.value(v),
                                        q.field(2).asDate().toString(QStringLiteral("dd.MM.yyyy")),
                                        QString::number(q.field(3).asInt()),
                                        // a sum of no totals prints empty
                                        q.field(4).isNull()
                                            ? QString()
                                            : QString::asprintf("%.2f", q.field(4).asDouble())}
                                .join(QLatin1Char('|'));
                }
                bare.sort();
            };
            forma();
            tiesi();
            if (const std::string a = atskaisuDati::atskiriba(musu, bare); !a.empty())
                throw std::runtime_error("passive clients: the form's lines and the bare's differ: " + a);
            const AbuLaiki l = laiki(reizes, forma, tiesi);
            std::printf("passive clients of the first half of 2024: %d lines equal to the bare's, %d pages\n",
                        int(musu.size()), lapas);
            if (qEnvironmentVariableIsSet("BENCH_PLAN"))
                std::printf("%s\n", qPrintable(db::Query(c, f->Vaicajums()).plan()));
            atskaisuDati::rinda(bench, "passive clients, first half of 2024", l);
        }
    });
}
