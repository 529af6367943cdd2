// The localisation import with adding (mode 2) of a 20,000-line workbook, against a bare prepared
// UPDATE OR INSERT of the same rows committed in the same batches, in the same run.
// bench_valodas_import [database]: a missing database is built first; an existing one is reused.
#include "../BenchDataModule.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/office/XlsxWriter.h"
#include "settings/ValodasDati.h"
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

namespace {

constexpr int rindas = 20000, reizes = 3;

struct Rinda {
    QString forma, komponente, lv, en, ru;
};

// The component number is the row index, so no two rows share a key and none overwrites another.
// Integer division puts 40 components on each form: row 85 becomes Forma2, Komponente85, and
// 20,000 rows make 500 forms.
std::vector<Rinda> rindasSaraksts() {
    std::vector<Rinda> r;
    for (int i = 0; i < rindas; ++i)
        r.push_back({QStringLiteral("Forma%1").arg(i / 40), QStringLiteral("Komponente%1").arg(i),
                     QStringLiteral("Teksts latviski %1 ēūī").arg(i),
                     QStringLiteral("English text %1").arg(i), QStringLiteral("Русский текст %1").arg(i)});
    return r;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("valodas.fdb"), [](db::Connection&) {});
        dm.d.LietotajaVards = QStringLiteral("ADMIN"); // the import needs the edit right of the texts
        db::Connection& c = dm.c();
        const std::vector<Rinda> dati = rindasSaraksts();
        // Removed with its contents when it goes out of scope, so it has to outlive the runs
        // below, which read the workbook again each time.
        QTemporaryDir dir;
        const QString fails = dir.filePath(QStringLiteral("valodas.xlsx"));
        {
            office::XlsxWriter x(fails);
            x.addSheet(QStringLiteral("Sheet1"));
            // The data rows below follow this column order, with an empty QVariant holding the
            // place of LV_LONG and the three ADD columns. The Russian text is headed RUS here,
            // while the table column is RU.
            x.writeRow({"PROGRAM", "FORM_NAME", "COMPONENT_NAME", "LV_LONG", "LV", "EN", "RUS", "ADD_1",
                        "ADD_2", "ADD_3", "NOT_UPDATE"});
            for (const Rinda& r : dati)
                x.writeRow({"KV", r.forma, r.komponente, QVariant(), r.lv, r.en, r.ru, QVariant(), QVariant(),
                            QVariant(), "F"});
            x.close();
        }
        // Called first on both sides, so each run starts without these rows and has to insert them
        // all, also when a reused database still holds them from before. The deletion is committed
        // in a scope of its own before the rows are written.
        auto tirit = [&c] {
            db::SaveScope s(c);
            db::Query(c, QStringLiteral("DELETE FROM N_VALODAS WHERE FORM_NAME STARTING WITH 'Forma'"))
                .exec();
            s.commit();
        };
        const auto [imports, bare] = medianas(
            reizes,
            [&] {
                tirit();
                ImportetValodas(c, dm.d.LietotajaDati(), fails, 2);
            },
            [&] {
                tirit();
                db::Query q(
                    c, QStringLiteral("UPDATE OR INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, "
                                      "LV, EN, RU, NOT_UPDATE) VALUES (:PROGRAM, :FORM_NAME, "
                                      ":COMPONENT_NAME, :LV, :EN, :RU, :NOT_UPDATE) MATCHING (PROGRAM, "
                                      "FORM_NAME, COMPONENT_NAME)"));
                // Held in an optional so that emplace can destroy the committed scope and open the
                // next one, while the query declared above lives on through all batches.
                std::optional<db::SaveScope> s;
                s.emplace(c);
                int n = 1;
                for (const Rinda& r : dati) {
                    q.setParam(u"PROGRAM", QStringLiteral("KV"));
                    q.setParam(u"FORM_NAME", r.forma);
                    q.setParam(u"COMPONENT_NAME", r.komponente);
                    q.setParam(u"LV", r.lv);
                    q.setParam(u"EN", r.en);
                    q.setParam(u"RU", r.ru);
                    q.setParam(u"NOT_UPDATE", QStringLiteral("F"));
                    q.exec();
                    // As n starts at 1, the first commit comes after 499 rows and later ones after
                    // 500 each. The one at n = 20000 follows row 19,999, which leaves the last row
                    // to the commit after the loop.
                    if (++n % 500 == 0) {
                        s->commit();
                        s.emplace(c);
                    }
                }
                s->commit();
            });
        std::printf("lines: %d\n", rindas);
        // The medians are in milliseconds, hence the division by 1000: 4000 ms would print as 5000
        // lines/s.
        std::printf("import (workbook read included): %.0f ms, %.0f lines/s\n", imports,
                    rindas / (imports / 1000));
        std::printf("bare UPDATE OR INSERT:           %.0f ms, %.0f lines/s\n", bare, rindas / (bare / 1000));
        std::printf("ratio import / bare: %.2f\n", imports / bare);
    });
}
