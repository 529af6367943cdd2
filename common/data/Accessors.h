#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/data/LoguRegistrs.h"
#include "platform/db/Condition.h"
#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace db {
class Connection;
class DataSet;
} // namespace db

class QWidget;

// Windows of higher libraries that lower ones open (a goods card opening a goods report, the
// waybill numbering asking about a duplicate number). A lower library never includes a higher
// one's headers: it names the window by the form name its library registers it under
// (LoguRegistrs.h) and calls OpenWindow(Window("ApmaksatPZ"), owner). The window's own library
// registers its opener Get<name>(QWidget* owner), which gets or creates the window without showing
// it, from its …Logi.cpp; a test of the application checks that every name asked for is registered.

// The opener's name, "Get" and the window's name, for messages.
inline QString WindowAccessorName(const Window& w) {
    return QStringLiteral("Get") + w;
}

using WindowOpener = QWidget* (*)(Window w, QWidget* owner);

inline WindowOpener& WindowOpenerSlot() {
    static WindowOpener f = nullptr;
    return f;
}

// The application sets AtvertRegistretuLogu at start-up; tests of lower libraries set a stand-in.
inline void SetWindowOpener(WindowOpener f) {
    WindowOpenerSlot() = f;
}

// Gets or creates the window (not shown); null while no opener is set (a lower library's tests
// without a stand-in), so the caller can leave the command out or say so.
inline QWidget* OpenWindow(Window w, QWidget* owner) {
    const WindowOpener f = WindowOpenerSlot();
    return f ? f(w, owner) : nullptr;
}

// Pickers. A window of the list that lets the user choose one row (the goods window, the client
// list, a classifier list) reads a preset key from the property "IzveletaAtslega" when it opens and
// writes the chosen key there before it closes with Accepted; closing without a choice leaves 0.
inline constexpr char PickedKeyProperty[] = "IzveletaAtslega";
// A check list of the list (several rows at once) writes the chosen keys there, comma-separated.
inline constexpr char PickedKeysProperty[] = "IzveletasAtslegas";
// A document hands the goods picker its department here before opening it; the goods window adds
// it to the departments whose stock it shows.
inline constexpr char StockDepartmentProperty[] = "AtlikumaNodala";

// Opens the picker modally, preset to `preset`, and returns the chosen key: 0 when the user chose
// nothing or no opener (or no such window yet) is registered. `kind` tells a list that holds several
// kinds of rows (a classifier list) which to show; the picker reads it from the property
// "IzveletaisVeids".
int PickKey(Window w, QWidget* owner, int preset = 0, const QString& kind = QString());

// The waybill export window ("Pavadzīmju eksports failā PAVADZIMES.XLSX") of the sales register,
// opened by another register with what it must know: the marked keys, each followed by ",", and the
// kind (1 sales waybills, any other transfers). The application sets the opener, which shows the
// window modally; tests of lower libraries set a stand-in.
struct UzDisketesIevade {
    QString IezimetasPavadzimes;
    int DokumentuVeids = 2;
};
using UzDisketesAtvertajs = void (*)(QWidget* owner, const UzDisketesIevade& ievade);

inline UzDisketesAtvertajs& UzDisketesAtvertajsSlot() {
    static UzDisketesAtvertajs f = nullptr;
    return f;
}

inline void SetUzDisketesAtvertajs(UzDisketesAtvertajs f) {
    UzDisketesAtvertajsSlot() = f;
}

// False while no opener is set.
inline bool AtvertUzDisketes(QWidget* owner, const UzDisketesIevade& ievade) {
    const UzDisketesAtvertajs f = UzDisketesAtvertajsSlot();
    if (f) f(owner, ievade);
    return f != nullptr;
}

// The editor of the returned waybills' posting accounts ("Atgriezto pavadzīmju kontēšana"), which the
// accounting export owns and the settings window opens with its button: shown modally over `owner`
// on the connection given, its saved rows in the user's name. The accounting export's library sets the
// opener when it registers its windows.
using AtgriesanasKontuAtvertajs = void (*)(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs);

inline AtgriesanasKontuAtvertajs& AtgriesanasKontuAtvertajsSlot() {
    static AtgriesanasKontuAtvertajs f = nullptr;
    return f;
}

inline void SetAtgriesanasKontuAtvertajs(AtgriesanasKontuAtvertajs f) {
    AtgriesanasKontuAtvertajsSlot() = f;
}

// False while no opener is set.
inline bool AtvertAtgriesanasKontus(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs) {
    const AtgriesanasKontuAtvertajs f = AtgriesanasKontuAtvertajsSlot();
    if (f) f(owner, c, lietotajs);
    return f != nullptr;
}

// Whether a main-menu item (by its component name, "Paizmaksaspieirana1") opens its window, so that
// a message of a lower library sends the user only to a command that works. The application sets
// the check at start-up; while none is set (a lower library's tests), no item counts as there.
//
//   if (IzvelnesPunktsPieejams(QStringLiteral("Paizmaksaspieirana1"))) ... // name the menu path
using IzvelnesPunktaParbaude = bool (*)(const QString& izvelne);

inline IzvelnesPunktaParbaude& IzvelnesPunktaParbaudeSlot() {
    static IzvelnesPunktaParbaude f = nullptr;
    return f;
}

inline void SetIzvelnesPunktaParbaude(IzvelnesPunktaParbaude f) {
    IzvelnesPunktaParbaudeSlot() = f;
}

inline bool IzvelnesPunktsPieejams(const QString& izvelne) {
    const IzvelnesPunktaParbaude f = IzvelnesPunktaParbaudeSlot();
    return f && f(izvelne);
}

// Every window built so far (not print forms, nor the main, splash, login or localisation window), so
// that the localisation editor can collect the texts of windows nobody has opened yet. Each library
// registers its own by form name (LoguRegistrs::tulkojams) in ProgrammasLogi().
using RegisteredWindow = LoguRegistrs::Tulkojams;
// In name order.
const std::map<QString, RegisteredWindow>& RegisteredWindows();

// Order print forms. The forms of orders live in a library above the orders register; each registers
// its opener here at start-up. The register's print items hand the opener every option they use, so
// nothing of an earlier print carries over, and an item stays disabled while its form's slot is empty.
#define ZOVADE_ORDER_FORMS(X)                                                                                \
    X(PrPasutijumiRekins)                                                                                    \
    X(PrPasutijumiVirsel)                                                                                    \
    X(PrRekinsBezAtlaides)                                                                                   \
    X(PrPasutJorvast)                                                                                        \
    X(PrRekinsWombar)                                                                                        \
    X(PrRekEurYfrel)                                                                                         \
    X(PrRekinsDerigTerm2)                                                                                    \
    X(PrPasutHelvorn)                                                                                        \
    X(PrAngliski)                                                                                            \
    X(PrAngliskiTezvor)                                                                                      \
    X(PrPasutDromlin)                                                                                        \
    X(PrPasutZukor)                                                                                          \
    X(PrPasutRekLigumsnoPasutForm)                                                                           \
    X(PrPasutRekNoPasut)                                                                                     \
    X(PrPasut_1_2Artik)                                                                                      \
    X(PrPasutNorbek)                                                                                         \
    X(PrPasutWombar)                                                                                         \
    X(PrPasut_1_7Artik)                                                                                      \
    X(PrPasutPelvin)                                                                                         \
    X(PrAutoPasut)                                                                                           \
    X(PrPasutBilde)                                                                                          \
    X(PrParadaApstiptin)                                                                                     \
    X(PrPasutCenuLapa)                                                                                       \
    X(PrCenuPiedavajumsYfrel)                                                                                \
    X(PrLigumaPielikums)                                                                                     \
    X(PrPasutPasizmDRNAkcize)                                                                                \
    X(PrSudzibas)                                                                                            \
    X(PrPasutNobideNoDefCenam)                                                                               \
    X(PrPasutPalodzes)                                                                                       \
    X(PrPasutSaraksts)                                                                                       \
    X(PrPasutSarQuostel)                                                                                     \
    X(PrPasRavendo)

#define ZOVADE_ORDER_FORM_ENUM(name) name,
enum class PasutijumaForma { ZOVADE_ORDER_FORMS(ZOVADE_ORDER_FORM_ENUM) Skaits };
#undef ZOVADE_ORDER_FORM_ENUM

// What a print item hands its order form. Each form reads the members its caller sets (see the item
// table of the register); the rest keep these defaults.
struct PasutijumaDruka {
    int pasutijums = 0;          // the order's key
    int veids = 0;               // document kind (1 order, 2 invoice, 3 receipt), title kind or mode
    int rekviziti = 1;           // requisites source 1-3 (the package form: 1 on, 0 off)
    bool arAtlaidi = false;      // prices and sums after the line discount
    bool apstiprinatie = false;  // quantities and sums from the confirmed quantity
    bool eDokuments = false;     // the electronic-document notice instead of the signatures
    bool bezIzsniedzeja = false; // the "Izsniedza" line without the user's name
    bool artikuli34 = false;     // the 3rd and 4th article instead of the 7th
    int grupa = 0;               // goods group of the lines printed; 0 all
    QString rinduKartiba;        // the lines' ORDER BY, checked; empty: by goods name
    // The orders of a list print, in mark order; with `mainitStatusu` the form marks them done after
    // printing.
    std::vector<qint64> pasutijumi;
    bool mainitStatusu = false;
    // A list's selection: the register's current conditions, or the one day asked.
    db::Condition nosacijumi;
    QDate diena;
    QString virsraksts;
    // The order filter's periods, order kind (-1 all, 0 to suppliers, 1 from buyers, 2 transfers),
    // agent and client (0 all).
    QDate datumsNo, datumsLidz, terminsNo, terminsLidz;
    int pasutVeids = -1, agents = 0, klients = 0;
    // Printed straight to the printer in these copies, without the preview.
    bool uzPrinteri = false;
    int kopijas = 1;
};

// Where a window's print runs: the window's connection, on which the form reads, and the signed-in user
// and firm settings the window hands the form.
struct DrukasVide {
    db::Connection& savienojums;
    Lietotajs lietotajs;
    FirmasIestatijumi firma;
};

using PasutijumaFormasAtvertajs =
    std::function<void(QWidget* owner, const DrukasVide& vide, const PasutijumaDruka&)>;

inline PasutijumaFormasAtvertajs& PasutijumaFormasVieta(PasutijumaForma f) {
    static PasutijumaFormasAtvertajs vietas[size_t(PasutijumaForma::Skaits)];
    return vietas[size_t(f)];
}
// The forms' library registers each form; tests set recording stand-ins (an empty one clears).
inline void IestatitPasutijumaFormu(PasutijumaForma f, PasutijumaFormasAtvertajs a) {
    PasutijumaFormasVieta(f) = std::move(a);
}

// A form opened typed with one input struct: the forms' library sets the opener of each input type;
// the window that prints hands it its print surroundings and its input. False while no opener is set
// for that input.
template <class Ievade>
using IevadesFormasAtvertajs = void (*)(QWidget* owner, const DrukasVide& vide, const Ievade& ievade);
template <class Ievade> IevadesFormasAtvertajs<Ievade>& IevadesFormasSlot() {
    static IevadesFormasAtvertajs<Ievade> f = nullptr;
    return f;
}
template <class Ievade>
bool AtvertIevadesFormu(QWidget* owner, const DrukasVide& vide, const Ievade& ievade) {
    const IevadesFormasAtvertajs<Ievade> f = IevadesFormasSlot<Ievade>();
    if (f) f(owner, vide, ievade);
    return f != nullptr;
}

// The client balance report of one client as a waybill register opens it: every input of the report,
// so nothing of an earlier run from the client reports hub carries over (no department, group or agent
// condition, every client kind).
struct PrKlBilanceIevade {
    qint64 Klients = 0;
    QString KlientaNosaukums; // the client caption of the title band
    QDate DatumsNo, DatumsLidz;
    int Apstiprinasana = 0;  // 0 every document, 1 approved only, 2 unapproved only
    int SummetPec = 0;       // 0 clients of one name together
    int KavetasUzSodien = 0; // 0 overdue days to the period's end
    QString Virsraksts;
};

// The comparison window's report of ordered against delivered goods: the compared order and waybill
// keys ("1,2"), the department and the client's buyer flag ("T": sales waybill lines, else receiving).
struct PrPasutPzSalidzinIevade {
    QString PasutijumuISN, PavadzimjuISN;
    int NodalasISN = 0;
    QString Pircejs;
};

// The order schedule window's print: its schedule rows (read from the first, never moved or changed),
// its period and the text of its department box.
struct PrPasutGrafiksIevade {
    const db::DataSet* Grafiks = nullptr;
    QDate No, Lidz;
    QString Nodala;
};

// The goods memory list of the goods library, opened typed: each goods item with its quantity goes
// into the list for the department (0: the list's own choice), the list created with `owner` when it
// does not exist yet and not shown. The application sets it at start-up; false while none is set.
using MemoryZovadeAdder = void (*)(QWidget* owner, int nodala,
                                   const std::vector<std::pair<int, double>>& preces);
inline MemoryZovadeAdder& MemoryZovadeAdderSlot() {
    static MemoryZovadeAdder f = nullptr;
    return f;
}
inline void SetMemoryZovadeAdder(MemoryZovadeAdder f) {
    MemoryZovadeAdderSlot() = f;
}
inline bool AddToMemoryZovade(QWidget* owner, int nodala, const std::vector<std::pair<int, double>>& preces) {
    const MemoryZovadeAdder f = MemoryZovadeAdderSlot();
    if (f) f(owner, nodala, preces);
    return f != nullptr;
}

// The reports of the supplier-ordering windows (the order editor, the assortment and the minimum
// ordering windows): each window hands its report one input struct; the order forms' library sets the
// openers. A window's own rows come as its data set, read by index from the first row and never moved
// or changed.

// "Nepasūtītās zovade": the supplier's goods without an order line in the period.
struct PrNepasutitsVirselIevade {
    int Piegadatajs = 0;
    QDate No, Lidz;
    QString PiegadatajaNosaukums;
};
// "Izdarītie pasūtījumi" by goods: goods 0 = all; supplier mode 0 the goods' supplier, 1 the orders'
// client; group empty = none; the balance section with the department choice's departments and group.
struct PrIzdarPasutVirselIevade {
    int Prece = 0, Piegadatajs = 0, PiegadatajuRezims = 0;
    QDate No, Lidz;
    QString Grupa;
    bool Atlikumi = false;
    int Nodala1 = 0, Nodala2 = 0;
    QString NodaluGrupa2;
};
// "Izdarītie pasūtījumi preču grizumā" by department: department 0 = all.
struct PrIzdarPasutVirselNodalaIevade {
    int Nodala = 0, Piegadatajs = 0, PiegadatajuRezims = 0;
    QDate No, Lidz;
};
// The assortment ordering list as the window shows it, with its period and the texts of its department
// and supplier boxes.
struct PrPasutVirselSortimIevade {
    const db::DataSet* Saraksts = nullptr;
    QDate No, Lidz;
    QString Nodala, Piegadatajs;
};
// The supplier-order suggestion of the minimum ordering window: its list, its period and the four texts
// of the report's heading (goods group, supplier, period, increase coefficient).
struct PrPasutPiegadIevade {
    const db::DataSet* Saraksts = nullptr;
    QDate No, Lidz;
    QString PrecuGrupa, Piegadatajs, LaikaPeriods, Koeficients;
};

// The structural-unit choice of the goods-by-clients table, opened typed by the goods reports hub: the
// query of the clients' structural units (GNOS, STRUTURV and the unit's key as ADRESEFREE) with its bound
// values; the dialog lists its rows ticked and returns the keys left ticked at "Aizvērt". Closed by its
// close box, it returns the keys of its previous use. The reports library sets the opener; an empty
// result and false while none is set.
struct KlientuStrukturvAtlasesIevade {
    QString AtlasesSQL;
    db::Params Parametri;
};
using KlientuStrukturvAtlasesAtvertajs = std::vector<qint64> (*)(QWidget* owner,
                                                                 const KlientuStrukturvAtlasesIevade& ievade);
inline KlientuStrukturvAtlasesAtvertajs& KlientuStrukturvAtlasesSlot() {
    static KlientuStrukturvAtlasesAtvertajs f = nullptr;
    return f;
}
inline bool AtvertKlientuStrukturvAtlase(QWidget* owner, const KlientuStrukturvAtlasesIevade& ievade,
                                         std::vector<qint64>& atslegas) {
    const KlientuStrukturvAtlasesAtvertajs f = KlientuStrukturvAtlasesSlot();
    if (f) atslegas = f(owner, ievade);
    return f != nullptr;
}

// The invoice sender by e-mail, opened typed by the sales register for the waybills chosen (the
// marked ones, else the current one), with the e-invoice choice offered first when asked, and the
// order the register prints the lines in (TABLE.COLUMN items, a layout file's print follows it). The
// senders' library sets it at start-up; while it is unset the register's entries stay disabled.
using RekinuEpastsAtvertajs = std::function<void(QWidget* owner, const std::vector<qint64>& pavadzimes,
                                                 bool eRekins, const QStringList& rinduKartiba)>;
inline RekinuEpastsAtvertajs& RekinuEpastsVieta() {
    static RekinuEpastsAtvertajs a;
    return a;
}

// The exchange service's settings as the settings window holds them (N_ISI2), edited in place by
// the exchange's parameter window, which opens modally and also offers the client check. The
// exchange library sets the opener at start-up; while it is unset the settings button stays disabled.
struct DravexIestatijumi {
    QString host, lietotajs, parole, pasutijumuMape, noPircejaMape, pavadzimjuMape, pieprasijumuMape,
        edisoftKods;
};
using DravexParametruAtvertajs = void (*)(QWidget* owner, DravexIestatijumi& iestatijumi);
inline DravexParametruAtvertajs& DravexParametruSlot() {
    static DravexParametruAtvertajs f = nullptr;
    return f;
}
inline bool AtvertDravexParametrus(QWidget* owner, DravexIestatijumi& iestatijumi) {
    const DravexParametruAtvertajs f = DravexParametruSlot();
    if (f) f(owner, iestatijumi);
    return f != nullptr;
}
