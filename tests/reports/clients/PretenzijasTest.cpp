#include "tests/reports/clients/KlientuFixture.h"

#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/proc/Proc.h"
#include "reports/clients/Pretenzijas.h"
#include "reports/clients/PretenzijuTekstiForm.h"
#include "tests/testlib/Golden.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace {

// The claim template: a header line, a body naming every value (and one unknown name, and a "<"
// left open), a closing line.
const char* const Sagatave =
    "{\\rtf1\\ansi\\ansicpg1257\\deff0 {\\fonttbl{\\f0 Arial;}}\r\n"
    "Pretenzija <ORGNOS>, re\\'a3. Nr. <REGNR>\\par\r\n"
    "Par\\'e2ds <PARADASUMMA>, sods <LIGSODS>, kop\\'e2 <PARADSSODS><XYZ> EUR\\par\r\n"
    "Pavadz\\'eemes: <PZSARAKSTS>\\par\r\n"
    "L\\'eegums <LIGUMANR> no <LIGUMADATUMS>, <KONSIGN>\\par\r\n"
    "<TIRDZNADR>, <DATUMS> 1 < 2\\par\r\n"
    "}\r\n";

// Beyond the fixture: the three sales waybills due on 20 March, today ten days later; the supplier
// is a buyer too with part of its waybill paid and a contract; a third buyer with braces and a
// backslash in its name; a receiving waybill of the supplier that is never claimed.
class PretenzijasTests : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        core::setTodayForTests(QDate(2024, 3, 30));
        IestatitPretenzijuMapi(tmp.path());
        db::SaveScope save(z.conn());
        exec(QStringLiteral("UPDATE O_PAVOUT SET APM_LIDZ = '20.03.2024'"));
        exec(QStringLiteral(
                 "UPDATE N_KLIENT SET SODPROC = 0.1, LIGNR = 'L-7', LIGNO = '01.02.2023', KONSIGN = 10 "
                 "WHERE ISN = %1")
                 .arg(klients));
        tresais = ins("INSERT INTO N_KLIENT (GNOS, REGNR, PIRCEJS, ADRESE2) VALUES "
                      "('SIA {Trešais} \\ Co', '40333', 'T', 'Cēsis, {Tirgus} 2') RETURNING ISN");
        const qint64 pz = pavadzime("18.03.2024", nodala, tresais, "F");
        rinda(pz, maize, 1, 10.00, 1.20);
        exec(QStringLiteral("UPDATE O_PAVOUT SET APM_LIDZ = '25.03.2024' WHERE ISN = %1").arg(pz));
        const qint64 a = apmaksa(klients, "22.03.2024", 5.00, 0, banka, "F", "MK-5");
        exec(QStringLiteral("INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA, DAT_PAVADZ) VALUES "
                            "(%1, %2, 5.00, '10.03.2024')")
                 .arg(a)
                 .arg(pzApstiprinata));
        sanemsana("08.03.2024", maize, 5, 1.20);
        save.commit();
        QFile f(PretenzijasSagatave(false));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Sagatave);
        iev.lidz = marts31;
        iev.sodien = core::today();
    }
    void TearDown() override {
        IestatitPretenzijuMapi(QString());
        core::setTodayForTests(QDate());
        proc::setOpenFile({});
        KlientuTests::TearDown();
    }
    // The result as text: every line ended by CR LF (the letters' own "\par" line ends LF CR LF).
    QString rezultats() const {
        QFile f(PretenzijasRezultats(false));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        EXPECT_TRUE(b.endsWith("\r\n"));
        EXPECT_EQ(b.count('\r'), b.count("\r\n"));
        return core::fromCp1257(b).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    PretenzijuIevade iev;
    qint64 tresais = 0;
};

// Three debtors in name order, one header and one closing; each letter with its own waybills, due
// dates, debt and penalty (the supplier's 10.89 less 5.00 paid, ten days at 0.1 %), its names
// escaped for RTF, the unknown name dropped, the open "<" kept as text.
TEST_F(PretenzijasTests, ThreeDebtorsGolden) {
    const PretenzijuRezultats r = VeidotPretenzijas(z.conn(), iev);
    EXPECT_EQ(r.vestules, 3);
    EXPECT_EQ(r.fails, PretenzijasRezultats(false));
    const QString t = rezultats();
    EXPECT_TRUE(testlib::matchesGolden(t, "tests/reports/clients/golden/pretenzijas.rtf"));
    EXPECT_EQ(t.count(QStringLiteral("{\\rtf1")), 1);
    EXPECT_TRUE(t.endsWith(QStringLiteral("}\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("S-"))); // the receiving waybill
}

// Only unapproved waybills with the unapproved choice; with a comma separator the amounts follow it.
TEST_F(PretenzijasTests, UnapprovedOnlyAndSeparator) {
    iev.apstiprinasana = 2;
    core::setDecimalSeparator(QLatin1Char(','));
    const PretenzijuRezultats r = VeidotPretenzijas(z.conn(), iev);
    core::setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(r.vestules, 1);
    const QString t = rezultats();
    EXPECT_TRUE(t.contains(QStringLiteral("Pretenzija SIA Pirc\\'e7js"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Par\\'e2ds 12,10")));
}

// No debtor: nothing written. A missing template: a message naming it, no result.
TEST_F(PretenzijasTests, NoDebtorAndMissingTemplate) {
    iev.lidz = QDate(2024, 3, 1);
    EXPECT_EQ(VeidotPretenzijas(z.conn(), iev).vestules, 0);
    EXPECT_FALSE(QFile::exists(PretenzijasRezultats(false)));
    iev.atkartota = true;
    try {
        VeidotPretenzijas(z.conn(), iev);
        ADD_FAILURE() << "no template";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("AtkartotaPretenzija.rtf")))
            << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(PretenzijasRezultats(true)));
}

// How a value goes into the RTF text, as a table.
TEST(PretenzijuTeksti, RtfEscaping) {
    const std::pair<const char*, const char*> gadijumi[] = {
        {"A\\B", "A\\\\B"},     {"{x}", "\\{x\\}"},
        {"Ābols", "\\'c2bols"}, {"ģērbšanās", "\\'ec\\'e7rb\\'f0an\\'e2s"},
        {"<&>", "<&>"},
    };
    for (const auto& [teksts, rtf] : gadijumi)
        EXPECT_EQ(RtfTeksts(QString::fromUtf8(teksts)), QString::fromLatin1(rtf)) << teksts;
}

// The clerk chooses "Pretenzija" on the balance page and presses the report button: the letters are
// written and opened; over a period with no debtor a message instead, nothing opened.
TEST_F(PretenzijasTests, HubWritesAndOpensLetters) {
    QStringList atverti;
    proc::setOpenFile([&](const QString& p) {
        atverti << p;
        return true;
    });
    ierakstit();
    TAtskKlienti* h = Hubs();
    h->Lappuses->setCurrentWidget(h->KlientuBilance);
    izvelet(h->rdbAtskVeids, 2);
    EXPECT_TRUE(h->AtskaisuPogas[2]->isEnabled());
    klerks.on(h).press(QStringLiteral("btPrintBilance"));
    EXPECT_EQ(atverti, QStringList{PretenzijasRezultats(false)});
    EXPECT_EQ(klerks.shown(), QStringList());

    QFile::remove(PretenzijasRezultats(false));
    h->DatumsLidz->setDate(QDate(2024, 3, 1));
    h->DatumsNo->setDate(QDate(2024, 3, 1));
    klerks.on(h).press(QStringLiteral("btPrintBilance"));
    EXPECT_EQ(atverti.size(), 1);
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav neviena pircēja ar nokavētu parādu")});
    EXPECT_FALSE(QFile::exists(PretenzijasRezultats(false)));
}

} // namespace

namespace {

// The claim texts window from the balance page: the first claim's template shown as its RTF text, an
// edit saved over it; the other kind missing keeps the text; a file from another folder makes that
// folder the claim-texts folder, where the next claim letters read their template.
TEST_F(PretenzijasTests, ClaimTextsWindow) {
    ierakstit();
    TAtskKlienti* h = Hubs();
    h->Lappuses->setCurrentWidget(h->KlientuBilance);
    testlib::TempDir cita;
    const QString cits = cita.file(QStringLiteral("Mana.rtf"));
    {
        QFile f(cits);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi\r\nCits teksts <ORGNOS>\\par\r\n}\r\n");
    }
    klerks.inDialog([&](testlib::Window& w) {
        auto* e = w.widget()->findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
        ASSERT_TRUE(e);
        EXPECT_EQ(testlib::clippedTexts(w.widget()), QStringList());
        EXPECT_TRUE(e->toPlainText().startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1257")));
        e->setPlainText(e->toPlainText().replace(QStringLiteral("Pretenzija <ORGNOS>"),
                                                 QStringLiteral("Pretenzija nr. 1 <ORGNOS>")));
        w.press(QStringLiteral("Saglabāt"));
        // no repeated claim template: the editor keeps the first one's text
        izvelet(static_cast<TPretenzijuTeksti*>(w.widget())->PretenzijasVeids, 1);
        EXPECT_TRUE(e->toPlainText().contains(QStringLiteral("Pretenzija nr. 1")));
        izvelet(static_cast<TPretenzijuTeksti*>(w.widget())->PretenzijasVeids, 0);
        klerks.chooseFile(cits);
        w.press(QStringLiteral("Ielasīt no faila"));
        EXPECT_EQ(e->toPlainText(), QStringLiteral("{\\rtf1\\ansi\nCits teksts <ORGNOS>\\par\n}"));
        w.press(QStringLiteral("Saglabāt"));
        w.press(QStringLiteral("Aizvērt"));
    });
    klerks.on(h).press(QStringLiteral("Pretenziju teksti"));
    EXPECT_EQ(klerks.dialogsRun(), QStringList{QStringLiteral("PretenzijuTeksti")});
    EXPECT_EQ(klerks.shown(), QStringList());
    QFile pirmais(tmp.file(QStringLiteral("Pretenzija.rtf")));
    ASSERT_TRUE(pirmais.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pirmais.readAll().contains("Pretenzija nr. 1 <ORGNOS>, re\\'a3. Nr. <REGNR>\\par\r\n"));
    EXPECT_EQ(PretenzijuMape(), QFileInfo(cits).absolutePath());

    const PretenzijuRezultats r = VeidotPretenzijas(z.conn(), iev);
    EXPECT_EQ(r.fails, cita.file(QStringLiteral("PretenzijaResult.rtf")));
    QFile f(r.fails);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Cits teksts SIA \\{Tre\\'f0ais\\} \\\\ Co\\par"));
}

} // namespace
