/*
 * Checks a cash order from the sums typed in its window to the printed text. Aizpildit fills the
 * window from a waybill and the firm's session data, Sagatavot checks the sums and prepares the
 * form, and the report's elements are then read by name. Forma may be used only after Sagatavot
 * has returned true; after a refusal it is null. The payer can be replaced from a client list,
 * which a scripted modal answers here.
 */
#include "tests/testlib/DrukasFixture.h"

#include "common/data/Accessors.h"
#include "documents/sanemsana/KasesIzdOrderis.h"
#include "platform/ui/Modal.h"

#include <QDateEdit>
#include <QLineEdit>

namespace {

// The client list stand-in; the modal answer publishes the chosen key.
QWidget* kioAtvert(Window, QWidget* owner) {
    return new ui::Form(owner, QStringLiteral("n_klientSaraksts"));
}

TEST(KasesOrderaKopsumma, TotalFromTheThreeSums) {
    // The point is set explicitly so that the expected texts do not depend on the machine's
    // settings.
    core::setDecimalSeparator(QLatin1Char('.'));
    // Only the first sum can spoil the total: "x" there gives no value, while "abc" in the second
    // counts as zero, so 50 + 1.006 rounds to 51.01. A first sum standing alone comes back as
    // typed, "100" and not "100.00", and a comma is read as well, 1,5 + 1 = 2.50.
    const struct {
        const char *s1, *s2, *s3, *kopa;
    } cases[] = {
        {"100", "20.25", "", "120.25"}, {"100", "", "", "100"},          {"", "10", "2.5", "12.50"},
        {"", "", "", "0.00"},           {"50", "abc", "1.006", "51.01"}, {"1,5", "1", "", "2.50"},
        {"x", "1", "", "<nav>"},
    };
    for (const auto& c : cases) {
        const auto k = KasesOrderaKopsumma(QString::fromLatin1(c.s1), QString::fromLatin1(c.s2),
                                           QString::fromLatin1(c.s3));
        EXPECT_EQ(k.value_or(QStringLiteral("<nav>")), QString::fromLatin1(c.kopa)) << c.s1 << "|" << c.s2;
    }
}

class KasesOrderisTests : public DrukasTests {
protected:
    // The window and the opener outlive a single test, so both are cleared before the next one.
    void TearDown() override {
        delete KasesIzdOrderis;
        SetWindowOpener(nullptr);
    }
    // Every call inserts another waybill. The total has a third decimal, 120.254, so that the
    // rounding to 120.25 in the window can be seen.
    qint64 pavadzime() {
        exec(QStringLiteral("UPDATE N_KLIENT SET REGNR='40009' WHERE ISN=%1").arg(klients));
        // The firm's own numbers come from the session data, unlike the client's, which are set in
        // N_KLIENT.
        z.dati.ISIREGNR = QStringLiteral("40001234567");
        z.dati.ISINOD_NR = QStringLiteral("LV40001234567");
        return ins(
            QStringLiteral("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, ISKLIENT, ISNODALA, NELEGALIZ, "
                           "KOPSUMMA) VALUES ('9', '05.03.2024', %1, %2, 'F', 120.254) RETURNING ISN")
                .arg(klients)
                .arg(nodala));
    }
};

TEST_F(KasesOrderisTests, FilledFromTheWaybillAndPrintedWithTheTotalInWords) {
    TKasesIzdOrderis* w = GetKasesIzdOrderis(nullptr, z.dati);
    w->Aizpildit(int(pavadzime()));
    EXPECT_EQ(w->shSanemNos->text(), "SIA Piegādātājs");
    EXPECT_EQ(w->shSanemRegNr->text(), "40009");
    EXPECT_EQ(w->shSanemPVNKods->text(), "LV40009");
    EXPECT_EQ(w->shMaksatajsNos->text(), "SIA Zovade");
    EXPECT_EQ(w->shMaksPVNKods->text(), "LV40001234567");
    EXPECT_EQ(w->shSumma[0]->text(), "120.25");
    w->shNumurs->setText(QStringLiteral("K-12"));
    w->shSumma[1]->setText(QStringLiteral("9.75"));
    w->shKomentars->setText(QStringLiteral("Par precēm"));
    w->DateTimePicker1->setDate(QDate(2024, 3, 7));
    ASSERT_TRUE(w->Sagatavot());
    const rep::Document d = w->Forma()->QuickRep1.prepare();
    // 120.25 + 9.75 makes 130.00, which is also the sum spelled out in words. The unused third sum
    // prints as empty text, not as 0.00.
    const struct {
        const char *el, *text;
    } cases[] = {
        {"Numurs", "K-12"},         {"Datums", "07.03.2024"},
        {"KopSumma", "130.00"},     {"Summa1", "120.25"},
        {"Summa2", "9.75"},         {"Summa3", ""},
        {"MaksGNOS", "SIA Zovade"}, {"SanemGNOS", "SIA Piegādātājs"},
        {"Pamats", "Par precēm"},   {"SumLatVal", " Viens simts trīsdesmit EUR  00 centi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textsOf(d, QString::fromLatin1(c.el)).join(QLatin1Char('|')), QString::fromUtf8(c.text))
            << c.el;
}

TEST_F(KasesOrderisTests, FirstSumNotANumberGivesAMessage) {
    TKasesIzdOrderis* w = GetKasesIzdOrderis(nullptr, z.dati);
    w->Aizpildit(int(pavadzime()));
    w->shSumma[0]->setText(QStringLiteral("12a"));
    EXPECT_FALSE(w->Sagatavot());
    // Exactly one message, quoting the text as it was typed.
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_EQ(zinas.shown[0], "Pirmā summa nav skaitlis: 12a");
    EXPECT_EQ(w->Forma(), nullptr);
}

// A client chosen for the payer replaces the firm for this use; the next fill restores the firm.
TEST_F(KasesOrderisTests, PayerChosenFromTheClientList) {
    const qint64 cits = ins("INSERT INTO N_KLIENT (GNOS, REGNR, PVNKODS) VALUES ('SIA Cits', '111', 'LV111') "
                            "RETURNING ISN");
    // The opener and the answer must both be in place before the click, because the list is opened
    // and answered inside it.
    SetWindowOpener(kioAtvert);
    ui::ScriptedModal modal;
    modal.answers.push_back([cits](QDialog& d) {
        d.setProperty(PickedKeyProperty, int(cits));
        return int(QDialog::Accepted);
    });
    TKasesIzdOrderis* w = GetKasesIzdOrderis(nullptr, z.dati);
    // The key is kept because the second fill has to use the same waybill; calling pavadzime again
    // would insert a new one.
    const int h = int(pavadzime());
    w->Aizpildit(h);
    w->btMaksatajsClick();
    EXPECT_EQ(w->shMaksatajsNos->text(), "SIA Cits");
    EXPECT_EQ(w->shMaksRegNr->text(), "111");
    EXPECT_EQ(w->shMaksPVNKods->text(), "LV111");
    w->Aizpildit(h);
    EXPECT_EQ(w->shMaksatajsNos->text(), "SIA Zovade");
}

} // namespace
