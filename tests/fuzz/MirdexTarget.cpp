/*
 * Gives the same bytes to four readers in turn. The first two run inside parbaudit, which accepts
 * a core::Error only if it names M.BAR. The two LasitIzrMirdex readers are given no file name and
 * run outside it, so an exception from them leaves the target.
 */
#include "common/helpers/Mirdex.h"
#include "documents/izrakstisana/importi/IzrakstImporti.h"
#include "documents/sanemsana/SanemImporti.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"

// Every reader of the bar module's files over the same bytes: each gives its records or one
// message naming the file, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto parbaudit = [](auto lasit) {
        try {
            lasit();
        } catch (const core::Error& e) {
            if (!e.message().contains(QStringLiteral("M.BAR")))
                fuzz::fail("a message without the file's name");
        }
    };
    parbaudit([&] {
        for (const MirdexIeraksts& r : LasitMirdex(dati, QStringLiteral("M.BAR")))
            if (r.rinda < 1) fuzz::fail("a record without its line");
    });
    // Reading and grouping share one lambda, so an error from either step must name the file; the
    // list itself is dropped.
    parbaudit([&] { MirdexGrupuSaraksts(LasitMirdexGrupas(dati, QStringLiteral("M.BAR"))); });
    // Line numbers count from 1, and a record with empty baiti would mean that a blank line came
    // out as data.
    for (const auto& r : LasitIzrMirdexBar(dati))
        if (r.rinda < 1 || r.baiti.isEmpty()) fuzz::fail("a line without its number or bytes");
    for (const auto& r : LasitIzrMirdexCsv(dati))
        if (r.rinda < 1) fuzz::fail("a line without its number");
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    return {
        "00001,X,PZ-9,PIEG\xC2\n00001,A,X1,2,1\n00001,B,X2,1,2.5\n00001,D,X3,1\n00001,Z,X4,3\n",
        "00001,X,1\n",
        "a,b,K1,2,GRUPA\r\na,b,K2,1,grupa\r\n\r\na,b,K3,x,G\r\n",
        "12,GAB,2\r\n12,NAV,1\r\nAAAAAAA,B,C\r\n",
        "a,b,GAB,c\r\na,b,KG,c\r\n",
        "",
    };
}
