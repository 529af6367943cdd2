#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "reports/goods/PrecuApriteForm.h"
#include "reports/grossprofit/BrutoPaNodalamForm.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QListWidget>
#include <QTabWidget>

// A new user on the demonstration firm: the gross profit by departments from its menu, January's sales
// listed, the first department's gross profit added as a column, the list exported.
TEST_F(KlerkaDiena, GrossProfitByDepartmentsFromTheMenu) {
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* w = Atvert<TBrutoPaNodalam>(
        {QStringLiteral("Atskaites"), QStringLiteral("Bruto peļņa precēm nodaļu griezumā")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    // date pickers take their value directly (the kit cannot type into them)
    w->filtrs.DatumsNo->setDate(QDate(2026, 1, 1));
    w->filtrs.DatumsLidz->setDate(QDate(2026, 1, 31));
    logs.press(QStringLiteral("Atjaunot datus"));
    EXPECT_GT(logs.rows(), 0);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());

    QString ieraksts;
    klerks.inDialog([&](testlib::Window& d) {
        auto* l = d.widget()->findChild<QListWidget*>(QStringLiteral("lstSaraksts"));
        ASSERT_TRUE(l);
        for (int i = 0; i < l->count() && ieraksts.isEmpty(); ++i)
            if (l->item(i)->data(Qt::UserRole).toString().endsWith(QLatin1String("_BRUTO"))) {
                l->item(i)->setCheckState(Qt::Checked); // the kit ticks check boxes, not list items
                ieraksts = l->item(i)->data(Qt::UserRole).toString();
            }
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList());
        d.press(QStringLiteral("Aizvērt"));
    });
    logs.press(QStringLiteral("Atvērums"));
    ASSERT_FALSE(ieraksts.isEmpty());
    EXPECT_TRUE(w->IzveletieLauki.contains(QLatin1Char('|') + ieraksts + QLatin1Char('|')));
    EXPECT_TRUE(w->grdBrutoPaNodalam->isColumnVisible(w->grdBrutoPaNodalam->columnCount() - 1));
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());

    klerks.chooseFile(tmp.file(QStringLiteral("BrutoPaNodalam.XLSX")));
    logs.press(QStringLiteral("Eksports uz XLSX"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown().first().endsWith(QStringLiteral("BrutoPaNodalam.XLSX izveidots !!!")));
    EXPECT_TRUE(QFileInfo::exists(tmp.file(QStringLiteral("BrutoPaNodalam.XLSX"))));
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// The goods circulation from its menu on the demonstration firm: January's receipts by department of the
// goods whose article holds "4750", exported.
TEST_F(KlerkaDiena, GoodsCirculationFromTheMenu) {
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* w = Atvert<TPrecuAprite>({QStringLiteral("Atskaites"), QStringLiteral("Preču aprite")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    w->filtrs.DatumsNo->setDate(QDate(2026, 1, 1));
    w->filtrs.DatumsLidz->setDate(QDate(2026, 1, 31));
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    w->pgDati->setCurrentIndex(2); // the kit has no tab clicks
    testlib::showAndSettle(w);
    // no department is flagged for assortment in the demonstration firm: without a filter nothing loads
    EXPECT_EQ(testlib::disabledCommands(w), (QStringList{"Drukāt", "Eksports uz XLS"}));
    logs.type(QStringLiteral("shAtlaseNodalas"), QStringLiteral("4750"), false)
        .enter(QStringLiteral("shAtlaseNodalas"));
    EXPECT_GT(logs.rows(QStringLiteral("grdPrecuApriteNodalas")), 0);
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    klerks.chooseFile(tmp.file(QStringLiteral("PrecuApriteNodalas.XLSX")));
    logs.press(QStringLiteral("btExpNodalasXLS"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown().first().endsWith(QStringLiteral("PrecuApriteNodalas.XLSX izveidots !!!")));
    EXPECT_TRUE(QFileInfo::exists(tmp.file(QStringLiteral("PrecuApriteNodalas.XLSX"))));
    DokumentuIzvade::AtskaisuKatalogs.clear();
}
