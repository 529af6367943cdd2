/*
 * Runs ten printed forms through the same path a user takes: preview, save as PDF, print. One
 * waybill and one connection serve them all, and a replaceable preview runner stands in for the
 * dialog, so each form's output can be checked without a window.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrIzrSalidzinajumsForm.h"
#include "documents/izrakstisana/druka/PrKomplektLapaYfrelForm.h"
#include "documents/izrakstisana/druka/PrKreditForm.h"
#include "documents/izrakstisana/druka/PrNorakstAktsIzrakstForm.h"
#include "documents/izrakstisana/druka/PrPienNodAktsYfrelForm.h"
#include "documents/izrakstisana/druka/PrPienNodIzrKivmarForm.h"
#include "documents/izrakstisana/druka/PrProformaForm.h"
#include "documents/izrakstisana/druka/PrQelmoForm.h"
#include "documents/izrakstisana/druka/PrTrelbonForm.h"
#include "documents/izrakstisana/druka/PrZornet_LapinasForm.h"
#include "platform/report/Preview.h"

#include <QFileInfo>
#include <memory>

namespace {

class DrukasFormasIVTests : public IzrPavTests {
protected:
    void TearDown() override {
        // The runner is shared by the whole test program, and the one set in the test refers to
        // that test's local variables. Replacing it here keeps a later preview from calling it
        // after those are gone.
        rep::setPreviewRunner([](rep::PreviewDialog&) {});
    }
};

// Each form as the register shows it: its preview opens with pages, saves a PDF file and prints to a file
// printer, each a full run of its own on a fresh database.
TEST_F(DrukasFormasIVTests, EachFormPreviewsSavesAsPdfAndPrintsToFile) {
    const qint64 pz = parasta();
    const QString isn = QString::number(pz);
    std::vector<std::unique_ptr<TIzrDrukasForma>> formas;
    formas.emplace_back(new TPrNorakstAktsIzrakst(z.conn()));
    formas.emplace_back(new TPrPienNodAktsYfrel(z.conn()));
    formas.emplace_back(new TPrKredit(z.conn()));
    formas.emplace_back(new TPrPienNodIzrKivmar(z.conn()));
    formas.emplace_back(new TPrKomplektLapaYfrel(z.conn()));
    formas.emplace_back(new TPrProforma(z.conn()));
    formas.emplace_back(new TPrTrelbon(z.conn()));
    formas.emplace_back(new TPrQelmo(z.conn()));
    formas.emplace_back(new TPrZornet_Lapinas(z.conn()));
    formas.emplace_back(new TPrIzrSalidzinajums(z.conn()));
    for (const auto& f : formas) {
        const QString nos = f->FormasVards();
        SCOPED_TRACE(nos.toStdString());
        // Each form is given the same choice in three shapes, so one loop fits them all: for key 7
        // these are the number 7, the text "7" and the text "(7) ".
        f->UzstaditParametru(QStringLiteral("PavadzISN"), int(pz));
        f->UzstaditParametru(QStringLiteral("PavadzISNSaraksts"), isn);
        f->UzstaditParametru(QStringLiteral("PavadzSaraksts"),
                             QStringLiteral("(") + isn + QStringLiteral(") "));
        const QString pdf = dir.path() + QLatin1Char('/') + nos + QStringLiteral(".pdf");
        const QString druka = dir.path() + QLatin1Char('/') + nos + QStringLiteral("_druka.pdf");
        // Printing goes to a file with a name of its own, so the two size checks below prove two
        // separate outputs. It is set before the preview because printReport runs inside it.
        f->QuickRep1.printer.outputFile = druka;
        // Starting at 0 makes the page check fail if the preview never calls the runner.
        int lapas = 0;
        rep::setPreviewRunner([&](rep::PreviewDialog& dlg) {
            lapas = dlg.pageCount();
            EXPECT_TRUE(dlg.saveTo(pdf));
            EXPECT_TRUE(dlg.printReport());
        });
        f->QuickRep1.preview();
        EXPECT_GE(lapas, 1);
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        EXPECT_GT(QFileInfo(druka).size(), 0);
        EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
