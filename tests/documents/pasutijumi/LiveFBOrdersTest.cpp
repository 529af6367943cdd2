#include "common/data/LietotajaAizsardziba.h"
#include "documents/pasutijumi/LiveFBOrdersForm.h"
#include "platform/registry/RegKey.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/WindowDriver.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// A store that marks what it protects, so a test sees what reached the settings file.
struct ViltaAizsardziba : ILietotajaAizsardziba {
    QString Aizsargat(const QString& v) override { return v.isEmpty() ? v : "SARGATS:" + v; }
    QString Atklat(const QString& g) override { return IrAizsargata(g) ? g.mid(8) : g; }
    bool IrAizsargata(const QString& g) const override { return g.startsWith("SARGATS:"); }
};

class LiveFBTests : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        IestatitLietotajaAizsardzibu(&sargs);
        testlib::useTestFont();
    }
    void TearDown() override {
        delete LiveFBOrders;
        IestatitLietotajaAizsardzibu(nullptr);
        PasutijumuVide::TearDown();
    }
    TLiveFBOrders* logs() {
        TLiveFBOrders* f = GetLiveFBOrders(nullptr, d);
        f->grdOrders->clearContents();
        return f;
    }
    // Rows from grid row 1 on: "Klients|Skaits|Izmērs|Izmērs līdz|Krāsa|Nosaukums|Cena|Artikuls|Nr"
    static void ielikt(TLiveFBOrders* f, const QStringList& rindas) {
        for (int r = 0; r < rindas.size(); ++r) {
            const QStringList k = rindas[r].split('|');
            for (int i = 0; i < k.size(); ++i)
                f->grdOrders->setItem(r, i, new QTableWidgetItem(k[i]));
        }
    }
    static QStringList kolonna(TLiveFBOrders* f, int k) {
        QStringList r;
        for (int i = 1; i <= f->grdOrders->rowCount(); ++i)
            r << f->teksts(i, k);
        while (!r.isEmpty() && r.last().isEmpty())
            r.removeLast();
        return r;
    }
    static void enter(TLiveFBOrders* f, int rinda) {
        f->grdOrders->setCurrentCell(rinda - 1, 1);
        f->grdOrdersEnter();
    }
    ViltaAizsardziba sargs;
};

TEST_F(LiveFBTests, EnterSpreadsCountsAndSizeRanges) {
    TLiveFBOrders* f = logs();
    using K = TLiveFBOrders;
    ielikt(f, {"Anna|3|M||Sarkana|Kleita|20|A1|"});
    f->Numurs = 4;
    enter(f, 1);
    EXPECT_EQ(kolonna(f, K::Skaits), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(kolonna(f, K::Klients), (QStringList{"Anna"}));
    // the steps after the count work on the first copy, which has no client to number
    EXPECT_EQ(kolonna(f, K::NrPK), QStringList());
    EXPECT_EQ(f->grdOrders->currentRow() + 1, 2);
    // a count of 0 removes the row; one that is not a number changes nothing
    ielikt(f, {"Anna|0|M|||||", "Ilze|x|L||||||7"});
    const int rindas = f->grdOrders->rowCount();
    enter(f, 1);
    EXPECT_EQ(kolonna(f, K::Klients).value(0), "Ilze");
    EXPECT_EQ(f->grdOrders->rowCount(), rindas);
    enter(f, 1);
    EXPECT_EQ(f->teksts(1, K::Skaits), "x");

    const struct {
        const char *no, *lidz;
        QStringList izmeri;
    } diapazoni[] = {
        {"s", "xl", {"s", "M", "L", "XL"}},
        {"36", "39", {"36", "37", "38", "39"}},
        {"M", "M", {"M"}},
        {"M", "XXS", {"M", "XXS"}},
        {"39", "36", {"39"}},
        {"036", "039", {"036"}},
        {"XL", "XXXL", {"XL", "2XL", "XXXL"}},
    };
    for (const auto& d : diapazoni) {
        SCOPED_TRACE(std::string(d.no) + "-" + d.lidz);
        f->grdOrders->clearContents();
        ielikt(f, {QStringLiteral("|1|%1|%2||Jaka|10|J1|1").arg(d.no, d.lidz)});
        enter(f, 1);
        EXPECT_EQ(kolonna(f, K::Izmers), d.izmeri);
        EXPECT_EQ(kolonna(f, K::Nosaukums).size(), d.izmeri.size());
    }
}

TEST_F(LiveFBTests, ColourRowTakesGoodsFromAbove) {
    TLiveFBOrders* f = logs();
    using K = TLiveFBOrders;
    ielikt(f, {"Anna|1|M||Sarkana|Kleita|20|A1|1", "||L||Zila||||", "|2|S||Balta||25||"});
    enter(f, 2);
    EXPECT_EQ(f->teksts(2, K::Skaits), "1");
    EXPECT_EQ(f->teksts(2, K::Nosaukums), "Kleita");
    EXPECT_EQ(f->teksts(2, K::Cena), "20");
    EXPECT_EQ(f->teksts(2, K::Artikuls), "A1");
    enter(f, 3); // the count spreads first, the copy takes the goods; its own price stays
    EXPECT_EQ(f->teksts(4, K::Nosaukums), "Kleita");
    EXPECT_EQ(f->teksts(4, K::Cena), "25");
}

// Dropping a comment fills the row's client and number, marks the message taken (struck out) and
// keeps a free row at the grid's end; a drop on a row that has a client keeps its number.
TEST_F(LiveFBTests, DropTakesTheMessageIntoTheOrder) {
    TLiveFBOrders* f = logs();
    using K = TLiveFBOrders;
    testlib::showAndSettle(f);
    EXPECT_EQ(testlib::clippedTexts(f), QStringList());
    EXPECT_EQ(testlib::disabledCommands(f), (QStringList{"Saņemt ziņojumus", "Saglabāt"}));
    const int rindas = f->grdOrders->rowCount();
    ielikt(f, QStringList(rindas - 1, "|||||x|||"));
    f->Numurs = 20;
    // the drag itself needs a pointer held down across windows, which the offscreen kit cannot give:
    // the drop is handed in as the grid receives it
    f->NometZinojumu(2, rindas - 1);
    EXPECT_EQ(f->teksts(rindas - 1, K::Klients), "Jānis Ozols");
    EXPECT_EQ(f->teksts(rindas - 1, K::Skaits), "1");
    EXPECT_EQ(f->teksts(rindas - 1, K::NrPK), "21");
    EXPECT_EQ(f->grdFBMessages->item(2, 2)->text(), "+");
    EXPECT_EQ(f->grdOrders->rowCount(), rindas); // the last row is still free
    f->NometZinojumu(0, rindas);
    EXPECT_EQ(f->grdOrders->rowCount(), rindas + 1);
    f->NometZinojumu(4, rindas - 1);
    EXPECT_EQ(f->teksts(rindas - 1, K::Klients), "Līga Kalna");
    EXPECT_EQ(f->teksts(rindas - 1, K::NrPK), "21");

    const LiveFBZinasIzskats panemts = LiveFBZinasIzskatsNo("+", 1, false),
                             izvelets = LiveFBZinasIzskatsNo("+", 0, true);
    EXPECT_TRUE(panemts.parsvitrots);
    EXPECT_EQ(izvelets.fons, QColor(250, 188, 150));
    EXPECT_FALSE(LiveFBZinasIzskatsNo("+", 2, false).parsvitrots);
    EXPECT_EQ(LiveFBZinasIzskatsNo("BL", 0, false).teksts, QColor(Qt::red));
    EXPECT_FALSE(LiveFBZinasIzskatsNo("BL", 0, true).teksts.isValid());
    EXPECT_FALSE(LiveFBZinasIzskatsNo("KL", 1, false).teksts.isValid());
}

TEST_F(LiveFBTests, DaysOrdersSortAndTheKeyKeptProtected) {
    const QDate d(2024, 3, 5);
    const int h = pasutijums("FB-1", d);
    izpildit("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, PIEZIMES) VALUES (:H, :P, 2, 10, '9')",
             {{"H", h}, {"P", prece("P1")}});
    izpildit("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, PIEZIMES) VALUES (:H, :P, 1, 5, '10')",
             {{"H", h}, {"P", prece("P2")}});
    pasutijums("FB-2", d.addDays(1));
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey("Software\\Tolvern\\Kalnavo\\LiveFBOrders", true));
        k.writeString("FBAcessKey", "vecs-atklats");
    }
    TLiveFBOrders* f = logs();
    // a key found in the clear is taken and stored protected at once
    EXPECT_EQ(f->edFBAcessKey->text(), "vecs-atklats");
    EXPECT_EQ(f->edFBAcessKey->echoMode(), QLineEdit::Password);
    reg::RegKey k;
    ASSERT_TRUE(k.openKey("Software\\Tolvern\\Kalnavo\\LiveFBOrders", false));
    EXPECT_EQ(k.readString("FBAcessKey"), "SARGATS:vecs-atklats");

    f->edDatums->setDate(d);
    f->IeladetPasutijumus();
    ASSERT_EQ(f->grdFBPasutijumi->rowCount(), 2);
    EXPECT_EQ(f->grdFBPasutijumi->item(0, 5)->text(), "10"); // notes by value, largest first
    EXPECT_EQ(f->grdFBPasutijumi->item(0, 3)->text(), "5.00");
    EXPECT_TRUE(f->grdFBPasutijumi->horizontalHeaderItem(5)->font().bold());
    f->TitleClick(5);
    EXPECT_EQ(f->Kartiba, "LPAD(O_PASPRC.PIEZIMES,250) ASCENDING");
    EXPECT_EQ(f->grdFBPasutijumi->item(0, 5)->text(), "9");
    f->TitleClick(2);
    EXPECT_EQ(f->Kartiba, "DAUDZUMS DESCENDING");
    EXPECT_EQ(f->grdFBPasutijumi->item(0, 2)->text(), "2");
    EXPECT_FALSE(f->grdFBPasutijumi->horizontalHeaderItem(5)->font().bold());

    f->edFBAcessKey->setText("jauns");
    delete f;
    reg::RegKey p;
    ASSERT_TRUE(p.openKey("Software\\Tolvern\\Kalnavo\\LiveFBOrders", false));
    EXPECT_EQ(p.readString("FBAcessKey"), "SARGATS:jauns");
    QFile ini(reg::file());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("=jauns"));
    TLiveFBOrders* otrs = GetLiveFBOrders(nullptr, this->d);
    EXPECT_EQ(otrs->edFBAcessKey->text(), "jauns");
    EXPECT_EQ(otrs->edDatums->date(), d);
}

} // namespace
