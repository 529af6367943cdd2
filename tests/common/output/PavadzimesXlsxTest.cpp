/*
 * Tests how PavadzimesNoTabulam turns a heading table and a line table into waybills. The tables
 * are built in memory, so no workbook is read. A good set is converted first, then single cells
 * are spoiled in turn and the error texts compared.
 */
#include "common/output/PavadzimesXlsx.h"
#include "platform/core/Error.h"
#include "platform/office/SheetReader.h"
#include <gtest/gtest.h>

namespace {

// One waybill with one line: ISPAVADZ in DETAIL1 refers to ISN in HEAD1, so equal arguments join
// the two.
QVector<office::SheetTable> tabulas(const QVariant& isn, const QVariant& isPavadz, const QVariant& daudzums) {
    office::SheetTable g{"HEAD1",
                         {"ISN", "DATUMS", "NR_PAVADZ", "KLIENTS", "REG_NR", "PVN_KODS", "CITAS_IZM",
                          "CITAS_18", "PIECENOJ", "APM_LIDZ"},
                         {}};
    g.rows << QVector<QVariant>{isn, QDate(2026, 1, 15), "PZ-1", "SIA", "4000", "LV4000", 0.0, 0.0,
                                0.0, QVariant()};
    office::SheetTable d{
        "DETAIL1", {"ISPAVADZ", "ARTIKULS", "GNOS", "MERVIENIBA", "IEP_CENA", "DAUDZUMS"}, {}};
    d.rows << QVector<QVariant>{isPavadz, "A", "Maize", "gab.", 0.5, daudzums};
    return {g, d};
}

// A key cell must be a whole number a key holds (never a cast of 1e22), a quantity one within its
// bound; the refusal names the file and the row.
TEST(PavadzimesXlsx, KeysAndNumbersOutOfTheirRangeAreRefused) {
    const auto g = PavadzimesNoTabulam(tabulas(7.0, 7.0, 10.0), "/x/PAVADZIMES.XLSX");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].isn, 7);
    ASSERT_EQ(g[0].rindas.size(), 1u);
    EXPECT_EQ(g[0].rindas[0].daudzums, 10);
    // Each case spoils one value: 1e22 is beyond a 64-bit integer, and 7.5 has a fraction. The
    // first data row is reported as row 2.
    const struct {
        QVariant isn, isPavadz, daudzums;
        const char* kluda;
    } gadijumi[] = {
        {1e22, 7.0, 10.0, "Failā PAVADZIMES.XLSX 2. rindā: ISN 1e+22 nav vesels skaitlis"},
        {7.0, 1e22, 10.0, "Failā PAVADZIMES.XLSX 2. rindā: ISPAVADZ 1e+22 nav vesels skaitlis"},
        {7.5, 7.0, 10.0, "Failā PAVADZIMES.XLSX 2. rindā: ISN 7.5 nav vesels skaitlis"},
        {7.0, 7.0, 1e308, "Failā PAVADZIMES.XLSX 2. rindā: DAUDZUMS 1e+308 ir ārpus pieļaujamā"},
    };
    for (const auto& c : gadijumi) {
        try {
            PavadzimesNoTabulam(tabulas(c.isn, c.isPavadz, c.daudzums), "/x/PAVADZIMES.XLSX");
            ADD_FAILURE() << c.kluda;
        } catch (const core::Error& e) {
            // Only the beginning is compared, so the message may go on after it.
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.kluda))) << e.message().toStdString();
        }
    }
}

} // namespace
