/*
 * Drives the waybill register form as a clerk would, filling its fields and calling its handlers,
 * then checks the pending line, the stored rows and the current stock. Each test opens the form on
 * the same waybill through the fixture, and a line goes from New, Edit or Copy through the article
 * or goods picker to Save. Messages and modal dialogs are scripted, so answers must be queued
 * before the click that needs them. The line dataset's Insert, Edit and Browse states decide what
 * the form allows. Tests that cancel directly on the dataset refresh the form themselves where
 * they go on to check its controls.
 */
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "dialogs/ZovadeIzveleForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "documents/izrakstisana/rindas/IzrakstisanaSertifForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "sesija/Atlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

// one goods window for the run, as its opener keeps it
QWidget* irPreceIzvele(Window w, QWidget* owner) {
    if (w != Window("n_klprec")) return nullptr;
    // QPointer turns null when the form is destroyed, for instance together with its owner, so the
    // next request builds a new one instead of returning a dangling pointer.
    static QPointer<ui::Form> f;
    if (!f) f = new ui::Form(owner, "PrecuLogs");
    return f;
}

// The register on waybill L1 of client 401 in department 101; goods A1 (10 in stock) and two
// goods sharing the second article DUB.
class IzrakstisanaRindasTests : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Settings go to a file in the fixture's own temporary directory, so options switched on
        // by one test don't carry over to the next.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        izpildit("INSERT INTO N_DEPART (ISN, GNOS, CENKODS) VALUES (101, 'Nod', 1)");
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (201, 'Ag')");
        izpildit("INSERT INTO N_MASINA (ISN, GNOS) VALUES (301, 'Auto')");
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Kase')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, SPECPVNLIKME) VALUES (401, 'Alfa', -1)");
        // The row is added only when the table is empty, since the prepared database may already
        // hold one.
        if (skaitlis("SELECT COUNT(*) FROM N_ISI2") == 0) izpildit("INSERT INTO N_ISI2 (ISN) VALUES (1)");
        pav =
            ievietot("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, ISAPMAKSVEIDS, DATUMS, "
                     "NR_PAVADZ, NELEGALIZ, KOPSUMMA, PIECENOJ) VALUES (401, 101, 201, 301, 1, '02.05.2024', "
                     "'L1', 'F', 0, 0)");
        for (const char* a : {"A1", "B1", "B2"}) {
            const int p = prece(QString::fromLatin1(a));
            // The price 12.1 includes 21 % VAT, so the net price is 12.1 / 1.21 = 10. The round
            // figure makes the stored CENA easy to check.
            izpildit("UPDATE N_KLPREC SET NODOKLIS=21, PARDCENA1=12.1, GNOS=:G WHERE ISN=:P",
                     {{"G", QStringLiteral("Prece ") + QString::fromLatin1(a)}, {"P", p}});
            sanemt(p, 101, 10, QDate(2024, 5, 1));
            preces << p;
        }
        izpildit("UPDATE N_KLPREC SET ARTIKULS2='DUB' WHERE ISN IN (:A, :B)",
                 {{"A", preces[1]}, {"B", preces[2]}});
        commit();
        // Current stock is rebuilt from the committed receipts, which gives 10 of each goods item
        // in department 101.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        ui::setMessages(&zinas);
    }
    void TearDown() override {
        // The message handler points to a member of this fixture, so it has to be detached before
        // the fixture is destroyed. The window opener is global too and would otherwise stay set
        // for the next test.
        ui::setMessages(nullptr);
        SetWindowOpener(nullptr);
        BibliotekasVide::TearDown();
    }
    // Loads the waybill and brings the goods page to the front, because the line handlers work on
    // the opened waybill. The caller owns the form, and references to its dataset are valid only
    // while that form lives.
    std::unique_ptr<TIzrakstisana> atvert() {
        auto f = std::make_unique<TIzrakstisana>(nullptr, d);
        f->show();
        f->MakeO_PAVADZSQL(pav, true);
        f->Lappuses->setCurrentWidget(f->Zovade);
        EXPECT_EQ(f->AtvertasPavadzimesISN, pav);
        return f;
    }
    // Gives each stored line as goods key, quantity and price, such as 3 pieces at 10 in the form
    // "key x3@10" without the space. Sorting by ISN puts the newest line last, which the tests
    // rely on. A pending line does not appear, as this reads the table and not the form.
    QStringList rindas() {
        QStringList r;
        db::Query q(c(), QStringLiteral(
                             "SELECT ISPRECE, DAUDZUMS, CENA FROM O_PRCOUT WHERE ISPAVOUT=:P ORDER BY ISN"));
        q.setParam(u"P", pav);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1x%2@%3")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble());
        return r;
    }
    testlib::TempDir dir;
    ui::ScriptedMessages zinas;
    int pav = 0;
    QList<int> preces;
};

TEST_F(IzrakstisanaRindasTests, EntryByArticlePickerAndSaveStartsTheNextLine) {
    ui::ScriptedModal modals;
    auto f = atvert();
    db::DataSet& ds = f->Dati->O_PRECE;
    f->BtNewPRClick();
    ASSERT_EQ(ds.state(), db::DataSet::State::Insert);
    EXPECT_EQ(f->DAUDZUMS->text(), "1");
    // A number before the asterisk is the quantity and the rest is the article, so this gives 3
    // pieces of A1. The article is matched without regard to case, and the field then shows it as
    // stored.
    f->EdArtikuls->setText("3*a1");
    f->EdArtikulsExit();
    EXPECT_EQ(ds.field(u"ISPRECE").asInt(), preces[0]);
    EXPECT_EQ(f->DAUDZUMS->text(), "3");
    EXPECT_EQ(f->NODOKLIS->text(), "21");
    EXPECT_EQ(f->shPrece->text(), "Prece A1");
    EXPECT_EQ(f->EdArtikuls->text(), "A1");
    ASSERT_GT(f->CenuIzvele->count(), 0);
    // On a combo box that isn't editable, setCurrentText can only select an entry already in the
    // list. Making it editable lets the test enter a price as free text.
    f->CenuIzvele->setEditable(true);
    f->CenuIzvele->setCurrentText("12,1");
    f->BtSavePRClick();
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
    // The price typed with VAT is stored without it: 12.1 / 1.21 = 10. Stock falls by the 3 sold,
    // from 10 to 7.
    EXPECT_EQ(rindas(), QStringList{QStringLiteral("%1x3@10").arg(preces[0])});
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, preces[0], 101, "F"), 7);
    // the next new line is started at once
    EXPECT_EQ(ds.state(), db::DataSet::State::Insert);
    EXPECT_TRUE(f->EdArtikuls->text().isEmpty());

    // two goods with the article: the picker chooses
    modals.answers.push_back([&](QDialog& d) {
        static_cast<TZovadeIzvele&>(d).IzveletaPrece = preces[2];
        return int(QDialog::Accepted);
    });
    f->EdArtikuls->setText("dub");
    f->EdArtikulsExit();
    // The count runs from the start of the test, so 1 also shows that the unique article A1 opened
    // no picker.
    EXPECT_EQ(modals.ran.size(), 1);
    EXPECT_EQ(ds.field(u"ISPRECE").asInt(), preces[2]);
    // not found: the message, the line unchanged
    f->EdArtikuls->setText("NAV");
    f->EdArtikulsExit();
    EXPECT_EQ(zinas.shown.value(0), "Šāds artikuls nav atrasts !!!");
    EXPECT_EQ(ds.field(u"ISPRECE").asInt(), preces[2]);

    // the goods window as picker
    SetWindowOpener(&irPreceIzvele);
    modals.answers.push_back([&](QDialog& d) {
        EXPECT_EQ(d.property(PickedKeyProperty).toInt(), preces[2]); // the line's goods preset
        EXPECT_EQ(d.property(StockDepartmentProperty).toInt(), 101); // the waybill's department
        d.setProperty(PickedKeyProperty, preces[1]);
        return int(QDialog::Accepted);
    });
    f->PrIzveleClick();
    EXPECT_EQ(ds.field(u"ISPRECE").asInt(), preces[1]);
    // Drops the unsaved line, so that the next part starts from a fresh one and nothing of this
    // one reaches the table.
    ds.cancelPending();

    // a box barcode: leaving the quantity makes it boxes
    izpildit("UPDATE N_KLPREC SET SKKASTE=6, EAN_KASTE='4750000000017' WHERE ISN=:P", {{"P", preces[0]}});
    f->BtNewPRClick();
    f->EdArtikuls->setText("4750000000017");
    f->EdArtikulsExit();
    EXPECT_EQ(ds.field(u"ISPRECE").asInt(), preces[0]);
    // setText doesn't emit editingFinished, so the signal is sent by hand to stand for leaving the
    // field. The barcode belongs to a box of 6, which turns 2 boxes into 12 pieces.
    f->DAUDZUMS->setText("2");
    emit f->DAUDZUMS->editingFinished();
    EXPECT_EQ(f->DAUDZUMS->text(), "12");
    ds.cancelPending();

    // save at once after the article
    f->Darbiba("PecArtikulaSaglabat")->setChecked(true);
    f->Darbiba("DaudzumsIr0")->setChecked(false);
    f->BtNewPRClick();
    f->EdArtikuls->setText("B1");
    f->EdArtikulsExit();
    // The first line is the A1 sale from the beginning of the test; the lines cancelled in between
    // left no rows.
    EXPECT_EQ(rindas().size(), 2);
    EXPECT_TRUE(rindas().last().startsWith(QStringLiteral("%1x1@").arg(preces[1])))
        << rindas().last().toStdString();
    ds.cancelPending();
}

TEST_F(IzrakstisanaRindasTests, CopyQuickSearchEditAndDelete) {
    izpildit("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) VALUES (:P, :A, "
             "2, 10, 21, "
             "0)",
             {{"P", pav}, {"A", preces[0]}});
    izpildit("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) VALUES (:P, :A, "
             "1, 5, 21, "
             "0)",
             {{"P", pav}, {"A", preces[1]}});
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    auto f = atvert();
    db::DataSet& ds = f->Dati->O_PRECE;
    ASSERT_EQ(ds.count(), 2);
    // The quick search ignores case as well, and moves the dataset to row 1, the second line.
    f->shAtrArtikuls->setText("b1");
    f->shAtrArtikulsEnter();
    EXPECT_EQ(ds.row(), 1);
    ds.setRow(0);
    f->btKopetPRClick();
    EXPECT_EQ(ds.state(), db::DataSet::State::Insert);
    // The copied line stores 10 net, and the form shows it with VAT, 10 * 1.21 = 12.1. The text is
    // built with the locale's decimal sign and 15 significant digits, which hide any binary
    // rounding remainder.
    EXPECT_EQ(f->CenuIzvele->currentText(), QLocale().toString(12.1, 'g', 15));
    ds.cancelPending();
    // Loads the lines from the database again, so the edit below starts from what is stored and
    // not from the cancelled copy.
    f->AtvertPavadzimesRindas();

    // an edit that changes the goods moves both stocks
    ds.setRow(0);
    f->BtEditPRClick();
    // The form keeps the quantity the line had when the edit began, because the stock correction
    // on saving needs the old amount besides the new one.
    EXPECT_DOUBLE_EQ(f->RindasSakDaudzums, 2);
    f->IestatitRindasPreci(preces[2]);
    f->DAUDZUMS->setText("4");
    f->CenuIzvele->setEditable(true);
    f->CenuIzvele->setCurrentText("12.1");
    f->BtSavePRClick();
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
    // The 2 pieces of A1 return, 8 + 2 = 10, and the 4 pieces of B2 are taken, 10 - 4 = 6.
    // Correcting by the difference in quantity alone would be wrong here, as the goods differ.
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, preces[0], 101, "F"), 10);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, preces[2], 101, "F"), 6);
    // Saving an edit ends in browse state; only saving a new line starts another one.
    EXPECT_EQ(ds.state(), db::DataSet::State::Browse);

    // delete of the marked lines after the question
    f->IezimetVisas(f->grdO_PRCOUT);
    // Queued before the click, because the delete handler asks its question while the click is
    // still being handled.
    zinas.answers.push_back(ui::Yes);
    f->BtDeletePRClick();
    EXPECT_TRUE(rindas().isEmpty());
    // Deleting gives back what the lines took: 6 + 4 for B2 and 9 + 1 for B1.
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, preces[2], 101, "F"), 10);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, preces[1], 101, "F"), 10);
}

TEST_F(IzrakstisanaRindasTests, CheckRejectionKeepsTheLineAndCertificateWindowShowsTheList) {
    izpildit("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (30, 'Partija 30')");
    izpildit("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (20, 'Partija 20')");
    // Two pieces of A1 are received under certificate 20, while certificate 30 gets no stock. That
    // is why 20 is preset on the line and is the one entry in the certificate window.
    sanemt(preces[0], 101, 2, QDate(2024, 4, 1), "F", 1, 0, 20);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    // Switches on the certificate stock display in the session data before the form is opened; the
    // end of the test switches it off again.
    d.SHOWSERTATLIK = true;
    auto f = atvert();
    db::DataSet& ds = f->Dati->O_PRECE;
    f->BtNewPRClick();
    f->EdArtikuls->setText("A1");
    f->EdArtikulsExit();
    EXPECT_EQ(ds.field(u"ISSERTIF").asInt(), 20);
    // A1 now has 12 pieces in all, so 50 must be refused. The line stays in Insert state with
    // nothing stored, which lets the clerk correct the quantity instead of entering the line
    // again.
    f->DAUDZUMS->setText("50");
    f->BtSavePRClick();
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].startsWith("Atlikumā nav tik daudz preču !!!"));
    EXPECT_EQ(ds.state(), db::DataSet::State::Insert);
    EXPECT_TRUE(rindas().isEmpty());

    ui::ScriptedModal modals;
    modals.answers.push_back([](QDialog& dlg) {
        auto& s = static_cast<TIzrakstisanaSertif&>(dlg);
        dlg.show();
        EXPECT_EQ(s.ISSERTIF->count(), 1);
        // The entry is the name padded to 51 characters followed by the quantity, which keeps the
        // quantities of different entries in one column.
        EXPECT_EQ(s.ISSERTIF->currentText(), QStringLiteral("Partija 20").leftJustified(51) + "    2.00");
        s.DAUDZUMS_NOCEN->setText("1,5");
        emit s.DAUDZUMS_NOCEN->editingFinished();
        return int(QDialog::Accepted);
    });
    f->BtSertifikatiClick();
    // The dialog writes into the same pending line, so the value is in the dataset before the line
    // is saved.
    EXPECT_DOUBLE_EQ(ds.field(u"DAUDZUMS_NOCEN").asDouble(), 1.5);
    ds.cancelPending();
    d.SHOWSERTATLIK = false;
}

TEST_F(IzrakstisanaRindasTests, SentQuantityAndBonusAreStoredWithTheLine) {
    auto f = atvert();
    db::DataSet& ds = f->Dati->O_PRECE;
    // Reads both fields as "sent/bonus", with "-" for NULL and "nav" when the waybill has no line.
    // A stored 0 would show as "0", so an emptied field can be told from a zero. Only the first
    // row is read, which is enough because the test stores a single line.
    const auto lauki = [&] {
        db::Query q(c(), QStringLiteral("SELECT NOSUT_DAUDZ, BONUS_SUM FROM O_PRCOUT WHERE ISPAVOUT=:P"));
        q.setParam(u"P", pav);
        q.open();
        return q.eof()
                   ? QStringLiteral("nav")
                   : (q.field(0).isNull() ? QStringLiteral("-") : QString::number(q.field(0).asDouble())) +
                         "/" +
                         (q.field(1).isNull() ? QStringLiteral("-") : QString::number(q.field(1).asDouble()));
    };
    f->BtNewPRClick();
    EXPECT_FALSE(f->NOSUT_DAUDZ->isReadOnly());
    f->EdArtikuls->setText("A1");
    f->EdArtikulsExit();
    f->CenuIzvele->setEditable(true);
    f->CenuIzvele->setCurrentText("12,1");
    // text that is no number: the message, nothing stored
    f->NOSUT_DAUDZ->setText("2,5");
    f->BONUS_SUM->setText("abc");
    f->BtSavePRClick();
    EXPECT_EQ(zinas.shown, QStringList{"Laukā \"Bonusa summa\" nav skaitlis: abc"});
    EXPECT_EQ(ds.state(), db::DataSet::State::Insert);
    EXPECT_EQ(lauki(), "nav");
    zinas.shown.clear();
    f->BONUS_SUM->setText("1,25");
    f->BtSavePRClick();
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
    EXPECT_EQ(lauki(), "2.5/1.25");
    // the next new line starts with both empty
    EXPECT_TRUE(f->NOSUT_DAUDZ->text().isEmpty());
    EXPECT_TRUE(f->BONUS_SUM->text().isEmpty());
    // Saving has already started another line. It is cancelled on the dataset, and
    // IestatitRinduPogas then brings the controls in step with browse state, where the bonus field
    // is read-only.
    ds.cancelPending();
    f->IestatitRinduPogas();
    EXPECT_TRUE(f->BONUS_SUM->isReadOnly());

    // an edit shows the stored values; emptied fields store nothing
    ds.setRow(0);
    f->BtEditPRClick();
    EXPECT_EQ(f->NOSUT_DAUDZ->text(), QLocale().toString(2.5));
    EXPECT_EQ(f->BONUS_SUM->text(), QLocale().toString(1.25));
    // An empty field must be stored as NULL, not as 0 and not as the earlier value.
    f->NOSUT_DAUDZ->clear();
    f->BONUS_SUM->clear();
    f->CenuIzvele->setEditable(true);
    f->CenuIzvele->setCurrentText("12,1");
    f->BtSavePRClick();
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
    EXPECT_EQ(lauki(), "-/-");

    // a copy starts without them
    ds.setRow(0);
    f->BtEditPRClick();
    // The stored quantity is NULL by now, so a 3 is typed into an edit first. Otherwise the field
    // could be empty before the copy and the check would show little.
    f->NOSUT_DAUDZ->setText("3");
    ds.cancelPending();
    f->btKopetPRClick();
    EXPECT_TRUE(f->NOSUT_DAUDZ->text().isEmpty());
    ds.cancelPending();
}

TEST_F(IzrakstisanaRindasTests, MarkupOverThePurchasePriceWhileALineIsEdited) {
    // purchase price 1, VAT 21
    struct Gadijums {
        const char* teksts;
        bool bezPvn;
        // The VAT is taken off first unless the flag says the price has none: 12.1 / 1.21 = 10,
        // and (10 - 1) / 1 is 900 %. With the flag set, 12.1 counts as it stands and gives 1110 %.
        // A price of 0.605 is 0.5 net, below the purchase price, so the result is -50 %. Text from
        // "<" on is ignored, and text without a number gives no value.
        std::optional<double> procenti;
    } gadijumi[] = {{"12,1", false, 900},         {"12,1 <Cena 2>", false, 900}, {"12,1", true, 1110},
                    {"0,605<Akcija", false, -50}, {"abc", false, std::nullopt},  {"", false, std::nullopt}};
    for (const Gadijums& g : gadijumi) {
        const std::optional<double> p = UzcenojumaProcents(g.teksts, g.bezPvn, 21, 1);
        // Checked with ASSERT because the values are dereferenced below, which is not allowed on
        // an empty optional.
        ASSERT_EQ(p.has_value(), g.procenti.has_value()) << g.teksts;
        if (p) {
            EXPECT_NEAR(*p, *g.procenti, 1e-9) << g.teksts;
        }
    }
    // A purchase price of 0 gives no value, since the percentage would divide by it.
    EXPECT_FALSE(UzcenojumaProcents("12,1", false, 21, 0));

    izpildit(
        "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) VALUES (:P, :A, 1, 10, "
        "21, 0)",
        {{"P", pav}, {"A", preces[0]}});
    commit();
    auto f = atvert();
    db::DataSet& ds = f->Dati->O_PRECE;
    // The caption from before the edit is kept to show that typing a price with the option off
    // doesn't touch the label.
    const QString sakums = f->lbUzcenojums->text();
    // option off: the label stays hidden and unchanged
    ds.setRow(0);
    f->BtEditPRClick();
    f->CenuIzvele->setEditable(true);
    f->CenuIzvele->setCurrentText("12,1");
    EXPECT_TRUE(f->lbUzcenojums->isHidden());
    EXPECT_EQ(f->lbUzcenojums->text(), sakums);
    ds.cancelPending();
    f->IestatitRinduPogas();

    // The label becomes visible when the line goes into edit with the option on, so the option is
    // set first and the edit is started anew.
    f->Darbiba("UzcenojumaProcents")->setChecked(true);
    ds.setRow(0);
    f->BtEditPRClick();
    EXPECT_FALSE(f->lbUzcenojums->isHidden());
    f->CenuIzvele->setEditable(true);
    f->CenuIzvele->setCurrentText("12,1");
    EXPECT_DOUBLE_EQ(f->PedejaIepCena, 1);
    EXPECT_EQ(f->lbUzcenojums->text(), "Uzcenojuma % : " + core::formatFloat(u"0.00", 900));
    // The price now counts as net, so 2 against a purchase price of 1 is a markup of 100 %.
    f->chkBezPVN->setChecked(true);
    f->CenuIzvele->setCurrentText("2");
    EXPECT_EQ(f->lbUzcenojums->text(), "Uzcenojuma % : " + core::formatFloat(u"0.00", 100));
    // text that is no number leaves the caption
    f->CenuIzvele->setCurrentText("x");
    EXPECT_EQ(f->lbUzcenojums->text(), "Uzcenojuma % : " + core::formatFloat(u"0.00", 100));
    ds.cancelPending();
    f->IestatitRinduPogas();
    EXPECT_TRUE(f->lbUzcenojums->isHidden());
}

// The order status window stand-in: counts the requests; the real window lives in a library above.
int izStatusaPieprasijumi = 0;
QWidget* izStatusaLogs(Window w, QWidget* owner) {
    if (w != Window("PasutijumuStatus")) return nullptr;
    static QPointer<ui::Form> f;
    if (!f) f = new ui::Form(owner, "PasutijumuStatus");
    // Counts requests, not windows: repeated calls return the same form and still raise the
    // number.
    ++izStatusaPieprasijumi;
    return f;
}

TEST_F(IzrakstisanaRindasTests, OrderStatusWindowFollowsTheOptionAndTheLineState) {
    SetWindowOpener(&izStatusaLogs);
    izStatusaPieprasijumi = 0;
    auto f = atvert();
    QAction* opcija = f->Darbiba(QStringLiteral("StatusLogs"));
    ASSERT_TRUE(opcija);
    opcija->setChecked(false);
    f->BtNewPRClick();
    f->EdArtikuls->setText("a1");
    f->EdArtikulsExit();
    EXPECT_EQ(izStatusaPieprasijumi, 0); // option off

    opcija->setChecked(true);
    // Turning the option on while a line is being entered requests the window at once, for the
    // goods already chosen.
    ASSERT_EQ(izStatusaPieprasijumi, 1);
    // Fetches the form the register has just used. This call raises the counter too, so the count
    // isn't checked after this point.
    QWidget* w = izStatusaLogs(Window("PasutijumuStatus"), nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->property("PrecesISN").toInt(), preces[0]);
    EXPECT_EQ(w->property("NodalasISN").toInt(), 101);
    // The date is that of the waybill, 2 May 2024, and the department is the waybill's as well.
    EXPECT_EQ(w->property("Datums").toDate(), QDate(2024, 5, 2));
    EXPECT_TRUE(w->property("Ieladet").toBool());

    // the line back in browse state hides it; so does the option turned off
    f->Dati->O_PRECE.cancelPending();
    f->IestatitRinduPogas();
    EXPECT_FALSE(w->isVisible());
    f->BtNewPRClick();
    // Choosing goods on a new line shows the window again, now with B1 as its goods.
    f->IestatitRindasPreci(preces[1]);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->property("PrecesISN").toInt(), preces[1]);
    opcija->setChecked(false);
    EXPECT_FALSE(w->isVisible());
    f->Dati->O_PRECE.cancelPending();
    // Deleting the form resets the opener's static QPointer, so a later request would build a new
    // window. Qt takes a deleted widget off its parent, so an owner won't delete it a second time.
    delete w;
}

} // namespace
