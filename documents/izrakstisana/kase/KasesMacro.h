#pragma once
#include "documents/izrakstisana/kase/KasesCeki.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace db {
class Connection;
}

// Keyboard macros for CHD 5-series registers in macro mode: the customer table customer.txt, the
// goods table plu.txt and the key sequences chdmacro.txt, played by the vendor's CHDMACRO.bat.

struct ChdMacroRinda {
    double cena = 0;    // with VAT, before the line's adjustment
    double atlaide = 0; // the adjustment's amount, negative for a discount
    double daudzums = 0;
    double nodoklis = 0;
    QString prece, inos;
};

struct ChdMacroDati {
    QString regNr, klients, numurs, serija;
    QDate datums;
    double kopsumma = 0;
    bool klientaRekviziti = true;
    // the register's VAT departments of rates 0, 5, 10, 12, 18, 21 and 22
    std::array<int, 7> posNodalas{};
    std::vector<ChdMacroRinda> rindas;
};

struct ChdMacroFaili {
    QStringList customer; // empty: the receipt carries no client and customer.txt is left alone
    QStringList plu, macro;
    QString kluda; // a line whose VAT rate has no register department: nothing is to be written
};
// The three files' records.
ChdMacroFaili ChdMacroSaturs(const ChdMacroDati& d);
// The terminal-client share of a register folder: its first 12 characters when it lies under
// "\tsclient"; empty for any other folder.
QString ChdMacroKoplietojums(const QString& mape);
// Whether the share's connection is restored: the configured check (default "net use SHARE") is run
// by argument list and its first output line must report success.
bool ChdMacroKoplietojumsAtjaunots(const QString& koplietojums);
// Writes the files, logs, takes the money, records the slots and runs CHDMACRO.bat. Returns whether
// the receipt was made.
bool CHD5Macro(db::Connection& c, qint64 pavadzime, int veids, const CekaVide& v);
