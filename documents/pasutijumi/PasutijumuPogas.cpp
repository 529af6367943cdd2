/*
 * Works out which commands are enabled from the data set's state, the user's rights and the
 * nodotsD365 flag; it touches no widgets, and flags not set here stay off.
 */
#include "documents/pasutijumi/PasutijumuPogas.h"

namespace {
bool rediget(db::DataSet::State s) {
    return s == db::DataSet::State::Edit || s == db::DataSet::State::Insert;
}
} // namespace

PasutijumaPoguStavoklis PasutijumaPogas(db::DataSet::State galva, const PasutijumuTiesibas& t,
                                        bool nodotsD365) {
    PasutijumaPoguStavoklis p;
    if (rediget(galva)) {
        p.Saglabat = true;
        // the date of a stored order stays for a user with "!W"; a new order's date can be entered
        p.Datums = !(galva == db::DataSet::State::Edit && t.NedrikstMainitDatumu);
        return p;
    }
    p.Jauns = p.Kopet = p.JaunuIzvelnes = t.VarJauns;
    p.Labot = t.VarLabot && !nodotsD365;
    p.Dzest = t.VarDzest && !nodotsD365;
    return p;
}

PrecuPoguStavoklis PrecuPogas(db::DataSet::State rindas, const PasutijumuTiesibas& t, bool nodotsD365) {
    PrecuPoguStavoklis p;
    if (rediget(rindas)) {
        p.Saglabat = p.Artikuls = p.StatusaLogs = true;
        return p;
    }
    // The flag blocks new lines as well, since they would change the order, whereas
    // PasutijumaPogas still allows a new or copied order. DzestJaAtlikums needs both the right to
    // add and the right to delete.
    const bool var = t.VarJauns && !nodotsD365;
    p.Jauns = p.NoSaraksta = p.RinduIzvelnes = var;
    p.DzestJaAtlikums = var && t.VarDzest;
    p.Labot = t.VarLabot && !nodotsD365;
    p.Dzest = t.VarDzest && !nodotsD365;
    return p;
}
