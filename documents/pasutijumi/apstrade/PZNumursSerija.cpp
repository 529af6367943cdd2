/*
 * Reads and writes the numbering choices of the waybill number prompt, which are split between two
 * registry keys under the common root. Both functions must use the same value names, because what
 * one stores the other shows next time.
 */
#include "documents/pasutijumi/apstrade/PZNumursSerija.h"

#include "platform/registry/RegKey.h"

namespace {
QString atslega(const char* k) {
    return reg::root() + u'\\' + QLatin1String(k);
}
} // namespace

void NolasitPZNumursSerija(PZNumursSerija& n, bool arIzveli) {
    reg::RegKey r;
    if (arIzveli && r.openKey(atslega("PasutijumiOrder"), false)) {
        // An integer that cannot be read leaves the field as the caller set it, so the error is
        // dropped here.
        try {
            n.avots = r.readInteger(QStringLiteral("PZNumursNo"));
        } catch (const reg::Error&) {
        }
    }
    r.closeKey();
    if (r.openKey(atslega("IzrakstOrder"), false)) {
        if (r.valueExists(QStringLiteral("Serija"))) n.serija = r.readString(QStringLiteral("Serija"));
        try {
            n.numurs2 = QString::number(r.readInteger(QStringLiteral("TekPZNr")));
        } catch (const reg::Error&) {
        }
    }
    r.closeKey();
    if (r.openKey(atslega("PasutijumiOrder"), false))
        n.numurs1 = r.readString(QStringLiteral("IzrakstPZNumurs"));
}

void SaglabatPZNumursSerija(const PZNumursSerija& n) {
    reg::RegKey r;
    r.openKey(atslega("IzrakstOrder"), true);
    r.writeString(QStringLiteral("Serija"), n.serija);
    bool ok = false;
    const int tek = n.numurs2.trimmed().toInt(&ok);
    // Text such as "12a" fails the conversion, and the earlier stored number stays.
    if (ok) r.writeInteger(QStringLiteral("TekPZNr"), tek);
    r.closeKey();
    r.openKey(atslega("PasutijumiOrder"), true);
    r.writeString(QStringLiteral("IzrakstPZNumurs"), n.numurs1);
    r.writeInteger(QStringLiteral("PZNumursNo"), n.avots);
}
