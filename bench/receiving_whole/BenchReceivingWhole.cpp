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
#include <algorithm>
#include <cstdio>
#include <functional>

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

        // Each side of a pair gets a fresh receiving waybill of its own. The pairs run in rounds with
        // the order of the two sides turned each round, so a cold cache or a growing file falls on
        // both alike, and the best time of each side is compared.
        int numurs = 0;
        auto jauna = [&] {
            return sanemsana(c, noliktava, piegadatajs, pirma, QStringLiteral("WP%1").arg(++numurs));
        };
        int pardotas = 0, parvietotas = 0;
        auto pardotCaur = [&](int h) {
            const PardotVisuRezultats r =
                PardotVisuPavadzimi(c, dm.d.LietotajaDati(), dm.d.FirmasDati(), h, pircejs, 1, QString());
            if (r.kluda.nr) throw core::Error(r.kluda.teksts);
            pardotas = r.rindas;
        };
        auto parvietotCaur = [&](int h) {
            ParvietotVisuIzvele iz;
            iz.nodalaUz = veikals;
            const ParvietotVisuRezultats r = ParvietotVisuPavadzimi(c, dm.d.LietotajaDati(), h, iz);
            if (r.kluda.nr) throw core::Error(r.kluda.teksts);
            parvietotas = r.rindas;
        };
        // the same sale and transfer in bare statements
        auto pardotTiesi = [&](int h) {
            db::SaveScope s(c);
            const int g = db::insertReturning(
                c,
                QStringLiteral(
                    "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, NELEGALIZ) VALUES (:K, :N, "
                    ":D, :NR, 'F') RETURNING ISN"),
                {{"K", pircejs},
                 {"N", noliktava},
                 {"D", sodien},
                 {"NR", QStringLiteral("WP%1").arg(numurs)}});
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
            k.setParam(u"G", g).setParam(u"H", h);
            k.exec();
            s.commit();
        };
        auto parvietotTiesi = [&](int h) {
            db::SaveScope s(c);
            const int g = db::insertReturning(
                c,
                QStringLiteral(
                    "INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NR_PAVADZ, NELEGALIZ) VALUES "
                    "(:NO, :UZ, :D, :NR, 'F') RETURNING ISN"),
                {{"NO", noliktava},
                 {"UZ", veikals},
                 {"D", sodien},
                 {"NR", QStringLiteral("WP%1").arg(numurs)}});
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
            k.setParam(u"G", g).setParam(u"H", h);
            k.exec();
            s.commit();
        };
        // Seconds of each side of one pair, on its own new waybill.
        auto paris = [&](const std::function<void(int)>& caur, const std::function<void(int)>& tiesi,
                         bool tiesiVispirms, const char* nosaukums) {
            double tc = 0, tt = 0;
            for (int k = 0; k < 2; ++k) {
                const bool tiesa = (k == 0) == tiesiVispirms;
                const int h = jauna();
                (tiesa ? tt : tc) = sekundes([&] { (tiesa ? tiesi : caur)(h); });
            }
            std::printf("  %s: command %.3f s, bare %.3f s\n", nosaukums, tc, tt);
            return std::make_pair(tc, tt);
        };
        constexpr int kartas = 3;
        double pc = 1e9, pt = 1e9, vc = 1e9, vt = 1e9;
        for (int k = 0; k < kartas; ++k) {
            const auto [a, b] = paris(pardotCaur, pardotTiesi, k % 2 == 1, "sell");
            const auto [e, f] = paris(parvietotCaur, parvietotTiesi, k % 2 == 1, "transfer");
            pc = std::min(pc, a), pt = std::min(pt, b), vc = std::min(vc, e), vt = std::min(vt, f);
        }
        std::printf("sell whole: %d lines\nthrough the command: %.3f s\nbare SQL: %.3f s\nratio: %.2f\n",
                    pardotas, pc, pt, pt > 0 ? pc / pt : 0.0);
        std::printf("transfer whole: %d lines\nthrough the command: %.3f s\nbare SQL: %.3f s\nratio: %.2f\n",
                    parvietotas, vc, vt, vt > 0 ? vc / vt : 0.0);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
