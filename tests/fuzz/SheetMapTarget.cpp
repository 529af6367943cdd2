/*
 * Turns the input text into sheets and passes them to three import mappings. The client and
 * receiving mappings take the first sheet only, while the waybill mapping takes the whole list,
 * since its tables lie on separate sheets. Each helper checks what its mapping returns against the
 * limits of the columns it is meant for. The receiving and waybill helpers accept a core::Error
 * with a message; the client helper catches nothing, so an exception there leaves the target.
 */
#include "Klasifikatori/klienti/KlientuImportaLauki.h"
#include "documents/sanemsana/SanemXlsxImporti.h"
#include "platform/core/Error.h"
#include "platform/office/SheetReader.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/SheetText.h"
#include <cmath>

// The spreadsheet imports' mapping of cells to fields, without the file reader in front or the
// database behind: the client sheet's columns, the receiving workbook's rows and the waybill
// workbook's HEAD/DETAIL tables.
//
// Input: sheets written as text (fuzz::sheetsFromText).

namespace {

void klienti(const office::SheetTable& t) {
    // Stands in for the client table's column list, which the mapping takes as an argument, so no
    // database is needed.
    static const db::ColumnList kolonnas = {"ISN",      "GNOS",      "REGNR",    "PVNKODS",
                                            "ADRESE",   "ISKLGRUPA", "ISBANKA",  "ISKLAGENTS",
                                            "ISLICENC", "IEVDAT",    "EDITKODS", "SPECPVNLIKME"};
    static const QStringList neraksta = {"ISN", "IEVDAT", "IEVKODS", "EDITDAT", "EDITKODS"};
    // Every row is mapped in both modes, because the kinds of value allowed in the result depend
    // on the mode.
    for (int rezims : {1, 2})
        for (const QVector<QVariant>& r : t.rows) {
            const KlientaRinda k = KlientaRindaNoSunam(t.fieldNames, r, kolonnas, rezims);
            if (k.regnr.size() > 15) fuzz::fail("a registration number longer than its column");
            QStringList bijusas;
            for (const KlientaLauks& l : k.lauki) {
                if (!kolonnas.contains(l.kolonna) || neraksta.contains(l.kolonna))
                    fuzz::fail("a column the import may not write");
                // A header may repeat a name, as the seed with GNOS twice does; still, one column
                // may come out only once per row.
                if (bijusas.contains(l.kolonna)) fuzz::fail("one column written twice");
                bijusas << l.kolonna;
                if (l.vertiba.isEmpty()) fuzz::fail("an empty value written over a client's own");
                for (const QString& v : {l.vertiba, l.bankasNosaukums})
                    if (v.contains(QLatin1Char('\'')) || v.contains(QLatin1Char('"')))
                        fuzz::fail("a quote in a client's text");
                if ((l.kolonna == QLatin1String("REGNR") || l.kolonna == QLatin1String("PVNKODS")) &&
                    l.vertiba.size() > 15)
                    fuzz::fail("a code longer than its column");
                // Mode 2 may yield only plain text and bank values; the other kinds belong to mode
                // 1.
                if (l.veids != KlientaLauks::Teksts && l.veids != KlientaLauks::Banka && rezims != 1)
                    fuzz::fail("a name looked up in the mode that takes keys");
            }
        }
}

void darbaGramata(const office::SheetTable& t) {
    try {
        int iepriekseja = 1;
        for (const DarbaGramatasRinda& r : DarbaGramatasRindas(t, QStringLiteral("fuzz.xlsx"))) {
            if (r.artikuls.isEmpty()) fuzz::fail("a row past the first empty article");
            // Starting from 1 with a strict comparison makes 2 the lowest row number accepted, the
            // line just below the header. Rows 2 and 4 pass, since gaps are allowed; 2 and 2 fail.
            if (r.rinda <= iepriekseja) fuzz::fail("rows out of the sheet's order");
            iepriekseja = r.rinda;
            if (!std::isfinite(r.daudzums) || !std::isfinite(r.cena) || !std::isfinite(r.atlaide))
                fuzz::fail("a number that is none");
        }
    } catch (const core::Error& e) {
        if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
    }
}

void pavadzimes(const QVector<office::SheetTable>& l) {
    try {
        for (const PavXlsxGalva& h : PavadzimesNoTabulam(l, QStringLiteral("PAVADZIMES.XLSX"))) {
            if (!h.datums.isValid()) fuzz::fail("a waybill without its date");
            // The limits differ by field: 25 characters for the first two articles and 50 for
            // artikuls7.
            for (const PavXlsxRinda& r : h.rindas)
                if (r.artikuls.size() > 25 || r.artikuls2.size() > 25 || r.artikuls7.size() > 50)
                    fuzz::fail("an article longer than its column");
        }
    } catch (const core::Error& e) {
        if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QVector<office::SheetTable> l =
        fuzz::sheetsFromText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // There is a first sheet even for empty input, because splitting an empty string still gives
    // one part.
    klienti(l.first());
    darbaGramata(l.first());
    pavadzimes(l);
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    // The seeds aim at the checks above: a 17-digit registration number against the limit of 15,
    // quotes inside a name, and two factors of 1e308 whose product would overflow a double. The
    // last one has a sheet before HEAD1, the impossible date 31.02.2026, an article longer than 25
    // characters and a detail line whose key 9 matches no head row.
    return {
        "Klienti\nGNOS\tREGNR\tPVNKODS\tISKLGRUPA\tISBANKA_KODS\tISBANKA\tISKLAGENTS\tISN\n"
        "SIA \"Skola\"\t 40003012345678901 \tLV40003012345\tVairumtirgotāji\tHABALV22\tSwedbank\tAnna\t#7\n"
        "Bez grupas\t#40003\t\t#0\t\t\t#0\n\tsekojošais netiek lasīts\n",
        "Klienti\nisbanka_kods\nA\n\nB\tC\n",
        "Klienti\nGNOS\tNEZINAMA\tGNOS\tADRESE\nA\tx\tB\tRīga\n",
        "Lapa1\nArtikuls\tDaudzums\tCena\tNosaukums\tArtikuls2\tValūta\tAtlaide\n"
        "4750001\t#3\t1,25\tMaize\tA2\tEUR\t#-5\n4750002\t\tx\n\t#1\n",
        "Lapa1\nA\n4750001\t#1e308\t#1e308\n",
        "Lapa\nx\f"
        "HEAD1\nISN\tDATUMS\tNR_PAVADZ\tKLIENTS\tREG_NR\tPVN_KODS\tCITAS_IZM\tCITAS_18\tPIECENOJ\tAPM_LIDZ\n"
        "#1\t@2026-01-15\tPZ-1\tSIA Piegādātājs\t40003000001\tLV40003000001\t#0\t#0\t#0\t15.02.2026\n"
        "#2\t31.02.2026\tPZ-2\n\f"
        "DETAIL1\nISPAVADZ\tARTIKULS\tGNOS\tMERVIENIBA\tIEP_CENA\tDAUDZUMS\tARTIKULS7\tNODOKLIS\n"
        "#1\t47500010000000000000000000000\tMaize\tgab.\t#0.5\t#10\tx\t#21\n#9\tA\n",
    };
}
