#pragma once
#include "common/data/LoguRegistrs.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

// Every library's windows (LoguRegistrs.h), registered on first use: the main menu's rows, the
// windows lower libraries open by name and those the localisation editor collects. A library's
// windows come from its own …Logi.cpp (ZOVADE_LOGI), collected from every linked library without the
// shell naming any; only the shell's own windows are registered here.
LoguRegistrs& VisiLogi();

// Which window each menu item (or tool button without an item) opens: the rows the libraries
// register. An item no library registers stays in the menu, disabled.
std::vector<LogaIeraksts>& LoguTabula();
// Null when the item opens no window of the table.
LogaIeraksts* AtrastLogu(const QString& izvelne);

// The generic classifier window: (owner, rights code, table). Empty until it is built.
using KlasifikatoraPieeja =
    std::function<QWidget*(QWidget* owner, const QString& kods, const QString& tabula)>;
KlasifikatoraPieeja& KlasifikatoraLogs();

// A new free-form list window: (owner, dictionary table, main database file, dictionary
// database, title, UTF8).
using BrivasFormasPieeja =
    std::function<QWidget*(QWidget* owner, const QString& vardnica, const QString& datuBaze,
                           const QString& vardnicasBaze, const QString& virsraksts, bool utf8)>;
BrivasFormasPieeja& BrivasFormasLogs();

class TAutomatiskieProcesi;
// Gives the scheduled jobs the workers of the windows that own them (job names as
// TAutomatiskieProcesi::DarbuNosaukumi lists them, "RunParbAkcPardCenas" and "RunParbSpecCenas"
// being the promotion runs at start-up). Called once when the main window is created.
void RegistretAutomatiskosDarbus(TAutomatiskieProcesi& procesi, QWidget* owner);

// Sets the registry's opener (AtvertRegistretuLogu) as the one lower libraries reach, and lets them
// ask whether a menu item opens its window (IzvelnesPunktsPieejams). Called once when the main window
// is created.
void RegistretLogusZemakajiem();
