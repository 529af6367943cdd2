/*
 * Checks three invoice forms that are printed straight from an order: a Latvian one, one worded as
 * a contract and an English one. SetUp adds the agent and contact data, parasts builds the order
 * that both tests use, and the template sagatavot prepares whichever form it is given. Since the
 * forms share one order, the same totals have to appear in each layout. The second test covers an
 * order whose agent does not exist and checks that a real print leaves the order's lock mark
 * alone.
 */
#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "common/helpers/Datumi.h"
#include "common/output/Sumlat.h"
#include "documents/pasutijumi/druka/PrPasutHelvornForm.h"
#include "documents/pasutijumi/druka/PrPasutRekLigumsnoPasutForm.h"
#include "documents/pasutijumi/druka/PrPasutRekNoPasutForm.h"

namespace {

class RekinsNoPasutijumaTests : public PasutDrukasTests {
protected:
    // The base SetUp has to run first, because the updates below need its connection and the
    // client it creates.
    void SetUp() override {
        PasutDrukasTests::SetUp();
        agents = ins("INSERT INTO N_AGENTS (GNOS, TELEFONS) VALUES ('Ilze Liepa', '29000000') RETURNING ISN");
        exec("UPDATE N_ISI SET ISIORGTEL='67000000', ISIORGFAKSS='67000001', ISIBANKKODS='HABALV22'");
        exec(QStringLiteral(
                 "UPDATE N_KLIENT SET TELEFONS='63000000', MOBTELEFONS='26000000', SANEMPERSONA='Jānis', "
                 "KLKOMENT='janis@piegadatajs.lv' WHERE ISN=%1")
                 .arg(klients));
    }
    void TearDown() override {}
    // Water 2 x 5.00 with a 10 % discount at 21 %, bread 1 x 3.00 at 5 %; an agent, terms and a comment.
    qint64 parasts(qint64 agents) {
        // The parameter hides the member agents, so a caller can pass 0 for an order that points
        // to no agent.
        const qint64 p =
            pasutijums(2, QStringLiteral(", ISAGENTS, KOMENTARS, APMNOTEIKUMI, DAT_PIEGADE"),
                       QStringLiteral(", %1, 'Paldies!', '14 dienas', '10.03.2024'").arg(agents));
        // Net 10.00 less 10 % is 9.00, plus 3.00 is 12.00. VAT is worked out per rate: 9.00 x 0.21
        // + 3.00 x 0.05 = 1.89 + 0.15 = 2.04, which makes 14.04 in all.
        rinda(p, udens, 2, 5, 21, -10);
        rinda(p, maize, 1, 3, 5);
        saglabat();
        return p;
    }
    // Works for any form class that has PasutijumaIsn and QuickRep1, so the forms need no common
    // base for it.
    template <class F> rep::Document sagatavot(F* f, qint64 p) {
        f->PasutijumaIsn = int(p);
        return f->QuickRep1.prepare();
    }
    qint64 agents = 0;
};

// The three invoices on one order: the Latvian one against its kept dump, the contract with its due
// date and a goods group, the English one with the discount taken out of the subtotal.
TEST_F(RekinsNoPasutijumaTests, ThreeForms) {
    // One extra bank is filled and the other emptied, so the form must print the second and leave
    // out the third, which teksts reports as "<nav>".
    exec("UPDATE N_ISI2 SET ISIBANKNOS2='Luminor', ISINORREKINS2='LV44LUM', ISIBANKNOS3=NULL");
    const qint64 p = parasts(agents);
    rep::Document d = sagatavot(pasutForma<TPrPasutRekNoPasut>(), p);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/rek_no_pasut.dump"));
    const std::pair<const char*, const char*> lv[] = {
        {"TitleTXT", "Pasūtījums-Rēķins Nr. 17"},
        {"lbRegNrCap", "Reģ.nr./pers.kod"},
        {"DTAgents", "Ilze Liepa"},
        {"DTAgentaTel", "29000000"},
        {"DTMobTel", "26000000"},
        {"DTEpasts", "janis@piegadatajs.lv"},
        {"DTBanka", "Citadele"},
        {"NosutBanka2", "Luminor"},
        {"NosutBanka3", "<nav>"},
        {"SUMMA", "10.00|3.00"},
        {"ATLAIDE", "-10%|0%"},
        {"AR_ATL_SUMMA", "9.000|3.000"},
        {"lbSumma", "12.00"},
        {"lbPvnCap", "PVN 21 %"},
        {"lbPvn", "2.04"},
        {"lbKopa", "14.04"},
        {"BrivTekstsBeigas", "Paldies!"},
        {"DTDatPiegade", "10.03.2024"},
        {"DTApmNoteikumi", "14 dienas"},
    };
    for (const auto& [e, t] : lv)
        EXPECT_EQ(teksts(d, e), QString::fromUtf8(t)) << e;
    EXPECT_EQ(teksts(d, "SumLatVal"), SumLat(14.04, QString(), QString()));
    EXPECT_EQ(teksts(d, "lbDatums"), DatumsVardiem(QDate(2024, 3, 5)));

    TPrPasutRekLigumsnoPasutForm* l = pasutForma<TPrPasutRekLigumsnoPasutForm>();
    d = sagatavot(l, p);
    EXPECT_EQ(teksts(d, "TitleTXT"), "Pasūtījums-Rēķins-Līgums Nr. 17");
    EXPECT_EQ(teksts(d, "lbRegNrCap"), "Reģistrācijas Nr.");
    EXPECT_EQ(teksts(d, "DTApmLidz"), "20.03.2024");
    EXPECT_EQ(teksts(d, "DTMobTel"), "<nav>");
    // ZovadeGrupa limits the printed lines to one goods group. Bread is moved into a new group so
    // that the filter separates it from water; 0 switches the filter off and both lines return.
    const qint64 citaGrupa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Maize') RETURNING ISN");
    exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA=%1 WHERE ISN=%2").arg(citaGrupa).arg(maize));
    l->ZovadeGrupa = int(citaGrupa);
    EXPECT_EQ(teksts(sagatavot(l, p), "PRECE"), "Maize");
    l->ZovadeGrupa = 0;
    EXPECT_EQ(teksts(sagatavot(l, p), "PRECE"), "Ūdens 0,5 l|Maize");

    // The English title puts the series before the number, and two spaces stand between them in
    // the expected text.
    exec(QStringLiteral("UPDATE O_PASPAV SET PZ_SERIJA='EX' WHERE ISN=%1").arg(p));
    d = sagatavot(pasutForma<TPrPasutHelvorn>(), p);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/helvorn.dump"));
    // This form shows the discount apart from the goods: 10.00 + 3.00 = 13.00, less 1.00, plus VAT
    // 2.04, again 14.04. The Latvian form shows 12.00 with the discount already taken off.
    const std::pair<const char*, const char*> en[] = {
        {"TitleTXT", "INVOICE No.EX  17"},
        {"lbDatums", "Date 05.03.2024"},
        {"NosutNosCap", "Sender"},
        {"lbSubtotal", "13.00"},
        {"lbDiscount", "-1.00"},
        {"lbVat", "2.04"},
        {"lbTotal", "14.04"},
        {"lbTotalAmount", "Total amount : 14.04 EUR :"},
        {"lbSellerName", "Name, Last Name Anna Ozola"},
        {"DTApmLidz", "20.03.2024"},
    };
    for (const auto& [e, t] : en)
        EXPECT_EQ(teksts(d, e), QString::fromUtf8(t)) << e;
}

// An order without an agent still prints its lines and totals, the agent's fields empty; nothing of
// it is locked by a print.
TEST_F(RekinsNoPasutijumaTests, MissingAgentAndNoLock) {
    // No agent row has the number 0, so the lookup finds nothing. The order must still be printed
    // in full and not vanish with the missing agent.
    const qint64 p = parasts(0);
    TPrPasutRekNoPasut* f = pasutForma<TPrPasutRekNoPasut>();
    const rep::Document d = sagatavot(f, p);
    EXPECT_EQ(teksts(d, "PRECE"), "Ūdens 0,5 l|Maize");
    // An empty text means the element was printed without content, unlike "<nav>", which means it
    // was not printed.
    EXPECT_EQ(teksts(d, "DTAgents"), "");
    EXPECT_EQ(teksts(d, "lbKopa"), "14.04");
    // Sending the output to a file in the test's folder lets print() run to its end, where
    // preparing alone would not show what a print does to the order.
    f->QuickRep1.printer.outputFile = dir.file(QStringLiteral("r.pdf"));
    f->QuickRep1.print();
    // COALESCE makes an unset mark count as 'F', so the check fails only if the print wrote
    // another value.
    EXPECT_EQ(db::scalar<QString>(
                  z.conn(), QStringLiteral("SELECT COALESCE(PZ_BLOK,'F') FROM O_PASPAV WHERE ISN=%1").arg(p)),
              "F");
}

} // namespace
