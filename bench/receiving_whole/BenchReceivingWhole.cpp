// A 1,000-line receiving waybill sold whole and another transferred whole (checks, the writers' lines,
// stock, links, one unit each), against the bare statements doing the same inserts and stock updates,
// in the same run. bench_receiving_whole [database]: a missing database is built and filled first.
#include "../BenchDataModule.h"
#include "app/PrecuSaites.h"
#include "documents/sanemsana/PardotVisu.h"
#include "documents/sanemsana/ParvietotVisu.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int veselaRindas = 1000;

void piepilditVeselai(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava');
  INSERT INTO N_DEPART (GNOS) VALUES ('Veikals');
  INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT) VALUES ('Piegādātājs', 'PIEG', 'F', 'T');
  INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT) VALUES ('Pircējs', 'PIRC', 'T', 'F');
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, PARDCENA1) VALUES ('Prece ' || :I, 'W' || :I, 1, 21, 2);
    I = I + 1;
  END
END)")
                    .arg(veselaRindas));
    izpildit(c, QStringLiteral("UPDATE OR INSERT INTO N_ISI (ISN) VALUES (1) MATCHING (ISN)"));
}

int klientsPecKoda(db::Connection& c, const char* kods) {
    return db::scalar<int>(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE IDKODS = :K"),
                           {{"K", QString::fromLatin1(kods)}});
}

// A receiving waybill of every goods item, its stock in the department.
int sanemsana(db::Connection& c, int nodala, int klients, int pirma, const QString& nr) {
    db::SaveScope s(c);
    const int h = db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, ISNODALA, "
                       "ISKLIENT, NELEGALIZ) VALUES (:NR, :D, :D, :N, :K, 'F') RETURNING ISN"),
        {{"NR", nr}, {"D", QDate::currentDate()}, {"N", nodala}, {"K", klients}});
    db::Query l(
        c, QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                          "PARD_CENA, ISSERTIF, VALUTA, VAL_KURSS) VALUES (:H, :P, 3, 1.25, 0, 21, 2, 1, "
                          "'EUR', 1)"));
    db::Query a(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :N, 3, 'F', 1)"));
    for (int i = 0; i < veselaRindas; ++i) {
        l.setParam(u"H", h).setParam(u"P", pirma + i);
        l.exec();
        a.setParam(u"P", pirma + i).setParam(u"N", nodala);
        a.exec();
    }
    s.commit();
    return h;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        BenchDataModule dm(argc, argv, QStringLiteral("receiving_whole.fdb"), piepilditVeselai);
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        db::Connection& c = dm.c();
        RegistretPrecuSaites(); // the goods lookup the writers call, as the program wires it
        const int noliktava =
            db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE GNOS = 'Noliktava'"));
        const int veikals =
            db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE GNOS = 'Veikals'"));
        const int piegadatajs = klientsPecKoda(c, "PIEG"), pircejs = klientsPecKoda(c, "PIRC");
        const int pirma = db::scalar<int>(
            c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ARTIKULS STARTING WITH 'W'"));
        const QDate sodien = QDate::currentDate();

        const int pardodama = sanemsana(c, noliktava, piegadatajs, pirma, QStringLiteral("WP1"));
        int pardotas = 0;
        const double pardotCaur = sekundes([&] {
            const PardotVisuRezultats r = PardotVisuPavadzimi(c, pardodama, pircejs, 1, QString());
            if (r.kluda.nr) throw core::Error(r.kluda.teksts);
            pardotas = r.rindas;
        });
        const int parvietojama = sanemsana(c, noliktava, piegadatajs, pirma, QStringLiteral("WP2"));
        int parvietotas = 0;
        const double parvietotCaur = sekundes([&] {
            ParvietotVisuIzvele iz;
            iz.nodalaUz = veikals;
            const ParvietotVisuRezultats r = ParvietotVisuPavadzimi(c, parvietojama, iz);
            if (r.kluda.nr) throw core::Error(r.kluda.teksts);
            parvietotas = r.rindas;
        });

        // the same sale and transfer in bare statements
        const int h3 = sanemsana(c, noliktava, piegadatajs, pirma, QStringLiteral("WP3"));
        const double pardotTiesi = sekundes([&] {
            db::SaveScope s(c);
            const int g = db::insertReturning(
                c,
                QStringLiteral(
                    "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, NELEGALIZ) VALUES (:K, :N, "
                    ":D, 'WP3', 'F') RETURNING ISN"),
                {{"K", pircejs}, {"N", noliktava}, {"D", sodien}});
            db::Query l(c, QStringLiteral(
                               "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS, PIECENOJ, "
                               "ISSERTIF) VALUES (:H, :P, 2, 3, 21, 0, 1)"));
            db::Query a(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :N, -3, 'F', 1)"));
            for (int i = 0; i < veselaRindas; ++i) {
                l.setParam(u"H", g).setParam(u"P", pirma + i);
                l.exec();
                a.setParam(u"P", pirma + i).setParam(u"N", noliktava);
                a.exec();
            }
            db::Query k(c, QStringLiteral("UPDATE O_PAVADZ SET ISPAVOUT = :G WHERE ISN = :H"));
            k.setParam(u"G", g).setParam(u"H", h3);
            k.exec();
            s.commit();
        });
        const int h4 = sanemsana(c, noliktava, piegadatajs, pirma, QStringLiteral("WP4"));
        const double parvietotTiesi = sekundes([&] {
            db::SaveScope s(c);
            const int g = db::insertReturning(
                c,
                QStringLiteral(
                    "INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NR_PAVADZ, NELEGALIZ) VALUES "
                    "(:NO, :UZ, :D, 'WP4', 'F') RETURNING ISN"),
                {{"NO", noliktava}, {"UZ", veikals}, {"D", sodien}});
            db::Query l(c, QStringLiteral(
                               "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, CENA, DAUDZUMS, ISSERTIF) VALUES "
                               "(:H, :P, 1.25, 3, 1)"));
            db::Query a(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :N, :Q, 'F', 1)"));
            for (int i = 0; i < veselaRindas; ++i) {
                l.setParam(u"H", g).setParam(u"P", pirma + i);
                l.exec();
                a.setParam(u"P", pirma + i).setParam(u"N", noliktava).setParam(u"Q", -3.0);
                a.exec();
                a.setParam(u"P", pirma + i).setParam(u"N", veikals).setParam(u"Q", 3.0);
                a.exec();
            }
            db::Query k(c, QStringLiteral("UPDATE O_PAVADZ SET ISPARVPAV = :G WHERE ISN = :H"));
            k.setParam(u"G", g).setParam(u"H", h4);
            k.exec();
            s.commit();
        });
        std::printf("sell whole: %d lines\nthrough the command: %.3f s\nbare SQL: %.3f s\nratio: %.2f\n",
                    pardotas, pardotCaur, pardotTiesi, pardotTiesi > 0 ? pardotCaur / pardotTiesi : 0.0);
        std::printf("transfer whole: %d lines\nthrough the command: %.3f s\nbare SQL: %.3f s\nratio: %.2f\n",
                    parvietotas, parvietotCaur, parvietotTiesi,
                    parvietotTiesi > 0 ? parvietotCaur / parvietotTiesi : 0.0);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
