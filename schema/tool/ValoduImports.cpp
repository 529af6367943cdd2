/*
 * Writes the rows of a language sheet into N_VALODAS and loads the built-in demonstration
 * workbooks through the same routine. Columns are found by heading before anything is written;
 * each row then becomes at most one statement, built from its filled cells, and the work is
 * committed in batches. A failed statement goes to the caller's callback and the import continues,
 * unless the callback throws, as the demonstration loader's does.
 */
#include "schema/tool/ValoduImports.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace schema {
namespace {

// Whole numbers lose their decimal form, so a cell read as 12.0 gives "12" and 2.5 stays "2.5". An
// empty cell gives "", which the import takes as nothing to write.
QString sunasTeksts(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // the range first: a number past 2^63 has no 64-bit whole-number form to compare with
        if (qAbs(d) < 9.2e18 && d == double(qint64(d))) return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    return v.toString();
}

} // namespace

// A sheet must have all these headings, even if the cells below are empty. RUS is the sheet's
// heading; the table's column is RU.
const QStringList& ValoduFailaKolonnas() {
    static const QStringList k = {"PROGRAM", "FORM_NAME", "COMPONENT_NAME", "LV_LONG", "LV",        "EN",
                                  "RUS",     "ADD_1",     "ADD_2",          "ADD_3",   "NOT_UPDATE"};
    return k;
}

// Mode 1 updates existing rows only; any other value also inserts missing ones. The result is the
// number of rows in the sheet, including those skipped or failed.
int IerakstitValodas(db::Connection& c, const office::SheetTable& lapa, const QString& fails, int rezims,
                     const std::function<void(int rinda)>& pecKomita,
                     const std::function<void(const QString& sql, const QString& kluda)>& kluda) {
    QHash<QString, int> kol;
    for (const QString& k : ValoduFailaKolonnas()) {
        const int i = lapa.fieldIndex(k);
        if (i < 0)
            throw core::Error(
                QStringLiteral("Darba burtnīcā nav kolonnas %1: %2").arg(k, QDir::toNativeSeparators(fails)));
        kol.insert(k, i);
    }
    // A row shorter than the heading gives an invalid value here, which reads as an empty cell.
    auto suna = [&](const QVector<QVariant>& r, const QString& k) {
        return sunasTeksts(r.value(kol.value(k)));
    };
    auto lauzumi = [](QString t) { return t.replace(QLatin1Char('|'), QLatin1Char('\n')); };
    struct Teksts {
        const char* kolonna;   // in N_VALODAS
        const char* suna;      // in the sheet
        bool tikaiPievienojot; // mode 2 only
        bool lauzumi;          // bars become line breaks
    };
    // Mode 1 leaves LV and LV_LONG as the table has them. Bars in LV stay bars.
    static const Teksts teksti[] = {
        {"LV", "LV", true, false},       {"LV_LONG", "LV_LONG", true, true}, {"EN", "EN", false, true},
        {"RU", "RUS", false, true},      {"ADD_1", "ADD_1", false, true},    {"ADD_2", "ADD_2", false, true},
        {"ADD_3", "ADD_3", false, true},
    };

    // Keyed by the SQL text, so rows with the same filled columns share a query.
    QHash<QString, std::shared_ptr<db::Query>> vaicajumi; // one prepared statement per shape of line
    std::optional<db::SaveScope> save;
    save.emplace(c);
    // Starts at 1, so the first batch ends after row 499, when the counter reaches 500, and 499 is
    // reported.
    int skaititajs = 1;
    for (const QVector<QVariant>& r : lapa.rows) {
        QString kolonnas, vertibas, sql;
        db::Params p;
        p.set(QStringLiteral("PROGRAM"), suna(r, QStringLiteral("PROGRAM")));
        p.set(QStringLiteral("FORM_NAME"), suna(r, QStringLiteral("FORM_NAME")));
        p.set(QStringLiteral("COMPONENT_NAME"), suna(r, QStringLiteral("COMPONENT_NAME")));
        bool irTeksts = false;
        for (const Teksts& t : teksti) {
            if (rezims == 1 && t.tikaiPievienojot) continue;
            QString v = suna(r, QString::fromLatin1(t.suna));
            // An empty cell leaves its column out of the statement, so it never erases a text
            // already in the table.
            if (v.isEmpty()) continue;
            const QString k = QString::fromLatin1(t.kolonna);
            if (t.lauzumi) v = lauzumi(v);
            if (rezims == 1)
                kolonnas +=
                    (irTeksts ? QStringLiteral(", ") : QStringLiteral(" ")) + k + QStringLiteral("=:") + k;
            else {
                // The three key columns always come first in an insert, so each column here needs
                // a comma, unlike the first one after SET.
                kolonnas += QStringLiteral(", ") + k;
                vertibas += QStringLiteral(", :") + k;
            }
            p.set(k, v);
            irTeksts = true;
        }
        const QString atzime = suna(r, QStringLiteral("NOT_UPDATE"));
        // The mark is written only together with a text; a row with the mark alone makes no
        // statement.
        if (irTeksts && !atzime.isEmpty()) {
            if (rezims == 1)
                kolonnas += QStringLiteral(", NOT_UPDATE=:NOT_UPDATE");
            else {
                kolonnas += QStringLiteral(", NOT_UPDATE");
                vertibas += QStringLiteral(", :NOT_UPDATE");
            }
            p.set(QStringLiteral("NOT_UPDATE"), atzime);
        }
        if (irTeksts) {
            if (rezims == 1)
                sql = QStringLiteral("UPDATE N_VALODAS SET") + kolonnas +
                      QStringLiteral(" WHERE PROGRAM=:PROGRAM AND FORM_NAME=:FORM_NAME AND "
                                     "COMPONENT_NAME=:COMPONENT_NAME ");
            else
                sql = QStringLiteral("UPDATE OR INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME") +
                      kolonnas + QStringLiteral(") VALUES (:PROGRAM, :FORM_NAME, :COMPONENT_NAME") +
                      vertibas + QStringLiteral(") MATCHING (PROGRAM, FORM_NAME, COMPONENT_NAME)");
            std::shared_ptr<db::Query>& q = vaicajumi[sql];
            // This is outside the try, so an error thrown while creating the query ends the import
            // instead of going to the callback.
            if (!q) q = std::make_shared<db::Query>(c, sql);
            try {
                q->clearParams();
                q->setParams(p);
                q->exec();
            } catch (const core::Error& e) {
                if (kluda) kluda(sql, e.message());
            }
        }
        ++skaititajs;
        if (skaititajs % 500 == 0) {
            save->commit();
            if (pecKomita) pecKomita(skaititajs - 1);
            save.emplace(c);
        }
    }
    save->commit();
    // Also runs for an empty sheet, and repeats the last count when the rows end exactly with a
    // batch.
    if (pecKomita) pecKomita(int(lapa.rows.size()));
    return int(lapa.rows.size());
}

void IeladetDemoValodas(db::Connection& c) {
    const QDir dir(QStringLiteral(":/schema/demo/valodas"));
    // Files go in name order, so where two fill the same text of one key, the later file's stays.
    const QStringList faili = dir.entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    if (faili.isEmpty()) return;
    // the workbook reader opens files on disk
    QTemporaryDir tmp;
    if (!tmp.isValid()) throw core::Error(QStringLiteral("Nevar izveidot pagaidu mapi valodu failiem"));
    for (const QString& f : faili) {
        const QString cels = tmp.filePath(f);
        if (!QFile::copy(dir.filePath(f), cels))
            throw core::Error(QStringLiteral("Nevar nolasīt valodu failu %1").arg(f));
        office::SheetTable lapa;
        QString kluda;
        if (!office::SheetReader::readSheet(cels, QString(), lapa, &kluda)) throw core::Error(kluda);
        // The throwing callback stops at the first failed row; batches and files committed before
        // it remain.
        IerakstitValodas(c, lapa, f, 2, {}, [&](const QString&, const QString& e) {
            throw core::Error(QStringLiteral("Valodu fails %1: %2").arg(f, e));
        });
    }
}

} // namespace schema
