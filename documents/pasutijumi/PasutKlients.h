#pragma once
#include "platform/db/DataSet.h"
#include <QString>
#include <optional>

// The agent a structural unit's ordering day names for the order date: the unit's day agent when
// the unit orders on that weekday, else `rezerve`. 0 or 1 means no agent.
int PasutDienasAgents(db::Connection& c, int strv, const QDate& datums, int rezerve);

// What the header fields that show names display after a client or unit choice.
struct PasutKlientaTeksti {
    QString klients, tikls, agents, masina;
};

// The client's terms into a header being entered (GetKlientKlasDati): kind, discount, chain, the
// client's first unit, its day agent (for that unit), pay-by date, payment kind and vehicle.
// Mode 1 refuses a client that may be chosen only by card: the header's client becomes 1 and the
// result is empty. `atlaideIevadita`: the clerk typed the header's discount, which then stays.
std::optional<PasutKlientaTeksti> PasutKlientaDati(db::DataSet& galva, int rezims,
                                                   bool atlaideIevadita = false);

// The client code field left with `teksts` (a client or unit code, "client-unit" or "-unit" for a
// unit of the header's client). `msKopsPirma` is how long the typing took; a card-only client
// typed slower than a reader is refused. A "-unit" keeps the header's discount, pay-by date and
// payment kind; a discount the clerk typed (`atlaideIevadita`) stays with any code.
struct PasutKodaRezultats {
    enum Stavoklis { Nekas, Izvelets, NavAtrasts, TikaiKarte } stavoklis = Nekas;
    PasutKlientaTeksti teksti;
};
PasutKodaRezultats PasutKlientsPecKoda(db::DataSet& galva, const QString& teksts, qint64 msKopsPirma,
                                       bool atlaideIevadita = false);

// The unit chosen in the unit box: its day agent (or its own agent) into the header.
PasutKlientaTeksti PasutStrukturvienibaIzveleta(db::DataSet& galva);

// The names the header fields show for a client, department and agent key (the client's card code
// and shop chain with it); empty texts for a key without a row.
struct PasutGalvasNosaukumi {
    QString idkods, klients, nodala, agents, tikls;
};
PasutGalvasNosaukumi PasutNosaukumiPecAtslegam(db::Connection& c, int klients, int nodala, int agents);
