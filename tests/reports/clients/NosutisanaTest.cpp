/*
 * Presses the print buttons of three hub tabs and compares what reaches a recording form, without
 * preparing a report. A test fills its tab's selection through atlase, sets the tab's controls,
 * then calls palaist, which presses the button and returns the form with its recorded title,
 * conditions, options and texts. teksti then checks the inputs that the tabs have in common. The
 * selection and controls must be in place before the press, because the checks read what that
 * press handed over.
 */
#include "tests/reports/clients/KlientuFixture.h"

#include "dialogs/AtlaseAtskForm.h"

#include <QCheckBox>

namespace {

// Each kind of the three report tabs hands its form the inputs its Part names, anew on every run:
// the tab's own selection on the columns the form reads, the options, the whole-day period and the
// title.
class NosutisanaTests : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        ierakstit();
        h = Hubs();
        // The start field holds 13:05 here, yet the tests expect plain marts1 and titles beginning
        // the period at 01.03.2024.
        h->DatumsNo->setDateTime(QDateTime(marts1, QTime(13, 5)));
    }
    // Fills tab 0 for suppliers, 1 for buyers or 2 for the balance. The number of ids decides the
    // condition expected later: the single agent 9 becomes "= 9", the groups 4 and 5 become "IN
    // (4, 5)".
    TAtlaseAtsk* atlase(int tabas) {
        TAtlaseAtsk* a = h->TabasAtlase(tabas);
        a->KlientuNosacijumi(AtlasesIzvele{{qint64(pircejs)}, false, QStringLiteral("SIA Pircējs")});
        a->KlGrupuNosacijumi(AtlasesIzvele{{4, 5}, false, QStringLiteral("Grupa A, Grupa B")});
        a->AgentuNosacijumi(AtlasesIzvele{{9}, false, QStringLiteral("Aģents Z")});
        a->NodaluNosacijumi(AtlasesIzvele{{qint64(nodala)}, false, QStringLiteral("Noliktava Rīga")});
        return a;
    }
    // The lookup is only an EXPECT, as gtest's fatal asserts need a void function, so a missing
    // form comes back as null. Callers must assert the result before using it.
    IerakstosaForma* palaist(const char* poga, const char* vards) {
        klerks.on(h).press(QString::fromLatin1(poga));
        IerakstosaForma* f = forma(QString::fromLatin1(vards));
        EXPECT_TRUE(f) << vards;
        return f;
    }
    void teksti(IerakstosaForma* f) {
        EXPECT_EQ(f->teksti["NodaluAtlase"], QStringLiteral("Noliktava Rīga"));
        EXPECT_EQ(f->teksti["KlientuGrupuAtlase"], QStringLiteral("Grupa A, Grupa B"));
        EXPECT_EQ(f->teksti["KlientuAtlase"], QStringLiteral("SIA Pircējs"));
        EXPECT_EQ(f->teksti["AgentuAtlase"], QStringLiteral("Aģents Z"));
        EXPECT_EQ(f->no, marts1);
        EXPECT_EQ(f->lidz, marts31);
    }
    TAtskKlienti* h = nullptr;
};

TEST_F(NosutisanaTests, SuppliersBothForms) {
    atlase(0);
    h->Zurn6Apstiprin->setChecked(true);
    IerakstosaForma* f = palaist("btPrintNorArPiegadata", "PrZurnals6Summ");
    ASSERT_TRUE(f);
    teksti(f);
    EXPECT_EQ(f->virsraksts,
              QStringLiteral("NORĒĶINS AR PIEGĀDĀTĀJIEM (SUMMĀRĀ FORMA)01.03.2024-31.03.2024"));
    EXPECT_EQ(f->nosacijumi["KlientuWhere"], QStringLiteral("N_KLIENT.ISN = %1").arg(pircejs));
    EXPECT_EQ(f->nosacijumi["NodaluWhere"], QStringLiteral("ISNODALA = %1").arg(nodala));
    EXPECT_EQ(f->nosacijumi["KlGrupuWhere"], QStringLiteral("ISKLGRUPA IN (4, 5)"));
    EXPECT_EQ(f->nosacijumi["AgentuWhere"], QStringLiteral("ISAGENTS = 9"));
    EXPECT_EQ(f->opcijas["TikaiApstiprinatas"], QVariant(true));
    // Checked with count, since reading a map through [] would insert the missing key.
    EXPECT_FALSE(f->opcijas.count(QStringLiteral("ApmaksuFiltrs")));

    // The second run changes the kind, the payment filter and the approval box together, so values
    // left from the first press would fail the checks below.
    izvelet(h->Zurn6Veids, 1);
    izvelet(h->Zurn6Apsiprin, 2);
    h->Zurn6Apstiprin->setChecked(false);
    f = palaist("btPrintNorArPiegadata", "PrZurnals6Izverst");
    ASSERT_TRUE(f);
    teksti(f);
    EXPECT_EQ(f->virsraksts,
              QStringLiteral("NORĒĶINS AR PIEGĀDĀTĀJIEM (IZVĒRSTĀ FORMA)01.03.2024-31.03.2024"));
    // The same buyer is filtered on another column here: the summary form expects N_KLIENT.ISN,
    // the expanded one ISKLIENT.
    EXPECT_EQ(f->nosacijumi["KlientuWhere"], QStringLiteral("ISKLIENT = %1").arg(pircejs));
    EXPECT_EQ(f->opcijas["ApmaksuFiltrs"], QVariant(2));
    EXPECT_EQ(f->teksti["ApmaksPazime"], QStringLiteral("Tikai neapmaksātās"));
    EXPECT_EQ(f->opcijas["TikaiApstiprinatas"], QVariant(false));
}

// The six kinds of the buyers' tab: the common inputs for each, the sort only for the standard form,
// the operations filter for the standard and the bonus forms, the title of each.
TEST_F(NosutisanaTests, BuyersEveryKind) {
    atlase(1);
    h->NorPircApstiprin->setChecked(true);
    h->chkAgentKlKlasif->setChecked(true);
    h->chkTikaiBezOperac->setChecked(true);
    h->rdNorekPircKartotPec->setItemIndex(2);
    struct Veids {
        const char* forma;
        const char* virsraksts;
        bool kartot, bezOperacijam;
    };
    // Row order is the item index of NorPircVeids, so row 1 must be the summary form, whose title
    // names only the end day. Rows 0 and 5 share a title and differ by form name.
    const Veids veidi[] = {
        {"PrNorekinsArPirc", "NORĒĶINS AR PIRCĒJIEM 01.03.2024-31.03.2024", true, true},
        {"PrNorPircSummari", "NORĒĶINS AR PIRCĒJIEM SUMMĀRĀ FORMA UZ 31.03.2024", false, false},
        {"PrPavUnApm", "Pavadzīmju un apmaksu sadalījums valūtās (summārā) 01.03.2024-31.03.2024", false,
         false},
        {"PrPavUnApmIzversta", "Pavadzīmju un apmaksu sadalījums valūtās (izvērstā) 01.03.2024-31.03.2024",
         false, false},
        {"PrNorekArPircStrukt", "NORĒĶINS AR PIRCĒJIEM IZVĒRSTI PAR STRUKTŪRVIENĪBĀM 01.03.2024-31.03.2024",
         false, false},
        {"PrNorekinsArPircHalvec", "NORĒĶINS AR PIRCĒJIEM 01.03.2024-31.03.2024", false, true},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(veidi[i].forma);
        izvelet(h->NorPircVeids, i);
        ASSERT_TRUE(h->AtskaisuPogas[1]->isEnabled());
        IerakstosaForma* f = palaist("btPrintNorekPirc", veidi[i].forma);
        ASSERT_TRUE(f);
        // Each kind has a form name of its own, so the count is 1 in every round instead of
        // growing.
        EXPECT_EQ(f->skatits, 1);
        teksti(f);
        EXPECT_EQ(f->virsraksts, QString::fromUtf8(veidi[i].virsraksts));
        EXPECT_EQ(f->nosacijumi["KlientuWhere"], QStringLiteral("N_KLIENT.ISN = %1").arg(pircejs));
        EXPECT_EQ(f->nosacijumi["AgentuWhere"], QStringLiteral("ISAGENTS = 9"));
        // One chosen agent yields two conditions, on ISAGENTS and on the agent of the client's
        // card.
        EXPECT_EQ(f->nosacijumi["KlAgentuWhere"], QStringLiteral("N_KLIENT.ISKLAGENTS = 9"));
        EXPECT_EQ(f->opcijas["TikaiApstiprinatas"], QVariant(true));
        EXPECT_EQ(f->opcijas["AgentiNoKartinas"], QVariant(true));
        // The sort chosen above is item 2; the kinds that take no sort must still show -1.
        EXPECT_EQ(f->kartosana, veidi[i].kartot ? 2 : -1);
        EXPECT_EQ(f->opcijas.count(QStringLiteral("TikaiBezOperacijam")), veidi[i].bezOperacijam ? 1u : 0u);
    }
}

// The balance: every input of the form, also those a waybill register sets otherwise.
TEST_F(NosutisanaTests, BalanceEveryInput) {
    atlase(2);
    izvelet(h->KlBilanceVeids, 2);
    izvelet(h->KlBilApstiprin, 2);
    izvelet(h->rdSummetKlBilance, 1);
    izvelet(h->rdKavetasDienasUz, 1);
    IerakstosaForma* f = palaist("btPrintBilance", "PrKlBilance");
    ASSERT_TRUE(f);
    teksti(f);
    EXPECT_EQ(f->virsraksts, QStringLiteral("KLIENTU BILANCE 01.03.2024-31.03.2024"));
    EXPECT_EQ(f->nosacijumi["KlientuWhere"], QStringLiteral("ISKLIENT = %1").arg(pircejs));
    EXPECT_EQ(f->nosacijumi["KlientuIsnWhere"], QStringLiteral("N_KLIENT.ISN = %1").arg(pircejs));
    EXPECT_EQ(f->nosacijumi["AgentuWhere"], QStringLiteral("N_KLIENT.ISKLAGENTS = 9"));
    EXPECT_EQ(f->nosacijumi["NodaluWhere"], QStringLiteral("ISNODALA = %1").arg(nodala));
    EXPECT_EQ(f->opcijas["KlientuVeids"], QVariant(2));
    // Approval is a radio index on this tab, not the true or false of TikaiApstiprinatas on the
    // other two.
    EXPECT_EQ(f->opcijas["Apstiprinasana"], QVariant(2));
    EXPECT_EQ(f->opcijas["SummetPec"], QVariant(1));
    EXPECT_EQ(f->opcijas["KavetasUzSodien"], QVariant(1));
}

} // namespace
