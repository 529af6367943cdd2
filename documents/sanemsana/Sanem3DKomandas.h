#pragma once

class To_pavadz;

// Connects the register's 3D places: the "3 D" menu (distributing the marked lines, the placement
// report) and the place button of the edited line.
void SavienotPavadz3D(To_pavadz* f);
