// The client balance of every client over 2024 and the settlements with buyers and with suppliers over a
// month and over the year, each prepared whole (query, figures, pages) beside bare SQL reading the same
// rows in a read-only snapshot of its own, on the shared report data set (bench_reportdata). The data
// set has no payments: one per client and month of 2024 (every fifth of them linked to one of the
// client's waybills of that month) is committed for the run and taken away at its end (and at its
// start, after a run that did not finish), and so are the marks of the clients with sales as buyers
// and of those with receipts as suppliers, and the totals given to 2024's waybills from their lines.
// bench_report_client_balances [database [name filter]]
#include "../reportdata/KlientuBilances.h"
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "reports/clients/PrKlBilanceForm.h"
#include "reports/clients/PrNorekinsArPircForm.h"
#include "reports/clients/PrZurnals6SummForm.h"

namespace {

constexpr int reizes = 3;
const char* const bench = "bench_report_client_balances";

using atskaisuDati::izpilditSaglabajot;

void novakt(db::Connection& c) {
    atskaisuDati::atdotApmaksas(c, "BENCH-AP-");
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_APMKONTI WHERE NOSAUKUMS = 'BENCH kase'"));
    // the data set's clients carry no buyer or supplier mark of their own
    izpilditSaglabajot(c, QStringLiteral("UPDATE N_KLIENT SET PIRCEJS = NULL, PIEGADAT = NULL"));
    // nor its waybills totals
    for (const char* t : {"O_PAVOUT", "O_PAVADZ"})
        izpilditSaglabajot(
            c, QStringLiteral("UPDATE %1 SET KOPSUMMA = NULL, PVNSUMMA = NULL, BEZPVNSUMMA = NULL "
                              "WHERE KOPSUMMA IS NOT NULL OR PVNSUMMA IS NOT NULL OR BEZPVNSUMMA IS "
                              "NOT NULL")
                   .arg(QLatin1String(t)));
}

// A settlement form's lines by hand: per client of the kind, one grouped pass over each table up to the
// end, before the period and within it: the waybills' totals with and without VAT and the VAT, the
// payments with what they left by the class of their account, the returns; the opening balance the
// client's opening sum with what came before, the closing what the period moved on top, each line as
// printed (a balance within a cent of nought blank, a client with nothing to show left out). A supplier's
// documents count to the cent as its balance counts them. The data set's clients have no opening date,
// which the bare does not follow.
QStringList norekinuRindas(db::Connection& c, db::Transaction* t, bool piegadataji, const QDate& no,
                           const QDate& lidz) {
    const db::Params p{{QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0))},
                       {QStringLiteral("DATPEC"), QDateTime(lidz.addDays(1), QTime(0, 0))}};
    struct Klients {
        QString vards;
        double sakums = 0, pz[4] = {}, ap[2][3] = {}, ag[2] = {};
    };
    QHash<qint64, Klients> k;
    {
        db::Query q(
            c,
            QStringLiteral("SELECT ISN, GNOS, REGNR, SAKATLSUM, SAKATLDAT FROM N_KLIENT WHERE %1 = 'T'")
                .arg(QLatin1String(piegadataji ? "PIEGADAT" : "PIRCEJS")),
            t);
        for (q.open(); !q.eof(); q.next()) {
            if (!q.field(4).isNull())
                throw std::runtime_error("the bare does not follow a client's opening date");
            Klients& x = k[q.field(0).asInt64()];
            // the buyers' form names a client with its registration number
            x.vards = piegadataji
                          ? q.field(1).asString()
                          : (q.field(1).asString() + QLatin1Char(' ') + q.field(2).asString()).left(200);
            x.sakums = q.field(3).asDouble();
        }
    }
    const QString centi =
        piegadataji ? QStringLiteral("ROUND_MONEY(COALESCE(%1, 0))") : QStringLiteral("COALESCE(%1, 0)");
    const QString pz = piegadataji ? QStringLiteral("O_PAVADZ") : QStringLiteral("O_PAVOUT"),
                  datums = piegadataji ? QStringLiteral("DAT_SANEM") : QStringLiteral("DATUMS");
    const auto lasit = [&](const QString& sql, const std::function<void(Klients&, db::Query&)>& f) {
        db::Query q(c, sql, t);
        q.setParams(p);
        for (q.open(); !q.eof(); q.next())
            if (const auto i = k.find(q.field(0).asInt64()); i != k.end()) f(*i, q);
    };
    lasit(
        QStringLiteral("SELECT ISKLIENT, SUM(CASE WHEN %2 < :DATNO THEN %3 ELSE 0 END), SUM(CASE WHEN %2 >= "
                       ":DATNO THEN %3 ELSE 0 END), SUM(CASE WHEN %2 >= :DATNO THEN %4 ELSE 0 END), SUM(CASE "
                       "WHEN %2 >= :DATNO THEN %5 ELSE 0 END) FROM %1 WHERE %2 < :DATPEC GROUP BY 1")
            .arg(pz, datums, centi.arg(QStringLiteral("KOPSUMMA")), centi.arg(QStringLiteral("PVNSUMMA")),
                 centi.arg(QStringLiteral("BEZPVNSUMMA"))),
        [](Klients& x, db::Query& q) {
            for (int i = 0; i < 4; ++i)
                x.pz[i] += q.field(i + 1).asDouble();
        });
    lasit(QStringLiteral(
              "SELECT A.ISKLIENT, COALESCE(AK.BANKAKASECITS, 0), SUM(CASE WHEN A.APMAKS_DAT < :DATNO "
              "THEN COALESCE(A.APMAKS_SUM, 0) + COALESCE(A.PARPALIKUM, 0) ELSE 0 END), SUM(CASE WHEN "
              "A.APMAKS_DAT >= :DATNO THEN COALESCE(A.APMAKS_SUM, 0) + COALESCE(A.PARPALIKUM, 0) ELSE 0 "
              "END) FROM O_APMAKS A LEFT JOIN O_APMKONTI AK ON AK.ISN = A.ISAPMAKSVEIDS WHERE "
              "A.APMAKS_DAT < :DATPEC GROUP BY 1, 2"),
          [](Klients& x, db::Query& q) {
              const int v = q.field(1).asInt(), klase = v == 0 || v == 1 ? v : 2;
              x.ap[0][klase] += q.field(2).asDouble();
              x.ap[1][klase] += q.field(3).asDouble();
          });
    lasit(
        QStringLiteral("SELECT ISKLIENT, SUM(CASE WHEN DATUMS < :DATNO THEN %1 ELSE 0 END), SUM(CASE WHEN "
                       "DATUMS >= :DATNO THEN %1 ELSE 0 END) FROM O_ATGPAV WHERE DATUMS < :DATPEC GROUP BY 1")
            .arg(centi.arg(QStringLiteral("KOPSUMMA"))),
        [](Klients& x, db::Query& q) {
            x.ag[0] += q.field(1).asDouble();
            x.ag[1] += q.field(2).asDouble();
        });
    const auto summa = [](double v) { return QString::asprintf("%.2f", v); };
    // a balance's debt and overpayment columns: the one of its sign, blank within a cent of nought
    const auto atlikums = [&](double v) {
        const QString t = std::fabs(v) < 0.01 ? QString() : summa(v);
        return v >= 0 ? QStringList{t, QString()} : QStringList{QString(), t};
    };
    QStringList out;
    for (const Klients& x : std::as_const(k)) {
        const double sak = x.sakums + x.pz[0] - x.ap[0][0] - x.ap[0][1] - x.ap[0][2] - x.ag[0];
        const double apm = x.ap[1][0] + x.ap[1][1] + x.ap[1][2];
        if (std::fabs(apm) < 0.009 && std::fabs(sak) < 0.009 && std::fabs(x.pz[1]) < 0.009 &&
            std::fabs(x.ag[1]) < 0.009)
            continue;
        QStringList r{x.vards.trimmed()};
        r << atlikums(sak) << summa(x.pz[1]) << summa(x.pz[2]) << summa(x.pz[3]) << summa(x.ap[1][0])
          << summa(x.ap[1][1]) << summa(x.ap[1][2]) << summa(apm) << summa(x.ag[1])
          << atlikums(x.pz[1] + sak - apm - x.ag[1]);
        out << r.join(QLatin1Char('|'));
    }
    out.sort();
    return out;
}

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        atskaisuDati::AtskaisuMape mape;
        novakt(c);
        izpilditSaglabajot(
            c, QStringLiteral("INSERT INTO O_APMKONTI (NOSAUKUMS, BANKAKASECITS) VALUES ('BENCH kase', 1)"));
        // the data set marks no client as a buyer or a supplier: those with sales, those with receipts
        izpilditSaglabajot(
            c, QStringLiteral("UPDATE N_KLIENT K SET PIRCEJS = 'T' WHERE PIRCEJS IS NULL AND EXISTS "
                              "(SELECT 1 FROM O_PAVOUT P WHERE P.ISKLIENT = K.ISN)"));
        izpilditSaglabajot(
            c, QStringLiteral("UPDATE N_KLIENT K SET PIEGADAT = 'T' WHERE PIEGADAT IS NULL AND EXISTS "
                              "(SELECT 1 FROM O_PAVADZ P WHERE P.ISKLIENT = K.ISN)"));
        // 2024's waybills of both sides their totals from their lines (a receipt's left in fractions of a
        // cent, which a supplier's balance rounds), so that the sums the forms print are figures
        for (const auto& [galva, rindas, saite, datums] :
             {std::tuple{"O_PAVOUT", "O_PRCOUT", "ISPAVOUT", "DATUMS"},
              std::tuple{"O_PAVADZ", "O_PRECE", "ISPAVADZ", "DAT_SANEM"}}) {
            izpilditSaglabajot(
                c, QStringLiteral("UPDATE %1 H SET BEZPVNSUMMA = (SELECT SUM(L.CENA * L.DAUDZUMS) "
                                  "FROM %2 L WHERE L.%3 = H.ISN) WHERE H.%4 >= '01.01.2024'")
                       .arg(QLatin1String(galva), QLatin1String(rindas), QLatin1String(saite),
                            QLatin1String(datums)));
            izpilditSaglabajot(
                c, QStringLiteral("UPDATE %1 SET PVNSUMMA = ROUND(BEZPVNSUMMA * 0.21, 2), KOPSUMMA = "
                                  "BEZPVNSUMMA + ROUND(BEZPVNSUMMA * 0.21, 2) WHERE %2 >= '01.01.2024'")
                       .arg(QLatin1String(galva), QLatin1String(datums)));
        }
        izpilditSaglabajot(
            c,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE K INTEGER = 0; DECLARE M INTEGER; DECLARE A INTEGER; DECLARE P "
                "INTEGER; "
                "DECLARE V INTEGER; BEGIN SELECT ISN FROM O_APMKONTI WHERE NOSAUKUMS = 'BENCH kase' INTO :V; "
                "WHILE (K < %1) DO BEGIN M = 1; WHILE (M <= 12) DO BEGIN "
                "INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, APMAKS_DAT, APMAKS_DOK, APMAKS_SUM, PARPALIKUM, "
                "ISAPMAKSVEIDS, SANEM_IZR, NELEGALIZ) VALUES (%2 + :K, %3, CAST('15.' || :M || '.2024' AS "
                "TIMESTAMP), 'BENCH-AP-' || :K || '-' || :M, 25, 0, CASE WHEN MOD(:M, 2) = 0 THEN :V END, 2, "
                "CASE WHEN MOD(:M, 10) = 0 THEN 'T' ELSE 'F' END) RETURNING ISN INTO :A; "
                "IF (MOD(:M, 5) = 0) THEN BEGIN P = NULL; SELECT FIRST 1 ISN FROM O_PAVOUT WHERE ISKLIENT = "
                "%2 + :K AND DATUMS >= CAST('01.' || :M || '.2024' AS TIMESTAMP) INTO :P; IF (P IS NOT NULL) "
                "THEN INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA) VALUES (:A, :P, 25); END "
                "M = M + 1; END K = K + 1; END END")
                .arg(atskaisuDati::klienti)
                .arg(atskaisuDati::pirmaisKlients)
                .arg(atskaisuDati::pirmaNodala));

        const QDate gadaSakums(2024, 1, 1), gadaBeigas(2024, 12, 31), mSakums(2024, 6, 1),
            mBeigas(2024, 6, 30);
        if (ietvert("client balance")) {
            std::unique_ptr<TPrKlBilance> f(new TPrKlBilance(c));
            f->UzstaditPeriodu(gadaSakums, gadaBeigas);
            int lapas = 0, rindasLapa = 0;
            atskaisuDati::Bilances musu;
            atskaisuDati::BilancesLapas bare;
            const auto musejais = [&] {
                const rep::Document d = f->QuickRep1.prepare();
                lapas = int(d.pages.size());
                musu = atskaisuDati::izdrukatas(d, atskaisuDati::BilancesKlients, "KlientaSakAtlikums",
                                                "shKlientaBeigas");
                return d;
            };
            const auto tiesi = [&] {
                const auto t = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                bare = atskaisuDati::bilancesLapas(c, t.get(), gadaSakums, gadaBeigas, rindasLapa);
            };
            // before timing: the balances, and every per-document line in the form's order; the bare's
            // pages hold as many lines (a heading, a document, a closing line) as the form's fullest
            QStringList musuRindas;
            {
                const rep::Document d = musejais();
                musuRindas = atskaisuDati::izdrukatasBilancesRindas(d);
                for (const rep::Page& lapa : d.pages)
                    rindasLapa = std::max(
                        rindasLapa,
                        int(std::count_if(lapa.bands.begin(), lapa.bands.end(), [](const rep::PlacedBand& b) {
                            return b.kind == rep::BandKind::GroupHeader || b.kind == rep::BandKind::Detail ||
                                   b.kind == rep::BandKind::GroupFooter;
                        })));
            }
            tiesi();
            const auto salidzinat = [&] {
                if (const std::string a = atskaisuDati::atskiriba(musu, bare.bilances); !a.empty())
                    throw std::runtime_error("client balance: the form's lines and the bare's differ: " + a);
            };
            salidzinat();
            salidzinatRindas("client balance, the per-document lines", musuRindas, bare.rindas);
            const AbuLaiki l = laiki(
                reizes, [&] { musejais(); }, tiesi);
            salidzinat();
            std::printf("client balance of every client: %d balances and %d per-document lines equal to the "
                        "bare's, %d pages (the bare's %d of %d lines)\n",
                        int(musu.size()), int(musuRindas.size()), lapas, int(bare.lapas.size()), rindasLapa);
            if (qEnvironmentVariableIsSet("BENCH_PLAN"))
                std::printf("%s\n%s\n", qPrintable(f->Vaicajums()),
                            qPrintable(db::Query(c, f->Vaicajums()).plan()));
            atskaisuDati::rinda(bench, "client balance, every client, 2024", l);
        }
        const std::tuple<const char*, QDate, QDate> periodi[] = {{"June 2024", mSakums, mBeigas},
                                                                 {"2024", gadaSakums, gadaBeigas}};
        // one settlement form over both periods beside its bare of the same lines, checked equal first
        const auto norekini = [&](auto forma, const char* kas, bool piegadataji, const char* klients) {
            using Forma = std::remove_pointer_t<decltype(forma)>;
            const QStringList elementi{QString::fromLatin1(klients),     QStringLiteral("SAKATLPARADS"),
                                       QStringLiteral("SAKATLPARMAKSA"), QStringLiteral("SANEMTSARPVN"),
                                       QStringLiteral("SANEMTSPVN"),     QStringLiteral("SUMMABEZPVN"),
                                       QStringLiteral("BANKA"),          QStringLiteral("KASE"),
                                       QStringLiteral("CITS"),           QStringLiteral("KOPAPMAKSA"),
                                       QStringLiteral("ATGR"),           QStringLiteral("BEIGATLPARADS"),
                                       QStringLiteral("BEIGATLPARMAKSA")};
            for (const auto& [nosaukums, no, lidz] : periodi) {
                std::unique_ptr<Forma> f(new Forma(c));
                f->UzstaditPeriodu(no, lidz);
                int lapas = 0;
                QStringList musu, bare;
                const QDate sakums = no, beigas = lidz;
                const auto musejais = [&] {
                    const rep::Document d = f->QuickRep1.prepare();
                    lapas = int(d.pages.size());
                    musu = atskaisuDati::izdrukatasRindas(d, elementi);
                };
                const auto tiesi = [&] {
                    const auto t = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                    bare = norekinuRindas(c, t.get(), piegadataji, sakums, beigas);
                };
                musejais();
                tiesi();
                if (const std::string a = atskaisuDati::atskiriba(musu, bare); !a.empty())
                    throw std::runtime_error(std::string("settlement with ") + kas + " " + nosaukums +
                                             ": the form's lines and the bare's differ: " + a);
                const AbuLaiki l = laiki(reizes, musejais, tiesi);
                std::printf("settlement with %s %s: %d lines equal to the bare's, %d pages\n", kas, nosaukums,
                            int(musu.size()), lapas);
                if (qEnvironmentVariableIsSet("BENCH_PLAN"))
                    std::printf("%s\n", qPrintable(db::Query(c, f->Vaicajums()).plan()));
                atskaisuDati::rinda(bench, (std::string("settlement with ") + kas + ", " + nosaukums).c_str(),
                                    l);
            }
        };
        if (ietvert("buyers"))
            norekini(static_cast<TPrNorekinsArPirc*>(nullptr), "buyers", false, "SHKLIENTS");
        if (ietvert("suppliers"))
            norekini(static_cast<TPrZurnals6Summ*>(nullptr), "suppliers", true, "KLIENTS");
        novakt(c);
    });
}
