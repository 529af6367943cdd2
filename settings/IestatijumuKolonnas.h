#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// How the settings window shows and stores one column of N_ISI or N_ISI2.
enum class IestVeids {
    Karogs,         // "T"/"F"
    Karogs10,       // integer 1/0
    Karogs10Teksts, // text '1'/'0'
    Teksts,
    Vesels,
    Skaitlis, // shown with two decimals
    Memo,     // text blob
    Attels,   // PNG or JPEG bytes
    Nodala,   // a department key chosen by name
    Izvele    // one of fixed values ("value=caption|..." or "value|...")
};

struct IestKolonna {
    const char* kolonna;
    bool otra; // N_ISI2, else N_ISI
    IestVeids veids;
    int garums; // text length the window allows (0: not a text)
    const char* virsraksts;
    const char* lapa;
    const char* apaksLapa;
    const char* grupa;
    bool slepta; // carried hidden: its stored value is kept
    const char* izveles;

    QString nosaukums() const { return QString::fromLatin1(kolonna); }
    QString tabula() const { return otra ? QStringLiteral("N_ISI2") : QStringLiteral("N_ISI"); }
    // The fixed values and their captions, in list order.
    QStringList izvelesVertibas() const;
    QStringList izvelesTeksti() const;
};

// Every column the settings window has a control for, in the order the window lays them out.
const std::vector<IestKolonna>& IestatijumuKolonnas();
// The tabs of the settings window in order; "Izrakstīšanas pavadzīme" has the inner pages below.
const QStringList& IestatijumuLapas();
const QStringList& IzrakstisanasApaksLapas();
