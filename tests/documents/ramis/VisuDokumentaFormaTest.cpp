/*
 * A small dialog derived from TVisuDokumentaForma is driven as a clerk would use it, by button,
 * key and list, against a writer the tests script. Pressing the writing button leads to Izpildit,
 * which runs the writer inside Rakstit and then hands the refusal it returned to BezAtteikuma; the
 * dialog closes only when both succeed. The outcome is read from the dialog's result and
 * visibility, the count of writer calls and the messages the driver collected. The last test
 * checks how AizpilditSarakstu fills a list from N_DEPART and which entry it chooses.
 */
#include "documents/ramis/VisuDokumentaForma.h"
#include "platform/core/Error.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/WindowDriver.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A default value, with nr 0 and empty texts, stands for a successful write; the refusing cases
// set nr together with teksts.
struct Atteikums {
    int nr = 0;
    QString forma, atslega, teksts;
};

// A register's dialog as small as the frame allows: one list and a writer the test scripts.
class TTestaForma : public TVisuDokumentaForma {
public:
    // The labels given here are what the tests use to find the rows, so changing one breaks the
    // type, tick and select calls below. The object names serve where a test asks for a control by
    // name, as with btClose and lbStatuss.
    explicit TTestaForma(QWidget* owner)
        : TVisuDokumentaForma(owner, QStringLiteral("TestaForma"), QStringLiteral("Tests")) {
        cmbNodalas = Saraksts(QStringLiteral("Nodaļa"), "cmbNodalas");
        edPiezimes = Lauks(QStringLiteral("Piezīmes"), "edPiezimes");
        cbApstiprinat = new QCheckBox(QStringLiteral("Apstiprināt"), this);
        cbApstiprinat->setObjectName(QStringLiteral("cbApstiprinat"));
        Rinda(cbApstiprinat);
        Pogas(QStringLiteral("&Rakstīt"), "btRakstit", "btClose", btRakstit, btClose);
        auto* statuss = new QLabel(QStringLiteral("Rakstīs vienu dokumentu"), this);
        statuss->setObjectName(QStringLiteral("lbStatuss"));
        Apaksa(statuss);
        Pabeigt();
    }
    QComboBox* cmbNodalas = nullptr;
    QLineEdit* edPiezimes = nullptr;
    QCheckBox* cbApstiprinat = nullptr;
    QPushButton *btRakstit = nullptr, *btClose = nullptr;
    // Succeeds unless a test replaces it, so tests that only close the dialog need no setup.
    std::function<Atteikums()> rakstitajs = [] { return Atteikums{}; };
    // Counts attempts, not successes: it goes up before the writer runs, so a writer that throws
    // is counted too.
    int rakstits = 0;

protected:
    // Failure comes in two ways. An exception from the writer ends inside Rakstit, which gives
    // false; a refusal comes back as a value, is carried out of the lambda in a, and is looked at
    // only after Rakstit has succeeded.
    bool Izpildit() override {
        Atteikums a;
        if (!Rakstit([&] {
                ++rakstits;
                a = rakstitajs();
            }))
            return false;
        return BezAtteikuma(a);
    }
};

class VisuDokumentaFormaTest : public BibliotekasVide {};

TEST_F(VisuDokumentaFormaTest, TheWriterClosesTheDialogOnlyWhenItWroteAndAFailureIsShown) {
    // An empty zina means that no message may appear at all.
    struct Gadijums {
        const char* kas;
        std::function<Atteikums()> rakstitajs;
        bool aizverts;
        QString zina;
    };
    const std::vector<Gadijums> gadijumi{
        {"written", [] { return Atteikums{}; }, true, {}},
        {"refused with a text of its own",
         [] {
             return Atteikums{2, {}, {}, QStringLiteral("Nav nodaļas !!!")};
         },
         false, QStringLiteral("Nav nodaļas !!!")},
        {"refused by a form's key",
         [] {
             // The form name and key come with a text of their own, and the message expected is
             // that text unchanged.
             return Atteikums{3, QStringLiteral("TestaForma"), QStringLiteral("Nekas"),
                              QStringLiteral("Datums ir bloķēts !!!")};
         },
         false, QStringLiteral("Datums ir bloķēts !!!")},
        {"failed", []() -> Atteikums { throw core::Error(QStringLiteral("Kļūda rakstot !!!")); }, false,
         QStringLiteral("Kļūda rakstot !!!")},
    };
    // the clerk presses the dialog's writing button as the register shows it
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        testlib::WindowDriver klerks;
        // Each case gets a new driver and a new dialog, so the writer count and the collected
        // messages start from nothing.
        TTestaForma f(nullptr);
        f.rakstitajs = g.rakstitajs;
        // -1 is neither Accepted nor Rejected, so an Accepted found later can only come from the
        // press.
        f.setResult(-1);
        testlib::showAndSettle(&f);
        testlib::Window w = klerks.on(&f);
        EXPECT_EQ(testlib::clippedTexts(&f), QStringList());
        EXPECT_EQ(testlib::disabledCommands(&f), QStringList());
        w.press(QStringLiteral("Rakstīt"));
        EXPECT_EQ(f.rakstits, 1);
        EXPECT_EQ(f.result() == QDialog::Accepted, g.aizverts);
        // A refused or failed write must leave the dialog open, so that what the clerk entered is
        // still there.
        EXPECT_EQ(f.isVisible(), !g.aizverts);
        EXPECT_EQ(klerks.shown(), g.zina.isEmpty() ? QStringList() : QStringList{g.zina});
    }
    testlib::WindowDriver klerks;
    TTestaForma f(nullptr);
    testlib::showAndSettle(&f);
    klerks.on(&f).press(QStringLiteral("btClose"));
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.rakstits, 0);
}

// The clerk fills the rows by keys and clicks and writes with Enter; the writer reads
// what was typed and ticked. Escape closes the dialog without writing.
TEST_F(VisuDokumentaFormaTest, TheClerkFillsTheRowsAndWritesByKeys) {
    testlib::WindowDriver klerks;
    TTestaForma f(nullptr);
    QString piezimes;
    bool apstiprinat = false;
    // The writer copies the field and the tick at the moment of writing, so the checks below
    // compare what a real writer would have read, not what the controls hold after closing.
    f.rakstitajs = [&] {
        piezimes = f.edPiezimes->text();
        apstiprinat = f.cbApstiprinat->isChecked();
        return Atteikums{};
    };
    testlib::showAndSettle(&f);
    testlib::Window w = klerks.on(&f);
    EXPECT_EQ(w.text(QStringLiteral("lbStatuss")), QStringLiteral("Rakstīs vienu dokumentu"));
    w.type(QStringLiteral("Piezīmes"), QStringLiteral("Visu pardot 2"));
    w.tick(QStringLiteral("Apstiprināt"), true);
    EXPECT_EQ(testlib::clippedTexts(&f), QStringList());
    // Enter in a field presses the writing button, the dialog's default
    w.enter(QStringLiteral("Piezīmes"));
    EXPECT_EQ(f.rakstits, 1);
    EXPECT_EQ(piezimes, QStringLiteral("Visu pardot 2"));
    EXPECT_TRUE(apstiprinat);
    EXPECT_EQ(f.result(), QDialog::Accepted);

    TTestaForma g(nullptr);
    testlib::showAndSettle(&g);
    // The key goes straight to the dialog through QTest, not through the driver, so the window has
    // to be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(g.result(), QDialog::Rejected);
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(g.rakstits, 0);
}

TEST_F(VisuDokumentaFormaTest, AListHasItsRowsByNameTheChosenKeyOrElseItsFirstEntry) {
    // The trailing spaces are deliberate: the list is expected to show the name without them.
    const int a = ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('ZZ Alfa  ')"));
    const int b = ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('ZZ Beta')"));
    // The ZZ prefix limits the list to the two rows inserted above, which makes the exact counts
    // below possible.
    const QString sql =
        QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE GNOS STARTING WITH 'ZZ ' ORDER BY GNOS");
    TTestaForma f(nullptr);
    AizpilditSarakstu(f.cmbNodalas, c(), sql, true, b);
    // With true the list opens with an empty entry of key 0, so two departments give 1 + 2 = 3
    // entries.
    ASSERT_EQ(f.cmbNodalas->count(), 3);
    EXPECT_EQ(f.cmbNodalas->itemText(0), QString());
    EXPECT_EQ(f.cmbNodalas->itemData(0).toInt(), 0);
    EXPECT_EQ(f.cmbNodalas->itemText(1), QStringLiteral("ZZ Alfa"));
    EXPECT_EQ(f.cmbNodalas->currentData().toInt(), b);
    // the clerk picks another entry in the list
    testlib::WindowDriver klerks;
    testlib::showAndSettle(&f);
    klerks.on(&f).select(QStringLiteral("Nodaļa"), QStringLiteral("ZZ Alfa"));
    EXPECT_EQ(f.cmbNodalas->currentData().toInt(), a);
    // filled again, a key no longer listed chooses the first entry
    AizpilditSarakstu(f.cmbNodalas, c(), sql, false, -5);
    // Two entries, not five: the earlier ones are replaced, and with false no empty entry is
    // added. Key -5 matches neither row, so the first one, ZZ Alfa, is chosen.
    EXPECT_EQ(f.cmbNodalas->count(), 2);
    EXPECT_EQ(f.cmbNodalas->currentData().toInt(), a);
}

} // namespace
