#pragma once
#include "platform/report/Report.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <any>
#include <functional>

namespace rep {

// The handlers and rows a model file refers to by name, handed in by the code that loads it.
// A name stands for one handler (of one kind) and, apart from that, for one rows.
class ModelNames {
public:
    template <class Sig> void add(const QString& name, std::function<Sig> f) {
        m_hooks.insert(name, std::move(f));
    }
    void addRows(const QString& name, Rows* rows) { m_rows.insert(name, rows); }
    // null when the name is missing or stands for a handler of another kind
    template <class Sig> const std::function<Sig>* hook(const QString& name) const {
        const auto it = m_hooks.constFind(name);
        return it == m_hooks.constEnd() ? nullptr : std::any_cast<std::function<Sig>>(&*it);
    }
    Rows* rows(const QString& name) const { return m_rows.value(name, nullptr); }

private:
    QHash<QString, std::any> m_hooks;
    QHash<QString, Rows*> m_rows;
};

// A report model as a file: bands with their elements, groups, sub-details, sums, the page and
// the handlers and rows by their names. JSON, because the model is a tree of objects, lists,
// numbers and flags that JSON holds as they are, Qt reads it strictly, and a designer can diff it.
//
// A handler or rows set in code without a name are saved as null: the file says something was
// there but not what. Loading binds every name through `names`; what stays unbound (null or a name
// `names` lacks) is listed in the result, keeps its name for the next save, and raises an error
// when a run reaches it, so a report never prints as if it were not there.
//
// The file: {"format": "zovade-report-model", "version": 1, the report's title, page, flags, "rows"
// and handlers, "bands": [...], "sums": [...]}. A band of its own stands in "bands" as it is; a group
// as {"group": {name, fields, key}, "header": band, "footer": band}; a sub-detail as
// {"subDetail": {...}, "header", "band", "footer"}. A band holds its "elements" and its "child".
// Sums and elements refer to bands, groups and sums by their place: "over" counts the bands in the
// order dumpModel lists them. A value left out keeps what the report has; a handler or rows left out
// is none.
struct ModelLoad {
    QStringList unbound; // "band 3 Detail: beforePrint (Nosaukums)", in the file's order
};

// Throws core::Error when the file cannot be written; a file already there stays whole then.
void saveModel(const Report& report, const QString& path);
QByteArray modelJson(const Report& report);

// Into a report without bands or sums; its page, title, flags and handlers become the file's.
// A file that is no model, a cut or too large one is refused with a message naming the file, and
// the report is left as it was.
ModelLoad loadModel(Report& report, const QString& path, const ModelNames& names);
ModelLoad loadModelJson(Report& report, const QByteArray& json, const QString& fileName,
                        const ModelNames& names);

// The model one property a line, in a stable order, for tests and diffs.
QString dumpModel(const Report& report);

} // namespace rep
