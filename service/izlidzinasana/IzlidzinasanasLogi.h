#pragma once
#include "common/data/SesijasVide.h"

#include <functional>

class LoguRegistrs;

// This library's windows: the inventory levelling's main-menu row and the window the localisation
// editor collects. `sesija` gives the window the signed-in session each time it is opened.
void RegistretIzlidzinasanasLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija);
