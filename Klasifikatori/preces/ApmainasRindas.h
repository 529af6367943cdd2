#pragma once
// What the goods and group imports from workbooks share: the target table's columns, a cell as they
// read it, a row's columns and values, and the walk that gives every row a savepoint of its own.
#include "Klasifikatori/preces/PrecesApmaina.h"
#include "platform/core/Cancelled.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/office/SheetReader.h"
#include <QSet>
#include <QStringList>
#include <optional>

// The columns of a table, as the database lists them.
QSet<QString> apmTabulasKolonnas(db::Connection& c, const char* tabula);
// A cell as the imports take it: text, each doubled apostrophe and then each apostrophe a double quote.
QString apmSuna(const QVariant& v);

struct ApmRinda {
    QStringList kolonnas, vertibas;
    void pievienot(const QString& k, const QString& v) {
        kolonnas << k;
        vertibas << v;
    }
};

QString apmTeksts(const char* forma, const char* atslega, const char* teksts);
// The refusal as the imports report it: the columns and the values of the row.
QString apmKluda(const ApmRinda& r, const QString& db, bool grupas);
// Runs one statement over the row's columns (each checked against the table's own) and values.
void apmIzpildit(db::Connection& c, const QString& sablons, const QString& tabula,
                 const QSet<QString>& atlautas, const QStringList& kolonnas, const QStringList& vertibas,
                 bool atjaunot, const db::Params& papildu);

// Reads the rows up to the first one whose first cell is empty; each row in a savepoint of the
// running save, a refused one undone alone, counted and told. With `partija` above 0 the rows are
// kept in batches of that many, and a stop undoes only the running batch and returns with
// `partraukts`; without batches the import is one unit and a stop (core::Cancelled) undoes it whole.
template <class F>
ApmainasRezultats apmRindas(db::Connection& c, const office::SheetTable& lapa, const ApmainasZinas& z,
                            ui::IProgress& progress, int partija, bool grupas, F&& rinda) {
    ApmainasRezultats r;
    int partijasRindas = 0; // written in the running batch, not yet kept
    std::optional<db::SaveScope> save(std::in_place, c);
    progress.setRange(int(lapa.rows.size()));
    try {
        for (const QVector<QVariant>& sunas : lapa.rows) {
            if (sunas.isEmpty() || apmSuna(sunas[0]).isEmpty()) break;
            progress.tick();
            ++r.rindas;
            progress.line(QStringLiteral("Rinda ") + QString::number(r.rindas), true);
            ApmRinda ar;
            try {
                db::SaveScope dala(c, db::SaveScope::Part);
                rinda(sunas, ar);
                dala.commit();
                ++partijasRindas;
            } catch (const core::Cancelled&) {
                throw;
            } catch (const std::exception& e) {
                ++r.kludainas;
                if (z.kluda)
                    z.kluda(QString::fromUtf8(e.what()), apmKluda(ar, QString::fromUtf8(e.what()), grupas));
            }
            if (partija > 0 && r.rindas % partija == 0) {
                save->commit();
                r.saglabatas += partijasRindas;
                partijasRindas = 0;
                save.emplace(c);
            }
        }
    } catch (const core::Cancelled&) {
        if (partija <= 0) throw;
        save.reset();
        r.partraukts = true;
        return r;
    }
    save->commit();
    r.saglabatas += partijasRindas;
    return r;
}
