#include "exchange/warehouse/RubexAutoProcessForm.h"
#include "exchange/warehouse/TirgavaXml.h"
#include "common/output/Excelexport.h"
#include "platform/core/Clock.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/FtpServeris.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

QByteArray LtSaturs(const QString& cels) {
    QFile f(cels);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The price lines of a product file, goods key -> price text.
QMap<QString, QString> LtCenas(const QByteArray& fails) {
    QMap<QString, QString> r;
    const QRegularExpression re(QStringLiteral("<ISN>(\\d+)</ISN>\r\n(?:.*\r\n){2}\t\t<price>([^<]*)</price>"));
    for (auto m = re.globalMatch(QString::fromUtf8(fails)); m.hasNext();) {
        const auto x = m.next();
        r[x.captured(1)] = x.captured(2);
    }
    return r;
}

} // namespace

// The partners' product files from the button: the first target's host is required; targets in use
// (host and a client) get LT.xml with their client's prices, goods with both articles and a
// Lithuanian name only (stock or none), texts as they stand, and every picture as its own file
// under the folder text run together with its name. A target whose server cannot be reached says so
// and the next goes on. Automatically the job waits for its due time, which every run moves a day.
TEST_F(KlerkaDiena, LtProductFilesToThePartnerPeers) {
    testlib::FtpServeris a(tmp.file(QStringLiteral("ftpA")), QStringLiteral("la"), QStringLiteral("pa"));
    testlib::FtpServeris b(tmp.file(QStringLiteral("ftpB")), QStringLiteral("lb"), QStringLiteral("pb"));
    QDir(a.sakne()).mkpath(QStringLiteral("lt/pics"));
    QDir(b.sakne()).mkpath(QStringLiteral("lt"));
    const int p1 = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1"));
    const int p2 = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > %1").arg(p1));
    const int p3 = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > %1").arg(p2));
    const int k1 = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLIENT WHERE ISN > 1"));
    const int k2 = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLIENT WHERE ISN > %1").arg(k1));
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET GNOS4 = NULL")).exec();
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'L1', ARTIKULS2 = '4750000000011', GNOS4 = "
                                  "'Prekė & <1>', WWW_COMENT4 = 'Aprašas', PARDCENA1 = 10 WHERE ISN = %1")
                       .arg(p1))
        .exec();
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'L2', ARTIKULS2 = '4750000000028', GNOS4 = "
                                  "'Antra', PARDCENA1 = 4 WHERE ISN = %1")
                       .arg(p2))
        .exec();
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'L3', ARTIKULS2 = '4750000000035', GNOS4 = '' WHERE "
                                  "ISN = %1")
                       .arg(p3))
        .exec();
    const QByteArray png("\x89PNG\r\n\x1a\nrest", 12), jpg("\xFF\xD8\xFFjpeg", 7);
    {
        db::Query q(c(), QStringLiteral("UPDATE N_KLPREC SET BILDE = :A, BILDE10 = :B, BILDE2 = :C WHERE ISN = :P"));
        q.setParam(u"A", png).setParam(u"B", jpg).setParam(u"C", QByteArray()).setParam(u"P", p1);
        q.exec();
    }
    // the second client buys the first goods at a tenth off
    db::Query(c(), QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, ATLAIDE, DAT_NO, "
                                  "DAT_LIDZ) VALUES (%1, %2, 1, 2, 10, '01.01.2000', '31.12.2099')")
                       .arg(p1)
                       .arg(k2))
        .exec();
    c().shared().commitRetaining();

    auto* h = Atvert<TRubexAutoProcess>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                         QStringLiteral("Rubex automātiskie procesi")});
    ASSERT_TRUE(h);
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    testlib::Window w = klerks.on(h);
    w.press(QStringLiteral("btLTXML"));
    EXPECT_EQ(klerks.shown().value(0), QStringLiteral("Nav edFTP_LT1_Vieta FTP atrašanās vieta !!!"));
    const auto merkis = [&](int i, const testlib::FtpServeris& s, const QString& lietotajs, const QString& parole,
                            const QString& mape, int klients) {
        h->lt[i].vieta->setText(QStringLiteral("127.0.0.1:%1").arg(s.port()));
        h->lt[i].lietotajs->setText(lietotajs);
        h->lt[i].parole->setText(parole);
        h->lt[i].dir->setText(mape);
        h->lt[i].klients->setCurrentIndex(h->lt[i].klients->findData(klients));
    };
    merkis(0, a, QStringLiteral("la"), QStringLiteral("pa"), QStringLiteral("lt/pics/"), k1);
    // a target without a client is not in use; one with a wrong password says so
    merkis(1, b, QStringLiteral("lb"), QStringLiteral("pb"), QStringLiteral("lt"), 0);
    merkis(2, b, QStringLiteral("lb"), QStringLiteral("nepareiza"), QStringLiteral("lt"), k2);
    merkis(3, b, QStringLiteral("lb"), QStringLiteral("pb"), QStringLiteral("lt"), k2);
    w.press(QStringLiteral("btLTXML"));
    EXPECT_EQ(klerks.shown().size(), 1) << klerks.shown().join(u'\n').toStdString();

    const QByteArray fa = LtSaturs(a.sakne() + QStringLiteral("/lt/pics//LT.xml"));
    const QByteArray fb = LtSaturs(b.sakne() + QStringLiteral("/lt/LT.xml"));
    ASSERT_TRUE(fa.startsWith("\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\r\n\t<product>\r\n"))
        << fa.constData() << h->StatusaRindas().join(u'\n').toStdString();
    EXPECT_EQ(fa.count("<product>"), 2);
    EXPECT_TRUE(fa.contains(QStringLiteral("\t\t<ISN>%1</ISN>\r\n\t\t<ean_code>4750000000011</ean_code>\r\n\t\t"
                                           "<supplier_code>L1</supplier_code>\r\n")
                                .arg(p1)
                                .toUtf8()));
    EXPECT_TRUE(fa.contains("\t\t<NameLT>Prekė & <1></NameLT>\r\n\t\t<DescriptionLT>Aprašas</DescriptionLT>\r\n\t</product>\r\n"));
    EXPECT_TRUE(fa.endsWith("\t</product>\r\n"));
    EXPECT_LT(fa.indexOf("<supplier_code>L1<"), fa.indexOf("<supplier_code>L2<"));
    ASSERT_EQ(fb.count("<product>"), 2) << h->StatusaRindas().join(u'\n').toStdString();
    const auto ca = LtCenas(fa), cb = LtCenas(fb);
    EXPECT_NE(ca.value(QString::number(p1)), cb.value(QString::number(p1)));
    EXPECT_EQ(ca.value(QString::number(p2)), cb.value(QString::number(p2)));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d$")).match(ca.value(QString::number(p1))).hasMatch())
        << ca.value(QString::number(p1)).toStdString();
    // pictures: the PNG signature chooses .PNG, any other data .JPG; an empty field sends nothing
    EXPECT_EQ(LtSaturs(a.sakne() + QStringLiteral("/lt/pics/BILDE_%1.PNG").arg(p1)), png);
    EXPECT_EQ(LtSaturs(a.sakne() + QStringLiteral("/lt/pics/BILDE_10_%1.JPG").arg(p1)), jpg);
    EXPECT_FALSE(QFile::exists(a.sakne() + QStringLiteral("/lt/pics/BILDE_2_%1.JPG").arg(p1)));
    // without the slash the folder text and the name run together, in the server's root
    EXPECT_EQ(LtSaturs(b.sakne() + QStringLiteral("/ltBILDE_%1.PNG").arg(p1)), png);
    const QStringList r = h->StatusaRindas();
    EXPECT_EQ(r.count(QStringLiteral("Dati uz LT XML nosūtīti")), 2) << r.join(u'\n').toStdString();
    EXPECT_EQ(r.count(QStringLiteral("Neizdevās piekonektēties pie LT XML")), 1);
    EXPECT_FALSE(r.join(u'\n').contains(QStringLiteral("nepareiza")));

    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\RubexAutoProcess"), true));
    EXPECT_GT(k.readDateTime(QStringLiteral("NextLTxml")), core::now().addSecs(23 * 3600));
    const int rindas = h->StatusaRindas().size();
    h->SendLTXml(TRubexAutoProcess::Automatiski);
    EXPECT_EQ(h->StatusaRindas().size(), rindas);
    k.writeDateTime(QStringLiteral("NextLTxml"), core::now().addSecs(-60));
    h->SendLTXml(TRubexAutoProcess::Automatiski);
    EXPECT_GT(h->StatusaRindas().size(), rindas);
    EXPECT_GT(k.readDateTime(QStringLiteral("NextLTxml")), core::now().addSecs(23 * 3600));
}

// The picture file names of the ten fields.
TEST(LtAtteli, NamesByFieldAndSignature) {
    EXPECT_EQ(LtAttelaVards(1, 1234, QByteArray("\x89PNG....", 8)), QStringLiteral("BILDE_1234.PNG"));
    EXPECT_EQ(LtAttelaVards(10, 1234, QByteArray("GIF89a")), QStringLiteral("BILDE_10_1234.JPG"));
    EXPECT_EQ(LtAttelaVards(2, 7, QByteArray("xPN")), QStringLiteral("BILDE_2_7.JPG"));
}
