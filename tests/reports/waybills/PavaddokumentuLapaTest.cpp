/*
 * Drives the journal page of the hub through its real controls and checks what comes out: the
 * choices handed to a recording report form, the bytes of the text file and the mail sent with it.
 * Each test opens the hub through Hubs, sets its selections, presses a button as a clerk would and
 * then reads the recorder, the file or the messages shown. The hub, the recorded forms and the
 * mail service are global, so SetUp and TearDown put them in place and take them away around every
 * test.
 */
#include "tests/reports/waybills/PavaddokumentuFixture.h"

#include "common/data/Epasts.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "reports/waybills/AtskPavadzimesForm.h"
#include "reports/waybills/SanIzrFailsDati.h"
#include "tests/reports/IerakstosaForma.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/WindowDriver.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The registration journal page of the waybill reports hub over the documents of the journal's data.
class PavaddokumentuLapaTests : public PavaddokumentuTests {
protected:
    void SetUp() override {
        PavaddokumentuTests::SetUp();
        // A registry file in the test's own folder keeps settings from passing between tests or to
        // the user's registry.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        IestatitServisaEpastu(&pasts);
    }
    void TearDown() override {
        // The mail service holds a pointer to the member pasts, so it is cleared before the
        // fixture and that member are destroyed.
        IestatitServisaEpastu(nullptr);
        delete AtskPavadzimes;
        IerakstosaForma::pecVarda().clear();
        IerakstosaForma::jaunaForma() = nullptr;
        // Reset here as well, because a test that stops at a failed ASSERT never reaches its own
        // reset.
        z.dati.DRIKST_BLACK = false;
        PavaddokumentuTests::TearDown();
    }
    // The period is set on the open hub and the journal page brought to the front, so that its
    // buttons are the ones on view when the driver presses them.
    TAtskPavadzimes* Hubs() {
        TAtskPavadzimes* h = GetAtskPavadzimes(nullptr, &testlib::PieslegtaSesija);
        testlib::showAndSettle(h);
        h->DatumsNo->setDate(marts1);
        h->DatumsLidz->setDate(marts31);
        h->Lappuses->setCurrentWidget(h->PrecSanDok);
        return h;
    }
    // A click goes through the button's signals as a user's would, which setting a value might
    // not. The index counts the buttons in child order and must exist in the group.
    static void izvelet(ui::RadioGroup* g, int i) { g->findChildren<QRadioButton*>().at(i)->click(); }
    // A file that cannot be opened fails the test but does not stop it; the caller then gets empty
    // bytes.
    QByteArray fails() {
        QFile f(dir.file(SanIzrFails));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    IerakstitEpastu pasts;
    testlib::WindowDriver klerks;
};

// "Atskaite" hands the page's choices, both selections and the title the choices make to the journal.
TEST_F(PavaddokumentuLapaTests, JournalGetsThePageChoices) {
    // Registered before the button is pressed, so that the hub gets the recording form instead of
    // the real report.
    IerakstosaForma::Registret({QStringLiteral("PrPrecSanDok")});
    TAtskPavadzimes* h = Hubs();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    // Departments and clients are chosen through the same selection in two calls, and the checks
    // below expect the second call to leave the first choice in place.
    RaditAtlaseAtsk(h, z.conn(), z.dati.LietotajaDati())
        ->NodaluNosacijumi(AtlasesIzvele{{int(nodala)}, false, QStringLiteral("Noliktava Rīga")});
    RaditAtlaseAtsk(h, z.conn(), z.dati.LietotajaDati())
        ->KlientuNosacijumi(AtlasesIzvele{{int(pircejs)}, false, QStringLiteral("SIA Pircējs")});
    // The second selection holds the receiving department of a transfer; it must not overwrite the
    // first.
    RaditAtlaseAtsk2(h, z.conn(), z.dati.LietotajaDati())
        ->NodaluNosacijumi(AtlasesIzvele{{int(veikals)}, false, QStringLiteral("Veikals Cēsis")});
    izvelet(h->PrSanDokApstiprin, 2);
    izvelet(h->rdKartotPrecSanDok, 3);
    h->chkParvIepCenas->setChecked(true);
    // Each row gives the item to click in two radio groups, then the title and column heading
    // expected. In the first row kokmat 3 decides the title although kadas is 5; in the second
    // kokmat 0 lets the same kadas 5 add the receiving waybills in currency.
    struct Gadijums {
        int kokmat, kadas;
        const char *virsraksts, *kolonna;
    } const gadijumi[] = {
        {3, 5, "AKCIZĒTO PREČU PAVADDOKUMENTU REĢISTRS", "Akcīzes preču vērtība"},
        {0, 5, "PREČU PAVADDOKUMENTU REĢISTRS - SAŅEMŠANAS PAVADZĪMES VALŪTĀ",
         "Ar PVN apliekamo preču summa"},
        {1, 0, "PREČU PAVADDOKUMENTU REĢISTRS", "Ar PVN apliekamo preču summa"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.virsraksts);
        izvelet(h->rdKokmat, g.kokmat);
        izvelet(h->rdKadasPZ, g.kadas);
        klerks.on(h).press(QStringLiteral("btPrintPavaddok"));
        IerakstosaForma* f = IerakstosaForma::pecVarda()[QStringLiteral("PrPrecSanDok")];
        ASSERT_TRUE(f);
        EXPECT_EQ(f->virsraksts, QString::fromUtf8(g.virsraksts) + QStringLiteral(" 01.03.2024-31.03.2024"));
        EXPECT_EQ(f->teksti["hdArPVN"], QString::fromUtf8(g.kolonna));
        EXPECT_EQ(f->teksti["NodaluAtlase"], QStringLiteral("Noliktava Rīga"));
        EXPECT_EQ(f->teksti["NodaluAtlaseUZ"], QStringLiteral("Veikals Cēsis"));
        EXPECT_EQ(f->teksti["KlientuAtlase"], QStringLiteral("SIA Pircējs"));
        // One department choice gives two conditions, as transfers name their sending department
        // ISNODALANO where other documents have ISNODALA. The receiving side comes from the second
        // selection.
        EXPECT_EQ(f->nosacijumi["NodaluWhere"], QStringLiteral("ISNODALA = %1").arg(nodala));
        EXPECT_EQ(f->nosacijumi["NodalasNoWhere"], QStringLiteral("ISNODALANO = %1").arg(nodala));
        EXPECT_EQ(f->nosacijumi["NodalasUzWhere"], QStringLiteral("ISNODALAUZ = %1").arg(veikals));
        EXPECT_EQ(f->nosacijumi["KlientuWhere"], QStringLiteral("N_KLIENT.ISN = %1").arg(pircejs));
        EXPECT_EQ(f->opcijas["KadasPZ"], QVariant(g.kadas));
        EXPECT_EQ(f->opcijas["KokmatAtlase"], QVariant(g.kokmat));
        EXPECT_EQ(f->opcijas["Apstiprinasana"], QVariant(2));
        EXPECT_EQ(f->opcijas["ParvIepCenas"], QVariant(true));
        EXPECT_EQ(f->kartosana, 3);
        EXPECT_EQ(f->no, marts1);
        EXPECT_EQ(f->lidz, marts31);
        EXPECT_EQ(f->skatits, 1);
        // The recorder and the hub both let go of the form, so the next row is checked on a new
        // one, with its shown count starting again from 0.
        IerakstosaForma::pecVarda().clear();
        h->AtbrivotFormu(QStringLiteral("PrPrecSanDok"));
    }
}

// The text file of the period: a line per document and pair of rates, the exported and the buyers'
// returns left out, the file byte for byte; the mail goes to the firm's address and the clerk is told.
TEST_F(PavaddokumentuLapaTests, TextFileWrittenAndMailed) {
    // The address is stored before the button is pressed, since the mail below is expected to go
    // to it.
    saglabat(QStringLiteral("UPDATE N_ISI SET ISITO_ADRESS = 'gramatvediba@zovade.lv'"));
    TAtskPavadzimes* h = Hubs();
    klerks.on(h).press(QStringLiteral("btSaneIzrUzTXT"));
    // Latin-1 turns every byte into one character, so the golden comparison loses nothing even
    // though the file is in another code page.
    const QByteArray baiti = fails();
    EXPECT_TRUE(
        testlib::matchesGolden(QString::fromLatin1(baiti), "tests/reports/waybills/golden/SanIzrFails.txt"));
    {
        // the very bytes: code page 1257, CR LF after every line
        QFile zelta(testlib::sourceDir() + QStringLiteral("/tests/reports/waybills/golden/SanIzrFails.txt"));
        ASSERT_TRUE(zelta.open(QIODevice::ReadOnly));
        EXPECT_EQ(zelta.readAll(), baiti);
    }
    EXPECT_TRUE(baiti.endsWith("|\r\n"));
    EXPECT_FALSE(baiti.contains("S-12")); // exported already
    EXPECT_FALSE(baiti.contains("A-1"));  // a buyer's return
    EXPECT_FALSE(baiti.contains("S-13")); // after the period
    EXPECT_EQ(baiti.count("|S-10|"), 2);  // two rates
    // In order: the internal number without its blanks, the series, the document number, its date
    // and the payment term set in the fixture.
    EXPECT_TRUE(baiti.contains("|77|SA|S-10|05.03.2024|20.03.2024|"));
    // Stops here when no mail was recorded, as the lines below index the first one.
    ASSERT_EQ(pasts.vestules.size(), 1);
    EXPECT_EQ(pasts.vestules[0].adresati, QStringLiteral("gramatvediba@zovade.lv"));
    EXPECT_EQ(pasts.vestules[0].tema, QStringLiteral("Periods 01.03.2024-31.03.2024"));
    EXPECT_EQ(pasts.vestules[0].teksts, QStringLiteral("Fails no Kalnavo sistēmas"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Fails SanIzrFails.txt izveidots un nosūtīts uz e-mail")});

    // a second run writes the same file again
    klerks.clearShown();
    klerks.on(h).press(QStringLiteral("btSaneIzrUzTXT"));
    // Equal bytes show that the file is replaced and not appended to, and that the first run left
    // its documents open for export.
    EXPECT_EQ(fails(), baiti);
}

// A refused mail is told as such; a restricted user's file holds the approved documents only, and the
// department chosen on the page narrows it.
TEST_F(PavaddokumentuLapaTests, RefusedMailRestrictedUserAndSelection) {
    // With the recorder taken away the mail is expected to fail, while the file must still be
    // written.
    IestatitServisaEpastu(nullptr);
    TAtskPavadzimes* h = Hubs();
    klerks.on(h).press(QStringLiteral("btSaneIzrUzTXT"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].startsWith(
        QStringLiteral("Fails SanIzrFails.txt izveidots, bet e-pasts nav nosūtīts")));
    const QByteArray visi = fails();
    // Both documents have to be in the full file first; otherwise their absence below would prove
    // nothing.
    EXPECT_TRUE(visi.contains("|P-2|"));
    EXPECT_TRUE(visi.contains("|R-1|"));

    // The flag changes while the hub is open, so the restriction has to be read at the press of
    // the button.
    z.dati.DRIKST_BLACK = true;
    klerks.on(h).press(QStringLiteral("btSaneIzrUzTXT"));
    const QByteArray apstiprinatie = fails();
    EXPECT_FALSE(apstiprinatie.contains("|P-2|"));
    EXPECT_FALSE(apstiprinatie.contains("|R-1|"));
    EXPECT_TRUE(apstiprinatie.contains("|P-1|"));

    // The restriction is lifted again, so that the department alone narrows the next file.
    z.dati.DRIKST_BLACK = false;
    RaditAtlaseAtsk(h, z.conn(), z.dati.LietotajaDati())
        ->NodaluNosacijumi(AtlasesIzvele{{int(veikals)}, false, QStringLiteral("Veikals Cēsis")});
    klerks.on(h).press(QStringLiteral("btSaneIzrUzTXT"));
    // The CR LF after the last line would leave an empty last part, which SkipEmptyParts drops.
    const QStringList rindas = QString::fromLatin1(fails()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Without this an empty file would pass, as the loop would have nothing to check.
    ASSERT_FALSE(rindas.isEmpty());
    for (const QString& r : rindas)
        EXPECT_TRUE(r.endsWith(QStringLiteral("|C2|0.00|"))) << r.toStdString();
}

} // namespace
