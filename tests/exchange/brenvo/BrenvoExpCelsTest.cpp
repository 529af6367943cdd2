#include "exchange/brenvo/BrenvoExpForm.h"
#include "platform/office/DbfFile.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>

// From the menu on the demonstration firm's month: the missing path refused, the path chosen through
// the dialog, the export writing the month's movements, the article filter narrowing them.
TEST_F(KlerkaDiena, BrenvoExportFromItsMenuEntry) {
    DemoDiena();
    auto* h = Atvert<TBrenvoExp>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                  QStringLiteral("Uz BRENVO PASUT.DBF failu")});
    ASSERT_TRUE(h);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    EXPECT_EQ(h->DatumsLidz->date(), h->DatumsNo->date().addMonths(1));
    testlib::Window w = klerks.on(h);
    w.press(QStringLiteral("btExport"));
    EXPECT_EQ(klerks.shown().value(0), QStringLiteral("Nav ievadīts PASUT.DBF novietošanas katalogs !!!"));
    const QString fails = tmp.file(QStringLiteral("PASUT.DBF"));
    klerks.chooseFile(tmp.file(QStringLiteral("PASUT")));
    w.press(QStringLiteral("BitBtn1"));
    EXPECT_EQ(h->shPasutDBFDir->text(), fails);
    klerks.clearShown();
    w.press(QStringLiteral("btExport"));
    EXPECT_EQ(klerks.shown(), QStringList());
    office::DbfTable t;
    ASSERT_TRUE(office::DbfFile::read(fails, t));
    const qsizetype visas = t.records.size();
    EXPECT_GT(visas, 0);
    ASSERT_EQ(t.fields.size(), 10);
    EXPECT_EQ(t.fields[9].name, QStringLiteral("RINDA"));
    EXPECT_EQ(t.records[0][9].toInt(), 0);
    w.type(QStringLiteral("shArtikuluFiltrs"), QStringLiteral("nav-tada-artikula"));
    w.press(QStringLiteral("btExport"));
    office::DbfTable t2;
    // transfers stay whatever the filter
    if (QFile::exists(fails)) {
        ASSERT_TRUE(office::DbfFile::read(fails, t2));
        EXPECT_LT(t2.records.size(), visas);
    }
}
