// A second workstation of the demonstration firm without the installation's key file opens a shop's
// window: it says which file to copy, the secrets' fields stay empty and closed, and the window's save
// of its other settings keeps the stored secrets and makes no key of its own.
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/SlepenasKolonnas.h"
#include "exchange/eshop/WWWEksportsForm.h"
#include "exchange/shopify/WWWShopifyForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include <QFile>
#include <QLineEdit>

namespace {

// Both tests swap the key file path through a free function, so the setting lives outside the
// fixture object and has to be put back after each test. The two tests follow one course: protect
// secrets under one path, switch to a path with no file, open the window, change a plain setting,
// close it, then compare the stored row.
class SavienotajaAtslegaCels : public KlerkaDiena {
protected:
    // Runs even when an ASSERT has ended the test early, so the temporary path is not left set for
    // whichever test comes next.
    void TearDown() override {
        KlerkaDiena::TearDown();
        IestatitInstalacijasAtslegasFailu({});
    }
    // Gives the column as it is stored, so a secret comes back in its protected form. The column
    // name is spliced into the SQL because a name cannot be a bound parameter; pass literals only.
    QString vertiba(const char* kolonna) {
        return db::scalar<QString>(
            c(), QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI2").arg(QLatin1String(kolonna)));
    }
};

TEST_F(SavienotajaAtslegaCels, AWorkstationWithoutTheKeyFileKeepsTheStoredSecrets) {
    // the first workstation kept the shop's key pair under the installation's key
    IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("pirma.atslega")));
    // The secrets are protected only after the first path is set, and before it is switched below.
    // The address is stored as plain text.
    db::Query(c(), QStringLiteral(
                       "UPDATE N_ISI2 SET SHOPIFY_HTTP = 'https://veikals.example/', SHOPIFY_APIKEY = :K, "
                       "SHOPIFY_APIPASSWORD = :P"))
        .setParam(u"K", AizsargatSlepenu(c(), QStringLiteral("shpka_1")))
        .setParam(u"P", AizsargatSlepenu(c(), QStringLiteral("shppa_2")))
        .exec();
    c().shared().commitRetaining();
    // Kept in stored form for the comparison after the window closes: a save that blanked either
    // column, or wrote the empty fields over it, would no longer match.
    const QString atslega = vertiba("SHOPIFY_APIKEY"), parole = vertiba("SHOPIFY_APIPASSWORD");

    // Only a path: the test creates no file there, which the last check relies on.
    const QString otra = tmp.file(QStringLiteral("otra.atslega"));
    IestatitInstalacijasAtslegasFailu(otra);
    // Drops earlier messages, so the count of one below covers just the opening of the window.
    klerks.clearShown();
    TWWWShopify* w =
        Atvert<TWWWShopify>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                             QStringLiteral("Datu apmaiņa ar Shopify WWW veikalu")});
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(klerks.shown().size(), 1) << klerks.shown().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(klerks.shown()[0].contains(otra)) << klerks.shown()[0].toStdString();
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("no pirmās darba vietas")))
        << klerks.shown()[0].toStdString();
    for (QLineEdit* e : {w->edAPIKEY, w->edAPIParole}) {
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
        EXPECT_EQ(e->text(), QString());
    }
    EXPECT_EQ(w->edWebAdrese->text(), QStringLiteral("https://veikals.example/"));
    // Changing an open field shows that the save really ran; without it, unchanged secrets could
    // just mean that nothing was written.
    klerks.on(w).type(QStringLiteral("edWebAdrese"), QStringLiteral("https://cits.example/"));
    delete w; // the window keeps its settings as it ends
    EXPECT_EQ(vertiba("SHOPIFY_HTTP"), QStringLiteral("https://cits.example/"));
    EXPECT_EQ(vertiba("SHOPIFY_APIKEY"), atslega);
    EXPECT_EQ(vertiba("SHOPIFY_APIPASSWORD"), parole);
    EXPECT_FALSE(QFile::exists(otra));
}

// The same course for the other shop window, whose two passwords sit in the same table beside a
// plain FTP address.
TEST_F(SavienotajaAtslegaCels, TheShopsFtpAndDatabasePasswordsAreKeptWithoutTheKeyFile) {
    IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("pirma.atslega")));
    db::Query(c(),
              QStringLiteral("UPDATE N_ISI2 SET E_SHOP_FTP = 'ftp.veikals.example', E_SHOP_FTP_PASWORD = :F, "
                             "E_SHOP_MYSQL_PASWORD = :M"))
        .setParam(u"F", AizsargatSlepenu(c(), QStringLiteral("ftp-parole")))
        .setParam(u"M", AizsargatSlepenu(c(), QStringLiteral("db-parole")))
        .exec();
    c().shared().commitRetaining();
    const QString ftp = vertiba("E_SHOP_FTP_PASWORD"), mysql = vertiba("E_SHOP_MYSQL_PASWORD");

    const QString otra = tmp.file(QStringLiteral("otra.atslega"));
    IestatitInstalacijasAtslegasFailu(otra);
    klerks.clearShown();
    TWWWEksports* w =
        Atvert<TWWWEksports>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                              QStringLiteral("Datu apmaiņa ar Opencart un XML WWW veikalu          ")});
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(klerks.shown().size(), 1) << klerks.shown().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(klerks.shown()[0].contains(otra)) << klerks.shown()[0].toStdString();
    for (QLineEdit* e : {w->edFTPParole, w->edMySQLParole}) {
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
        EXPECT_EQ(e->text(), QString());
    }
    EXPECT_EQ(w->edFTPVieta->text(), QStringLiteral("ftp.veikals.example"));
    // The new address has to reach the table while both password columns keep their stored values.
    klerks.on(w).type(QStringLiteral("edFTPVieta"), QStringLiteral("ftp.cits.example"));
    delete w; // the window keeps its settings as it ends
    EXPECT_EQ(vertiba("E_SHOP_FTP"), QStringLiteral("ftp.cits.example"));
    EXPECT_EQ(vertiba("E_SHOP_FTP_PASWORD"), ftp);
    EXPECT_EQ(vertiba("E_SHOP_MYSQL_PASWORD"), mysql);
    EXPECT_FALSE(QFile::exists(otra));
}

} // namespace
