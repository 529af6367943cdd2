#pragma once

class TIzrakstisana;

// The register's 3D places on the window side: the "3 D novietojums" button in place of the label
// beside the line's place (a register that shows the advance department there gets none) and the
// placement report of the "3 D" menu.
void PieslegtIzrakst3D(TIzrakstisana& f);
