#include "documents/pasutijumi/druka/PrPasutHelvornForm.h"
