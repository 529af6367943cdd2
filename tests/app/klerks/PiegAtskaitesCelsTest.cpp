/*
 * Drives three windows of the ordering module as a clerk would and compares the reports they print
 * with rows the tests insert or with what the windows show. The two order tests write their rows
 * through c() with izpildit and db::insertReturning and commit them before the register opens; the
 * sales test inserts nothing and relies on the demo data. Printing goes through priekšskati, which
 * collects the previewed documents so that textsOf can read the printed texts by field name.
 * Several expected values depend on earlier steps, on the inserted amounts or on the report
 * printed just before, so the order of statements within a test matters.
 */
#include "KlerkaFixture.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/apstrade/PasutEditVirselForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegNoMinimumaForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutVirselForm.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "tests/testlib/ReportTexts.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QMenuBar>
#include <QTabWidget>

namespace {

// Runs one statement with its named parameters and leaves the commit to the caller. The text is
// decoded as UTF-8 because some statements carry Latvian letters.
void izpildit(db::Connection& c, const char* sql, const db::Params& p = {}) {
    db::Query q(c, QString::fromUtf8(sql));
    q.setParams(p);
    q.exec();
}

// The documents that previews showed while `darbs` ran, each checked for clipped texts first.
std::vector<rep::Document> priekšskati(const std::function<void()>& darbs) {
    // The runner installed below holds this vector by reference, so it may stay installed only
    // while this function runs.
    std::vector<rep::Document> d;
    rep::setPreviewRunner([&](rep::PreviewDialog& p) {
        EXPECT_EQ(testlib::clippedTexts(&p), QStringList());
        d.push_back(p.document());
    });
    darbs();
    // Clearing the runner ends its hold on the local vector before that goes out of scope. A
    // failed ASSERT inside a `darbs` lambda returns from that lambda only, so this line is still
    // reached.
    rep::setPreviewRunner({});
    return d;
}

} // namespace

// The order editor's six reports, each chosen from its menu for the supplier of goods 2 and 3: the
// orders made by goods (all, the current one, with balances), by department (all, the current one)
// and the supplier's goods nobody ordered; each runs on the real data to a preview with pages.
TEST_F(KlerkaDiena, OrderEditorReportsRunToPreview) {
    // The new group's key ties client 3 to the group name that is later picked in cmbKlientuGrupa.
    const int grupa =
        int(db::insertReturning(c(), "INSERT INTO N_KLGRUP (GNOS) VALUES ('Piegādātāji') RETURNING ISN"));
    izpildit(c(), "UPDATE N_KLIENT SET PIEGADAT = 'T', ISKLGRUPA = :G WHERE ISN = 3", {{"G", grupa}});
    // Four pieces to a pack gives the pack totals checked below: 8 / 4 = 2.00 for goods 2 and 2 /
    // 4 = 0.50 for goods 3.
    izpildit(c(), "UPDATE N_KLPREC SET ISPRKLIENT = 3, SKKASTE = 4 WHERE ISN IN (2, 3)");
    // goods 4 of the supplier is never ordered
    izpildit(c(), "UPDATE N_KLPREC SET ISPRKLIENT = 3 WHERE ISN = 4");
    // The order's head, for client 3 and department 2. Its returned key links both lines inserted
    // next.
    const int h = int(
        db::insertReturning(c(),
                            "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, "
                            "ISAPMAKSVEIDS, PIEGADPIRCEJS, "
                            "NELEGALIZ, ATKR_FLAG) VALUES ('PV-1', :D, 3, 2, 2, 1, 1, 'F', 0) RETURNING ISN",
                            {{"D", QDate::currentDate()}}));
    // Different amounts make it visible which goods a total belongs to, and together they give the
    // department's 10.00. One parameter fills both DAUDZUMS and APSTIPRIN_DAUDZ.
    for (const auto& [prece, daudz] : {std::pair{2, 8.0}, std::pair{3, 2.0}})
        izpildit(
            c(),
            "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA) VALUES "
            "(:H, :P, :D, :D, 0, 1)",
            {{"H", h}, {"P", prece}, {"D", daudz}});
    // Commits the rows but keeps the transaction context, so c() can go on being used for the
    // reads further down.
    c().shared().commitRetaining();

    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    QAction* a = r->Komanda(QStringLiteral("LabotNodPieg"));
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    QApplication::processEvents();
    // The editor is reached through its global pointer, which is read only after the command has
    // run and the pending events are handled.
    TPasutEditVirsel* e = PasutEditVirsel;
    ASSERT_TRUE(e && e->isVisible());
    testlib::Window ew = klerks.on(e);
    // no goods yet: the single-goods and single-department reports have nothing to print
    QStringList pelekie = testlib::disabledCommands(e);
    EXPECT_TRUE(pelekie.contains(QStringLiteral("Izdarītie pasutijumi - viena prece")));
    EXPECT_FALSE(pelekie.contains(QStringLiteral("Nepasūtītās zovade")));
    EXPECT_FALSE(pelekie.contains(QStringLiteral("Izdarītie pasutijumi - visas zovade")));
    ew.select(QStringLiteral("cmbKlientuGrupa"), QStringLiteral("Piegādātāji"));
    // Two and not three: the supplier has goods 2, 3 and 4, but goods 4 is on no order line.
    ASSERT_EQ(e->Preces().size(), 2u);
    // The list is a snapshot, so it has to be taken again now that the editor has goods.
    pelekie = testlib::disabledCommands(e);
    for (const char* t : {"Nepasūtītās zovade", "Izdarītie pasutijumi - visas zovade",
                          "Izdarītie pasutijumi - viena prece", "Izdarītie pasūtījumi - visas nodaļas",
                          "Izdarītie pasūtījumi - Visas zovade ar nodaļu atlikumu aprēķinu"})
        EXPECT_FALSE(pelekie.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(testlib::clippedTexts(e), QStringList());

    QMenuBar* izvelne = e->findChild<QMenuBar*>();
    ASSERT_TRUE(izvelne);
    // Chooses one item of the Atskaites menu and returns the documents it previewed. If the item
    // is missing or disabled, the ASSERT leaves only the inner lambda and the result is empty,
    // which the size check after each call then catches.
    const auto atskaite = [&](const char* vienums) {
        return priekšskati([&] {
            QAction* x = testlib::WindowDriver::menuItem(
                izvelne, {QStringLiteral("Atskaites"), QString::fromUtf8(vienums)});
            ASSERT_TRUE(x && x->isEnabled()) << vienums;
            x->trigger();
            QApplication::processEvents();
        });
    };
    std::vector<rep::Document> d = atskaite("Izdarītie pasutijumi - visas zovade");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].pages.size(), 2u);
    QStringList kopa = textsOf(d[0], QStringLiteral("KopaDaudzums"));
    // Sorted so that the check does not depend on which goods is printed first.
    kopa.sort();
    EXPECT_EQ(kopa, (QStringList{QStringLiteral("2.00"), QStringLiteral("8.00")}));
    EXPECT_EQ(textsOf(d[0], QStringLiteral("lbPiegadatajs")).size(), 2);
    // No balances may show yet, so this report has to be printed before the one that calculates
    // them.
    EXPECT_TRUE(textsOf(d[0], QStringLiteral("OtraiNoliktavaiCap")).isEmpty());

    // TekosaPrece() is an index into Preces(), not a key. Either goods may be the current one, so
    // the expected totals below are chosen by its ISPRECE.
    const int tekosa = e->Preces()[size_t(e->TekosaPrece())].ISPRECE;
    d = atskaite("Izdarītie pasutijumi - viena prece");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(textsOf(d[0], QStringLiteral("KopaDaudzums")),
              QStringList{tekosa == 2 ? QStringLiteral("8.00") : QStringLiteral("2.00")});
    EXPECT_EQ(textsOf(d[0], QStringLiteral("KopaIepakojums")),
              QStringList{tekosa == 2 ? QStringLiteral("2.00") : QStringLiteral("0.50")});

    d = atskaite("Izdarītie pasūtījumi - Visas zovade ar nodaļu atlikumu aprēķinu");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(textsOf(d[0], QStringLiteral("OtraiNoliktavaiCap")).size(), 2);
    // the single goods keeps the balances of the last print of all goods
    d = atskaite("Izdarītie pasutijumi - viena prece");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(textsOf(d[0], QStringLiteral("OtraiNoliktavaiCap")).size(), 1);

    d = atskaite("Izdarītie pasūtījumi - visas nodaļas");
    ASSERT_EQ(d.size(), 1u);
    // Both lines belong to department 2, so they add up in one total: 8 + 2 = 10.00.
    EXPECT_EQ(textsOf(d[0], QStringLiteral("KopaDaudzums")), QStringList{QStringLiteral("10.00")});
    EXPECT_EQ(textsOf(d[0], QStringLiteral("NODALA")).size(), 1);

    d = atskaite("Nepasūtītās zovade");
    ASSERT_EQ(d.size(), 1u);
    // Goods 2 and 3 are on the order, which leaves the article of goods 4 alone. The value from
    // the table is trimmed so that padding cannot spoil the comparison.
    EXPECT_EQ(textsOf(d[0], QStringLiteral("ARTIKULS")),
              QStringList{db::scalar<QString>(c(), "SELECT ARTIKULS FROM N_KLPREC WHERE ISN = 4").trimmed()});
    EXPECT_EQ(textsOf(d[0], QStringLiteral("lbPiegadatajs")), QStringList{e->cmbPiegadatajs->currentText()});

    // the departments tab stands on the order's department
    e->pgDati->setCurrentIndex(1);
    QApplication::processEvents();
    d = atskaite("Izdarītie pasūtījumi - viena nodaļa");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(textsOf(d[0], QStringLiteral("NODALA")), QStringList{ew.text(QStringLiteral("shNodala"))});
    e->close();
}

// The assortment ordering window, reached from the schedule board, prints its list as it shows it
// and stays on its row.
TEST_F(KlerkaDiena, AssortmentListPrinted) {
    izpildit(c(), "UPDATE N_DEPART SET SORTIMENTS='T' WHERE ISN=2");
    izpildit(c(), "UPDATE N_KLIENT SET PIEGADAT='T' WHERE ISN=3");
    // Both goods get the same values, so the printed comment and SKPALETE columns must each hold
    // one value twice.
    izpildit(c(), "UPDATE N_KLPREC SET ISPRKLIENT=3, SKKASTE=10, SKPALETE=40, MIN_PASUT=5, "
                  "SORTIM_KOMENT='Pa kastēm' WHERE ISN IN (2, 3)");
    for (int p : {2, 3})
        izpildit(c(), "INSERT INTO O_SORTIMENTS (FLAG, ISPRGRUPA_PRECE, ISNODALA) VALUES (2, :P, 2)",
                 {{"P", p}});
    // The single schedule row for supplier 3, which is the one row expected in grdGrafiks.
    izpildit(c(), "INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS, NODALAS, "
                  "PIEGAD_VEIDS) VALUES (3, 1, 0, '23:59', '|2|', 'Auto')");
    // the board works for the department of the register's current order
    const int h = int(
        db::insertReturning(c(),
                            "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, "
                            "ISAPMAKSVEIDS, PIEGADPIRCEJS, "
                            "NELEGALIZ, ATKR_FLAG) VALUES ('PV-2', :D, 3, 2, 2, 1, 1, 'F', 0) RETURNING ISN",
                            {{"D", QDate::currentDate()}}));
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    // Puts the register on the order just inserted. This must come before the PasutGrafiks
    // command, because the board takes its department from there.
    r->MakeO_PAVADZSQL(h, false);
    r->Komanda(QStringLiteral("PasutGrafiks"))->trigger();
    TPasutGrafiks* b = PasutGrafiks;
    ASSERT_TRUE(b);
    testlib::showAndSettle(b);
    b->Virselpastjums1->trigger();
    testlib::Window w = klerks.on(b);
    ASSERT_EQ(w.rows(QStringLiteral("grdGrafiks")), 1);
    w.press(QStringLiteral("Automātskais pasūtījums"));
    TPasutVirsel* v = PasutVirsel;
    ASSERT_TRUE(v && v->isVisible());
    testlib::showAndSettle(v);
    testlib::Window vw = klerks.on(v);
    ASSERT_EQ(vw.rows(QStringLiteral("grdPasutVirsel")), 2);
    EXPECT_EQ(testlib::clippedTexts(v), QStringList());
    EXPECT_TRUE(testlib::enabledCommands(v).contains(QStringLiteral("Drukāt")));
    // Rows count from 0, so this is the second of two. The last check expects the list still on
    // it, and a print that left the list on the first row would fail there.
    vw.clickRow(1, QStringLiteral("grdPasutVirsel"));
    const std::vector<rep::Document> d = priekšskati([&] { vw.press(QStringLiteral("Drukāt")); });
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(d[0].title.startsWith(QStringLiteral("Pasūtījums no sortimenta ")))
        << d[0].title.toStdString();
    // The expected names are read from the grid, first row first, so the order of the printed
    // lines is checked along with their texts.
    EXPECT_EQ(textsOf(d[0], QStringLiteral("PREC_NOS")),
              (QStringList{vw.cell(0, QStringLiteral("Nosaukums"), QStringLiteral("grdPasutVirsel")),
                           vw.cell(1, QStringLiteral("Nosaukums"), QStringLiteral("grdPasutVirsel"))}));
    EXPECT_EQ(textsOf(d[0], QStringLiteral("SORTIM_KOMENT")),
              (QStringList{QStringLiteral("Pa kastēm"), QStringLiteral("Pa kastēm")}));
    EXPECT_EQ(textsOf(d[0], QStringLiteral("SKPALETE")),
              (QStringList{QStringLiteral("40.00"), QStringLiteral("40.00")}));
    EXPECT_EQ(textsOf(d[0], QStringLiteral("lbNodala")), QStringList{v->cmbNodalas->currentText()});
    EXPECT_EQ(v->sqlSaraksts.row(), 1);
    v->close();
}

// The supplier ordering from sales prints its suggestion over the demo's January sales: every line
// with what all departments sold of it, and the totals.
TEST_F(KlerkaDiena, SupplierSuggestionPrinted) {
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    QAction* a = r->Komanda(QStringLiteral("PasPiegNoReal"));
    ASSERT_TRUE(a && a->isEnabled());
    // Declared outside the dialog's lambda because they are filled while the dialog runs and
    // checked after it has closed.
    std::vector<rep::Document> d;
    int rindas = 0;
    // Only registers what to do in the dialog. It has to stand before a->trigger(), during which
    // the dialog opens and this code runs.
    klerks.inDialog([&](testlib::Window& w) {
        auto* l = dynamic_cast<TPasutPiegNoMinimuma*>(w.widget());
        ASSERT_TRUE(l);
        l->dtNo->setDate(QDate(2026, 1, 1));
        l->dtLidz->setDate(QDate(2026, 1, 31));
        w.select(QStringLiteral("cmbNodalas"), QStringLiteral("Centrālā noliktava"));
        // Counted after the period and the department are set and before printing, so it is the
        // number of lines the report has to match.
        rindas = w.rows(QStringLiteral("grdPasPiegPrecSar"));
        EXPECT_EQ(testlib::clippedTexts(l), QStringList());
        EXPECT_TRUE(testlib::enabledCommands(l).contains(QStringLiteral("Atskaite")));
        d = priekšskati([&] { w.press(QStringLiteral("Atskaite")); });
        // Closes the dialog so that a->trigger() can return to the test.
        w.press(QStringLiteral("&Aizvērt"));
    });
    a->trigger();
    // Stops the test on an empty list, where the comparison of line counts below would hold with 0
    // on both sides. It also catches an ASSERT that ended the dialog's lambda early, since rindas
    // is then still 0.
    ASSERT_GT(rindas, 0);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(textsOf(d[0], QStringLiteral("ARTIKULS")).size(), rindas);
    EXPECT_EQ(textsOf(d[0], QStringLiteral("shLaikaPeriods")),
              QStringList{QStringLiteral("01.01.2026-31.01.2026")});
    // the demo sold in January: some line shows a sale over all departments
    const QStringList izdots = textsOf(d[0], QStringLiteral("IzdotsVisas"));
    // Compares printed text, so a zero is the string "0.000" with its three decimals. With no
    // texts at all any_of gives false and the check fails.
    EXPECT_TRUE(std::any_of(izdots.begin(), izdots.end(), [](const QString& t) { return t != "0.000"; }));
    EXPECT_EQ(textsOf(d[0], QStringLiteral("KopaDaudzums")).size(), 1);
}
