/*
 * Turns the input into one sheet and gives that same sheet to three import readers in turn. Each
 * check catches its own core::Error, so a sheet meant for one import is also tried by the other
 * two, and a refusal must name the workbook. Rows that are returned are checked for bounds, real
 * dates and the rules of their import.
 */
#include "Klasifikatori/preces/PrecesImporti.h"
#include "Klasifikatori/preces/PrecesImportsPecArtikula.h"
#include "platform/core/Error.h"
#include "platform/office/SheetReader.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/SheetText.h"
#include <QDate>
#include <QDir>
#include <cmath>

// The goods window's workbook imports as they read a sheet, without the workbook reader in front or
// the database behind: goods by article (against a fixed list of the goods table's columns), minimum
// stock and special prices.
//
// Input: one sheet; its first line is the header row, the other lines its rows, cells split by tabs.
// Cells as fuzz::sheetsFromText reads them.

namespace {

// one sheet of the text form, the sheet's name line put before the input
office::SheetTable lapa(const QByteArray& dati) {
    // value(0) gives an empty table if no sheet came out of the text. The name is set afterwards
    // so that it is Sheet1 in that case too.
    office::SheetTable t = fuzz::sheetsFromText("Sheet1\n" + dati).value(0);
    t.name = QStringLiteral("Sheet1");
    return t;
}

const QString& gramata() {
    // Only a path: the readers get the sheet ready made, and use this for messages and for the
    // folder of the pictures.
    static const QString g = fuzz::scratchPath(QStringLiteral("preces.xlsx"));
    return g;
}

void refused(const core::Error& e) {
    if (!e.message().contains(QStringLiteral("preces.xlsx")))
        fuzz::fail("a refusal that does not name the file");
}

void pecArtikula(const office::SheetTable& t) {
    using V = PrecesKolonnasVeids;
    // Built once, as it is the same for all inputs. The loop adds PARDCENA1 to PARDCENA16, so the
    // seed's PARDCENA17 is a heading outside the list.
    static const PrecesKolonnas kolonnas = [] {
        PrecesKolonnas k{
            {"ARTIKULS", V::Teksts},     {"GNOS", V::Teksts},          {"NODOKLIS", V::Skaitlis},
            {"NETTO", V::Skaitlis},      {"PALETE_KARTAS", V::Vesels}, {"CENA1ALGORAPAL", V::Mazs},
            {"POSATLDAT_NO", V::Datums}, {"ISPRGRUPA", V::Vesels},     {"ISSERTIF1", V::Vesels},
            {"GARUMS", V::Skaitlis},     {"PLATUMS", V::Skaitlis}};
        for (int i = 1; i <= 16; ++i)
            k.insert(QStringLiteral("PARDCENA%1").arg(i), V::Skaitlis);
        return k;
    }();
    // The slash at the end matters for the prefix test below: without it a neighbouring folder
    // whose name starts the same would match.
    const QString mape = QDir::cleanPath(QFileInfo(gramata()).absolutePath()) + QLatin1Char('/');
    try {
        const std::vector<PrecesImportaRinda> rindas = PrecesImportaRindas(t, gramata(), kolonnas);
        // A reader may skip rows but must not make new ones.
        if (int(rindas.size()) > t.rows.size()) fuzz::fail("more rows than the sheet has");
        for (const PrecesImportaRinda& r : rindas) {
            if (r.teksti.size() != t.fieldNames.size()) fuzz::fail("a row without a text per column");
            for (double c : r.cenas)
                if (!std::isfinite(c) || std::fabs(c) > 1e9) fuzz::fail("a price past its bound");
            // The size is optional, and when present both of its numbers are checked, against a
            // wider bound than the prices.
            if (r.izmers && (!std::isfinite(r.izmers->first) || !std::isfinite(r.izmers->second) ||
                             std::fabs(r.izmers->first) > 1e10 || std::fabs(r.izmers->second) > 1e10))
                fuzz::fail("a size past its bound");
            // Holds for each returned row, also when the sheet leaves the date blank as the B2
            // seed row does, so the reader has to fill one in.
            if (!r.sertifikatsLidz.isValid()) fuzz::fail("a certificate without its date");
            if (!r.attels.isEmpty() && !r.attels.contains(QLatin1String("http")) &&
                !r.attels.startsWith(mape))
                fuzz::fail("a picture path out of the workbook's folder");
        }
    } catch (const core::Error& e) {
        refused(e);
    }
}

void minimumi(const office::SheetTable& t) {
    try {
        const std::vector<MinimumaImportaRinda> rindas = MinimumuRindas(t, gramata());
        for (size_t i = 0; i < rindas.size(); ++i) {
            const MinimumaImportaRinda& r = rindas[i];
            // An empty article ends the list, so it may appear only as the last row returned. In
            // the seed with A1, B2, a blank article and C3, the blank row may come back third, but
            // then C3 must not follow.
            if (r.artikuls.isEmpty() && i + 1 != rindas.size())
                fuzz::fail("a row read past an empty article");
            if (!std::isfinite(r.min) || !std::isfinite(r.max) || std::fabs(r.min) > 1e9 ||
                std::fabs(r.max) > 1e9)
                fuzz::fail("a limit past its bound");
        }
    } catch (const core::Error& e) {
        refused(e);
    }
}

void specCenas(const office::SheetTable& t) {
    try {
        for (const SpecCenasImportaRinda& r : SpecCenuRindas(t, gramata())) {
            if (!std::isfinite(r.vertiba) || std::fabs(r.vertiba) > 1e9) fuzz::fail("a price past its bound");
            // The second special price row in the seed starts on 31.02.2026 and has no end date,
            // so its text alone gives neither of the two valid dates needed here.
            if (!r.no.isValid() || !r.lidz.isValid()) fuzz::fail("a date that is none");
        }
    } catch (const core::Error& e) {
        refused(e);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const office::SheetTable t = lapa(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    pecArtikula(t);
    minimumi(t);
    specCenas(t);
    return 0;
}

// One seed has a heading for nearly each kind of goods column, one points a picture at the parent
// folder, and the last two serve the minimum stock and special price readers. Short rows, blank
// cells and decimal commas are left in on purpose to reach the handling of missing and oddly
// written values.
QVector<QByteArray> fuzzSeeds() {
    return {
        "ARTIKULS\tGNOS\tISPRGRUPA\tISSERTIF1\tSERTIF1_DATUMS\tLENGTH_WIDTH\tPARDCENA2\tPARDCENA17\tIMAGE_"
        "LINK\t"
        "ATRIBUTS\tATRIBUTS_VERTIBA\tATRIBUTS_TIPS\tNODOKLIS\tPOSATLDAT_NO\tCENA1ALGORAPAL\n"
        "A1\tMaize\tPārtika\tS-1\t01.02.2027\t12,5 x "
        "4\t#2.5\t3\tbildes/a.png\tKrāsa\tBalta\t1\t#21\t@2026-02-15\t#2\n"
        "B2\tPiens\t\t\t\t125\t\t\thttp://127.0.0.1/a.png\t\t\t\t21.5\t15.02.2026 10:30\t\n\tpēc tukšas\n",
        "ARTIKULS\tIMAGE_LINK\nA1\t../arā.png\n",
        "ARTIKULS\tISNODALA\tMIN\tMAX\nA1\t#3\t#5\t#0\nB2\t3\t-1\t10.5\n\t#1\t#1\t#1\nC3\t#1e308\n",
        "ARTIKULS\tISKLIENT\tISKLGRUPA\tATLAIDE_CENA\tFLAG\tDAT_NO\tDAT_LIDZ\tKLIENTNODALAFLAG\tCENAS_NR\n"
        "A1\t\t#7\t#2.5\t#1\t@2026-01-01\t31.12.2026\t#1\t#2\nA1\t#5\t\t12,5\t2\t31.02.2026\n",
    };
}
