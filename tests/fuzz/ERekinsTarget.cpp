/*
 * Gives the bytes to LasitERekinu and checks that each line's quantity and price are finite. Only
 * core::Error counts as a refusal, and its text is not examined; anything else thrown ends the
 * run.
 */
#include "exchange/peppol/PeppolDati.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include <cmath>

// Received e-invoices: any bytes give an invoice, nothing (another root) or core::Error, never more.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        // An empty result means a document with another root and is a normal end, so there are no
        // lines to check.
        if (const auto r = LasitERekinu(dati, QStringLiteral("fuzz.xml")))
            for (const ERekinaRinda& l : r->rindas)
                if (!std::isfinite(l.daudzums) || !std::isfinite(l.cena))
                    fuzz::fail("a number that is not finite");
    } catch (const core::Error&) {
    }
    return 0;
}

// The first seed is a whole invoice with one line, 2.5 units at 1.10. The others each aim at one
// edge: 2026-02-30 is no real day, CreditNote is another root, and 1e400 is beyond the largest
// double (about 1.8e308), so a plain conversion could give infinity.
QVector<QByteArray> fuzzSeeds() {
    return {
        "<Invoice><cbc:ID>7</cbc:ID><cbc:IssueDate>2026-01-15</cbc:IssueDate><cbc:DueDate>2026-02-14</"
        "cbc:DueDate>"
        "<cac:AccountingSupplierParty><cac:Party><cac:PartyIdentification><cbc:ID>99</cbc:ID></"
        "cac:PartyIdentification>"
        "<cac:PartyName><cbc:Name>SIA A</cbc:Name></cac:PartyName></cac:Party></cac:AccountingSupplierParty>"
        "<cac:InvoiceLine><cbc:InvoicedQuantity "
        "unitCode=\"H87\">2.5</cbc:InvoicedQuantity><cac:Item><cbc:Name>X"
        "</cbc:Name><cac:ClassifiedTaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>21</cbc:Percent>"
        "</cac:ClassifiedTaxCategory></cac:Item><cac:Price><cbc:PriceAmount>1.10</cbc:PriceAmount></"
        "cac:Price>"
        "</cac:InvoiceLine></Invoice>",
        "<Invoice><cbc:ID>1</cbc:ID><cbc:IssueDate>2026-02-30</cbc:IssueDate></Invoice>",
        "<CreditNote/>",
        "<Invoice><cbc:ID>1</cbc:ID><cbc:IssueDate>2026-01-01</cbc:IssueDate><cac:InvoiceLine>"
        "<cbc:InvoicedQuantity>1e400</cbc:InvoicedQuantity></cac:InvoiceLine></Invoice>",
    };
}
