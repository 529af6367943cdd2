#pragma once
#include "platform/ui/Busy.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct Lietotajs;
namespace db {
class Connection;
}
namespace net {
class HttpClient;
}

// Parcels of marked sales waybills at the courier service: one registration per waybill that has
// no tracking number yet, then label and manifest PDF files. The secret key travels only in the
// request bodies, over verified https; no message, file name or list line carries it.

// Where the service is and where its files go.
struct ExpressPastsSaite {
    QString Adrese;                           // base address (https://host), from the registry
    QString Mape;                             // folder of the label and manifest files
    const net::HttpClient* Klients = nullptr; // null: a client of the program's own
};

// One line for the process list.
using ExpressPastsZina = std::function<void(const QString&)>;

// The base address stored under "\IzrakstOrder" as "ExpressPastsAdrese" (no built-in host).
QString ExpressPastsAdrese();
// The firm's secret key of the service (empty when not set).
QString ExpressPastsAtslega(db::Connection& c);
// Why the service cannot be reached with these values ("" when it can): no key, no https address.
QString ExpressPastsKavejums(const QString& atslega, const QString& adrese);

// The service type and country id of a client's country code ("Ie"/"7", "Be"/"2", "Be"/"1", "Ems"/"").
std::pair<QString, QString> ExpressPastsVeids(const QString& valstsKods);

// The registration form of one waybill: its lines, each "name=value" with the value encoded.
QStringList ExpressPastsForma(db::Connection& c, qint64 pavadzime, const QString& atslega);

// Registers the waybills without a tracking number and stores the numbers the service returns.
// A transport failure or an error status throws; the numbers stored before it stay. `progress`
// ticks per waybill before its request; a stop (core::Cancelled) keeps the numbers stored before it.
// A number changes the sales waybill: refused (TiesibuAtteikums) before any request unless `l` may
// edit sales waybills.
void ExpressPastsTracking(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& pavadzimes,
                          const QString& atslega, const ExpressPastsSaite& s, const ExpressPastsZina& zina,
                          ui::IProgress& progress = ui::noProgress());
// Fetches a label per registered parcel; returns the files written (to open). `progress` ticks per
// parcel before its request; a stop (core::Cancelled) keeps the whole files written before it.
QStringList ExpressPastsLabels(db::Connection& c, const std::vector<qint64>& pavadzimes,
                               const QString& atslega, const ExpressPastsSaite& s,
                               const ExpressPastsZina& zina, ui::IProgress& progress = ui::noProgress());
// Fetches one manifest for all registered parcels; returns the file written ("" when none).
QString ExpressPastsManifests(db::Connection& c, const std::vector<qint64>& pavadzimes,
                              const QString& atslega, const ExpressPastsSaite& s,
                              const ExpressPastsZina& zina);
