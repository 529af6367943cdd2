/*
 * Tests two dialogs that edit list-like text fields of the client row: prices by department and
 * additional bank accounts. Both work on the row that rediget() opens in the shared data module,
 * and lauks() reads the field back before anything is posted. The text formats are checked by
 * exact comparison. The price test goes further, posting the row and calculating sale prices from
 * the stored entries.
 */
#include "Klasifikatori/klienti/NodalasCenasForm.h"
#include "Klasifikatori/klienti/PapildkontiForm.h"
#include "common/aprekini/KlprecInfo.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

class KlientaRindasDialogi : public KlientuVide {
protected:
    // Both dialogs work on the client data module, so they are deleted before the base class
    // deletes it.
    void TearDown() override {
        delete GetNodalasCenas(nullptr, d);
        delete GetPapildkonti(nullptr, d);
        KlientuVide::TearDown();
    }
    // The client row as the card holds it while open.
    void rediget(int klients) {
        if (!n_klientDati) n_klientDati = new Tn_klientDati(c());
        n_klientDati->AtvertKlientu(klients);
        if (!n_klientDati->EditN_KLIENT.editing()) n_klientDati->EditN_KLIENT.edit();
    }
    // Reads the row held in memory, so it shows changes not yet in the database.
    QString lauks(const char* k) {
        return n_klientDati->EditN_KLIENT.field(QString::fromLatin1(k)).asString();
    }
};

// NODALAS_CENAS holds pairs of department key and price number, with a bar after each value:
// "3|2|5|16|" is department 3 with price 2 and department 5 with price 16.
TEST_F(KlientaRindasDialogi, NodaluCenasTurpUnAtpakal) {
    EXPECT_EQ(NolasitNodaluCenas("3|2|5|16|"), (QList<NodalasCena>{{3, 2}, {5, 16}}));
    EXPECT_EQ(RakstitNodaluCenas({{3, 2}, {5, 16}}), "3|2|5|16|");
    EXPECT_TRUE(NolasitNodaluCenas("").isEmpty());

    // The argument is the department's own price number, used when the client has no entry for it.
    const int n1 = nodala(1), n2 = nodala(1);
    izpildit("UPDATE N_DEPART SET GNOS=:G WHERE ISN=:I",
             {{"G", QStringLiteral("Ļoti gara nodaļas nosaukuma rinda, kas pārsniedz 45 zīmes")}, {"I", n1}});
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, NODALAS_CENAS) VALUES ('K', :N)",
                           {{"N", QStringLiteral("%1|2|%2|16|").arg(n1).arg(n2)}});
    commit();
    rediget(k);
    // This d hides the fixture's d, which is why this->d is written from here on.
    TNodalasCenas* d = GetNodalasCenas(nullptr, this->d);
    d->show();
    ASSERT_EQ(d->lstNodalasCenas->count(), 2);
    // The name is cut to 45 characters, and the separator " | " brings the compared part to 48.
    EXPECT_EQ(d->lstNodalasCenas->item(0)->text().left(48),
              QStringLiteral("Ļoti gara nodaļas nosaukuma rinda, kas pārsni | "));
    EXPECT_EQ(d->cmbCenasNr->count(), 16);
    d->btClose->click();
    EXPECT_EQ(lauks("NODALAS_CENAS"), QStringLiteral("%1|2|%2|16|").arg(n1).arg(n2)); // unchanged

    // a department added twice gives a second entry; the last price name is number 16
    d->show();
    d->btDzest->click(); // nothing chosen: nothing goes
    EXPECT_EQ(d->lstNodalasCenas->count(), 2);
    d->cmbNodalas->setCurrentIndex(d->cmbNodalas->findData(n2));
    // Index 0 is price number 1. The list is now n1 with 2, n2 with 16 and n2 with 1; deleting row
    // 1 takes the older n2 entry and leaves n1|2|n2|1|.
    d->cmbCenasNr->setCurrentIndex(0);
    d->btAddClick();
    d->lstNodalasCenas->setCurrentRow(1);
    d->btDzestClick();
    d->btClose->click();
    EXPECT_EQ(lauks("NODALAS_CENAS"), QStringLiteral("%1|2|%2|1|").arg(n1).arg(n2));
    d->show();
    d->cmbNodalas->setCurrentIndex(-1);
    d->btAddClick();
    EXPECT_EQ(zinas.shown.value(0), "Nav ievadīta nodaļa/noliktava !!!");
    d->reject();

    // the stored entries decide the price number the sale price takes
    n_klientDati->EditN_KLIENT.post();
    commit();
    const int p =
        ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, PARDCENA1, PARDCENA2, PARDCENA16) VALUES ('P', 1, "
                 "10, 20, 160)");
    const int n3 = nodala(16);
    commit();
    auto cena = [&](int nod) {
        TN_KlprecInfo i(c(), this->d, this->d, p);
        i.ISKLIENT = k;
        i.KLIENTNODALAFLAG = 1;
        i.ISNODALA = nod;
        return i.Cena();
    };
    // The department's own number 1 would give 10, so 20 proves that the client's entry goes
    // first.
    EXPECT_DOUBLE_EQ(cena(n1), 20); // the client's entry for the department
    EXPECT_DOUBLE_EQ(cena(n2), 10);
    EXPECT_DOUBLE_EQ(cena(n3), 160); // no entry: the department's own number
    // closing while the row is not being edited writes nothing
    d->show();
    d->lstNodalasCenas->clear();
    d->btClose->click();
    EXPECT_EQ(lauks("NODALAS_CENAS"), QStringLiteral("%1|2|%2|1|").arg(n1).arg(n2));
}

// PAPILDKONTI holds entries written as |bank key:account|, one straight after another, so two bars
// meet between neighbours.
TEST_F(KlientaRindasDialogi, PapildusKonti) {
    const int b = ievietot("INSERT INTO N_BANKA (GNOS) VALUES ('Luminor')");
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('K')");
    commit();
    rediget(k);
    TPapildkonti* d = GetPapildkonti(nullptr, this->d);
    d->show();
    EXPECT_EQ(d->shKontiList->count(), 0);
    d->cmbN_BANKA->setCurrentIndex(d->cmbN_BANKA->findData(b));
    d->btPievienotAdresiClick();
    EXPECT_EQ(zinas.shown.value(0), "Nav ievadīts konts !!!");
    for (const char* konts : {"LV01AAAA", "LV02|X", "LV03:Y", "LV01AAAA"}) {
        // The bank is chosen anew each round, so the test does not depend on what an addition
        // leaves in the box.
        d->cmbN_BANKA->setCurrentIndex(d->cmbN_BANKA->findData(b));
        d->edKonts->setText(konts);
        d->btPievienotAdresiClick();
    }
    // "|" and ":" would break the list: refused with a message
    EXPECT_EQ(zinas.shown.size(), 3);
    EXPECT_EQ(lauks("PAPILDKONTI"), QStringLiteral("|%1:LV01AAAA||%1:LV01AAAA|").arg(b));
    ASSERT_EQ(d->shKontiList->count(), 2);
    // A negative width pads on the right: the bank name to 30 characters, the account to 15.
    EXPECT_EQ(d->shKontiList->item(0)->text(),
              QStringLiteral("%1 | %2").arg("Luminor", -30).arg("LV01AAAA", -15));
    // the same account twice: only the chosen line's entry goes
    d->shKontiList->setCurrentRow(1);
    d->btDzestAdresiClick();
    EXPECT_EQ(lauks("PAPILDKONTI"), QStringLiteral("|%1:LV01AAAA|").arg(b));
    d->shKontiList->setCurrentRow(0);
    d->btDzestAdresiClick();
    EXPECT_EQ(lauks("PAPILDKONTI"), "");
    EXPECT_EQ(d->shKontiList->count(), 0);
    d->btDzestAdresiClick();
    EXPECT_EQ(zinas.shown.value(zinas.shown.size() - 1), "Nav datu, ko dzēst !!!");
    // an entry naming no bank is still listed, and others keep their form when it goes
    n_klientDati->EditN_KLIENT.field(u"PAPILDKONTI").setValue(QStringLiteral("|x:A1||%1:B2|").arg(b));
    d->IeladetKontus();
    ASSERT_EQ(d->shKontiList->count(), 2);
    EXPECT_TRUE(d->shKontiList->item(0)->text().startsWith(QString(30, ' ') + " | A1"));
    d->shKontiList->setCurrentRow(0);
    d->btDzestAdresiClick();
    EXPECT_EQ(lauks("PAPILDKONTI"), QStringLiteral("|%1:B2|").arg(b));
    d->reject();
}

} // namespace
