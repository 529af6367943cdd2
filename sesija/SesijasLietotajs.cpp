#include "sesija/SesijasLietotajs.h"
#include "common/data/MainFormDati.h"

const Lietotajs& SesijasLietotajs() {
    static const Lietotajs nav;
    return MainFormDati ? MainFormDati->LietotajaDati() : nav;
}

const FirmasIestatijumi& SesijasFirma() {
    static const FirmasIestatijumi nav;
    return MainFormDati ? MainFormDati->FirmasDati() : nav;
}
