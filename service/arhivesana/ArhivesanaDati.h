#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace ui {
struct IProgress;
}

// The backup of the working database: the server's backup tool writes a copy into a private folder of
// this run beside the archive, the copy is packed into a ZIP archive in the folder the user chose, and only
// an archive that reads back whole counts as made.

// The backup tool's command as the settings keep it: the tool's path and its options. Neither the
// password nor the database and copy names are ever part of it; they are added at each run.
struct GbakKomanda {
    QString riks;
    QStringList opcijas;
    bool operator==(const GbakKomanda&) const = default;
};
// A stored command ("\"C:\\Firebird\\gbak.exe\" -g -v -USER SYSDBA -PAS x"): the path up to and
// including "gbak" (".exe" when it has one), without its quotes, and the options after it. A password
// option stored by an earlier version is dropped with its value.
GbakKomanda LasitGbakKomandu(const QString& teksts);
// As the window shows and stores it: the path in double quotes, then the options.
QString GbakKomandasTeksts(const GbakKomanda& k);
// The options of a new command: the copy with garbage collection skipped, verbose, as the user.
QStringList NoklusetasGbakOpcijas(const QString& lietotajs);
// The first backup tool found at the server's standard installation paths; empty when none is there.
QString StandartaGbak();

// The archive name from a date: two day, two month and four year digits (05032025).
QString ArhivaVardsNoDatuma(const QDate& d);
// What is left of a typed name for a file of ours: its file part only, and of that only letters,
// digits, '-', '_' and '.', a leading point dropped; empty when nothing is left.
QString DrossArhivaVards(const QString& ievadits);

struct ArhivesanasDarbs {
    QString datuBaze; // as the main connection names it: a path, or a server, ":" and a path
    QString lietotajs, parole;
    QString arhivaMape;  // where the archive goes
    QString vards;       // the archive's name without extension (already made safe)
    GbakKomanda komanda;
};
enum class ArhivesanasKluda {
    Nav,           // the archive is made
    NavRika,       // no backup tool at the command's path
    NavMapes,      // the archive's folder is not there
    RiksNeizdevas, // the tool could not start or did not end with 0
    TuksaKopija,   // the tool ended well but left no copy or an empty one
    ArhivsNeder,   // the archive could not be written or does not read back
};
struct ArhivesanasRezultats {
    ArhivesanasKluda kluda = ArhivesanasKluda::Nav;
    bool izdevies() const { return kluda == ArhivesanasKluda::Nav; }
    QString arhivs;   // the archive's path
    QString zinojums; // what the tool or the packer said on a failure, for the error log
};
// Runs the backup: the tool by argument list, its password only in its environment. It counts only
// when the tool ends with 0, its copy is not empty and the archive reads back with its one entry;
// then the copy is removed. The copy and the archive being packed are made in a folder of the run's own
// beside the archive that only the owner may enter (core::PrivateSideFolder), removed on every end; the
// archive takes its name only when whole, the owner's only (one written over keeps its permissions). A
// failure leaves no copy and no new archive (an earlier archive of the same name stays as it was). The user's
// stop ends the tool and throws core::Cancelled.
ArhivesanasRezultats Arhivet(const ArhivesanasDarbs& d, ui::IProgress& progress);
