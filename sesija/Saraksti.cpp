#include "sesija/Saraksti.h"
#include "sesija/Vaicajumi.h"

QVariant ApmKontaDati(TMainFormDati& sesija, int atslega, int kas) {
    return ApmKontaDati(GalvenaisSavienojums(sesija), atslega, kas);
}
