#include "sesija/Saraksti.h"
#include "sesija/Vaicajumi.h"

QVariant ApmKontaDati(int atslega, int kas) {
    return ApmKontaDati(GalvenaisSavienojums(), atslega, kas);
}
