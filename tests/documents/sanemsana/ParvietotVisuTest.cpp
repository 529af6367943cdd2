/*
 * Moves whole received waybills to another department and checks the transfer, the skipped lines,
 * the link on the waybill and the next transfer number. ParvietotVisuAtteikums() gives the
 * refusals that depend on the waybill alone, and ParvietotVisuPavadzimi() does the move. The last
 * case walks marked waybills through the list window and its dialog, where the first function
 * decides whether the dialog opens. A line moves in full or not at all, and a skipped line does
 * not fail the transfer.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/sanemsana/ParvietotVisuForm.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ParvietotVisuT : public SanemsanaVide {
protected:
    // X 10 received and 10 in stock; Y 10 received, 1 taken back: 9; a service line of 3.
    void SetUp() override {
        SanemsanaVide::SetUp();
        aktuRakstitajs();
        // Stands in for the price list: price number nr costs nr. The hook is shared state that
        // outlives the fixture, which is why TearDown() clears it.
        rakstitaji::Preces().cenuSarakstaCena = [](db::Connection&, const Lietotajs&, int, int nr) {
            return std::optional<double>(nr * 1.0);
        };
        pakalpojums = prece("S1");
        izpildit("UPDATE N_KLPREC SET PAKALPOJ = 'T' WHERE ISN = :I", {{"I", pakalpojums}});
        h = galva("PV-1", QDate(2024, 3, 5));
        rinda(h, preceX, 10);
        rinda(h, preceY, 10);
        rinda(h, pakalpojums, 3);
        rinda(galva("CITA", QDate(2024, 3, 6)), preceY, -1);
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    }
    double parvietots(int prece) {
        // SUM over no rows is NULL; the check that Y did not move relies on it being read as 0.
        return skaitlis("SELECT SUM(DAUDZUMS) FROM O_PARPRC WHERE ISPRECE = :P", {{"P", prece}});
    }
    void atlikumiSaskan() {
        const QString pec = tekAtlikumi();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        EXPECT_EQ(pec, tekAtlikumi());
    }
    void TearDown() override {
        rakstitaji::Preces().cenuSarakstaCena = nullptr;
        SanemsanaVide::TearDown();
    }
    int pakalpojums = 0, h = 0;
};

// Y has 9 in stock for a line of 10 and stays behind whole, it is not moved as 9. X and the
// service go, which gives two lines and one message.
TEST_F(ParvietotVisuT, FullQuantitiesInStockMoveAndAShortLineIsLeftOutWithItsMessage) {
    ParvietotVisuIzvele iz;
    iz.nodalaUz = nodB;
    iz.numurs = "117";
    const ParvietotVisuRezultats r = ParvietotVisuPavadzimi(c(), d.LietotajaDati(), h, iz);
    ASSERT_EQ(r.kluda.nr, 0) << r.kluda.teksts.toStdString();
    EXPECT_EQ(r.rindas, 2);
    EXPECT_DOUBLE_EQ(parvietots(preceX), 10);
    EXPECT_DOUBLE_EQ(parvietots(pakalpojums), 3);
    EXPECT_EQ(parvietots(preceY), 0);
    ASSERT_EQ(r.izlaistas.size(), 1);
    EXPECT_TRUE(r.izlaistas[0].startsWith("Prece Y1 P\n netiks pārvietots no pavadzīmes 05.03.2024"));
    EXPECT_TRUE(r.izlaistas[0].endsWith("Atlikumā nav tik daudz preču !!!"));
    EXPECT_EQ(skaitlis("SELECT ISPARVPAV FROM O_PAVADZ WHERE ISN = :H", {{"H", h}}), r.parvpav);
    EXPECT_EQ(
        db::scalarValue(c(), "SELECT NR_PAVADZ FROM O_PARPAV WHERE ISN = :P", {{"P", r.parvpav}}).toString(),
        "117");
    // The typed number is numeric, so the next one is counted from it: 117 + 1.
    EXPECT_EQ(LasitTekPZNr(), 118);
    atlikumiSaskan();
    EXPECT_EQ(ParvietotVisuAtteikums(c(), h), "Visa pavadzīme Nr.PV-1 jau ir izrakstīta vai pārvietota !!!");
}

// Goods on two lines: the second moves only when what the first left in stock covers it.
TEST_F(ParvietotVisuT, TheSameGoodsAgainMovesOnlyWhatTheLineBeforeLeft) {
    const int divas = galva("DIVAS", QDate(2024, 3, 7));
    rinda(divas, preceY, 5);
    rinda(divas, preceY, 5);
    rinda(galva("ATPAKAL", QDate(2024, 3, 8)), preceY, -10); // Y: 9 + 10 - 10
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    ParvietotVisuIzvele iz;
    iz.nodalaUz = nodB;
    const ParvietotVisuRezultats r = ParvietotVisuPavadzimi(c(), d.LietotajaDati(), divas, iz);
    ASSERT_EQ(r.kluda.nr, 0) << r.kluda.teksts.toStdString();
    // Y has 9: the first line takes 5 and leaves 4, which does not cover the second 5.
    EXPECT_EQ(r.rindas, 1);
    EXPECT_EQ(r.izlaistas.size(), 1);
    EXPECT_DOUBLE_EQ(parvietots(preceY), 5);
    atlikumiSaskan();
}

TEST_F(ParvietotVisuT, ProposedNumberForTextAndEmptyNumbers) {
    // lasits goes in as the proposed number, pzNumurs is the number the transfer gets, and pec is
    // the next number kept, if there is one.
    struct Gadijums {
        const char* numurs;
        int lasits;
        const char* pzNumurs;
        std::optional<int> pec;
    };
    // A number with text in it cannot be counted on, so the next one comes from the proposal: A-17
    // with 40 keeps 41. An empty number takes the waybill's own PV-1 and 7 becomes 8. With 0
    // proposed nothing is kept.
    const Gadijums gadijumi[] = {
        {"A-17", 40, "A-17", 41},
        {"", 7, "PV-1", 8},
        {"", 0, "PV-1", std::nullopt},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.lasits);
        // The case before has linked this waybill, and a linked one is refused. The link, the
        // transfer lines and the headers are removed and the stock is recomputed, so every case
        // starts from what SetUp() left.
        izpildit("UPDATE O_PAVADZ SET ISPARVPAV = NULL WHERE ISN = :H", {{"H", h}});
        izpildit("DELETE FROM O_PARPRC");
        izpildit("DELETE FROM O_PARPAV");
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        // Starts with an empty registry file. Otherwise the 8 kept by the second case would still
        // be read in the third, which expects no number.
        QFile::remove(mape.filePath(QStringLiteral("reg.ini")));
        reg::setFile(mape.filePath(QStringLiteral("reg.ini")));
        ParvietotVisuIzvele iz;
        iz.nodalaUz = nodB;
        iz.numurs = g.numurs;
        iz.tekPZNr = g.lasits;
        const ParvietotVisuRezultats r = ParvietotVisuPavadzimi(c(), d.LietotajaDati(), h, iz);
        ASSERT_EQ(r.kluda.nr, 0);
        EXPECT_EQ(db::scalarValue(c(), "SELECT NR_PAVADZ FROM O_PARPAV WHERE ISN = :P", {{"P", r.parvpav}})
                      .toString(),
                  g.pzNumurs);
        EXPECT_EQ(r.numurs, g.pzNumurs); // the number the clerk is told
        EXPECT_EQ(LasitTekPZNr(), g.pec);
    }
}

TEST_F(ParvietotVisuT, RefusalsWriteNothingAndKeepTheNumber) {
    const int pardota = galva("PD-1", QDate(2024, 3, 5), 0, 0, "ISPAVOUT=5");
    const int neapst = galva("NA-1", QDate(2024, 3, 5), 0, 0, "NELEGALIZ='T'");
    const int bezAtlikuma = galva("BA-1", QDate(2024, 3, 5));
    // No recomputation follows, so these 50 are not in the current stock; after one Y would have 9
    // + 50 = 59 and the line could move.
    rinda(bezAtlikuma, preceY, 50);
    commit();
    EXPECT_EQ(ParvietotVisuAtteikums(c(), pardota),
              "Visa pavadzīme Nr.PD-1 jau ir izrakstīta vai pārvietota !!!");
    EXPECT_EQ(ParvietotVisuAtteikums(c(), neapst),
              "Pavadzīme Nr.NA-1 ir neapstiprināta, pārvietošana nenotiks !!!");
    EXPECT_EQ(ParvietotVisuAtteikums(c(), h), "");
    // One choice is filled in step by step, so that each call gets past the refusal before it and
    // stops at the next: no department, the waybill's own department, a waybill with nothing to
    // move, a user without the right.
    ParvietotVisuIzvele iz;
    iz.numurs = "5";
    EXPECT_EQ(ParvietotVisuPavadzimi(c(), d.LietotajaDati(), h, iz).kluda.teksts, "Jāizvēlas nodaļa !!!");
    iz.nodalaUz = nodA;
    EXPECT_EQ(ParvietotVisuPavadzimi(c(), d.LietotajaDati(), h, iz).kluda.atslega, "btParvietotClick3");
    iz.nodalaUz = nodB;
    EXPECT_EQ(ParvietotVisuPavadzimi(c(), d.LietotajaDati(), bezAtlikuma, iz).kluda.nr, 2);
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = "13_TTFF";
    EXPECT_EQ(ParvietotVisuPavadzimi(c(), d.LietotajaDati(), h, iz).kluda.atslega, "ParvietotVisuTiesibas");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARPAV"), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE ISPARVPAV > 0"), 0);
    // A refused move does not use up its number: after the typed 5 no 6 is kept.
    EXPECT_EQ(LasitTekPZNr(), std::nullopt);
}

} // namespace

namespace {

class ParvietotVisuLogs : public ParvietotVisuT {
protected:
    void TearDown() override {
        // The list window goes before the base fixture is torn down; deleting a null pointer does
        // nothing if no window was made.
        delete ParvietotVisu;
        ParvietotVisuT::TearDown();
    }
    ui::ScriptedModal modals;
};

TEST_F(ParvietotVisuLogs, WalkOverMarksOpensOnlyTheOrdinaryWaybillsDialog) {
    const int pardota = galva("PD-1", QDate(2024, 3, 5), 0, 0, "ISPAVOUT=5");
    const int parvietota = galva("PP-1", QDate(2024, 3, 5), 0, 0, "ISPARVPAV=5");
    const int neapst = galva("NA-1", QDate(2024, 3, 5), 0, 0, "NELEGALIZ='T'");
    izpildit("UPDATE N_DEPART SET CENKODS = 4, ISMASINA = 1 WHERE ISN = :N", {{"N", nodB}});
    To_pavadz* l = logs();
    db::DataSet* ds = l->grdO_PAVADZ->dataSet();
    // Finds the rows by ISN, so the marks do not depend on the order of the list.
    for (const int k : {pardota, parvietota, neapst, h})
        for (int r = 0; r < ds->fetchedCount(); ++r)
            if (ds->value(r, u"ISN").toInt() == k) l->grdO_PAVADZ->markRow(r);
    int dialogi = 0;
    // A single answer is queued for four marked waybills, and dialogi counts its use. The
    // parameter d is the dialog here and hides the fixture's d.
    modals.answers.push_back([&](QDialog& d) {
        ++dialogi;
        auto* w = static_cast<TParvietotVisu*>(&d);
        EXPECT_TRUE(w->windowTitle().endsWith("Piegādātājs SIA-PV-1"));
        w->cmbNodalas->setCurrentIndex(w->cmbNodalas->findData(nodB));
        w->NodalaIzveleta();
        // The department's price code 4 is the button with id 3, as the ids count from 0.
        EXPECT_EQ(w->CenasNr->checkedId(), 3);
        EXPECT_EQ(w->cmbMasina->currentData().toInt(), 0);
        w->edPzNumurs->setText("");
        w->btParvietot->click();
        // The click has already finished the dialog, so its own result is handed on.
        return d.result();
    });
    QAction* a = l->Komandas->action("ParvietotIezimetas");
    // trigger() has no effect on a disabled action, so a disabled one is reported here and not as
    // a missing dialog.
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    EXPECT_EQ(dialogi, 1);
    EXPECT_TRUE(zinas.shown.contains("Visa pavadzīme Nr.PD-1 jau ir izrakstīta vai pārvietota !!!"));
    EXPECT_TRUE(zinas.shown.contains("Visa pavadzīme Nr.PP-1 jau ir izrakstīta vai pārvietota !!!"));
    EXPECT_TRUE(zinas.shown.contains("Pavadzīme Nr.NA-1 ir neapstiprināta, pārvietošana nenotiks !!!"));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARPAV"), 1);
    EXPECT_GT(skaitlis("SELECT ISPARVPAV FROM O_PAVADZ WHERE ISN = :H", {{"H", h}}), 0);
    atlikumiSaskan();
}

} // namespace
