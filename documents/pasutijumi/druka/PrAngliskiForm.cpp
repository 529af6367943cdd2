#include "documents/pasutijumi/druka/PrAngliskiForm.h"
