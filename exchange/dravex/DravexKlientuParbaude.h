#pragma once
#include "exchange/dravex/DravexKlients.h"
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <vector>

struct Lietotajs;

// The client check of the exchange service: the service is asked for the trading partners it knows,
// they are matched to the firm's clients (by registration number) and structural units (by the
// delivery point's code), and the service's codes of the rows the user keeps are stored.

// One offered row: a client (strukturvieniba 0) or one of its structural units.
struct DravexPartneris {
    QString nosaukums; // the client's name, "//" and the unit's for a unit
    int klients = 0;
    int strukturvieniba = 0;
    QString kods; // the partner's code at the service
};

// The row as the window lists it: name, key (a unit's with a minus sign) and code in columns.
QString DravexPartneraTeksts(const DravexPartneris& p);

// The request file's four lines (CR LF) as written for the service.
QByteArray DravexPieprasijums(const QDateTime& laiks);

// The answer's partners matched to the firm's clients not yet set up for an exchange.
std::vector<DravexPartneris> DravexPartneri(db::Connection& c, const QStringList& atbilde);

// The request written to the output folder and uploaded (passive) into the request folder; the
// answer "n_klient.answ" awaited up to `sekundes` (asked again every half second through `gaidit`),
// downloaded as N_KLIENT.xml beside the request and read. Throws core::Error on a transfer failure
// or when no answer came in time; the password is never part of the message.
QStringList DravexKlientuAtbilde(const DravexKonts& k, const QString& pieprasijumuMape, const QString& izvadesMape,
                                 int sekundes, const std::function<void(int ms)>& gaidit);

// Stores each row's code: a unit's on the unit only, a client's on the client with the exchange
// kind 1. One save unit.
void DravexSaglabatKodus(db::Connection& c, const Lietotajs& l, const std::vector<DravexPartneris>& rindas);
