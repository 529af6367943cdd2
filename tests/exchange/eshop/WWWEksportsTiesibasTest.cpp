// The web shop window's runs that write: the lists (the shop's marks), the stock, the waybills'
// history (the clients' balances) and the receipt (orders) grey for a clerk who may only view them,
// also after the export kind is changed; enabled for ADMIN. The stock send the main window's timer
// starts for a viewer is refused before the shop's server is reached.
#include "exchange/eshop/EShopAtlikumi.h"
#include "exchange/eshop/WWWEksportsForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/RadioGroup.h"
#include "tests/peers/FtpsServeris.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(WWWEksportsTiesibas, TheWritingRunsAreGreyForAViewerAndEnabledForAdmin) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    testlib::katramLietotajam(db.conn(), tmp.path(), "97_TFFF17_TFFF", [&](const SesijasVide& v, bool var) {
        TWWWEksports w(nullptr, v);
        testlib::showAndSettle(&w);
        for (int veids : {-1, 1, 2}) {
            if (veids >= 0) {
                w.rdExpTips->setItemIndex(veids);
                w.rdExpTipsClick();
            }
            for (const char* vards : {"btSutitKlasif", "btSanemt", "btExportAtlikumi", "btPZVesture"}) {
                auto* b = w.findChild<QPushButton*>(QLatin1String(vards));
                ASSERT_NE(b, nullptr) << vards;
                EXPECT_EQ(b->isEnabled(), var) << vards << " kind " << veids;
            }
        }
        w.close();
    });
}

// The receipt takes the buyers in through the shop exchange before their orders: a clerk who may make
// orders but not work the shop exchange has it grey, as the run would refuse.
TEST(WWWEksportsTiesibas, TheReceiptNeedsTheShopExchangesRightToo) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    const SesijasVide v = testlib::sesijaLietotajam(db.conn(), QStringLiteral("PASUTITAJS"),
                                                    QStringLiteral("97_TFFF17_TTTT"), tmp.path());
    TWWWEksports w(nullptr, v);
    testlib::showAndSettle(&w);
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("btSanemt"))->isEnabled());
    w.close();
}

TEST(WWWEksportsTiesibas, AViewersStockSendReachesNoServer) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    testlib::WindowDriver klerks;
    testlib::FtpsServeris ftp(tmp.file(QStringLiteral("ftp")), QStringLiteral("veikals"),
                              QStringLiteral("p1"), testlib::FtpsServeris::TikaiVienkarss);
    const SesijasVide v = testlib::sesijaLietotajam(db.conn(), QStringLiteral("SKATITAJS"),
                                                    QStringLiteral("97_TFFF"), tmp.path());
    EXPECT_THROW(AtlikumuRindas(db.conn(), v.lietotajs, {1}, QDateTime(QDate(2026, 12, 16), QTime(9, 0)),
                                false, ui::noProgress()),
                 TiesibuAtteikums);
    TWWWEksports w(nullptr, v);
    testlib::showAndSettle(&w);
    w.edFTPVieta->setText(QStringLiteral("127.0.0.1:%1").arg(ftp.port()));
    w.edFTPUserName->setText(QStringLiteral("veikals"));
    w.edFTPParole->setText(QStringLiteral("p1"));
    w.chk("chkAtlautFTP")->setChecked(true);
    w.AtlikumuNodalas = QStringLiteral("1,");
    w.cmbNodalaIn->setCurrentIndex(0);
    EXPECT_FALSE(w.SendAtlikumi());
    EXPECT_EQ(ftp.komandas(), QString());
    QStringList r;
    for (int i = 0; i < w.lstProcess->count(); ++i)
        r << w.lstProcess->item(i)->text();
    EXPECT_EQ(r.filter(QStringLiteral("Jums nav tiesību mainīt datus !!!")).size(), 1)
        << r.join(u'\n').toStdString();
    w.close();
}
