/*
 * Runs one reader for each input, over bytes in memory or over a scratch file. The first byte
 * picks the reader and, for OptimaDbf, a mode as well; the rest is the content. Quantities and
 * sums go through one shared bounds check, and a core::Error is accepted when its message names
 * the source. The seeds put the same choosing byte before their samples, so the enum, the switch
 * and the seed list have to change together.
 */
#include "documents/izrakstisana/kase/KasesChdPos.h"
#include "documents/izrakstisana/kase/KasesGremolt.h"
#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include "documents/izrakstisana/kase/KasesStrongPoint.h"
#include "documents/izrakstisana/kase/KasesTikiTaka.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/office/DbfFile.h"
#include "platform/office/XlsxWriter.h"
#include "tests/fuzz/FuzzTarget.h"

#include <cmath>

// Every cash-register reader over the same bytes, the first byte choosing the reader: each gives
// sales whose numbers are finite and within their kinds' bounds, or one message naming the file,
// never a crash.
namespace {

// The values are what the first byte of a stored input means, so moving or inserting a reader
// sends old inputs to another one. Lasitaju must stay last: it is the number of readers, 13, and
// the divisor of the choice. A new reader changes that divisor too: byte 23 picks 23 % 13 = 10,
// but with 14 readers it would pick 9.
enum Lasitajs : uint8_t {
    OptimaTxt,
    Optima2Txt,
    Sams4,
    Qurion,
    Chd5010,
    ChdEcro,
    ChdPos,
    ChdPosDt,
    ChdPosHd,
    StrongPoint,
    OptimaDbf,
    Gremolt,
    TikiTaka,
    Lasitaju,
};

// Quantities may reach 1e9 and sums 1e11 either way from zero. Finiteness is tested apart, because
// NaN compares false with both bounds.
void skaitli(double daudzums, double summa) {
    if (!std::isfinite(daudzums) || !std::isfinite(summa) || std::fabs(daudzums) > 1e9 ||
        std::fabs(summa) > 1e11)
        fuzz::fail("a number outside its kind's bound was read");
}

void parbaudit(const std::vector<KasesPardosana>& r) {
    for (const KasesPardosana& p : r)
        skaitli(p.daudzums, p.summa);
}

// The name goes to the reader or becomes the scratch file's name, and is then looked for in the
// error message. The nine readers that fall to the default share KASE.TXT.
const char* failaVards(uint8_t l) {
    switch (l) {
    case OptimaDbf:
        return "PAY.DBF";
    case Gremolt:
        return "R_ARTIK.XLS";
    case StrongPoint:
        return "RIV_SALES_D20240502_1.EIP";
    case TikiTaka:
        return "company_sold_products";
    default:
        return "KASE.TXT";
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no reader to choose, and size - 1 below would wrap round to a
    // huge length.
    if (size == 0) return 0;
    // The decimal separator is a setting of the whole program, so a static initialiser sets it
    // once, before the first reader runs, and not again for each input.
    static const bool sakums = [] {
        core::setDecimalSeparator(QLatin1Char('.'));
        return true;
    }();
    (void)sakums;
    const uint8_t l = data[0] % Lasitaju;
    const QByteArray b(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString vards = QString::fromLatin1(failaVards(l));
    try {
        switch (l) {
        case OptimaTxt:
            parbaudit(LasitOptimaTxt(b, vards));
            break;
        case Optima2Txt:
            parbaudit(LasitOptima2Txt(b, vards));
            break;
        case Sams4:
            parbaudit(LasitSams4(b, vards));
            break;
        case Qurion:
            parbaudit(LasitQurion(b, vards));
            break;
        case Chd5010:
            parbaudit(LasitCHD5010(b, vards));
            break;
        case ChdEcro:
            parbaudit(LasitCHDEcro(b, vards));
            break;
        case ChdPos:
            parbaudit(LasitCHDPos(b, vards));
            break;
        case ChdPosDt:
            for (const ChdPosPardosana& p : LasitChdPosDt(b, vards))
                skaitli(p.daudzums, p.summa);
            break;
        case ChdPosHd:
            // The rows are dropped: this case tests only that the reader ends normally or with a
            // properly worded error.
            LasitChdPosHd(b, vards);
            break;
        case StrongPoint:
            for (const StrongPointIeraksts& x : LasitStrongPoint(b, vards)) {
                skaitli(x.daudzums, x.summa);
                // pvn has no quantity of its own, so 0 takes that place and only the sum's bound
                // of 1e11 applies.
                skaitli(0, x.pvn);
                // toInt gives 0 for text that is no number, so one comparison catches letters, an
                // empty key, zero and negative keys. The seed's 000045 gives 45 and passes.
                if (x.kods.toInt() <= 0) fuzz::fail("a record without its goods key");
            }
            break;
        case OptimaDbf:
            // This reader takes a path, so the bytes are written to a file first. The quotient of
            // the first byte sets the flag: byte 10 gives 10 / 13 = 0 and false, byte 23 gives 1
            // and true, while both leave the remainder 10 that leads here.
            parbaudit(
                LasitOptimaDbf(fuzz::writeInput(data + 1, size - 1, vards), (data[0] / Lasitaju) % 2 == 1));
            break;
        case Gremolt:
            for (const GremoltRinda& r : LasitGremolt(fuzz::writeInput(data + 1, size - 1, vards))) {
                skaitli(r.daudzums, r.summa);
                if (std::fabs(r.atlaide) > 1000 || std::fabs(r.nodoklis) > 1000)
                    fuzz::fail("a percent out of bounds");
                // The row keeps its date as text, so it is parsed again: 02.05.2024 passes, while
                // 31.02.2024 gives an invalid QDate.
                if (!QDate::fromString(r.datums, QStringLiteral("dd.MM.yyyy")).isValid())
                    fuzz::fail("a date read wrong");
            }
            break;
        case TikiTaka:
            for (const TikiTakaPardota& p : LasitTikiTakaPardotas(b).ieraksti)
                skaitli(p.daudzums, p.summa);
            break;
        }
    } catch (const core::Error& e) {
        // the Tiki-Taka answer is named as the service's answer
        if (!e.message().contains(vards) && !e.message().contains(QStringLiteral("Tiki-Taka PAY")))
            fuzz::fail("a message without the file's name");
    }
    return 0;
}

namespace {

// Puts the choosing byte before the content, the reverse of what the target does when it splits
// data[0] from the rest.
QByteArray ar(uint8_t l, const QByteArray& b) {
    return QByteArray(1, char(l)) + b;
}

// Builds the table with the program's own writer and closes it before reading the bytes back, so
// that the seed is a complete file. The two records differ in the length of the F1 number and in
// the F2 code.
QByteArray dbfSekla() {
    const QString cels = fuzz::scratchPath(QStringLiteral("seed.dbf"));
    office::DbfFile f;
    f.create(
        cels,
        {{"F1", 'N', 10, 0}, {"F2", 'C', 10, 0}, {"F3", 'C', 20, 0}, {"F6", 'N', 10, 0}, {"F7", 'N', 10, 0}});
    f.append({123, "B-7", "Bē", 2000, 2420});
    f.append({1234567, "x", "Nezināms", 1500, 1234});
    f.close();
    return fuzz::readFile(cels);
}

// The second data row holds a negative quantity, a sum given as text and an empty ATLAIDE. The
// bytes are those of an xlsx workbook, though the target writes them out again under the name
// R_ARTIK.XLS.
QByteArray gremoltSekla() {
    const QString cels = fuzz::scratchPath(QStringLiteral("seed.xlsx"));
    office::XlsxWriter w(cels);
    w.addSheet(QStringLiteral("Sheet1"));
    w.writeRow(
        {"KL_KODS", "ARTIKULS", "DAUDZUMS", "SUMMA", "ATLAIDE", "APM_VEIDS", "KASE", "DATUMS", "NODOKLIS"});
    w.writeRow({"", "45", 1.0, 1.21, 0.0, "1", "2", "02.05.2024", 21.0});
    w.writeRow({"K7", "46", -2.0, "2.42", QString(), "3", "2", "03.05.2024", 20.0});
    w.close();
    return fuzz::readFile(cels);
}

} // namespace

// The DBF table is listed twice, behind bytes 10 and 23, so that both values of the reader's flag
// are covered from the start.
QVector<QByteArray> fuzzSeeds() {
    return {
        ar(OptimaTxt, "x,0045,,,,,,,2.5,24.2\r\nx,ab,,,,,,,2,4.84\r\n\r\n"),
        ar(Optima2Txt, "1,0123,,,,,,2500,2420\n1,9,,,,,,0,100"),
        ar(Sams4, "0045,242,250\r\n99,242,250\r\n98,100,0\r\n"),
        ar(Qurion, "1;;;;23000045;;;2,5;24,2\r\n2;;;;45\r\n1;;;;2300045;;;0;1\r\n"),
        ar(Chd5010, "475,1250,2000\r\n0012,100,1000\r\nAB12,100,500\r\n"),
        ar(ChdEcro, "123,\"Maize, balta\",2,3.00\r\n9,\"a\"b\",1,2\r\n"),
        ar(ChdPos, "\"0042\",2.42,2\r\n'AB',1,0\r\n"),
        ar(ChdPosDt, "\"R1\",\"45\",1.21,1\r\n\"R2\",\"45\",2.42,2\r\n\"R2\",\"ZZ\",5,0\r\n"),
        ar(ChdPosHd, "\"R1\",1,2,3,\"\"\r\n\"R2\",1,2,3,\"K7\"\r\n"),
        ar(StrongPoint,
           "<I06>x</I06>\r\n<I07>\r\n<I07_KODAS>000045</I07_KODAS>\r\n  <I07_SUMA>20.00</I07_SUMA>\r\n"
           "<T_KIEKIS>2</T_KIEKIS>\r\n<I07_PVM>4.2</I07_PVM>\r\n</I07>\r\n"),
        ar(OptimaDbf, dbfSekla()),
        ar(OptimaDbf + Lasitaju, dbfSekla()), // by article
        ar(Gremolt, gremoltSekla()),
        ar(TikiTaka,
           "{\"results\":[{\"code\":\"45\",\"quantity\":2,\"total\":24.2,\"title\":\"Gab\"},{\"code\":7,"
           "\"quantity\":\"1.5\",\"total\":\"3\"}],\"total\":2}"),
    };
}
