#pragma once
#include "documents/izrakstisana/kase/KasesCeki.h"
#include "platform/net/HttpClient.h"
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace db {
class Connection;
}
struct KasesVide;

// The Tiki-Taka PAY cloud register: a waybill sent as an online order (the receipt) and the sold
// goods of a period read back into the open waybill. Every exchange logs in anew; the token lives
// for that exchange only. The password goes into the login body and nowhere else.

struct TikiTakaRinda {
    QString prece, inos, mervieniba;
    int isPrece = 0;
    double daudzums = 0;
    double cena = 0; // with VAT and the line's adjustment
    int vienibaId = 1;
    QString kategorija;
};
struct TikiTakaDati {
    qint64 isn = 0;
    QString numurs, serija, klients, regNr, pvnKods, adrese;
    bool pircejs = false; // the buyer's number, VAT code and address go too
    std::vector<TikiTakaRinda> rindas;
};
// The online-order body, one line of JSON text (UTF-8).
QByteArray TikiTakaPasutijums(const TikiTakaDati& d);
// The login answer's access_token member; empty when the answer holds none.
QString TikiTakaTokens(const QByteArray& atbilde);
// The register's table of the service's units (50 entries of short title, kind and id).
struct TikiTakaMerv {
    QString nosaukums, veids;
    int id = 0;
};
std::vector<TikiTakaMerv>& TikiTakaMervienibas();

// One record of the sold-products answer and the answer's declared record count.
struct TikiTakaPardota {
    QString kods, nosaukums;
    double daudzums = 0, summa = 0; // the quantity and the amount with VAT over the period
};
struct TikiTakaAtbilde {
    std::vector<TikiTakaPardota> ieraksti;
    qint64 deklarets = 0;
};
// The sold-products answer read whole: core::Error (naming the answer and the record) when it is no
// JSON object, a record is none, or its quantity or amount is no number or out of bounds.
TikiTakaAtbilde LasitTikiTakaPardotas(const QByteArray& atbilde);
// The id of the first entry whose short title is the unit exactly and whose kind is "F"; 1 when none.
int TikiTakaMervienibasID(const QString& mervieniba);

// The requests go through this (tests answer from a local stand-in); by default net::HttpClient.
struct TikiTakaSaite {
    std::function<net::HttpResponse(const QString& url, const net::HttpClient::Pairs& galvenes)> get;
    std::function<net::HttpResponse(const QString& url, const QByteArray& saturs, const QString& tips,
                                    const net::HttpClient::Pairs& galvenes)>
        post;
};
TikiTakaSaite TikiTakaHttp();

// The receipt of kind 28: login, unit list, online order, then the money and the slots' payments.
// Returns whether the receipt was rung and paid through the dialog.
bool TikiTakaMacro(db::Connection& c, qint64 pavadzime, const CekaVide& v,
                   const TikiTakaSaite& s = TikiTakaHttp());
// The import of kind 28 into the open waybill, lines written once per run through the sales writer;
// the unknown sales listed in `mape` (the user's output folder).
void TikiTakaImport(db::Connection& c, qint64 pavadzime, const QString& mape, const KasesVide& v,
                    const TikiTakaSaite& s = TikiTakaHttp());
