/*
 * Sets up a small stock of known goods, sends it with the window's button to an FTP peer run by
 * the test, and checks the text of the file that arrives. The same job is then called in its
 * automatic mode, where the due time in the registry decides whether it runs. The phases lean on
 * each other: the button's successful run sets the due time that the first automatic call meets,
 * and the peer's folder is removed just before the last call.
 */
#include "common/output/Excelexport.h"
#include "exchange/warehouse/RubexAutoProcessForm.h"
#include "platform/core/Clock.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/FtpServeris.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

namespace {

// A file that can't be opened yields an empty array, so a missing upload shows at the caller's
// startsWith assertion.
QByteArray TirgavaSaturs(const QString& cels) {
    QFile f(cels);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// The marketplace file from the window's button onto the FTP peer: goods with both articles and a stock
// row in the department, a negative sum and a zero sum as they are, texts unescaped. Automatically the
// job waits for its due time; a refused upload says so, adds no success line and keeps the due time.
TEST_F(KlerkaDiena, TirgavaStockFileOntoTheFtpPeer) {
    testlib::FtpServeris serveris(tmp.file(QStringLiteral("ftp")), QStringLiteral("tg"),
                                  QStringLiteral("p1"));
    // The upload needs this folder on the peer; removing it later is what makes the peer refuse
    // the file.
    QDir(serveris.sakne()).mkpath(QStringLiteral("httpdocs"));
    const int nodala = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_DEPART"));
    const int citur = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
    const int p1 = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1"));
    const int p2 =
        db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > %1").arg(p1));
    const int p3 =
        db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > %1").arg(p2));
    // The old stock goes first, so the rows inserted below are the only ones the file can draw on.
    // The first goods carry & and < in their articles to show that texts pass through unchanged.
    for (const QString& sql :
         {QStringLiteral("DELETE FROM O_TEKATLIK"),
          QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'A&1', ARTIKULS2 = '<4750000000011' WHERE ISN = %1")
              .arg(p1),
          QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'A2', ARTIKULS2 = '4750000000028' WHERE ISN = %1")
              .arg(p2),
          QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'A3', ARTIKULS2 = '' WHERE ISN = %1").arg(p3),
          QStringLiteral("UPDATE N_ISI2 SET E_SHOP_ISNODALA_IN = %1").arg(nodala)})
        db::Query(c(), sql).exec();
    const auto atlikums = [&](int prece, int nod, double daudz) {
        db::Query(c(),
                  QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES (%1, %2, %3)")
                      .arg(prece)
                      .arg(nod)
                      .arg(daudz))
            .exec();
    };
    // Two goods should reach the file. The third has 7 in stock but an empty second article, and
    // the 9 lies in another department, so the second goods must report 0. That proof needs at
    // least two departments, or citur equals nodala.
    atlikums(p1, nodala, -2.5);
    atlikums(p2, nodala, 0);
    atlikums(p3, nodala, 7);
    atlikums(p2, citur, 9);
    c().shared().commitRetaining();

    auto* h =
        Atvert<TRubexAutoProcess>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                   QStringLiteral("Rubex automātiskie procesi")});
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    w.press(QStringLiteral("btSendTirgava"));
    EXPECT_EQ(klerks.shown().value(0), QStringLiteral("Nav ievadīta FTP atrašanās vieta !!!"));
    w.type(QStringLiteral("edFTPTirgavaVieta"), QStringLiteral("127.0.0.1:%1").arg(serveris.port()));
    w.type(QStringLiteral("edFTPTirgavaDir"), QStringLiteral("httpdocs"));
    w.type(QStringLiteral("edFTPTirgavaUserName"), QStringLiteral("tg"));
    w.type(QStringLiteral("edFTPTirgavaParole"), QStringLiteral("p1"));
    w.press(QStringLiteral("btSendTirgava"));
    const QByteArray fails = TirgavaSaturs(serveris.sakne() + QStringLiteral("/httpdocs/Tirgava_LV.xml"));
    ASSERT_TRUE(fails.startsWith("\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\r\n\t<product>\r\n"))
        << fails.constData();
    EXPECT_EQ(fails.count("<product>"), 2);
    // ordered by article: "A&1" before "A2"; -2.5 rounds away from zero
    EXPECT_LT(fails.indexOf("<supplier_code>A&1</supplier_code>"),
              fails.indexOf("<supplier_code>A2</supplier_code>"));
    EXPECT_TRUE(fails.contains("\t\t<ean_code><4750000000011</ean_code>\r\n"));
    EXPECT_TRUE(fails.contains("\t\t<stock>-3</stock>\r\n"));
    EXPECT_TRUE(fails.contains("\t\t<stock>0</stock>\r\n\t</product>\r\n"));
    EXPECT_TRUE(fails.endsWith("\t</product>\r\n"));
    // The job also leaves a local copy in the output folder, identical to what the peer received.
    EXPECT_EQ(TirgavaSaturs(QDir(DokumentuIzvade::Katalogs()).filePath(QStringLiteral("Tirgava_LV.xml"))),
              fails);
    QStringList r = h->StatusaRindas();
    EXPECT_TRUE(r.contains(QStringLiteral("Sūtu uz Tirgava 2 / 2"))) << r.join(u'\n').toStdString();
    EXPECT_EQ(r.last(), QStringLiteral("Dati uz Tirgava FTP nosūtīti"));

    reg::RegKey k;
    const QString atslega = reg::root() + QStringLiteral("\\RubexAutoProcess");
    ASSERT_TRUE(k.openKey(atslega, true));
    const QDateTime termins = k.readDateTime(QStringLiteral("NextTirgavaxml"));
    // The successful run moves the due time a day on; asking for 23 hours, 82800 seconds, leaves
    // slack for the time the test takes.
    EXPECT_GT(termins, core::now().addSecs(23 * 3600));
    // not due yet: nothing at all
    const int rindas = h->StatusaRindas().size();
    h->SendTirgavaXml(TRubexAutoProcess::Automatiski);
    EXPECT_EQ(h->StatusaRindas().size(), rindas);
    // due, and the upload refused: no success line, the due time kept
    k.writeDateTime(QStringLiteral("NextTirgavaxml"), core::now().addSecs(-60));
    // Reading the value back lets the last check compare two stored values, whatever precision the
    // registry keeps.
    const QDateTime vecais = k.readDateTime(QStringLiteral("NextTirgavaxml"));
    QDir(serveris.sakne() + QStringLiteral("/httpdocs")).removeRecursively();
    h->SendTirgavaXml(TRubexAutoProcess::Automatiski);
    // The earlier list is a snapshot, so the lines are fetched again to see what the refused run
    // added.
    r = h->StatusaRindas();
    EXPECT_TRUE(
        r.join(u'\n').contains(QStringLiteral("Neizdevās uzkopēt failu uz httpdocs/Tirgava_LV.xml !!!")))
        << r.join(u'\n').toStdString();
    EXPECT_NE(r.last(), QStringLiteral("Dati uz Tirgava FTP nosūtīti"));
    // The due time still lies in the past, so the job stays due for the next automatic call.
    EXPECT_EQ(k.readDateTime(QStringLiteral("NextTirgavaxml")), vecais);
}
