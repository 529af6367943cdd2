#pragma once

class TIzrakstisana;

// The register's "Imports/Eksports" entry that writes the current waybill's e-invoice file for the
// municipal portal.
void PieslegtInvoiceImport(TIzrakstisana& f);
