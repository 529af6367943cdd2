// The XML feeds whose one text runs long, read as a day's file is read, in a child process that may take
// no more than 200 MB: a 60 MB name (under the feeds' 64 MB limit) is refused at its line, small and soon,
// as a bank statement's or an e-invoice's is; one at the bound is still read.
#include "exchange/feeds/LatakkoLasitaji.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(BarotnuRobezas, GarsTekstsAtteikts) {
    const QByteArray rz =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<items>\n<item><code>RZ1</code>"
        "<platums>205</platums><augstums>55</augstums><diametrs>16</diametrs><razotajs>Nokian"
        "</razotajs><name>205/55R16 91V</name><stock_amount>5</stock_amount><discount>10"
        "</discount><subgroup>Hakka</subgroup><sezona>Vasaras</sezona></item>\n</items>\n";
    const QByteArray eg = "<?xml version=\"1.0\"?>\n<offers>\n<offer><id>EG1</id><FullParams>205/55R16"
                          "</FullParams><mtitle>Michelin</mtitle><title>Michelin Pilot 94V</title><price>121"
                          "</price><rstock>8</rstock></offer>\n</offers>\n";
    struct Gadijums {
        const char* kas;
        bool egzotika;
        const char* tags; // the element whose text runs long
        qint64 baiti;
        bool atteikts;
    };
    const Gadijums gadijumi[] = {
        {"RiepuZona 60 MB nosaukums", false, "name", qint64(60) << 20, true},
        {"Egzotika 60 MB nosaukums", true, "title", qint64(60) << 20, true},
        // the run counts from the '<' of the tag: 7 bytes of it and the text fill the bound exactly
        {"RiepuZona robežā", false, "name", 64 * 1024 - 7, false},
    };
    testlib::TempDir dir;
    const QString cels = dir.file("Feed_02.01.2027.xml");
    for (const Gadijums& g : gadijumi) {
        const QByteArray& dati = g.egzotika ? eg : rz;
        const QByteArray sakums = QByteArray("<") + g.tags + '>';
        const QByteArray beigas = QByteArray("</") + g.tags + '>';
        const qsizetype no = dati.indexOf(sakums), lidz = dati.indexOf(beigas);
        ASSERT_GT(lidz, no) << g.kas;
        ASSERT_TRUE(testlib::writeLongRun(cels, dati.left(no + sakums.size()), g.baiti, 'R', dati.mid(lidz)));
        ASSERT_LT(QFileInfo(cels).size(), core::outerFileLimit(core::OuterFile::SupplierFeed).maxBytes)
            << g.kas;
        const testlib::ChildRead r = testlib::readLongRunInChild(
            [&] {
                BarotnesKatalogs k;
                k.esosa = [](const QString&, int) { return EsosaPrece{}; };
                LasisanasVide v;
                v.fails = QStringLiteral("Feed_02.01.2027.xml");
                const ProcesaZina zinot = [](const QString&, bool) {};
                const QByteArray d = core::readOuterFile(cels, core::OuterFile::SupplierFeed);
                const LasisanasRezultats l =
                    g.egzotika ? LasitEgzotika(k, d, v, zinot) : LasitRiepuZona(k, d, v, zinot);
                return QStringLiteral("nolasīti %1 ieraksti").arg(l.ieraksti.size());
            },
            g.kas);
        if (g.atteikts)
            EXPECT_EQ(r.message,
                      QStringLiteral("Failā Feed_02.01.2027.xml 3. rindā: teksts starp XML birkām ir "
                                     "garāks par 65536 baitiem. Nekas nav ielasīts; izlabojiet failu "
                                     "un lasiet to vēlreiz."))
                << g.kas;
        else
            EXPECT_EQ(r.message, QStringLiteral("nolasīti 1 ieraksti")) << g.kas;
    }
}

} // namespace
