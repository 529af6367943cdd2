#include "platform/report/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace rep {

namespace {

// An installed family and its files: regular, bold, italic, bold italic (empty where the package has
// none; Qt slants or emboldens the regular one then).
struct InstalledFamily {
    const char* family;
    const char* files[4];
};

#define ZV_LIB2 "/usr/share/fonts/truetype/liberation2/"
#define ZV_DEJAVU "/usr/share/fonts/truetype/dejavu/"
#define ZV_WINE "/usr/share/wine/fonts/"

const InstalledFamily kInstalled[] = {
    {"Liberation Sans",
     {ZV_LIB2 "LiberationSans-Regular.ttf", ZV_LIB2 "LiberationSans-Bold.ttf",
      ZV_LIB2 "LiberationSans-Italic.ttf", ZV_LIB2 "LiberationSans-BoldItalic.ttf"}},
    {"Liberation Mono",
     {ZV_LIB2 "LiberationMono-Regular.ttf", ZV_LIB2 "LiberationMono-Bold.ttf",
      ZV_LIB2 "LiberationMono-Italic.ttf", ZV_LIB2 "LiberationMono-BoldItalic.ttf"}},
    {"Liberation Serif",
     {ZV_LIB2 "LiberationSerif-Regular.ttf", ZV_LIB2 "LiberationSerif-Bold.ttf",
      ZV_LIB2 "LiberationSerif-Italic.ttf", ZV_LIB2 "LiberationSerif-BoldItalic.ttf"}},
    {"Tahoma", {ZV_WINE "tahoma.ttf", ZV_WINE "tahomabd.ttf", "", ""}},
    {"DejaVu Sans",
     {ZV_DEJAVU "DejaVuSans.ttf", ZV_DEJAVU "DejaVuSans-Bold.ttf", ZV_DEJAVU "DejaVuSans-Oblique.ttf",
      ZV_DEJAVU "DejaVuSans-BoldOblique.ttf"}},
    {"DejaVu Sans Mono",
     {ZV_DEJAVU "DejaVuSansMono.ttf", ZV_DEJAVU "DejaVuSansMono-Bold.ttf",
      ZV_DEJAVU "DejaVuSansMono-Oblique.ttf", ZV_DEJAVU "DejaVuSansMono-BoldOblique.ttf"}},
    {"DejaVu Serif",
     {ZV_DEJAVU "DejaVuSerif.ttf", ZV_DEJAVU "DejaVuSerif-Bold.ttf", ZV_DEJAVU "DejaVuSerif-Italic.ttf",
      ZV_DEJAVU "DejaVuSerif-BoldItalic.ttf"}},
};

#undef ZV_LIB2
#undef ZV_DEJAVU
#undef ZV_WINE

// Named family (lower case) -> installed family. The Liberation fonts have the advances of Arial,
// Courier New and Times New Roman; Wine's Tahoma those of Tahoma, which the old MS Sans Serif
// dialogs were drawn with too.
const char* const kNamed[][2] = {
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"tahoma", "Tahoma"},
    {"ms sans serif", "Tahoma"},
    {"microsoft sans serif", "Tahoma"},
};

// Letters a family lacks (Wine's Tahoma has no ķ, ļ, ņ) come from the nearest installed family,
// never from whatever fontconfig would pick.
const char* fallbackOf(const QString& installed) {
    if (installed == QLatin1String("Tahoma")) return "Liberation Sans";
    return "DejaVu Sans";
}

struct Registry {
    QHash<QString, QString> families; // lower-case name -> installed family
    QStringList missing;
};

Registry& registry() {
    static Registry r = [] {
        Registry reg;
        for (const InstalledFamily& f : kInstalled) {
            bool any = false;
            for (const char* file : f.files) {
                if (!*file) continue;
                const QString path = QString::fromLatin1(file);
                const int id = QFile::exists(path) ? QFontDatabase::addApplicationFont(path) : -1;
                if (id < 0)
                    reg.missing << path;
                else
                    any = true;
            }
            const QString name = QString::fromLatin1(f.family);
            if (any) reg.families.insert(name.toLower(), name);
        }
        for (const auto& n : kNamed) {
            const QString installed = QString::fromLatin1(n[1]);
            if (reg.families.contains(installed.toLower()))
                reg.families.insert(QString::fromLatin1(n[0]), installed);
        }
        return reg;
    }();
    return r;
}

} // namespace

QFont installedFont(const QFont& named) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return named;
    const Registry& r = registry();
    const QString key = named.family().trimmed().toLower();
    QString family = r.families.value(key);
    if (family.isEmpty()) family = r.families.value(QStringLiteral("dejavu sans"));
    if (family.isEmpty()) return named; // nothing installed: leave it to the system
    QFont out = named;
    // Light hinting, as Debian's fontconfig sets by default, whatever a machine's configuration says:
    // full hinting rounds the letters' advances and with them every measured width.
    out.setHintingPreference(QFont::PreferVerticalHinting);
    const QString fallback = QString::fromLatin1(fallbackOf(family));
    out.setFamilies(family == fallback ? QStringList{family} : QStringList{family, fallback});
    return out;
}

QStringList missingFontFiles() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    return registry().missing;
}

} // namespace rep
