#pragma once
#include "common/data/SesijasVide.h"

#include <functional>

class LoguRegistrs;

// This library's windows: the synchronisation's main-menu row and the window the localisation editor
// collects. `sesija` gives the window the signed-in session, `darbaBaze` the working database's name,
// each time it is opened.
void RegistretSinhronizacijasLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija,
                                   std::function<QString()> darbaBaze);
