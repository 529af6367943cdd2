#pragma once
#include "documents/sanemsana/PavadzDati.h"
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>
#include <optional>

class TMainFormDati;

// A goods group's stock limit of a department from its list ("5,1000|7,2500|"): the entry counts only when
// the department key stands whole at the start or after "|". None when there is no entry or the limit is
// 0 or less; a limit that is no number counts as 0.
std::optional<double> GrupasLimits(const QString& saraksts, int nodala);
// A goods group's minimum markup from its list ("|5,120,15|5,0,10|"): the supplier's entry, else client 0,
// else client 1. None when none is found; a value that is no number counts as 0.
std::optional<double> MinimalaisUzcenojums(const QString& saraksts, int nodala, int klients);

// What the group checks of a line read.
struct RindasCenuDati {
    int prece = 0;
    int nodala = 0;
    int klients = 0;
    QDate sanem;
    double cena = 0, atlaide = 0, nodoklis = 0, pardCena = 0;
};
// The group stock limit and the minimum markup (a goods item on promotion passes); nr 0 when both pass.
PavadzKluda RindasGrupasKontrole(TMainFormDati& sesija, db::Connection& c, const RindasCenuDati& d);
// The price of the newest saved receipt of the goods in base currency; 0 when never received.
double IepriekslejaIepirkumaCena(db::Connection& c, int prece);
