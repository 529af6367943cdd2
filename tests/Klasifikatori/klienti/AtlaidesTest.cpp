/*
 * Tests the discount card and its validation. The key handed to the card before it is shown
 * selects the mode: 0 starts a new discount, a positive key edits that row, and a negative key
 * copies the row with the opposite sign. Saving goes through the card's real button, and the
 * outcome is read from the discount table, the operation log and the card's own key.
 */
#include "Klasifikatori/klienti/AtlaidesDati.h"
#include "Klasifikatori/klienti/AtlaidesForm.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include <QLineEdit>
#include <QPushButton>

namespace {

class Atlaides : public KlientuVide {
protected:
    void TearDown() override {
        // Stays null in a test that opens no card; deleting null does nothing.
        delete karte;
        KlientuVide::TearDown();
    }
    void paradit(int isn) {
        karte = CreateN_atlaides(nullptr, d);
        // The key has to be set before show(), since the card loads its row when shown. hide()
        // ensures a new show event if the card was already visible.
        karte->AtlaidesISN = isn;
        karte->hide();
        karte->show();
    }
    void rakstit(const char* vards, const QString& t) {
        ievadit(karte->findChild<QLineEdit*>(QLatin1String(vards)), t);
    }
    Tn_atlaides* karte = nullptr;
};

TEST_F(Atlaides, ParbaudesSecibaa) {
    struct Gadijums {
        const char* nos;
        double lielums, summa, skaits;
        QString zina;
    };
    // The first four rows each break one rule and the last two pass. Sum and count exclude each
    // other: 100 with 3 is refused, 100 with 0 is accepted.
    const Gadijums gadijumi[] = {
        {"", 5, 100, 0, "Nav ievadīts atlaides nosaukums !!!"},
        {"A", 0, 100, 0, "Nav ievadīts atlaides lielums !!!"},
        {"A", 5, 0, 0, "Nav ievadīts no kā dot atlaidi (summas vai skaita) !!!"},
        {"A", 5, 100, 3, "Uzreiz no summas un skaita vienlaicīgi dot atlaidi nevar !!!"},
        {"A", 5, 100, 0, ""},
        {"A", -2, 0, 3, ""}, // a negative discount is a discount too
    };
    for (const Gadijums& g : gadijumi)
        EXPECT_EQ(AtlaidesParbaude(QString::fromUtf8(g.nos), g.lielums, g.summa, g.skaits), g.zina) << g.nos;
}

TEST_F(Atlaides, JaunsUnLabotsCauriKarti) {
    paradit(0);
    rakstit("edGNOS", "Lielais pirkums");
    rakstit("edATLLIELUMS", "5");
    rakstit("edPRECSUMMA", "100");
    rakstit("edPRECSKAIT", "3");
    karte->findChild<QPushButton*>("btSave")->click();
    EXPECT_EQ(zinas.shown, QStringList({"Uzreiz no summas un skaita vienlaicīgi dot atlaidi nevar !!!"}));
    // A refused save leaves the key at 0, so the next click still inserts a new row instead of
    // updating one.
    EXPECT_EQ(karte->AtlaidesISN, 0);
    rakstit("edPRECSKAIT", "0");
    karte->findChild<QPushButton*>("btSave")->click();
    const int k = karte->AtlaidesISN;
    ASSERT_GT(k, 0);
    EXPECT_EQ(karte->result(), QDialog::Accepted);
    EXPECT_EQ(skaitlis("SELECT PRECSUMMA FROM N_ATLAID WHERE ISN=:I", {{"I", k}}), 100);
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='J' AND BAZE='N_ATLAID' AND ISN_BAZE=:I",
                 {{"I", k}}),
        1);

    // an existing row without an entry date gets one; the change is logged
    izpildit("UPDATE N_ATLAID SET IEVDAT=NULL, IEVKODS=NULL WHERE ISN=:I", {{"I", k}});
    commit();
    paradit(k);
    EXPECT_EQ(karte->findChild<QLineEdit*>("edGNOS")->text(), "Lielais pirkums");
    rakstit("edATLLIELUMS", "7");
    karte->findChild<QPushButton*>("btSave")->click();
    EXPECT_EQ(karte->AtlaidesISN, k);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT IEVKODS FROM N_ATLAID WHERE ISN=:I", {{"I", k}}), "ADMIN");
    EXPECT_EQ(skaitlis("SELECT ATLLIELUMS FROM N_ATLAID WHERE ISN=:I", {{"I", k}}), 7);
    EXPECT_TRUE(
        db::scalar<QString>(c(), "SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS='L' AND BAZE='N_ATLAID'")
            .contains("ATLLIELUMS:5->7"));
}

TEST_F(Atlaides, KopijaIevietotaUzreiz) {
    const int k = ievietot("INSERT INTO N_ATLAID (GNOS, DATUMS, FLAG, ATLLIELUMS, PRECSKAIT, IEVKODS) VALUES "
                           "('Kaste', '01.02.2024', 2, 3, 10, 'PETERIS')");
    commit();
    // Showing the card with -k already inserts the copy, before any button is pressed. The card
    // keeps -k as its key until a save.
    paradit(-k);
    // closed without saving: the copy stays
    karte->findChild<QPushButton*>("btClose")->click();
    EXPECT_EQ(karte->AtlaidesISN, -k);
    // Two matches are the source and its copy, which also carries over the original's date and
    // entry user.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_ATLAID WHERE GNOS='Kaste' AND FLAG=2 AND PRECSKAIT=10 AND "
                       "IEVKODS='PETERIS' AND DATUMS='01.02.2024'"),
              2);
    // saving a copy changes the copy, never its source
    paradit(-k);
    rakstit("edGNOS", "Kaste 2");
    karte->findChild<QPushButton*>("btSave")->click();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_ATLAID WHERE ISN=:I", {{"I", k}}), "Kaste");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_ATLAID WHERE GNOS='Kaste 2'"), 1);
}

} // namespace
