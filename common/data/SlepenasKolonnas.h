#pragma once
#include <QString>
#include <vector>

// The secrets the firm's settings rows (N_ISI, N_ISI2) keep for every workstation: peers' passwords and
// keys. Each one is stored protected with the installation's key (InstalacijasAizsardziba) and read
// through it, never used as the row holds it; a value an older row holds in the clear reads as it is
// and is stored protected at the next save. This is the one list: a new exchange that keeps a secret
// in these rows adds its column here, and the test over the source fails on a reader that skips it.
struct SlepenaKolonna {
    const char* tabula;
    const char* kolonna;
};
const std::vector<SlepenaKolonna>& SlepenasKolonnas();
// Whether `kolonna` of `tabula` (either row when empty) is on that list.
bool IrSlepenaIestatijumuKolonna(const QString& kolonna, const QString& tabula = {});

// The plain value of a secret column as its row holds it; a key file that cannot be read throws
// core::Error naming it.
QString AtklatSlepenu(const QString& glabata);
// The form a secret column stores; empty stays empty.
QString AizsargatSlepenu(const QString& vertiba);
