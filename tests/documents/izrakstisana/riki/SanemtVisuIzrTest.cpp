/*
 * Checks that marked sales waybills can be turned into one receiving waybill from a chosen
 * supplier, with equal lines summed. SanemtIezimetasPavadzimes does the writing and reports
 * progress, the window TSanemtVisuIzr supplies the supplier and the keys, and the register command
 * checks the marked keys before it opens the window. A cancel, a failing line or an empty
 * selection must leave no receiving waybill, line, stock or log behind. SetUp replaces two
 * program-wide hooks of the writers, so TearDown has to put them back.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/riki/SanemtVisuIzrDati.h"
#include "documents/izrakstisana/riki/SanemtVisuIzrForm.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Modal.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QComboBox>
#include <QStatusBar>

namespace {

// Beside the fixture's waybill (department 101): L2 in 101 with GAB as on the first waybill and
// GAB with a skonto, L3 in department 102 with KG as on the first waybill; supplier 402.
class SanemtVisuIzrTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        m_pauze = rakstitaji::Pauze();
        // The writers' pause is a program-wide function; an empty one keeps the tests from
        // waiting.
        rakstitaji::Pauze() = [](int) {};
        // the writer finds goods through the program's goods object: here by key with its VAT
        m_avots = rakstitaji::Preces();
        rakstitaji::Preces().pecIsn = [this](db::Connection&, int isn) {
            rakstitaji::RindasPrece r;
            r.ISN = isn;
            r.NODOKLIS = skaitlis("SELECT NODOKLIS FROM N_KLPREC WHERE ISN = :K", {{"K", isn}});
            return r;
        };
        // A second department, so that equal goods from different departments can be told apart in
        // the result.
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (102, 'Nod2')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, PIEGADAT) VALUES (402, 'Beta', 'T')");
        // PIEGADAT 'F': this client must not appear in the window's supplier list.
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, PIEGADAT) VALUES (403, 'Ceta', 'F')");
        l2 = pavadzime("L2");
        rinda(l2, gab, 3, 2);
        const int sk = rinda(l2, gab, 4, 2);
        // A skonto of 5 turns the price 2 into 2 x 1.05 = 2.1 on receipt, which keeps this line
        // out of the group of plain GAB lines.
        izpildit("UPDATE O_PRCOUT SET SKONTO_ATL = 5 WHERE ISN = :I", {{"I", sk}});
        l3 = pavadzime("L3");
        izpildit("UPDATE O_PAVOUT SET ISNODALA = 102 WHERE ISN = :I", {{"I", l3}});
        rinda(l3, kg, 2, 3);
        commit();
        // The lines were inserted by plain SQL, so the stock table is brought in step before the
        // tests compare stock.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
        // The number of receipts already there. As each has one line, the same number serves as
        // the base for both O_PAVADZ and O_PRECE in jaunas().
        sanemsanas = skaitlis("SELECT COUNT(*) FROM O_PAVADZ");
    }
    // The hooks outlive the test and pecIsn holds this fixture's pointer, so leaving it in place
    // would let a later test call into a destroyed object.
    void TearDown() override {
        rakstitaji::Pauze() = m_pauze;
        rakstitaji::Preces() = m_avots;
        IzrakstOperacijuVide::TearDown();
    }
    // "ARTICLE xquantity @price" of a receiving waybill's lines in entry order
    QStringList sanemtas(qint64 h) {
        QStringList r;
        db::Query q(c(),
                    QStringLiteral("SELECT P.ARTIKULS, L.DAUDZUMS, L.CENA FROM O_PRECE L JOIN N_KLPREC P "
                                   "ON P.ISN = L.ISPRECE WHERE L.ISPAVADZ = :H ORDER BY L.ISN"));
        q.setParam(u"H", h);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1x%2@%3")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble());
        return r;
    }
    // receiving waybills or lines beyond the fixture's stock receipts (one line each)
    double jaunas(const char* tabula) {
        return skaitlis(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabula))) - sanemsanas;
    }
    int l2 = 0, l3 = 0;
    double sanemsanas = 0;
    std::function<void(int)> m_pauze;
    rakstitaji::PrecuAvots m_avots;
};

TEST_F(SanemtVisuIzrTests, MarkedWaybillsBecomeOneReceivingWaybillOfSummedGroups) {
    {
        // stopped at its fourth line, the header and three lines written: nothing stays
        commit();
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        ui::RecordingProgress stop;
        // Seven groups are to be written, so a cancel at the fourth comes in the middle of the
        // work.
        stop.cancelAfter = 4;
        EXPECT_THROW(SanemtIezimetasPavadzimes(c(), d.LietotajaDati(), d.FirmasDati(), {pav, l2, l3}, 402,
                                               QDate(2024, 6, 3), stop),
                     core::Cancelled);
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
    }
    ui::RecordingProgress gaita;
    const qint64 h = SanemtIezimetasPavadzimes(c(), d.LietotajaDati(), d.FirmasDati(), {pav, l2, l3}, 402,
                                               QDate(2024, 6, 3), gaita);
    // The rows are committed by the caller here, not left to the function.
    commit();
    // equal lines of one department summed, the skonto kept apart, the other department's own line
    EXPECT_EQ(sanemtas(h),
              (QStringList{"GABx13@2", "KGx7@3", "GAB1x1@5", "PAKx2@10", "MAZx5@1", "GABx4@2.1", "KGx2@3"}));
    // Progress counts the summed groups, 7, and not the 8 lines that were read.
    EXPECT_EQ(gaita.steps, 7);
    EXPECT_EQ(gaita.lines, QStringList{"7 no 7"});
    db::Query g(c(),
                QStringLiteral("SELECT ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DAT_SANEM, DAT_PAVADZ FROM "
                               "O_PAVADZ WHERE ISN = :H"));
    g.setParam(u"H", h);
    g.open();
    ASSERT_FALSE(g.eof());
    EXPECT_EQ(g.field(0).asInt(), 402);
    EXPECT_EQ(g.field(1).asInt(), 101); // the first group's department
    EXPECT_EQ(g.field(2).asInt(), 201);
    EXPECT_EQ(g.field(3).asString(), QStringLiteral("NO IZRAKST."));
    EXPECT_EQ(g.field(4).asDate(), QDate(2024, 6, 3));
    EXPECT_EQ(g.field(5).asDate(), QDate(2024, 6, 3));
    // The log note lists the source waybills in the order in which they were passed.
    EXPECT_EQ(
        skaitlis(
            "SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_PAVADZ' AND ISN_BAZE = :H AND "
            "PIEZIMES = :P",
            {{"H", h},
             {"P", QStringLiteral("Saņemt visas iezīmētās P/Z Ispavout=%1,%2,%3").arg(pav).arg(l2).arg(l3)}}),
        1);
    // the stock came into department 101
    EXPECT_EQ(
        skaitlis("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = 101", {{"P", gab}}),
        25 - 10 - 3 - 4 + 13 + 4);
    // The stock kept up to date by the writer must equal a full recalculation; a difference would
    // mean that a movement was booked wrongly or not at all.
    const QStringList tagad = IzrKrajums(c());
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(tagad, IzrKrajums(c()));
}

TEST_F(SanemtVisuIzrTests, NothingIsWrittenWithoutLinesOrWhenALineFails) {
    // A waybill without lines: a receiving waybill with a header alone must not be made.
    const int tuksa = pavadzime("T1");
    commit();
    const QStringList pirms = IzrKrajums(c());
    try {
        SanemtIezimetasPavadzimes(c(), d.LietotajaDati(), d.FirmasDati(), {tuksa}, 402, QDate(2024, 6, 3));
        ADD_FAILURE() << "no lines, no refusal";
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Iezīmētajām pavadzīmēm nav rindu, saņemšanas pavadzīme netika "
                                              "veidota !!!"));
    }
    EXPECT_EQ(jaunas("O_PAVADZ"), 0);

    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_SVI 'apturēts'"));
    commit();
    // Quantity 5 is the MAZ line, the fifth of the seven groups, so the header and four lines are
    // already written when it fails.
    c().executeImmediate(QStringLiteral("CREATE TRIGGER ZV_SVI_BI FOR O_PRECE BEFORE INSERT AS BEGIN IF "
                                        "(NEW.DAUDZUMS = 5) THEN EXCEPTION ZV_SVI; END"));
    commit();
    EXPECT_THROW(SanemtIezimetasPavadzimes(c(), d.LietotajaDati(), d.FirmasDati(), {pav, l2, l3}, 402,
                                           QDate(2024, 6, 3)),
                 core::Error);
    // Committing after the error makes any leftover of the failed write permanent, so the counts
    // below would show it.
    commit();
    EXPECT_EQ(jaunas("O_PAVADZ"), 0);
    EXPECT_EQ(jaunas("O_PRECE"), 0);
    // The log entries for the new header and lines must be undone as well.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE IN ('O_PAVADZ', 'O_PRECE') AND "
                       "TAUSTINS = 'J'"),
              0);
    EXPECT_EQ(IzrKrajums(c()), pirms);
}

TEST_F(SanemtVisuIzrTests, WindowAsksForASupplierAndShowsProgress) {
    TSanemtVisuIzr* w = GetSanemtVisuIzr(nullptr, d);
    w->Sagatavot({pav});
    ASSERT_EQ(w->cmbKlienti->count(), 2); // none, then the only supplier
    EXPECT_EQ(w->cmbKlienti->itemText(1), QStringLiteral("Beta"));
    // The first entry of the list means no supplier, and the save stops there with a message
    // before anything is written.
    EXPECT_FALSE(w->btSanemtClick());
    EXPECT_EQ(zinas.shown, QStringList{"Jāizvēlas klients !!!"});
    EXPECT_EQ(jaunas("O_PAVADZ"), 0);

    w->cmbKlienti->setCurrentIndex(1);
    {
        // stopped in the progress window after two lines: no waybill
        testlib::WindowDriver klerks;
        // The cancel now comes through the real progress window; the click returns false and the
        // window can be used again, as the next click shows.
        klerks.cancelJobAfter(2);
        EXPECT_FALSE(w->btSanemtClick());
        EXPECT_EQ(jaunas("O_PAVADZ"), 0);
        EXPECT_EQ(klerks.dialogsRun(), QStringList{ui::kJobWindow});
    }
    ASSERT_TRUE(w->btSanemtClick());
    // The window leaves the key of the new waybill in Izveidota. With pav alone nothing is summed
    // and the five lines arrive as they were.
    EXPECT_EQ(sanemtas(w->Izveidota), (QStringList{"GABx10@2", "KGx7@3", "GAB1x1@5", "PAKx2@10", "MAZx5@1"}));
    // shown again: no supplier chosen
    w->Sagatavot({pav});
    EXPECT_EQ(w->cmbKlienti->currentData().toInt(), 0);
    delete w;
}

TEST_F(SanemtVisuIzrTests, RegisterCommandHandsAtMost1500Keys) {
    ui::ScriptedModal logi;
    QWidget owner;
    std::vector<qint64> k;
    // An empty selection gives nullptr and a message, without opening the window.
    EXPECT_EQ(IzrSanemtIezimetas(k, &owner, d), nullptr);
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Lūdzu iezīmējat pavadzīmes, lai veiktu saņemšanu !!!"));
    k.push_back(pav);
    TSanemtVisuIzr* w = IzrSanemtIezimetas(k, &owner, d);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Pavadzimes, k);
    // Fills up to exactly 1500 keys: pav and 1499 made-up ones. They need not exist, as the
    // command only hands them on.
    for (qint64 i = 2; i <= 1500; ++i)
        k.push_back(100000 + i);
    // The limit itself is still allowed, and the same window object is used again with the new
    // keys.
    ASSERT_EQ(IzrSanemtIezimetas(k, &owner, d), w);
    EXPECT_EQ(w->Pavadzimes, k);
    EXPECT_EQ(logi.ran, (QStringList{"SanemtVisuIzr", "SanemtVisuIzr"}));
    zinas.clear();
    k.push_back(999999);
    // One key more is refused, and the message ends with the actual count, 1501.
    EXPECT_EQ(IzrSanemtIezimetas(k, &owner, d), nullptr);
    EXPECT_EQ(zinas.shown, QStringList{"Iezīmētas vairāk par 1500 pavadzīmēm !!!\n Lūdzu samazinat iezīmēto "
                                       "pavadzīmju skaitu !!! 1501"});
    EXPECT_EQ(logi.ran.size(), 2);
    // The refusal comes before the window is touched, so it keeps the 1500 keys of the last
    // accepted call.
    EXPECT_EQ(w->Pavadzimes.size(), 1500U);
}

TEST_F(SanemtVisuIzrTests, RegisterEntryTakesTheMarkedWaybills) {
    ui::ScriptedModal logi;
    TIzrakstisana r(nullptr, d);
    r.show();
    r.MakeO_PAVADZSQL(pav, true);
    QAction* x = r.Darbiba(IzvelnesVards(QStringLiteral("Saņemt iezīmētās pavadzīmes")));
    ASSERT_NE(x, nullptr);
    ASSERT_TRUE(x->isEnabled());
    x->trigger();
    // The open waybill does not count as marked: without marks the command refuses, although a row
    // is current.
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Lūdzu iezīmējat pavadzīmes, lai veiktu saņemšanu !!!"));
    EXPECT_TRUE(logi.ran.isEmpty());
    r.IezimetVisas(r.grdO_PAVOUT);
    x->trigger();
    ASSERT_EQ(logi.ran, QStringList{"SanemtVisuIzr"});
    // The command leaves its window in the global SanemtVisuIzr, through which the keys it got are
    // read.
    ASSERT_NE(SanemtVisuIzr, nullptr);
    EXPECT_EQ(SanemtVisuIzr->Pavadzimes, r.grdO_PAVOUT->markedKeys());
    // All three waybills of the register are marked: the fixture's own, L2 and L3.
    EXPECT_EQ(SanemtVisuIzr->Pavadzimes.size(), 3U);
}

TEST_F(SanemtVisuIzrTests, RegisterEntryNeedsTheRightToMakeReceivingWaybills) {
    d.LietotajaVards = "JANIS";
    // The two strings differ in one letter, in the part after 11_, so the command depends on that
    // right and not on the rights before it.
    for (const auto& [tiesibas, var] :
         {std::pair{"18_TTTT11_TTFT", false}, std::pair{"18_TTTT11_TTTT", true}}) {
        d.LietotajaTiesibas = QString::fromLatin1(tiesibas);
        // The form is made anew for each string, after the rights are set, so its menu is built
        // with them.
        TIzrakstisana r(nullptr, d);
        QAction* x = r.Darbiba(IzvelnesVards(QStringLiteral("Saņemt iezīmētās pavadzīmes")));
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->isEnabled(), var) << tiesibas;
    }
    d.LietotajaVards = "ADMIN";
}

} // namespace
