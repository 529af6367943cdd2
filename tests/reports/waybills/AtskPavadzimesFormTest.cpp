/*
 * Drives the waybill reports hub as a clerk would: a test sets dates, choices and selection
 * dialogs, presses a print button and checks what reached the report form. Recording forms
 * registered under the real form names keep the period, title, conditions, texts and options they
 * are handed, so most checks need no printed report. The factoring output opens no form and is
 * checked through the workbook it writes. What the hub remembers between sessions goes through the
 * registry, and its approval locks are tested by hiding and showing it again.
 */
#include "tests/reports/waybills/PavadzimjuHubaFixture.h"

#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/office/SheetReader.h"
#include "platform/ui/Busy.h"
#include "reports/waybills/FaktoringaDati.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The key where the hub keeps its values; the registry test reads and alters it directly between
// two hubs.
const QString Atslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\AtskPavadz");

// Opened on 15 February 2024 the hub offers that month, the issued-waybills page and its first output
// with the agents' choice alone beside it; the pages whose reports come later wait for them.
TEST_F(PavadzimjuHubaTests, FirstStartAsDesigned) {
    // The hub takes its month while it is being created, so the false date is needed only around
    // that call and is taken back before the checks. February 2024 has 29 days, which also tests
    // the month's end in a leap year.
    core::setTodayForTests(QDate(2024, 2, 15));
    TAtskPavadzimes* h = GetAtskPavadzimes(nullptr, &testlib::PieslegtaSesija);
    core::setTodayForTests({});
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Atskaites par pavadzīmēm"));
    EXPECT_EQ(h->DatumsNo->date(), QDate(2024, 2, 1));
    EXPECT_EQ(h->DatumsLidz->date(), QDate(2024, 2, 29));
    EXPECT_EQ(h->shRekSakNr->text(), QStringLiteral("1"));
    // Seven goods codes and seven countries, together with the first number and the price flag,
    // are the sixteen values that the registry test counts.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(h->shKNKods[i]->text(), QString()) << i;
        EXPECT_EQ(h->shKNValsts[i]->text(), QString()) << i;
    }
    EXPECT_FALSE(h->chkIntraIeved3Cenas->isChecked());
    EXPECT_EQ(h->Lappuses->currentWidget(), h->IzrakstPavadz);
    for (QWidget* t : {h->PVNAtskaite, h->TabSheet1})
        EXPECT_FALSE(h->Lappuses->isTabEnabled(h->Lappuses->indexOf(t))) << t->objectName().toStdString();
    EXPECT_TRUE(h->Lappuses->isTabEnabled(h->Lappuses->indexOf(h->IzrakstPavadz)));
    EXPECT_TRUE(h->Lappuses->isTabEnabled(h->Lappuses->indexOf(h->PrecSanDok)));
    EXPECT_TRUE(h->Lappuses->isTabEnabled(h->Lappuses->indexOf(h->tabAgentuAtsk)));
    EXPECT_EQ(h->IzrPavForma->itemIndex(), 0);
    // Outputs are known by their index, 0 to 11, throughout these tests; a new one inserted in the
    // middle would shift the cases below.
    EXPECT_EQ(h->IzrPavForma->items().size(), 12);
    // isVisibleTo(h) tells whether a widget would show if the hub were shown, so the answer does
    // not depend on the hub being on the screen.
    EXPECT_TRUE(h->rgIzrPavadzAgentuAtlase->isVisibleTo(h));
    for (QWidget* w :
         std::initializer_list<QWidget*>{h->chkIzrPavadzTikaiNeapmaksatas, h->cmbApmaksVeidi, h->lbApmVeids,
                                         h->shSerijas, h->shPzNrNo1, h->shPzNrLidz1})
        EXPECT_FALSE(w->isVisibleTo(h)) << w->objectName().toStdString();
}

// Without a key the first start shows the defaults and the end writes all sixteen values; each value is
// read on its own, so an empty first number empties its field and a mistyped flag leaves its box off.
TEST_F(PavadzimjuHubaTests, RegistryFirstStartAndBadValues) {
    TAtskPavadzimes* h = GetAtskPavadzimes(nullptr, &testlib::PieslegtaSesija);
    h->shKNKods[2]->setText(QStringLiteral("22030001"));
    h->shKNValsts[2]->setText(QStringLiteral("DE"));
    h->chkIntraIeved3Cenas->setChecked(true);
    // Destroying the hub is what writes the registry. The global pointer has to be null
    // afterwards, so that the next GetAtskPavadzimes builds a new hub that reads the values again.
    delete h;
    ASSERT_EQ(AtskPavadzimes, nullptr);
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(Atslega, false));
        EXPECT_EQ(r.valueNames().size(), 16);
        EXPECT_EQ(r.readString(QStringLiteral("RekSakNr")), QStringLiteral("1"));
        // Value names count from 1 and the fields from 0: what was typed into shKNKods[2] is
        // stored as KNKods3.
        EXPECT_EQ(r.readString(QStringLiteral("KNKods3")), QStringLiteral("22030001"));
        EXPECT_EQ(r.readString(QStringLiteral("KNValsts3")), QStringLiteral("DE"));
        EXPECT_TRUE(r.readBool(QStringLiteral("IntraIeved3Cenas")));
        // Only two of the values are spoiled. An empty number that is present counts as a stored
        // value, so the field comes back empty and not with the default 1, while the code and
        // country saved earlier still load.
        r.writeString(QStringLiteral("RekSakNr"), QString());
        r.writeString(QStringLiteral("IntraIeved3Cenas"), QStringLiteral("nav karogs"));
    }
    h = GetAtskPavadzimes(nullptr, &testlib::PieslegtaSesija);
    EXPECT_EQ(h->shRekSakNr->text(), QString());
    EXPECT_EQ(h->shKNKods[2]->text(), QStringLiteral("22030001"));
    EXPECT_EQ(h->shKNValsts[2]->text(), QStringLiteral("DE"));
    EXPECT_FALSE(h->chkIntraIeved3Cenas->isChecked());
}

// A restricted user finds all six approval choices on "approved only" and locked each time the hub is
// activated; for any other user they are free again and keep their item.
TEST_F(PavadzimjuHubaTests, ApprovalLockOfAllSixGroups) {
    // True stands for the restricted user here. It is set before the hub is opened, because the
    // hub applies the lock when it is activated.
    z.dati.DRIKST_BLACK = true;
    TAtskPavadzimes* h = Hubs();
    const std::vector<ui::RadioGroup*> grupas = {h->PrSanDokApstiprin,    h->IzrakstPavApstiprin,
                                                 h->PVNAtskApstiprin,     h->PavPrNorApstiprin,
                                                 h->rdIntrastatApstiprin, h->rdAgentiApstipr};
    for (ui::RadioGroup* g : grupas) {
        EXPECT_EQ(g->itemIndex(), 1) << g->objectName().toStdString();
        // its own lock, not only that of a page still waiting for its reports
        EXPECT_TRUE(g->testAttribute(Qt::WA_ForceDisabled)) << g->objectName().toStdString();
    }
    z.dati.DRIKST_BLACK = false;
    // Changing the flag alone does nothing to an open hub; hiding and showing it again brings the
    // activation that looks at the flag.
    h->hide();
    testlib::showAndSettle(h);
    for (ui::RadioGroup* g : grupas) {
        EXPECT_FALSE(g->testAttribute(Qt::WA_ForceDisabled)) << g->objectName().toStdString();
        EXPECT_EQ(g->itemIndex(), 1) << g->objectName().toStdString();
    }
    // Item 2 is chosen while the group is free, so the 1 expected after the next activation can
    // only come from the lock putting it back.
    izvelet(h->IzrakstPavApstiprin, 2);
    z.dati.DRIKST_BLACK = true;
    h->hide();
    testlib::showAndSettle(h);
    EXPECT_EQ(h->IzrakstPavApstiprin->itemIndex(), 1);
}

// What each output shows beside it: the agents' choice for all but the factoring file, the unpaid box
// for the two summary forms, the payment kind also for the factoring file, the series and number range
// for the registration journal; an output without its form is disabled, the factoring file never.
TEST_F(PavadzimjuHubaTests, OutputsShowTheirOptions) {
    ierakstit();
    TAtskPavadzimes* h = Hubs();
    struct Gadijums {
        int izvele;
        bool agenti, neapmaksatas, apmaksa, serija;
    };
    // The order makes widgets both appear and vanish: going from 5 to 10 hides the agents' choice
    // and the unpaid box but keeps the payment kind, and going from 10 to 6 brings the agents'
    // choice back and swaps the payment kind for the series fields.
    const Gadijums gadijumi[] = {{1, true, true, true, false},    {5, true, true, true, false},
                                 {10, false, false, true, false}, {6, true, false, false, true},
                                 {2, true, false, false, false},  {0, true, false, false, false}};
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.izvele);
        izvelet(h->IzrPavForma, g.izvele);
        EXPECT_EQ(h->rgIzrPavadzAgentuAtlase->isVisibleTo(h), g.agenti);
        EXPECT_EQ(h->chkIzrPavadzTikaiNeapmaksatas->isVisibleTo(h), g.neapmaksatas);
        EXPECT_EQ(h->cmbApmaksVeidi->isVisibleTo(h), g.apmaksa);
        EXPECT_EQ(h->lbApmVeids->isVisibleTo(h), g.apmaksa);
        for (QWidget* w :
             std::initializer_list<QWidget*>{h->shSerijas, h->shPzNrNo1, h->shPzNrLidz1, h->lbSerija}) {
            // The series fields are switched off as well as hidden, so both states have to follow
            // the choice.
            EXPECT_EQ(w->isVisibleTo(h), g.serija);
            EXPECT_EQ(w->isEnabled(), g.serija);
        }
        EXPECT_TRUE(h->btIzrakstPZ->isEnabled());
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    }
    // The hub is rebuilt after the set of known forms changes, so that the new one starts with
    // output 0 having no form.
    delete h;
    IerakstosaForma::Registret({QStringLiteral("PrIzrPavSum")});
    // A null entry takes the form away from the program; output 0 needs this one.
    ProgrammasDrukasFormas().registret(QStringLiteral("PrIzrPavIzverst"), nullptr);
    h = Hubs();
    const QList<QRadioButton*> pogas = h->IzrPavForma->findChildren<QRadioButton*>();
    EXPECT_FALSE(pogas[0]->isEnabled());
    EXPECT_TRUE(pogas[1]->isEnabled());
    // Output 10 writes a file and needs no form, so its button stays enabled.
    EXPECT_TRUE(pogas[10]->isEnabled());
    // The print button follows the chosen output: it is off while output 0 is selected and comes
    // on once output 1, whose form is registered, is chosen.
    EXPECT_FALSE(h->btIzrakstPZ->isEnabled());
    izvelet(h->IzrPavForma, 1);
    EXPECT_TRUE(h->btIzrakstPZ->isEnabled());
}

// Every output hands its form the page's selection, the agents' condition its choice names, the
// approval, the whole-day period, its own options and its title.
TEST_F(PavadzimjuHubaTests, EveryOutputHandsItsInputs) {
    ierakstit();
    const qint64 veids = ins("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('Pārskaitījums') RETURNING ISN");
    TAtskPavadzimes* h = Hubs();
    // The time of day is there on purpose: the forms must still be handed 1 March as the start of
    // the period. The end is not set here, as Hubs() gives a hub that already stands on March
    // 2024.
    h->DatumsNo->setDateTime(QDateTime(marts1, QTime(13, 5)));
    // The page's selection dialog is also reachable as the global AtlaseAtsk2. The selections are
    // made once, before the loop, and every output below draws on them.
    TAtlaseAtsk* a = h->IzrakstAtlase();
    ASSERT_EQ(a, AtlaseAtsk2);
    a->NodaluNosacijumi(AtlasesIzvele{{int(nodala)}, false, QStringLiteral("Noliktava Rīga")});
    a->KlGrupuNosacijumi(AtlasesIzvele{{4, 5}, false, QStringLiteral("Grupa A, Grupa B")});
    a->AgentuNosacijumi(AtlasesIzvele{{9}, false, QStringLiteral("Aģents Z")});
    a->PrGrupuNosacijumi(AtlasesIzvele{{3}, false, QStringLiteral("Dzērieni")});
    a->Kartosana->setItemIndex(3);
    izvelet(h->IzrakstPavApstiprin, 2);
    // The agents' choice is 0 for the waybill's agent, 1 for the goods line's and 2 for the
    // client's. Output 1 expects the waybill's agent even with choice 1. A null otrsWhere means
    // that no second condition is checked, an empty one that it must be empty, and a kartosana of
    // -1 that the output hands over no sort order.
    struct Gadijums {
        int izvele, agenti;
        const char* forma;
        const char* agentuWhere;
        const char* otrsWhere; // AtgrAgentuWhere or PrecAgentuWhere
        const char* virsraksts;
        QStringList opcijas;
        int kartosana;
    };
    // Output 8 comes twice because its agent goes into one of two conditions: with choice 1
    // PrecAgentuWhere is filled and AgentuWhere empty, with choice 0 the other way round. Output
    // 10 is left out, as it opens no form. Output 1 has to stay ahead of 5, since it expects the
    // payment kind not to have been chosen yet.
    const Gadijums gadijumi[] = {
        {0,
         1,
         "PrIzrPavIzverst",
         "O_PRCOUT.ISPRECAGENTS = 9",
         nullptr,
         "IZRAKSTĪTĀS PAVADZĪMES (IZVĒRSTĀ FORMA) 01.03.2024-31.03.2024",
         {"Apstiprinasana", "SummaraForma3"},
         -1},
        {7,
         0,
         "PrIzrPavIzverst",
         "O_PAVOUT.ISAGENTS = 9",
         nullptr,
         "IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA 3) 01.03.2024-31.03.2024",
         {"Apstiprinasana", "SummaraForma3"},
         -1},
        {1,
         1,
         "PrIzrPavSum",
         "O_PAVOUT.ISAGENTS = 9",
         nullptr,
         "IZRAKSTĪTĀS PAVADZĪMES - SUMMĀRĀ FORMA 01.03.2024-31.03.2024",
         {"Apstiprinasana", "ApmaksVeids", "TikaiNeapmaksatas"},
         3},
        {2,
         2,
         "PrIzrPavPaDienam",
         "N_KLIENT.ISKLAGENTS = 9",
         "N_KLIENT.ISKLAGENTS = 9",
         "IZRAKSTĪTĀS PAVADZĪMES SUMMĀRĀRI PA DIENĀM 01.03.2024-31.03.2024",
         {"Apstiprinasana"},
         -1},
        {3,
         0,
         "PrIzrPavPaKlGrupam",
         "O_PAVOUT.ISAGENTS = 9",
         nullptr,
         "IZRAKSTĪTĀS PAVADZĪMES SUMMĀRĀRI PA KLIENTU GRUPĀM 01.03.2024-31.03.2024",
         {"Apstiprinasana"},
         -1},
        {4,
         2,
         "PrIzrPavValuta",
         "N_KLIENT.ISKLAGENTS = 9",
         nullptr,
         "IZRAKSTĪTĀS PAVADZĪMES VALŪTĀ 01.03.2024-31.03.2024",
         {"Apstiprinasana"},
         -1},
        {5,
         0,
         "PrIzrPavSum4",
         "O_PAVOUT.ISAGENTS = 9",
         nullptr,
         "IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA BEZ IEP.CENAS) 01.03.2024-31.03.2024",
         {"Apstiprinasana", "ApmaksVeids", "ApmaksasStavoklis"},
         3},
        {6,
         0,
         "PrIzrPZRegZurn",
         "O_PAVOUT.ISAGENTS = 9",
         "O_ATGPAV.ISAGENTS = 9",
         "Preču pavadzīme - rēķins REĢISTRĀCIJAS ŽURNĀLS 01.03.2024-31.03.2024",
         {"Apstiprinasana", "Serija", "PZNrNo", "PZNrLidz"},
         -1},
        {8,
         1,
         "PrRealizUnApmaksaPaPrecem",
         "",
         "O_PRCOUT.ISPRECAGENTS = 9",
         "Atskaite par realizētajām precēm par apmaksas veidiem 01.03.2024-31.03.2024",
         {"Apstiprinasana"},
         -1},
        {8,
         0,
         "PrRealizUnApmaksaPaPrecem",
         "ISAGENTS = 9",
         "",
         "Atskaite par realizētajām precēm par apmaksas veidiem 01.03.2024-31.03.2024",
         {"Apstiprinasana"},
         -1},
        {9, 2, "PrIzrPavSumApmHalvec", "N_KLIENT.ISKLAGENTS = 9", nullptr, "", {"Apstiprinasana"}, -1},
        {11,
         0,
         "PrIzrPavSum3",
         "O_PAVOUT.ISAGENTS = 9",
         nullptr,
         "IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA AR 3. IEPIRKUMA CENU) 01.03.2024-31.03.2024",
         {"Apstiprinasana"},
         3},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(std::to_string(g.izvele) + " " + std::to_string(g.agenti));
        izvelet(h->IzrPavForma, g.izvele);
        izvelet(h->rgIzrPavadzAgentuAtlase, g.agenti);
        // The number range is typed as text and must arrive as text, "2" and "10", without being
        // turned into numbers.
        if (g.izvele == 6) {
            h->shSerijas->setText(QStringLiteral("AA,BB"));
            h->shPzNrNo1->setText(QStringLiteral("2"));
            h->shPzNrLidz1->setText(QStringLiteral("10"));
        }
        // Only output 5 picks a payment kind. The combo box belongs to the whole page, so the kind
        // stays chosen for the presses after the loop.
        if (g.izvele == 5) IestatitLookupAtslegu(h->cmbApmaksVeidi, int(veids));
        klerks.on(h).press(QStringLiteral("btIzrakstPZ"));
        IerakstosaForma* f = forma(QString::fromLatin1(g.forma));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->no, marts1);
        EXPECT_EQ(f->lidz, marts31);
        EXPECT_EQ(f->virsraksts, QString::fromUtf8(g.virsraksts));
        EXPECT_EQ(f->kartosana, g.kartosana);
        EXPECT_EQ(f->nosacijumi["AgentuWhere"], QString::fromUtf8(g.agentuWhere));
        if (g.otrsWhere)
            EXPECT_EQ(f->nosacijumi[g.izvele == 8 ? "PrecAgentuWhere" : "AtgrAgentuWhere"],
                      QString::fromUtf8(g.otrsWhere));
        EXPECT_EQ(f->nosacijumi["NodaluWhere"], QStringLiteral("ISNODALA = %1").arg(nodala));
        EXPECT_EQ(f->nosacijumi["KlGrupuWhere"], QStringLiteral("ISKLGRUPA IN (4, 5)"));
        EXPECT_EQ(f->teksti["NodaluAtlase"], QStringLiteral("Noliktava Rīga"));
        EXPECT_EQ(f->teksti["KlientuGrupuAtlase"], QStringLiteral("Grupa A, Grupa B"));
        EXPECT_EQ(f->opcijas["Apstiprinasana"], QVariant(2));
        QStringList o;
        // Comparing the sorted list of names catches an option too many as well as one missing,
        // which the checks of single values would not.
        for (const auto& [k, v] : f->opcijas)
            o << k;
        QStringList go = g.opcijas;
        o.sort(), go.sort();
        EXPECT_EQ(o, go);
        if (g.izvele == 6) {
            EXPECT_EQ(f->opcijas["Serija"], QVariant(QStringLiteral("AA,BB")));
            EXPECT_EQ(f->opcijas["PZNrNo"], QVariant(QStringLiteral("2")));
            EXPECT_EQ(f->opcijas["PZNrLidz"], QVariant(QStringLiteral("10")));
        }
        if (g.izvele == 5) EXPECT_EQ(f->opcijas["ApmaksVeids"], QVariant(int(veids)));
        // the page preselects the kind of key 1, which the fixture has not: every kind
        if (g.izvele == 1) EXPECT_EQ(f->opcijas["ApmaksVeids"], QVariant(0));
        const bool precu = g.izvele == 0 || g.izvele == 7;
        // Counted and not read with [], because reading an absent key of a map adds it with an
        // empty value and would hide whether the hub handed it over.
        EXPECT_EQ(f->nosacijumi.count(QStringLiteral("PrecuGrupuWhere")), precu ? 1u : 0u);
        if (precu) {
            EXPECT_EQ(f->nosacijumi["PrecuGrupuWhere"], QStringLiteral("ISPRGRUPA = 3"));
            EXPECT_EQ(f->teksti["PrecuGrupuAtlase"], QStringLiteral("Dzērieni"));
            EXPECT_EQ(f->opcijas["SummaraForma3"], QVariant(g.izvele == 7));
        }
        // Outputs 0 and 7 share one recording form, and so do the two cases of output 8; values
        // left from the earlier press could make the later one pass. The texts are not cleared, as
        // the checks after the loop read them.
        f->opcijas.clear();
        f->nosacijumi.clear();
    }
    // The text comes from the last run of output 8, which had choice 0, so the agent's name is
    // preceded by the words for the waybill's agent.
    EXPECT_EQ(forma(QStringLiteral("PrRealizUnApmaksaPaPrecem"))->teksti["AgentuAtlase"],
              QStringLiteral("Aģents no P/Z-Aģents Z"));
    IerakstosaForma* sum4 = forma(QStringLiteral("PrIzrPavSum4"));
    EXPECT_EQ(sum4->teksti["ApmVeiduAtlase"], QStringLiteral("Apmaksas veids : Pārskaitījums"));
    // Output 1 was last pressed before output 5 chose a kind, so its text still speaks of all
    // kinds; the press below gives it the chosen one.
    EXPECT_EQ(forma(QStringLiteral("PrIzrPavSum"))->teksti["ApmVeiduAtlase"],
              QStringLiteral("Ar visiem apmaksas veidiem"));

    // the unpaid box: its own title words and each form's own option
    izvelet(h->IzrPavForma, 1);
    h->chkIzrPavadzTikaiNeapmaksatas->setChecked(true);
    klerks.on(h).press(QStringLiteral("btIzrakstPZ"));
    IerakstosaForma* sum = forma(QStringLiteral("PrIzrPavSum"));
    EXPECT_EQ(
        sum->virsraksts,
        QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES - SUMMĀRĀ FORMA  tikai neapmaksātās 01.03.2024-31.03.2024"));
    EXPECT_EQ(sum->opcijas["TikaiNeapmaksatas"], QVariant(true));
    EXPECT_EQ(sum->teksti["ApmVeiduAtlase"], QStringLiteral("Apmaksas veids : Pārskaitījums"));
    EXPECT_EQ(sum->opcijas["ApmaksVeids"], QVariant(int(veids)));
    izvelet(h->IzrPavForma, 5);
    klerks.on(h).press(QStringLiteral("btIzrakstPZ"));
    // The same ticked box reaches the two forms differently: output 1 gets TikaiNeapmaksatas as
    // true, output 5 gets ApmaksasStavoklis as 2. The pointer taken earlier still serves because a
    // later press fills the same recording form again.
    EXPECT_EQ(sum4->opcijas["ApmaksasStavoklis"], QVariant(2));
}

// A period with a sales line without cost price warns once before the report, which still opens; a
// period without such lines opens it without a word.
TEST_F(PavadzimjuHubaTests, CostPriceWarningAndTheReportRuns) {
    ierakstit();
    // A cost price of zero is what counts as missing. One waybill in March is changed, and April
    // is then used as the period without such lines.
    saglabat(QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = 0 WHERE ISPAVOUT = %1").arg(pzApstiprinata));
    TAtskPavadzimes* h = Hubs();
    izvelet(h->IzrPavForma, 1);
    klerks.on(h).press(QStringLiteral("btIzrakstPZ"));
    // The message is indexed next, so an empty list has to end the test here.
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].startsWith(QStringLiteral("Konstatēti ieraksti bez pašizmaksas !!!")));
    // The counter shows that the report was opened after the warning; it reaches 2 with the second
    // press, on the same form.
    EXPECT_EQ(forma(QStringLiteral("PrIzrPavSum"))->skatits, 1);
    klerks.clearShown();
    h->DatumsNo->setDate(QDate(2024, 4, 1));
    h->DatumsLidz->setDate(QDate(2024, 4, 30));
    klerks.on(h).press(QStringLiteral("btIzrakstPZ"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(forma(QStringLiteral("PrIzrPavSum"))->skatits, 2);
}

// The factoring workbook: one row per waybill of the chosen payment kind and approval, the contract of
// the kind, "EUR" whatever the waybill's currency, the total a number; a kind without waybills leaves no
// workbook (an older one is gone) and the message still names the file.
TEST_F(PavadzimjuHubaTests, FactoringWorkbook) {
    const qint64 veids = ins("INSERT INTO O_APMKONTI (NOSAUKUMS, LIGUMA_NR) VALUES ('Faktorings', 'FL-7') "
                             "RETURNING ISN");
    const qint64 cits = ins("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('Skaidrā') RETURNING ISN");
    saglabat(QStringLiteral("UPDATE N_KLIENT SET REGNR = '40003' WHERE ISN = %1").arg(pircejs));
    // All three waybills get the chosen kind, so only the date can keep the third, which lies
    // after the period, out of the workbook. The currency is set to USD to show that the EUR
    // column does not come from the waybill.
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET ISAPMAKSVEIDS = %1, PZ_SERIJA = 'AB', PAVADZ_VAL = 'USD', "
                            "APM_LIDZ = '25.03.2024' WHERE ISN IN (%2, %3, %4)")
                 .arg(veids)
                 .arg(pzApstiprinata)
                 .arg(pzNeapstiprinata)
                 .arg(pzPecPerioda));
    TAtskPavadzimes* h = Hubs();
    izvelet(h->IzrPavForma, 10);
    IestatitLookupAtslegu(h->cmbApmaksVeidi, int(veids));
    klerks.on(h).press(QStringLiteral("btIzrakstPZ"));
    const QString cels = tmp.file(QStringLiteral("SwedFaktorings.XLSX"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Izveidots faktoringa fails ") + cels});
    office::SheetTable t;
    QString kluda;
    ASSERT_TRUE(office::SheetReader::readSheet(cels, {}, t, &kluda)) << kluda.toStdString();
    EXPECT_EQ(t.fieldNames,
              (QStringList{"FAKTORINGA_LĪGUMA_NR", "PIRCĒJA_NOSAUKUMS", "PIRCĒJA_REĢ_NR", "RĒĶINA_DATUMS",
                           "RĒĶINA_NR", "RĒĶINA_SUMMA", "VALŪTA", "APMAKSAS_TERMIŅŠ"}));
    ASSERT_EQ(t.rows.size(), 2);
    // The invoice number is the waybill's number followed by its series, P-1 and AB. This payer's
    // registration number comes from the fixture, the other payer's was set above.
    EXPECT_EQ(t.rows[0], (QVector<QVariant>{"FL-7", "SIA Piegādātājs", "40009", "10.03.2024", "P-1 AB", 10.89,
                                            "EUR", "25.03.2024"}));
    EXPECT_EQ(t.rows[1][1], QVariant("SIA Pircējs"));
    EXPECT_EQ(t.rows[1][5], QVariant(12.1));

    // approved only
    klerks.clearShown();
    izvelet(h->IzrakstPavApstiprin, 1);
    klerks.on(h).press(QStringLiteral("btIzrakstPZ"));
    ASSERT_TRUE(office::SheetReader::readSheet(cels, {}, t, &kluda)) << kluda.toStdString();
    // The second run writes to the same path, and one row where there were two shows that the old
    // content was replaced and not added to.
    ASSERT_EQ(t.rows.size(), 1);
    EXPECT_EQ(t.rows[0][4], QVariant("P-1 AB"));

    klerks.clearShown();
    // The workbook of the previous run still exists at this point, so its absence afterwards shows
    // that a run without rows removes it.
    IestatitLookupAtslegu(h->cmbApmaksVeidi, int(cits));
    klerks.on(h).press(QStringLiteral("btIzrakstPZ"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Izveidots faktoringa fails ") + cels});
    EXPECT_FALSE(QFile::exists(cels));
}

// A stop after the first row leaves no workbook, not even the older one's rows half replaced.
TEST_F(PavadzimjuHubaTests, FactoringStoppedMidwayLeavesNoFile) {
    const qint64 veids = ins("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('Faktorings') RETURNING ISN");
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET ISAPMAKSVEIDS = %1").arg(veids));
    // Reports a cancel as soon as one step has been counted, so the writer is stopped after its
    // first row and not before it starts.
    struct Aptur : ui::IProgress {
        int soli = 0;
        void setRange(int) override {}
        void step(int) override { ++soli; }
        void line(const QString&, bool) override {}
        bool cancelled() const override { return soli >= 1; }
    } progress;
    FaktoringaPieprasijums p;
    p.no = marts1;
    p.lidz = marts31;
    p.apmaksasVeids = int(veids);
    EXPECT_THROW(RakstitFaktoringaFailu(z.conn(), p, progress), core::Cancelled);
    // Exactly one step: the writer looks at cancelled() between rows and does not go on to a
    // second.
    EXPECT_EQ(progress.soli, 1);
    EXPECT_FALSE(QFile::exists(tmp.file(FaktoringaFails)));
    ui::IProgress& viss = ui::noProgress();
    // The same request now runs to its end and returns the number of rows written, 2, so the
    // stopped run left nothing behind that blocks a new one. The waybill after the period has the
    // kind too and is still left out.
    EXPECT_EQ(RakstitFaktoringaFailu(z.conn(), p, viss), 2);
    EXPECT_TRUE(QFile::exists(tmp.file(FaktoringaFails)));
}

} // namespace

namespace {

// On the agents page only the outputs whose forms the program has can be chosen and run; the delivery
// places get the page's selection, its waybill-agent condition and approval, and no title.
TEST_F(PavadzimjuHubaTests, AgentsPageHandsItsInputs) {
    // Only the form of output 4 is registered, so the first four outputs of the page have none.
    IerakstosaForma::Registret({QStringLiteral("PrAgentuAtskPiegadesVietas")});
    TAtskPavadzimes* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabAgentuAtsk);
    // Buttons are addressed by position, which matches the output's index because findChildren
    // returns them in the order they were added to the group.
    const QList<QRadioButton*> pogas = h->rdAtskVeidsAgenti->findChildren<QRadioButton*>();
    ASSERT_EQ(pogas.size(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(pogas[i]->isEnabled()) << i;
    EXPECT_TRUE(pogas[4]->isEnabled());
    EXPECT_FALSE(h->btPrintAgentuAtsk->isEnabled()); // the first output waits for its form
    izvelet(h->rdAtskVeidsAgenti, 4);
    EXPECT_TRUE(h->btPrintAgentuAtsk->isEnabled());
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    // This page has a selection dialog of its own, apart from the one of the issued-waybills page.
    // It is filled before the press, as that is when its conditions are handed over.
    TAtlaseAtsk* a = RaditAtlaseAtsk7(h, z.conn(), z.dati.LietotajaDati());
    a->NodaluNosacijumi(AtlasesIzvele{{int(nodala)}, false, QStringLiteral("Noliktava Rīga")});
    a->AgentuNosacijumi(AtlasesIzvele{{9}, false, QStringLiteral("Aģents Z")});
    izvelet(h->rdAgentiApstipr, 2);
    klerks.on(h).press(QStringLiteral("btPrintAgentuAtsk"));
    IerakstosaForma* f = forma(QStringLiteral("PrAgentuAtskPiegadesVietas"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->skatits, 1);
    // The department column carries its table's name here, while the outputs of the
    // issued-waybills page get plain ISNODALA. The texts differ by output and are compared letter
    // by letter.
    EXPECT_EQ(f->nosacijumi["NodaluWhere"], QStringLiteral("O_PAVOUT.ISNODALA = %1").arg(nodala));
    EXPECT_EQ(f->nosacijumi["AgentuWhere"], QStringLiteral("O_PAVOUT.ISAGENTS = 9"));
    EXPECT_EQ(f->teksti["NodaluAtlase"], QStringLiteral("Noliktava Rīga"));
    EXPECT_EQ(f->teksti["AgentuAtlase"], QStringLiteral("Aģents Z"));
    EXPECT_EQ(f->opcijas["Apstiprinasana"], QVariant(2));
    EXPECT_EQ(f->virsraksts, QString());
    EXPECT_EQ(f->no, marts1);
    EXPECT_EQ(f->lidz, marts31);
}

} // namespace

namespace {

// The bonus outputs: the waybills' bonuses by payment get the waybill agents' condition and kind 2, the
// goods bonuses by activation date the goods lines' agents' condition and date kind 2.
TEST_F(PavadzimjuHubaTests, AgentBonusOutputsHandTheirInputs) {
    // Outputs 1 and 3 get their forms, and they are the two that are pressed below.
    IerakstosaForma::Registret(
        {QStringLiteral("PrAgentuAtskBonusi"), QStringLiteral("PrAgentuAtskBonusiZovade")});
    TAtskPavadzimes* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabAgentuAtsk);
    RaditAtlaseAtsk7(h, z.conn(), z.dati.LietotajaDati())
        ->AgentuNosacijumi(AtlasesIzvele{{9}, false, QStringLiteral("Aģents Z")});
    izvelet(h->rdAtskVeidsAgenti, 1);
    // With output 1 chosen and its form known, no command of the hub may be left disabled.
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    klerks.on(h).press(QStringLiteral("btPrintAgentuAtsk"));
    IerakstosaForma* f = forma(QStringLiteral("PrAgentuAtskBonusi"));
    ASSERT_TRUE(f);
    // Plain ISAGENTS, without the table name that the delivery places output receives.
    EXPECT_EQ(f->nosacijumi["AgentuWhere"], QStringLiteral("ISAGENTS = 9"));
    EXPECT_EQ(f->opcijas["AtskaitesVeids"], QVariant(2));
    izvelet(h->rdAtskVeidsAgenti, 3);
    klerks.on(h).press(QStringLiteral("btPrintAgentuAtsk"));
    f = forma(QStringLiteral("PrAgentuAtskBonusiZovade"));
    ASSERT_TRUE(f);
    // The name is PrecAgentiWhere here but PrecAgentuWhere for output 8 of the issued-waybills
    // page. Reading a wrong name gives an empty text, so a mix-up shows as a failed comparison.
    EXPECT_EQ(f->nosacijumi["PrecAgentiWhere"], QStringLiteral("O_PRCOUT.ISPRECAGENTS = 9"));
    EXPECT_EQ(f->opcijas["DatumaVeids"], QVariant(2));
}

} // namespace
