#pragma once

class LoguRegistrs;

// This library's window: its main-menu row (the tool-bar button follows it) and the window whose
// texts the localisation editor collects.
void RegistretProjektuLogus(LoguRegistrs& r);
