// A 1,000-line transfer printed on the standard waybill with every column to PDF, beside the same rows
// read with the fields the form prints drawn as text lines onto as many pages of a PDF file, and the
// rows read with the form's laid-out pages drawn straight (three rounds, the sides in turn, medians);
// and a 1,000-line transfer sold whole (one unit: sales waybill, lines, stock, link), beside bare SQL
// doing the same inserts and stock updates, three rounds with the sides taking turns, best of each.
// bench_transfer_print [database]: the database is built anew.
#include "../BenchDataModule.h"
#include "../PdfBare.h"
#include "app/PrecuSaites.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Excelexport.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "documents/parvietosana/druka/PrParvietPZForm.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int tpRindas = 1000, tpReizes = 3;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS, ADRESE) VALUES (101, 'Noliktava', 'Rīga')"));
    izpildit(c,
             QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS, ADRESE) VALUES (102, 'Veikals', 'Jelgava')"));
    izpildit(c, QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (401, 'Pircējs')"));
    izpildit(c, QStringLiteral("INSERT INTO N_PRGRUP (ISN, GNOS, KODS) VALUES (501, 'Grupa', '1')"));
    izpildit(c,
             QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; DECLARE H INTEGER; BEGIN "
                 "INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, DAT_PAVADZ, NELEGALIZ) VALUES (102, "
                 "'01.04.2024', '01.04.2024', 'F') RETURNING ISN INTO :H; WHILE (I < %1) DO BEGIN INSERT "
                 "INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS2, NODOKLIS, SKKASTE, DERDIENAS, LITRAZA, "
                 "ISPRGRUPA, AKCIZNOD, PARDCENA1) VALUES ('Prece ' || :I, 'T' || :I, 'U' || :I, 21, 6, 30, "
                 "0.5, 501, 0.01, 2) RETURNING ISN INTO :P; INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, "
                 "DAUDZUMS, CENA) VALUES (:H, :P, 1000000, 1); I = I + 1; END END")
                 .arg(tpRindas));
}

// Every column of the transfer waybill on; run once connected: the program makes the settings rows at
// its first connect, after the fill, so there they would update nothing.
void visasKolonnas(db::Connection& c) {
    izpildit(c,
             QStringLiteral("UPDATE N_ISI SET ISIORGNOS='SIA Zovade', ISIPARVNRPK='T', ISIPARVART='T', "
                            "ISIPARV2ARTIKULS='T', ISIPARVGNOS='T', ISIPARVINOS='T', ISIPARVMERV='T', "
                            "ISIPARVKASTES='T', ISIPARVIEPCBZ='T', ISIPARVIEPCAR='T', ISIPARVIEPSBZ='T', "
                            "ISIPARVIEPSAR='T', ISIPARVREALCAR='T', ISIPARVREALCBZ='T', ISIPARVREALSAR='T', "
                            "ISIPARVREALSBZ='T', ISIPARVREALPVN='T', ISIPARVLITRAZA='T', "
                            "ISIPARVUZCENPROC='T', ISIPARVDERTERM='T', ISIPARVTEMPERATURA='T', "
                            "ISIPARVPRECGRUP='T', ISIPARVSERTIF='T', ISIPARVSOFERIS='T'"));
    izpildit(c, QStringLiteral("UPDATE N_ISI2 SET ISIPARV6ARTIKULS='T', ISIPARVPVNLIKME='T', "
                               "ISIPARVPARDVARDI='T', PARVIEPVARDI='T'"));
}

// A transfer from the shop to the warehouse of every goods item, written as the line save leaves it.
int parvietojums(db::Connection& c, const QString& nr) {
    db::SaveScope s(c);
    const int h = int(db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NR_PAVADZ, NELEGALIZ) VALUES "
                       "(102, 101, '02.05.2024', :NR, 'F') RETURNING ISN"),
        {{"NR", nr}}));
    s.commit();
    // the lines in one block of their own: the key is a number we made
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE P INTEGER; BEGIN FOR SELECT ISN FROM N_KLPREC WHERE "
                          "ARTIKULS STARTING WITH 'T' INTO :P DO BEGIN INSERT INTO O_PARPRC (ISPARVPAV, "
                          "ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS, ISSERTIF) VALUES (%1, :P, 10, 1.2, "
                          "1.6, 21, 1); EXECUTE PROCEDURE UPDATETEKATLIK(:P, 102, -10, 'F', 1); EXECUTE "
                          "PROCEDURE UPDATETEKATLIK(:P, 101, 10, 'F', 1); END END")
               .arg(h));
    return h;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    try {
        BenchDataModule dm(argc, argv, QStringLiteral("transfer_print.fdb"), piepildit, BenchDb::Fresh);
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        dm.d.ISIORGNOS = QStringLiteral("SIA Zovade");
        dm.d.DEF_PVN = 21;
        db::Connection& c = dm.c();
        visasKolonnas(c);
        RegistretPrecuSaites(); // the goods lookup the writers call, as the program wires it
        PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
        QTemporaryDir dir;
        DokumentuIzvade::AtskaisuKatalogs = dir.path();

        // Printing: the form's full run into a PDF file, beside two bare sides taking turns with it: the
        // same rows read with the fields the form prints of each drawn as one text line a row onto as
        // many A4 pages, and the same rows read with the form's laid-out pages drawn straight.
        const int drukai = parvietojums(c, QStringLiteral("D1"));
        const auto forma = std::make_unique<TPrParvietPZ>(c);
        UzstaditSesiju(*forma, dm.d.LietotajaDati(), dm.d.FirmasDati());
        forma->PavadzISN = drukai;
        const rep::Document izkartots = forma->QuickRep1.prepare();
        const size_t lapas = izkartots.pages.size();
        const int formasRindas = forma->ReportSQL.count();
        const QStringList lauki = drukatieLauki(forma->QuickRep1);
        const QString sql = forma->RinduSql() + QStringLiteral(" ORDER BY L.ISN");
        size_t rindas = 0, lasitas = 0;
        const std::function<void()> puses[3] = {
            [&] { forma->QuickRep1.exportFile(dir.filePath(QStringLiteral("pz.pdf"))); },
            [&] {
                rindas = teksaRindasPdf(c, sql, {}, lauki, dir.filePath(QStringLiteral("bare.pdf")), lapas);
            },
            [&] {
                db::Query q(c, sql);
                lasitas = 0;
                for (q.open(); !q.eof(); q.next())
                    ++lasitas;
                lapasElementi(izkartots, dir.filePath(QStringLiteral("bare-el.pdf")));
            }};
        std::vector<double> m[3];
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i) {
                const int puse = (k + i) % 3;
                QElapsedTimer t;
                t.start();
                puses[puse]();
                m[puse].push_back(t.nsecsElapsed() / 1e6);
            }
        for (auto& v : m)
            std::sort(v.begin(), v.end());
        if (int(rindas) != formasRindas || int(lasitas) != formasRindas || formasRindas != tpRindas)
            throw core::Error(QStringLiteral("the form printed %1 lines, the bare sides read %2 and %3")
                                  .arg(formasRindas)
                                  .arg(rindas)
                                  .arg(lasitas));
        std::printf("transfer_print: %d lines, %zu pages (%lld printed fields a line) to PDF %.0f / %.0f ms "
                    "(min / median); bare rows drawn as text lines onto as many pages %.0f / %.0f ms, ratio "
                    "of medians %.2f; bare rows read and the laid-out pages drawn straight %.0f / %.0f ms, "
                    "ratio of medians %.2f\n",
                    tpRindas, lapas, static_cast<long long>(lauki.size()), m[0][0], m[0][1], m[1][0], m[1][1],
                    m[0][1] / m[1][1], m[2][0], m[2][1], m[0][1] / m[2][1]);

        // Selling whole: each side on a transfer of its own.
        int numurs = 0;
        std::vector<int> parvietojumi;
        for (int i = 0; i < 2 * tpReizes; ++i)
            parvietojumi.push_back(parvietojums(c, QStringLiteral("P%1").arg(i)));
        PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
        size_t nakosais = 0;
        int pardotas = 0;
        const auto pardot = [&] {
            ParvPardosana p;
            p.Parvietosana = parvietojumi[nakosais++];
            p.Klients = 401;
            p.NumuraAvots = 1;
            const ParvPardosanasIznakums r = ParvIzrakstitVisu(c, dm.d.LietotajaDati(), dm.d.FirmasDati(), p);
            if (r.Pavadzime <= 0) throw core::Error(QStringLiteral("not sold: ") + r.Zinojums);
            pardotas = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"),
                                       {{"P", r.Pavadzime}});
        };
        const auto tiesi = [&] {
            const int t = parvietojumi[nakosais++];
            db::SaveScope s(c);
            const int g = int(db::insertReturning(
                c,
                QStringLiteral(
                    "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, NELEGALIZ) VALUES "
                    "(401, 101, CAST('NOW' AS TIMESTAMP), :NR, 'F') RETURNING ISN"),
                {{"NR", QStringLiteral("B%1").arg(++numurs)}}));
            db::Query r(
                c, QStringLiteral("SELECT ISPRECE, DAUDZUMS, PARD_CENA, CENA, NODOKLIS FROM O_PARPRC WHERE "
                                  "ISPARVPAV = :T ORDER BY ISN"));
            r.setParam(u"T", t);
            db::Query a(c,
                        QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA "
                                       "= 101"));
            db::Query l(
                c, QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, IEP_CENA, DAUDZUMS, "
                                  "NODOKLIS, PIECENOJ, ISSERTIF) VALUES (:H, :P, :C, :I, :Q, :N, 0, 1)"));
            db::Query k(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, 101, :Q, 'F', 1)"));
            for (r.open(); !r.eof(); r.next()) {
                const int p = r.field(0).asInt();
                const double q = r.field(1).asDouble();
                a.setParam(u"P", p);
                a.open();
                a.close();
                l.setParam(u"H", g).setParam(u"P", p).setParam(u"C", r.field(2).asDouble());
                l.setParam(u"I", r.field(3).asDouble())
                    .setParam(u"Q", q)
                    .setParam(u"N", r.field(4).asDouble());
                l.exec();
                k.setParam(u"P", p).setParam(u"Q", -q);
                k.exec();
            }
            db::Query u(c, QStringLiteral("UPDATE O_PARPAV SET ISPAVOUT = :G, PZ_BLOK = 'T' WHERE ISN = :T"));
            u.setParam(u"G", g).setParam(u"T", t);
            u.exec();
            s.commit();
        };
        const AbuLaiki p = laiki(tpReizes, pardot, tiesi);
        std::printf(
            "transfer_sell_whole: %d lines sold whole %.0f ms (median %.0f), bare SQL %.0f ms (median "
            "%.0f), ratio %.2f\n",
            pardotas, p.minA, p.medA, p.minB, p.medB, p.minA / p.minB);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
