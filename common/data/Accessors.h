#pragma once
#include <QString>
#include <functional>
#include <map>

class QWidget;

// Windows of higher libraries that lower ones open (a goods card opening a goods report, the
// waybill numbering asking about a duplicate number). A lower library never includes a higher
// one's headers: it names the window from the fixed list below and calls OpenWindow. The window's
// own library defines the opener Get<name>(QWidget* owner), which gets or creates the window
// without showing it; the application's switch over Window (app/Logi.cpp) calls them, and the
// compiler warns there about a window of the list it leaves out. A name not in the list does not
// compile. Adding a window: one line here, one case there.
#define ZOVADE_WINDOWS(X)                                                                                    \
    X(AtkartPZNumuriJautajums)                                                                               \
    X(n_klientSaraksts)                                                                                      \
    X(n_klprec)                                                                                              \
    X(Klasifikators)                                                                                         \
    X(NodalasSar)                                                                                            \
    X(AgentiSar)                                                                                             \
    X(BrowFieldSel)                                                                                          \
    X(PrIzrPav)                                                                                              \
    X(PrRekinsForm)                                                                                          \
    X(Valutas)                                                                                               \
    X(NodaluSarCheck)                                                                                        \
    X(PrIzrPav2ArtSum)                                                                                       \
    X(PrIzrPavGrupSum)                                                                                       \
    X(PrRekinsA5Form)                                                                                        \
    X(PrRekinsBezPVN)                                                                                        \
    X(PrAlkoholaPZ)                                                                                          \
    X(PrTabaka)                                                                                              \
    X(PrRekSandvor)                                                                                          \
    X(PrOstrev)                                                                                              \
    X(PrWemberg)                                                                                             \
    X(KasesIenOrderis)                                                                                       \
    X(n_PapildGrup1)                                                                                         \
    X(PrPackList)                                                                                            \
    X(PrPackListMuitaskods)                                                                                  \
    X(PrPackListLatviski)                                                                                    \
    X(PrInvAngliski)                                                                                         \
    X(PrInvoice2)                                                                                            \
    X(PrInvoiceNVS)                                                                                          \
    X(PrPrecuSpecifikNVS)                                                                                    \
    X(NodaluAtlaseSortim)                                                                                    \
    X(n_klientEdit)                                                                                          \
    X(PrZornet_Lapinas)                                                                                      \
    X(PrIzrSalidzinajums)                                                                                    \
    X(PrNorakstAktsIzrakst)                                                                                  \
    X(PrPienNodAktsYfrel)                                                                                    \
    X(PrKredit)                                                                                              \
    X(PrPienNodIzrKivmar)                                                                                    \
    X(PrKomplektLapaYfrel)                                                                                   \
    X(PrTrelbon)                                                                                             \
    X(PrQelmo)                                                                                               \
    X(PrProforma)                                                                                            \
    X(PrPumrik)                                                                                              \
    X(PrAtliktMaks)                                                                                          \
    X(PrIzrakstGarPlat)                                                                                      \
    X(PrBistamaKrava)                                                                                        \
    X(PrPasutRekLigumsForm)                                                                                  \
    X(PrRekIepGrupa)                                                                                         \
    X(PrAktsFimkor)                                                                                          \
    X(ApmaksatPZ)                                                                                            \
    X(PrCMRHarnol)                                                                                           \
    X(PrCMRBrizane)                                                                                          \
    X(PrInvQuostel)                                                                                          \
    X(PrInvAngliskiGalvetra)                                                                                 \
    X(PrInvoiceFendrik)                                                                                      \
    X(PrInvoiceFendrikArRekvizitiem)                                                                         \
    X(PrPZ3D)                                                                                                \
    X(PasutijumuStatus)                                                                                      \
    X(PasutApstiprinPirc)                                                                                    \
    X(PZArAtlasi)                                                                                            \
    X(PasutPZSalidzinasana)                                                                                  \
    X(PasutijumsNoIezimetajiem)                                                                              \
    X(PasutPiegadat)                                                                                         \
    X(PasutEditVirsel)                                                                                       \
    X(PrPlanParcen)                                                                                          \
    X(PrParcen_1Rep)                                                                                         \
    X(PrParcenAkcija)                                                                                        \
    X(NobidesNoCenam)                                                                                        \
    X(PrAtlikumi)                                                                                            \
    X(PrAtlikumiIMEI)                                                                                        \
    X(PrAtgr9Cena)                                                                                           \
    X(PrKreditRekSandvor)                                                                                    \
    X(PrAtgrAlkoholaPZ)                                                                                      \
    X(PrAtgrTabaka)                                                                                          \
    X(PasutPiegArStatistiku)                                                                                 \
    X(PasutPiegNoMinimuma)                                                                                   \
    X(SummaraPasutAtsifrejums)                                                                               \
    X(PrParvietPZ)                                                                                           \
    X(PrCenuParbaude)                                                                                        \
    X(NoKases)                                                                                               \
    X(PrPrecKartinaKlasif)                                                                                   \
    X(PrKlasifZovadeBezKN)                                                                                   \
    X(PrKlasifPrecuSaraksts)                                                                                 \
    X(PrKlasifTara)                                                                                          \
    X(PrN_KLPRECIzmainas)                                                                                    \
    X(PrPrecuGruapsZovade)                                                                                   \
    X(n_prgrupSar)                                                                                           \
    X(PiegadatajuIzvele)                                                                                     \
    X(PecuGrupuAtlaseKlients)                                                                                \
    X(PrInvAkts)                                                                                             \
    X(PrInvAktsIepPard)                                                                                      \
    X(PrInvAktsSkKaste)                                                                                      \
    X(PrInvAkts3D)                                                                                           \
    X(PrAtlikumiPaNodalam)                                                                                   \
    X(PrApgrIzversta)                                                                                        \
    X(PrApgrArPapNodalu)                                                                                     \
    X(PrApgrAtlikZurn)                                                                                       \
    X(PrApgrAtlikZurn2)                                                                                      \
    X(PrApgrInvAkts)                                                                                         \
    X(KomentarsApgrInvAkts)                                                                                  \
    X(PrApgrSummara)                                                                                         \
    X(PrApgrPaNodCrastel)                                                                                    \
    X(PrPrecuSaraksts)                                                                                       \
    X(PrAktivizetasZovade)                                                                                   \
    X(PasutGrafiks)                                                                                          \
    X(GetNumursSerija)                                                                                       \
    X(PrParvSalidzinajums)                                                                                   \
    X(PrNorakstAkts)                                                                                         \
    X(PrPienNodParvKivmar)                                                                                   \
    X(PrPackListParv)                                                                                        \
    X(PrBistamaKravaParv)                                                                                    \
    X(PrQRDrelmark)                                                                                          \
    X(PrParvAlkoholaPZ)                                                                                      \
    X(PrParvTabaka)                                                                                          \
    X(PrParvVID)                                                                                             \
    X(PrParvVostrel)                                                                                         \
    X(Omniva)

#define ZOVADE_WINDOW_ENUM(name) name,
enum class Window { ZOVADE_WINDOWS(ZOVADE_WINDOW_ENUM) };
#undef ZOVADE_WINDOW_ENUM

#define ZOVADE_WINDOW_ITEM(name) Window::name,
inline constexpr Window AllWindows[] = {ZOVADE_WINDOWS(ZOVADE_WINDOW_ITEM)};
#undef ZOVADE_WINDOW_ITEM

// The opener's name, "Get" and the window's name, for messages.
inline QString WindowAccessorName(Window w) {
#define ZOVADE_WINDOW_NAME(name)                                                                             \
    if (w == Window::name) return QStringLiteral("Get" #name);
    ZOVADE_WINDOWS(ZOVADE_WINDOW_NAME)
#undef ZOVADE_WINDOW_NAME
    return QString();
}

using WindowOpener = QWidget* (*)(Window w, QWidget* owner);

inline WindowOpener& WindowOpenerSlot() {
    static WindowOpener f = nullptr;
    return f;
}

// The application sets its switch over Window at start-up; tests of lower libraries set a stand-in.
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

// Every window built so far (not print forms, nor the main, splash, login or localisation window), so
// that the localisation editor can collect the texts of windows nobody has opened yet. The
// application registers each by its form name with its get-or-create accessor.
struct RegisteredWindow {
    std::function<bool()> exists;
    std::function<QWidget*(QWidget* owner)> create;
};
void RegisterWindow(const QString& name, std::function<bool()> exists,
                    std::function<QWidget*(QWidget* owner)> create);
template <class T> void RegisterWindow(const QString& name, T*& instance, T* (*get)(QWidget* owner)) {
    T** slot = &instance;
    RegisterWindow(
        name, [slot] { return *slot != nullptr; }, [get](QWidget* o) -> QWidget* { return get(o); });
}
// In name order.
const std::map<QString, RegisteredWindow>& RegisteredWindows();

// The goods memory list (one window for the whole program) takes a goods item with its department and
// quantity. The application sets the adder at start-up; without one (a lower library's tests) the call
// adds nothing and returns false.
using GoodsMemoryAdder = void (*)(QWidget* owner, int goods, int department, double quantity);
inline GoodsMemoryAdder& GoodsMemoryAdderSlot() {
    static GoodsMemoryAdder f = nullptr;
    return f;
}
inline void SetGoodsMemoryAdder(GoodsMemoryAdder f) {
    GoodsMemoryAdderSlot() = f;
}
inline bool AddGoodsToMemory(QWidget* owner, int goods, int department, double quantity) {
    const GoodsMemoryAdder f = GoodsMemoryAdderSlot();
    if (!f) return false;
    f(owner, goods, department, quantity);
    return true;
}
