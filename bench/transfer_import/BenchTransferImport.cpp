// A 10,000-record scanner file read into a transfer (each line through the line unit: goods lookup,
// certificate, both stock movements, a log row, a commit) and a 1,000-line transfer copied (one unit),
// each beside bare SQL doing the same reads and writes (log rows included), the sides taking turns over
// the rounds.
// bench_transfer_import [database [records]]: the database is built anew; 10,000 records unless told.
#include "../BenchDataModule.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int tiPreces = 1000, tiReizes = 2;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'No')"));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (102, 'Uz')"));
    izpildit(
        c,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; DECLARE H INTEGER; BEGIN "
            "INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, DAT_PAVADZ, NELEGALIZ) VALUES (101, '01.04.2024', "
            "'01.04.2024', 'F') RETURNING ISN INTO :H; WHILE (I < %1) DO BEGIN INSERT INTO N_KLPREC (GNOS, "
            "ARTIKULS, NODOKLIS, PARDCENA1) VALUES ('P' || :I, 'B' || :I, 21, 1.21) RETURNING ISN INTO :P; "
            "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, 1000000, 1); I = I + "
            "1; END END")
            .arg(tiPreces));
}

int galva(db::Connection& c, const QString& nr) {
    db::SaveScope s(c);
    const int h = int(db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NR_PAVADZ, "
                       "NELEGALIZ) VALUES (101, 102, '02.05.2024', :NR, 'F') RETURNING ISN"),
        {{"NR", nr}}));
    s.commit();
    return h;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    try {
        BenchDataModule dm(argc, argv, QStringLiteral("transfer_import.fdb"), piepildit, BenchDb::Fresh);
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        db::Connection& c = dm.c();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
        const int tiIeraksti = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
        QTemporaryDir dir;
        const QString fails = dir.filePath(QStringLiteral("MIRDEX.BAR"));
        {
            QFile f(fails);
            if (!f.open(QIODevice::WriteOnly)) throw core::Error(QStringLiteral("no file"));
            for (int i = 0; i < tiIeraksti; ++i)
                f.write(QStringLiteral("000001C,B%1,1\r\n").arg(i % tiPreces).toLatin1());
        }
        int karta = 0;
        int ievietotas = 0;
        const auto bar = [&] {
            const ParvRindasGalva g = ParvRinduGalva(galva(c, QStringLiteral("BAR%1").arg(++karta)));
            ievietotas = ParvImportetBar(g, dm.d.LietotajaVards, fails).Ievietotas;
        };
        const auto barTiesi = [&] {
            const QString nr = QStringLiteral("BB%1").arg(++karta);
            const int h = galva(c, nr);
            QFile f(fails);
            f.open(QIODevice::ReadOnly);
            db::Query pr(
                c,
                QStringLiteral("SELECT FIRST 1 ISN, NODOKLIS, PARDCENA1 FROM N_KLPREC WHERE ARTIKULS = :A OR "
                               "ARTIKULS7 = :A"));
            db::Query l(
                c, QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, "
                                  "NODOKLIS, ISSERTIF, IEVKODS, IEVDAT) VALUES (:H, :P, :Q, 0, :C, :N, 1, "
                                  "'BENCH', CAST('NOW' AS TIMESTAMP)) RETURNING ISN"));
            db::Query k(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :D, :Q, 'F', 1)"));
            db::Query o(
                dm.d.AutoSavienojums(),
                QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, "
                               "ISN_BAZE, ISPRECE) VALUES ('J', 'BENCH', CAST('NOW' AS TIMESTAMP), "
                               "'02.05.2024', :NR, 'O_PARPRC', :L, :P)"));
            while (!f.atEnd()) {
                const QStringList lauki = QString::fromLatin1(f.readLine()).trimmed().split(QLatin1Char(','));
                pr.setParam(u"A", lauki.value(1));
                pr.open();
                const int p = pr.field(0).asInt();
                const double n = pr.field(1).asDouble(), cena = pr.field(2).asDouble() / (1 + n / 100);
                pr.close();
                db::SaveScope s(c);
                l.setParam(u"H", h).setParam(u"P", p).setParam(u"Q", lauki.value(2).toDouble());
                l.setParam(u"C", cena).setParam(u"N", n);
                l.open();
                const int isn = l.field(0).asInt();
                l.close();
                for (const auto& [d, q] : {std::pair{101, -1.0}, std::pair{102, 1.0}}) {
                    k.setParam(u"P", p).setParam(u"D", d).setParam(u"Q", q);
                    k.exec();
                }
                s.commit();
                o.setParam(u"NR", nr).setParam(u"L", isn).setParam(u"P", p);
                o.exec();
            }
        };
        const AbuLaiki b = laiki(tiReizes, bar, barTiesi);
        std::printf(
            "transfer_import_bar: %d records, %d lines through the line unit %.0f ms (median %.0f), bare "
            "SQL %.0f ms (median %.0f), ratio %.2f\n",
            tiIeraksti, ievietotas, b.minA, b.medA, b.minB, b.medB, b.minA / b.minB);

        // The copy: a 1,000-line source, one goods item per line.
        const int avots = galva(c, QStringLiteral("AVOTS"));
        izpildit(c,
                 QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE P INTEGER; BEGIN FOR SELECT ISN FROM N_KLPREC WHERE "
                     "ARTIKULS STARTING WITH 'B' INTO :P DO BEGIN INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, "
                     "DAUDZUMS, CENA, PARD_CENA, NODOKLIS, ISSERTIF) VALUES (%1, :P, 2, 1, 1.5, 21, 1); "
                     "EXECUTE PROCEDURE UPDATETEKATLIK(:P, 101, -2, 'F', 1); EXECUTE PROCEDURE "
                     "UPDATETEKATLIK(:P, 102, 2, 'F', 1); END END")
                     .arg(avots));
        int kopetas = 0;
        const auto kopet = [&] {
            const ParvKopija k = ParvKopet(avots, QString(), dm.d.LietotajaVards, dm.d.AutoSavienojums());
            kopetas = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :H"),
                                      {{"H", k.Isn}});
        };
        const auto kopetTiesi = [&] {
            db::SaveScope s(c);
            const int h = int(db::insertReturning(
                c, QStringLiteral(
                       "INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, NELEGALIZ) VALUES "
                       "('02.05.2024', 'AVOTS-KOPIJA', 101, 102, 'F') RETURNING ISN")));
            db::Query r(c, QStringLiteral(
                               "SELECT ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS, ISSERTIF FROM O_PARPRC "
                               "WHERE ISPARVPAV = :H ORDER BY ISN"));
            db::Query a(c, QStringLiteral(
                               "SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = 101 "
                               "AND NELEGALIZ = 'F'"));
            db::Query l(c,
                        QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, "
                                       "NODOKLIS, ISSERTIF) VALUES (:H, :P, :Q, :C, :PC, :N, :S)"));
            db::Query k(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :D, :Q, 'F', 1)"));
            r.setParam(u"H", avots);
            for (r.open(); !r.eof(); r.next()) {
                const int p = r.field(0).asInt();
                const double q = r.field(1).asDouble();
                a.setParam(u"P", p);
                a.open();
                a.close();
                l.setParam(u"H", h).setParam(u"P", p).setParam(u"Q", q).setParam(u"C", r.field(2).asDouble());
                l.setParam(u"PC", r.field(3).asDouble()).setParam(u"N", r.field(4).asDouble());
                l.setParam(u"S", r.field(5).asInt());
                l.exec();
                for (const auto& [d, z] : {std::pair{101, -q}, std::pair{102, q}}) {
                    k.setParam(u"P", p).setParam(u"D", d).setParam(u"Q", z);
                    k.exec();
                }
            }
            s.commit();
            // the same log rows after the commit: the header's, then the lines' in one statement
            db::Connection& zurnals = dm.d.AutoSavienojums();
            izpildit(
                zurnals,
                QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, "
                               "ISN_BAZE, PIEZIMES) VALUES ('J', 'ADMIN', CAST('NOW' AS TIMESTAMP), "
                               "'02.05.2024', 'AVOTS-KOPIJA', 'O_PARPAV', %1, '')")
                    .arg(h));
            izpildit(
                zurnals,
                QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, "
                               "ISN_BAZE, PIEZIMES, ISPRECE) SELECT 'J', 'ADMIN', CAST('NOW' AS TIMESTAMP), "
                               "'02.05.2024', 'AVOTS-KOPIJA', 'O_PARPRC', ISN, '', ISPRECE FROM O_PARPRC "
                               "WHERE ISPARVPAV = %1")
                    .arg(h));
        };
        const AbuLaiki k = laiki(3, kopet, kopetTiesi);
        std::printf(
            "transfer_import_copy: %d lines copied %.0f ms (median %.0f), bare SQL %.0f ms (median %.0f), "
            "ratio %.2f\n",
            kopetas, k.minA, k.medA, k.minB, k.medB, k.minA / k.minB);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
