/*
 * Drives the goods reports window the way a user would and checks the text of the previews it
 * opens. Each test first commits its own receipt of kefir, then opens the window from the menu,
 * sets the period, moves to one page and loops over that page's radio buttons. In every pass a
 * handler is registered before the print button is pressed, and it copies the previewed document
 * into a string that is checked afterwards. The rows, the dates and the expected texts depend on
 * each other, so change them together.
 */
#include "KlerkaFixture.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/RadioGroup.h"
#include "reports/atskzovade/AtskZovadeForm.h"

#include <QDateEdit>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Twelve kefirs received today into the central warehouse on waybill `nr`, with a certificate or
// none (0), at 0.95 with the third price 1.10.
void SanemtKefiru(db::Connection& c, const char* nr, int sertifikats) {
    // The key returned here ties the goods row below to its waybill, so the waybill has to be
    // inserted first.
    const int pv =
        db::scalar<int>(c,
                        QStringLiteral("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, NR_PAVADZ, DAT_PAVADZ, "
                                       "DAT_SANEM, NELEGALIZ) VALUES (2, 2, '%1', :D, :D, 'F') "
                                       "RETURNING ISN")
                            .arg(QString::fromLatin1(nr)),
                        {{"D", QDateTime(QDate::currentDate(), QTime(0, 0))}});
    db::Query q(c, QStringLiteral(
                       "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                       "PARD_CENA, CENA_PAP3, ISSERTIF) VALUES (:PV, 3, 12, 0.95, 0, 12, 1.35, 1.10, :S)"));
    // Zero is bound as an empty value instead of the number 0, so the row points at no
    // certificate.
    q.setParams({{"PV", pv}, {"S", sertifikats ? db::Value(sertifikats) : db::Value()}});
    q.exec();
}

} // namespace

// A new user on the demonstration firm: kefir received in the warehouse this month and sold from it;
// the goods card of the kefir for the current month in each of its four forms, chosen on the hub's
// card tab and previewed; the standard one saved as PDF.
TEST_F(KlerkaDiena, GoodsCardInEachFormForTheCurrentMonth) {
    const QDate sodien = QDate::currentDate();
    {
        db::SaveScope save(c());
        SanemtKefiru(c(), "KK-1", 0);
        const int pz =
            db::scalar<int>(c(),
                            "INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, NELEGALIZ) "
                            "VALUES (:D, 'KK-2', 5, 2, 'F') RETURNING ISN",
                            {{"D", QDateTime(sodien, QTime(0, 0))}});
        // The sale uses the same goods key 3, department 2 and purchase price 0.95 as the receipt;
        // 5 of the 12 received leave 7.
        db::Query(c(), QStringLiteral(
                           "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, "
                           "PIECENOJ) VALUES (%1, 3, 5, 1.35, 0.95, 12, 0)")
                           .arg(pz))
            .exec();
        save.commit();
    }
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    // Gives the first day of the month: on the 17th it adds 1 - 17 = -16 days, and on the 1st it
    // adds 0, making the period a single day.
    h->DatumsNo->setDate(sodien.addDays(1 - sodien.day()));
    h->DatumsLidz->setDate(sodien);
    h->Lappuses->setCurrentWidget(h->Kartina);
    QCoreApplication::processEvents();
    klerks.on(h).type(QStringLiteral("Zovade artikuls"), QStringLiteral("4750000000024"));
    EXPECT_EQ(klerks.shown(), QStringList());

    // The index is the position of the radio button clicked below. Entries 0 and 3 share a heading
    // and differ only in the row text looked for; entry 2 expects the receipt's third price, 1.10,
    // with five decimals.
    struct Forma {
        const char* virsraksts;
        const char* rinda; // a text of the card's row of the sale
    } const formas[] = {
        {"PREČU KARTIŅA", "Izrakst."},
        {"AKCIZĒTO PREČU KARTIŅA", "Izrakst."},
        {"PREČU KARTIŅAS 3. PAPILDCENĀS", "1.10000"},
        {"PREČU KARTIŅA", "KK-2"},
    };
    const QString pdf = tmp.file(QStringLiteral("kartina.pdf"));
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        h->rdAtskFormaKartima->findChildren<QRadioButton*>().at(k)->click();
        QCoreApplication::processEvents();
        // every form of the card can run now: nothing is disabled, nothing clipped
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
        // The file name has to be waiting before the print button is pressed, because saveAs runs
        // inside the preview handler.
        if (k == 0) klerks.chooseFile(pdf);
        QString lapas;
        // A failed ASSERT here leaves only the lambda, not the test; lapas then stays empty and
        // the text checks after the press fail too.
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
            p->resize(1000, 800);
            testlib::showAndSettle(p);
            EXPECT_EQ(testlib::clippedTexts(p), QStringList());
            if (k == 0) p->saveAs();
        });
        klerks.on(h).press(QStringLiteral("btPrintPrecuKartina"));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(formas[k].virsraksts))) << lapas.toStdString();
        EXPECT_TRUE(lapas.contains(QStringLiteral("Kefīrs 1 l"))) << lapas.toStdString();
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(formas[k].rinda))) << lapas.toStdString();
    }
    ASSERT_TRUE(QFile::exists(pdf)) << klerks.dialogsRun().join(", ").toStdString();
    QProcess p;
    // The final "-" sends the text to standard output, where it is read back; pdftotext must be
    // installed on the machine running the test.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished());
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(teksts.contains(QStringLiteral("Kefīrs 1 l"))) << teksts.toStdString();
    EXPECT_TRUE(teksts.contains(QStringLiteral("KK-2"))) << teksts.toStdString();
}

// The certificate page: the balances at today over every certificate, then the card of one certificate
// for the month, each chosen and previewed as a clerk does.
TEST_F(KlerkaDiena, CertificateBalancesAndCardFromTheHub) {
    const QDate sodien = QDate::currentDate();
    {
        db::SaveScope save(c());
        // The doubled quote is SQL escaping, so the stored name is Kef's 1, which also takes an
        // apostrophe through the search field and the report.
        const int sert =
            db::scalar<int>(c(), "INSERT INTO N_SERTIF (GNOS) VALUES ('Kef''s 1') RETURNING ISN");
        SanemtKefiru(c(), "KS-1", sert);
        save.commit();
    }
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    h->DatumsNo->setDate(sodien.addDays(1 - sodien.day()));
    h->DatumsLidz->setDate(sodien);
    h->SertDatumsNo->setDate(QDate(2000, 1, 1));
    h->SertDatumsLidz->setDate(QDate(2099, 12, 31));
    h->Lappuses->setCurrentWidget(h->SertPage);
    QCoreApplication::processEvents();
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        h->rdSertifAtskVeids->findChildren<QRadioButton*>().at(k)->click();
        QCoreApplication::processEvents();
        // Only the second form, the card, is for one certificate, so the name is entered after its
        // button is chosen.
        if (k == 1) h->edSertifikats->setText(QStringLiteral("Kef's 1"));
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
        QString lapas;
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
        });
        klerks.on(h).press(QStringLiteral("btSertifAtsk"));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_TRUE(lapas.contains(QStringLiteral("Kef's 1"))) << lapas.toStdString();
        // The certificate is new and nothing is sold under it, so its balance is the full 12
        // received; the card is recognised by the receipt's waybill number.
        EXPECT_TRUE(lapas.contains(k == 0 ? QStringLiteral("12.000") : QStringLiteral("KS-1")))
            << lapas.toStdString();
    }
}
