/*
 * Keeps the session pointer, null until set; swapping frees neither session, so the caller can
 * restore the returned one.
 */
#include "app/DatuModulis.h"

TMainFormDati* MainFormDati = nullptr;

TMainFormDati* UzstaditProgrammasSesiju(TMainFormDati* sesija) {
    TMainFormDati* bija = MainFormDati;
    MainFormDati = sesija;
    return bija;
}
