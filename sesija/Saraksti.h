#pragma once
#include "common/numbering/Saraksti.h"

class TMainFormDati;

// A payment kind's data (ApmKontaDati) read on the session's main connection.
QVariant ApmKontaDati(TMainFormDati& sesija, int atslega, int kas);
