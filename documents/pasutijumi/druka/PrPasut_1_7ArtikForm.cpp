#include "documents/pasutijumi/druka/PrPasut_1_7ArtikForm.h"
