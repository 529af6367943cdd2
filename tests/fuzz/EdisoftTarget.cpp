/*
 * Splits the bytes into lines once and gives the same lines to the order, invoice and status
 * readers in turn. Each reader runs inside lasit, which accepts a core::Error only if it names the
 * file. So an order file also tests how the invoice and status readers treat a document that is
 * not theirs.
 */
#include "exchange/edisoft/EdisoftSanemsana.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include <cmath>

// The EDI operator's order, invoice and status files without the database behind them: any bytes give
// each reader's values or one message naming the file, never a crash, a number that is none or a date
// that is no day.

namespace {

// Shared by the order and invoice checks. NaN passes a comparison with the bound, so finiteness is
// tested separately.
void skaitlis(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 1e12) fuzz::fail("an absurd number");
}

// Catches for one reader at a time, so a refusal by the first does not keep the other two from
// running. Errors of other types pass through and end the run.
template <class F> void lasit(F f) {
    try {
        f();
    } catch (const core::Error& e) {
        if (!e.message().contains(QStringLiteral("E.XML"))) fuzz::fail("a message without the file's name");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList rindas = EdisoftRindas(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString fails = QStringLiteral("E.XML");
    lasit([&] {
        const EdisoftPasutijums p = LasitEdisoftPasutijumu(rindas, fails);
        if (!p.datums.isValid() || !p.piegade.isValid()) fuzz::fail("a date that is no day");
        for (const EdisoftPasutijumaRinda& r : p.rindas) {
            skaitlis(r.daudzums);
            skaitlis(r.summa);
        }
    });
    lasit([&] {
        const EdisoftRekins k = LasitEdisoftRekinu(rindas, fails);
        // All three dates must be valid in an invoice that was read; a reader that cannot get one
        // has to refuse or supply another day.
        if (!k.datums.isValid() || !k.sanemts.isValid() || !k.apmLidz.isValid()) fuzz::fail("a date that is no day");
        for (const EdisoftRekinaRinda& r : k.rindas)
            for (const double v : {r.daudzums, r.summa, r.cena})
                skaitlis(v);
    });
    lasit([&] {
        for (const EdisoftStatuss& s : LasitEdisoftZinojumus(rindas, fails))
            if (s.veids.isEmpty()) fuzz::fail("a block without its type");
    });
    return 0;
}

// The seeds vary line ends, a byte order mark and a missing closing root. The invoice has the day
// 2026-02-30, the quantity 1e400 and a decimal comma in 2,5; the second status block has the hour
// 25. The last seed announces 999999999 lines and has none, so a reader that reserved memory by
// that count would show it.
QVector<QByteArray> fuzzSeeds() {
    return {
        "<Document-Order>\r\n<OrderNumber>1</OrderNumber>\r\n<OrderDate>2026-01-20</OrderDate>\r\n"
        "<ExpectedDeliveryDate>2026-01-22</ExpectedDeliveryDate>\r\n<DeliveryPoint>\r\n<ILN>475</ILN>\r\n"
        "</DeliveryPoint>\r\n<Line>\r\n<EAN>1</EAN>\r\n<OrderedQuantity>5</OrderedQuantity>\r\n"
        "<OrderedUnitPacksize>6</OrderedUnitPacksize>\r\n<OrderedNetAmount>3.5</OrderedNetAmount>\r\n</Line>\r\n"
        "<TotalLines>1</TotalLines>\r\n</Document-Order>\r\n",
        "\xEF\xBB\xBF<Document-Invoice>\n<InvoiceNumber>I-1</InvoiceNumber>\n<InvoiceDate>2026-01-21</InvoiceDate>\n"
        "<InvoicePaymentDueDate>2026-02-20</InvoicePaymentDueDate>\n<SalesDate>2026-02-30</SalesDate>\n"
        "<Seller>\n<ILN>1</ILN>\n<TaxID>LV1</TaxID>\n</Seller>\n<Line>\n<EAN>2</EAN>\n"
        "<InvoiceQuantity>1e400</InvoiceQuantity>\n<NetAmount>2,5</NetAmount>\n</Line>\n<TotalLines>1</TotalLines>\n",
        "<document-type>ORDER</document-type>\n<document-number>5</document-number>\n"
        "<document-date>2026-01-19</document-date>\n<document-status-date>2026-01-19T14:35:10</document-status-date>\n"
        "<document-type>ORDER</document-type>\n<document-date>x</document-date>\n"
        "<document-status-date>2026-01-19T25:00:00</document-status-date>\n",
        "<TotalLines>999999999</TotalLines>\n<OrderDate>2026-01-01</OrderDate>",
    };
}
