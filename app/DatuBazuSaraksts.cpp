/*
 * Keeps the login's database list in three registry keys, for path, user and password, with the
 * entry's name as the value name in each. An entry is therefore three values that must be written,
 * renamed and deleted together. Reading an entry leaves ParoleDota and the password unset, and a
 * newly given password passes through LietotajaAizsardziba before it is written.
 */
#include "app/DatuBazuSaraksts.h"
#include "common/data/LietotajaAizsardziba.h"
#include "platform/db/Connection.h"
#include "platform/registry/RegKey.h"

namespace {
QString sarakstaAtslega(const char* nosaukums) {
    return reg::root() + QStringLiteral("\\") + QLatin1String(nosaukums);
}

// A missing key and a failed read both come back as an empty string, so callers cannot tell them
// from an absent value.
QString lasit(const char* k, const QString& nosaukums) {
    reg::RegKey r;
    if (!r.openKey(sarakstaAtslega(k), false)) return {};
    try {
        return r.readString(nosaukums);
    } catch (const reg::Error&) {
        return {};
    }
}

// An empty value is deleted instead of stored, and in that case the key is not created just to
// remove something from it.
void rakstit(const char* k, const QString& nosaukums, const QString& vertiba) {
    reg::RegKey r;
    if (vertiba.isEmpty()) {
        if (r.openKey(sarakstaAtslega(k), false)) r.deleteValue(nosaukums);
        return;
    }
    r.openKey(sarakstaAtslega(k), true);
    r.writeString(nosaukums, vertiba);
}
} // namespace

DatuBazesIeraksts LasitDatuBazesIerakstu(const QString& nosaukums) {
    DatuBazesIeraksts e;
    e.Nosaukums = nosaukums;
    e.Cels = lasit("Bazes", nosaukums);
    e.Lietotajs = lasit("Bazes_User", nosaukums);
    return e;
}

// Returns the message of the first rule broken, or an empty string when the entry can be stored.
// It changes nothing.
QString DatuBazesIerakstaKluda(const DatuBazesIeraksts& e, const QString& vecaisNosaukums) {
    const QString n = e.Nosaukums.trimmed();
    if (n.isEmpty()) return QStringLiteral("Nav ievadīts datu bāzes nosaukums !!!");
    // the name is a value name of the settings file: a slash or backslash there would open a sub-key
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n.contains(QLatin1Char('=')))
        return QStringLiteral("Datu bāzes nosaukumā nedrīkst būt zīmes / \\ = !!!");
    if (e.Cels.trimmed().isEmpty())
        return QStringLiteral("Nav ievadīts datu bāzes fails vai serveris:ceļš !!!");
    // A remote path that stops at the colon, as in "serveris:", names a host but no database on
    // it.
    if (db::isRemotePath(e.Cels.trimmed()) && e.Cels.trimmed().endsWith(QLatin1Char(':')))
        return QStringLiteral(
            "Servera adresei jābeidzas ar datu bāzes ceļu serverī (serveris:/ceļš/FIRMA.FDB) !!!");
    // An entry saved under its own name would otherwise collide with itself. For a new entry the
    // old name is empty, so the lookup is made.
    if (n != vecaisNosaukums) {
        reg::RegKey r;
        if (r.openKey(sarakstaAtslega("Bazes"), false) && r.valueNames().contains(n))
            return QStringLiteral("Datu bāze ar nosaukumu \"%1\" jau ir sarakstā !!!").arg(n);
    }
    return {};
}

void SaglabatDatuBazesIerakstu(const DatuBazesIeraksts& e, const QString& vecaisNosaukums) {
    const QString n = e.Nosaukums.trimmed();
    // the stored password goes along with a renamed entry unless a new one was given
    QString parole;
    {
        reg::RegKey r;
        if (!e.ParoleDota && !vecaisNosaukums.isEmpty() && r.openKey(sarakstaAtslega("Bazes_Psw"), false))
            try {
                // Taken in its stored form and written back the same way, so it must not go
                // through Aizsargat again.
                parole = r.readString(vecaisNosaukums);
            } catch (const reg::Error&) {
            }
    }
    // Must follow the read above, because this removes the old name's password along with its path
    // and user.
    if (!vecaisNosaukums.isEmpty() && vecaisNosaukums != n) DzestDatuBazesIerakstu(vecaisNosaukums);
    rakstit("Bazes", n, e.Cels.trimmed());
    rakstit("Bazes_User", n, e.Lietotajs.trimmed());
    if (e.ParoleDota) parole = LietotajaAizsardziba().Aizsargat(e.Parole);
    rakstit("Bazes_Psw", n, parole);
}

void DzestDatuBazesIerakstu(const QString& nosaukums) {
    reg::RegKey r;
    for (const char* k : {"Bazes", "Bazes_User", "Bazes_Psw"})
        if (r.openKey(sarakstaAtslega(k), false)) r.deleteValue(nosaukums);
}

// Replaces a password stored in plain form with its protected form, under the same name. An empty
// or already protected value is left alone, so it is not wrapped twice.
void AizsargatDatuBazesParoli(const QString& nosaukums) {
    const QString v = lasit("Bazes_Psw", nosaukums);
    if (v.isEmpty() || LietotajaAizsardziba().IrAizsargata(v)) return;
    rakstit("Bazes_Psw", nosaukums, LietotajaAizsardziba().Aizsargat(v));
}
