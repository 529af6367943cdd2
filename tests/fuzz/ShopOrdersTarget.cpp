/*
 * Reads the bytes as an order file and checks every basket that comes back. One try spans the
 * whole loop, so a core::Error from the reader ends the input, and its message must hold the name
 * that was passed in. An empty basket list passes.
 */
#include "exchange/eshop/EShopPasutijumi.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include <cmath>

// The shop's order file (WWW_Pasutijumi.XML) read as the import reads it before writing anything: its
// baskets with a number, a real date and lines of finite, bounded numbers, or one message naming the
// file, never a crash.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        for (const EShopGrozaSkats& g : LasitPasutijumuFailu(dati, QStringLiteral("WWW_Pasutijumi.XML"))) {
            if (g.id.isEmpty() || !g.datums.isValid()) fuzz::fail("a basket without its number or date");
            // The pair holds the price first and the quantity second. Finite and bounded are
            // separate tests: NaN slips past a comparison with 1e9, while 1e308 is finite and is
            // stopped only by the bound.
            for (const auto& [cena, daudzums] : g.rindas)
                if (!std::isfinite(cena) || !std::isfinite(daudzums) || std::fabs(cena) > 1e9 ||
                    std::fabs(daudzums) > 1e9)
                    fuzz::fail("an absurd number");
        }
    } catch (const core::Error& e) {
        if (!e.message().contains(QStringLiteral("WWW_Pasutijumi.XML")))
            fuzz::fail("a message without the file's name");
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    // The first seed puts two items in one goods element, one priced with a point and one with a
    // comma, and has an ampersand inside CDATA. The second has 31 February, a price of 1e308 and a
    // count of NaN.
    return {
        "<?xml version='1.0' "
        "encoding='UTF-8'?>\r\n<orders>\r\n<basket>\r\n<id>WEB-1001</id>\r\n<id_user>0</id_user>\r\n"
        "<id_klstrukturv>0</id_klstrukturv>\r\n<userdata>\r\n<name></name>\r\n<firstname>Anna</firstname>\r\n"
        "<lastname>Kalna</lastname>\r\n<e_mail>anna@piemers.lv</e_mail>\r\n<adreses><![CDATA[R\xc4\xabgas "
        "iela 1 & 2]]>"
        "</adreses>\r\n</userdata>\r\n<date>17-05-2024</date>\r\n<goods>\r\n<id>GOODS1</id><article>ART-1</"
        "article>"
        "<name>Za\xc4\xbc\xc4\x81 "
        "t\xc4\x93ja</name><measure>gab</measure><price>2.42</price><count>3</count>\r\n"
        "<id>1</id>\r\n<price>10,00</price>\r\n<count>2</count>\r\n</goods>\r\n</basket>\r\n</orders>\r\n",
        "<orders>\n<basket>\n<id>1</id>\n<date>31-02-2026</date>\n<goods>\n<price>1e308</price><count>NaN</"
        "count>\n"
        "</goods>\n</basket>\n</orders>\n",
    };
}
