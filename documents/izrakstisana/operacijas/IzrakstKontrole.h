#pragma once
#include "common/numbering/PavadzimjuNumuri.h"
#include <QDate>
#include <QString>

class TMainFormDati;

namespace db {
class Connection;
}

// What the header check reads: the header being stored, the date it had when the edit began,
// the user's flag and departments, and today.
struct GalvasKontrolesDati {
    QDate Datums, SakumaDatums, Sodien;
    QString Numurs, Serija;
    int Klients = 0, Nodala = 0, Agents = 0, Masina = 0, ApmaksasVeids = 0;
    double ApmaksSum = 0;
    bool Blokets = false; // PZ_BLOK
    bool Jauna = false;   // the header is being inserted
    int Isn = 0;
    bool TikaiTekosaDiena = false;
    QString LietotajaNodalas;
};

// The first failing check: its (translated) text, the object name of the field or button that
// gets the focus (empty: none) and its negative result; 1 with no text when all pass.
struct KontrolesRezultats {
    int Rezultats = 1;
    QString Teksts, Fokuss;
    bool ok() const { return Rezultats > 0; }
};

// The checks before a sales waybill header is stored, in their fixed order. A taken number is
// put to `jautat`; "the next free number" replaces g.Numurs (taken under the numbering lock in
// the shared transaction, so the caller runs this inside its save).
KontrolesRezultats PavadzimesKontrole(db::Connection& c, TMainFormDati& sesija, GalvasKontrolesDati& g,
                                      const PZNumuraJautajums& jautat);
