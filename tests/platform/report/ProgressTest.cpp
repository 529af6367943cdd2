/*
 * Stops long report runs at chosen steps and checks what is left behind: the report must print the
 * same again, and a target file must be absent or unchanged. The first two tests pass in a
 * recording progress that cancels at a set step, and see core::Cancelled come out of the call. The
 * last two go through the job window, where Cancel ends the run without an exception reaching the
 * caller. The preview runner and the pump hook set on the way are put back to empty by the test
 * that set them.
 */
#include "ReportTestUtil.h"

#include "platform/core/Cancelled.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/AtceltDarbu.h"
#include "tests/testlib/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace rep;

namespace {

// Rows enough for several pages, with a group and a running sum, so a stop lands mid-page.
struct LongReport {
    // Declared before r, and so destroyed after it, because r is given the address of this member.
    MemRows rows{{QStringLiteral("GRUPA"), QStringLiteral("NOS"), QStringLiteral("SUMMA")}};
    Report r;
    Sum* total = nullptr;

    // Rows come in group order: i / 50 gives groups 0 to 3 for the default 200 rows and only group
    // 0 for a count of 5. SUMMA runs 0, 0.5, 1.0 and so on, 9950 in all for 200 rows.
    explicit LongReport(int count = 200) {
        for (int i = 0; i < count; ++i)
            rows.append({i / 50, QStringLiteral("Prece %1").arg(i), i * 0.5});
        r.rows = &rows;
        r.title = QStringLiteral("Saraksts");
        // A clock that stands still keeps the time of day from making two dumps differ.
        r.clock = reptest::fixedNow;
        r.addBand(BandKind::PageHeader, "hdr", 8)->addSysData("lpp", 0, 0, 30, 5, SysDataKind::PageNumber);
        Band* det = r.addBand(BandKind::Detail, "det", 6);
        det->addField("nos", 0, 0, 60, 5, "NOS");
        total = r.addSum("kopa", "SUMMA");
        Group* g = r.addGroup("grupa", QStringList{"GRUPA"}, 6, 6);
        g->header()->addField("g", 0, 0, 30, 5, "GRUPA");
        r.addBand(BandKind::Summary, "sum", 8)->addSum("s", 0, 0, 40, 5, total, "#0.00");
    }
};

TEST(ReportProgress, RunTicksPerRowAndPageAndAStopLeavesTheNextRunWhole) {
    LongReport rep;
    // The reference for the whole test: a run without progress, before anything has been stopped.
    const QString whole = dump(rep.r.prepare());

    ui::RecordingProgress seen;
    const Document doc = rep.r.prepare(seen);
    EXPECT_EQ(dump(doc), whole);
    EXPECT_EQ(seen.maximum, 200);
    // 200 rows make 200 steps, so pages add none to a plain run. They show as a line of text
    // instead, which carries the final page number.
    EXPECT_EQ(seen.steps, 200);
    EXPECT_EQ(seen.lines, QStringList{QStringLiteral("Lapa %1").arg(doc.pages.size())});

    ui::RecordingProgress stop;
    // Row 70 lies inside the second group (rows 50 to 99), so the run stops with a group open and
    // a sum half made.
    stop.cancelAfter = 70;
    EXPECT_THROW(rep.r.prepare(stop), core::Cancelled);
    EXPECT_FALSE(rep.r.running());
    EXPECT_EQ(stop.steps, 70);
    // a composite passes its progress on to each of its reports
    Composite both;
    both.reports = {&rep.r, &rep.r};
    ui::RecordingProgress inComposite;
    // The two runs have 400 rows together. Step 250 is 50 rows into the second, so the count has
    // to go on across the reports.
    inComposite.cancelAfter = 250;
    EXPECT_THROW(both.prepare(inComposite), core::Cancelled);
    EXPECT_EQ(inComposite.steps, 250);
    // nothing of the stopped runs (sums, pages, the run itself) is left over
    EXPECT_EQ(dump(rep.r.prepare()), whole);
}

TEST(ReportProgress, StoppedExportLeavesNoFileAndKeepsTheOldOne) {
    testlib::TempDir dir;
    struct Case {
        FileFormat format;
        const char* name;
        int stopAfter; // steps: the run's rows come first, then the pages written
    };
    // A stop at 30 falls among the 200 rows, before any page is written; 201 is the first step
    // after them, when the writing has begun.
    const Case cases[] = {
        {FileFormat::Pdf, "a.pdf", 30},    {FileFormat::Pdf, "b.pdf", 201}, {FileFormat::Xlsx, "c.xlsx", 30},
        {FileFormat::Xlsx, "d.xlsx", 201}, {FileFormat::Text, "e.txt", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LongReport rep;
        const QString path = dir.path() + QLatin1Char('/') + QLatin1String(c.name);
        ui::RecordingProgress stop;
        stop.cancelAfter = c.stopAfter;
        EXPECT_THROW(rep.r.exportFile(path, c.format, stop), core::Cancelled);
        EXPECT_FALSE(QFile::exists(path));

        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("vecais");
        old.close();
        // A new recorder, as the first has already counted up to its limit.
        ui::RecordingProgress again;
        again.cancelAfter = c.stopAfter;
        EXPECT_THROW(rep.r.exportFile(path, c.format, again), core::Cancelled);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("vecais"));
        old.close();
        // The old file is the test's own; it is removed so that the listing after the loop shows
        // only what the exports left.
        QFile::remove(path);
    }
    // no part of a stopped file is left beside the target
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // a whole export still replaces the old file
    LongReport rep;
    const QString path = dir.path() + QStringLiteral("/f.pdf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("vecais");
    old.close();
    rep.r.exportFile(path, FileFormat::Pdf, ui::noProgress());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().startsWith("%PDF"));
}

using testlib::CancelLateJob;

TEST(ReportProgress, LongRunShowsTheJobWindowWhoseCancelStopsIt) {
    testlib::TempDir dir;
    // No answer is queued. That ran is still empty at the end covers the two cancelled runs too:
    // the job window does not go through the dialog script.
    ui::ScriptedModal modal;
    const QString path = dir.path() + QStringLiteral("/x.pdf");
    {
        LongReport rep;
        // Set up before the export, which returns only once the run has ended. No exception is
        // expected from that call, so one that escaped would fail the test.
        CancelLateJob cancel(40);
        rep.r.exportFile(path); // stopped quietly
        EXPECT_TRUE(cancel.shown);
        EXPECT_TRUE(cancel.pressed);
        EXPECT_FALSE(QFile::exists(path));

        bool previewed = false;
        // The runner refers to a local of this block, so it has to be cleared before the block
        // ends.
        setPreviewRunner([&](PreviewDialog&) { previewed = true; });
        CancelLateJob again(40);
        rep.r.preview();
        EXPECT_FALSE(previewed);
        setPreviewRunner({});
    }
    // a short run shows no window at all; the modal answers stay for the dialogs they were meant for
    LongReport rep(5);
    rep.r.exportFile(path);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(modal.ran.isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QLatin1String(ui::kJobWindow) && w->isVisible());
}

TEST(ReportProgress, RunInsideAJobStopsWithThatJob) {
    ui::ScriptedModal modal;
    LongReport rep;
    bool stoppedInside = false;
    int pagesMade = 0;
    modal.answers.push_back([&](QDialog& dlg) {
        // the outer job's Cancel, pressed before the report starts
        ui::setPumpHook([&] {
            if (auto* b = dlg.findChild<QPushButton*>(QString::fromLatin1(ui::kJobCancel));
                b && b->isEnabled())
                QTest::mouseClick(b, Qt::LeftButton);
        });
        // exec blocks until the dialog closes, so the click has to come from the hook. The hook
        // refers to dlg and is taken off before this answer returns.
        const int r = dlg.exec();
        ui::setPumpHook({});
        return r;
    });
    EXPECT_FALSE(ui::runJob(nullptr, QStringLiteral("Eksports"), [&](ui::IProgress& p) {
        p.setRange(1); // lets the Cancel click through
        Document doc;
        stoppedInside = !ui::runJob(
            nullptr, QStringLiteral("Atskaite"), [&](ui::IProgress& inner) { doc = rep.r.prepare(inner); },
            ui::ShowJob::WhenLong);
        // doc is assigned only if prepare returns, so no pages means the run was broken off.
        pagesMade = int(doc.pages.size());
        // The inner job reports its stop as false and lets this body go on; the check here ends
        // the outer job as stopped too.
        p.check();
    }));
    EXPECT_TRUE(stoppedInside);
    EXPECT_EQ(pagesMade, 0);
}

} // namespace
