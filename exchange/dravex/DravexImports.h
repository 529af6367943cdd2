#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "exchange/dravex/DravexKlients.h"
#include <QDate>
#include <QJsonObject>
#include <QString>
#include <vector>

// The documents partners posted for the firm at the document-exchange service: their list for a
// period, and one of them taken in as a buyer's order and confirmed back to the service.

// One document of the service's list.
struct DravexGalva {
    int id = 0;
    QString numurs, serija, klients;
    QDate datums;
};

// Which documents the list asks for. kind: 1 orders, 2 receiving waybills; sutits: 0 all, 1 the new
// ones, 2 those received already. The department's code is sent only when it has one.
struct DravexAtlase {
    int veids = 1;
    int sutits = 1;
    QDate no, lidz;
    QString nodalasKods;
};

// What a call ended with: the two status-bar texts of the window (empty when it went well).
struct DravexStavoklis {
    bool ok = false;
    QString teksts, pazinojums;
};

// The list request's address after the base, query included.
QString DravexSarakstaCels(const DravexAtlase& a);
// The department's code at the service (N_DEPART.DRAVEX_KODS), trimmed; empty when none.
QString DravexNodalasKods(db::Connection& c, int nodala);

DravexStavoklis DravexGalvas(const net::HttpClient& http, const DravexKonts& k, const QString& tokens,
                             const DravexAtlase& a, std::vector<DravexGalva>& galvas);

// The list row as the window shows it: the columns padded for a fixed-pitch font, then far to the
// right "|" and the id, which the window reads back.
QString DravexRindasTeksts(const DravexGalva& g);
int DravexRindasId(const QString& teksts);

struct DravexImportaVide {
    int nodala = 0, agents = 0, masina = 0;
    bool cenaNoKlasifikatora = false; // else the document's own price
};

// The outcome of one document: written (the new order's key), already there (the message was shown,
// nothing written) or failed (nothing written, nothing confirmed, the reason in the status texts).
struct DravexImportaIznakums {
    enum Veids { Ierakstits, JauBija, Kluda } veids = Kluda;
    int pasutijums = 0;
    QString zina; // for a box: the order is there already
    DravexStavoklis stavoklis; // the confirmation's, or the failure's
};

// What a getdatadetails answer holds, read and checked whole before anything of it is written.
struct DravexPasutijumaRinda {
    QString artikuls, nosaukums, mervieniba;
    double daudzums = 0, atlaide = 0, pvn = 0, cena = 0;
};
struct DravexPasutijums {
    QString numurs, serija, klientaKods;
    QDate datums, apmaksa;                     // apmaksa: invalid when the answer names none
    std::vector<DravexPasutijumaRinda> rindas; // up to the first line without an article
};
// An answer the import cannot take: a member missing, a day that does not exist, a line's number that
// is no number or is past its kind's bound; the window's two status texts for it.
struct DravexAtbildesKluda {
    DravexStavoklis stavoklis;
};
// Throws DravexAtbildesKluda.
DravexPasutijums DravexLasitDokumentu(const QJsonObject& atbilde);

// Takes the document `id` in as one order in one save unit, then confirms its receipt to the service;
// a document already there is confirmed and not written again. A missing member or a failing line
// leaves no order and no confirmation.
DravexImportaIznakums DravexImportetPasutijumu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                               const net::HttpClient& http, const DravexKonts& k,
                                               const QString& tokens, int id, const DravexImportaVide& v);
