// The e-shop's FTP road on real servers on 127.0.0.1 (pyftpdlib, as hosted shops run it): the check
// sum against an independent script, the stock file from a real database, the check file naming
// everything a job uploaded, one reconnect and retry, plain FTP only where allowed, a certificate of
// another authority always refused, and no password in any report.
#include "exchange/eshop/EShopFtp.h"
#include "exchange/eshop/EShopAtlikumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include "tests/peers/FtpsServeris.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Opened without text mode, so line ends and a byte order mark reach the comparisons exactly as
// they lie on disk.
QByteArray lasit(const QString& cels) {
    QFile f(cels);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The rule written once more in python, apart from our code.
int pitonaCrc(const QByteArray& baiti) {
    // The script adds one 0xFF byte after the data, then folds each byte into a 16-bit value, low
    // bit first. It reads the bytes on stdin and prints the sum as decimal text, which is read
    // back here.
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys\nd=sys.stdin.buffer.read()+b'\\xff'\nc=0xFFFF\nfor b in d:\n c^=b\n"
                            " for _ in range(8): c=(c>>1)^0xA001 if c&1 else c>>1\nprint(c)")});
    p.waitForStarted();
    p.write(baiti);
    // The script's read() returns only at end of input, so without closing the channel it would
    // wait until the 30 second limit.
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return p.readAllStandardOutput().trimmed().toInt();
}

TEST(EShopCrc, MatchesTheRuleTheShopReadsBy) {
    EXPECT_EQ(FailaCRC(QByteArray("abc")), 46806);
    // Only the added 0xFF is summed: 0xFFFF ^ 0xFF is 0xFF00, whose eight low bits are zero, so
    // eight plain shifts leave 0x00FF, which is 255.
    EXPECT_EQ(FailaCRC(QByteArray()), 255);
    // The length 7 is given because the text holds a zero byte, at which a plain C string would
    // end. The 70000 byte case runs past the range of a 16-bit count.
    for (const QByteArray& b : {QByteArray("<?xml version='1.0'?>\r\n"),
                                QByteArray("\xEF\xBB\xBF\xC4\x81\x00\xff", 7), QByteArray(70000, 'z')})
        EXPECT_EQ(FailaCRC(b), pitonaCrc(b));
    // A file that can't be read gives no value, so it can't be mistaken for an empty file, whose
    // sum is 255.
    EXPECT_FALSE(FailaCRC(QStringLiteral("/nav/tada/faila.xml")).has_value());
}

// Each test gets its own temporary folder and its own message lists. All clients made within one
// test report into the same lists, so error counts add up from one client to the next.
class EShopFtpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The separator is global to the process and the stock file's numbers follow it, hence
        // "2,00000" in the expected lines. TearDown puts the point back for the tests that run
        // after.
        core::setDecimalSeparator(QLatin1Char(','));
        QDir().mkpath(tmp.file("out"));
    }
    void TearDown() override { core::setDecimalSeparator(QLatin1Char('.')); }
    // Plain FTP is not allowed here; a test that wants it sets atlautVienkarsu itself. An empty ca
    // leaves the trusted authority unnamed.
    EShopFtpIestatijumi iest(int port, const QString& ca = {}) const {
        EShopFtpIestatijumi i;
        i.adrese = QStringLiteral("127.0.0.1:") + QString::number(port);
        i.mape = QStringLiteral("shop");
        i.lietotajs = QStringLiteral("veikals");
        i.parole = QStringLiteral("Sl3pena#Parole");
        i.caFails = ca;
        i.darbaMape = tmp.file("out") + QLatin1Char('/');
        i.gaidisanasSekundes = 10;
        return i;
    }
    // The callbacks hold this fixture, so a client must not outlive the test that made it.
    EShopFtp ftp(const EShopFtpIestatijumi& i) {
        return EShopFtp(
            i, [this](const QString& t) { zinas << t; },
            [this](const QString& tags, const QString& t) { kludas << tags + QLatin1Char(' ') + t; });
    }
    // Looks only for the part of the password before the # sign, so a report that cuts or escapes
    // it there is still caught.
    void bezParoles() const {
        for (const QString& t : zinas + kludas)
            EXPECT_FALSE(t.contains(QLatin1String("Sl3pena"))) << t.toStdString();
    }
    // One stock job's files: the data file, its line in the check file, the check file last.
    int sutit(EShopFtp& f, const QStringList& dati) {
        // The upload adds its line to crc, so the closing tag can come only after it. With null
        // data the second call sends the crc lines themselves. The result returned is that of the
        // data file alone.
        QStringList crc = f.SaktCrc(QDateTime(QDate(2026, 12, 15), QTime(10, 3, 27)));
        const int r = f.FailaUpload(&dati, QStringLiteral("WWW_Atlikumi.XML"), &crc);
        crc << QStringLiteral("</CRC>");
        f.FailaUpload(nullptr, QStringLiteral("CRC.XML"), &crc);
        f.Atvienot();
        return r;
    }
    testlib::TempDir tmp;
    QStringList zinas, kludas;
};

TEST_F(EShopFtpTest, StockFileFromTheDatabaseAndItsCheckFileReachThePlainServerWhenAllowed) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    int prece = 0;
    QList<int> nod;
    {
        db::SaveScope s(c);
        // Makes sure at least three departments exist, whether or not the database already has
        // these numbers.
        for (int k : {3, 7, 12})
            db::Query(
                c,
                QStringLiteral(
                    "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS) VALUES (%1, 'Nodaļa %1') MATCHING (ISN)")
                    .arg(k),
                &c.shared())
                .exec();
        s.commit();
    }
    {
        db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC ORDER BY ISN"), &c.shared());
        q.open();
        prece = q.field(0).asInt();
        // The three lowest numbers need not be 3, 7 and 12, so the rest of the test uses nod and
        // not fixed numbers.
        db::Query n(c, QStringLiteral("SELECT FIRST 3 ISN FROM N_DEPART ORDER BY ISN"), &c.shared());
        for (n.open(); !n.eof(); n.next())
            nod << n.field(0).asInt();
    }
    ASSERT_EQ(nod.size(), 3);
    {
        db::SaveScope s(c);
        // Old stock rows would add to the totals expected below.
        db::Query(c, QStringLiteral("DELETE FROM O_TEKATLIK"), &c.shared()).exec();
        const auto ielikt = [&](int n, double d) {
            db::Query q(
                c, QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES (:P, :N, :A)"),
                &c.shared());
            q.setParam(u"P", prece).setParam(u"N", n).setParam(u"A", d);
            q.exec();
        };
        // The chosen departments give 2 + (-1) = 1 as the total. Were the third counted too, it
        // would be 100.
        ielikt(nod[0], 2);
        ielikt(nod[1], -1);
        ielikt(nod[2], 99); // not a chosen department
        s.commit();
    }
    const QString saraksts =
        QString::number(nod[0]) + QLatin1Char(',') + QString::number(nod[1]) + QLatin1Char(',');
    const QDateTime t(QDate(2026, 12, 15), QTime(10, 3, 27));
    const QStringList rindas =
        AtlikumuRindas(c, testlib::administrators(), NodaluSaraksts(saraksts), t, false, ui::noProgress());
    const QStringList gaidits{QStringLiteral("<?xml version='1.0' encoding='Windows-1257'?>"),
                              QStringLiteral("<atlikumi date='15.12.2026 10:03:27'>"),
                              QStringLiteral("\t<node id='%1'>").arg(prece),
                              QStringLiteral("\t\t<count>1,00000</count>"),
                              QStringLiteral("\t\t<department>"),
                              QStringLiteral("\t\t\t<depart1>"),
                              QStringLiteral("\t\t\t\t<departID>%1</departID>").arg(nod[0]),
                              QStringLiteral("\t\t\t\t<count>2,00000</count>"),
                              QStringLiteral("\t\t\t</depart1>"),
                              QStringLiteral("\t\t\t<depart2>"),
                              QStringLiteral("\t\t\t\t<departID>%1</departID>").arg(nod[1]),
                              QStringLiteral("\t\t\t\t<count>-1,00000</count>"),
                              QStringLiteral("\t\t\t</depart2>"),
                              QStringLiteral("\t\t</department>"),
                              QStringLiteral("\t</node>"),
                              QStringLiteral("</atlikumi>")};
    EXPECT_EQ(rindas, gaidits);
    // A list holding anything besides department numbers is refused whole, even though it begins
    // with valid ones.
    EXPECT_THROW(NodaluSaraksts(QStringLiteral("3,7) OR 1=1,")), core::Error);

    testlib::FtpsServeris srv(tmp.file("srv"), QStringLiteral("veikals"), QStringLiteral("Sl3pena#Parole"),
                              testlib::FtpsServeris::TikaiVienkarss);
    ASSERT_GT(srv.port(), 0);
    QDir(srv.sakne()).mkpath(QStringLiteral("shop"));
    {
        // without the window's leave, a server that will not take up TLS gets nothing
        EShopFtp f = ftp(iest(srv.port()));
        // With this mask a file made with default rights would come out as 0644, so finding 0600
        // shows that the rights are set on purpose and not owed to a strict mask of the user
        // running the test. The mask belongs to the whole process and is put back at once.
        const mode_t umaska = ::umask(022);
        EXPECT_EQ(sutit(f, rindas), 0);
        ::umask(umaska);
        EXPECT_FALSE(QFile::exists(srv.sakne() + QStringLiteral("/shop/WWW_Atlikumi.XML")));
        EXPECT_TRUE(QFile::exists(tmp.file("out/WWW_Atlikumi.XML"))); // kept for the next run
        // the firm's stock kept there is its owner's alone
        for (const char* v : {"out/WWW_Atlikumi.XML", "out/CRC.XML"}) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(tmp.file(QLatin1String(v))).constData(), &st), 0) << v;
            EXPECT_EQ(st.st_mode & 0777, 0600u) << v << " is open to other users";
        }
        // The check file is written locally and names the data file even though no connection was
        // made.
        EXPECT_TRUE(lasit(tmp.file("out/CRC.XML")).contains("<WWW_Atlikumi.XML>"));
        ASSERT_FALSE(kludas.isEmpty());
        EXPECT_TRUE(kludas[0].startsWith(
            QStringLiteral("TWWWEksports::ConnectToFTP Pievienoties pie FTP neizdevās !!!")));
    }
    EShopFtpIestatijumi i = iest(srv.port());
    i.atlautVienkarsu = true;
    EShopFtp f = ftp(i);
    EXPECT_EQ(sutit(f, rindas), 1);
    EXPECT_FALSE(f.irTls());
    const QByteArray dati = lasit(srv.sakne() + QStringLiteral("/shop/WWW_Atlikumi.XML"));
    EXPECT_EQ(dati, lasit(tmp.file("out/WWW_Atlikumi.XML")));
    EXPECT_TRUE(dati.endsWith("</atlikumi>\r\n"));
    // The expected sum comes from the python script over the bytes the server received, so an
    // error in FailaCRC can't hide by standing on both sides.
    EXPECT_EQ(lasit(srv.sakne() + QStringLiteral("/shop/CRC.XML")),
              "<?xml version='1.0' encoding='Windows-1257'?>\r\n<CRC date='15.12.2026 "
              "10:03:27'>\r\n\t<WWW_Atlikumi.XML>" +
                  QByteArray::number(pitonaCrc(dati)) + "</WWW_Atlikumi.XML>\r\n</CRC>\r\n");
    EXPECT_TRUE(srv.komandas().contains(QLatin1String("PASS ***")));
    bezParoles();
}

// A dropped transfer is retried once on a new connection; two in a row are reported, the job goes
// on and the check file still names the file.
TEST_F(EShopFtpTest, OneRetryAfterADroppedUploadThenReported) {
    testlib::FtpsServeris srv(tmp.file("srv"), QStringLiteral("veikals"), QStringLiteral("Sl3pena#Parole"),
                              testlib::FtpsServeris::TikaiVienkarss);
    QDir(srv.sakne()).mkpath(QStringLiteral("shop"));
    EShopFtpIestatijumi i = iest(srv.port());
    i.atlautVienkarsu = true;
    i.utf8 = true;
    const QStringList dati{XmlGalva(true), QStringLiteral("<x>Ā</x>")};
    {
        EShopFtp f = ftp(i);
        // The refusal is used up by the data file's first try; its retry and the check file then
        // pass, and nothing is reported.
        srv.atteiktAugsupielades(1);
        EXPECT_EQ(sutit(f, dati), 1);
        EXPECT_TRUE(kludas.isEmpty()) << kludas.join('\n').toStdString();
        const QByteArray b = lasit(srv.sakne() + QStringLiteral("/shop/WWW_Atlikumi.XML"));
        EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>"));
        // the check sum covers the byte order mark too
        EXPECT_TRUE(lasit(srv.sakne() + QStringLiteral("/shop/CRC.XML"))
                        .contains("<WWW_Atlikumi.XML>" + QByteArray::number(FailaCRC(b)) + "<"));
    }
    // Removes the first run's check file, so that the one found at the end can only come from the
    // second run.
    QFile::remove(srv.sakne() + QStringLiteral("/shop/CRC.XML"));
    EShopFtp f = ftp(i);
    // Both refusals fall on the data file, first try and retry, which leaves the check file's
    // upload to succeed.
    srv.atteiktAugsupielades(2);
    // Still 1: the result says that the job may go on, not that the file arrived. Only the missing
    // connection in the test above gives 0.
    EXPECT_EQ(sutit(f, dati), 1);
    ASSERT_EQ(kludas.size(), 1);
    EXPECT_TRUE(kludas[0].startsWith(
        QStringLiteral("TWWWEksports::FailaUpload Neizdevās uzkopēt failu uz shop/WWW_Atlikumi.XML !!!")))
        << kludas[0].toStdString();
    EXPECT_TRUE(lasit(srv.sakne() + QStringLiteral("/shop/CRC.XML")).contains("<WWW_Atlikumi.XML>"));
    bezParoles();
}

// A certificate signed by an authority we do not trust is refused, and is never answered by a plain
// session, even where plain FTP is allowed.
TEST_F(EShopFtpTest, ForeignCertificateIsRefusedEvenWherePlainIsAllowed) {
    testlib::FtpsServeris srv(tmp.file("srv"), QStringLiteral("veikals"), QStringLiteral("Sl3pena#Parole"));
    ASSERT_GT(srv.port(), 0);
    // The client is told to trust an authority other than the one that signed the server's
    // certificate.
    EShopFtpIestatijumi i = iest(srv.port(), srv.citsCa());
    i.atlautVienkarsu = true;
    EShopFtp f = ftp(i);
    EXPECT_EQ(f.ConnectToFTP(), -1);
    EXPECT_EQ(kludas.size(), 1);
    EXPECT_FALSE(srv.komandas().contains(QLatin1String("USER"))); // nothing sent in the clear
    // the trusted authority: the TLS session is made and logs in
    EShopFtp g = ftp(iest(srv.port(), srv.ca()));
    EXPECT_EQ(g.ConnectToFTP(), 0);
    EXPECT_TRUE(g.irTls());
    // and the files go over protected data connections, whole
    QDir(srv.sakne()).mkpath(QStringLiteral("shop"));
    EXPECT_EQ(sutit(g, {XmlGalva(true), QStringLiteral("<x>Ā</x>")}), 1);
    // The one report is still the refusal met by f; g has added none.
    EXPECT_EQ(kludas.size(), 1) << kludas.join('\n').toStdString();
    const QByteArray dati = lasit(srv.sakne() + QStringLiteral("/shop/WWW_Atlikumi.XML"));
    // Two empty reads would also compare equal below, so the content is checked first.
    EXPECT_FALSE(dati.isEmpty());
    EXPECT_EQ(dati, lasit(tmp.file("out/WWW_Atlikumi.XML")));
    EXPECT_TRUE(lasit(srv.sakne() + QStringLiteral("/shop/CRC.XML"))
                    .contains("<WWW_Atlikumi.XML>" + QByteArray::number(FailaCRC(dati)) + "<"));
    // PROT P asks for encrypted data connections; without it TLS would cover the commands but not
    // the files.
    EXPECT_TRUE(srv.komandas().contains(QLatin1String("PROT P")));
    bezParoles();
}

} // namespace
