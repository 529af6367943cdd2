/*
 * Drives the goods lines of a receipt through the real window: lines are added, edited, deleted,
 * locked and approved by its buttons and actions, then the data set, the database and the stock
 * are compared with expected values. Questions are answered in advance through zinas.answers and
 * dialogs through a scripted modal, so an answer has to be set before the click that needs it.
 * Several tests finish a step by recalculating the stock from scratch, which shows whether the
 * stock changes made at each save add up. The group list parsers are tested alone, without window
 * or database.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/sanemsana/RindasCenuParbaudes.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

class RindasLogs : public SanemsanaVide {
protected:
    // User name and rights are set before the window is created. The waybill is located before the
    // goods tab is shown, so the tab opens on the lines of that waybill; a test that works on the
    // waybills themselves has to switch the tab back.
    To_pavadz* atvert(int h) {
        d.LietotajaVards = "JANIS";
        d.LietotajaTiesibas = "11_TTTT";
        To_pavadz* l = logs();
        EXPECT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
        l->Lapas->setCurrentWidget(l->tabPreces);
        return l;
    }
    // Enters and saves a line at price 2 with 21 % VAT. It does not check that the save succeeded,
    // so callers can also use it for a line they expect to be refused. A failed ASSERT here leaves
    // only this helper, and the calling test runs on.
    void jauna(To_pavadz* l, int prece, double daudz) {
        ASSERT_TRUE(l->BtNewPR->isEnabled());
        l->BtNewPR->click();
        db::DataSet& r = o_pavadzDati->O_PRECE;
        ASSERT_EQ(r.state(), db::DataSet::State::Insert);
        r.field(u"ISPRECE").setValue(prece);
        r.field(u"DAUDZUMS").setValue(daudz);
        r.field(u"CENA").setValue(2.0);
        r.field(u"NODOKLIS").setValue(21.0);
        ASSERT_TRUE(l->BtSavePR->isEnabled());
        l->BtSavePR->click();
    }
    // after a saved new line the next one is open: leave it
    void atstat() {
        db::DataSet& r = o_pavadzDati->O_PRECE;
        ASSERT_EQ(r.state(), db::DataSet::State::Insert);
        r.cancel();
        // The cancel goes straight to the data set and not through a button of the window, so the
        // line buttons are set again here; the next step needs them enabled.
        o_pavadz->IestatitRinduPogas();
    }
    // Takes the stock as the saves left it, recalculates it in full and expects the same text. A
    // save or delete that moved the stock by a wrong quantity shows up as a difference.
    void atlikumiSaskan() {
        const QString pec = tekAtlikumi();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        EXPECT_EQ(pec, tekAtlikumi());
    }
};

TEST_F(RindasLogs, JaunaAtkartotaLabotaUnDzestas) {
    const int h = galva("L1", QDate::currentDate());
    To_pavadz* l = atvert(h);
    db::DataSet& r = o_pavadzDati->O_PRECE;
    jauna(l, preceX, 4);
    EXPECT_EQ(l->PedejaValuta, "EUR");
    atstat();
    ASSERT_EQ(r.count(), 1);
    // 4 x 2.00 = 8.00, and 21 % VAT makes 9.68. The text is compared with its leading spaces and
    // seven decimals, so a change of format fails here too.
    EXPECT_EQ(l->shSumArPvn->text(), "      9.6800000");
    atlikumiSaskan();

    // the same goods again: No keeps the line open, Yes saves a second one
    zinas.answers = {ui::No};
    jauna(l, preceX, 1);
    EXPECT_EQ(r.state(), db::DataSet::State::Insert);
    EXPECT_TRUE(zinas.shown.last().startsWith("Tāda prece jau ir ievadīta"));
    zinas.answers = {ui::Yes};
    // The refused line is still open with its values, so saving again with the other answer is
    // enough to store it.
    l->BtSavePR->click();
    atstat();
    EXPECT_EQ(r.count(), 2);

    // a line without quantity is refused with the check's message
    l->BtNewPR->click();
    r.field(u"ISPRECE").setValue(preceY);
    l->BtSavePR->click();
    EXPECT_EQ(zinas.shown.last(), "Nav ievadīts daudzums !!!");
    r.cancel();
    l->IestatitRinduPogas();

    // editing moves the difference
    ASSERT_TRUE(r.locate(u"DAUDZUMS", 4.0));
    l->BtEditPR->click();
    ASSERT_EQ(r.state(), db::DataSet::State::Edit);
    r.field(u"DAUDZUMS").setValue(10.0);
    l->BtSavePR->click();
    // The edited line went from 4 to 10 and the other still holds 1, so the stock must be 11.
    // Adding the new quantity without taking off the old one would give 15.
    EXPECT_TRUE(tekAtlikumi().contains(QString("%1/%2/F=11").arg(preceX).arg(nodA)))
        << qPrintable(tekAtlikumi());
    atlikumiSaskan();

    // delete both marked lines
    l->grdO_PRECE->markAll();
    zinas.answers = {ui::Yes};
    l->BtDeletePR->click();
    EXPECT_EQ(r.count(), 0);
    EXPECT_EQ(tekAtlikumi(), QString());
    atlikumiSaskan();
}

TEST_F(RindasLogs, BloketaPavadzimeAtteikta) {
    const int h = galva("L2", QDate::currentDate(), 0, 0, "PZ_BLOK='T'");
    rinda(h, preceX, 1);
    To_pavadz* l = atvert(h);
    db::DataSet& r = o_pavadzDati->O_PRECE;
    // The handlers are called directly instead of clicking the buttons, so the refusal is tested
    // in the handler itself, whether or not the button is enabled.
    l->BtNewPRClick();
    EXPECT_EQ(r.state(), db::DataSet::State::Browse);
    EXPECT_EQ(zinas.shown.last(), "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!");
    l->BtEditPRClick();
    EXPECT_EQ(r.state(), db::DataSet::State::Browse);
    l->BtDeletePRClick();
    EXPECT_EQ(zinas.shown.last(), "Pavadzīme ir bloķēta, dzēšanu izdarīt nedrīkst !!!");
    EXPECT_EQ(r.count(), 1);
}

TEST_F(RindasLogs, BloketUnApstiprinatIezimetas) {
    const QDate sodien = QDate::currentDate();
    const int a = galva("A1", sodien, 0, 0, "NELEGALIZ='T'");
    const int b = galva("A2", sodien, 0, 0, "NELEGALIZ='T'");
    const int bl = galva("A3", sodien, 0, 0, "NELEGALIZ='T', PZ_BLOK='T'");
    rinda(a, preceX, 3);
    rinda(b, preceY, 2);
    rinda(bl, preceX, 1);
    commit();
    // The waybills and lines above were put in by the test helpers and not saved through the
    // window, so the stock is calculated here before the approval moves it.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    To_pavadz* l = atvert(a);
    l->Lapas->setCurrentWidget(l->tabPavadzimes);
    db::DataSet& g = o_pavadzDati->O_PAVADZ;

    // approving with nothing marked changes nothing
    l->NonemtNeapstiprinatuClick();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE NELEGALIZ='F'"), 0);

    l->grdO_PAVADZ->markAll();
    l->Komandas->action("NonemtNeapstiprinats")->trigger();
    // All three waybills are marked, but the locked one is passed over: two become approved, and
    // two operations are logged.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE NELEGALIZ='F'"), 2);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT NELEGALIZ FROM O_PAVADZ WHERE ISN=:H", {{"H", bl}}), "T");
    EXPECT_EQ(operacijas("L", a) + operacijas("L", b) + operacijas("L", bl), 2);
    // The part after the last slash follows NELEGALIZ: 3 of preceX and 2 of preceY moved to F with
    // their waybills, while 1 of preceX stays under T with the locked one.
    EXPECT_EQ(tekAtlikumi(), QString("%1/%2/F=3 %1/%2/T=1 %3/%2/F=2").arg(preceX).arg(nodA).arg(preceY));
    atlikumiSaskan();

    // locking with none marked locks the current waybill only; a new line there is refused
    l->grdO_PAVADZ->clearMarks();
    ASSERT_TRUE(g.locate(u"ISN", b));
    l->Komandas->action("BloketIezimetas")->trigger();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE PZ_BLOK='T'"), 2);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PZ_BLOK FROM O_PAVADZ WHERE ISN=:H", {{"H", b}}), "T");
    // Located again, so that the goods tab shows the lines of the newly locked waybill whichever
    // row the action left current.
    ASSERT_TRUE(g.locate(u"ISN", b));
    l->Lapas->setCurrentWidget(l->tabPreces);
    l->BtNewPRClick();
    EXPECT_EQ(o_pavadzDati->O_PRECE.state(), db::DataSet::State::Browse);
}

TEST(RindasGrupasSaraksti, VeselaAtslegaUnSecība) {
    const struct {
        const char* saraksts;
        int nodala;
        std::optional<double> limits;
    } limiti[] = {{"5,1000|7,2500|", 7, 2500}, {"15,1000|", 5, std::nullopt}, {"15,1000|5,200|", 5, 200},
                  {"5,0|", 5, std::nullopt},   {"5,abc|", 5, std::nullopt},   {"", 5, std::nullopt}};
    for (const auto& l : limiti)
        EXPECT_EQ(GrupasLimits(l.saraksts, l.nodala), l.limits) << l.saraksts;
    // Entries are "department,key,percent". An exact key wins wherever it stands, so 120 gives 15;
    // for 121 the entry with key 0 gives 10, and key 1 likewise serves any other key, giving 7. A
    // percent that cannot be read gives 0, while a department without an entry gives no value at
    // all.
    const QString min = "|5,120,15|5,0,10|6,1, 7 |6,9,x|";
    EXPECT_EQ(MinimalaisUzcenojums(min, 5, 120), 15.0);
    EXPECT_EQ(MinimalaisUzcenojums(min, 5, 121), 10.0);
    EXPECT_EQ(MinimalaisUzcenojums(min, 6, 121), 7.0);
    EXPECT_EQ(MinimalaisUzcenojums(min, 6, 9), 0.0);
    EXPECT_EQ(MinimalaisUzcenojums(min, 8, 120), std::nullopt);
}

TEST_F(RindasLogs, PedejaCenaGrupasLimitsUnMinimalaisUzcenojums) {
    const QDate sodien = QDate::currentDate();
    const int grupa = ievietot("INSERT INTO N_PRGRUP (GNOS, MAX_ATLIKUMS, MIN_UZCEN) VALUES ('G', :L, :M)",
                               {{"L", QString("%1,25|").arg(nodA)}, {"M", QString("|%1,0,20|").arg(nodA)}});
    izpildit("UPDATE N_KLPREC SET ISPRGRUPA=:G WHERE ISN IN (:X, :Y)",
             {{"G", grupa}, {"X", preceX}, {"Y", preceY}});
    izpildit("UPDATE N_ISI2 SET PARBIEPCENUSAN=1");
    const int h = galva("G1", sodien);
    rinda(h, preceX, 10, 2); // 10 x 2 = 20 in stock value, within 25
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    To_pavadz* l = atvert(h);
    db::DataSet& r = o_pavadzDati->O_PRECE;

    // a different price than last time: Yes goes back to the price
    zinas.answers = {ui::Yes};
    l->BtNewPR->click();
    r.field(u"ISPRECE").setValue(preceY);
    r.field(u"DAUDZUMS").setValue(1.0);
    r.field(u"CENA").setValue(5.0);
    // Without VAT the markup is plain: 5.50 over 5.00 is 10 %.
    r.field(u"NODOKLIS").setValue(0.0);
    r.field(u"PARD_CENA").setValue(5.5); // 10 % over cost, the group wants 20 %
    l->BtSavePR->click();
    EXPECT_EQ(r.state(), db::DataSet::State::Insert); // preceY never received: no question, markup refused
    EXPECT_EQ(zinas.shown.last(), "Zovade uzcenojumam jābūt vismaz 20.00");
    // a promotion lets it through
    const int akts =
        ievietot("INSERT INTO O_PARCPV (PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ, ISNODALA) VALUES (1, :A, :A, :N)",
                 {{"A", sodien}, {"N", nodA}});
    ievietot("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE) VALUES (:A, :P)", {{"A", akts}, {"P", preceY}});
    commit();
    l->BtSavePR->click();
    atstat(); // the next line started
    EXPECT_EQ(r.count(), 2);

    // preceX was received at 2: a price of 3 asks, Yes keeps the line open
    zinas.answers = {ui::Yes};
    l->BtNewPR->click();
    r.field(u"ISPRECE").setValue(preceX);
    r.field(u"DAUDZUMS").setValue(1.0);
    r.field(u"CENA").setValue(3.0);
    // Cleared so that first() below is a message of this save and not of an earlier one.
    zinas.clear();
    l->BtSavePR->click();
    ASSERT_FALSE(zinas.shown.isEmpty());
    EXPECT_TRUE(zinas.shown.first().startsWith("Ievadītā iepirkuma cena nesakrīt"))
        << qPrintable(zinas.shown.first());
    EXPECT_EQ(r.state(), db::DataSet::State::Insert);
    // now the group holds 20 + 5 = 25, not above the limit; at 2.004 no price question
    r.field(u"CENA").setValue(2.004);
    zinas.answers = {ui::Yes}; // the repeated goods
    // The limit is compared with the stock before this line is added: 25 is not above 25, so the
    // line is saved and the group then holds 27.004. That is why the next line is refused.
    l->BtSavePR->click();
    atstat();
    EXPECT_EQ(r.count(), 3);
    // above the limit now: refused
    l->BtNewPR->click();
    r.field(u"ISPRECE").setValue(preceY);
    r.field(u"DAUDZUMS").setValue(1.0);
    r.field(u"CENA").setValue(5.0);
    zinas.answers = {ui::No}; // the price question
    l->BtSavePR->click();
    EXPECT_TRUE(zinas.shown.last().startsWith("Preču grupai tekošais atlikums jau pārsniedz"))
        << qPrintable(zinas.shown.last());
    EXPECT_EQ(r.state(), db::DataSet::State::Insert);
    r.cancel();
}

TEST_F(RindasLogs, ValutaParrekinaTikaiVienreizUnPapildcenas) {
    const QDate sodien = QDate::currentDate();
    ievietot("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 0.9)", {{"D", sodien}});
    izpildit("UPDATE N_KLPREC SET PARDCENA7=1.5 WHERE ISN=:P", {{"P", preceX}});
    const int h = galva("V1", sodien);
    d.FILL2IEPCENA = true;
    To_pavadz* l = atvert(h);
    db::DataSet& r = o_pavadzDati->O_PRECE;
    l->BtNewPR->click();
    r.field(u"ISPRECE").setValue(preceX);
    r.field(u"DAUDZUMS").setValue(1.0);
    r.field(u"VALUTA").setValue("USD");
    r.field(u"CENA").setValue(10.0);
    l->edPardVal->setText("USD");
    r.field(u"PARD_CENA").setValue(20.0);
    l->BtSavePR->click();
    atstat();
    ASSERT_EQ(r.count(), 1);
    EXPECT_DOUBLE_EQ(r.field(u"CENA").asDouble(), 9);
    EXPECT_DOUBLE_EQ(r.field(u"VAL_KURSS").asDouble(), 0.9);
    EXPECT_DOUBLE_EQ(r.field(u"PARD_CENA").asDouble(), 18);
    // The additional prices are the converted cost times PARDCENA7: 9 x 1.5 = 13.5. Taking the 10
    // USD as typed would give 15.
    EXPECT_DOUBLE_EQ(r.field(u"CENA_PAP2").asDouble(), 13.5);
    EXPECT_DOUBLE_EQ(r.field(u"CENA_PAP3").asDouble(), 13.5);
    // saved again: the rate already applied is not applied twice
    l->edPardVal->clear();
    l->BtEditPR->click();
    r.field(u"DAUDZUMS").setValue(2.0);
    l->BtSavePR->click();
    // The line keeps its rate of 0.9 beside a price that is already converted; applying it again
    // would make 8.1.
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h}}), 9);
    atlikumiSaskan();
}

TEST_F(RindasLogs, GramatojumsRedzamsUnSaglabajasArRindu) {
    const int h = galva("K1", QDate::currentDate());
    const int r1 = rinda(h, preceX, 1);
    izpildit("UPDATE O_PRECE SET DEBETS='2110', KREDITS='5310' WHERE ISN=:R", {{"R", r1}});
    To_pavadz* l = atvert(h);
    db::DataSet& r = o_pavadzDati->O_PRECE;
    ui::ScriptedModal modals;
    bool tikaiLasams = false;
    // Queues the answer first and clicks afterwards, because the click runs the dialog to its end.
    // The text is marked as modified and editingFinished is emitted by hand, since setText alone
    // does neither. tikaiLasams keeps what the last dialog showed.
    auto ierakstit = [&](const QString& debets) {
        modals.answers.push_back([&, debets](QDialog& dlg) {
            auto* e = dlg.findChild<QLineEdit*>("DEBETS");
            tikaiLasams = e->isReadOnly();
            if (!tikaiLasams) {
                e->setText(debets);
                e->setModified(true);
                emit e->editingFinished();
            }
            return int(QDialog::Accepted);
        });
        l->spGramatot->click();
    };
    // No line is being edited here, so the accounts can be seen but not changed, and 9999 is never
    // typed in.
    ierakstit("9999");
    EXPECT_TRUE(tikaiLasams);
    // typed while editing and cancelled: the stored accounts stay
    l->BtEditPR->click();
    ierakstit("2220");
    EXPECT_FALSE(tikaiLasams);
    r.cancel();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT DEBETS FROM O_PRECE WHERE ISN=:R", {{"R", r1}}), "2110");
    // typed while editing and saved with the line
    l->IestatitRinduPogas();
    l->BtEditPR->click();
    ierakstit("2230");
    l->BtSavePR->click();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT DEBETS FROM O_PRECE WHERE ISN=:R", {{"R", r1}}), "2230");
}
