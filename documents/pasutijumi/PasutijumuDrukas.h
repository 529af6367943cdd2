#pragma once
#include "common/data/Accessors.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// One print item of the orders register: the form it opens and what it sets beside the order key.
struct PasutijumaDrukasVienums {
    const char* vards; // the command's object name
    PasutijumaForma forma;
    int veids = 0;
    int rekviziti = 1; // NoPasutijuma: the order's own requisites source
    bool arAtlaidi = false, apstiprinatie = false, bezIzsniedzeja = false, artikuli34 = false;
    bool vajagRindu = false; // refused for an order without lines
    bool arKartibu = false;  // hands the lines order
    static constexpr int NoPasutijuma = -1;
};

// The items that print the current order, the tool button "&Rēķins" as "btRekins" among them.
const std::vector<PasutijumaDrukasVienums>& PasutijumuDrukasVienumi();
// The item by its command name; null for one that is not in the table.
const PasutijumaDrukasVienums* AtrastDrukasVienumu(const QString& vards);

// The order's requisites source (REKVIZITIFROM, 1 when not set) when the order has a line; nothing for
// an order without lines.
std::optional<int> PasutijumaRindaDrukai(db::Connection& c, int pasutijums);

// The lines order a form gets: empty stays empty (by goods name); any other text passes the register's
// check of line orders, which turns what it refuses into the lines' entry order.
QString DrukasRinduKartiba(const QString& kartibaO_PRECE);

// What the item sets for the order; every option of the form is set.
PasutijumaDruka PasutijumaDrukasIestatijumi(const PasutijumaDrukasVienums& v, int pasutijums,
                                            int pasutijumaRekviziti, const QString& kartibaO_PRECE);

// A window's print surroundings on its connection: the session's user and firm settings beside it.
DrukasVide LogaDrukasVide(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f);

// Prints the order through the item: an item that needs a line refuses an order without lines (the
// message told, false). False too, silently, while the item's form is not registered.
bool DrukatPasutijumu(const DrukasVide& vide, const PasutijumaDrukasVienums& v, int pasutijums,
                      const QString& kartibaO_PRECE, QWidget* owner,
                      const std::function<void(const QString&)>& zinot);

// The copies typed in the copies dialog: a whole number from 1 up, trimmed; 1 for anything else.
int DrukasKopijas(const QString& teksts);

// The invoice with confirmed quantities for each marked order in mark order, to the printer in
// `kopijas` copies; `uzPasutijumu` moves the list onto each order before it prints. Nothing for no
// marked order.
void DrukatApstiprinatoVisiem(const DrukasVide& vide, const std::vector<qint64>& iezimetie, int kopijas,
                              const QString& kartibaO_PRECE, QWidget* owner,
                              const std::function<void(qint64)>& uzPasutijumu);

// The lists. The marked orders' list gets their keys (the form chooses how it selects them) and marks
// them done after printing; the day's list selects the day's orders by a bound date and changes none.
PasutijumaDruka SarakstsArAtlasitajiem(const std::vector<qint64>& iezimetie);
PasutijumaDruka SarakstsParDienu(const QDate& diena);
PasutijumaDruka SarakstsParDienuArSummam(const QDate& diena);
// The filter's periods, order kind, agent and client ("Visi" ticked: 0).
PasutijumaDruka SarakstsArGrupam(const PasutijumuFiltrs& f);
// The list's conditions and the period's title.
PasutijumaDruka NobidesNoCenam(const db::Condition& atlase, const PasutijumuFiltrs& f);
PasutijumaDruka Sudzibas(const db::Condition& atlase);
PasutijumaDruka Palodzes(const std::vector<qint64>& iezimetie);

// Opens the form when it is registered; false when it is not.
bool AtvertPasutijumaFormu(PasutijumaForma f, QWidget* owner, const DrukasVide& vide,
                           const PasutijumaDruka& d);
