// The finance system's export window writes the exported marks (and the Jumis export locks the
// waybills): every such run asks the export's own right, and its command is grey for whom it refuses.
#include "SorveltFixture.h"

#include "exchange/gramatvediba/Exp1CEksports.h"
#include "exchange/gramatvediba/ExpQuivoDati.h"
#include "exchange/gramatvediba/ExpQuivoForm.h"
#include "exchange/gramatvediba/GralsEksports.h"
#include "exchange/gramatvediba/HorizonEksports.h"
#include "exchange/gramatvediba/JumisEksports.h"
#include "exchange/gramatvediba/ZalktisEksports.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/WindowDriver.h"
#include <QCheckBox>
#include <QPushButton>

namespace {
// Takes the messages a Horizon run must be given somewhere to send and drops them. The test asks
// only whether the run was refused, so a service that can't be reached may complain here unheard.
struct KlusasZinas : IHorizonZinas {
    void Zina(const QString&) override {}
    void Kluda(const QString&, const QString&) override {}
};
} // namespace

TEST_F(SorveltTests, TheMarksRunsAskTheFinanceExportsRight) {
    // The starting state must hold marks: documents are made, exported once and committed, and the
    // assertion stops the test if none got marked, since clearing nothing would prove nothing.
    VisiDokumenti();
    Eksportet(Darbs(false));
    c().shared().commitRetaining();
    ASSERT_GT(Atzimes("O_PAVADZ"), 0);
    QuivoVeidi visi;
    visi.sanemsana = visi.apmaksa = visi.izrakstisana = visi.atgriesana = visi.parvietosana = true;
    HorizonPieeja nav;
    // Nothing is expected to answer on this local port, and the wait is one second. A permitted
    // withdrawal therefore ends soon with a message to zinas, not an exception, and can't be
    // mistaken for a refusal.
    nav.adrese = QStringLiteral("http://127.0.0.1:1/rest/");
    nav.sekundes = 1;
    KlusasZinas zinas;
    JumisDarbs jumis;
    jumis.no = QDate(2026, 3, 1);
    jumis.lidz = QDate(2026, 3, 31);
    jumis.cels = tmp.file(QStringLiteral("Tilde.xml"));
    jumis.sanemsana = jumis.izrakstisana = true;
    jumis.bloket = true;
    jumis.sodien = QDate(2026, 3, 31);
    ZalktisDarbs zalktis;
    // The later jobs copy their period from jumis, so the exports work on the same March 2026
    // waybills and a changed date stays in step.
    zalktis.no = jumis.no;
    zalktis.lidz = jumis.lidz;
    zalktis.cels = tmp.file(QStringLiteral("Zalktis.xml"));
    zalktis.sanemsana = zalktis.izrakstisana = zalktis.apmaksas = zalktis.atgriesana = zalktis.parvietosana =
        true;
    Exp1CDarbs vienC;
    vienC.no = jumis.no;
    vienC.lidz = jumis.lidz;
    vienC.cels = tmp.file(QStringLiteral("1C.xml"));
    vienC.sanemsana = vienC.izrakstisana = vienC.atgriesana = true;
    GralsDarbs grals;
    grals.no = jumis.no;
    grals.lidz = jumis.lidz;
    // For this export the path is a folder and must exist beforehand: a missing one raises
    // core::Error, which would hide the answer about the right.
    grals.cels = tmp.file(QStringLiteral("grals"));
    ASSERT_TRUE(QDir().mkpath(grals.cels));
    grals.sanemsana = grals.izrakstisana = true;
    // the marks of the first export cleared, so each export below has documents to mark
    DzestEksportaPazimes(c(), testlib::administrators(), jumis.no, jumis.lidz, QuivoAtlase(), visi);
    c().shared().commitRetaining();
    using V = RakstitajaVeids;
    // Each case must pass on the user it is handed, l, and let TiesibuAtteikums escape. Calling
    // with administrators() inside a case would test nothing. The jobs are captured by reference
    // and outlive the call.
    testlib::atteiktasRakstisanas(
        c(), testlib::administrators(),
        {{"the marks cleared", V::Horizon, Darbiba::Labot,
          [&](const Lietotajs& l) {
              DzestEksportaPazimes(c(), l, QDate(2026, 3, 1), QDate(2026, 3, 31), QuivoAtlase(), visi);
          }},
         {"the Horizon export withdrawn", V::Horizon, Darbiba::Labot,
          [&](const Lietotajs& l) {
              ui::RecordingProgress p;
              DzestHorizonEksportu(c(), l, nav, QDate(2026, 3, 1), QDate(2026, 3, 31), true, true, zinas, p);
          }},
         {"the Jumis export", V::Horizon, Darbiba::Labot,
          [&](const Lietotajs& l) {
              ui::RecordingProgress p;
              EksportetUzJumis(c(), l, jumis, p);
          }},
         {"the workbook export", V::Horizon, Darbiba::Labot,
          [&](const Lietotajs& l) {
              ui::RecordingProgress p;
              EksportetUzSorvelt(c(), l, Darbs(false), p, pasts);
          }},
         {"the Zalktis export", V::Horizon, Darbiba::Labot,
          [&](const Lietotajs& l) {
              ui::RecordingProgress p;
              EksportetUzZalkti(c(), l, zalktis, p);
          }},
         {"the 1C export", V::Horizon, Darbiba::Labot,
          [&](const Lietotajs& l) {
              ui::RecordingProgress p;
              EksportetUz1C(c(), l, vienC, p);
          }},
         // a file of the firm's waybills, though it marks nothing: nothing of it is written either
         {"the Grāls export", V::Horizon, Darbiba::Labot, [&](const Lietotajs& l) {
              ui::RecordingProgress p;
              const QString fails = grals.cels + QStringLiteral("/Grals.xml");
              // Removed first so that both checks below speak of this call alone: a file left by
              // an earlier call would pass for a written one, or make a clean refusal look like a
              // failure.
              QFile::remove(fails);
              try {
                  EksportetUzGralu(c(), l, grals, p);
              } catch (const TiesibuAtteikums&) {
                  EXPECT_FALSE(QFile::exists(fails)) << "a refused run wrote its file";
                  // Passed on after the check; swallowed here, the refusal would run into the
                  // expectation below that the file exists.
                  throw;
              }
              EXPECT_TRUE(QFile::exists(fails));
          }}});
    // ADMIN clears the period's marks
    const int pirms = Atzimes("O_PAVADZ");
    EXPECT_FALSE(DzestEksportaPazimes(c(), testlib::administrators(), QDate(2026, 3, 1), QDate(2026, 3, 31),
                                      QuivoAtlase(), visi)
                     .isEmpty());
    // Fewer marks, not none, is what is asked. It also proves that the permitted runs marked
    // something: with pirms at 0 the count could not fall and this would fail.
    EXPECT_LT(Atzimes("O_PAVADZ"), pirms);
}

TEST_F(SorveltTests, TheMarksCommandsAreGreyForAViewer) {
    testlib::katramLietotajam(c(), tmp.path(), "33_TFFF", [&](const SesijasVide& v, bool var) {
        // The window gets a function that returns the session; it captures v by value, so it
        // doesn't lean on the caller's reference.
        TExpQuivo w(nullptr, [v] { return v; });
        testlib::showAndSettle(&w);
        // Ticked before the check, so a grey button can't be put down to nothing being chosen.
        w.chkHorizonSanem->setChecked(true);
        w.chkQuivoSanemsana->setChecked(true);
        // One loop holds every button to the same expected state, var, and the object name in the
        // message tells which one differs.
        for (QPushButton* b : {w.btdzestExpPazimi, w.btTildeExp, w.btDelHorizonExport, w.btQUIVO,
                               w.btZalktisExport, w.bt1CExports, w.btLursoftXMLExport})
            EXPECT_EQ(b->isEnabled(), var) << b->objectName().toStdString();
        w.close();
    });
}
