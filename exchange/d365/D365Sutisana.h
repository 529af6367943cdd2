#pragma once
#include <QString>

struct D365Vide;
namespace db {
class Connection;
}

// What the POST run takes of the window: the two inventory clients and the client of the returns.
struct D365SutisanasAtlase {
    int inventPiegadatajs = 0;
    int inventPircejs = 0;
    int atgriezumuKlients = 13876;
};

// The released documents of each kind, one request each, chosen as the service expects them:
// released ('T'), not from the service, the client's code present, not sent yet (the inventory
// clients' waybills only by PostINV). An accepted one is stamped (and locked, but for returns); any
// other outcome leaves it for the next run. A line whose goods have no fifth article holds its
// document back. Each ends with its "OK" line only when the service took every document sent, else
// with how many it did not take. Each gives 0; an error choosing or reading the documents is thrown.
int PostSAN(D365Vide& v, const D365SutisanasAtlase& a);
int PostIZR(D365Vide& v, const D365SutisanasAtlase& a);
int PostPAR(D365Vide& v);
int PostPAS(D365Vide& v);
int PostATGR(D365Vide& v, const D365SutisanasAtlase& a);
int PostINV(D365Vide& v, const D365SutisanasAtlase& a);
// The way of delivery of the schedule row an order was made from (its key in APMNOTEIKUMI):
// "BaseDelivery", "DirectDelivery", or "None" when there is none or it cannot be read.
QString D365PiegadesVeids(db::Connection& c, const QString& apmaksasNoteikumi);
// The six POST operations in their order; -1 when an error ended the run (logged).
int D365PostDatuApmaina(D365Vide& v, const D365SutisanasAtlase& a);
