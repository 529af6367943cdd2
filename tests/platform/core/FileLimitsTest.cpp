/*
 * Checks the size limits on files read from outside: the table has a row for each kind tried, and
 * reading stops just past a limit.
 */
#include "platform/core/FileLimits.h"
#include "platform/core/Error.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(FileLimits, EveryKindHasItsOwnRowAndAFileOverItIsRefusedByName) {
    // Relies on the kinds being numbered from 0 without gaps up to DataPacket; one added after it
    // would go unchecked.
    for (int k = 0; k <= int(core::OuterFile::DataPacket); ++k) {
        const auto kind = core::OuterFile(k);
        EXPECT_EQ(core::outerFileLimit(kind).kind, kind) << k;
        EXPECT_GT(core::outerFileLimit(kind).maxBytes, 0) << k;
    }
    testlib::TempDir dir;
    const QString path = dir.file("klienti.csv");
    const qint64 limit = core::outerFileLimit(core::OuterFile::OmnivaClients).maxBytes;
    // The limit is inclusive: exactly maxBytes is read whole, one byte more throws.
    ASSERT_TRUE(testlib::sparseFile(path, limit, "a"));
    EXPECT_EQ(core::readOuterFile(path, core::OuterFile::OmnivaClients).size(), limit);
    ASSERT_TRUE(testlib::sparseFile(path, limit + 1, "a"));
    try {
        core::readOuterFile(path, core::OuterFile::OmnivaClients);
        FAIL() << "read a file over its limit";
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(),
                  "Fails klienti.csv ir par lielu (16.0 MB): Omniva klientu fails nevar būt lielāks "
                  "par 16 MB !!!");
    }
    // A file that does not exist throws too, rather than reading as empty.
    EXPECT_THROW(core::readOuterFile(dir.file("nav.csv"), core::OuterFile::Csv), core::Error);
}

} // namespace
