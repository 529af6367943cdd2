/*
 * Gives the same bytes to two separate readers of the scanner file and checks the records of each
 * against the same limits. A shared lambda runs each reader and accepts a core::Error only if it
 * names the file. A refusal by the transfer reader therefore still leaves the count reader to run.
 */
#include "common/helpers/Mirdex.h"
#include "documents/atlikumi/AktaImporti.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include <cmath>

// The handheld scanner's .BAR file as the transfer and the stock-count imports read it: each gives
// its records or one message naming the file, never a crash, a number that is none or an absurd one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString vards = QStringLiteral("/skeneris/S.BAR");
    const auto parbaudit = [](auto lasit) {
        try {
            lasit();
        } catch (const core::Error& e) {
            // The readers get a full path, but only its last part is looked for, so a message may
            // give either.
            if (!e.message().contains(QStringLiteral("S.BAR")))
                fuzz::fail("a message without the file's name");
        }
    };
    parbaudit([&] {
        const ParvBarFails f = ParvLasitBar(dati, vards);
        for (const ParvBarRinda& r : f.Rindas) {
            if (r.Rinda < 1 || r.Artikuls.isEmpty())
                fuzz::fail("a transfer line without its line or article");
            // The finite test is needed beside the bound: NaN compares false with everything, so
            // it would pass the second test alone.
            if (!std::isfinite(r.Daudzums) || std::fabs(r.Daudzums) > 1e9) fuzz::fail("an absurd quantity");
            // The bytes kept with a line must be one unbroken piece of the input, not a rebuilt or
            // trimmed-together copy.
            if (!dati.contains(r.Baiti)) fuzz::fail("a line's bytes that are not the file's");
        }
        if (!f.Bridinajums.isEmpty() && !f.Bridinajums.contains(QStringLiteral("S.BAR")))
            fuzz::fail("a warning without the file's name");
    });
    parbaudit([&] {
        const atlikumi::AktaMirdexFails f = atlikumi::LasitAktaMirdex(dati, vards);
        for (const atlikumi::AktaMirdexIeraksts& r : f.ieraksti) {
            if (r.rinda < 1 || r.artikuls.isEmpty()) fuzz::fail("a count line without its line or article");
            if (!std::isfinite(r.daudzums) || std::fabs(r.daudzums) > 1e9) fuzz::fail("an absurd quantity");
        }
    });
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    // The third seed has no line break between its records: 12 characters and 237 spaces put the
    // second one at offset 249. The fourth ends its lines with a bare CR.
    return {
        "000001A,OP1,ART1,2\r\n000001C,ART1,1.5\r\n000001B,OP2,4750001234567,12,5\r\n",
        "00017,A,123,2,9.99\r\n00017,B,0123,1\n\n   \r\nx,0777,3\nzz,777,1.5",
        "000001C,K1,1" + QByteArray(237, ' ') + "000001C,K2,2\r\n",
        "x,123,2\rx,124,3\r",
        "",
    };
}
