#include "documents/apmaksas/BankuLasitaji.h"
#include "platform/core/FileLimits.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A statement one byte over its limit is refused by its size in every format, unread.
TEST(IzrakstaFailaLielums, ParLielsIzrakstsNetiekLasits) {
    testlib::TempDir dir;
    const QString cels = dir.file("izraksts.xml");
    const qint64 robeza = core::outerFileLimit(core::OuterFile::BankStatement).maxBytes;
    ASSERT_TRUE(testlib::sparseFile(cels, robeza + 1, "<?xml version=\"1.0\"?><Document>"));
    IzrakstaIzvele iz;
    iz.atlase = 2;
    for (IzrakstaFormats f : {IzrakstaFormats::ISO, IzrakstaFormats::SwedLV, IzrakstaFormats::FidaVista}) {
        const testlib::ChildRead r = testlib::readInChild([&] {
            const IzrakstaNolasijums n = LasitIzrakstaFailu(f, cels, iz);
            return n.rindas.isEmpty() ? n.kluda : QStringLiteral("nolasītas rindas");
        });
        EXPECT_EQ(r.message,
                  QStringLiteral("Fails izraksts.xml ir par lielu (128.0 MB): bankas izraksta fails "
                                 "nevar būt lielāks par 128 MB !!!"));
        EXPECT_LT(r.peakMb, 100);
    }
}

// The hostile files every reader refuses: each camt one with a message naming it, soon and small.
TEST(IzrakstaFailaLielums, CamtNaidigiFailiAtteikti) {
    QFile labs(testlib::sourceDir() + "/tests/documents/apmaksas/izraksti/camt053_banka.xml");
    ASSERT_TRUE(labs.open(QIODevice::ReadOnly));
    testlib::TempDir dir;
    for (const testlib::HostileFile& h : testlib::hostileFiles(labs.readAll())) {
        const testlib::ChildRead r =
            testlib::writeAndReadHostile(h, dir.file("naidigs.xml"), [](const QString& cels) {
                IzrakstaIzvele iz;
                iz.atlase = 2;
                const IzrakstaNolasijums n = LasitIzrakstaFailu(IzrakstaFormats::ISO, cels, iz);
                return n.rindas.isEmpty() ? n.kluda : QString();
            });
        testlib::expectHostileRefused(h, r, "naidigs.xml");
    }
}

} // namespace
