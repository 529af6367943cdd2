#include "tests/reports/waybills/PavadzimjuHubaFixture.h"

#include "dialogs/AtlaseAtskForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QStringList IntrastatFormas = {
    "PrIntrastat1AIeved", "PrIntrastat1AIevedTitle", "PrIntrastat1BIeved", "PrIntrastat1BIevedTitle",
    "PrIntrastat2AIzved", "PrIntrastat2AIzvedTitle", "PrIntrastat2BIzved", "PrIntrastat2BIzvedTitle"};

// The Intrastat page hands each declaration the page's selection, approval, period and title, the arrivals
// also the agents, the seven exclusion pairs (empty boxes as empty texts) and the 3rd-price choice, the
// dispatches no agents whatever was chosen; the title page's preview follows the declaration's.
TEST_F(PavadzimjuHubaTests, IntrastatPageHandsItsInputs) {
    IerakstosaForma::Registret(IntrastatFormas);
    QStringList seciba;
    IerakstosaForma::jaunaForma() = [&](const QString& vards, IerakstosaForma& f) {
        f.skatot = [&seciba, vards] { seciba << vards; };
    };
    TAtskPavadzimes* h = Hubs();
    ASSERT_TRUE(h->Lappuses->isTabEnabled(h->Lappuses->indexOf(h->TabSheet1)));
    h->Lappuses->setCurrentWidget(h->TabSheet1);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    TAtlaseAtsk* a = RaditAtlaseAtsk6(h, z.conn(), z.dati.LietotajaDati());
    a->NodaluNosacijumi(AtlasesIzvele{{int(nodala)}, false, QStringLiteral("Noliktava Rīga")});
    a->KlientuNosacijumi(AtlasesIzvele{{int(klients), int(pircejs)}, false, QStringLiteral("divi")});
    a->AgentuNosacijumi(AtlasesIzvele{{9}, false, QStringLiteral("Aģents Z")});
    a->PrecuNosacijumi(AtlasesIzvele{{int(maize)}, true, QStringLiteral("bez maizes")});
    testlib::Window w = klerks.on(h);
    w.type(QStringLiteral("shKNKods3"), QStringLiteral("22030001"));
    w.type(QStringLiteral("shKNValsts3"), QStringLiteral("Francija"));
    w.type(QStringLiteral("shKNValsts7"), QStringLiteral("Polija"));
    w.tick(QStringLiteral("chkIntraIeved3Cenas"), true);
    izvelet(h->rdIntrastatApstiprin, 2);

    const QStringList kodi = {"", "", "22030001", "", "", "", ""};
    const QStringList valstis = {"", "", "Francija", "", "", "", "Polija"};
    const struct {
        int izvele;
        const char *forma, *titullapa, *virsraksts;
    } gadijumi[] = {
        {0, "PrIntrastat1AIeved", "PrIntrastat1AIevedTitle", "INTRASTAT IEVEDUMS 1A par laika periodu"},
        {1, "PrIntrastat1BIeved", "PrIntrastat1BIevedTitle", "INTRASTAT IEVEDUMS 1B par laika periodu"},
        {2, "PrIntrastat2AIzved", "PrIntrastat2AIzvedTitle", "INTRASTAT IZVEDUMS 2A par laika periodu"},
        {3, "PrIntrastat2BIzved", "PrIntrastat2BIzvedTitle", "INTRASTAT IZVEDUMS 2B par laika periodu"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.forma);
        seciba.clear();
        izvelet(h->rdIntrastat, g.izvele);
        w.press(QStringLiteral("btPrintIntrastat"));
        EXPECT_EQ(seciba, (QStringList{QString::fromLatin1(g.forma), QString::fromLatin1(g.titullapa)}));
        IerakstosaForma* f = forma(QString::fromLatin1(g.forma));
        IerakstosaForma* t = forma(QString::fromLatin1(g.titullapa));
        ASSERT_TRUE(f && t);
        EXPECT_EQ(f->nosacijumi["NodaluWhere"], QStringLiteral("ISNODALA = %1").arg(nodala));
        EXPECT_EQ(f->nosacijumi["KlientuWhere"],
                  QStringLiteral("ISKLIENT IN (%1, %2)").arg(klients).arg(pircejs));
        EXPECT_EQ(f->nosacijumi["PrecuWhere"], QStringLiteral("ISPRECE NOT IN (%1)").arg(maize));
        EXPECT_EQ(f->nosacijumi["KlGrupuWhere"], QString());
        EXPECT_EQ(f->opcijas["Apstiprinasana"], QVariant(2));
        EXPECT_EQ(f->virsraksts, QString::fromUtf8(g.virsraksts) + QStringLiteral(" 01.03.2024-31.03.2024"));
        EXPECT_EQ(f->no, marts1);
        EXPECT_EQ(f->lidz, marts31);
        const bool ievedums = g.izvele <= 1;
        EXPECT_EQ(f->nosacijumi["AgentuWhere"], ievedums ? QStringLiteral("ISAGENTS = 9") : QString());
        EXPECT_EQ(f->opcijas.count("IzslegtKNKodi"), ievedums ? 1u : 0u);
        if (ievedums) {
            EXPECT_EQ(f->opcijas["IzslegtKNKodi"].toStringList(), kodi);
            EXPECT_EQ(f->opcijas["IzslegtValstis"].toStringList(), valstis);
            EXPECT_EQ(f->opcijas["Nemt3Cenas"], QVariant(true));
        }
        // nothing is set in the title page: it takes what the declaration's run handed over
        EXPECT_TRUE(t->nosacijumi.empty() && t->opcijas.empty() && t->virsraksts.isEmpty());
        EXPECT_EQ(t->skatits, 1);
    }
}

// The VAT page: an item waits for its form; both annex items open one form with its own variant and the
// annex's title, the appendices get no title from the page; each gets the page's selection and approval.
TEST_F(PavadzimjuHubaTests, VatPageHandsItsInputs) {
    IerakstosaForma::Registret({QStringLiteral("PrPVNAtskaite"), QStringLiteral("PrPVN_2_1000")});
    // the other two appendices not there (an earlier test of this program may have made them recording ones)
    for (const char* v : {"PrPVN_1_1000", "PrPVN_3_1000"})
        ProgrammasDrukasFormas().registret(QString::fromLatin1(v), nullptr);
    TAtskPavadzimes* h = Hubs();
    ASSERT_TRUE(h->Lappuses->isTabEnabled(h->Lappuses->indexOf(h->PVNAtskaite)));
    h->Lappuses->setCurrentWidget(h->PVNAtskaite);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    const QList<QRadioButton*> pogas = h->rdPVNForma->findChildren<QRadioButton*>();
    ASSERT_EQ(pogas.size(), 5);
    const bool pieejams[] = {true, true, false, true, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pogas[i]->isEnabled(), pieejams[i]) << i;
    TAtlaseAtsk* a = RaditAtlaseAtsk3(h, z.conn(), z.dati.LietotajaDati());
    a->KlGrupuNosacijumi(AtlasesIzvele{{4}, false, QStringLiteral("Veikali")});
    izvelet(h->PVNAtskApstiprin, 1);
    testlib::Window w = klerks.on(h);
    izvelet(h->rdPVNForma, 1);
    w.press(QStringLiteral("btPrintPVNAtskaite"));
    IerakstosaForma* f = forma(QStringLiteral("PrPVNAtskaite"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->opcijas["AtskaitesForma"], QVariant(1));
    EXPECT_EQ(f->opcijas["Apstiprinasana"], QVariant(1));
    EXPECT_EQ(f->nosacijumi["KlGrupuWhere"], QStringLiteral("ISKLGRUPA = 4"));
    EXPECT_EQ(f->virsraksts, QStringLiteral("PIELIKUMS PIE PVN ATSKAITES 01.03.2024-31.03.2024"));
    izvelet(h->rdPVNForma, 3);
    w.press(QStringLiteral("btPrintPVNAtskaite"));
    IerakstosaForma* es = forma(QStringLiteral("PrPVN_2_1000"));
    ASSERT_TRUE(es);
    EXPECT_EQ(es->skatits, 1);
    EXPECT_EQ(es->virsraksts, QString());
    EXPECT_EQ(es->opcijas.count("AtskaitesForma"), 0u);
    EXPECT_EQ(es->nosacijumi["KlGrupuWhere"], QStringLiteral("ISKLGRUPA = 4"));
    EXPECT_EQ(es->no, marts1);
    // an item whose form is missing cannot be chosen
    izvelet(h->rdPVNForma, 2);
    EXPECT_EQ(h->rdPVNForma->itemIndex(), 3);
    EXPECT_TRUE(h->btPrintPVNAtskaite->isEnabled());
}

} // namespace
