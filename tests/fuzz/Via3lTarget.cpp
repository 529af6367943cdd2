/*
 * Reads the bytes as a waybill file under one of two decimal separators and checks each line's
 * article and numbers. The separator is set before the reader is called, because it is a setting
 * outside the call's arguments.
 */
#include "exchange/via3l/Via3lImports.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "tests/fuzz/FuzzTarget.h"

#include <cmath>

// VIA3L's shipped-waybill files: any bytes give lines whose numbers are finite and within their
// kinds' bounds, each with an article, or one message naming the file, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An odd first byte gives a comma, an even or absent one a point. The byte stays part of the
    // file: '<' is 60, so both seeds run with a point. Setting it for every input keeps the last
    // one's choice from carrying over.
    core::setDecimalSeparator(size > 0 && data[0] & 1 ? QLatin1Char(',') : QLatin1Char('.'));
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const Via3lFails f = Via3lLasitFailu(dati, QStringLiteral("V.XML"));
        for (const Via3lRinda& r : f.rindas) {
            if (r.artikuls.isEmpty()) fuzz::fail("a line without its article");
            if (!std::isfinite(r.daudzums) || !std::isfinite(r.cena) || !std::isfinite(r.piecenoj) ||
                std::fabs(r.daudzums) > 1e9 || std::fabs(r.cena) > 1e9 || std::fabs(r.piecenoj) > 1000)
                fuzz::fail("a number outside its kind's bound was read");
        }
        // When irDati is false the result must be empty throughout, with neither a header nor
        // lines.
        if (!f.irDati && (f.irGalva || !f.rindas.empty()))
            fuzz::fail("lines read from a file of another kind");
    } catch (const core::Error& e) {
        if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    // The first seed declares windows-1257 and holds bytes outside ASCII; the second breaks off
    // inside a line.
    return {
        "<?xml version=\"1.0\" encoding=\"windows-1257\" "
        "?>\r\n<TPLSalesInvoiceData>\r\n\t<TPLSalesInvoiceSpec>\r\n"
        "\t\t<OriginalInvoiceId>AB-12-0034</OriginalInvoiceId>\r\n\t\t<CustAccount>C-1</CustAccount>\r\n"
        "\t</TPLSalesInvoiceSpec>\r\n\t<TPLSalesInvoiceLine>\r\n\t\t<ItemId>A-1</ItemId>\r\n\t\t<Qty>3</"
        "Qty>\r\n"
        "\t\t<SalesPrice>2.5</SalesPrice>\r\n\t\t<LinePercent>5</LinePercent>\r\n\t\t<ExciseFrom>\xC2\xE7</"
        "ExciseFrom>\r\n"
        "\t</TPLSalesInvoiceLine>\r\n</TPLSalesInvoiceData>\r\n",
        "<TPLSalesInvoiceData><TPLSalesInvoiceLine>",
    };
}
