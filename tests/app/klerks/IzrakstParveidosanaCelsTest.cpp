/*
 * Tests three operations on a sales waybill started from "Operācijas": returning it whole,
 * transferring its goods from another department, and adding packaging lines. Each test notes the
 * row counts first, runs the window or question, and compares the counts afterwards. IzrSaskanoti
 * then checks the stock after each successful change. The transfer runs as a scripted dialog,
 * while the packaging window stays open beside the test and is driven directly.
 */
#include "KlerkaFixture.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/riki/ParvietotVisuIzrForm.h"
#include "documents/izrakstisana/riki/TaraRegistracijaForm.h"
#include "platform/db/Sql.h"
#include "platform/ui/RadioGroup.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include <QAction>
#include <QComboBox>

namespace {

// Finds an entry of "Operācijas" by its UTF-8 caption. The callers assert the result before
// triggering it.
QAction* pvOperacija(TIzrakstisana* r, const char* teksts) {
    return testlib::WindowDriver::menuItem(r->findChild<QMenuBar*>(),
                                           {QStringLiteral("Operācijas"), QString::fromUtf8(teksts)});
}

} // namespace

// ADMIN returns the current demo waybill whole after the question, then brings its goods from another
// department: first without a department and without a price (told, the window stays), then with
// both. The stock stays equal to its rebuild.
TEST_F(KlerkaDiena, WholeSalesWaybillReturnedAndTransferredFromAnotherDepartment) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    const qint64 p = r->Dati->TekosaPavadzime();
    ASSERT_GT(p, 0);
    const int rindas =
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"), {{"P", p}});
    ASSERT_GT(rindas, 0);
    // Counted over the whole table, so a return made in spite of the No would show whatever
    // waybill it belonged to.
    const int atgPirms = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_ATGPAV"));

    QAction* atgriezt = pvOperacija(r, "Atgriezt visu pavadzīmi");
    ASSERT_TRUE(atgriezt && atgriezt->isEnabled());
    // An answer is queued before the trigger that asks the question. The No comes first, to show
    // that it leaves no return behind.
    klerks.answer(ui::No);
    atgriezt->trigger();
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_ATGPAV")), atgPirms);
    klerks.answer(ui::Yes);
    atgriezt->trigger();
    // The messages pile up over both triggers: the question answered No, the question answered
    // Yes, and the confirmation.
    EXPECT_EQ(klerks.shown(), (QStringList{"Vai tiešām vēlaties atgriezt visu pavadzīmi ?",
                                           "Vai tiešām vēlaties atgriezt visu pavadzīmi ?",
                                           "Atgriešanas pavadzīme izveidota !!!"}));
    // The highest ISN is the return just made. It has to hold as many lines as the waybill, which
    // shows that the waybill came back whole.
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV = (SELECT MAX(ISN) "
                                            "FROM O_ATGPAV)")),
        rindas);
    IzrSaskanoti(c(), z->dati);

    const int nodala =
        db::scalar<int>(c(), QStringLiteral("SELECT ISNODALA FROM O_PAVOUT WHERE ISN = :P"), {{"P", p}});
    // Picks the first named department other than the waybill's own, so that the goods have
    // somewhere else to come from.
    const QString cita = db::scalar<QString>(
        c(), QStringLiteral("SELECT FIRST 1 GNOS FROM N_DEPART WHERE ISN <> :N AND GNOS > '' ORDER BY GNOS"),
        {{"N", nodala}});
    ASSERT_FALSE(cita.isEmpty());
    // Counts the transfers into the waybill's department that carry the waybill's number. The same
    // statement runs before and after, so the difference is what the window added.
    const QString parvietoti = QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE ISNODALAUZ = :N AND "
                                              "NR_PAVADZ = (SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :P)");
    const int parvPirms = db::scalar<int>(c(), parvietoti, {{"N", nodala}, {"P", p}});
    QAction* parvietot = pvOperacija(r, "Pārvietot visu pavadzīmi");
    ASSERT_TRUE(parvietot && parvietot->isEnabled());
    klerks.clearShown();
    klerks.inDialog([&](testlib::Window& d) {
        auto* w = dynamic_cast<TParvietotVisuIzr*>(d.widget());
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Pārvietot visu pavadzīmi"));
        EXPECT_EQ(testlib::clippedTexts(w), QStringList());
        EXPECT_EQ(testlib::disabledCommands(w), QStringList());
        // Seventeen choices, the last being the waybill's own prices. This is the entry at index
        // 16 that is set further down, so a change to the list has to be followed there.
        EXPECT_EQ(w->CenasNr->items().size(), 17);
        EXPECT_EQ(w->CenasNr->items().last(), QStringLiteral("Pavadzīmes cenās"));
        // Pressed with nothing chosen: the missing department is told first.
        d.press(QStringLiteral("btParvietot"));
        d.select(QStringLiteral("cmbNodalas"), cita);
        // The department is now set, so this press gets as far as the missing price.
        d.press(QStringLiteral("btParvietot"));
        EXPECT_TRUE(w->isVisible());
        // the kit's press misses a wide radio button's click area
        w->CenasNr->setItemIndex(16);
        // With both choices made the transfer runs and the window closes by itself, as the script
        // has no closing press after this one.
        d.press(QStringLiteral("btParvietot"));
    });
    parvietot->trigger();
    // Just the two refusals: the transfer that succeeds says nothing.
    EXPECT_EQ(klerks.shown(), (QStringList{"Jāizvēlas nodaļa !!!", "Jāizvēlas pārdošanas cena !!!"}));
    // one transfer more under the waybill's number (the demo's transfers have numbers of their own)
    EXPECT_EQ(db::scalar<int>(c(), parvietoti, {{"N", nodala}, {"P", p}}), parvPirms + 1);
    IzrSaskanoti(c(), z->dati);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// Packaging of the current demo waybill entered in the packaging window opened from the register:
// the Enter key walks the fields and the last one saves; the window is ready for the next waybill
// with the same packaging goods.
TEST_F(KlerkaDiena, PackagingAddedToAWaybillByItsNumber) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    // the window finds the waybill by its number alone: the shop's waybill 4 is the one so numbered
    const qint64 p =
        db::scalar<qint64>(c(), QStringLiteral("SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ = '4'"));
    ASSERT_GT(p, 0);
    {
        // The lock is taken off so that the waybill can receive new lines.
        db::Query q(c(), QStringLiteral("UPDATE O_PAVOUT SET PZ_BLOK = 'F' WHERE ISN = :P"));
        q.setParam(u"P", p);
        q.exec();
        c().shared().commitRetaining();
    }
    const QString nr =
        db::scalar<QString>(c(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :P"), {{"P", p}});
    // Any named goods item that is not a service will do as packaging. COALESCE lets a NULL mark
    // count as not a service.
    const QString tara = db::scalar<QString>(
        c(),
        QStringLiteral("SELECT FIRST 1 GNOS FROM N_KLPREC WHERE GNOS > '' AND COALESCE(PAKALPOJ, 'F') <> 'T' "
                       "ORDER BY GNOS"));
    const int pirms =
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"), {{"P", p}});
    QAction* x = pvOperacija(r, "Taras reģistrācija");
    ASSERT_TRUE(x && x->isEnabled());
    x->trigger();
    // The trigger returns with the window still open, and this global pointer leads to it. No
    // dialog script is involved.
    auto* t = TaraRegistracija;
    ASSERT_TRUE(t && t->isVisible());
    testlib::showAndSettle(t);
    EXPECT_EQ(testlib::clippedTexts(t), QStringList());
    EXPECT_EQ(testlib::disabledCommands(t), QStringList());
    testlib::Window w = klerks.on(t);
    // Both rows get the same goods item, so the test also covers one item entered twice on one
    // waybill.
    w.select(QStringLiteral("cmbTara1"), tara);
    w.select(QStringLiteral("cmbTara2"), tara);
    w.type(QStringLiteral("edPavadzNr"), nr, false);
    w.enter(QStringLiteral("edPavadzNr"));
    w.type(QStringLiteral("edNosutits1"), QStringLiteral("5"), false);
    w.type(QStringLiteral("edAtgriezts1"), QStringLiteral("2"), false);
    w.type(QStringLiteral("edAtgriezts2"), QStringLiteral("1"), false);
    // Enter in the last field saves, so no button is pressed here.
    w.enter(QStringLiteral("edAtgriezts2"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // Three quantities were typed, but the save adds two lines.
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"), {{"P", p}}),
        pirms + 2);
    // Sent less returned over both rows: 5 - 2 - 1 = 2. The condition on ISN takes the two highest
    // keys in the table, which belong to the lines just added.
    EXPECT_EQ(db::scalar<double>(c(),
                                 QStringLiteral("SELECT SUM(DAUDZUMS) FROM O_PRCOUT WHERE ISPAVOUT = :P AND "
                                                "ISN > (SELECT MAX(ISN) - 2 FROM O_PRCOUT)"),
                                 {{"P", p}}),
              2.0);
    // The save empties the number but keeps the chosen packaging, so the next waybill needs only
    // its number and quantities.
    EXPECT_EQ(w.text(QStringLiteral("edPavadzNr")), QString());
    EXPECT_EQ(w.text(QStringLiteral("cmbTara1")), tara);
    IzrSaskanoti(c(), z->dati);
    // an unknown number is told and nothing is written
    w.type(QStringLiteral("edPavadzNr"), QStringLiteral("NAV-TADAS"), false);
    w.type(QStringLiteral("edNosutits1"), QStringLiteral("1"), false);
    // This time the save goes through the button. The goods chosen earlier are still set, so the
    // unknown number is the reason for the refusal.
    w.press(QStringLiteral("Saglabāt"));
    EXPECT_EQ(klerks.shown(), QStringList{"Pavadzīme nav atrasta !!!"});
    // The line count stays where the first save left it.
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"), {{"P", p}}),
        pirms + 2);
}
