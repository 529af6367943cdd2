#pragma once
#include "platform/db/Condition.h"
#include "platform/db/DataSet.h"
#include <QColor>
#include <QHash>
#include <QString>
#include <array>
#include <optional>
#include <vector>

struct Lietotajs;
struct KokaVeids;

namespace db {
class Connection;
}

// ---- goods-group tree ----

// N_ISI2.MAX_N_PRGRUP_TREE: the deepest allowed level (the top is 1); 0 or less: no limit.
int PrGrupuMaxDzilums(db::Connection& c);
// Groups on the way from the group up to the top, the group itself included (a top group is on
// level 1). A parent loop or a missing parent ends the count.
int PrGrupasLimenis(db::Connection& c, qint64 isn);
// Levels of the group's subtree, the group included (1 for a group without sub-groups).
int PrGrupasApaksDzilums(db::Connection& c, qint64 isn);
// The message that refuses a new sub-group under `vecaks`; empty when it may be added.
QString JaunasApaksgrupasKluda(db::Connection& c, qint64 vecaks);
// The message that refuses moving group `grupa` under `merkis`; empty when it may move.
QString PrGrupasParvietosanasKluda(db::Connection& c, qint64 grupa, qint64 merkis);
// The goods groups as the goods window's tree writes them: a plain classifier tree under the goods
// groups' right, no log rows or stamps on a new group.
const KokaVeids& PrecuLogaGrupas();
// Stores the new name with an operation-log row; false when the group is gone.
bool PardevetPrGrupu(db::Connection& c, const Lietotajs& l, qint64 grupa, const QString& gnos);

// ---- current stock on a count's day ----

// The documents of one department dated the day of its latest count of the goods and entered after
// the count: the current stock takes them as in the count of that day and adds none of them (those
// entered before it moved the stock and were counted with the goods).
struct AktaDienasKustibas {
    QString nodala;
    QDate diena;
    std::vector<std::pair<int, double>>
        kustibas; // ledger kind (1 received … 6 returned by a buyer), quantity
};
std::vector<AktaDienasKustibas> AktaDienasKustibasPrecei(db::Connection& c, int prece);
// The note under the goods list for them, naming each department, its day and what moved; empty
// when there are none.
QString AktaDienasPiezime(const std::vector<AktaDienasKustibas>& k);

// ---- goods filter ----

// The goods filter dialog's state as plain values (key 1: nothing chosen).
struct PrecuFiltrs {
    QString cena1, cena2, cena3;
    QString artikuls2Sakas, artikuls1Beidzas, artikulsSatur, nosaukumsSatur;
    bool neraditNeaktivas = false;
    std::vector<qint64> atlautasNodalas;
    std::vector<qint64> piegadataji;
    bool piegadatReverss = false;
    qint64 logistika = 1, papildGrup1 = 1, papildGrup2 = 1, papildGrup3 = 1;
    QString platums, ieksejaisDiam, arejaisDiam;
    bool tikaiArAtlikumu = false;
    QString atlikums = QStringLiteral("0");
    std::vector<int> lietotajuLauki; // 1 … 25, the ticked user fields
    QString lietotajuLaukiTeksts;
};

// The filter's SQL conditions: on the goods table's own columns, its stock condition (with " AND "
// in front exactly when AtlasesWhere is not empty), and on the columns of the joined list query.
struct PrecuAtlasesTeksti {
    QString AtlasesWhere, AtlasesAtlikumaWhere, AtlasesWhereN_KLPREC;
};
// Builds the three texts from the filter (null: no dialog) and the quick-search text. Typed texts
// become quoted literals; a number box that holds no number is core::Error.
PrecuAtlasesTeksti VeidotPrecuAtlasi(const PrecuFiltrs* f, const QString& atraisTeksts);
// The stock threshold of the group tree: 0 without the stock criterion, else the number typed,
// or a tiny positive one when that is 0 or no number.
double KokaAtlikumaSlieksnis(const PrecuFiltrs* f);
// The goods groups that hold goods the filter keeps (and, with a threshold above 0, with stock
// above it in the departments): the condition the tree builder gets. Empty when nothing narrows.
db::Condition PrecuGrupuNosacijums(db::Connection& c, const PrecuAtlasesTeksti& t, double atlikumsVirs,
                                   const QString& nodalas);

// ---- goods list ----

constexpr int PrecuLapasIzmers = 30000;
constexpr int PrecuAtlikumuKolonnas = 40;
using AtlikumaNodalas = std::array<qint64, PrecuAtlikumuKolonnas>;

// The departments of "5,7," (keys each followed by a comma; one key without a comma too); a
// place that is no number stays 0.
AtlikumaNodalas ParsetAtlikumaNodalas(const QString& atlasitas);
// A document's department added to the stock departments before it picks goods: kept when listed;
// appended to a choice of two or more; otherwise it replaces the one department ("k,").
QString PievienotNodaluSarakstam(const QString& atlasitas, qint64 nodala);
// The list's fields in select order (stock columns, user fields included).
QStringList PrecuSarakstaLauki(bool arLaukiem);
// "GNOS ASCENDING", "PARDCENA1 DESCENDING" or a bare list field as kept; anything else gives
// the default order by name.
QString PrecuSarakstaKartiba(const QString& kartiba);
// The order after a click on a column title: the other direction of the last order.
QString NakamaPrecuKartiba(const QString& lauks, const QString& kartiba);

struct PrecuSarakstaIevade {
    qint64 grupa = 0;
    AtlikumaNodalas nodalas{};
    int lapa = 1;
    QString kartiba;
    PrecuAtlasesTeksti atlase;
    bool tikaiApstiprinatais = false;
    bool arLaukiem = false;
};
struct PrecuSarakstaVaicajums {
    QString sql;
    db::Params params;
    bool savienots = false; // the joined form over TEKATLIKNODSAR
};
PrecuSarakstaVaicajums PrecuSarakstaSql(const PrecuSarakstaIevade& ie);
QString PrecuLapasTeksts(int lapa);

// ---- search ----

// Search modes in the order of the dialog: article, name, article + name, + KN code, + package code.
enum class MeklesanasVeids { Artikuls, Nosaukums, ArtikulsNosaukums, ArKN, ArIepakojumu };
// Goods keys that match, in key order; database errors reach the caller.
std::vector<qint64> MekletPrecuAtslegas(db::Connection& c, MeklesanasVeids veids, const QString& teksts);
// The goods item's group; 0 when there is no such goods item.
qint64 PrecesGrupa(db::Connection& c, qint64 prece);
// Whether the group holds goods of the firm (the "not defined" item, key 1, does not count).
bool GrupaArPrecem(db::Connection& c, qint64 grupa);
// Quick search among the goods of a group, after the loaded list did not hold the text: an article
// ending ("*123"), else a first price, else an article beginning. 0 when none.
qint64 AtraMeklesanaGrupa(db::Connection& c, qint64 grupa, const QString& teksts);

// The first article as leaving its field makes it: "?" in 13th place completed to the EAN-13 check
// digit; for a new goods item also the warnings of a wrong check digit (a 12-character article is
// checked as a UPC-A code with a leading 0) and of a first article another goods item has.
struct ArtikulaParbaude {
    QString artikuls;
    QStringList bridinajumi;
};
ArtikulaParbaude ParbauditPirmoArtikulu(db::Connection& c, const QString& artikuls, bool jaunaPrece,
                                        qint64 prece = 0);

// ---- list colours ----

// The options of the list colours and the minimums they read, cached per goods item for one refresh.
class TPrecuKrasas {
public:
    bool zemMinimuma = false;        // colour goods below their minimum in the chosen departments
    AtlikumaNodalas nodalas{};       // the list's stock departments
    bool bezMinimuma = false;        // colour goods without a minimum in one department
    qint64 bezMinimumaNodala = 0;    // that department
    QColor izcelsana = Qt::darkBlue; // the system's highlight colour

    // The text colour of a list row: its own colour, red without a first price, green below a
    // minimum, highlight without a minimum; nullopt for none. `lauks` gets the supplier colour
    // in the two first-price columns.
    std::optional<QColor> krasa(db::Connection& c, const db::DataSet& ds, int row, const QString& lauks);
    void aizmirst() { m_minimumi.clear(); }

private:
    QHash<qint64, std::vector<std::pair<qint64, double>>> m_minimumi;
    const std::vector<std::pair<qint64, double>>& minimumi(db::Connection& c, qint64 prece);
};

// One step of the price-format label "P_c_form: 0.000000": one decimal less, after none seven.
QString NakamaisZimjuFormats(const QString& teksts);
// The number mask of the label: "#0." and its zeros ("#0" for none).
QString ZimjuFormatsMaska(const QString& teksts);

// ---- the data module ----

// The goods window's data sets: the list and the search result.
class Tn_klprecDati {
public:
    db::DataSet SqlBrowN_KLPREC;
    // The keys of the last search and the one the window stands on.
    std::vector<qint64> KontekstsSQL;
    size_t KontekstaRinda = 0;
};
