// A 1,000-line receiving waybill entered through the line write (checks, group prices, stock, logs, a
// commit per line), against bare prepared statements doing the same reads (the goods' flags, its group,
// its article), inserts, stock updates, log rows and a commit per line in the same shared transaction.
// The sides take turns over the rounds, each on a waybill of its own, and print their minimum and
// median. bench_receiving_lines [database]: without one, every run starts from a fresh database.
#include "../BenchDataModule.h"
#include "common/data/Operacijas.h"
#include "documents/sanemsana/PavadzDati.h"
#include "documents/sanemsana/RindasCenuParbaudes.h"
#include "documents/sanemsana/RindasKontrole.h"
#include "documents/sanemsana/RindasSaglabasana.h"
#include "platform/db/DataSet.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include <QCoreApplication>
#include <cstdio>

namespace {

// Sets both the number of goods filled in and the number of lines in each waybill. Line i takes
// goods item i, so the two must stay equal or the loops would ask for goods that were not filled.
constexpr int rindas = 1000;

// Adds one department, one supplier and the goods in a single block. The counter runs from 0 to
// 999, giving articles A0 to A999, all in price group 1 with 21 % VAT.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava');
  INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT) VALUES ('Piegādātājs', 'P1', 'F', 'T');
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece ' || :I, 'A' || :I, 1, 21);
    I = I + 1;
  END
END)")
                    .arg(rindas));
}

// Commits the header on its own, before the caller starts timing, so neither side's seconds
// include it. The returned ISN ties the lines to their waybill; :D is bound once and fills both
// dates.
int jaunaGalva(db::Connection& c, int nodala, int klients, const QString& nr) {
    db::SaveScope s(c);
    const int h =
        db::insertReturning(c,
                            QStringLiteral("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, "
                                           "ISNODALA, ISKLIENT, NELEGALIZ) VALUES (:NR, :D, :D, :N, "
                                           ":K, 'F') RETURNING ISN"),
                            {{"NR", nr}, {"D", QDate::currentDate()}, {"N", nodala}, {"K", klients}});
    s.commit();
    return h;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        BenchDataModule dm(argc, argv, QStringLiteral("receiving_lines.fdb"), piepildit);
        db::Connection& c = dm.c();
        // piepildit hands back no keys, so the department and the supplier are found again by
        // their highest ISN.
        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
        const int klients = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_KLIENT"));
        // Both loops address goods as pirma + i, which relies on the filled goods having
        // consecutive ISNs: with pirma = 5, the last line uses 1004.
        const int pirma =
            db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ARTIKULS STARTING "
                                              "WITH 'A'"));
        const QDate sodien = QDate::currentDate();

        // Shared by both sides, so no two waybills of a run get the same number: five rounds of
        // two waybills give B1 to B10.
        int numurs = 0;
        // Returns the seconds of the line loop alone; the header, the data set and the header
        // values in g are prepared before the clock starts.
        auto caurRindu = [&] {
            const QString nr = QStringLiteral("B%1").arg(++numurs);
            const int h = jaunaGalva(c, nodala, klients, nr);
            To_pavadzDati dati(c);
            db::DataSet& r = dati.O_PRECE;
            r.setParam(QStringLiteral("ISPAVADZ"), h);
            r.open();
            PavadzRindasGalva g;
            g.nodala = nodala;
            g.klients = klients;
            g.sanem = sodien;
            g.nelegaliz = QStringLiteral("F");
            g.nrPavadz = nr;
            return sekundes([&] {
                for (int i = 0; i < rindas; ++i) {
                    r.append();
                    // The same quantity, prices and VAT are repeated in k and cd below and as
                    // literals in the SQL of tiesi. A change here has to be made in all of them,
                    // or the two sides no longer write equal lines.
                    r.field(u"ISPAVADZ").setValue(h);
                    r.field(u"ISPRECE").setValue(pirma + i);
                    r.field(u"DAUDZUMS").setValue(3.0);
                    r.field(u"CENA").setValue(1.25);
                    r.field(u"ATLAIDE").setValue(0.0);
                    r.field(u"NODOKLIS").setValue(21.0);
                    r.field(u"PARD_CENA").setValue(2.5);
                    r.field(u"VALUTA").setValue(QStringLiteral("EUR"));
                    r.field(u"VAL_KURSS").setValue(1.0);
                    PavadzRindasKontrolesDati k{pirma + i, 3.0, h, sodien, nodala, klients, false};
                    // A refused line ends the whole run through the catch in main, so no time is
                    // printed for lines that were not written.
                    if (RindasKontrole(dm.d, c, k).nr != 0) throw core::Error(QStringLiteral("pārbaude"));
                    RindasCenuDati cd{pirma + i, nodala, klients, sodien, 1.25, 0, 21, 2.5};
                    if (RindasGrupasKontrole(dm.d, c, cd).nr != 0) throw core::Error(QStringLiteral("grupa"));
                    SaglabatRindu(dm.d, r, g, {}, dm.d.LietotajaVards);
                }
            });
        };
        // The bare counterpart of caurRindu. Its queries are built once outside the timed loop,
        // and only their parameters change from line to line.
        auto tiesi = [&] {
            const QString nr = QStringLiteral("B%1").arg(++numurs);
            const int h = jaunaGalva(c, nodala, klients, nr);
            db::Query karogi(c,
                             QStringLiteral("SELECT NEAKTIVA, PRATLAUT_NOD, ISPRKLIENT, ISPRKLIENTLIST FROM "
                                            "N_KLPREC WHERE ISN = :ISN"));
            db::Query grupa(c,
                            QStringLiteral("SELECT G.MAX_ATLIKUMS, G.MIN_UZCEN, K.ISPRGRUPA FROM N_KLPREC K "
                                           "JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA WHERE K.ISN = :ISN"));
            db::Query artikuls(c, QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = :ISN"));
            db::Query rinda(
                c, QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, "
                                  "NODOKLIS, PARD_CENA, VALUTA, VAL_KURSS, IEVDAT, IEVKODS, EDITDAT, "
                                  "EDITKODS) VALUES (:H, :P, 3, 1.25, 0, 21, 2.5, 'EUR', 1, :T, "
                                  "'BENCH', :T, 'BENCH') RETURNING ISN"));
            db::Query atlikums(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :N, 3, 'F', 1)"));
            // Fills KONTS only where it is null or blank, so once a goods item has a value, the
            // statement still runs in later rounds but matches no row.
            db::Query konts(c, QStringLiteral("UPDATE N_KLPREC SET KONTS = :K WHERE ISN = :ISN AND (KONTS IS "
                                              "NULL OR TRIM(KONTS) = '')"));
            const QString k = sodien.toString(QStringLiteral("yyyyMMdd"));
            return sekundes([&] {
                for (int i = 0; i < rindas; ++i) {
                    const int p = pirma + i;
                    // Opened inside the loop to give each line its own commit. Around the loop it
                    // would make one commit of 1000 lines and remove much of the cost being
                    // compared.
                    db::SaveScope s(c);
                    // The values are not used; the two reads are there for their cost.
                    for (db::Query* q : {&karogi, &grupa}) {
                        q->setParam(u"ISN", p);
                        q->open();
                        q->close();
                    }
                    // RETURNING makes the insert yield a row, hence open and a field read instead
                    // of exec. The ISN is taken before close because the log row below needs it.
                    rinda.setParam(u"H", h).setParam(u"P", p).setParam(u"T", QDateTime::currentDateTime());
                    rinda.open();
                    const int isn = rinda.field(0).asInt();
                    rinda.close();
                    atlikums.setParam(u"P", p).setParam(u"N", nodala);
                    atlikums.exec();
                    artikuls.setParam(u"ISN", p);
                    artikuls.open();
                    const QString a = artikuls.field(0).asString();
                    artikuls.close();
                    InsertOperacijaIB(dm.d, QStringLiteral("J"), nr, QStringLiteral("O_PRECE"), sodien, isn,
                                      a, {}, p);
                    konts.setParam(u"K", k).setParam(u"ISN", p);
                    konts.exec();
                    s.commit();
                }
            });
        };
        std::vector<double> musu, tiesa;
        // Rounds 0, 2 and 4 start with the line write, 1 and 3 with the bare side, so neither
        // always meets the tables with fewer rows.
        for (int k = 0; k < 5; ++k) {
            if (k % 2 == 0) {
                musu.push_back(caurRindu());
                tiesa.push_back(tiesi());
            } else {
                tiesa.push_back(tiesi());
                musu.push_back(caurRindu());
            }
        }
        // Sorting puts the minimum first and the median at index 5 / 2 = 2, the third of five. A
        // ratio above 1 means the line write was slower than bare SQL.
        std::sort(musu.begin(), musu.end());
        std::sort(tiesa.begin(), tiesa.end());
        std::printf("lines: %d, rounds: %zu\nthrough the line write: min %.3f s, median %.3f s\n"
                    "bare SQL:               min %.3f s, median %.3f s\nratio of medians: %.2f\n",
                    rindas, musu.size(), musu.front(), musu[musu.size() / 2], tiesa.front(),
                    tiesa[tiesa.size() / 2], musu[musu.size() / 2] / tiesa[tiesa.size() / 2]);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
