#include "GalvenaisFixture.h"
#include "common/data/Accessors.h"
#include "common/output/DrukasFormas.h"
#include "documents/izrakstisana/izdrukas/IzrakstDruka.h"
#include "documents/izrakstisana/izdrukas/IzrakstIezimetoDruka.h"
#include "platform/db/Query.h"
#include "platform/report/Preview.h"
#include "schema/tool/Schema.h"
#include <QFileInfo>
#include <set>

namespace {

// Makes the forms of that name print to the file printer `druka` while the check runs.
class AdDrukaFaila {
public:
    AdDrukaFaila(const QString& forma, const QString& druka)
        : m_forma(forma), m_veidot(*ProgrammasDrukasFormas().atrast(forma)) {
        ProgrammasDrukasFormas().registret(forma, [veidot = m_veidot, druka](db::Connection& c) {
            std::unique_ptr<TDrukasForma> f = veidot(c);
            f->QuickRep1.printer.outputFile = druka;
            return f;
        });
    }
    ~AdDrukaFaila() { ProgrammasDrukasFormas().registret(m_forma, m_veidot); }

private:
    QString m_forma;
    DrukasFormasVeidotajs m_veidot;
};

// The form made by its name previews, the preview is saved as PDF and printed to a file printer;
// `radit` shows it.
void adPriekskatsPdfDruka(const QString& forma, const QString& pdf, const QString& druka,
                          const std::function<void()>& radit) {
    ASSERT_NE(ProgrammasDrukasFormas().atrast(forma), nullptr) << forma.toStdString();
    const AdDrukaFaila faila(forma, druka);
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

// As a new user on the demonstration database: the acts, sheets, comparison and English invoices, made
// by name as the sales register makes them, preview a waybill, save it as PDF and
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
    for (const char* vards : {"PrNorakstAktsIzrakst", "PrPienNodAktsYfrel", "PrKredit", "PrPienNodIzrKivmar",
                              "PrKomplektLapaYfrel", "PrTrelbon", "PrQelmo", "PrProforma"}) {
        const QString w = QString::fromLatin1(vards);
        SCOPED_TRACE(vards);
        adPriekskatsPdfDruka(w, tmp.file(w + QStringLiteral(".pdf")),
                             tmp.file(w + QStringLiteral("_druka.pdf")), [&] {
                                 const std::unique_ptr<TDrukasForma> f = RaditDrukasFormu(w, c());
                                 f->UzstaditParametru(QStringLiteral("PavadzISN"), pz);
                                 f->QuickRep1.preview();
                             });
    }
    // the sheets and the comparison of the marked waybills, as their register entries hand them over
    using IezimetoDruka = bool (*)(const std::vector<qint64>&, db::Connection&, QWidget*);
    for (const auto& [w, drukat] :
         {std::pair<QString, IezimetoDruka>{QStringLiteral("PrZornet_Lapinas"), &IzrDrukatLapinas},
          {QStringLiteral("PrIzrSalidzinajums"), &IzrDrukatSalidzinajumu}}) {
        SCOPED_TRACE(w.toStdString());
        adPriekskatsPdfDruka(w, tmp.file(w + QStringLiteral(".pdf")),
                             tmp.file(w + QStringLiteral("_druka.pdf")),
                             [&, drukat = drukat] { EXPECT_TRUE(drukat({pz}, c(), &owner)); });
    }

    const std::set<QString> ierakstuLogi = {QStringLiteral("PrPumrik"),
                                            QStringLiteral("PrAtliktMaks"),
                                            QStringLiteral("PrIzrakstGarPlat"),
                                            QStringLiteral("PrBistamaKrava"),
                                            QStringLiteral("PrPasutRekLigumsForm"),
                                            QStringLiteral("PrRekIepGrupa"),
                                            QStringLiteral("PrCMRHarnol"),
                                            QStringLiteral("PrCMRBrizane"),
                                            QStringLiteral("PrInvQuostel"),
                                            QStringLiteral("PrInvoiceFendrik"),
                                            QStringLiteral("PrInvoiceFendrikArRekvizitiem"),
                                            QStringLiteral("PrInvAngliskiGalvetra"),
                                            QStringLiteral("PrPackList"),
                                            QStringLiteral("PrPackListMuitaskods"),
                                            QStringLiteral("PrPackListLatviski"),
                                            QStringLiteral("PrInvAngliski"),
                                            QStringLiteral("PrInvoice2"),
                                            QStringLiteral("PrInvoiceNVS"),
                                            QStringLiteral("PrPrecuSpecifikNVS")};
    IzrDrukasStavoklis st;
    st.pavadzime = pz;
    st.lietotajs = st.ievaditajs = QStringLiteral("ADMIN");
    st.sesija = &z->dati;
    std::set<QString> parbauditie;
    int n = 0;
    for (const IzrDrukasIeraksts& e : IzrDrukasIeraksti()) {
        if (!e.forma || !ierakstuLogi.count(*e.forma)) continue;
        SCOPED_TRACE(e.teksts);
        const QString vards = *e.forma + QString::number(++n);
        adPriekskatsPdfDruka(*e.forma, tmp.file(vards + QStringLiteral(".pdf")),
                             tmp.file(vards + QStringLiteral("_druka.pdf")),
                             [&] { EXPECT_TRUE(IzrDrukat(e, st, c(), &owner)); });
        parbauditie.insert(*e.forma);
    }
    EXPECT_EQ(parbauditie, ierakstuLogi);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.shown.join(QLatin1Char('\n')).toStdString();
    SetWindowOpener(nullptr);
}
