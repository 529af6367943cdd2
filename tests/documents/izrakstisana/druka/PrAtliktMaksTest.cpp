/*
 * Checks the deferred payment invoice: line prices with VAT and discount, the receiving agent's
 * name, and what happens when the agent or the lines are missing. Each test writes a waybill and
 * prepares the form by its key.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrAtliktMaksForm.h"

namespace {

class AtliktMaksTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        forma = izrForma<TPrAtliktMaks>();
        forma->IzsniedzejaVards = QStringLiteral("Anna Ozola");
        // The outer blanks are there to be trimmed; the test expects the address without them.
        exec("UPDATE N_ISI SET ISIORGADR='  Rīga, Brīvības 1  '");
    }
    rep::Document sagatavot(qint64 pz) {
        forma->PavadzISN = int(pz);
        return forma->QuickRep1.prepare();
    }
    TPrAtliktMaks* forma = nullptr;
};

// Prices with VAT and the line's discount; the agent receives; the address trimmed.
TEST_F(AtliktMaksTests, DeferredInvoice) {
    const qint64 agents = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Jānis Kalns') RETURNING ISN");
    const qint64 pz = galva(0, 0, QStringLiteral(", ISAGENTS"), QStringLiteral(", %1").arg(agents));
    // 100 less 10 % is 90, with 21 % VAT 108.900, and two of them make 217.80. The next line has
    // rate 0 and keeps its price.
    rinda(pz, udens, 2, 100, 21, -10);
    rinda(pz, maize, 1.5, 2, 0);
    const rep::Document d = sagatavot(pz);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/atlikt_maks.dump"));
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"DTNr", "123"},
        {"DTDatums", "05.03.2024"},
        {"lbNosutitajs", "SIA Zovade"},
        {"lbNosutAdrese", "Rīga, Brīvības 1"},
        {"DTKlients", "SIA Piegādātājs"},
        {"CENA", "108.900|2.000"},
        {"SUMMA", "217.80|3.00"},
        {"DAUDZUMS", "2.000|1.500"},
        {"lbIzsniedzejs", "Anna Ozola"},
        {"DTAgents", "Jānis Kalns"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrAtliktMaks ATLIKTĀ MAKSĀJUMA RĒĶINS")), 1);
}

// A waybill whose agent row is missing still prints, the receiver's name empty; without lines no page.
TEST_F(AtliktMaksTests, MissingAgentAndNoLines) {
    // No agent has the key 999, so the form must cope with a failed lookup without losing the
    // page.
    const qint64 pz = galva(0, 0, QStringLiteral(", ISAGENTS"), QStringLiteral(", 999"));
    rinda(pz, maize, 1, 2, 21);
    const rep::Document d = sagatavot(pz);
    EXPECT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(teksts(d, "DTAgents"), "");
    // The head stores 0, so 2 * 1.21 = 2.42 is worked out from the line.
    EXPECT_EQ(teksts(d, "DTKopsumma"), "2.42");
    EXPECT_TRUE(sagatavot(galva(0, 0)).pages.empty());
}

} // namespace
