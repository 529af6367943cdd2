/*
 * Declares the Russian amount writer; its digit helpers return empty text unless given one
 * character.
 */
#pragma once
#include <QString>

// Amounts of money in Russian words.
QString SumRus(double summa, const QString& valuta, const QString& centuVards);

QString RusLdig1(const QString& c);
QString RusLdig10(const QString& c);
QString RusLdig100(const QString& c);
QString RusLteen(const QString& c);
QString RusLielBurt(const QString& teksts);
