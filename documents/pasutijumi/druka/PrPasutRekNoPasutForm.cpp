#include "documents/pasutijumi/druka/PrPasutRekNoPasutForm.h"
