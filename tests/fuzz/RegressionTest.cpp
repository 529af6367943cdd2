/*
 * Reads each stored regression file in a child process and checks how the read ended, its
 * processor time and its peak memory. readRegression picks the reader by the file name's prefix
 * and turns the result into a flag and a line of text, which runInChild carries back to the test.
 * The test then compares them with a table of known files. A file that is not in the table must
 * still end without a crash, within the limits and with some text.
 */
#include "common/helpers/Izteiksme.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/office/DbfFile.h"
#include "platform/office/DocxTemplate.h"
#include "platform/proc/Zip.h"
#include "tests/testlib/OuterFiles.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What one read ended in: a correct read (ok, and a line saying what was read) or an error.
struct ReadOutcome {
    bool ok = false;
    QString text;
};

// A file that cannot be opened gives empty bytes, not an error.
QByteArray regressionBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The readers by file-name prefix. Text inputs start with one byte that chose the parser in the
// harness that found them; the rest is the text.
ReadOutcome readRegression(const QString& path) {
    // The prefix decides alone. A name that matches none of the tests below is read as a format
    // string, so a new kind of file needs a branch here and a pattern in the test's prefixes.
    const QString name = QFileInfo(path).fileName();
    ReadOutcome o;
    QString error;
    if (name.startsWith(u"dbf_")) {
        office::DbfTable t;
        o.ok = office::DbfFile::read(path, t, &error);
        o.text = o.ok ? QStringLiteral("%1 records").arg(t.records.size()) : error;
    } else if (name.startsWith(u"zip_")) {
        QVector<proc::ZipEntry> entries;
        o.ok = proc::readZip(path, entries, &error);
        int longest = 0;
        // Name lengths are counted in UTF-8 bytes, not characters, to match the 256 bytes the
        // expected text speaks of.
        for (const auto& e : entries)
            longest = std::max(longest, int(e.name.toUtf8().size()));
        o.text =
            o.ok ? QStringLiteral("%1 entries, longest name %2").arg(entries.size()).arg(longest) : error;
    } else if (name.startsWith(u"docx_")) {
        office::DocxTemplate d;
        o.ok = d.open(path, &error);
        o.text = o.ok ? QStringLiteral("opened") : error;
    } else {
        const QString text = QString::fromUtf8(regressionBytes(path).mid(1));
        try {
            // An expression is evaluated with a callback that ignores what it is told. Other texts
            // are format strings, applied to a whole number, a real and a text.
            if (name.startsWith(u"text_expr_"))
                o.text = QString::number(IzteiksmesVertiba(text, [](const QString&) {}));
            else
                o.text = core::format(text, {42, 1.5, QStringLiteral("x")});
            o.ok = true;
        } catch (const core::Error& e) {
            o.text = e.message();
        }
    }
    return o;
}

struct ChildRun {
    bool exited = false;
    ReadOutcome outcome;
    double seconds = 0;
    long maxRssMb = 0;
};

// Runs the read in a fresh child, so its peak memory is its own.
ChildRun runInChild(const QString& path) {
    // The outcome crosses the process border as one string, a digit for ok and then the text:
    // 15000 entries means a correct read described as 5000 entries.
    const testlib::ChildRead child = testlib::readInChild([&] {
        const ReadOutcome o = readRegression(path);
        return QString(o.ok ? QLatin1Char('1') : QLatin1Char('0')) + o.text;
    });
    ChildRun r;
    r.seconds = child.cpuSeconds;
    r.maxRssMb = child.peakMb;
    // Even an outcome without text sends its digit, so an empty message means that the child gave
    // no result and is treated like a crash.
    r.exited = child.exited && !child.message.isEmpty();
    if (r.exited) r.outcome = {child.message.startsWith(QLatin1Char('1')), child.message.mid(1)};
    return r;
}

TEST(FuzzRegressions, EachEndsInAClearErrorOrACorrectReadQuickly) {
    // What each known file must end in: an error containing the text, or a read described so.
    struct Expected {
        const char* file;
        bool ok;
        const char* text;
    };
    // Each text is only a fragment to be found in the outcome. A file with ok true must be read,
    // not merely refused politely.
    const Expected expected[] = {
        {"dbf_oob_min.dbf", false, "galvenes garums"},
        {"dbf_oob_fuzzer.dbf", false, "Bojāts DBF fails"},
        {"dbf_truncated_descriptors_oob.dbf", false, "galvenes garums"},
        {"dbf_header_len_0_ok.dbf", false, "galvenes garums 0"},
        {"dbf_numeric_garbage_reads_0.dbf", false, "ierakstā 1 laukā SUM nav skaitlis: \"1,5\""},
        {"docx_deep_200000_stackoverflow.docx", false, "ligzdoti dziļāk par 256"},
        {"docx_header_deep_200000_stackoverflow.docx", false, "ligzdoti dziļāk par 256"},
        {"docx_deep_1000000.docx", false, "ligzdoti dziļāk par 256"},
        {"zip_5000_entries_60s.zip", true, "5000 entries"},
        {"zip_20000_entries_hang.zip", true, "20000 entries"},
        {"zip_bomb_1GiB.zip", false, "saturs pārsniedz 512 MB"},
        {"zip_name_256_bytes_refused.zip", true, "longest name 256"},
        {"text_expr_sum_10000.bin", false, "garāka par 4000"},
        {"text_expr_sum_50000.bin", false, "garāka par 4000"},
        {"text_expr_mul_10000.bin", false, "garāka par 4000"},
        {"text_expr_parens_10000.bin", false, "garāka par 4000"},
        {"text_expr_parens_100000.bin", false, "garāka par 4000"},
        {"text_expr_overflow.bin", false, "pārsniedz skaitļu robežas"},
        {"text_expr_nan.bin", false, "pārsniedz skaitļu robežas"},
        {"text_format_width_overflow.bin", false, "pārsniedz 1000"},
        {"text_format_huge_width.bin", false, "pārsniedz 1000"},
        {"text_format_huge_precision.bin", false, "pārsniedz 1000"},
    };
    const QStringList prefixes = {"dbf_*", "docx_*", "zip_*", "text_expr_*", "text_format_*"};
    const auto files =
        QDir(QStringLiteral(FUZZ_REGRESSIONS)).entryInfoList(prefixes, QDir::Files, QDir::Name);
    // Without this a wrong or empty directory would leave the loop with nothing to do and the test
    // would pass. It compares numbers only, so extra files are allowed.
    ASSERT_GE(files.size(), int(std::size(expected)));
    for (const QFileInfo& fi : files) {
        SCOPED_TRACE(fi.fileName().toStdString());
        const ChildRun r = runInChild(fi.filePath());
        // Ends the whole test at the first crash, since there is no outcome left to check; the
        // files after it are not read.
        ASSERT_TRUE(r.exited) << "the read crashed";
        // This is the child's processor time, so waiting for a busy machine does not count towards
        // the second.
        EXPECT_LT(r.seconds, 1.0);
        EXPECT_LT(r.maxRssMb, 200);
        EXPECT_FALSE(r.outcome.text.isEmpty()) << "an error without a message";
        const auto known = std::find_if(std::begin(expected), std::end(expected), [&](const Expected& e) {
            return fi.fileName() == QLatin1String(e.file);
        });
        // Files without an entry have passed the general checks above and need nothing more.
        if (known == std::end(expected)) continue;
        EXPECT_EQ(r.outcome.ok, known->ok) << r.outcome.text.toStdString();
        EXPECT_TRUE(r.outcome.text.contains(QString::fromUtf8(known->text))) << r.outcome.text.toStdString();
    }
}

} // namespace
