/*
 * Gathers a table in memory, one line at a time, and writes it as a file in one go at the end.
 * Columns are declared first, then each line is filled by column name and closed by InsertLine,
 * which also empties the values for the next one. The code page setting read at the end is a
 * separate matter and is not consulted by the class.
 */
#include "common/output/Csvexport.h"

#include "common/output/Excelexport.h"
#include "platform/core/CodePage.h"
#include "platform/office/CsvWriter.h"
#include "platform/registry/RegKey.h"

TCSVExport::TCSVExport(const QString& faila) : m_fails(DokumentuIzvade::PilnsCels(faila)) {}

// Both AddColumn and SetValue pass names through here, so a caller can use the same raw name in
// both: "Svars;kg" is stored and found as "Svars_kg".
QString TCSVExport::CleanName(const QString& nosaukums) {
    QString s = core::through1257(nosaukums);
    s.replace(QLatin1Char(';'), QLatin1Char('_'));
    return s;
}

bool TCSVExport::AddColumn(const QString& kolonna, int veids) {
    if (m_kolonnas.size() >= MaxKolonnas) return false;
    m_kolonnas.append({CleanName(kolonna), QString(), veids});
    return true;
}

bool TCSVExport::SetValue(const QString& kolonna, const QString& vertiba) {
    const QString v = CleanName(kolonna);
    for (Kolonna& k : m_kolonnas)
        if (k.nosaukums == v) {
            k.vertiba = vertiba;
            return true;
        }
    return false;
}

void TCSVExport::InsertLine() {
    QStringList galva, rinda;
    for (Kolonna& k : m_kolonnas) {
        // Kinds 3 and 6 are numbers, and one that was not set is written as 0; other kinds stay
        // empty.
        if ((k.veids == 6 || k.veids == 3) && k.vertiba.isEmpty()) k.vertiba = QStringLiteral("0");
        galva.append(k.nosaukums);
        rinda.append(k.vertiba);
        k.vertiba.clear();
    }
    // The heading is taken from the columns known at the first line, so columns have to be added
    // before it. Without any InsertLine the file gets no heading either.
    if (m_rindas == 0) m_lines.append(galva);
    m_lines.append(rinda);
    ++m_rindas;
}

bool TCSVExport::SaveToFile() {
    office::CsvWriter w(QLatin1Char(';'), office::TextEncoding::Cp1257);
    for (const QStringList& l : m_lines)
        w.addLine(l);
    QString kluda;
    if (!w.save(m_fails, &kluda)) {
        DokumentuIzvade::MyErrorHandle(
            QStringLiteral("TCSVExport::SaveToFile"),
            DokumentuIzvade::TranslateLine(QStringLiteral("TCSVExport"), QStringLiteral("SaveToFile1"),
                                           QStringLiteral("Kļūda saglabājot CSV failu !\n")) +
                kluda);
        return false;
    }
    return true;
}

int CsvKodaLapa() {
    reg::RegKey r;
    if (!r.openKey(reg::root() + QStringLiteral("\\Setup"), true)) return 1257;
    if (!r.valueExists(QStringLiteral("CSVKodaLapa"))) {
        r.writeInteger(QStringLiteral("CSVKodaLapa"), 1257);
        return 1257;
    }
    try {
        // A value of another type raises the error caught below, so it ends in 1257 like any other
        // unsupported number.
        return r.readInteger(QStringLiteral("CSVKodaLapa")) == 65001 ? 65001 : 1257;
    } catch (const reg::Error&) {
        return 1257;
    }
}
