/*
 * Uses the first input byte to pick one of four readers and gives it the remaining bytes as the
 * document. The three feeds share the same settings, an empty catalogue and a progress callback
 * that does nothing, and their rows go through tikaiSkaitli. A core::Error is accepted only when
 * its message contains the file name set in v.fails.
 */
#include "exchange/feeds/LatakkoLasitaji.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include <cmath>

// The three supplier feeds and the product statuses without the database behind them (an empty
// catalogue). The first byte chooses the reader: 0 RiepuZona, 1 Egzotika, 2 Latakko, 3 the statuses.
// Each gives rows whose numbers are finite and within their bounds, or one message naming the day's
// file, never a crash.

namespace {

// Checks four numbers of each row; the bound is wide, since it is there to catch nonsense and not
// an unlikely price.
void tikaiSkaitli(const LasisanasRezultats& r) {
    for (const PiegadesIeraksts& i : r.ieraksti)
        for (const double v : {i.Atlikums, i.NetPrice, i.PARDCENA1, i.BRUTOSVARS})
            if (!std::isfinite(v) || std::fabs(v) > 1e10) fuzz::fail("an absurd number");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no reader to choose, and size - 1 would wrap around to a huge
    // length.
    if (size == 0) return 0;
    const QByteArray dati(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    LasisanasVide v;
    v.fails = QStringLiteral("Feed_30.12.2026.xml");
    v.defPvn = 21;
    v.piecenojums = QStringLiteral("15");
    v.homologacijas = QStringLiteral("*,AO,J,N1,MO");
    const BarotnesKatalogs k;
    const ProcesaZina zinot = [](const QString&, bool) {};
    try {
        // The remainder makes any byte a valid choice: 7 % 4 is 3, the statuses.
        switch (data[0] % 4) {
        case 0:
            tikaiSkaitli(LasitRiepuZona(k, dati, v, zinot));
            break;
        case 1:
            tikaiSkaitli(LasitEgzotika(k, dati, v, zinot));
            break;
        case 2:
            tikaiSkaitli(LasitLatakko(k, dati, v, zinot));
            break;
        default:
            // The result is not examined, so here only a crash or a message without the file's
            // name can fail.
            StatusuIeraksti(dati, v.fails);
            break;
        }
    } catch (const core::Error& e) {
        if (!e.message().contains(v.fails)) fuzz::fail("a message without the file's name");
    }
    return 0;
}

// The explicit length 1 matters for "\x00": without it the string would end at the zero byte and
// the chooser would be lost. The feed seeds include stock written as >20 and >8, a discount with a
// decimal comma and numbers in quotes.
QVector<QByteArray> fuzzSeeds() {
    return {
        QByteArray("\x00", 1) +
            "<?xml version=\"1.0\" "
            "encoding=\"UTF-8\"?>\n<items>\n<item><code>RZ1</code><platums>205</platums>"
            "<augstums>55</augstums><diametrs>16</diametrs><razotajs>Nokian</razotajs><name>205/55R16 91V "
            "Hakka</name><stock_amount>&gt;20</stock_amount><discount>100,40</discount><subgroup>Green</"
            "subgroup>"
            "<sezona>Vasaras</sezona><category_full>Komerctransporta</category_full><run-flat>J</run-flat></"
            "item>\n"
            "</items>\n",
        QByteArray("\x01", 1) +
            "<?xml version=\"1.0\"?>\n<offers>\n<offer><id>EG1</id><FullParams>215/65 R16</FullParams>"
            "<mtitle>Michelin</mtitle><title><![CDATA[Michelin X 98H * studded "
            "RFT]]></title><season>Summer</season>"
            "<dot>2319</dot><price>121</price><rstock>>8</rstock></offer>\n</offers>\n",
        QByteArray("\x02", 1) +
            R"([{"ArticleId": 5001, "Width": 205.0, "AspectRatio": 55, "Diameter": 16, "MainGroupId": 1,
 "MainGroupName": "Summer tyres", "BrandName": "Michelin PCR", "LoadIndex": "91", "SpeedIndex": "V", "ExtraLoad": true,
 "ArticleText": "205/55R16 91V XL MO", "NetPrice": 70.5, "QuantityAvailable": "4", "Weight": 8.5, "ImageId": "abc"}])",
        QByteArray("\x03", 1) +
            R"([{"sku": "A1", "status": "Pieejams"}, {"sku": 5, "status": null}, {"sku": "B"}])",
    };
}
