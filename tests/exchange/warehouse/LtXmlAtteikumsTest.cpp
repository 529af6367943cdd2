// A partner's server that takes the login but refuses LT.xml (its folder is not there): the run says the
// file was not copied and never that the data went; the file it keeps is its owner's alone.
#include "common/output/Excelexport.h"
#include "exchange/warehouse/RubexAutoProcessForm.h"
#include "platform/db/Sql.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/FtpServeris.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <sys/stat.h>

TEST_F(KlerkaDiena, AnLtFileTheServerRefusedIsNotToldAsSent) {
    testlib::FtpServeris s(tmp.file(QStringLiteral("ftp")), QStringLiteral("la"), QStringLiteral("pa"));
    auto* h =
        Atvert<TRubexAutoProcess>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                   QStringLiteral("Rubex automātiskie procesi")});
    ASSERT_TRUE(h);
    const int klients = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_KLIENT WHERE ISN > 1"));
    h->lt[0].vieta->setText(QStringLiteral("127.0.0.1:%1").arg(s.port()));
    h->lt[0].lietotajs->setText(QStringLiteral("la"));
    h->lt[0].parole->setText(QStringLiteral("pa"));
    h->lt[0].dir->setText(QStringLiteral("nav"));
    h->lt[0].klients->setCurrentIndex(h->lt[0].klients->findData(klients));
    const QString lt = QDir(DokumentuIzvade::Katalogs()).filePath(QStringLiteral("LT.xml"));
    QFile::remove(lt);
    const mode_t umaska = ::umask(022);
    klerks.on(h).press(QStringLiteral("btLTXML"));
    ::umask(umaska);
    const QStringList r = h->StatusaRindas();
    EXPECT_TRUE(r.join(u'\n').contains(QStringLiteral("Neizdevās uzkopēt failu uz nav/LT.xml !!!")))
        << r.join(u'\n').toStdString();
    EXPECT_FALSE(r.contains(QStringLiteral("Dati uz LT XML nosūtīti"))) << r.join(u'\n').toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(lt).constData(), &st), 0) << lt.toStdString();
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "LT.xml is open to other users";
}
