#include "tests/documents/atgriezsana/AtgrVide.h"

#include "common/data/RakstitajuTiesibas.h"
#include "common/output/VisionIeraksti.h"
#include "documents/atgriezsana/AtgrVision.h"
#include "documents/atgriezsana/AtgriezsanaForm.h"
#include "platform/ui/Actions.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QDir>

namespace {

// The hand-over of a return to VISION marks it sent: a user who may not change returns writes no
// file and no mark, and its command is grey; ADMIN hands it over.
class AtgrVisionTiesibas : public AtgrVide {
protected:
    void SetUp() override {
        AtgrVide::SetUp();
        testlib::useTestFont();
        h = atgr("V-1", QDate(2026, 3, 5));
        rinda(h, preceX, 2);
        commit();
    }
    void TearDown() override {
        delete Atgriezsana;
        AtgrVide::TearDown();
    }
    QTemporaryDir vision;
    testlib::WindowDriver klerks;
    int h = 0;
};

TEST_F(AtgrVisionTiesibas, AViewerHandsNoReturnOver) {
    // each run into a root of its own: a refused one leaves its folder unmade
    int n = 0;
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"VISION", RakstitajaVeids::Atgriezsana, Darbiba::Labot, [&](const Lietotajs& l) {
              const QString mape = VisionMape(vision.filePath(QStringLiteral("v%1").arg(++n)), {});
              try {
                  AtgrEksportsVISION(c(), l, h, mape);
              } catch (const TiesibuAtteikums&) {
                  EXPECT_FALSE(QDir(mape).exists()) << "files written before the refusal";
                  throw;
              }
          }}});
    // the user of the returns' right alone handed it over: unsent again for ADMIN's run
    izpildit("UPDATE O_ATGPAV SET FTP_STATUSS = 0 WHERE ISN = :H", {{"H", h}});
    commit();
    const AtgrVisionRezultats r =
        AtgrEksportsVISION(c(), d.LietotajaDati(), h, VisionMape(vision.path(), {}));
    EXPECT_EQ(r.kluda.nr, 0) << r.kluda.teksts.toStdString();
    EXPECT_EQ(r.faili.size(), 3);
    EXPECT_EQ(skaitlis("SELECT COALESCE(FTP_STATUSS, 0) FROM O_ATGPAV WHERE ISN = :H", {{"H", h}}), 1);
}

TEST_F(AtgrVisionTiesibas, TheHandOverIsGreyForAViewer) {
    testlib::katramLietotajam(d, c(), mape.path(), "16_TFFF", [&](const SesijasVide&, bool var) {
        TAtgriezsana* l = GetAtgriezsana(nullptr, d);
        testlib::showAndSettle(l);
        testlib::Window w = klerks.on(l);
        w.clickRow(w.findRow(QStringLiteral("V-1"), "grdO_ATGPAV"), "grdO_ATGPAV");
        QAction* a = l->findChild<QAction*>(QStringLiteral("EksportsVISION"));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isEnabled(), var);
        delete l;
    });
}

} // namespace
