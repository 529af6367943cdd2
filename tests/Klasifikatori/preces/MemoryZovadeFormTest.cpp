#include "Klasifikatori/preces/MemoryZovadeForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

class MemoryZovadeFormTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        nod = nodala();
        a = prece("A1");
        b = prece("B2");
        for (const auto& [p, d] : {std::pair{a, 2.0}, std::pair{b, 3.0}})
            izpildit("INSERT INTO O_MEMZOVADE (ISNODALA, ISPRECE, DAUDZUMS) VALUES (:N, :P, :D)",
                     {{"N", nod}, {"P", p}, {"D", d}});
        commit();
    }
    void TearDown() override {
        delete MemoryZovade;
        BibliotekasVide::TearDown();
    }
    testlib::TempDir tmp;
    testlib::WindowDriver klerks;
    int nod = 0, a = 0, b = 0;
};

// Read from the outside list, one added as the goods window adds it, marks reversed and deleted,
// printed to the Zebra file; nothing printed without a marked row.
TEST_F(MemoryZovadeFormTest, ListReadMarkedPrintedAndDeleted) {
    TMemoryZovade* w = GetMemoryZovade(nullptr);
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w),
              QStringList({"1 gab.", "Ar norādīto daudz.", "Reverss", "Dzēst", "Pārvietot", "Pārcenot"}));
    w->cmbNodala->setCurrentIndex(w->cmbNodala->findData(nod));
    testlib::Window k = klerks.on(w);
    k.press("btIelasitNoMemZovade");
    ASSERT_EQ(w->cdsSaraksts.count(), 2);
    EXPECT_DOUBLE_EQ(w->cdsSaraksts.value(1, u"DAUDZUMS").toDouble(), 3);
    w->IsPrece = a;
    w->IsNodala = 0;
    w->Daudzums = 1;
    w->AddPreceToMemory();
    EXPECT_EQ(w->cdsSaraksts.value(2, u"ISNODALA").toInt(), nod);
    EXPECT_EQ(w->cdsSaraksts.count(), 3); // the same goods twice: two rows
    k.press("btPrint1Gab");
    EXPECT_EQ(klerks.shown(), QStringList{"Nav iezīmēta neviena prece !!!"});

    w->grdMemoryZovade->markRow(0);
    k.press("btReverss");
    EXPECT_EQ(w->grdMemoryZovade->markedRows(), (std::vector<int>{1, 2}));
    // the Zebra file: the template from the start folder, the file in the current one
    const QString sablons = QDir(QCoreApplication::applicationDirPath()).filePath("Zebra.etl");
    QFile s(sablons);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("^FD<ARTIKULS> <SKAITS>^FS\r\n");
    s.close();
    const QString bija = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    w->rdForma->setItemIndex(4);
    k.press("btPrintDaudzums");
    QDir::setCurrent(bija);
    QFile::remove(sablons);
    QFile z(tmp.file("zebra.dat"));
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    EXPECT_EQ(z.readAll(), QByteArray("^FDB2 3^FS\r\n^FDA1 1^FS\r\n"));

    k.press("btDzest");
    EXPECT_EQ(w->cdsSaraksts.count(), 1);
    k.press("btDelMemZovade");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_MEMZOVADE"), 0);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
