#pragma once
#include <QString>

namespace db {
class Connection;
}
struct Lietotajs;

// The documents the invoice senders send: 1 an issued sales waybill (O_PAVOUT), 2 an order (O_PASPAV).
enum RekinaDokuments { DokPavadzime = 1, DokPasutijums = 2 };

// The table of the document kind.
QString RekinaTabula(int veids);

// Whether the user may mark a document of that kind sent: the edit right of its register, as the
// mark decides whether the exchanges send it again (and a sent order's quantities count as promised).
bool VarAtzimetNosutitu(const Lietotajs& l, int veids);
// Refused (TiesibuAtteikums) unless VarAtzimetNosutitu; a sender asks it before it sends anything.
void PrasitAtzimetNosutitu(const Lietotajs& l, int veids);

// Marks the document sent to its client (FTP_STATUSS 1, FTP_DATUMS now), committed at once, under the
// edit right of its register.
void AtzimetNosutitu(db::Connection& c, const Lietotajs& l, int veids, int dokuments);
