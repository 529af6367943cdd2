/*
 * Builds and runs the client card, a tabbed form over one row of the EditN_KLIENT data set,
 * together with the payer window that edits the same row. The page contents come from tables of
 * KlLauks entries, which lauki() turns into controls tied to columns. At each show paradit() opens
 * the client in KlientaISN, fills the lists, applies the user's rights and takes a snapshot of the
 * row. Field edits then go into the data set, while the colours and the address list wait in their
 * controls until btSaveClick() copies them in. The shared n_klientDati module has to exist before
 * a control is bound, and the card's destructor deletes it.
 */
#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/AtlasePieKlientaForm.h"
#include "Klasifikatori/klienti/AutoRekiniForm.h"
#include "Klasifikatori/klienti/GrafiksForm.h"
#include "Klasifikatori/klienti/KlientaDarbibas.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "Klasifikatori/klienti/NodalasCenasForm.h"
#include "common/aprekini/KlientaBilance.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/KrasuKaste.h"
#include "common/logi/ObligatieLauki.h"
#include "common/logi/TikaiSkatit.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SaveOnClose.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

// One bound control of a data tab: e edit, p password, r read only, c check box, m memo,
// l lookup (list named), g posting list (list and column named: key and text are the same text),
// v fixed drop-down, R radio group (items, first value).
struct KlLauks {
    // Column of EditN_KLIENT, and also the second half of the control's object name: "ed" + "GNOS"
    // gives edGNOS. paradit(), ftpNoteikumi() and others find controls by these names, so a
    // renamed column must be followed there too.
    const char* kolonna;
    const char* virsraksts;
    // 'e' and 'p' have no case of their own in lauki() and go to its default branch, as would an
    // unknown letter, giving a line edit.
    char veids = 'e';
    // What the strings mean depends on veids: for 'l' the first is a list name known to
    // klSaraksts(), for 'g' the list name and then its column, for 'v' and 'R' the choices
    // themselves.
    QStringList vienumi = {};
    // Value stored for the first item of a radio group; the others follow in order. With bazes 1
    // the third item (index 2) is stored as 3, with bazes 0 as 2.
    int bazes = 0;
};

namespace {

// Holder that CreateN_klientEdit() hands to ui::getOrCreate, so that callers reach the same card
// again.
Tn_klientEdit* n_klientEdit = nullptr;

// Both ends are included: klSkaitli(0, 7) gives the eight strings "0" to "7". When no is greater
// than lidz the list is empty.
QStringList klSkaitli(int no, int lidz) {
    QStringList s;
    for (int i = no; i <= lidz; ++i)
        s << QString::number(i);
    return s;
}

// Gives 32 half-hour marks from "08:00" to "23:30". The hour is padded to two digits, and the text
// itself is what ZVANA_LAIKS stores, so a changed format would no longer match times already
// saved.
QStringList klPusstundas() {
    QStringList s;
    for (int h = 8; h <= 23; ++h)
        s << QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0'))
          << QStringLiteral("%1:30").arg(h, 2, 10, QLatin1Char('0'));
    return s;
}

// The object name is what later findChild calls use to wire, grey or relabel the button. The page
// passed as lapa becomes its Qt parent and so deletes it.
QPushButton* klPoga(QWidget* lapa, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, lapa);
    b->setObjectName(QLatin1String(vards));
    return b;
}

// Turns a list name from the field tables into the data set of the current data module. The array
// is not static on purpose: the module is deleted with the card and made anew, so kept addresses
// would dangle. An unknown name gives nullptr, and piesaistitSarakstus() passes over such an
// entry.
db::DataSet* klSaraksts(const QString& vards) {
    Tn_klientDati& d = *n_klientDati;
    const std::pair<const char*, db::DataSet*> s[] = {{"N_BANKA", &d.N_BANKA},
                                                      {"N_KLGRUP", &d.N_KLGRUP},
                                                      {"N_KLGRUPPAP1", &d.N_KLGRUPPAP1},
                                                      {"N_LICENC", &d.N_LICENC},
                                                      {"N_AGENTS", &d.N_AGENTS},
                                                      {"N_MASINA", &d.N_MASINA},
                                                      {"N_DEPART", &d.N_DEPART},
                                                      {"N_TIKLS", &d.N_TIKLS},
                                                      {"ApmaksVeidiSQL", &d.ApmaksVeidiSQL},
                                                      {"qTipsSanem", &d.qTipsSanem},
                                                      {"qPamatsSanem", &d.qPamatsSanem},
                                                      {"qTipsApmaks", &d.qTipsApmaks},
                                                      {"qPamatsApmaks", &d.qPamatsApmaks},
                                                      {"qTipsIzrakst", &d.qTipsIzrakst},
                                                      {"qPamatsIzrakst", &d.qPamatsIzrakst}};
    for (const auto& [n, ds] : s)
        if (vards == QLatin1String(n)) return ds;
    return nullptr;
}

// The order of the entries is the order of the rows on the page. The table is built once, at the
// first call, and shared afterwards, so nothing that depends on the client or the user can go in
// here.
const std::vector<KlLauks>& klRekviziti() {
    static const std::vector<KlLauks> l = {
        {"GNOS", "Nosaukums"},
        {"IDKODS", "Kods"},
        {"REGNR", "Reģ.nr."},
        {"PVNKODS", "PVN kods"},
        {"ISBANKA", "Banka", 'l', {"N_BANKA"}},
        {"KONTS", "Bankas konts"},
        {"ISKLGRUPA", "Klientu grupa", 'l', {"N_KLGRUP"}},
        {"ISLICENC", "Licence", 'l', {"N_LICENC"}},
        {"FREELICENC", "Brīvā licence"},
        {"PASTINDEKS", "Pasta indekss"},
        {"TELEFONS", "Telefons"},
        {"ADRESE", "Adrese"},
        {"ADRESE2", "Tirdzniec.v.adrese"},
        {"UZGLVIETA", "Uzglab. v. adrese"},
        {"KLKOMENT", "Klienta komentārs :"},
        {"ISKLAGENTS", "Aģents", 'l', {"N_AGENTS"}},
        {"SANEMPERSONA", "Zovade saņēmējs"},
        {"MOBTELEFONS", "Mobilais telefons"},
        {"FAKSS", "Fakss"},
        {"KATEGORIJA", "Kategorija"},
        {"PINKODS", "PIN kods", 'p'},
        {"ISN", "Klienta iekšējais Nr", 'r'},
        {"ISPAPGRUP1", "Papildus grupa", 'l', {"N_KLGRUPPAP1"}},
        {"PILSETA", "Pilsēta"},
        {"ISTIKLS", "Veikalu tīkls", 'l', {"N_TIKLS"}},
        {"VALSTS", "Valsts un tās kods"},
        {"VALSTS_KODS", ""},
        {"VALODA", "Valoda :", 'v', {"LV", "RU", "EE", "LT", "EN"}},
        {"ISMASINA", "Šof./Maršr/Pakom.", 'l', {"N_MASINA"}},
        {"ISAPMAKSVEIDS", "Apmaksas veids", 'l', {"ApmaksVeidiSQL"}},
        {"CENUGRUPA", "Pārd.", 'v', klSkaitli(1, 15)},
        {"IETEICCENNR", "Ieteic.", 'v', klSkaitli(1, 15)},
        {"BANKNR", "Bankas rekvizīti :", 'R', {"Sistēmas", "Nodaļas", "Nodaļas, nosaukumu no Sistēmas"}, 1},
        {"PIEGADAT", "Piegādātājs", 'c'},
        {"PIRCEJS", "Pircējs", 'c'},
        {"PERSONA", "Privāt Persona / PVN nemaksātājs", 'c'},
        {"NAVAPGRNOD", "Nav PVN nodokļa, pārd.cena bez PVN", 'c'},
        {"NAVAPGRNOD2", "Nav PVN nodokļa, pārd.cena ar PVN", 'c'},
        {"ARZEMPIEG", "Ārzemju piegādātājs/pircējs", 'c'},
        {"PZ_NELEGALIZ", "Izrakstīšanas P/Z - neapstipr.", 'c'},
        {"E_KLIENTS", "E-klients", 'c'},
        {"SUBSCRIBE_FLAG", "Sūtīt jaunumus uz e-mail :", 'c'},
        {"SUBSCRIBE_MAIL", ""},
        {"REKINAT_IIN", "Rēķināt IIN", 'c'},
        {"ATGR_BLOK", "Neļaut atgriezt", 'c'},
        {"ES_KLIENTS", "ES darījumi", 'c'},
    };
    return l;
}

// The scroll area made from this table is enabled or greyed as a whole by TiesibasPapildDati,
// while LIGNO and LIGLIDZ also need TiesibasLigumaDatumi. ATLGRUPA starts at 1, so the item "3."
// is stored as 3.
const std::vector<KlLauks>& klPapildusDati() {
    static const std::vector<KlLauks> l = {
        {"LIGNR", "Līguma Nr."},
        {"LIGNO", "Līguma sāk.dat."},
        {"LIGLIDZ", "Līguma beigu dat."},
        {"LIGDAUDZ", "Līguma daudzums"},
        {"NEAPMPAVSK", "Neapm.P/Z skaits"},
        {"ATLAIDE", "Atlaide (%)"},
        {"SODPROC", "Soda %"},
        {"MAXPARADS", "Max parāda summa"},
        {"KONSIGN", "Konsign.dienas"},
        {"TRANSPIZM", "Transporta izm."},
        {"FASESIZM", "Taras izm."},
        {"ATLGRUPA", "Atlaižu grupa", 'R', {"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8."}, 1},
        {"MAXKAVETDIENAS", "Pieļaujamās kavējuma dienas"},
        {"KLKOMENTFREE", "Klienta brīvais komentārs", 'm'},
        {"KLKOMENTFREE2", "", 'm'},
        {"NELAUT_IZRAKSTIT", "Neļaut izrakstīt/saņemt/pasūtīt/atgriezt/nesūtīt uz POS", 'c'},
        {"ATLAIDE_PAP", "Akcijas atlaide"},
        {"ATLAIDE_NO", "No"},
        {"ATLAIDE_LIDZ", "līdz"},
        {"SPECPVNLIKME", "Spec.PVN likme (ja -1 , tad no zovade):"},
        {"TRANSP1KG", "Cena par 1 kg transp."},
        {"TRANSP_PZ_SUM", "PZ summa "},
        {"TRANSP_PROC", "% no P/Z summas"},
        {"RAZPASUTKOEFIC", "Ražoš.pasūt.koefic"},
        {"GNOS_RUS", "Nos (RUS)"},
        {"ADRESE_RUS", "Adrese (RUS)"},
        {"BONUSAPROGRSAKUMS", "Bonusa programmas sākums"},
        {"BONUS_PROC", "Bonusa (%)"},
        {"E_MAIL_GRAMATVEDIBA", "Grāmatvedības e-mail  "},
        {"STATUS", "Statuss"},
        {"VIP_PERSONA", "VIP persona", 'c'},
        {"SAKATLDAT", "Datums :"},
        {"SAKATLSUM", "Summa :"},
        {"SAKATLAPM", "Apmaksātā s. :"},
        {"NEL_PASUT_IZR_NEGAT", "Neļaut izrakstīt no pasūtījuma ar negatīvu atlikumu", 'c'},
        {"HORIZON_ID", "Horizon kods"},
    };
    return l;
}

// PASUT_ROUND starts at 0, so "Neapaļot" is stored as 0 and rounding to a pallet, the fourth item,
// as 3.
const std::vector<KlLauks>& klPasutijumi() {
    static const std::vector<KlLauks> l = {
        {"PILNPASUT", "Vienmēr pilnu pasūtījumu", 'c'},
        {"SORTIM_PIEGAD", "Kontrolēt pasūtījumā sortimenta piegādātāju", 'c'},
        {"PAS_APR_D_SK", "Aprēķina dienu skaits"},
        {"PAS_PALIELIN_KOEFIC", "Pieauguma koeficents"},
        {"PAS_PIEG_SK", "Piegāžu skaits periodā \nDienu skaits starp piegād."},
        {"PASUT_ROUND",
         "Pasūtījuma daudzuma apaļošana",
         'R',
         {"Neapaļot", "Apaļot uz skaitu kastē(mazajā)", "Apaļot uz skaitu kastē(lielajā)",
          "Apaļot uz skaitu paletē"},
         0},
    };
    return l;
}

// The columns ending in TXT are edit fields of their own beside the value they belong to, which is
// why these pairs have empty headings. The 'g' entries name a list and the one column in it that
// serves both as the key and as the text shown.
const std::vector<KlLauks>& klPapildus2() {
    static const std::vector<KlLauks> l = {
        {"UZTURLIGNOTXT", ""},
        {"UZTURLIGNO", ""},
        {"UZTURLIGLIDZTXT", ""},
        {"UZTURLIGLIDZ", ""},
        {"APKLIGNOTXT", ""},
        {"APKLIGNO", ""},
        {"APKLIGLIDZTXT", ""},
        {"APKLIGLIDZ", ""},
        {"PROGR_1TXT", ""},
        {"PROGR_1", "", 'c'},
        {"PROGR_2TXT", ""},
        {"PROGR_2", "", 'c'},
        {"PROGR_3TXT", ""},
        {"PROGR_3", "", 'c'},
        {"PROGR_4TXT", ""},
        {"PROGR_4", "", 'c'},
        {"PROGR_5TXT", ""},
        {"PROGR_5", "", 'c'},
        {"PROGR_6TXT", ""},
        {"PROGR_6", "", 'c'},
        {"TELEFONAPTAUJA_NE", "Neiekļaut telefonaptaujās", 'c'},
        {"PLAN_PIEG_LAIKS", "Plānotais piegād.laiks No"},
        {"PLAN_PIEG_LAIKS_LIDZ", "Līdz    "},
        {"ZVANA_LAIKS", "Zvana laiks", 'v', klPusstundas()},
        {"POZ_MARSRUTA", "Pozīcija maršrutā :"},
        {"NEAKTIVS_DAT", "Nepasūtīs līdz:"},
        {"QUIVOSANTIPS", "Saņemšanas operācijas tips", 'g', {"qTipsSanem", "TIPS"}},
        {"QUIVOSANPAMATS", "Saņemšanas grāmat.pamatojums", 'g', {"qPamatsSanem", "PAMATS"}},
        {"QUIVOAPMTIPS", "Apmaksu operācijas tips", 'g', {"qTipsApmaks", "TIPS"}},
        {"QUIVOAPMPAMATS", "Apmaksu grāmat.pamatojums", 'g', {"qPamatsApmaks", "PAMATS"}},
        {"QUIVOIZRTIPS", "Izrakst. operācijas tips", 'g', {"qTipsIzrakst", "TIPS"}},
        {"QUIVOIZRPAMATS", "Izrakst. grāmat.pamatojums", 'g', {"qPamatsIzrakst", "PAMATS"}},
    };
    return l;
}

// The order of the FTP_TIPS items is part of the stored data: with base 0 "Edisoft" is 3,
// "Telemaa" 4 and "Edisoft+Katalogs" 5. ftpNoteikumi() tests for exactly these numbers, so a new
// format may only be added at the end.
const std::vector<KlLauks>& klFtp() {
    static const std::vector<KlLauks> l = {
        {"FTP_TIPS",
         "Datu apmaiņas formāts",
         'R',
         {"Nav noteikts", "Tolvern", "KEMBROL", "Edisoft", "Telemaa", "Edisoft+Katalogs",
          "PEPPOL E-Rēķini XML"},
         0},
        {"FTP_HOST", "Host :"},
        {"FTP_USERNAME", "Lietotājs :"},
        {"FTP_USERPASW", "Parole :", 'p'},
        {"FTP_PASUTDIR", "Pasūtījumu apmaiņas katalogs"},
        {"FTP_FROMDIR", "Saņemšnas/atgriešana no pircēja"},
        {"FTP_TODIR", "Izrakstīšanas pavadzīmes"},
        {"FTP_REQUEST", "Pieprasījumu katalogs"},
        {"FTP_DATUMS", "Pieslēguma dat. :"},
        {"FTP_KLKODS", "GLN kods:"},
        {"FTP_ISNODALA", "Saņemšanu importēt nodaļā :", 'l', {"N_DEPART"}},
        {"E_REKINI_MAIL", "PEPOPOL XML sūtīt uz e-mail  "},
        {"FTP_MERV_FLAG",
         "Mērvienība Edisoft un Telemaa failos",
         'R',
         {"Nelietot", "Lietot preču kartiņā norādīto",
          "Pēc algoritma : ja pie zovade pazīme \"Eksports uz svariem\", tad - preču mērvienību, pārējiem :"},
         0},
        {"FTP_MERVIEN", ""},
        {"FTP_BEZIEP_C", "Eksporta pasūtījuma XML failam nepievienot iepirkuma cenu", 'c'},
        {"FTP_DATI_IEP_C", "Saņemšanas un pasūtījumu importā ņemt arī iepirkuma cenu ", 'c'},
        {"EDISOFT_ARTIK_NR", "EAN", 'v', klSkaitli(0, 7)},
        {"FTP_ARTIKULS2", "Uzņēmuma zovade kods", 'v', klSkaitli(0, 7)},
        {"FTP_ARTIKULS3", "Piegādātāja zovade kods", 'v', klSkaitli(0, 7)},
        {"FTP_EDI_KLKODS", "EDISOFT eksportā pievienot CodeByBuer", 'c'},
        {"FTP_IZRAKSTNESUTIT", "TELEMAA eksportā nesūtīt izrakstīšanu", 'c'},
    };
    return l;
}

// Apart from the two numeric fields near the top, the entries are check boxes, whose captions sit
// on the box itself and not in the label column.
const std::vector<KlLauks>& klIzrIzskats() {
    static const std::vector<KlLauks> l = {
        {"KLSPECPZIZSKATS", "Klientam būs savādāks izrakstīšanas P/Z izskats", 'c'},
        {"ISIIZRGNOSGARUMS", "Nosaukuma/Sertifikāta ailes pllatums(zīmes):"},
        {"IZRBEZPVNZIMES", "Decimālzīmju skaits cenai bez PVN :"},
        {"ISIIZRNRPK", "Pozīcijas Nr pēc kārtas", 'c'},
        {"ISIIZRARTIKULS", "Zovade artikula Nr.", 'c'},
        {"ISIIZR2ARTIKULS", "Zovade 2.artikula Nr.", 'c'},
        {"ISIIZR3ARTIKULS", "Zovade 3.artikula Nr.", 'c'},
        {"ISIIZR4ARTIKULS", "Zovade 4.artikula Nr.", 'c'},
        {"ISIIZR5ARTIKULS", "Zovade 5.artikula Nr.", 'c'},
        {"ISIIZR6ARTIKULS", "Zovade 6.artikula Nr.", 'c'},
        {"ISIIZR7ARTIKULS", "Zovade 7.artikula Nr.", 'c'},
        {"ISIIZRINOS", "Zovade īsais nosaukums", 'c'},
        {"ISIIZR2NOS", "Zovade otrais nosaukums", 'c'},
        {"IZRGNOS3", "Zovade 3. nosaukums", 'c'},
        {"ISIIZRVALSTS", "Zovade izcelsmes valsts", 'c'},
        {"ISIIZRLITRAZA", "Zovade litrāža/svars", 'c'},
        {"ISIIZRLITRAZA_SUM", "Zovade litrāžas/svara summa", 'c'},
        {"ISIIZRAPJOMSUM", "Zovade apjoma summa", 'c'},
        {"ISIIZRMERVIEN", "Zovade mērvienība", 'c'},
        {"ISIIZRPVNLIKME", "PVN likme (%)", 'c'},
        {"ISIIZRKASTES", "Pilnu iepakojumu skaits", 'c'},
        {"ISIIZRFAKTDAUDZ", "Faktiskā daudzuma aile", 'c'},
        {"ISIIZRCENABEZPVN", "Cena bez PVN", 'c'},
        {"ISIIZRPVNSUMMA", "PVN summa", 'c'},
        {"ISIIZRCENAARPVNUNATL", "Cena ar PVN un atlaidi", 'c'},
        {"ISIIZRCENAARPVN", "Cena ar PVN bez atlaides", 'c'},
        {"ISIIZRCENAARATL", "Cena bez PVN ar atlaidi", 'c'},
        {"ISIIZRATLPROC", "Atlaides procents", 'c'},
        {"ISIIZRMUITASKODS", "Zovade muitas kods", 'c'},
        {"ISIIZRSUMBEZPVN", "Summa bez PVN", 'c'},
        {"ISIIZRSUMBEZPVNARATL", "Summa bez PVN ar atlaidi", 'c'},
        {"ISIIZRSUMARPVN", "Summa ar PVN", 'c'},
        {"ISIIZRSUMARATL", "Summa ar PVN un atlaidi", 'c'},
        {"ISIIZRDERTERM", "Derīguma termiņš", 'c'},
        {"ISIIZRTEMPERATURA", "Uzglabāšas temperatūra", 'c'},
        {"ISIIZRLIGUMADATI", "Līguma dati pavadzīmē", 'c'},
        {"ISIGARANTTALONS", "Garantijas talonu aile", 'c'},
        {"ISIIZR9CENA", "9. cena", 'c'},
        {"IZR9CENASUM", "9. cenas summa", 'c'},
        {"ISIIZRPZPVNNERAD", "Nerādīt apakšā PVN atšifrējumu", 'c'},
        {"IZRBARCODE", "Zovade 1. artikula svītru kods", 'c'},
        {"IZRKOMENTPIENOS", "Pie nosaukuma pievienot komentāru", 'c'},
        {"IZRMAKSATAJANOS", "Maksātāja nosaukums", 'c'},
        {"IZRNEDRUKATKOMENT", "Nedrukāt komentāru", 'c'},
        {"IZR_KL_KOMENTARS", "Klienta komentārs", 'c'},
        {"ISIIZRSERTIF", "Sertifikāta nosaukums", 'c'},
        {"IZRQR_CODE", "Pavadzīmes numurs QR koda veidā", 'c'},
    };
    return l;
}

// The constructor reads the window's size and place under this key and the destructor writes them
// there, so both must keep using the same constant.
const QString klIzmeraAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\KlientEdit");

} // namespace

// Builds the pages and connects their signals, once per card. No client is loaded here: that
// happens in paradit() at each show, so whatever depends on the client or the user's rights
// belongs there.
Tn_klientEdit::Tn_klientEdit(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("n_klientEdit")), Sesija(dati) {
    keepOwnGeometry();
    setWindowTitle(QStringLiteral("Klienta dati"));
    // Has to come before the first lauki() call, which binds controls to this module's
    // EditN_KLIENT. The module works on the connection of the session that opened the card.
    if (!n_klientDati) n_klientDati = new Tn_klientDati(*Sesija.ZOVADE_DB);
    auto* vl = new QVBoxLayout(this);
    pcKlients = new QTabWidget(this);
    pcKlients->setObjectName(QStringLiteral("pcKlients"));
    vl->addWidget(pcKlients);

    // Makes an empty tab page. The layout is a QVBoxLayout, which the static_casts further down
    // rely on, and the object name is how paradit() and the tab handler find the page again.
    auto lapa = [this](const char* vards, const QString& virsraksts) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(vards));
        pcKlients->addTab(w, virsraksts);
        new QVBoxLayout(w);
        return w;
    };
    // Adds the save and close buttons under a page. Each save button runs the same btSaveClick(),
    // so saving on one page stores the whole card. Closing goes through reject(), which leaves
    // m_pienemts false, so closing() still looks for unsaved changes.
    auto pogas = [this](QWidget* l, const char* saglabat, const QString& teksts) {
        auto* h = new QHBoxLayout;
        auto* s = klPoga(l, saglabat, teksts);
        connect(s, &QPushButton::clicked, this, [this] { btSaveClick(); });
        auto* a = new QPushButton(QStringLiteral("&Aizvērt"), l);
        connect(a, &QPushButton::clicked, this, [this] { reject(); });
        h->addWidget(s);
        h->addWidget(a);
        static_cast<QVBoxLayout*>(l->layout())->addLayout(h);
    };

    // lauki() returns the page and not the scroll area inside it. Buttons added to rekv afterwards
    // therefore stand below the scrolled fields, stay in sight, and are not reached when paradit()
    // locks the scroll area.
    QWidget* rekv =
        lauki(QStringLiteral("tsRekviziti"), klRekviziti(), lapa("tsRekviziti", "Klienta rekvizīti"));
    {
        auto* h = new QHBoxLayout;
        auto* nak = klPoga(rekv, "btNakKods", QStringLiteral("Nāk.kodu"));
        connect(nak, &QPushButton::clicked, this, [] {
            n_klientDati->EditN_KLIENT.field(u"IDKODS").setValue(
                QString::number(NakamaisKlientaKods(n_klientDati->savienojums())));
        });
        auto* maks = klPoga(rekv, "btMaksatajs", QStringLiteral("Maksātāja dati (ja atšķirās)"));
        // This button shows its own result: a click replaces its caption with the balance, and
        // paradit() puts the ordinary caption back at the next show, so one client's sum is not
        // left standing for another.
        auto* atlikums = klPoga(rekv, "btKlientaAtlikums", QStringLiteral("Klienta atlikums"));
        connect(atlikums, &QPushButton::clicked, this, [this, atlikums] {
            db::DataSet& ds = n_klientDati->EditN_KLIENT;
            try {
                // approved documents in the base currency up to today; shown as the firm sees it
                const double b =
                    KlientaBilance(n_klientDati->savienojums(), ds.field(u"ISN").asInt(), true, false,
                                   db::Condition(), QDateTime(core::today(), QTime(0, 0)));
                // The sign is turned before rounding and formatting: a balance of 12.5 is shown as
                // -12.50, right-aligned in ten places after "Summa=".
                atlikums->setText(core::format(u"Summa=%10.2f", {core::roundMoney(-b)}));
            } catch (const std::exception& e) {
                MyErrorHandle(Sesija, QStringLiteral("Tn_klientEdit::btKlientaAtlikumsClick"),
                              QString::fromUtf8(e.what()));
            }
        });
        h->addWidget(atlikums);
        connect(maks, &QPushButton::clicked, this,
                [this] { ui::getOrCreate(m_maksatajs, this)->showModal(this); });
        auto* agenti = klPoga(rekv, "btIespAgenti", QStringLiteral("Iesp. aģenti"));
        connect(agenti, &QPushButton::clicked, this,
                [this] { ui::getOrCreate(m_agentuAtlase, this)->showModal(this); });
        auto* lietotaji = klPoga(rekv, "btIespLietotaji", QStringLiteral("Iesp. lietotāji"));
        connect(lietotaji, &QPushButton::clicked, this,
                [this] { lietotajuAtlase(QStringLiteral("ATLAUTIELIETOTAJI")); });
        auto* atgriezt = klPoga(rekv, "btVarAtgriezt", QStringLiteral("Var atgriezt pr.grupu"));
        // Starts grey because toggled is sent only when the check box changes. paradit() sets the
        // state for the loaded client from ATGR_BLOK directly.
        atgriezt->setEnabled(false);
        connect(atgriezt, &QPushButton::clicked, this,
                [this] { ui::getOrCreate(m_grupuAtlase, this)->showModal(this); });
        // returns of chosen groups matter only while returns to the client are blocked
        connect(findChild<QCheckBox*>(QStringLiteral("chkATGR_BLOK")), &QCheckBox::toggled, atgriezt,
                &QPushButton::setEnabled);
        h->addWidget(agenti);
        h->addWidget(lietotaji);
        h->addWidget(atgriezt);
        // The two colour boxes are not linked to their columns: paradit() fills them from COLOR
        // and COLOR_IEP_C, and btSaveClick() compares and writes them back.
        m_krasa = KrasuKaste(rekv, "cbKrasa");
        m_krasaIep = KrasuKaste(rekv, "cbKrasaIep");
        h->addWidget(nak);
        h->addWidget(maks);
        h->addStretch(1);
        // the colours and the per-department buttons on a second row, so the card fits a small screen
        auto* h2 = new QHBoxLayout;
        h2->addWidget(new QLabel(QStringLiteral("Krāsa :"), rekv));
        h2->addWidget(m_krasa);
        h2->addWidget(new QLabel(QStringLiteral("Iep.c.krāsa :"), rekv));
        h2->addWidget(m_krasaIep);
        PievienotNodaluCenuUnKontuPogas(this, Sesija, h2);
        h2->addStretch(1);
        static_cast<QVBoxLayout*>(rekv->layout())->addLayout(h);
        static_cast<QVBoxLayout*>(rekv->layout())->addLayout(h2);
    }
    pogas(rekv, "btSave", QStringLiteral("&Saglabāt"));
    {
        // With this policy Qt shows the page's own actions as its right-click menu, so adding the
        // actions to rekv is all the menu needs.
        rekv->setContextMenuPolicy(Qt::ActionsContextMenu);
        const std::pair<const char*, const char*> izvelne[] = {
            {"miKopetLietotajus", "Kopēt lietotājus visai klientu grupai"},
            {"miDatiUzEpastu", "Klientu datus uz e-mail"},
            {"miDatiNoClipboard", "Klientu datus no CLIPBOARD (e-mail)"}};
        for (const auto& [v, t] : izvelne) {
            auto* a = new QAction(QString::fromUtf8(t), rekv);
            // The names are used right below to connect the actions, and paradit() uses
            // miKopetLietotajus again to grey it by right.
            a->setObjectName(QLatin1String(v));
            rekv->addAction(a);
        }
        connect(findChild<QAction*>(QStringLiteral("miKopetLietotajus")), &QAction::triggered, this,
                [this] { KopetLietotajusVisaiGrupai(); });
        connect(findChild<QAction*>(QStringLiteral("miDatiUzEpastu")), &QAction::triggered, this,
                [this] { KlientuDatiUzEpastu(); });
        connect(findChild<QAction*>(QStringLiteral("miDatiNoClipboard")), &QAction::triggered, this,
                [this] { KlientuDatiNoClipboard(); });
    }

    QWidget* pap =
        lauki(QStringLiteral("tsPapildusDati"), klPapildusDati(), lapa("tsPapildusDati", "Papildus dati"));
    {
        // The same user picker serves two columns. Here it fills LIETOT_EL_PAS, and the button on
        // the first page fills ATLAUTIELIETOTAJI.
        auto* el = klPoga(pap, "btLietotElPas", QStringLiteral("Lietotāji, kas var sūt.elektron."));
        connect(el, &QPushButton::clicked, this,
                [this] { lietotajuAtlase(QStringLiteral("LIETOT_EL_PAS")); });
        pap->layout()->addWidget(el);
        // the goods groups sold to the client in full boxes, through the checklist of the goods
        auto* kastes = klPoga(pap, "btPilnasKastes", QStringLiteral("Tirgot grupas pilnās kastēs"));
        connect(kastes, &QPushButton::clicked, this, [this] {
            // The picker is opened by its window name, so its class is not needed here. If no
            // window of the ui::Form kind comes back, the click does nothing.
            auto* d = dynamic_cast<ui::Form*>(OpenWindow(Window("PecuGrupuAtlaseKlients"), this));
            if (!d) return;
            db::DataSet& ds = n_klientDati->EditN_KLIENT;
            const QString bija = ds.field(u"PRGRUPPILNKAST").asString();
            // The selection goes in and comes back through the same dynamic property, so the name
            // "Atlase" must be the same on both sides.
            d->setProperty("Atlase", bija);
            d->showModal(this);
            const QString bus = d->property("Atlase").toString();
            // An unchanged selection leaves the row alone, so merely looking into the picker does
            // not put the row into edit state.
            if (bus == bija) return;
            if (!ds.editing()) ds.edit();
            ds.field(u"PRGRUPPILNKAST").setValue(bus);
        });
        pap->layout()->addWidget(kastes);
    }
    pogas(pap, "btPapildusDatiSave", QStringLiteral("Saglabāt"));

    QWidget* pas = lauki(QStringLiteral("tsPasutijumi"), klPasutijumi(), lapa("tsPasutijumi", "Pasūtījumi"));
    {
        pas->layout()->addWidget(new QLabel(QStringLiteral("Pasūtījumu grafiks"), pas));
        grdN_KLPASGRAF = new ui::Grid(pas, QStringLiteral("grdN_KLPASGRAF"));
        grdN_KLPASGRAF->setColumns({{"Termins", "Termins"},
                                    {"ShDienaDatums", "Diena/Datums"},
                                    {"PASUT_LAIKS", "Pasūt.līdz"},
                                    {"PiegTermins", "Piegādes termiņš"},
                                    {"ShPiegade", "Piegāde"},
                                    {"PASUT_VEIDS", "Pasūtījuma veids"},
                                    {"PIEGAD_VEIDS", "Piegādes veids"},
                                    {"ShKomentars", "Komentārs"}});
        // Bound to a data set that is still closed: atvertGrafikus() opens it for the current
        // client when the tab is shown.
        grdN_KLPASGRAF->bind(n_klientDati->N_KLPASGRAF);
        auto* h = new QHBoxLayout;
        h->addWidget(grdN_KLPASGRAF, 3);
        auto* sar = new QVBoxLayout;
        sar->addWidget(new QLabel(QStringLiteral("Nodaļas"), pas));
        m_grafNodalas = new QListWidget(pas);
        m_grafNodalas->setObjectName(QStringLiteral("lbGrafNodalas"));
        sar->addWidget(m_grafNodalas);
        sar->addWidget(new QLabel(QStringLiteral("Struktūrvienības :"), pas));
        m_grafStrv = new QListWidget(pas);
        m_grafStrv->setObjectName(QStringLiteral("lbGrafStrukturv"));
        sar->addWidget(m_grafStrv);
        h->addLayout(sar, 1);
        static_cast<QVBoxLayout*>(pas->layout())->addLayout(h);
        auto* p = new QHBoxLayout;
        const std::pair<const char*, const char*> grafPogas[] = {{"btGrafJauns", "&Jauns"},
                                                                 {"btGrafLabot", "&Labot"},
                                                                 {"btGrafDzest", "&Dzēst"},
                                                                 {"btGrafKopet", "&Kopēt"}};
        for (const auto& [v, t] : grafPogas)
            p->addWidget(klPoga(pas, v, QString::fromUtf8(t)));
        static_cast<QVBoxLayout*>(pas->layout())->addLayout(p);
        // Key of the schedule under the cursor, or 0 when the list is closed or empty. The callers
        // must stop at 0, because atvertGrafiku(0) is the call for a new schedule.
        auto tekosais = [] {
            db::DataSet& g = n_klientDati->N_KLPASGRAF;
            return g.active() && !g.isEmpty() ? g.field(u"ISN").asInt() : 0;
        };
        connect(findChild<QPushButton*>(QStringLiteral("btGrafJauns")), &QPushButton::clicked, this,
                [this] { atvertGrafiku(0); });
        connect(findChild<QPushButton*>(QStringLiteral("btGrafLabot")), &QPushButton::clicked, this,
                [this, tekosais] {
                    if (const int k = tekosais()) atvertGrafiku(k);
                });
        connect(findChild<QPushButton*>(QStringLiteral("btGrafKopet")), &QPushButton::clicked, this,
                [this, tekosais] {
                    // The copy passes the key negated: schedule 57 is opened as -57, which keeps
                    // it apart from editing 57 and from a new one, 0.
                    if (const int k = tekosais()) atvertGrafiku(-k);
                });
        connect(findChild<QPushButton*>(QStringLiteral("btGrafDzest")), &QPushButton::clicked, this,
                [this] { btDeletePasutClick(); });
        // The data module hands over the departments and units here for the two side lists. Both
        // are cleared first, so the names of one schedule do not mix with those of another. The
        // function captures this, which holds because the destructor deletes the module while the
        // card still exists.
        n_klientDati->grafikaSarakstiMainiti = [this](const GrafikaSaraksti& s) {
            m_grafNodalas->clear();
            m_grafNodalas->addItems(s.nodalas);
            m_grafStrv->clear();
            m_grafStrv->addItems(s.strukturvienibas);
        };
    }
    pogas(pas, "btSavePasut", QStringLiteral("&Saglabāt"));

    strukturvLapa(lapa("tsStrukturv", QStringLiteral("Struktūrvienības")));

    QWidget* ftp = lauki(QStringLiteral("tsFTP"), klFtp(), lapa("tsFTP", "FTP datu apmaiņa"));
    pogas(ftp, "btSaveFTP", QStringLiteral("&Saglabāt"));

    QWidget* aut = lapa("tsAutoRekini", QStringLiteral("Automātiskie rēķini"));
    {
        grdAutoRekini = new ui::Grid(aut, QStringLiteral("grdAutoRekini"));
        std::vector<ui::ColumnSpec> kol = {{"PRECE", "Prece"},
                                           {"DAT_NO", "Datums No"},
                                           {"DAT_LIDZ", "Datums Līdz"},
                                           {"LIGNR", "Līguma Nr."}};
        const char* const menesi[] = {"Janv.", "Febr.", "Mar.",  "Apr.", "Maijs", "Jūn.",
                                      "Jūl.",  "Aug.",  "Sept.", "Okt.", "Nov.",  "Dec."};
        // Column names count from 1 while the array counts from 0: m = 0 gives Summa_1 headed
        // "Janv." and m = 11 gives Summa_12 headed "Dec.".
        for (int m = 0; m < 12; ++m)
            kol.push_back({QStringLiteral("Summa_%1").arg(m + 1), QString::fromUtf8(menesi[m])});
        kol.push_back({"ISN", "Isn"});
        grdAutoRekini->setColumns(kol);
        grdAutoRekini->bind(n_klientDati->O_AUTOREKINI);
        aut->layout()->addWidget(grdAutoRekini);
    }
    {
        auto* h = new QHBoxLayout;
        const std::pair<const char*, const char*> autoPogas[] = {{"btAutoJauns", "Jauns"},
                                                                 {"btAutoLabot", "Labot"},
                                                                 {"btAutoDzest", "Dzēst"},
                                                                 {"btSaskaitit", "Saskaitīt"}};
        for (const auto& [v, t] : autoPogas)
            h->addWidget(klPoga(aut, v, QString::fromUtf8(t)));
        auto* a = new QPushButton(QStringLiteral("&Aizvērt"), aut);
        connect(a, &QPushButton::clicked, this, [this] { reject(); });
        h->addWidget(a);
        static_cast<QVBoxLayout*>(aut->layout())->addLayout(h);
        // Stays hidden until btSaskaititClick() fills it, and is hidden again each time the tab is
        // opened, since its counts are then no longer fresh.
        auto* skaits = new QPlainTextEdit(aut);
        skaits->setObjectName(QStringLiteral("mmAutoSkaits"));
        skaits->setReadOnly(true);
        skaits->hide();
        aut->layout()->addWidget(skaits);
        connect(findChild<QPushButton*>(QStringLiteral("btAutoJauns")), &QPushButton::clicked, this,
                [this] { atvertAutoRekinu(0); });
        connect(findChild<QPushButton*>(QStringLiteral("btAutoLabot")), &QPushButton::clicked, this, [this] {
            db::DataSet& a = n_klientDati->O_AUTOREKINI;
            // The check for an empty list matters beyond the missing row: a key of 0 would open
            // the editor for a new record instead.
            if (a.active() && !a.isEmpty()) atvertAutoRekinu(a.field(u"ISN").asInt());
        });
        connect(findChild<QPushButton*>(QStringLiteral("btAutoDzest")), &QPushButton::clicked, this,
                [this] { btDzestRekClick(); });
        connect(findChild<QPushButton*>(QStringLiteral("btSaskaitit")), &QPushButton::clicked, this,
                [this] { btSaskaititClick(); });
    }

    specCenuLapa(lapa("tsSpecCenas", QStringLiteral("Speciālās cenas")));

    QWidget* izr = lauki(QStringLiteral("tsIzrPavIzskats"), klIzrIzskats(),
                         lapa("tsIzrPavIzskats", "Izrakstāmās pavadzīmes izskats"));
    pogas(izr, "btIzrPavIzskatsSave", QStringLiteral("&Saglabāt"));

    QWidget* p2 = lauki(QStringLiteral("tsPapildus2"), klPapildus2(), lapa("tsPapildus2", "Papildus dati 2"));
    {
        auto* g = new QVBoxLayout;
        g->addWidget(new QLabel(QStringLiteral("Papildus tirdzniecības vietas adreses"), p2));
        m_adreses = new QListWidget(p2);
        m_adreses->setObjectName(QStringLiteral("lbAdreses"));
        m_adrese = new QLineEdit(p2);
        m_adrese->setObjectName(QStringLiteral("edAdrese"));
        // A click copies the address into the line edit, so labotAdresi() can write the corrected
        // text back over the line still selected. These buttons change only the list on screen;
        // btSaveClick() puts the lines into ADRESELIST.
        connect(m_adreses, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* it) { m_adrese->setText(it->text()); });
        auto* h = new QHBoxLayout;
        auto* pv = klPoga(p2, "btPievienotAdresi", QStringLiteral("Pievienot"));
        auto* lb = klPoga(p2, "btLabotAdresi", QStringLiteral("Labot"));
        auto* dz = klPoga(p2, "btDzestAdresi", QStringLiteral("Dzēst"));
        connect(pv, &QPushButton::clicked, this, [this] { pievienotAdresi(); });
        connect(lb, &QPushButton::clicked, this, [this] { labotAdresi(); });
        connect(dz, &QPushButton::clicked, this, [this] { dzestAdresi(); });
        h->addWidget(pv);
        h->addWidget(lb);
        h->addWidget(dz);
        g->addWidget(m_adreses);
        g->addWidget(m_adrese);
        g->addLayout(h);
        static_cast<QVBoxLayout*>(p2->layout())->addLayout(g);
    }
    pogas(p2, "btSavePapild2", QStringLiteral("&Saglabāt"));

    // Pages with data of their own load it when they are opened and not with the card, so each
    // visit shows the state of that moment. A new page with its own list needs a branch here.
    connect(pcKlients, &QTabWidget::currentChanged, this, [this, p2, ftp, aut, pas](int) {
        db::DataSet& ds = n_klientDati->EditN_KLIENT;
        // Without an open client row there is no key to load the pages for.
        if (!ds.active()) return;
        if (pcKlients->currentWidget() == pas) atvertGrafikus(0);
        if (pcKlients->currentWidget() == findChild<QWidget*>(QStringLiteral("tsStrukturv")))
            IeladetStrukturvKoku();
        if (pcKlients->currentWidget() == findChild<QWidget*>(QStringLiteral("tsSpecCenas")))
            tabSpecCenasShow();
        if (pcKlients->currentWidget() == p2) {
            // The order counts here: the headings are loaded and the posting lists opened first,
            // and only then are the combo boxes linked to them. The key test picks out the 'g'
            // entries, which are keyed by TIPS or PAMATS; lookups keyed by ISN keep the link made
            // in piesaistitSarakstus().
            IeladetPapildDatuNosaukumus(n_klientDati->savienojums(), ds);
            n_klientDati->AtvertGramatosanasSarakstus();
            for (Uzmekle& u : m_uzmekles)
                if (u.atslega != QLatin1String("ISN")) piesaistit(u);
        }
        if (pcKlients->currentWidget() == aut) {
            atvertAutoRekinus();
            // Puts back the plain caption, because btSaskaititClick() replaces it with the total
            // and that total may belong to an earlier visit or client.
            findChild<QPushButton*>(QStringLiteral("btSaskaitit"))
                ->setText(TranslateLine(QStringLiteral("n_klientEdit"), QStringLiteral("btSaskaitit"),
                                        QStringLiteral("Saskaitīt")));
            findChild<QPlainTextEdit*>(QStringLiteral("mmAutoSkaits"))->hide();
        }
        // The row may hold a different format from the one the controls were last set for, so the
        // rules are applied again as the page opens.
        if (pcKlients->currentWidget() == ftp) ftpNoteikumi();
    });

    // the code keeps only what stands before "=", the mobile numbers lose blanks and line feeds
    if (auto* kods = findChild<QLineEdit*>(QStringLiteral("edIDKODS")))
        connect(kods, &QLineEdit::editingFinished, this, [kods] {
            db::DataSet& ds = n_klientDati->EditN_KLIENT;
            const QString t = kods->text();
            // Only the part before the first "=" is kept: "A12=Veikals" becomes "A12". Outside
            // edit state nothing is written, so simply leaving the field does not change the row.
            if (ds.editing() && t.contains(QLatin1Char('=')))
                ds.field(u"IDKODS").setValue(t.left(t.indexOf(QLatin1Char('='))));
        });
    if (auto* mob = findChild<QLineEdit*>(QStringLiteral("edMOBTELEFONS")))
        connect(mob, &QLineEdit::editingFinished, this, [mob] {
            db::DataSet& ds = n_klientDati->EditN_KLIENT;
            if (ds.editing()) ds.field(u"MOBTELEFONS").setValue(TirtMobiloTelefonu(mob->text()));
        });
    // Runs once all the controls exist, so that the translation can reach each of them.
    TranslateForm(this);
    try {
        reg::RegKey r;
        // Size and place are two separate pairs, and each is used only when both its values are
        // there. At the first start, or with half a pair, the form keeps what it has.
        if (r.openKey(klIzmeraAtslega, false) && r.valueExists(QStringLiteral("Width")) &&
            r.valueExists(QStringLiteral("Height")))
            resize(r.readInteger(QStringLiteral("Width")), r.readInteger(QStringLiteral("Height")));
        // the place the clerk left it, kept beside the size
        if (r.openKey(klIzmeraAtslega, false) && r.valueExists(QStringLiteral("Left")) &&
            r.valueExists(QStringLiteral("Top")))
            move(r.readInteger(QStringLiteral("Left")), r.readInteger(QStringLiteral("Top")));
    } catch (const reg::Error&) {
        // the designed size stays
    }
    // Comes after setColumns(), since a saved grid layout needs columns to apply to. The
    // destructor stores it again with SaglabatGridSetup().
    IeladetGridSetup(grdAutoRekini);
}

// Stores the window's size and place and the grid's layout, then releases the data module.
// Registry errors are caught here because an exception leaving a destructor would end the program.
Tn_klientEdit::~Tn_klientEdit() {
    try {
        reg::RegKey r;
        if (r.openKey(klIzmeraAtslega, true)) {
            r.writeInteger(QStringLiteral("Height"), height());
            r.writeInteger(QStringLiteral("Width"), width());
            r.writeInteger(QStringLiteral("Left"), pos().x());
            r.writeInteger(QStringLiteral("Top"), pos().y());
        }
    } catch (const reg::Error&) {
        // a size that cannot be kept is not worth a message at exit
    }
    // Done before the module is deleted, while the grid's data set still exists.
    SaglabatGridSetup(grdAutoRekini);
    // the data module lives with the card: a card made later may work on another connection
    delete n_klientDati;
    // The constructor makes a new module only when this pointer is null, so without the reset the
    // next card would bind to freed memory.
    n_klientDati = nullptr;
}

// Turns one field table into a scrolled form inside lapa and returns lapa. Branches ending in
// break leave their control in w for the common addRow at the end of the loop; those ending in
// continue have already added a row of their own. Lookups and radio groups are only registered
// here, in m_uzmekles and m_radio, and get their values when the client is shown.
QWidget* Tn_klientEdit::lauki(const QString& vards, const std::vector<KlLauks>& saraksts, QWidget* lapa) {
    auto* sa = new QScrollArea(lapa);
    // The suffix keeps the scroll area apart from the page of the same name. paradit() uses names
    // such as tsFTPRullis to lock the fields without touching the buttons below them.
    sa->setObjectName(vards + QStringLiteral("Rullis"));
    sa->setWidgetResizable(true);
    auto* iekss = new QWidget;
    auto* fl = new QFormLayout(iekss);
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    for (const KlLauks& l : saraksts) {
        const QString kol = QLatin1String(l.kolonna);
        const QString virs = QString::fromUtf8(l.virsraksts);
        QWidget* w = nullptr;
        switch (l.veids) {
        case 'c': {
            auto* c = new QCheckBox(virs, iekss);
            c->setObjectName(QStringLiteral("chk") + kol);
            ui::FieldLink::bind(c, ds, kol);
            // A single argument lets the box take the full width, as its caption is already part
            // of it.
            fl->addRow(c);
            continue;
        }
        case 'm':
            w = new QPlainTextEdit(iekss);
            w->setObjectName(QStringLiteral("mm") + kol);
            ui::FieldLink::bind(w, ds, kol);
            break;
        case 'r':
            // A label takes no typing, so the column can be seen but not changed.
            w = new QLabel(iekss);
            w->setObjectName(QStringLiteral("lb") + kol);
            ui::FieldLink::bind(w, ds, kol);
            break;
        case 'g': {
            auto* k = new QComboBox(iekss);
            k->setObjectName(QStringLiteral("cb") + kol);
            // The same column is given as key and as text, so what the clerk sees in the list is
            // also what is stored in the client's row.
            m_uzmekles.push_back(
                {k, kol, klSaraksts(l.vienumi.value(0)), l.vienumi.value(1), nullptr, l.vienumi.value(1)});
            w = k;
            break;
        }
        case 'l': {
            auto* k = new QComboBox(iekss);
            k->setObjectName(QStringLiteral("cb") + kol);
            // Only registered for now: piesaistit() makes the link after the list has been opened.
            // Payment kinds show their NOSAUKUMS column, the other lists GNOS.
            m_uzmekles.push_back({k, kol, klSaraksts(l.vienumi.value(0)),
                                  l.vienumi.value(0) == QLatin1String("ApmaksVeidiSQL")
                                      ? QStringLiteral("NOSAUKUMS")
                                      : "GNOS"});
            auto* h = new QHBoxLayout;
            h->addWidget(k, 1);
            auto* notirit = new QPushButton(QStringLiteral("X"), iekss);
            notirit->setObjectName(QStringLiteral("btNotirit") + kol);
            // "none" is key 1, for the department of the exchange 0
            const int nav = kol == QLatin1String("FTP_ISNODALA") ? 0 : 1;
            // The lambda copies the column name and the "none" key, as the loop variables are gone
            // by the time of the click. The row is put into edit state first, because the button
            // may be the first thing the clerk touches.
            connect(notirit, &QPushButton::clicked, this, [kol, nav] {
                db::DataSet& d = n_klientDati->EditN_KLIENT;
                if (!d.active()) return;
                if (!d.editing()) d.edit();
                d.field(kol).setValue(nav);
            });
            h->addWidget(notirit);
            fl->addRow(virs, h);
            continue;
        }
        case 'v': {
            auto* k = new QComboBox(iekss);
            k->setObjectName(QStringLiteral("cb") + kol);
            std::vector<std::pair<db::Value, QString>> v;
            // These two columns store the text itself and the other drop-downs a number, so "7"
            // becomes 7. A new text list must be named here, or toInt() would turn each of its
            // entries into 0.
            const bool teksts = kol == QLatin1String("VALODA") || kol == QLatin1String("ZVANA_LAIKS");
            for (const QString& s : l.vienumi)
                v.emplace_back(teksts ? db::Value(s) : db::Value(s.toInt()), s);
            ui::FieldLink::bindLookup(k, ds, kol, v);
            w = k;
            break;
        }
        case 'R': {
            // Radio groups do not use FieldLink. The row reaches the group through
            // radioNoRindas(), and a click goes back through the handler below, which adds the
            // base: the second item of BANKNR, index 1 with base 1, is stored as 2. Code that
            // changes such a column directly must call radioNoRindas() afterwards.
            auto* g = new ui::RadioGroup(iekss, QStringLiteral("rg") + kol, virs, l.vienumi);
            const int bazes = l.bazes;
            m_radio.push_back({g, kol, bazes});
            g->clicked = [this, kol, bazes](int i) {
                db::DataSet& d = n_klientDati->EditN_KLIENT;
                if (!d.active()) return;
                if (!d.editing()) d.edit();
                d.field(kol).setValue(i + bazes);
                // The chosen exchange format decides which controls of the page can be used, so
                // they are brought into line at once.
                if (kol == QLatin1String("FTP_TIPS")) ftpNoteikumi();
            };
            fl->addRow(g);
            continue;
        }
        default: {
            auto* e = new QLineEdit(iekss);
            e->setObjectName(QStringLiteral("ed") + kol);
            if (l.veids == 'p') e->setEchoMode(QLineEdit::Password);
            // The completer starts with an empty model owned by the edit. paradit() fills it with
            // the values already used by other clients.
            if (kol == QLatin1String("PILSETA") || kol == QLatin1String("STATUS"))
                e->setCompleter(new QCompleter(new QStringListModel(e), e));
            if (kol == QLatin1String("FTP_USERPASW")) {
                // kept under the installation's key: the field shows and takes the plain password, of
                // the length whose protected form the column has room for
                m_ftpParole = e;
                e->setMaxLength(100);
                // textEdited is sent for typing only and not for setText() or clear(), so showing
                // the password or emptying the field in paradit() never writes to the row.
                connect(e, &QLineEdit::textEdited, this,
                        [](const QString& t) { n_klientDati->IestatitFtpParoli(t); });
            } else {
                ui::FieldLink::bind(e, ds, kol);
            }
            w = e;
        }
        }
        fl->addRow(virs, w);
    }
    // From here on the scroll area owns the inner widget with all its rows.
    sa->setWidget(iekss);
    lapa->layout()->addWidget(sa);
    return lapa;
}

void Tn_klientEdit::created() {
    UzstaditFontu(this);
}

// Each show loads the client anew, so a card used again never shows the previous one. The caller
// chooses the client beforehand, in KlientaISN or through the preset key.
void Tn_klientEdit::showEvent(QShowEvent* e) {
    // a window of another kind hands the client to show as the preset key, used once
    if (const int k = property(PickedKeyProperty).toInt(); k > 0) {
        KlientaISN = k;
        // Cleared after use; otherwise the next show would go back to this client even though the
        // caller had set another KlientaISN.
        setProperty(PickedKeyProperty, 0);
    }
    ui::Form::showEvent(e);
    paradit();
}

// Opens the lists, or rereads them if they are already open, so that entries added meanwhile can
// be chosen. It then links each combo box again. Entries whose list name was not recognised have
// no data set and are skipped.
void Tn_klientEdit::piesaistitSarakstus() {
    for (Uzmekle& u : m_uzmekles) {
        if (!u.saraksts) continue;
        if (!u.saraksts->active()) {
            u.saraksts->open();
        } else {
            u.saraksts->refresh();
        }
        piesaistit(u);
    }
}

// Replaces the link between a combo box and its column. The old link goes first, so that two never
// drive the same box; deleting a null pointer is harmless the first time. u.saraksts is
// dereferenced and must not be null.
void Tn_klientEdit::piesaistit(Uzmekle& u) {
    delete u.saite;
    u.saite = ui::FieldLink::bindLookup(u.kaste, n_klientDati->EditN_KLIENT, u.kolonna, *u.saraksts,
                                        u.atslega, u.teksts);
}

// Brings the whole card into line with the client in KlientaISN. The row is opened before the
// lists, radio groups and rights that depend on it, and the snapshot is taken last, so that
// nothing done here counts as the clerk's change. As the card is used again, each state set here
// has to be set in both directions, not only switched on.
void Tn_klientEdit::paradit() {
    Tn_klientDati& d = *n_klientDati;
    db::DataSet& ds = d.EditN_KLIENT;
    pcKlients->setCurrentIndex(0);
    auto* gnos = findChild<QLineEdit*>(QStringLiteral("edGNOS"));
    if (gnos) IekrasotObligatos(Sesija.ObligatoLaukuKrasa, {gnos});
    // A column name cannot be a query parameter, so it is put into the text of the statement,
    // which is possible because it comes from this fixed pair. The result feeds the completers
    // made in lauki().
    for (const char* k : {"PILSETA", "STATUS"}) {
        QStringList vertibas;
        db::Query q(d.savienojums(),
                    QStringLiteral("SELECT DISTINCT %1 FROM N_KLIENT ORDER BY 1").arg(QLatin1String(k)));
        for (q.open(); !q.eof(); q.next())
            vertibas << q.field(0).asString();
        if (auto* e = findChild<QLineEdit*>(QStringLiteral("ed") + QLatin1String(k)))
            if (auto* m = qobject_cast<QStringListModel*>(e->completer()->model()))
                m->setStringList(vertibas);
    }
    // From here on ds holds the client; the code below reads its fields and its state.
    d.AtvertKlientu(KlientaISN);
    if (m_ftpParole) {
        // a key that cannot read the password leaves the field empty and closed, so no save writes
        // over the password kept under it; the clerk is told which file is wrong and what to do
        try {
            m_ftpParole->setText(d.FtpParole());
            m_ftpParole->setEnabled(true);
        } catch (const core::Error& e) {
            m_ftpParole->clear();
            m_ftpParole->setEnabled(false);
            ui::msg().show(e.message(), QString(), ui::Icon::Error);
        }
    }
    // Needs the open row, since the combo boxes are linked to its columns, while the radio groups
    // have no link and are set by hand right after.
    piesaistitSarakstus();
    radioNoRindas();
    if (gnos) gnos->setFocus();

    // Special prices are offered only for a client already stored and not marked as a supplier.
    // This call can show the tab again as well as hide it; the check of the right further down can
    // only hide it, so both conditions must hold.
    const bool jauns = ds.state() == db::DataSet::State::Insert;
    pcKlients->setTabVisible(pcKlients->indexOf(findChild<QWidget*>(QStringLiteral("tsSpecCenas"))),
                             !jauns && ds.field(u"PIEGADAT").asString() != QLatin1String("T"));

    // Rights are asked for at each show and kept for the rest of this method. btSaveClick() checks
    // again by itself and does not depend on which buttons are grey.
    TiesibasLabot = IrTiesibas(Sesija, QStringLiteral("01"), 1);
    TiesibasJauns = IrTiesibas(Sesija, QStringLiteral("01"), 2);
    TiesibasPapildDati = IrTiesibas(Sesija, QStringLiteral("56"), 1);
    TiesibasPapildDati2 = IrTiesibas(Sesija, QStringLiteral("71"), 1);
    TiesibasLigumaDatumi = IrTiesibas(Sesija, QStringLiteral("59"), 1);
    // the special prices' commands are grey as the card opens, before their tab is shown
    specCenuKomandas();

    // A name that is not found is passed over, so the lists of buttons below may be applied
    // without a check at each call.
    auto iesl = [this](const char* poga, bool jaa) {
        if (auto* b = findChild<QPushButton*>(QString::fromLatin1(poga))) b->setEnabled(jaa);
    };
    for (const char* b :
         {"btSavePasut", "btSaveFTP", "btIzrPavIzskatsSave", "btAutoJauns", "btAutoLabot", "btAutoDzest"})
        iesl(b, TiesibasLabot);
    // the copy writes the users of every client of the group
    if (auto* a = findChild<QAction*>(QStringLiteral("miKopetLietotajus"))) a->setEnabled(TiesibasLabot);
    // The right to add clients is enough only while the client is new. With KlientaISN 120 and
    // only TiesibasJauns the result is false; with KlientaISN 0 it is true.
    const bool saglabat = TiesibasLabot || (TiesibasJauns && KlientaISN <= 0);
    iesl("btSave", saglabat);
    // the fields that no save of this user's could keep take no typing: the card's own with its save,
    // the orders', exchange and waybill-look pages with theirs
    for (const auto& [rullis, var] : {std::pair{"tsRekvizitiRullis", saglabat},
                                      {"tsPasutijumiRullis", TiesibasLabot},
                                      {"tsFTPRullis", TiesibasLabot},
                                      {"tsIzrPavIzskatsRullis", TiesibasLabot}})
        if (auto* r = findChild<QWidget*>(QString::fromLatin1(rullis))) {
            // The X buttons write the "none" key into the row by themselves, so making the fields
            // read only would not stop them and they are disabled separately.
            TikaiSkatit(r, !var);
            for (QPushButton* b : r->findChildren<QPushButton*>())
                if (b->objectName().startsWith(QLatin1String("btNotirit"))) b->setEnabled(var);
        }
    // The colour boxes stand below the scroll area, so the lock above does not cover them.
    for (QWidget* k : {static_cast<QWidget*>(m_krasa), static_cast<QWidget*>(m_krasaIep)})
        if (k) k->setEnabled(saglabat);
    // Schedules are stored under the client's key, so a client not yet saved cannot have any and
    // the buttons stay grey whatever the rights are.
    for (const char* b : {"btGrafJauns", "btGrafKopet", "btGrafLabot", "btGrafDzest"})
        iesl(b, TiesibasLabot && KlientaISN > 0);
    iesl("btPapildusDatiSave", true);
    iesl("btSavePapild2", true);
    // A disabled parent keeps its children disabled in Qt. The contract dates below can therefore
    // be edited only when both this page's right and their own are given.
    findChild<QWidget*>(QStringLiteral("tsPapildusDatiRullis"))->setEnabled(TiesibasPapildDati);
    findChild<QWidget*>(QStringLiteral("tsPapildus2Rullis"))->setEnabled(TiesibasPapildDati2);
    for (const char* k : {"edLIGNO", "edLIGLIDZ"})
        findChild<QWidget*>(QString::fromLatin1(k))->setEnabled(TiesibasLigumaDatumi);
    // Can only hide. A tab already hidden for another reason, as the special prices may be, is not
    // brought back by having the right.
    auto redzama = [this](const char* lapa, bool jaa) {
        const int i = pcKlients->indexOf(findChild<QWidget*>(QString::fromLatin1(lapa)));
        if (!jaa) pcKlients->setTabVisible(i, false);
    };
    redzama("tsPapildusDati", IrTiesibas(Sesija, QStringLiteral("56"), 0));
    redzama("tsSpecCenas", IrTiesibas(Sesija, QStringLiteral("57"), 0));
    redzama("tsPapildus2", TiesibasPapildDati2);
    redzama("tsStrukturv", IrTiesibas(Sesija, QStringLiteral("72"), 0));
    // As the card is used again, a tab hidden at an earlier show has to be brought back when the
    // right is there. tsSpecCenas is missing from these blocks because its visibility was already
    // set above from the client's data.
    if (IrTiesibas(Sesija, QStringLiteral("56"), 0))
        pcKlients->setTabVisible(pcKlients->indexOf(findChild<QWidget*>(QStringLiteral("tsPapildusDati"))),
                                 true);
    if (TiesibasPapildDati2)
        pcKlients->setTabVisible(pcKlients->indexOf(findChild<QWidget*>(QStringLiteral("tsPapildus2"))),
                                 true);
    if (IrTiesibas(Sesija, QStringLiteral("72"), 0))
        pcKlients->setTabVisible(pcKlients->indexOf(findChild<QWidget*>(QStringLiteral("tsStrukturv"))),
                                 true);

    LiktKrasu(m_krasa, ds.field(u"COLOR").asInt());
    LiktKrasu(m_krasaIep, ds.field(u"COLOR_IEP_C").asInt());
    // Both are emptied first, since the list and the line edit may still hold the previous
    // client's addresses.
    m_adreses->clear();
    m_adrese->clear();
    m_adreses->addItems(AdresuRindas(ds.field(u"ADRESELIST").asString()));
    // The agent as loaded, kept so that btSaveClick() can pass it to Saglabat() beside the row,
    // which may by then hold another one.
    m_agents = ds.field(u"ISKLAGENTS").asInt();
    findChild<QPushButton*>(QStringLiteral("btKlientaAtlikums"))
        ->setText(TranslateLine(objectName(), QStringLiteral("btKlientaAtlikums"),
                                QStringLiteral("Klienta atlikums")));
    // red while the client has price numbers per department
    if (auto* b = findChild<QPushButton*>(QStringLiteral("btNodalasCenas"))) {
        // The colour is set in both cases, because otherwise red would stay on the button when the
        // next client has no such prices.
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, ds.field(u"NODALAS_CENAS").asString().isEmpty()
                                             ? palette().color(QPalette::WindowText)
                                             : QColor(Qt::red));
        b->setPalette(p);
    }
    findChild<QPushButton*>(QStringLiteral("btVarAtgriezt"))
        ->setEnabled(ds.field(u"ATGR_BLOK").asString() == QLatin1String("T"));
    IeladetStrukturvKoku();
    // An earlier show may have ended with a save. If the flag stayed true, closing() would let new
    // changes go without a question.
    m_pienemts = false;
    // One value per field in field order; irNesaglabats() compares by the same index. This has to
    // stay the last step, after everything above that may touch the row.
    m_paraditais.clear();
    for (int i = 0; i < ds.fieldCount(); ++i)
        m_paraditais.push_back(ds.field(i).value());
}

// Compares values and does not rely on edit state alone, so a field changed and then typed back
// counts as unchanged. When the row is not in edit state, or the snapshot does not have as many
// values as the row has fields, the answer is false.
bool Tn_klientEdit::irNesaglabats() {
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    if (!ds.editing() || int(m_paraditais.size()) != ds.fieldCount()) return false;
    for (int i = 0; i < ds.fieldCount(); ++i)
        if (!db::sameStoredValue(m_paraditais[size_t(i)], ds.field(i).value())) return true;
    return false;
}

// The flag is set before the base class goes on with closing, so that closing() can tell a saved
// card from an abandoned one.
void Tn_klientEdit::done(int r) {
    m_pienemts = r == Accepted;
    ui::Form::done(r);
}

// Returns true when the window may close. An accepted or unchanged card closes without a question.
// Otherwise Cancel keeps it open, Yes starts the save and returns false, because the save closes
// the card by itself, and the remaining answer drops the changes.
bool Tn_klientEdit::closing() {
    if (m_pienemts || !irNesaglabats()) return true;
    const ui::Btn b =
        ui::askSaveOnClose(VarMainitKlientaKarti(Sesija.LietotajaDati()),
                           TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("closingQ1"),
                                         QStringLiteral("Klienta dati nav saglabāti. Saglabāt tos?")),
                           windowTitle());
    if (b == ui::Cancel) return false;
    if (b == ui::Yes) {
        // a save that went through has closed the card itself; one that was refused keeps it open
        btSaveClick();
        return false;
    }
    // Throws away the pending edits of the row, so they are not left in the data set that the next
    // show uses.
    n_klientDati->EditN_KLIENT.cancelPending();
    return true;
}

// Lets the user list in the given column be edited in a picker. The picker is kept between calls,
// so its list is set from the row each time. If it comes back unchanged, the row is left out of
// edit state.
void Tn_klientEdit::lietotajuAtlase(const QString& kolonna) {
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    TLietotajuAtlasePieKlienta* d = ui::getOrCreate(m_lietotajuAtlase, this);
    d->LietotajuSaraksts = ds.field(kolonna).asString();
    d->showModal(this);
    if (d->LietotajuSaraksts == ds.field(kolonna).asString()) return;
    if (!ds.editing()) ds.edit();
    ds.field(kolonna).setValue(d->LietotajuSaraksts);
}

// The reverse of the click handler in lauki(): the index is the stored value minus the base, so
// ATLGRUPA 3 with base 1 selects index 2. An empty column gives -1, no item selected, which keeps
// "never chosen" apart from the first item.
void Tn_klientEdit::radioNoRindas() {
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    for (const Radio& r : m_radio)
        r.grupa->setItemIndex(ds.field(r.kolonna).isNull() ? -1 : ds.field(r.kolonna).asInt() - r.bazes);
}

// Settings that apply to formats 3 to 5 only. Format 5 enables all five controls, 4 enables them
// except cbFTP_ARTIKULS2, and 0 or 6 greys them all. The controls are found by name and used
// without a null check, so these columns must stay in klFtp().
void Tn_klientEdit::ftpNoteikumi() {
    const int f = n_klientDati->EditN_KLIENT.field(u"FTP_TIPS").asInt();
    const bool edi = f >= 3 && f <= 5;
    for (const char* k : {"chkFTP_BEZIEP_C", "chkFTP_DATI_IEP_C", "cbEDISOFT_ARTIK_NR", "cbFTP_ARTIKULS3"})
        findChild<QWidget*>(QString::fromLatin1(k))->setEnabled(edi);
    findChild<QWidget*>(QStringLiteral("cbFTP_ARTIKULS2"))->setEnabled(edi && f != 4);
}

void Tn_klientEdit::pievienotAdresi() {
    if (m_adrese->text().isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klientEdit"), QStringLiteral("btPievienotAdresiClick"),
                                     QStringLiteral("Nav ievadīta adrese !!!")));
        m_adrese->setFocus();
        return;
    }
    // Goes to the end of the list on screen only and reaches the row with the next save. Emptying
    // the field makes it ready for another address.
    m_adreses->addItem(m_adrese->text());
    m_adrese->clear();
}

// Writes the text over the selected line of the list. It uses the same message as
// pievienotAdresi() for an empty field.
void Tn_klientEdit::labotAdresi() {
    if (m_adrese->text().isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klientEdit"), QStringLiteral("btPievienotAdresiClick"),
                                     QStringLiteral("Nav ievadīta adrese !!!")));
        m_adrese->setFocus();
        return;
    }
    // without a selected line there is nothing to replace
    if (QListWidgetItem* it = m_adreses->currentItem()) it->setText(m_adrese->text());
}

void Tn_klientEdit::dzestAdresi() {
    QListWidgetItem* it = m_adreses->currentItem();
    if (!it || it->text().isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                                     QStringLiteral("Nav datu, ko dzēst !!!")));
        return;
    }
    // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is needed.
    delete it;
}

// The one way the card is saved, from the page buttons as well as from the question in closing().
// It copies the addresses and colours into the row, lets the data module store it, and closes the
// card only on success. After a refusal or an error the card stays open with what was typed.
void Tn_klientEdit::btSaveClick() {
    // the button is grey without the right; no other way in (Enter, a question) may save either
    if (!VarMainitKlientaKarti(Sesija.LietotajaDati())) return;
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    if (!ds.editing()) ds.edit();
    QStringList rindas;
    for (int i = 0; i < m_adreses->count(); ++i)
        rindas << m_adreses->item(i)->text();
    try {
        // what the card shows as it was read is left as stored (an empty colour stays empty, an
        // address list as its own text), so a card saved untouched writes nothing
        const QString adreses = AdresuTeksts(rindas);
        // Both sides go through AdresuTeksts(), so a stored list that differs only in how it is
        // written is not taken for a change and keeps its own text.
        if (adreses != AdresuTeksts(AdresuRindas(ds.field(u"ADRESELIST").asString())))
            ds.field(u"ADRESELIST").setValue(adreses);
        // The comparison uses the same number that paradit() gave to the colour box, so a colour
        // nobody touched is not written.
        for (const auto& [kolonna, krasa] :
             {std::pair{u"COLOR", m_krasa}, std::pair{u"COLOR_IEP_C", m_krasaIep}})
            if (krasa->currentData().toInt() != ds.field(kolonna).asInt())
                ds.field(kolonna).setValue(krasa->currentData().toInt());
        // The save may need to ask something on the way. It gets the question as a function, so
        // the data module needs no windows of its own; the box has No as its default button.
        const KlientaSaglabasRezultats r = n_klientDati->Saglabat(
            Sesija.LietotajaDati(), KlientaISN, m_agents, [](const QString& jautajums) {
                return ui::msg().ask(jautajums, QString(), ui::Yes | ui::No, ui::No) == ui::Yes;
            });
        // A save can be declined without an exception. If there is a message it is shown, and the
        // card stays open in either case.
        if (!r.saglabats) {
            if (!r.zina.isEmpty()) ui::msg().show(r.zina);
            return;
        }
    } catch (const std::exception& e) {
        // a held firm's refusal of the opening balance is said as it is, the card kept as typed
        if (RaditAtteikumu(n_klientDati->savienojums(), e)) return;
        MyErrorHandle(Sesija, QStringLiteral("Tn_klientEdit::btSaveClick"),
                      TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("btSaveClickM1"),
                                    QStringLiteral("Saglabāt neizdevās !!!\n")) +
                          QString::fromUtf8(e.what()));
        return;
    }
    // Reached only after a successful save. It ends in done(Accepted), which sets m_pienemts, so
    // closing() does not ask about unsaved changes.
    accept();
}

// Edits the payer's details in the same EditN_KLIENT row as the card. That is why it has no save
// button: closing it leaves the changes in the row, to be stored or dropped with the card.
// n_klientDati must already exist, as the connection and the bindings come from it.
TMaksatajs::TMaksatajs(QWidget* owner)
    : ui::Form(owner, QStringLiteral("TMaksatajs")), m_bankas(n_klientDati->savienojums()) {
    m_bankas.setSelectSql(QStringLiteral("SELECT ISN, GNOS FROM N_BANKA ORDER BY GNOS"));
    setWindowTitle(QStringLiteral("Maksātāja dati (ja atšķirās)"));
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    auto* fl = new QFormLayout(this);
    const std::pair<const char*, const char*> lauki[] = {{"MAKSATAJS", "Maksātāja nosaukums"},
                                                         {"MAKSAT_REGNR", "Maksātāja reģ. nr. "},
                                                         {"MAKSAT_PVNKODS", "Maksātāja PVN kods "},
                                                         {"MAKSAT_KONTS", "Maksātāja bankas konts"},
                                                         {"MAKSAT_ADRESE", "Maksātāja juridiskā adrese"},
                                                         {"MAKSAT_ADRESE2", "Maksāt.Tirdzniec.v.adrese"}};
    for (const auto& [k, v] : lauki) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("ed") + QLatin1String(k));
        ui::FieldLink::bind(e, ds, QLatin1String(k));
        fl->addRow(QString::fromUtf8(v), e);
    }
    m_banka = new QComboBox(this);
    m_banka->setObjectName(QStringLiteral("cbMAKSAT_ISBANKA"));
    auto* notirit = new QPushButton(QStringLiteral("X"), this);
    notirit->setObjectName(QStringLiteral("btNotiritMAKSAT_ISBANKA"));
    connect(notirit, &QPushButton::clicked, this, [] {
        db::DataSet& d = n_klientDati->EditN_KLIENT;
        if (!d.editing()) d.edit();
        // Key 1 stands for "none" here, as it does for the bank and the other lookups of the card,
        // so the column gets a key instead of being emptied.
        d.field(u"MAKSAT_ISBANKA").setValue(1);
    });
    auto* h = new QHBoxLayout;
    h->addWidget(m_banka, 1);
    h->addWidget(notirit);
    fl->addRow(QStringLiteral("Maksātāja banka"), h);
    auto* aizv = new QPushButton(QStringLiteral("&Aizvērt"), this);
    // Accepting this window only closes it; nothing is written to the database here.
    connect(aizv, &QPushButton::clicked, this, [this] { accept(); });
    fl->addRow(aizv);
    TranslateForm(this);
    UzstaditFontu(this);
}

// The bank box has no link until the window is first shown, because the constructor only sets the
// query text.
void TMaksatajs::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    atvertBankas();
}

// The list is read again on activation too, so a bank entered in another window meanwhile can be
// chosen on return.
void TMaksatajs::activated() {
    atvertBankas();
}

void TMaksatajs::atvertBankas() {
    // its own bank list, read afresh each time
    m_bankas.close();
    m_bankas.open();
    // The link made for the previous reading is removed before a new one is attached, so the box
    // never has two links writing to MAKSAT_ISBANKA.
    delete m_bankasSaite;
    m_bankasSaite =
        ui::FieldLink::bindLookup(m_banka, n_klientDati->EditN_KLIENT, QStringLiteral("MAKSAT_ISBANKA"),
                                  m_bankas, QStringLiteral("ISN"), QStringLiteral("GNOS"));
}

// Gives other windows the card. The client must be set before it is shown, in KlientaISN or as the
// preset key, since showEvent() loads it at once.
Tn_klientEdit* CreateN_klientEdit(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(n_klientEdit, owner, dati);
}

// Copies the allowed users of the shown client to the clients of its group. Group and list are
// taken from the row as it stands on the card, so edits not yet saved are included. The database
// is changed right away, and leaving the card without saving does not take it back; hence the
// question with No as default.
void Tn_klientEdit::KopetLietotajusVisaiGrupai() {
    // the group's rows change at once, so the same right as the save is needed
    if (!IrTiesibas(Sesija, QStringLiteral("01"), 1)) {
        ui::msg().show(TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("KopetLietotajusNoTek1"),
                                     QStringLiteral("Nav tiesību labot klientus !!!")));
        return;
    }
    if (ui::msg().ask(TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("KopetLietotajusNoTekQ1"),
                                    QStringLiteral(
                                        "Vai tiešām vēlaties kopēt lietotājus no tekošā klienta pārējiem ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    try {
        // Lives to the end of the try block, so it is already gone when the catch branch shows its
        // message.
        const ui::Busy gaidi; // one statement
        KopetLietotajusGrupai(n_klientDati->savienojums(), Sesija.LietotajaDati(),
                              ds.field(u"ISKLGRUPA").asInt(), ds.field(u"ATLAUTIELIETOTAJI").asString());
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("Tn_klientEdit::KopetLietotajusVisaiGrupai"),
                      QString::fromUtf8(e.what()));
    }
}

// Builds the link from the row as shown on the card, unsaved edits included, and leaves opening it
// to the system.
void Tn_klientEdit::KlientuDatiUzEpastu() {
    proc::openLink(KlientaEpastaSaite(n_klientDati->EditN_KLIENT, core::now()));
}

// Takes client data from the clipboard text into the row. An empty answer means it worked;
// anything else is the message to show, and the controls are then left as they are.
void Tn_klientEdit::KlientuDatiNoClipboard() {
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    const QString zina = KlientsNoEpastaTeksta(ds, QGuiApplication::clipboard()->text());
    if (!zina.isEmpty()) {
        ui::msg().show(zina);
        return;
    }
    piesaistitSarakstus();
    // Radio groups are not linked to their columns, so they would still show the old choice after
    // the row was filled from the text.
    radioNoRindas();
}

// Rereads the client's order schedules and, when stavet is not 0, puts the cursor on that one. The
// parameter takes effect only on opening, hence the close first.
void Tn_klientEdit::atvertGrafikus(int stavet) {
    db::DataSet& g = n_klientDati->N_KLPASGRAF;
    g.close();
    g.setParam(QStringLiteral("ISKLIENT"), KlientaISN);
    g.open();
    if (stavet) g.locate(u"ISN", stavet);
    // With no schedule left there is no row whose departments and units could be shown, so the
    // names of the previous one are cleared by hand.
    if (g.isEmpty()) {
        m_grafNodalas->clear();
        m_grafStrv->clear();
    }
}

// Opens the schedule editor: 0 for a new schedule, a positive key to edit one, a negative key to
// copy one. If the editor cannot load, the list is reread and the window is not shown.
void Tn_klientEdit::atvertGrafiku(int grafikaISN) {
    Tn_klpasgrafEdit* e = ui::getOrCreate(m_grafiks, this, Sesija);
    e->GrafikaISN = grafikaISN;
    e->KlientaISN = KlientaISN;
    try {
        e->Atvert();
    } catch (const std::exception& x) {
        MyErrorHandle(Sesija, QStringLiteral("Tn_klientEdit::atvertGrafiku"), QString::fromUtf8(x.what()));
        atvertGrafikus(0);
        return;
    }
    e->showModal(this);
    // Takes the key from the editor and not from the argument, which for a new schedule is 0 and
    // for a copy is negative, so the cursor can go to the schedule the editor ended with.
    atvertGrafikus(e->GrafikaISN);
    grdN_KLPASGRAF->setFocus();
}

void Tn_klientEdit::btDeletePasutClick() {
    if (ui::msg().ask(TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("btDeletePasutClickQ1"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst ierakstu ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    db::DataSet& g = n_klientDati->N_KLPASGRAF;
    try {
        DzestGrafiku(n_klientDati->savienojums(), Sesija.LietotajaDati(),
                     g.active() && !g.isEmpty() ? g.field(u"ISN").asInt() : 0);
    } catch (const std::exception& e) {
        // A failed deletion is only reported. The list is reread below in both cases, so it shows
        // what the database really holds.
        ui::msg().show(TranslateLine(QStringLiteral("n_klientEdit"), QStringLiteral("btDeletePasutClick"),
                                     QStringLiteral("Dzēšana netiks izdarīta")) +
                       QLatin1Char(' ') + QString::fromUtf8(e.what()));
    }
    atvertGrafikus(0);
}

// The rows belong to the client whose ISN is in the open row. The data set is closed and opened
// again so that the new parameter value is used.
void Tn_klientEdit::atvertAutoRekinus() {
    db::DataSet& a = n_klientDati->O_AUTOREKINI;
    a.close();
    a.setParam(QStringLiteral("ISKLIENT"), n_klientDati->EditN_KLIENT.field(u"ISN").asInt64());
    a.open();
}

// Opens the editor for an automatic invoice, where 0 means a new one. The list is reread after the
// window closes, whatever its result was.
void Tn_klientEdit::atvertAutoRekinu(int ierakstaISN) {
    db::DataSet& a = n_klientDati->O_AUTOREKINI;
    TO_AUTOREKINI_Edit* e = ui::getOrCreate(m_autoRekins, this, Sesija);
    e->IerakstaISN = ierakstaISN;
    e->KlientaISN = n_klientDati->EditN_KLIENT.field(u"ISN").asInt();
    // Hands over the goods of the row under the cursor as the editor's starting value, or 0 when
    // the list is closed or empty.
    e->SakumaPrece = a.active() && !a.isEmpty() ? a.field(u"ISPRECE").asInt() : 0;
    try {
        e->Atvert();
    } catch (const std::exception& x) {
        MyErrorHandle(Sesija, QStringLiteral("Tn_klientEdit::atvertAutoRekinu"), QString::fromUtf8(x.what()));
        return;
    }
    e->showModal(this);
    atvertAutoRekinus();
}

void Tn_klientEdit::btDzestRekClick() {
    db::DataSet& a = n_klientDati->O_AUTOREKINI;
    if (!a.active() || a.isEmpty()) return;
    if (ui::msg().ask(TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("btDzestRekClickQ1"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst šo autorēķinu ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    try {
        DzestAutoRekinu(n_klientDati->savienojums(), Sesija.LietotajaDati(), a.field(u"ISN").asInt());
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("Tn_klientEdit::btDzestRekClick"), QString::fromUtf8(e.what()));
    }
    // Also runs after a failed deletion, so the grid shows the rows that are really there.
    atvertAutoRekinus();
}

// Counts the client's automatic invoices per contract. Each contract gets a line and the total
// goes on the button: counts of 3 and 2 give two lines and "Skaits=5". With none the text is empty
// and the button says "Skaits=0". The text stays until the tab is opened again.
void Tn_klientEdit::btSaskaititClick() {
    auto* mm = findChild<QPlainTextEdit*>(QStringLiteral("mmAutoSkaits"));
    int kopa = 0;
    QStringList rindas;
    for (const LigumaSkaits& s :
         AutoRekinuSkaits(n_klientDati->savienojums(), n_klientDati->EditN_KLIENT.field(u"ISN").asInt())) {
        rindas << s.ligums + QStringLiteral(" = ") + QString::number(s.skaits);
        kopa += s.skaits;
    }
    mm->setPlainText(rindas.join(QLatin1Char('\n')));
    findChild<QPushButton*>(QStringLiteral("btSaskaitit"))->setText(QStringLiteral("Skaits=%1").arg(kopa));
    mm->show();
}
