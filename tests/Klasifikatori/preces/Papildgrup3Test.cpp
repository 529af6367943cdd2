/*
 * Works the card for one N_PAPILDGRUP3 record through a new entry, a copy and an unchanged edit,
 * checking the table and the operations log after each. The card is shared: the getter hands back
 * the same form, so the key left in IerakstaISN can be read after closing.
 */
#include "Klasifikatori/preces/Papildgrup3Form.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class Papildgrup3Test : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        testlib::useTestFont();
        QImage img(4, 3, QImage::Format_RGB32);
        img.fill(Qt::red);
        png = tmp.file(QStringLiteral("logo.png"));
        img.save(png, "PNG");
    }
    void TearDown() override {
        // The card goes before the base class takes down the environment it was opened with.
        delete n_papildgrup3;
        BibliotekasVide::TearDown();
    }
    // One showing worked by `darbs`.
    void atvert(qint64 isn, const std::function<void(testlib::Window&)>& darbs) {
        Tn_papildgrup3* k = GetN_papildgrup3(nullptr, d);
        // The key picks the mode: 0 starts a new record, a negative key copies that record, and a
        // positive one edits it.
        k->IerakstaISN = isn;
        // Queued before showModal, which does not return until the card closes.
        klerks.inDialog([&](testlib::Window& w) {
            testlib::showAndSettle(w.widget());
            darbs(w);
        });
        k->showModal();
    }
    int skaits(const char* sql) { return int(skaitlis(QString::fromUtf8(sql))); }
    testlib::TempDir tmp;
    testlib::WindowDriver klerks;
    QString png;
};

TEST_F(Papildgrup3Test, NewWithPictureCopyAndEditEachLogged) {
    // new: no name is refused; a name and a picture are stored, the key handed back
    atvert(0, [&](testlib::Window& w) {
        EXPECT_EQ(testlib::clippedTexts(w.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(w.widget()), QStringList());
        w.press("btSave");
        EXPECT_EQ(klerks.shown(), QStringList({QStringLiteral("Nav ievadīts nosaukums !!!")}));
        w.type("edGNOS", "Acme");
        // The file is queued before the click on the picture, which opens the file choice.
        klerks.chooseFile(png);
        QTest::mouseClick(w.widget()->findChild<QLabel*>("Image1"), Qt::LeftButton);
        w.press("btSave");
    });
    const qint64 jauns = GetN_papildgrup3(nullptr, d)->IerakstaISN;
    ASSERT_GT(jauns, 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_PAPILDGRUP3 WHERE GNOS = 'Acme' AND BILDE IS NOT NULL"), 1);
    // Save was pressed twice but logged once, so the refused attempt left no row.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'N_PAPILDGRUP3'"), 1);

    // a copy is stored when the card opens, kept though the card is closed unsaved
    atvert(-jauns, [&](testlib::Window& w) {
        EXPECT_EQ(w.text("edGNOS"), QStringLiteral("Acme"));
        w.press("btClose");
    });
    // Two rows with a picture show that the copy took the picture along with the name.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_PAPILDGRUP3 WHERE GNOS = 'Acme' AND BILDE IS NOT NULL"), 2);
    const qint64 kopija = GetN_papildgrup3(nullptr, d)->IerakstaISN;
    EXPECT_NE(kopija, jauns);

    // an unchanged edit writes nothing, not even its "L" row
    atvert(jauns, [&](testlib::Window& w) { w.press("btSave"); });
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND BAZE = 'N_PAPILDGRUP3'"), 0);
    EXPECT_EQ(GetN_papildgrup3(nullptr, d)->IerakstaISN, jauns);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
