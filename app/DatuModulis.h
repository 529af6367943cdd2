#pragma once
#include "app/DatuModulis.h"

// The program's one session: made by the start, freed last. Only the shell names it; every window,
// print form and job below it is handed the session by the window registry or by its opener.
extern TMainFormDati* MainFormDati;
