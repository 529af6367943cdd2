#pragma once
#include "common/data/SesijasVide.h"

#include <functional>

class LoguRegistrs;

// This library's windows: their main-menu rows and the windows the localisation editor collects, each
// working on the session `sesija` gives when it is opened.
void RegistretRikuLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija);
