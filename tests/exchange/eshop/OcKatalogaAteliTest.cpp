// The catalogue's pictures over the shop's own FTP server: a goods item's JPEG main picture and PNG
// pictures 3 and 7 go up under the names the shop's rows give them, its cached thumbnails are asked
// away, and with "Sūtīt arī attēlus uz FTP" cleared nothing goes up and the product names no picture.
#include "exchange/eshop/EShopFtp.h"
#include "exchange/eshop/opencart/OpencartKatalogs.h"
#include "tests/exchange/eshop/opencart/OcVeikals.h"
#include "tests/peers/FtpsServeris.h"
#include "tests/peers/OpenCartKatalogsDb.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace ockatalogaateli {

using octest::Klusa;
using octest::serveris;

// A file that is missing or cannot be opened gives an empty array, so a picture that never arrived
// fails the comparison with its bytes instead of stopping the test.
QByteArray lasitFailu(const QString& cels) {
    QFile f(cels);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(OcKatalogaAteli, PicturesReachTheFtpPeerUnderTheNamesOfTheirRows) {
    testlib::TempDir tmp;
    QDir().mkpath(tmp.file("out"));
    testlib::FtpsServeris srv(tmp.file("srv"), QStringLiteral("veikals"), QStringLiteral("Ftp#Parole1"),
                              testlib::FtpsServeris::TikaiVienkarss);
    QDir(srv.sakne()).mkpath(QStringLiteral("www/image/catalog/images"));
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    const QByteArray jpg = QByteArray::fromHex("ffd8ffe000104a46494600") + QByteArray(300, 'j');
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000") + QByteArray(200, 'p');
    // The blanket updates run before the inserts, so the rows already in the database are held
    // back while group 9410 and goods 55 keep their 'F'. The later check that lists the whole
    // oc_product_image table counts on this.
    octest::izpildit(c, {"UPDATE N_KLPREC SET WEB_NESUTIT = 'T'", "UPDATE N_PRGRUP SET WEB_NESUTIT = 'T'", "DELETE FROM O_TEKATLIK",
                 "INSERT INTO N_PRGRUP (ISN, GNOS, WEB_NESUTIT) VALUES (9410, 'Dārzs', 'F')",
                 "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, WEB_NESUTIT, WWW_ARI0) VALUES (55, 9410, 'Galds', 'F', 'T')"});
    {
        // The pictures are binary, so they are bound as parameters and not written into the
        // statement's text. P is set once and fills both BILDE3 and BILDE7.
        db::SaveScope sc(c);
        db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET BILDE = :J, BILDE3 = :P, BILDE7 = :P WHERE ISN = 55"), &sc.transaction());
        u.setParam(u"J", jpg).setParam(u"P", png).exec();
        sc.commit();
    }
    octest::jaunsVeikals(QStringLiteral("oc_"), 3,
                 testlib::openCartKatalogsDdl(QStringLiteral("oc_"), 3) +
                     QStringLiteral("INSERT INTO oc_language (language_id, name, code) VALUES (1, 'Latviešu', 'lv');\n"));
    auto s = OcSavienojums::Pieslegties(octest::iestatijumi(QStringLiteral("oc_")));

    EShopFtpIestatijumi fi;
    // The server's port is known only once it runs. The user and password below must equal the
    // ones given to srv above.
    fi.adrese = QStringLiteral("127.0.0.1:") + QString::number(srv.port());
    fi.mape = QStringLiteral("/www/image/catalog/images/");
    fi.lietotajs = QStringLiteral("veikals");
    fi.parole = QStringLiteral("Ftp#Parole1");
    fi.atlautVienkarsu = true;
    fi.darbaMape = tmp.file("out") + QLatin1Char('/');
    fi.gaidisanasSekundes = 10;
    QStringList zinas;
    // Both callbacks add to one list, so a single empty check covers them. They hold zinas by
    // reference, which is why it is declared before ftp.
    EShopFtp ftp(fi, [&](const QString& t) { zinas << t; }, [&](const QString& tags, const QString& t) { zinas << tags + t; });
    OcKatalogaIestatijumi i;
    i.versija = 3;
    i.nodalas = {9001};
    i.sodien = QDate(2026, 12, 15);
    i.ftpMape = fi.mape;
    i.atteli = true;
    OcKatalogaSaites sa;
    // The lambda reads i.atteli when it is called, not when it is made, so clearing the flag later
    // also reaches the uploads without setting the callbacks again.
    sa.attels = [&](const QString& p, const QByteArray& b, const QString& k) { return ftp.SutitAttelu(p, b, k, i.atteli, true, {}); };
    sa.dzestKesu = [&](qint64 p) { ftp.DzestAtteluKesu(p); };
    Klusa g;
    SutitOcKatalogu(c, testlib::administrators(), *s, i, sa, g);
    // The connection is closed before the checks, so a message given while closing would also be
    // found in zinas.
    ftp.Atvienot();
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join('\n').toStdString();
    const QString mape = srv.sakne() + QStringLiteral("/www/image/catalog/images/");
    EXPECT_EQ(lasitFailu(mape + QStringLiteral("BILDE_55.JPG")), jpg);
    EXPECT_EQ(lasitFailu(mape + QStringLiteral("BILDE_3_55.PNG")), png);
    EXPECT_EQ(lasitFailu(mape + QStringLiteral("BILDE_7_55.PNG")), png);
    // The shop keeps the path from catalog on: a picture uploaded to /www/image/catalog/images/ is
    // named catalog/images/BILDE_55.JPG.
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT image FROM oc_product WHERE product_id = 55")), "catalog/images/BILDE_55.JPG\n");
    // The sort order is the number of the picture's column, with its gaps kept: BILDE3 gives 3 and
    // BILDE7 gives 7.
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT product_id, image, sort_order FROM oc_product_image ORDER BY sort_order")),
              "55\tcatalog/images/BILDE_3_55.PNG\t3\n55\tcatalog/images/BILDE_7_55.PNG\t7\n");
    EXPECT_TRUE(srv.komandas().contains(QStringLiteral("_55-*.JPG"))) << srv.komandas().toStdString();

    // the box cleared: nothing goes up, and the product names no picture
    for (const QString& f : QDir(mape).entryList(QDir::Files))
        QFile::remove(mape + f);
    // The folder was emptied just before, so any file found after this second run would have been
    // put there by it.
    i.atteli = false;
    SutitOcKatalogu(c, testlib::administrators(), *s, i, sa, g);
    EXPECT_TRUE(QDir(mape).entryList(QDir::Files).isEmpty());
    // The brackets tell an empty name from NULL: CONCAT with a NULL gives NULL, not []. The row
    // was filled by the first run, so the second one must have cleared it.
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT CONCAT('[', image, ']') FROM oc_product WHERE product_id = 55")), "[]\n");
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT COUNT(*) FROM oc_product_image")), "0\n");
}

} // namespace ockatalogaateli
