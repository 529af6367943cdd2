// What the clerk is told when the installation's key cannot serve, and when another workstation holds a
// job, in the language the clerk signed in in: the translation rows the firm's database gets.
#include "common/data/DarbaSledzene.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/SlepenasKolonnas.h"
#include "platform/core/Error.h"
#include "schema/tool/ValoduImports.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/Valoda.h"
#include "tests/testlib/ZovadeDb.h"
#include <QFile>
#include <QRegularExpression>
#include <functional>

namespace {

QString zinasTeksts(const std::function<void()>& darbs) {
    try {
        darbs();
    } catch (const core::Error& e) {
        return e.message();
    }
    return {};
}

// Latvian wording left in `teksts` once the values it names are taken out: a letter only Latvian writes,
// or a word of the Latvian message.
bool arLatviskiem(QString teksts, const QStringList& dati) {
    for (const QString& d : dati)
        teksts.remove(d);
    static const QRegularExpression burti(
        QStringLiteral("[āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ]|\\b(?:netiek|Pagaidiet|darbu|"
                       "paroles)\\b"));
    return burti.match(teksts).hasMatch();
}

class AtslegasZinuValoda : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        schema::IeladetDemoValodas(z.conn());
        IestatitInstalacijasAtslegasFailu(atslega);
    }
    void TearDown() override {
        IestatitInstalacijasAtslegasFailu({});
        testlib::IzveletiesValodu(z.dati, QStringLiteral("LV"));
    }
    testlib::ZovadeDb z;
    testlib::TempDir tmp;
    const QString atslega = tmp.file(QStringLiteral("Kalnavo.instalacija.atslega"));
};

// Each way the key file fails (missing, damaged, another installation's, readable by every user) is
// told in English or Russian, the file named, and differs from the Latvian message.
TEST_P(AtslegasZinuValoda, TheInstallationKeysMessagesSpeakTheLanguage) {
    const QString valoda = QString::fromLatin1(GetParam());
    const QString glabata = AizsargatSlepenu(z.conn(), QStringLiteral("sms-atslega"));
    ASSERT_TRUE(QFile::exists(atslega));
    QFile::copy(atslega, tmp.file(QStringLiteral("laba")));
    const auto ierakstit = [&](const QByteArray& baiti, QFileDevice::Permissions p) {
        QFile::remove(atslega);
        QFile f(atslega);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(baiti);
        f.close();
        f.setPermissions(p);
    };
    QFile laba(tmp.file(QStringLiteral("laba")));
    ASSERT_TRUE(laba.open(QIODevice::ReadOnly));
    const QByteArray k = laba.readAll();
    const QFileDevice::Permissions savam = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // where a key is to be copied in, the copy the backups keep is named: on this workstation, which
    // made the key, there is no other to copy it from
    const struct {
        const char* kas;
        std::function<void()> sagatavot;
        bool noKopijas;
    } gadijumi[] = {
        {"missing", [&] { QFile::remove(atslega); }, true},
        {"damaged", [&] { ierakstit(k + "x", savam); }, true},
        {"another installation's", [&] { ierakstit(QByteArray(32, 'a'), savam); }, true},
        {"readable by everyone",
         [&] { ierakstit(k, savam | QFileDevice::ReadOther | QFileDevice::ReadGroup); }, false},
    };
    const QString kopija = QStringLiteral("zovade-kopijas/Kalnavo.instalacija.atslega");
    for (const auto& g : gadijumi) {
        g.sagatavot();
        testlib::IzveletiesValodu(z.dati, QStringLiteral("LV"));
        const QString lv = zinasTeksts([&] { (void)AtklatSlepenu(glabata); });
        testlib::IzveletiesValodu(z.dati, valoda);
        const QString teksts = zinasTeksts([&] { (void)AtklatSlepenu(glabata); });
        EXPECT_FALSE(lv.isEmpty()) << g.kas;
        EXPECT_TRUE(teksts.contains(atslega)) << g.kas << ": " << teksts.toStdString();
        EXPECT_NE(teksts, lv) << g.kas;
        EXPECT_FALSE(arLatviskiem(teksts, {atslega})) << g.kas << ": " << teksts.toStdString();
        if (g.noKopijas)
            for (const QString& t : {lv, teksts})
                EXPECT_TRUE(t.contains(kopija) && t.contains(QStringLiteral("After a crash")))
                    << g.kas << ": " << t.toStdString();
        if (valoda == QLatin1String("RU"))
            EXPECT_TRUE(teksts.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}{4}"))))
                << g.kas << ": " << teksts.toStdString();
    }
}

// A second workstation refused a job the first one holds is told so in its language, the holder and the
// job's name as they stand.
TEST_P(AtslegasZinuValoda, TheJobLocksRefusalSpeaksTheLanguage) {
    testlib::IzveletiesValodu(z.dati, QString::fromLatin1(GetParam()));
    const QString darbs = QStringLiteral("Datu sinhronizācija");
    auto otra = z.tdb.connect();
    DarbaSledzene pirma(z.conn(), QStringLiteral("ADMIN"), DarbaVeidi::Sinhronizacija, darbs, true);
    const QString teksts = zinasTeksts(
        [&] { DarbaSledzene s(*otra, QStringLiteral("OTRAIS"), DarbaVeidi::Sinhronizacija, darbs); });
    ASSERT_FALSE(teksts.isEmpty());
    EXPECT_TRUE(teksts.contains(QStringLiteral("(ADMIN, "))) << teksts.toStdString();
    EXPECT_TRUE(teksts.contains(darbs)) << teksts.toStdString();
    EXPECT_FALSE(arLatviskiem(teksts, {darbs})) << teksts.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Valodas, AtslegasZinuValoda, ::testing::Values("EN", "RU"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

} // namespace
