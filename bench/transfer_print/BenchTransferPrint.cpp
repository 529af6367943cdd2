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
#include "platform/core/NumberFormat.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>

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
    return BenchMain(argc, argv, [argc, argv] {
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
        // same rows read and each printed field of a line written through its display format and drawn at
        // its own place in its own font onto as many A4 pages, and the same rows read with the form's
        // laid-out pages drawn straight.
        const int drukai = parvietojums(c, QStringLiteral("D1"));
        const auto forma = std::make_unique<TPrParvietPZ>(c);
        UzstaditSesiju(*forma, dm.d.LietotajaDati(), dm.d.FirmasDati());
        forma->PavadzISN = drukai;
        const rep::Document izkartots = forma->QuickRep1.prepare();
        const size_t lapas = izkartots.pages.size();
        const std::vector<const rep::Element*> elementi = drukatieElementi(forma->QuickRep1);
        const QString sql = forma->RinduSql() + QStringLiteral(" ORDER BY L.ISN");
        // the form's calculated fields by hand, as it works them out with these settings: boxes, mark-up,
        // the goods name (no certificate above 10 to add), the best-before date
        const AprekinatsLauks aprekinati = [](const db::Query& q, const QString& lauks) -> QVariant {
            const double daudzums = q.field(u"DAUDZUMS").asDouble(), kaste = q.field(u"SKKASTE").asDouble();
            if (lauks == QLatin1String("IepakSkaitsSTR"))
                return kaste != 0 ? core::format(u"%5.2fx%5.2f", {daudzums / kaste, kaste}) : QString();
            if (lauks == QLatin1String("Piecenojums")) {
                const double pard = q.field(u"PARD_CENA").asDouble();
                return pard == 0 ? 0.0 : 100 - q.field(u"CENA").asDouble() / pard * 100;
            }
            if (lauks == QLatin1String("PreceUnSertifikats")) {
                const QString s = q.field(u"SERTIFIKATS").asString();
                return q.field(u"PRECE").asString() + (s.isEmpty() ? QString() : QStringLiteral(" \\ ") + s);
            }
            if (lauks == QLatin1String("DerigsLidz")) {
                const int dienas = q.field(u"DERDIENAS").asInt();
                return dienas != 0 ? q.field(u"DATUMS").value().toDateTime().date().addDays(dienas).toString(
                                         QStringLiteral("dd.MM.yyyy"))
                                   : QStringLiteral("0");
            }
            return {};
        };
        QStringList bareTeksti;
        size_t lasitas = 0;
        const std::function<void()> puses[3] = {
            [&] { forma->QuickRep1.exportFile(dir.filePath(QStringLiteral("pz.pdf"))); },
            [&] {
                bareTeksti = lauguTekstiPdf(c, sql, forma->QuickRep1,
                                            dir.filePath(QStringLiteral("bare.pdf")), lapas, aprekinati);
            },
            [&] {
                db::Query q(c, sql);
                lasitas = 0;
                for (q.open(); !q.eof(); q.next())
                    ++lasitas;
                lapasElementi(izkartots, dir.filePath(QStringLiteral("bare-el.pdf")));
            }};
        std::vector<double> m[3];
        for (int k = 0; k < benchReizes(3); ++k)
            for (int i = 0; i < 3; ++i) {
                const int puse = (k + i) % 3;
                m[puse].push_back(sekundes(puses[puse]) * 1000);
            }
        // what ours printed of each line, from the document its run laid out, against the bare's texts
        const QStringList musuTeksti = detalasTeksti(forma->QuickRep1.prepare(), forma->QuickRep1, elementi);
        if (musuTeksti.size() != tpRindas)
            throw core::Error(QStringLiteral("transfer_print: the form printed %1 of %2 lines")
                                  .arg(musuTeksti.size())
                                  .arg(tpRindas));
        salidzinatRindas("transfer_print: the printed fields of each line", musuTeksti, bareTeksti);
        if (int(lasitas) != tpRindas)
            throw core::Error(QStringLiteral("transfer_print: the bare read %1 rows").arg(lasitas));
        std::printf(
            "transfer_print: %d lines, %zu pages (%zu printed fields a line, each line's texts alike) to "
            "PDF %.0f ms (median of %d); bare rows with each field drawn at its place onto as many pages "
            "%.0f ms, ratio of medians %.2f; bare rows read and the laid-out pages drawn straight %.0f "
            "ms, ratio of medians %.2f\n",
            tpRindas, lapas, elementi.size(), mediana(m[0]), int(m[0].size()), mediana(m[1]),
            mediana(m[0]) / mediana(m[1]), mediana(m[2]), mediana(m[0]) / mediana(m[2]));

        // Selling whole: each side sells a transfer of its own every round.
        const int reizes = benchReizes(tpReizes);
        std::vector<int> parvietojumi;
        for (int i = 0; i < 2 * reizes; ++i)
            parvietojumi.push_back(parvietojums(c, QStringLiteral("P%1").arg(i)));
        PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
        // what a side left: the sales waybill's lines (goods, quantity, prices, VAT), its client and
        // department, the transfer's link and mark, then the stock it moved
        std::map<std::pair<int, bool>, QStringList> rakstitais;
        const auto puse = [&](int k, bool musu, const std::function<void(int)>& darbs) {
            const int t = parvietojumi[size_t(2 * k + (musu ? 0 : 1))];
            const AtlikumuKarte pirms = tekosieAtlikumi(c);
            const double s = sekundes([&] { darbs(t); });
            QStringList r = rinduTeksti(
                c,
                QStringLiteral(
                    "SELECT W.ISKLIENT, W.ISNODALA, L.ISPRECE, L.DAUDZUMS, ROUND(L.CENA, 4), "
                    "ROUND(L.IEP_CENA, 4), L.NODOKLIS FROM O_PARPAV T JOIN O_PAVOUT W ON W.ISN = "
                    "T.ISPAVOUT JOIN O_PRCOUT L ON L.ISPAVOUT = W.ISN WHERE T.ISN = :T ORDER BY L.ISN"),
                {{"T", t}});
            r << rinduTeksti(c, QStringLiteral("SELECT PZ_BLOK FROM O_PARPAV WHERE ISN = :T"), {{"T", t}});
            r << atlikumuIzmainas(pirms, tekosieAtlikumi(c));
            rakstitais[{k, musu}] = r;
            return s;
        };
        int numurs = 0;
        const auto pardot = [&](int t) {
            ParvPardosana p;
            p.Parvietosana = t;
            p.Klients = 401;
            p.NumuraAvots = 1;
            const ParvPardosanasIznakums r = ParvIzrakstitVisu(c, dm.d.LietotajaDati(), dm.d.FirmasDati(), p);
            if (r.Pavadzime <= 0) throw core::Error(QStringLiteral("not sold: ") + r.Zinojums);
        };
        const auto tiesi = [&](int t) {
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
        const KartuMedianas p = kartasPamisus(
            "transfer_sell_whole: the sales waybills' lines, the transfers' marks and the stock moved",
            reizes, [&](int k) { return puse(k, true, pardot); },
            [&](int k) { return puse(k, false, tiesi); },
            [&](int k, bool m) {
                return rakstitais[{k, m}];
            });
        std::printf(
            "transfer_sell_whole: %d lines sold whole %.3f s, bare SQL %.3f s (medians of %d rounds in "
            "turn, every line, mark and stock change alike), ratio %.2f\n",
            tpRindas, p.musu, p.bare, p.kartas, p.attieciba());
    });
}
