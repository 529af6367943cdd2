#include "documents/pasutijumi/druka/PrPasut_1_2ArtikForm.h"
