/*
 * Unpacks an answer into its documents, then reads the dates and item numbers of each by element
 * name. Every value has a try of its own, so one refusal does not hide the values after it. A
 * refusal is accepted if it has a message, and a date that is returned must be valid.
 */
#include "exchange/telema/TelemaDokuments.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"

// The operator's "data" answers and the documents inside them, read as the imports read them: every
// value either read or refused with a message.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray atbilde(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto dokumenti = TelemaSanemtie(atbilde);
    // No list at all is an accepted outcome, different from an empty list, which simply skips the
    // loop.
    if (!dokumenti) return 0;
    for (const TelemaSanemtais& d : *dokumenti) {
        TelemaIdTeksts(d.id);
        // The dates are looked up inside this part only, so an element of the same name elsewhere
        // in the document is not taken. In the seed they lie one level deeper, in DateInfo.
        const QString info = XMLVertiba(d.dokuments, QStringLiteral("DocumentInfo"));
        for (const char* v : {"OrderDate", "DeliveryDateRequested", "InvoiceDate", "DueDate"}) {
            try {
                if (!DatumsNoTeksta(XMLVertiba(info, QString::fromLatin1(v))).isValid())
                    fuzz::fail("a date read that is no date");
            } catch (const core::Error& e) {
                if (e.message().isEmpty()) fuzz::fail("a refused date without a message");
            }
        }
        for (const QString& e : TelemaRindas(d.dokuments))
            for (const char* v : {"AmountOrdered", "AmountInvoiced", "SumBeforeVAT", "ItemPrice", "AddRate"}) {
                try {
                    // The element name is used twice: to find the text and as the second argument
                    // of the number reader.
                    TelemaSkaitlis(XMLVertiba(e, QString::fromLatin1(v)), QString::fromLatin1(v));
                } catch (const core::Error& k) {
                    if (k.message().isEmpty()) fuzz::fail("a refused number without a message");
                }
                TelemaTeksts(e, QStringLiteral("ItemDescription"));
            }
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    const auto dokuments = [](const QString& xml) {
        // The document travels as base64 of its UTF-8 bytes. That alphabet has no quotes or
        // backslashes, so it fits into the JSON string without escaping.
        return QByteArrayLiteral("{\"data\":{\"documents\":[{\"id\":1,\"document\":\"") + xml.toUtf8().toBase64() +
               QByteArrayLiteral("\"}]}}");
    };
    // After the full order come an ItemEntry that is never closed, list members of the wrong
    // types, and an object where the list of documents belongs.
    return {
        dokuments(QStringLiteral(
            "<E-Document><Document><DocumentType>order</DocumentType><DocumentInfo><DocumentNum>1</DocumentNum>"
            "<DateInfo><OrderDate>2026-01-05</OrderDate><DeliveryDateRequested>06.01.2026</DeliveryDateRequested>"
            "</DateInfo></DocumentInfo><DocumentItem><ItemEntry><GTIN>1</GTIN><AmountOrdered>2,5</AmountOrdered>"
            "<AddRate>10</AddRate></ItemEntry><ItemEntry><GTIN>2</GTIN></ItemEntry></DocumentItem></Document>"
            "</E-Document>")),
        dokuments(QStringLiteral("<DocumentItem><ItemEntry><ItemEntry></DocumentItem>")),
        "{\"data\":{\"documents\":[{\"id\":\"x\",\"document\":null},1,\"y\"]}}",
        "{\"data\":{\"documents\":{}}}",
    };
}
