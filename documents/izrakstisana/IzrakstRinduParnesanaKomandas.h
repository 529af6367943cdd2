#pragma once

class TIzrakstisana;

// The register's line tools: the split by reverse-charge kinds (menu "Operācijas") and, in the lines
// grid's pop-up menu, remembering the marked lines and copying or moving them into the current waybill.
void PieslegtRinduParnesanu(TIzrakstisana& f);
