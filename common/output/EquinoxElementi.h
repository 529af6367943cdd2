#pragma once
#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

// The partner and article elements with which the warehouse system VISION of Equinox learns our
// partners and goods: each appends its lines, indented by tabs, to the caller's list, which wraps them
// in its document and sends it. Texts are trimmed and escaped. A key the query does not find still
// gives the element, every value empty.

// Kind 1: our department `atslega` (one marked FLAG_3D reads as missing); any other kind: the client.
void PartneriXML(db::Connection& c, QStringList& rindas, int veids, int atslega);
// The goods item `prece` with its barcodes; an item whose group is missing reads as missing.
void ArtikuliXML(db::Connection& c, QStringList& rindas, int prece);
// The same for every goods item with an article code, packaging (`tara`) or the others, changed on or
// after `mainitasNo` when given, in the order of their keys, read by one statement: `ieraksts` gets
// each item's key and lines.
void ArtikuliXMLVisi(db::Connection& c, bool tara, const std::optional<QDate>& mainitasNo,
                     const std::function<void(int, const QStringList&)>& ieraksts);
