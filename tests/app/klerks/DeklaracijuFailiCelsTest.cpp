// The files for the authorities' systems that the accountant makes on the demonstration firm without a
// report folder of her own: each goes into the user's own kept folder under its own name, the clerk
// is told where, and it is still there once the program has ended and removed its working copies.
#include "AtskaisuHubaCels.h"
#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "common/output/Excelexport.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "reports/waybills/AtskPavadzimesForm.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>

#include <sys/stat.h>

namespace {

class DeklaracijuFaili : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        DemoDiena();
        // the firm's mail as the settings hold it: the server's user name is no address
        db::SaveScope save(c());
        db::Query(c(), QStringLiteral("UPDATE N_ISI SET ISIUSER_MAIL = 'birojs', ISIFROM_ADRESS = "
                                      "'birojs@ziemelu.lv', ISIHOST_MY = '127.0.0.1'"))
            .exec();
        db::Query(c(), QStringLiteral("UPDATE N_ISI2 SET INTRASTAT_HOSTS = 'aptauja.example.lv'")).exec();
        save.commit();
    }
    TAtskPavadzimes* Atskaites() {
        return Atvert<TAtskPavadzimes>(
            {QStringLiteral("Atskaites"), QStringLiteral("Atskaites par pavadzīmēm")});
    }
    // What the program's end does to the files it made: its windows closed, its working copies removed.
    void ProgrammasBeigas(QWidget* logs) {
        logs->close();
        QCoreApplication::processEvents();
        DokumentuIzvade::DzestDarbaKopijas();
    }
    static QByteArray lasit(const QString& cels) {
        QFile f(cels);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The file as a plain file of the user's alone in a folder only the user may enter, and no part of
    // its writing left beside it.
    static void VesalsUnSavs(const QString& cels) {
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(cels).constData(), &st), 0) << cels.toStdString();
        EXPECT_TRUE(S_ISREG(st.st_mode)) << cels.toStdString();
        EXPECT_EQ(st.st_mode & 0777, 0600u) << cels.toStdString();
        const QFileInfo f(cels);
        struct stat mape {};
        ASSERT_EQ(::lstat(QFile::encodeName(f.path()).constData(), &mape), 0) << f.path().toStdString();
        EXPECT_TRUE(S_ISDIR(mape.st_mode) && mape.st_uid == ::geteuid()) << f.path().toStdString();
        EXPECT_EQ(mape.st_mode & 0777, 0700u) << "the kept folder " << f.path().toStdString();
        EXPECT_EQ(f.dir().entryList({f.fileName() + QStringLiteral(".~*")}, QDir::Files | QDir::Hidden),
                  QStringList());
    }
};

// The VAT appendix's first part: no folder asked for, the file in the user's own kept folder as the
// message names it, the firm's address in it; a link someone left there under its name is replaced,
// never written through.
TEST_F(DeklaracijuFaili, TheVatAppendixFileOutlastsTheProgram) {
    ASSERT_EQ(DokumentuIzvade::LietotajaKatalogs(), QString());
    const QString fails =
        QDir(DokumentuIzvade::PaliekosaMape()).filePath(QStringLiteral("EDS_PVN_1_1000.XML"));
    const QString cits = tmp.file(QStringLiteral("cits.txt"));
    {
        QFile f(cits);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("cits");
    }
    QFile::remove(fails);
    ASSERT_TRUE(QFile::link(cits, fails));
    auto* h = Atskaites();
    ASSERT_TRUE(h);
    const size_t jautats = klerks.filesAsked().size();
    klerkasoli::PvnPielikumaPirmaDala(klerks, h);
    EXPECT_EQ(klerks.filesAsked().size(), jautats) << "no folder is asked for";
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("EDS fails ierakstīts: %1").arg(QDir::toNativeSeparators(fails))});
    ProgrammasBeigas(h);
    VesalsUnSavs(fails);
    const QByteArray xml = lasit(fails);
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"windows-1257\" ?>\r\n<DokPVNv4 "))
        << xml.left(200).toStdString();
    EXPECT_TRUE(xml.contains("\r\n <Epasts>birojs@ziemelu.lv</Epasts>\r\n")) << xml.left(400).toStdString();
    EXPECT_TRUE(xml.endsWith("</DokPVNv4>\r\n"));
    EXPECT_EQ(lasit(cits).toStdString(), "cits") << "the link was written through";
    QFile::remove(fails);
}

// The Intrastat arrivals declaration of the same hub, whose file went the same way.
TEST_F(DeklaracijuFaili, TheIntrastatFileOutlastsTheProgram) {
    ASSERT_EQ(DokumentuIzvade::LietotajaKatalogs(), QString());
    const QString fails =
        QDir(DokumentuIzvade::PaliekosaMape()).filePath(QStringLiteral("Intrastat1AIeved.xml"));
    QFile::remove(fails);
    auto* h = Atskaites();
    ASSERT_TRUE(h);
    h->Lappuses->setCurrentWidget(h->TabSheet1);
    centralaNoliktava(klerks, h, QStringLiteral("btAtlaseIntrastat"));
    for (int i = 0; i < 2; ++i) // the declaration's sheets, then its title page
        klerks.inDialog(
            [](testlib::Window& d) { ASSERT_TRUE(dynamic_cast<rep::PreviewDialog*>(d.widget())); });
    klerks.on(h).press(QStringLiteral("btPrintIntrastat"));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(QLatin1Char('|')).toStdString();
    ProgrammasBeigas(h);
    VesalsUnSavs(fails);
    const QByteArray xml = lasit(fails);
    EXPECT_TRUE(xml.contains("<Code>Ievedums-1A</Code>")) << xml.left(400).toStdString();
    QFile::remove(fails);
}

} // namespace
