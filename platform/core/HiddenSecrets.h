#pragma once
#include <QString>
#include <QStringList>

namespace core {

// A message, log row or error row with the given secrets (passwords, keys, tokens) taken out, as every
// text that may repeat what was sent to a peer must be before anyone sees it. Only the whole secret is
// replaced, never its letters, and also its percent-encoded form (as an address carries it):
//  - a secret of 4 characters or more becomes "***" wherever it stands;
//  - a shorter one only where it stands as a word of its own (not between letters or digits), and then
//    as "parole paslēpta": inside words its letters are the message's own, and replacing them would
//    both garble the message and show which letters the secret is made of.
// Empty or blank secrets are skipped; a longer secret goes before a shorter one it contains.
QString hideSecrets(QString text, const QStringList& secrets);

} // namespace core
