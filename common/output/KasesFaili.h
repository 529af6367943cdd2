#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Command files handed to a cash register's vendor tool (receipts, commands for the register).

// The file's bytes: code page 1257 ("?" for what it lacks), no byte-order mark, every line ended
// by CR LF, the last one too.
QByteArray KasesFailaBaiti(const QStringList& rindas);
// Writes the lines whole under another name and puts the file in place, replacing one of that
// name, so the tool never reads half a file. False, with the reason in `kluda`, when it cannot:
// nothing of it is then left behind.
bool RakstitKasesFailu(const QString& cels, const QStringList& rindas, QString* kluda = nullptr);
