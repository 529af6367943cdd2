#pragma once
#include <QString>

// Scrambled user texts: user name, password and full name of O_USERS (KodetTekstu),
// user and workstation of O_LOGON (KodetTekstu3). Each character is moved by a
// shift that grows with its position, over the 8-bit code page 1257 form of the
// text; the result has the length of the input and unscrambles exactly.
// The steps and offsets are fixed forever: stored data depends on them.
QString KodetTekstu(const QString& teksts);
QString DekodetTekstu(const QString& teksts);
QString KodetTekstu3(const QString& teksts);
QString DekodetTekstu3(const QString& teksts);
