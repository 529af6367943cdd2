// A received EDI invoice whose one text runs long (under the e-invoices' 64 MB limit), read as the
// import reads it, in a child process that may take no more than 200 MB: refused at its line, small and
// soon, as a bank statement's or a PEPPOL e-invoice's is; one at the bound is still read.
#include "exchange/edisoft/EdisoftSanemsana.h"
#include "platform/core/Error.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(EdisoftRobeza, GarsTekstsAtteikts) {
    const QByteArray piezime = "<Remarks>Piegāde rītā &amp; vakarā</Remarks>";
    const auto [dati, kur, rinda] =
        testlib::sampleAt(QStringLiteral("/tests/exchange/edisoft/mapes/sanem/INVOICE_INV-77.xml"), piezime);
    ASSERT_GE(kur, 0);
    testlib::TempDir dir;
    const QString cels = dir.file("INVOICE_GARS.xml");
    const struct {
        const char* kas;
        qint64 baiti;
        bool atteikts;
    } gadijumi[] = {
        {"60 MB piezīme", qint64(60) << 20, true},
        // the run counts from the '<' of the tag: 9 bytes of it and the text fill the bound exactly
        {"robežā", 64 * 1024 - 9, false},
    };
    for (const auto& g : gadijumi) {
        ASSERT_TRUE(testlib::writeLongRun(cels, dati.left(kur) + "<Remarks>", g.baiti, 'r',
                                          "</Remarks>" + dati.mid(kur + piezime.size())));
        const testlib::ChildRead r = testlib::readLongRunInChild(
            [&] {
                const EdisoftRekins k =
                    LasitEdisoftRekinu(EdisoftRindas(cels), QStringLiteral("INVOICE_GARS.xml"));
                return QStringLiteral("nolasīts %1").arg(k.numurs);
            },
            g.kas);
        if (g.atteikts)
            EXPECT_EQ(r.message,
                      QStringLiteral("Failā INVOICE_GARS.xml %1. rindā: teksts starp XML birkām ir "
                                     "garāks par 65536 baitiem. Nekas nav ielasīts; izlabojiet failu "
                                     "un lasiet to vēlreiz.")
                          .arg(rinda))
                << g.kas;
        else
            EXPECT_EQ(r.message, QStringLiteral("nolasīts INV-77")) << g.kas;
    }
}

} // namespace
