#pragma once
#include <QString>

// The firm's own files the program reads by name: the letters of invoice and reconciliation e-mails
// ("RekinsSablons.txt", "SavstNorSalAkts.txt") and the designer's fixed layouts ("Etiketes.qr2",
// "PlauktuZimes.qr2", …). They live in one folder, the one the workstation setting names (key
// "Epasts", value "SablonaMape"), else the folder the program started in, where the installation
// and the demonstration firm put them; never the program's own folder, which a user may not write.
QString SakumaMape();
// The file of that name in SakumaMape(), whether or not it is there.
QString SakumaFails(const QString& vards);
