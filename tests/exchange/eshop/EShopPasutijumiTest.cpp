// The shop's order file into orders from buyers on a real database: a new buyer becomes a client
// once, a buyer found by e-mail is not made again, an order number longer than the order's column is
// still recognised, a second reading writes nothing, and a file that is not whole or holds a value it
// cannot trust is refused before anything is written.
#include "exchange/eshop/EShopPasutijumi.h"
#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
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
    Lietotajs l{.LietotajaVards = QStringLiteral("ADMIN"),
                .LietotajaTiesibas = testlib::visasRakstitajuTiesibas()};
    FirmasIestatijumi firma = testlib::EFirma();
    QByteArray fails;
    QStringList zinas;
};

TEST_F(EShopPasutijumiTest, BasketsBecomeOrdersOnce) {
    const int klientiPirms = skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT"));
    const PasutijumuIznakums a = importet(fails);
    EXPECT_EQ(a.ierakstiti, 2) << zinas.join('\n').toStdString();
    EXPECT_EQ(a.kludaini, 0);
    // one new client, named after the receiving person, found again by e-mail for the third basket
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), klientiPirms + 1);
    EXPECT_EQ(
        teksts(QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE SUBSCRIBE_MAIL = 'anna.kalna@piemers.lv'")),
        QStringLiteral("Anna Kalna"));
    EXPECT_EQ(
        teksts(QStringLiteral("SELECT ADRESE FROM N_KLIENT WHERE SUBSCRIBE_MAIL = 'anna.kalna@piemers.lv'")),
        QStringLiteral("Rīgas iela 1 & 2"));
    EXPECT_EQ(teksts(QStringLiteral(
                  "SELECT E_KLIENTS FROM N_KLIENT WHERE SUBSCRIBE_MAIL = 'anna.kalna@piemers.lv'")),
              QStringLiteral("T"));
    EXPECT_EQ(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'WEB-1001' AND "
                  "WEB_PASUTIJUMS = 'T' AND KOMENTARS = 'NO WWW PASUTIJUMA' AND PIEGADPIRCEJS = 2 "
                  "AND DATUMS = '2024-05-17'")),
              1);
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC R JOIN O_PASPAV P ON P.ISN = R.ISPASPAV WHERE "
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

// Each hostile variant of the file is refused whole with the file and the line named, and nothing is
// written: no order, no line, no client, no import record.
TEST_F(EShopPasutijumiTest, HostileFilesAreRefusedWhole) {
    const auto aizvietot = [this](const char* no, const QByteArray& uz) {
        QByteArray d = fails;
        EXPECT_TRUE(d.contains(no)) << no;
        return d.replace(no, uz);
    };
    const int daudzumaRinda = int(fails.left(fails.indexOf("<count>3<")).count('\n')) + 1;
    const int datumaRinda = int(fails.left(fails.indexOf("<date>17-05-2024")).count('\n')) + 1;
    const int vardaRinda = int(fails.left(fails.indexOf("<firstname>")).count('\n')) + 1;
    const struct {
        const char* kas;
        QByteArray dati;
        int rinda; // the line the message names; 0: the file as a whole
    } gadijumi[] = {
        {"a file cut inside its second basket", fails.left(fails.indexOf("<count>2<")), 0},
        {"one byte", "<", 0},
        {"another format", "{\"orders\": []}", 0},
        {"an HTML page", "<html><body>404</body></html>\r\n", 0},
        {"a 100 kB line", "<orders>" + QByteArray(100 * 1024, 'a') + "\r\n", 1},
        {"quantity 1e308", aizvietot("<count>3<", "<count>1e308<"), daudzumaRinda},
        {"quantity NaN", aizvietot("<count>3<", "<count>NaN<"), daudzumaRinda},
        {"price 1e308", aizvietot("<price>2.42<", "<price>1e308<"), daudzumaRinda},
        {"price with two marks", aizvietot("<price>2.42<", "<price>2.4,2<"), daudzumaRinda},
        {"a date that is no day", aizvietot("<date>17-05-2024", "<date>31-02-2026"), datumaRinda},
        {"a basket without its date", aizvietot("<date>17-05-2024</date>", ""), datumaRinda + 1},
        {"names in code page 1257", aizvietot("<firstname>Anna", "<firstname>\xc0nna"), vardaRinda},
    };
    const int pasutijumi = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV"));
    const int klienti = skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT"));
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        try {
            importet(g.dati);
            ADD_FAILURE() << "taken";
        } catch (const core::Error& e) {
            const QString vieta = g.rinda > 0
                                      ? QStringLiteral("Failā WWW_Pasutijumi.XML %1. rindā:").arg(g.rinda)
                                      : QStringLiteral("Failā WWW_Pasutijumi.XML");
            EXPECT_TRUE(e.message().startsWith(vieta)) << e.message().toStdString();
        }
    }
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), pasutijumi);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), klienti);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_WEB_IMPORTI")), 0);
    // "-0" is a quantity of 0 and "12,5" a price as the clerk types it
    const PasutijumuIznakums a =
        importet(aizvietot("<price>2.42</price><count>3<", "<price>12,5</price><count>-0<"));
    EXPECT_EQ(a.ierakstiti, 2) << zinas.join('\n').toStdString();
    // a file of no new orders is the list element alone: nothing to book, and nothing refused
    EXPECT_EQ(importet("<?xml version='1.0' encoding='UTF-8'?>\r\n<orders>\r\n</orders>\r\n").ierakstiti, 0);
}

} // namespace
