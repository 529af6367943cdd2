#pragma once
#include "documents/parvietosana/druka/ParvDrukasForma.h"

#include <QStringList>

// "Pavadzīmes QR kods": the code a builders' program reads when a transfer's goods arrive, with the
// project, the addresses and the transfer's number beside it. The transfer's series names the
// program's product row.
class TPrQRDrelmark : public TParvDrukasForma {
public:
    explicit TPrQRDrelmark(db::Connection& db);

    void QuickRep1BeforePrint() override;
};

struct ParvQRDati {
    int Parvietosana = 0;
    QString Produkts, Projekts, ProjektaNumurs, Maja, Galamerkis, Izsutisana, Komentars;
    QStringList Preces; // "name," with "article " after it when there is one
};
// The code's text: its lines each ended by a line feed, transliterated to plain Latin letters. Empty
// when code page 1257 cannot hold it: then no code is printed.
QString ParvQRTeksts(const ParvQRDati& d);
