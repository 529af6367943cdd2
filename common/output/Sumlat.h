#pragma once
#include <QString>

// Amounts of money and dates in Latvian words, as printed documents state their totals.

QString SumLat(double summa, const QString& valuta, const QString& centuVards);
// "dd.MM.yyyy" (a time after it is ignored) or "tek_dat" for today; "" when not a date.
QString DatLat(const QString& datums);

QString Ldig1(const QString& c);
QString Ldig10(const QString& c);
QString Ldig100(const QString& c);
QString Lteen(const QString& c);
QString LielBurt(const QString& teksts);

// The frame that all amount-in-words members share.
struct SummaVardiem {
    qint64 centiKopa = 0;  // whole cents, a half cent rounded up, sign dropped; 0 below one cent
    bool parLiela = false; // above 999 999 999.99
    QString cipari;        // integer part padded with blanks to nine characters
    QString centuCipari;   // the two cents digits
    QString grupa(int i) const { return cipari.mid(i * 3, 3); } // 0 millions, 1 thousands, 2 units
};
SummaVardiem SadalitSummu(double summa);
// Upper-cases the letters a to z only.
QString LielieAZ(const QString& teksts);
