#pragma once

class LoguRegistrs;

// This library's print forms, made by name: the openers of RegistretPasutijumuFormas make each one by
// the name it is registered under here.
void RegistretPasutijumuDrukasLogus(LoguRegistrs& r);
