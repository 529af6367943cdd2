#include "tests/reports/waybills/PrecuNorekinaFixture.h"

#include "common/output/DrukasFormas.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Preview.h"
#include "platform/ui/RadioGroup.h"
#include "reports/waybills/AtskPavadzimesForm.h"
#include "reports/waybills/PrRekinsNoPZForm.h"
#include "tests/testlib/ReportTexts.h"
#include "tests/testlib/WindowDriver.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The settlement page of the waybill reports hub over the settlement's documents.
class PavPrNorLapaTests : public PrecuNorekinaTests {
protected:
    void SetUp() override {
        PrecuNorekinaTests::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
    }
    void TearDown() override {
        delete AtskPavadzimes;
        z.dati.DRIKST_BLACK = false;
        PrecuNorekinaTests::TearDown();
    }
    TAtskPavadzimes* Hubs() {
        TAtskPavadzimes* h = GetAtskPavadzimes(nullptr, &testlib::PieslegtaSesija);
        testlib::showAndSettle(h);
        h->DatumsNo->setDate(marts1);
        h->DatumsLidz->setDate(marts31);
        h->Lappuses->setCurrentWidget(h->PavadzPrecNor);
        return h;
    }
    // The warehouse as the page's only department, chosen in its selection dialog.
    void noliktavu(TAtskPavadzimes* h) {
        klerks.inDialog([&](testlib::Window& d) {
            auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
            ASSERT_TRUE(a);
            EXPECT_EQ(testlib::clippedTexts(a), QStringList());
            EXPECT_TRUE(a->LapaRedzama(a->Nodalas));
            EXPECT_TRUE(a->LapaRedzama(a->Agenti));
            EXPECT_FALSE(a->LapaRedzama(a->PrecuGrupas));
            a->Lappuses->setCurrentWidget(a->Nodalas);
            a->treeNodalas->clearSelection();
            const QList<QTreeWidgetItem*> v = a->treeNodalas->findItems(
                QStringLiteral("Noliktava Rīga"), Qt::MatchContains | Qt::MatchRecursive);
            ASSERT_FALSE(v.isEmpty());
            v[0]->setSelected(true);
            d.press(QStringLiteral("btClose"));
        });
        klerks.on(h).press(QStringLiteral("btAtlasePavadzPrecuNorekins"));
    }
    // Presses "Atskaite" and reads the composite's preview.
    rep::Document skatit(TAtskPavadzimes* h) {
        rep::Document lapas;
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = p->document();
        });
        klerks.on(h).press(QStringLiteral("btPrintPavadzPrecuNorekins"));
        return lapas;
    }
    static void klikskis(QCheckBox* c) { c->click(); }

    testlib::WindowDriver klerks;
};

// The page as the clerk finds it: every kind and the summary ticked, the summary box not the clerk's to
// change, every command free, nothing clipped; the warehouse chosen, "Atskaite" previews the six reports
// in order, the summary closing at the warehouse's stock value.
TEST_F(PavPrNorLapaTests, ChosenWarehousePreviewsAllSixReports) {
    TAtskPavadzimes* h = Hubs();
    EXPECT_TRUE(h->Lappuses->isTabEnabled(h->Lappuses->indexOf(h->PavadzPrecNor)));
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    for (QCheckBox* c : {h->ChkSanemsana, h->ChkParvietosana, h->ChkAtgrPiegad, h->chkAtgrNoPirc,
                         h->ChkParcenosana, h->ChkIzrakstisana, h->ChkAtlikumi})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_FALSE(h->ChkAtlikumi->isEnabled());
    noliktavu(h);
    const rep::Document d = skatit(h);
    const QStringList virsraksti = textsOf(d, "QRSysData3");
    QStringList seciba;
    for (const QString& v : virsraksti)
        if (seciba.isEmpty() || seciba.last() != v) seciba << v;
    EXPECT_EQ(
        seciba,
        (QStringList{QStringLiteral("SAŅEMTĀS PAVADZĪMES 01.03.2024-31.03.2024"),
                     QStringLiteral("PĀRVIETOTO PREČU PAVADZĪMES 01.03.2024-31.03.2024"),
                     QStringLiteral("ATGRIEZTĀS PAVADZĪMES (KOPĀ) 01.03.2024-31.03.2024"),
                     QStringLiteral("PĀRCENOŠANAS PAVADZĪMES 01.03.2024-31.03.2024"),
                     QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES 01.03.2024-31.03.2024"),
                     QStringLiteral("PAVADZĪMJU PREČU NORĒĶINA SUMMĀRĀ ATSKAITE 01.03.2024-31.03.2024")}));
    EXPECT_EQ(textsOf(d, "NodaluAtlase").value(0), QStringLiteral("Noliktava Rīga"));
    const NorekinaSummas v = vertiba(noliktava());
    EXPECT_EQ(textsOf(d, "shBAtlPardArPVN"), QStringList{QString::asprintf("%.2f", v.PardArPVN)});
    EXPECT_EQ(textsOf(d, "shBAtlIepBezPVN"), QStringList{QString::asprintf("%.2f", v.IepBezPVN)});
    // a second preview shows the same figures, not doubled ones
    EXPECT_EQ(textsOf(skatit(h), "shBAtlIepBezPVN"), QStringList{QString::asprintf("%.2f", v.IepBezPVN)});
}

// Clearing any kind clears the summary, ticking all six again ticks it; the buyers' returns alone give one
// returns report of kind 2; without a department no transfer report is printed.
TEST_F(PavPrNorLapaTests, KindBoxesDecideTheReports) {
    TAtskPavadzimes* h = Hubs();
    for (QCheckBox* c : {h->ChkSanemsana, h->ChkParvietosana, h->ChkAtgrPiegad, h->chkAtgrNoPirc,
                         h->ChkParcenosana, h->ChkIzrakstisana}) {
        SCOPED_TRACE(c->objectName().toStdString());
        klikskis(c);
        EXPECT_FALSE(h->ChkAtlikumi->isChecked());
        klikskis(c);
        EXPECT_TRUE(h->ChkAtlikumi->isChecked());
    }
    for (QCheckBox* c : {h->ChkSanemsana, h->ChkAtgrPiegad, h->ChkParcenosana, h->ChkIzrakstisana})
        klikskis(c);
    rep::Document d = skatit(h);
    QStringList v = textsOf(d, "QRSysData3");
    v.removeDuplicates();
    EXPECT_EQ(v, QStringList{QStringLiteral("ATGRIEZTĀS PAVADZĪMES NO PIRCĒJIEM 01.03.2024-31.03.2024")});
    EXPECT_TRUE(textsOf(d, "NR_PAVADZ").contains(QStringLiteral("A-1")));
    EXPECT_FALSE(textsOf(d, "NR_PAVADZ").contains(QStringLiteral("R-1")));
}

// The invoices page: a start number that is no number starts at 1, the preview shows the invoices and the
// box then holds the number after the last one; the issued-invoices choice needs no start number.
TEST_F(PavPrNorLapaTests, InvoicesPageContinuesTheNumbering) {
    ProgrammasDrukasFormas().registret(QStringLiteral("PrRekinsNoPZ"),
                                       [](db::Connection& c) { return std::make_unique<TPrRekinsNoPZ>(c); });
    TAtskPavadzimes* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabRekPavadz);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    h->shRekSakNr->setText(QStringLiteral("nav"));
    rep::Document d;
    klerks.inDialog([&](testlib::Window& w) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(w.widget());
        ASSERT_TRUE(p);
        d = p->document();
    });
    klerks.on(h).press(QStringLiteral("btPrintRekiniParPZ"));
    const QStringList numuri = textsOf(d, "shRekNr");
    ASSERT_FALSE(numuri.isEmpty());
    EXPECT_EQ(numuri.first(), QStringLiteral("1"));
    EXPECT_EQ(h->shRekSakNr->text(), QString::number(numuri.size() + 1));
    // a number already given to another waybill is refused: told, nothing written, the number stays
    saglabat(
        QStringLiteral("INSERT INTO O_MAKSDOK (DATUMS, NUMURS, ISPAVADZ, SUMMA, FLAG) VALUES ('01.04.2024', "
                       "'%1', %2, 1, 'RF')")
            .arg(h->shRekSakNr->text())
            .arg(pzPecPerioda));
    const QString nr = h->shRekSakNr->text();
    const int ieraksti = db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_MAKSDOK"));
    klerks.clearShown();
    klerks.inDialog([&](testlib::Window&) {});
    klerks.on(h).press(QStringLiteral("btPrintRekiniParPZ"));
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(klerks.shown().first().startsWith(QStringLiteral("Rēķina numurs %1 jau izmantots").arg(nr)))
        << klerks.shown().first().toStdString();
    EXPECT_EQ(h->shRekSakNr->text(), nr);
    EXPECT_EQ(db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_MAKSDOK")), ieraksti);
    h->rdRekPavadzAtskForma->findChildren<QRadioButton*>().at(1)->click();
    EXPECT_FALSE(h->shRekSakNr->isEnabled());
    EXPECT_FALSE(h->chkRekPavadzAgenti->isEnabled());
}

} // namespace
