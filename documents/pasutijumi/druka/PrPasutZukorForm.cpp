#include "documents/pasutijumi/druka/PrPasutZukorForm.h"
