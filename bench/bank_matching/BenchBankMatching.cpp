// Matching and booking a 2,000-line bank statement against 100,000 clients (a thousand of them with a
// further account), each beside the bare SQL its steps issue (the booking's with the line's own row,
// the checks for a line or statement booked before and the learnt account, every statement prepared
// once); then lines of no known client, which run every lookup. The booking's rounds each book a statement
// of their own, dated apart, against waybills of their own, the sides in turn, medians, each round's
// payments, their links and the waybills' paid sums, the bank rows and the log rows checked alike; the
// database is built without forced writes, as both sides commit every line and the disk's wait for
// each commit, the same on both, would be all that is measured.
// bench_bank_matching [database]: a new database is built and filled each run.
#include "../BenchDataModule.h"
#include "documents/apmaksas/BankasApmaksas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <cstdio>
#include <map>

namespace {

constexpr int klientu = 100000, rindu = 2000, nezinamu = 200, gramatosanasReizes = 3;

// The statements' sets of waybills: set 0 for matching, then one for each side of every booking round;
// set s's waybill of line i is numbered W(10000 s + i).
int kopas() {
    return 1 + 2 * benchReizes(gramatosanasReizes);
}

void piepilditBanku(db::Connection& c) {
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN INSERT INTO "
                    "N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT, KONTS, REGNR) VALUES ('Klients ' || :I, 'K' "
                    "|| :I, 'T', 'F', 'LV00BANK' || LPAD(:I, 13, '0'), '4' || LPAD(:I, 10, '0')); I = I + 1; "
                    "END END")
                    .arg(klientu));
    izpildit(
        c,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE K INTEGER; BEGIN WHILE (I < "
            "%1) "
            "DO BEGIN J = MOD(I, 10000) * 50 + 1; SELECT ISN FROM N_KLIENT WHERE IDKODS = 'K' || :J INTO :K; "
            "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, "
            "NELEGALIZ) VALUES (:K, 1, '01.02.2025', 'W' || :I, 100, 0, 0, 'F'); I = I + 1; IF (MOD(I, "
            "10000) = "
            "%2) THEN I = I - %2 + 10000; END END")
            .arg(10000 * (kopas() - 1) + rindu)
            .arg(rindu));
    // every hundredth client has a further account
    izpildit(
        c, QStringLiteral("UPDATE N_KLIENT SET PAPILDKONTI = '|1:LV99PAPI' || LPAD(SUBSTRING(IDKODS FROM 2), "
                          "13, '0') || '|' WHERE MOD(CAST(SUBSTRING(IDKODS FROM 2) AS INTEGER), 100) = 1"));
}

// The statement of set `kopa`: line i pays its client's waybill W(10000 kopa + i), dated a day a set.
QList<IzrakstaRinda> izraksts(int kopa = 0) {
    QList<IzrakstaRinda> l;
    for (int i = 0; i < rindu; ++i) {
        IzrakstaRinda r;
        const int k = i * 50 + 1;
        r.datums = QDate(2025, 3, 1).addDays(kopa);
        r.numurs = QStringLiteral("B%1").arg(i);
        // every tenth line pays from its client's further account
        r.konts = (i % 10 == 0 ? QStringLiteral("LV99PAPI%1") : QStringLiteral("LV00BANK%1"))
                      .arg(k, 13, 10, QLatin1Char('0'));
        r.regNr = QStringLiteral("4%1").arg(k, 10, 10, QLatin1Char('0'));
        r.klients = QStringLiteral("Klients %1").arg(k);
        r.pamats = QStringLiteral("Rēķins W%1").arg(10000 * kopa + i);
        r.summa = 100;
        r.piegadat = QStringLiteral("F");
        l << r;
    }
    return l;
}

// Lines no step finds a client for: every lookup runs, the nine-digit number's hundred tries too.
QList<IzrakstaRinda> nezinamas() {
    QList<IzrakstaRinda> l;
    for (int i = 0; i < nezinamu; ++i) {
        IzrakstaRinda r;
        r.datums = QDate(2025, 3, 1);
        // letters where the cut-off tries start, so no further account holds them
        r.konts = QStringLiteral("LV77NAVZZZZZ%1").arg(i, 9, 10, QLatin1Char('0'));
        r.regNr = QStringLiteral("9%1").arg(i, 8, 10, QLatin1Char('0'));
        r.klients = QStringLiteral("Nav %1").arg(i);
        r.summa = 1;
        r.piegadat = QStringLiteral("F");
        l << r;
    }
    return l;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [argc, argv] {
        BenchDataModule dm(argc, argv, QStringLiteral("bank_matching.fdb"), piepilditBanku, BenchDb::Fresh,
                           true);
        db::Connection& c = dm.c();
        QList<IzrakstaRinda> l = izraksts();

        int atrastas = 0;
        // matching only reads: three rounds, the sides in turn (the first changing each round), each
        // round on a new statement; the last of ours is booked below
        const auto saskanotMusu = [&] {
            l = izraksts();
            SaskanotIzrakstu(c, l, {0, {}});
            atrastas = 0;
            for (const IzrakstaRinda& r : l)
                if (!r.rekini.isEmpty()) ++atrastas;
        };
        const QString bezMaksataja =
            QStringLiteral("(MAKSATAJS IS NULL OR MAKSATAJS = '') AND (MAKSAT_REGNR IS NULL OR "
                           "MAKSAT_REGNR = '')");
        const auto saskanotBare = [&] {
            // the clients with further accounts, once for the run, as the step reads them
            db::Query p(c, QStringLiteral("SELECT ISN, PAPILDKONTI, IIF(PIRCEJS = 'T', 1, 0), IIF(PIEGADAT = "
                                          "'T', 1, 0) FROM N_KLIENT WHERE PAPILDKONTI IS NOT NULL AND %1 AND "
                                          "(PIRCEJS = 'T' OR PIEGADAT = 'T') ORDER BY ISN")
                               .arg(bezMaksataja));
            for (p.open(); !p.eof(); p.next())
                p.field(1).asString();
            for (const IzrakstaRinda& r : izraksts()) {
                db::Query k(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE %1 AND PIRCEJS = 'T' AND "
                                              "(KONTS = :K) ORDER BY ISN + 0")
                                   .arg(bezMaksataja));
                k.setParam(u"K", r.konts);
                // every candidate, as the step reads them
                int kl = 0;
                for (k.open(); !k.eof(); k.next())
                    if (kl == 0) kl = k.field(0).asInt();
                for (const QString& tok : PavadzimjuTokeni(r.pamats)) {
                    db::Query w(c,
                                QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVOUT WHERE NR_PAVADZ = :NR AND "
                                               "ISKLIENT IN (%1) ORDER BY ISN")
                                    .arg(kl));
                    w.setParam(u"NR", tok);
                    w.open();
                }
            }
        };
        const AbuLaiki m = laiki(3, saskanotBare, saskanotMusu);
        std::printf(
            "matching (%d lines, %d with a waybill, %d clients): %.0f / %.0f ms (min / median, %.2f ms "
            "a line), bare SQL %.0f / %.0f ms, ratio of medians %.2f (target <= 2)\n",
            rindu, atrastas, klientu, m.minB, m.medB, m.medB / rindu, m.minA, m.medA, m.medB / m.medA);
        QList<IzrakstaRinda> nav = nezinamas();
        int neatrastas = 0;
        const double nezinamasLaiks = sekundes([&] {
            SaskanotIzrakstu(c, nav, {0, {}});
            for (const IzrakstaRinda& r : nav)
                if (r.klientuRinda.isEmpty()) ++neatrastas;
        });
        std::printf("matching lines of no known client (%d lines, %d without a client, every lookup): %.3f s "
                    "(%.2f ms a line)\n",
                    nezinamu, neatrastas, nezinamasLaiks, nezinamasLaiks * 1000 / nezinamu);

        // Booking: each side of a round books the statement of a set of its own, matched untimed first.
        GramatosanasRezultats rez;
        const auto gramatot = [&](const QList<IzrakstaRinda>& l) {
            rez = GramatotIzrakstu(c, dm.d, l, {1, {}, {}});
        };
        // the booking's statements, each prepared once for all lines as ours are
        const auto gramatotBare = [&](const QList<IzrakstaRinda>& l) {
            // the line's own row: booked before, then written first and marked with its payment
            db::Query jauRinda(c,
                               QStringLiteral("SELECT COUNT(*) FROM O_BANKAS_RINDAS WHERE RINDAS_KODS = :K"));
            db::Query rinda(c,
                            QStringLiteral("INSERT INTO O_BANKAS_RINDAS (RINDAS_KODS, DATUMS, NUMURS, KONTS, "
                                           "SUMMA, IEVDAT, IEVKODS) VALUES (:K, :D, :NR, :KONTS, :S, :T, "
                                           "'BENCH')"));
            db::Query rindaApm(
                c, QStringLiteral("UPDATE O_BANKAS_RINDAS SET ISAPMAKS = :A WHERE RINDAS_KODS = :K"));
            // the statement booked before: its payments of the day, number and client
            db::Query jauIzraksts(c,
                                  QStringLiteral("SELECT SUM(COALESCE(APMAKS_SUM, 0) + COALESCE(PARPALIKUM, "
                                                 "0)) FROM O_APMAKS WHERE ISN <= :M AND APMAKS_DAT = :D AND "
                                                 "APMAKS_DOK = :DOK AND ISKLIENT = :K"));
            // a new account of the line joins the client's further accounts
            db::Query konts(
                c, QStringLiteral("UPDATE N_KLIENT SET PAPILDKONTI = COALESCE(PAPILDKONTI, '') || :P "
                                  "WHERE ISN = :K AND KONTS IS DISTINCT FROM :KONTS AND (PAPILDKONTI "
                                  "IS NULL OR NOT PAPILDKONTI CONTAINING :KONTS)"));
            const int pirmsTam =
                db::scalar<int>(c, QStringLiteral("SELECT COALESCE(MAX(ISN), 0) FROM O_APMAKS"));
            QHash<QString, int> reizes;
            db::Query m(c,
                        QStringLiteral("SELECT KONTS, PAPILDKONTI FROM N_KLIENT WHERE ISN = :K WITH LOCK"));
            db::Query isi(c, QStringLiteral("SELECT FIRST 1 ISILAUTAPMAKSAT FROM N_ISI2"));
            db::Query diena(
                c, QStringLiteral("SELECT COUNT(*) FROM O_DIENAS WHERE CAST(DATUMS AS DATE) = :D AND "
                                  "FLAG = 'T'"));
            db::Query kk(c,
                         QStringLiteral("SELECT ISKLAGENTS, QUIVOAPMTIPS, QUIVOAPMPAMATS FROM N_KLIENT WHERE "
                                        "ISN = :K"));
            db::Query jau(c,
                          QStringLiteral("SELECT COUNT(*) FROM O_APMAKS WHERE APMAKS_DAT = :D AND ISKLIENT = "
                                         ":K AND ABS(COALESCE(APMAKS_SUM, 0) + COALESCE(PARPALIKUM, 0) - :S) "
                                         "< 0.005"));
            db::Query d(c,
                        QStringLiteral("SELECT ISKLIENT, ISNODALA, KOPSUMMA, APMAKS_SUM, NR_PAVADZ, DATUMS "
                                       "FROM O_PAVOUT WHERE ISN = :I WITH LOCK"));
            db::Query a(c, QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAGENTS, APMAKS_DAT, "
                                          "APMAKS_DOK, APMAKS_SUM, PARPALIKUM, SANEM_IZR, NELEGALIZ, "
                                          "ISAPMAKSVEIDS) VALUES (:K, 1, 1, :D, :N, 0, :S, 2, 'F', 1) "
                                          "RETURNING ISN"));
            db::Query p(c, QStringLiteral("INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, DAT_PAVADZ, "
                                          "SUMMA) VALUES (:A, :P, :N, :D, :S)"));
            db::Query u(c,
                        QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = COALESCE(APMAKS_SUM, 0) + :S WHERE "
                                       "ISN = :I"));
            db::Query s(c,
                        QStringLiteral("UPDATE O_APMAKS SET APMAKS_SUM = :S, PARPALIKUM = 0 WHERE ISN = :I"));
            // the operation log row, on its own connection as the booking writes it
            db::Query o(dm.d.AutoSavienojums(),
                        QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, "
                                       "BAZE, ISN_BAZE) VALUES ('J', 'BENCH', CURRENT_TIMESTAMP, :D, :N, "
                                       "'O_APMAKS', :I)"));
            const auto lasit = [](db::Query& q) {
                q.open();
                q.close();
            };
            for (const IzrakstaRinda& r : l) {
                const QString kods =
                    IzrakstaRindasKods(r, ++reizes[IzrakstaRindasKods(r, 0)]) + QStringLiteral("|B");
                jauRinda.setParam(u"K", kods);
                lasit(jauRinda);
                const int kl = AtslegasNoSaraksta(r.klientuRinda).value(0).toInt();
                const int dok = AtslegasNoSaraksta(r.rekini).value(0).toInt();
                jauIzraksts.setParams(
                    {{"M", pirmsTam}, {"D", r.datums}, {"DOK", r.numurs.left(15)}, {"K", kl}});
                lasit(jauIzraksts);
                db::SaveScope save(c);
                rinda.setParams({{"K", kods},
                                 {"D", r.datums},
                                 {"NR", r.numurs.left(20)},
                                 {"KONTS", r.konts.left(30)},
                                 {"S", r.summa},
                                 {"T", QDateTime::currentDateTime()}});
                rinda.exec();
                konts.setParams({{"P", QStringLiteral("|1:") + r.konts + QLatin1Char('|')},
                                 {"K", kl},
                                 {"KONTS", r.konts}});
                konts.exec();
                m.setParam(u"K", kl);
                lasit(m);
                lasit(isi);
                diena.setParam(u"D", r.datums);
                lasit(diena);
                kk.setParam(u"K", kl);
                lasit(kk);
                jau.setParams({{"D", r.datums}, {"K", kl}, {"S", r.summa}});
                lasit(jau);
                d.setParam(u"I", dok);
                lasit(d);
                a.setParams({{"K", kl}, {"D", r.datums}, {"N", r.numurs}, {"S", r.summa}});
                a.open();
                const int apm = a.field(0).asInt();
                a.close();
                p.setParams({{"A", apm}, {"P", dok}, {"N", r.numurs}, {"D", r.datums}, {"S", r.summa}});
                p.exec();
                u.setParams({{"S", r.summa}, {"I", dok}});
                u.exec();
                s.setParams({{"S", r.summa}, {"I", apm}});
                s.exec();
                rindaApm.setParams({{"A", apm}, {"K", kods}});
                rindaApm.exec();
                save.commit();
                o.setParams({{"D", r.datums}, {"N", r.numurs}, {"I", apm}});
                o.exec();
            }
        };
        const auto logi = [&] {
            return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS"));
        };
        // what a side booked of its set: each line's payment (client, date's distance from the set's
        // first day, sum) with the waybill it paid (its line and paid sum), in the lines' order; then
        // the bank rows and log rows it wrote
        std::map<std::pair<int, bool>, QStringList> rakstitais;
        const auto puse = [&](int k, bool musu) {
            const int kopa = 1 + 2 * k + (musu ? 0 : 1);
            QList<IzrakstaRinda> l = izraksts(kopa);
            SaskanotIzrakstu(c, l, {0, {}});
            const int logiPirms = logi();
            const int bankaPirms = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_BANKAS_RINDAS"));
            const double t = sekundes([&] { musu ? gramatot(l) : gramatotBare(l); });
            QStringList r = rinduTeksti(
                c,
                QStringLiteral(
                    "SELECT CAST(SUBSTRING(W.NR_PAVADZ FROM 2) AS INTEGER) - CAST(:K0 AS INTEGER), "
                    "A.ISKLIENT, "
                    "DATEDIFF(DAY FROM CAST('01.03.2025' AS TIMESTAMP) TO A.APMAKS_DAT) - CAST(:D AS "
                    "INTEGER), A.APMAKS_SUM, "
                    "P.SUMMA, W.APMAKS_SUM FROM O_PAVOUT "
                    "W JOIN O_APMPAV P ON P.ISPAVADZ = W.ISN JOIN O_APMAKS A ON A.ISN = P.ISAPMAKS WHERE "
                    "W.NR_PAVADZ BETWEEN :NO AND :LIDZ AND CHAR_LENGTH(W.NR_PAVADZ) = CAST(:G AS INTEGER) "
                    "ORDER BY 1"),
                {{"K0", 10000 * kopa},
                 {"D", kopa},
                 {"NO", QStringLiteral("W%1").arg(10000 * kopa)},
                 {"LIDZ", QStringLiteral("W%1").arg(10000 * kopa + 9999)},
                 {"G", QStringLiteral("W%1").arg(10000 * kopa).size()}});
            r << QStringLiteral("bank rows %1")
                     .arg(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_BANKAS_RINDAS")) -
                          bankaPirms);
            r << QStringLiteral("log rows %1").arg(logi() - logiPirms);
            rakstitais[{k, musu}] = r;
            return t;
        };
        const KartuMedianas g = kartasPamisus(
            "bank_matching booking: the payments, their waybills' paid sums, the bank rows and the log rows",
            benchReizes(gramatosanasReizes), [&](int k) { return puse(k, true); },
            [&](int k) { return puse(k, false); },
            [&](int k, bool m) {
                return rakstitais[{k, m}];
            });
        std::printf(
            "booking (%d lines booked, %d failed): %.3f s, bare SQL %.3f s (medians of %d rounds in turn, "
            "every payment, link, paid sum, bank row and log row alike), ratio %.2f (target <= 2)\n",
            rez.gramatotas, rez.kludas, g.musu, g.bare, g.kartas, g.attieciba());
    });
}
