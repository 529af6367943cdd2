#pragma once
#include "common/output/UzlimjuDati.h"
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

struct Lietotajs;
namespace db {
class Connection;
}
namespace net {
class HttpClient;
}

// Parcel-machine shipments of sales waybills at the Omniva service: one request per waybill,
// the tracking barcode stored in the waybill. The password travels only in the authorisation
// header over verified https; no list line, message or row carries it.

struct OmnivaPieeja {
    QString Id, Parole; // the firm's client ID and API password (settings)
};
OmnivaPieeja OmnivaPieejasDati(db::Connection& c);

// Where the service is: the base address (https://host) and the integration header, both
// registry settings under "\Omniva" ("Adrese", "IntegracijasAgents"; the header's default is
// "Developer_" + ID + "_Kalnavo").
struct OmnivaSaite {
    QString Adrese, Integracija;
    const net::HttpClient* Klients = nullptr; // null: a client of the program's own (60 s)
};
OmnivaSaite OmnivaIestatijumi(const QString& klientaId);
// Why nothing can be sent ("" when it can): no ID or password, no https address.
QString OmnivaKavejums(const OmnivaPieeja& p, const QString& adrese);

// The sender's postcode: "LV-" and the four digits after it in the trade-place address ("" without).
QString OmnivaPasta(const QString& adrese);
// The first "barcode" member anywhere in a JSON answer ("" when none).
QString OmnivaSvitrkods(const QByteArray& atbilde);

struct OmnivaSutijums {
    QString Id, Numurs, Mobilais, Klients, Valsts, Pakomats;
    QString FirmasIela, FirmasValsts, FirmasPasta, FirmasValstsKods, FirmasTelefons, FirmasNosaukums;
};
// The shipment request's JSON body, members in the service's order; the customer code a number when
// the ID is digits only, else a string.
QByteArray OmnivaPieprasijums(const OmnivaSutijums& s);

// The sending firm as each request names it: the trade-place address, country, country code, phone and name.
struct OmnivaSutitajs {
    QString Iela, Valsts, ValstsKods, Telefons, Nosaukums;
};

using OmnivaZina = std::function<void(const QString&)>;
// Sends the listed waybills that have no tracking number and go to an Omniva parcel machine; every
// step and every refusal a line; a failing request is told and the run goes on. Each number is kept
// at once. A number changes the sales waybill: refused (TiesibuAtteikums) before any request unless
// `l` may edit sales waybills.
void OmnivaTracking(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& pavadzimes,
                    const OmnivaPieeja& p, const OmnivaSaite& s, const OmnivaSutitajs& f,
                    const OmnivaZina& zina);
// The label rows of the listed waybills that have a tracking number.
UzlimjuVaicajums OmnivaUzlimjuDati(const std::vector<qint64>& pavadzimes);
// The tracking number of the labels' first row ("" when none): the one the QR image shows.
QString OmnivaPirmaisNumurs(db::Connection& c, const std::vector<qint64>& pavadzimes);
