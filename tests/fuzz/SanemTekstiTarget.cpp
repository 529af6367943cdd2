/*
 * Runs the same bytes through three readers in turn. Each call has its own try, so a refusal by
 * one reader does not keep the next from running.
 */
#include "documents/sanemsana/SanemImporti.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"

// Receiving's text and CSV readers over the same bytes: lines, or one message naming the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString fails = QStringLiteral("I.TXT");
    const auto parbaudit = [&](auto lasit) {
        try {
            for (const auto& r : lasit())
                if (r.rinda < 1) fuzz::fail("a line without its number");
        } catch (const core::Error& e) {
            if (!e.message().contains(fails)) fuzz::fail("a message without the file's name");
        }
    };
    parbaudit([&] { return LasitImeiTekstu(dati, fails); });
    parbaudit([&] { return LasitCsvPapildcenas(dati, fails); });
    parbaudit([&] { return LasitCsvIepirkumaCenas(dati, fails); });
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    // The seeds mix tabs with semicolons, CRLF with LF and decimal commas with points. They also
    // hold words among the numbers, a blank line, a byte order mark and an empty file.
    return {
        "a\tb\tX1\t1\t100\tIMEI-1\t\r\na\tb\tX1\t2\t300\t\tUSD\r\n",
        "a\tb\tX1\tdivi\t5\n",
        "X1;2;1,5;0.25\r\nX2;1;3;1\r\n\r\n",
        "X1;12,50\nX2;abc\n",
        "\xEF\xBB\xBFX1;1\n",
        "",
    };
}
