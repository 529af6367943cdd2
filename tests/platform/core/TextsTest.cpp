#include "platform/core/Texts.h"
#include "tests/testlib/TempDir.h"
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
struct TranslatorGuard {
    ~TranslatorGuard() { core::setTranslator({}); }
};
} // namespace

// A file of rows comes back as written, whatever its texts hold, and no other user may read it; a
// translator over it finds a window's key with its wording first, then any row of the wording.
TEST(Texts, RowsOfAFileTranslateByKeyThenByWording) {
    testlib::TempDir dir;
    const QString cels = dir.file(QStringLiteral("Korvela.EN.tsv"));
    const std::vector<core::TextRow> rindas = {
        {"TKorvelaRedaktors", "Saglabat", "Saglabāt", "Save"},
        {"TCits", "btSave", "Saglabāt", "Store"},
        {"TKorvelaRedaktors", "Zina", "Rinda\tar\\tabu\nun otra", "Line\twith\\tab\nand another"},
        {"TKorvelaRedaktors", "Tukss", "Tukšs", ""},
    };
    ASSERT_TRUE(core::writeTextRows(cels, rindas));
    EXPECT_EQ(QFileInfo(cels).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    const std::vector<core::TextRow> nolasitas = core::readTextRows(cels);
    ASSERT_EQ(nolasitas.size(), rindas.size());
    for (size_t i = 0; i < rindas.size(); ++i) {
        EXPECT_EQ(nolasitas[i].form, rindas[i].form);
        EXPECT_EQ(nolasitas[i].key, rindas[i].key);
        EXPECT_EQ(nolasitas[i].latvian, rindas[i].latvian);
        EXPECT_EQ(nolasitas[i].text, rindas[i].text);
    }

    TranslatorGuard g;
    core::setTranslator(core::translatorOf(nolasitas));
    struct Gadijums {
        const char *form, *key, *lv, *gaidits;
    };
    for (const Gadijums& x : std::initializer_list<Gadijums>{
             {"TCits", "btSave", "Saglabāt", "Store"},              // the form's own key
             {"TKorvelaRedaktors", "Saglabat", "Saglabāt", "Save"}, // the same wording, another key
             {"TJauns", "btOk", "Saglabāt", "Save"},               // only the wording is known: the first row
             {"TKorvelaRedaktors", "Tukss", "Tukšs", "Tukšs"},     // a row without a translation
             {"TKorvelaRedaktors", "Nav", "Nezināms", "Nezināms"}, // no row at all
         })
        EXPECT_EQ(core::tl(QString::fromUtf8(x.form), QString::fromUtf8(x.key), QString::fromUtf8(x.lv)),
                  QString::fromUtf8(x.gaidits))
            << x.form << " " << x.key;
    EXPECT_EQ(core::tlWording(QStringLiteral("Rinda\tar\\tabu\nun otra")),
              QStringLiteral("Line\twith\\tab\nand another"));
}

// A file that is missing or no translation gives no rows; without a translator, and on a thread other
// than the windows' one (whose connection the translator reads), every text stays Latvian.
TEST(Texts, WithoutRowsOrOffTheWindowsThreadTextsStayLatvian) {
    testlib::TempDir dir;
    EXPECT_TRUE(core::readTextRows(dir.file(QStringLiteral("nav.tsv"))).empty());
    QFile cits(dir.file(QStringLiteral("cits.tsv")));
    ASSERT_TRUE(cits.open(QIODevice::WriteOnly));
    cits.write("nav tabulu\nviens\tdivi\n");
    cits.close();
    EXPECT_TRUE(core::readTextRows(cits.fileName()).empty());

    EXPECT_EQ(core::tl(QStringLiteral("F"), QStringLiteral("k"), QStringLiteral("Drukāt")),
              QStringLiteral("Drukāt"));
    TranslatorGuard g;
    int jautats = 0;
    core::setTranslator([&jautats](const QString&, const QString&, const QString&) {
        ++jautats;
        return QStringLiteral("Print");
    });
    EXPECT_EQ(core::tl(QStringLiteral("F"), QStringLiteral("k"), QStringLiteral("Drukāt")),
              QStringLiteral("Print"));
    QString citaPavediena;
    std::unique_ptr<QThread> t(QThread::create([&] {
        citaPavediena = core::tl(QStringLiteral("F"), QStringLiteral("k"), QStringLiteral("Drukāt"));
    }));
    t->start();
    t->wait();
    EXPECT_EQ(citaPavediena, QStringLiteral("Drukāt"));
    EXPECT_EQ(jautats, 1);

    // a translator whose lookup fails, wording its own failure through the same call: the lookup is not
    // asked again from inside itself, and its failure leaves the Latvian text
    core::setTranslator([&jautats](const QString&, const QString&, const QString& lv) -> QString {
        ++jautats;
        throw std::runtime_error(core::tl(QStringLiteral("Db"), QStringLiteral("NoFile"), lv).toStdString());
    });
    EXPECT_EQ(core::tl(QStringLiteral("F"), QStringLiteral("k"), QStringLiteral("Drukāt")),
              QStringLiteral("Drukāt"));
    EXPECT_EQ(jautats, 2);
}
