// The readers of the warehouse's folder reports against the files they must refuse: cut, one byte,
// another format, 2 GB, a 100 MB line, and value fields holding 1e308, NaN, "12,5", -0 and a day that
// does not exist. Each is refused with a message naming the file and the line, within the kit's time
// and memory, before anything could be written.
#include "exchange/warehouse/VisionLasitaji.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/NumberFormat.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A fixed-width record: each field put at its 1-based position, blanks between.
QByteArray visionIeraksts(std::initializer_list<std::pair<int, QByteArray>> lauki) {
    QByteArray r;
    for (const auto& [poz, teksts] : lauki) {
        if (r.size() < poz - 1) r += QByteArray(poz - 1 - r.size(), ' ');
        r = r.left(poz - 1) + teksts + r.mid(poz - 1 + teksts.size());
    }
    return r;
}
QByteArray pa(const QByteArray& t, int platums) {
    return t.leftJustified(platums, ' ');
}
QByteArray sk(const QByteArray& t) {
    return t.rightJustified(9, ' ');
}

struct VisionVeids {
    const char* fails;
    core::OuterFile limits;
    // a record with the date and the quantity given
    std::function<QByteArray(const QByteArray& datums, const QByteArray& daudzums)> ieraksts;
    std::function<size_t(const QByteArray&, const QString&)> lasit;
};

std::vector<VisionVeids> visionVeidi() {
    return {
        {"IR0001.TXT", core::OuterFile::VisionBalances,
         [](const QByteArray& d, const QByteArray& q) {
             return visionIeraksts({{1, "I"}, {2, d}, {10, pa("VA1", 30)}, {40, sk(q)}, {49, sk("3")}});
         },
         [](const QByteArray& b, const QString& n) { return LasitVisionIR(b, n).size(); }},
        {"AD0001.TXT", core::OuterFile::VisionAdjustments,
         [](const QByteArray& d, const QByteArray& q) {
             return visionIeraksts(
                 {{1, "A"}, {2, "00000011"}, {10, "AF"}, {42, d}, {55, pa("VA1", 30)}, {85, sk(q)}});
         },
         [](const QByteArray& b, const QString& n) { return LasitVisionAD(b, n).size(); }},
        {"FC0001.TXT", core::OuterFile::VisionReceipts,
         [](const QByteArray& d, const QByteArray& q) {
             return visionIeraksts({{1, "F"},
                                    {2, pa("SA-1", 20)},
                                    {30, "P"},
                                    {131, d},
                                    {143, "00000000"},
                                    {155, pa("VA1", 30)},
                                    {194, sk(q)}});
         },
         [](const QByteArray& b, const QString& n) { return LasitVisionFC(b, n).size(); }},
        {"DR0001.TXT", core::OuterFile::VisionDispatches,
         [](const QByteArray& d, const QByteArray& q) {
             return visionIeraksts(
                 {{1, "D"}, {2, pa("IZ-1", 20)}, {23, "PU"}, {53, d}, {65, pa("VA1", 30)}, {104, sk(q)}});
         },
         [](const QByteArray& b, const QString& n) { return LasitVisionDR(b, n).size(); }},
    };
}

QByteArray visionFails(const VisionVeids& v, const QByteArray& datums = "20250315",
                       const QByteArray& daudzums = "2") {
    return v.ieraksts("20250314", "1") + "\r\n" + v.ieraksts(datums, daudzums) + "\r\n" +
           v.ieraksts("20250316", "4.5") + "\r\n";
}

class VisionLasitaji : public ::testing::Test {
protected:
    void SetUp() override { core::setDecimalSeparator(QLatin1Char('.')); }
    testlib::TempDir dir;
};

TEST_F(VisionLasitaji, ReportsAreReadWholeAndCutOnesRefused) {
    for (const VisionVeids& v : visionVeidi()) {
        SCOPED_TRACE(v.fails);
        const QString vards = QString::fromLatin1(v.fails);
        EXPECT_EQ(v.lasit(visionFails(v), vards), 3u);
        // a whole last record without its line end is whole; one that stops inside its fields is cut
        const QByteArray bezBeigam = visionFails(v).chopped(2);
        EXPECT_EQ(v.lasit(bezBeigam, vards), 3u);
        try {
            v.lasit(bezBeigam.chopped(3), vards);
            ADD_FAILURE() << "a cut file was read";
        } catch (const core::Error& e) {
            EXPECT_TRUE(
                e.message().startsWith(QStringLiteral("Failā %1 3. rindā: fails ir nepilnīgs").arg(vards)))
                << e.message().toStdString();
        }
        for (const testlib::HostileFile& h : testlib::hostileFiles(visionFails(v))) {
            const testlib::ChildRead r =
                testlib::writeAndReadHostile(h, dir.file(vards), [&](const QString& p) {
                    try {
                        v.lasit(core::readOuterFile(p, v.limits), vards);
                        return QString();
                    } catch (const core::Error& e) {
                        return e.message();
                    }
                });
            testlib::expectHostileRefused(h, r, vards);
        }
    }
}

TEST_F(VisionLasitaji, ValuesThatAreNoQuantityOrNoDayAreRefusedWithTheirLine) {
    for (const VisionVeids& v : visionVeidi()) {
        SCOPED_TRACE(v.fails);
        const QString vards = QString::fromLatin1(v.fails);
        const struct {
            const char *datums, *daudzums, *zina;
        } gadijumi[] = {
            {"20250315", "1e308", "daudzums \"1e308\" nav skaitlis"},
            {"20250315", "NaN", "nav skaitlis"},
            {"20250315", "12,5", "nav skaitlis"},
            {"20250315", "", "nav skaitlis"},
            {"20260231", "2", "datums \"20260231\" nav derīgs datums"},
            {"31.02.26", "2", "nav derīgs datums"},
        };
        for (const auto& g : gadijumi) {
            try {
                v.lasit(visionFails(v, g.datums, g.daudzums), vards);
                ADD_FAILURE() << g.datums << " " << g.daudzums << " read";
            } catch (const core::Error& e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Failā %1 2. rindā: ").arg(vards)) &&
                            e.message().contains(QString::fromUtf8(g.zina)))
                    << e.message().toStdString();
            }
        }
        // minus zero is a quantity of nothing, never a negative one
        EXPECT_EQ(v.lasit(visionFails(v, "20250315", "-0"), vards), 3u);
    }
    EXPECT_FALSE(
        std::signbit(LasitVisionIR(visionFails(visionVeidi()[0], "20250315", "-0"), "IR")[1].daudzumi[0]));
    // a record the warehouse did not carry out keeps its number alone: its fields are not read
    const QByteArray nav =
        visionIeraksts({{1, "D"}, {2, pa("IZ-1", 20)}, {23, "XX"}, {53, "garbage"}, {104, sk("1e308")}}) +
        "\r\n";
    const std::vector<VisionIzsutisana> d = LasitVisionDR(nav, QStringLiteral("DR0002.TXT"));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_FALSE(d[0].izpildits);
    EXPECT_EQ(d[0].numurs, QStringLiteral("IZ-1"));
}

} // namespace
