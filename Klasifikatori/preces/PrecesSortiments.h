#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct Lietotajs;

namespace db {
class Connection;
}

// ---- the assortment tab ----

constexpr int SortimentaKastes = 15;

// The kinds placed on the tab's fifteen boxes in the order they were first met.
struct SortimentaVeidi {
    struct Kaste {
        QString veids;
        QString hint; // the group's departments of the kind, one per line
        bool redzama = false, ieslegta = false, atzimeta = false;
    };
    QStringList saraksts; // every kind met, past the fifteenth too
    std::array<Kaste, SortimentaKastes> kastes;

    // Places a kind: its position in the list (appended when new); unless the department is
    // "Nav noteikts", box 1–15 of that position shows it, its hint gains the department once, and it
    // takes the enabled and checked states. Returns the position (1-based).
    int atzimet(const QString& veids, const QString& nodala, bool ieslegt, bool atzimet);
    int pozicija(const QString& veids) const; // 0 when not placed
};

// A department offered in the two optional lists ("I", "P"), with the goods item's marks.
struct SortimentaNodala {
    qint64 isn = 0;
    QString gnos;
    bool I = false, P = false;
};

struct SortimentaStavoklis {
    SortimentaVeidi veidi;
    std::vector<SortimentaNodala> nodalas;
    // the suggestions of AKCIJAS_VEIDS_1, AKCIJAS_VEIDS_2, ST_PIEG_VEIDS, FAKT_PIEG_VEIDS
    std::array<QStringList, 4> ieteikumi;
};

// Loads the tab for a goods item of the group: the settings' kinds, the group's kinds with their
// departments, the item's own kinds, then "I" and "P" and the departments they may be chosen in.
SortimentaStavoklis IeladetSortimentu(db::Connection& c, qint64 prece, qint64 grupa);
// Writes the item's rows as the boxes and the two lists say (the state as the user left it), as one
// unit: a checked group kind is written in each of its group's departments, an unchecked one removed
// there; "I" and "P" per department of the lists.
void SaglabatSortimentu(db::Connection& c, const Lietotajs& l, qint64 prece, qint64 grupa,
                        const SortimentaStavoklis& s);
