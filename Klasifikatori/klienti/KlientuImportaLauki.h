#pragma once
#include "platform/db/Condition.h"
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <vector>

// How the client sheet import reads one row: which N_KLIENT columns it writes with which text,
// before any key behind a name is looked up. No database: the import resolves the names after.

// A cell as the import reads it: whole numbers without decimals, dates as dd.MM.yyyy, truth as T/F.
QString KlientuImportaTeksts(const QVariant& v);

struct KlientaLauks {
    enum Veids {
        Teksts,      // written as it stands
        GrupasVards, // ISKLGRUPA by the group's name (mode 1): the group's key, added when missing
        Banka,       // ISBANKA by the bank's code (`vertiba`) and name (`bankasNosaukums`)
        AgentaVards, // ISKLAGENTS by the agent's name (mode 1): the agent's key, added when missing
    };
    QString kolonna, vertiba;
    Veids veids = Teksts;
    QString bankasNosaukums;
};

struct KlientaRinda {
    QString vards;                   // GNOS, for messages
    QString regnr;                   // the key of mode 1 (at most 15 characters)
    QString isn;                     // the key of mode 2; never written
    QString nezinama;                // a header that names no column of N_KLIENT: the row is refused
    std::vector<KlientaLauks> lauki; // each column once, non-empty, never the key or the stamps
};

// `virsraksti` is the sheet's header row, `sunas` one row of cells (it may be shorter or longer),
// `kolonnas` the columns of N_KLIENT; `rezims` 1 matches by REGNR, 2 by ISN.
KlientaRinda KlientaRindaNoSunam(const QStringList& virsraksti, const QVector<QVariant>& sunas,
                                 const db::ColumnList& kolonnas, int rezims);
