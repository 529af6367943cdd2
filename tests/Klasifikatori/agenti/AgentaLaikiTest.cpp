/*
 * Covers an agent's busy times and goods lists, first as stored text and then through the edit
 * card. A busy time is one line of day or date and hours, each ended by a bar, while goods are
 * keys that each stand between bars. The card tests commit their rows, drive the card's handlers
 * and read N_AGENTS back by SQL. The busy-time buttons write at once, and the goods lists are
 * checked after SaglabatN_PRGRUPClick.
 */
#include "Klasifikatori/agenti/AgentiDati.h"
#include "Klasifikatori/agenti/N_agentsEditForm.h"
#include "common/data/Accessors.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using AgentaLaikiTest = BibliotekasVide;

TEST(AgentaLaiki, EntriesAndTheirRows) {
    // A true flag puts VISI in place of the value beside it, so the empty date and the hours given
    // here are ignored.
    EXPECT_EQ(NestradaDatumaIeraksts(true, {}, true, "9:00", "15:00"), "VISI|VISI|\n");
    EXPECT_EQ(NestradaDatumaIeraksts(false, QDate(2024, 3, 5), false, "9:00", "15:00"),
              "05.03.2024|9:00-15:00|\n");
    // The weekday goes in as a zero-based index and is stored from 1: index 1 gives code 2, shown
    // as Otrdiena.
    EXPECT_EQ(NestradaDienasIeraksts(false, 1, false, "8:00", "12:00"), "2|8:00-12:00|\n");
    EXPECT_EQ(NestradaDatumuRindas("VISI|VISI|\n05.03.2024| 9:00-15:00 |\n"),
              QStringList({"    VISI   | VISI", "05.03.2024 | 9:00-15:00"}));
    EXPECT_EQ(NestradaDienuRindas("2|8:00-12:00|\n9|VISI|\nVISI|VISI|\n"),
              QStringList({"Otrdiena   | 8:00-12:00", "   VISAS   | VISI", "   VISAS   | VISI"}));
    // only the first of two equal entries goes; a code outside 1..7 is looked for as VISI
    EXPECT_EQ(NestradaDzestDienu("2|8:00-12:00|\n2|8:00-12:00|\n", "Otrdiena   | 8:00-12:00"),
              "2|8:00-12:00|\n");
    // The row reads VISAS, so the entry looked for is "VISI|VISI|"; the stored "9|VISI|" does not
    // match it and stays.
    EXPECT_EQ(NestradaDzestDienu("9|VISI|\n", "   VISAS   | VISI"), "9|VISI|\n");
    EXPECT_EQ(NestradaDzestDatumu("VISI|VISI|\n", "    VISI   | VISI"), "");
    // Empty pieces and pieces that are not numbers are skipped, and the order of the keys is kept.
    EXPECT_EQ(PrecuSarakstaAtslegas("|12||x||40|"), QList<qint64>({12, 40}));
}

TEST_F(AgentaLaikiTest, BusyTimesWriteOnlyTheirColumnAndWorksKeepTheirOrder) {
    const int p1 = prece(), p2 = prece(), p3 = prece();
    // The name holds a bar itself, the character that separates keys in DARBU_LIST, and must still
    // reach the list row whole.
    izpildit("UPDATE N_KLPREC SET GNOS = 'Urbis | liels' WHERE ISN = :I", {{"I", p1}});
    const int a = ievietot("INSERT INTO N_AGENTS (GNOS, DARBU_LIST) VALUES ('Anna', :D)",
                           {{"D", PrecuSarakstaTeksts({p1, p2, p3})}});
    commit();
    Tn_agentsEdit k(nullptr, d);
    k.AgentaISN = a;
    k.FormShow();
    EXPECT_TRUE(k.shDarbiList->item(0)->text().startsWith("  1 Urbis | liels"));

    // an unsaved name change is not posted with the busy time
    static_cast<QLineEdit*>(k.Lauki.value("GNOS"))->setText("Nesaglabāts");
    k.cmbNedelasDienas->setCurrentIndex(1);
    k.cmbNedLaiksNo->setCurrentText("8:00");
    k.cmbNedLaiksLidz->setCurrentText("12:00");
    k.btAddNedelaClick();
    k.btAddNedelaClick();
    k.chkVisiDatumi->setChecked(true);
    k.chkVisiLaiki->setChecked(true);
    k.btAddDatumsClick();
    // Undoes whatever is still uncommitted, so the query below finds only what the button handlers
    // committed themselves. The same weekday entry added twice is stored twice.
    c().shared().rollbackRetaining();
    EXPECT_EQ(
        db::scalar<QString>(c(),
                            "SELECT GNOS || '/' || NESTRADA_DIENAS || NESTRADA_DATUMS FROM N_AGENTS WHERE "
                            "ISN = :I",
                            {{"I", a}}),
        "Anna/2|8:00-12:00|\n2|8:00-12:00|\nVISI|VISI|\n");
    k.lstBloketNedela->setCurrentRow(1);
    k.btDeleteNedelaClick();
    EXPECT_EQ(k.lstBloketNedela->count(), 1);

    // the second work goes; the save stores the rest in their order
    k.shDarbiList->setCurrentRow(1);
    k.btDelDarbsClick();
    k.shInstrrumentiList->setCurrentRow(-1);
    k.btDelInstrumentsClick();
    EXPECT_EQ(zinas.shown, QStringList{"Nav datu, ko dzēst !!!"});
    k.SaglabatN_PRGRUPClick();
    c().shared().rollbackRetaining();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT DARBU_LIST FROM N_AGENTS WHERE ISN = :I", {{"I", a}}),
              PrecuSarakstaTeksts({p1, p3}));
    k.FormShow();
    // The number is the position in the list, not part of the stored data: with p2 gone, p3 moves
    // from 3 to 2.
    EXPECT_TRUE(k.shDarbiList->item(1)->text().startsWith("  2 P"));

    // without the edit right the busy-time buttons stay off
    d.LietotajaVards = "ANNA";
    k.FormShow();
    EXPECT_FALSE(k.btAddDatums->isEnabled());
    // Calling the handler directly gets past the disabled button, so the handler itself must
    // refuse to write.
    k.btAddDatumsClick();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT NESTRADA_DATUMS FROM N_AGENTS WHERE ISN = :I", {{"I", a}}),
              "VISI|VISI|\n");
}

namespace {
// The opener is a plain function and cannot capture the test's local form, so the form reaches it
// through this pointer.
ui::Form* precuIzvele = nullptr;
QWidget* precuIzvelesLogs(Window w, QWidget*) {
    return w == Window("n_klprec") ? precuIzvele : nullptr;
}
} // namespace

TEST_F(AgentaLaikiTest, EquipmentAndWorksChosenInTheGoodsWindow) {
    const int p1 = prece(), p2 = prece();
    izpildit("UPDATE N_KLPREC SET GNOS = 'Kāpnes' WHERE ISN = :I", {{"I", p1}});
    const int a = ievietot("INSERT INTO N_AGENTS (GNOS, DARBU_LIST) VALUES ('Anna', :D)",
                           {{"D", PrecuSarakstaTeksts({p2})}});
    commit();
    ui::Form izvele(nullptr, QStringLiteral("n_klprec"));
    precuIzvele = &izvele;
    SetWindowOpener(precuIzvelesLogs);
    ui::ScriptedModal modal;
    // Builds the answer of a user who picks key k: the key travels back as a property of the
    // dialog, and Accepted makes it count.
    const auto izveleties = [](int k) {
        return [k](QDialog& d) {
            d.setProperty(PickedKeyProperty, k);
            return int(QDialog::Accepted);
        };
    };
    Tn_agentsEdit k(nullptr, d);
    k.AgentaISN = a;
    k.FormShow();
    ASSERT_TRUE(k.btAddInstruments->isEnabled());
    ASSERT_TRUE(k.btAddDarbs->isEnabled());
    // an open goods window comes back as the picker
    izvele.show();
    modal.answers.push_back([&](QDialog& d) {
        EXPECT_FALSE(d.isVisible());
        return izveleties(p1)(d);
    });
    k.btAddInstruments->click();
    modal.answers.push_back(izveleties(p1));
    k.btAddDarbs->click();
    // closed without a choice: nothing added
    modal.answers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    k.btAddDarbs->click();
    EXPECT_EQ(modal.ran, QStringList({"n_klprec", "n_klprec", "n_klprec"}));
    ASSERT_EQ(k.shInstrrumentiList->count(), 1);
    EXPECT_TRUE(k.shInstrrumentiList->item(0)->text().startsWith("Kāpnes   "));
    ASSERT_EQ(k.shDarbiList->count(), 2);
    EXPECT_TRUE(k.shDarbiList->item(1)->text().startsWith("  2 Kāpnes   "));
    k.SaglabatN_PRGRUPClick();
    // The same goods may stand in both lists, and a new work goes to the end: p2 was there first,
    // so DARBU_LIST becomes p2, p1.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PRECE_LIST || '/' || DARBU_LIST FROM N_AGENTS WHERE ISN = :I",
                                  {{"I", a}}),
              PrecuSarakstaTeksts({p1}) + "/" + PrecuSarakstaTeksts({p2, p1}));
    // The picker form is a local of this test, so the opener and the pointer are cleared before it
    // is destroyed.
    SetWindowOpener(nullptr);
    precuIzvele = nullptr;
}
