#pragma once
#include "exchange/devices/IericuFaili.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>

class PrecuSaraksts;

// The scale tab's options the exports read.
struct SvaruOpcijas {
    bool rim = false;             // DIGI names unchanged, not re-coded
    bool plus1Diena = false;      // one day added to the shelf life in days
    bool laiksStundas = false;    // DIGI shelf life in hours
    std::array<bool, 12> svari{}; // DIGI scales 1 to 12
    int bizerbaKodejums = 0;      // 0 UTF-8, 1 the scale's own table
    bool rongtaAttirit = false;
    QString prefikss = QStringLiteral("23");
};
// A goods item's comment by its article.
using Komentars = std::function<QString(const QString& artikuls)>;
// Whether the device folder holds a file of that name.
using IrFails = std::function<bool(const QString& vards)>;

// The DIGI scales' character table over a code page 1257 text.
QByteArray ParkodetDigiTekstu(const QByteArray& teksts);
// The scale numbers of a goods group's list ("1,3,11,"): whole comma-separated numbers, so scale 1 is
// not found in "11,".
bool IrSvarosSaraksta(const QString& svaruNr, int svari);

IericesDarbs BuvetDigi(const PrecuSaraksts& s, const SvaruOpcijas& o, const Komentars& k,
                       const IrFails& irFails);
IericesDarbs BuvetTec(const PrecuSaraksts& s, const SvaruOpcijas& o);
IericesDarbs BuvetBizerba(const PrecuSaraksts& s, const SvaruOpcijas& o, const Komentars& k);
// RONGTA: the files only; the scale program is told to send by LoguVadiba().
IericesDarbs BuvetRongta(const PrecuSaraksts& s, const SvaruOpcijas& o, const Komentars& k);
// CAS: `zurnals` gets a line for each scale number left without a file.
IericesDarbs BuvetCas(const PrecuSaraksts& s, const SvaruOpcijas& o,
                      const std::function<void(const QString&)>& zurnals);
