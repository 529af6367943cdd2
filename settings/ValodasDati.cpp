/*
 * Turns filters and a sort text into a SELECT over N_VALODAS, opens it, and carries rows between
 * that table, workbooks and an SQL script. VeidotValodasVaicajumu makes a pair of statements that
 * AtvertValodas runs on the caller's data set; the export and the script then walk that same open
 * set, so they write the rows as currently filtered and ordered. Some texts arrive as raw bytes,
 * and both writers read fields through valLauks to get them decoded. The import does not use the
 * data set: it writes through the connection, so the caller has to reopen its list to see the
 * result.
 */
#include "settings/ValodasDati.h"
#include "common/data/Kludas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "schema/tool/ValoduImports.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <memory>
#include <optional>

namespace {

// The grid fields that may stand in ORDER BY. The SH… fields are left out because the data set
// calculates them after the fetch and the statement does not select them.
const QStringList& valTabulasLauki() {
    static const QStringList l = {"PROGRAM", "FORM_NAME", "COMPONENT_NAME", "LV", "NOT_UPDATE"};
    return l;
}

const QStringList& valFailaKolonnas() {
    return schema::ValoduFailaKolonnas();
}

// The pair \r\n has to go first: "a\r\nb" becomes "a|b", while replacing \n first would leave a
// stray \r before the bar. Texts with bare \n, as a Qt text box returns them, also get one bar per
// line break.
QString valRindasLauzumi(QString t) {
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("|"))
        .replace(QLatin1Char('\n'), QLatin1Char('|'));
}

// LV_LONG and ADD_1 to ADD_3 are cast to binary blobs by the list's statement, so they come as
// bytes and need the UTF-8 check; the other fields are taken as text.
QString valLauks(db::DataSet& ds, QStringView lauks) {
    const db::Value v = ds.field(lauks).value();
    return v.isBytes() ? TekstsNoBaitiem(v.toBytes()) : v.toString();
}

} // namespace

const QStringList& ValodasGridLauki() {
    static const QStringList l = {"PROGRAM", "FORM_NAME", "COMPONENT_NAME", "LV",      "SHLV_LONG", "SHEN",
                                  "SHRU",    "SHADD_1",   "SHADD_2",        "SHADD_3", "NOT_UPDATE"};
    return l;
}

ValodasVaicajums VeidotValodasVaicajumu(const QString& forma, const QString& komponente,
                                        const QString& kartiba) {
    ValodasVaicajums v;
    // the long texts come as bytes: a value that is not valid UTF-8 is shown byte by byte
    v.sql =
        QStringLiteral("SELECT ISN, PROGRAM, FORM_NAME, COMPONENT_NAME, LV, CAST(LV_LONG AS BLOB SUB_TYPE 0) "
                       "AS LV_LONG, EN, RU, CAST(ADD_1 AS BLOB SUB_TYPE 0) AS ADD_1, CAST(ADD_2 AS BLOB "
                       "SUB_TYPE 0) AS ADD_2, CAST(ADD_3 AS BLOB SUB_TYPE 0) AS ADD_3, NOT_UPDATE, IEVDAT, "
                       "IEVKODS FROM N_VALODAS WHERE ISN > 0");
    if (!forma.isEmpty()) {
        v.sql += QStringLiteral(" AND FORM_NAME = :FORM_NAME");
        v.params.set(QStringLiteral("FORM_NAME"), forma);
    }
    if (!komponente.isEmpty()) {
        v.sql += QStringLiteral(" AND COMPONENT_NAME = :COMPONENT_NAME");
        v.params.set(QStringLiteral("COMPONENT_NAME"), komponente);
    }
    // Taken after the filters and before any ORDER BY, so the fallback selects the same rows and
    // needs the same parameters.
    v.bezKartibas = v.sql;
    const QString noklusetais = QStringLiteral(" ORDER BY PROGRAM, FORM_NAME, COMPONENT_NAME");
    const QStringList dalas = kartiba.split(QLatin1Char(' '));
    // "LV DESCENDING" has two known parts and becomes ORDER BY LV DESCENDING. An empty text, a
    // lone "LV" or one with an extra space does not split into exactly two parts and gets the
    // default order. "SHEN ASCENDING" passes this test but leaves just below, with sql equal to
    // bezKartibas.
    if (dalas.size() == 2 && ValodasGridLauki().contains(dalas[0]) &&
        (dalas[1] == QLatin1String("ASCENDING") || dalas[1] == QLatin1String("DESCENDING"))) {
        if (!valTabulasLauki().contains(dalas[0])) return v; // a preview field: unsorted
        const QSet<QString> atlautie(valTabulasLauki().begin(), valTabulasLauki().end());
        v.sql += QStringLiteral(" ORDER BY ") + db::checkedIdentifier(dalas[0], atlautie) + QLatin1Char(' ') +
                 dalas[1];
    } else {
        v.sql += noklusetais;
    }
    return v;
}

// A plain search is enough to tell the directions apart, since "DESCENDING" does not contain
// "ASCENDING". The previous field is not compared: after "LV ASCENDING" a click on FORM_NAME gives
// "FORM_NAME DESCENDING". An empty text gives ascending.
QString ValodasKartibaPecKlikska(const QString& kartiba, const QString& lauks) {
    return lauks + (kartiba.contains(QLatin1String("ASCENDING")) ? QStringLiteral(" DESCENDING")
                                                                 : QStringLiteral(" ASCENDING"));
}

QStringList ValodasIzceltieLauki(const QString& kartiba) {
    QStringList r;
    for (const QString& l : ValodasGridLauki())
        if (kartiba.contains(l)) r << l;
    return r;
}

QString TekstsNoBaitiem(const QByteArray& baiti) {
    // Stateless makes a character cut off at the end of the bytes count as an error, instead of
    // being held back for a next call that never comes.
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works only when its result is converted to QString, so this line has to come
    // before hasError() is asked.
    const QString t = d(baiti);
    return d.hasError() ? QString::fromLatin1(baiti) : t;
}

void AtvertValodas(db::DataSet& ds, const ValodasVaicajums& v) {
    ds.close();
    // Which parameters exist depends on the filters in use, so those of the previous statement are
    // dropped before the new ones are set.
    ds.clearParams();
    for (const auto& [k, val] : v.params.items())
        ds.setParam(k, val);
    ds.setSelectSql(v.sql);
    // Only the first failure is absorbed. If the unsorted statement fails too, its error goes to
    // the caller.
    try {
        ds.open();
    } catch (const core::Error&) {
        ds.setSelectSql(v.bezKartibas);
        ds.open();
    }
}

bool EksportetValodas(db::DataSet& ds, const QString& fails, ui::IProgress& progress) {
    ds.disableControls();
    // Turns the controls back on however the function is left: by either return, or by an
    // exception from the writer or a stop.
    struct Atjaunot {
        db::DataSet& ds;
        ~Atjaunot() { ds.enableControls(); }
    } atjaunot{ds};
    ds.first();
    if (ds.eof()) {
        // the header alone, so the file the closing message names is there
        const QString cels = DokumentuIzvade::PilnsCels(fails);
        // An earlier export of the same name goes first, so a failed write does not leave its rows
        // looking like this result.
        QFile::remove(cels);
        office::XlsxWriter w(cels);
        QString kluda;
        QVector<QVariant> galva;
        for (const QString& k : valFailaKolonnas())
            galva << k;
        if (!w.addSheet(QStringLiteral("Sheet1"), &kluda) || !w.writeRow(galva, &kluda) || !w.close(&kluda))
            throw core::Error(kluda);
        return true;
    }
    TExcelExport x(fails);
    for (const QString& k : valFailaKolonnas())
        x.AddColumn(k, 1);
    progress.setRange(ds.count());
    try {
        for (; !ds.eof(); ds.next()) {
            progress.tick();
            x.SetValue(QStringLiteral("PROGRAM"), valLauks(ds, u"PROGRAM"));
            x.SetValue(QStringLiteral("FORM_NAME"), valLauks(ds, u"FORM_NAME"));
            x.SetValue(QStringLiteral("COMPONENT_NAME"), valLauks(ds, u"COMPONENT_NAME"));
            x.SetValue(QStringLiteral("LV_LONG"), valRindasLauzumi(valLauks(ds, u"LV_LONG")));
            x.SetValue(QStringLiteral("LV"), valLauks(ds, u"LV"));
            x.SetValue(QStringLiteral("EN"), valLauks(ds, u"EN"));
            // The column is called RUS in the workbook and RU in the table.
            x.SetValue(QStringLiteral("RUS"), valLauks(ds, u"RU"));
            x.SetValue(QStringLiteral("ADD_1"), valLauks(ds, u"ADD_1"));
            x.SetValue(QStringLiteral("ADD_2"), valLauks(ds, u"ADD_2"));
            x.SetValue(QStringLiteral("ADD_3"), valLauks(ds, u"ADD_3"));
            x.SetValue(QStringLiteral("NOT_UPDATE"), valLauks(ds, u"NOT_UPDATE"));
            // A refused row ends the loop without an exception; the result then rests on Close()
            // below.
            if (!x.InsertLine()) break;
        }
    } catch (...) {
        x.Atmest(); // its end would write the rows so far as the file
        throw;
    }
    return x.Close();
}

int ImportetValodas(db::Connection& c, const Lietotajs& l, const QString& fails, int rezims,
                    const std::function<void(int rinda)>& pecKomita, ui::IProgress& progress) {
    // Checked before the workbook is opened, so without the right nothing is read or written.
    if (!IrTiesibas(l, QStringLiteral("61"), 1))
        throw core::Error(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ZovadeSadal1"),
                                        QStringLiteral("Jums nav tiesību mainīt datus !!!")));
    office::SheetTable lapa;
    QString kluda;
    if (!office::SheetReader::readSheet(fails, QString(), lapa, &kluda)) throw core::Error(kluda);
    const int visas = int(lapa.rows.size());
    progress.setRange(visas);
    int lidz = 0;
    // the writer commits every 500 lines: a stop is taken right after a commit, so the lines it
    // kept are whole and the next batch has not begun
    const auto komits = [&](int rinda) {
        if (pecKomita) pecKomita(rinda);
        progress.step(rinda - lidz);
        lidz = rinda;
        progress.line(QStringLiteral("Ierakstītas rindas: %1").arg(rinda), true);
        if (rinda < visas) progress.check();
    };
    return schema::IerakstitValodas(
        c, lapa, fails, rezims, komits, [&](const QString& sql, const QString& e) {
            MyErrorHandle(c, l.LietotajaVards, QStringLiteral("Tn_valodas::ImportsnoXLSX1Click"),
                          TranslateLine(QStringLiteral("Tn_valodas"), QStringLiteral("ImportsnoXLSX1ClickM1"),
                                        QStringLiteral("Neizdevās atjaunot !!!")) +
                              e + QStringLiteral("\n\nLauki:") + sql);
        });
}

QByteArray ValodasSkripts(db::DataSet& ds) {
    QStringList rindas;
    rindas << QStringLiteral("CONNECT 'zovade.gdb' USER 'SYSDBA';");
    static const char* kolonnas[] = {"LV", "EN", "RU", "ADD_1", "ADD_2", "ADD_3", "NOT_UPDATE"};
    ds.disableControls();
    for (ds.first(); !ds.eof(); ds.next()) {
        QString nosaukumi, vertibas;
        // Set by any filled column except NOT_UPDATE. A row that has only that flag carries no
        // translation and is left out of the script.
        bool irTeksts = false;
        for (const char* k : kolonnas) {
            const QString v = valLauks(ds, QString::fromLatin1(k));
            // An empty column is not named in the statement, so running the script leaves the
            // target's value in that column as it is.
            if (v.isEmpty()) continue;
            if (qstrcmp(k, "NOT_UPDATE") != 0) irTeksts = true;
            nosaukumi += QStringLiteral(", ") + QString::fromLatin1(k);
            vertibas += QStringLiteral(", ") + db::sqlQuote(v);
        }
        if (!irTeksts) continue;
        // A row with only LV filled lists the three key columns and LV. MATCHING on the key
        // updates the row where it exists and inserts it otherwise, so the script can be run
        // repeatedly.
        rindas << QStringLiteral("UPDATE OR INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME") +
                      nosaukumi + QStringLiteral(") VALUES (") + db::sqlQuote(valLauks(ds, u"PROGRAM")) +
                      QStringLiteral(", ") + db::sqlQuote(valLauks(ds, u"FORM_NAME")) + QStringLiteral(", ") +
                      db::sqlQuote(valLauks(ds, u"COMPONENT_NAME")) + vertibas +
                      QStringLiteral(") MATCHING (PROGRAM, FORM_NAME, COMPONENT_NAME);");
    }
    ds.enableControls();
    rindas << QStringLiteral("COMMIT WORK;");
    return QByteArray("\xEF\xBB\xBF") +
           (rindas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}
