#include "ReportTestUtil.h"

#include "platform/core/Texts.h"
#include "platform/report/Preview.h"
#include "platform/ui/FileDialogs.h"
#include "tests/testlib/WindowDriver.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <gtest/gtest.h>

using namespace rep;

namespace {

// The application font for one test: the kit's test font, the old one back afterwards.
struct TestFont {
    QFont old = QApplication::font();
    TestFont() { testlib::useTestFont(); }
    ~TestFont() { QApplication::setFont(old); }
};

} // namespace

// The preview's tool bar holds every caption whole, at its default size and on the screen it is
// maximised to and when narrowed, for a report of many pages (the longest page label) and for one of none.
TEST(ReportPreviewLayout, NoCaptionIsClipped) {
    TestFont font;
    MemRows rows;
    reptest::fillSales(rows);
    for (int i = 0; i < 600; ++i)
        rows.append({"Z", QStringLiteral("Rinda %1").arg(i), 1, 1.0});
    Report r;
    r.rows = &rows;
    r.title = "Pārdošana";
    r.addBand(BandKind::Detail, "det", 6)->addField("nos", 0, 0, 60, 5, "NOS");
    QStringList seen;
    setPreviewRunner([&](PreviewDialog& dlg) {
        testlib::showAndSettle(&dlg);
        dlg.setPage(dlg.pageCount());
        QApplication::processEvents();
        seen << dlg.findChild<QLabel*>("pageLabel")->text();
        // an empty preview says why it is empty
        if (dlg.pageCount() == 0) {
            auto* view = dlg.findChild<QLabel*>("pageView");
            EXPECT_TRUE(view->text().startsWith(QStringLiteral("Atskaitei nav datu")));
            // and the reason is dark on a light ground, readable whatever the style's colours
            const QImage img = view->grab().toImage();
            int darkest = 255, lightest = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const int l = qGray(img.pixel(x, y));
                    darkest = std::min(darkest, l);
                    lightest = std::max(lightest, l);
                }
            EXPECT_LT(darkest, 80) << "the reason's letters are not dark";
            EXPECT_GT(lightest - darkest, 150) << "the reason does not stand out from its ground";
        }
        EXPECT_EQ(testlib::clippedTexts(&dlg), QStringList()) << "default size " << dlg.width();
        const QSize screen = dlg.screen()->availableGeometry().size();
        EXPECT_LE(dlg.frameGeometry().width(), std::max(screen.width(), 1280));
        dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
        QApplication::processEvents();
        EXPECT_EQ(testlib::clippedTexts(&dlg), QStringList()) << "maximised " << dlg.width();
        // narrower than both groups: the commands go to a row of their own, still whole
        dlg.setWindowState(Qt::WindowNoState);
        dlg.resize(520, 500);
        QApplication::processEvents();
        EXPECT_EQ(testlib::clippedTexts(&dlg), QStringList()) << "narrow " << dlg.width();
        EXPECT_GT(dlg.findChild<QWidget*>("btClose")->y(), dlg.findChild<QWidget*>("btLast")->y());
        dlg.hide();
    });
    r.preview();
    rows.clear();
    r.preview();
    setPreviewRunner([](PreviewDialog&) {});
    EXPECT_EQ(seen, (QStringList{"Lapa 14 no 14", "Nav lapu"}));
}

// In a Russian session the preview's title, tool bar, page label and its save dialog's title and
// filter names come from the session's rows (Russian words are longer: still none clipped); the
// report's title is found by its wording.
TEST(ReportPreviewLayout, SpeaksTheSessionsLanguage) {
    TestFont font;
    const std::vector<core::TextRow> krieviski = {
        {"ReportPreview", "btWholePage", "Visa lapa", "Страница целиком"},
        {"ReportPreview", "btPageWidth", "Lapas platums", "По ширине страницы"},
        {"ReportPreview", "btPrint", "Drukāt", "Печать"},
        {"ReportPreview", "btSave", "Saglabāt", "Сохранить"},
        {"ReportPreview", "btClose", "Aizvērt", "Закрыть"},
        {"ReportPreview", "PageOf", "Lapa %1 no %2", "Страница %1 из %2"},
        {"ReportPreview", "SaveTitle", "Saglabāt atskaiti", "Сохранить отчёт"},
        {"ReportPreview", "PdfFiles", "PDF fails", "Файл PDF"},
        {"ReportPreview", "ExcelFiles", "Excel fails", "Файл Excel"},
        {"ReportPreview", "TextFiles", "Teksta fails", "Текстовый файл"},
        {"TPardosana", "Title", "Pārdošana", "Продажи"},
    };
    core::setTranslator(core::translatorOf(krieviski));
    const auto atpakal = qScopeGuard([] { core::setTranslator({}); });
    ui::ScriptedFiles faili;
    MemRows rows;
    reptest::fillSales(rows);
    Report r;
    r.rows = &rows;
    r.title = "Pārdošana";
    r.addBand(BandKind::Detail, "det", 6)->addField("nos", 0, 0, 60, 5, "NOS");
    QStringList redzets;
    setPreviewRunner([&](PreviewDialog& dlg) {
        testlib::showAndSettle(&dlg);
        redzets << dlg.windowTitle() << dlg.findChild<QLabel*>("pageLabel")->text();
        for (const char* b : {"btWholePage", "btPageWidth", "btPrint", "btSave", "btClose"})
            redzets << dlg.findChild<QPushButton*>(b)->text();
        EXPECT_EQ(testlib::clippedTexts(&dlg), QStringList());
        dlg.saveAs();
        dlg.hide();
    });
    r.preview();
    setPreviewRunner([](PreviewDialog&) {});
    EXPECT_EQ(redzets, (QStringList{"Продажи", "Страница 1 из 1", "Страница целиком", "По ширине страницы",
                                    "Печать", "Сохранить", "Закрыть"}));
    ASSERT_EQ(faili.asked.size(), 1u);
    EXPECT_EQ(faili.asked[0].title, QStringLiteral("Сохранить отчёт"));
    EXPECT_EQ(faili.asked[0].filter, QStringLiteral("Файл PDF|*.pdf|Файл Excel|*.xlsx|Текстовый файл|*.txt"));
}
