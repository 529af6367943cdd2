/*
 * Drives the orders tab of the payment report hub as a clerk would and checks what each report
 * kind does with the chosen filters. A test picks a kind, presses the report button and then reads
 * either the messages shown to the clerk or the conditions, captions, options, title and period
 * recorded in an IerakstosaForma found by its name. A recorded form outlives the run that filled
 * it, so later checks in a test can read an earlier run, and a second kind with the same form
 * overwrites its values.
 */
#include "tests/reports/payment-reports/ApmaksuAtskaisuFixture.h"

#include "dialogs/AtlaseAtskForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

namespace {

class PasutAtskaisuStarts : public ApmaksuAtskaisuTests {
protected:
    // Makes the orders page current before a test touches it. Qt reports isVisible() as false for
    // widgets on a tab page that is not current, so the visibility checks below depend on this
    // switch.
    TAtskApmaksPav* Cilne() {
        TAtskApmaksPav* h = Hubs();
        h->Lappuses->setCurrentWidget(h->PasutPage);
        return h;
    }
    // Replaces the department choice of tab 2 directly, without opening the selection dialog. The
    // caption stays the same whatever keys are passed, so only the keys tell the cases apart.
    void nodalas(std::vector<qint64> k) {
        GetAtskApmaksPav(nullptr, &testlib::PieslegtaSesija)
            ->TabasAtlase(2)
            ->NodaluNosacijumi(AtlasesIzvele{std::move(k), false, QStringLiteral("Noliktava Rīga")});
    }
    // Selects the kind first, because the button acts on the kind selected when it is pressed.
    // Nothing is returned: the outcome is read from klerks.shown() or from forma().
    void palaist(TAtskApmaksPav* h, int veids) {
        izvelet(h->rdPasutAtskVeids, veids);
        klerks.on(h).press(QStringLiteral("btPasutAtskaites"));
    }
    // Takes just the names and drops the values, so a test can check which entries a form was
    // given apart from what they hold.
    static QStringList atslegas(const auto& m) {
        QStringList k;
        for (const auto& [n, v] : m)
            k << n;
        return k;
    }
};

// The stock of the first two kinds is one department's: none or two say so and touch no form; the
// other kinds run without a department.
TEST_F(PasutAtskaisuStarts, FirstTwoKindsNeedOneDepartment) {
    ierakstit();
    TAtskApmaksPav* h = Cilne();
    EXPECT_TRUE(h->Lappuses->isTabEnabled(2));
    struct Gadijums {
        int veids;
        std::vector<qint64> nodalas;
        const char* zina;
    };
    // Both kinds are tried with zero and with two keys, as the two counts have different messages.
    // An empty choice asks for a department, while two ask for ONLY one.
    const Gadijums gadijumi[] = {
        {1, {}, "Jāatlasa viena nodaļa !!!"},
        {1, {nodala, nodala + 1000}, "Jāatlasa TIKAI viena nodaļa !!!"},
        {0, {}, "Jāatlasa viena nodaļa !!!"},
        {0, {nodala, nodala + 1000}, "Jāatlasa TIKAI viena nodaļa !!!"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        nodalas(g.nodalas);
        klerks.clearShown();
        palaist(h, g.veids);
        EXPECT_EQ(klerks.shown(), QStringList{QString::fromUtf8(g.zina)});
        // Holds just while no run has been accepted, so the refused cases must come before the
        // first successful run below.
        EXPECT_TRUE(IerakstosaForma::pecVarda().empty());
    }
    // Drops the last refusal, which would otherwise still be listed when the next check expects no
    // message.
    klerks.clearShown();
    // The last case left two departments chosen, so kind 2 is shown here to accept a choice that
    // kinds 0 and 1 refuse.
    palaist(h, 2);
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_TRUE(forma(QStringLiteral("PrKlientPasutNepasut")));
    EXPECT_EQ(forma(QStringLiteral("PrKlientPasutNepasut"))->skatits, 1);
    nodalas({nodala});
    palaist(h, 1);
    ASSERT_TRUE(forma(QStringLiteral("PrPasutAtlikRealiz")));
    // The option carries the single key itself as a qint64, not a list of keys.
    EXPECT_EQ(forma(QStringLiteral("PrPasutAtlikRealiz"))->opcijas["IzveletasNodalas"],
              QVariant(qint64(nodala)));
}

// The day chart shows one month: the pickers move to the month of the period's start and stay there.
TEST_F(PasutAtskaisuStarts, DayChartTakesTheWholeMonth) {
    ierakstit();
    TAtskApmaksPav* h = Cilne();
    // The period crosses a month end on purpose. The start, 15.03, decides the month, so the run
    // covers 01.03 to 31.03 and the chosen end of 20.04 is dropped.
    h->DatumsNo->setDate(QDate(2024, 3, 15));
    h->DatumsLidz->setDate(QDate(2024, 4, 20));
    palaist(h, 6);
    IerakstosaForma* f = forma(QStringLiteral("PrPasutMenesis"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->no, QDate(2024, 3, 1));
    EXPECT_EQ(f->lidz, QDate(2024, 3, 31));
    EXPECT_EQ(h->DatumsNo->date(), QDate(2024, 3, 1));
    EXPECT_EQ(h->DatumsLidz->date(), QDate(2024, 3, 31));
    EXPECT_EQ(f->virsraksts,
              QStringLiteral("PASŪTĪJUMI DIENU GRIEZUMĀ (PĒC PASŪTĪJUMA TERMIŅA) 01.03.2024-31.03.2024"));
    // the month chart keeps the period as chosen
    h->DatumsNo->setDate(QDate(2024, 1, 15));
    // A start of 15.01 must reach the form unchanged; moving it to the first of the month, as kind
    // 6 does, would give 01.01.
    palaist(h, 5);
    EXPECT_EQ(forma(QStringLiteral("PrPasutGads"))->no, QDate(2024, 1, 15));
}

// The order kind and the breakdown are open exactly for the first kind; the stock date shows while the
// breakdown is ticked.
TEST_F(PasutAtskaisuStarts, OptionsFollowTheKind) {
    TAtskApmaksPav* h = Cilne();
    EXPECT_TRUE(h->PasutSanIzr->isEnabled());
    EXPECT_FALSE(h->dtPasutAtlikuamDatums->isVisible());
    // Kind 0 recurs between the others so that the controls are seen to open again as well as
    // close.
    for (int veids : {3, 9, 0, 11, 0, 1, 8, 7, 0, 10}) {
        SCOPED_TRACE(veids);
        izvelet(h->rdPasutAtskVeids, veids);
        EXPECT_EQ(h->PasutSanIzr->isEnabled(), veids == 0);
        EXPECT_EQ(h->chkRaditKlAtsifr->isEnabled(), veids == 0);
    }
    // The loop ends on kind 10, where the breakdown box is disabled, so kind 0 has to be selected
    // before the box can be ticked.
    izvelet(h->rdPasutAtskVeids, 0);
    klerks.on(h).tick(QStringLiteral("chkRaditKlAtsifr"), true);
    EXPECT_TRUE(h->dtPasutAtlikuamDatums->isVisible());
    EXPECT_TRUE(h->PasutPage->findChild<QLabel*>(QStringLiteral("Label10"))->isVisible());
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    klerks.on(h).tick(QStringLiteral("chkRaditKlAtsifr"), false);
    EXPECT_FALSE(h->dtPasutAtlikuamDatums->isVisible());
}

// A stored tick shows the stock date from the start.
TEST_F(PasutAtskaisuStarts, StoredBreakdownShowsTheStockDate) {
    {
        // The tick is stored before Cilne() opens the tab, and the inner block ends the key
        // object's life first.
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\AtskApmaksParv"), true));
        r.writeBool(QStringLiteral("KlPasutAtsifr"), true);
    }
    TAtskApmaksPav* h = Cilne();
    EXPECT_TRUE(h->dtPasutAtlikuamDatums->isVisible());
}

// One expected hand-over. The three lists hold entry names, not values, and their order does not
// matter because the test sorts them. An empty virsraksts means the handler passes no title.
struct PasutNodots {
    int veids;
    const char* forma;
    const char* virsraksts;
    QStringList nosacijumi, teksti, opcijas;
};

// Every kind hands its form the conditions, captions, options and title its form reads.
TEST_F(PasutAtskaisuStarts, EachKindHandsItsForm) {
    ierakstit();
    TAtskApmaksPav* h = Cilne();
    nodalas({nodala});
    TAtlaseAtsk* a = h->TabasAtlase(2);
    a->KlientuNosacijumi(AtlasesIzvele{{int(pircejs)}, false, QStringLiteral("SIA Pircējs")});
    const QStringList preces = {"NodaluWhere", "PrecuGrupuWhere", "PrecuWhere"};
    const QStringList papild = {"Papild1GrupuWhere", "Papild2GrupuWhere", "Papild3GrupuWhere"};
    const QStringList pieci = {"NodaluAtlase", "PrecuGrupuAtlase", "PrecuAtlase", "KlientuAtlase",
                               "KlientuGrupuAtlase"};
    const QStringList astoni =
        pieci + QStringList{"Papild1GrupuAtlase", "Papild2GrupuAtlase", "Papild3GrupuAtlase"};
    // the stock report applies no client groups and shows none
    QStringList septini = astoni;
    // Eight captions less the client group one leaves seven.
    septini.removeAll(QStringLiteral("KlientuGrupuAtlase"));
    const QStringList tabulai = preces + QStringList{"KlientuWhere", "KlGrupuWhere"} + papild;
    // Each form name occurs once here, so a lookup by name after a run finds what that run
    // recorded. Kinds 8 and 11 reuse forms from this table and are run after the loop; kind 6
    // changes the period and has its own test.
    const PasutNodots gadijumi[] = {
        {0,
         "PrPasutijumiAtsk",
         "PASŪTĪJUMU ATSKAITE PAR 01.03.2024-31.03.2024 no piegādātāju pasūtījumiem",
         preces + QStringList{"PiegadatajuWhere", "KlGrupuWhere"},
         pieci,
         {"IzveletasNodalas", "RaditKlAtsifr", "AtlikumaDatums", "PasutijumaVeids"}},
        {3, "PrPasutPaKlientiemDaudz", "", tabulai, astoni, {"PecTermina"}},
        {1,
         "PrPasutAtlikRealiz",
         "PASŪTĪJUMU ATSKAITE (PASŪTĪTS, IZRAKSTĪTS, ATLIKUMS, BRĪVAIS ATLIKUMS) PAR 01.03.2024-31.03.2024",
         preces + papild,
         septini,
         {"IzveletasNodalas"}},
        {2,
         "PrKlientPasutNepasut",
         "KLIENTI, KAS IZDARĪJUŠI VAI NAV IZDARĪJUŠI PASŪTĪJUMUS PAR 01.03.2024-31.03.2024",
         {"KlientuWhere", "KlGrupuWhere"},
         {"KlientuAtlase", "KlientuGrupuAtlase"},
         {}},
        {4,
         "PrNeizpildPasutijumi",
         "NEZPILDĪTO PASŪTĪJUMU ATSKAITE AR PIEEJAMO DAUDZUMU PAR 01.03.2024-31.03.2024",
         preces + QStringList{"PiegadatajuWhere", "KlGrupuWhere"},
         pieci,
         {"TikaiIzpildamie"}},
        {5,
         "PrPasutGads",
         "PASŪTĪJUMI MĒNEŠU GRIEZUMĀ (PĒC PASŪTĪJUMA TERMIŅA) 01.03.2024-31.03.2024",
         preces + QStringList{"KlientuWhere", "KlGrupuWhere"},
         pieci,
         {}},
        {7,
         "PrPasutTermini",
         "NEZPILDĪTO PASŪTĪJUMI AR TERMIŅU 01.03.2024-31.03.2024",
         preces + QStringList{"KlientuWhere", "KlGrupuWhere"},
         pieci,
         {}},
        {9, "PrPasutArKomentUnKl", "", preces + QStringList{"KlientuWhere", "KlGrupuWhere"}, pieci, {}},
        {10, "PrPasutArAgentu", "", preces + QStringList{"KlientuWhere", "KlGrupuWhere"}, pieci, {}},
    };
    for (const PasutNodots& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        palaist(h, g.veids);
        IerakstosaForma* f = forma(QString::fromLatin1(g.forma));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->virsraksts, QString::fromUtf8(g.virsraksts));
        EXPECT_EQ(f->no, marts1);
        EXPECT_EQ(f->lidz, marts31);
        QStringList gn = g.nosacijumi, gt = g.teksti, go = g.opcijas, o = atslegas(f->opcijas);
        // The recorded conditions and captions are compared in the order their containers yield
        // them, so the expected names must be sorted to match.
        gn.sort(), gt.sort(), go.sort(), o.sort();
        EXPECT_EQ(atslegas(f->nosacijumi), gn);
        EXPECT_EQ(atslegas(f->teksti), gt);
        EXPECT_EQ(o, go);
    }
    // the clients report reads the client's own key; the lists read the order's client
    EXPECT_EQ(forma(QStringLiteral("PrKlientPasutNepasut"))->nosacijumi["KlientuWhere"],
              QStringLiteral("N_KLIENT.ISN = ") + QString::number(pircejs));
    EXPECT_EQ(forma(QStringLiteral("PrPasutArAgentu"))->nosacijumi["KlientuWhere"],
              QStringLiteral("ISKLIENT = ") + QString::number(pircejs));
    EXPECT_EQ(forma(QStringLiteral("PrPasutArAgentu"))->teksti["KlientuAtlase"],
              QStringLiteral("SIA Pircējs"));

    // items 4 and 11 share a form and differ in the flag and the title
    palaist(h, 11);
    // Kind 4 already filled this form in the loop, so the flag and title read here are those
    // written over it by kind 11.
    IerakstosaForma* n = forma(QStringLiteral("PrNeizpildPasutijumi"));
    EXPECT_EQ(n->opcijas["TikaiIzpildamie"], QVariant(true));
    EXPECT_EQ(n->virsraksts,
              QStringLiteral("NEZPILDĪTO PASŪTĪJUMU ATSKAITE AR PIEEJAMO DAUDZUMU(kurus var izpildīt) "
                             "PAR 01.03.2024-31.03.2024"));

    // the stock report reads the one department, the stock date and the order kind; its title ends with
    // the kind's words
    IerakstosaForma* o = forma(QStringLiteral("PrPasutijumiAtsk"));
    EXPECT_EQ(o->opcijas["IzveletasNodalas"].toLongLong(), nodala);
    // The option is the selected index plus one: index 0 gives 1 here, and index 1 gives 2 further
    // down.
    EXPECT_EQ(o->opcijas["PasutijumaVeids"], QVariant(1));
    EXPECT_EQ(o->opcijas["AtlikumaDatums"], QVariant(h->dtPasutAtlikuamDatums->date()));
    // The client chosen at the start reaches this form as PiegadatajuWhere on ISPRKLIENT, where
    // the list reports get KlientuWhere on ISKLIENT.
    EXPECT_EQ(o->nosacijumi["PiegadatajuWhere"], QStringLiteral("ISPRKLIENT = ") + QString::number(pircejs));
    // Kind 11 ran last and leaves the order kind disabled, so kind 0 is selected before the order
    // kind is changed.
    izvelet(h->rdPasutAtskVeids, 0);
    izvelet(h->PasutSanIzr, 1);
    palaist(h, 0);
    // The pointer taken before the run is read again without a new lookup, which relies on the
    // same form object being used for both runs.
    EXPECT_EQ(o->opcijas["PasutijumaVeids"], QVariant(2));
    EXPECT_EQ(o->virsraksts,
              QStringLiteral("PASŪTĪJUMU ATSKAITE PAR 01.03.2024-31.03.2024 no pircēju pasūtījumiem"));

    // items 3 and 8 share the table by clients and differ in the period's date alone; it sets its own
    // title, so the handler keeps the form's
    IerakstosaForma* t = forma(QStringLiteral("PrPasutPaKlientiemDaudz"));
    EXPECT_EQ(t->opcijas["PecTermina"].toInt(), 0);
    palaist(h, 8);
    EXPECT_EQ(forma(QStringLiteral("PrPasutPaKlientiemDaudz")), t);
    EXPECT_EQ(t->opcijas["PecTermina"].toInt(), 1);
    EXPECT_EQ(t->virsraksts, QString());
    // Two showings on one object, one for kind 3 and one for kind 8.
    EXPECT_EQ(t->skatits, 2);
}

// The report button acts exactly when the program has the form of the chosen kind.
TEST_F(PasutAtskaisuStarts, ReportButtonFollowsTheForms) {
    IerakstosaForma::Registret({QStringLiteral("PrNeizpildPasutijumi")});
    // The other kinds' names are overwritten with a null factory, which counts as having no form.
    // PrKlientPasutNepasut is named separately because it lacks the common prefix, and
    // PrNeizpildPasutijumi matches neither test, so it stays registered.
    for (const QString& v : IerakstosaForma::FormuVardi(QStringLiteral("reports/payment-reports")))
        if (v.startsWith(QStringLiteral("PrPasut")) || v == QStringLiteral("PrKlientPasutNepasut"))
            ProgrammasDrukasFormas().registret(v, nullptr);
    TAtskApmaksPav* h = Cilne();
    EXPECT_FALSE(h->AtskaisuPogas[2]->isEnabled());
    // Kinds with and without a form alternate, so the button has to change state at each step: on
    // for 4, off for 0, on for 11, off for 9.
    for (int veids : {4, 0, 11, 9}) {
        izvelet(h->rdPasutAtskVeids, veids);
        EXPECT_EQ(h->AtskaisuPogas[2]->isEnabled(), veids == 4 || veids == 11) << veids;
    }
}

} // namespace
