// A key file that is there but is no key is never written over: the values kept under it stay
// readable once the file is mended, and the clerk is told which file is wrong.
#include "common/data/LietotajaAizsardziba.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/TempDir.h"
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray saturs(const QString& f) {
    QFile x(f);
    return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
}

void rakstit(const QString& f, const QByteArray& b) {
    QFile x(f);
    ASSERT_TRUE(x.open(QIODevice::WriteOnly | QIODevice::Truncate));
    x.write(b);
    x.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner); // as a key is kept
}

struct Bojajums {
    const char* vards;
    std::function<void(const QString&, const QByteArray&)> bojat;
    const char* zinasDala;
};

TEST(AtslegasFails, DamagedKeyIsLeftAsItIsAndTheClerkToldForBothKeys) {
    const std::vector<Bojajums> bojajumi = {
        {"byte added", [](const QString& f, const QByteArray& k) { rakstit(f, k + 'x'); }, "33 baiti"},
        {"byte cut", [](const QString& f, const QByteArray& k) { rakstit(f, k.left(31)); }, "31 baiti"},
        {"unreadable",
         [](const QString& f, const QByteArray&) {
             QFile::remove(f);
             QDir().mkdir(f); // a folder where the key should be: nothing can read it as a key
         },
         "nevar nolasīt"},
    };
    testlib::TempDir tmp;
    const QString lietotajaDir = tmp.file(QStringLiteral("iestatijumi"));
    QDir().mkpath(lietotajaDir);
    const QString vecaisReg = reg::file();
    reg::setFile(lietotajaDir + QStringLiteral("/zovade.ini"));
    IestatitLietotajaAizsardzibu(nullptr);
    struct Atslega {
        const char* vards;
        QString fails;
        ILietotajaAizsardziba& a;
    };
    for (const Atslega& atslega :
         {Atslega{"installation", tmp.file(QStringLiteral("Kalnavo.instalacija.atslega")),
                  InstalacijasAizsardziba()},
          Atslega{"user", lietotajaDir + QStringLiteral("/.Kalnavo.atslega"), LietotajaAizsardziba()}}) {
        IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("Kalnavo.instalacija.atslega")));
        for (const Bojajums& b : bojajumi) {
            SCOPED_TRACE(std::string(atslega.vards) + ": " + b.vards);
            QFile::remove(atslega.fails);
            QDir(atslega.fails).removeRecursively();
            // the installation's key is made only where the database needs none other
            if (&atslega.a == &InstalacijasAizsardziba()) IzveidotInstalacijasAtslegu();
            const QString glabata = atslega.a.Aizsargat(QStringLiteral("Sl3pena"));
            const QByteArray k = saturs(atslega.fails);
            ASSERT_EQ(k.size(), 32);
            b.bojat(atslega.fails, k);
            const QByteArray bojata = saturs(atslega.fails);
            for (const auto& darbs : std::vector<std::function<QString()>>{
                     [&] { return atslega.a.Atklat(glabata); },
                     [&] { return atslega.a.Aizsargat(QStringLiteral("cita")); }}) {
                try {
                    const QString v = darbs();
                    ADD_FAILURE() << "no error, got " << v.toStdString();
                } catch (const core::Error& e) {
                    EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(atslega.fails)))
                        << e.message().toStdString();
                    EXPECT_TRUE(e.message().contains(QString::fromUtf8(b.zinasDala)))
                        << e.message().toStdString();
                }
                EXPECT_EQ(saturs(atslega.fails), bojata); // never written over
            }
            // mended, the value saved before reads again
            QDir(atslega.fails).removeRecursively();
            rakstit(atslega.fails, k);
            EXPECT_EQ(atslega.a.Atklat(glabata), QStringLiteral("Sl3pena"));
            // a plain value of an older row needs no key
        }
    }
    IestatitInstalacijasAtslegasFailu({});
    reg::setFile(vecaisReg);
}

} // namespace
