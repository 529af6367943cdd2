#include "documents/pasutijumi/druka/PrPasutPelvinForm.h"
