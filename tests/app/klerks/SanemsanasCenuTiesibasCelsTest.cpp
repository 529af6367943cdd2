#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "common/data/RakstitajuTiesibas.h"
#include "documents/sanemsana/PavadzDati.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Waybill "1001" current in the receiving register, its goods page shown.
void sctAtvertRindas(To_pavadz* r, testlib::Window& w) {
    const int rinda = w.findRow(QStringLiteral("1001"), QStringLiteral("grdO_PAVADZ"));
    ASSERT_GE(rinda, 0);
    w.clickRow(rinda, QStringLiteral("grdO_PAVADZ"));
    QTabBar* bar = r->Lapas->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QApplication::processEvents();
}

double sctPiecen5(db::Connection& c, int prece) {
    return db::scalar<double>(c, QStringLiteral("SELECT COALESCE(PIECEN5, 0) FROM N_KLPREC WHERE ISN = :P"),
                              {{"P", prece}});
}

} // namespace

// A receiving clerk who has no right to the goods card carries a new line's markup into it (the central
// warehouse sells at price 5): the carry-over is part of the line's save.
TEST_F(KlerkaDiena, AReceivingOnlyClerkCarriesANewLinesMarkupIntoTheGoodsCard) {
    db::Query(c(), QStringLiteral("UPDATE N_DEPART SET CENKODS = 5 WHERE ISN = 2")).exec();
    Galvenais(QStringLiteral("SANEMEJS"), QStringLiteral("11_TTTT"));
    auto* r =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    sctAtvertRindas(r, w);
    w.press(QStringLiteral("BtNewPR"));
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000062"), false)
        .enter(QStringLiteral("EdArtikuls"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("10"));
    w.type(QStringLiteral("CENA"), QStringLiteral("0.70"));
    w.type(QStringLiteral("shPiecenoj"), QStringLiteral("20"));
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_DOUBLE_EQ(sctPiecen5(c(), 7), 20);
}

// A clerk who may change receiving waybills but not add to them changes a line's markup: the goods card
// takes it under the change right the save asks, not the new one.
TEST_F(KlerkaDiena, AnEditOnlyReceivingClerkCarriesAChangedLinesMarkup) {
    db::Query(c(), QStringLiteral("UPDATE N_DEPART SET CENKODS = 5 WHERE ISN = 2")).exec();
    Galvenais(QStringLiteral("LABOTAJS"), QStringLiteral("11_TTFT"));
    auto* r =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    sctAtvertRindas(r, w);
    ASSERT_TRUE(o_pavadzDati);
    const int prece = o_pavadzDati->O_PRECE.field(u"ISPRECE").asInt();
    ASSERT_GT(prece, 1);
    // a price of 5 the goods card does not have yet: taken without a question
    db::Query q(c(), QStringLiteral("UPDATE N_KLPREC SET PARDCENA5 = 0, PIECEN5 = 0 WHERE ISN = :P"));
    q.setParam(u"P", prece);
    q.exec();
    w.press(QStringLiteral("BtEditPR"));
    w.type(QStringLiteral("shPiecenoj"), QStringLiteral("30"));
    w.press(QStringLiteral("BtSavePR"));
    for (Darbiba d : {Darbiba::Jauns, Darbiba::Labot})
        EXPECT_FALSE(klerks.shown().contains(AtteikumaZina(RakstitajaVeids::Sanemsana, d)))
            << klerks.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(sctPiecen5(c(), prece), 30);
}
