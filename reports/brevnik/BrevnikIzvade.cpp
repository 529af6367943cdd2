/*
 * Runs a report's statement and writes its rows to a file, as an XLSX workbook or as
 * semicolon-separated text. Both exports refuse a blank name, open the query in a snapshot
 * transaction of their own and walk the cursor once, so a column's place in the result is its
 * place in the file. They share one conversion from field to text, which the workbook uses for
 * everything but numbers and nulls. The last call on the writer tells whether the file was
 * completed.
 */
#include "reports/brevnik/BrevnikIzvade.h"
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/office/CsvWriter.h"
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// A null gives an empty text. A real gets a decimal comma, so 12.5 comes out as 12,5.
QString Teksts(const db::Query& q, int i, bool utf8) {
    const db::Field f = q.field(i);
    if (f.isNull()) return {};
    switch (q.fieldType(i)) {
    case db::FieldType::Integer:
        return QString::number(f.asInt64());
    case db::FieldType::Real:
        return core::shortestText(f.asDouble(), QLatin1Char(','));
    case db::FieldType::Blob: {
        if (!utf8) return f.asString();
        // text stored through a connection of another character set: its bytes are UTF-8 when valid
        const QByteArray b = f.asBytes();
        // Stateless makes a sequence cut off at the end of the value an error instead of keeping
        // it for a next call, so such bytes fall back to asString().
        QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString s = d(b);
        return d.hasError() ? f.asString() : s;
    }
    default:
        return f.asString();
    }
}

} // namespace

QString IzvadesFails(const QString& vards) {
    return DokumentuIzvade::PilnsCels(vards.trimmed());
}

bool EksportetXLSX(db::Connection& c, const QString& fails, const QString& sql, bool utf8) {
    if (fails.trimmed().isEmpty()) throw core::Error(QStringLiteral("Nav norādīts faila vārds"));
    auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    db::Query q(c, sql, tr.get());
    q.open();
    TExcelExport x(IzvadesFails(fails));
    // Declared after x and so destroyed before it; a throw or the early return in the row loop
    // leaves it without pabeigts().
    TExcelExport::AtmestNepabeigtu sargs(x);
    x.TuksasLapas = true;
    std::vector<int> nr;
    QStringList vardi;
    for (int i = 0; i < q.fieldCount(); ++i) {
        const QString vards =
            q.fieldName(i) == QLatin1String("SUM") ? QStringLiteral("SUMMA") : q.fieldName(i);
        const db::FieldType t = q.fieldType(i);
        const int veids = t == db::FieldType::Integer || t == db::FieldType::Real ? 6
                          : t == db::FieldType::Blob                              ? 15
                                                                                  : 1;
        x.AddColumn(vards, veids);
        nr.push_back(x.KolonnasNr(vards));
        vardi << vards;
    }
    for (; !q.eof(); q.next()) {
        for (int i = 0; i < q.fieldCount(); ++i) {
            const db::FieldType t = q.fieldType(i);
            // Null is tested before the type, so an empty number becomes an empty cell and no
            // conversion is tried.
            if (q.field(i).isNull())
                x.SetTukss(vardi[i]);
            else if (t == db::FieldType::Integer || t == db::FieldType::Real)
                x.SetSkaitlis(nr[size_t(i)], q.field(i).asDouble());
            else
                x.SetValue(nr[size_t(i)], Teksts(q, i, utf8));
        }
        if (!x.InsertLine()) return false;
    }
    sargs.pabeigts();
    return x.Close();
}

void OutputToCSV(db::Connection& c, const QString& fails, const QString& sql,
                 const std::vector<MyRec>& ailes) {
    if (fails.trimmed().isEmpty()) throw core::Error(QStringLiteral("Nav norādīts faila vārds"));
    auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    db::Query q(c, sql, tr.get());
    q.open();
    office::CsvWriter w(QLatin1Char(';'), office::TextEncoding::Cp1257);
    QString kluda;
    // The path is opened after the query, so a statement the database refuses does not touch the
    // file.
    const QString cels = IzvadesFails(fails);
    if (!w.open(cels, &kluda)) throw core::Error(kluda);
    // every line ends in ";": an empty last field
    for (const MyRec& r : ailes)
        w.addField(r.FIELD_DESC);
    w.addField(QString());
    w.endLine();
    for (; !q.eof(); q.next()) {
        // The percent sign is replaced in values; the headings above keep theirs.
        for (int i = 0; i < q.fieldCount(); ++i)
            w.addField(Teksts(q, i, false).replace(QLatin1Char('%'), QLatin1Char('_')));
        w.addField(QString());
        w.endLine();
    }
    if (!w.finish(&kluda)) throw core::Error(kluda);
}
