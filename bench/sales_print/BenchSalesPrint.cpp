// The standard sales waybill with every column: one waybill of 5,000 lines and 1,000 waybills of
// 5 lines in a loop, each into a PDF file; the alcohol waybill of the same 5,000 lines; the packing
// list by customs code (a name lookup per row) and the Russian invoice of a 5,000-line waybill of 500
// customs codes; pages per second (the goal is 100) and peak memory, with the share of each run that
// reading its rows alone takes, and beside the standard and alcohol waybills and the loop a bare side
// of the same rows, the fields the form prints of each drawn as text with QPdfWriter onto as many
// pages, the two taken in turn. The
// sheets of 1,500 marked waybills of 10 lines each into one PDF file, timed the same way (run first,
// so its peak memory is its own).
// bench_sales_print [database [waybills]]: a missing database is built and filled first; an existing one
// is reused. "waybills" runs the 1,000 waybills into files of their own alone.
#include "../BenchDataModule.h"
#include "../PdfBare.h"
#include "../PeakMemory.h"
#include "documents/izrakstisana/druka/PrAlkoholaPZForm.h"
#include "documents/izrakstisana/druka/PrInvoiceNVSForm.h"
#include "documents/izrakstisana/druka/PrIzrPavForm.h"
#include "documents/izrakstisana/druka/PrPackListMuitaskodsForm.h"
#include "documents/izrakstisana/druka/PrZornet_LapinasForm.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Fonts.h"
#include "platform/report/Render.h"
#include <QApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// The form's run to PDF beside its bare PDF, taken in turn; the line names both medians and their ratio.
void abiPdf(const char* nosaukums, const std::function<void()>& musu, const std::function<void()>& bare) {
    const AbuLaiki l = laiki(3, musu, bare);
    std::printf("  %s to PDF: %.0f / %.0f ms (min / median); bare rows drawn with QPdfWriter %.0f / %.0f ms; "
                "ratio of medians %.2f\n",
                nosaukums, l.minA, l.medA, l.minB, l.medB, l.medA / l.medB);
}

void piepilditPardosanu(db::Connection& c) {
    izpildit(c, QStringLiteral("INSERT INTO N_KLIENT (GNOS, ADRESE) VALUES ('Pircējs', 'Rīga')"));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava')"));
    izpildit(c,
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 200) DO BEGIN INSERT "
                            "INTO N_KLPREC (GNOS, ARTIKULS, MERVIENIBA, SKKASTE, DERDIENAS) VALUES ('Prece ' "
                            "|| :I, '47500000' || (1000 + :I), 'gab', 12, 5); I = I + 1; END END"));
    // waybill 'LIELA' with 5,000 lines, then 1,000 waybills of 5 lines
    izpildit(
        c,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE P INTEGER; DECLARE K "
            "INTEGER; "
            "DECLARE D INTEGER; DECLARE G INTEGER; BEGIN SELECT MIN(ISN) FROM N_KLIENT INTO :K; SELECT "
            "MIN(ISN) FROM N_DEPART INTO :D; SELECT MIN(ISN) FROM N_KLPREC INTO :G; INSERT INTO O_PAVOUT "
            "(ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ) VALUES (:K, :D, '05.03.2024', 'LIELA') RETURNING ISN "
            "INTO "
            ":P; WHILE (I < 5000) DO BEGIN INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, "
            "NODOKLIS, "
            "PIECENOJ) VALUES (:P, :G + MOD(:I, 200), 1 + MOD(:I, 7), 0.5 + MOD(:I, 13), 21, 0); I = I + 1; "
            "END I = 0; WHILE (I < 1000) DO BEGIN INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, "
            "NR_PAVADZ) VALUES (:K, :D, '06.03.2024', 'M' || :I) RETURNING ISN INTO :P; J = 0; WHILE (J < 5) "
            "DO BEGIN INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) VALUES "
            "(:P, "
            ":G + :J, 2, 1.5, 21, -5); J = J + 1; END I = I + 1; END END"));
}

// Every column of the waybill on, in whichever settings row holds its switch; run once connected: the
// program makes the settings rows at its first connect, after the fill, so there they would update
// nothing.
void visasKolonnas(db::Connection& c) {
    db::Transaction t(c);
    t.start();
    db::Query q(
        c,
        QStringLiteral("SELECT RDB$RELATION_NAME, RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE "
                       "RDB$RELATION_NAME IN ('N_ISI', 'N_ISI2') AND RDB$FIELD_NAME IN ('ISIIZRNRPK', "
                       "'ISIIZRARTIKULS', 'IZRBARCODE', 'ISIIZR2ARTIKULS', 'ISIIZR3ARTIKULS', "
                       "'ISIIZR4ARTIKULS', 'ISIIZR5ARTIKULS', 'ISIIZR6ARTIKULS', 'ISIIZR7ARTIKULS', "
                       "'ISIIZR2NOS', 'IZRGNOS3', 'ISIIZRINOS', 'ISIIZRVALSTS', 'ISIIZRLITRAZA', "
                       "'ISIIZRMERVIEN', 'ISIIZRLITRAZA_SUM', 'ISIIZRKASTES', 'IZRKASTES2', "
                       "'ISIIZRAPJOMSUM', 'ISIIZRPVNLIKME', 'ISIIZRFAKTDAUDZ', 'ISIIZRCENABEZPVN', "
                       "'ISIIZRPVNSUMMA', 'ISIIZRCENAARPVN', 'ISIIZRATLPROC', 'ISIIZRCENAARATL', "
                       "'ISIIZRCENAARPVNUNATL', 'ISIIZRSUMBEZPVN', 'ISIIZRSUMBEZPVNARATL', "
                       "'ISIIZRSUMARPVN', 'ISIIZRSUMARATL', 'ISIIZRDERTERM', 'ISIIZRTEMPERATURA', "
                       "'ISIIZRMUITASKODS', 'ISIGARANTTALONS', 'ISIIZR9CENA', 'IZR9CENASUM')"),
        &t);
    QStringList sql;
    for (q.open(); !q.eof(); q.next())
        sql << QStringLiteral("UPDATE %1 SET %2 = 'T'")
                   .arg(q.field(u"RDB$RELATION_NAME").asString().trimmed(),
                        q.field(u"RDB$FIELD_NAME").asString().trimmed());
    q.close();
    t.commit();
    for (const QString& s : sql)
        izpildit(c, s);
}

// 1,500 waybills 'Z…' of 10 lines each, for the sheets of marked waybills; added to a reused database too.
void piepilditLapinas(db::Connection& c) {
    if (db::scalar<int>(
            c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ STARTING WITH 'Z'")) > 0)
        return;
    izpildit(
        c,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE P INTEGER; DECLARE K "
            "INTEGER; DECLARE D INTEGER; DECLARE G INTEGER; BEGIN SELECT MIN(ISN) FROM N_KLIENT INTO :K; "
            "SELECT MIN(ISN) FROM N_DEPART INTO :D; SELECT MIN(ISN) FROM N_KLPREC INTO :G; WHILE (I < "
            "1500) DO BEGIN INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, KOPSUMMA) VALUES "
            "(:K, :D, '07.03.2024', 'Z' || :I, 25) RETURNING ISN INTO :P; J = 0; WHILE (J < 10) DO BEGIN "
            "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) VALUES (:P, :G + "
            "MOD(:I + :J, 200), 1 + :J, 1.25, 21, 0); J = J + 1; END I = I + 1; END END"));
}

// The sheets of 1,500 marked waybills into one PDF, beside the bare SQL of the same rows.
void lapinas(db::Connection& c, const QTemporaryDir& izvade) {
    piepilditLapinas(c);
    QStringList saraksts;
    db::Query k(c, QStringLiteral("SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ STARTING WITH 'Z' ORDER BY ISN"));
    for (k.open(); !k.eof(); k.next())
        saraksts << k.field(u"ISN").asString();
    k.close();
    const auto f = std::make_unique<TPrZornet_Lapinas>(c);
    f->PavadzISNSaraksts = saraksts.join(QLatin1Char(','));
    size_t lapas = 0;
    const double laiks = sekundes([&] { lapas = f->QuickRep1.prepare().pages.size(); });
    const double pdf =
        sekundes([&] { f->QuickRep1.exportFile(izvade.filePath(QStringLiteral("lapinas.pdf"))); });
    const QString sql = f->ReportSQL.selectSql();
    const double bare = sekundes([&] {
        db::Query q(c, sql);
        q.open();
        q.fetchAll();
    });
    std::printf(
        "sheets of %lld marked waybills of 10 lines: %zu pages, prepared %.3f s (%.1f pages/s), to PDF "
        "%.3f s (%.1f pages/s); rows read alone (bare SQL) %.3f s, %.0f %% of the PDF run; peak memory so "
        "far %ld KiB\n",
        static_cast<long long>(saraksts.size()), lapas, laiks, lapas / laiks, pdf, lapas / pdf, bare,
        100 * bare / pdf, peakRssKb());
}

// Waybill 'MUITAS': 5,000 lines over 500 goods, each goods with a customs code of its own.
void piepilditMuitasKodus(db::Connection& c) {
    izpildit(
        c, QStringLiteral(
               "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; DECLARE K INTEGER; DECLARE D "
               "INTEGER; BEGIN WHILE (I < 500) DO BEGIN INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS7, "
               "MUITASKODS, MUITASKODS_RUS, MERVIENIBA, NETTO, BRUTOSVARS, LITRAZA) VALUES ('Muitas prece ' "
               "|| :I, 'MK' || :I, '8' || (1000 + :I), '8' || (1000 + :I), 'Товар ' || :I, 'gab', 0.5, 0.6, "
               "0.7); I = I + 1; END SELECT MIN(ISN) FROM N_KLIENT INTO :K; SELECT MIN(ISN) FROM N_DEPART "
               "INTO :D; INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ) VALUES (:K, :D, "
               "'07.03.2024', 'MUITAS') RETURNING ISN INTO :P; I = 0; WHILE (I < 5000) DO BEGIN INSERT INTO "
               "O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) VALUES (:P, (SELECT ISN "
               "FROM N_KLPREC WHERE ARTIKULS = 'MK' || MOD(:I, 500)), 1 + MOD(:I, 7), 0.5 + MOD(:I, 13), "
               "21, 0); I = I + 1; END END"));
}

// A form of the waybill into a PDF file, beside its lines query run bare.
void muitasForma(db::Connection& c, TIepakosanasForma* f, int pavadzime, const QString& pdf,
                 const char* nosaukums) {
    f->PavadzISN = pavadzime;
    size_t lapas = 0;
    const double laiks = sekundes([&] { lapas = f->QuickRep1.prepare().pages.size(); });
    const double pdfLaiks = sekundes([&] { f->QuickRep1.exportFile(pdf); });
    // the lines query exactly as the run sent it
    const QString sql = f->ReportSQL.selectSql();
    const double bare = sekundes([&] {
        db::Query q(c, sql);
        q.setParam(u"ISN", pavadzime);
        q.open();
        q.fetchAll();
    });
    std::printf(
        "5,000 lines of 500 customs codes, %s: %zu pages, prepared %.3f s (%.1f pages/s), to PDF %.3f s "
        "(%.1f pages/s); rows read alone (bare SQL) %.3f s, %.0f %% of the PDF run\n",
        nosaukums, lapas, laiks, lapas / laiks, pdfLaiks, lapas / pdfLaiks, bare, 100 * bare / pdfLaiks);
}

// 1,000 waybills of 5 lines, each into a PDF file of its own, beside two bare sides: the same rows drawn
// as text lines onto as many pages as a waybill takes, and the same rows read with the last waybill's
// laid-out pages drawn straight (lapasElementi), the three taken in turn. With every column on a
// waybill takes two pages (the totals and signatures go over), so pages per second count its pages.
void vienaPaVienai(db::Connection& c, TPrIzrPav* forma, const QTemporaryDir& izvade) {
    // 'M0' to 'M999': the customs-code waybill 'MUITAS' of a reused database starts with M too
    db::Query k(c,
                QStringLiteral("SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ SIMILAR TO 'M[0-9]+' ORDER BY ISN"));
    std::vector<int> pavadzimes;
    for (k.open(); !k.eof(); k.next())
        pavadzimes.push_back(k.field(u"ISN").asInt());
    k.close();
    const double cilpa = sekundes([&] {
        for (int p : pavadzimes) {
            forma->PavadzISN = p;
            forma->QuickRep1.exportFile(izvade.filePath(QStringLiteral("m.pdf")));
        }
    });
    const QString rinduSql = forma->RinduSql(QStringLiteral(" ORDER BY O_PRCOUT.ISN"));
    const quint64 sagatavoti = c.preparedStatements();
    const double cilpaBare = sekundes([&] {
        for (int p : pavadzimes) {
            db::Query q(c, rinduSql);
            q.setParam(u"ISN", p);
            q.open();
            q.fetchAll();
        }
    });
    const quint64 bareSagatavoja = c.preparedStatements() - sagatavoti;
    // the last waybill's pages laid out once and written as many times: what the PDF writer costs alone,
    // its fonts embedded into each new file included
    forma->PavadzISN = pavadzimes.back();
    const rep::Document lapa = forma->QuickRep1.prepare();
    // every waybill has the same five lines' shape, so each takes as many pages as the last
    forma->PavadzISN = pavadzimes.front();
    const size_t lapas = lapa.pages.size();
    const QStringList lauki = drukatieLauki(forma->QuickRep1);
    if (forma->QuickRep1.prepare().pages.size() != lapas)
        throw std::runtime_error("the first and the last waybill take different numbers of pages");
    const double rakstit = sekundes([&] {
        for (size_t i = 0; i < pavadzimes.size(); ++i)
            rep::writePdf(lapa, izvade.filePath(QStringLiteral("m.pdf")));
    });
    const double elementi = sekundes([&] {
        for (size_t i = 0; i < pavadzimes.size(); ++i)
            lapasElementi(lapa, izvade.filePath(QStringLiteral("m-el.pdf")));
    });
    forma->PavadzISN = pavadzimes.front();
    forma->QuickRep1.exportFile(izvade.filePath(QStringLiteral("m.pdf")));
    const quint64 pirmaja = c.preparedStatements();
    forma->PavadzISN = pavadzimes.back();
    forma->QuickRep1.exportFile(izvade.filePath(QStringLiteral("m.pdf")));
    std::printf("%zu waybills of %zu pages to PDF in a loop: %.3f s (%.1f waybills/s, %.1f pages/s, goal "
                "100); rows read alone (bare SQL, %llu statements prepared) %.3f s, %.0f %% of the PDF run; "
                "the laid-out pages written alone as often %.3f s, %.0f %% of the PDF run; their elements "
                "drawn straight with QPainter %.3f s; statements prepared by a later waybill's run: %llu\n",
                pavadzimes.size(), lapas, cilpa, pavadzimes.size() / cilpa, lapas * pavadzimes.size() / cilpa,
                static_cast<unsigned long long>(bareSagatavoja), cilpaBare, 100 * cilpaBare / cilpa, rakstit,
                100 * rakstit / cilpa, elementi,
                static_cast<unsigned long long>(c.preparedStatements() - pirmaja));
    const std::function<void()> puses[3] = {
        [&] {
            for (int p : pavadzimes) {
                forma->PavadzISN = p;
                forma->QuickRep1.exportFile(izvade.filePath(QStringLiteral("m.pdf")));
            }
        },
        [&] {
            for (int p : pavadzimes)
                teksaRindasPdf(c, rinduSql, {{QStringLiteral("ISN"), p}}, lauki,
                               izvade.filePath(QStringLiteral("m-bare.pdf")), lapas);
        },
        [&] {
            for (int p : pavadzimes) {
                db::Query q(c, rinduSql);
                q.setParam(u"ISN", p);
                q.open();
                q.fetchAll();
                lapasElementi(lapa, izvade.filePath(QStringLiteral("m-el.pdf")));
            }
        }};
    // three rounds, each side first once; beside the wall time the processor time of this thread
    // (the embedded engine reads on it too), which a loaded machine moves less
    std::vector<double> m[3], cpu[3];
    auto pavediens = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
    };
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i) {
            const int puse = (k + i) % 3;
            QElapsedTimer t;
            t.start();
            const double c0 = pavediens();
            puses[puse]();
            cpu[puse].push_back(pavediens() - c0);
            m[puse].push_back(t.nsecsElapsed() / 1e6);
        }
    for (int i = 0; i < 3; ++i) {
        std::sort(m[i].begin(), m[i].end());
        std::sort(cpu[i].begin(), cpu[i].end());
    }
    std::printf("  1,000 waybills in a loop to PDF: %.0f / %.0f ms (min / median, %.0f pages/s); bare rows "
                "drawn with QPdfWriter %.0f / %.0f ms, ratio of medians %.2f; bare rows read and the page's "
                "elements drawn straight %.0f / %.0f ms, ratio of medians %.2f; processor time medians "
                "%.0f / %.0f / %.0f ms, ratios %.2f and %.2f\n",
                m[0].front(), m[0][1], 1000 * lapas * pavadzimes.size() / m[0][1], m[1].front(), m[1][1],
                m[0][1] / m[1][1], m[2].front(), m[2][1], m[0][1] / m[2][1], cpu[0][1], cpu[1][1], cpu[2][1],
                cpu[0][1] / cpu[1][1], cpu[0][1] / cpu[2][1]);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("sales_print.fdb"), piepilditPardosanu);
        db::Connection& c = dm.c();
        visasKolonnas(c);
        QTemporaryDir izvade;
        const auto forma = std::make_unique<TPrIzrPav>(c);
        if (argc > 2 && QByteArray(argv[2]) == "waybills") return vienaPaVienai(c, forma.get(), izvade);
        lapinas(c, izvade);
        const int liela =
            db::scalar<int>(c, QStringLiteral("SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ = 'LIELA'"));

        forma->PavadzISN = liela;
        size_t lapas = 0;
        const double lielaLaiks = sekundes([&] { lapas = forma->QuickRep1.prepare().pages.size(); });
        const double lielaPdf =
            sekundes([&] { forma->QuickRep1.exportFile(izvade.filePath(QStringLiteral("liela.pdf"))); });
        const double lielaBare = sekundes([&] {
            db::Query q(c, forma->RinduSql(QStringLiteral(" ORDER BY O_PRCOUT.ISN")));
            q.setParam(u"ISN", liela);
            q.open();
            q.fetchAll();
        });
        std::printf(
            "5,000-line waybill, every column: %zu pages, prepared %.3f s (%.1f pages/s), to PDF %.3f s; "
            "rows read alone (bare SQL) %.3f s, %.0f %% of the PDF run\n",
            lapas, lielaLaiks, lapas / lielaLaiks, lielaPdf, lielaBare, 100 * lielaBare / lielaPdf);
        abiPdf(
            "5,000-line waybill",
            [&] { forma->QuickRep1.exportFile(izvade.filePath(QStringLiteral("liela.pdf"))); },
            [&] {
                teksaRindasPdf(c, forma->RinduSql(QStringLiteral(" ORDER BY O_PRCOUT.ISN")),
                               {{QStringLiteral("ISN"), liela}}, drukatieLauki(forma->QuickRep1),
                               izvade.filePath(QStringLiteral("liela-bare.pdf")), lapas);
            });

        const auto alkohols = std::make_unique<TPrAlkoholaPZ>(c);
        alkohols->PavadzISN = liela;
        const double alkLaiks = sekundes([&] { lapas = alkohols->QuickRep1.prepare().pages.size(); });
        const double alkPdf = sekundes(
            [&] { alkohols->QuickRep1.exportFile(izvade.filePath(QStringLiteral("alkohols.pdf"))); });
        // the lines query exactly as the run sent it
        const QString alkSql = alkohols->ReportSQL.selectSql();
        const double alkBare = sekundes([&] {
            db::Query q(c, alkSql);
            q.setParam(u"ISN", liela);
            q.open();
            q.fetchAll();
        });
        std::printf("5,000-line alcohol waybill: %zu pages, prepared %.3f s (%.1f pages/s), to PDF %.3f s; "
                    "rows read alone (bare SQL) %.3f s, %.0f %% of the PDF run\n",
                    lapas, alkLaiks, lapas / alkLaiks, alkPdf, alkBare, 100 * alkBare / alkPdf);
        abiPdf(
            "5,000-line alcohol waybill",
            [&] { alkohols->QuickRep1.exportFile(izvade.filePath(QStringLiteral("alkohols.pdf"))); },
            [&] {
                teksaRindasPdf(c, alkSql, {{QStringLiteral("ISN"), liela}},
                               drukatieLauki(alkohols->QuickRep1),
                               izvade.filePath(QStringLiteral("alkohols-bare.pdf")), lapas);
            });

        vienaPaVienai(c, forma.get(), izvade);
        // a database kept from an earlier run gets the customs-code waybill once
        if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ = 'MUITAS'")) ==
            0)
            piepilditMuitasKodus(c);
        const int muitas =
            db::scalar<int>(c, QStringLiteral("SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ = 'MUITAS'"));
        muitasForma(c, std::make_unique<TPrPackListMuitaskods>(c).get(), muitas,
                    izvade.filePath(QStringLiteral("muitas.pdf")), "packing list by customs code");
        const double nosaukumi = sekundes([&] {
            for (int i = 0; i < 500; ++i)
                MuitasKodaPrece(c, QStringLiteral("8%1").arg(1000 + i));
        });
        std::printf("the 500 code name lookups alone: %.3f s\n", nosaukumi);
        muitasForma(c, std::make_unique<TPrInvoiceNVS>(c).get(), muitas,
                    izvade.filePath(QStringLiteral("nvs.pdf")), "Russian invoice");
        std::printf("peak memory: %ld KiB\n", peakRssKb());
    });
}
