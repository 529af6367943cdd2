/*
 * Drives the payment reports hub, TAtskApmaksPav, through its controls and checks what follows:
 * the values it keeps in the registry, which controls it enables, and the period, title,
 * conditions, captions and options it hands to a report form. The reports themselves are replaced
 * by IerakstosaForma instances registered under the report names, which record what they receive
 * and are fetched with forma(). The tests share state through the AtskApmaksPav pointer, the
 * selection instance AtlaseAtsk1 and the session data in z.dati. Order therefore counts: registry
 * values are seeded and forms registered before the hub is created, and values are saved when it
 * is deleted.
 */
#include "tests/reports/payment-reports/ApmaksuAtskaisuFixture.h"

#include "dialogs/AtlaseAtskForm.h"
#include "reports/special-statistics/AtskSpecStatistikaForm.h"

#include "tests/testlib/TuretaDiena.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// The key the hub reads when created and writes when deleted; the registry test seeds and reads
// back this same path, so the two must stay identical.
const QString Atslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\AtskApmaksParv");

// First start on a workstation: the defaults of every kept value, the month, the first tab and kind, all
// payment kinds; every tab open.
TEST_F(ApmaksuAtskaisuTests, FirstStartAsDesigned) {
    // Declared first so that it lives through both the form's creation and the core::today() call
    // below, which have to agree on the month.
    const testlib::TuretaDiena diena;
    TAtskApmaksPav* h = GetAtskApmaksPav(nullptr, &testlib::PieslegtaSesija);
    const QDate sodien = core::today();
    EXPECT_EQ(h->DatumsNo->date(), QDate(sodien.year(), sodien.month(), 1));
    // The period covers the whole calendar month, not the days up to today: any day in February
    // 2024 would give 01.02. to 29.02.
    EXPECT_EQ(h->DatumsLidz->date(), QDate(sodien.year(), sodien.month(), sodien.daysInMonth()));
    QStringList dienas;
    for (QLineEdit* e : h->shDiena)
        dienas << e->text();
    EXPECT_EQ(dienas.join(QLatin1Char(',')), QStringLiteral("7,14,30,60,90,180,365"));
    EXPECT_EQ(h->shApmZovadeTeksts->text(), QStringLiteral("par jumta materiāliem"));
    EXPECT_EQ(h->shKavejumaDienas->text(), QString());
    EXPECT_EQ(h->shKavArtikuls->text(), QString());
    EXPECT_EQ(h->shDeklSumma->text(), QStringLiteral("1000"));
    EXPECT_FALSE(h->chkRaditKlAtsifr->isChecked());
    EXPECT_EQ(h->Lappuses->currentWidget(), h->IzdarApmaks);
    EXPECT_EQ(h->IzdarApmVeids->itemIndex(), 0);
    EXPECT_TRUE(h->chkVisiApmVeidi->isChecked());
    // No kind is selected while "Visi" is ticked, although the list is already filled.
    // BadValuesStopTheRun relies on this empty choice.
    EXPECT_EQ(h->cmbApmVeids->currentIndex(), -1);
    EXPECT_EQ(h->cmbApmVeids->count(), 4);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Atskaites par apmaksām pārvietošanu un pasūtījumiem"));
    // Starts at 1 because tab 0 is the current one, checked above.
    for (int i = 1; i < 7; ++i)
        EXPECT_TRUE(h->Lappuses->isTabEnabled(i)) << i;
}

// Each value is read on its own; at the end each is written on its own: a day limit that is no whole
// number keeps its stored value, and the values after it are written all the same.
TEST_F(ApmaksuAtskaisuTests, RegistryValuesEachOnTheirOwn) {
    {
        // The inner block ends this RegKey's life before the form opens the same key.
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(Atslega, true));
        r.writeBool(QStringLiteral("KlPasutAtsifr"), true);
        r.writeInteger(QStringLiteral("Diena2"), 21);
        // Registry names count from 1 and the fields from 0, so Diena3 belongs to shDiena[2]. Text
        // that is no number makes the field show its default, 30, while its neighbours Diena2 and
        // Diena4 still load as 21 and 45.
        r.writeString(QStringLiteral("Diena3"), QStringLiteral("nav skaitlis"));
        r.writeInteger(QStringLiteral("Diena4"), 45);
        r.writeString(QStringLiteral("ApmZovadeTeksts"), QString());
        r.writeString(QStringLiteral("KavejumaDienas"), QStringLiteral("10"));
    }
    TAtskApmaksPav* h = GetAtskApmaksPav(nullptr, &testlib::PieslegtaSesija);
    EXPECT_TRUE(h->chkRaditKlAtsifr->isChecked());
    EXPECT_EQ(h->shDiena[1]->text(), QStringLiteral("21"));
    EXPECT_EQ(h->shDiena[2]->text(), QStringLiteral("30"));
    EXPECT_EQ(h->shDiena[3]->text(), QStringLiteral("45"));
    EXPECT_EQ(h->shApmZovadeTeksts->text(), QStringLiteral("par jumta materiāliem"));
    EXPECT_EQ(h->shKavejumaDienas->text(), QStringLiteral("10"));

    h->shDiena[0]->setText(QStringLiteral("8"));
    // "3x" is rejected as a whole, not cut down to 3. Diena3 therefore keeps the text seeded
    // above, and Diena7, which comes later, must still receive 400.
    h->shDiena[2]->setText(QStringLiteral("3x"));
    h->shDiena[6]->setText(QStringLiteral("400"));
    h->shKavArtikuls->setText(QStringLiteral("SODS"));
    // Deleting the hub is what writes the values. The global pointer must be null afterwards,
    // otherwise the next GetAtskApmaksPav call could return a destroyed form.
    delete h;
    ASSERT_EQ(AtskApmaksPav, nullptr);
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(Atslega, false));
    EXPECT_EQ(r.readInteger(QStringLiteral("Diena1")), 8);
    EXPECT_EQ(r.readString(QStringLiteral("Diena3")), QStringLiteral("nav skaitlis"));
    EXPECT_EQ(r.readInteger(QStringLiteral("Diena7")), 400);
    EXPECT_EQ(r.readString(QStringLiteral("KavejumaArtikuls")), QStringLiteral("SODS"));
    EXPECT_EQ(r.readString(QStringLiteral("ApmZovadeTeksts")), QStringLiteral("par jumta materiāliem"));
    EXPECT_TRUE(r.readBool(QStringLiteral("KlPasutAtsifr")));
}

// A restricted user finds both approval choices on "approved only" and locked after every activation.
TEST_F(ApmaksuAtskaisuTests, ApprovalLockOnEveryActivation) {
    TAtskApmaksPav* h = Hubs();
    // Starts from a choice other than the expected 1, so the check below proves that activation
    // moved it.
    izvelet(h->IzdarApmaksApstiprin, 2);
    z.dati.DRIKST_BLACK = true;
    // The changed flag takes effect only through a new activation, hence the hide and show.
    h->hide();
    testlib::showAndSettle(h);
    for (ui::RadioGroup* g : {h->IzdarApmaksApstiprin, h->PlanApmApstiprin}) {
        EXPECT_EQ(g->itemIndex(), 1) << g->objectName().toStdString();
        EXPECT_FALSE(g->isEnabled()) << g->objectName().toStdString();
    }
    // The lock has to be undone as well: with the flag cleared, the next activation enables the
    // group again.
    z.dati.DRIKST_BLACK = false;
    h->hide();
    testlib::showAndSettle(h);
    EXPECT_TRUE(h->IzdarApmaksApstiprin->isEnabled());
}

// What each report kind enables, as a table; the direction is reset where the kind reads money received
// only, and the two last kinds leave everything as the kind before left it.
TEST_F(ApmaksuAtskaisuTests, OptionsFollowTheReportKind) {
    TAtskApmaksPav* h = Hubs();
    // One step: the kind to choose, the expected enabled state of the dependent controls, and the
    // expected index of the direction.
    struct Solis {
        int veids;
        bool virziens, deklaracija, apmVeids, teksts, dienas, artikuls;
        int virzienaIzvele;
    };
    // The rows run in sequence on one form and cannot be reordered freely. Kind 10 stands right
    // after 7 and kind 9 right after 8, each with its predecessor's flags, because those kinds
    // change nothing themselves. The direction is 1 from the first row until kind 5 resets it to
    // 0, and it stays 0 when kind 6 enables the group again.
    const Solis soli[] = {
        {2, true, false, false, false, false, false, 1},  {1, false, true, false, false, false, false, 1},
        {0, true, false, true, false, false, false, 1},   {5, false, false, false, false, false, false, 0},
        {4, false, false, false, true, false, false, 0},  {7, false, false, true, false, true, false, 0},
        {10, false, false, true, false, true, false, 0},  {8, false, false, true, false, true, true, 0},
        {9, false, false, true, false, true, true, 0},    {6, true, false, true, false, false, false, 0},
        {3, false, false, false, false, false, false, 0},
    };
    for (const Solis& s : soli) {
        SCOPED_TRACE(s.veids);
        izvelet(h->IzdarApmVeids, s.veids);
        // Gives the following rows something to prove: kinds 1 and 0 must keep this 1, and kind 5
        // must reset it.
        if (s.veids == 2) izvelet(h->NoSanemtIzr, 1);
        EXPECT_EQ(h->NoSanemtIzr->isEnabled(), s.virziens);
        EXPECT_EQ(h->NoSanemtIzr->itemIndex(), s.virzienaIzvele);
        EXPECT_EQ(h->shDeklSumma->isEnabled(), s.deklaracija);
        // The list and its "Visi" box share one expected flag, so they are enabled and disabled
        // together.
        EXPECT_EQ(h->cmbApmVeids->isEnabled(), s.apmVeids);
        EXPECT_EQ(h->chkVisiApmVeidi->isEnabled(), s.apmVeids);
        EXPECT_EQ(h->shApmZovadeTeksts->isEnabled(), s.teksts);
        EXPECT_EQ(h->shKavejumaDienas->isEnabled(), s.dienas);
        EXPECT_EQ(h->shKavArtikuls->isEnabled(), s.artikuls);
    }
    // a kind chosen in the list unticks "Visi"; ticking it again keeps the kind but wins
    izvelet(h->IzdarApmVeids, 0);
    klerks.on(h).select(QStringLiteral("cmbApmVeids"), QStringLiteral("Kase"));
    EXPECT_FALSE(h->chkVisiApmVeidi->isChecked());
    klerks.on(h).tick(QStringLiteral("chkVisiApmVeidi"), true);
    EXPECT_EQ(h->cmbApmVeids->currentText(), QStringLiteral("Kase"));
}

// The expected handover for one kind. The three lists hold only the names of the conditions,
// captions and options; selected values are compared separately.
struct Nodots {
    int veids;
    const char* forma;
    const char* virsraksts;
    QStringList nosacijumi, teksti, opcijas;
};

// Every kind hands its form the conditions on the columns its form reads, the captions where it prints
// them, its options and its title, from the tab's own selection instance.
TEST_F(ApmaksuAtskaisuTests, EachKindHandsItsForm) {
    ierakstit();
    TAtskApmaksPav* h = Hubs();
    // Choices made on this instance reach the reports as conditions, so they have to be set before
    // the button is pressed.
    TAtlaseAtsk* a = h->TabasAtlase(0);
    ASSERT_EQ(a, AtlaseAtsk1);
    a->NodaluNosacijumi(AtlasesIzvele{{int(nodala)}, false, QStringLiteral("Noliktava Rīga")});
    a->AgentuNosacijumi(AtlasesIzvele{{9}, false, QStringLiteral("Aģents Z")});
    const QString nod = QString::number(nodala);
    const QStringList cetri = {"AgentuWhere", "KlGrupuWhere", "KlientuWhere", "NodaluWhere"};
    const QStringList etiketes = {"AgentuAtlase", "KlientuAtlase", "KlientuGrupuAtlase", "NodaluAtlase"};
    // Kinds 0 and 6 open the same form and differ in the title. Kind 8 is not in the table; it
    // runs further down, where its article is filled in.
    const Nodots gadijumi[] = {
        {0,
         "PrIzdarApm",
         "IZDARĪTĀS APMAKSAS PAR 01.03.2024-31.03.2024 NO SAŅEMTAJĀM NAUDĀM ",
         cetri,
         etiketes,
         {"Apstiprinasana", "SanemIzr", "ApmVeidsISN", "TikaiParpalikums"}},
        {6,
         "PrIzdarApm",
         "IZDARĪTĀS APMAKSAS TIKAI AR PĀRPALIKUMU PAR 01.03.2024-31.03.2024 NO SAŅEMTAJĀM NAUDĀM ",
         cetri,
         etiketes,
         {"Apstiprinasana", "SanemIzr", "ApmVeidsISN", "TikaiParpalikums"}},
        {1,
         "PrDeklarac1000",
         "IZDARĪTĀS APMAKSAS PAR 01.03.2024-31.03.2024",
         cetri,
         {},
         {"Apstiprinasana", "DeklSumma"}},
        {2,
         "PrApmaksaPaVeidiem",
         "APMAKSAS PA VEIDIEM 01.03.2024-31.03.2024 NO SAŅEMTAJĀM NAUDĀM ",
         cetri,
         etiketes,
         {"Apstiprinasana", "SanemIzr", "PaDienam"}},
        {3, "Pr4pielikums", "", cetri, {}, {"Apstiprinasana"}},
        {4, "PrRekinsVelkora", "", cetri, {}, {"ZovadeTeksts", "ApmVeidsISN"}},
        {5, "PrKasesGramata", "", cetri, etiketes, {"ApmVeidsISN"}},
        {7,
         "PrKavetasApm",
         "KAVĒTĀS APMAKSAS PAR 01.03.2024-31.03.2024 KAVĒJUMA DIENAS > 0 NO SAŅEMTAJĀM NAUDĀM ",
         cetri,
         etiketes,
         {"Apstiprinasana", "KavejumaDienas", "Artikuls", "ApmVeidsISN"}},
        {10,
         "PrApmaksaPaDienam",
         "APMAKSAS PA DIENĀM AR DAUDZUMIEM 01.03.2024-31.03.2024 NO SAŅEMTAJĀM NAUDĀM ",
         cetri + QStringList{"AtgrNodaluWhere", "IzrNodaluWhere"},
         etiketes,
         {"Apstiprinasana", "SanemIzr"}},
    };
    // Kind 7 needs a whole number here. Zero is accepted and appears in the title as "> 0".
    h->shKavejumaDienas->setText(QStringLiteral("0"));
    for (const Nodots& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        izvelet(h->IzdarApmVeids, g.veids);
        klerks.on(h).press(QStringLiteral("btIzdarApmaksas"));
        // Must return the newest run under that name: kind 6 reuses PrIzdarApm after kind 0 and
        // expects another title.
        IerakstosaForma* f = forma(QString::fromLatin1(g.forma));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->virsraksts, QString::fromUtf8(g.virsraksts));
        EXPECT_EQ(f->no, marts1);
        EXPECT_EQ(f->lidz, marts31);
        QStringList n, t, o;
        for (const auto& [k, v] : f->nosacijumi)
            n << k;
        for (const auto& [k, v] : f->teksti)
            t << k;
        for (const auto& [k, v] : f->opcijas)
            o << k;
        // The expected lists are sorted so that the table may list names in any order. The names
        // collected in n and t are not sorted, which works only because those containers iterate
        // in key order.
        QStringList gn = g.nosacijumi, gt = g.teksti, go = g.opcijas;
        gn.sort(), gt.sort(), go.sort(), o.sort();
        EXPECT_EQ(n, gn);
        EXPECT_EQ(t, gt);
        EXPECT_EQ(o, go);
        // the payments' own department and agent columns where the form reads payments by them
        const bool apmaksu = g.veids == 0 || g.veids == 6 || g.veids == 7;
        const bool apmaksuNodala = apmaksu || g.veids == 2 || g.veids == 10;
        EXPECT_EQ(f->nosacijumi["NodaluWhere"],
                  (apmaksuNodala ? QStringLiteral("O_APMAKS.ISNODALA = ") : QStringLiteral("ISNODALA = ")) +
                      nod);
        EXPECT_EQ(f->nosacijumi["AgentuWhere"],
                  apmaksu ? QStringLiteral("O_APMAKS.ISAGENTS = 9") : QStringLiteral("ISAGENTS = 9"));
    }
    // The one choice of department is repeated for the returns under a column of its own, so
    // PrApmaksaPaDienam can filter each document type separately.
    EXPECT_EQ(forma(QStringLiteral("PrApmaksaPaDienam"))->nosacijumi["AtgrNodaluWhere"],
              QStringLiteral("O_ATGPAV.ISNODALA = ") + nod);
    // The field holds the text "1000"; the form must receive it as a floating-point number, not as
    // text.
    EXPECT_EQ(forma(QStringLiteral("PrDeklarac1000"))->opcijas["DeklSumma"], QVariant(1000.0));
    EXPECT_EQ(forma(QStringLiteral("PrRekinsVelkora"))->opcijas["ZovadeTeksts"],
              QVariant(QStringLiteral("par jumta materiāliem")));

    // the client card's agents when ticked, except in the cash book; the overdue kind with the article
    h->chkIzdarApmAgenti->setChecked(true);
    // Both kinds run with the box ticked. Kind 2 switches to the client's agent column, while kind
    // 5 keeps ISAGENTS.
    for (int veids : {2, 5}) {
        izvelet(h->IzdarApmVeids, veids);
        klerks.on(h).press(QStringLiteral("btIzdarApmaksas"));
    }
    EXPECT_EQ(forma(QStringLiteral("PrApmaksaPaVeidiem"))->nosacijumi["AgentuWhere"],
              QStringLiteral("N_KLIENT.ISKLAGENTS = 9"));
    EXPECT_EQ(forma(QStringLiteral("PrApmaksaPaVeidiem"))->opcijas["PaDienam"], QVariant(false));
    EXPECT_EQ(forma(QStringLiteral("PrKasesGramata"))->nosacijumi["AgentuWhere"],
              QStringLiteral("ISAGENTS = 9"));
    izvelet(h->IzdarApmVeids, 8);
    // The spaces are deliberate test input: the title repeats the text as typed, giving ">  5
    // NO", while the option arrives as the integer 5.
    h->shKavejumaDienas->setText(QStringLiteral(" 5 "));
    h->shKavArtikuls->setText(QStringLiteral("SODS"));
    // Choosing a kind also unticks "Visi", so the key of "Kase", 2, is handed on as ApmVeidsISN.
    klerks.on(h).select(QStringLiteral("cmbApmVeids"), QStringLiteral("Kase"));
    klerks.on(h).press(QStringLiteral("btIzdarApmaksas"));
    IerakstosaForma* k = forma(QStringLiteral("PrKavetasApm"));
    EXPECT_EQ(k->virsraksts,
              QStringLiteral("KAVĒTĀS APMAKSAS PAR 01.03.2024-31.03.2024 KAVĒJUMA DIENAS >  5  NO "
                             "SAŅEMTAJĀM NAUDĀM  PAR APMAKSĀM, KURĀM NAV RĒĶINU AR SODA PROCENTIEM "));
    EXPECT_EQ(k->opcijas["KavejumaDienas"], QVariant(5));
    EXPECT_EQ(k->opcijas["Artikuls"], QVariant(QStringLiteral("SODS")));
    EXPECT_EQ(k->opcijas["ApmVeidsISN"], QVariant(2));
    EXPECT_EQ(k->nosacijumi["AgentuWhere"], QStringLiteral("N_KLIENT.ISKLAGENTS = 9"));
    // the cash book after that: filtered by the kind although its list is greyed there
    izvelet(h->IzdarApmVeids, 5);
    klerks.on(h).press(QStringLiteral("btIzdarApmaksas"));
    EXPECT_EQ(forma(QStringLiteral("PrKasesGramata"))->opcijas["ApmVeidsISN"], QVariant(2));
}

// A threshold or overdue days that are no number, and a payment kind not chosen, say so and run nothing.
TEST_F(ApmaksuAtskaisuTests, BadValuesStopTheRun) {
    ierakstit();
    TAtskApmaksPav* h = Hubs();
    izvelet(h->IzdarApmVeids, 1);
    // The run must stop before a form is created: forma() finds nothing, and the single message
    // names the field at fault.
    h->shDeklSumma->setText(QStringLiteral("tūkst"));
    klerks.on(h).press(QStringLiteral("btIzdarApmaksas"));
    EXPECT_EQ(forma(QStringLiteral("PrDeklarac1000")), nullptr);
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("Deklarācijas summa")))
        << klerks.shown()[0].toStdString();
    // Messages accumulate, so without clearing them the next size check would count this one too.
    klerks.clearShown();
    izvelet(h->IzdarApmVeids, 7);
    // A valid number but not a whole one, so the run is refused just as for text.
    h->shKavejumaDienas->setText(QStringLiteral("2.5"));
    klerks.on(h).press(QStringLiteral("btIzdarApmaksas"));
    EXPECT_EQ(forma(QStringLiteral("PrKavetasApm")), nullptr);
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("Kavējuma dienas")))
        << klerks.shown()[0].toStdString();
    klerks.clearShown();
    // The days are made valid first, so that the absent payment kind is the only thing left to
    // stop the run.
    h->shKavejumaDienas->setText(QStringLiteral("3"));
    h->chkVisiApmVeidi->setChecked(false);
    klerks.on(h).press(QStringLiteral("btIzdarApmaksas"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav izvēlēts apmaksas veids !!!")});
    EXPECT_EQ(forma(QStringLiteral("PrKavetasApm")), nullptr);
}

// The first tab's instance is the one the special statistics' first tab uses: a client chosen there
// restricts the payments here; the other tabs keep their own instances.
TEST_F(ApmaksuAtskaisuTests, ChoiceSharedWithTheSpecialStatistics) {
    ierakstit();
    TAtskSpecStatistika* s = GetAtskSpecStatistika(nullptr, &testlib::PieslegtaSesija);
    // Chosen through the other form before the hub exists; the hub must pick up the same instance
    // instead of starting with an empty one.
    s->TabasAtlase(0)->KlientuNosacijumi(AtlasesIzvele{{int(pircejs)}, false, QStringLiteral("SIA Pircējs")});
    TAtskApmaksPav* h = Hubs();
    // Compares pointers: the tabs must share one object, not two with equal contents.
    EXPECT_EQ(h->TabasAtlase(0), s->TabasAtlase(0));
    EXPECT_NE(h->TabasAtlase(1), h->TabasAtlase(0));
    klerks.on(h).press(QStringLiteral("btIzdarApmaksas"));
    IerakstosaForma* f = forma(QStringLiteral("PrIzdarApm"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->nosacijumi["KlientuWhere"], QStringLiteral("ISKLIENT = ") + QString::number(pircejs));
    EXPECT_EQ(f->teksti["KlientuAtlase"], QStringLiteral("SIA Pircējs"));
    delete s;
}

// The report button acts exactly when the program has the form of the chosen kind.
TEST_F(ApmaksuAtskaisuTests, ReportButtonFollowsTheForms) {
    // Only PrIzdarApm gets a recording form here. The names below are registered with a null
    // factory, which counts as having no form, so their buttons must stay disabled.
    IerakstosaForma::Registret({QStringLiteral("PrIzdarApm")});
    for (const char* v : {"PrKasesGramata", "PrDeklarac1000", "PrPlanApmaksValuta", "PrPirctermAnalize",
                          "PrSverPasutijumi", "PrApmParPrec", "PrPrecSanDokParv", "PrParvZovadeGravnik"})
        ProgrammasDrukasFormas().registret(QString::fromLatin1(v), nullptr);
    // Registered with a real factory, which returns a new form on each call and passes its
    // ownership to the caller.
    ProgrammasDrukasFormas().registret(QStringLiteral("PrPlanApmaks"), [](db::Connection& c) {
        return std::make_unique<IerakstosaForma>(c, QStringLiteral("PrPlanApmaks"));
    });
    TAtskApmaksPav* h = Hubs();
    EXPECT_TRUE(h->AtskaisuPogas[0]->isEnabled());
    // The first button follows the kind: 0 and 6 lead to PrIzdarApm and enable it, 5 leads to
    // PrKasesGramata and disables it.
    izvelet(h->IzdarApmVeids, 5);
    EXPECT_FALSE(h->AtskaisuPogas[0]->isEnabled());
    izvelet(h->IzdarApmVeids, 6);
    EXPECT_TRUE(h->AtskaisuPogas[0]->isEnabled());
    // planned payments: the waybill kinds have their form, the currency kind not yet
    EXPECT_TRUE(h->AtskaisuPogas[1]->isEnabled());
    izvelet(h->SanemIzrPlamApmaks, 2);
    EXPECT_FALSE(h->AtskaisuPogas[1]->isEnabled());
    izvelet(h->SanemIzrPlamApmaks, 3);
    EXPECT_TRUE(h->AtskaisuPogas[1]->isEnabled());
    for (int i : {3, 4, 5, 6})
        EXPECT_FALSE(h->AtskaisuPogas[size_t(i)]->isEnabled()) << i;

    // the term analysis once its form is there; a transfer kind as its own form is
    delete h;
    IerakstosaForma::Registret({QStringLiteral("PrPirctermAnalize"), QStringLiteral("PrSverPasutijumi"),
                                QStringLiteral("PrApmParPrec"), QStringLiteral("PrParvAtskIepCen")});
    h = Hubs();
    EXPECT_TRUE(h->AtskaisuPogas[5]->isEnabled());
    EXPECT_TRUE(h->AtskaisuPogas[3]->isEnabled());
    EXPECT_TRUE(h->AtskaisuPogas[4]->isEnabled());
    // Of the three transfer choices tried, only index 1 leads to a registered form. Trying 2
    // afterwards shows that the button is disabled again, not just enabled once.
    EXPECT_FALSE(h->AtskaisuPogas[6]->isEnabled());
    izvelet(h->rdParvAtskForma, 1);
    EXPECT_TRUE(h->AtskaisuPogas[6]->isEnabled());
    izvelet(h->rdParvAtskForma, 2);
    EXPECT_FALSE(h->AtskaisuPogas[6]->isEnabled());
    // The option is not the list index: choice 1 arrives as PasutVeids 2 and adds the customer
    // orders wording to the title.
    izvelet(h->rdSverPasut, 1);
    klerks.on(h).press(QStringLiteral("btPrintSverPasut"));
    IerakstosaForma* s = forma(QStringLiteral("PrSverPasutijumi"));
    ASSERT_TRUE(s);
    EXPECT_EQ(
        s->virsraksts,
        QStringLiteral("SVERAMO PASŪTĪJUMU ATSKAITE PAR 01.03.2024-31.03.2024 no pircēju pasūtījumiem"));
    EXPECT_EQ(s->opcijas["PasutVeids"], QVariant(2));
    QStringList n;
    for (const auto& [k, v] : s->nosacijumi)
        n << k;
    n.sort();
    EXPECT_EQ(n, (QStringList{"KlientuWhere", "NodaluWhere", "PrecuGrupuWhere", "PrecuWhere"}));
    h->Lappuses->setCurrentWidget(h->tabPZTermini);
    h->shDiena[0]->setText(QStringLiteral("7"));
    // Unlike the overdue days, a limit that is no number does not stop this run. It is handed over
    // as 0, while its neighbours keep 7 and 30.
    h->shDiena[1]->setText(QStringLiteral("x"));
    h->shDiena[2]->setText(QStringLiteral("30"));
    izvelet(h->rdTermAnalSanemtsIzrakstits, 1);
    klerks.on(h).press(QStringLiteral("btPavadzTermAnalize"));
    IerakstosaForma* f = forma(QStringLiteral("PrPirctermAnalize"));
    ASSERT_TRUE(f);
    // The analysis is made for a single day, so the title shows only the end of the period.
    EXPECT_EQ(f->virsraksts, QStringLiteral("PIRCĒJU PAVADZĪMJU APMAKSAS TERMIŅU ANALĪZE UZ 31.03.2024"));
    EXPECT_EQ(f->opcijas["DienuRobeza1"], QVariant(7));
    EXPECT_EQ(f->opcijas["DienuRobeza2"], QVariant(0));
    EXPECT_EQ(f->opcijas["DienuRobeza3"], QVariant(30));
    EXPECT_EQ(f->opcijas["NoIzrakstitajam"], QVariant(1));
    EXPECT_EQ(f->opcijas["DatumaVeids"], QVariant(1));
    EXPECT_TRUE(f->teksti.count(QStringLiteral("AgentuAtlese")));
}

// The selection button shows the tab's instance with its four pages; closing hides the hub.
TEST_F(ApmaksuAtskaisuTests, SelectionButtonShowsTheTabsPages) {
    TAtskApmaksPav* h = Hubs();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    // Each flag starts as the opposite of what is expected, so the checks fail if the dialog never
    // opens or the handler leaves early.
    bool nodalas = false, precuGrupas = true, agenti = false;
    // Set up before the press that opens the dialog. The ASSERT inside returns from the lambda
    // only, not from the test.
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_EQ(a, AtlaseAtsk1);
        nodalas = a->LapaRedzama(a->Nodalas);
        agenti = a->LapaRedzama(a->Agenti);
        precuGrupas = a->LapaRedzama(a->PrecuGrupas);
    });
    klerks.on(h).press(QStringLiteral("BitBtn8"));
    EXPECT_TRUE(nodalas);
    EXPECT_TRUE(agenti);
    EXPECT_FALSE(precuGrupas);
    klerks.on(h).press(QStringLiteral("btClose"));
    EXPECT_FALSE(h->isVisible());
    // Closing hides the hub without destroying it: the next request returns the same object, with
    // its choices still in place.
    EXPECT_EQ(GetAtskApmaksPav(nullptr, &testlib::PieslegtaSesija), h);
}

} // namespace
