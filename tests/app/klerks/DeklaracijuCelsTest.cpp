#include "AtskaisuHubaCels.h"
#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Query.h"
#include "reports/waybills/AtskPavadzimesForm.h"

#include <QFile>
#include <QTabWidget>

// ADMIN on the demonstration firm, with the survey host set, opens the waybill reports from the menu,
// turns to the Intrastat page, chooses the central warehouse in its selection and previews the arrivals
// declaration 1A for a month: its sheets, then its title page, and the survey file in the report folder.
TEST_F(KlerkaDiena, IntrastatArrivalsForAMonth) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    {
        db::SaveScope save(c());
        db::Query(c(), QStringLiteral("UPDATE N_ISI2 SET INTRASTAT_HOSTS = 'aptauja.example.lv'")).exec();
        save.commit();
    }
    auto* h =
        Atvert<TAtskPavadzimes>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par pavadzīmēm")});
    ASSERT_TRUE(h);
    ASSERT_TRUE(h->Lappuses->isTabEnabled(h->Lappuses->indexOf(h->TabSheet1)));
    h->Lappuses->setCurrentWidget(h->TabSheet1);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    EXPECT_EQ(h->rdIntrastat->itemIndex(), 0);
    centralaNoliktava(klerks, h, QStringLiteral("btAtlaseIntrastat"));

    QString lapas, titullapa;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
    });
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        titullapa = rep::dump(p->document());
    });
    klerks.on(h).press(QStringLiteral("btPrintIntrastat"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"PAPILDLAPA\""))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("INTRASTAT IEVEDUMS 1A par laika periodu 01.01.2026-31.01.2026")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"2026.01\""))) << lapas.toStdString();
    EXPECT_TRUE(titullapa.contains(QStringLiteral("Kopējais aizpildīto rindu skaits pārskata veidlapā ")))
        << titullapa.toStdString();
    EXPECT_TRUE(titullapa.contains(QStringLiteral("\"UPDK 0615504\""))) << titullapa.toStdString();
    QFile f(tmp.file(QStringLiteral("Intrastat1AIeved.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    EXPECT_TRUE(xml.contains("<Code>Ievedums-1A</Code>"));
    EXPECT_TRUE(xml.contains("<Month>M01</Month>"));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(QLatin1Char('|')).toStdString();
    DokumentuIzvade::AtskaisuKatalogs.clear();
}
