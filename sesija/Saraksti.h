#pragma once
#include "common/numbering/Saraksti.h"

// A payment kind's data (ApmKontaDati) read on the session's main connection.
QVariant ApmKontaDati(int atslega, int kas);
class TMainFormDati;
QVariant ApmKontaDati(TMainFormDati& sesija, int atslega, int kas);
