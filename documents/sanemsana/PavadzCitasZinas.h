#pragma once
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include <QList>
#include <QString>
#include <optional>

// One posting variant of the receiving posting maps as its menu item shows it.
struct KontejumaVariants {
    QString teksts;
    QString debets, kredits, pvn;
};
// The items of every posting-map row, for each variant with at least one account, in the map's order.
QList<KontejumaVariants> KontejumaVarianti(db::Connection& c);
// The accounts read back from an item's text.
KontejumaVariants KontejumsNoTeksta(const QString& teksts);
// Puts a chosen variant into the header's goods or tare posting columns (only while it is edited).
void PieliktKontejumu(db::DataSet& galva, const QString& teksts);

// The VAT proposed for a cost when leaving its amount: amount × default VAT ÷ 100, only while the
// VAT is below 0.01 and the supplier is not one without VAT; nullopt: leave it.
std::optional<double> IzmaksuPvnPriekslikums(double summa, double pvn, bool piegadatajsBezPvn, double defPvn);
bool PiegadatajsBezPvn(db::Connection& c, int klients);

// Unticked whole-waybill links are removed from the edited header (its save stores that).
void NonemtPavadzSaites(db::DataSet& galva, bool izrakstitaVisa, bool parvietotaVisa);

// Puts a file's bytes and its bare name into attachment slot 1 to 3 of the edited header; the message
// for the user when it cannot (empty: done).
QString PievienotDokumentu(db::DataSet& galva, const QString& cels, int vieta);
// Writes attachment slot 1 to 3 into `mape` under the base name of its name column only (no folder
// part can lead out of it) and opens it; the message for the user when it cannot (empty: done).
// `cels` receives the written path.
QString ApskatitDokumentu(db::DataSet& galva, int vieta, const QString& mape, QString* cels = nullptr);
