// A 1,000-line receiving waybill sold whole and another transferred whole (checks, the writers' lines,
// stock, links, one unit each), against the bare statements doing the same inserts and stock updates,
// in the same run: each side on a receiving waybill of its own every round, the sides in turn, medians,
// each round's two sales waybills or transfers and the stock each side moved checked alike.
// bench_receiving_whole [database]: a missing database is built and filled first.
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
#include <map>
#include <tuple>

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
    return BenchMain(argc, argv, [argc, argv] {
        BenchDataModule dm(argc, argv, QStringLiteral("receiving_whole.fdb"), piepilditVeselai);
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
            // each line's price from its goods card's first sale price, which holds VAT
            db::Query p(c, QStringLiteral("SELECT PARDCENA1, NODOKLIS FROM N_KLPREC WHERE ISN = :P"));
            db::Query l(c, QStringLiteral(
                               "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS, PIECENOJ, "
                               "ISSERTIF) VALUES (:H, :P, :C, 3, :N, 0, 1)"));
            db::Query a(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :N, -3, 'F', 1)"));
            for (int i = 0; i < veselaRindas; ++i) {
                p.setParam(u"P", pirma + i);
                p.open();
                const double n = p.field(1).asDouble(), cena = p.field(0).asDouble() / (1 + n / 100);
                p.close();
                l.setParam(u"H", g).setParam(u"P", pirma + i).setParam(u"C", cena).setParam(u"N", n);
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
        // One side's round on a new receiving waybill of its own: the seconds it took; what it wrote (the
        // sales waybill's or transfer's lines, its client or departments, and the stock it moved) is kept
        // for the comparison after the round.
        std::map<std::tuple<int, bool, bool>, QStringList> rakstitais;
        const auto puse = [&](int k, bool musu, bool pardot) {
            const int h = jauna();
            const AtlikumuKarte pirms = tekosieAtlikumi(c);
            const double t = sekundes([&] {
                if (pardot)
                    musu ? pardotCaur(h) : pardotTiesi(h);
                else
                    musu ? parvietotCaur(h) : parvietotTiesi(h);
            });
            QStringList r = rinduTeksti(
                c,
                pardot ? QStringLiteral(
                             "SELECT W.ISKLIENT, W.ISNODALA, L.ISPRECE, L.DAUDZUMS, ROUND(L.CENA, 4), "
                             "L.NODOKLIS FROM O_PAVADZ R JOIN O_PAVOUT W ON W.ISN = R.ISPAVOUT JOIN "
                             "O_PRCOUT L ON L.ISPAVOUT = W.ISN WHERE R.ISN = :H ORDER BY L.ISPRECE")
                       : QStringLiteral(
                             "SELECT W.ISNODALANO, W.ISNODALAUZ, L.ISPRECE, L.DAUDZUMS, ROUND(L.CENA, "
                             "4) FROM O_PAVADZ R JOIN O_PARPAV W ON W.ISN = R.ISPARVPAV JOIN O_PARPRC "
                             "L ON L.ISPARVPAV = W.ISN WHERE R.ISN = :H ORDER BY L.ISPRECE"),
                {{"H", h}});
            r << atlikumuIzmainas(pirms, tekosieAtlikumi(c));
            rakstitais[{k, musu, pardot}] = r;
            return t;
        };
        const int reizes = benchReizes(3);
        const KartuMedianas p = kartasPamisus(
            "receiving_whole sell: the sales waybills' lines and the stock moved", reizes,
            [&](int k) { return puse(k, true, true); }, [&](int k) { return puse(k, false, true); },
            [&](int k, bool m) {
                return rakstitais[{k, m, true}];
            });
        const KartuMedianas v = kartasPamisus(
            "receiving_whole transfer: the transfers' lines and the stock moved", reizes,
            [&](int k) { return puse(k, true, false); }, [&](int k) { return puse(k, false, false); },
            [&](int k, bool m) {
                return rakstitais[{k, m, false}];
            });
        std::printf(
            "receiving_whole: sell whole %d lines through the command %.3f s, bare SQL %.3f s, ratio "
            "%.2f; transfer whole %d lines %.3f s, bare SQL %.3f s, ratio %.2f (medians of %d rounds in "
            "turn, every line and stock change alike)\n",
            pardotas, p.musu, p.bare, p.attieciba(), parvietotas, v.musu, v.bare, v.attieciba(), reizes);
    });
}
