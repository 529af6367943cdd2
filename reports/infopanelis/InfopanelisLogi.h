#pragma once

class LoguRegistrs;

// The info panel's main-menu row (its tool-bar button follows it) and its two windows' texts.
void RegistretInfopanelaLogus(LoguRegistrs& r);
