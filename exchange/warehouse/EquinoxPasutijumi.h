#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>

struct Lietotajs;

namespace db {
class Connection;
}

// One direction's message of the orders export: its lines (root and collection included), the orders
// it carries and whether any order line went in.
struct EquinoxPasutijumuFails {
    QStringList rindas;
    QList<int> pasutijumi;
    bool irRindas = false;
};

struct EquinoxPasutijumuEksports {
    EquinoxPasutijumuFails ienakosie, izejosie;
};

// The orders of the period that involve a warehouse VISION runs, not yet sent and not from the e-shop,
// as inbound (purchases, returns into a warehouse) and outbound (sales, transfers) orders. Only kinds 1
// to 3 have a record VISION knows: other kinds are left out and stay unsent. Texts are escaped.
EquinoxPasutijumuEksports EquinoxPasutijumuFaili(db::Connection& c, const QString& sakne, const QDate& no,
                                                 const QDate& lidz);
// Marks the orders sent to VISION at `laiks`, as one save.
void AtzimetEquinoxNosutitus(db::Connection& c, const Lietotajs& l, const QList<int>& pasutijumi,
                             const QDateTime& laiks);
// The order the comment says this one was merged into ("Apvienots uz …"), else empty.
QString MergedIntoText(const QString& komentars);
