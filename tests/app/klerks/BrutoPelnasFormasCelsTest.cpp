#include "KlerkaFixture.h"
#include "common/output/AtskaitesForma.h"
#include "common/output/DrukasFormas.h"
#include "common/output/Excelexport.h"
#include "platform/report/Preview.h"
#include "reports/grossprofit/PrBruttoPelnaForm.h"

#include <QProcess>

namespace {

// Opens the form's preview as the hub does, at the size a screen gives it, checks that no text is
// clipped and, with a file chosen, saves it; the pages as the preview showed them.
QString skatit(testlib::WindowDriver& klerks, TAtskaitesForma* f, QWidget* galvenais, bool saglabat = false) {
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
        p->resize(1000, 800);
        testlib::showAndSettle(p);
        EXPECT_EQ(testlib::clippedTexts(p), QStringList());
        if (saglabat) p->saveAs();
    });
    f->Skatit(galvenais);
    return lapas;
}

} // namespace

// A new user on the demonstration firm: milk and butter from their dairy sold to the café this
// month and one butter returned; the gross profit by suppliers with the returns, reached by name
// as the goods reports hub reaches it, previewed and saved as PDF; then the one with VAT.
TEST_F(KlerkaDiena, GrossProfitBySuppliersWithReturnsSavedAsPdf) {
    const QDateTime sodien(QDate::currentDate(), QTime(0, 0));
    {
        db::SaveScope save(c());
        db::Query(c(), "UPDATE N_KLPREC SET ISPRKLIENT = 2 WHERE ISN IN (2, 5)").exec();
        const int pz = db::scalar<int>(c(),
                                       "INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) "
                                       "VALUES (:D, 'BP-1', 5, 2) RETURNING ISN",
                                       {{"D", sodien}});
        db::Query l(c(),
                    "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, PIECENOJ) "
                    "VALUES (:PZ, :P, :D, :C, :I, :N, 0)");
        for (const auto& [prece, daudz, cena, iep, pvn] :
             {std::tuple{2, 10.0, 1.19, 0.82, 12}, std::tuple{5, 4.0, 2.89, 2.10, 21}}) {
            l.setParams({{"PZ", pz}, {"P", prece}, {"D", daudz}, {"C", cena}, {"I", iep}, {"N", pvn}});
            l.exec();
        }
        const int atg =
            db::scalar<int>(c(),
                            "INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT) "
                            "VALUES (:D, 'BA-1', 5, 2, 2) RETURNING ISN",
                            {{"D", sodien}});
        db::Query(c(), QStringLiteral(
                           "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS) "
                           "VALUES (%1, 5, 1, 2.89, 2.10, 21)")
                           .arg(atg))
            .exec();
        save.commit();
    }
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    TMainForm& m = Galvenais();
    const std::unique_ptr<TDrukasForma> forma = RaditDrukasFormu(DrukasFormasVards("PrBruttoPelna"), c());
    auto* f = dynamic_cast<TPrBruttoPelna*>(forma.get());
    ASSERT_TRUE(f);
    f->UzstaditPeriodu(QDate::currentDate().addDays(1 - QDate::currentDate().day()), QDate::currentDate());
    f->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 5);
    f->UzstaditOpciju(QStringLiteral("ArAtgriesanu"), true);
    f->UzstaditKartosanu(1);
    f->UzstaditAtlasesTekstu(QStringLiteral("shIepCenaTXT"), QStringLiteral("Iepirkuma cenu"));
    f->UzstaditVirsrakstu(QStringLiteral("PREČU BRUTTO PEĻŅA"));

    const QString pdf = tmp.file(QStringLiteral("bruto.pdf"));
    klerks.chooseFile(pdf);
    skatit(klerks, f, &m, true);
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('|').toStdString();
    ASSERT_TRUE(QFile::exists(pdf)) << klerks.dialogsRun().join(", ").toStdString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    // butter: 4 sold for 11.56, 1 returned for 2.89: 3 for 8.67 at cost 6.30
    for (const char* t : {"PREČU BRUTTO PEĻŅA", "SIA Piena Ceļš", "Sviests 82% 200 g", "8.670", "6.300",
                          "Kopā grupai / piegādātājam / Pircējam", "Atgriešana samazina realizāciju"})
        EXPECT_TRUE(teksts.contains(QString::fromUtf8(t))) << t << "\n" << teksts.toStdString();
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("BrutoPelna.XLSX"))));

    // the same sales with VAT
    const std::unique_ptr<TDrukasForma> pvnForma =
        RaditDrukasFormu(DrukasFormasVards("PrBruttoPelnaArPVN"), c());
    auto* pvn = dynamic_cast<TAtskaitesForma*>(pvnForma.get());
    ASSERT_TRUE(pvn);
    pvn->UzstaditPeriodu(QDate::currentDate().addDays(1 - QDate::currentDate().day()), QDate::currentDate());
    pvn->UzstaditVirsrakstu(QStringLiteral("PREČU BRUTTO PEĻŅA AR PVN"));
    const QString lapas = skatit(klerks, pvn, &m);
    // 10 milk at 1.19 with 12 % VAT: 13.328
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"13.328\""))) << lapas.toStdString();
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// The other gross-profit forms reached by name on the demonstration firm, each run to its preview
// for this month: no clipped text on the preview, the form's figures on its pages.
TEST_F(KlerkaDiena, GrossProfitFormsOpenByNameAndPreview) {
    const QDateTime sodien(QDate::currentDate(), QTime(0, 0));
    {
        db::SaveScope save(c());
        const int pz = db::scalar<int>(c(),
                                       "INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) "
                                       "VALUES (:D, 'BP-2', 5, 2) RETURNING ISN",
                                       {{"D", sodien}});
        db::Query(c(), QStringLiteral(
                           "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, "
                           "PIECENOJ) VALUES (%1, 6, 3, 1.79, 1.20, 12, 0)")
                           .arg(pz))
            .exec();
        // and the bread received today from its bakery
        const int pv =
            db::scalar<int>(c(),
                            "INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, DAT_SANEM) "
                            "VALUES (2, 3, 'BS-1', :D, :D) RETURNING ISN",
                            {{"D", sodien}});
        db::Query(c(),
                  QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                                 "PARD_CENA) VALUES (%1, 6, 20, 1.20, 0, 12, 1.79)")
                      .arg(pv))
            .exec();
        save.commit();
    }
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    TMainForm& m = Galvenais();
    const struct {
        DrukasFormasVards logs;
        const char* sagaidits;
    } formas[] = {
        {DrukasFormasVards("PrBruttoPelnaStrukturv"), "Kopā Kafejnīca Rīts"},
        {DrukasFormasVards("PrUzcenojums"), "Rudzu maize 800 g"},
        {DrukasFormasVards("PrGrupuSummasPaMenesiem"), "Kopā: "},
        {DrukasFormasVards("PrGrupuSummasPaNodalam"), "Kopā: "},
    };
    for (const auto& a : formas) {
        const std::unique_ptr<TDrukasForma> forma = RaditDrukasFormu(a.logs, c());
        auto* f = dynamic_cast<TAtskaitesForma*>(forma.get());
        ASSERT_TRUE(f) << a.logs.toStdString();
        f->UzstaditPeriodu(QDate::currentDate().addDays(1 - QDate::currentDate().day()),
                           QDate::currentDate());
        f->UzstaditVirsrakstu(QStringLiteral("IEPIRKTO PREČU PIECENOJUMI"));
        const QString lapas = skatit(klerks, f, &m);
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(a.sagaidits)))
            << a.logs.toStdString() << lapas.toStdString();
        EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('|').toStdString();
    }
    DokumentuIzvade::AtskaisuKatalogs.clear();
}
