#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

// The designer program's amounts and dates in words, as the reserved labels of a layout print them.
// The words come from the system's one speller (core::words); the joining of the cents, the
// currency codes known and the texts for zero and for amounts out of range are the designer's own.
namespace korvela {

// Currency code (any case, possibly empty) and amount (any sign and size); never fail.
QString SumLat(const QString& valuta, double summa);
QString SumEng(const QString& valuta, double summa);
QString SumRus(const QString& valuta, double summa);
QString SumSE(const QString& valuta, double summa);

// The current date and time, for a date text "tek_dat"; tests put a fixed one in.
using Pulkstenis = std::function<QDateTime()>;

// A date text (dd.MM.yyyy with an optional time after a blank, or "tek_dat" for now) in words;
// empty when the text is no date.
QString DatLat(const QString& datums, const Pulkstenis& pulkstenis = {});
QString DatEng(const QString& datums, const Pulkstenis& pulkstenis = {});
QString DatRus(const QString& datums, const Pulkstenis& pulkstenis = {});
QString DatSwe(const QString& datums, const Pulkstenis& pulkstenis = {});

// The date of a date text alone (dd.MM.yyyy, nothing after it); invalid when it is none.
QDate DatumsNoTeksta(const QString& teksts);

} // namespace korvela
