#pragma once

class TIzrakstisana;

// The register's tools: the split by reverse-charge kinds, the price change from the goods list,
// locking the marked waybills and clearing their checked quantities (menu "Operācijas") and, in the
// lines grid's pop-up menu, remembering the marked lines and copying or moving them into the current
// waybill.
void PieslegtRegistraRikus(TIzrakstisana& f);
