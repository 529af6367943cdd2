// The e-shop's goods files (120,000 goods with 3 attributes each: three numbered files) and its stock
// file over 5 departments, each beside bare SQL reading the same rows and writing their values as
// text lines, in the same run; times, ratios and peak memory.
// bench_eshop_files [database]: a missing database is built first; an existing one is reused.
#include "../BenchDataModule.h"
#include "../PeakMemory.h"
#include "common/data/Lietotajs.h"
#include "exchange/eshop/EShopAtlikumi.h"
#include "exchange/eshop/EShopFtp.h"
#include "exchange/eshop/EShopSaraksti.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Busy.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// With three attributes an item and five departments, these goods make 360,000 attribute rows and
// 600,000 stock rows.
constexpr int preces = 120000, reizes = 3;

// The group and the departments have fixed keys from 9001, which main and the later inserts name
// directly. They are matched by key, so a row that already has such a key is overwritten and not a
// key conflict.
void bePiepildit(db::Connection& c) {
    izpildit(c, QStringLiteral("UPDATE OR INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (9001, NULL, 'Preces') "
                               "MATCHING (ISN)"));
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 9001; BEGIN WHILE (I <= 9005) DO BEGIN "
                               "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS) VALUES (:I, 'Nodaļa ' || :I) MATCHING (ISN); "
                               "I = I + 1; END END"));
    // Each goods item's new key is returned into P and links its three attribute rows to it. The
    // first price cycles from 1 to 50: item 120 gets 1 + 20 = 21.
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; BEGIN WHILE (I < %1) DO BEGIN "
                    "INSERT INTO N_KLPREC (ISPRGRUPA, GNOS, GNOS2, ARTIKULS, ARTIKULS2, PARDCENA1, PARDCENA2, "
                    "PARDCENA3, KOMENTARS, VALSTS, MERVIENIBA, SKKASTE, EDITDAT, IEVKODS, IEVDAT) VALUES (9001, "
                    "'Prece ' || :I, 'Goods ' || :I, 'A' || :I, '475' || :I, 1 + MOD(:I, 50), 2.5, 3.75, "
                    "'Apraksts ' || :I, 'Latvija', 'gab', 6, CAST('NOW' AS TIMESTAMP), 'BENCH', "
                    "CAST('NOW' AS TIMESTAMP)) RETURNING ISN INTO :P; "
                    "INSERT INTO O_ATRIBUTI (ISPRECE, GNOS, VERTIBA) VALUES (:P, 'Krāsa', 'zila'); "
                    "INSERT INTO O_ATRIBUTI (ISPRECE, GNOS, VERTIBA, VERTIBA2) VALUES (:P, 'Izmērs', 'M', 'L'); "
                    "INSERT INTO O_ATRIBUTI (ISPRECE, GNOS, VERTIBA) VALUES (:P, 'Materiāls', 'kokvilna'); "
                    "I = I + 1; END END")
                    .arg(preces));
    // Has to come after the goods and departments, since it pairs every item of group 9001 with
    // each of the five. Quantities run from 0.5 to 6.5 by the item's key, so none is zero.
    izpildit(c, QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) SELECT P.ISN, D.ISN, "
                               "MOD(P.ISN, 7) + 0.5 FROM N_KLPREC P CROSS JOIN N_DEPART D WHERE P.ISPRGRUPA = 9001 "
                               "AND D.ISN BETWEEN 9001 AND 9005"));
}

// Truncates an existing file, so each round replaces the files of the round before.
void rakstit(const QString& cels, const QByteArray& b) {
    QFile f(cels);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(b);
}

// The bare side: the statement's rows, each value as text, one tab-joined line a row, in UTF-8.
qint64 bareRindas(db::Connection& c, const QString& sql, const QString& cels) {
    // One snapshot covers the whole read. The transaction is declared before the query, so it is
    // destroyed after it.
    db::Transaction tr(c, db::Transaction::Kind::ReadOnlySnapshot);
    tr.start();
    db::Query q(c, sql, &tr);
    QFile f(cels);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    qint64 n = 0;
    QString rinda;
    for (q.open(); !q.eof(); q.next()) {
        rinda.clear();
        for (int i = 0; i < q.fieldCount(); ++i) {
            // The tab goes before every value but the first, so a row of three values has two tabs
            // and none at the end.
            if (i) rinda += QLatin1Char('\t');
            rinda += q.field(i).asString();
        }
        rinda += QStringLiteral("\r\n");
        // Rows go out one at a time, so the text held here stays one line long however many rows
        // there are.
        f.write(rinda.toUtf8());
        ++n;
    }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("eshop_faili.fdb"), &bePiepildit);
        db::Connection& c = dm.c();
        // Set before either side runs, so all rounds work under the same separator.
        core::setDecimalSeparator(QLatin1Char(','));
        QTemporaryDir dir;
        const QString mape = dir.path() + QLatin1Char('/');
        // the goods: the lists job with its fourteen files saved as it saves them, the goods three of them
        int precuFaili = 0;
        // Kept over all runs as the largest size seen, while the file count starts again from zero
        // in each run.
        qint64 lielakais = 0;
        const auto musu = [&] {
            SarakstuIestatijumi i;
            i.utf8 = true;
            i.akcijuNodalas = QStringLiteral("9001,");
            i.sodien = QDate::currentDate();
            SarakstuSaites s;
            s.tagad = [] { return QDateTime::currentDateTime(); };
            precuFaili = 0;
            // Receives each file of the job, encodes its lines and writes them to the temporary
            // folder, so encoding and writing are part of the measured time. A file without a name
            // is skipped. Goods files are recognised by the start of their name alone.
            s.fails = [&](SarakstaFails& f) {
                if (f.vards.isEmpty()) return;
                const QByteArray b = KodetRindas(f.rindas, true);
                if (f.vards.startsWith(QLatin1String("WWW_Zovade"))) {
                    ++precuFaili;
                    lielakais = qMax(lielakais, qint64(b.size()));
                }
                rakstit(mape + f.vards, b);
            };
            SarakstuFaili(c, i, s, ui::noProgress());
        };
        // The loops spell out the numbered columns: PARDCENA1 to PARDCENA16, then ARTIKULS without
        // a number followed by ARTIKULS2 to ARTIKULS7. Together with the fixed names this makes 52
        // columns a row.
        QString kolonnas = QStringLiteral(
            "N_KLPREC.ISN, N_KLPREC.ISPRGRUPA, N_KLPREC.ISPAPILDGRUP1, N_KLPREC.ISPAPILDGRUP2, "
            "N_KLPREC.ISPAPILDGRUP3, N_KLPREC.GNOS, N_KLPREC.GNOS2, N_KLPREC.GNOS3, N_KLPREC.GNOS4, N_KLPREC.GNOS_RUS");
        for (int k = 1; k <= 16; ++k)
            kolonnas += QStringLiteral(", N_KLPREC.PARDCENA") + QString::number(k);
        kolonnas += QStringLiteral(", N_KLPREC.ARTIKULS");
        for (int k = 2; k <= 7; ++k)
            kolonnas += QStringLiteral(", N_KLPREC.ARTIKULS") + QString::number(k);
        kolonnas += QStringLiteral(
            ", N_KLPREC.KOMENTARS, N_KLPREC.WWW_COMENT, N_KLPREC.WWW_COMENT2, N_KLPREC.WWW_COMENT3, "
            "N_KLPREC.WWW_COMENT4, N_KLPREC.WWW_COMENT_RUS, N_KLPREC.WEBFLAG2, N_KLPREC.WEB_SALE, "
            "N_KLPREC.WEB_SALE_DATLIDZ, N_KLPREC.WEB_NEW, N_KLPREC.WEB_NEW_DATLIDZ, N_KLPREC.VALSTS, "
            "N_KLPREC.LITRAZA, N_KLPREC.BRUTOSVARS, N_KLPREC.NETTO, N_KLPREC.MERV_UZLIME, N_KLPREC.MERVIENIBA, "
            "N_KLPREC.SKKASTE, N_KLPREC.PVN_REVERSS");
        qint64 bareP = 0, bareA = 0;
        const auto bare = [&] {
            // The null tests are needed because a comparison of null with 'F' is not true in SQL,
            // so goods or groups whose flag was never set would drop out.
            bareP = bareRindas(c,
                               QStringLiteral("SELECT ") + kolonnas +
                                   QStringLiteral(" FROM N_KLPREC JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
                                                  "WHERE (N_PRGRUP.WEB_NESUTIT = 'F' OR N_PRGRUP.WEB_NESUTIT IS NULL) "
                                                  "AND (N_KLPREC.WEB_NESUTIT = 'F' OR N_KLPREC.WEB_NESUTIT IS NULL) "
                                                  "ORDER BY N_KLPREC.ISN"),
                               mape + QStringLiteral("bare_preces.txt"));
            // Attributes are read in a statement of their own; joined to the goods, they would
            // repeat each item's 52 columns three times.
            bareA = bareRindas(c,
                               QStringLiteral("SELECT ISPRECE, GNOS, VERTIBA, VERTIBA2, VERTIBA3, VERTIBA4, VERTIBA5 "
                                              "FROM O_ATRIBUTI ORDER BY ISPRECE, ISN"),
                               mape + QStringLiteral("bare_atributi.txt"));
        };
        // one run of ours alone first: the peak it reaches before the bare side runs
        const long pirms = peakRssKb();
        // This run is not timed, so it also warms up the database before the rounds.
        musu();
        // A process's peak never falls, so it must be read here: after the bare side has run, the
        // two could no longer be told apart. If the database was built in this same run, the
        // earlier figure already includes that work.
        const long pecMusu = peakRssKb();
        const auto [m, b] = medianas(reizes, musu, bare);
        std::printf("goods: %d files (largest %.1f MB); bare: %lld goods, %lld attributes\n", precuFaili,
                    lielakais / 1e6, bareP, bareA);
        std::printf("goods files: %.0f ms against %.0f ms bare, %.2fx; peak memory %ld MiB (before %ld MiB)\n", m, b,
                    m / b, pecMusu / 1024, pirms / 1024);
        // the stock file over five departments
        const QList<int> nodalas{9001, 9002, 9003, 9004, 9005};
        Lietotajs admin;
        admin.LietotajaVards = QStringLiteral("ADMIN");
        qint64 mezgli = 0, bareS = 0;
        // The complete list of lines is held in memory, then encoded and written as one block. The
        // count is of text lines, not of stock rows, which is why the summary prints both.
        const auto musuA = [&] {
            const QStringList r =
                AtlikumuRindas(c, admin, nodalas, QDateTime::currentDateTime(), true, ui::noProgress());
            mezgli = r.size();
            rakstit(mape + QStringLiteral("WWW_Atlikumi.XML"), KodetRindas(r, true));
        };
        // The generator writes one row for each pair of item and department, so on its data the
        // grouping returns as many rows as it reads.
        const auto bareAtl = [&] {
            bareS = bareRindas(c,
                               QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISNODALA "
                                              "IN (9001, 9002, 9003, 9004, 9005) GROUP BY ISPRECE, ISNODALA "
                                              "ORDER BY ISPRECE, ISNODALA"),
                               mape + QStringLiteral("bare_atlikumi.txt"));
        };
        const auto [ma, ba] = medianas(reizes, musuA, bareAtl);
        // The peak is still that of the whole process, so it includes the goods files and bare
        // reads before it and is not the stock file's own.
        std::printf("stock file: %lld lines from %lld rows, %.0f ms against %.0f ms bare, %.2fx; peak memory %ld MiB\n",
                    mezgli, bareS, ma, ba, ma / ba, peakRssKb() / 1024);
    });
}
