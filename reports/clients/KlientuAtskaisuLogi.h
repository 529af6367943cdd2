#pragma once

class LoguRegistrs;

// This library's windows and report forms: the main-menu row of the client reports hub, the forms it
// makes by name, the registers' typed opener of the client balance and the windows whose texts the
// localisation editor collects.
void RegistretKlientuAtskaisuLogus(LoguRegistrs& r);
