#pragma once

class To_pavadz;

enum class PavadzUzlimjuVeids { Etiketes, PlauktuZimes, BrivasPlauktuZimes };

// Labels or shelf labels of the register's marked lines, through the outside label program or the
// designer; `pecDaudzuma`: as many as each line's quantity, else one per line. FLAG_PLZIME is set
// on the lines of shelf labels only when the labels were handed over. Returns whether they were.
bool DrukatPavadzUzlimes(To_pavadz* f, PavadzUzlimjuVeids veids, bool pecDaudzuma);
