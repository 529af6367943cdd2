#pragma once
#include <QString>

namespace db {
class Connection;
}

// The documents the invoice senders send: 1 an issued sales waybill (O_PAVOUT), 2 an order (O_PASPAV).
enum RekinaDokuments { DokPavadzime = 1, DokPasutijums = 2 };

// The table of the document kind.
QString RekinaTabula(int veids);

// Marks the document sent to its client (FTP_STATUSS 1, FTP_DATUMS now), committed at once.
void AtzimetNosutitu(db::Connection& c, int veids, int dokuments);
