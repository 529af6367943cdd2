#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "reports/goods/PrecuApriteForm.h"
#include "reports/grossprofit/BrutoPaNodalamForm.h"

#include <QComboBox>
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

// The goods circulation from its menu on the demonstration firm, whose shops carry an assortment: the
// first shop is the department of the figures; its January receipt listed by department for the
// goods whose article holds "4750" and exported, and the goods it was sent showing their stock.
TEST_F(KlerkaDiena, GoodsCirculationFromTheMenu) {
    const qint64 h = db::insertReturning(
        c(), QStringLiteral(
                 "INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, PZ_SERIJA, DAT_PAVADZ, "
                 "DAT_SANEM, NELEGALIZ) VALUES (2, 3, 2, 'VC-1', '', '12.01.2026', '12.01.2026', 'F')"));
    db::Query(c(),
              QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                             "PARD_CENA) VALUES (:H, 2, 10, 0.82, 0, 12, 1.19)"))
        .setParam(u"H", h)
        .exec();
    db::Query(c(), QStringLiteral("EXECUTE PROCEDURE UPD_O_PAVADZ_SUM(:H)")).setParam(u"H", h).exec();
    c().shared().commitRetaining();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* w = Atvert<TPrecuAprite>({QStringLiteral("Atskaites"), QStringLiteral("Preču aprite")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    w->filtrs.DatumsNo->setDate(QDate(2026, 1, 1));
    w->filtrs.DatumsLidz->setDate(QDate(2026, 1, 31));
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    auto* nodalas = w->findChild<QComboBox*>(QStringLiteral("cmbNodalas"));
    ASSERT_TRUE(nodalas);
    EXPECT_EQ(nodalas->count(), 2);
    EXPECT_TRUE(nodalas->currentText().startsWith(QStringLiteral("Veikals Centrs")))
        << nodalas->currentText().toStdString();
    w->pgDati->setCurrentIndex(2); // the kit has no tab clicks
    testlib::showAndSettle(w);
    // the chosen department is a condition of its own: the shop's receipts load at once
    const QString pecNodalam = QStringLiteral("grdPrecuApriteNodalas");
    EXPECT_EQ(logs.rows(pecNodalam), 1);
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    logs.type(QStringLiteral("shAtlaseNodalas"), QStringLiteral("4750"), false)
        .enter(QStringLiteral("shAtlaseNodalas"));
    ASSERT_EQ(logs.rows(pecNodalam), 1);
    EXPECT_EQ(logs.cell(0, QStringLiteral("Nodaļa"), pecNodalam), QStringLiteral("Veikals Centrs"));
    EXPECT_EQ(logs.cell(0, QStringLiteral("Saņemts"), pecNodalam), QStringLiteral("10.000"));
    EXPECT_FALSE(w->lbStatuss->isVisible()) << w->lbStatuss->text().toStdString();
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    klerks.chooseFile(tmp.file(QStringLiteral("PrecuApriteNodalas.XLSX")));
    logs.press(QStringLiteral("btExpNodalasXLS"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown().first().endsWith(QStringLiteral("PrecuApriteNodalas.XLSX izveidots !!!")));
    EXPECT_TRUE(QFileInfo::exists(tmp.file(QStringLiteral("PrecuApriteNodalas.XLSX"))));

    // every goods item, with the stock the shop was sent
    w->pgDati->setCurrentIndex(0);
    testlib::showAndSettle(w);
    logs.type(QStringLiteral("shAtlaseZovade"), QStringLiteral("4750"), false)
        .enter(QStringLiteral("shAtlaseZovade"));
    const QString visas = QStringLiteral("grdPrecuApriteZovade");
    ASSERT_GT(logs.rows(visas), 1);
    EXPECT_FALSE(w->lbStatuss->isVisible()) << w->lbStatuss->text().toStdString();
    int arAtlikumu = 0;
    for (int r = 0; r < logs.rows(visas); ++r)
        if (logs.cell(r, QStringLiteral("Beigu atlikums - daudzums"), visas) != QLatin1String("0.000"))
            ++arAtlikumu;
    EXPECT_GT(arAtlikumu, 1);
    DokumentuIzvade::AtskaisuKatalogs.clear();
}
