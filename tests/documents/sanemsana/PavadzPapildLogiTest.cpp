/*
 * Drives the receiving register and the windows opened from it as a user would, then reads the
 * outcome back from the database tables. Input is scripted in advance: handlers queued in
 * modals.answers act inside modal dialogs, zinas.answers holds the replies to questions, and
 * zinas.shown collects the message texts. An answer therefore has to be queued before the click or
 * command that needs it. Several commands act on the current row of o_pavadzDati, so the tests
 * locate the waybill before running them.
 */
#include "SanemsanaVide.h"
#include "common/output/Sumlat.h"
#include "documents/sanemsana/ApmaksatSanemPZ.h"
#include "documents/sanemsana/CitasZinasForm.h"
#include "documents/sanemsana/MaksUzdevums.h"
#include "documents/sanemsana/PavadzPapildKomandas.h"
#include "documents/sanemsana/SadalPieskIzmForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/report/Preview.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

namespace {

class PavadzPapildLogi : public SanemsanaVide {
protected:
    void SetUp() override {
        SanemsanaVide::SetUp();
        // Amounts are compared as text below, for example "24.2" and "    150.50", so the decimal
        // separator must not depend on the machine's locale.
        core::setDecimalSeparator(QLatin1Char('.'));
        // An empty runner lets btDrukatClick pass through its preview without a window waiting for
        // the user.
        rep::setPreviewRunner([](rep::PreviewDialog&) {});
    }
    void TearDown() override {
        // Both windows are created without an owner, so no parent deletes them. Deleting a null
        // pointer does nothing, which covers a test that opened neither. They go before the base
        // fixture takes down what they work on.
        delete MaksUzd;
        delete o_pavadzSadalPieskIzm;
        SanemsanaVide::TearDown();
    }
    // Marks the rows of the keys, in this order.
    static void atzimet(ui::Grid* g, std::initializer_list<int> keys) {
        db::DataSet* ds = g->dataSet();
        // The keys form the outer loop, so marks follow the caller's order and not the row order:
        // {b, a} marks b first even if a stands above it. Rows not yet fetched are not searched,
        // and a key that is not found is skipped without an error.
        for (int k : keys)
            for (int r = 0; r < ds->fetchedCount(); ++r)
                if (ds->value(r, u"ISN").toInt() == k) g->markRow(r);
    }
    // Each queued handler plays the user in one modal dialog, and the value it returns serves as
    // that dialog's result.
    ui::ScriptedModal modals;
};

TEST_F(PavadzPapildLogi, CopyFromTheRegisterAndPayWithAMistypedAmountFirst) {
    const int h = galva("K-9", QDate::currentDate());
    rinda(h, preceX, 2);
    To_pavadz* l = logs();
    ASSERT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
    ASSERT_TRUE(l->BtKopet->isEnabled());
    // The No comes first, so the count of 1 shows that declining copies nothing; the same click
    // with Yes then makes the copy.
    zinas.answers.push_back(ui::No);
    l->BtKopet->click();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ"), 1);
    zinas.answers.push_back(ui::Yes);
    l->BtKopet->click();
    EXPECT_EQ(o_pavadzDati->O_PAVADZ.field(u"NR_PAVADZ").asString(), "K-9-KOPIJA");

    // After copying, the dataset stands on the new "K-9-KOPIJA" row. The payment command must act
    // on the original, so that row is located again.
    ASSERT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
    QAction* apmaksat = l->Komandas->action("ApmaksatPavadzimi");
    ASSERT_TRUE(apmaksat->isEnabled());
    QString piedavats;
    bool atvertsPecKludas = false;
    // The handler runs inside trigger() below, so the locals captured by reference are still
    // alive, and their values can be checked once trigger() returns.
    modals.answers.push_back([&](QDialog& d) {
        auto* w = static_cast<TApmaksatSanemPZ*>(&d);
        piedavats = w->shSumma->text();
        // The second character is the letter O, not a zero, so the text does not parse as a
        // number.
        w->shSumma->setText("4O");
        w->btApmaksat->click();
        // The result has to be read before the second click, because a successful payment
        // overwrites it with Accepted.
        atvertsPecKludas = d.result() != QDialog::Accepted;
        w->shSumma->setText("10");
        w->btApmaksat->click();
        return d.result();
    });
    apmaksat->trigger();
    EXPECT_EQ(piedavats, "24.2"); // the line's total with VAT
    EXPECT_TRUE(atvertsPecKludas);
    EXPECT_TRUE(zinas.shown.contains("Summa nav skaitlis !!!"));
    // 10 is less than the 24.2 offered, so a partial payment is accepted as typed. The single
    // O_APMAKS row shows that the refused click stored nothing.
    EXPECT_EQ(skaitlis("SELECT APMAKS_SUM FROM O_PAVADZ WHERE ISN = :H", {{"H", h}}), 10);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMAKS"), 1);
}

TEST_F(PavadzPapildLogi, PaymentOrderMarksInOrderAndPrintsNumberAmountWordsAndPurpose) {
    izpildit("UPDATE N_KLIENT SET REGNR = '40003', KONTS = 'LV80BANK' WHERE ISN = :K", {{"K", piegadatajs}});
    // The two sums give 100 + 50.5 = 150.50, and the different series let the purpose text show
    // which waybill comes first.
    const int a = galva("A-1", QDate(2024, 3, 5), 0, 0, "KOPSUMMA=100, PZ_SERIJA='AA'");
    const int b = galva("B-2", QDate(2024, 3, 6), 0, 0, "KOPSUMMA=50.5, PZ_SERIJA='BB'");
    commit();
    TMaksUzd* w = GetMaksUzd(nullptr, d);
    w->Filtrs.klients = piegadatajs;
    w->IeladetPavadzimes();
    EXPECT_EQ(w->SAN_REG_NR->text(), "40003");
    EXPECT_EQ(w->grdMUPavadzimes->dataSet()->count(), 2);
    // The later waybill is marked first on purpose: both the purpose text and the split of the
    // amount follow the order of marking.
    atzimet(w->grdMUPavadzimes, {b, a});
    EXPECT_EQ(w->PAMATS->text(), "Par PPR :  BB B-2; AA A-1;");
    EXPECT_EQ(w->KOP_SUMMA->text(), "    150.50");
    // Less than the marked total is paid, so the amount runs out on the way. B-2 was marked first
    // and gets its full 50.5; A-1 gets the remaining 120 - 50.5 = 69.5 of its 100.
    w->KOP_SUMMA->setText("120");
    w->Numurs->setText("");
    // An empty number stops the print before anything is stored, and the window keeps the typed
    // 120 for the next attempt.
    EXPECT_FALSE(w->btDrukatClick());
    EXPECT_EQ(zinas.shown.last(), "Maksājuma uzdevuma numurs nedrīkst būt tukš !!!");
    w->Numurs->setText("M-12");
    ASSERT_TRUE(w->btDrukatClick());
    EXPECT_EQ(skaitlis("SELECT SUMMA FROM O_MAKSDOK WHERE ISPAVADZ = :P", {{"P", b}}), 50.5);
    EXPECT_EQ(skaitlis("SELECT SUMMA FROM O_MAKSDOK WHERE ISPAVADZ = :P", {{"P", a}}), 69.5);

    QTemporaryDir t;
    const QString pdf = t.filePath("mu.pdf");
    w->Forma()->QuickRep1.exportFile(pdf);
    QProcess p;
    // The printed content is checked through the external program pdftotext, which must be on the
    // path; without it waitForFinished returns false and the test stops here.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(teksts.contains("M-12")) << teksts.toStdString();
    EXPECT_TRUE(teksts.contains("120.00"));
    EXPECT_TRUE(teksts.contains(SumLat(120, {}, {}).simplified())) << SumLat(120, {}, {}).toStdString();
    // simplified() folds runs of spaces into one, so the two spaces after the colon in PAMATS do
    // not matter in this comparison.
    EXPECT_TRUE(teksts.simplified().contains("Par PPR : BB B-2; AA A-1;"));
    EXPECT_TRUE(teksts.contains("Maksāšanas uzdevums"));

    // the same number again: the question, and No writes nothing
    const double rindas = skaitlis("SELECT COUNT(*) FROM O_MAKSDOK");
    zinas.answers.push_back(ui::No);
    w->Numurs->setText("M-12");
    EXPECT_FALSE(w->btDrukatClick());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_MAKSDOK"), rindas);
    // Yes: the next free number (no shared file; this year's stored numbers hold no plain number)
    zinas.answers.push_back(ui::Yes);
    // After the reload no waybill is marked again, so the 5 typed next belongs to none and its row
    // is stored with ISPAVADZ 0.
    w->IeladetPavadzimes();
    w->KOP_SUMMA->setText("5");
    ASSERT_TRUE(w->btDrukatClick());
    EXPECT_EQ(w->Numurs->text(), "1");
    // The number is stored right-aligned: 14 spaces and "1" make 15 characters. A search for plain
    // "1" would be a different key value.
    EXPECT_EQ(skaitlis("SELECT SUMMA FROM O_MAKSDOK WHERE NUMURS = :N AND ISPAVADZ = 0",
                       {{"N", QString(14, ' ') + "1"}}),
              5);

    // options, sort and size are kept for the next run
    w->chkAriSummu->setChecked(true);
    w->Filtrs.kartiba = "NODALA DESCENDING";
    w->resize(640, 480);
    // The window is destroyed first, so the values checked below can come only from what was saved
    // and not from a window that is still alive.
    delete w;
    w = GetMaksUzd(nullptr, d);
    EXPECT_TRUE(w->chkAriSummu->isChecked());
    // This option was left alone; it shows that the ticked one is kept separately and does not
    // switch on its neighbour.
    EXPECT_FALSE(w->chkAriDatums->isChecked());
    EXPECT_EQ(w->Filtrs.kartiba, "NODALA DESCENDING");
    EXPECT_EQ(w->size(), QSize(640, 480));
}

TEST_F(PavadzPapildLogi, ExtraCostsWindowSpreadsOverTheMarkedLines) {
    const int h = galva("S-1", QDate::currentDate());
    const int r1 = rinda(h, preceX, 3, 100);
    const int r2 = rinda(h, preceY, 1, 100);
    commit();
    To_pavadzSadalPieskIzm* w = GetSadalPieskIzm(nullptr, d);
    // Only r1 is handed over as marked, so it takes the whole cost: 30 over 3 units adds 10 to the
    // price, 100 becomes 110, and r2 stays at 100.
    w->Sagatavot(h, {r1});
    EXPECT_EQ(w->shCitIzmTXT2->text(), "Citas izmaksas 2");
    w->TRANS2_IZM->setText("30");
    ASSERT_TRUE(w->btSaveClick());
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA FROM O_PRECE WHERE ISN = :I", {{"I", r1}}), 110);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA FROM O_PRECE WHERE ISN = :I", {{"I", r2}}), 100);
    // Preparing the window again with an empty list replaces the earlier marks, which leads to the
    // refusal below.
    w->Sagatavot(h, {});
    EXPECT_FALSE(w->btParrekIepSummuClick());
    EXPECT_EQ(zinas.shown.last(), "Nav iezīmētas zovade, kurām pārrēķināt iepirkuma cenu !!!");
}

TEST_F(PavadzPapildLogi, OtherDataLockBoxByRightCostVatAndUntickedLink) {
    // a fixed day, so the header's save reads the same at any hour
    const QDate diena(2026, 3, 10);
    const int h = galva("C-1", diena, 0, 0, "ISPAVOUT=4");
    // The default rate from which the window works out the VAT of a cost: 100 at 21 % gives the
    // "21.00" expected below.
    d.DEF_PVN = 21;
    To_pavadz* l = logs();
    ASSERT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
    To_pavadzCitasZinas* cz = nullptr;
    bool blokEnabled = true;
    // The first opening only looks at the lock box without the right to unlock. Sagatavot() is
    // called by the handler because the fields must be filled before they are read.
    modals.answers.push_back([&](QDialog& dlg) {
        cz = static_cast<To_pavadzCitasZinas*>(&dlg);
        cz->Sagatavot();
        blokEnabled = cz->Lauks("PZ_BLOK")->isEnabled();
        return int(QDialog::Rejected);
    });
    l->DrikstAtbloket = false;
    // The record is put into edit before the window opens, since the window writes into this
    // dataset and the results are read from it before any save.
    o_pavadzDati->O_PAVADZ.edit();
    PavadzCitasZinasKomanda(l);
    EXPECT_FALSE(blokEnabled);
    modals.answers.push_back([&](QDialog& dlg) {
        cz = static_cast<To_pavadzCitasZinas*>(&dlg);
        cz->Sagatavot();
        blokEnabled = cz->Lauks("PZ_BLOK")->isEnabled();
        EXPECT_TRUE(cz->chkIzrakstitaVisa->isChecked());
        // Unticking clears the link: ISPAVOUT goes from 4 to 0.
        cz->chkIzrakstitaVisa->setChecked(false);
        auto* summa = static_cast<QLineEdit*>(cz->Lauks("TRANSP_IZM"));
        auto* pvn = static_cast<QLineEdit*>(cz->Lauks("TRANSP_18"));
        summa->setText("100");
        cz->IzmaksaIzieta(0);
        EXPECT_EQ(pvn->text(), "21.00");
        // The VAT is proposed only while it is still empty. Once it holds 21.00, raising the cost
        // to 200 does not turn it into 42.00, so a VAT typed by hand would survive too.
        summa->setText("200");
        cz->IzmaksaIzieta(0);
        EXPECT_EQ(pvn->text(), "21.00");
        cz->INTRA_DARV->setCurrentText("PPU");
        cz->PVN_DARVEIDS->setCurrentIndex(2);
        static_cast<QLineEdit*>(cz->Lauks("NETOSVARS"))->setText("1.5");
        static_cast<QLineEdit*>(cz->Lauks("BRUTOSVARS"))->setText("1.5");
        // The dialog is rejected, yet its values are expected in the dataset below: the window
        // hands them over whatever the result.
        return int(QDialog::Rejected);
    });
    l->DrikstAtbloket = true;
    PavadzCitasZinasKomanda(l);
    EXPECT_TRUE(blokEnabled);
    EXPECT_EQ(o_pavadzDati->O_PAVADZ.field(u"ISPAVOUT").asInt(), 0);
    EXPECT_EQ(o_pavadzDati->O_PAVADZ.field(u"TRANSP_18").asDouble(), 21);
    // the header save stores what the window put into it
    SaglabatGalvu(o_pavadzDati->O_PAVADZ, d.LietotajaDati(), VecaGalva{0, 0, nodA, diena, "F"},
                  {});
    // A separate query reads the stored row, so these checks cover the save itself and not just
    // the values held in the dataset.
    db::Query q(
        c(), "SELECT ISPAVOUT, TRANSP_18, INTRA_DARV, PVN_DARVEIDS, BRUTOSVARS FROM O_PAVADZ WHERE ISN = :H");
    q.setParam(u"H", h);
    q.open();
    EXPECT_EQ(q.field(0).asInt(), 0);
    EXPECT_EQ(q.field(1).asDouble(), 21);
    EXPECT_EQ(q.field(2).asString(), "PPU");
    EXPECT_EQ(q.field(3).asInt(), 2);
    EXPECT_EQ(q.field(4).asDouble(), 1.5);
}

} // namespace

namespace {

TEST_F(PavadzPapildLogi, CertificateListEntryFromTheRegisterAndClearingCheckQuantities) {
    const int h = galva("I-1", QDate::currentDate());
    const int cits = galva("I-2", QDate::currentDate(), 0, 0, "DUNO_NEATRASTIE='77'");
    // I-2 gets a checked quantity of 5 now, for the clearing at the end of the test; the steps in
    // between work on I-1.
    izpildit("UPDATE O_PRECE SET DAUDZUMS_PARB = 5 WHERE ISN = :I", {{"I", rinda(cits, preceY, 5)}});
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = "11_TTTT";
    To_pavadz* l = logs();
    ASSERT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
    l->Lapas->setCurrentWidget(l->tabPreces);
    db::DataSet& r = o_pavadzDati->O_PRECE;

    // The command has two preconditions, tested in turn: the line dataset must be in Insert, and
    // goods must be chosen. Each has its own message and opens no dialog.
    PavadzSertifSarakstsKomanda(l);
    EXPECT_EQ(zinas.shown.last(), "Jābūt JAUNS režīmā !!!");
    ASSERT_TRUE(l->BtNewPR->isEnabled());
    l->BtNewPR->click();
    ASSERT_EQ(r.state(), db::DataSet::State::Insert);
    PavadzSertifSarakstsKomanda(l);
    EXPECT_EQ(zinas.shown.last(), "Nav izvēlēta prece !!!");
    // The unsaved line serves as the template for the list: its goods, price and VAT rate are
    // repeated on the line of each code.
    r.field(u"ISPRECE").setValue(preceX);
    r.field(u"CENA").setValue(3.0);
    r.field(u"NODOKLIS").setValue(21.0);
    // One code per text line, so two codes make two lines of quantity 1 at price 3, each tied to a
    // certificate named after its code.
    modals.answers.push_back([](QDialog& dlg) {
        dlg.findChild<QPlainTextEdit*>()->setPlainText("IMEI-1\nIMEI-2");
        dlg.findChild<QPushButton*>("btSave")->click();
        return int(QDialog::Accepted);
    });
    PavadzSertifSarakstsKomanda(l);
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_PRECE P JOIN N_SERTIF S ON S.ISN = P.ISSERTIF WHERE P.ISPAVADZ = :H "
                 "AND P.DAUDZUMS = 1 AND P.CENA = 3 AND S.GNOS LIKE 'IMEI-%'",
                 {{"H", h}}),
        2);
    // The template line itself is not stored as a third row, and the dataset is back in Browse
    // showing the two new lines.
    EXPECT_EQ(r.state(), db::DataSet::State::Browse);
    EXPECT_EQ(r.count(), 2);

    // the certificates window shows the line's certificate, not editable while the line is browsed
    QString sertifikats;
    bool rediget = true;
    modals.answers.push_back([&](QDialog& dlg) {
        auto* c = dlg.findChild<QComboBox*>("ISSERTIF");
        sertifikats = c->currentText();
        rediget = c->isEnabled();
        return int(QDialog::Rejected);
    });
    PavadzSertifikatiKomanda(l);
    EXPECT_TRUE(sertifikats.startsWith("IMEI-")) << sertifikats.toStdString();
    EXPECT_FALSE(rediget);

    // a new line takes a certificate picked from the classifier list
    const int jauns = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('Sert-Jauns')");
    // A bare form stands in for the classifier window. It has no grid to pick from, so the handler
    // sets the picked key on it as a property.
    SetWindowOpener([](Window, QWidget* owner) -> QWidget* {
        auto* f = new ui::Form(owner, "Klasifikators");
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    });
    l->BtNewPR->click();
    ASSERT_EQ(r.state(), db::DataSet::State::Insert);
    r.field(u"ISPRECE").setValue(preceX);
    QString veids;
    modals.answers.push_back([&](QDialog& dlg) {
        // The list opens while the certificates dialog is still running, so its handler goes to
        // the front of the queue, ahead of anything left there.
        modals.answers.push_front([&](QDialog& saraksts) {
            veids = saraksts.property("IzveletaisVeids").toString();
            // This property is the channel by which a list returns the chosen key; without it the
            // caller would see Accepted with nothing picked.
            saraksts.setProperty(PickedKeyProperty, jauns);
            return int(QDialog::Accepted);
        });
        dlg.findChild<QPushButton*>("BtSertifikats")->click();
        sertifikats = dlg.findChild<QComboBox*>("ISSERTIF")->currentText();
        return int(QDialog::Rejected);
    });
    PavadzSertifikatiKomanda(l);
    EXPECT_EQ(veids, "N_SERTIF");
    EXPECT_EQ(r.field(u"ISSERTIF").asInt(), jauns);
    EXPECT_EQ(sertifikats, "Sert-Jauns");
    // Dropping the unsaved line ends the Insert state before the test moves to the waybill tab;
    // the buttons are then set again to match.
    r.cancel();
    l->IestatitRinduPogas();

    // clearing: nothing marked, then the marked waybill after the question
    l->Lapas->setCurrentWidget(l->tabPavadzimes);
    l->grdO_PAVADZ->clearMarks();
    PavadzAttiritParbaudesKomanda(l);
    EXPECT_EQ(zinas.shown.last(), "Nav atzīmētas pavadzīmes, kurām attīrīt !!!");
    atzimet(l->grdO_PAVADZ, {cits});
    zinas.answers.push_back(ui::Yes);
    PavadzAttiritParbaudesKomanda(l);
    EXPECT_EQ(zinas.shown.last(), "Vai tīešām vēlaties dzēst pārbaudes daudzumu ?");
    // The sum covers the whole table: the 5 on I-2 was the only checked quantity set, so 0 means
    // that it was cleared.
    EXPECT_EQ(skaitlis("SELECT SUM(DAUDZUMS_PARB) FROM O_PRECE"), 0);
}

} // namespace

namespace {

TEST_F(PavadzPapildLogi, PayeePickedWithPayerRequisitesAndBanks) {
    const int banka = ievietot("INSERT INTO N_BANKA (GNOS, KODS) VALUES ('Banka X', 'BX22')");
    const int cits = klients("Cits SIA", "F", "F");
    // The client has its own number 4001 and a separate payer with 400077, so the number shown
    // tells which set of requisites was taken.
    izpildit("UPDATE N_KLIENT SET MAKSATAJS = 'Maksātājs AS', MAKSAT_REGNR = '400077', REGNR = '4001', "
             "ISBANKA = :B, REKINAT_IIN = 'T' WHERE ISN = :K",
             {{"B", banka}, {"K", cits}});
    galva("P-1", QDate(2024, 3, 5), 0, cits, "KOPSUMMA=200");
    commit();
    SetWindowOpener([](Window, QWidget* owner) -> QWidget* {
        auto* f = new ui::Form(owner, "Saraksts");
        f->setAttribute(Qt::WA_DeleteOnClose);
        return f;
    });
    // Queues one pick from a list. The key is captured by value, because the handler runs after
    // izvele has returned.
    auto izvele = [this](int k) {
        modals.answers.push_back([k](QDialog& d) {
            d.setProperty(PickedKeyProperty, k);
            return int(QDialog::Accepted);
        });
    };
    TMaksUzd* w = GetMaksUzd(nullptr, d);
    w->Filtrs.klients = piegadatajs;
    w->IeladetPavadzimes();
    izvele(cits);
    // Yes accepts the payer's requisites instead of the client's own: the name and number change,
    // and Rekviziti2 becomes 1, which the print stores as SANEM_REKVIZ_2.
    zinas.answers.push_back(ui::Yes);
    w->btSanemejsClick();
    EXPECT_EQ(w->Filtrs.klients, cits);
    EXPECT_EQ(w->SAN_GNOSEdit->text(), "Maksātājs AS");
    EXPECT_EQ(w->SAN_REG_NR->text(), "400077");
    EXPECT_EQ(w->SAN_BANKKOD->text(), "BX22");
    EXPECT_TRUE(w->chkRekinatIIN->isChecked());
    EXPECT_EQ(w->Rekviziti2, 1);
    w->btMaks_bankaClick(); // nothing picked: the payer keeps its bank
    EXPECT_EQ(w->MAKS_BANKNOS->text(), d.ISIBANKNOS);
    izvele(banka);
    w->btMaks_bankaClick();
    EXPECT_EQ(w->MAKS_BANKNOS->text(), "Banka X");
    w->btSanBankaClick(); // nothing picked: the payee's bank is cleared
    EXPECT_EQ(w->SAN_BANKNOS->text(), "");
    // The list now holds the new payee's waybill, whose key the test did not keep, so it is read
    // from the first row.
    atzimet(w->grdMUPavadzimes, {int(w->grdMUPavadzimes->dataSet()->value(0, u"ISN").toInt())});
    // The waybill's sum is 200, but with chkRekinatIIN ticked the amount offered is 190, and that
    // is also what is stored.
    EXPECT_EQ(w->KOP_SUMMA->text(), "    190.00");
    w->Numurs->setText("77");
    ASSERT_TRUE(w->btDrukatClick());
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_MAKSDOK WHERE SANEM_REKVIZ_2 = 1 AND ISKLIENT = :K AND SUMMA = 190",
                 {{"K", cits}}),
        1);
}

} // namespace
