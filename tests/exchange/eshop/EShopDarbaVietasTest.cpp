// The shop's order file read by two workstations at once: while the first writes its first basket, the
// second is refused and writes nothing; the first killed there leaves no part of the order, and the
// file read again makes each order once.
#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/Lietotajs.h"
#include "exchange/eshop/EShopPasutijumi.h"
#include "platform/db/Sql.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/OtraDarbaVieta.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

const char* const kEShopBernaDb = "ZV_ESHOP_BERNS_DB";

QByteArray pasutijumuFails() {
    QFile f(testlib::sourceDir() + QStringLiteral("/tests/fixtures/eshop/WWW_Pasutijumi.XML"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

PasutijumuIznakums importet(db::Connection& c, const QString& lietotajs) {
    // the goods calculations keep the user and the firm they are registered with
    static Lietotajs l;
    static const FirmasIestatijumi firma = testlib::EFirma();
    l = Lietotajs{.LietotajaVards = lietotajs, .LietotajaTiesibas = testlib::visasRakstitajuTiesibas()};
    RegistretPrecuAprekinus(l, firma);
    RegistretPrecuSaites();
    return ImportetPasutijumus(c, l, pasutijumuFails(), 1, 21, QStringLiteral("ftp.veikals.lv/xml"),
                               [](const QString&) {});
}

// The first workstation, run by the test below as its second process.
TEST(EShopBerns, ReadsTheOrderFile) {
    const auto c = testlib::PirmasDarbaVietasDb(kEShopBernaDb);
    if (!c) GTEST_SKIP() << "run by the two-workstation test as its second process";
    importet(*c, QStringLiteral("BERNS"));
}

TEST(EShopDarbaVietas, TwoWorkstationsReadingOneOrderFileMakeEachOrderOnce) {
    testlib::TestDatabase db;
    const auto skaits = [&](const char* sql) { return db::scalar<int>(db.conn(), QString::fromLatin1(sql)); };
    const testlib::OtrasDarbaVietasIznakums otra =
        testlib::OtraDarbaVieta(db, QStringLiteral("O_PASPRC"), "INSERT", 1, QStringLiteral("EShopBerns.*"),
                                {{QString::fromLatin1(kEShopBernaDb), db.path()}}, [&] {
                                    importet(db.conn(), QStringLiteral("ADMIN"));
                                    return QStringLiteral("(taken in, not refused)");
                                });
    ASSERT_TRUE(otra.turets) << otra.izvade;
    EXPECT_EQ(otra.teksts.left(testlib::kCitaDarbaVieta.size() + 6), testlib::kCitaDarbaVieta + "BERNS,");
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PASPAV"), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_WEB_IMPORTI"), 0);

    EXPECT_EQ(importet(db.conn(), QStringLiteral("ADMIN")).ierakstiti, 2);
    EXPECT_EQ(importet(db.conn(), QStringLiteral("ADMIN")).ierakstiti, 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PASPAV"), 2);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_WEB_IMPORTI"), 2);
}

} // namespace
