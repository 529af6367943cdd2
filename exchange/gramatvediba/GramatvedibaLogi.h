#pragma once
#include "exchange/gramatvediba/ExpQuivoForm.h"

class LoguRegistrs;

// This library's windows: the accounting export's main-menu row and the window the localisation
// editor collects. `sesija` gives the window the signed-in session each time it works.
void RegistretGramatvedibasLogus(LoguRegistrs& r, QuivoSesijasAvots sesija);
