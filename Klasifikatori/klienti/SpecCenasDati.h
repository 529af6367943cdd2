#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/Connection.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

// What the special-price tab's inputs hold for one add.
struct CenasIevade {
    int prece = 0;
    int klients = 0;
    QString valuta;
    QDate no, lidz;
    int veids = 0; // the kind's item: 0 price, 1 discount %, 2 sale-price number
    double summa = 0;
};

// The input checks of an add: the message to show, empty when the amount (read into `summa`) may go.
QString CenasIevadesKluda(int prece, const QString& summasTeksts, double& summa);

// One special price of a goods item for the client, with its log row; returns the new key.
int PievienotSpecCenu(db::Connection& c, const Lietotajs& l, const CenasIevade& iev);
// The same special price for every goods item of the chosen item's extra group; whole or nothing.
int PievienotSpecCenuPapildgrupai(db::Connection& c, const Lietotajs& l, const CenasIevade& iev);
// Deletes the special prices with their log rows; whole or nothing.
void DzestSpecCenas(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& atslegas);

// A price for the chosen item's goods group (bound days 01.01.1900 and 31.12.3000 stored empty).
int PievienotGrupasCenu(db::Connection& c, const Lietotajs& l, const CenasIevade& iev);
void DzestGrupasCenas(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& atslegas);
// Turns every special price of the client into its group's price where the group has none yet
// (the first in list order wins) and deletes them all; whole or nothing. Rows of an unknown kind stay.
void ParvietotSpecCenasUzGrupam(db::Connection& c, const Lietotajs& l, int klients);

// Copies of the client's special (modes 1, 2) or group (modes 3, 4) prices to the other clients of
// its group (1, 3) or with its registration number (2, 4; an empty number reaches nobody),
// optionally first deleting theirs; whole or nothing: `progress` ticks per client, shows its name,
// and a stop (core::Cancelled) changes nothing. Returns the number of clients reached.
int KopetCenasCitiemKlientiem(db::Connection& c, const Lietotajs& l, int rezims, int klients, int grupa,
                              const QString& regnr, bool dzestVecas, ui::IProgress& progress = ui::noProgress());
