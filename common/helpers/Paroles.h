#pragma once
#include <QString>

// Users' passwords are kept as salted PBKDF2-HMAC-SHA256 hashes:
// "PBKDF2$<iterations>$<salt, base64>$<hash, base64>". An empty stored value means no password.
QString LietotajaParolesHash(const QString& parole);
bool IrParolesHash(const QString& glabatais);
// Checks a typed password against the stored value. A value in the older scrambled form is
// accepted when it matches, and `jaParveido` says that it should now be replaced by a hash.
bool ParoleDerigs(const QString& glabatais, const QString& ievaditais, bool& jaParveido);
