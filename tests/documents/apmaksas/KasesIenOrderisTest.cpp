/*
 * Exercises the cash receipt order from its arithmetic to its printed page: the total and VAT
 * split, the order number counter kept in N_ISI2, filling from a payment, a waybill or a picked
 * client, and the text that reaches the report and the PDF. The window tests take their window
 * from GetKasesIenOrderisForm with the session data in z.dati, set its fields and then read the
 * result back from the fields or from QuickRep1. Settings go to a temporary file, and the window
 * pointer, the window opener and that file setting are reset after each test.
 */
#include "tests/testlib/DrukasFixture.h"

#include "common/data/Accessors.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "documents/apmaksas/KasesIenOrderis.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Modal.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Stands in for the client list: whatever window is asked for, it gives an empty form, and the
// scripted answer supplies the picked key.
QWidget* kienKlienti(Window, QWidget* owner) {
    return new ui::Form(owner, QStringLiteral("n_klientSaraksts"));
}

TEST(KasesIenOrderaSumma, RindasUnPvn) {
    core::setDecimalSeparator(QLatin1Char('.'));
    // Text that is no number counts as 0 and gives an empty row: 10 + 0 + 2 = 12.
    const auto s = KasesIenOrderaSumma({"10", "abc", "2"}, 21);
    EXPECT_DOUBLE_EQ(s.kopa, 12);
    EXPECT_EQ(s.rindas, QStringList({"10.00", "", "2.00"}));
    // VAT is contained in the total, not added to it: 121 / 1.21 = 100, leaving 21.
    const auto p = KasesIenOrderaSumma({"121", "", " 0 "}, 21);
    EXPECT_DOUBLE_EQ(p.bezPvn, 100);
    EXPECT_DOUBLE_EQ(p.pvn, 21);
    // The unrounded sum would be 1.015; the total must come out as 1.01, neither that nor 1.02.
    EXPECT_DOUBLE_EQ(KasesIenOrderaSumma({"x", "1.005", "0.01"}, 21).kopa, 1.01);
}

class KasesIenOrderisTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        reg::setFile(regMape.filePath("reg.ini"));
        // The two numbers differ by the LV prefix, so a test can tell which one the window shows
        // as the receiver's.
        z.dati.ISIREGNR = QStringLiteral("40001234567");
        z.dati.ISINOD_NR = QStringLiteral("LV40001234567");
    }
    // The pointer is nulled after the delete so that no later test meets a dead window; deleting
    // null is harmless when a test made none.
    void TearDown() override {
        delete KasesIenOrderis;
        KasesIenOrderis = nullptr;
        SetWindowOpener(nullptr);
        reg::setFile({});
    }
    QTemporaryDir regMape;
};

// Two connections taking numbers get different ones; 0 counts as 1.
TEST_F(KasesIenOrderisTests, Numuri) {
    exec("UPDATE N_ISI2 SET ISIKASIENORDNR = 0");
    EXPECT_EQ(NakosaisKasesOrderaNumurs(z.conn(), z.dati.LietotajaDati()), 1);
    auto otrs = db::Connection::attach(z.conn().params());
    EXPECT_EQ(NakosaisKasesOrderaNumurs(*otrs, z.dati.LietotajaDati()), 2);
    EXPECT_EQ(NakosaisKasesOrderaNumurs(z.conn(), z.dati.LietotajaDati()), 3);
    // The counter holds the next number to give, not the last one given: after 1, 2 and 3 it
    // stands at 4.
    EXPECT_EQ(db::scalar<int>(z.conn(), "SELECT ISIKASIENORDNR FROM N_ISI2", {}, 0), 4);

    // Shown auto-numbered: one number; a return to the window takes none; the button one more.
    TKasesIenOrderis* w = GetKasesIenOrderisForm(nullptr, z.dati);
    w->BezAutonumura = false;
    ui::ScriptedModal m;
    // Ends the showing of the window with Rejected, so the test can go on and read the number it
    // took.
    m.answers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    w->Radit();
    EXPECT_EQ(w->shNumurs->text(), "4");
    w->btNextNumurs->click();
    EXPECT_EQ(w->shNumurs->text(), "5");
    w->BezAutonumura = true;
    w->btNextNumurs->click();
    EXPECT_EQ(w->shNumurs->text(), "5");
}

// Filled from a payment and from a sales waybill; the print with the total in words and the VAT split.
TEST_F(KasesIenOrderisTests, AizpildisanaUnDruka) {
    // With the VAT code cleared, the payer's number expected below, 40009, cannot come from it.
    exec(QStringLiteral("UPDATE N_KLIENT SET PVNKODS = NULL WHERE ISN = %1").arg(klients));
    TKasesIenOrderis* w = GetKasesIenOrderisForm(nullptr, z.dati);
    Apmaksa a;
    a.klients = int(klients);
    a.datums = QDate(2025, 3, 1);
    a.dok = "B-15";
    a.summa = 100;
    // The first row gets both parts of the payment, 100 + 21 = 121.00, padded to ten characters.
    a.parpalikums = 21;
    w->AizpilditNoApmaksas(a, true);
    EXPECT_EQ(w->shMaksatajsNos->text(), "SIA Piegādātājs");
    EXPECT_EQ(w->shMaksRegNr->text(), "40009");
    EXPECT_EQ(w->shSanemNos->text(), "SIA Zovade");
    EXPECT_EQ(w->shSanemRegNr->text(), "LV40001234567");
    EXPECT_EQ(w->shNumurs->text(), "B-15");
    EXPECT_EQ(w->shSumma[0]->text(), "    121.00");
    w->chkPVN1->setChecked(true);
    w->shSumma[1]->setText("abc");
    w->shKomentars->setText("Par precēm");
    w->Sagatavot();
    w->SaglabatIestatijumus();
    const rep::Document d = w->Forma()->QuickRep1.prepare();
    const struct {
        const char *el, *text;
    } cases[] = {
        {"Numurs", "B-15"},
        {"KNumurs", "B-15"},
        {"Datums", "01.03.2025"},
        {"KopSumma", "121.00"},
        {"KKopSumma", "121.00"},
        {"Summa1", "121.00"},
        {"BezPVN", "100.00"},
        {"PVN", "21.00"},
        {"MaksGNOS", "SIA Piegādātājs"},
        {"SanemRegNr", "LV40001234567"},
        {"Pamats", "Par precēm"},
        {"SumLatVal", " Viens simts divdesmit viens EUR  00 centi"},
    };
    // Joining with a bar makes an element printed twice fail as well, since "B-15|B-15" differs
    // from "B-15".
    for (const auto& c : cases)
        EXPECT_EQ(textsOf(d, QString::fromLatin1(c.el)).join(QLatin1Char('|')), QString::fromUtf8(c.text))
            << c.el;
    // Without the VAT split the four labels stay off the page.
    w->chkPVN1->setChecked(false);
    w->SaglabatIestatijumus();
    // Prepared anew, because d still holds the page with the split.
    EXPECT_TRUE(textsOf(w->Forma()->QuickRep1.prepare(), "PVN").isEmpty());

    const qint64 pz =
        ins(QStringLiteral("INSERT INTO O_PAVOUT (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, KOPSUMMA) "
                           "VALUES ('77', '05.03.2025', %1, %2, 12.5) RETURNING ISN")
                .arg(klients)
                .arg(nodala));
    // as the sales register fills it, through properties
    w->setProperty(TKasesIenOrderis::BezAutonumuraIpasiba, true);
    // Setting the key is enough to fill the number, sum and date from the waybill.
    w->setProperty(TKasesIenOrderis::PavadzimesIpasiba, int(pz));
    EXPECT_EQ(w->shNumurs->text(), "77");
    EXPECT_EQ(w->shSumma[0]->text(), "12.5");
    EXPECT_EQ(w->Datums->date(), QDate(2025, 3, 5));

    // The payer from the client list.
    SetWindowOpener(kienKlienti);
    ui::ScriptedModal m;
    const int k = int(klients);
    // The choice travels as a property on the dialog, and Accepted marks it as made.
    m.answers.push_back([k](QDialog& dlg) {
        dlg.setProperty(PickedKeyProperty, k);
        return int(QDialog::Accepted);
    });
    // Emptied first, so the name can only come from the pick and not from the earlier payment.
    w->shMaksatajsNos->clear();
    w->btMaksatajs->click();
    EXPECT_EQ(w->shMaksatajsNos->text(), "SIA Piegādātājs");
}

// The printed page through PDF: both halves carry the number and the total.
TEST_F(KasesIenOrderisTests, Pdf) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext nav";
    TKasesIenOrderis* w = GetKasesIenOrderisForm(nullptr, z.dati);
    w->BezAutonumura = true;
    w->shNumurs->setText("K-9");
    w->shSumma[0]->setText("10");
    w->shSumma[1]->setText("2");
    w->Sagatavot();
    QTemporaryDir d;
    const QString pdf = d.filePath("kio.pdf");
    w->Forma()->QuickRep1.exportFile(pdf);
    QProcess p;
    // The final "-" sends the text to standard output, where it is read once the process has
    // ended.
    p.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(t.contains("KASES IEŅĒMUMU ORDERIS Nr.")) << t.toStdString();
    EXPECT_TRUE(t.contains("KASES IEŅĒMUMU ORDERA KVĪTS Nr."));
    EXPECT_EQ(t.count("K-9"), 2);
    // The words follow the sum of both rows, 10 + 2 = 12.
    EXPECT_TRUE(t.contains("Divpadsmit EUR"));
}

} // namespace
