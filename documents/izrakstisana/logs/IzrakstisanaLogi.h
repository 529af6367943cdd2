#pragma once

class LoguRegistrs;

// This library's windows: its main-menu rows, the windows other libraries open by name and those
// whose texts the localisation editor collects. A new window of the library gets its lines here.
void RegistretIzrakstisanasLogus(LoguRegistrs& r);
