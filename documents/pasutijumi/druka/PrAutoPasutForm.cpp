#include "documents/pasutijumi/druka/PrAutoPasutForm.h"
