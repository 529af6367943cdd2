#include "documents/pasutijumi/druka/PrPasutBildeForm.h"
