#pragma once
#include <QString>

// Where the numbers of waybills made from orders come from, as the number prompt leaves it.
struct PZNumursSerija {
    int avots = 0;   // 0 start number, 1 the order's number, 2 the sales register's, 3/4 the department's
    QString numurs1; // the typed start number
    QString serija;
    QString numurs2; // the sales register's current number
};

// What the prompt shows: the choice (kept as it was when nothing is stored), the numbers and the
// series from the settings.
void NolasitPZNumursSerija(PZNumursSerija& n, bool arIzveli);
// What closing the prompt stores: the series, the sales register's number only when it is an
// integer, the typed start number as typed and the choice.
void SaglabatPZNumursSerija(const PZNumursSerija& n);
