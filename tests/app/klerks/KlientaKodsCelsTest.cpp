#include "KlerkaFixture.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include <QApplication>

// A demonstration client chosen by typing its code into a new header's "Kods", as the clerk does in the
// sales register and in the orders: the demonstration clients belong to no client group, and are found.
TEST_F(KlerkaDiena, ClientCodeTypedChoosesADemoClient) {
    {
        auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
        ASSERT_TRUE(r);
        testlib::Window w = klerks.on(r);
        w.press(QStringLiteral("BtNew"));
        w.type(QStringLiteral("Kods"), QStringLiteral("KR"));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_EQ(w.text(QStringLiteral("shPircejs")), QStringLiteral("Kafejnīca Rīts"));
    }
    {
        auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
        ASSERT_TRUE(r);
        testlib::Window w = klerks.on(r);
        w.press(QStringLiteral("BtNew"));
        w.type(QStringLiteral("ShIdKods"), QStringLiteral("SP"));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("SIA Skola Plus"));
    }
}

// Enter after a client code typed into a new sales or receiving waybill finds the client and moves on
// to the next field; the list of clients is not opened over the client just found.
TEST_F(KlerkaDiena, EnterAfterAFoundClientCodeMovesOnWithoutTheList) {
    struct Gadijums {
        QStringList izvelne;
        const char* kods;
        const char* vards;
        const char* nosaukums;
    };
    const Gadijums gadijumi[] = {
        {{QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")}, "KR", "shPircejs", "Kafejnīca Rīts"},
        {{QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")},
         "PC",
         "shPiegadatajs",
         "SIA Piena Ceļš"}};
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.kods);
        QWidget* r = Atvert(g.izvelne);
        ASSERT_TRUE(r);
        testlib::Window w = klerks.on(r);
        w.press(QStringLiteral("BtNew"));
        const QStringList bija = klerks.dialogsRun();
        w.type(QStringLiteral("ShIdKods"), QString::fromLatin1(g.kods), false)
            .enter(QStringLiteral("ShIdKods"));
        EXPECT_EQ(klerks.dialogsRun(), bija);
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_EQ(w.text(QString::fromLatin1(g.vards)), QString::fromUtf8(g.nosaukums));
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_NE(QApplication::focusWidget(), w.field(QStringLiteral("ShIdKods")));
        EXPECT_TRUE(r->isAncestorOf(QApplication::focusWidget()));
    }
}
