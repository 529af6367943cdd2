#include "GalvenaisFixture.h"
#include "common/data/Accessors.h"
#include "common/output/DrukasFormasLogs.h"
#include "documents/izrakstisana/IzrakstDruka.h"
#include "documents/izrakstisana/IzrakstIezimetoDruka.h"
#include "platform/db/Query.h"
#include "platform/report/Preview.h"
#include "schema/tool/Schema.h"
#include <QFileInfo>
#include <set>

namespace {

// Previews the form, saves the preview as PDF and prints it to a file printer; `radit` shows it.
void adPriekskatsPdfDruka(TDrukasFormasLogs& f, const QString& pdf, const QString& druka,
                          const std::function<void()>& radit) {
    f.QuickRep1.printer.outputFile = druka;
    int lapas = 0;
    rep::setPreviewRunner([&](rep::PreviewDialog& dlg) {
        lapas = dlg.pageCount();
        EXPECT_TRUE(dlg.saveTo(pdf));
        EXPECT_TRUE(dlg.printReport());
    });
    radit();
    EXPECT_GE(lapas, 1);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_GT(QFileInfo(druka).size(), 0);
    rep::setPreviewRunner([](rep::PreviewDialog&) {});
}

} // namespace

// As a new user on the demonstration database: the acts, sheets, comparison and English invoices, reached
// through the window list as the sales register reaches them, preview a waybill, save it as PDF and
// print it to a file printer; so do the register's own print entries of the waybill, invoice, CMR,
// packing-list and declaration forms, each with its entry's values.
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
    for (Window w : {Window("PrNorakstAktsIzrakst"), Window("PrPienNodAktsYfrel"), Window("PrKredit"),
                     Window("PrPienNodIzrKivmar"), Window("PrKomplektLapaYfrel"), Window("PrTrelbon"),
                     Window("PrQelmo"), Window("PrProforma")}) {
        auto* f = dynamic_cast<TDrukasFormasLogs*>(OpenWindow(w, &owner));
        ASSERT_NE(f, nullptr) << WindowAccessorName(w).toStdString();
        SCOPED_TRACE(f->objectName().toStdString());
        f->setProperty("PavadzISN", pz);
        adPriekskatsPdfDruka(*f, tmp.file(f->objectName() + QStringLiteral(".pdf")),
                             tmp.file(f->objectName() + QStringLiteral("_druka.pdf")),
                             [f] { f->QuickRep1.preview(); });
    }
    // the sheets and the comparison of the marked waybills, as their register entries hand them over
    using IezimetoDruka = QWidget* (*)(const std::vector<qint64>&, QWidget*);
    for (const auto& [w, drukat] :
         {std::pair<Window, IezimetoDruka>{Window("PrZornet_Lapinas"), &IzrDrukatLapinas},
          {Window("PrIzrSalidzinajums"), &IzrDrukatSalidzinajumu}}) {
        auto* f = dynamic_cast<TDrukasFormasLogs*>(OpenWindow(w, &owner));
        ASSERT_NE(f, nullptr) << WindowAccessorName(w).toStdString();
        SCOPED_TRACE(f->objectName().toStdString());
        adPriekskatsPdfDruka(*f, tmp.file(f->objectName() + QStringLiteral(".pdf")),
                             tmp.file(f->objectName() + QStringLiteral("_druka.pdf")),
                             [&, drukat = drukat] { EXPECT_EQ(drukat({pz}, &owner), f); });
    }

    const std::set<Window> ierakstuLogi = {Window("PrPumrik"),
                                           Window("PrAtliktMaks"),
                                           Window("PrIzrakstGarPlat"),
                                           Window("PrBistamaKrava"),
                                           Window("PrPasutRekLigumsForm"),
                                           Window("PrRekIepGrupa"),
                                           Window("PrCMRHarnol"),
                                           Window("PrCMRBrizane"),
                                           Window("PrInvQuostel"),
                                           Window("PrInvoiceFendrik"),
                                           Window("PrInvoiceFendrikArRekvizitiem"),
                                           Window("PrInvAngliskiGalvetra"),
                                           Window("PrPackList"),
                                           Window("PrPackListMuitaskods"),
                                           Window("PrPackListLatviski"),
                                           Window("PrInvAngliski"),
                                           Window("PrInvoice2"),
                                           Window("PrInvoiceNVS"),
                                           Window("PrPrecuSpecifikNVS")};
    IzrDrukasStavoklis st;
    st.pavadzime = pz;
    st.lietotajs = st.ievaditajs = QStringLiteral("ADMIN");
    std::set<Window> parbauditie;
    int n = 0;
    for (const IzrDrukasIeraksts& e : IzrDrukasIeraksti()) {
        if (!e.logs || !ierakstuLogi.count(*e.logs)) continue;
        SCOPED_TRACE(e.teksts);
        auto* f = dynamic_cast<TDrukasFormasLogs*>(OpenWindow(*e.logs, &owner));
        ASSERT_NE(f, nullptr);
        const QString vards = f->objectName() + QString::number(++n);
        adPriekskatsPdfDruka(*f, tmp.file(vards + QStringLiteral(".pdf")),
                             tmp.file(vards + QStringLiteral("_druka.pdf")),
                             [&] { EXPECT_EQ(IzrDrukat(e, st, &owner), f); });
        parbauditie.insert(*e.logs);
    }
    EXPECT_EQ(parbauditie, ierakstuLogi);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.shown.join(QLatin1Char('\n')).toStdString();
    SetWindowOpener(nullptr);
}
