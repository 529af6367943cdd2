#pragma once
#include <QString>

struct D365Vide;

// What the POST run takes of the window: the two inventory clients and the client of the returns.
struct D365SutisanasAtlase {
    int inventPiegadatajs = 0;
    int inventPircejs = 0;
    int atgriezumuKlients = 13876;
};

// The released sales waybills (not of the inventory buyer, not from the service, the client's code
// present, not sent yet), one request each; an accepted one is stamped and locked, any other outcome
// leaves it for the next run. A line whose goods have no fifth article holds its waybill back.
int PostIZR(D365Vide& v, const D365SutisanasAtlase& a);
// The inner request of one sales waybill: {"PostIZR":[one element per line]}; empty when a line
// lacks its fifth article (each such line logged) or the waybill has no lines.
QString D365IzrDokuments(D365Vide& v, int pavadzime, const QString& numurs);
// The six POST operations in their order.
int D365PostDatuApmaina(D365Vide& v, const D365SutisanasAtlase& a);
