/*
 * Declares the Swedish amount writer; digit helpers take one character, and other lengths return
 * empty text.
 */
#pragma once
#include <QString>

// Amounts of money in Swedish words.
QString SumSE(double summa, const QString& valuta, const QString& centuVards);

QString SE_Ldig1(const QString& c);
QString SE_Ldig10(const QString& c);
QString SE_Ldig100(const QString& c);
QString SE_Lteen(const QString& c);
QString SE_LielBurt(const QString& teksts);
