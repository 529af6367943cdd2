#pragma once
// The small text rules every WooCommerce request of the window shares.
#include <QByteArray>
#include <QString>

// A JSON string, quotes included, with the escapes JSON asks for.
QByteArray WooJsonTeksts(const QString& s);
// An id of the shop kept in one of our columns may reach an address or a bare JSON number only when
// it is digits and nothing else.
bool WooTikaiCipari(const QString& s);
// The text after the first `marker` of an answer, up to (not including) the first `beigas` after it;
// empty when the answer has no marker. Ids are read from answers this way, not by parsing them.
QString WooPecMarkera(const QByteArray& atbilde, const QByteArray& marker, char beigas);
