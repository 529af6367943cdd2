#pragma once
#include <QString>
#include <vector>

namespace db {
class Connection;
}

// The secrets the firm's rows keep for every workstation: peers' passwords and keys in the settings
// rows (N_ISI, N_ISI2) and a client's FTP password (N_KLIENT). Each one is stored protected with the
// installation's key (InstalacijasAizsardziba) and read through it, never used as the row holds it; a
// value an older row holds in the clear reads as it is and is stored protected at the next save. This
// is the one list: a new exchange that keeps a secret adds its column here, and the test over the
// source fails on a read or write of one that skips the key.
struct SlepenaKolonna {
    const char* tabula;
    const char* kolonna;
};
const std::vector<SlepenaKolonna>& SlepenasKolonnas();
// Whether `kolonna` of `tabula` (either row when empty) is on that list.
bool IrSlepenaIestatijumuKolonna(const QString& kolonna, const QString& tabula = {});

// The plain value of a secret column as its row holds it; a key file that cannot be read, is missing
// or is another installation's throws core::Error naming it and what to do.
QString AtklatSlepenu(const QString& glabata);
// The form a secret column of `c`'s database stores; empty stays empty. Throws, writing nothing,
// where the key cannot serve that database (SagatavotInstalacijasAtslegu).
QString AizsargatSlepenu(db::Connection& c, const QString& vertiba);
// A secret a row still holds in the clear in the form it is stored from now on; a protected one as it is.
QString AizsargatKlajuSlepenu(db::Connection& c, const QString& glabata);
// How many values of the list a database still holds in the clear (as an older version stored them).
int KlajasSlepenas(db::Connection& c);
// Stores protected every value of the list `c`'s database still holds in the clear, where this
// workstation holds the installation's key that serves it (nothing is made without the key); returns
// how many it protected. Each one is written only while its row still holds that clear value, so
// another workstation doing the same at once neither loses one nor protects one twice.
int AizsargatKlajasSlepenas(db::Connection& c);
// Makes sure the installation's key serves `c`'s database before a secret is stored under it: a
// missing key is made only where the database holds no secret protected yet (else a workstation
// without the key file would store under a key of its own what no other one reads); a key that does
// not read the database's protected secrets (another installation's) is refused. Both throw
// core::Error naming the file and telling to copy it from the first workstation. A window about to
// offer a secret for editing asks with `izveidot` false: nothing is made, and a missing key that no
// stored secret needs is no fault yet.
void SagatavotInstalacijasAtslegu(db::Connection& c, bool izveidot = true);
