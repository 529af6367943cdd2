#include "GalvenaisFixture.h"
#include "common/data/Accessors.h"
#include "common/output/DrukasForma.h"
#include "platform/db/Query.h"
#include "platform/report/Preview.h"
#include "schema/tool/Schema.h"
#include <QFileInfo>

// As a new user on the demonstration database: the acts, sheets, comparison and English invoices, reached
// through the window list as the sales register reaches them, preview a waybill, save it as PDF and
// print it to a file printer.
TEST_F(GalvenaisLogsTest, ActsSheetsAndEnglishInvoicesPrintOnTheDemoDatabase) {
    schema::fillDemo(c());
    Forma();
    RegistretLogusZemakajiem();
    db::Query q(c(),
                QStringLiteral("SELECT FIRST 1 O_PAVOUT.ISN FROM O_PAVOUT WHERE EXISTS (SELECT 1 FROM "
                               "O_PRCOUT WHERE O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN) ORDER BY O_PAVOUT.ISN"));
    q.open();
    ASSERT_FALSE(q.eof());
    const int pz = q.field(u"ISN").asInt();
    q.close();
    QWidget owner;
    for (Window w : {Window::PrZornet_Lapinas, Window::PrIzrSalidzinajums, Window::PrNorakstAktsIzrakst,
                     Window::PrPienNodAktsYfrel, Window::PrKredit, Window::PrPienNodIzrKivmar,
                     Window::PrKomplektLapaYfrel, Window::PrTrelbon, Window::PrQelmo, Window::PrProforma}) {
        auto* f = dynamic_cast<TDrukasForma*>(OpenWindow(w, &owner));
        ASSERT_NE(f, nullptr) << WindowAccessorName(w).toStdString();
        SCOPED_TRACE(f->objectName().toStdString());
        f->setProperty("PavadzISN", pz);
        f->setProperty("PavadzISNSaraksts", QString::number(pz));
        f->setProperty("PavadzSaraksts", QStringLiteral("(%1) ").arg(pz));
        const QString pdf = tmp.file(f->objectName() + QStringLiteral(".pdf"));
        f->QuickRep1.printer.outputFile = tmp.file(f->objectName() + QStringLiteral("_druka.pdf"));
        int lapas = 0;
        rep::setPreviewRunner([&](rep::PreviewDialog& dlg) {
            lapas = dlg.pageCount();
            EXPECT_TRUE(dlg.saveTo(pdf));
            EXPECT_TRUE(dlg.printReport());
        });
        f->QuickRep1.preview();
        EXPECT_GE(lapas, 1);
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        EXPECT_GT(QFileInfo(f->QuickRep1.printer.outputFile).size(), 0);
    }
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.shown.join(QLatin1Char('\n')).toStdString();
    rep::setPreviewRunner([](rep::PreviewDialog&) {});
    SetWindowOpener(nullptr);
}
