#include "KlerkaFixture.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/RadioGroup.h"
#include "reports/atskzovade/AtskZovadeForm.h"

#include <QRadioButton>
#include <QTabWidget>

// ADMIN opens the goods reports hub from the menu, walks its tabs and runs the expanded turnover report
// in purchase prices over a month with a sales line without cost price: the finding comes first, then
// the preview of the real form.
TEST_F(KlerkaDiena, GoodsReportsHubFromTheMenu) {
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    for (int t = 0; t < h->Lappuses->count(); ++t) {
        SCOPED_TRACE(t);
        h->Lappuses->setCurrentIndex(t);
        QCoreApplication::processEvents();
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    }
    h->Lappuses->setCurrentIndex(0);

    db::Query q(c(),
                QStringLiteral("SELECT FIRST 1 O_PAVOUT.DATUMS, O_PRCOUT.ISN FROM O_PRCOUT JOIN O_PAVOUT ON "
                               "O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT ORDER BY O_PAVOUT.DATUMS"));
    q.open();
    ASSERT_FALSE(q.eof());
    const QDate diena = q.field(0).asDate();
    const qint64 rinda = q.field(1).asInt64();
    q.close();
    {
        db::Query u(c(), QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = 0 WHERE ISN = :ISN"));
        u.setParam(u"ISN", rinda);
        u.exec();
    }
    h->DatumsNo->setDate(QDate(diena.year(), diena.month(), 1));
    h->DatumsLidz->setDate(QDate(diena.year(), diena.month(), diena.daysInMonth()));

    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
    });
    klerks.on(h).press(QStringLiteral("btAtskApgrozAtsk"));
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(klerks.shown()[0].startsWith(QStringLiteral("Konstatēti ieraksti bez pašizmaksas !!!")));
    EXPECT_TRUE(lapas.contains(QStringLiteral("APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA)")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Iepirkuma cenās"))) << lapas.toStdString();

    klerks.on(h).press(QStringLiteral("btClose"));
    EXPECT_FALSE(h->isVisible());
}
