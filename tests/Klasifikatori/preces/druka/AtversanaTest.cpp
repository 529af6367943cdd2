/*
 * Runs the goods reports through the functions that open them and checks the finished document
 * without showing a preview. SetUp registers the print windows and installs a preview runner that
 * copies each dialog's document into doc; the tests call an opener and read named elements back
 * through teksts(). Since doc holds just the latest preview, its texts have to be read before the
 * next opener runs.
 */
#include "Klasifikatori/preces/PrecesAtskaites.h"
#include "Klasifikatori/preces/PrecesKartinasAtversana.h"
#include "Klasifikatori/preces/druka/PrKlasifAtskaites.h"
#include "Klasifikatori/preces/druka/PrecesDrukaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "dialogs/DatumaIzveleForm.h"
#include "platform/report/Preview.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tree.h"
#include "tests/testlib/DrukasFixture.h"
#include <QDateEdit>

namespace {

// The goods window, the picker and the documents reach the reports by name, as the application does.
class AtversanaTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        LoguRegistrs logi;
        RegistretPrecuDrukasLogus(logi);
        rep::setPreviewRunner([this](rep::PreviewDialog& dlg) { doc = dlg.document(); });
    }
    void TearDown() override {
        // The runner captures this, so it is taken out before the fixture is destroyed; a later
        // preview would otherwise write into a dead object.
        rep::setPreviewRunner({});
        DrukasTests::TearDown();
    }
    QString teksts(const char* el) { return textsOf(doc, QString::fromLatin1(el)).join('|'); }
    rep::Document doc;
};

TEST_F(AtversanaTests, StockCardGetsPeriodTitleNamesAndKeys) {
    ASSERT_TRUE(
        AtvertPrecesKartinu(nullptr, z.dati, int(udens), int(nodala), QDate(2024, 3, 1), QDate(2024, 3, 31)));
    EXPECT_EQ(teksts("QRSysData3"), QStringLiteral("PREČU KARTIŅA 01.03.2024-31.03.2024"));
    EXPECT_EQ(teksts("NodaluAtlase"), QStringLiteral("Noliktava Rīga"));
    EXPECT_EQ(teksts("PrecuAtlase"), QStringLiteral("Ūdens 0,5 l"));
}

TEST_F(AtversanaTests, ClassifierReportsGetTheirModeTreeAndPeriod) {
    ASSERT_TRUE(AtvertKlasifAtskaiti(nullptr, z.dati, DrukasFormasVards("PrKlasifTara"), "Rezims", 2));
    EXPECT_EQ(teksts("QRSysData3"), QStringLiteral("SVERAMĀS ZOVADE"));

    // the tree's nodes in index order, each parent before its children
    const qint64 a = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('A') RETURNING ISN");
    const qint64 b = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('B') RETURNING ISN");
    exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 WHERE ISN = %2").arg(a).arg(udens));
    exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 WHERE ISN = %2").arg(b).arg(maize));
    ui::Tree koks;
    auto* virs = new QTreeWidgetItem(&koks, {QStringLiteral("Grupa B")});
    virs->setData(0, ui::Tree::KeyRole, b);
    auto* berns = new QTreeWidgetItem(virs, {QStringLiteral("Grupa A")});
    berns->setData(0, ui::Tree::KeyRole, a);
    ASSERT_TRUE(AtvertGrupasArPrecem(nullptr, z.dati, &koks));
    EXPECT_EQ(teksts("QRDBText3"), QStringLiteral("Grupa B|Grupa A"));
    // Bread (M-1) was put in group B and water (A-1) in group A, so the goods follow the tree and
    // not the order of the articles.
    EXPECT_EQ(teksts("QRDBText1"), QStringLiteral("M-1|A-1"));

    // the period dialog first: its dates, however it was closed
    ui::ScriptedModal modal;
    // The cast is to a reference, so any other dialog arriving first throws std::bad_cast and
    // fails the test.
    modal.answers.push_back([](QDialog& d) {
        auto& p = dynamic_cast<TDatumaIzvele&>(d);
        p.DatumsNo->setDate(QDate(2024, 2, 1));
        p.DatumsLidz->setDate(QDate(2024, 2, 29));
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(AtvertIzmainuAtskaiti(nullptr, z.dati));
    EXPECT_EQ(teksts("QRSysData3"),
              QStringLiteral("IZDARĪTĀS IZMAIŅAS PREČU SARAKSTĀ 01.02.2024-29.02.2024"));
}

} // namespace
