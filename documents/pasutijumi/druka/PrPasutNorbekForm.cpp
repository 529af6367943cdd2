#include "documents/pasutijumi/druka/PrPasutNorbekForm.h"
