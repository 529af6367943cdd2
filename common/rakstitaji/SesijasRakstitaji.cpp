/*
 * Builds the repricing writer from the main connection and MainFormDati, which must be set first.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/TO_parcpvTable.h"

TO_parcpvTable::TO_parcpvTable()
    : TO_parcpvTable(GalvenaisSavienojums(), MainFormDati->LietotajaDati(), MainFormDati->FirmasDati()) {}
