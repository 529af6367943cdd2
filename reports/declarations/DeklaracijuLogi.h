#pragma once
class LoguRegistrs;

// The declarations' report forms, made by name by the hubs that open them.
void RegistretDeklaracijuLogus(LoguRegistrs& r);
