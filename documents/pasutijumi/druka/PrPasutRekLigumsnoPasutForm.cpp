#include "documents/pasutijumi/druka/PrPasutRekLigumsnoPasutForm.h"
