#include "documents/pasutijumi/druka/PrPasutWombarForm.h"
