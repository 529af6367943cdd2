#pragma once
#include <QString>
#include <functional>
#include <vector>

// The wording of a text of the platform's own (the print preview's tool bar, a file dialog's title,
// what the database layer says of a refused row) in the user's language. The platform keeps no
// translations: the program that links it hands in where they come from (Zovade its database's
// language rows, Korvela the file its session left it); until then, and on any thread but the one of
// the windows, the Latvian text is the wording.
//   core::tl("ReportPreview", "btPrint", "Drukāt")
namespace core {

using Translator = std::function<QString(const QString& form, const QString& key, const QString& latvian)>;
// Replaces the translator (an empty one keeps every text Latvian). An empty key asks by the wording
// alone, and a text nobody translated is then left without a new row: it may be a caller's text
// already in the user's language.
void setTranslator(Translator t);
// The text in the user's language; the Latvian one when nothing translates it.
QString tl(const QString& form, const QString& key, const QString& latvian);
// A text handed in by a caller (a file dialog's title, a report's title), found by its wording only.
inline QString tlWording(const QString& text) {
    return tl({}, {}, text);
}

// The property, true on a widget whose text the platform wrote already in the user's language (a
// list's line saying why it is empty): a window's translation pass leaves that text alone, as it is
// no Latvian caption of the window.
inline constexpr const char* kTranslatedText = "zovadeTranslatedText";

// One translated text as a program without the database (Korvela) keeps it: a row of the
// database's language rows in one language.
struct TextRow {
    QString form, key, latvian, text;
};
// Looks a text up as the database's rows are looked up: the form's key with that Latvian wording
// first, then any row of the wording.
Translator translatorOf(const std::vector<TextRow>& rows);
// The rows written to a file: one a line, "form<TAB>key<TAB>Latvian<TAB>translation" in UTF-8, a tab,
// line break or backslash inside a text written \t, \n, \\. Readable by its owner only.
bool writeTextRows(const QString& path, const std::vector<TextRow>& rows);
// The rows of such a file; none when it is missing, unreadable or larger than a translation is.
std::vector<TextRow> readTextRows(const QString& path);

} // namespace core
