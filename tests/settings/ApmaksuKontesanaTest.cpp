/*
 * Drives the payment accounts panel through its buttons and fields and checks the grid, the button
 * states, the messages and the stored row. The panel is either at rest, with new and edit enabled,
 * or in edit, with save alone enabled; a successful save or Atcelt brings it back to rest, while a
 * refused save leaves it in edit.
 */
#include "settings/ApmaksuKontesana.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

class ApmaksuKontesanaTest : public BibliotekasVide {
protected:
    // Collects the messages in shown instead of waiting for a person. The list grows through a
    // test, so the second refusal below is expected to bring its size to 2.
    ui::ScriptedMessages zinas;
    bool pogas(bool jauns, bool labot, bool saglabat, TApmaksuKontesana& p) {
        return p.btJauns->isEnabled() == jauns && p.btLabot->isEnabled() == labot &&
               p.btSaglabat->isEnabled() == saglabat;
    }
};

TEST_F(ApmaksuKontesanaTest, NewRowSavedWithItsAccountsAndCursorOnIt) {
    ievietot(QStringLiteral("INSERT INTO O_APMKONTI (NOSAUKUMS, ISNODALA) VALUES ('Banka', 1)"));
    TApmaksuKontesana p(c(), testlib::administrators());
    p.Atvert();
    // Counted before the new row: as grid rows start from 0, this number is also the index of the
    // row added last.
    const int rindas = p.rezgis->rowCount();
    EXPECT_TRUE(pogas(true, true, false, p));
    p.rezgis->setCurrentCell(0, 0);

    p.btJauns->click();
    EXPECT_TRUE(pogas(false, false, true, p));
    EXPECT_EQ(p.cbNodala->currentData().toInt(), 1);
    p.edNosaukums->setText(QStringLiteral("Karte"));
    p.teksti["SANEMTS_D"]->setText(QStringLiteral("5310"));
    p.btSaglabat->click();

    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
    EXPECT_FALSE(p.Labo());
    EXPECT_TRUE(pogas(true, true, false, p));
    // Has to stop the test on a mismatch, because item() gives a null pointer for a row that does
    // not exist.
    ASSERT_EQ(p.rezgis->rowCount(), rindas + 1);
    EXPECT_EQ(p.rezgis->currentRow(), rindas); // the saved row, last in key order
    EXPECT_EQ(p.rezgis->item(rindas, 1)->text(), QStringLiteral("Karte"));
    EXPECT_EQ(p.rezgis->item(rindas, 3)->text(), QStringLiteral("5310"));
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT ISNODALA FROM O_APMKONTI WHERE ISN = :I"),
                       {{"I", p.TekosaAtslega()}}),
              1);
}

TEST_F(ApmaksuKontesanaTest, RefusedOrFailedSaveKeepsTheRowInEdit) {
    ievietot(QStringLiteral("INSERT INTO O_APMKONTI (NOSAUKUMS, ISNODALA) VALUES ('Banka', 1)"));
    TApmaksuKontesana p(c(), testlib::administrators());
    p.Atvert();
    p.rezgis->setCurrentCell(0, 0);
    const int atslega = p.TekosaAtslega();

    p.btJauns->click();
    p.btSaglabat->click();
    EXPECT_EQ(zinas.shown, QStringList{QStringLiteral("Nav ievadīts apmaksas nosaukums !!!")});
    EXPECT_TRUE(p.Labo());

    // the database refuses the edit: the message shows, the typed values stay
    p.Atcelt();
    // Reached only after Atcelt, since the edit button is disabled during an edit and click() on a
    // disabled button does nothing.
    p.btLabot->click();
    // The field's own limit is raised first; setText would otherwise cut the text to it, and the
    // 51 characters would not reach the database.
    p.teksti["KODS"]->setMaxLength(100);
    p.teksti["KODS"]->setText(QString(51, QLatin1Char('x')));
    p.btSaglabat->click();
    EXPECT_EQ(zinas.shown.size(), 2);
    EXPECT_TRUE(p.Labo());
    EXPECT_EQ(p.teksti["KODS"]->text().size(), 51);
    EXPECT_TRUE(pogas(false, false, true, p));

    // the list getting the focus cancels the change
    p.Atcelt();
    EXPECT_FALSE(p.Labo());
    EXPECT_EQ(p.TekosaAtslega(), atslega);
    EXPECT_TRUE(p.teksti["KODS"]->text().size() < 51);
}

} // namespace
