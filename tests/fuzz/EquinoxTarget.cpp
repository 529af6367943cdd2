#include "exchange/warehouse/EquinoxRezultati.h"
#include "tests/fuzz/FuzzTarget.h"

// The warehouse system's result messages: any bytes are of one kind or of none, told by the root
// element alone, never a crash, a hang or an entity expanded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    const EquinoxRezultats v = EquinoxRezultataVeids(dati);
    if (int(v) < int(EquinoxRezultats::Nezinams) || int(v) > int(EquinoxRezultats::Inventarizacija))
        fuzz::fail("a kind outside the list");
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    return {
        "<?xml version=\"1.0\" "
        "encoding=\"UTF-8\"?>\r\n<inbound_order_state>\r\n<inbound_order_no>7</inbound_order_no>"
        "\r\n<state>DONE</state>\r\n</inbound_order_state>\r\n",
        "<?xml version='1.0' "
        "encoding='windows-1257'?><inbound_order_result><partner_code>ERP_3</partner_code>"
        "<article_id>5</article_id><actual_quantity>2</actual_quantity></inbound_order_result>",
        "\xEF\xBB\xBF<!-- x --><shipment_result/>",
        "<!DOCTYPE a [<!ENTITY b \"bbbbbbbb\"><!ENTITY c \"&b;&b;&b;&b;\">]><inventory_adjustment_result>&c;"
        "</inventory_adjustment_result>",
    };
}
