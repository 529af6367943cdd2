// A received e-invoice whose one text runs long, read as the import reads it, in a child process that
// may take no more than 200 MB: a 60 MB note (under the file's 64 MB limit) is refused at its line, small
// and soon; an attachment of as many bytes is passed over and the invoice read.
#include "exchange/peppol/PeppolDati.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(ERekinaRobezas, GarsTekstsAtteiktsPielikumsIzlaists) {
    const QByteArray piezime = "<cbc:Note>Payment within 10 days, 2% discount</cbc:Note>";
    const auto [dati, kurPiezime, piezimesRinda] =
        testlib::sampleAt(QStringLiteral("/tests/fixtures/peppol/base-example.xml"), piezime);
    const qsizetype kurPiegadatajs = dati.indexOf("<cac:AccountingSupplierParty>");
    ASSERT_GE(kurPiezime, 0);
    ASSERT_GE(kurPiegadatajs, 0);
    ASSERT_LT(kurPiegadatajs, kurPiezime);
    testlib::TempDir dir;
    const QString cels = dir.file("garš.xml");
    const qint64 mb60 = qint64(60) << 20;
    struct Gadijums {
        const char* kas;
        qsizetype kur, aizstat; // where the long run goes in, and how many bytes of the sample it takes
        QByteArray pirms, pec;
        qint64 baiti;
        bool atteikts;
    };
    const QByteArray pielikums = "<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID><cac:Attachment>"
                                 "<cbc:EmbeddedDocumentBinaryObject mimeCode=\"application/pdf\" "
                                 "filename=\"rekins.pdf\">";
    const Gadijums gadijumi[] = {
        {"60 MB piezīme", kurPiezime, piezime.size(), "<cbc:Note>", "</cbc:Note>", mb60, true},
        {"60 MB atribūts", kurPiezime, piezime.size(), "<cbc:Note a=\"", "\">x</cbc:Note>", mb60, true},
        // the run counts from the '<' of the tag: 10 bytes of it and the text fill the bound exactly
        {"piezīme robežā", kurPiezime, piezime.size(), "<cbc:Note>", "</cbc:Note>", 64 * 1024 - 10, false},
        {"60 MB pielikums", kurPiegadatajs, 0, pielikums,
         "</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>", mb60,
         false},
    };
    for (const Gadijums& g : gadijumi) {
        ASSERT_TRUE(testlib::writeLongRun(cels, dati.left(g.kur) + g.pirms, g.baiti, 'A',
                                          g.pec + dati.mid(g.kur + g.aizstat)));
        ASSERT_LT(QFileInfo(cels).size(), core::outerFileLimit(core::OuterFile::EInvoice).maxBytes) << g.kas;
        const testlib::ChildRead r = testlib::readLongRunInChild(
            [&] {
                const auto n = LasitERekinu(core::readOuterFile(cels, core::OuterFile::EInvoice), cels);
                return n ? QStringLiteral("nolasītas %1 rindas").arg(n->rindas.size())
                         : QStringLiteral("nav rēķins");
            },
            g.kas);
        if (g.atteikts)
            EXPECT_EQ(r.message, QStringLiteral("Failā %1 %2. rindā: teksts starp XML birkām ir garāks par "
                                                "65536 baitiem. Nekas nav ielasīts; izlabojiet failu un "
                                                "lasiet to vēlreiz.")
                                     .arg(cels)
                                     .arg(piezimesRinda))
                << g.kas;
        else
            EXPECT_EQ(r.message, QStringLiteral("nolasītas 2 rindas")) << g.kas;
    }
}

} // namespace
