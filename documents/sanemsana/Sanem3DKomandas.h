#pragma once

class To_pavadz;

// Connects the register's "3 D" menu: distributing the marked lines over 3D places.
void SavienotPavadz3D(To_pavadz* f);
