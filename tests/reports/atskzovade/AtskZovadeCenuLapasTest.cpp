#include "tests/reports/atskzovade/AtskZovadeFixture.h"

#include "common/output/Dizainers.h"
#include "platform/db/MemTable.h"
#include "reports/atskzovade/AtskZovadeDati.h"
#include "tests/testlib/StandIn.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {

// Each double click takes one decimal off; from none it goes back to seven, from more than eight to seven.
TEST_F(AtskZovadeTests, PriceFormatCycle) {
    const QString sakums = QStringLiteral("Pārdošanas cenas formāts : ");
    const std::pair<const char*, const char*> gadijumi[] = {
        {"0.000000", "0.00000"}, {"0.0", "0."}, {"0.", "0.0000000"}, {"0.000000000", "0.0000000"}};
    for (const auto& [no, uz] : gadijumi)
        EXPECT_EQ(NakamaisCenuFormats(sakums + QLatin1String(no)), sakums + QLatin1String(uz)) << no;

    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabCenuLapas);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    // every layout and the chosen-prices list can run
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    for (int i = 0; i < 6; ++i)
        QTest::mouseDClick(h->shZimjuSkaits, Qt::LeftButton);
    EXPECT_EQ(h->shZimjuSkaits->text(), sakums + QStringLiteral("0."));
    QTest::mouseDClick(h->shZimjuSkaits, Qt::LeftButton);
    EXPECT_EQ(h->shZimjuSkaits->text(), sakums + QStringLiteral("0.0000000"));
}

// The template price list: the chosen goods with the client's name as it stands, apostrophe and all, in the
// data file the designer gets with its four arguments; a cancelled or missing template starts nothing.
TEST_F(AtskZovadeTests, TemplatePriceList) {
    qint64 klientsAr = 0, grupa = 0;
    {
        db::SaveScope s(z.conn());
        grupa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Dzērieni') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 WHERE ISN IN (%2, %3)")
                 .arg(grupa)
                 .arg(udens)
                 .arg(maize));
        klientsAr = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA \"O''Brien: A, B\"') RETURNING ISN");
        s.commit();
    }
    const QString iepriekseja = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVELA_STANDIN), KorvelaFails()));
    const QString sablons = tmp.file(QStringLiteral("CenuLapa.qr2"));
    {
        QFile f(sablons);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabCenuLapas);
    QCoreApplication::processEvents();
    izvelet(h->rdPriceListForm, 5);
    IestatitLookupAtslegu(h->cmbCenuLapaKlient, int(klientsAr));
    // the group chosen in the tab's selection
    AtlaseAtsk10->PrGrupaWhere = db::Condition().add(QStringLiteral("ISPRGRUPA"), db::Op::In, {grupa});
    testlib::Window w = klerks.on(h);
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());

    klerks.chooseFile(QString());
    w.press(QStringLiteral("btCenuLapa1"));
    klerks.chooseFile(tmp.file(QStringLiteral("nav.qr2")));
    w.press(QStringLiteral("btCenuLapa1"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("QR2 Fails nav atrodams !!!")});
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("args.txt"))));

    klerks.chooseFile(sablons);
    w.press(QStringLiteral("btCenuLapa1"));
    ASSERT_TRUE(testlib::waitForFile(tmp.file(QStringLiteral("data.txt"))));
    QFile a(tmp.file(QStringLiteral("args.txt")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    const QList<QByteArray> args = a.readAll().split('\n');
    ASSERT_EQ(args.size(), 6); // five lines and the empty tail
    EXPECT_EQ(args[0], "-\"" + sablons.toUtf8() + "\"");
    EXPECT_EQ(args[1], "-\"\"");
    EXPECT_EQ(args[3], "-3");
    EXPECT_EQ(args[4], "-LV"); // the session's language
    QString datuFails = QString::fromUtf8(args[2].mid(1));
    datuFails.remove(QLatin1Char('"'));

    db::MemTable t;
    t.loadFromFile(datuFails);
    t.open();
    ASSERT_EQ(t.count(), 2); // the two goods of a group, by article
    EXPECT_EQ(t.value(0, QStringLiteral("ARTIKULS")).toString(), QStringLiteral("A-1"));
    EXPECT_EQ(t.value(1, QStringLiteral("PRECE")).toString(), QStringLiteral("Maize"));
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(t.value(r, QStringLiteral("KLIENTS")).toString(), QStringLiteral("SIA \"O'Brien: A, B\""));
    QDir::setCurrent(iepriekseja);
}

// The goods of the selection only: a chosen goods item narrows the statement through a bound condition.
TEST_F(AtskZovadeTests, TemplatePriceListStatement) {
    TAtlasesRezultati a;
    a.PreceIsnWhere = db::Condition().add(QStringLiteral("N_KLPREC.ISN"), db::Op::Equal, {udens});
    const UzlimjuVaicajums v = CenuLapasSablonaVaicajums(z.conn(), a, 999999);
    EXPECT_FALSE(v.sql.contains(QStringLiteral("ISN = %1").arg(udens))) << v.sql.toStdString();
    EXPECT_TRUE(v.sql.contains(QStringLiteral("N_KLPREC.ISN = :ATL"))) << v.sql.toStdString();
    const auto& p = v.parametri.items();
    const auto klients = std::find_if(p.begin(), p.end(), [](const auto& i) { return i.first == "KLIENTS"; });
    ASSERT_NE(klients, p.end());
    EXPECT_TRUE(klients->second.toString().isEmpty());
}

} // namespace
