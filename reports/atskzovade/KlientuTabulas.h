#pragma once
#include "common/data/Accessors.h"
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

// The goods × clients tables of the sales tab: the form has room for 21 client columns, so the clients
// that bought in the period are cut into parts, per agent where the kind splits by agent. Kinds (the
// sales tab's items): 7 per client, 8 and 12 per client and delivery address, 10 per client without the
// agent split, 15 per client and structural unit.
struct KlientuTabulasAtlase {
    db::Condition nodalas;                   // on O_PAVOUT.ISNODALA
    db::Condition grupas;                    // ISPRGRUPA
    db::Condition preces;                    // ISPRECE
    db::Condition klGrupas;                  // ISKLGRUPA
    db::Condition papild1, papild2, papild3; // N_KLPREC.ISPAPILDGRUP1..3
    db::Condition klienti;                   // ISKLIENT
    db::Condition agenti;                    // O_PAVOUT.ISAGENTS, for the agent list only
    int apstiprinasana = 0;                  // 0 all, 1 approved, 2 not approved waybills
    QDate no, lidz;
};

struct KlientuTabulasDala {
    qint64 agents = 0;    // 0 for the kinds without the agent split
    QString agentaVards;  // the agent's name as the agent list reads it (empty without the split)
    QVariantList klienti; // client keys, one per column
    // per column: the delivery address as a text the form binds (kinds 7, 8, 10, 12; a refused one is
    // left out) or the structural unit's key (kind 15)
    QVariantList adreses;
};

constexpr int KlientuTabulasKolonnas = 21;

bool KlientuTabulasVeids(int veids);
bool KlientuTabulaPaAgentiem(int veids);

// The parts in the order they are previewed. `strukturvienibas` (kind 15): the units left ticked; none
// adds no unit condition. `zinot` is told of each refused address.
std::vector<KlientuTabulasDala> KlientuTabulasDalas(db::Connection& c, int veids,
                                                    const KlientuTabulasAtlase& a,
                                                    const std::vector<qint64>& strukturvienibas,
                                                    const std::function<void(const QString&)>& zinot);

// The texts of a run's queries: the client list, then the agent list where the kind splits by agent.
QStringList KlientuTabulasVaicajumi(int veids, const KlientuTabulasAtlase& a);

// The structural units the clients of the period bought for (kind 15), as the dialog lists them: the
// client's name, a blank and the unit's name, with the unit's key.
struct StrukturvienibasRinda {
    QString teksts;
    qint64 atslega = 0;
};
std::vector<StrukturvienibasRinda> KlientuTabulasStrukturvienibas(db::Connection& c,
                                                                  const KlientuTabulasAtlase& a);
// The same list as the structural-unit dialog runs it: GNOS, STRUTURV and the unit's key as ADRESEFREE,
// the period and the selection bound.
KlientuStrukturvAtlasesIevade KlientuTabulasStrukturvAtlase(const KlientuTabulasAtlase& a);
