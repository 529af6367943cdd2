#pragma once
// The small text rules every WooCommerce request of the window shares.
#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

// A request body: the object as compact JSON, its texts escaped by the JSON writer.
QByteArray WooKermenis(const QJsonObject& o);
// An id of the shop kept in one of our columns may reach an address or a bare JSON number only when
// it is digits and nothing else.
bool WooTikaiCipari(const QString& s);
// An id of the shop as a JSON number: its digits without leading zeros ("0101" is 101); `cipari` must
// hold digits only (WooTikaiCipari).
QJsonValue WooJsonId(const QString& cipari);
// The id an answer of the shop names, read as JSON: the answer object's `id`, or, for an answer that
// refuses a duplicate, its data's `resource_id`; as digits, empty when the answer names no whole id.
QString WooAtbildesId(const QByteArray& atbilde);
QString WooResursaId(const QByteArray& atbilde);
// The shop's own success for a write of one item (a product, variation, category or its stock): 200
// or 201 with the item as a JSON object naming its whole id. Anything else (an error status, a page of
// HTML, bytes that are no JSON, no answer) is an item the shop did not take.
bool WooPienemts(int statuss, const QByteArray& atbilde);
// How many items of a batch of changes the shop took: with 200, the answer's `update` objects that
// name a whole id and carry no `error`.
int WooPakaPienemtas(int statuss, const QByteArray& atbilde);
// The shop refused a new product because its sku is taken: the answer's `message`, read as JSON, says so.
bool WooSkuAiznemts(const QByteArray& atbilde);
// The answer object's `id` as the shop wrote it (a text with its quotes), for a message about it.
QString WooAtbildesIdTeksts(const QByteArray& atbilde);
// A price as the shop takes it: money-rounded, two decimals with a point, as a JSON string.
QJsonValue WooCena(double cena);
// A goods item is on web sale while its flag is "T", its last day is today or later and its tenth
// sale price is above 0; the shop then gets that price as the regular one.
bool WooIzpardosana(const QString& webSale, const QDate& lidz, double cena10, const QDate& sodien);
// Keys of a selection for an IN list: "3,7,12".
QString WooSkaitli(const QList<int>& atslegas);
