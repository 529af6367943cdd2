/*
 * Drives the stock-count form as a clerk would, through menu actions, buttons and dialogs, then
 * compares the grid and the messages with the rows that reached the database. Each test inserts
 * its own act into O_PRATL_PAV, commits it, opens the form and switches to the lines tab, where
 * that act becomes the active one. Dialog steps, file choices and answers are scripted through
 * klerks before the action that needs them is triggered, so the script has to come first. The
 * messages in klerks.shown() pile up over a test, which makes their count and index depend on
 * every earlier step.
 */
#include "Klasifikatori/preces/IzrakstSarakstsForm.h"
#include "KlerkaFixture.h"
#include "documents/atlikumi/AktaDokumentaForm.h"
#include "documents/atlikumi/AtlikNonullForm.h"
#include "documents/atlikumi/AtlikumiForm.h"
#include "documents/atlikumi/AtlikumiSertifForm.h"
#include "platform/core/CodePage.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>

namespace {

class AtlikumiImportiCels : public KlerkaDiena {
protected:
    // Counts the act's lines in the table, not in the grid, so a row that exists only on screen
    // does not count. An act without lines gives 0.
    int rindas(int akts) {
        return db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A", {{"A", akts}},
                               0);
    }
};

// An act's lines from a count file, then the rest of the department filled and the certificate pairs
// added, each from the lines' pop-up menu as a clerk runs them.
TEST_F(AtlikumiImportiCels, SkenetaisFailsAizpildeUnSertifikati) {
    // OPTIMIZETS starts as 'F' on purpose: the fill further down is expected to turn it to 'T'.
    const int akts =
        int(db::insertReturning(c(),
                                "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, "
                                "OPTIMIZETS) VALUES (2, :D, 'S-1', 'F', 'F') RETURNING ISN",
                                {{"D", QDate::currentDate()}}));
    // Committed before the form opens, so that finding the act does not depend on the form reading
    // inside this test's transaction.
    c().shared().commitRetaining();
    TAtlikumi* r = Atvert<TAtlikumi>({QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    // no act open in the lines yet: nothing from outside can be added
    for (QAction* a : {r->NoMIRDEX1, r->NoEXCELfaila1, r->Aizpildtartekoajiematlikumiem1,
                       r->Atlikumunonullana1, r->AizpildtSertifikati1})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(r->AtlikumuIevadsNoSaraksta1->isEnabled());
    // Changing the page is what makes the act active. The events are processed before the check so
    // that any work queued by the page change has run, and the assert stops the test if another
    // act is active, since every later count is taken by this id.
    r->Lapas->setCurrentWidget(r->tabZovade);
    QApplication::processEvents();
    ASSERT_EQ(r->AktivaisAkts, akts);
    for (QAction* a :
         {r->NoMIRDEX1, r->NoEXCELfaila1, r->Aizpildtartekoajiematlikumiem1, r->Atlikumunonullana1,
          r->AizpildtSertifikati1, r->AizpildtSertifikatiNav01, r->AtlikumuIevadsNoSaraksta1})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    // a refused file: its message, nothing added, the registry keeps no path
    const QString slikts = tmp.file(QStringLiteral("SLIKTS.BAR"));
    {
        // The inner block closes the file, which flushes its contents to disk before the import
        // reads it.
        QFile f(slikts);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x,4750000000017,2\nx,4750000000017,divi\n");
    }
    klerks.chooseFile(slikts);
    r->NoMIRDEX1->trigger();
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown().constFirst().contains(QStringLiteral("2. rindā")))
        << klerks.shown().join('|').toStdString();
    EXPECT_EQ(rindas(akts), 0);
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\Mirdex"), true));
        // In Qt a null QString equals an empty one, so this check accepts either.
        EXPECT_EQ(k.readString(QStringLiteral("Katalogs")), QString());
    }

    const QString labs = tmp.file(QStringLiteral("SKAN.BAR"));
    {
        QFile f(labs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The records differ in length: the first has an extra field before the article, the
        // second does not. After the full import the act has one line and no new message, so the
        // NEZINU record is passed over silently and does not refuse the file the way a bad
        // quantity does.
        f.write("00017,A,4750000000017,2\r\nx,NEZINU,1\r\n");
    }
    {
        // stopped in its progress window after the first record: nothing kept, the folder not remembered
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        klerks.chooseFile(labs);
        // The cancel is scripted before the trigger because the import runs inside trigger().
        // Stopping after one record matters: the good record comes first, so the run is cut off
        // when there is already something to undo.
        klerks.cancelJobAfter(1);
        r->NoMIRDEX1->trigger();
        // Compares snapshots of the tables from before and after, so a leftover outside the act's
        // lines would show up too.
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
        // The folder on disk and the registry value lie outside the database snapshot, so they are
        // checked separately.
        EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("Kopija"))));
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\Mirdex"), true));
        EXPECT_EQ(k.readString(QStringLiteral("Katalogs")), QString());
    }
    // The same file again, this time run to the end. It starts from an empty act because the
    // refused and the cancelled runs left no lines.
    klerks.chooseFile(labs);
    r->NoMIRDEX1->trigger();
    EXPECT_EQ(klerks.shown().size(), 1); // only the earlier message
    EXPECT_EQ(rindas(akts), 1);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PRATL_PRC")), 1);
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\Mirdex"), true));
        // The stored value is the full path of the chosen file, file name included, although the
        // value is called Katalogs.
        EXPECT_EQ(k.readString(QStringLiteral("Katalogs")), labs);
    }

    // the fill through its dialog: caption and button by the mode, no clipped text
    klerks.inDialog([&](testlib::Window& d) {
        // The cast confirms that the expected dialog opened. A failed ASSERT in here returns from
        // the lambda only, not from the test body.
        auto* f = dynamic_cast<TAtlikNonull*>(d.widget());
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Aizpildīt ar esošajiem atlikumiem"));
        EXPECT_EQ(f->btProcess->text(), QStringLiteral("Aizpildīt"));
        EXPECT_EQ(testlib::clippedTexts(f), QStringList());
        // The answer is queued before the press because btProcess raises a confirmation question
        // while the press is still running.
        klerks.answer(ui::Yes);
        d.press(QStringLiteral("btProcess"));
    });
    r->Aizpildtartekoajiematlikumiem1->trigger();
    const int pecAizpildes = rindas(akts);
    // The scanned line is already there, so more than 1 means that the fill added at least one
    // line. The count is kept as the baseline for the zeroing and certificate steps below.
    EXPECT_GT(pecAizpildes, 1);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PRATL_PRC")), pecAizpildes);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT OPTIMIZETS FROM O_PRATL_PAV WHERE ISN = :A", {{"A", akts}}),
              QStringLiteral("T"));

    // the zeroing dialog shows its own texts; closing it writes nothing
    klerks.inDialog([&](testlib::Window& d) {
        // The same dialog class serves the fill and the zeroing; the caption and the button text
        // tell the two modes apart.
        auto* f = dynamic_cast<TAtlikNonull*>(d.widget());
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Atlikumu nonullēšana"));
        EXPECT_EQ(f->btProcess->text(), QStringLiteral("Nonullēt"));
        d.press(QStringLiteral("btClose"));
    });
    r->Atlikumunonullana1->trigger();
    EXPECT_EQ(rindas(akts), pecAizpildes);

    // the certificate fill asks first; No changes nothing
    klerks.answer(ui::No);
    r->AizpildtSertifikati1->trigger();
    EXPECT_EQ(rindas(akts), pecAizpildes);
    klerks.answer(ui::Yes);
    r->AizpildtSertifikati1->trigger();
    // At least, not more than: the check requires that no line is lost and does not insist that
    // this data yields new pairs.
    EXPECT_GE(rindas(akts), pecAizpildes);
    // the refusal, the fill's question and the certificate question twice
    ASSERT_EQ(klerks.shown().size(), 4);
    // Messages by index: 0 is the refused file, 1 the fill's question, 2 the certificate question
    // answered No, 3 the same question answered Yes. A step that shows one more message earlier in
    // the test shifts these.
    EXPECT_TRUE(klerks.shown()[1].startsWith(QStringLiteral("Vai tiešām vēlaties aizpildīt neievadīto")));
    EXPECT_TRUE(klerks.shown()[3].contains(QStringLiteral("Sertifikātiem(IMEI)")));
}

// Counted quantities typed into the goods-list picker become act lines when the clerk saves it; its
// close button enters nothing, and a locked date refuses before the picker opens.
TEST_F(AtlikumiImportiCels, IevadsNoSaraksta) {
    const int akts =
        int(db::insertReturning(c(),
                                "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, "
                                "OPTIMIZETS) VALUES (2, :D, 'S-3', 'F', 'F') RETURNING ISN",
                                {{"D", QDate::currentDate()}}));
    const int p1 = db::scalar<int>(c(), "SELECT ISN FROM N_KLPREC WHERE ARTIKULS = '4750000000017'", {}, 0);
    // The lowest other id gives a second, different article, so the two picker entries cannot fall
    // on the same goods.
    const int p2 = db::scalar<int>(c(), "SELECT MIN(ISN) FROM N_KLPREC WHERE ISN <> :P", {{"P", p1}}, 0);
    c().shared().commitRetaining();
    TAtlikumi* r = Atvert<TAtlikumi>({QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    r->Lapas->setCurrentWidget(r->tabZovade);
    QApplication::processEvents();
    ASSERT_EQ(r->AktivaisAkts, akts);
    ASSERT_TRUE(r->AtlikumuIevadsNoSaraksta1->isEnabled());

    // typed, then closed with the close button: nothing entered
    klerks.inDialog([&](testlib::Window& d) {
        auto* s = dynamic_cast<TIzrakstSaraksts*>(d.widget());
        ASSERT_TRUE(s);
        // Enters the quantity through the form's own method instead of the grid. The third
        // argument is the quantity, as the sum checked at the end shows.
        s->IerakstitSaraksta(p1, 1, 4, 1.5);
        d.press(QStringLiteral("btAizvert"));
    });
    r->AtlikumuIevadsNoSaraksta1->trigger();
    EXPECT_EQ(rindas(akts), 0);

    klerks.inDialog([&](testlib::Window& d) {
        auto* s = dynamic_cast<TIzrakstSaraksts*>(d.widget());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Atlikumu ievads no saraksta"));
        EXPECT_EQ(s->Rezims, 5);
        // The picker must work in the act's department, which was inserted as 2.
        EXPECT_EQ(s->NodalaISN, 2);
        EXPECT_EQ(testlib::clippedTexts(s), QStringList());
        s->IerakstitSaraksta(p1, 1, 4, 1.5);
        // A negative count is entered on purpose; it has to become a line of its own.
        s->IerakstitSaraksta(p2, 1, -2, 3);
        d.press(QStringLiteral("btSaglabat"));
    });
    r->AtlikumuIevadsNoSaraksta1->trigger();
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(rindas(akts), 2);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PRATL_PRC")), 2);
    // 4 and -2 give 2. Together with the count of two lines this shows that the sign was kept: a
    // dropped line would give 4, a lost minus 6.
    EXPECT_EQ(db::scalar<double>(c(), "SELECT SUM(DAUDZUMS) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A",
                                 {{"A", akts}}, 0),
              2.0);

    // a locked date: its message, and the picker is not shown (no dialog is scripted)
    {
        // Locks today, the same date the act was inserted with, so the refusal applies to this
        // act.
        db::Query q(c(), "INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')");
        q.setParam(u"D", QDate::currentDate());
        q.exec();
    }
    c().shared().commitRetaining();
    r->AtlikumuIevadsNoSaraksta1->trigger();
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_EQ(klerks.shown().constFirst(), QStringLiteral("Datums ir bloķēts, datus ievadīt nedrīkst !!!"));
    EXPECT_EQ(rindas(akts), 2);
}

// The certificate of a line being entered, chosen in its window from the goods' certificates.
TEST_F(AtlikumiImportiCels, RindasSertifikats) {
    const int s1 = int(db::insertReturning(
        c(), "INSERT INTO N_SERTIF (GNOS, DERIGSLIDZ) VALUES ('PARTIJA-7', '31.12.3000') RETURNING ISN"));
    // The list below shows this certificate by its name alone, while PARTIJA-7 carries its expiry
    // date, so 09.01.1900 is treated as no expiry date.
    const int s2 = int(db::insertReturning(
        c(), "INSERT INTO N_SERTIF (GNOS, DERIGSLIDZ) VALUES ('PARTIJA-8', '09.01.1900') RETURNING ISN"));
    const int prece =
        db::scalar<int>(c(), "SELECT ISN FROM N_KLPREC WHERE ARTIKULS = '4750000000017'", {}, 0);
    const int h = int(db::insertReturning(
        c(),
        "INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (2, '01.01.2026', 'F') RETURNING ISN"));
    // One received line per certificate ties both to the article; the certificate window is
    // expected to offer the two.
    for (const int s : {s1, s2})
        db::insertReturning(
            c(),
            "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ISSERTIF) VALUES (:H, :P, 1, "
            "1, :S) RETURNING ISN",
            {{"H", h}, {"P", prece}, {"S", s}});
    const int akts =
        int(db::insertReturning(c(),
                                "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, "
                                "OPTIMIZETS) VALUES (2, :D, 'S-2', 'F', 'F') RETURNING ISN",
                                {{"D", QDate::currentDate()}}));
    c().shared().commitRetaining();
    TAtlikumi* r = Atvert<TAtlikumi>({QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    r->Lapas->setCurrentWidget(r->tabZovade);
    QApplication::processEvents();
    EXPECT_FALSE(r->btSertif->isEnabled()); // no line being entered
    w.press(QStringLiteral("BtNewPR"));
    // Enter after the article number is part of the step: the certificate button is checked as
    // enabled once the article has been entered this way.
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000017"), false)
        .enter(QStringLiteral("EdArtikuls"));
    EXPECT_TRUE(r->btSertif->isEnabled());
    klerks.inDialog([&](testlib::Window& d) {
        auto* f = dynamic_cast<TAtlikumiSertif*>(d.widget());
        ASSERT_TRUE(f);
        EXPECT_EQ(testlib::clippedTexts(f), QStringList());
        QStringList teksti;
        for (int i = 0; i < f->ISSERTIF->count(); ++i)
            teksti << f->ISSERTIF->itemText(i);
        EXPECT_TRUE(teksti.contains(QStringLiteral("PARTIJA-7 Derīgs līdz 31.12.3000")))
            << teksti.join('|').toStdString();
        EXPECT_TRUE(teksti.contains(QStringLiteral("PARTIJA-8")));
        d.select(QStringLiteral("ISSERTIF"), QStringLiteral("PARTIJA-7 Derīgs līdz 31.12.3000"));
        // Here btClose keeps the choice, as the saved line proves, unlike the picker's close
        // button in the test above.
        d.press(QStringLiteral("btClose"));
    });
    w.press(QStringLiteral("btSertif"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("2"), false);
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // The choice was made by its display text, so finding the id s1 in the saved line shows that
    // the text was matched back to the right certificate.
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT ISSERTIF FROM O_PRATL_PRC WHERE ISPRATLPAV = :A", {{"A", akts}}, 0), s1);
}

} // namespace

namespace {

// The marked lines of an act returned to a supplier and sold to a buyer through their dialogs.
TEST_F(AtlikumiImportiCels, AtgriesanaUnPardosanaNoIezimetajam) {
    const int p = db::scalar<int>(c(), "SELECT ISN FROM N_KLPREC WHERE ARTIKULS = '4750000000017'", {}, 0);
    // Dated yesterday so that the return dialog, which must propose today, can be seen not to copy
    // the act's date.
    const int akts =
        int(db::insertReturning(c(),
                                "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, "
                                "OPTIMIZETS) VALUES (2, :D, 'INV-9', 'F', 'F') RETURNING ISN",
                                {{"D", QDate::currentDate().addDays(-1)}}));
    // Two lines of the same goods, one counted as 2 and one as 0. The selling price 3 and the
    // purchase price 1.25 differ, so the resulting documents reveal which price was used and
    // whether the zero line was carried over.
    for (const double d : {2.0, 0.0})
        db::insertReturning(
            c(),
            "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, PARD_CENA, IEP_CENA) "
            "VALUES (:A, :P, :D, 1, 3, 1.25) RETURNING ISN",
            {{"A", akts}, {"P", p}, {"D", d}});
    const QString piegadatajs = db::scalar<QString>(
        c(), "SELECT FIRST 1 GNOS FROM N_KLIENT WHERE PIEGADAT = 'T' AND GNOS > '' ORDER BY GNOS", {}, {});
    const QString pircejs = db::scalar<QString>(
        c(), "SELECT FIRST 1 GNOS FROM N_KLIENT WHERE PIRCEJS = 'T' AND GNOS > '' ORDER BY GNOS", {}, {});
    // The names are picked in the dialogs by text, so a missing supplier or buyer has to stop the
    // test here, before a dialog is opened.
    ASSERT_FALSE(piegadatajs.isEmpty());
    ASSERT_FALSE(pircejs.isEmpty());
    c().shared().commitRetaining();
    TAtlikumi* r = Atvert<TAtlikumi>({QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    r->Lapas->setCurrentWidget(r->tabZovade);
    QApplication::processEvents();
    ASSERT_EQ(r->AktivaisAkts, akts);
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PRATL_PRC")), 2);
    EXPECT_TRUE(r->Atgrieztvisasiezmtszovadepiegdtjam1->isEnabled());
    EXPECT_TRUE(r->Prdotizraksttvisasiezmtszovade1->isEnabled());
    // the kit has no marking gesture: the grid marks both lines
    r->grdO_PRATL_PRC->markRow(0);
    r->grdO_PRATL_PRC->markRow(1);

    // sold first: the counted 2 are in stock until the return takes them
    klerks.inDialog([&](testlib::Window& d) {
        auto* f = dynamic_cast<TPardotVisuAtlikumi*>(d.widget());
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Izrakstīt (pādot) iezīmētos"));
        EXPECT_EQ(d.text(QStringLiteral("edNumurs")), QStringLiteral("INV-9"));
        EXPECT_EQ(testlib::clippedTexts(f), QStringList());
        EXPECT_EQ(f->CenasNr->itemIndex(), 0);
        // Moves from the default first choice to purchase prices, so the sale must take 1.25 from
        // IEP_CENA and not 3 from PARD_CENA.
        f->CenasNr->setItemIndex(15); // "Iep.cenās"; a radio button is set directly
        d.type(QStringLiteral("edNumurs"), QStringLiteral("PZ-991"));
        d.select(QStringLiteral("cmbKlienti"), pircejs);
        d.press(QStringLiteral("btIzrakstit"));
    });
    r->Prdotizraksttvisasiezmtszovade1->trigger();
    EXPECT_EQ(klerks.shown(), QStringList());
    const int pz = db::scalar<int>(c(), "SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ = 'PZ-991'", {}, 0);
    ASSERT_GT(pz, 0);
    // 1.25 means one sold line at the purchase price. If the zero line had been sold as well, the
    // sum would be 2.5; at the selling price it would be 3.
    EXPECT_EQ(db::scalar<double>(c(), "SELECT SUM(CENA) FROM O_PRCOUT WHERE ISPAVOUT = :H", {{"H", pz}}, 0),
              1.25);

    klerks.inDialog([&](testlib::Window& d) {
        auto* f = dynamic_cast<TAtgrieztVisuAtlikumi*>(d.widget());
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Atgriezt piegādātājam iezīmētos"));
        EXPECT_EQ(d.text(QStringLiteral("edNumurs")), QStringLiteral("INV-9"));
        EXPECT_EQ(f->dtDatums->date(), QDate::currentDate());
        EXPECT_EQ(testlib::clippedTexts(f), QStringList());
        // The press is refused with a message and the dialog stays open, so the remaining steps
        // carry on in the same window and the second press completes the return.
        d.press(QStringLiteral("btIzrakstit")); // no supplier yet
        d.type(QStringLiteral("edNumurs"), QStringLiteral("ATG-1"));
        d.select(QStringLiteral("cmbKlienti"), piegadatajs);
        d.press(QStringLiteral("btIzrakstit"));
    });
    r->Atgrieztvisasiezmtszovadepiegdtjam1->trigger();
    // The sale produced no message, so the one counted here is the refusal for the missing
    // supplier.
    ASSERT_EQ(klerks.shown().size(), 1) << klerks.shown().join('|').toStdString();
    EXPECT_EQ(klerks.shown()[0], QStringLiteral("Jāizvēlas klients !!!"));
    const int atg = db::scalar<int>(c(), "SELECT ISN FROM O_ATGPAV WHERE NR_PAVADZ = 'ATG-1'", {}, 0);
    ASSERT_GT(atg, 0);
    // LIST joins every line of the return into one text, so an exact match proves both the values
    // and the number of lines: 2 pieces at 1.25, with nothing from the zero line.
    EXPECT_EQ(db::scalar<QString>(c(),
                                  "SELECT LIST(DAUDZUMS || '@' || CENA) FROM O_ATGPRC WHERE ISATGPAV = :H",
                                  {{"H", atg}}),
              QStringLiteral("2.000000000000000@1.250000000000000"));

    // the act is left as it was
    EXPECT_EQ(rindas(akts), 2);
}

} // namespace
