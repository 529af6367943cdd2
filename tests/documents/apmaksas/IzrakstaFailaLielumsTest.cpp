#include "documents/apmaksas/BankuLasitaji.h"
#include "platform/core/FileLimits.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"

#include <QFile>
#include <algorithm>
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
        const testlib::ChildRead r = testlib::readInChild(
            [&] {
                const IzrakstaNolasijums n = LasitIzrakstaFailu(f, cels, iz);
                return n.rindas.isEmpty() ? n.kluda : QStringLiteral("nolasītas rindas");
            },
            200);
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

// A well-formed statement whose one payment detail (or one attribute) holds 100 MB is refused at the
// line where it starts, soon and within a child's 200 MB, as a 100 MB line of the line formats is; one a byte
// inside the bound is still read.
TEST(IzrakstaFailaLielums, CamtGarsTekstsAtteikts) {
    const QByteArray ustrd = "<Ustrd>Rēķins PZ-1001</Ustrd>";
    const auto [dati, kur, rinda] =
        testlib::sampleAt(QStringLiteral("/tests/documents/apmaksas/izraksti/camt053_banka.xml"), ustrd);
    ASSERT_GE(kur, 0);
    testlib::TempDir dir;
    const QString cels = dir.file("garš.xml");
    struct Gadijums {
        const char* kas;
        QByteArray pirms, pec; // around the long run, in place of the payment detail
        qint64 baiti;
        bool atteikts;
    };
    const Gadijums gadijumi[] = {
        {"100 MB maksājuma mērķis", "<Ustrd>", "</Ustrd>", qint64(100) << 20, true},
        {"100 MB atribūts", "<Ustrd a=\"", "\">x</Ustrd>", qint64(100) << 20, true},
        // the run counts from the '<' of the tag: 7 bytes of it and the text fill the bound exactly
        {"robežā", "<Ustrd>", "</Ustrd>", 64 * 1024 - 7, false},
    };
    for (const Gadijums& g : gadijumi) {
        ASSERT_TRUE(testlib::writeLongRun(cels, dati.left(kur) + g.pirms, g.baiti, 'a',
                                          g.pec + dati.mid(kur + ustrd.size())));
        const testlib::ChildRead r = testlib::readLongRunInChild(
            [&] {
                IzrakstaIzvele iz;
                iz.atlase = 2;
                const IzrakstaNolasijums n = LasitIzrakstaFailu(IzrakstaFormats::ISO, cels, iz);
                return n.rindas.isEmpty() ? n.kluda
                                          : QStringLiteral("nolasītas %1 rindas").arg(n.rindas.size());
            },
            g.kas);
        EXPECT_LT(r.peakMb, 200) << g.kas;
        if (g.atteikts)
            EXPECT_EQ(r.message,
                      QStringLiteral("Failā garš.xml %1. rindā: teksts starp XML birkām ir garāks par "
                                     "65536 baitiem. Nekas nav ielasīts; izlabojiet failu un "
                                     "lasiet to vēlreiz.")
                          .arg(rinda))
                << g.kas;
        else
            EXPECT_TRUE(r.message.startsWith(QStringLiteral("nolasītas")))
                << g.kas << ": " << r.message.toStdString();
    }
}

} // namespace
