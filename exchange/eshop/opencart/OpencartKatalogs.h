#pragma once
// The goods register sent into an OpenCart 2.0 or 3.0 shop database as its catalogue: manufacturers,
// categories, weight classes (3.0), products with their store, category links, descriptions, pictures
// and keywords, then the goods' attributes, filters and options.
//
// A run first reads what it needs of the shop (languages, the keywords, manufacturers and weight
// classes it already has), then builds every row from the system's database (BuvetOcKatalogu, which
// tests call without a shop), and only then touches the shop's catalogue: the deletions of a run and
// its batches come last, so a failure while reading leaves the shop as it was.
#include "platform/db/Value.h"
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <set>
#include <vector>

class OcSavienojums;
namespace db {
class Connection;
}
struct Lietotajs;
namespace ui {
struct IProgress;
}

struct OcKatalogaIestatijumi {
    int versija = 3;           // 2 or 3: the shop's table layout
    bool visas = true;         // "Visas"; false: "Jaunās vai labot."
    bool grupetPec7 = false;   // "Zovade grupēt pēc 7. artikula"
    QList<int> nodalas;        // the stock departments
    bool visasPreces = false;  // "Sūtīt visas prec.- Atlik.1 un vairāk"
    bool utf8 = false;         // "Kodēt UTF-8 formātā (XML,OC2,OC3)"
    bool prInos = false;       // 3.0: the main name from the short name
    bool prGrupaTrimKods = false; // 3.0: a leading code dropped from group names
    bool lautAr0 = false;      // "Ļaut pasūtīt arī ar 0 atlikumu" (options)
    bool atteli = false;       // "Sūtīt arī attēlus uz FTP"
    int cenuNodala = 0;        // 3.0: the department whose price number chooses the price
    QString firmasRegNr;
    QStringList vecasCenasRegNr;
    QString ftpMape;           // the FTP folder of the pictures
    QDateTime pedejaReize;     // the end of the last run of this layout
    QDate sodien;
    int paka = 1000;           // rows per package
    int lapa = 10000;          // attribute rows per page
};

struct OcKatalogaSaites {
    std::function<void(const QString&)> statuss;  // the first panel of the status bar
    std::function<void(const QString&)> zina;     // the process list
    // An error that the run reports and goes on after (tag, text).
    std::function<void(const QString&, const QString&)> kluda;
    // Stores and uploads one picture as prefix_key; returns ".JPG" or ".PNG", empty when none was sent.
    std::function<QString(const QString& prefikss, const QByteArray& attels, const QString& atslega)> attels;
    // Removes the shop's resized copies of a product's pictures.
    std::function<void(qint64)> dzestKesu;
    // Called once every row is built, before the shop's catalogue is touched (tests make it fail).
    std::function<void()> pirmsRakstisanas;
};

// What the run reads of the shop before it builds its rows.
struct OcVeikalaStavoklis {
    std::vector<int> valodas;             // every language_id of the shop, in the server's order
    std::set<qint64> razotaji;            // manufacturer ids already there
    // product and category ids already there, when only the changed are sent: what the shop never took
    // (a goods item without an edit date, or one a run before did not get in) goes as changed
    std::set<qint64> produkti, kategorijas;
    std::map<QString, std::vector<qint64>> atslegvardi; // keys of the keyword rows already there, by `query`
    std::map<QString, int> svaraKlases;   // weight class id by its `unit` (3.0)
    int nakamaSvaraKlase = 1;             // the largest weight_class_id + 1
    bool quantityDecimal = false, brutoNetto = false; // optional product columns (3.0)
};

struct OcAtslegvards {
    QString query, keyword;
    bool atjaunot = false; // the shop has a row of this query already
    std::vector<qint64> rindas; // ... under these keys
};

struct OcFiltrs {
    int grupa = 0;              // the attribute code: filter_group_id
    std::vector<QString> nosaukumi; // per shop language, in the order of the languages
    qint64 produkts = 0;
    std::vector<qint64> kategorijas; // the goods group first, then the web groups
};

struct OcAtributuLapa {
    int rindas = 0; // attribute rows of the system read for the page
    std::vector<std::vector<db::Value>> atributi; // product_id, attribute_id, language_id, text
    std::vector<OcFiltrs> filtri;
};

struct OcOpcija {
    int opcija = 1;
    QString nosaukums;         // the option's name
    qint64 vertiba = 0;        // the goods key: option_value_id
    qint64 produkts = 0;
    bool obligats = false;
    std::vector<std::pair<int, QString>> vertibas; // language, value name
    bool irDaudzums = false;   // a product_option_value row is written
    double daudzums = 0;
};

struct OcSvaraKlase {
    int id = 0;
    QString nosaukums, vieniba;
};

// Every row of one run, in the order they go to the shop.
struct OcKatalogs {
    std::vector<std::vector<db::Value>> razotaji;          // manufacturer_id, name, image
    std::vector<OcSvaraKlase> svaraKlases;                  // new weight classes (3.0)
    std::vector<qint64> mainitasGrupas;                     // groups whose rows go first (new or changed)
    std::vector<std::vector<db::Value>> kategorijas, cels, kategorijuVeikals, kategorijuApraksti;
    std::vector<qint64> mainitiProdukti;                    // products whose rows go first (new or changed)
    std::vector<std::vector<db::Value>> produkti, produktuVeikals, produktuKategorijas, produktuApraksti, atteli;
    std::vector<OcAtslegvards> atslegvardi;                 // categories' first, then products'
    std::vector<OcAtributuLapa> atributuLapas;
    std::vector<OcOpcija> opcijas;
    std::vector<qint64> izslegti;                           // products switched off (new or changed)
    QStringList produktaKolonnas;                           // the product insert's columns
};

// The shop-relative folder of the pictures: what follows the first "/image/", else the text itself.
QString AttelaCels(const QString& mape);
// A category's name in one shop language from the language's group name (the group's main name when
// empty), cut to what follows its last '~' or '|'; with `nogrieztKodu` a leading code and its space go.
QString OcKategorijasNosaukums(const QString& vards, const QString& grupa, bool nogrieztKodu);
// True when the list is empty or names, between two '|', a group that may be sent.
bool IrSutamaGrupa(db::Connection& c, const QString& saraksts);
// The keyword text of a product or group (the variant's replacements included).
QString OcAtslegasTeksts(int versija, const QString& seo, const QString& nosaukums, const QString& nosaukums2,
                      const QString& artikuls);

// What the shop's database refused of one run, each refusal told through `kluda` as it came.
struct OcRakstisanasRezultats {
    int nepienemtas = 0; // rows not taken
    QStringList tabulas; // the shop tables they were for, in the order refused
};

// Reads the shop's state that the rows depend on.
OcVeikalaStavoklis LasitOcStavokli(OcSavienojums& s, const OcKatalogaIestatijumi& i);
// Builds every row of the run from the system's database; writes nothing.
OcKatalogs BuvetOcKatalogu(db::Connection& c, const OcKatalogaIestatijumi& i, const OcVeikalaStavoklis& st,
                           const OcKatalogaSaites& saites, ui::IProgress& gaita);
// The whole run: reads, builds, then in maintenance mode (off again on every way out) writes.
// Each refused (TiesibuAtteikums) before anything is sent for a user without the shop exchange's right.
OcRakstisanasRezultats SutitOcKatalogu(db::Connection& c, const Lietotajs& l, OcSavienojums& s,
                                       const OcKatalogaIestatijumi& i, const OcKatalogaSaites& saites,
                                       ui::IProgress& gaita);
// The goods' attributes and filters alone (the window's hidden button), into the shop as it is.
OcRakstisanasRezultats SutitOcFiltrusUnAtributus(db::Connection& c, const Lietotajs& l, OcSavienojums& s,
                                                 const OcKatalogaIestatijumi& i,
                                                 const OcKatalogaSaites& saites, ui::IProgress& gaita);
