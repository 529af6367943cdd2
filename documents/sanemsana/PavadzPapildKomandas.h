#pragma once

class To_pavadz;

// Connects the register's commands of copying, other data, extra costs, certificates, paying and
// payment orders.
void SavienotPavadzPapildKomandas(To_pavadz* f);

// The commands themselves, for the register's buttons and menu (tests call them directly).
void PavadzKopetKomanda(To_pavadz* f);
void PavadzCitasZinasKomanda(To_pavadz* f);
void PavadzPieskIzmKomanda(To_pavadz* f);
void PavadzSertifikatiKomanda(To_pavadz* f);
void PavadzSertifSarakstsKomanda(To_pavadz* f);
void PavadzAttiritParbaudesKomanda(To_pavadz* f);
void PavadzApmaksatKomanda(To_pavadz* f);
void PavadzMaksUzdKomanda(To_pavadz* f);
