#pragma once

class LoguRegistrs;

// This library's windows and print forms: it has no window, only the placement report that the
// registers make by name (RaditDrukasFormu). A new window or form of the library gets its lines here.
void RegistretIzvietojumaLogus(LoguRegistrs& r);
