// The shop's passwords in the shared settings row: protected with the installation's key, so a second
// workstation with the same key reads them and a copy of the database with another key does not; a
// plain value of an older row reads as it is.
#include "common/data/LietotajaAizsardziba.h"
#include "platform/core/Error.h"
#include "tests/testlib/TempDir.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(EShopParoles, InstallationKeyProtectsAndAnotherKeyReadsNothing) {
    testlib::TempDir tmp;
    IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("a.atslega")));
    IzveidotInstalacijasAtslegu();
    ILietotajaAizsardziba& a = InstalacijasAizsardziba();
    const QString glabata = a.Aizsargat(QStringLiteral("Sl3pena#Parole"));
    EXPECT_TRUE(a.IrAizsargata(glabata));
    EXPECT_FALSE(glabata.contains(QLatin1String("Sl3pena")));
    EXPECT_NE(a.Aizsargat(QStringLiteral("Sl3pena#Parole")), glabata); // a fresh nonce each time
    EXPECT_EQ(a.Atklat(glabata), QStringLiteral("Sl3pena#Parole"));
    EXPECT_EQ(a.Aizsargat({}), QString());
    EXPECT_EQ(a.Atklat(QStringLiteral("veca")), QStringLiteral("veca"));
    EXPECT_FALSE(a.IrAizsargata(QStringLiteral("veca")));
    EXPECT_EQ(QFile(tmp.file(QStringLiteral("a.atslega"))).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    // a second workstation with the installation's key file
    QFile::copy(tmp.file(QStringLiteral("a.atslega")), tmp.file(QStringLiteral("b.atslega")));
    IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("b.atslega")));
    EXPECT_EQ(InstalacijasAizsardziba().Atklat(glabata), QStringLiteral("Sl3pena#Parole"));
    // another installation's key: an error naming it rather than a wrong or empty password
    IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("cita.atslega")));
    IzveidotInstalacijasAtslegu();
    EXPECT_THROW((void)InstalacijasAizsardziba().Atklat(glabata), core::Error);
    IestatitInstalacijasAtslegasFailu({});
}

} // namespace
