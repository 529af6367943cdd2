#pragma once

class TIzrakstisana;

// The register's partner exchanges: the Beweship order file, the BRIO sales import into the open
// waybill, the hidden FTP send and the parcel-service windows for the marked waybills.
void PieslegtPartneruApmainu(TIzrakstisana& f);
