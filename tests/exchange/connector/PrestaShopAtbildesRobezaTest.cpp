// A PrestaShop answer whose one text runs long (up to the answers' 64 MB) is no answer of the shop's,
// refused soon in a child process that may take no more than 200 MB; one at the bound is read.
#include "exchange/prestashop/PrestaShopDati.h"
#include "tests/testlib/OuterFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(PrestaShopAtbildesRobeza, GarsTekstsNavVeikalaAtbilde) {
    const QByteArray sakums = "<?xml version=\"1.0\"?><prestashop><order><id>1</id><associations><order_rows>"
                              "<order_row><product_name>";
    const QByteArray beigas = "</product_name></order_row></order_rows></associations></order></prestashop>";
    const struct {
        const char* kas;
        qint64 baiti;
        bool veikala;
    } gadijumi[] = {
        {"60 MB nosaukums", qint64(60) << 20, false},
        // the run counts from the '<' of the tag: 14 bytes of it and the text fill the bound exactly
        {"robežā", 64 * 1024 - 14, true},
    };
    for (const auto& g : gadijumi) {
        const testlib::ChildRead r = testlib::readLongRunInChild(
            [&] {
                QByteArray atbilde = sakums;
                atbilde.append(qsizetype(g.baiti), 'K');
                atbilde.append(beigas);
                const PrestaShopXml x = LasitPrestaShopXml(atbilde);
                return x.veikala()
                           ? QStringLiteral("veikala: ") + QString::number(x.teksts("product_name").size())
                           : QStringLiteral("nav veikala atbilde");
            },
            g.kas);
        EXPECT_EQ(r.message, g.veikala ? QStringLiteral("veikala: %1").arg(g.baiti)
                                       : QStringLiteral("nav veikala atbilde"))
            << g.kas;
    }
}

} // namespace
