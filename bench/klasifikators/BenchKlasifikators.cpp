// One 30,000-row page of the classifier list over 60,000 certificates (the list refreshed and
// every row of the page read), against a page statement written by hand reading the same rows (checked
// equal), in one run.
// bench_klasifikators [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/klasifikators/KlasifikatorsForm.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <cstdio>

namespace {

constexpr int sertifikati = 60000, reizes = 7;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_SERTIF (GNOS, DERIGSLIDZ) VALUES ('Sertifikāts ' || LPAD(:I, 6, '0'), CAST('NOW' AS TIMESTAMP) + MOD(:I, 400));
    I = I + 1;
  END
END)")
                    .arg(sertifikati));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("klasifikators.fdb"), piepildit);
        db::Connection& c = dm.c();
        std::printf("certificates: %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_SERTIF")));
        TKlasifikators* k = CreateKlasifikators(nullptr, dm.d, QStringLiteral("04"));
        k->Uzstadit(QStringLiteral("04"), QStringLiteral("N_SERTIF"));
        k->show();
        // the first page by name, as one would write it by hand
        const QString sql = QStringLiteral("SELECT FIRST 30000 * FROM N_SERTIF ORDER BY GNOS");
        int rindas = 0, bareRindas = 0;
        QString pedejais, barePedejais;
        const auto [saraksts, bare] = medianas(
            reizes,
            [&] {
                k->AtjaunotSarakstu();
                k->Saraksts.fetchAll();
                rindas = k->Saraksts.count();
            },
            [&] {
                // the statement alone, each row's values taken as any reader takes them
                db::Query q(c, sql);
                int n = 0;
                for (q.open(); !q.eof(); q.next()) {
                    const std::vector<db::Value> v = q.rowValues();
                    n += v.empty() ? 0 : 1;
                    barePedejais = q.field(u"GNOS").asString();
                }
                bareRindas = n;
            });
        k->Saraksts.last();
        pedejais = k->Saraksts.field(u"GNOS").asString();
        const bool vienadi = rindas == bareRindas && pedejais == barePedejais;
        std::printf(
            "one page: list %.1f ms (%d rows), hand-written statement %.1f ms (%d rows, %s), ratio of "
            "medians %.2f (target < 2)\n",
            saraksts, rindas, bare, bareRindas, vienadi ? "the same rows" : "ROWS DIFFER", saraksts / bare);
        if (!vienadi) throw std::runtime_error("the list and the hand-written page differ");
        // for the record: the cursor stepped through the rows without taking any value
        const auto [soli, tuksi] = medianas(
            reizes,
            [&] {
                db::Query q(c, sql);
                for (q.open(); !q.eof(); q.next()) {
                }
            },
            [] {});
        (void)tuksi;
        std::printf("cursor alone, no values taken: %.1f ms (list / cursor %.2f)\n", soli, saraksts / soli);
        delete k;
    });
}
