#pragma once
#include "common/data/SesijasVide.h"

#include <functional>

// This library's forms: the report of the lines without a purchase price, which the goods reports hub
// opens through its opener slot, on the session `sesija` gives when it is opened.
void RegistretPasizmaksasLogus(std::function<SesijasVide()> sesija);
