#include "documents/pasutijumi/druka/PrRekinsDerigTerm2Form.h"
