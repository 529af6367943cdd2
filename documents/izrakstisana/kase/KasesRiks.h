#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The cash-register export's registry key, which the reception and the receipts share.
inline constexpr const char* kKasesAtslega = "Software\\Tolvern\\Kalnavo\\KaseSvariExp";
// Its values read besides the folders: the program that runs a vendor tool (empty: the tool
// itself), the viewer of the unknown-sales list, how long to wait for the register tool to take its
// command file, and the payment accounts whose payments a CHD receipt marks as not approved.
inline constexpr const char* kKasesRiks = "KasesRiks";
inline constexpr const char* kKasesSkatitajs = "NeiegajusoSkatitajs";
inline constexpr const char* kKasesGaidit = "KasesGaiditSek";
inline constexpr const char* kKasesNeapstKonti = "NeapstiprinatieKonti";
// The address of the Tiki-Taka PAY service's management interface (https, its certificate verified).
inline constexpr const char* kKasesTikiTakaAdrese = "TikiTakaAdrese";
// The program that restores a terminal-client share, run with the share as its one argument and
// its first output line read (empty: "net use").
inline constexpr const char* kKasesKoplietojums = "KoplietojumaAtjaunosana";

// A setting of the key as text (trimmed; empty when the key or value is missing).
QString KasesIestatijums(const char* vertiba);
// Runs the vendor tool `fails` of the register folder by argument list (`argumenti` after it) with
// the folder as its working folder, through the configured runner, and waits for it; its result is
// not read.
void KasesRiksPalaist(const QString& mape, const QString& fails, const QStringList& argumenti = {});
// The accounts of the setting (default 142 and 143).
QList<int> KasesNeapstiprinatieKonti();
