#pragma once
#include <QString>
#include <QStringList>

// The CHD POS sales export tool readsales.exe: the command lines that fetch a day's sales, either
// the standard ones or a site's template NOKASE_ET.BAT. Everything runs by argument list: a
// template line is never handed to a command interpreter.

struct ChdPosKomanda {
    QStringList argumenti; // the program first
    QString kluda;         // why the line is refused; empty when it may run
};

// A template line split into arguments (a double-quoted stretch is one argument, its quotes
// dropped). The eight characters after the first "-d=" and after the first "-dt=" become the date
// text, those after the first "-m:" the waybill number, each inside its own argument. A line that
// holds a shell operator (| & ; < > ` $) is refused: it was written for a command interpreter.
ChdPosKomanda ChdPosSablonaKomanda(const QString& rinda, const QString& numurs, const QString& datums);

// The standard arguments of readsales.exe for one output ("Item,NOKASE.TXT").
QStringList ChdPosArgumenti(const QString& numurs, const QString& datums, const QString& izvade);
// The standard line as NOKASE.BAT records it: the quoted tool path in the folder and the arguments.
QString ChdPosRinda(const QString& mape, const QStringList& argumenti);
