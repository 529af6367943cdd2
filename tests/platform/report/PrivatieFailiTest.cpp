// Every writer of a file that may hold the firm's data (an export, a printout, an XML for a peer, an
// archive) makes it readable by its owner only under the usual umask, and leaves a file it writes
// over with the permissions its owner gave it.
#include "platform/core/PrivateFile.h"
#include "platform/office/CsvWriter.h"
#include "platform/office/XlsxWriter.h"
#include "platform/proc/Zip.h"
#include "platform/report/Render.h"
#include "platform/xml/XmlTextWriter.h"
#include "tests/testlib/TempDir.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using P = QFileDevice;
// QFile::permissions reports the owner's rights and, separately, those of the current user. The
// test owns the files it makes, so mode 0600 reads back as all four flags, and the owner pair
// alone would not compare equal.
constexpr QFileDevice::Permissions kTikaIpasniekam =
    P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser;

TEST(PrivatieFaili, EveryWriterMakesNewFilesOwnerOnlyAndKeepsTheOwnersChoice) {
    // Each entry writes one whole file to the path it is given. Writers that return nothing report
    // true, so a failure there shows only when the permissions of the file are compared.
    const std::vector<std::pair<const char*, std::function<bool(const QString&)>>> rakstitaji = {
        {"xlsx",
         [](const QString& f) {
             office::XlsxWriter w(f);
             return w.addSheet(QStringLiteral("A")) && w.writeRow({QStringLiteral("x"), 1}) && w.close();
         }},
        {"csv stream",
         [](const QString& f) {
             // The CSV writer is covered both ways: opened first and fed line by line, or, in the
             // next entry, filled with no file open and written by save.
             office::CsvWriter w;
             if (!w.open(f)) return false;
             w.addLine({QStringLiteral("a"), QStringLiteral("b")});
             return w.finish();
         }},
        {"csv",
         [](const QString& f) {
             office::CsvWriter w;
             w.addLine({QStringLiteral("a")});
             return w.save(f);
         }},
        {"xml",
         [](const QString& f) {
             xml::XmlTextWriter w(f);
             w.declaration();
             w.element(0, QStringLiteral("Rekins"), QStringLiteral("1"));
             w.commit();
             return true;
         }},
        {"zip",
         [](const QString& f) {
             return proc::writeZip(f, {{QStringLiteral("a.txt"), "dati"}});
         }},
        {"pdf",
         [](const QString& f) {
             rep::writePdf(rep::Document{}, f);
             return true;
         }},
        {"text",
         [](const QString& f) {
             rep::writeText(rep::Document{}, f);
             return true;
         }},
        {"save file",
         [](const QString& f) {
             QSaveFile s(f);
             return core::openPrivate(s) && s.write("x") == 1 && s.commit();
         }},
    };
    testlib::TempDir tmp;
    // Under 022 a file created in the ordinary way with 0666 ends up 0644, so the 0600 expected
    // below has to come from the writer itself.
    const mode_t umaska = ::umask(022);
    for (const auto& [vards, rakstit] : rakstitaji) {
        SCOPED_TRACE(vards);
        const QString f = tmp.file(QString::fromLatin1(vards));
        ASSERT_TRUE(rakstit(f));
        EXPECT_EQ(QFile::permissions(f), kTikaIpasniekam);
        // Group read is a right no new file gets here, so finding it after the second write tells
        // kept permissions from freshly set ones.
        const auto izveleta = kTikaIpasniekam | P::ReadGroup;
        QFile::setPermissions(f, izveleta);
        ASSERT_TRUE(rakstit(f));
        EXPECT_EQ(QFile::permissions(f), izveleta);
        // Checked after both a first write and an overwrite. The targets' own names hold no ".~",
        // so they cannot match.
        EXPECT_EQ(QDir(tmp.path()).entryList({QStringLiteral("*.~*")}, QDir::Files), QStringList());
    }
    ::umask(umaska);
}

} // namespace
