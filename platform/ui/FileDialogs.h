#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

// File and folder dialogs go through one replaceable interface; tests answer
// them from a queue. Filters are written as the windows give them,
// "DBF faili|*.DBF|Visi faili|*.*".
namespace ui {

struct IFileDialogs {
    virtual ~IFileDialogs() = default;
    // Each returns the chosen path, or "" when the user cancelled. Through files() an empty dir
    // becomes startFolder().
    virtual QString openFile(const QString& title, const QString& filter, const QString& dir = {}) = 0;
    virtual QString saveFile(const QString& title, const QString& filter, const QString& dir = {},
                             const QString& fileName = {}) = 0;
    virtual QString folder(const QString& title, const QString& dir = {}) = 0;
};

IFileDialogs& files();
// Replaces the dialogs (nullptr restores the real ones). Not owned.
void setFileDialogs(IFileDialogs* f);

// "DBF faili|*.DBF|Visi|*.*" → "DBF faili (*.DBF);;Visi (*.*)"; "*.xls;*.xlsx" → "*.xls *.xlsx".
QString qtFilter(const QString& pipeFilter);
// The folder of the last file or folder chosen, kept in the registry (so per user).
QString lastFolder();
// Where a dialog starts: `dir` when given, else the folder chosen last while it exists, else the
// user's documents folder, else the home folder; never the working or the temporary folder, where
// a suggested name would land among the program's or other users' files.
QString startFolder(const QString& dir = {});
void rememberFolder(const QString& fileOrFolder);

// For tests: answers from a queue ("" = cancelled, also when the queue is empty)
// and a log of what was asked.
class ScriptedFiles : public IFileDialogs {
public:
    struct Request {
        QString kind; // "open", "save" or "folder"
        QString title, filter, dir, fileName;
    };
    ScriptedFiles();
    ~ScriptedFiles() override;
    QString openFile(const QString& title, const QString& filter, const QString& dir) override;
    QString saveFile(const QString& title, const QString& filter, const QString& dir,
                     const QString& fileName) override;
    QString folder(const QString& title, const QString& dir) override;

    std::deque<QString> answers;
    std::vector<Request> asked;

private:
    QString next();
    IFileDialogs* m_previous;
};

} // namespace ui
