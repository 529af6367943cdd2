#include "documents/pasutijumi/druka/PrPasutDromlinForm.h"
