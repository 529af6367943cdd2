/*
 * Drives the certificate card through its whole life: a new certificate with quality data and
 * micro-elements, a copy, and an edit of that copy. A helper opens the card modally for a key,
 * lets a closure work in it and returns the key the card leaves behind, which feeds the next step.
 * The database and the log are checked after each stage, and the scripted clerk records the
 * messages shown and supplies the answers to questions.
 */
#include "Klasifikatori/preces/LopbMikroelemForm.h"
#include "Klasifikatori/preces/SertifEditForm.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/WindowDriver.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class SertifEditTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        testlib::useTestFont();
    }
    void TearDown() override {
        // The card has no parent widget, so it is deleted here, before the base fixture is torn
        // down.
        delete n_sertifEdit;
        BibliotekasVide::TearDown();
    }
    // One showing of the card worked by `darbs`; the key it leaves.
    qint64 atvert(qint64 isn, const std::function<void(testlib::Window&)>& darbs) {
        // The key selects the mode: 0 opens a new certificate, a positive key edits that one, and
        // a negative key opens a copy of the certificate with the positive value.
        Tn_sertifEdit* k = GetN_sertifEdit(nullptr, d);
        k->SertifIsn = isn;
        // Registered before showModal, which does not return until the card is closed. For the
        // same reason darbs may be captured by reference.
        klerks.inDialog([&](testlib::Window& w) {
            testlib::showAndSettle(w.widget());
            darbs(w);
        });
        k->showModal();
        return k->SertifIsn;
    }
    int skaits(const QString& sql, const db::Params& p = {}) { return int(skaitlis(sql, p)); }
    testlib::WindowDriver klerks;
};

// New with its quality data and micro-elements, the duplicate question in any letter case, a copy
// stored at opening with every column, and an edit with its "L" row.
TEST_F(SertifEditTest, NewCopyEditAndTheDuplicateQuestion) {
    // Differs from the name typed below only in letter case, so the save has to ask about a
    // duplicate.
    izpildit("INSERT INTO N_SERTIF (GNOS) VALUES ('MILTI A-2026')");
    commit();
    const qint64 jauns = atvert(0, [&](testlib::Window& w) {
        auto* karte = static_cast<Tn_sertifEdit*>(w.widget());
        // Each page is made current before it is checked, because a tab widget shows one page at a
        // time.
        for (int i = 0; i < karte->Lapas->count(); ++i) {
            karte->Lapas->setCurrentIndex(i);
            EXPECT_EQ(testlib::clippedTexts(karte), QStringList()) << i;
            EXPECT_EQ(testlib::disabledCommands(karte), QStringList()) << i;
        }
        karte->Lapas->setCurrentIndex(0);
        // Saved with an empty name: the first message expected below, and the card stays open.
        w.press("btSave");
        w.type("GNOS", "Milti a-2026");
        w.type("DERIGSLIDZ", "31.12.2026");
        // The file is queued first, since pressing the button opens the file choice at once.
        klerks.chooseFile(QStringLiteral("/dati/sertifikati/a.pdf"));
        w.press("btFails");
        EXPECT_EQ(w.text("FAILS"), QStringLiteral("/dati/sertifikati/a.pdf"));
        karte->Lapas->setCurrentIndex(1);
        // Typed with a decimal comma here and with a point in VIT_B12 below; they must be stored
        // as 14.5 and 0.05.
        w.type("MITRUMS", "14,5");
        karte->Lapas->setCurrentIndex(3);
        // The steps for the inner dialog must be in place before btMikroelementi opens it.
        klerks.inDialog([](testlib::Window& m) {
            EXPECT_EQ(testlib::clippedTexts(m.widget()), QStringList());
            EXPECT_EQ(testlib::disabledCommands(m.widget()), QStringList());
            m.type("ZN", "120");
            m.type("VIT_B12", "0.05");
            m.press("btOK");
        });
        w.press("btMikroelementi");
        klerks.answer(ui::No);
        w.press("btSave"); // refused at the question: the card stays
        klerks.answer(ui::Yes);
        w.press("btSave");
    });
    // One message for the missing name and one question for each of the two saves that followed.
    EXPECT_EQ(klerks.shown(), QStringList({"Nav ievadīts sertifikāta nosaukums !!!",
                                           "Sertifikāti atkārtojas !!!\nVai tiešām vēlaties saglabāt ?",
                                           "Sertifikāti atkārtojas !!!\nVai tiešām vēlaties saglabāt ?"}));
    ASSERT_GT(jauns, 0);
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM N_SERTIF WHERE ISN = :I AND GNOS = 'Milti a-2026' AND MITRUMS = 14.5 "
               "AND ZN = 120 AND VIT_B12 = 0.05 AND FAILS = '/dati/sertifikati/a.pdf' AND IEVKODS = 'ADMIN' "
               "AND EXTRACT(YEAR FROM DERIGSLIDZ) = 2026",
               {{"I", jauns}}),
        1);
    EXPECT_EQ(
        skaits(
            "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'N_SERTIF' AND ISN_BAZE = :I",
            {{"I", jauns}}),
        1);

    // a copy exists from the opening, closed unsaved, with every column (those off the card too)
    izpildit("UPDATE N_SERTIF SET APM_ENERG = 'ME 12' WHERE ISN = :I", {{"I", jauns}});
    commit();
    // Emptied so that the check for no messages further down covers both the copy and its edit.
    klerks.clearShown();
    const qint64 kopija = atvert(-jauns, [&](testlib::Window& w) {
        EXPECT_EQ(w.text("GNOS"), QStringLiteral("Milti a-2026"));
        w.press("btClose");
    });
    // The card has swapped the negative key for that of the newly stored row.
    EXPECT_NE(kopija, jauns);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_SERTIF WHERE ISN = :I AND APM_ENERG = 'ME 12' AND ZN = 120 AND "
                     "IEVKODS = 'ADMIN'",
                     {{"I", kopija}}),
              1);

    // the copy edited: its own name asks nothing, one "L" row
    atvert(kopija, [&](testlib::Window& w) {
        w.type("GNOS", "Milti B");
        w.press("btSave");
    });
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(
        skaits(
            "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND BAZE = 'N_SERTIF' AND ISN_BAZE = :I",
            {{"I", kopija}}),
        1);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_SERTIF WHERE ISN = :I", {{"I", kopija}}),
              "Milti B");
    // An answer left over would mean that an expected question never came up.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
