/*
 * Drives the client group filter and the client list as a clerk would, through their public
 * widgets and click handlers, against a test database. Group ticks are saved under a template
 * name, cleared and brought back from the template; the same ticks then narrow the list when it
 * opens the filter as a modal dialog. The steps build on each other: the ticks left by one block
 * are the input of the next.
 */
#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "Klasifikatori/klienti/KlientuFiltrsForm.h"
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "platform/ui/Modal.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

class KlientuFiltrs : public KlientuVide {
protected:
    void TearDown() override {
        // Both pointers start as null, so a test that stops at an early assertion still tears
        // down. The forms go before the base fixture takes its database away.
        delete filtrs;
        delete saraksts;
        KlientuVide::TearDown();
    }
    // The trailing space makes the whole first word match, so one group's name does not tick
    // another that merely begins with it. Ticks set earlier stay.
    void atzimet(const QString& grupa, bool jaa = true) {
        for (int i = 0; i < filtrs->chkKlientuGrupas->count(); ++i)
            if (filtrs->chkKlientuGrupas->item(i)->text().startsWith(grupa + " "))
                filtrs->chkKlientuGrupas->item(i)->setCheckState(jaa ? Qt::Checked : Qt::Unchecked);
    }
    QStringList atzimetas() {
        QStringList v;
        for (int i = 0; i < filtrs->chkKlientuGrupas->count(); ++i)
            if (filtrs->chkKlientuGrupas->item(i)->checkState() == Qt::Checked)
                v << filtrs->chkKlientuGrupas->item(i)->text().section(' ', 0, 0);
        return v;
    }
    Tn_klientFiltrs* filtrs = nullptr;
    Tn_klientSaraksts* saraksts = nullptr;
};

TEST_F(KlientuFiltrs, SabloniUnSarakstaFiltrs) {
    const int a = ievietot("INSERT INTO N_KLGRUP (GNOS) VALUES ('Aptiekas')");
    const int b = ievietot("INSERT INTO N_KLGRUP (GNOS) VALUES ('Bāri')");
    ievietot("INSERT INTO N_KLIENT (GNOS, ISKLGRUPA, PIRCEJS) VALUES ('Aptieka 1', :G, 'T')", {{"G", a}});
    ievietot("INSERT INTO N_KLIENT (GNOS, ISKLGRUPA, PIRCEJS) VALUES ('Bārs 1', :G, 'T')", {{"G", b}});
    commit();
    filtrs = CreateN_klientFiltrs(nullptr, d);
    filtrs->show();
    // a group added after the filter was created is not offered
    ievietot("INSERT INTO N_KLGRUP (GNOS) VALUES ('Citi')");
    atzimet("Aptiekas");
    filtrs->cmbKlGrupuSabloni->setEditText("Veselība");
    filtrs->btSaglabatSablonaClick();
    atzimet("Bāri");
    filtrs->cmbKlGrupuSabloni->setEditText("Veselība");
    filtrs->btSaglabatSablonaClick(); // the same name again: one template, the newer list
    ASSERT_EQ(filtrs->cmbKlGrupuSabloni->count(), 1);
    // With both ticks cleared, whatever is ticked afterwards can only come from the template.
    atzimet("Aptiekas", false);
    atzimet("Bāri", false);
    filtrs->cmbKlGrupuSabloni->setCurrentIndex(0);
    filtrs->btIezimetNoSablonaClick();
    EXPECT_EQ(atzimetas(), QStringList({"Aptiekas", "Bāri"}));

    filtrs->cmbKlGrupuSabloni->setEditText("");
    filtrs->btSaglabatSablonaClick();
    filtrs->btDzestSablonuClick();
    EXPECT_EQ(zinas.shown, QStringList({"Nav ievadīts šablona nosaukums !!!", "Nav šablona, ko dzēst !!!"}));
    filtrs->cmbKlGrupuSabloni->setEditText("Veselība");
    filtrs->btDzestSablonuClick();
    EXPECT_EQ(filtrs->cmbKlGrupuSabloni->count(), 0);
    filtrs->hide();

    // the list takes the checked groups' keys; "Atcelt filtrus" lifts the filter
    atzimet("Bāri", false);
    EXPECT_EQ(atzimetas(), QStringList({"Aptiekas"}));
    saraksts = CreateN_klientSaraksts(nullptr, d);
    saraksts->show();
    ui::ScriptedModal modals;
    // The scripted answer ticks nothing itself, so the key found below comes from the tick left on
    // the filter above.
    modals.answers.push_back([](QDialog& dlg) {
        dlg.findChild<QPushButton*>("btAtlasit")->click();
        return dlg.result();
    });
    saraksts->findChild<QPushButton*>("btFiltrs")->click();
    EXPECT_EQ(modals.ran, QStringList({"n_klientFiltrs"}));
    EXPECT_EQ(saraksts->AtlasitasGrupas, std::vector<qint64>({a}));
    // Two clients were added, one per group; only 'Aptieka 1' passes the filter.
    EXPECT_EQ(saraksts->MainSql.count(), 1);
    modals.answers.push_back([](QDialog& dlg) {
        dlg.findChild<QPushButton*>("btDzest")->click();
        return dlg.result();
    });
    saraksts->findChild<QPushButton*>("btFiltrs")->click();
    EXPECT_TRUE(saraksts->AtlasitasGrupas.empty());
    EXPECT_GE(saraksts->MainSql.count(), 2);
}

} // namespace
