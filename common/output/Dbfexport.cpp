/*
 * Fills a table file record by record through a DbfFile. The constructor clears the way by
 * removing an old file, the first InsertLine creates the table from the columns declared until
 * then, and Close or the destructor finishes it. Between two InsertLine calls the values wait in
 * the columns and are looked up by cleaned name. Data trouble is reported and costs one record,
 * while a table that cannot be created throws.
 */
#include "common/output/Dbfexport.h"

#include "common/output/Excelexport.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace {
// Widths of the number fields.
constexpr int kDbfDoubleLength = 20;
// Of the 20 places 6 are decimals and one is the point, which leaves 13 before it, a minus sign
// included.
constexpr int kDbfDoubleDecimals = 6;
// Just wide enough for the smallest 32-bit integer, -2147483648.
constexpr int kDbfIntLength = 11;
} // namespace

// The old file goes at once, before any row is known. If it cannot be removed, or the name is a
// folder, `m_tabulasKarogs` is set as though the table existed, so that InsertLine makes no
// attempt to create it, and `m_nevarDzest` turns each record into a report.
TDBFExport::TDBFExport(const QString& faila) : m_fails(DokumentuIzvade::PilnsCels(faila)) {
    m_tabula = QFileInfo(m_fails).fileName();
    if (QFileInfo::exists(m_fails) && (QFileInfo(m_fails).isDir() || !QFile::remove(m_fails))) {
        m_tabulasKarogs = true;
        m_nevarDzest = true;
    }
}

TDBFExport::~TDBFExport() {
    Close();
}

// "Cena (bez PVN)%" becomes "CENA__BEZ_PVN_PROC". Two raw names that differ only in such signs or
// in the case of a to z end up the same, and SetValue then fills the first of them.
QString TDBFExport::CleanName(const QString& nosaukums) {
    QString s = core::through1257(nosaukums);
    static const char kUzPasvitru[] = " .,-()\"'!/";
    for (const char* c = kUzPasvitru; *c; ++c)
        s.replace(QLatin1Char(*c), QLatin1Char('_'));
    s.replace(QLatin1Char('%'), QLatin1String("Proc"));
    // Only a to z are raised; accented letters keep their case.
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    return s;
}

bool TDBFExport::AddColumn(const QString& kolonna, int veids, int garums) {
    if (m_kolonnas.size() >= MaxKolonnas) return false;
    m_kolonnas.append({CleanName(kolonna), QString(), veids, garums});
    return true;
}

bool TDBFExport::SetValue(const QString& kolonna, const QString& vertiba) {
    const QString v = CleanName(kolonna);
    for (Kolonna& k : m_kolonnas)
        if (k.nosaukums == v) {
            k.vertiba = vertiba;
            return true;
        }
    return false;
}

void TDBFExport::InsertLine() {
    // Runs once, at the first record. A column added later would not be part of the table, so all
    // columns have to be declared before.
    if (!m_tabulasKarogs) {
        QVector<office::DbfField> lauki;
        for (const Kolonna& k : m_kolonnas) {
            office::DbfField f;
            f.name = k.nosaukums;
            if (k.veids == 6) {
                f.type = 'N';
                f.length = kDbfDoubleLength;
                f.decimals = kDbfDoubleDecimals;
            } else if (k.veids == 3) {
                f.type = 'N';
                f.length = kDbfIntLength;
            } else if (k.veids == 11) {
                f.type = 'D';
                f.length = 8;
            } else {
                f.type = 'C';
                // Kind 1 with a length of 40 gets 40 and with 300 gets 255, the greatest width
                // used here; a length of 0 and the remaining kinds get 255 as well.
                f.length = k.veids == 1 && k.garums > 0 ? std::min(k.garums, 255) : 255;
            }
            lauki.append(f);
        }
        QString kluda;
        if (!m_dbf.create(m_fails, lauki, &kluda))
            throw core::Error(QStringLiteral("Nevar izveidot DBF tabulu %1: %2").arg(m_tabula, kluda));
        m_tabulasKarogs = true;
    }
    QString lauki, parametri, rindasTeksts;
    QVector<QVariant> vertibas;
    QString problema;
    for (int i = 0; i < m_kolonnas.size(); ++i) {
        Kolonna& k = m_kolonnas[i];
        if ((k.veids == 6 || k.veids == 3) && k.vertiba.isEmpty()) k.vertiba = QStringLiteral("0");
        const QString v = k.vertiba.left(255);
        if (k.veids == 11) {
            // Only the part before the first space counts, so "05.03.2024 10:15" is read as
            // 05.03.2024. The second pattern takes dates without leading zeros, such as 5.3.2024.
            const QString pirmais = v.trimmed().section(QLatin1Char(' '), 0, 0);
            QDate d = QDate::fromString(pirmais, QStringLiteral("dd.MM.yyyy"));
            if (!d.isValid()) d = QDate::fromString(pirmais, QStringLiteral("d.M.yyyy"));
            // An empty date is no problem and goes in as an empty value. Only the first bad date
            // of a record is kept for the report.
            if (!d.isValid() && !pirmais.isEmpty() && problema.isEmpty())
                problema = QStringLiteral("Kolonnā %1 vērtība \"%2\" nav datums").arg(k.nosaukums, v);
            vertibas.append(d.isValid() ? QVariant(d) : QVariant());
        } else {
            if (k.veids != 6 && k.veids != 3) {
                // The same width rule as at the creation of the table; the two have to agree or
                // the warning would name a wrong width. At most 100 warnings are kept.
                const int platums = k.veids == 1 && k.garums > 0 ? std::min(k.garums, 255) : 255;
                if (k.vertiba.size() > platums && m_bridinajumi.size() < 100)
                    m_bridinajumi.append(QStringLiteral("Kolonnas %1 vērtība nogriezta līdz %2 simboliem")
                                             .arg(k.nosaukums)
                                             .arg(platums));
            }
            vertibas.append(v);
        }
        lauki += k.nosaukums + QLatin1Char(',');
        parametri += QStringLiteral(":PRM1%1,").arg(i);
        rindasTeksts += k.vertiba + QLatin1Char(';');
        // Cleared whether or not the record gets written, so a failed record leaves no values
        // behind for the next one.
        k.vertiba.clear();
    }
    lauki.chop(1);
    parametri.chop(1);
    rindasTeksts.chop(1);
    // A record with a bad date is not written at all, not even without that date.
    if (problema.isEmpty()) {
        if (m_nevarDzest)
            problema = QStringLiteral("Esošo failu %1 nevar aizstāt").arg(m_fails);
        else {
            QString bridinajums;
            m_dbf.append(vertibas, &problema, &bridinajums);
            if (!bridinajums.isEmpty() && m_bridinajumi.size() < 100) m_bridinajumi.append(bridinajums);
        }
    }
    if (!problema.isEmpty()) {
        // This statement is not executed; it only shows in the report which columns and values the
        // record had.
        const QString komanda =
            QStringLiteral("insert into [%1] (%2) values (%3);").arg(m_tabula, lauki, parametri);
        DokumentuIzvade::MyErrorHandle(
            QStringLiteral("TDBFExport::InsertLine"),
            DokumentuIzvade::TranslateLine(QStringLiteral("TDBFExport"), QStringLiteral("InsertLineM1"),
                                           QStringLiteral("Kļūda ievietojot DBF failā !\nRinda:")) +
                komanda + QLatin1Char('\n') + rindasTeksts + QLatin1Char('\n') + problema);
    }
}

void TDBFExport::Close() {
    QString kluda;
    if (!m_dbf.close(&kluda)) DokumentuIzvade::MyErrorHandle(QStringLiteral("TDBFExport::Close"), kluda);
}
