#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/office/SheetReader.h"
#include "reports/goods/RealizPaDienamForm.h"

#include <QDateEdit>
#include <QDir>

// A new user on the demonstration firm: the sales by days from its menu, the period past a month cut
// at its 32nd day, the department chosen in the selection, the list refreshed and exported.
TEST_F(KlerkaDiena, SalesByDaysFromTheMenu) {
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* w = Atvert<TRealizPaDienam>({QStringLiteral("Atskaites"), QStringLiteral("Realizācija pa dienām")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    // nothing read until asked; the current month as the period
    EXPECT_EQ(logs.rows(QStringLiteral("grdSaraksts")), 0);
    EXPECT_EQ(w->DatumsNo->date().day(), 1);
    EXPECT_EQ(w->DatumsLidz->date().addDays(1).day(), 1);
    EXPECT_EQ(testlib::disabledCommands(w), QStringList{"Saglabāt XLS"});
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    // opened the first time, wide and tall enough for a list of goods by day
    EXPECT_GE(w->width(), 1000);
    EXPECT_GE(w->height(), 550);

    klerks.inDialog([](testlib::Window& s) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(s.widget());
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->LapaRedzama(a->Nodalas));
        EXPECT_TRUE(a->LapaRedzama(a->Zovade));
        EXPECT_FALSE(a->LapaRedzama(a->Agenti));
        EXPECT_EQ(testlib::clippedTexts(a), QStringList());
        EXPECT_EQ(testlib::disabledCommands(a), QStringList());
        s.press(QStringLiteral("btClose"));
    });
    logs.press(QStringLiteral("Atlase"));

    // date pickers take their value directly (the kit cannot type into them)
    w->DatumsNo->setDate(QDate(2026, 1, 1));
    w->DatumsLidz->setDate(QDate(2026, 2, 15));
    logs.press(QStringLiteral("Atjaunot"));
    EXPECT_EQ(w->DatumsLidz->date(), QDate(2026, 2, 1));
    const int rindas = logs.rows(QStringLiteral("grdSaraksts"));
    ASSERT_GT(rindas, 0);
    EXPECT_EQ(rindas, db::scalar<int>(c(), QStringLiteral("SELECT COUNT(DISTINCT ISPRECE) FROM O_TEKATLIK")));
    // the 24 units of the first demonstration sale on the 10th, the 12th's sale in its own column
    const double desmita = db::scalar<double>(
        c(), QStringLiteral("SELECT SUM(O_PRCOUT.DAUDZUMS) FROM O_PRCOUT JOIN O_PAVOUT ON O_PAVOUT.ISN = "
                            "O_PRCOUT.ISPAVOUT WHERE O_PAVOUT.DATUMS = '10.01.2026'"));
    double kopa10 = 0;
    for (int i = 0; i < rindas; ++i)
        kopa10 += logs.cell(i, QStringLiteral("10"), QStringLiteral("grdSaraksts")).toDouble();
    EXPECT_DOUBLE_EQ(kopa10, desmita);
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());

    // stopped at its second row, the export leaves no file and says nothing
    klerks.chooseFile(tmp.file(QStringLiteral("RealizPaDienam")));
    klerks.cancelJobAfter(2);
    logs.press(QStringLiteral("Saglabāt XLS"));
    EXPECT_TRUE(klerks.shown().isEmpty());
    EXPECT_EQ(QDir(tmp.path()).entryList({QStringLiteral("RealizPaDienam*")}, QDir::Files | QDir::Hidden),
              QStringList());

    klerks.chooseFile(tmp.file(QStringLiteral("RealizPaDienam")));
    logs.press(QStringLiteral("Saglabāt XLS"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown().first().startsWith(QStringLiteral("Izveidots fails ")));
    EXPECT_TRUE(klerks.shown().first().endsWith(QStringLiteral("RealizPaDienam.XLSX")));
    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(tmp.file(QStringLiteral("RealizPaDienam.XLSX")), lapas));
    ASSERT_EQ(lapas.size(), 1);
    EXPECT_EQ(lapas[0].fieldNames.size(), 37);
    EXPECT_EQ(lapas[0].rows.size(), rindas);
    // the day's quantities as numbers
    const int d10 = lapas[0].fieldIndex(QStringLiteral("DIENA_10"));
    ASSERT_GE(d10, 0);
    double xlsx10 = 0;
    for (const auto& r : lapas[0].rows) {
        if (r[d10].isValid()) EXPECT_EQ(r[d10].typeId(), QMetaType::Double);
        xlsx10 += r[d10].toDouble();
    }
    EXPECT_DOUBLE_EQ(xlsx10, desmita);
    logs.press(QStringLiteral("Aizvērt"));
    EXPECT_FALSE(w->isVisible());
    DokumentuIzvade::AtskaisuKatalogs.clear();
}
