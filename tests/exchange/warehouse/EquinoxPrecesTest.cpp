/*
 * Presses the goods export button of the Equinox window against a local FTP server and compares
 * the files that arrive with counts taken from the same tables by SQL. The goods are first divided
 * into one packaging item, at least one without an article code, and the rest, so the content of
 * each file can be foretold. A second press with the server's folder gone checks the LastZovadeFTP
 * value, which the window and the test share through the registry.
 */
#include "exchange/warehouse/ExpEquinoxForm.h"
#include "common/data/LietotajaAizsardziba.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/FtpServeris.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

// A file that cannot be opened gives empty bytes, so a missing upload shows as a failed comparison
// in the test.
QByteArray Fails(const QString& cels) {
    QFile f(cels);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// The goods export from the window: groups (names escaped), packaging apart, the goods without an
// article code left out; the run's time kept. With only the changed goods and the server refusing, the
// time stays where it was.
TEST_F(KlerkaDiena, EquinoxArticlesExportFromTheWindow) {
    testlib::FtpServeris serveris(tmp.file(QStringLiteral("ftp")), QStringLiteral("eq"), QStringLiteral("p1"));
    QDir(serveris.sakne()).mkpath(QStringLiteral("VISION/DATA/IN"));
    const int grupa = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_PRGRUP"));
    const int tara = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1"));
    // The statements run in this order. Exactly one item ends up as packaging, and the last one
    // clears the code of the item with the largest key, which must not be the packaging item or
    // its T1 would be lost. The group's name tests two changes: & becomes &amp; and the underscore
    // a space.
    for (const QString& sql :
         {QStringLiteral("UPDATE N_PRGRUP SET GNOS = 'Dzērieni & sulas_x' WHERE ISN = %1").arg(grupa),
          QStringLiteral("UPDATE N_KLPREC SET TARA = 'T', ARTIKULS = 'T1' WHERE ISN = %1").arg(tara),
          QStringLiteral("UPDATE N_KLPREC SET TARA = 'F' WHERE ISN <> %1").arg(tara),
          QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = NULL WHERE ISN = (SELECT MAX(ISN) FROM N_KLPREC)")})
        db::Query(c(), sql).exec();
    c().shared().commitRetaining();
    // The same two conditions the export is expected to apply, so this is the number of articles
    // in articles.XML.
    const int citas = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE TARA = 'F' AND "
                                                           "COALESCE(ARTIKULS, '') <> ''"));
    // With no such goods the comparison below would be 0 with 0 and pass even without a file.
    ASSERT_GT(citas, 0);
    // Keeps the goods few enough for one file, as the test expects no articles1.XML.
    ASSERT_LT(citas, 999);
    auto* h = Atvert<TExpEquinox>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                   QStringLiteral("Datu apmaiņa ar Equinox")});
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    w.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:%1").arg(serveris.port()));
    w.type(QStringLiteral("edUserName"), QStringLiteral("eq"));
    w.type(QStringLiteral("edParole"), QStringLiteral("p1"));
    w.type(QStringLiteral("edVisionXmlns"), QStringLiteral("urn:vision"));
    w.press(QStringLiteral("btZovade"));
    const QString in = serveris.sakne() + QStringLiteral("/VISION/DATA/IN/");
    const QByteArray grupas = Fails(in + QStringLiteral("article_groups.XML"));
    EXPECT_TRUE(grupas.contains("\t\t\t<description>Dzērieni &amp; sulas x</description>\r\n")) << grupas.left(600).constData();
    EXPECT_EQ(grupas.count("<article_group>"),
              db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP")));
    const QByteArray t = Fails(in + QStringLiteral("tare.XML"));
    EXPECT_EQ(t.count("<article>"), 1);
    EXPECT_TRUE(t.contains("<article_id>" + QByteArray::number(tara) + "</article_id>"));
    EXPECT_EQ(Fails(in + QStringLiteral("articles.XML")).count("<article>"), citas);
    EXPECT_FALSE(QFile::exists(in + QStringLiteral("articles1.XML")));
    QDateTime laiks;
    {
        // The block closes this key before the window is pressed again and works with the same
        // value.
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\EquinoxExp"), true));
        laiks = k.readDateTime(QStringLiteral("LastZovadeFTP"));
        EXPECT_TRUE(laiks.isValid());
        // a day long ago: with the filter the goods changed since then go again
        k.writeDateTime(QStringLiteral("LastZovadeFTP"), QDateTime(QDate(2001, 1, 1), QTime(12, 0)));
    }
    // Removes the upload folder with everything above it up to VISION, so the server has to refuse
    // the files.
    QDir(serveris.sakne() + QStringLiteral("/VISION")).removeRecursively();
    h->chkTikaiLabotasZovade->setChecked(true);
    w.press(QStringLiteral("btZovade"));
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\EquinoxExp"), false));
    // Had the failed run moved the time on, the goods changed since 2001 would be passed over by
    // the next export of changed goods.
    EXPECT_EQ(k.readDateTime(QStringLiteral("LastZovadeFTP")), QDateTime(QDate(2001, 1, 1), QTime(12, 0)));
}
