// Sales and receiving waybills of 1,000 and 5,000 lines written through the document writers
// (TO_prcoutTable, TO_preceTable: the goods read, a savepoint, an operation-log row and a stock movement
// per line, the header totals once at the save) against bare SQL doing the same reads and writes with
// prepared statements: per line the goods row, the line, the stock movement and the "J" log row; the
// header totals once before the one commit. The sides take turns over the rounds (the first side changes
// each round) and each prints its minimum and median; every run starts from a fresh database unless
// one is named.
// bench_writers [database]
#include "../BenchDataModule.h"
#include "../TiesaPavadzime.h"
#include "app/PrecuSaites.h"
#include "common/data/MainFormDati.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <cstdio>
#include <map>

namespace {

constexpr int precuSkaits = 5000;
constexpr int kartas = 5;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE P INTEGER;
BEGIN
  INSERT INTO N_DEPART (GNOS) VALUES ('Veikals');
  INSERT INTO N_KLIENT (GNOS) VALUES ('Pircējs');
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, PARDCENA1) VALUES ('Prece ' || :I, 'B' || :I, 1,
      21, 1.21) RETURNING ISN INTO :P;
    I = I + 1;
  END
END)")
                    .arg(precuSkaits));
    // every goods item has its stock row, as on a working database
    izpildit(c,
             QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) SELECT K.ISN, "
                            "(SELECT MAX(ISN) FROM N_DEPART), 'F', 1000000 FROM N_KLPREC K WHERE K.ISN > 1"));
}

struct Vide {
    TMainFormDati& sesija;
    db::Connection& c;
    int p0, nodala, klients;
    QDate datums;
    int numurs = 0;
    QString nakamais() { return QStringLiteral("B-%1").arg(++numurs); }
};

void rakstitajsIzr(Vide& v, int rindas) {
    TO_prcoutTable w(v.c, v.sesija.LietotajaDati());
    w.ISKLIENT = v.klients;
    w.ISNODALA = v.nodala;
    w.DATUMS = v.datums;
    w.NR_PAVADZ = v.nakamais();
    w.KustetAtlikumu = true;
    w.CENA = 1;
    w.DAUDZUMS = 2;
    w.O_PAVOUTInsert();
    for (int i = 0; i < rindas; ++i) {
        w.ISPRECE = v.p0 + i;
        w.O_PRCOUTInsert();
    }
    w.Saglabat();
}

void rakstitajsSan(Vide& v, int rindas) {
    TO_preceTable w(v.c, v.sesija.LietotajaDati(), v.sesija.FirmasDati());
    w.ISKLIENT = v.klients;
    w.ISNODALA = v.nodala;
    w.DAT_SANEM = v.datums;
    w.NR_PAVADZ = v.nakamais();
    w.CENA = 1;
    w.DAUDZUMS = 2;
    w.O_PAVADZInsert();
    for (int i = 0; i < rindas; ++i) {
        w.ISPRECE = v.p0 + i;
        w.O_PRECEInsert();
    }
    w.Saglabat();
}

// The bare statements of one waybill in one commit.
void tiesi(Vide& v, int rindas, bool izrakstisana) {
    db::SaveScope save(v.c);
    std::vector<int> preces;
    for (int i = 0; i < rindas; ++i)
        preces.push_back(v.p0 + i);
    IerakstitTiesi(v.c, v.sesija.LietotajaVards,
                   {izrakstisana, v.klients, v.nodala, v.datums, v.nakamais(), 2}, preces);
    save.commit();
}

// What a waybill numbered `nr` holds, as one text: its lines, their quantity and its stock ledger rows with
// theirs; the two sides' waybills of one round must read alike, their lines as many as were written.
QString dokuments(db::Connection& c, bool izrakstisana, const QString& nr) {
    const QString sql =
        izrakstisana
            ? QStringLiteral(
                  "SELECT COUNT(*), SUM(L.DAUDZUMS), (SELECT COUNT(*) FROM O_KUSTIBAS K WHERE K.ISDOK = "
                  "H.ISN AND K.VEIDS = 2), (SELECT SUM(K.DAUDZUMS) FROM O_KUSTIBAS K WHERE K.ISDOK = "
                  "H.ISN AND K.VEIDS = 2) FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE "
                  "H.NR_PAVADZ = :NR GROUP BY H.ISN")
            : QStringLiteral(
                  "SELECT COUNT(*), SUM(L.DAUDZUMS), (SELECT COUNT(*) FROM O_KUSTIBAS K WHERE K.ISDOK = "
                  "H.ISN AND K.VEIDS = 1), (SELECT SUM(K.DAUDZUMS) FROM O_KUSTIBAS K WHERE K.ISDOK = "
                  "H.ISN AND K.VEIDS = 1) FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN WHERE "
                  "H.NR_PAVADZ = :NR GROUP BY H.ISN");
    return rinduTeksti(c, sql, {{"NR", nr}}).join(QLatin1Char(';'));
}

struct Merijums {
    std::vector<double> ms;
    void pievienot(double s) { ms.push_back(s * 1000); }
    double min() const { return *std::min_element(ms.begin(), ms.end()); }
    double mediana() const {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule b(argc, argv, QStringLiteral("writers.fdb"), piepildit);
        db::Connection& c = b.c();
        RegistretPrecuSaites(); // the goods card the writers read, as the program wires it
        Vide v{b.d,
               c,
               db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1")),
               db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART")),
               db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_KLIENT")),
               QDate(2024, 3, 10)};
        std::printf("%-34s %9s %9s %9s %9s %7s\n", "", "ours min", "median", "bare min", "median", "ratio");
        std::map<QString, double> perRindu;
        for (const bool izr : {true, false})
            for (const int rindas : benchParbaude() ? std::vector<int>{1000} : std::vector<int>{1000, 5000}) {
                Merijums mus, bare;
                QString musuNr, bareNr;
                for (int k = 0; k < benchReizes(kartas); ++k) {
                    auto musu = [&] {
                        musuNr = QStringLiteral("B-%1").arg(v.numurs + 1);
                        mus.pievienot(
                            sekundes([&] { izr ? rakstitajsIzr(v, rindas) : rakstitajsSan(v, rindas); }));
                    };
                    auto tiesa = [&] {
                        bareNr = QStringLiteral("B-%1").arg(v.numurs + 1);
                        bare.pievienot(sekundes([&] { tiesi(v, rindas, izr); }));
                    };
                    if (k % 2 == 0) {
                        musu();
                        tiesa();
                    } else {
                        tiesa();
                        musu();
                    }
                }
                const QString nosaukums = QStringLiteral("%1, %2 lines")
                                              .arg(izr ? QStringLiteral("sales waybill")
                                                       : QStringLiteral("receiving "
                                                                        "waybill"))
                                              .arg(rindas);
                // each side wrote its waybill whole, the same lines and stock movements
                const QString musuDok = dokuments(c, izr, musuNr), bareDok = dokuments(c, izr, bareNr);
                if (musuDok.section(QLatin1Char('|'), 0, 0).toInt() != rindas || musuDok != bareDok)
                    throw std::runtime_error(
                        QStringLiteral("%1: the writers' waybill holds %2, the bare's %3 "
                                       "(lines, quantity, ledger rows, their quantity)")
                            .arg(nosaukums, musuDok.isEmpty() ? QStringLiteral("nothing") : musuDok, bareDok)
                            .toStdString());
                std::printf("%-34s %7.0f ms %6.0f ms %6.0f ms %6.0f ms %6.2f\n", qPrintable(nosaukums),
                            mus.min(), mus.mediana(), bare.min(), bare.mediana(),
                            mus.mediana() / bare.mediana());
                perRindu[nosaukums] = mus.mediana() / rindas;
                if (rindas == 5000) {
                    const QString tukst =
                        QString(nosaukums).replace(QStringLiteral("5000"), QStringLiteral("1000"));
                    std::printf("  per-line cost at 5,000 against 1,000 lines: %.2f\n",
                                perRindu[nosaukums] / perRindu[tukst]);
                }
            }
    });
}
