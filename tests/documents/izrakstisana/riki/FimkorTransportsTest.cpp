#include "common/data/Accessors.h"
#include "documents/izrakstisana/riki/FimkorIzrakstisanaForm.h"
#include "platform/core/Error.h"
#include "platform/ui/Modal.h"
#include "tests/documents/izrakstisana/FimkorVide.h"
#include <QAction>

namespace {

// The goods window as a picker; the answers record the preset they find.
int fkPreset = -1;
// Made on the first opening and handed out again after that, so the test can read the properties
// its caller set on it. It has no parent, so the test deletes it.
ui::Form* fkPrecuLogs = nullptr;

// Answers for the goods window and gives null for others.
QWidget* fkAtvert(Window w, QWidget*) {
    if (w != Window("n_klprec")) return nullptr;
    if (!fkPrecuLogs) fkPrecuLogs = new ui::Form(nullptr, QStringLiteral("n_klprec"));
    return fkPrecuLogs;
}

// Holds the settings, the order and the four lines that parrekinat() works on; a test may replace
// rindas before calling it.
class FimkorTransportsTests : public FimkorVide {
protected:
    void SetUp() override {
        FimkorVide::SetUp();
        grupa = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('Izmaksas')");
        t1 = precuGrupa("T1", "Transports 1", grupa);
        t2 = precuGrupa("T2", "Transports 2", grupa);
        cits = precuGrupa("C1", "Citas izmaksas", grupa);
        // 10 x m3 + 5 x m3 + 75, the timber line not in the group
        for (const auto& [p, cena, daudz] : {std::tuple{t1, 10.0, 0.0}, std::tuple{t2, 5.0, 0.0},
                                             std::tuple{cits, 75.0, 1.0}, std::tuple{priede, 40.0, 30.0}})
            izpildit("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, CENA, DAUDZUMS) VALUES (:H, :P, :C, :D)",
                     {{"H", pasut}, {"P", p}, {"C", cena}, {"D", daudz}});
        commit();
        iest = {t1, t2, grupa};
        pasutijums = FimkorPasutijumi(c(), 401)[0];
        // Together 35 m3, of which 30 are priced above 1. The last line sits just over that limit
        // at 1.0001 and has no m3, so it tests the comparison without changing the totals.
        rindas = {rinda(40, 20), rinda(30, 10), rinda(1, 5), rinda(1.0001, 0)};
    }
    // Adds one goods item to the existing group g and returns its key.
    int precuGrupa(const char* art, const char* nos, int g) {
        return ievietot("INSERT INTO N_KLPREC (ARTIKULS, GNOS, ISPRGRUPA) VALUES (:A, :G, :GR)",
                        {{"A", art}, {"G", nos}, {"GR", g}});
    }
    static FimkorRinda rinda(double cena, double daudz) {
        FimkorRinda r;
        r.Prece = 1;
        r.PardCena = cena;
        r.Daudzums = daudz;
        // A marker that no expected result equals: a line still at 7 was not touched, while a line
        // that was passed over by price comes out as 0.
        r.TranspParM3 = 7;
        return r;
    }
    // Takes the m3 totals from the current lines first, as the recalculation expects them ready
    // made. A null p stands for the fixture's order, so the case with no order calls the function
    // directly.
    double parrekinat(const FimkorPasutijums* p = nullptr) {
        const FimkorKopsummas k = FimkorAprekinat(rindas, 21, false);
        return FimkorTransportaParrekins(c(), d.LietotajaDati(), iest, p ? p : &pasutijums, k.KopaM3,
                                         k.KopaM3ArCenu, rindas);
    }
    std::vector<double> transports() const {
        std::vector<double> r;
        for (const FimkorRinda& x : rindas)
            r.push_back(x.TranspParM3);
        return r;
    }
    int grupa = 0, t1 = 0, t2 = 0, cits = 0;
    FimkorIestatijumi iest;
    FimkorPasutijums pasutijums;
    std::vector<FimkorRinda> rindas;
};

TEST_F(FimkorTransportsTests, CostsSpreadOverThePricedM3) {
    // the transport lines take all 35 m3: 350 + 175 + 75 = 600 over the 30 m3 priced above 1
    EXPECT_DOUBLE_EQ(parrekinat(), 600);
    // 600 / 30 = 20 per m3. The line at price 1 is set to 0, and the one at 1.0001 gets the rate
    // even without m3.
    EXPECT_EQ(transports(), (std::vector<double>{20, 20, 0, 20}));
    EXPECT_DOUBLE_EQ(skaitlis("SELECT DAUDZUMS FROM O_PASPRC WHERE ISPRECE=:P", {{"P", t1}}), 35);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT DAUDZUMS FROM O_PASPRC WHERE ISPRECE=:P", {{"P", t2}}), 35);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT DAUDZUMS FROM O_PASPRC WHERE ISPRECE=:P", {{"P", priede}}), 30);
    // The rate gives the whole cost back: 20 x 20 + 20 x 10 = 600.
    EXPECT_DOUBLE_EQ(FimkorAprekinat(rindas, 21, false).KopaTransports, 600);

    // no cost lines: 0 for every priced line; no transport lines: none added
    izpildit("DELETE FROM O_PASPRC WHERE ISPRECE <> :P", {{"P", priede}});
    EXPECT_DOUBLE_EQ(parrekinat(), 0);
    EXPECT_EQ(transports(), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPRC"), 1);

    // priced lines without m3: nothing to spread over
    rindas = {rinda(40, 0), rinda(1, 5)};
    izpildit("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, CENA, DAUDZUMS) VALUES (:H, :P, 75, 1)",
             {{"H", pasut}, {"P", cits}});
    // The cost is still returned, but with 0 m3 to divide by, the rate is set to 0.
    EXPECT_DOUBLE_EQ(parrekinat(), 75);
    EXPECT_EQ(transports(), (std::vector<double>{0, 0}));
}

// Each case mends one fault and leaves later ones in place, so the message shows which check comes
// first. The first case has no settings, no m3 and no order, yet must complain about the first
// transport goods.
TEST_F(FimkorTransportsTests, ChecksInTheirOrder) {
    FimkorPasutijums ppr = pasutijums;
    ppr.TranspVeids = 1;
    const struct {
        FimkorIestatijumi iest;
        bool bezM3;
        const FimkorPasutijums* pasut;
        const char* teksts;
    } cases[] = {
        {{0, 0, 0}, true, nullptr, "Nav izvēlēta 1. transporta par m**3 prece - pie parametriem !!!"},
        {{1, 0, 0}, true, nullptr, "Nav izvēlēta 2. transporta par m**3 prece - pie parametriem !!!"},
        {{1, 1, 0},
         true,
         nullptr,
         "Nav izvēlēta 'Pieskaitāmo izmaksu pasūtījuma preču grupa' - pie parametriem !!!"},
        {{1, 1, 1}, true, nullptr, "Kokmateriāliem nav savadīti m**3!!!"},
        {{1, 1, 1}, false, &ppr, "Pasūtījumiem ar PPR transporta veidu transportu ņerēķina !!!"},
        {{1, 1, 1}, false, nullptr, "Nav izvēlēts pasūtījums no kura rēķināt transportu !!!"},
    };
    for (const auto& cs : cases) {
        std::vector<FimkorRinda> r = {rinda(40, cs.bezM3 ? 0 : 20)};
        const FimkorKopsummas k = FimkorAprekinat(r, 21, false);
        try {
            FimkorTransportaParrekins(c(), d.LietotajaDati(), cs.iest, cs.pasut, k.KopaM3, k.KopaM3ArCenu, r);
            // Reached when nothing was thrown, which is a failure in these cases.
            ADD_FAILURE() << cs.teksts;
        } catch (const core::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(cs.teksts));
        }
        EXPECT_DOUBLE_EQ(r[0].TranspParM3, 7);
    }
    // 1 + 30: the transport lines are still at 0, so a refused recalculation wrote nothing to the
    // order.
    EXPECT_DOUBLE_EQ(skaitlis("SELECT SUM(DAUDZUMS) FROM O_PASPRC"), 31);
}

// The settings chosen in the goods window are written at once; closing it without a choice clears one.
TEST_F(FimkorTransportsTests, SettingsFromTheGoodsWindow) {
    SetWindowOpener(&fkAtvert);
    TFimkorIzrakstisana* f = logs();
    f->Atvert();
    ui::ScriptedModal m;
    // Queues the answer for the next opening, so it must be called before the menu action is
    // triggered. The preset is noted before the choice overwrites the same property; 0 closes the
    // window without choosing.
    const auto izvelas = [&](int prece) {
        m.answers.push_back([prece](QDialog& d) {
            fkPreset = d.property(PickedKeyProperty).toInt();
            if (prece == 0) return int(QDialog::Rejected);
            d.setProperty(PickedKeyProperty, prece);
            return int(QDialog::Accepted);
        });
    };
    izvelas(t1);
    f->Transportaparm3prece1->trigger();
    izvelas(t2);
    f->Transportaparm3prece2->trigger();
    izvelas(cits); // the group of the chosen goods
    f->PieskIzmaksuGrupa->trigger();
    EXPECT_EQ(fkPreset, 0);
    EXPECT_EQ(fkPrecuLogs->property(StockDepartmentProperty).toInt(), 101); // the waybill's department
    EXPECT_EQ(f->Transportaparm3prece1->text(), "1. Transporta par m**3 prece :Transports 1");
    EXPECT_EQ(f->PieskIzmaksuGrupa->text(), "Pieskaitāmo izmaksu pasūtījuma preču grupa :Izmaksas");
    // Read back from the database, which proves that the choice was stored without a separate
    // save.
    EXPECT_EQ(FimkorLasitIestatijumus(c()).Transp2, t2);
    EXPECT_EQ(FimkorLasitIestatijumus(c()).IzmaksuGrupa, grupa);

    // the window's lines at 10 m3 of PRIEDE 40: 10 x 15 + 75 over 10 m3
    f->Rindas[2].Daudzums = 10;
    // The quantity was set past the editor, so the totals are worked out again before the cost is
    // spread.
    f->ParrekinatKopsummas();
    f->btTranspParrekinsClick();
    // 150 + 75 = 225, and 225 / 10 = 22.5.
    EXPECT_DOUBLE_EQ(f->Rindas[2].TranspParM3, 22.5);
    EXPECT_EQ(f->shTransports->text(), "225.00");

    // closed without a choice: the setting is cleared, and the next recalculation stops at it
    izvelas(0);
    f->Transportaparm3prece1->trigger();
    // This time the window opens on the goods chosen earlier.
    EXPECT_EQ(fkPreset, t1);
    EXPECT_EQ(FimkorLasitIestatijumus(c()).Transp1, 0);
    ui::ScriptedMessages zinas;
    f->btTranspParrekinsClick();
    EXPECT_EQ(zinas.shown, QStringList{"Nav izvēlēta 1. transporta par m**3 prece - pie parametriem !!!"});
    delete fkPrecuLogs;
    delete FimkorIzrakstisana;
    // The opener is global; left in place it would go on serving later tests with a deleted form.
    SetWindowOpener(nullptr);
}

} // namespace
