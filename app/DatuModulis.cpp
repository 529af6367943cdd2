#include "app/DatuModulis.h"

TMainFormDati* MainFormDati = nullptr;
