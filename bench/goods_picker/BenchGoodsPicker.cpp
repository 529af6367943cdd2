// The goods picker's list over 100,000 goods with 2,000,000 stock rows (20 departments), with its
// calculated columns (the department's minimum, the newest purchase price, the sales of a period)
// read from 100,000 receipt lines and 100,000 sales lines, beside bare SQL reading the same rows:
// the list statement and the three calculations as statements prepared once. Timed: opening the
// list with its first block, as the clerk waits for it; and a 10,000-goods group read whole.
// bench_goods_picker [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/preces/IzrakstSarakstsDati.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include <cstdio>

namespace {

// `nodala` is the key of the first department as well as the one whose minimum, price and sales
// are calculated, and `nodalas` is how many there are, so their keys run from 100 to 119. `grupa`
// is likewise the first group's key.
constexpr int reizes = 5, precuSkaits = 100000, nodalas = 20, nodala = 100, grupa = 11;
// Both days belong to the period. Generated documents fall 0 to 364 days after 1 January 2024, so
// the latest is dated 30 December and every sales line counts.
const QDate realizNo(2024, 1, 1), realizLidz(2024, 12, 31);

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    // The triggers are switched off before any row goes in, so they don't fire for the documents
    // and lines inserted below. Nothing later in this function switches them on again, so a reused
    // database keeps them inactive.
    for (const char* tr : {"UPD_O_PAVADZ_SUM_1", "UPD_O_PAVOUT_SUM_1"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(tr)));
    // One loop makes 20 departments and 20 groups (keys 11 to 30). The goods use only the first
    // ten groups, since their group is 11 + MOD(I, 10).
    izpildit(c,
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                            "INSERT INTO N_DEPART (ISN, GNOS) VALUES (%2 + :I, 'Nodaļa ' || :I); "
                            "INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (%3 + :I, 'Grupa ' || :I, 0); "
                            "I = I + 1; END END")
                 .arg(nodalas)
                 .arg(nodala)
                 .arg(grupa));
    // ten groups of 10,000 goods; every goods item has a stock row in each department
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 1; DECLARE D INTEGER;
BEGIN
  WHILE (I <= %1) DO BEGIN
    INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, MINIMUMS, PARDCENA1, NODOKLIS, SKKASTE)
      VALUES (:I, 'Prece ' || :I, 'A' || :I, %2 + MOD(:I, 10), MOD(:I, 7), 1 + MOD(:I, 50), 21, 6);
    D = 0;
    WHILE (D < %3) DO BEGIN
      INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:I, %4 + :D, 'F', MOD(:I + :D, 9));
      D = D + 1;
    END
    IF (MOD(I, 10) = 0) THEN
      INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (:I, %4, 12);
    I = I + 1;
  END
END)")
                    .arg(precuSkaits)
                    .arg(grupa)
                    .arg(nodalas)
                    .arg(nodala));
    // receipts and sales of the department over the year: 10,000 documents of 10 lines each side
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER; DECLARE P INTEGER;
BEGIN
  WHILE (I < 10000) DO BEGIN
    INSERT INTO O_PAVADZ (ISNODALA, DAT_PAVADZ, DAT_SANEM, NELEGALIZ, NR_PAVADZ) VALUES (%1,
      DATEADD(MOD(:I, 365) DAY TO CAST('01.01.2024' AS TIMESTAMP)),
      DATEADD(MOD(:I, 365) DAY TO CAST('01.01.2024' AS TIMESTAMP)), 'F', :I) RETURNING ISN INTO :H;
    J = 0;
    WHILE (J < 10) DO BEGIN
      P = 1 + MOD(:I * 10 + :J, %2);
      INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE) VALUES (:H, :P, 5, 1 + MOD(:P, 30), 0);
      J = J + 1;
    END
    INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NELEGALIZ, NR_PAVADZ) VALUES (%1,
      DATEADD(MOD(:I, 365) DAY TO CAST('01.01.2024' AS TIMESTAMP)), 'F', :I) RETURNING ISN INTO :H;
    J = 0;
    WHILE (J < 10) DO BEGIN
      P = 1 + MOD(:I * 17 + :J * 10007, %2);
      INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) VALUES (:H, :P, 1, 2, 21, 0);
      J = J + 1;
    END
    I = I + 1;
  END
END)")
                    .arg(nodala)
                    .arg(precuSkaits));
    // Firebird doesn't refresh an index's selectivity as rows are inserted, and the optimizer
    // plans by it. Recomputing it after the fill lets both sides' statements be planned for the
    // full tables.
    for (const char* i : {"O_TEKATLIK_PRECE", "O_TEKATLIK_ISNODALA", "O_PRCOUT_ISPRECE", "O_MINIMUMI_PRECE"})
        izpildit(c, QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(i)));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// Both sides build their list statement from this filter, so they read the same goods. With
// `visas` false the list is held to group 11, the goods whose number divides by 10 (10, 20 ...
// 100000): 10,000 in all, and exactly those with a row in O_MINIMUMI.
IzrakstSarakstaFiltrs filtrs(bool visas) {
    IzrakstSarakstaFiltrs f;
    f.Rezims = 1;
    f.NodalaISN = nodala;
    f.VisasGrupas = visas;
    f.PrecuGrupaISN = grupa;
    return f;
}

// The picker's list as its window opens it: the statement in a data set whose calculated columns
// are worked out by the picker's own functions for every row read.
struct Saraksts {
    db::DataSet ds;
    // Sets everything up but doesn't open the data set; the caller does that, so the rows and
    // their calculations are read when it chooses.
    explicit Saraksts(db::Connection& c, bool visas) {
        const IzrakstSarakstaSql s = IzrakstSarakstaVaicajums(c, filtrs(visas));
        ds.setConnection(c);
        ds.setSelectSql(s.sql);
        for (const auto& [k, v] : s.params.items())
            ds.setParam(k, v);
        ds.setKeyField(QStringLiteral("ISN"));
        // The handler below writes these columns by name, so a name changed here must change there
        // too.
        for (const char* k : {"Daudzums", "Cena", "Minimums", "RealizacijaParPeriodu"})
            ds.addCalcField(QLatin1String(k), db::FieldType::Real);
        // The handler keeps a reference to the connection and runs as rows are read, so the
        // connection must outlive this object.
        ds.onCalcFields = [&c](db::DataSet& d) {
            const int p = d.field(u"ISN").asInt();
            // A constant that needs no read, which is why the bare side has three reads a row for
            // four calculated columns.
            d.field(u"Daudzums").setValue(0.0);
            d.field(u"Minimums").setValue(SarakstaMinimums(c, p, nodala, d.field(u"KLAS_MIMIM").asDouble()));
            d.field(u"Cena").setValue(
                SarakstaCena(c, Lietotajs(), FirmasIestatijumi(), CenasVeidsIep, p, d.field(u"PARDCENA1").asDouble(), 0, nodala, 0));
            d.field(u"RealizacijaParPeriodu")
                .setValue(RealizacijaParPeriodu(c, p, nodala, realizNo, realizLidz));
        };
    }
};

// The same rows read bare: the list statement, and per row the three reads prepared once.
struct Bare {
    db::Query saraksts, minimums, cena, realiz;
    double summa = 0;
    // `saraksts` gets only the connection here, as its text and parameters come from the filter in
    // the body. The other three keep one text for the object's life and only change parameters. In
    // the price statement the line's ISN settles receipts of the same date; the generated data has
    // exactly one receipt line a goods item.
    Bare(db::Connection& c, bool visas)
        : saraksts(c),
          minimums(c, QStringLiteral("SELECT ISN, DAUDZUMS FROM O_MINIMUMI WHERE ISPRECE = :P AND "
                                     "ISNODALA = :N")),
          cena(c, QStringLiteral(
                      "SELECT FIRST 1 O_PRECE.CENA*(1+O_PRECE.ATLAIDE/100)*(1+N_KLPREC.NODOKLIS/100) "
                      "FROM O_PRECE JOIN O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ JOIN N_KLPREC ON "
                      "N_KLPREC.ISN = O_PRECE.ISPRECE WHERE O_PRECE.ISPRECE = :P AND O_PAVADZ.ISNODALA "
                      "= :N ORDER BY O_PAVADZ.DAT_SANEM DESC, O_PRECE.ISN DESC")),
          realiz(c, QStringLiteral(
                        "SELECT SUM(O_PRCOUT.DAUDZUMS) FROM O_PRCOUT JOIN O_PAVOUT ON O_PAVOUT.ISN = "
                        "O_PRCOUT.ISPAVOUT WHERE O_PRCOUT.ISPRECE = :P AND O_PAVOUT.ISNODALA = :N AND "
                        "O_PAVOUT.DATUMS >= :NO AND O_PAVOUT.DATUMS < :LIDZ")) {
        const IzrakstSarakstaSql s = IzrakstSarakstaVaicajums(c, filtrs(visas));
        saraksts.setSql(s.sql);
        saraksts.setParams(s.params);
    }
    // Takes the last column, so it serves both the minimum statement (ISN, DAUDZUMS) and the two
    // with a single column.
    double lasit(db::Query& q) {
        q.open();
        // No row counts as 0: nine goods in ten have no O_MINIMUMI row. The sales sum returns a
        // row even when nothing was sold.
        const double v = q.eof() ? 0 : q.field(q.fieldCount() - 1).asDouble();
        // Closed so that the same prepared query can take the next goods item's parameters.
        q.close();
        return v;
    }
    // Reads `rindas` rows (all when 0); returns how many.
    int rindas(int rindas) {
        int n = 0;
        saraksts.open();
        // The limit is tested after `next()`, so a limited read steps one row past the last one it
        // counts.
        for (; !saraksts.eof() && (rindas == 0 || n < rindas); saraksts.next(), ++n) {
            const int p = saraksts.field(u"ISN").asInt();
            minimums.setParams({{"P", p}, {"N", nodala}});
            cena.setParams({{"P", p}, {"N", nodala}});
            // The upper bound is exclusive, so a day is added: DATUMS < 1 January 2025 takes in 31
            // December at any hour.
            realiz.setParams({{"P", p}, {"N", nodala}, {"NO", realizNo}, {"LIDZ", realizLidz.addDays(1)}});
            summa += lasit(minimums) + lasit(cena) + lasit(realiz);
        }
        // A limited read stops with rows still unread, so the cursor is closed explicitly.
        saraksts.close();
        return n;
    }
};

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("goods_picker.fdb"), piepildit);
        db::Connection& c = dm.c();
        // An existing database is reused as it is, so these counts show what sizes the timings
        // really belong to.
        std::printf("goods %d, stock rows %d, receipt lines %d, sales lines %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRECE")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")));

        int pirmie = 0, barePirmie = 0;
        const AbuLaiki atvert = laiki(
            reizes,
            [&] {
                // Built inside the timed function, as `Bare` is on the other side, so composing
                // the statement and setting it up count for both.
                Saraksts s(c, true);
                s.ds.open();
                pirmie = s.ds.fetchedCount();
            },
            [&] {
                Bare b(c, true);
                // Reads as many rows as the picker's open has just fetched, so the picker's side
                // has to run first: with `pirmie` still 0 this would read all 100,000 goods.
                barePirmie = b.rindas(pirmie);
            });
        std::printf("open, all 100,000 goods, first %d rows with calculated columns: %.0f ms (median %.0f); "
                    "bare %d rows %.0f ms (median %.0f); ratio %.2f\n",
                    pirmie, atvert.minA, atvert.medA, barePirmie, atvert.minB, atvert.medB,
                    atvert.medA / atvert.medB);

        int visas = 0, bareVisas = 0;
        // Three rounds instead of five, as each bare round alone makes 30,000 reads besides the
        // list (10,000 goods, three each).
        const AbuLaiki grupai = laiki(
            3,
            [&] {
                Saraksts s(c, false);
                s.ds.open();
                // Opening brings only the first block; the rest must be fetched before the count
                // for the whole group and its calculations to be timed.
                s.ds.fetchAll();
                visas = s.ds.count();
            },
            [&] {
                Bare b(c, false);
                bareVisas = b.rindas(0);
            });
        std::printf("a 10,000-goods group read whole with calculated columns: %d rows %.0f ms (median %.0f); "
                    "bare %d rows %.0f ms (median %.0f); ratio %.2f\n",
                    visas, grupai.minA, grupai.medA, bareVisas, grupai.minB, grupai.medB,
                    grupai.medA / grupai.medB);
    });
}
