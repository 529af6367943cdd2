#include "KlerkaFixture.h"
#include "documents/izrakstisana/IzrakstisanaForm.h"
#include "platform/db/Sql.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

// A pasted memory-file text from the sales register: an empty window says so, an unreadable record
// writes nothing, a good text makes its waybill, which the register then lists.
TEST_F(KlerkaDiena, SalesWaybillFromAPastedList) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QAction* a = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(),
        {QStringLiteral("Operācijas"), QStringLiteral("Izrakstīt pavadzīmes no atmiņas")});
    ASSERT_TRUE(a && a->isEnabled());
    const int bija = db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT");
    // the kit types key by key; a pasted text is set as a paste sets it
    const auto ielikt = [](testlib::Window& d, const QString& teksts) {
        d.widget()->findChild<QPlainTextEdit*>(QStringLiteral("MailMemo"))->setPlainText(teksts);
    };
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(d.widget()->windowTitle(), QStringLiteral("Izrakstīt no atmiņas faila"));
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.press(QStringLiteral("Veidot pavadzīmi"));
    });
    a->trigger();
    EXPECT_EQ(klerks.shown(), QStringList{"Nav iekopēta informācija logā, nav ko apstrādāt !!!"});

    klerks.inDialog([&](testlib::Window& d) {
        ielikt(d, QStringLiteral("1,LV40003000005,Z-1,Skolai,#1,4750000000050,2,0,0,;1,4750000000050,2#"));
        d.press(QStringLiteral("Veidot pavadzīmi"));
    });
    a->trigger();
    EXPECT_EQ(klerks.shown().last(),
              QStringLiteral("Nevar nolasīt ierakstu \"1,4750000000050,2\": precei vajag sešus laukus"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT"), bija);

    klerks.inDialog([&](testlib::Window& d) {
        ielikt(d, QStringLiteral("1,LV400030\n00005,Z-1,Skolai,#1,4750000000050,2,0,0,rinda;#"));
        d.press(QStringLiteral("Veidot pavadzīmi"));
    });
    a->trigger();
    EXPECT_EQ(klerks.shown().size(), 2);
    EXPECT_EQ(db::scalar<int>(
                  c(), "SELECT COUNT(*) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE "
                       "H.NR_PAVADZ = 'Z-1' AND H.ISKLIENT = 6 AND H.KOMENTARS = 'Skolai' AND L.ISPRECE "
                       "= 6 AND L.DAUDZUMS = 2 AND L.PRECKOMENT = 'rinda'"),
              1);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The current waybill's e-invoice file: the folder asked once, the file named after the waybill.
TEST_F(KlerkaDiena, SalesWaybillAsMunicipalEInvoice) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QAction* a = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(),
        {QStringLiteral("Imports/Eksports"), QStringLiteral("Eksports uz Lumbra E-rēķinu XML formātu")});
    ASSERT_TRUE(a && a->isEnabled());
    const QString mape = tmp.file(QStringLiteral("lumbra"));
    QDir().mkpath(mape);
    klerks.chooseFile(mape + QStringLiteral("/rekins.xml"));
    a->trigger();
    ASSERT_EQ(klerks.shown().size(), 1);
    const QString numurs =
        db::scalar<QString>(c(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :K"),
                            {{"K", r->Dati->TekosaPavadzime()}});
    const QString fails = QDir(mape).filePath(numurs + QStringLiteral(".xml"));
    EXPECT_EQ(klerks.shown().first(),
              QStringLiteral("Fails ") + QDir::toNativeSeparators(fails) + QStringLiteral(" izveidots"));
    QFile f(fails);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<CustomerSet>"));
    a->trigger(); // the folder is kept: no second question
    EXPECT_EQ(klerks.shown().size(), 2);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
