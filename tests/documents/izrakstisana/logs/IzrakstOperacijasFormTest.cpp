/*
 * Drives the register window's menu entries and buttons as a clerk would and checks what they
 * leave in the database. A test opens the register on a waybill, queues the answers to coming
 * questions and dialogs, triggers an action, and then compares the last message, the waybill lines
 * and the waybill the register stands on. Windows of other modules are replaced by plain forms
 * whose properties show what they were handed, and printing is replaced by a recorded list. The
 * tests delete the register themselves at the end, because it must not outlive the test's
 * database.
 */
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/output/Excelexport.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrDrukasAizstajeji.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include <QAction>
#include <QLineEdit>

namespace {

// The cash receipt order stand-in: records the waybill and the numbering switch it was handed.
ui::Form* ioOrderis = nullptr;
// Knows one window and gives nullptr for any other. The form is made at the first call and handed
// out again later, so a test can read its properties after the dialog has run.
QWidget* ioAtvert(Window w, QWidget* owner) {
    if (w != Window("KasesIenOrderis")) return nullptr;
    if (!ioOrderis) ioOrderis = new ui::Form(owner, QStringLiteral("KasesIenOrderis"));
    return ioOrderis;
}

// The payment window stand-in: records the waybill and kind it was handed.
ui::Form* ioMaksa = nullptr;
// Made at the first request, so a null ioMaksa proves that the payment window was never asked for;
// the test of the pay entry relies on this.
QWidget* ioAtvertMaksu(Window w, QWidget* owner) {
    if (w != Window("ApmaksatPZ")) return nullptr;
    if (!ioMaksa) ioMaksa = new ui::Form(owner, QStringLiteral("ApmaksatPZ"));
    return ioMaksa;
}

// The waybills the standard waybill printed, in order.
QList<int> ioDrukatas() {
    QList<int> v;
    // A waybill appears once for each printed copy, so the list shows the number of copies as well
    // as the order.
    for (const IzrAizstajejaDruka& d : IzrAizstajejuDrukas())
        if (d.forma == QLatin1String("PrIzrPav")) v << d.vertibas.value(QStringLiteral("PavadzISN")).toInt();
    return v;
}

class IzrakstOperacijasFormTests : public IzrakstOperacijuVide {
protected:
    // the register standing on `isn`, with the list of all waybills
    TIzrakstisana* registrs(qint64 isn) {
        TIzrakstisana* r = GetIzrakstisana(nullptr, d);
        r->show();
        r->MakeO_PAVADZSQL(isn, true);
        // On failure the row count and the last query tell whether the waybill was missing from
        // the list or the register stood on another row.
        EXPECT_EQ(r->Dati->TekosaPavadzime(), isn)
            << r->Dati->O_PAVADZ.count() << r->Dati->PedejaisSql.toStdString();
        return r;
    }
    // Serves as the check for new waybills: a new one takes a higher ISN, so an unchanged maximum
    // means that none was added.
    qint64 pedeja() { return qint64(skaitlis("SELECT MAX(ISN) FROM O_PAVOUT")); }
};

// Copies part of a waybill by the percentage typed in the register, first declined, then accepted,
// then with a percentage out of range.
TEST_F(IzrakstOperacijasFormTests, CopyButtonTakesThePercentageFieldAndNamesSkippedLines) {
    ui::ScriptedMessages zinas;
    TIzrakstisana* r = registrs(pav);
    auto* procents = r->findChild<QLineEdit*>(QStringLiteral("shKopProc"));
    ASSERT_NE(procents, nullptr);
    procents->setText(QStringLiteral("30"));
    ASSERT_TRUE(r->Darbiba("BtKopet")->isEnabled());

    // Answers are queued before the trigger because the question is asked inside it.
    zinas.answers.push_back(ui::No);
    r->Darbiba("BtKopet")->trigger();
    EXPECT_EQ(pedeja(), pav);

    zinas.answers.push_back(ui::Yes);
    r->Darbiba("BtKopet")->trigger();
    ASSERT_GT(pedeja(), pav);
    // The register moves on to the copy once it is made.
    EXPECT_EQ(r->Dati->TekosaPavadzime(), pedeja());
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Atlikuma nepietiek, nenokopētas rindas: MAZ"));
    // The copied 30 % leaves the source waybill: 10 GAB become 7, 7 KG become 4.9 and 2 PAK become
    // 1.4. MAZ, named in the message as skipped, keeps its 5.
    EXPECT_EQ(rindas(pav), (QStringList{"GABx7", "KGx4.9", "GAB1x1", "PAKx1.4", "MAZx5"}));
    // The percentage is kept in the settings as the text that was typed.
    EXPECT_EQ(r->Iestatijumi.KopProcents, QStringLiteral("30"));

    // out of range: the message, nothing written
    const qint64 bija = pedeja();
    procents->setText(QStringLiteral("120"));
    zinas.answers.push_back(ui::Yes);
    r->Darbiba("BtKopet")->trigger();
    // The message comes after a Yes, so the range is checked even when the clerk has agreed.
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Kopēšanas procentam jābūt no 0 līdz 100 !!!"));
    EXPECT_EQ(pedeja(), bija);
    vienotiba();
    delete r;
}

TEST_F(IzrakstOperacijasFormTests, SummaryEntryWritesTheWaybillAndTheWorkbook) {
    // A setting shared by the whole program: it sends the workbook into the test's own folder and
    // is cleared again at the end.
    DokumentuIzvade::AtskaisuKatalogs = dir.path();
    ui::ScriptedMessages zinas;
    const int b = pavadzime("L2");
    // One more GAB on a second waybill, so that the summary has a product to add up across the
    // two.
    rinda(b, gab, 1, 4);
    PavadzimesSummuProc(c(), b);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    TIzrakstisana* r = registrs(b);
    QAction* x =
        r->Darbiba(IzvelnesVards(QStringLiteral("Summārās pavadzīmes veidošana no iezīmētajām pavadzīmēm")));
    ASSERT_TRUE(x && x->isEnabled());
    // Nothing is marked yet and no answer is queued: the entry must stop with its message before
    // it asks anything.
    x->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Nav atlasīta neviena pavadzīme !!!"));

    r->IezimetVisas(r->grdO_PAVOUT);
    zinas.answers.push_back(ui::Yes);
    x->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Pavadzīmes nokopētas"));
    EXPECT_EQ(r->Dati->TekosaPavadzime(), pedeja());
    // GAB is 10 from the first waybill and 1 from the second, 11 in one line; MAZ does not get
    // into the summary.
    EXPECT_EQ(rindas(pedeja()), (QStringList{"GABx11", "KGx7", "GAB1x1", "PAKx2"}));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("PZ_SUM.XLSX"))));
    vienotiba();
    DokumentuIzvade::AtskaisuKatalogs.clear();
    delete r;
}

TEST_F(IzrakstOperacijasFormTests, MergeSumAndCashOrderEntries) {
    ui::ScriptedMessages zinas;
    ui::ScriptedModal modals;
    const int b = pavadzime("L2");
    rinda(b, gab, 1, 4);
    // Totals are written directly, so the expected sum does not depend on prices or tax.
    izpildit("UPDATE O_PAVOUT SET KOPSUMMA=10.5 WHERE ISN=:P", {{"P", pav}});
    izpildit("UPDATE O_PAVOUT SET KOPSUMMA=20 WHERE ISN=:P", {{"P", b}});
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    TIzrakstisana* r = registrs(pav);
    QAction* summet = r->Darbiba(QStringLiteral("btSummetIezimetos"));
    summet->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Nav iezīmēti ieraksti summēšanai !!!"));
    r->IezimetVisas(r->grdO_PAVOUT);
    summet->trigger();
    // The result is shown as the action's own text with two decimals: 10.5 and 20 give 30.50.
    EXPECT_EQ(summet->text(), QStringLiteral("Summa=30.50"));

    // the cash receipt order gets the current waybill, with and without the automatic number
    SetWindowOpener(&ioAtvert);
    for (const bool bez : {true, false}) {
        modals.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
        r->Darbiba(IzvelnesVards(bez ? QStringLiteral("Kases ieņēmumu orderis (bez autonumura)")
                                     : QStringLiteral("Kases ieņēmumu orderis (ar autonumuru)")))
            ->trigger();
        ASSERT_NE(ioOrderis, nullptr);
        EXPECT_EQ(ioOrderis->property("Pavadzime").toInt(), pav);
        EXPECT_EQ(ioOrderis->property("BezAutonumura").toBool(), bez);
    }
    // One run for each menu entry; the window is opened modally both times.
    EXPECT_EQ(modals.ran.size(), 2);
    SetWindowOpener(nullptr);

    zinas.answers.push_back(ui::Yes);
    // Marked again so that the merge has both waybills whatever the entries before it did to the
    // marks.
    r->IezimetVisas(r->grdO_PAVOUT);
    r->Darbiba(IzvelnesVards(QStringLiteral("Apvienot iezīmētās pavadzīmes")))->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Pavadzīmes apvienotas"));
    // The five lines of this waybill and the one of the other: the second GAB line is added beside
    // the first and not joined with it.
    EXPECT_EQ(rindas(pav).size(), 6);
    EXPECT_EQ(r->Dati->TekosaPavadzime(), pav);
    vienotiba();
    delete r;
    // Cleared because the opener hands out a non-null pointer as it is; a later use has to build a
    // new form.
    ioOrderis = nullptr;
}

TEST_F(IzrakstOperacijasFormTests, PayEntryOpensThePaymentWindowAndLocksTheWaybill) {
    ui::ScriptedMessages zinas;
    ui::ScriptedModal modals;
    // Of 10 only 0.005 is still owed, and a rest this small counts as paid.
    izpildit("UPDATE O_PAVOUT SET KOPSUMMA=10, ATGPRECSUM=0, APMAKS_SUM=9.995 WHERE ISN=:P", {{"P", pav}});
    commit();
    SetWindowOpener(&ioAtvertMaksu);
    TIzrakstisana* r = registrs(pav);
    QAction* x = r->Darbiba(IzvelnesVards(QStringLiteral("Apmaksāt pavadzīmi")));
    ASSERT_TRUE(x && x->isEnabled());
    x->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Pavadzīme jau ir apmaksāta !!!"));
    EXPECT_EQ(ioMaksa, nullptr);

    // closed without paying: still locked
    izpildit("UPDATE O_PAVOUT SET APMAKS_SUM=4, ISAPMAKSVEIDS=1 WHERE ISN=:P", {{"P", pav}});
    // Now 6 of 10 is owed. The register is not reloaded before the next trigger, so the entry has
    // to look at the stored sums and not at those it was opened with.
    commit();
    modals.answers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    x->trigger();
    ASSERT_NE(ioMaksa, nullptr);
    EXPECT_EQ(ioMaksa->property("Pavadzime").toLongLong(), pav);
    EXPECT_EQ(ioMaksa->property("ApmaksasVeids").toInt(), 1);
    EXPECT_EQ(modals.ran.size(), 1);
    // PZ_BLOK is read back from the database, since the lock has to be stored although the payment
    // window was rejected.
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN=:P"), {{"P", pav}}),
        QStringLiteral("T"));
    EXPECT_EQ(r->Dati->TekosaPavadzime(), pav);
    SetWindowOpener(nullptr);
    delete r;
    ioMaksa = nullptr;
}

TEST_F(IzrakstOperacijasFormTests, PriceToolEntriesAndTheDiscountFieldOpeners) {
    ui::ScriptedMessages zinas;
    // One discount step of -2 % from a sum of 10, which this waybill's total reaches.
    izpildit("INSERT INTO N_ATLAID (GNOS, ATLLIELUMS, PRECSUMMA, PRECSKAIT) VALUES ('A', -2, 10, 0)");
    commit();
    TIzrakstisana* r = registrs(pav);
    QAction* skala = r->Darbiba(IzvelnesVards(QStringLiteral("Dot pavadzīmei atlaidi no saraksta")));
    ASSERT_TRUE(skala && skala->isEnabled());
    zinas.answers.push_back(ui::No);
    skala->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Vai dot atlaidi no saraksta ?"));
    // After a No not a single line may carry the discount; after a Yes all five do.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRCOUT WHERE PIECENOJ=-2"), 0);
    zinas.answers.push_back(ui::Yes);
    skala->trigger();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRCOUT WHERE PIECENOJ=-2"), 5);

    QAction* apalot = r->Darbiba(
        IzvelnesVards(QStringLiteral("Apaļot pārdošanas cenu bez PVN ar atlaidi uz 2 zīmēm aiz komata")));
    ASSERT_TRUE(apalot && apalot->isEnabled());
    apalot->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Cenas noapaļotas !!!"));

    // the total is 84.19 after the -2 %; 8.419 typed as an amount is -10 % on the header and lines
    const double k = skaitlis("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN=:P", {{"P", pav}});
    // The two actions are reached by index below, so their number is checked first: the first
    // reads the field as an amount, the second as a wanted total.
    ASSERT_EQ(r->pzPIECENOJ->actions().size(), 2);
    // Written with 15 significant digits, so that rounding of the typed text does not move the
    // result away from -10 %.
    r->pzPIECENOJ->setText(QString::number(k / 10, 'g', 15));
    r->pzPIECENOJ->setModified(true); // as typed: the tools read only what the clerk typed
    r->pzPIECENOJ->actions()[0]->trigger();
    EXPECT_NEAR(skaitlis("SELECT PIECENOJ FROM O_PAVOUT WHERE ISN=:P", {{"P", pav}}), -10, 1e-9);
    // Counts the lines that miss -10 by more than a rounding error, so 0 means that all of them
    // got the header's discount.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT=:P AND ABS(PIECENOJ + 10) > 1e-9",
                       {{"P", pav}}),
              0);
    // the current total typed as the wanted total removes the discount
    r->pzPIECENOJ->setText(
        QString::number(skaitlis("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN=:P", {{"P", pav}}), 'g', 15));
    r->pzPIECENOJ->setModified(true);
    r->pzPIECENOJ->actions()[1]->trigger();
    EXPECT_NEAR(skaitlis("SELECT PIECENOJ FROM O_PAVOUT WHERE ISN=:P", {{"P", pav}}), 0, 1e-9);
    EXPECT_EQ(r->Dati->TekosaPavadzime(), pav);
    vienotiba();
    delete r;
}

// Makes a stock-taking act from a waybill, then prints all marked waybills with a chosen number of
// copies and checks which lines were joined before printing.
TEST_F(IzrakstOperacijasFormTests, StockTakingActAndPrintingAllMarked) {
    ui::ScriptedMessages zinas;
    ui::ScriptedModal modals;
    const int b = pavadzime("L2");
    rinda(b, gab, 1, 4);
    rinda(b, gab, 2, 4);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    TIzrakstisana* r = registrs(pav);
    QAction* akts =
        r->Darbiba(IzvelnesVards(QStringLiteral("Izveidot Inventarizācijas aktu no šīs pavadzīmes")));
    ASSERT_TRUE(akts && akts->isEnabled());
    zinas.answers.push_back(ui::Yes);
    akts->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Inventarizācijas akts izveidots"));
    // One act line for each of the waybill's five lines.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PRC"), 5);
    vienotiba();

    // three copies of each marked waybill; repeated lines joined on the current one only
    izpildit("UPDATE O_PRCOUT SET ISPRECE=:K WHERE ISPRECE=:G AND ISPAVOUT=:P",
             {{"K", gab}, {"G", gab1}, {"P", pav}});
    // Both GAB lines get the same price, so that they differ in quantity alone and can be joined.
    izpildit("UPDATE O_PRCOUT SET CENA=2 WHERE ISPRECE=:K AND ISPAVOUT=:P", {{"K", gab}, {"P", pav}});
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    r->Darbiba(QStringLiteral("PirmsDrukasApvienot"))->setChecked(true);
    // The lines were changed behind the register's back, so it reads the waybill again before
    // printing.
    r->MakeO_PAVADZSQL(pav, false);
    r->IezimetVisas(r->grdO_PAVOUT);
    IzrRegistretAizstajejus({QStringLiteral("PrIzrPav")});
    auto* visas =
        r->findChild<QAction*>(IzvelnesVards(QStringLiteral("Drukāt pavadzīmes visām iezīmētajām")));
    ASSERT_NE(visas, nullptr);
    modals.answers.push_back([](QDialog& d) {
        // The blanks around the 3 are deliberate: the count must still be read as 3.
        d.findChild<QLineEdit*>(QStringLiteral("shLabelCount"))->setText(QStringLiteral(" 3 "));
        return int(QDialog::Accepted);
    });
    visas->trigger();
    // All copies of one waybill come out before the next one starts.
    EXPECT_EQ(ioDrukatas(), (QList<int>{pav, pav, pav, b, b, b}));
    // Five lines became four on the waybill the register stood on, while the other keeps its two
    // GAB lines of 1 and 2.
    EXPECT_EQ(rindas(pav).size(), 4);
    EXPECT_EQ(rindas(b), (QStringList{"GABx1", "GABx2"}));
    // The register is left on the waybill printed last.
    EXPECT_EQ(r->Dati->TekosaPavadzime(), b);

    // a count that is no number prints one copy; a cancelled dialog prints nothing
    IzrAizstajejuDrukas().clear();
    r->IezimetVisas(r->grdO_PAVOUT);
    modals.answers.push_back([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("shLabelCount"))->setText(QStringLiteral("x"));
        return int(QDialog::Accepted);
    });
    visas->trigger();
    EXPECT_EQ(ioDrukatas(), (QList<int>{pav, b}));
    modals.answers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    visas->trigger();
    // Still the two prints from the run before, so the cancelled dialog has added none.
    EXPECT_EQ(ioDrukatas().size(), 2);
    vienotiba();
    delete r;
}

// Runs the entries that add packaging and transport to a waybill, and the one that spreads lines
// over 3 D places.
TEST_F(IzrakstOperacijasFormTests, TareTransportAndPlacesEntries) {
    ui::ScriptedMessages zinas;
    const int kaste = preceAr("KASTE", "PARDCENA1=1, NODOKLIS=0", 0);
    // Four GAB go into one KASTE, so the 10 on the waybill need 2.5 and get 3: a part-filled one
    // counts as whole.
    izpildit("UPDATE N_KLPREC SET SKKASTE=4, ISTARA=:T WHERE ISN=:K", {{"T", kaste}, {"K", gab}});
    // The rate per kilogram is 0, so the charge has to come from the sum and percentage settings.
    izpildit("UPDATE N_KLIENT SET TRANSP1KG=0, TRANSP_PZ_SUM=1000, TRANSP_PROC=10 WHERE ISN=401");
    commit();
    TIzrakstisana* r = registrs(pav);
    QAction* tara = r->Darbiba(IzvelnesVards(QStringLiteral("Pievienot taru")));
    ASSERT_TRUE(tara && tara->isEnabled());
    tara->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Tara pievienota !!!"));
    // The packaging is a line of its own, added after the existing ones.
    EXPECT_EQ(rindas(pav).last(), QStringLiteral("KASTEx3"));
    QAction* transports = r->Darbiba(IzvelnesVards(QStringLiteral("Transporta aprēķins pēc algoritma")));
    ASSERT_TRUE(transports && transports->isEnabled());
    transports->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Transports pieskaitīts !!!"));
    EXPECT_GT(skaitlis("SELECT CITAS_IZM FROM O_PAVOUT WHERE ISN=:P", {{"P", pav}}), 0);
    QAction* d3 = r->Darbiba(IzvelnesVards(QStringLiteral("Zovade sadalīt par 3 D vietām")));
    ASSERT_TRUE(d3 && d3->isEnabled());
    // No line is marked, so the entry ends with its message and has nothing to place.
    d3->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Nav iezīmētas zovade, kurām piešķirt 3 D vietu !!!"));
    EXPECT_EQ(r->Dati->TekosaPavadzime(), pav);
    vienotiba();
    delete r;
}

} // namespace
