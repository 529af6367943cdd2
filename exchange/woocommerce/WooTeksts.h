#pragma once
// The small text rules every WooCommerce request of the window shares.
#include <QByteArray>
#include <QList>
#include <QDate>
#include <QString>

// A JSON string, quotes included, with the escapes JSON asks for.
QByteArray WooJsonTeksts(const QString& s);
// An id of the shop kept in one of our columns may reach an address or a bare JSON number only when
// it is digits and nothing else.
bool WooTikaiCipari(const QString& s);
// The text after the first `marker` of an answer, up to (not including) the first `beigas` after it;
// empty when the answer has no marker. Ids are read from answers this way, not by parsing them.
QString WooPecMarkera(const QByteArray& atbilde, const QByteArray& marker, char beigas);
// A price as the shop takes it: money-rounded, two decimals with a point, as a JSON string.
QByteArray WooCena(double cena);
// A goods item is on web sale while its flag is "T", its last day is today or later and its tenth
// sale price is above 0; the shop then gets that price as the regular one.
bool WooIzpardosana(const QString& webSale, const QDate& lidz, double cena10, const QDate& sodien);
// Keys of a selection for an IN list: "3,7,12".
QString WooSkaitli(const QList<int>& atslegas);
