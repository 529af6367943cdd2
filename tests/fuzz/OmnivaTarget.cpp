/*
 * Runs the input through the client reader and then the terminal reader, each in a try of its own,
 * so a refusal by the first still lets the second run. Neither is given a file name, so a refusal
 * needs only a message that is not empty.
 */
#include "Klasifikatori/klasifikators/KlasifikatorsDati.h"
#include "Klasifikatori/klienti/KlientuImports.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"

// The parcel service's client and terminal lists as the two imports read them: rows that fit their
// columns, or one message.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        // The name alone must be present; telephone and address may be empty but not too long.
        for (const OmnivaKlients& k : OmnivaKlientuRindas(dati))
            if (k.vards.isEmpty() || k.vards.size() > 250 || k.telefons.size() > 200 || k.adrese.size() > 250)
                fuzz::fail("a client the import would cut or write over others");
    } catch (const core::Error& e) {
        if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
    }
    try {
        int izlaisti = 0;
        // A code of spaces alone counts as empty, while its length is measured untrimmed. The
        // izlaisti count is not checked.
        for (const Pakomats& p : PakomatuRindas(dati, izlaisti))
            if (p.kods.trimmed().isEmpty() || p.kods.size() > 30 || p.nosaukums.size() > 60)
                fuzz::fail("a terminal the import would cut or write over others");
    } catch (const core::Error& e) {
        if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    return {
        "Vārds,Adrese,Tālrunis,Valsts\r\nJānis,\"Brīvības iela 5, LV-1010\",+37120000000,LV\r\n,\"x\",1\r\n",
        "Vārds,Adrese,Tālrunis\r\nA,\"Rīga,+371\r\n",
        "\xEF\xBB\xBFZIP;NAME;TYPE;A0_NAME\r\n9001;\"Rīga Centrs\";0;LV\r\n\r\n;\"Bez koda\";0;LV\r\n",
        "ZIP;NAME;TYPE;A0_NAME\n9003;\"R\xEEga\";0;LV\n",
        "\xFF\xFEZ\0I\0P\0;\0",
    };
}
