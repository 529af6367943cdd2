// A 1,000-line receiving waybill entered through the line write (checks, group prices, stock, logs, a
// commit per line), against the bare statements doing the same inserts, updates, log rows and commits, in
// the same run. bench_receiving_lines [database]: a missing database is built and filled first.
#include "../BenchDataModule.h"
#include "common/data/Operacijas.h"
#include "documents/sanemsana/PavadzDati.h"
#include "documents/sanemsana/RindasCenuParbaudes.h"
#include "documents/sanemsana/RindasKontrole.h"
#include "documents/sanemsana/RindasSaglabasana.h"
#include "platform/db/DataSet.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int rindas = 1000;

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
        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
        const int klients = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_KLIENT"));
        const int pirma =
            db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ARTIKULS STARTING "
                                              "WITH 'A'"));
        const QDate sodien = QDate::currentDate();

        const int h1 = jaunaGalva(c, nodala, klients, QStringLiteral("B1"));
        To_pavadzDati dati(c);
        db::DataSet& r = dati.O_PRECE;
        r.setParam(QStringLiteral("ISPAVADZ"), h1);
        r.open();
        RindasGalva g;
        g.nodala = nodala;
        g.klients = klients;
        g.sanem = sodien;
        g.nelegaliz = QStringLiteral("F");
        g.nrPavadz = QStringLiteral("B1");
        const double caur = sekundes([&] {
            for (int i = 0; i < rindas; ++i) {
                r.append();
                r.field(u"ISPAVADZ").setValue(h1);
                r.field(u"ISPRECE").setValue(pirma + i);
                r.field(u"DAUDZUMS").setValue(3.0);
                r.field(u"CENA").setValue(1.25);
                r.field(u"ATLAIDE").setValue(0.0);
                r.field(u"NODOKLIS").setValue(21.0);
                r.field(u"PARD_CENA").setValue(2.5);
                r.field(u"VALUTA").setValue(QStringLiteral("EUR"));
                r.field(u"VAL_KURSS").setValue(1.0);
                RindasKontrolesDati k{pirma + i, 3.0, h1, sodien, nodala, klients, false};
                if (RindasKontrole(c, k).nr != 0) throw core::Error(QStringLiteral("pārbaude"));
                RindasCenuDati cd{pirma + i, nodala, klients, sodien, 1.25, 0, 21, 2.5};
                if (RindasGrupasKontrole(c, cd).nr != 0) throw core::Error(QStringLiteral("grupa"));
                SaglabatRindu(r, g, {});
            }
        });

        const int h2 = jaunaGalva(c, nodala, klients, QStringLiteral("B2"));
        const double tiesi = sekundes([&] {
            for (int i = 0; i < rindas; ++i) {
                db::SaveScope s(c);
                const int isn = db::insertReturning(
                    c,
                    QStringLiteral(
                        "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                        "PARD_CENA, VALUTA, VAL_KURSS, IEVDAT, IEVKODS, EDITDAT, EDITKODS) VALUES (:H, "
                        ":P, 3, 1.25, 0, 21, 2.5, 'EUR', 1, :T, 'BENCH', :T, 'BENCH') RETURNING ISN"),
                    {{"H", h2}, {"P", pirma + i}, {"T", QDateTime::currentDateTime()}});
                izpildit(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(%1, %2, 3, 'F', 1)")
                                .arg(pirma + i)
                                .arg(nodala));
                InsertOperacijaIB(QStringLiteral("J"), QStringLiteral("B2"), QStringLiteral("O_PRECE"),
                                  sodien, isn, QStringLiteral("A"), {}, pirma + i);
                db::Query k(
                    c, QStringLiteral("UPDATE N_KLPREC SET KONTS = :K WHERE ISN = :ISN AND (KONTS IS NULL "
                                      "OR TRIM(KONTS) = '')"));
                k.setParam(u"K", sodien.toString(QStringLiteral("yyyyMMdd")));
                k.setParam(u"ISN", pirma + i);
                k.exec();
                s.commit();
            }
        });
        std::printf("lines: %d\nthrough the line write: %.3f s\nbare SQL: %.3f s\nratio: %.2f\n", rindas,
                    caur, tiesi, tiesi > 0 ? caur / tiesi : 0.0);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
