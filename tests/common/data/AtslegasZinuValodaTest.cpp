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
    // the job is named in the language too, though its row keeps the Latvian name
    EXPECT_TRUE(teksts.contains(GetParam() == std::string("RU") ? QStringLiteral("«Синхронизация данных»")
                                                                : QStringLiteral("\"Data synchronisation\"")))
        << teksts.toStdString();
    EXPECT_FALSE(arLatviskiem(teksts, {})) << teksts.toStdString();
}

// The names the jobs store with their lock's row are Latvian, whichever workstation wrote them: each is
// shown in the session's language with its day or period in place, and a name the program does not store
// as it stands; the sentences of an unfinished run carry the translated name.
TEST_P(AtslegasZinuValoda, TheStoredJobNamesAreShownInTheLanguageWithTheirValues) {
    const bool ru = GetParam() == std::string("RU");
    const struct {
        const char *glabats, *en, *ru;
    } nosaukumi[] = {
        {"Datu attīrīšana uz 01.12.2026", "Data reduction to 01.12.2026", "Очистка данных на 01.12.2026"},
        {"Datu attīrīšana", "Data reduction", "Очистка данных"},
        {"Pašizmaksas piešķiršana par periodu 01.12.2026–31.12.2026",
         "Cost price assignment for the period 01.12.2026–31.12.2026",
         "Операция назначения себестоимости за период 01.12.2026–31.12.2026"},
        {"Datu sinhronizācija", "Data synchronisation", "Синхронизация данных"},
        {"Preču apvienošana", "Goods merge", "Операция объединения товаров"},
        {"Klientu apvienošana", "Client merge", "Операция объединения клиентов"},
        {"Nodaļu apvienošana", "Department merge", "Операция объединения отделов"},
        {"Banku apvienošana", "Bank merge", "Операция объединения банков"},
        // not a name the program stores: as it is, in every language
        {"VISION mapes ielasīšana", "VISION mapes ielasīšana", "VISION mapes ielasīšana"},
        {"Datu attīrīšana uz ", "Datu attīrīšana uz ", "Datu attīrīšana uz "},
    };
    for (const auto& n : nosaukumi) {
        const QString glabats = QString::fromUtf8(n.glabats);
        testlib::IzveletiesValodu(z.dati, QStringLiteral("LV"));
        EXPECT_EQ(DarbaNosaukumaTeksts(glabats), glabats);
        testlib::IzveletiesValodu(z.dati, QString::fromLatin1(GetParam()));
        EXPECT_EQ(DarbaNosaukumaTeksts(glabats), QString::fromUtf8(ru ? n.ru : n.en)) << n.glabats;
    }
    const QString diena = QStringLiteral("Datu attīrīšana uz 01.12.2026");
    for (const QString& t : {NepabeigtaDarbaTeksts(diena), NepabeigtaAttirisanaTeksts(diena)}) {
        EXPECT_TRUE(t.startsWith(ru ? QStringLiteral("Очистка данных на 01.12.2026 не была завершена")
                                    : QStringLiteral("Data reduction to 01.12.2026 ")))
            << t.toStdString();
        EXPECT_FALSE(arLatviskiem(t, {})) << t.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Valodas, AtslegasZinuValoda, ::testing::Values("EN", "RU"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

} // namespace
