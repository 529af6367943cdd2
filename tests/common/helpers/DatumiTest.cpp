/*
 * Checks the date helpers against fixed calendar cases: month and week edges, month arithmetic,
 * payment terms, recurring days, names, text forms, parsing and the filling of two date pickers.
 * The larger tests walk a table of cases and print the inputs of a failing row, so a new case is a
 * new row. Expected and given dates are mostly written as text and pass through one small parser.
 * Two tests also read the system's current date, because some results depend on today.
 */
#include "common/helpers/Datumi.h"
#include "platform/core/Error.h"

#include <QDateEdit>
#include <gtest/gtest.h>

// Readable dates in failure messages.
void PrintTo(const QDate& d, std::ostream* os) {
    *os << d.toString("dd.MM.yyyy").toStdString();
}

namespace {

// Text that does not fit the pattern or names no real day, such as 30.02.2024, becomes a null date
// without any error, so a mistyped expectation equals a helper's null result.
QDate dmy(const char* teksts) {
    return QDate::fromString(QString::fromLatin1(teksts), "dd.MM.yyyy");
}

} // namespace

TEST(Datumi, MenesaRobezas) {
    EXPECT_EQ(MenesaPirmaDiena(dmy("15.02.2024")), dmy("01.02.2024"));
    EXPECT_EQ(MenesaPedejaDiena(dmy("15.02.2024")), dmy("29.02.2024"));
    EXPECT_EQ(MenesaPedejaDiena(dmy("15.02.2023")), dmy("28.02.2023"));
    // December is the month whose following month lies in another year; the last day asked for its
    // own month end, below, stays put.
    EXPECT_EQ(MenesaPedejaDiena(dmy("10.12.2024")), dmy("31.12.2024"));
    EXPECT_EQ(MenesaPedejaDiena(dmy("30.04.2024")), dmy("30.04.2024"));
}

TEST(Datumi, NedelasMalaUnIndeksi) {
    // 06.03.2024 is a Wednesday.
    EXPECT_EQ(NedelasMala(1, dmy("06.03.2024")), dmy("04.03.2024"));
    // The first argument picks the edge of a Monday-to-Sunday week: 1 gives the Monday and 2 the
    // Sunday, so 06.03.2024 yields 04.03 and 10.03.
    EXPECT_EQ(NedelasMala(2, dmy("06.03.2024")), dmy("10.03.2024"));
    EXPECT_EQ(NedelasMala(1, dmy("04.03.2024")), dmy("04.03.2024"));
    EXPECT_EQ(NedelasMala(0, dmy("10.03.2024")), dmy("10.03.2024"));
    EXPECT_EQ(GadsNoDatuma(dmy("05.03.2024")), 2024);
    EXPECT_EQ(MenesisNoDatuma(dmy("05.03.2024")), 3);
    // The index is year * 12 + month: 24301 for January 2025 less 24300 for December 2024 is 1, so
    // neighbouring months differ by 1 across a year end too.
    EXPECT_EQ(MenesuIndekss(dmy("01.01.2025")) - MenesuIndekss(dmy("31.12.2024")), 1);
    EXPECT_EQ(MenesuIndekss(dmy("05.03.2024")), 2024 * 12 + 3);
}

// The day of the month is kept. Where the target month lacks it, the result is the first of that
// month, not its last day as QDate::addMonths would give: 31.03.2024 less one month is 01.02.2024.
TEST(Datumi, PieskaititMenesus) {
    struct {
        int menesi;
        const char* no;
        const char* gaidits;
    } gadijumi[] = {
        {1, "31.01.2024", "01.02.2024"},  // 31 February does not exist
        {-1, "15.01.2024", "15.12.2023"}, // back over the year
        {12, "29.02.2024", "01.02.2025"}, // leap day into a common year
        {48, "29.02.2024", "29.02.2028"}, // into the next leap year
        {-12, "15.03.2024", "15.03.2023"}, {0, "31.03.2024", "31.03.2024"},
        {1, "31.03.2024", "01.04.2024"},   {-13, "31.01.2024", "31.12.2022"},
        {11, "31.01.2024", "31.12.2024"},  {-1, "31.03.2024", "01.02.2024"},
        {25, "15.11.2024", "15.12.2026"},  {-24, "01.01.2024", "01.01.2022"},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(PieskaititMenesus(g.menesi, dmy(g.no)), dmy(g.gaidits)) << g.menesi << " " << g.no;
}

// A pay-by date set stays; an empty one (null or day 0) takes the client's term, and stays empty
// without a term or a document date.
TEST(Datumi, ApmaksasTermins) {
    // Day 0 of the OLE date count: a valid QDate, so isNull() alone would not recognise it as
    // empty.
    const QDate nulle(1899, 12, 30);
    struct {
        const char* datums;
        QDate apmLidz;
        int konsign;
        QDate gaidits;
    } gadijumi[] = {
        {"06.05.2024", {}, 10, dmy("16.05.2024")},
        {"06.05.2024", dmy("01.05.2024"), 10, dmy("01.05.2024")},
        {"06.05.2024", {}, 0, {}},
        {"06.05.2024", nulle, 0, {}},
        {"06.05.2024", nulle, 14, dmy("20.05.2024")},
        {"30.12.1899", {}, 14, {}},
    };
    // The term counts calendar days from the document date: 06.05.2024 plus 14 is 20.05.2024. In
    // the last row the document date itself is day 0, so the result is null and not 13.01.1900.
    for (const auto& g : gadijumi)
        EXPECT_EQ(ApmaksasTermins(dmy(g.datums), g.apmLidz, g.konsign), g.gaidits)
            << g.datums << " " << g.konsign;
}

// The kind decides how the day is read: 0 as a day of the month, 2 as the next such weekday (1 is
// Monday), 3 and 4 as that weekday in an even or odd ISO week, 6 in the last full week of a month,
// 7 in the following week. Kind 1 returns the date itself, and kind 5 lands here on a month's
// first such weekday. Kinds 5 and 6 go on to the next month once the day has passed.
TEST(Datumi, NedelasDienaUnNedelaVisiVeidi) {
    // A day or kind that cannot be placed falls back to today, whatever date was passed in.
    const QDate sodien = QDate::currentDate();
    struct {
        int veids;
        int diena;
        const char* no;
        const char* gaidits; // nullptr: today
    } gadijumi[] = {
        {0, 15, "04.03.2024", "15.03.2024"},
        {0, 1, "20.03.2024", "01.03.2024"}, // the day of the date's month, even when it has passed
        {0, 31, "10.04.2024", nullptr},     // 31 April
        {0, 0, "10.04.2024", nullptr},
        {1, 0, "04.03.2024", "04.03.2024"},
        {2, 3, "04.03.2024", "06.03.2024"},
        {2, 1, "04.03.2024", "04.03.2024"}, // the date itself counts
        {2, 7, "04.03.2024", "10.03.2024"},
        {2, 8, "04.03.2024", nullptr},      // no such weekday
        {3, 3, "04.03.2024", "06.03.2024"}, // ISO week 10
        {4, 3, "04.03.2024", "13.03.2024"}, // ISO week 11
        {3, 1, "05.03.2024", "18.03.2024"}, // Monday of week 11 passed, week 12 is next even one
        {3, 9, "04.03.2024", "03.04.2024"}, // nothing within 30 days: date + 30
        {4, 1, "28.12.2026", "28.12.2026"}, // ISO week 53
        {3, 1, "28.12.2026", "11.01.2027"}, // weeks 53 and 1 are both odd
        {5, 2, "04.03.2024", "05.03.2024"},
        {5, 2, "10.03.2024", "02.04.2024"},
        {5, 1, "01.03.2024", "04.03.2024"},
        {5, 7, "01.04.2024", "07.04.2024"}, // April 2024 starts on a Monday
        {5, 1, "05.12.2024", "06.01.2025"}, // into the next year
        {6, 5, "04.03.2024", "29.03.2024"}, // 31.03.2024 is a Sunday
        {6, 1, "04.04.2024", "22.04.2024"}, // 30.04.2024 is a Tuesday: last full week ends 28.04
        {6, 1, "25.03.2024", "25.03.2024"},
        {6, 1, "26.03.2024", "22.04.2024"},
        {7, 1, "04.03.2024", "11.03.2024"},
        {7, 7, "10.03.2024", "17.03.2024"},
        {7, 3, "29.12.2024", "01.01.2025"},
        {8, 1, "04.03.2024", nullptr},
        {-1, 1, "04.03.2024", nullptr},
    };
    // Parity follows the ISO week number, not a 14-day step: after 28.12.2026 in week 53 comes
    // 04.01.2027 in week 1, also odd, so the even kind lands on 11.01.2027.
    for (const auto& g : gadijumi) {
        const QDate gaidits = g.gaidits ? dmy(g.gaidits) : sodien;
        EXPECT_EQ(NedelasDienaUnNedela(g.veids, g.diena, dmy(g.no)), gaidits)
            << "veids " << g.veids << " diena " << g.diena << " no " << g.no;
    }
}

TEST(Datumi, Nosaukumi) {
    EXPECT_EQ(MenesaNosaukums(1), "Janvāris");
    EXPECT_EQ(MenesaNosaukums(6), "Jūnijs");
    EXPECT_EQ(MenesaNosaukums(12), "Decembris");
    // Numbers outside 1 to 12, or 1 to 7 for weekdays, give an empty name and no error.
    EXPECT_EQ(MenesaNosaukums(0), "");
    EXPECT_EQ(MenesaNosaukums(13), "");
    EXPECT_EQ(NedelasDienasNosaukums(1), "Pirmdiena");
    EXPECT_EQ(NedelasDienasNosaukums(3), "Trešdiena");
    EXPECT_EQ(NedelasDienasNosaukums(7), "Svētdiena");
    EXPECT_EQ(NedelasDienasNosaukums(0), "");
    EXPECT_EQ(NedelasDienasNosaukums(8), "");
}

TEST(Datumi, DatumsVardiem) {
    EXPECT_EQ(DatumsVardiem(dmy("05.03.2024")), "2024.gada 05.martā");
    // The month stands in the locative and in lower case, so the nominative from MenesaNosaukums
    // ("Decembris") cannot be reused here.
    EXPECT_EQ(DatumsVardiem(dmy("31.12.2024")), "2024.gada 31.decembrī");
    EXPECT_EQ(DatumsVardiem(dmy("01.07.2025")), "2025.gada 01.jūlijā");
    EXPECT_EQ(DatumsVardiem(QDate()), "");
    EXPECT_EQ(DatumsVardiem(QDate(1899, 12, 30)), "");
}

TEST(Datumi, DatumuTeksti) {
    const QDate d = dmy("05.03.2024");
    EXPECT_EQ(DatumsTeksts(d), "2024-03-05");
    EXPECT_EQ(DatumsTeksts2(d), "2024-03-05");
    EXPECT_EQ(DatumsTeksts3(d), "2024.03.05");
    EXPECT_EQ(DatumsYYYYMMDD(d), "20240305");
    EXPECT_EQ(DatumsDDMMYYYY(d), "05032024");
    EXPECT_EQ(DatumsMMDDYYYY(d), "03.05.2024");
    EXPECT_EQ(DatumsISO(d), "2024-03-05T00:00:00");
    // A null date is written as day 0 here, while DatumsVardiem gives empty text for it.
    EXPECT_EQ(DatumsTeksts(QDate()), "1899-12-30");
    EXPECT_EQ(LaiksTeksts(QTime(14, 3, 7)), "140307");
    EXPECT_EQ(LaiksTeksts(QTime(0, 0, 0)), "000000");

    const QString tagad = DatumsLaiksTeksts();
    // 10 characters of date, the T and 8 of time make 19; the assertion stops the test before the
    // text is cut at those positions.
    ASSERT_EQ(tagad.size(), 19);
    EXPECT_EQ(tagad.left(11), DatumsTeksts(QDate::currentDate()) + "T");
    EXPECT_TRUE(QTime::fromString(tagad.mid(11), "HH:mm:ss").isValid()) << tagad.toStdString();
}

TEST(Datumi, DatumaLasisana) {
    EXPECT_EQ(DatumsNoISO("2024-03-05"), dmy("05.03.2024"));
    // The time and the zone offset after the date are accepted and left out of the result.
    EXPECT_EQ(DatumsNoISO("2024-02-29T13:45:00+02:00"), dmy("29.02.2024"));
    EXPECT_EQ(DatumsNoYYYYMMDD("20241231"), dmy("31.12.2024"));
    for (const char* slikts : {"2023-02-29", "2024-13-01", "2024-3-5", "", "abcd-ef-gh"}) {
        try {
            DatumsNoISO(slikts);
            // Reached only when nothing was thrown; without it, accepted bad text would pass
            // unnoticed.
            ADD_FAILURE() << slikts;
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().contains("nav derīgs datums")) << e.message().toStdString();
        }
    }
    EXPECT_THROW(DatumsNoYYYYMMDD("20240230"), core::Error);
    EXPECT_THROW(DatumsNoYYYYMMDD("2024"), core::Error);
}

TEST(Datumi, IestatitPeriodu) {
    // QDateEdit is a widget, so a QApplication must exist before this test runs.
    QDateEdit no, lidz;
    no.setDate(dmy("01.01.2000"));
    lidz.setDate(dmy("01.01.2000"));
    const QDate s = dmy("15.03.2024");
    struct {
        int veids;
        bool uzPrieksu;
        const char* no;
        const char* lidz;
    } gadijumi[] = {
        {0, false, "15.03.2024", "15.03.2024"}, {1, false, "09.03.2024", "15.03.2024"},
        {1, true, "15.03.2024", "21.03.2024"},  {2, false, "16.02.2024", "15.03.2024"},
        {2, true, "15.03.2024", "14.04.2024"},  {3, false, "16.03.2023", "15.03.2024"},
        {3, true, "15.03.2024", "14.03.2025"},
    };
    for (const auto& g : gadijumi) {
        // Both ends belong to the period: seven days back from 15.03 start on 09.03, not 08.03.
        // The flag makes the given date the first day instead of the last.
        IestatitPeriodu(g.veids, &no, &lidz, g.uzPrieksu, s);
        EXPECT_EQ(no.date(), dmy(g.no)) << g.veids << g.uzPrieksu;
        EXPECT_EQ(lidz.date(), dmy(g.lidz)) << g.veids << g.uzPrieksu;
    }

    // An unknown kind leaves both pickers as they are.
    IestatitPeriodu(9, &no, &lidz, false, dmy("01.06.2020"));
    // These are the values left by the table's last row, so a row added after it changes both
    // expectations.
    EXPECT_EQ(no.date(), dmy("15.03.2024"));
    EXPECT_EQ(lidz.date(), dmy("14.03.2025"));

    // A year end the picker refuses moves by a further day, at most to three days.
    lidz.setMaximumDate(dmy("13.03.2025"));
    // Lowering the maximum already pulls the picker to 13.03.2025, so it is moved away first;
    // otherwise the check would hold without the helper setting anything.
    lidz.setDate(dmy("01.01.2025"));
    IestatitPeriodu(3, &no, &lidz, true, s);
    EXPECT_EQ(lidz.date(), dmy("13.03.2025"));
    lidz.setMaximumDate(dmy("10.03.2025"));
    lidz.setDate(dmy("01.03.2025"));
    // Even three days back from 14.03.2025 is 11.03.2025, still past the maximum, so the picker
    // keeps its date and does not take the limit.
    IestatitPeriodu(3, &no, &lidz, true, s);
    EXPECT_EQ(lidz.date(), dmy("01.03.2025"));
}
