#include "documents/pasutijumi/druka/PrAngliskiTezvorForm.h"
