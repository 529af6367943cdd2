/*
 * Tests the hub's stock report tab: the checks that stop a report, the form, title and options
 * each tested kind hands over, the switches a kind enables, and the price number proposed by a
 * department. Most tests set departments and suppliers directly on AtlaseAtsk6, the tab's
 * selection, and then let palaist choose the kind, type the price number and press the button. An
 * empty result means no message appeared, and the recording form then shows what it was given.
 * Forms are kept by name through a test, so their skatits counts add up over the runs.
 */
#include "tests/reports/atskzovade/AtskZovadeFixture.h"

#include "tests/testlib/TuretaDiena.h"
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

// Adds the steps shared by the stock report tests. Each test calls Tabs first, because nodalas and
// piegadatajs work on the global AtlaseAtsk6 that belongs to the hub's tab.
class InvAktsTests : public AtskZovadeTests {
protected:
    TAtskZovade* Tabs() {
        TAtskZovade* h = Hubs();
        h->Lappuses->setCurrentWidget(h->InvAkts);
        // Lets events queued by the tab change run before a test touches the controls.
        QCoreApplication::processEvents();
        return h;
    }
    // Stands in for ticking departments in the dialog. The condition, the key list and the count
    // are held separately and have to agree; an empty list gives count 0, which the tests use as
    // "no department chosen". The text is the same whatever keys are passed, so it also stands for
    // two departments.
    void nodalas(std::vector<qint64> isn) {
        AtlasesIzvele n;
        n.atslegas = isn;
        n.teksts = QStringLiteral("Noliktava Rīga");
        AtlaseAtsk6->NodaluNosacijumi(n);
        AtlaseAtsk6->NodaluIsn = isn;
        AtlaseAtsk6->NodaluSkaits = int(isn.size());
    }
    // The tab's supplier choice: the test client, named.
    void piegadatajs() {
        AtlasesIzvele p;
        p.atslegas = {klients};
        p.teksts = QStringLiteral("SIA Piegādātājs");
        AtlaseAtsk6->KlientuNosacijumi(p);
    }
    // Runs a kind with a price number typed; the message shown, if any.
    QString palaist(TAtskZovade* h, int veids, const QString& cena = QStringLiteral("1")) {
        // Drops messages of earlier runs, so the returned text belongs to this run alone.
        klerks.clearShown();
        izvelet(h->InvAktsVeids, veids);
        // Typed after the kind is chosen, so nothing done on the change of kind can replace it.
        h->shCenasNr->setText(cena);
        klerks.on(h).press(QStringLiteral("btAtskInvAkts"));
        // Several messages are joined with a bar, so an unexpected second one breaks the
        // comparison with a single text.
        return klerks.shown().join(QLatin1Char('|'));
    }
};

namespace {

const QString NavNodalas = QStringLiteral("Lai veidotu atskaiti obligāti jāizvēlas nodaļa !!!");
const QString CenasIntervals = QStringLiteral("Cenas Nr jābūt intervālā no 1 līdz 16 !!!");

TEST_F(InvAktsTests, ChecksStopWithTheirTexts) {
    TAtskZovade* h = Tabs();
    // No department is set yet, and the check applies to the box count of kind 13 as well as to
    // kind 0.
    EXPECT_EQ(palaist(h, 0), NavNodalas);
    EXPECT_EQ(palaist(h, 13), NavNodalas);
    EXPECT_FALSE(forma(DrukasFormasVards("PrInvAkts")));
    nodalas({nodala});

    // Here paliek is the text left in the number field after the run, zinojums the expected
    // message (empty when the report runs) and cenuSaraksts the price list mode. Blanks are
    // trimmed (" 3 " leaves "3") and text that is no number becomes "1" and runs, but a number out
    // of range stays as typed and stops the report.
    struct {
        int veids;
        const char *cena, *paliek, *zinojums;
        bool cenuSaraksts;
    } const gadijumi[] = {
        {0, " 3 ", "3", "", false},
        {0, "abc", "1", "", false},
        {0, "0", "0", "Cenas Nr jābūt intervālā no 1 līdz 16 !!!", false},
        {0, "17", "17", "Cenas Nr jābūt intervālā no 1 līdz 16 !!!", false},
        // the price list mode: price 1 whatever was typed, except where the number is checked anyway
        {0, "17", "1", "", true},
        {8, "17", "17", "Cenas Nr jābūt intervālā no 1 līdz 16 !!!", true},
        {9, " 4", "4", "", true},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(std::string(g.cena) + " " + std::to_string(g.veids));
        // Changed while the hub is already open, so the mode has to be read at each run and not
        // once at the start.
        z.dati.PARDCENASAR = g.cenuSaraksts;
        const DrukasFormasVards w =
            g.veids == 0 ? DrukasFormasVards("PrInvAkts") : DrukasFormasVards("PrInvAktsIepPard");
        // The form does not exist before its first successful run, hence the count 0 for null.
        // Counts are compared before and after because rows share a form: the first two rows bring
        // PrInvAkts to 2, and the row with "0" must leave it at 2.
        const int bija = forma(w) ? forma(w)->skatits : 0;
        EXPECT_EQ(palaist(h, g.veids, QString::fromLatin1(g.cena)), QString::fromUtf8(g.zinojums));
        EXPECT_EQ(h->shCenasNr->text(), QString::fromLatin1(g.paliek));
        const int tagad = forma(w) ? forma(w)->skatits : 0;
        EXPECT_EQ(tagad, bija + (*g.zinojums ? 0 : 1));
        if (!*g.zinojums) {
            // The form gets the corrected text, not the typed one: "abc" arrives as "1".
            EXPECT_EQ(forma(w)->opcijas["CenasNr"], QVariant(QString::fromLatin1(g.paliek)));
        }
    }
}

// Covers two gates in turn: kinds refused to a user who may not see purchase prices, then the
// question asked when more than one department is chosen.
TEST_F(InvAktsTests, PurchasePriceRightAndSeveralDepartments) {
    TAtskZovade* h = Tabs();
    nodalas({nodala});
    z.dati.NERADITIEPCENU = true;
    for (int k : {1, 2, 8, 9, 10, 18, 19})
        EXPECT_EQ(palaist(h, k), QStringLiteral("Jums nav tiesības veidot atskaiti iepirkumu cenās !!!"))
            << k;
    // Kinds 8 and 9 would use this form, so its absence shows that the refusal comes before the
    // form is made.
    EXPECT_FALSE(forma(DrukasFormasVards("PrInvAktsIepPard")));
    for (int k : {0, 7, 15})
        EXPECT_EQ(palaist(h, k), QString()) << k;
    // Kinds 0, 7 and 15 share one form, and each run shows it once.
    EXPECT_EQ(forma(DrukasFormasVards("PrInvAkts"))->skatits, 3);
    z.dati.NERADITIEPCENU = false;

    nodalas({nodala, veikals});
    // The answer has to be set before the run, because the question comes up while palaist presses
    // the button. With No the count stays at 3; with Yes it rises to 4.
    klerks.answer(ui::No);
    EXPECT_TRUE(
        palaist(h, 0).startsWith(QStringLiteral("Atlasītas vairāk par vienu nodaļu !!!\nTas ievērojami "
                                                "samazinās atskaites ātrumu.")));
    EXPECT_EQ(forma(DrukasFormasVards("PrInvAkts"))->skatits, 3);
    klerks.answer(ui::Yes);
    palaist(h, 0);
    EXPECT_EQ(forma(DrukasFormasVards("PrInvAkts"))->skatits, 4);
    // Both keys arrive as a list, in the order in which they were chosen.
    EXPECT_EQ(forma(DrukasFormasVards("PrInvAkts"))->opcijas["NodaluIsn"],
              QVariant(QVariantList{int(nodala), int(veikals)}));
    // a box count asks nothing
    EXPECT_EQ(palaist(h, 13), QString());
    EXPECT_EQ(forma(DrukasFormasVards("PrInvAktsSkKaste"))->skatits, 1);
}

// Per kind with a form: the form, the title and the kind's own inputs; a form is reused across its kinds.
TEST_F(InvAktsTests, KindsHandTheirValuesAndTitles) {
    TAtskZovade* h = Tabs();
    nodalas({nodala});
    // Adds "(neakt.)" to the titles, though not to that of kind 3, which is expected without it.
    h->chkInvNeaktZovade->setChecked(true);
    // The index counts from 0 and the article number from 1, so index 1 is handed over as "2".
    h->cmbArtNrInvAkts->setCurrentIndex(1);
    AtlasesIzvele piegadatajs;
    piegadatajs.atslegas = {klients};
    AtlaseAtsk6->KlientuNosacijumi(piegadatajs);
    // The rows run in order against one hub. Kind 0 stands twice: once with its full title and
    // once by the title's start only.
    const struct {
        int veids;
        DrukasFormasVards forma;
        QString virsraksts; // its start, when it carries the time of day
        bool tikaiSakums;
        std::vector<std::pair<const char*, QVariant>> ir;
    } gadijumi[] = {
        {0,
         DrukasFormasVards("PrInvAkts"),
         "PREČU ATLIKUMI 31.03.2024 Pārdošanas cenās ar PVN (Cena nr 2) (neakt.)",
         false,
         {{"AtskaitesVeids", 0}, {"TikaiNeaktivas", true}, {"ArtikulaNr", "2"}}},
        {1,
         DrukasFormasVards("PrInvAkts"),
         "PREČU ATLIKUMI 31.03.2024 Pēdējās iepirkuma cenās bez PVN (neakt.)",
         false,
         {{"AtskaitesVeids", 1}}},
        {3,
         DrukasFormasVards("PrAtlikumiPaNodalam"),
         "PREČU ATLIKUMI PA NODAĻĀM/NOLIKTAVĀM UZ 31.03.2024",
         false,
         {{"NemtTekAtlikumus", false}}},
        {10,
         DrukasFormasVards("PrInvAktsSadalIepCen"),
         "ATLIKUMI IEP. CENĀS BEZ PVN AR SADALĪJUMU PA DAUDZUMIEM UZ 31.03.2024 (neakt.)",
         false,
         {{"Apstiprinasana", 0}}},
        {0, DrukasFormasVards("PrInvAkts"), "PREČU ATLIKUMI 31.03.2024", true, {{"AtskaitesVeids", 0}}},
        {8,
         DrukasFormasVards("PrInvAktsIepPard"),
         "TEKOŠIE ATLIKUMI ",
         true,
         {{"AtskaitesVeids", 8}, {"CenasNr", "2"}}},
        {15,
         DrukasFormasVards("PrInvAkts"),
         "PREČU ATLIKUMI 31.03.2024 3. Iepirkuma papildcenās bez PVN (neakt.)",
         false,
         {{"AtskaitesVeids", 15}}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        // The same number 2 is typed for each kind, but only some use it: the title of kind 0
        // names it, that of kind 1 does not.
        EXPECT_EQ(palaist(h, g.veids, QStringLiteral("2")), QString());
        IerakstosaForma* f = forma(g.forma);
        ASSERT_TRUE(f);
        if (g.tikaiSakums)
            EXPECT_TRUE(f->virsraksts.startsWith(g.virsraksts)) << f->virsraksts.toStdString();
        else
            EXPECT_EQ(f->virsraksts, g.virsraksts);
        EXPECT_EQ(f->lidz, marts31);
        EXPECT_EQ(f->teksti["NodaluAtlase"], QStringLiteral("Noliktava Rīga"));
        // Only the listed options are compared. One that was not handed over reads as an invalid
        // QVariant and so fails against the expected value.
        for (const auto& [n, v] : g.ir)
            EXPECT_EQ(f->opcijas[QString::fromLatin1(n)], v) << n;
    }
    // Rows of kinds 0, 0, 1 and 15 make four shows of PrInvAkts; with the forms of kinds 3, 10 and
    // 8 that gives four forms in all.
    EXPECT_EQ(forma(DrukasFormasVards("PrInvAkts"))->skatits, 4);
    EXPECT_EQ(formas().size(), 4u);
    // the supplier chosen reaches the acts, not the balances by department
    EXPECT_FALSE(forma(DrukasFormasVards("PrInvAkts"))->nosacijumi["PiegadatajuWhere"].isEmpty());
    EXPECT_TRUE(forma(DrukasFormasVards("PrAtlikumiPaNodalam"))->nosacijumi["PiegadatajuWhere"].isEmpty());
}

// Choosing a kind is enough to set the switches: no department is chosen and no report is run. The
// order of the rows makes the negative balances box go on, off, on and off, so both directions are
// tested.
TEST_F(InvAktsTests, OptionsFollowTheKind) {
    TAtskZovade* h = Tabs();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    const struct {
        int veids;
        bool slept, negativi, bezProc, tekosie;
    } gadijumi[] = {{0, true, true, true, false},
                    {3, false, false, false, true},
                    {8, false, true, false, false},
                    {13, false, false, false, false}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        izvelet(h->InvAktsVeids, g.veids);
        EXPECT_EQ(h->InvAktNeraditDaudzumu->isEnabled(), g.slept);
        EXPECT_EQ(h->InvAktNegativAtlik->isEnabled(), g.negativi);
        EXPECT_EQ(h->chkInvBezProceduras->isEnabled(), g.bezProc);
        EXPECT_EQ(h->chkAtlSalidzTekatlik->isEnabled(), g.tekosie);
    }
}

// The department chosen in the tab's dialog proposes its price number; one without leaves the number.
TEST_F(InvAktsTests, PriceNumberFromTheChosenDepartment) {
    // Gives the shop price number 5, which differs from the 7 typed later, so a number left alone
    // can be told from one proposed again.
    saglabat(QStringLiteral("UPDATE N_DEPART SET CENKODS = 5 WHERE ISN = %1").arg(veikals));
    TAtskZovade* h = Tabs();
    // Chooses one department through the real dialog, because the number is proposed as a result
    // of that dialog, which the nodalas helper goes round. The parameter hides the fixture's
    // member of the same name.
    const auto izveleties = [&](const QString& nodala) {
        klerks.inDialog([&](testlib::Window& d) {
            auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
            ASSERT_TRUE(a);
            EXPECT_EQ(testlib::clippedTexts(a), QStringList());
            EXPECT_EQ(testlib::disabledCommands(a), QStringList());
            a->Lappuses->setCurrentWidget(a->Nodalas);
            // Without this the department of the previous call could stay selected, and the second
            // call would then choose two.
            a->treeNodalas->clearSelection();
            const QList<QTreeWidgetItem*> v =
                a->treeNodalas->findItems(nodala, Qt::MatchContains | Qt::MatchRecursive);
            ASSERT_FALSE(v.isEmpty());
            v[0]->setSelected(true);
            d.press(QStringLiteral("btClose"));
        });
        klerks.on(h).press(QStringLiteral("btAtlaseInvAkts"));
    };
    izveleties(QStringLiteral("Veikals Cēsis"));
    EXPECT_EQ(h->shCenasNr->text(), QStringLiteral("5"));
    // The warehouse has no number of its own, so the typed 7 must outlast the second choice.
    h->shCenasNr->setText(QStringLiteral("7"));
    izveleties(QStringLiteral("Noliktava Rīga"));
    EXPECT_EQ(h->shCenasNr->text(), QStringLiteral("7"));
}

// The passive goods, the reserved quantities and the balances by goods group: each kind's form, title and
// the options the form takes by their names.
TEST_F(InvAktsTests, PassiveReservedAndGroupKinds) {
    TAtskZovade* h = Tabs();
    nodalas({nodala});
    piegadatajs();
    // Kind 4 takes its days from the first field and kind 11 from the second. The second holds a
    // word on purpose: it reaches title and option exactly as typed, with no check for a number.
    h->shDienasPasiv->setText(QStringLiteral("30"));
    h->shDienasPasiv2->setText(QStringLiteral("nav"));
    h->chkInvNeaktZovade->setChecked(true);
    const testlib::TuretaDiena diena;
    // Kinds 18 and 19 put the current day in their titles, not the end of the chosen period.
    const QString sodien = core::today().toString(QStringLiteral("dd.MM.yyyy"));
    const struct {
        int veids;
        DrukasFormasVards forma;
        QString virsraksts, beigas; // the title's start and end (the time of day stands between)
        // Left as a null date for kinds 5, 18 and 19, whose forms must get no start date.
        QDate no;
        std::vector<std::pair<const char*, QVariant>> ir;
    } gadijumi[] = {
        {4,
         DrukasFormasVards("PrPasivPrec"),
         "PASĪVĀS ZOVADE. Zovade realizētas līdz 31.03.2024 un nav realizētas 30 dienas pirms 01.03.2024 "
         "(neakt.)",
         "",
         marts1,
         {{"PasivasDienas", "30"}, {"NavSanemtas", false}, {"TikaiNeaktivas", true}}},
        {11,
         DrukasFormasVards("PrPasivPrec"),
         "PASĪVĀS ZOVADE. Zovade realizētas līdz 31.03.2024 un nav saņemtas un realizētas nav dienas pirms "
         "01.03.2024 (neakt.)",
         "",
         marts1,
         {{"PasivasDienas", "nav"}, {"NavSanemtas", true}}},
        {5,
         DrukasFormasVards("PrAtlikUnRezervets"),
         "PREČU ATLIKUMI UN REZERVĒTAIS 31.03.2024 (neakt.)",
         "",
         {},
         {{"CenasNr", "2"}, {"NeraditDaudzumu", false}, {"TikaiNegativie", false}}},
        {18,
         DrukasFormasVards("PrAtlikumiPrGrupasTek"),
         "TEKOŠIE ATLIKUMI " + sodien,
         "Pēdējās iepirkuma cenās ar PVN (neakt.)",
         {},
         {{"AriNullesAtlikumi", false}, {"CenasNr", "2"}}},
        {19,
         DrukasFormasVards("PrAtlikumiPrGrupasTek"),
         "TEKOŠIE ATLIKUMI " + sodien,
         "Pēdējās iepirkuma cenās ar PVN (neakt.) arī ar 0 atlikumu",
         {},
         {{"AriNullesAtlikumi", true}}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        EXPECT_EQ(palaist(h, g.veids, QStringLiteral("2")), QString());
        IerakstosaForma* f = forma(g.forma);
        ASSERT_TRUE(f);
        // A row without an end text has no time of day in its title, so the whole title is
        // compared.
        if (g.beigas.isEmpty()) {
            EXPECT_EQ(f->virsraksts, g.virsraksts);
        } else {
            EXPECT_TRUE(f->virsraksts.startsWith(g.virsraksts)) << f->virsraksts.toStdString();
            EXPECT_TRUE(f->virsraksts.endsWith(g.beigas)) << f->virsraksts.toStdString();
        }
        EXPECT_EQ(f->no, g.no);
        EXPECT_EQ(f->lidz, marts31);
        EXPECT_FALSE(f->nosacijumi["PiegadatajuWhere"].isEmpty());
        for (const auto& [n, v] : g.ir)
            EXPECT_EQ(f->opcijas[QString::fromLatin1(n)], v) << n;
    }
    EXPECT_EQ(forma(DrukasFormasVards("PrPasivPrec"))->teksti["PiegatajsAtlase"],
              QStringLiteral("SIA Piegādātājs"));
    // Kinds 4 and 11 share the passive goods form, kinds 18 and 19 the goods group form, so each
    // form is shown twice.
    EXPECT_EQ(forma(DrukasFormasVards("PrPasivPrec"))->skatits, 2);
    EXPECT_EQ(forma(DrukasFormasVards("PrAtlikumiPrGrupasTek"))->skatits, 2);
    // the reserved quantities check their price number; the passive goods need a department
    EXPECT_EQ(palaist(h, 5, QStringLiteral("17")),
              QStringLiteral("Cenas Nr jābūt intervālā no 1 līdz 16 !!!"));
    // An empty list sets the count back to 0, as if no department had been ticked.
    nodalas({});
    EXPECT_EQ(palaist(h, 4), NavNodalas);
    // Kind 5 has its own wording of this message, so NavNodalas would not match.
    EXPECT_EQ(palaist(h, 5), QStringLiteral("Lai veidotiu atskaiti obligāti jāizvēlas nodaļa !!!"));
    // Still 1 from the table run: neither the wrong price number nor the missing department showed
    // the form again.
    EXPECT_EQ(forma(DrukasFormasVards("PrAtlikUnRezervets"))->skatits, 1);
}

} // namespace

// The by-department stock kinds: the compared department only with its box ticked (the form is made before
// that check), the group limits with the turnover tab's approval and the suppliers, titles with the period.
TEST_F(InvAktsTests, ByDepartmentKindsHandTheirValues) {
    TAtskZovade* h = Tabs();
    nodalas({nodala});
    piegadatajs();
    // The two approval groups get different items, 2 on the turnover tab and 1 on this tab, so the
    // 2 expected for kinds 16 and 17 proves which group they read.
    izvelet(h->rdApstApgrAtsk, 2);
    izvelet(h->rdApstInvAkts, 1);
    IestatitLookupAtslegu(h->cmbNodaluSaraksts, int(veikals));

    izvelet(h->InvAktsVeids, 6);
    h->chkNodTikaiNesakrit->setChecked(true);
    // Key 0 stands for no department chosen. With the box ticked that stops the report, so the
    // form exists but has been shown 0 times.
    IestatitLookupAtslegu(h->cmbNodaluSaraksts, 0);
    EXPECT_EQ(palaist(h, 6), QStringLiteral("Jāizvēlas nodaļa ar kuru salīdzināt !!!"));
    ASSERT_TRUE(forma(DrukasFormasVards("PrAtlikumiUnRealizPaNodalam")));
    EXPECT_EQ(forma(DrukasFormasVards("PrAtlikumiUnRealizPaNodalam"))->skatits, 0);
    IestatitLookupAtslegu(h->cmbNodaluSaraksts, int(veikals));
    // Stays ticked for all later runs; kind 6 shows it in its title and in NemtTekAtlikumus.
    h->chkAtlSalidzTekatlik->setChecked(true);
    EXPECT_EQ(palaist(h, 6), QString());
    EXPECT_EQ(forma(DrukasFormasVards("PrAtlikumiUnRealizPaNodalam"))->opcijas["SalidzinamaNodala"],
              QVariant(int(veikals)));
    // The list still holds the shop, so the 0 expected for kind 6 in the table shows that the
    // unticked box alone keeps the department out.
    h->chkNodTikaiNesakrit->setChecked(false);
    EXPECT_EQ(palaist(h, 6), QString());

    // The 30 days in the limit titles equal the difference between the two dates, 31 less 1, and
    // not the 31 calendar days of March. The flag piegadataji tells whether the kind takes the
    // supplier choice, which is set for every row.
    const struct {
        int veids;
        DrukasFormasVards forma;
        const char* virsraksts;
        std::vector<std::pair<const char*, QVariant>> ir;
        bool piegadataji;
    } gadijumi[] = {
        {6,
         DrukasFormasVards("PrAtlikumiUnRealizPaNodalam"),
         "PREČU ATLIKUMI UN REALIZĒTAIS PA NODAĻĀM/NOLIKTAVĀM (TEKOŠIE ATLIKUMI)  PAR PERIODU "
         "01.03.2024-31.03.2024",
         {{"SalidzinamaNodala", 0}, {"NemtTekAtlikumus", true}, {"ArtikulaNr", "1"}},
         false},
        {12,
         DrukasFormasVards("PrNelikvidiCrastel"),
         "NELIKVĪDI PAR NODAĻĀM (tekošie atlikumi) 01.03.2024-31.03.2024",
         {{"ArtikulaNr", "1"}},
         false},
        {16,
         DrukasFormasVards("PrPrecuGrupuLimiti"),
         "PREČU GRUPU LIMITI (iepirkumu cenās bez PVN) par periodu 01.03.2024-31.03.2024 (30 dienas) uz "
         "31.03.2024",
         {{"Apstiprinasana", 2}},
         true},
        {17,
         DrukasFormasVards("PrPrecuGrLimitiNodalas"),
         "PREČU GRUPU LIMITI (iepirkumu cenās bez PVN) par periodu 01.03.2024-31.03.2024 (30 dienas) Tekošie "
         "atlikumi uz 31.03.2024 ",
         {{"Apstiprinasana", 2}},
         true},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        EXPECT_EQ(palaist(h, g.veids), QString());
        IerakstosaForma* f = forma(g.forma);
        ASSERT_TRUE(f);
        // Only the start is compared, so a title may carry more text after it.
        EXPECT_TRUE(f->virsraksts.startsWith(QString::fromUtf8(g.virsraksts))) << f->virsraksts.toStdString();
        EXPECT_EQ(f->no, marts1);
        EXPECT_EQ(f->lidz, marts31);
        EXPECT_EQ(f->teksti["NodaluAtlase"], QStringLiteral("Noliktava Rīga"));
        // Uses count because reading with square brackets would add the missing name to the map
        // and hide that it was not handed over.
        EXPECT_EQ(f->teksti.count("KlientuAtlase") == 1, g.piegadataji);
        EXPECT_EQ(f->nosacijumi["PiegadatajuWhere"].isEmpty(), !g.piegadataji);
        EXPECT_FALSE(f->nosacijumi["NodaluWhere"].isEmpty());
        for (const auto& [n, v] : g.ir)
            EXPECT_EQ(f->opcijas[QString::fromLatin1(n)], v) << n;
        // none of them takes this tab's approval, inactive goods or the other kinds' switches
        EXPECT_EQ(f->opcijas.count(QStringLiteral("TikaiNeaktivas")), 0u);
        // Kinds 16 and 17 do carry this option, with the turnover tab's value checked in the loop
        // above.
        if (g.veids != 16 && g.veids != 17) {
            EXPECT_EQ(f->opcijas.count(QStringLiteral("Apstiprinasana")), 0u);
        }
    }
    EXPECT_EQ(forma(DrukasFormasVards("PrPrecuGrupuLimiti"))->teksti["KlientuAtlase"],
              QStringLiteral("SIA Piegādātājs"));
    // No goods were chosen in this test, so the text for them is empty.
    EXPECT_EQ(forma(DrukasFormasVards("PrPrecuGrLimitiNodalas"))->teksti["PrecuAtlase"], QString());
}
