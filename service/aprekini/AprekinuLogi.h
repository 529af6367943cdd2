#pragma once
#include "common/data/SesijasVide.h"

#include <functional>

class LoguRegistrs;

// The calculation service window: its main-menu row and its texts for the localisation editor, on
// the session `sesija` gives when it is opened.
void RegistretAprekinuLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija);
