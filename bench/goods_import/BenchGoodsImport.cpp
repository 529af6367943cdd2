// The goods import by article of a 10,000-row sheet (half the articles existing goods, half new), with
// department prices kept as special prices (price 1 to the five departments of price code 1), beside
// bare prepared statements doing the same reads and writes in the same batches, in the same run.
// bench_goods_import [database]: a missing database is built first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/preces/PrecesImportsPecArtikula.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/net/HttpClient.h"
#include "platform/office/SheetReader.h"
#include <QDateTime>
#include <cstdio>
#include <optional>

namespace {

constexpr int rindas = 10000, reizes = 3, nodalas = 5;

// Prepares what the sheet refers to: five departments with price code 1, the groups "Grupa 0" to
// "Grupa 9", and articles E0 to E4999, which are the existing half of the import.
void bgiPiepildit(db::Connection& c) {
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                          "INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('Veikals ' || :I, 1); I = I + 1; END "
                          "END")
               .arg(nodalas));
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10) DO BEGIN "
                          "INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Grupa ' || :I, 0); I = I + 1; END "
                          "END"));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                    "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece ' || :I, "
                    "'E' || :I, 1, 21); I = I + 1; END END")
                    .arg(rindas / 2));
}

struct BgiRinda {
    QString artikuls, gnos, grupa;
    double cena;
};

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("preces_imports.fdb"), &bgiPiepildit);
        db::Connection& c = dm.c();
        dm.d.PARDCENASAR = true;
        dm.d.LietotajaTiesibas = QStringLiteral("00_TTTT"); // edits and new goods
        std::vector<BgiRinda> dati;
        office::SheetTable lapa;
        lapa.fieldNames = {"ARTIKULS", "GNOS", "ISPRGRUPA", "PARDCENA1", "NODOKLIS"};
        // Odd rows hit existing goods and even rows are new: row 7 is article E3 in "Grupa 7" at 1
        // + 7 / 10.0 = 1.7, row 8 is the new N4. Prices run from 1.0 to 5.9, and no article occurs
        // twice.
        for (int i = 0; i < rindas; ++i) {
            const BgiRinda r{i % 2 ? QStringLiteral("E%1").arg(i / 2) : QStringLiteral("N%1").arg(i / 2),
                             QStringLiteral("Prece ar jaunu nosaukumu %1").arg(i),
                             QStringLiteral("Grupa %1").arg(i % 10), 1 + (i % 50) / 10.0};
            dati.push_back(r);
            // The cells must stand in the order of fieldNames above.
            lapa.rows.push_back({r.artikuls, r.gnos, r.grupa, r.cena, 21});
        }
        // Returns the database to its starting point, so that each repetition again inserts 5,000
        // goods and updates 5,000. The E goods keep the names and prices of the last run, which
        // does not change the number of updates. The new goods are recognised by the leading N of
        // their article.
        auto tirit = [&c] {
            db::SaveScope s(c);
            db::Query(c, QStringLiteral("DELETE FROM N_KLPREC WHERE ARTIKULS STARTING WITH 'N'")).exec();
            db::Query(c, QStringLiteral("DELETE FROM O_SPECCENAS")).exec();
            s.commit();
        };
        const net::HttpClient http;
        // Adds up over all repetitions of the import; the bare side does not touch it.
        int kludainas = 0;
        const auto [imports, bare] = medianas(
            reizes,
            [&] {
                // The clean-up runs inside the timed call on both sides, so it adds to both times.
                tirit();
                kludainas += ImportetPrecesPecArtikula(c, dm.d.FirmasDati(), dm.d.LietotajaDati(), lapa,
                                                       QString(), http, {})
                                 .kludainas;
            },
            [&] {
                tirit();
                // the same statements, each prepared once: the article and group lookups, the goods row
                // updated or inserted, the departments of the price code and their special prices
                db::Query meklet(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A"));
                // The sheet's text may be a group's name or its code, so the same value is bound
                // to both parameters.
                db::Query grupa(
                    c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE GNOS = :G OR GRUPKOD = :K"));
                db::Query upd(
                    c, QStringLiteral("UPDATE N_KLPREC SET GNOS = :G, ISPRGRUPA = :GR, PARDCENA1 = :C, "
                                      "NODOKLIS = :N WHERE ARTIKULS = :A"));
                db::Query ins(
                    c, QStringLiteral("INSERT INTO N_KLPREC (ARTIKULS, GNOS, ISPRGRUPA, PARDCENA1, NODOKLIS, "
                                      "IEVKODS, IEVDAT) VALUES (:A, :G, :GR, :C, :N, :U, :D)"));
                db::Query nod(c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE CENKODS = :N"));
                db::Query cena(
                    c,
                    QStringLiteral("UPDATE OR INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, ATLAIDE, "
                                   "FLAG, KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ, CENAS_NR, IEVDAT, IEVKODS) "
                                   "VALUES (:P, :K, :C, 0, 1, 2, :NO, :LIDZ, 1, :D, :U) MATCHING (ISPRECE, "
                                   "ISKLIENT, KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ)"));
                // Both dates belong to the MATCHING key of the special prices, so they are fixed
                // once for the whole repetition.
                const QDateTime sodien(QDate::currentDate(), QTime(0, 0)),
                    lidz(QDate(3000, 12, 31), QTime(0, 0));
                // An optional, so that the batch's scope can be replaced by a new one in the
                // middle of the loop.
                std::optional<db::SaveScope> s(std::in_place, c);
                int n = 0;
                for (const BgiRinda& r : dati) {
                    // Each row has its own inner scope within the batch, committed before the
                    // batch around it.
                    db::SaveScope rinda(c, db::SaveScope::Part);
                    grupa.setParam(u"G", r.grupa).setParam(u"K", r.grupa);
                    grupa.open();
                    // Read without an eof test: all ten group names in the sheet were created with
                    // the database.
                    const int g = grupa.field(0).asInt();
                    grupa.close();
                    meklet.setParam(u"A", r.artikuls);
                    meklet.open();
                    int p = meklet.eof() ? 0 : meklet.field(0).asInt();
                    meklet.close();
                    // Both statements name their common parameters alike, so one set of bindings
                    // serves either; only the insert has U and D.
                    db::Query& q = p ? upd : ins;
                    q.setParam(u"A", r.artikuls)
                        .setParam(u"G", r.gnos)
                        .setParam(u"GR", g)
                        .setParam(u"C", r.cena);
                    q.setParam(u"N", 21);
                    if (!p)
                        q.setParam(u"U", QStringLiteral("BENCH"))
                            .setParam(u"D", QDateTime::currentDateTime());
                    q.exec();
                    // The insert returns no ISN, so the article is looked up again with the A
                    // still bound from the first lookup. Known goods take this second read too.
                    meklet.open();
                    p = meklet.field(0).asInt();
                    meklet.close();
                    nod.setParam(u"N", 1);
                    // The departments are collected and the cursor closed before any price is
                    // written.
                    std::vector<int> k;
                    for (nod.open(); !nod.eof(); nod.next())
                        k.push_back(nod.field(0).asInt());
                    nod.close();
                    for (const int d : k) {
                        // ISKLIENT holds the department's ISN here, with KLIENTNODALAFLAG at 2.
                        // Five departments per row make 50,000 special prices per repetition, all
                        // of them inserts because tirit has emptied the table.
                        cena.setParams({{"P", p},
                                        {"K", d},
                                        {"C", r.cena},
                                        {"NO", sodien},
                                        {"LIDZ", lidz},
                                        {"D", QDateTime::currentDateTime()},
                                        {"U", QStringLiteral("BENCH")}});
                        cena.exec();
                    }
                    rinda.commit();
                    // With 10,000 rows this commits 20 times, the last time after the final row.
                    if (++n % 500 == 0) {
                        s->commit();
                        s.emplace(c);
                    }
                }
                // Commits the rows since the last full batch. Here that batch is empty, but a row
                // count not divisible by 500 would lose its remainder without this.
                s->commit();
            });
        // Leaves no new goods or special prices behind, as the database is reused by the next run.
        tirit();
        std::printf("rows: %d (half new), departments with the price code: %d, rows refused: %d\n", rindas,
                    nodalas, kludainas);
        std::printf("import:     %.0f ms, %.0f rows/s\n", imports, rindas / (imports / 1000));
        std::printf("bare SQL:   %.0f ms, %.0f rows/s\n", bare, rindas / (bare / 1000));
        std::printf("ratio import / bare: %.2f\n", imports / bare);
    });
}
