#pragma once
#include "platform/db/DataSet.h"
#include <optional>

// What decides the orders register's commands: the user's rights on orders and "!W".
struct PasutijumuTiesibas {
    bool VarLabot = false, VarJauns = false, VarDzest = false;
    bool NedrikstMainitDatumu = false;
};

// The header side. `Datums` empty: the date field keeps its last state.
struct PasutijumaPoguStavoklis {
    bool Jauns = false, Kopet = false, Labot = false, Dzest = false, Saglabat = false;
    bool JaunuIzvelnes = false;
    std::optional<bool> Datums;
};
PasutijumaPoguStavoklis PasutijumaPogas(db::DataSet::State galva, const PasutijumuTiesibas& t,
                                        bool nodotsD365);

// The lines side: while a line is edited only saving and the article field work.
struct PrecuPoguStavoklis {
    bool Jauns = false, Labot = false, Dzest = false, Saglabat = false, Artikuls = false, NoSaraksta = false;
    bool RinduIzvelnes = false, DzestJaAtlikums = false;
    bool StatusaLogs = false;
};
PrecuPoguStavoklis PrecuPogas(db::DataSet::State rindas, const PasutijumuTiesibas& t, bool nodotsD365);
