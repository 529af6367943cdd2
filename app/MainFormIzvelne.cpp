/*
 * Builds the main menu and the two tool bars and opens the free-form list windows. Small local
 * helpers create each row, attach its click handler and record in a property whether there is
 * anything behind it to open. The menu must be built before the tool bars, because most buttons
 * find their menu item by name, forward clicks to it and copy its availability. Nothing is enabled
 * or disabled here: the enabling pass that follows combines the recorded property with the user's
 * rights. The component names tie it all together, serving as keys for the window table, for the
 * lookup of items and for the buttons' hints.
 */
#include "app/DatuModulis.h"
#include "app/Logi.h"
#include "app/MainForm.h"
#include "app/StartForm.h"
#include "common/data/Valodas.h"
#include "platform/ui/Modal.h"
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// MainForm.cpp reads this property through the same text written out as a literal. If the two ever
// differ, the property reads as false there and the items stay disabled.
const char* const kPieejams = "zovadePieejams";

// Some captions end in a run of blanks that widens their drop-down.
const QString kPlatums = QStringLiteral("          ");

// One row describes one item: component name, menu caption, dictionary table and window title. The
// name and table are read as Latin-1 and so must stay plain ASCII here, while the caption and
// title are read as UTF-8 for their Latvian letters. A row's position is also its index in
// TMainForm::BrivasFormas, so the table and that array must keep the same length.
struct BrivaForma {
    const char* nosaukums;
    const char* teksts;
    const char* vardnica;
    const char* virsraksts;
};

// The items of "&Brīvās formas atskaites", in menu order; the returns list alone opens modal.
const BrivaForma kBrivasFormas[16] = {
    {"Preusaraksts1", "Preču saraksts", "D_KLPREC", "Preču saraksts"},
    {"Klientusaraksts1", "Klientu saraksts", "D_KLIENT", "Klientu saraksts"},
    {"Klientusarakstsarstruktrvienbm1", "Klientu saraksts ar struktūrvienībām", "D_KL_STRV",
     "Klientu saraksts ar struktūrvienībām"},
    {"BrNodausaraksts1", "Nodaļu saraksts", "D_DEPART", "Nodaļu saraksts"},
    {"Saemanaspavadzmes1", "Saņe&mšana", "D_PRECE", "Saņemšanas pavadzīmes"},
    {"Apmaksas1", "Apmaksa", "D_APMPAV", "Apmaksas"},
    {"Prvietoanaspavadzmes1", "Pārvietošana", "D_PARPRC", "Pärvietošana"},
    {"Prcenoanasakti1", "Pārcenošana", "D_PARCPR", "Pārcenošanas akti"},
    {"Inventarizcijasdati1", "Inventarizācija", "D_PRATL_PRC", "Inventarizācijas dati"},
    {"Atgrieanaspavadzmes1", "Atgriešana", "D_ATGPRC", "Atgriešanas pavadzīmes"},
    {"Pastjumi1", "Pasūtījumi", "D_PASPRC", "Pasūtījumi"},
    {"Izrakstanaspavadzmes1", "&Izrakstīšana", "D_PRCOUT", "Izrakstīšanas pavadzīmes"},
    {"Izrakstanaspavadzmesgalvas1", "Izrakstīšanas pavadzīmes galvas", "D_PAVOUT",
     "Izrakstīšanas pavadzīmes"},
    {"Tekoieatlikumi1", "Tekošie atlikumi", "D_TEKATLIK", "Tekošie atlikumi"},
    {"Izdartsopercijas1", "Operāciju protokols", "D_OPERACIJAS", "Operāciju protokols"},
    {"BrNeielastszovade1", "Neielasītās zovade", "D_NEIEGAJA", "Neielasītās zovade"},
};

// Tool-button glyphs: the image list's names mapped onto the style's own pictures.
QIcon poguIkona(QWidget* w, const QString& vards) {
    // Built once, at the first call, and shared by all buttons.
    static const QHash<QString, QStyle::StandardPixmap> k = {
        {"sanemsana", QStyle::SP_ArrowDown},
        {"apmaksa", QStyle::SP_DialogApplyButton},
        {"parvietot", QStyle::SP_ArrowRight},
        {"parcenot", QStyle::SP_BrowserReload},
        {"inventarizacija", QStyle::SP_FileDialogDetailedView},
        {"atgriesana", QStyle::SP_ArrowBack},
        {"pasutijumi", QStyle::SP_FileDialogListView},
        {"izrakstis", QStyle::SP_ArrowUp},
        {"projekti", QStyle::SP_DirIcon},
        {"samazinat", QStyle::SP_TitleBarMinButton},
        {"CLOSE", QStyle::SP_DialogCloseButton},
        {"zovade", QStyle::SP_DriveHDIcon},
        {"klienti", QStyle::SP_DirHomeIcon},
        {"atmina", QStyle::SP_DialogSaveButton},
        {"par_precem", QStyle::SP_FileIcon},
        {"Info", QStyle::SP_MessageBoxInformation},
        {"par_klientiem", QStyle::SP_FileLinkIcon},
        {"par_pavadzimem", QStyle::SP_FileDialogContentsView},
        {"par_apmaksam", QStyle::SP_FileDialogInfoView},
        {"spec_stat", QStyle::SP_ComputerIcon},
    };
    // An icon of that name in the desktop's theme wins over the table. The style's picture is used
    // only when the theme has none.
    const QIcon tema = QIcon::fromTheme(vards);
    if (!tema.isNull()) return tema;
    // A name missing from the table gets the plain file picture, so a new button always has some
    // icon.
    return w->style()->standardIcon(k.value(vards, QStyle::SP_FileIcon));
}

} // namespace

// Availability is decided here, once, while the rows are created. The window table, the classifier
// function and the free-form function must therefore be in place before the main window is
// constructed. One set later would be found by a click, but its items would already be marked
// unavailable.
void TMainForm::IzveidotIzvelni() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Keeps the menu inside the strip, where the layout places it, even on a platform that would
    // move it to a global menu bar.
    MainMenu1->setNativeMenuBar(false);
    ui::Actions& a = m_akcijas;

    auto sub = [&](QWidget* parent, const char* name, const QString& caption) {
        QMenu* m = a.menu(parent, QString::fromLatin1(name), caption);
        // A sub-menu opens no window itself, so it counts as available. Whether it is greyed
        // follows from its items and the rights.
        m->menuAction()->setProperty(kPieejams, true);
        return m;
    };
    auto sep = [&](QMenu* m, const char* name) {
        QAction* s = m->addSeparator();
        s->setObjectName(QString::fromLatin1(name));
        // The window owns the separator instead of the menu. QMenu::clear deletes only the actions
        // its menu owns, so a separator outlives such a call. Item() finds it by its object name.
        s->setParent(this);
    };
    // An item that opens a window of the table.
    auto logs = [&](QWidget* m, const char* name, const QString& caption, const QKeySequence& keys = {}) {
        const QString n = QString::fromLatin1(name);
        // The component name doubles as the key of the window table. It is captured by value
        // because the local string is gone by the time of the click, and the table is searched
        // afresh at each click.
        QAction* i = a.add(m, n, caption, keys, [this, n] { AtvertLogu(n); });
        const LogaIeraksts* e = AtrastLogu(n);
        // Both a row and a non-empty function are required, the same test AtvertLogu makes before
        // opening. An item that fails it stays visible but disabled.
        i->setProperty(kPieejams, e && e->pieeja);
        return i;
    };
    // These rows all open through one shared function and differ only in the rights code and table
    // they pass.
    auto klas = [&](QWidget* m, const char* name, const QString& caption, const char* kods,
                    const char* tabula) {
        // Both are converted to strings that the handler keeps as copies. The code stays text
        // throughout: as a number "04" would lose its leading zero.
        const QString k = QString::fromLatin1(kods), t = QString::fromLatin1(tabula);
        QAction* i =
            a.add(m, QString::fromLatin1(name), caption, {}, [this, k, t] { KlasifikatorsClick(k, t); });
        // The same test for every classifier row, so they are all available or all unavailable.
        i->setProperty(kPieejams, bool(KlasifikatoraLogs()));
        return i;
    };
    // For commands with a handler of their own. They depend on no table row, so only the user's
    // rights can disable them.
    auto pats = [&](QWidget* m, const char* name, const QString& caption, std::function<void()> h,
                    const QKeySequence& keys = {}) {
        QAction* i = a.add(m, QString::fromLatin1(name), caption, keys, std::move(h));
        i->setProperty(kPieejams, true);
        return i;
    };

    // &Dati
    QMenu* dati = sub(MainMenu1, "Dati", QStringLiteral("&Dati"));
    // Created before the other rows to stand first in its parent, although its own rows are added
    // only after the parent is complete. The order of the calls is the order on screen.
    QMenu* saraksti = sub(dati, "Klasifikatori1", QStringLiteral("&Saraksti"));
    logs(dati, "Pavadzmjureistrcija1", QStringLiteral("&Saņemšana-Pavadzīmju reģistrācija             "));
    logs(dati, "Apmaksa1", QStringLiteral("&Apmaksa"));
    logs(dati, "Prvietoana1", QStringLiteral("Pā&rvietošana"));
    logs(dati, "Prcenoana1", QStringLiteral("Pār&cenošana"));
    logs(dati, "Preuatlikumi1", QStringLiteral("&Inventarizācijas dati"));
    logs(dati, "MenuAtgriezana1", QStringLiteral("At&griešana"));
    logs(dati, "Pasutijumi1", QStringLiteral("Pasū&tījumi"));
    logs(dati, "Pavadzmjuizrakstana1", QStringLiteral("Izrakstīšana"));
    logs(dati, "Projektufinansuvadba1", QStringLiteral("Projektu finansu vadība"));
    logs(dati, "Infopanelis1", QStringLiteral("Infopanelis"));
    sep(dati, "N7");
    sep(dati, "N1");
    // Besides the tool button, this is the other command for ending the program, with Ctrl+Q as
    // its shortcut.
    pats(
        dati, "Beigtdarbu1", QStringLiteral("Beigt darbu"), [this] { Beigtdarbu1Click(); },
        QKeySequence(Qt::CTRL | Qt::Key_Q));

    // &Saraksti
    logs(saraksti, "Zovade1", QStringLiteral("&Zovade un preču grupas"));
    logs(saraksti, "Klienti1", QStringLiteral("&Klienti"));
    logs(saraksti, "Klientugrupas1", QStringLiteral("Klientu grupas"));
    klas(saraksti, "Klientupapildusgrupa1", QStringLiteral("Klientu papildus grupa"), "94", "N_KLGRUPPAP1");
    logs(saraksti, "NodaasNoliktavas1", QStringLiteral("&Nodaļas / Noliktavas"));
    klas(saraksti, "Sertifikti1", QStringLiteral("&Sertifikāti"), "04", "N_SERTIF");
    klas(saraksti, "Bankas1", QStringLiteral("&Bankas"), "05", "N_BANKA");
    klas(saraksti, "Muitasdeklarcijas1", QStringLiteral("&Muitas deklarācijas"), "06", "N_MUITA");
    klas(saraksti, "Licences1", QStringLiteral("&Licences"), "07", "N_LICENC");
    logs(saraksti, "Valtas1", QStringLiteral("&Valūtas"));
    klas(saraksti, "Atlaides1", QStringLiteral("A&tlaides"), "09", "N_ATLAID");
    logs(saraksti, "Aenti1", QStringLiteral("Aģenti"));
    logs(saraksti, "Papildusgrupa11", QStringLiteral("Papildus grupas - 1"));
    klas(saraksti, "Papildusgrupas21", QStringLiteral("Papildus grupas - 2"), "37", "N_PAPILDGRUP2");
    klas(saraksti, "Papildusgrupas31", QStringLiteral("Papildus grupas - 3"), "38", "N_PAPILDGRUP3");
    klas(saraksti, "Autotransportsunoferi1", QStringLiteral("Autotransports, šoferi, pakomāti") + kPlatums,
         "45", "N_MASINA");
    logs(saraksti, "Veikalutkli1", QStringLiteral("Veikalu tīkli"));

    // &Atskaites
    QMenu* atsk = sub(MainMenu1, "Atskaites1", QStringLiteral("&Atskaites"));
    logs(atsk, "Atskaitesparprecm1", QStringLiteral("Atskaites par &precēm"));
    logs(atsk, "Atskaitesparklientiem1", QStringLiteral("Atskaites par &klientiem"));
    logs(atsk, "Atskaitesparpavadzmm1", QStringLiteral("Atskaites par pava&dzīmēm"));
    logs(atsk, "Apmaksuunprvietoanasatskaites1",
         QStringLiteral("Atskaites par &apmaksām, pārvietošanu un pasūtījumiem") + kPlatums);
    logs(atsk, "Specilsstatistikasatskaites1", QStringLiteral("&Speciālās statistikas atskaites"));
    sep(atsk, "N5");
    logs(atsk, "Preurealizcijadienugriezum1", QStringLiteral("Realizācija pa dienām"));
    logs(atsk, "Realizcijaunatgrieztspaprecm1", QStringLiteral("Realizācija un atgriezts pa precēm"));
    logs(atsk, "Brutopeaprecmnodaugriezum1", QStringLiteral("Bruto peļņa precēm nodaļu griezumā"));
    logs(atsk, "Preuaprite1", QStringLiteral("Preču aprite"));
    sep(atsk, "N2");
    // The rows come from kBrivasFormas instead of being written out, so the captions here and the
    // windows opened later cannot drift apart.
    QMenu* brivas = sub(atsk, "Brvsformasatskaites1", QStringLiteral("&Brīvās formas atskaites"));
    for (int i = 0; i < 16; ++i) {
        // The index is captured by value, so each item keeps its own: the returns list
        // "Atgrieanaspavadzmes1" always calls BrivasFormasClick(9).
        QAction* it =
            a.add(brivas, QString::fromLatin1(kBrivasFormas[i].nosaukums),
                  QString::fromUtf8(kBrivasFormas[i].teksts), {}, [this, i] { BrivasFormasClick(i); });
        // One function creates all sixteen windows, so these items too are available together or
        // not at all.
        it->setProperty(kPieejams, bool(BrivasFormasLogs()));
    }

    // &Serviss
    QMenu* serv = sub(MainMenu1, "Serviss1", QStringLiteral("&Serviss"));
    logs(serv, "Sistmasiestdana1", QStringLiteral("S&istēmas iestatīšana"));
    logs(serv, "Paizmaksaspieirana1", QStringLiteral("&Pašizmaksas piešķiršana"));
    logs(serv, "Tekooatlikumuaprins1", QStringLiteral("Ap&rēķinu serviss"));
    // Placed here to fix its position between its neighbours. Its rows follow once the service
    // menu is finished.
    QMenu* eksp = sub(serv, "Datueksports1", QStringLiteral("Datu &eksports un imports"));
    logs(serv, "Lietotjutiesbas1", QStringLiteral("&Lietotāju tiesības"));
    logs(serv, "WWWlietotjutiesbas1", QStringLiteral("WWW lietotāju tiesības"));
    logs(serv, "Periodubloana1", QStringLiteral("Periodu bloķēšana"));
    logs(serv, "ApkelpesUzturanasprocenti1", QStringLiteral("Apkalpes/Uzturēšanas procenti"));
    QMenu* apm = sub(serv, "Datuapmaia1", QStringLiteral("Datu apmaiņa"));
    logs(apm, "ONLINEdatusinhronizcija1", QStringLiteral("ONLINE datu sinhronizācija"));
    logs(serv, "PreuKlientumaia1", QStringLiteral("Preču, klientu, nodaļu, banku maiņa"));
    logs(serv, "Preuatlikumuizldzinananoinventarizcijas1",
         QStringLiteral("Preču atlikumu izlīdzināšana no inventarizācijas"));
    logs(serv, "oferuReisupieirana1", QStringLiteral("Šoferu/Reisu piešķiršana"));
    logs(serv, "Datuarhivana1", QStringLiteral("Datu arhivēšana"));
    logs(serv, "Datukopanaarattranu1", QStringLiteral("Datu kopēšana ar attīrīšanu"));
    logs(serv, "Opercijuprotokoladzana1", QStringLiteral("Operāciju protokola dzēšana"));
    logs(serv, "emailizstanaklientiem1", QStringLiteral("E-mail izsūtīšana klientiem"));
    logs(serv, "Akcijuautoprcenoana1", QStringLiteral("Akciju/nodaļu speciālo cenu auto pārcenošana"));
    // Uses its own handler because it asks a question and deletes settings instead of opening a
    // window.
    pats(serv, "Saglabtoaiuplatumudzana1", QStringLiteral("Saglabāto aiļu platumu dzēšana logos"),
         [this] { Saglabtoaiuplatumudzana1Click(); });
    logs(serv, "Lietotjuuzdevumi1", QStringLiteral("Lietotāju uzdevumi"));
    logs(serv, "Lokalizcija1", QStringLiteral("Lokalizācija"));
    sep(serv, "N6");
    pats(serv, "Formuredaktors1", QStringLiteral("Etiķešu, plauktu zīmju formu redaktors - pavadzīmēm"),
         [this] { Formuredaktors1Click(); });
    pats(serv, "Etieuplauktuzmjuformuredaktorsnodausarakstam1",
         QStringLiteral("Etiķešu, plauktu zīmju formu redaktors - nodaļu sarakstam") + kPlatums,
         [this] { Etieuplauktuzmjuformuredaktorsnodausarakstam1Click(); });

    // Datu &eksports un imports
    logs(eksp, "Uzkasesunsvaruapartiem1", QStringLiteral("Uz &kases, svaru u.c. aparātiem"));
    logs(eksp, "UzQUIVOfinansuuzskaitessistmu1", QStringLiteral("Uz &QUIVO - Finansu Uskaites Sistēmu"));
    sep(eksp, "N3");
    logs(eksp, "UzPASUTDBF1", QStringLiteral("Uz BRENVO PASUT.DBF failu"));
    logs(eksp, "NoBRENVOpastjumuvaila1", QStringLiteral("No BRENVO pasūtījuma faila"));
    logs(eksp, "UzNielsenFTP1", QStringLiteral("Uz Nielsen FTP"));
    logs(eksp, "DatuapmaiaarWWW", QStringLiteral("Datu apmaiņa ar Opencart un XML WWW veikalu") + kPlatums);
    logs(eksp, "WooCommerceWWWveikalus", QStringLiteral("Datu apmaiņa ar WooCommerce WWW veikalu"));
    logs(eksp, "FacepalmWWW", QStringLiteral("Datu apmaiņa ar Facepalm WWW veikalu"));
    logs(eksp, "ShopifyWWW", QStringLiteral("Datu apmaiņa ar Shopify WWW veikalu"));
    logs(eksp, "PrestashopWWW", QStringLiteral("Datu apmaiņa ar Prestashop WWW veikalu"));
    logs(eksp, "PastjumusaemananoEdisoft1", QStringLiteral("Datu apmaiņa ar Edisoft"));
    logs(eksp, "PastjumudatuapmaiaarTelemaa1", QStringLiteral("Datu apmaiņa ar Telema"));
    logs(eksp, "Equinoxdatuapmaia1", QStringLiteral("Datu apmaiņa ar Equinox"));
    logs(eksp, "DatuapmaiaarETop1", QStringLiteral("Datu apmaiņa ar E-Top"));
    logs(eksp, "DatuapmaiaarD3651", QStringLiteral("Datu apmaiņa ar D365"));
    logs(eksp, "DatuapmaiaarVIA3L1", QStringLiteral("Datu apmaiņa ar VIA3L"));
    logs(eksp, "DatuapmaiaERiniXMLformt1", QStringLiteral("Datu apmaiņa ar PEPPOL E-Rēķini XML"));
    logs(eksp, "DatueksportsTOPformt1", QStringLiteral("Datu eksports TOP formātā"));
    logs(eksp, "Rubexautomtiskieprocesi1", QStringLiteral("Rubex automātiskie procesi"));

    // &Palīgs
    QMenu* palgs = sub(MainMenu1, "Palgs1", QStringLiteral("&Palīgs"));
    pats(palgs, "Parsistmu1", QStringLiteral("Par sistēmu"), [this] { Parsistmu1Click(); });
    pats(palgs, "Jaunumi1", QStringLiteral("Jaunumi"), [this] { Jaunumi1Click(); });
    logs(palgs, "InformcijauzTOLVERN1", QStringLiteral("Informācija uz TOLVERN"));

    // Manas izvēlnes: the user's copies follow the separator
    QMenu* manas = sub(MainMenu1, "Manasizvlnes1", QStringLiteral("Manas izvēlnes"));
    // Always marked available, so this menu is not greyed for want of items as long as the rights
    // leave the row enabled.
    pats(manas, "Konfigurana1", QStringLiteral("Konfigurēšana"), [this] { Konfigurana1Click(); });
    sep(manas, "N4");
}

// Requires IzveidotIzvelni to have run. Without the menu, the buttons that rely on an item would
// find none and a click on them would do nothing.
void TMainForm::IzveidotRikjoslas() {
    ui::Actions& a = m_akcijas;
    auto rikjosla = [&](const char* name, const QString& caption, int augstums) {
        auto* t = new QToolBar(caption, this);
        t->setObjectName(QString::fromLatin1(name));
        t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        t->setMovable(false);
        t->setFloatable(false);
        // The height picks the icon size: 67 is above 64 and gives 32-pixel icons, 62 gives
        // 24-pixel ones. With the 4 pixels added below, the bars become 71 and 66 high.
        t->setIconSize(augstums > 64 ? QSize(32, 32) : QSize(24, 24));
        t->layout()->setSpacing(0);
        t->setFixedHeight(augstums + 4);
        return t;
    };
    // A button shares its menu item's handler and is enabled by the same right.
    auto poga = [&](QToolBar* t, const char* name, const QString& caption, const QString& hint,
                    const char* image, const char* izvelne, std::function<void()> h = {}, int platums = 0) {
        // The name also forms the key of the translated hint: "btApmaksa" is looked up as
        // "btApmaksaPadoms". An empty hint falls back to the caption.
        const QString n = QString::fromLatin1(name);
        // Each call gives either a menu item's name or a handler. With no handler, the button
        // borrows the item's.
        if (!h) {
            QAction* item = Item(QString::fromLatin1(izvelne));
            h = [item] {
                // Emitting the signal runs the item's handler without testing whether the item is
                // enabled, unlike trigger(). It is the button's own enabled state that holds back
                // a click, so the button must receive the same availability and rights as the
                // item.
                if (item) emit item->triggered(false);
            };
        }
        // Registered in the same collection as the menu items, so the enabling pass covers the
        // buttons too.
        QAction* b = a.add(t, n, caption, {}, std::move(h));
        // the hint in the session's language, found by its wording as a window's tool tips are
        b->setToolTip(TranslateLine(QStringLiteral("MainForm"), n + QStringLiteral("Padoms"),
                                    hint.isEmpty() ? caption : hint));
        b->setIcon(poguIkona(this, QString::fromLatin1(image)));
        const QAction* item = izvelne ? Item(QString::fromLatin1(izvelne)) : nullptr;
        // Copies what the menu row recorded. A button without an item counts as available, which
        // suits minimising and ending the program; btMemoryZovade corrects it afterwards.
        b->setProperty(kPieejams, item ? item->property(kPieejams) : QVariant(true));
        // The bar creates the actual button widget for the action. Giving it the component name is
        // what lets Poga() find it, and IzvietotSadalitajus depends on that for two of the
        // buttons.
        if (QWidget* w = t->widgetForAction(b)) {
            w->setObjectName(n);
            // A minimum, not a fixed width: a longer translated caption can still widen the
            // button. Zero leaves the natural width.
            if (platums) w->setMinimumWidth(platums);
        }
        return b;
    };
    // platums 0: a spacer that takes the rest of the row, so what follows stands at the right edge
    auto atstarpe = [&](QToolBar* t, const char* name, int platums) {
        auto* s = new QWidget(t);
        s->setObjectName(QString::fromLatin1(name));
        if (platums)
            s->setFixedWidth(platums);
        else
            s->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        t->addWidget(s);
        return s;
    };

    ToolBar1 = rikjosla("ToolBar1", QStringLiteral("Pirmā rinda"), 67);
    poga(ToolBar1, "btSanemsana", QStringLiteral("Saņemšana"), QStringLiteral("Pavadzīmju reģistrācija"),
         "sanemsana", "Pavadzmjureistrcija1", {}, 101);
    poga(ToolBar1, "btApmaksa", QStringLiteral("Apmaksa"), QStringLiteral("Pavadzīmju apmaksa"), "apmaksa",
         "Apmaksa1", {}, 101);
    poga(ToolBar1, "SpParvietosana", QStringLiteral("Pārvietošana"), QStringLiteral("Preču pārvietošana"),
         "parvietot", "Prvietoana1", {}, 101);
    poga(ToolBar1, "btParcenosana", QStringLiteral("Pārcenošana"), QStringLiteral("Pārcenošana"), "parcenot",
         "Prcenoana1", {}, 101);
    poga(ToolBar1, "btInventarizacija", QStringLiteral("Inventariz."), QStringLiteral("Preču atlikumi"),
         "inventarizacija", "Preuatlikumi1", {}, 101);
    poga(ToolBar1, "btAtgriezsana", QStringLiteral("Atgriešana"), QStringLiteral("Preču atgriešana"),
         "atgriesana", "MenuAtgriezana1", {}, 101);
    poga(ToolBar1, "btPasutijumi", QStringLiteral("Pasūtījumi"), QStringLiteral("Pasūtījumi"), "pasutijumi",
         "Pasutijumi1", {}, 101);
    poga(ToolBar1, "SpIzrakstisana", QStringLiteral("Izrakstīšana"),
         QStringLiteral("Pavadzīmju izrakstīšana"), "izrakstis", "Pavadzmjuizrakstana1", {}, 101);
    poga(ToolBar1, "spProjekti", QStringLiteral("Projekti"), QStringLiteral("Projektu finasu vadība"),
         "projekti", "Projektufinansuvadba1", {}, 101);
    // Must be added between the last register button and the next two, which it pushes to the
    // right edge.
    splPirmaRinda = atstarpe(ToolBar1, "splPirmaRinda", 0);
    poga(
        ToolBar1, "spMimimizet", QStringLiteral("Samazināt"), {}, "samazinat", nullptr,
        [this] { spMimimizetClick(); }, 101);
    poga(
        ToolBar1, "spBeigtDarbu", QStringLiteral("Beigt darbu"), QStringLiteral("Beigt darbu ar KALNAVO"),
        "CLOSE", nullptr, [this] { Beigtdarbu1Click(); }, 101);

    ToolBar2 = rikjosla("ToolBar2", QStringLiteral("Atskaites"), 62);
    poga(ToolBar2, "btZovadeUnGrupas", QStringLiteral("Zovade un grupas"),
         QStringLiteral("Zovade un preču grupas"), "zovade", "Zovade1");
    poga(ToolBar2, "btKlienti", QStringLiteral("Klienti"), QStringLiteral("Klientu saraksts"), "klienti",
         "Klienti1");
    // Has no menu item, so it is looked up in the window table under its own name.
    QAction* atmina = poga(ToolBar2, "btMemoryZovade", QStringLiteral("Zovade atmiņā"),
                           QStringLiteral("Ieliktās atmiņā zovade"), "atmina", nullptr,
                           [this] { AtvertLogu(QStringLiteral("btMemoryZovade")); });
    const LogaIeraksts* mz = AtrastLogu(QStringLiteral("btMemoryZovade"));
    // Replaces the "available" that poga() set for a button without an item. This has to happen
    // before AtspejotNepieejamos reads the property, or the button would be enabled with no window
    // behind it.
    atmina->setProperty(kPieejams, mz && mz->pieeja);
    // A fixed gap of 8 pixels that separates the register buttons from the report buttons.
    Splitter1 = atstarpe(ToolBar2, "Splitter1", 8);
    poga(ToolBar2, "SpPrecuAtskaites", QStringLiteral("Par precēm"), QStringLiteral("Atskaites par precēm"),
         "par_precem", "Atskaitesparprecm1");
    poga(ToolBar2, "btInfoPanelis", QStringLiteral("Infopanelis"), QStringLiteral("Infopanelis"), "Info",
         "Infopanelis1");
    poga(ToolBar2, "spAtskKlienti", QStringLiteral("Par klientiem"),
         QStringLiteral("Atskaites par klientiem"), "par_klientiem", "Atskaitesparklientiem1");
    poga(ToolBar2, "spAtskPavadzimes", QStringLiteral("Par pavadzīmēm"),
         QStringLiteral("Atskaites par pavadzīmēm"), "par_pavadzimem", "Atskaitesparpavadzmm1");
    poga(ToolBar2, "spAtskApmaksasParv", QStringLiteral("Par apmaksām"),
         QStringLiteral("Atskaites par apmaksām, pārvietošanu un pasūtījumiem"), "par_apmaksam",
         "Apmaksuunprvietoanasatskaites1");
    poga(ToolBar2, "spSpecStatistika", QStringLiteral("Spec statistika"),
         QStringLiteral("Speciālās statistikas atskaites"), "spec_stat", "Specilsstatistikasatskaites1");
    // Takes the free space of the second row, so the font panel ends up at the right edge under
    // the two buttons of the first row.
    splOtraRinda = atstarpe(ToolBar2, "splOtraRinda", 0);

    pnlFontaIzmers = new QWidget(ToolBar2);
    pnlFontaIzmers->setObjectName(QStringLiteral("pnlFontaIzmers"));
    auto* l = new QHBoxLayout(pnlFontaIzmers);
    l->setContentsMargins(2, 2, 2, 2);
    Label1 = new QLabel(QStringLiteral("Fonta izmērs :"), pnlFontaIzmers);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmbFontSize = new QComboBox(pnlFontaIzmers);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    cmbFontSize->addItems({"7", "8", "9", "10", "11", "12"});
    // Index 5 is "12", the same size cmbFontSizeChange falls back to. Changing the list above
    // means adjusting this index as well.
    cmbFontSize->setCurrentIndex(5);
    edControl = new QLineEdit(pnlFontaIzmers);
    edControl->setObjectName(QStringLiteral("edControl"));
    l->addWidget(Label1);
    l->addWidget(cmbFontSize);
    l->addWidget(edControl);
    ToolBar2->addWidget(pnlFontaIzmers);
    // activated is emitted only when the user picks an entry, even the current one. Setting the
    // index from code therefore neither writes the registry nor reapplies the fonts.
    connect(cmbFontSize, &QComboBox::activated, this, [this] { cmbFontSizeChange(); });
}

void TMainForm::BrivasFormasClick(int i) {
    // The index is used on both the table and the window array, each with 16 entries, so anything
    // outside 0 to 15 is ignored.
    if (i < 0 || i >= 16) return;
    AizvertStartForm();
    const BrivasFormasPieeja& f = BrivasFormasLogs();
    // With no function set, the click ends here, with only the start window closed.
    if (!f) return;
    const BrivaForma& b = kBrivasFormas[i];
    // a new window at every click; the one before stays open
    QWidget* w = f(this, QString::fromLatin1(b.vardnica), GalvenasDatuBazesFails(),
                   MainFormDati->BrevnikDatuBaze, QString::fromUtf8(b.virsraksts), MainFormDati->DbUTF8);
    // The slot follows just the latest window and turns null by itself when that window is
    // destroyed. Earlier windows of the same item stay open but are no longer reachable through
    // it. A null result clears the slot.
    BrivasFormas[i] = w;
    if (!w) return;
    // Null when the window is not a dialog. It is then shown non-modally, even for the returns
    // list.
    auto* dlg = qobject_cast<QDialog*>(w);
    // Compared by component name and not by position, so reordering the table does not make
    // another list modal.
    if (QLatin1String(b.nosaukums) == QLatin1String("Atgrieanaspavadzmes1") && dlg)
        ui::modal().run(*dlg);
    else
        w->show();
}
