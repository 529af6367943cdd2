#pragma once
// What the goods and group imports from workbooks share: the target table's columns, a cell as they
// read it, a row's columns and values, and the walk that gives every row a savepoint of its own.
#include "Klasifikatori/preces/PrecesApmaina.h"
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
// running save, a refused one undone alone, counted and told.
template <class F>
ApmainasRezultats apmRindas(db::Connection& c, const office::SheetTable& lapa, const ApmainasZinas& z,
                            int partija, bool grupas, F&& rinda) {
    ApmainasRezultats r;
    std::optional<db::SaveScope> save(std::in_place, c);
    for (const QVector<QVariant>& sunas : lapa.rows) {
        if (sunas.isEmpty() || apmSuna(sunas[0]).isEmpty()) break;
        ++r.rindas;
        if (z.progress) z.progress(QStringLiteral("Rinda ") + QString::number(r.rindas));
        ApmRinda ar;
        try {
            db::SaveScope dala(c, db::SaveScope::Part);
            rinda(sunas, ar);
            dala.commit();
        } catch (const std::exception& e) {
            ++r.kludainas;
            if (z.kluda)
                z.kluda(QString::fromUtf8(e.what()), apmKluda(ar, QString::fromUtf8(e.what()), grupas));
        }
        if (partija > 0 && r.rindas % partija == 0) {
            save->commit();
            save.emplace(c);
        }
    }
    save->commit();
    return r;
}
