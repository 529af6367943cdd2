/*
 * Keeps the next transfer number in one registry value, read to propose a number and moved on
 * after a transfer is written.
 */
#include "common/numbering/ParvNumurs.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"

namespace {
const char pnRegAtslega[] = "Software\\Tolvern\\Kalnavo\\ParvOrder";
}

// Reading does not create the key; an existing key whose value cannot be read gives 0.
std::optional<int> LasitTekPZNr() {
    reg::RegKey k;
    if (!k.openKey(QString::fromLatin1(pnRegAtslega), false)) return std::nullopt;
    try {
        return k.readInteger(QStringLiteral("TekPZNr"));
    } catch (const core::Error&) {
        return 0;
    }
}

void RakstitTekPZNr(int nr) {
    reg::RegKey k;
    if (k.openKey(QString::fromLatin1(pnRegAtslega), true)) k.writeInteger(QStringLiteral("TekPZNr"), nr);
}

// Typed "12" stores 13, while "12A" falls back to the number read earlier. A typed 0 or negative
// number stores nothing.
void NakamaisTekPZNr(const QString& ievadits, int nolasitais) {
    bool vesels = false;
    const int n = ievadits.trimmed().toInt(&vesels);
    const int tek = vesels ? n : nolasitais;
    if (tek > 0) RakstitTekPZNr(tek + 1);
}
