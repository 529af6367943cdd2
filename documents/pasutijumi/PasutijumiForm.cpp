/*
 * Runs the order register: a paged list of orders on one tab, the current order's lines on the
 * other, and the commands for both. MakeO_PAVADZSQL() opens the list from filter, page and sort
 * order, AtvertPasutijumaRindas() opens the lines, and scroll callbacks copy the current row into
 * the controls. A command comes on in two steps: wiring enters it in m_savienotas, then
 * IestatitPasutijumaPogas() and IestatitPrecuPogas() judge dataset state and rights. The
 * constructor builds and wires, created() and activated() complete the setup, and the destructor
 * saves settings and removes the callbacks.
 */
#include "documents/pasutijumi/PasutijumiForm.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/ObligatieLauki.h"
#include "documents/pasutijumi/MenedzeruEpasti.h"
#include "documents/pasutijumi/PasutKlients.h"
#include "documents/pasutijumi/PasutRindas.h"
#include "documents/pasutijumi/PasutijumuEksports.h"
#include "documents/pasutijumi/PasutijumuEquinox.h"
#include "documents/pasutijumi/PasutijumuSutisana.h"
#include "documents/pasutijumi/PrPiegadesApstiprinForm.h"
#include "documents/ramis/DokumentaLogs.h"
#include "platform/core/Clock.h"
#include "platform/proc/Proc.h"

#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/logi/VirsrakstuKartosana.h"
#include "common/numbering/Saraksti.h"
#include "common/numbering/Transports.h"
#include "common/output/DrukasSesija.h"
#include "documents/pasutijumi/LiveFBOrdersForm.h"
#include "documents/pasutijumi/NepasutitasZovadeForm.h"
#include "documents/pasutijumi/NesamaksatasPZForm.h"
#include "documents/pasutijumi/PasutEditListForm.h"
#include "documents/pasutijumi/PasutSertifForm.h"
#include "documents/pasutijumi/PasutijumiCitasZinasForm.h"
#include "documents/pasutijumi/PasutijumiFiltrsForm.h"
#include "documents/pasutijumi/PasutijumiMekletForm.h"
#include "documents/pasutijumi/PasutijumuSablons.h"
#include "documents/pasutijumi/PasutijumuStatussForm.h"
#include "documents/pasutijumi/SendSMSForm.h"
#include "platform/core/Error.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/RowKinds.h"
#include "sesija/Kludas.h"
#include "sesija/SesijasLogi.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include "settings/IestatijumuDialogi.h"
#include "settings/LietotajaIzvelne.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

// The one register window. GetPasutijumi() sets it and the destructor clears it, so a later
// request makes a new window.
TPasutijumi* Pasutijumi = nullptr;

namespace {

// The order list's pop-up menu.
const ui::Command pmSaraksts[] = {
    {"VeidotPZ", "Veidot pavadzīmi"},
    {"VeidotPZArDatumu", "Veidot pavadzīmi ar pasūtījuma datumu"},
    {"VeidotPZArTerminu", "Veidot pavadzīmi ar piegādes termiņa datumu"},
    {"VeidotPZArAtlasi", "Veidot pavadzīmi ar atlasi šim klientam"},
    {"VeidotPZParvIepCena", "Veidot pavadzīmi, ja pārvietošana, tad iepirkuma cena = 1. pārdošanas cena"},
    {"VeidotIzrGalvu", "Veidot izrakstīšanas pavadzīmes tikai galvu"},
    {nullptr, nullptr},
    {"PasPiegNoMin", "Pasūtījums piegādātājiem no minimuma"},
    {"PasPiegNoReal", "Pasūtījums piegādātājiem no realizācijas"},
    {"PasPiegNoRealPirc", "Pasūtījums piegādātājiem no realizācijas + pasūtījumi no pircējiem"},
    {"PasPiegNoTekosa", "Pasūtījums piegādātājam no tekošā pasūtījuma"},
    {"PasPiegValuta", "Pasūtījums piegādātājam ar valūtas izvēli no tekošā pasūtījuma"},
    {"PasPiegNoIezimetajiem", "Pasūtījums piegādātājiem (zovade klients) no iezīmētajiem"},
    {"PasPiegStatistika", "Pasūtījums piegādātājiem ar preču statistiku "},
    {"PasPiegSadalijums", "Pasūtījums piegādātājiem no iezīmētajiem ar sadalījumu pa tiem"},
    {"PasParvNoReal", "Pasūtījums pārvietošanai no realizācijas"},
    {"PasApstiprinasana", "Pasūtījumu apstiprināšana/pavadzīmju veidošana pircējiem"},
    {"JaunsNoIezimetajiem", "Veidot jaunu pasūtījumu no iezīmētajiem"},
    {"SadalitAgentiem", "Pasūtījumu sadalīšana aģentiem komplektēšanai"},
    {"NoDravex", "Paūtījumu saņemsana no DRAVEX"},
    {"NoFimkorXls", "Pasūtījumu saņemšana no Fimkor XLS faila"},
    {"NoVirselXls", "Pasūtījumu imports no Virsel XLS faila"},
    {"NoPemblorXlsx", "Pasūtījumu imports no Pemblor XLSX faila"},
    {nullptr, nullptr},
    {"LabotSaraksta", "Pasūtījumu labošana saraksta veidā"},
    {"LabotNodPieg", "Pasūtījumu labošana  nodaļu un piegādātāju griezumā"},
    {"IezimetVisus", "Iezīmēt visus pasūtījumus"},
    {nullptr, nullptr},
    {"ImportsCSV", "Pasūtījumu imports no CSV faila"},
    {"DatiNoFTP", "Datu saņemšana no FTP"},
    {nullptr, nullptr},
    {"EksportsDravex", "Pasūtījumu eksports uz DRAVEX/Telema/Edisoft"},
    {"KlientiVision", "Visu klientu sarakstu sūtīt uz VISION"},
    {"EksportsVision", "Pasūtījuma eksports uz VISION"},
};

// The lines grid's pop-up menu.
const ui::Command pmZovade[] = {
    {"AutoPasutijums2", "2. Automātiskais pasūtījums"},
    {"ApstiprinatVisu", "Apstiprināt visu pasūtījumu uzreiz"},
    {"AtceltApstiprinajumu", "Atcelt visam pasūtījumam apstiprinājumu"},
    {"AtceltAtkrauto", "Atcelt visam pasūtījumam atkrauto"},
    {nullptr, nullptr},
    {"DzestJaAtlikums", "Dzēst, ja atlikums > 0"},
    {"KorigetApstiprinato", "Koriģēt apstiprināto daudzumu ar tekošo atlikumu"},
    {nullptr, nullptr},
    {"IezimetVisasZovade", "Iezīmēt visas zovade pasūtījumā"},
    {"IezimetasAtmina", "Iezīmētās zovade ielikt atmiņā (citam pasūtījumam)"},
    {"IezimetasParvietot", "Iezīmētās zovade pārvietot uz tekošo pasūtījumu"},
    {"BrivasPlZimes", "Brīvās formas plauktu zīmes/uzlīmes ar pasūtījumā norādīto skaitu"},
    {nullptr, nullptr},
    {"IezimetasAtminaEtiketem", "Iezīmētās zovade ielikt atmiņā - etiķetēm/plauktu zīmēm"},
};

// The first text is the name by which veidotIzvelnes(), Komanda() and the button rules find the
// item, so renaming it here means renaming it there too. The third text, where given, is the
// keyboard shortcut, and a pair of nulls separates groups.
const ui::Command pmOperacijas[] = {
    {"JaunsArNodNr", "Jauns pasūtījums ar Nr no nodaļas ietādītā numura un nodaļas izvēli", "Ctrl+F6"},
    {nullptr, nullptr},
    {"Apvienot", "Apvienot iezīmētos pasūtījumus"},
    {"Parvietot", "Pārvietot iezīmētos pasūtījumus"},
    {nullptr, nullptr},
    {"Apmaksat", "Apmaksāt pasūtījumu", "Ctrl+A"},
    {"PZSalidzinasana", "Pasūtījumu un pavadzīmju salīdzināsana"},
    {"SummaraSalidzinasana", "Summārā (piegādātājam) pasūtījuma salīdzināšana"},
    {"PasutGrafiks", "Pasūtījumu grafiks"},
    {"DaudzumsKastes", "Daudzums ir kastēs", "Ctrl+K"},
    {"NonemtBlokesanu", "Noņemt pazīmi \"Pasūtījums bloķēts\""},
    {nullptr, nullptr},
    {"SMS", "SMS par pasūtījuma statusu"},
};

// Both items work on the client of the current order, and their handlers return at once when the
// list is closed or empty.
const ui::Command pmInfo[] = {
    {"NesamaksatasPZ", "Nesamaksātās pavadzīmes klientam"},
    {"NepasutitasZovade", "Nepasūtītās zovade"},
};

// RekinsEMail and RekinsWhatsapp are wired in veidotIzvelnes() only when a document sender has
// been set; without one the two get no handler there.
const ui::Command pmRekini[] = {
    {"RekinsEMail", "Rēķins ar \"elektroniskā dokumenta paziņojumu\" sūtīšana uz e-mail"},
    {"RekinsWhatsapp", "Rēķins ar \"elektroniskā dokumenta paziņojumu\" sūtīšana uz Whatsapp"},
    {"RekinsBezAtlaides", "Rēķins bez atlaides ailes"},
    {"RekinsJorvast", "Rēķins kā pasūtījums (Jorvast)"},
    {"RekinsWombar", "Rēķins kā pasūtījums (Wombar)"},
    {"AvansaWombar", "Avansa rēķins (Wombar)"},
    {"RekinsApstiprinatais", "Rēķins ar apstiprināto daudzumu"},
    {"RekinsApstiprinataisVisiem", "Rēķins ar apstiprināto daudzumu visiem iezīmētajiem pasūtījumiem"},
    {"RekinsBezVarda", "Rēķins bez vadītāja un grāmatveža vārda, uzvārda"},
    {"RekinsArAtlaidi", "Rēķins ar \"cena un summa ar atlaidi\""},
    {"RekinsNoNodalas", "Rēķins ar rekvizītiem no nodaļas"},
    {"RekinsYfrel", "Rēķins EUR un valūtā (Yfrel)"},
    {"RekinsDerigTerm2", "Rēķins ar derīguma termiņu 2"},
};

const ui::Command pmInvoice[] = {
    {"InvoiceAngliski", "Invoice - Angliski EUR"},
    {"InvoiceKaPasutijums", "Rēķins kā pasūtījums"},
};

const ui::Command pmPasutijumi[] = {
    {"PasAngliski", "Pasītījumu druka - Angliski"},
    {"PasAngliski2", "Pasītījumu druka - Angliski 2. forma"},
    {"PasCenaArPVN", "Pasūtījuma druka ar aili Cena ar PVN"},
    {"PasTilpums", "Pasūtījuma druka ar tilpumu un svaru"},
    {"PasRekLigums", "Pasūtījums-Rēķins-Līgums"},
    {"PasRekins", "Pasūtījums-Rēķins"},
    {"Pas12Artik", "Pasūtījuma druka ar 1. un 2. artikulu"},
    {"Pas12ArtikVeidi", "Pasūtījuma druka ar 1. un 2. artikulu, veidu skaits, skaits veidā"},
    {"PasLitraza", "Pasūtījuma druka ar litrāžu"},
    {"Pas17Artik", "Pasūtījuma druka ar 1. un 7. artikulu bez summām"},
    {"Pas134Artik", "Pasūtījuma druka ar 1,3. un 4. artikulu bez summām"},
    {"Pas134ArtikEMail", "Pasūtījuma druka ar 1,3. un 4. artikulu bez summām sūtīšana uz e-mail"},
    {"PasIepakojuma", "Pasūtījums ar skaitu iepakojumā"},
    {"PasRekIepakojuma", "Pasūtījums/rēķins ar skaitu iepakojumā"},
    {"PasAuto", "Automašīnas pasūtījuma forma"},
    {"PasBilde", "Pasūtījums ar zovade attēlu"},
    {"PiegadesApliecinajums", "Piegādes apliecinājums"},
};

// Pasizmaksa and Pasizmaksa3Cena show cost, so created() switches both off for a user who may not
// see purchase prices.
const ui::Command pmAtskaites[] = {
    {"Kvits", "Kvīts"},
    {"ParadaApstiprinajums", "Parāda apstiprinājums"},
    {"SarakstsDiena", "Saraksts par dienu"},
    {"SarakstsDienaSummas", "Saraksts par dienu ar daudzumiem un summām"},
    {"SarakstsAtlasitie", "Saraksts ar atlasītajiem"},
    {"CenuLapa", "Cenu lapa"},
    {"CenuPiedavajums", "Cenu piedāvājums krāsu jaukšanai"},
    {"PrecuKartina", "Preču kartiņa"},
    {"Sudzibas", "Sūdzības"},
    {"NobidesNoCenam", "Nobīdes no definētajām cenām"},
    {"Palodzes", "Palodžu griešanas pasūtījums"},
    {nullptr, nullptr},
    {"LigumaPielikums", "Līguma preču pielikums"},
    {nullptr, nullptr},
    {"EMailMenedzeriem", "e-mail grupu menedžeriem"},
    {"SarakstsGrupas", "Pasūtījumu saraksts ar preču grupām"},
    {"Pasizmaksa", "Pašizmaksas aprēķins ar DRN un akcīzi"},
    {"Pasizmaksa3Cena", "Pašizmaksas aprēķins ar DRN un akcīzi no 3. pārdošanas cenas ar maiņu"},
    {"SarakstsFimkor", "Pasūtījumu sarakts XLS formātā (Fimkor)"},
};

// Items the window carries and never shows.
const ui::Command pmSlepenieSaraksts[] = {
    {"PasutijumsPiegadatajiem", "Pasūtījums piegādātājiem"},
    {"LiveFaceBook", "Pasūtījumi no Live FaceBook pārraidēm"},
    {"EksportsEquinox", "Pasūtījuma eksports uz Equinox"},
};
// Split by position in veidotIzvelnes(): the first two items go to the reports menu and the rest
// to the submenu of order prints. Inserting an item near the top would move another into the wrong
// menu.
const ui::Command pmSlepenieAtskaites[] = {
    {"RazosanasIzejvielas", "Ražošanai nepieciešamās izejvielas"},
    {"RazosanasAlgas", "Ražošanas pasūtījumu algu saraksts"},
    {"PasGarumsPlatums", "Pasūtījuma druka  - ar platumu un garumu"},
    {"PasGarumsPlatumsBezAtl", "Pasūtījuma druka  - ar platumu un garumu bez atlaides ailes"},
};
const ui::Command pmSlepenieZovade[] = {
    {"PienemtRazosanu", "Pieņemt ražošanas pasūtījumu"},
    {"LabotRazosanu", "Labot ražošanas pasūtījumu"},
};

// The six waybill items a user with "!<" may not use, and the items that create orders.
const char* const pmPavadzimes[] = {"VeidotPZ",         "VeidotPZArDatumu",    "VeidotPZArTerminu",
                                    "VeidotPZArAtlasi", "VeidotPZParvIepCena", "VeidotIzrGalvu"};
// Switched together by IestatitPasutijumaPogas(). PasPiegNoTekosa, PasPiegValuta and NoVirselXls
// are set once more further down in that method, because they also need a current order.
const char* const pmJaunie[] = {
    "PasPiegNoMin",          "PasPiegNoReal",     "PasPiegNoRealPirc", "PasPiegNoTekosa", "PasPiegValuta",
    "PasPiegNoIezimetajiem", "PasPiegStatistika", "PasPiegSadalijums", "PasParvNoReal",   "PasApstiprinasana",
    "NoFimkorXls",           "NoVirselXls",       "ImportsCSV"};
// Switched together by IestatitPrecuPogas(). IezimetasParvietot is also set by
// IestatitPasutijumaPogas(), so its state comes from whichever of the two ran last.
const char* const pmRinduJaunie[] = {"AutoPasutijums2", "ApstiprinatVisu", "AtceltApstiprinajumu",
                                     "AtceltAtkrauto", "IezimetasParvietot"};

// The order list's columns (field, title).
std::vector<ui::ColumnSpec> pmGalvasKolonnas() {
    // The field names must be those of the list's query. The same names arrive in
    // grdO_PASPAVTitleClick() and are compared with the sort order to choose the bold titles.
    return {{"DATUMS", "Pasūt.datums"},
            {"KLIENTS", "Klienta nosaukums"},
            {"IDKODS", "Kl.kods"},
            {"NODALA", "Nodaļa"},
            {"NR_PAVADZ", "Pasūtījuma Nr."},
            {"PZ_SERIJA", "Sērija"},
            {"BEZPVNSUMMA", "Summa bez PVN"},
            {"PVNSUMMA", "PVN summa"},
            {"KOPSUMMA", "Kop.Summa"},
            {"APMAKSASVEIDS", "Apmasas veids"},
            {"DAT_PIEGADE", "Termiņš"},
            {"SHATKRFLAG", "Statuss"},
            {"TIKLS", "Veikalu tīkls"},
            {"ISN", "Iekšējais Nr."},
            {"IEVDAT", "Iev.dat."},
            {"APMAKS_SUM", "Apmaks.sum."},
            {"APMAKS_DAT", "Apmaks.datums"},
            {"MOBTELEFONS", "Mobilais tel."}};
}

// Columns of the lines grid. A click on a title passes the field name on to the sort order, and
// AtvertPasutijumaRindas() looks for these names in that order to set the bold titles.
std::vector<ui::ColumnSpec> pmRindasKolonnas() {
    return {{"ARTIKULS", "Artikuls"},
            {"PRECE", "Zovade nosaukums"},
            {"CENA", "Cena bez PVN"},
            {"CENAARPVN", "Cena ar PVN"},
            {"DAUDZUMS", "Daudzums"},
            {"APSTIPRIN_DAUDZ", "Apstiprin.daudz."},
            {"ATKR_DAUDZ", "Atkrautais"},
            {"SUMMA", "Summa ar PVN"},
            {"SUMMABEZPVN", "Summa bez PVN"},
            {"ARTIKULS2", "2. artikuls"},
            {"ARTIKULA_NR", "Artikula Nr."},
            {"ARTIKULS3", "3. Artikuls"},
            {"ARTIKULS7", "7. Artikuls"},
            {"IZEJVNOS", "Izejviielas nosaukums"},
            {"KASTES", "Kastes"},
            {"PALETES", "Paletes"},
            {"APSTIPRKASTES", "Apstipr.Kastes"},
            {"APSTIPRPALETES", "Apstipr.Paletes"},
            {"ISN", "Iekšējais Nr."},
            {"SECIBA_1", "Secība"},
            {"MERVIENIBA", "Mērv."},
            {"SERTIFIKATS", "Sertifikāts"},
            {"PIEZIMES", "Piezīmes"}};
}

// The parent p owns the button and the layout l places it, so the order of the calls is the order
// on the screen. The object name is the same as the member that keeps the button.
QPushButton* pmPoga(QWidget* p, QLayout* l, const char* vards, const char* teksts) {
    auto* b = new QPushButton(QString::fromUtf8(teksts), p);
    b->setObjectName(QString::fromLatin1(vards));
    l->addWidget(b);
    return b;
}

// With tikaiLasit the field is disabled as well as read-only, so it takes no focus. Fields that
// should stay selectable, such as APM_LIDZ, are made without it and set read-only by the caller.
QLineEdit* pmEdit(QWidget* p, const char* vards, bool tikaiLasit = false) {
    auto* e = new QLineEdit(p);
    e->setObjectName(QString::fromLatin1(vards));
    e->setReadOnly(tikaiLasit);
    if (tikaiLasit) e->setEnabled(false);
    return e;
}

// The minimum date, 30.12.1899, stands for "no date": at its minimum a QDateEdit shows the special
// text instead of the date. That text is a single space, because an empty one would switch the
// feature off and the minimum date would be displayed.
QDateEdit* pmDatums(QWidget* p, const char* vards) {
    auto* d = new QDateEdit(p);
    d->setObjectName(QString::fromLatin1(vards));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumDate(QDate(1899, 12, 30));
    d->setSpecialValueText(QStringLiteral(" "));
    return d;
}

QCheckBox* pmKaste(QWidget* p, const char* vards, const char* teksts) {
    auto* c = new QCheckBox(QString::fromUtf8(teksts), p);
    c->setObjectName(QString::fromLatin1(vards));
    return c;
}

// Field names in the order in which the grid has its columns now; MakeO_PAVADZSQL() passes them on
// to find the titles to be shown in bold.
QStringList pmLauki(const ui::Grid* g) {
    QStringList l;
    for (int i = 0; i < g->columnCount(); ++i)
        l << g->columnField(i);
    return l;
}

// Reads the GNOS text of one row. Key 0 returns an empty string without a query, and so does a key
// with no row after one. The connection is a reference, so a caller must already have one.
QString pmNosaukums(db::Connection& c, const QString& tabula, int isn) {
    if (isn == 0) return {};
    // the table is one of this file's fixed names
    db::Query q(c, QStringLiteral("SELECT GNOS FROM %1 WHERE ISN = :ISN").arg(tabula));
    q.setParam(u"ISN", isn);
    q.open();
    return q.eof() ? QString() : q.field(0).asString().trimmed();
}

// The rights code of the register a waybill made from an order of kind `veids` goes to: receiving,
// sales, transfer or return; none for another kind.
QString PavadzimesRegistrs(int veids) {
    // The kinds run from 1 to 4 and the table from 0, hence veids - 1: kind 2, an order from a
    // customer, takes kodi[1], which is "18". The range is tested before the table is read, so 0
    // or 5 cannot reach past its ends.
    static const char* const kodi[] = {"11", "18", "13", "16"};
    return veids >= 1 && veids <= 4 ? QString::fromLatin1(kodi[veids - 1]) : QString();
}

// An invalid date puts the picker on its minimum, which pmDatums() shows as blank. Setting the
// invalid date itself would leave the date of the previous row on the screen.
void pmRaditDatumu(QDateEdit* e, const QDateTime& d) {
    e->setDate(d.isValid() ? d.date() : e->minimumDate());
}

} // namespace

// The order of the steps matters. The data module must exist before veidotLogu() binds grids to
// its datasets, the menus must exist before rights and options are applied to them, and the filter
// dialog must exist before the first list is opened.
TPasutijumi::TPasutijumi(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("Pasutijumi")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pasūtījuma noformēšana"));
    // the data module is shared with the order windows that come later: made here when missing
    if (!PasutijumiDati) m_dati = std::make_unique<TPasutijumiDati>(*Sesija.ZOVADE_DB);
    veidotLogu();
    TranslateForm(this);

    // For code "17" the number selects the right: 1 to edit, 2 to add, 3 to delete and 8 to hide
    // purchase prices. The first three go into tiesibas(), from which the button rules work.
    VarLabot = IrTiesibas(Sesija, QStringLiteral("17"), 1);
    VarJauns = IrTiesibas(Sesija, QStringLiteral("17"), 2);
    VarDzest = IrTiesibas(Sesija, QStringLiteral("17"), 3);
    NeraditIepCenu = IrTiesibas(Sesija, QStringLiteral("17"), 8);
    LietotajaNodalas = Sesija.LietotajaNodalas;
    if (IrTiesibas(Sesija, QStringLiteral("!]"), 1)) VARAIZVIETOT->setEnabled(false);

    // The settings are loaded as one record, and the parts that change during work are copied into
    // members and check boxes. SaglabatIestatijumus() copies them back, so a value added here
    // needs its counterpart there or it is not saved.
    Iestatijumi = LasitPasutijumiIestatijumus();
    Kartiba = Iestatijumi.Kartiba;
    KartibaO_PRECE = Iestatijumi.KartibaO_PRECE;
    TekPZNr = Iestatijumi.TekPZNr;
    LastIsNodala = Iestatijumi.LastIsNodala;
    LastIsAgents = Iestatijumi.LastIsAgents;
    LastIsMasina = Iestatijumi.LastIsMasina;
    Serija = Iestatijumi.Serija;
    DarijumaVeids = Iestatijumi.DarijumaVeids;
    chkShAtlikums->setChecked(Iestatijumi.RaditAlikumu);
    chkIepCena->setChecked(Iestatijumi.RaditIepCenu);
    chkRezervets->setChecked(Iestatijumi.RaditRezervets);
    shFlagBezPVN->setChecked(Iestatijumi.FlagBezPVN);
    // karodzins points to the settings field behind an option. An option without one is skipped,
    // and the mark of Opcija0 comes from the database in created(). The index i is the same number
    // that is part of the action's name.
    const auto& opcijas = PasutijumuOpcijas();
    for (size_t i = 0; i < opcijas.size(); ++i)
        if (opcijas[i].karodzins)
            Komanda(QStringLiteral("Opcija%1").arg(i))->setChecked(Iestatijumi.*opcijas[i].karodzins);
    // With this option on, the quantity can be picked from the list but not typed. OpcijaClick()
    // does the same when the option is switched on during work.
    if (Iestatijumi.DaudzumsMinPasutSolis) cmbDaudzums->setEditable(false);
    // The number of decimals for sales prices. RindaPaskrulleta() shows at least two whatever is
    // set here.
    PardCenuZimes = LasitPasutijumuCenuZimes();

    // rights on menus
    if (!VarDzest) Komanda(QStringLiteral("DzestJaAtlikums"))->setEnabled(false);
    if (!VarLabot) Komanda(QStringLiteral("KorigetApstiprinato"))->setEnabled(false);
    // The right "!<" is a prohibition: having it takes the waybill items away.
    // IestatitPasutijumaPogas() asks it again at each refresh, because it sets the state of the
    // same items anew.
    if (IrTiesibas(Sesija, QStringLiteral("!<"), 0))
        for (const char* v : pmPavadzimes)
            Komanda(QString::fromLatin1(v))->setEnabled(false);

    // The pointer returned by new is not kept, because the filter dialog records itself in the
    // global PasutijumiFiltrs and has this window as its owner. It must exist before
    // MakeO_PAVADZSQL() asks it for the filter.
    if (!PasutijumiFiltrs) new TPasutijumiFiltrs(this, Sesija);
    if (!PasutijumiMeklet) new TPasutijumiMeklet(this);
    ui::getOrCreate(PasutSertif, this, Sesija);
    PasutijumiMeklet->Saraksts = &PasutijumiDati->O_PAVADZ;
    // The callbacks hold this window's address while the data module can live longer than the
    // window, so the destructor has to remove them.
    PasutijumiDati->EdO_PAVADZAfterScroll = [this] { GalvaPaskrulleta(); };
    PasutijumiDati->EdO_PRECEAfterScroll = [this] { RindaPaskrulleta(); };
    m_krasas = PasutijumuKrasas::NoIestatijumiem(Sesija);
    sqlSablons.setConnection(PasutijumiDati->conn());
    SagatavotSablonu(sqlSablons);

    // the designed client area, centred; a stored size is taken as it was left
    resize(Iestatijumi.Height && Iestatijumi.Width ? QSize(*Iestatijumi.Width, *Iestatijumi.Height)
                                                   : QSize(1260, 736));
    // rect() starts at 0,0, so its centre is half the window size, and the difference is the top
    // left corner. A window of 1260 x 736 in a free area of 1920 x 1040 that starts at 0,0 gives
    // 959 - 629 = 330 and 519 - 367 = 152.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());

    // Page numbers start at 1, and key 0 asks for no particular order, so the list opens where the
    // query puts it.
    LapasNr = 1;
    MakeO_PAVADZSQL(0, false);
    // Set last. Until then resizeEvent() does not fit the window into the main one and
    // IestatitPasutijumaPogas() does not apply the font, since both can run while the window is
    // still being built.
    m_veidots = true;
}

// The hooks go first, since they hold this window's address and a grid could still call them while
// the window is being taken apart. The settings are read from check boxes and sizes, so they are
// saved while the widgets still exist.
TPasutijumi::~TPasutijumi() {
    for (ui::Grid* g : {grdO_PASPAV, grdO_PASPRC}) {
        if (g->dataModel()) g->dataModel()->headerHook = nullptr;
        g->textColour = nullptr;
        g->entered = nullptr;
        g->titleClicked = nullptr;
    }
    SaglabatIestatijumus();
    SaglabatGridSetup(grdO_PASPAV);
    SaglabatGridSetup(grdO_PASPRC);
    // The module may belong to someone else, because the constructor makes one only when it is
    // missing. In that case it outlives this window, and its next scroll would call into a
    // destroyed object.
    if (PasutijumiDati) {
        PasutijumiDati->EdO_PAVADZAfterScroll = nullptr;
        PasutijumiDati->EdO_PRECEAfterScroll = nullptr;
    }
    // These windows keep pointers to datasets of the data module. They are reset because the
    // module goes with this window when m_dati owns it.
    if (PasutijumiMeklet) PasutijumiMeklet->Saraksts = nullptr;
    if (PasutSertif) PasutSertif->Rinda = PasutSertif->Galva = nullptr;
    if (PasutijumiCitasZinas) PasutijumiCitasZinas->Galva = nullptr;
    if (Pasutijumi == this) Pasutijumi = nullptr;
    hide();
}

// Makes the window on the first call and returns the same one after that, so owner and dati matter
// only when there is no window yet.
TPasutijumi* GetPasutijumi(QWidget* owner, TMainFormDati& dati) {
    if (!Pasutijumi) Pasutijumi = new TPasutijumi(owner, dati);
    return Pasutijumi;
}

// Builds both tabs, then the menus, then the wiring. The grids have to come before
// veidotIzvelnes(), which attaches the pop-up menus to them. PasutijumiDati must already be set,
// since its datasets are bound here.
void TPasutijumi::veidotLogu() {
    auto* vis = new QVBoxLayout(this);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    vis->setMenuBar(MainMenu1);
    PavadzimesPage = new QTabWidget(this);
    PavadzimesPage->setObjectName(QStringLiteral("PavadzimesPage"));
    vis->addWidget(PavadzimesPage);
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    db::DataSet& r = PasutijumiDati->O_PRECE;

    // ---- orders
    Pavadzimes = new QWidget(PavadzimesPage);
    Pavadzimes->setObjectName(QStringLiteral("Pavadzimes"));
    PavadzimesPage->addTab(Pavadzimes, QStringLiteral("&Pasūtījumi"));
    auto* pv = new QVBoxLayout(Pavadzimes);
    auto* rinda = new QHBoxLayout;
    pv->addLayout(rinda);
    BtNew = pmPoga(Pavadzimes, rinda, "BtNew", "&Jauns");
    btKopet = pmPoga(Pavadzimes, rinda, "btKopet", "&Kopēt");
    BtEdit = pmPoga(Pavadzimes, rinda, "BtEdit", "&Labot");
    BtDelete = pmPoga(Pavadzimes, rinda, "BtDelete", "&Dzēst");
    BtSave = pmPoga(Pavadzimes, rinda, "BtSave", "&Saglabāt");
    btDalitMaks = pmPoga(Pavadzimes, rinda, "btDalitMaks", "Dalīt.maks.");
    btCitasZinas = pmPoga(Pavadzimes, rinda, "btCitasZinas", "Citas ziņas");
    rinda->addStretch();
    // the order's own commands on one line, choosing, invoicing, paging and closing on the next
    auto* rindaB = new QHBoxLayout;
    pv->addLayout(rindaB);
    btAtlasit = pmPoga(Pavadzimes, rindaB, "btAtlasit", "Atlasīt");
    btMeklet = pmPoga(Pavadzimes, rindaB, "btMeklet", "&Meklēt");
    btRekins = pmPoga(Pavadzimes, rindaB, "btRekins", "&Rēķins");
    btSablonaRekins = pmPoga(Pavadzimes, rindaB, "btSablonaRekins", "Šablona rēķins");
    btNakosie = pmPoga(Pavadzimes, rindaB, "btNakosie", "Nākošie");
    btIeprieksejie = pmPoga(Pavadzimes, rindaB, "btIeprieksejie", "Iepriekšējie");
    btAizvert = pmPoga(Pavadzimes, rindaB, "btAizvert", "A&izvērt");
    rindaB->addStretch();
    grdO_PASPAV = new ui::Grid(Pavadzimes, QStringLiteral("grdO_PASPAV"));
    // Several orders can be marked. Merging, moving, exporting, sending and making a new order
    // from marked ones work on these marks and not on the current row alone.
    grdO_PASPAV->setMultiMark(true);
    grdO_PASPAV->bind(g);
    grdO_PASPAV->setColumns(pmGalvasKolonnas());
    pv->addWidget(grdO_PASPAV, 1);

    auto* galva = new QGridLayout;
    pv->addLayout(galva);
    edDatums = pmDatums(Pavadzimes, "edDatums");
    NR_PAVADZ = pmEdit(Pavadzimes, "NR_PAVADZ");
    PZ_SERIJA = pmEdit(Pavadzimes, "PZ_SERIJA");
    ShIdKods = pmEdit(Pavadzimes, "ShIdKods");
    ShIdKods->setToolTip(QStringLiteral("1234-56, kur 1234 - klienta kods,  56 - struktūrvienības kods"));
    shKlients = pmEdit(Pavadzimes, "shKlients", true);
    shNodala = pmEdit(Pavadzimes, "shNodala", true);
    shNodalaUz = pmEdit(Pavadzimes, "shNodalaUz", true);
    shAgents = pmEdit(Pavadzimes, "shAgents", true);
    shMasina = pmEdit(Pavadzimes, "shMasina", true);
    shVeikaluTikls = pmEdit(Pavadzimes, "shVeikaluTikls", true);
    APM_LIDZ = pmEdit(Pavadzimes, "APM_LIDZ");
    DAT_PIEGADE0 = pmEdit(Pavadzimes, "DAT_PIEGADE0");
    pzPIECENOJ = pmEdit(Pavadzimes, "pzPIECENOJ");
    APMNOTEIKUMI = pmEdit(Pavadzimes, "APMNOTEIKUMI");
    KOMENTARS = new QPlainTextEdit(Pavadzimes);
    KOMENTARS->setObjectName(QStringLiteral("KOMENTARS"));
    KOMENTARS->setMaximumHeight(60);
    dtDatPiegade = pmDatums(Pavadzimes, "dtDatPiegade");
    dtDatPiegadeTime = new QTimeEdit(Pavadzimes);
    dtDatPiegadeTime->setObjectName(QStringLiteral("dtDatPiegadeTime"));
    dtDatPiegadeTime->setDisplayFormat(QStringLiteral("HH:mm"));
    for (QLineEdit* e : {shKlients, shNodala, shNodalaUz, shAgents, shMasina})
        e->setMinimumWidth(260);
    cmb_N_KL_STRV = new QComboBox(Pavadzimes);
    cmb_N_KL_STRV->setObjectName(QStringLiteral("cmb_N_KL_STRV"));
    // dates the save and the client choice set are shown only
    for (QLineEdit* e : {APM_LIDZ, DAT_PIEGADE0, APMNOTEIKUMI})
        e->setReadOnly(true);
    // room for a whole date
    for (QLineEdit* e : {APM_LIDZ, DAT_PIEGADE0})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) * 3 / 2 + 16);
    // These fields are bound to the list's dataset and so follow its current row without further
    // code. Dates, names, the two radio groups and the structural unit are not bound;
    // GalvaPaskrulleta() fills them.
    const std::pair<QWidget*, const char*> saites[] = {
        {NR_PAVADZ, "NR_PAVADZ"},       {PZ_SERIJA, "PZ_SERIJA"}, {APM_LIDZ, "APM_LIDZ"},
        {DAT_PIEGADE0, "DAT_PIEGADE0"}, {pzPIECENOJ, "PIECENOJ"}, {APMNOTEIKUMI, "APMNOTEIKUMI"},
        {KOMENTARS, "KOMENTARS"}};
    for (const auto& [w, f] : saites)
        ui::FieldLink::bind(w, g, QString::fromLatin1(f));
    BtPiegadatajs = new QPushButton(QStringLiteral("&Klients"), Pavadzimes);
    BtPiegadatajs->setObjectName(QStringLiteral("BtPiegadatajs"));
    BtNodala = new QPushButton(QStringLiteral("&Nodaļa"), Pavadzimes);
    BtNodala->setObjectName(QStringLiteral("BtNodala"));
    btNodalaUz = new QPushButton(QStringLiteral("&Nodaļa UZ"), Pavadzimes);
    btNodalaUz->setObjectName(QStringLiteral("btNodalaUz"));
    BtAgents = new QPushButton(QStringLiteral("Aģ&ents"), Pavadzimes);
    BtAgents->setObjectName(QStringLiteral("BtAgents"));
    btSoferis = new QPushButton(QStringLiteral("Š&oferis/transports"), Pavadzimes);
    btSoferis->setObjectName(QStringLiteral("btSoferis"));
    // The item index is the order kind less one: item 0 is kind 1, to a supplier, and item 3 is
    // kind 4, a return. Code that reads or sets the group has to convert between the two.
    GrPiegadPircejs = new ui::RadioGroup(Pavadzimes, QStringLiteral("GrPiegadPircejs"),
                                         QStringLiteral("Pasūtījuma veids :"));
    GrPiegadPircejs->setItems({QStringLiteral("Piegādātājam"), QStringLiteral("No pircēja"),
                               QStringLiteral("Pārvietošana"), QStringLiteral("Atgriešana")});
    GrPiegadPircejs->setColumns(4);
    // Here the item index is the stored ATKR_FLAG value itself, from 0 to 5, with no shift as in
    // the group of kinds above.
    ATKR_FLAG =
        new ui::RadioGroup(Pavadzimes, QStringLiteral("ATKR_FLAG"), QStringLiteral("Pasūtījuma statuss :"));
    ATKR_FLAG->setItems({QStringLiteral("Nav apstr."), QStringLiteral("Daļēja P/Z"),
                         QStringLiteral("Atkrauts"), QStringLiteral("Ir apstrādāts"),
                         QStringLiteral("Nesūtīt"), QStringLiteral("Apstrādē")});
    ATKR_FLAG->setColumns(6);
    // Both groups start disabled: they show the values of the current order and take no clicks.
    for (QWidget* w : {static_cast<QWidget*>(GrPiegadPircejs), static_cast<QWidget*>(ATKR_FLAG)})
        w->setEnabled(false);
    const auto etikete = [this](const char* t) { return new QLabel(QString::fromUtf8(t), Pavadzimes); };
    galva->addWidget(etikete("Datums"), 0, 0);
    galva->addWidget(edDatums, 0, 1);
    galva->addWidget(etikete("Numurs"), 1, 0);
    galva->addWidget(NR_PAVADZ, 1, 1);
    galva->addWidget(etikete("Sērija"), 2, 0);
    galva->addWidget(PZ_SERIJA, 2, 1);
    galva->addWidget(etikete("Termiņš"), 3, 0);
    galva->addWidget(dtDatPiegade, 3, 1);
    galva->addWidget(dtDatPiegadeTime, 3, 2);
    galva->addWidget(etikete("Sākotnējais termiņš"), 4, 0);
    galva->addWidget(DAT_PIEGADE0, 4, 1);
    galva->addWidget(BtPiegadatajs, 0, 3);
    galva->addWidget(ShIdKods, 0, 4);
    galva->addWidget(shKlients, 0, 5, 1, 2);
    galva->addWidget(etikete("Struktūrvienība"), 1, 3);
    galva->addWidget(cmb_N_KL_STRV, 1, 4, 1, 3);
    galva->addWidget(BtNodala, 2, 3);
    galva->addWidget(shNodala, 2, 4, 1, 3);
    galva->addWidget(btNodalaUz, 3, 3);
    galva->addWidget(shNodalaUz, 3, 4, 1, 3);
    galva->addWidget(BtAgents, 4, 3);
    galva->addWidget(shAgents, 4, 4, 1, 3);
    galva->addWidget(btSoferis, 5, 3);
    galva->addWidget(shMasina, 5, 4, 1, 3);
    galva->addWidget(etikete("Veikalu tīkls"), 5, 0);
    galva->addWidget(shVeikaluTikls, 5, 1, 1, 2);
    galva->addWidget(etikete("Apmaksāt līdz"), 0, 7);
    galva->addWidget(APM_LIDZ, 0, 8);
    galva->addWidget(etikete("Atlaide %"), 1, 7);
    galva->addWidget(pzPIECENOJ, 1, 8);
    galva->addWidget(etikete("Apmaksas noteikumi"), 2, 7);
    galva->addWidget(APMNOTEIKUMI, 2, 8);
    galva->addWidget(etikete("Piezīmes"), 3, 7);
    galva->addWidget(KOMENTARS, 3, 8, 3, 1);
    // the kind and the state each on one line under the header, so the header fits the screen
    auto* veidi = new QHBoxLayout;
    pv->addLayout(veidi);
    veidi->addWidget(GrPiegadPircejs);
    veidi->addWidget(ATKR_FLAG);
    veidi->addStretch();

    // ---- lines
    Zovade = new QWidget(PavadzimesPage);
    Zovade->setObjectName(QStringLiteral("Zovade"));
    PavadzimesPage->addTab(Zovade, QStringLiteral("Pasū&tītās zovade"));
    auto* pr = new QVBoxLayout(Zovade);
    auto* rinda2 = new QHBoxLayout;
    pr->addLayout(rinda2);
    BtNewPR = pmPoga(Zovade, rinda2, "BtNewPR", "J&auns");
    BtEditPR = pmPoga(Zovade, rinda2, "BtEditPR", "La&bot");
    BtSavePR = pmPoga(Zovade, rinda2, "BtSavePR", "&Saglabāt");
    BtDeletePR = pmPoga(Zovade, rinda2, "BtDeletePR", "D&zēst");
    btSertif = pmPoga(Zovade, rinda2, "btSertif", "Sertifi&kāti u.c.");
    btNoSaraksta = pmPoga(Zovade, rinda2, "btNoSaraksta", "No saraksta");
    btUzlimes = pmPoga(Zovade, rinda2, "btUzlimes", "&Uzlīmes");
    rinda2->addStretch();
    pnlZovadeTop = new QWidget(Zovade);
    pnlZovadeTop->setObjectName(QStringLiteral("pnlZovadeTop"));
    pr->addWidget(pnlZovadeTop);
    auto* aug = new QGridLayout(pnlZovadeTop);
    aug->setContentsMargins(0, 0, 0, 0);
    QWidget* p = pnlZovadeTop;
    btPrecesNosaukums = new QPushButton(QStringLiteral("Pr&eces nosaukums"), p);
    btPrecesNosaukums->setObjectName(QStringLiteral("btPrecesNosaukums"));
    btKastes = new QPushButton(QStringLiteral("kastēs"), p);
    btKastes->setObjectName(QStringLiteral("btKastes"));
    btPrecAgents = new QPushButton(QStringLiteral("Zovade aģents"), p);
    btPrecAgents->setObjectName(QStringLiteral("btPrecAgents"));
    EdArtikuls = pmEdit(p, "EdArtikuls");
    shPrece = pmEdit(p, "shPrece", true);
    cmbDaudzums = new QComboBox(p);
    cmbDaudzums->setObjectName(QStringLiteral("cmbDaudzums"));
    // The quantity can be typed unless the option DaudzumsMinPasutSolis is on; the constructor and
    // OpcijaClick() then make the box choose from its list only.
    cmbDaudzums->setEditable(true);
    shApstiprDaudz = pmEdit(p, "shApstiprDaudz", true);
    shAtkrDaudz = pmEdit(p, "shAtkrDaudz", true);
    CenuIzvele = new QComboBox(p);
    CenuIzvele->setObjectName(QStringLiteral("CenuIzvele"));
    CenuIzvele->setEditable(true);
    shAtlaide = pmEdit(p, "shAtlaide", true);
    shValuta = pmEdit(p, "shValuta", true);
    shPiezimes = pmEdit(p, "shPiezimes", true);
    shPrecAgents = pmEdit(p, "shPrecAgents", true);
    shAtlikums = pmEdit(p, "shAtlikums", true);
    shRezervets = pmEdit(p, "shRezervets", true);
    shIepCena = pmEdit(p, "shIepCena", true);
    shPiecenoj = pmEdit(p, "shPiecenoj", true);
    lbPiecenojums = new QLabel(QStringLiteral("Piecenojums"), p);
    lbPiecenojums->setObjectName(QStringLiteral("lbPiecenojums"));
    chkShAtlikums = pmKaste(p, "chkShAtlikums", "Atlikums");
    chkIepCena = pmKaste(p, "chkIepCena", "Vid.Iep.cena :");
    chkRezervets = pmKaste(p, "chkRezervets", "Rezervēts");
    shFlagBezPVN = pmKaste(p, "shFlagBezPVN", "Cena ir bez PVN");
    NELEGALIZ = pmKaste(p, "NELEGALIZ", "Neapstiprināts");
    VARAIZVIETOT = pmKaste(p, "VARAIZVIETOT", "Var aizvietot");
    for (QCheckBox* c : {NELEGALIZ, VARAIZVIETOT})
        c->setAttribute(Qt::WA_TransparentForMouseEvents); // shown from the line; line editing sets them
    cmbStatus = new QComboBox(p);
    cmbStatus->setObjectName(QStringLiteral("cmbStatus"));
    dtPreceTermins = pmDatums(p, "dtPreceTermins");
    dtPrecePiegadats = pmDatums(p, "dtPrecePiegadats");
    dtPasutPiegadat = pmDatums(p, "dtPasutPiegadat");
    shSpecCena = new QLabel(QStringLiteral("Spec cena !!!"), p);
    shSpecCena->setObjectName(QStringLiteral("shSpecCena"));
    // Hidden from the start, and hidden again by each run of IestatitPrecuPogas(), so the notice
    // does not carry over to another line.
    shSpecCena->hide();
    const auto et = [p](const char* t) { return new QLabel(QString::fromUtf8(t), p); };
    aug->addWidget(et("Artikuls"), 0, 0);
    aug->addWidget(EdArtikuls, 0, 1);
    aug->addWidget(btPrecesNosaukums, 0, 2);
    aug->addWidget(shPrece, 0, 3, 1, 3);
    aug->addWidget(et("Daudzums"), 1, 0);
    aug->addWidget(cmbDaudzums, 1, 1);
    aug->addWidget(btKastes, 1, 2);
    aug->addWidget(et("Apstiprināts"), 1, 3);
    aug->addWidget(shApstiprDaudz, 1, 4);
    aug->addWidget(et("Atkrauts"), 1, 5);
    aug->addWidget(shAtkrDaudz, 1, 6);
    aug->addWidget(et("Cena"), 2, 0);
    aug->addWidget(CenuIzvele, 2, 1);
    aug->addWidget(shFlagBezPVN, 2, 2);
    aug->addWidget(shSpecCena, 2, 3);
    aug->addWidget(et("Atlaide %"), 2, 4);
    aug->addWidget(shAtlaide, 2, 5);
    aug->addWidget(et("Valūta"), 2, 6);
    aug->addWidget(shValuta, 2, 7);
    aug->addWidget(et("Piezīmes"), 3, 0);
    aug->addWidget(shPiezimes, 3, 1, 1, 3);
    aug->addWidget(btPrecAgents, 3, 4);
    aug->addWidget(shPrecAgents, 3, 5, 1, 3);
    aug->addWidget(chkShAtlikums, 4, 0);
    aug->addWidget(shAtlikums, 4, 1);
    aug->addWidget(chkRezervets, 4, 2);
    aug->addWidget(shRezervets, 4, 3);
    aug->addWidget(chkIepCena, 4, 4);
    aug->addWidget(shIepCena, 4, 5);
    aug->addWidget(lbPiecenojums, 4, 6);
    aug->addWidget(shPiecenoj, 4, 7);
    aug->addWidget(NELEGALIZ, 5, 0);
    aug->addWidget(VARAIZVIETOT, 5, 1);
    aug->addWidget(et("Statuss"), 5, 2);
    aug->addWidget(cmbStatus, 5, 3);
    aug->addWidget(et("Termiņš"), 6, 0);
    aug->addWidget(dtPreceTermins, 6, 1);
    aug->addWidget(et("Piegādāts"), 6, 2);
    aug->addWidget(dtPrecePiegadats, 6, 3);
    aug->addWidget(et("Pasūtīts piegādāt"), 6, 4);
    aug->addWidget(dtPasutPiegadat, 6, 5);

    grdO_PASPRC = new ui::Grid(Zovade, QStringLiteral("grdO_PASPRC"));
    grdO_PASPRC->setMultiMark(true);
    grdO_PASPRC->bind(r);
    grdO_PASPRC->setColumns(pmRindasKolonnas());
    pr->addWidget(grdO_PASPRC, 1);

    pnlZovadeBottom = new QWidget(Zovade);
    pnlZovadeBottom->setObjectName(QStringLiteral("pnlZovadeBottom"));
    pr->addWidget(pnlZovadeBottom);
    auto* apaksa = new QHBoxLayout(pnlZovadeBottom);
    apaksa->setContentsMargins(0, 0, 0, 0);
    QWidget* b = pnlZovadeBottom;
    // Makes a caption with a value label beside it and returns the value label, which
    // RaditPasutijumaSummas() fills. The minimum width keeps the row from shrinking when the
    // numbers are short.
    const auto summa = [b, apaksa](const char* teksts, const char* vards) {
        apaksa->addWidget(new QLabel(QString::fromUtf8(teksts), b));
        auto* l = new QLabel(b);
        l->setObjectName(QString::fromLatin1(vards));
        l->setMinimumWidth(80);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        apaksa->addWidget(l);
        return l;
    };
    shSumBezPVN = summa("Summa bez PVN", "shSumBezPVN");
    shPVN = summa("PVN", "shPVN");
    shKopa = summa("Kopā", "shKopa");
    shApstiprPaletes = summa("Apstipr.paletes", "shApstiprPaletes");
    apaksa->addWidget(new QLabel(QStringLiteral("Meklēt"), b));
    shMeklet = pmEdit(b, "shMeklet");
    shMeklet->setEnabled(false); // the quick search comes with the lines list
    apaksa->addWidget(shMeklet);
    chkSarazots = pmKaste(b, "chkSarazots", "Saražots");
    chkSarazots->setAttribute(Qt::WA_TransparentForMouseEvents);
    apaksa->addWidget(chkSarazots);
    apaksa->addStretch();

    btControl = new QPushButton(this);
    btControl->setObjectName(QStringLiteral("btControl"));
    btControl->setFixedSize(0, 0);

    // The menus end with a pass that disables the items not yet in m_savienotas. An item wired
    // after this call must be entered there too, and stays grey until ieslegt() turns it on.
    veidotIzvelnes();
    savienotGalvu();
    savienotRindas();

    // ---- wiring: what this window does itself
    connect(btAtlasit, &QPushButton::clicked, this, [this] { btAtlasitClick(); });
    connect(btMeklet, &QPushButton::clicked, this, [this] { btMekletClick(); });
    connect(btNakosie, &QPushButton::clicked, this, [this] { btNakosieClick(); });
    connect(btIeprieksejie, &QPushButton::clicked, this, [this] { btIeprieksejieClick(); });
    connect(btAizvert, &QPushButton::clicked, this, [this] { close(); });
    connect(btKopet, &QPushButton::clicked, this, [this] { btKopetClick(); });
    connect(btUzlimes, &QPushButton::clicked, this, [this] { UzlimesClick(false); });
    connect(btSertif, &QPushButton::clicked, this, [this] { btSertifikatsClick(); });
    // The dialog works directly on the order dataset, so it gets the pointer and loads its fields
    // before it opens. The destructor of this window takes the pointer back.
    connect(btCitasZinas, &QPushButton::clicked, this, [this] {
        TPasutijumiCitasZinas* d = GetPasutijumiCitasZinas(this, Sesija);
        d->Galva = &PasutijumiDati->O_PAVADZ;
        d->Ieladet();
        d->showModal(this);
    });
    // Entering the buttons here is what allows ieslegt() to enable them. A button that is
    // connected but not entered would stay grey whatever its rule says.
    for (QPushButton* s : {btAtlasit, btMeklet, btNakosie, btIeprieksejie, btAizvert, btKopet, btUzlimes,
                           btSertif, btCitasZinas})
        m_savienotas.insert(s);
    // every other command waits for the part that connects it
    for (QPushButton* n :
         {BtNew,        btKopet,      BtEdit,          BtDelete,          BtSave,   btDalitMaks,
          btCitasZinas, btRekins,     btSablonaRekins, BtPiegadatajs,     BtNodala, btNodalaUz,
          BtAgents,     btSoferis,    BtNewPR,         BtEditPR,          BtSavePR, BtDeletePR,
          btSertif,     btNoSaraksta, btUzlimes,       btPrecesNosaukums, btKastes, btPrecAgents})
        n->setEnabled(false);
    // toggled fires on a change of the tick and not when the same state is set again. A box that
    // was never changed has therefore not run this, so created() sets the first visibility itself.
    connect(chkShAtlikums, &QCheckBox::toggled, shAtlikums, &QWidget::setVisible);
    connect(chkRezervets, &QCheckBox::toggled, shRezervets, &QWidget::setVisible);
    // The right to hide purchase prices is stronger than the tick: with NeraditIepCenu set,
    // ticking the box does not bring the price and the markup back.
    connect(chkIepCena, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* w : {static_cast<QWidget*>(shIepCena), static_cast<QWidget*>(lbPiecenojums),
                           static_cast<QWidget*>(shPiecenoj)})
            w->setVisible(on && !NeraditIepCenu);
    });
    // The price shown depends on this tick, so the line is drawn again. This also runs when the
    // constructor restores the stored tick and no lines are open yet; RindaPaskrulleta() then just
    // empties the fields.
    connect(shFlagBezPVN, &QCheckBox::toggled, this, [this] { RindaPaskrulleta(); });
    connect(PavadzimesPage, &QTabWidget::currentChanged, this, [this](int) { PavadzimesPageChange(); });
    IestatitVirsrakstuKartosanu(*grdO_PASPAV,
                                {QStringLiteral("DATUMS"), QStringLiteral("DAT_PIEGADE"),
                                 QStringLiteral("ISN"), QStringLiteral("KLIENTS"),
                                 QStringLiteral("NR_PAVADZ"), QStringLiteral("PZ_SERIJA")},
                                [this](const QString& f) { grdO_PASPAVTitleClick(f); });
    grdO_PASPRC->titleClicked = [this](const QString& f) { grdO_PASPRCTitleClick(f); };
    // The pending change is cancelled before the refresh, because the button rules look at the
    // state of the dataset and must see it as it is afterwards.
    grdO_PASPAV->entered = [this] {
        PasutijumiDati->O_PAVADZ.cancelPending();
        IestatitPasutijumaPogas();
    };
    grdO_PASPRC->entered = [this] {
        PasutijumiDati->O_PRECE.cancelPending();
        IestatitPrecuPogas();
    };
    // The grid asks for a colour while it paints, so galvasKrasa() has to be quick and must not
    // let an error out. The last argument, the column, is not used: a whole row gets one colour.
    grdO_PASPAV->textColour = [this](const db::DataSet& ds, int row, const QString&) {
        return galvasKrasa(ds, row);
    };
    grdO_PASPRC->textColour = [this](const db::DataSet& ds, int row, const QString&) {
        return rindasKrasa(ds, row);
    };
    // Both grids share the m_trekni table, with the object name as the key, so the two names must
    // differ. A grid without an entry gets an empty list and no bold titles.
    for (ui::Grid* gr : {grdO_PASPAV, grdO_PASPRC})
        gr->setBoldTitles(
            [this, gr](const QString& lauks) { return m_trekni.value(gr->objectName()).contains(lauks); });
}

// Works in three stages: it builds the menus, gives the items their handlers and enters those in
// m_savienotas, and finally disables the items that are not entered. An item added to a table
// without a handler is thus visible but grey.
void TPasutijumi::veidotIzvelnes() {
    Komandas = new ui::Actions(this);
    // items the window carries and never shows
    const auto slepenie = [this](QWidget* kur, std::span<const ui::Command> rindas) {
        for (QAction* a : Komandas->add(kur, rindas))
            a->setVisible(false);
    };
    PasutijumiMenu = new QMenu(this);
    PasutijumiMenu->setObjectName(QStringLiteral("PasutijumiMenu"));
    Komandas->add(PasutijumiMenu, pmSaraksts);
    slepenie(PasutijumiMenu, pmSlepenieSaraksts);
    MenuZovade = new QMenu(this);
    MenuZovade->setObjectName(QStringLiteral("MenuZovade"));
    Komandas->add(MenuZovade, pmZovade);
    slepenie(MenuZovade, pmSlepenieZovade);

    QMenu* op = Komandas->menu(MainMenu1, QStringLiteral("Operacijas"), QStringLiteral("Operācijas"));
    Komandas->add(op, pmOperacijas);
    QMenu* par = Komandas->menu(MainMenu1, QStringLiteral("Parametri"), QStringLiteral("Parametri"));
    const auto& opcijas = PasutijumuOpcijas();
    // The position of an option in PasutijumuOpcijas() becomes part of the action's name, as in
    // Opcija0 and Opcija1. The constructor, OpcijaClick() and the button rules rely on the same
    // number, so the order of that table ties them together.
    for (size_t i = 0; i < opcijas.size(); ++i) {
        QAction* a =
            Komandas->add(par, QStringLiteral("Opcija%1").arg(i), QString::fromUtf8(opcijas[i].teksts));
        a->setCheckable(true);
    }
    QMenu* info = Komandas->menu(MainMenu1, QStringLiteral("Info"), QStringLiteral("Info"));
    Komandas->add(info, pmInfo);
    QMenu* at = Komandas->menu(MainMenu1, QStringLiteral("Atskaites"), QStringLiteral("Atskaites"));
    QMenu* rek = Komandas->menu(at, QStringLiteral("Rekini"), QStringLiteral("Rēķini"));
    Komandas->add(rek, pmRekini);
    QMenu* inv = Komandas->menu(at, QStringLiteral("Invoice"), QStringLiteral("Invoice"));
    Komandas->add(inv, pmInvoice);
    QMenu* pas = Komandas->menu(at, QStringLiteral("AtskPasutijumi"), QStringLiteral("Pasūtījumi"));
    Komandas->add(pas, pmPasutijumi);
    slepenie(pas, std::span(pmSlepenieAtskaites).subspan(2));
    Komandas->add(at, pmAtskaites);
    slepenie(at, std::span(pmSlepenieAtskaites).first(2));
    QMenu* manas =
        Komandas->menu(MainMenu1, QStringLiteral("ManasIzvelnes"), QStringLiteral("Manas izvēlnes"));
    Komandas->add(manas, QStringLiteral("Konfiguresana"), QStringLiteral("Konfigurēšana"));
    Komandas->finalize();
    grdO_PASPAV->setContextMenuPolicy(Qt::CustomContextMenu);
    // a waybill made from the order goes to the register its kind names
    ui::setRowKindField(grdO_PASPAV, QStringLiteral("PIEGADPIRCEJS"));
    // For a scrolling view Qt gives the position in the coordinates of the viewport, so that is
    // the widget that must map it. Mapping through the grid itself would shift the menu by the
    // height of the header.
    connect(grdO_PASPAV, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pt) { PasutijumiMenu->popup(grdO_PASPAV->viewport()->mapToGlobal(pt)); });
    grdO_PASPRC->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdO_PASPRC, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pt) { MenuZovade->popup(grdO_PASPRC->viewport()->mapToGlobal(pt)); });

    Komandas->on(QStringLiteral("Konfiguresana"), [this] { KonfiguresanaClick(); });
    // the processing windows live in a library above this one: reached by their names
    Komandas->on(QStringLiteral("PasApstiprinasana"), [this] {
        // The cast gives null when no window came back or when it is not a ui::Form, and the
        // command then does nothing.
        if (auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("PasutApstiprinPirc"), this)))
            f->showNonModal();
    });
    // The opened window's type is not known here, so the values are passed as properties by name;
    // the names are the agreement between the two sides and must not change on one side alone. On
    // an empty list there is nothing to pass and the window is not shown.
    Komandas->on(QStringLiteral("VeidotPZArAtlasi"), [this] {
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("PZArAtlasi"), this));
        if (!f || g.isEmpty()) return;
        f->setProperty("KlientaISN", g.field(u"ISKLIENT").asInt());
        f->setProperty("NodalasISN", g.field(u"ISNODALA").asInt());
        f->setProperty("AgentaISN", g.field(u"ISAGENTS").asInt());
        f->showModal(this);
    });
    // supplier ordering: the register hands over its current order's department (and, for a transfer, the
    // destination) and stands on the same order afterwards
    Komandas->on(QStringLiteral("PasPiegStatistika"), [this] {
        auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("PasutPiegArStatistiku"), this));
        if (!f) return;
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        f->setProperty("PasutNodala", g.isEmpty() ? 0 : g.field(u"ISNODALA").asInt());
        f->setProperty("Rezims", 1);
        f->showNonModal();
        MakeO_PAVADZSQL(g.isEmpty() ? 0 : g.field(u"ISN").asInt(), false);
    });
    // Four items open the same window and differ in the mode number alone. Afterwards the list is
    // read again on the same order, since new orders may have been added.
    const std::pair<const char*, int> noMinimuma[] = {
        {"PasPiegNoMin", 1}, {"PasPiegNoReal", 2}, {"PasParvNoReal", 3}, {"PasPiegNoRealPirc", 4}};
    for (const auto& [vards, rezims] : noMinimuma)
        Komandas->on(QString::fromLatin1(vards), [this, rezims = rezims] {
            auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("PasutPiegNoMinimuma"), this));
            if (!f) return;
            db::DataSet& g = PasutijumiDati->O_PAVADZ;
            f->setProperty("IsNodala", g.isEmpty() ? 0 : g.field(u"ISNODALA").asInt());
            f->setProperty("Rezims", rezims);
            // Mode 3 is the transfer, the one case with a destination department; for the other
            // modes the property is not set at all.
            if (rezims == 3) f->setProperty("IsNodalaUz", g.isEmpty() ? 0 : g.field(u"ISNODALAUZ").asInt());
            f->showModal(this);
            MakeO_PAVADZSQL(g.isEmpty() ? 0 : g.field(u"ISN").asInt(), false);
        });
    Komandas->on(QStringLiteral("SummaraSalidzinasana"), [this] {
        auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("SummaraPasutAtsifrejums"), this));
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        if (!f || g.isEmpty()) return;
        f->setProperty("PasutijumaISN", g.field(u"ISN").asInt());
        f->setProperty("VarLabot", VarLabot);
        f->showNonModal();
    });
    Komandas->on(QStringLiteral("PasutGrafiks"), [this] {
        auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("PasutGrafiks"), this));
        if (!f) return;
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        f->setProperty("IsNodala", g.isEmpty() ? 0 : g.field(u"ISNODALA").asInt());
        f->showNonModal();
    });
    // Unlike the other commands that pass on a client, this one opens on an empty list as well,
    // just without the client and department of an order.
    Komandas->on(QStringLiteral("PZSalidzinasana"), [this] {
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("PasutPZSalidzinasana"), this));
        if (!f) return;
        if (!g.isEmpty()) {
            f->setProperty("KlientaISN", g.field(u"ISKLIENT").asInt());
            f->setProperty("NodalasISN", g.field(u"ISNODALA").asInt());
        }
        f->showNonModal();
    });
    Komandas->on(QStringLiteral("JaunsNoIezimetajiem"), [this] { JaunsNoIezimetajiemClick(); });
    // the marked lines' goods with their quantities into the goods memory list, for the order's department
    Komandas->on(QStringLiteral("IezimetasAtminaEtiketem"),
                 [this] { ramis::IezimetasAtmina(this, PasutijumiDati->O_PAVADZ, grdO_PASPRC); });
    m_savienotas.insert(Komanda(QStringLiteral("IezimetasAtminaEtiketem")));
    // Four waybill items share VeidotPavadzimi() and differ in the mode number. The numbers do not
    // follow the order of the menu: the item with the order's date is 3, and the transfer at
    // purchase price is 2. The number is copied to r so that the handler keeps its own value.
    for (const auto& [vards, rezims] :
         std::initializer_list<std::pair<const char*, int>>{{"VeidotPZ", 1},
                                                            {"VeidotPZArDatumu", 3},
                                                            {"VeidotPZArTerminu", 4},
                                                            {"VeidotPZParvIepCena", 2}}) {
        const int r = rezims;
        Komandas->on(QString::fromLatin1(vards), [this, r] { VeidotPavadzimi(r); });
        m_savienotas.insert(Komanda(QString::fromLatin1(vards)));
    }
    Komandas->on(QStringLiteral("VeidotIzrGalvu"), [this] { VeidotIzrGalvuClick(); });
    Komandas->on(QStringLiteral("PasPiegNoTekosa"), [this] { VeidotPasutijumuPiegadatajam(QString()); });
    Komandas->on(QStringLiteral("PasPiegValuta"), [this] { PasPiegValutaClick(); });
    Komandas->on(QStringLiteral("PasPiegNoIezimetajiem"), [this] { PasPiegNoIezimetajiemClick(); });
    Komandas->on(QStringLiteral("PasPiegSadalijums"), [this] { PasPiegSadalijumsClick(); });
    for (const char* v : {"PasPiegNoTekosa", "PasPiegValuta", "PasPiegNoIezimetajiem", "PasPiegSadalijums"})
        m_savienotas.insert(Komanda(QString::fromLatin1(v)));
    Komandas->on(QStringLiteral("EMailMenedzeriem"), [] {
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        if (!g.active() || g.isEmpty()) return;
        // one message per group opens in the user's own e-mail program
        for (const QString& s : MenedzeruEpastuSaites(PasutijumiDati->conn(), g.field(u"ISN").asInt()))
            proc::openLink(s);
    });
    m_savienotas.insert(Komanda(QStringLiteral("EMailMenedzeriem")));
    // Exports the marked orders, not the current one. The list of marks is copied first, because
    // the list is reopened at the end. With no marks nothing is exported and the list is merely
    // read again.
    Komandas->on(QStringLiteral("EksportsDravex"), [this] {
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        const std::vector<qint64> iezimetie = grdO_PASPAV->markedKeys();
        EksportaSaskarne s;
        // These two functions are how the export talks to the user: one shows a message, the other
        // asks a question and counts nothing but Yes as consent.
        s.zinot = [](const QString& t) { ui::msg().show(t); };
        s.jautat = [](const QString& t, const QString& virsraksts) {
            return ui::msg().ask(t, virsraksts, ui::Yes | ui::No, ui::No) == ui::Yes;
        };
        // When the export returns false the command ends here, and the list stays open with its
        // marks so the user can try again. After a successful run it is reopened on the last
        // marked order.
        if (!iezimetie.empty() && !EksportetPasutijumus(PasutijumiDati->conn(), iezimetie,
                                                        Sesija.LietotajaVards, PasutijumuSutitaji(), s))
            return;
        MakeO_PAVADZSQL(
            !iezimetie.empty() ? int(iezimetie.back()) : (g.isEmpty() ? 0 : g.field(u"ISN").asInt()), false);
    });
    m_savienotas.insert(Komanda(QStringLiteral("EksportsDravex")));
    Komandas->on(QStringLiteral("PiegadesApliecinajums"), [this] {
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        if (!g.active() || g.isEmpty()) return;
        // The report lives on the stack and is gone when this handler returns, so it has to be
        // complete before preview(): session data first, then the order's key.
        TPrPiegadesApstiprin f(PasutijumiDati->conn());
        UzstaditSesiju(f, Sesija.LietotajaDati(), Sesija.FirmasDati());
        f.IsnPasPav = g.field(u"ISN").asInt();
        f.QuickRep1.preview(this);
    });
    m_savienotas.insert(Komanda(QStringLiteral("PiegadesApliecinajums")));
    // the senders belong to later subsystems: their items act once one is set at start-up
    if (IPasutijumuDokumentuSutitaji* sutitaji = DokumentuSutitaji()) {
        using K = IPasutijumuDokumentuSutitaji;
        // Three items use two channels: the plain invoice and the print with three article numbers
        // go by e-mail, and the invoice alone by WhatsApp. The handler keeps the raw sender
        // pointer, so the sender must live as long as this window.
        for (const auto& [vards, kanals] :
             std::initializer_list<std::pair<const char*, K::Kanals>>{{"RekinsEMail", K::Epasts},
                                                                      {"Pas134ArtikEMail", K::Epasts},
                                                                      {"RekinsWhatsapp", K::Whatsapp}}) {
            const K::Kanals k = kanals;
            Komandas->on(QString::fromLatin1(vards), [this, sutitaji, k] {
                const std::vector<qint64> iezimetie = grdO_PASPAV->markedKeys();
                if (!SutitPasutijumus(*sutitaji, k, iezimetie, KartibaO_PRECE,
                                      [](const QString& t) { ui::msg().show(t); }))
                    return;
                MakeO_PAVADZSQL(int(iezimetie.back()), false);
            });
            m_savienotas.insert(Komanda(QString::fromLatin1(vards)));
        }
    }
    Komandas->on(QStringLiteral("SMS"), [this] {
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        if (!g.active() || g.isEmpty()) return;
        TSendSMS* d = GetSendSMS(this, Sesija);
        d->Ieladet(g.field(u"ISN").asInt());
        d->showModal(this);
    });
    m_savienotas.insert(Komanda(QStringLiteral("SMS")));
    Komandas->on(QStringLiteral("NepasutitasZovade"), [this] {
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        if (!g.active() || g.isEmpty()) return;
        TNepasutitasZovade* d = GetNepasutitasZovade(this, Sesija);
        d->IsKlients = g.field(u"ISKLIENT").asInt();
        d->IsPaspav = g.field(u"ISN").asInt();
        d->Ieladet();
        d->showModal(this);
    });
    Komandas->on(QStringLiteral("NesamaksatasPZ"), [this] {
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        if (!g.active() || g.isEmpty()) return;
        TNesamaksatasPZ* d = GetNesamaksatasPZ(this, Sesija);
        d->IsKlients = g.field(u"ISKLIENT").asInt();
        d->Ieladet();
        d->showModal(this);
    });
    m_savienotas.insert(Komanda(QStringLiteral("NepasutitasZovade")));
    m_savienotas.insert(Komanda(QStringLiteral("NesamaksatasPZ")));
    Komandas->on(QStringLiteral("LabotSaraksta"), [this] { GetPasutEditList(this, Sesija)->showNonModal(); });
    m_savienotas.insert(Komanda(QStringLiteral("LabotSaraksta")));
    Komandas->on(QStringLiteral("LiveFaceBook"), [this] { GetLiveFBOrders(this, Sesija)->showNonModal(); });
    m_savienotas.insert(Komanda(QStringLiteral("LiveFaceBook")));
    Komandas->on(QStringLiteral("BrivasPlZimes"), [this] { UzlimesClick(true); });
    m_savienotas.insert(Komanda(QStringLiteral("BrivasPlZimes")));
    Komandas->on(QStringLiteral("Apvienot"), [this] { ApvienotClick(); });
    Komandas->on(QStringLiteral("Parvietot"), [this] { ParvietotClick(); });
    Komandas->on(QStringLiteral("IezimetasAtmina"), [this] { IezimetasAtminaClick(); });
    Komandas->on(QStringLiteral("IezimetasParvietot"), [this] { IezimetasParvietotClick(); });
    Komandas->on(QStringLiteral("IezimetVisus"), [this] { grdO_PASPAV->markAll(); });
    Komandas->on(QStringLiteral("IezimetVisasZovade"), [this] { grdO_PASPRC->markAll(); });
    for (const char* v : {"Apvienot", "Parvietot", "IezimetasAtmina", "IezimetasParvietot", "IezimetVisus",
                          "IezimetVisasZovade"})
        m_savienotas.insert(Komanda(QString::fromLatin1(v)));
    m_savienotas.insert(Komanda(QStringLiteral("VeidotIzrGalvu")));
    Komandas->on(QStringLiteral("LabotNodPieg"), [this] {
        if (auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("PasutEditVirsel"), this))) f->showNonModal();
    });
    Komandas->on(QStringLiteral("PasutijumsPiegadatajiem"), [this] {
        if (auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("PasutPiegadat"), this))) {
            f->showModal(this);
            MakeO_PAVADZSQL(
                PasutijumiDati->O_PAVADZ.isEmpty() ? 0 : PasutijumiDati->O_PAVADZ.field(u"ISN").asInt(),
                false);
        }
    });
    // The handlers of these items open their windows through the window opener. When none is set
    // they could not do anything, so the items are not entered as wired and the last pass greys
    // them.
    if (WindowOpenerSlot())
        for (const char* v :
             {"PasApstiprinasana", "VeidotPZArAtlasi", "PasPiegStatistika", "PasPiegNoMin", "PasPiegNoReal",
              "PasParvNoReal", "PasPiegNoRealPirc", "SummaraSalidzinasana", "PZSalidzinasana",
              "JaunsNoIezimetajiem", "PasutijumsPiegadatajiem", "LabotNodPieg", "PasutGrafiks"})
            m_savienotas.insert(Komanda(QString::fromLatin1(v)));
    m_savienotas.insert(Komanda(QStringLiteral("Konfiguresana")));
    // Both calls stand before the last pass, so that what they enter in m_savienotas is not
    // switched off by it.
    DrukasKomandas();
    ApmainasKomandas();
    // Each option is wired by its name and enters itself as usable. The index is copied into the
    // handler, which passes it to OpcijaClick() as the position in the table of options.
    for (size_t i = 0; i < opcijas.size(); ++i) {
        QAction* a = Komanda(QStringLiteral("Opcija%1").arg(i));
        Komandas->on(a->objectName(), [this, i] { OpcijaClick(int(i)); });
        m_savienotas.insert(a);
    }
    // Items that open a submenu are left alone, because disabling one would shut off everything
    // below it, including items that are wired.
    for (QAction* a : Komandas->all())
        if (!a->menu() && !m_savienotas.contains(a)) a->setEnabled(false);
    // the Equinox item shows in a program that set the warehouse exchange, and stays hidden (and so
    // off) in any other
    if (IestatitaEquinoxSaskarne()) Komanda(QStringLiteral("EksportsEquinox"))->setVisible(true);
}

// Returns null before the menus are built. The ieslegt() methods accept null, so a lookup can be
// passed straight to them, while code that uses the result directly needs a name that exists.
QAction* TPasutijumi::Komanda(const QString& vards) const {
    return Komandas ? Komandas->action(vards) : nullptr;
}

// The single rule for enabling: a command comes on when its condition holds and it has been
// entered in m_savienotas. A true condition for an item that is not entered still leaves it grey,
// so a rule can be written before its handler exists.
void TPasutijumi::ieslegt(QAction* a, bool on) {
    if (a) a->setEnabled(on && m_savienotas.contains(a));
}

// The same rule for buttons; both kinds are kept in the one set m_savienotas.
void TPasutijumi::ieslegt(QPushButton* b, bool on) {
    if (b) b->setEnabled(on && m_savienotas.contains(b));
}

// Completes what the constructor could not. The visibility is set here because toggled fires on a
// change only: when a tick is stored as off, the box was off from the start, nothing fired, and
// the field would still be visible.
void TPasutijumi::created() {
    shAtlikums->setVisible(chkShAtlikums->isChecked());
    shRezervets->setVisible(chkRezervets->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(shIepCena), static_cast<QWidget*>(lbPiecenojums),
                       static_cast<QWidget*>(shPiecenoj)})
        w->setVisible(chkIepCena->isChecked() && !NeraditIepCenu);
    // Both cost reports would reveal purchase prices, so they are closed by the same right as the
    // price fields.
    if (NeraditIepCenu)
        for (const char* v : {"Pasizmaksa", "Pasizmaksa3Cena"})
            Komanda(QString::fromLatin1(v))->setEnabled(false);
    // This mark is stored in the database and not with the window's settings, so it is read
    // separately. On failure the error is reported and the setup goes on with the mark as it was.
    try {
        Komanda(QStringLiteral("Opcija0"))->setChecked(LasitVeidsDaudzums(PasutijumiDati->conn()));
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TPasutijumi::FormCreate"), e.message(), e.detail());
    }
    // Starting dates: today for the order and tomorrow for the delivery, both at midnight, because
    // a QDateTime made with an empty time starts the day.
    LastDatums = QDateTime(core::today(), {});
    LastDatPiegade = QDateTime(core::today().addDays(1), {});
    IeladetGridSetup(grdO_PASPAV);
    IeladetGridSetup(grdO_PASPRC);
    // No order's lines are shown yet. ZovadeShow() puts the real key here when the lines tab is
    // opened.
    PasutijumaISN = 0;
    PavadzimesPage->setCurrentWidget(Pavadzimes);
    grdO_PASPAV->setFocus();
    try {
        // Qt picks the script from the text; the setting only asks for a Cyrillic-capable face
        if (IrKrievuFonts(Sesija) == 204) {
            QFont f = grdO_PASPRC->font();
            f.setFamily(QStringLiteral("DejaVu Sans"));
            grdO_PASPRC->setFont(f);
        }
    } catch (const core::Error&) {
    }
    // Adds the user's own menu items to the main menu without opening the configuration window.
    // KonfiguresanaClick() sets the same menu and column name before it shows that window. A
    // failure is reported and the rest of the setup still runs.
    try {
        TIzvelnesKonfig* k = RaditIzvelnesKonfig(this, *Sesija.ZOVADE_DB, Sesija.LietotajaVards);
        k->Izvelne = MainMenu1;
        k->Kolonna = QStringLiteral("MENU_O_PASPAV");
        k->IeladetManasIzvelnes();
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TPasutijumi::FormCreate"), e.message(), e.detail());
    }
    // mandatory fields in the user's colour, whatever the style paints around them
    IekrasotObligatos(Sesija.ObligatoLaukuKrasa,
                      {edDatums, NR_PAVADZ, shNodala, shKlients, shAgents, shMasina, shPrece, cmbDaudzums});
    UzstaditFontu(this);
}

// Can run more than once without harm to the state: the list and the lines are opened when they
// are not yet open, the last dates are replaced when they are not usable, and the base title is
// stored once.
void TPasutijumi::activated() {
    ieslegt(Komanda(QStringLiteral("NonemtBlokesanu")), IrTiesibas(Sesija, QStringLiteral("17"), 5));
    // a new order numbered from its department is a new order: only for one who may add them
    ieslegt(Komanda(QStringLiteral("JaunsArNodNr")), VarJauns);
    // the quantity-by-kind option is the firm's, stored for every workstation: only one who may edit
    // orders changes it
    ieslegt(Komanda(QStringLiteral("Opcija0")), VarLabot);
    if (NeraditIepCenu)
        for (QWidget* w : {static_cast<QWidget*>(chkIepCena), static_cast<QWidget*>(shIepCena),
                           static_cast<QWidget*>(lbPiecenojums), static_cast<QWidget*>(shPiecenoj)})
            w->hide();
    // Day zero of the stored dates. A date closer than ten days to it, or before it, counts as not
    // filled in: 05.01.1900 is six days away and is replaced, by today for the order and by
    // tomorrow for the delivery.
    const QDate nulle(1899, 12, 30);
    if (!LastDatums.isValid() || nulle.daysTo(LastDatums.date()) < 10)
        LastDatums = QDateTime(core::today(), {});
    if (!LastDatPiegade.isValid() || nulle.daysTo(LastDatPiegade.date()) < 10)
        LastDatPiegade = QDateTime(core::today().addDays(1), {});
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (!g.active()) MakeO_PAVADZSQL(0, false);
    if (PavadzimesPage->currentWidget() == Zovade && !PasutijumiDati->O_PRECE.active())
        AtvertPasutijumaRindas(0);
    // Taken before ZovadeShow() adds the details of an order to the title, so that the plain title
    // can be restored later.
    if (PamatVirsraksts.isEmpty()) PamatVirsraksts = windowTitle();
    GalvaPaskrulleta();
    // Stands after GalvaPaskrulleta(), which refreshes the buttons and would otherwise have the
    // last word on these items.
    if (!VarJauns)
        for (const char* v :
             {"PasPiegNoIezimetajiem", "PasPiegNoMin", "PasPiegNoReal", "PasPiegNoRealPirc", "PasParvNoReal",
              "PasPiegNoTekosa", "PasPiegValuta", "JaunsNoIezimetajiem", "NoVirselXls"})
            Komanda(QString::fromLatin1(v))->setEnabled(false);
    // When the setting cannot be read it counts as off, and no message is shown.
    try {
        ZornetAtsifr = LasitZornetAtsifr(PasutijumiDati->conn());
    } catch (const core::Error&) {
        ZornetAtsifr = false;
    }
}

// The rules are applied again on each show. The status window comes up with it only when its
// option is on and a line is being edited, as RaditStatusaLogu() checks.
void TPasutijumi::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    IestatitPasutijumaPogas();
    RaditStatusaLogu();
}

// Resizing can happen while the constructor is still at work, so the window is fitted into the
// main one only once it is complete.
void TPasutijumi::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    if (m_veidots) IetilpinatGalvenajaLoga(this);
}

// Gathers the rights into one value for PasutijumaPogas() and PrecuPogas(), so that both decide
// from the same data.
PasutijumuTiesibas TPasutijumi::tiesibas() const {
    PasutijumuTiesibas t;
    t.VarLabot = VarLabot;
    t.VarJauns = VarJauns;
    t.VarDzest = VarDzest;
    // This right is a prohibition, so true means that the user may not change the date. It is
    // asked for at each call and not kept in a member as the three above it are.
    t.NedrikstMainitDatumu = IrTiesibas(Sesija, QStringLiteral("!W"), 0);
    return t;
}

// Tells from D365_SENT and D365_ID whether the current order has been handed over. Without a
// current order the answer is false and neither field is read.
bool TPasutijumi::nodots() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (!g.active() || g.isEmpty()) return false;
    return IrNodotsD365(g.field(u"D365_SENT").value(), g.field(u"D365_ID").asString());
}

// Has to run after anything that changes the dataset's state, the current row or the page.
// PasutijumaPogas() answers from state, rights and hand-over; the lines below add what it cannot
// know, such as an empty list, the page number or rights in other registers.
void TPasutijumi::IestatitPasutijumaPogas() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    const PasutijumaPoguStavoklis s = PasutijumaPogas(g.state(), tiesibas(), nodots());
    ieslegt(BtNew, s.Jauns);
    // copying, editing and deleting act on the current order: grey on an empty list
    const bool irRinda = g.active() && !g.isEmpty();
    ieslegt(btKopet, s.Kopet && irRinda);
    ieslegt(BtEdit, s.Labot && irRinda);
    ieslegt(BtDelete, s.Dzest && irRinda);
    ieslegt(BtSave, s.Saglabat);
    // An optional value: when the rules give none, the date field keeps the state it has.
    if (s.Datums) edDatums->setEnabled(*s.Datums);
    // the header's choosers and typed fields act on a header being entered or edited
    for (QPushButton* b : {BtPiegadatajs, BtNodala, btNodalaUz, BtAgents, btSoferis})
        ieslegt(b, g.editing());
    for (QLineEdit* e : {NR_PAVADZ, PZ_SERIJA, ShIdKods, pzPIECENOJ})
        e->setReadOnly(!g.editing());
    KOMENTARS->setReadOnly(!g.editing());
    // Hidden items are passed over. While a header is being entered this loop does not run, and
    // the items in it are not changed by it.
    if (!g.editing())
        for (const char* v : pmJaunie)
            if (QAction* a = Komanda(QString::fromLatin1(v)); a && a->isVisible())
                ieslegt(a, s.JaunuIzvelnes);
    // the list's page commands move only while nothing is being entered
    ieslegt(btNakosie, !g.editing() && m_irNakosie);
    // Page 1 is the first, so there is nothing before it. btNakosie depends on m_irNakosie
    // instead, which MakeO_PAVADZSQL() works out from the size of the page.
    ieslegt(btIeprieksejie, !g.editing() && LapasNr > 1);
    ieslegt(btAtlasit, !g.editing());
    // the dialog shows the terms of any order and changes them while the header is entered or edited
    ieslegt(btDalitMaks, g.active() && !g.isEmpty());
    ieslegt(btCitasZinas, g.active() && !g.isEmpty());
    ieslegt(Komanda(QStringLiteral("Apmaksat")), VarLabot && !g.editing() && g.active() && !g.isEmpty());
    ieslegt(btMeklet, !g.editing() && g.active() && !g.isEmpty());
    // waybills are made from a stored order, which they mark delivered, by users whose rights allow
    // it: to edit orders and to add to the register the waybill goes to (the order's kind tells which;
    // the header alone and the client's selection make sales waybills)
    const bool pzVar = !g.editing() && irRinda && VarLabot && !IrTiesibas(Sesija, QStringLiteral("!<"), 0);
    // The kind of the order selects the register, and right 2 in it is the right to add: an order
    // from a customer, kind 2, needs right 2 for "18". pzVar is tested first, so the kind is read
    // only when there is a current order.
    for (const char* v : {"VeidotPZ", "VeidotPZArDatumu", "VeidotPZArTerminu", "VeidotPZParvIepCena"})
        ieslegt(Komanda(QString::fromLatin1(v)),
                pzVar && IrTiesibas(Sesija, PavadzimesRegistrs(g.field(u"PIEGADPIRCEJS").asInt()), 2));
    for (const char* v : {"VeidotIzrGalvu", "VeidotPZArAtlasi"})
        ieslegt(Komanda(QString::fromLatin1(v)), pzVar && IrTiesibas(Sesija, QStringLiteral("18"), 2));
    for (const char* v :
         {"EMailMenedzeriem", "PiegadesApliecinajums", "SMS", "NepasutitasZovade", "NesamaksatasPZ"})
        ieslegt(Komanda(QString::fromLatin1(v)), !g.editing() && g.active() && !g.isEmpty());
    // merging changes the target and deletes the others; moving makes each order a transfer and
    // changes it: grey, before any question, for whom the rights table refuses that
    const Lietotajs& l = Sesija.LietotajaDati();
    const bool irPasutijums = !g.editing() && g.active() && !g.isEmpty();
    // the exports mark the order sent: the orders' own under their edit right, the warehouse
    // exchange's under its own
    ieslegt(Komanda(QStringLiteral("EksportsVision")),
            irPasutijums && VarRakstit(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot));
    ieslegt(Komanda(QStringLiteral("EksportsEquinox")),
            irPasutijums && VarRakstit(l, RakstitajaVeids::Equinox, Darbiba::Labot));
    const bool labotPasutijumus = VarRakstit(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    ieslegt(Komanda(QStringLiteral("Apvienot")), irPasutijums && labotPasutijumus);
    // the marked lines move from their orders into this one: a change of both
    ieslegt(Komanda(QStringLiteral("IezimetasParvietot")), irPasutijums && labotPasutijumus && VarJauns);
    ieslegt(Komanda(QStringLiteral("Parvietot")),
            irPasutijums && labotPasutijumus && VarRakstit(l, RakstitajaVeids::Parvietosana, Darbiba::Jauns));
    // This item sends clients and not orders, so an empty list does not switch it off.
    ieslegt(Komanda(QStringLiteral("KlientiVision")), !g.editing());
    // the FTP run takes in new orders; the agents' split rewrites the marked ones
    ieslegt(Komanda(QStringLiteral("DatiNoFTP")), VarJauns && !g.editing());
    ieslegt(Komanda(QStringLiteral("SadalitAgentiem")), VarLabot && !g.editing());
    // the export marks the orders it sends: a change of them
    ieslegt(Komanda(QStringLiteral("EksportsDravex")),
            VarLabot && !g.editing() && g.active() && !g.isEmpty());
    // Narrows three of the items set from pmJaunie above: these need a current order to start
    // from, so an empty list makes them grey again.
    for (const char* v : {"PasPiegNoTekosa", "PasPiegValuta", "NoVirselXls"})
        ieslegt(Komanda(QString::fromLatin1(v)),
                s.JaunuIzvelnes && !g.editing() && g.active() && !g.isEmpty());
    // the e-shop import takes its department, agent and dates from a new order being entered
    ieslegt(Komanda(QStringLiteral("NoPemblorXlsx")), VarJauns && g.state() == db::DataSet::State::Insert);
    IestatitDrukasPogas();
    if (m_veidots) UzstaditFontu(this);
}

// The counterpart of IestatitPasutijumaPogas() for the lines. PrecuPogas() answers from the state
// of the lines dataset, the rights and whether the order has been handed over, and the lines below
// add the checks for a current line.
void TPasutijumi::IestatitPrecuPogas() {
    shSpecCena->hide();
    db::DataSet& r = PasutijumiDati->O_PRECE;
    const PrecuPoguStavoklis s = PrecuPogas(r.state(), tiesibas(), nodots());
    ieslegt(BtNewPR, s.Jauns);
    ieslegt(BtEditPR, s.Labot && r.active() && !r.isEmpty());
    ieslegt(BtDeletePR, s.Dzest && r.active() && !r.isEmpty());
    ieslegt(BtSavePR, s.Saglabat);
    // Lines chosen from a list need an order to go into, so a key of 0 keeps the button off.
    // ZovadeShow() sets that key.
    ieslegt(btNoSaraksta, s.NoSaraksta && PasutijumaISN != 0);
    // boxes convert the quantity of the line being entered
    ieslegt(btKastes, s.Saglabat);
    // labels are printed from lines that are stored
    const bool irRindas = r.active() && !r.isEmpty() && !r.editing();
    ieslegt(btUzlimes, irRindas);
    // the window shows the line's certificates; it changes them while the line is entered or edited
    ieslegt(btSertif, r.active() && !r.isEmpty());
    ieslegt(Komanda(QStringLiteral("BrivasPlZimes")), irRindas);
    for (QPushButton* b : {btPrecesNosaukums, btPrecAgents})
        ieslegt(b, s.Saglabat);
    ieslegt(Komanda(QStringLiteral("DaudzumsKastes")), s.Saglabat);
    // the line's quantity, price and status are taken only from a line being entered or edited:
    // otherwise they take no typing that would be thrown away
    for (QComboBox* k : {cmbDaudzums, CenuIzvele, cmbStatus})
        k->setEnabled(s.Saglabat);
    EdArtikuls->setEnabled(s.Artikuls);
    // When the rules ask for the status window the method ends here, so the menu items below keep
    // the state they had before the line was opened for editing.
    if (s.StatusaLogs) {
        RaditStatusaLogu();
        return;
    }
    for (const char* v : pmRinduJaunie)
        ieslegt(Komanda(QString::fromLatin1(v)), s.RinduIzvelnes);
    ieslegt(Komanda(QStringLiteral("DzestJaAtlikums")), s.DzestJaAtlikums);
    ieslegt(Komanda(QStringLiteral("KorigetApstiprinato")), s.Labot && PasutijumaISN != 0);
    IestatitDrukasPogas();
}

// Does nothing unless the option is on and a line is being entered or edited, so callers need no
// test of their own. The window is loaded for the line's goods, the order's department and the
// order's date.
void TPasutijumi::RaditStatusaLogu() {
    if (!Iestatijumi.StatusLogs || !PasutijumiDati->O_PRECE.editing()) return;
    TPasutijumuStatus* s = RaditPasutijumuStatus(this, Sesija);
    s->show();
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    s->Ieladet(PasutijumiDati->O_PRECE.field(u"ISPRECE").asInt(), g.field(u"ISNODALA").asInt(),
               g.field(u"DATUMS").asDate());
    // Showing the status window can take the focus; this gives it back, so that the user can go on
    // typing in the line.
    activateWindow();
}

// The reverse of the copying in the constructor. The options need no line here, because
// OpcijaClick() writes them into Iestatijumi at once. The size is stored too and is used for the
// next window.
void TPasutijumi::SaglabatIestatijumus() {
    Iestatijumi.Kartiba = Kartiba;
    Iestatijumi.KartibaO_PRECE = KartibaO_PRECE;
    Iestatijumi.TekPZNr = TekPZNr;
    Iestatijumi.LastIsNodala = LastIsNodala;
    Iestatijumi.LastIsAgents = LastIsAgents;
    Iestatijumi.LastIsMasina = LastIsMasina;
    Iestatijumi.Serija = Serija;
    Iestatijumi.DarijumaVeids = DarijumaVeids;
    Iestatijumi.RaditAlikumu = chkShAtlikums->isChecked();
    Iestatijumi.RaditIepCenu = chkIepCena->isChecked();
    Iestatijumi.RaditRezervets = chkRezervets->isChecked();
    Iestatijumi.FlagBezPVN = shFlagBezPVN->isChecked();
    Iestatijumi.Height = height();
    Iestatijumi.Width = width();
    SaglabatPasutijumiIestatijumus(Iestatijumi);
}

// Opens the order list for the present filter, page and sort order and then looks for the order
// isn, where 0 means no search. With paplasinat set, an order that the filter hides makes the
// filter widen to its date and the list open again.
void TPasutijumi::MakeO_PAVADZSQL(int isn, bool paplasinat) {
    db::DataSet& ds = PasutijumiDati->O_PAVADZ;
    // The dataset is closed and reopened below, so a header still being edited has to be given up
    // first; the buttons are then brought in line with that.
    ds.cancelPending();
    IestatitPasutijumaPogas();
    // The days remembered for the row colours go with the old list, so a change made to a
    // structural unit shows after the list is read again.
    m_strvDienas.clear();
    const PasutijumuLietotajs lietotajs{LietotajaNodalas, IrTiesibas(Sesija, QStringLiteral("17"), 4)};
    PasutijumuFiltrs f = PasutijumiFiltrs ? PasutijumiFiltrs->Filtrs() : PasutijumuFiltrs{};
    // Runs again only when a page beyond the first turns out empty; each round lowers the page
    // number, so it ends at page 1 at the latest.
    for (;;) {
        AtlasesNosacijumi = PasutijumuSarakstaNosacijums(f, lietotajs);
        // Builds the query and its parameters together and opens it. The old parameters are
        // cleared first, since the new text may use fewer of them. An empty argument gives the
        // list without a chosen order.
        const auto atvert = [&](const QString& kartibaSql) {
            db::Params p;
            const QString sql = PasutijumuSarakstaSql(AtlasesNosacijumi, LapasNr, kartibaSql,
                                                      f.chkBezSanRekiniem, f.chkBezIzrakstRekini, p);
            ds.close();
            ds.clearParams();
            for (const auto& [n, v] : p.items())
                ds.setParam(n, v);
            ds.setSelectSql(sql);
            ds.open();
        };
        {
            ui::Busy busy;
            // A stored sort order can become unusable, for example when it names a field the query
            // no longer has. The second attempt leaves it out, so the user still gets a list. If
            // that fails as well, the list is closed and the error is reported.
            try {
                atvert(PasutijumuKartiba(Kartiba));
            } catch (const core::Error&) {
                // once more without the order
                try {
                    atvert(QString());
                } catch (const core::Error& e) {
                    ds.close();
                    MyErrorHandle(Sesija, QStringLiteral("TPasutijumi::MakeO_PAVADZSQL"), e.message(),
                                  e.detail());
                    return;
                }
            }
        }
        // Happens when the user pages past the end or when orders have gone in the meantime: an
        // empty page 3 becomes page 2 and is read again. An empty page 1 is accepted, as there may
        // be no matching orders. With paplasinat the step is skipped, and the search below deals
        // with the missing order.
        if (ds.isEmpty() && LapasNr > 1 && !paplasinat) {
            --LapasNr;
            continue;
        }
        break;
    }
    // A full page means that more orders may follow. With either of the "without invoices" filters
    // the number of rows is not used and the next page is offered anyway; going too far is put
    // right by the step back above.
    m_irNakosie = f.chkBezSanRekiniem || f.chkBezIzrakstRekini || ds.count() >= PasutijumuLapa;
    if (isn != 0) {
        bool atrasts = false;
        {
            ui::Busy busy;
            ds.disableControls();
            // Moving through the rows would run the scroll work for each row passed. The flag and
            // the disabled controls hold that back, and GalvaPaskrulleta() is called once after
            // the search instead.
            PasutijumiDati->NeritinatPecScroll = true;
            atrasts = paplasinat ? ds.locateKey(u"ISN", isn) != db::DataSet::KeyPlace::Absent
                                 : ds.locateRead(u"ISN", isn);
            ds.enableControls();
            PasutijumiDati->NeritinatPecScroll = false;
        }
        // The order is not in the list, so its own date is read. A valid date means that the order
        // exists and the filter hides it: the user is told, and the filter is widened both here
        // and in the dialog, which would otherwise show the old limits. An invalid date leaves the
        // list as it is.
        if (!atrasts && paplasinat) {
            const QDate d = PasutijumaDatums(PasutijumiDati->conn(), isn);
            if (d.isValid()) {
                ui::msg().show(
                    TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("MakeO_PAVADZSQL"),
                                  QStringLiteral("Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!")));
                PaplasinatFiltru(f, d);
                if (PasutijumiFiltrs) PasutijumiFiltrs->IestatitFiltru(f);
                LapasNr = 1;
                // The second call passes false, so it cannot widen again and the recursion ends
                // after one step. It also refreshes the header, titles and buttons, which is why
                // this call returns straight after it.
                MakeO_PAVADZSQL(isn, false);
                return;
            }
        }
        // Shows the header of the row reached, since scroll handling was held back during the
        // search.
        GalvaPaskrulleta();
    }
    treknieVirsraksti(grdO_PASPAV, PasutijumuTreknieLauki(pmLauki(grdO_PASPAV), Kartiba));
    IestatitPasutijumaPogas();
}

// Stores the fields and asks the header to repaint; the bold check set in veidotLogu() reads them
// from there. A grid with no columns would give -1 as the last section, so 0 is used instead.
void TPasutijumi::treknieVirsraksti(ui::Grid* g, const QStringList& lauki) {
    m_trekni.insert(g->objectName(), lauki);
    if (g->dataModel())
        emit g->dataModel()->headerDataChanged(Qt::Horizontal, 0, qMax(0, g->columnCount() - 1));
}

QStringList TPasutijumi::TreknieVirsraksti(const ui::Grid* g) const {
    return m_trekni.value(g->objectName());
}

// Opens the lines of the order in PasutijumaISN, which the caller must set first. rinda is the
// line to stand on, and 0 leaves the position as it is after opening. On failure the dataset is
// closed, so that lines of another order do not stay under this one.
void TPasutijumi::AtvertPasutijumaRindas(int rinda) {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    try {
        PasutijumiDati->AtvertRindas(PasutijumaISN, KartibaO_PRECE);
    } catch (const core::Error& e) {
        r.close();
        MyErrorHandle(Sesija, QStringLiteral("TPasutijumi::AtvertPasutijumaRindas"), e.message(), e.detail());
        return;
    }
    if (rinda != 0) r.locate(u"ISN", rinda);
    QStringList lauki;
    for (int i = 0; i < grdO_PASPRC->columnCount(); ++i)
        lauki << grdO_PASPRC->columnField(i);
    QStringList trekni;
    for (const QString& l : lauki)
        if (!KartibaO_PRECE.isEmpty() && KartibaO_PRECE.contains(l)) trekni << l;
    treknieVirsraksti(grdO_PASPRC, trekni);
}

// Without a current order the key is 0. The labels show the result of this one query, so the
// method has to be called again after the lines change.
void TPasutijumi::RaditPasutijumaSummas() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    const int isn = g.active() && !g.isEmpty() ? g.field(u"ISN").asInt() : 0;
    // read afresh: the lines' triggers keep the header's totals, not the list's copy of them
    const PasutSummas s = PasutijumaSummas(PasutijumiDati->conn(), isn);
    shSumBezPVN->setText(PasutSummasTeksts(s.bezPvn));
    shPVN->setText(PasutSummasTeksts(s.pvn));
    shKopa->setText(PasutSummasTeksts(s.kopa));
    shApstiprPaletes->setText(PasutSummasTeksts(s.paletes));
}

// The list is read again however the dialog was closed, because Filtrs() takes what its controls
// show. The page goes back to 1, since the old number belonged to another selection, and the
// current order is looked for again.
void TPasutijumi::btAtlasitClick() {
    PasutijumiFiltrs->showModal(this);
    LapasNr = 1;
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    MakeO_PAVADZSQL(g.active() && !g.isEmpty() ? g.field(u"ISN").asInt() : 0, false);
}

void TPasutijumi::btMekletClick() {
    PasutijumiMeklet->Saraksts = &PasutijumiDati->O_PAVADZ;
    PasutijumiMeklet->showModal(this);
    grdO_PASPAV->setFocus();
    show();
}

// The number may pass the last page; MakeO_PAVADZSQL() then steps back to a page that has orders.
void TPasutijumi::btNakosieClick() {
    ++LapasNr;
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    MakeO_PAVADZSQL(g.active() && !g.isEmpty() ? g.field(u"ISN").asInt() : 0, false);
}

void TPasutijumi::btIeprieksejieClick() {
    if (LapasNr > 1) --LapasNr;
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    MakeO_PAVADZSQL(g.active() && !g.isEmpty() ? g.field(u"ISN").asInt() : 0, false);
}

// Going back to the orders reads the list again, so that totals changed by work on the lines
// appear in it. The plain title returns as well, because the lines tab adds the order's details to
// it.
void TPasutijumi::PavadzimesPageChange() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (PavadzimesPage->currentWidget() == Pavadzimes) {
        MakeO_PAVADZSQL(g.active() && !g.isEmpty() ? g.field(u"ISN").asInt() : 0, false);
        if (!PamatVirsraksts.isEmpty()) setWindowTitle(PamatVirsraksts);
    } else {
        ZovadeShow();
    }
    // On both datasets the pending change is cancelled before the buttons are refreshed, since the
    // rules depend on the state that remains.
    g.cancelPending();
    IestatitPasutijumaPogas();
    PasutijumiDati->O_PRECE.cancelPending();
    IestatitPrecuPogas();
}

// PasutijumaISN is set first, because opening the lines and the button for adding from a list both
// use it. The line's fields, the buttons and the totals follow once the lines are open.
void TPasutijumi::ZovadeShow() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    const bool ir = g.active() && !g.isEmpty();
    PasutijumaISN = ir ? g.field(u"ISN").asInt() : 0;
    if (PamatVirsraksts.isEmpty()) PamatVirsraksts = windowTitle();
    if (ir) {
        // Built from the stored base title and not from the current one, so the details of several
        // orders do not pile up. The date, the number and the client follow a backslash and are
        // joined by hyphens.
        QString v = PamatVirsraksts + QStringLiteral(" \\ ") +
                    g.field(u"DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
                    g.field(u"NR_PAVADZ").asString().trimmed() + QLatin1Char('-') +
                    g.field(u"KLIENTS").asString().trimmed();
        // A structural unit is named in the title from key 2 up; with 0 or 1 nothing is added and
        // no query is made.
        const int strv = g.field(u"ISKLSTRV").asInt();
        if (strv > 1)
            v += QLatin1Char('-') + pmNosaukums(PasutijumiDati->conn(), QStringLiteral("N_KL_STRV"), strv);
        setWindowTitle(v);
    }
    grdO_PASPRC->setFocus();
    AtvertPasutijumaRindas(0);
    RindaPaskrulleta();
    IestatitPrecuPogas();
    RaditPasutijumaSummas();
    // The statuses are loaded while the list is empty, so normally once. If the load fails the
    // list stays empty without a message, and the next visit to the tab tries again.
    if (cmbStatus->count() == 0 || cmbStatus->itemText(0).isEmpty()) {
        cmbStatus->clear();
        QStringList statusi;
        try {
            PasutijumuRinduStatusi(GalvenaisSavienojums(Sesija), &statusi);
        } catch (const core::Error&) {
            statusi.clear();
        }
        cmbStatus->addItems(statusi);
    }
    db::DataSet& r = PasutijumiDati->O_PRECE;
    // RindaPaskrulleta() has already run, but on the first visit the list of statuses was still
    // empty then. The index is therefore set again, and a status outside the list shows as no
    // choice.
    const int st = r.active() && !r.isEmpty() ? r.field(u"STATUS").asInt() : -1;
    cmbStatus->setCurrentIndex(st >= 0 && st < cmbStatus->count() ? st : -1);
}

// A new order of sorting starts without a search for the current order, so the list stands where
// the query opens it; the page number is kept.
void TPasutijumi::grdO_PASPAVTitleClick(const QString& lauks) {
    Kartiba = PasutijumuKartibaPecKlikska(lauks, Kartiba);
    MakeO_PAVADZSQL(0, false);
}

// Unlike in the order list, the current line is kept: its key is read before the lines are
// reopened and then looked for in the new order.
void TPasutijumi::grdO_PASPRCTitleClick(const QString& lauks) {
    KartibaO_PRECE = PasutijumuRinduKartibaPecKlikska(lauks, KartibaO_PRECE);
    db::DataSet& r = PasutijumiDati->O_PRECE;
    AtvertPasutijumaRindas(r.active() && !r.isEmpty() ? r.field(u"ISN").asInt() : 0);
}

// nr is the position in PasutijumuOpcijas(). Option 0 is stored in the database at once,
// StatusLogs also opens or closes its window, and the rest change a field of Iestatijumi that is
// saved with the window's other settings.
void TPasutijumi::OpcijaClick(int nr) {
    const PasutijumuOpcija& o = PasutijumuOpcijas()[size_t(nr)];
    QAction* a = Komanda(QStringLiteral("Opcija%1").arg(nr));
    const bool ieslegts = a->isChecked(); // the action has already flipped its mark
    if (nr == 0) {
        // The mark has already changed by the time this runs, so a refusal has to turn it back.
        if (!VarLabot) {
            a->setChecked(!ieslegts);
            return;
        }
        try {
            SaglabatVeidsDaudzums(PasutijumiDati->conn(), Sesija.LietotajaDati(), ieslegts);
        } catch (const core::Error& e) {
            // The database did not take the change, so the mark is turned back and the menu keeps
            // showing what is stored.
            a->setChecked(!ieslegts);
            MyErrorHandle(Sesija, QStringLiteral("TPasutijumi::DaudzumsVeidsClick"), e.message(), e.detail());
        }
        return;
    }
    // The option is recognised by the settings field it stands for and not by its position, so
    // moving it within the table does not break this.
    if (o.karodzins == &PasutijumiIestatijumi::StatusLogs) {
        Iestatijumi.StatusLogs = ieslegts;
        StatusLogsClick();
        return;
    }
    Iestatijumi.*o.karodzins = ieslegts;
    if (o.karodzins == &PasutijumiIestatijumi::DaudzumsMinPasutSolis && ieslegts)
        cmbDaudzums->setEditable(false);
}

// Switching on may show nothing at first, because RaditStatusaLogu() waits for a line that is
// being entered or edited. Switching off closes a window that is open.
void TPasutijumi::StatusLogsClick() {
    if (!Iestatijumi.StatusLogs) {
        if (PasutijumuStatus) PasutijumuStatus->close();
        return;
    }
    RaditStatusaLogu();
}

// Makes the tests before any window is opened: a blocked day, no marks, and no order to stand on
// each end the command with a message. The day is that of the current order, since the first
// marked one is taken up only later.
void TPasutijumi::JaunsNoIezimetajiemClick() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    // Returns nothing, so that a test can show its message and leave the method in a single return
    // statement.
    const auto teikt = [](const char* atslega, const char* teksts) {
        ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QString::fromLatin1(atslega),
                                     QString::fromUtf8(teksts)));
    };
    if (!g.isEmpty() && !DienaNavBloketa(Sesija, g.field(u"DATUMS").asDate()))
        return teikt("PasutPiegadat1", "Datums ir bloķēts, jaunu pasūtījumu veidot nedrīkst !!!");
    const std::vector<qint64> iezimetie = grdO_PASPAV->markedKeys();
    if (iezimetie.empty()) return teikt("PasutPiegadat2", "Nav atlasīts neviens pasūtījums !!!");
    if (g.isEmpty()) return teikt("VeidotJaunuPasut3", "Nav izvēlēts pasūtījums, kurā ievietot zovade !!!");
    auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("PasutijumsNoIezimetajiem"), this));
    if (!f) return;
    QStringList atslegas;
    for (const qint64 k : iezimetie)
        atslegas << QString::number(k);
    // the first marked order becomes the current one: the new order takes its agent, number and kinds
    g.locate(u"ISN", int(iezimetie.front()));
    // The values are read after locate(), so client, department and key belong to the first marked
    // order. The marked keys travel as one text such as "12,15,20".
    f->setProperty("IezimetieISN", atslegas.join(QLatin1Char(',')));
    f->setProperty("KlientaISN", g.field(u"ISKLIENT").asInt());
    f->setProperty("NodalasISN", g.field(u"ISNODALA").asInt());
    f->setProperty("TekosaisPasutijums", g.field(u"ISN").asInt());
    f->setProperty("DrikstMainitVeidu", VarLabot);
    f->showModal(this);
}

void TPasutijumi::KonfiguresanaClick() {
    TIzvelnesKonfig* k = RaditIzvelnesKonfig(this, *Sesija.ZOVADE_DB, Sesija.LietotajaVards);
    k->Izvelne = MainMenu1;
    k->Kolonna = QStringLiteral("MENU_O_PASPAV");
    k->showModal(this);
}

// Copies the current order into the controls that are not bound to the dataset. It runs as the
// scroll callback and is also called directly after a search or on activation. With no current
// order it empties the controls.
void TPasutijumi::GalvaPaskrulleta() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    const bool ir = g.active() && !g.isEmpty();
    db::Connection& c = PasutijumiDati->conn();
    // The dates have a block of their own, so an unreadable date does not keep the names and the
    // rest of the header from being shown. DAT_PIEGADE holds date and time together, and the two
    // pickers each show one part.
    try {
        pmRaditDatumu(edDatums, ir ? g.field(u"DATUMS").asDateTime() : QDateTime());
        const QDateTime piegade = ir ? g.field(u"DAT_PIEGADE").asDateTime() : QDateTime();
        pmRaditDatumu(dtDatPiegade, piegade);
        dtDatPiegadeTime->setTime(piegade.isValid() ? piegade.time() : QTime(0, 0));
    } catch (const core::Error&) {
        // a date that cannot be shown leaves the picker as it was
    }
    // the list's joined names are those of the stored row: a header being entered or edited shows
    // the names of the keys it holds now, so what was picked stays shown until the save
    const PasutGalvasNosaukumi n =
        !ir           ? PasutGalvasNosaukumi()
        : g.editing() ? PasutNosaukumiPecAtslegam(c, g.field(u"ISKLIENT").asInt(),
                                                  g.field(u"ISNODALA").asInt(), g.field(u"ISAGENTS").asInt())
                      : PasutGalvasNosaukumi{
                            g.field(u"IDKODS").asString().trimmed(), g.field(u"KLIENTS").asString().trimmed(),
                            g.field(u"NODALA").asString().trimmed(), g.field(u"AGENTS").asString().trimmed(),
                            g.field(u"TIKLS").asString().trimmed()};
    ShIdKods->setText(n.idkods);
    shKlients->setText(n.klients);
    shNodala->setText(n.nodala);
    shAgents->setText(n.agents);
    shVeikaluTikls->setText(n.tikls);
    // The kinds start at 1 and the items at 0, so kind 2 selects item 1. Without an order the
    // index is -1 and no item is selected.
    GrPiegadPircejs->setItemIndex(ir ? g.field(u"PIEGADPIRCEJS").asInt() - 1 : -1);
    ATKR_FLAG->setItemIndex(ir ? g.field(u"ATKR_FLAG").asInt() : -1);
    // These values need further queries, so a failure is reported here while the names set above
    // stay on the screen. The buttons are still refreshed at the end.
    try {
        shMasina->setText(ir ? AutoTeksts(*Sesija.ZOVADE_DB, g.field(u"ISMASINA").asInt()) : QString());
        shNodalaUz->setText(ir ? pmNosaukums(c, QStringLiteral("N_DEPART"), g.field(u"ISNODALAUZ").asInt())
                               : QString());
        // The structural units depend on the client, so they are read again for each order. Each
        // item carries its key as data; a key that is not among the client's units is not found,
        // and the box then shows nothing.
        PasutijumiDati->AtvertStruktVienibas(ir ? g.field(u"ISKLIENT").asInt() : 0);
        cmb_N_KL_STRV->clear();
        db::DataSet& s = PasutijumiDati->N_KL_STRV;
        for (int i = 0; i < s.count(); ++i)
            cmb_N_KL_STRV->addItem(s.value(i, u"GNOS").toString().trimmed(), s.value(i, u"ISN").toInt());
        cmb_N_KL_STRV->setCurrentIndex(ir ? cmb_N_KL_STRV->findData(g.field(u"ISKLSTRV").asInt()) : -1);
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TPasutijumiDati::EdO_PAVADZAfterScroll"), e.message(),
                      e.detail());
    }
    IestatitPasutijumaPogas();
}

// Copies the current line into the entry fields. While a line is being edited it returns at once,
// as it would otherwise overwrite what the user has typed.
void TPasutijumi::RindaPaskrulleta() {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    if (r.editing()) return;
    const bool ir = r.active() && !r.isEmpty();
    EdArtikuls->setText(ir ? r.field(u"ARTIKULS").asString().trimmed() : QString());
    shPrece->setText(ir ? r.field(u"PRECE").asString().trimmed() : QString());
    // Both boxes hold at most one item here, the stored value of the line, so leftovers of the
    // previous line must go first.
    CenuIzvele->clear();
    cmbDaudzums->clear();
    if (ir) {
        // CENA is stored without VAT. Unless the box asks for the price without it, the tax is
        // added: 10 at a rate of 21 gives 10 * 1.21 = 12.10. PardCenuZimes sets the decimals, but
        // not fewer than two.
        const double cena = r.field(u"CENA").asDouble();
        CenuIzvele->addItem(QString::number(
            shFlagBezPVN->isChecked() ? cena : cena * (1 + r.field(u"NODOKLIS").asDouble() / 100), 'f',
            qMax(2, PardCenuZimes)));
        CenuIzvele->setCurrentIndex(0);
        cmbDaudzums->addItem(QString::number(r.field(u"DAUDZUMS").asDouble(), 'f', 3));
        cmbDaudzums->setCurrentIndex(0);
    }
    shApstiprDaudz->setText(ir ? r.field(u"APSTIPRIN_DAUDZ").displayText() : QString());
    shAtkrDaudz->setText(ir ? r.field(u"ATKR_DAUDZ").displayText() : QString());
    shAtlaide->setText(ir ? r.field(u"ATLAIDE").asString() : QString());
    shValuta->setText(ir ? r.field(u"VALUTA").asString().trimmed() : QString());
    shPiezimes->setText(ir ? r.field(u"PIEZIMES").asString() : QString());
    // The two flags are stored as text, and "T" is the one value that counts as set; an empty
    // field shows no tick.
    NELEGALIZ->setChecked(ir && r.field(u"NELEGALIZ").asString() == QLatin1String("T"));
    VARAIZVIETOT->setChecked(ir && r.field(u"VARAIZVIETOT").asString() == QLatin1String("T"));
    chkSarazots->setChecked(ir && r.field(u"PIEZIMES_OK").asInt() != 0);
    // The agent's name needs a query and the dates may be unreadable. Either failure is passed
    // over, so the status below is still set.
    try {
        shPrecAgents->setText(ir ? pmNosaukums(PasutijumiDati->conn(), QStringLiteral("N_AGENTS"),
                                               r.field(u"ISPRECAGENTS").asInt())
                                 : QString());
        pmRaditDatumu(dtPreceTermins, ir ? r.field(u"TERMINS").asDateTime() : QDateTime());
        pmRaditDatumu(dtPrecePiegadats, ir ? r.field(u"DAT_PIEGADE").asDateTime() : QDateTime());
        pmRaditDatumu(dtPasutPiegadat, ir ? r.field(u"DAT_PASUTITS_PIEGADAT").asDateTime() : QDateTime());
    } catch (const core::Error&) {
        // dates that cannot be shown are left as they were
    }
    // A status that is not in the list selects nothing. Until ZovadeShow() has loaded the statuses
    // the list is empty, and the index is -1 for any line.
    const int st = ir ? r.field(u"STATUS").asInt() : -1;
    cmbStatus->setCurrentIndex(st >= 0 && st < cmbStatus->count() ? st : -1);
}

// Called during painting, so a core::Error must not get out of it; the row is then drawn in its
// usual colours.
std::optional<QColor> TPasutijumi::galvasKrasa(const db::DataSet& ds, int row) {
    try {
        // Looks up the days of a structural unit, asking the database only the first time a unit
        // appears. Painting touches the same rows again and again, so without this memory each
        // repaint would cost queries. MakeO_PAVADZSQL() empties it.
        const StruktVienibasDienas dienas = [this](int strv) {
            auto it = m_strvDienas.constFind(strv);
            if (it != m_strvDienas.cend()) return *it;
            const auto d = StruktVienibuDienasNoDb(PasutijumiDati->conn())(strv);
            m_strvDienas.insert(strv, d);
            return d;
        };
        return PasutijumaKrasa(m_krasas, ds.value(row, u"ATKR_FLAG"), ds.value(row, u"FTP_STATUSS").toInt(),
                               ds.value(row, u"ISKLSTRV").toInt(),
                               ds.value(row, u"DATUMS").toDateTime().date(), dienas);
    } catch (const core::Error&) {
        return std::nullopt; // the cell keeps its default drawing
    }
}

// The colour comes from the reverse-VAT marks of the order and of the line together with the
// shipped and approved quantities. Without a current order the order's mark is passed as empty.
std::optional<QColor> TPasutijumi::rindasKrasa(const db::DataSet& ds, int row) {
    try {
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        const QString reverss =
            g.active() && !g.isEmpty() ? g.field(u"PVN_REVERSS").asString().trimmed() : QString();
        return PasutijumaRindasKrasa(m_krasas, reverss, ds.value(row, u"PVN_REVERSS").toInt(),
                                     ds.value(row, u"ATKR_DAUDZ").toDouble(),
                                     ds.value(row, u"APSTIPRIN_DAUDZ").toDouble());
    } catch (const core::Error&) {
        return std::nullopt;
    }
}

// Creates the window if it does not exist. The pointers are set at each opening, because the
// destructor of this window resets them and the certificate window may be used again.
void TPasutijumi::btSertifikatsClick() {
    ui::getOrCreate(PasutSertif, this, Sesija);
    PasutSertif->Rinda = &PasutijumiDati->O_PRECE;
    PasutSertif->Galva = &PasutijumiDati->O_PAVADZ;
    PasutSertif->showModal(this);
}
