#pragma once
#include "common/data/SesijasVide.h"

#include <functional>

class LoguRegistrs;

// This library's windows: the merging window's main-menu row and the windows the localisation editor
// collects. `sesija` gives the window the signed-in session each time it is opened.
void RegistretApvienosanasLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija);
