/*
 * Checks which folder a file dialog starts in: the one the caller names, else the one remembered
 * last if it still exists, else documents, else home. The test moves the home folder, the
 * configuration folder and the registry file into a temporary directory, then creates and removes
 * folders between dialog calls. The start folders are compared only at the end, as one list in
 * call order.
 */
#include "platform/ui/FileDialogs.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/TempDir.h"
#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {
// Restores an environment variable as it was.
class Vide {
public:
    // qgetenv gives an empty array both for an unset variable and for an empty one, so m_had
    // records the difference for the destructor. Both are read before the new value is put in.
    Vide(const char* name, const QByteArray& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)) {
        m_old = qgetenv(name);
        qputenv(name, value);
    }
    ~Vide() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

TEST(FileDialogs, ADialogWithoutAFolderStartsInTheFolderUsedLastElseInDocuments) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    const QString majas = tmp.file(QStringLiteral("majas"));
    ASSERT_TRUE(QDir().mkpath(majas + QStringLiteral("/.config")));
    Vide home("HOME", majas.toLocal8Bit());
    Vide config("XDG_CONFIG_HOME", (majas + QStringLiteral("/.config")).toLocal8Bit());
    // Asked only after both variables are set, since the answer depends on them.
    const QString dokumenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(dokumenti.startsWith(majas)) << dokumenti.toStdString();

    ui::ScriptedFiles f;
    // no documents folder yet: the home folder, never the working or temporary folder
    ui::files().saveFile(QStringLiteral("Saglabāt atskaiti"), QStringLiteral("PDF fails|*.pdf"), {},
                         QStringLiteral("atskaite.pdf"));
    ASSERT_TRUE(QDir().mkpath(dokumenti));
    ui::files().openFile(QStringLiteral("Atvērt"), QStringLiteral("XLSX faili|*.XLSX"));
    ui::files().folder(QStringLiteral("Mape"));
    // the folder chosen last, while it is there
    const QString mape = tmp.file(QStringLiteral("eksports"));
    ASSERT_TRUE(QDir().mkpath(mape));
    ui::rememberFolder(mape + QStringLiteral("/n_valodas.XLSX"));
    ui::files().saveFile(QStringLiteral("Saglabāt"), QStringLiteral("XLSX faili|*.XLSX"));
    // a folder the caller names is kept
    ui::files().openFile(QStringLiteral("Atvērt"), QStringLiteral("*.*|*.*"), tmp.path());
    ASSERT_TRUE(QDir(mape).removeRecursively());
    ui::files().openFile(QStringLiteral("Atvērt"), QStringLiteral("*.*|*.*"));

    std::vector<QString> dirs;
    for (const auto& r : f.asked)
        dirs.push_back(QDir::cleanPath(r.dir));
    const std::vector<QString> want{majas, dokumenti, dokumenti, mape, tmp.path(), dokumenti};
    EXPECT_EQ(dirs, want);
    EXPECT_EQ(f.asked[0].fileName, QStringLiteral("atskaite.pdf"));
}
