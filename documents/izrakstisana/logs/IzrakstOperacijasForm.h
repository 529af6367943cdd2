#pragma once

class TIzrakstisana;

// Wires the register's operations on whole waybills (copy, summary, and the tools that follow) to
// their tool-bar and menu entries; the copy percentage field goes beside "&Kopēt".
void PieslegtIzrakstOperacijas(TIzrakstisana& f);
