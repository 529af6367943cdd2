// The shop's order file into orders from buyers on a real database: a new buyer becomes a client
// once, a buyer found by e-mail is not made again, a basket without its date is reported and passed
// over while the others are written, an order number longer than the order's column is still
// recognised, and a second reading writes nothing.
#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/Lietotajs.h"
#include "exchange/eshop/EShopPasutijumi.h"
#include "platform/db/Query.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

class EShopPasutijumiTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegistretPrecuAprekinus(l, firma);
        RegistretPrecuSaites();
        QFile f(testlib::sourceDir() + QStringLiteral("/tests/fixtures/eshop/WWW_Pasutijumi.XML"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        fails = f.readAll();
    }
    int skaits(const QString& sql) {
        db::Query q(db.conn(), sql, &db.conn().shared());
        q.open();
        return q.field(0).asInt();
    }
    QString teksts(const QString& sql) {
        db::Query q(db.conn(), sql, &db.conn().shared());
        q.open();
        return q.field(0).asString();
    }
    PasutijumuIznakums importet(const QByteArray& saturs) {
        return ImportetPasutijumus(db.conn(), l, saturs, 1, 21, QStringLiteral("ftp.veikals.lv/xml"),
                                   [this](const QString& t) { zinas << t; });
    }
    testlib::TestDatabase db;
    Lietotajs l{.LietotajaVards = QStringLiteral("ADMIN"), .LietotajaTiesibas = QString(200, QLatin1Char('T'))};
    FirmasIestatijumi firma = testlib::EFirma();
    QByteArray fails;
    QStringList zinas;
};

TEST_F(EShopPasutijumiTest, BasketsBecomeOrdersOnceAndABadBasketIsPassedOver) {
    const int klientiPirms = skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT"));
    const PasutijumuIznakums a = importet(fails);
    EXPECT_EQ(a.ierakstiti, 2) << zinas.join('\n').toStdString();
    EXPECT_EQ(a.izlaisti, 1);
    EXPECT_EQ(a.kludaini, 0);
    EXPECT_TRUE(zinas.filter(QStringLiteral("WEB-1002 netika nolasīts")).size() == 1) << zinas.join('\n').toStdString();
    // one new client, named after the receiving person, found again by e-mail for the third basket
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), klientiPirms + 1);
    EXPECT_EQ(teksts(QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE SUBSCRIBE_MAIL = 'anna.kalna@piemers.lv'")),
              QStringLiteral("Anna Kalna"));
    EXPECT_EQ(teksts(QStringLiteral("SELECT ADRESE FROM N_KLIENT WHERE SUBSCRIBE_MAIL = 'anna.kalna@piemers.lv'")),
              QStringLiteral("Rīgas iela 1 & 2"));
    EXPECT_EQ(teksts(QStringLiteral("SELECT E_KLIENTS FROM N_KLIENT WHERE SUBSCRIBE_MAIL = 'anna.kalna@piemers.lv'")),
              QStringLiteral("T"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'WEB-1001' AND "
                                    "WEB_PASUTIJUMS = 'T' AND KOMENTARS = 'NO WWW PASUTIJUMA' AND PIEGADPIRCEJS = 2 "
                                    "AND DATUMS = '2024-05-17'")),
              1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC R JOIN O_PASPAV P ON P.ISN = R.ISPASPAV WHERE "
                                    "P.NR_PAVADZ = 'WEB-1003-GARS-N' AND P.DATUMS = '2024-05-18'")),
              2);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_WEB_IMPORTI")), 2);
    // the same file again (the shop sends it once more): nothing is written twice
    const int pasutijumi = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV"));
    const int rindas = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC"));
    const PasutijumuIznakums b = importet(fails);
    EXPECT_EQ(b.ierakstiti, 0);
    EXPECT_EQ(b.atrasti, 2);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), pasutijumi);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC")), rindas);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), klientiPirms + 1);
    EXPECT_EQ(ArhivaVards(QDateTime(QDate(2024, 5, 17), QTime(14, 3, 9))),
              QStringLiteral("WWW_Pasutijumi_17_05_2024_14_03_09.XML"));
}

} // namespace
