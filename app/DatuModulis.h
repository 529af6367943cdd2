#pragma once
#include "common/data/MainFormDati.h"

// The program's one session: made by the start, freed last. Only the shell names it; every window,
// print form and job below it is handed the session by the window registry or by its opener.
extern TMainFormDati* MainFormDati;

// Hands the shell the session it works on and gives back the one it had: the start hands the one it
// makes, a test of the shell its own.
TMainFormDati* UzstaditProgrammasSesiju(TMainFormDati* sesija);
