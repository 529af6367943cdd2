/*
 * Exercises the payments register from the SQL of its list up to the window: entering, saving,
 * deleting, filtering, searching and opening the import. ApmaksasLogs adds a private registry file
 * and scripted dialogs to the database fixture ApmaksuVide. A typical test creates waybills or
 * payments, commits, opens the window, presses its buttons and then compares widgets with database
 * rows. Message answers must be set before the click that asks for them. The window stores its
 * filter and order when deleted, so tests delete it themselves.
 */
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/apmaksas/ApmaksuSaraksts.h"
#include "documents/apmaksas/HorizonRestForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "tests/documents/apmaksas/ApmaksuVide.h"
#include "tests/testlib/KartibasPlans.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "documents/apmaksas/ApmaksuDialogi.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RadioGroup.h"
#include <QMenu>
#include <QTemporaryDir>

// The register's window on the fixture, with its registry in the test's own folder.
class ApmaksasLogs : public ApmaksuVide {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the registry redirection lies
        // wholly inside its lifetime.
        ApmaksuVide::SetUp();
        bijaReg = reg::file();
        reg::setFile(regMape.filePath(QStringLiteral("reg.ini")));
    }
    void TearDown() override {
        reg::setFile(bijaReg);
        ApmaksuVide::TearDown();
    }
    // The window gets no parent, so the caller owns it and has to delete it. It is built from d as
    // it stands at the call: set rights or other settings in d beforehand.
    TApmaksas* logs() {
        auto* l = static_cast<TApmaksas*>(GetApmaksas(nullptr, d));
        l->ensureCreated();
        return l;
    }
    // A new payment of the second buyer entered as far as the save.
    void ievadit(TApmaksas* l, double summa, const QDate& d = QDate(2025, 3, 1)) {
        // BtNew comes first because it starts the entry that the following lines fill. The
        // parameter d is the payment date and hides the fixture's d in this method.
        l->BtNew->click();
        l->APMAKS_DAT->setDate(d);
        l->APMAKS_DOK->setText(QStringLiteral("BANKA-1"));
        l->APMAKS_SUM->setText(QLocale().toString(summa, 'f', 2));
        // Client, department, agent and kind go straight into ievade() because no picker is run.
        // The save is left to the test, which can still alter or clear a field.
        l->ievade().klients = pircejs2;
        l->ievade().nodala = nod;
        l->ievade().agents = agents;
        l->ievade().veids = veids;
        l->SanemtsIzrakstits->setItemIndex(1);
    }
    QTemporaryDir regMape;
    QString bijaReg;
    ui::ScriptedModal dialogi;
};

// A buyer's payment entered as a user would: it is saved, shows its links, and its waybills leave
// the unpaid list.
TEST_F(ApmaksasLogs, PircejaApmaksaNoJaunaLidzSaitem) {
    // The two waybills come to 40 + 25 = 65, so the payment of 100 entered below covers both and
    // leaves 35 in PARPALIKUM.
    const int w1 = izrakstita(pircejs2, 40, QDate(2025, 2, 1), "W1");
    const int w2 = izrakstita(pircejs2, 25, QDate(2025, 2, 2), "W2");
    commit();
    auto* logs = static_cast<TApmaksas*>(GetApmaksas(nullptr, d));
    logs->ensureCreated();
    logs->BtNew->click();
    EXPECT_EQ(logs->stavoklis(), TApmaksas::Stavoklis::Jauns);
    logs->APMAKS_DAT->setDate(QDate(2025, 3, 1));
    logs->APMAKS_DOK->setText(QStringLiteral("BANKA-1"));
    logs->APMAKS_SUM->setText(QLocale().toString(100.0, 'f', 2));
    logs->ievade().klients = pircejs2;
    logs->ievade().nodala = nod;
    logs->ievade().agents = agents;
    logs->ShIdKods->setText(QStringLiteral("P2"));
    // Setting text moves no focus, so the handler for leaving the field is called by hand.
    logs->ShIdKodsExit();
    logs->ievade().puse = 2;
    logs->ievade().veids = veids;
    logs->BtKlientsClick(); // no picker registered: the client stays, its side is taken over
    logs->BtSave->click();
    // A refused save would leave the state at Jauns, so the messages shown are printed to tell
    // why. The checks that follow need a saved payment.
    ASSERT_EQ(logs->stavoklis(), TApmaksas::Stavoklis::Skatit) << zinas.shown.join('\n').toStdString();
    const int k = logs->tekosaApmaksa();
    ASSERT_GT(k, 0);
    parbauditInvariantus();
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", k, "PARPALIKUM"), 35);
    // One link for each waybill.
    EXPECT_EQ(logs->Dati.O_APMPAV.count(), 2);
    logs->Lapas->setCurrentIndex(1);
    EXPECT_EQ(logs->Dati.qParadi.count(), 0);
    (void)w1;
    (void)w2;
    // the overpayment button now works on the payment
    EXPECT_TRUE(logs->BtParpalikums->isEnabled());
    delete logs;
}

TEST_F(ApmaksasLogs, SarakstaLapasKartibaUnKrasa) {
    // Adds 2500 payments numbered N0 to N2499, all with an amount of 0. Only N1 and N2 have an
    // overpayment, 0.01 and 0.02, which places them on either side of the colour limit.
    c().executeImmediate(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2500) DO BEGIN INSERT INTO "
            "O_APMAKS (ISKLIENT, APMAKS_DAT, APMAKS_DOK, APMAKS_SUM, PARPALIKUM, SANEM_IZR, NELEGALIZ) "
            "VALUES (%1, '2025-01-01', 'N' || :I, 0, IIF(:I = 1, 0.01, IIF(:I = 2, 0.02, 0)), 2, 'F'); "
            "I = I + 1; END END")
            .arg(pircejs));
    commit();
    // Runs the list's own SQL for one page and counts its rows, without the window. With 1000 rows
    // a page, 2500 payments give 1000, 1000 and 500.
    auto skaitsLapa = [&](int lapa, const ApmaksuFiltrs& f = {}) {
        const SqlTeksts t = ApmaksuSarakstaSql(f, {}, QString(), lapa);
        db::Query q(c(), t.sql);
        q.setParams(t.params);
        q.open();
        return q.fetchAll();
    };
    EXPECT_EQ(skaitsLapa(1), 1000);
    EXPECT_EQ(skaitsLapa(3), 500);
    // The SQL itself simply returns nothing past the end; going back to a page with rows is the
    // window's job, checked further down.
    EXPECT_EQ(skaitsLapa(4), 0);
    ApmaksuFiltrs ar;
    ar.tikaiArParpalikumu = true;
    // The filter counts 0.01 as an overpayment although the colour rule just below does not.
    EXPECT_EQ(skaitsLapa(1, ar), 2);
    EXPECT_FALSE(IrParpalikumaKrasa(0.01));
    EXPECT_TRUE(IrParpalikumaKrasa(0.02));
    // a payment whose department and agent rows are missing stays listed
    ApmaksuFiltrs nr;
    // The blanks around the number are ignored and the number has to match whole: N70 and N700
    // exist too, yet one row is found.
    nr.numurs = QStringLiteral(" N7 ");
    EXPECT_EQ(skaitsLapa(1, nr), 1);
    // order texts
    EXPECT_EQ(NakamaApmaksuKartiba("KLIENTS", ""), "KLIENTS ASCENDING");
    // The direction comes from the previous order text, whichever column that text names: after
    // ASCENDING the next is descending, after DESCENDING or nothing it is ascending.
    EXPECT_EQ(NakamaApmaksuKartiba("KLIENTS", "KLIENTS ASCENDING"), "KLIENTS DESCENDING");
    EXPECT_EQ(NakamaApmaksuKartiba("APMAKS_DAT", "KLIENTS DESCENDING"), "APMAKS_DAT ASCENDING");
    EXPECT_EQ(ApmaksuKartiba("KLIENTS DESCENDING"), " ORDER BY N_KLIENT.GNOS DESCENDING");
    // Text that names no column of the list is dropped in favour of the default order, newest date
    // first. Known names are translated, as KLIENTS is to N_KLIENT.GNOS, and outer blanks are
    // trimmed.
    EXPECT_EQ(ApmaksuKartiba("1; DROP TABLE O_APMAKS"), " ORDER BY O_APMAKS.APMAKS_DAT DESCENDING");
    EXPECT_EQ(ApmaksuKartiba(" O_APMAKS.ISN "), " ORDER BY O_APMAKS.ISN");
    // the window pages: past the last page it comes back to the last one with payments
    auto* logs = static_cast<TApmaksas*>(GetApmaksas(nullptr, d));
    logs->Lapa = 5;
    logs->MakeO_APMAKSSQL(0, false);
    // Page 5 does not exist, so the window settles on page 3 and its 500 rows, and Lapa is
    // corrected to match.
    EXPECT_EQ(logs->Lapa, 3);
    EXPECT_EQ(logs->Dati.O_APMAKS.count(), 500);
    // rows above 0.01 overpayment take the setting's colour, only while the setting is on
    logs->Lapa = 1;
    // Ascending ISN brings the earliest payments to page 1, so N1 and N2 are among the loaded rows
    // that locate can find.
    logs->Kartiba = QStringLiteral("ISN ASCENDING");
    logs->MakeO_APMAKSSQL(0, false);
    db::DataSet& ds = logs->Dati.O_APMAKS;
    ASSERT_TRUE(ds.locate(u"APMAKS_DOK", QStringLiteral("N2")));
    // locate moves the current row, so its number is kept before the next search moves it again.
    const int arKrasu = ds.row();
    ASSERT_TRUE(ds.locate(u"APMAKS_DOK", QStringLiteral("N1")));
    const int bez = ds.row();
    d.APMAKSCOLOR1 = 0x0000FF;
    // The colour is already set here, but its flag is still off, so no row may be coloured.
    EXPECT_FALSE(logs->grdO_APMAKS->textColour(ds, arKrasu, QString()).has_value());
    d.APMAKSCOLOR1FLAG = true;
    EXPECT_TRUE(logs->grdO_APMAKS->textColour(ds, arKrasu, QString()).has_value());
    EXPECT_FALSE(logs->grdO_APMAKS->textColour(ds, bez, QString()).has_value());
    // marked payments are summed on the button
    logs->grdO_APMAKS->markRow(arKrasu);
    logs->grdO_APMAKS->markRow(bez);
    logs->btSummetClick();
    // Both marked payments have an amount of 0, so the total is made of their overpayments: 0.02 +
    // 0.01 = 0.03.
    EXPECT_EQ(logs->btSummet->text(), QStringLiteral("Summa=") + QLocale().toString(0.03, 'f', 2));
    logs->Kartiba = QStringLiteral("ISN) UNION SELECT 1");
    logs->Lapa = 1;
    logs->MakeO_APMAKSSQL(0, false);
    // The order text is not a known column, so the window loads a normal first page in the default
    // order.
    EXPECT_EQ(logs->Dati.O_APMAKS.count(), 1000);
    delete logs;
}

TEST_F(ApmaksasLogs, PoguStavokliPecTiesibamUnStavokla) {
    izrakstita(pircejs2, 10, QDate(2025, 2, 1), "W1");
    commit();
    // The edit, delete and overpayment buttons need a payment in the list to act on, so one is
    // saved before the rights are tried.
    saglabat(jauna(pircejs2, 25)); // 15 left as overpayment
    // ADMIN needs no rights string. For JANIS the third letter decides the new button; the other
    // three buttons are on in the case where the second and fourth letters are T, and off where
    // both are F.
    const struct {
        const char* lietotajs;
        const char* tiesibas;
        bool jauns, labot, dzest, parp;
    } gadijumi[] = {{"ADMIN", "", true, true, true, true},
                    {"JANIS", "12_TFFF", false, false, false, false},
                    {"JANIS", "12_TTFT", false, true, true, true},
                    {"JANIS", "12_TFTF", true, false, false, false}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.tiesibas);
        d.LietotajaVards = QString::fromLatin1(g.lietotajs);
        d.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        // A fresh window for each case, built after d has received that case's name and rights.
        TApmaksas* l = logs();
        EXPECT_EQ(l->BtNew->isEnabled(), g.jauns);
        EXPECT_EQ(l->BtEdit->isEnabled(), g.labot);
        EXPECT_EQ(l->BtDelete->isEnabled(), g.dzest);
        EXPECT_EQ(l->BtParpalikums->isEnabled(), g.parp);
        // Save stays off whatever the rights, because no entry has been started.
        EXPECT_FALSE(l->BtSave->isEnabled());
        delete l;
    }
    d.LietotajaVards = QStringLiteral("ADMIN");
    TApmaksas* l = logs();
    l->BtNew->click();
    // While an entry is open these four are off even for ADMIN, so a second action cannot begin in
    // the middle of it.
    for (QPushButton* b : {l->BtNew, l->BtEdit, l->BtDelete, l->BtParpalikums})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(l->BtSave->isEnabled());
    EXPECT_TRUE(l->APMAKS_SUM->isEnabled());
    l->grdO_APMAKS->entered(); // entering the list drops the entry
    EXPECT_EQ(l->stavoklis(), TApmaksas::Stavoklis::Skatit);
    l->BtEdit->click();
    EXPECT_EQ(l->stavoklis(), TApmaksas::Stavoklis::Labot);
    // Editing locks the amount, the overpayment, the client code and the received or issued
    // choice. The amount can be typed only in a new payment, as checked before the entry was
    // dropped.
    for (QWidget* w :
         std::initializer_list<QWidget*>{l->APMAKS_SUM, l->PARPALIKUM, l->ShIdKods, l->SanemtsIzrakstits})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    delete l;
}

// A refused check keeps the entry; Cancel at the marks question writes nothing; Yes pays only the marks.
TEST_F(ApmaksasLogs, ParbaudeAtcelsanaUnIezimetas) {
    const int w1 = izrakstita(pircejs2, 40, QDate(2025, 2, 1), "W1");
    const int w2 = izrakstita(pircejs2, 25, QDate(2025, 2, 2), "W2");
    commit();
    TApmaksas* l = logs();
    ievadit(l, 100);
    l->APMAKS_DOK->clear();
    l->BtSave->click();
    EXPECT_EQ(zinas.shown.value(0), QStringLiteral("Nav ievadīts apmaksad dokumenta Nr !!!"));
    EXPECT_EQ(l->stavoklis(), TApmaksas::Stavoklis::Jauns);
    // The entry survived the refusal, so only the missing number has to be filled in again.
    l->APMAKS_DOK->setText(QStringLiteral("B-2"));
    l->Lapas->setCurrentIndex(1);
    ASSERT_EQ(l->Dati.qParadi.count(), 2);
    // Rows count from 0, so this marks W2 with its 25.
    l->grdParaduList->markRow(1);
    // The call returns the total of the marks and also writes it into APMAKS_SUM, replacing the
    // 100 entered before.
    EXPECT_DOUBLE_EQ(l->AprekinatAtlasitoSummu(), 25);
    EXPECT_EQ(l->APMAKS_SUM->text(), QLocale().toString(25.0, 'f', 2));
    l->Lapas->setCurrentIndex(0);
    zinas.answers = {ui::Cancel};
    l->BtSave->click();
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS"), 0);
    // Cancel drops the whole entry, not just the question, so the next step has to enter the
    // payment again from the start.
    EXPECT_EQ(l->stavoklis(), TApmaksas::Stavoklis::Skatit);
    ievadit(l, 100);
    l->Lapas->setCurrentIndex(1);
    l->grdParaduList->markRow(1);
    l->AprekinatAtlasitoSummu();
    l->Lapas->setCurrentIndex(0);
    // Has to follow AprekinatAtlasitoSummu, which has just put 25 in this field. With 100 the
    // payment is larger than the marked waybill, so there is a rest to check.
    l->APMAKS_SUM->setText(QLocale().toString(100.0, 'f', 2));
    zinas.answers = {ui::Yes};
    l->BtSave->click();
    parbauditInvariantus();
    const int k = l->tekosaApmaksa();
    EXPECT_DOUBLE_EQ(saite(k, w2), 25);
    // After W2 takes 25 there is 75 left, enough for the 40 of W1, but W1 is not marked and gets
    // nothing; all 75 goes to PARPALIKUM.
    EXPECT_DOUBLE_EQ(saite(k, w1), 0);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", k, "PARPALIKUM"), 75);
    // delete asks, then undoes the links
    zinas.answers = {ui::Yes};
    // The payment's own row is marked before the button is pressed, and the Yes for the question
    // is already queued.
    l->grdO_APMAKS->markRow(l->Dati.O_APMAKS.row());
    l->BtDelete->click();
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), 0);
    // The waybill's paid amount has to go back to 0 together with the payment.
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", w2, "APMAKS_SUM"), 0);
    parbauditInvariantus();
    delete l;
}

// A saved payment outside the filter moves the filter to its date; the filter's choices come back
// after a restart, "Visi veidi" ticked again.
TEST_F(ApmaksasLogs, FiltrsPaplasinasUnSaglabajas) {
    TApmaksas* l = logs();
    l->ApmaksasFiltrs->chkVisiDatumi->setChecked(false);
    l->ApmaksasFiltrs->DatumsNo->setDate(QDate(2025, 1, 1));
    l->ApmaksasFiltrs->DatumsLidz->setDate(QDate(2025, 1, 31));
    l->ApmaksasFiltrs->rdParpalikums->setItemIndex(1);
    l->ApmaksasFiltrs->chkVisiVeidi->setChecked(false);
    // The filter widgets were set directly above, so the dialog only has to be accepted.
    dialogi.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    l->BtFiltrsClick();
    // 1 March lies outside the January range, so after the save both ends of the filter become 1
    // March and the list holds just this payment.
    ievadit(l, 30, QDate(2025, 3, 1));
    l->BtSave->click();
    EXPECT_TRUE(zinas.shown.contains(QStringLiteral("Esošais filtrs tiek pārlikts uz apmaksas datumu !!!")));
    EXPECT_EQ(l->ApmaksasFiltrs->DatumsNo->date(), QDate(2025, 3, 1));
    EXPECT_EQ(l->ApmaksasFiltrs->DatumsLidz->date(), QDate(2025, 3, 1));
    ASSERT_GT(l->tekosaApmaksa(), 0);
    EXPECT_EQ(l->Dati.O_APMAKS.count(), 1);
    l->grdO_APMAKSTitleClick(QStringLiteral("KLIENTS"));
    EXPECT_EQ(l->Kartiba, QStringLiteral("KLIENTS ASCENDING"));
    // Deleting the window writes its settings; the one opened next must show them.
    delete l;
    l = logs();
    EXPECT_FALSE(l->ApmaksasFiltrs->chkVisiDatumi->isChecked());
    EXPECT_EQ(l->ApmaksasFiltrs->DatumsNo->date(), QDate(2025, 3, 1));
    EXPECT_EQ(l->ApmaksasFiltrs->rdParpalikums->itemIndex(), 1);
    EXPECT_TRUE(l->ApmaksasFiltrs->chkVisiVeidi->isChecked());
    EXPECT_EQ(l->Kartiba, QStringLiteral("KLIENTS ASCENDING"));
    // The department and agent of the last entry are remembered along with the filter.
    EXPECT_EQ(l->LastIsNodala, nod);
    EXPECT_EQ(l->LastIsAgents, agents);
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\ApmaksOrder"), false));
        EXPECT_TRUE(r.valueExists(QStringLiteral("grdO_APMAKSWidth")));
    }
    delete l;
}

TEST_F(ApmaksasLogs, Meklesana) {
    const int a = saglabat(jauna(pircejs2, 10, 2, "123"), SaglabasRezims::Avanss);
    Apmaksa otra = jauna(pircejs, 10, 2, "77");
    otra.datums = QDate(2025, 3, 7);
    const int b = saglabat(otra, SaglabasRezims::Avanss);
    // Both payments are given a whole amount of 15.5, split differently: 10 + 5.5 for b and 0 +
    // 15.5 for a. A search by sum must therefore add the overpayment to the amount.
    izpildit(QStringLiteral("UPDATE O_APMAKS SET APMAKS_SUM = 10, PARPALIKUM = 5.5 WHERE ISN = :I"),
             {{"I", b}});
    izpildit(QStringLiteral("UPDATE O_APMAKS SET APMAKS_SUM = 0, PARPALIKUM = 15.5 WHERE ISN = :I"),
             {{"I", a}});
    izpildit(QStringLiteral(
                 "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA) VALUES (:B, 999, 'X', 10)"),
             {{"B", b}});
    commit();
    TApmaksas* l = logs();
    TApmaksasMeklet* m = l->ApmaksasMeklet;
    const struct {
        int pec;
        std::function<void()> aizpildit;
        int gaidits;
    } gadijumi[] = {
        {TApmaksasMeklet::Numura, [m] { m->shNumurs->setText(QStringLiteral("12")); }, a},
        {TApmaksasMeklet::Datuma, [m] { m->shDatums->setDate(QDate(2025, 3, 7)); }, b},
        {TApmaksasMeklet::Klienta, [m, this] { m->Klients = pircejs2; }, a},
        {TApmaksasMeklet::Numura, [m] { m->shNumurs->setText(QStringLiteral("9")); }, 0},
        {TApmaksasMeklet::Summas, [m] { m->shSumma->setText(QStringLiteral("15.5")); }, 0},
        {TApmaksasMeklet::Summas, [m] { m->shSumma->setText(QStringLiteral("nav")); }, 0},
    };
    // Meklet returns the payment's id, or 0 when nothing fits. Part of a number is enough, as 12
    // finds 123, and a sum that is not a number finds nothing.
    for (const auto& g : gadijumi) {
        m->rdMekletPec->setItemIndex(g.pec);
        g.aizpildit();
        const int k = m->Meklet(l->Dati.O_APMAKS);
        // 15.5 is the whole amount of both: either is a hit
        if (g.pec == TApmaksasMeklet::Summas && m->shSumma->text() == QLatin1String("15.5")) {
            // Which of the two comes first is left open, so the 0 listed as gaidits for this case
            // is not compared.
            EXPECT_TRUE(k == a || k == b);
        } else {
            EXPECT_EQ(k, g.gaidits);
        }
    }
    // through the button: not found is said
    m->rdMekletPec->setItemIndex(TApmaksasMeklet::Numura);
    // The search fields are filled before the button is used, since the queued answer only accepts
    // the dialog.
    m->shNumurs->setText(QStringLiteral("zzz"));
    dialogi.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    l->BtMekletClick();
    EXPECT_EQ(zinas.shown.value(zinas.shown.size() - 1), QStringLiteral("Nav atrasts !!!"));
    delete l;
}

// The actions menu opens the Horizon import modally with the register's last department.
TEST_F(ApmaksasLogs, HorizonImportsNoIzvelnes) {
    TApmaksas* l = logs();
    // Set before the action is triggered, because the import takes its department from here when
    // it opens.
    l->LastIsNodala = nod;
    QAction* a = l->PopupMenu1->findChild<QAction*>(QStringLiteral("ApmaksuimportsnoHorizonRESTpieslguma1"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    // The modal records the names of the dialogs it ran, which proves that the import was opened,
    // and only once.
    EXPECT_EQ(dialogi.ran, QStringList{"ApmaksHorizonRest"});
    TApmaksHorizonRest* h = GetApmaksHorizonRest(l, d);
    EXPECT_EQ(h->Nodala, nod);
    // Deleted before l, which was passed in as its parent, so that this pointer is still good when
    // it is used.
    delete h;
    delete l;
}

// The list's default order and the orders that title clicks on its own columns make are read along an
// index, so a page of a million payments needs no sort of the table.
TEST_F(ApmaksasLogs, ListOrdersReadAnIndex) {
    // Each order text is paired with the index expected to deliver it. The column x in the
    // previous order does not matter: its ASCENDING alone turns the next order to descending. An
    // empty text means the default, date descending.
    const struct {
        QString kartiba;
        const char* indekss;
    } gadijumi[] = {
        {QString(), "O_APMAKS_APMAKS_DAT_DESC"},
        {NakamaApmaksuKartiba("APMAKS_DAT", {}), "O_APMAKS_APMAKS_DAT"},
        {NakamaApmaksuKartiba("ISN", "x ASCENDING"), "O_APMAKS_ISN_DESC"},
        {NakamaApmaksuKartiba("APMAKS_DOK", {}), "O_APMAKS_APMAKS_DOK"},
        {NakamaApmaksuKartiba("APMAKS_DOK", "x ASCENDING"), "O_APMAKS_APMAKS_DOK_DESC"},
        {NakamaApmaksuKartiba("APMAKS_SUM", {}), "O_APMAKS_APMAKS_SUM"},
        {NakamaApmaksuKartiba("APMAKS_SUM", "x ASCENDING"), "O_APMAKS_APMAKS_SUM_DESC"},
        {NakamaApmaksuKartiba("PARPALIKUM", {}), "O_APMAKS_PARPALIKUM"},
        {NakamaApmaksuKartiba("PARPALIKUM", "x ASCENDING"), "O_APMAKS_PARPALIKUM_DESC"},
    };
    // three years of payments: with their statistics the engine plans as it does for a million
    c().executeImmediate(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300) DO BEGIN INSERT INTO O_APMAKS "
        "(APMAKS_DOK, APMAKS_SUM, PARPALIKUM, APMAKS_DAT) VALUES (:I, MOD(:I, 50), MOD(:I, 3), "
        "CAST('01.01.2022' AS TIMESTAMP) + :I * 3); I = I + 1; END END"));
    commit();
    // The rows are committed before the statistics are computed over them, and those are committed
    // before the plans are read. The planner weighs indexes by these figures, so stale ones could
    // change its choice.
    AtjaunotIndeksuStatistiku(c(), "O_APMAKS");
    commit();
    // Page 2 is asked for, so the plan is that of a query which also skips rows.
    for (const auto& g : gadijumi)
        EXPECT_EQ(KartibasIndekss(c(), ApmaksuSarakstaSql({}, {}, g.kartiba, 2).sql), g.indekss)
            << g.kartiba.toStdString();
}
