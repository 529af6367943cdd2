/*
 * Gives callers one object, files(), for asking the user for a file or folder. It translates the
 * title and filter names, settles the starting folder and forwards to the dialogs in use: Qt's
 * own, unless setFileDialogs() has put others in their place. ScriptedFiles does that for its own
 * lifetime, answering from a queue and recording what was asked. Qt's dialogs note the chosen
 * folder in the registry, where startFolder() finds it for a later call that names none.
 */
#include "platform/ui/FileDialogs.h"
#include "platform/core/Texts.h"
#include "platform/registry/RegKey.h"
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace ui {

namespace {
const QString folderKey() {
    return reg::root() + QStringLiteral("\\FileDialogs");
}

// The pipe filter is converted to Qt's form only here, so replacement dialogs receive it still in
// pipe form.
class RealFileDialogs : public IFileDialogs {
public:
    QString openFile(const QString& title, const QString& filter, const QString& dir) override {
        QString f = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, dir, qtFilter(filter));
        // An empty result means the user cancelled, and the folder remembered before then stays.
        if (!f.isEmpty()) rememberFolder(f);
        return f;
    }
    QString saveFile(const QString& title, const QString& filter, const QString& dir,
                     const QString& fileName) override {
        // Given a folder joined with a name, the dialog opens in that folder with the name filled
        // in.
        const QString start = fileName.isEmpty() ? dir : dir + QLatin1Char('/') + fileName;
        QString f =
            QFileDialog::getSaveFileName(QApplication::activeWindow(), title, start, qtFilter(filter));
        if (!f.isEmpty()) rememberFolder(f);
        return f;
    }
    QString folder(const QString& title, const QString& dir) override {
        QString f = QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, dir);
        if (!f.isEmpty()) rememberFolder(f);
        return f;
    }
};

// Returns the pointer by reference so that setFileDialogs() can assign through it. Null means Qt's
// own dialogs.
IFileDialogs*& currentFiles() {
    static IFileDialogs* f = nullptr;
    return f;
}

// The names of a pipe filter in the user's language, its patterns as they are.
QString translatedFilter(const QString& pipeFilter) {
    QStringList parts = pipeFilter.split(QLatin1Char('|'));
    if (parts.size() < 2) return pipeFilter;
    // Names stand at even places and patterns at odd ones: in "Text|*.txt|All|*.*" parts 0 and 2
    // are translated. A last part without a partner is left as it is.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        parts[i] = core::tlWording(parts[i]);
    return parts.join(QLatin1Char('|'));
}

// What every caller reaches: the dialogs in use, told the folder to start in, their title and
// filter names in the user's language (the windows hand them in Latvian).
class StartingFolder : public IFileDialogs {
public:
    QString openFile(const QString& title, const QString& filter, const QString& dir) override {
        return dialogs().openFile(core::tlWording(title), translatedFilter(filter), startFolder(dir));
    }
    QString saveFile(const QString& title, const QString& filter, const QString& dir,
                     const QString& fileName) override {
        return dialogs().saveFile(core::tlWording(title), translatedFilter(filter), startFolder(dir),
                                  fileName);
    }
    QString folder(const QString& title, const QString& dir) override {
        return dialogs().folder(core::tlWording(title), startFolder(dir));
    }

private:
    // Looked up anew on each call, so a replacement takes effect even for callers that kept the
    // reference from files().
    static IFileDialogs& dialogs() {
        static RealFileDialogs real;
        return currentFiles() ? *currentFiles() : real;
    }
};
} // namespace

IFileDialogs& files() {
    static StartingFolder f;
    return f;
}

// Takes no ownership: the object must live until another one, or null, is set.
void setFileDialogs(IFileDialogs* f) {
    currentFiles() = f;
}

// Turns name and pattern pairs into Qt's list, joined by ";;". "Text (*.txt)|*.txt;*.csv" becomes
// "Text (*.txt *.csv)": the name loses its own brackets and the semicolon becomes a blank.
QString qtFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        patterns = patterns.simplified();
        QString name = parts[i].trimmed();
        // a caption that already shows its patterns keeps them once
        if (name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('(')))
            name = name.left(name.lastIndexOf(QLatin1Char('('))).trimmed();
        out << name + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    // A filter without a pipe has no pairs and is passed on whole; a blank one gives an empty
    // string.
    if (out.isEmpty() && !pipeFilter.trimmed().isEmpty()) out << pipeFilter.trimmed();
    return out.join(QStringLiteral(";;"));
}

QString lastFolder() {
    reg::RegKey k;
    if (!k.openKey(folderKey(), false)) return {};
    return k.readString(QStringLiteral("LastFolder"));
}

// The caller's folder is taken unchecked. The remembered one is used only if it still exists, as
// it may have been deleted or be on a drive that is gone; then come the documents folder and the
// home folder.
QString startFolder(const QString& dir) {
    if (!dir.isEmpty()) return dir;
    const QString last = lastFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void rememberFolder(const QString& fileOrFolder) {
    QFileInfo fi(fileOrFolder);
    // A chosen folder is kept itself, a file gives the folder it is in. A file about to be saved
    // need not exist yet; it is then no directory, so its parent is taken.
    const QString dir = fi.isDir() ? fi.absoluteFilePath() : fi.absolutePath();
    try {
        reg::RegKey k;
        if (k.openKey(folderKey(), true)) k.writeString(QStringLiteral("LastFolder"), dir);
    } catch (const core::Error&) {
        // a folder not remembered costs nothing
    }
}

// The dialogs in use are saved before this object replaces them, so scripts can be nested,
// provided they are destroyed in reverse order.
ScriptedFiles::ScriptedFiles() : m_previous(currentFiles()) {
    setFileDialogs(this);
}

ScriptedFiles::~ScriptedFiles() {
    setFileDialogs(m_previous);
}

// Answers are used up in order. When none are left the result is empty, which callers see as a
// cancelled dialog.
QString ScriptedFiles::next() {
    if (answers.empty()) return {};
    QString a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedFiles::openFile(const QString& title, const QString& filter, const QString& dir) {
    // Recorded before the answer is taken, so a question without an answer is listed too. Asked
    // through files(), the title and filter names are already translated and the folder is the one
    // startFolder() settled on.
    asked.push_back({QStringLiteral("open"), title, filter, dir, {}});
    return next();
}

QString ScriptedFiles::saveFile(const QString& title, const QString& filter, const QString& dir,
                                const QString& fileName) {
    asked.push_back({QStringLiteral("save"), title, filter, dir, fileName});
    return next();
}

QString ScriptedFiles::folder(const QString& title, const QString& dir) {
    asked.push_back({QStringLiteral("folder"), title, {}, dir, {}});
    return next();
}

} // namespace ui
