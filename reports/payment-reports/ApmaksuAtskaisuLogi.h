#pragma once

class LoguRegistrs;

// This library's windows and report forms: its main-menu row, the forms its hub makes by name and
// the windows whose texts the localisation editor collects.
void RegistretApmaksuAtskaisuLogus(LoguRegistrs& r);
