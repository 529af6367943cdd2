#pragma once
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// Which window each menu item (or tool button without an item) opens. An item whose
// window's subsystem is not built yet has no accessor: it stays in the menu, disabled.
// Wiring a window is one line of Logi.cpp.
using LogaPieeja = std::function<QWidget*(QWidget* owner)>;

struct LogaIeraksts {
    QString izvelne; // component name of the menu item
    QString logs;    // class of the window
    LogaPieeja pieeja;
    bool atjaunot = true; // set a minimised window back to normal before showing it
};

std::vector<LogaIeraksts>& LoguTabula();
// Null when the item opens no window of the table.
LogaIeraksts* AtrastLogu(const QString& izvelne);

// The generic classifier window: (owner, rights code, table). Empty until it is built.
using KlasifikatoraPieeja =
    std::function<QWidget*(QWidget* owner, const QString& kods, const QString& tabula)>;
KlasifikatoraPieeja& KlasifikatoraLogs();

// A new free-form list window: (owner, dictionary table, main database file, dictionary
// database, title, UTF8). Empty until the free report builder is built.
using BrivasFormasPieeja =
    std::function<QWidget*(QWidget* owner, const QString& vardnica, const QString& datuBaze,
                           const QString& vardnicasBaze, const QString& virsraksts, bool utf8)>;
BrivasFormasPieeja& BrivasFormasLogs();

class TAutomatiskieProcesi;
// Gives the scheduled jobs the workers of the windows that own them (job names as
// TAutomatiskieProcesi::DarbuNosaukumi lists them, "RunParbAkcPardCenas" and "RunParbSpecCenas"
// being the promotion runs at start-up). Called once when the main window is created.
void RegistretAutomatiskosDarbus(TAutomatiskieProcesi& procesi, QWidget* owner);

// Opens a window of the list in common/data/Accessors.h by its own library's opener.
enum class Window;
QWidget* AtvertLoguZemakajiem(Window w, QWidget* owner);
// Sets AtvertLoguZemakajiem as the opener lower libraries reach, and lets them ask whether a menu
// item opens its window (IzvelnesPunktsPieejams). Called once when the main window is created.
void RegistretLogusZemakajiem();
