/*
 * Drives the Mirdex group window against a test database and list files in a temporary folder. A
 * load turns the file's lines into groups, the picker and the price cell give a group its goods
 * and price, and a save writes the waybill lines of the mapped groups. A second window then shows
 * what outlives the first, and the last steps try a missing file and one that is too large.
 */
#include "documents/sanemsana/NoMirdexGrupa.h"
#include "common/data/MainFormDati.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileLimits.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include "tests/testlib/OuterFiles.h"
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>

namespace {

class NoMirdexGrupaLogs : public SanemsanaVide {
protected:
    void SetUp() override {
        SanemsanaVide::SetUp();
        aktuRakstitajs();
        d.AtskaisuKatalogs = mape.path();
    }
    ui::ScriptedModal modali;
};

// Carries the goods number into the scripted dialog answer, which runs later, inside
// IzveletiesPreci().
int nmgIzvele = 0;

TEST_F(NoMirdexGrupaLogs, GroupsMappedByPickerKeptInTheListFileAndSaved) {
    const int h = galva("G1", QDate(2026, 12, 10));
    commit();
    const QString fails = mape.filePath("G.BAR");
    {
        QFile f(fails);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Telefoni and telefoni differ in case only and make one group, so three lines give two
        // rows: Telefoni, then Kabeļi.
        f.write(core::toCp1257(u"1,A,SN1,1,Telefoni\r\n2,A,SN2,2,telefoni\r\n3,A,K1,1,Kabeļi\r\n"));
    }
    nmgIzvele = preceX;
    SetWindowOpener([](Window w, QWidget* o) -> QWidget* {
        if (w != Window("n_klprec")) return nullptr;
        static QPointer<ui::Form> f;
        // The QPointer turns null when the form is destroyed, so the next call builds a new one
        // instead of returning a dead pointer.
        if (!f) f = new ui::Form(o, "n_klprec");
        return f;
    });
    modali.answers.push_back([](QDialog& dlg) {
        dlg.setProperty(PickedKeyProperty, nmgIzvele);
        return int(QDialog::Accepted);
    });
    auto* w = new TNoMirdexGrupa(nullptr, d);
    w->Sagatavot(c(), h);
    w->edMirdex->setText(fails);
    ASSERT_TRUE(w->btIelasitGrupasClick());
    ASSERT_EQ(w->grdGrupas->rowCount(), 2);
    EXPECT_EQ(w->grdGrupas->item(1, 0)->text(), QString::fromUtf8("Kabeļi"));
    w->grdGrupas->setCurrentCell(0, 2);
    w->IzveletiesPreci();
    w->grdGrupas->item(0, 1)->setText("7,5");
    EXPECT_EQ(w->grdGrupas->item(0, 2)->text(), "P");
    delete w;

    // the mapping is read back from the list file by a new window, and the file path from the registry
    w = new TNoMirdexGrupa(nullptr, d);
    w->Sagatavot(c(), h);
    EXPECT_EQ(w->edMirdex->text(), fails);
    ASSERT_EQ(w->Grupas().size(), 2u);
    EXPECT_EQ(w->Grupas()[0].prece, preceX);
    EXPECT_EQ(w->Grupas()[0].cena, 7.5);
    ASSERT_TRUE(w->btSaveClick());
    EXPECT_EQ(w->Rindas, 2);
    // Both Telefoni lines take the group's 7,5; Kabeļi has no goods chosen and writes nothing,
    // hence 2 and not 3.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H AND CENA = 7.5", {{"H", h}}), 2);
    EXPECT_EQ(zinas.shown.last(), QString::fromUtf8("Dati saglabāti !!!"));
    // a save empties the list: a second one writes nothing
    EXPECT_EQ(w->grdGrupas->rowCount(), 0);
    ASSERT_TRUE(w->btSaveClick());
    EXPECT_EQ(w->Rindas, 0);
    w->edMirdex->setText(mape.filePath("NAV.BAR"));
    EXPECT_FALSE(w->btIelasitGrupasClick());
    EXPECT_EQ(zinas.shown.last(), "Fails nav atrasts !!!");
    // a file over its limit is refused by its size, unread
    const QString liels = mape.filePath("LIELS.BAR");
    // One byte over the limit, which still prints as 32.0 MB in the message.
    ASSERT_TRUE(testlib::sparseFile(liels, core::outerFileLimit(core::OuterFile::Mirdex).maxBytes + 1,
                                    "00001,X,1,K\n"));
    w->edMirdex->setText(liels);
    EXPECT_FALSE(w->btIelasitGrupasClick());
    // The list is as empty as at the second save above, which returned true, but with this path
    // the save fails as well.
    EXPECT_FALSE(w->btSaveClick());
    EXPECT_EQ(zinas.shown.last(),
              QString::fromUtf8(
                  "Fails LIELS.BAR ir par lielu (32.0 MB): Mirdex fails nevar būt lielāks par 32 MB !!!"));
    EXPECT_EQ(w->grdGrupas->rowCount(), 0);
    delete w;
}

} // namespace
