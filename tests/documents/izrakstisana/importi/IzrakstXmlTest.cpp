/*
 * Checks the XML file made from one waybill: its exact bytes, the folder it goes to and the name
 * it gets. IzrakstXml builds the content, IzrakstXmlFails turns the waybill number into a file
 * name, and EksportetIzrakstXml joins them, asking for a folder when none is stored in the
 * registry key that katalogs reads back. The fixture keeps that registry in a temporary file, so
 * each test starts with no folder stored.
 */
#include "documents/izrakstisana/importi/IzrakstXml.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TempDir.h"

#include <QDir>
#include <QFile>

namespace {

// An unreadable file gives an empty array, so callers must rule that out before they compare
// contents.
QByteArray ixtLasit(const QString& cels) {
    QFile f(cels);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class IzrakstXmlTests : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Must come before any export, since the chosen folder is written to the registry.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        // The name and both articles hold the characters XML has to escape, namely quotes,
        // apostrophe, ampersand and angle brackets, next to letters outside ASCII.
        const int p =
            ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS3, ISPRGRUPA) VALUES (:G, :A, :A3, 1)",
                     {{"G", QStringLiteral("Šokolāde \"Laima\" & <Co> 50%_off")},
                      {"A", QStringLiteral("A&<1>")},
                      {"A3", QStringLiteral("x'y\"")}});
        ar = ievietot(
            "INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, PIECENOJ, PAVADZ_VAL, VAL_KURSS, NELEGALIZ) VALUES "
            "('05.03.2024', 'A/7', 2.5, 'USD', 1.1, 'F')");
        izpildit(
            "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES (:H, :P, "
            "2.125, 1.5, -3, 21)",
            {{"H", ar}, {"P", p}});
        // A waybill without lines whose number is "..", used both for the empty goods list and for
        // the file name.
        tuksa =
            ievietot("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, PIECENOJ, NELEGALIZ) VALUES ('06.03.2024', "
                     "'..', 0, 'F')");
        commit();
    }
    QString katalogs() {
        reg::RegKey r;
        r.openKey(reg::root() + "\\IzrakstOrder", false);
        return r.readString("Katalogs_XML");
    }
    testlib::TempDir dir;
    int ar = 0, tuksa = 0;
};

TEST_F(IzrakstXmlTests, FileMatchesTheHandWrittenOneByteForByte) {
    const QByteArray gaidits = ixtLasit(testlib::sourceDir() + "/tests/documents/izrakstisana/izraksts.xml");
    // Without this stop a missing expected file would look like a fault in the export.
    ASSERT_FALSE(gaidits.isEmpty());
    EXPECT_EQ(IzrakstXml(c(), ar), gaidits);
    // without lines the goods list closes at once
    EXPECT_TRUE(IzrakstXml(c(), tuksa).contains("\t<GOODS>\r\n\t</GOODS>\r\n</INVOICE>\r\n"));
}

TEST_F(IzrakstXmlTests, FolderAskedOnceStoredAndNamesStayInsideIt) {
    const QString mape = dir.file("xml");
    QDir().mkpath(mape);
    // With no answer queued, the first question comes back as cancelled.
    ui::ScriptedFiles faili;
    // a cancelled dialog writes and stores nothing
    EXPECT_TRUE(EksportetIzrakstXml(c(), ar, [&] {
                    return ui::files().saveFile("Kur novietot XML failu ?", "XML faili|*.xml");
                }).isEmpty());
    EXPECT_TRUE(katalogs().isEmpty());
    EXPECT_TRUE(QDir(mape).entryList(QDir::Files).isEmpty());

    faili.answers.push_back(mape + "/kaut_kas.xml");
    const auto jautat = [&] { return ui::files().saveFile("Kur novietot XML failu ?", "XML faili|*.xml"); };
    const QString pirmais = EksportetIzrakstXml(c(), ar, jautat);
    // The name typed in the dialog, kaut_kas.xml, is dropped; its folder is kept and the number
    // A/7 supplies A_7.xml.
    EXPECT_EQ(pirmais, QDir(mape).filePath("A_7.xml")); // the separator in the number stays in the folder
    EXPECT_EQ(katalogs(), QDir(mape).absolutePath());
    EXPECT_EQ(ixtLasit(pirmais), IzrakstXml(c(), ar));
    // later exports ask nothing; ".." as a number is no way out of the folder; a second export overwrites
    const QString otrais = EksportetIzrakstXml(c(), tuksa, jautat);
    EXPECT_EQ(otrais, QDir(mape).filePath("_.xml"));
    EXPECT_EQ(EksportetIzrakstXml(c(), ar, jautat), pirmais);
    // The two questions are the cancelled one and the answered one. The two later exports add
    // none.
    EXPECT_EQ(faili.asked.size(), 2u);
    // Three exports succeeded but A/7 was written twice, which leaves two files.
    EXPECT_EQ(QDir(mape).entryList(QDir::Files).size(), 2);

    // a folder that cannot be written: a message, the stored folder kept
    reg::RegKey r;
    r.openKey(reg::root() + "\\IzrakstOrder", true);
    // The stored folder does not exist. The export throws instead of asking for another, and the
    // setting stays for the user to correct.
    r.writeString("Katalogs_XML", dir.file("nav/tadas/mapes"));
    EXPECT_THROW(EksportetIzrakstXml(c(), ar, jautat), core::Error);
    EXPECT_EQ(katalogs(), dir.file("nav/tadas/mapes"));
}

// Slash, backslash and colon each become an underscore on every platform, so ..\..\x turns into
// .._.._x. A number that is empty or just ".." becomes a single underscore, because neither can
// serve as a file name.
TEST(IzrakstXmlFailsTests, NumbersBecomeBareFileNames) {
    const std::pair<const char*, const char*> tabula[] = {
        {"100", "100.xml"}, {"A/7", "A_7.xml"}, {"..\\..\\x", ".._.._x.xml"},
        {"..", "_.xml"},    {"", "_.xml"},      {"C:x", "C_x.xml"}};
    for (const auto& [nr, fails] : tabula)
        EXPECT_EQ(IzrakstXmlFails(nr), fails) << nr;
}

} // namespace
