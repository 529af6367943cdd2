/*
 * The low two bits of the first byte pick the reader and bit 0x10 picks the decimal separator; the
 * bytes after it are the report text. What a reader returns goes through the two checks below,
 * while a refusal thrown as core::Error is a normal end if it carries a message. The seeds follow
 * the same layout.
 */
#include "exchange/warehouse/VisionLasitaji.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "tests/fuzz/FuzzTarget.h"

#include <cmath>

// The warehouse folder's four report readers over the same bytes, the first byte choosing the
// reader: each gives records whose days exist and whose quantities are finite and within their
// bound, or one message naming the file, never a crash.
namespace {

// NaN, infinities, magnitudes above 1e9 and negative zero fail; 1e9 itself and negative amounts
// pass. Since -0.0 == 0 holds, it takes signbit to tell the two zeros apart.
void daudzums(double d) {
    if (!std::isfinite(d) || std::fabs(d) > 1e9 || (std::signbit(d) && d == 0))
        fuzz::fail("a quantity outside its bound was read");
}
void diena(const QDate& d) {
    if (!d.isValid()) fuzz::fail("a day that does not exist was read");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is nothing to choose by, and size - 1 below would wrap round.
    if (size == 0) return 0;
    core::setDecimalSeparator(data[0] & 0x10 ? QLatin1Char(',') : QLatin1Char('.'));
    const QByteArray dati(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    try {
        switch (data[0] % 4) {
        case 0:
            for (const VisionAtlikums& a : LasitVisionIR(dati, QStringLiteral("IR.TXT"))) {
                diena(a.datums);
                daudzums(a.daudzumi[0]);
                daudzums(a.daudzumi[1]);
            }
            break;
        case 1:
            for (const VisionKorekcija& k : LasitVisionAD(dati, QStringLiteral("AD.TXT"))) {
                diena(k.datums);
                daudzums(k.daudzums);
            }
            break;
        case 2:
            // Days and quantity are checked only where izpildits is set; the other records merely
            // have to be read.
            for (const VisionSanemsana& s : LasitVisionFC(dati, QStringLiteral("FC.TXT")))
                if (s.izpildits) {
                    diena(s.sanemts);
                    diena(s.pavadzime);
                    daudzums(s.daudzums);
                }
            break;
        default:
            for (const VisionIzsutisana& i : LasitVisionDR(dati, QStringLiteral("DR.TXT")))
                if (i.izpildits) {
                    diena(i.datums);
                    daudzums(i.daudzums);
                }
            break;
        }
    } catch (const core::Error& e) {
        if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    const auto ieraksts = [](std::initializer_list<std::pair<int, QByteArray>> lauki) {
        QByteArray r;
        for (const auto& [poz, teksts] : lauki) {
            // poz counts columns from 1. In the first seed the record is 12 long after "VA1", so
            // column 40 first gets 27 spaces; the text then overwrites its own columns and keeps
            // what stands beyond them.
            if (r.size() < poz - 1) r += QByteArray(poz - 1 - r.size(), ' ');
            r = r.left(poz - 1) + teksts + r.mid(poz - 1 + teksts.size());
        }
        return r + "\r\n";
    };
    // 0x13 is 19: 19 % 4 gives 3, the last reader, and bit 0x10 gives the comma that its "2,5"
    // needs.
    return {
        '\0' + ieraksts({{1, "I"}, {2, "20250315"}, {10, "VA1"}, {40, "        5"}, {49, "        3"}}),
        '\1' + ieraksts(
                   {{1, "A"}, {2, "00000011"}, {10, "AF"}, {42, "20250316"}, {55, "VA1"}, {85, "        2"}}),
        '\2' + ieraksts({{1, "F"},
                         {2, "SA-1"},
                         {30, "P"},
                         {131, "20250320"},
                         {143, "00000000"},
                         {155, "VA3"},
                         {194, "      1.5"}}),
        '\x13' +
            ieraksts({{1, "D"}, {2, "IZ-1"}, {23, "PU"}, {53, "20250322"}, {65, "VA1"}, {104, "      2,5"}}),
        QByteArray("\3D IZ-2                XX"),
    };
}
