/*
 * Sends the bytes after the first to one of two readers: csv() works on them in memory, dbf()
 * writes them to a scratch file first. Both check the numbers for finiteness and a bound of 1e9,
 * check the dates that are present, and accept a core::Error only when it names the file given to
 * the reader. The seeds carry the choosing byte too, and the dBASE one is built with the program's
 * own writer.
 */
#include "documents/pasutijumi/PasutijumuFTP.h"
#include "documents/pasutijumi/PasutijumuImportsCSV.h"
#include "platform/core/Error.h"
#include "platform/office/DbfFile.h"
#include "tests/fuzz/FuzzTarget.h"
#include <cmath>

// The orders' outside files without the database behind them. The first byte chooses the reader: even
// the semicolon-separated order lines, odd an FTP order table (dBASE). Each gives its values or one
// message naming the file, never a crash, a number that is none or a date that is no day.

namespace {

void csv(const QByteArray& dati) {
    try {
        // The outer try covers splitting the file into lines, the inner one the reading of a
        // single line. A refused line therefore does not end the check of those after it.
        for (const CSVFailaRinda& f : PasutijumuCSVRindas(dati, QStringLiteral("P.CSV"))) {
            if (f.nr < 1 || f.teksts.trimmed().isEmpty()) fuzz::fail("a line without its number or text");
            try {
                const CSVPasutijumaRinda r = CSVLasitRindu(f, QStringLiteral("P.CSV"));
                for (const double v : {r.daudzums, r.cena, r.atlaide})
                    if (!std::isfinite(v) || std::fabs(v) > 1e9) fuzz::fail("an absurd number");
                // Both dates are optional, as in the second seed line, where they are empty.
                for (const auto& d : {r.datums, r.piegade})
                    if (d && !d->isValid()) fuzz::fail("a date that is no day");
            } catch (const core::Error& e) {
                if (!e.message().contains(QStringLiteral("P.CSV")))
                    fuzz::fail("a message without the file's name");
            }
        }
    } catch (const core::Error& e) {
        if (!e.message().contains(QStringLiteral("P.CSV"))) fuzz::fail("a message without the file's name");
    }
}

void dbf(const uint8_t* data, size_t size) {
    const QString cels = fuzz::writeInput(data, size, QStringLiteral("ZFUZZ.DBF"));
    office::DbfTable t;
    QString kluda;
    // This read refuses through its return value and the text in kluda, not through an exception,
    // so its message is checked here and only for being there.
    if (!office::DbfFile::read(cels, t, &kluda)) {
        if (kluda.isEmpty()) fuzz::fail("a refusal without a message");
        return;
    }
    try {
        const FTPPasutijums p = FTPPasutijumsNoDbf(t, QStringLiteral("ZFUZZ.DBF"));
        // Rows and records must match one to one: an order line dropped without an error would go
        // unnoticed.
        if (p.rindas.size() != size_t(t.records.size())) fuzz::fail("a record lost");
        for (const FTPPasutijums::Rinda& r : p.rindas)
            if (!std::isfinite(r.cena) || !std::isfinite(r.daudzums) || std::fabs(r.cena) > 1e9 ||
                std::fabs(r.daudzums) > 1e9)
                fuzz::fail("an absurd number");
        for (const auto& d : {p.datums, p.piegade})
            if (d && !d->isValid()) fuzz::fail("a date that is no day");
    } catch (const core::Error& e) {
        if (!e.message().contains(QStringLiteral("ZFUZZ.DBF")))
            fuzz::fail("a message without the file's name");
    }
}

// PAS_DLV and QTY are text columns, so 03.12.2026 and 2,5 reach the order reader as text, while
// PAS_DATE and CENA are a true date and number. The second record leaves the delivery date empty.
QByteArray dbfSeed() {
    const QString cels = fuzz::scratchPath(QStringLiteral("seed.dbf"));
    office::DbfFile f;
    // If the file cannot be created the seed is empty, and the target returns at once for an empty
    // input.
    if (!f.create(cels, {{"CUST_CODE", 'C', 20},
                         {"PAS_NR", 'C', 20},
                         {"PAS_DATE", 'D', 8},
                         {"PAS_DLV", 'C', 10},
                         {"BARCODE", 'C', 30},
                         {"CENA", 'N', 12, 2},
                         {"QTY", 'C', 12}}))
        return {};
    f.append({"K1", "77", QDate(2026, 12, 1), "03.12.2026", "ART-A", 1.25, "2,5"});
    f.append({"K1", "77", QDate(2026, 12, 1), "", "4750001234567", 0.5, "12"});
    f.close();
    // Byte 1 is odd and so leads to dbf().
    return "\x01" + fuzz::readFile(cels);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // There must be a byte to choose by, and size - 1 would wrap round at zero.
    if (size == 0) return 0;
    if (data[0] % 2 == 0)
        csv(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    else
        dbf(data + 1, size - 1);
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    // The length 1 is given because a zero byte in a plain literal would be taken for its end and
    // lost. The byte order mark stands in a literal of its own, since the A1 after it would
    // otherwise be read as more digits of the hex escape.
    return {
        QByteArray("\x00", 1) + "Klients;Datums;Nr;Termiņš;Komentārs;Artikuls;Daudzums;Cena;Atlaide\r\n"
                                "A1;10.12.2026;7;12.12.2026;Ātri;ART-A;2;12,10;0\r\nA1;;7;;;ART-B;1.5;;5\n",
        QByteArray("\x00", 1) + "\xEF\xBB\xBF"
                                "A1;31.02.2026;1;12.12.2026;;ART-A;1e308;NaN;0",
        dbfSeed(),
    };
}
