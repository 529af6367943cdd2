/*
 * Declares the English amount writer; the digit helpers expect one character and otherwise return
 * empty text.
 */
#pragma once
#include <QString>

// Amounts of money in English words.
QString SumEng(double summa, const QString& valuta, const QString& centuVards);

QString EngLdig1(const QString& c);
QString EngLdig10(const QString& c);
QString EngLdig100(const QString& c);
QString EngLteen(const QString& c);
QString EngLielBurt(const QString& teksts);
