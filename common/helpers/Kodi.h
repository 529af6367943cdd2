#pragma once
#include <QString>

// Text that prints a 13-digit code with an EAN-13 bar-code font; empty when the code is not 13 long.
QString EAN13Svitrkods(const QString& kods);
// A code with "?" at position 13 gets its EAN-13 check digit there; any other code is returned as is.
QString EANKontrolcipars(const QString& kods);
// Customer password hash of an OpenCart-style shop: sha1(salt + sha1(salt + sha1(password))).
// An empty salt is filled with a new one of 9 hexadecimal characters, which the caller stores.
void ParolesHash(const QString& parole, QString& sals, QString& hash);
