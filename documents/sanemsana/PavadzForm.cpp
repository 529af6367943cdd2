/*
 * Runs the goods-receiving register window: one tab lists the waybills, the other the goods lines
 * of the waybill that was current when that tab was opened. RinduPavadzISN carries that waybill
 * from the first tab to the second and back, and the after-scroll hooks of the two datasets refill
 * the boxes that are not linked to a field. A list is rebuilt by closing its dataset, composing
 * the SQL from filter and sort order, opening it again and finding the old row by ISN. An entry
 * goes from a button handler that checks locks, through the dataset's edit or insert state, to a
 * save handler that validates, hands the writing to a helper and rereads the list. The functions
 * that switch buttons and commands derive them from dataset state and rights, so they have to run
 * after a change of state.
 */
#include "documents/sanemsana/PavadzForm.h"
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Accessors.h"
#include "common/data/Atlase.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/ObligatieLauki.h"
#include "common/logi/TulkotLogu.h"
#include "common/logi/VirsrakstuKartosana.h"
#include "common/stock/Cenas.h"
#include "dialogs/AtlaseAtskForm.h"
#include "dialogs/KolonnuLogi.h"
#include "documents/ramis/DokumentaLogs.h"
#include "documents/ramis/NodalasIzvele.h"
#include "documents/sanemsana/PavadzDrukas.h"
#include "documents/sanemsana/PavadzFiltrsForm.h"
#include "documents/sanemsana/PavadzPapildKomandas.h"
#include "documents/sanemsana/PavadzStatuss.h"
#include "documents/sanemsana/PavadzVisasKomandas.h"
#include "documents/sanemsana/RindasAritmetika.h"
#include "documents/sanemsana/RindasCenuParbaudes.h"
#include "documents/sanemsana/RindasKontrole.h"
#include "documents/sanemsana/RindasSaglabasana.h"
#include "documents/sanemsana/Sanem3DKomandas.h"
#include "documents/sanemsana/SanemImportuKomandas.h"
#include "documents/sanemsana/SanemPrecGramatForm.h"
#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/DbError.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RegisterPage.h"
#include "sesija/Cenas.h"
#include "sesija/Kludas.h"
#include "sesija/Operacijas.h"
#include "sesija/SesijasLogi.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include "settings/IestatijumuDialogi.h"
#include "settings/LietotajaIzvelne.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

// The one register window of the program. Geto_pavadz fills it on first use and the destructor
// empties it again, so code that reads it has to expect null, as AtjaunotAtvertoSanemsanu does.
To_pavadz* o_pavadz = nullptr;

namespace {

// lasitRegistru and rakstitRegistru share this key for sort orders, last department and agent, the
// stock tick and the window size. The chosen columns are read and written through helpers that
// take the key's last part as text, so changing the name here means changing it there too.
const QString pvAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\PavadzOrder");
// Name of a dynamic property put on the menu actions: true where a handler has been connected.
// pvIeslegt reads it, so a command that passes the rights check but has no handler still stays
// off.
const char pvSavienota[] = "SanemSavienota";

// Decides what counts as "no date" here: an invalid date, or one up to and including 30.12.1899.
// So 30.12.1899 is treated as empty, while 31.12.1899 is a real date. The due-date proposals and
// the overdue colour rest on this test rather than on isValid alone.
bool pvTukssDatums(const QDate& d) {
    return !d.isValid() || d <= QDate(1899, 12, 30);
}

QPushButton* pvPoga(QWidget* p, QLayout* l, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, p);
    b->setObjectName(QString::fromLatin1(vards));
    l->addWidget(b);
    return b;
}

// Makes a named edit box but puts it in no layout; the caller has to place it. The object name
// matters beyond looks: fokuss() finds the box to jump to by that name when a check fails, so it
// must agree with the name the check reports.
QLineEdit* pvEdit(QWidget* p, const char* vards, bool tikaiLasit = false) {
    auto* e = new QLineEdit(p);
    e->setObjectName(QString::fromLatin1(vards));
    e->setReadOnly(tikaiLasit);
    return e;
}

QLabel* pvSumma(QWidget* p, const char* vards) {
    auto* l = new QLabel(p);
    l->setObjectName(QString::fromLatin1(vards));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The menu commands in order; the register connects its own, later receiving commands connect theirs.
const ui::Command pvOperacijas[] = {
    {"SkaitsKastes", "Skaits ir kastēs", "Ctrl+K"},
    {"TurpinatMeklet", "Turpināt meklēt pēc zovade nosaukuma", nullptr},
    {"IzrakstitVisu", "Izrakstīt (Pārdot) visu pavadzīmi", nullptr},
    {"ParvietotIezimetas", "Pārvietot iezīmētās pavadzīmes", nullptr},
    {"AtgriesanaNoStarpibam", "Izveidot atgriešanas pavadzīmi no cenu starpībām", nullptr},
    {"ImportsFTP", "Imports no Tolvern FTP", nullptr},
    {"ImportsPavadzimesXLSX", "Imports no PAVADZIMES.XLSX faila - vairākās pavadzīmēs", nullptr},
    {"ImportsMirdexVairakas", "Imports no Mirdex vairākas pavadzīmes", nullptr},
    {"ImportsXLSXViena", "Imports no XLSX faila - vienā pavadzīmē", nullptr},
    {"ApmaksatPavadzimi", "Apmaksāt pavadzīmi", "Ctrl+A"},
    {"ApvienotIezimetas", "Apvienot iezīmētās pavadzīmes", nullptr},
    {"SummuInformacija", "Summu informācijas logs", nullptr},
    {"AttiritParbaudes", "Attīrīt pārbaudes daudzumu", nullptr},
    {"NonemtNeapstiprinats", "Noņemt pazīmi \"neapstiprināts\" iezīmētajām pavadzīmēm   ", nullptr},
    {"BloketIezimetas", "Bloķēt iezīmētās pavadzīmes labošanai", "Ctrl+G"},
};
// The first string of an entry is the action's object name, the second its caption. Code looks
// commands up by the first, so a caption can be reworded freely, while a renamed key has to be
// changed wherever Komandas->action is called with it.
const ui::Command pvAtskaites[] = {
    {"SaisinataPardCenas", "Saīsināta pavadzīme pārdošanas cenās ar PVN", nullptr},
    {"SaisinataIepCenas", "Saīsināta pavadzīme iepirkuma cenās bez PVN", nullptr},
    {"SaisinataAtlikumi", "Saīsināta pavadzīme iepirkuma cenās bez PVN ar tekošiem atlikumiem   ", nullptr},
    {"BezPardCenam", "Pavadzīme bez pārdošanas cenām", nullptr},
    {"StingrasUzskaites", "Stingrās uzskaites pavadzīme", nullptr},
    {"ArSkaituKaste", "Pavadzīme ar daudzumu/Skaits Kastē", nullptr},
    {"ArPrecuGrupu", "Pavadzīme ar preču grupu", nullptr},
    {"ArSertifikatu", "Pavadzīme ar sertifikātu", nullptr},
    {"Invoice2Pap", "Invoice 2. papildcenās", nullptr},
    {"NoSablona", "Pavadzīme no Word/QR2 šablona", nullptr},
    {"KasesIzdevumaOrderis", "Kases izdevuma orderis", "Ctrl+O"},
    {"MaterialoVertibu", "Materiālo vērtību ieņēmumu orderis", nullptr},
    {"KlientaBilance", "Klienta bilance", "Ctrl+B"},
    {"PrecuKartina", "Preču kartiņa", nullptr},
    {"SanemtaSalidzinajums", "Saņemtā salīdzinājums (no Dravimo)", nullptr},
};
const ui::Command pv3D[] = {
    {"Sadalit3D", "Zovade sadalīt par 3 D vietām   ", nullptr},
    {"Atskaite3D", "3 D izvietojuma atskaite", nullptr},
};
// Commands of the pop-up menu over the goods lines. IestatitRinduPogas switches many of them by
// key as rights and the waybill's state change, and created() gives two of them other captions for
// one particular firm.
const ui::Command pvPopup[] = {
    {"NoMirdex", "No MIRDEX", nullptr},
    {"NoMirdexGrupejot", "No MIRDEX ar grupēšanu", nullptr},
    {"NoCSVPapCenas", "No CSV pēc artikula ar 2. un 3. papildcenu", nullptr},
    {"IepCenasNoCSV", "Iepirkumu cenu pievienošana no CSV faila", nullptr},
    {"NoTXTIMEI", "Preču imports no TXT ar IMEI", nullptr},
    {"SadalitPa1", "Sadalīt pa 1. gab veidojot jaunu preču kartiņu", nullptr},
    {"Etiketes", "Etiķetes ar pavadzīmē uzrādīto skaitu", nullptr},
    {"PlauktuZimes", "Plauktu zīmes ar pavadzīmē uzrādīto skaitu", nullptr},
    {"BrivasPlauktuZimes", "Brīvās plauktu zīmes ar pavadzīmē uzrādīto skaitu", nullptr},
    {"ParrekinatMainaKursu", "Pārrēķināt iepirkuma cenas no tekošā vālūtas kursa (maina valūtas kursu)",
     nullptr},
    {"ParrekinatNemainaKursu",
     "Pārrēķināt iepirkuma cenu pēc tekošā valūtas kursa (nemaina valūtas kursu)   ", nullptr},
    {"ParrekinatNoPrecem", "Pārrēķināt iep.cenu = Jaunā iep.cena no preču datiem", nullptr},
    {"Pap3No2", "Pārrēķināt 3. papildcenu = 2. papildcena", nullptr},
    {"Pap2No3", "Pārrēķināt 2. papildcenu = 3. papildcena", nullptr},
    {"SertifSaraksts", "Sertifikātu(IMEI) pievienošana saraksta veidā", nullptr},
    {"NoPasutijumiem", "No pasūtījumiem summāri", nullptr},
    {"IezimetVisas", "Iezīmēt visas zovade", nullptr},
    {"IezimetasAtmina", "Iezīmētās zovade ielikt atmiņā", nullptr},
};

// The starting set and order of the waybill columns. The stored grid layout may reorder them and
// kolonnuRedzamiba decides which are shown, so a column added here can still be hidden on a
// workstation. The field names are also what the sort order is matched against for bold titles.
std::vector<ui::ColumnSpec> pvGalvasKolonnas() {
    return {{"DAT_SANEM", "Saņ. datums"},
            {"KLIENTS", "Klienta nosaukums"},
            {"NR_PAVADZ", "Pavadzīmes Nr."},
            {"PZ_SERIJA", "P.Z sērija"},
            {"DAT_PAVADZ", "Pavadz.datums"},
            {"KOPSUMMA", "Kop.Summa"},
            {"APM_LIDZ", "Apmaksāt līdz"},
            {"APMUNATGR", "Apm+Atgr. summa"},
            {"BEZPVNSUMMA", "Summa bez PVN"},
            {"PVNSUMMA", "PVN summa"},
            {"PARDKOPSUMMA", "Pārd. summa"},
            {"IZRAKSTVISAFLAG", "Izr. P/Z"},
            {"PARVVISAFLAG", "Parv P/Z"},
            {"INTERPAVNR", "Iekš. P/Z numurs"},
            {"APMAKS_DAT", "Apmaks. datums"},
            {"VALUTBEZPVNSUM", "Summa valūtā bez PVN"},
            {"VALUTARPVNSUM", "Summa valūtā ar PVN"},
            {"ISN", ""},
            {"PREC_DEB", "Debets"},
            {"PREC_KRED", "Kredīts"},
            {"QUIVO_EXPORT", "Quivo"},
            {"HORIZON_ID", "Horizon ID"}};
}

std::vector<ui::ColumnSpec> pvRindasKolonnas() {
    return {{"ARTIKULS", ""},
            {"PRECE", "Zovade nosaukums"},
            {"DAUDZUMS", "Daudzums"},
            {"CENA", "Iep.cena"},
            {"IEPSUMMA", "Iep.sum.bez PVN bez atl."},
            {"IEPSUMMAARATL", "Iep.summa bez PVN ar atl."},
            {"PARD_CENA", "Pārdošanas cena"},
            {"PARDSUMMA", "Pārdošanas summa"},
            {"ARTIKULS2", "2. Artikuls"},
            {"DAUDZUMS_2", "Daudz/SkKastē"},
            {"ARTIKULS3", "3. Artikuls"},
            {"ARTIKULS7", "7. Artikuls"},
            {"PIECENOJUMS1", "Piec. 1. cenai %"},
            {"PIECENOJUMS2", "Piec. 2. cenai %"},
            {"PIECENOJUMS3", "Piec. 3. cenai %"},
            {"PIECENOJUMS4", "Piec. 4. cenai %"},
            {"PIECENOJUMS5", "Piec. 5. cenai %"},
            {"ISN", "Iekšējais Nr."},
            {"VAL_KURSS", "Valūtas kurss"},
            {"DAUDZUMS_PARB", "Pārb.daudzums"},
            {"IEPCENAVAL", "Iep.cena VAL "},
            {"IEPSUMMAVAL", "Iep.summa VAL"},
            {"CENA_PAP2", "2. pap.cena"},
            {"CENA_PAP3", "3.pap.cena"},
            {"SUMMA_PAP2", "2.summa pap."},
            {"SUMMA_PAP3", "3.summa pap."},
            {"CENABEZPIESK", "Cena bez piesk."},
            {"SUMMABEZPIESK", "Summa bez piesk."},
            {"DIGI_UZLIME", "Uzlīmes formāts"},
            {"KN_KODS", "KN kods"},
            {"NETTO", "Neto"},
            {"VALSTS", "Zovade valsts"},
            {"VALSTS_KODS", "Zovade valsts kods"}};
}

// Field names in the grid's present column order. The bold-title helpers get this list together
// with the sort order and return the fields to be printed bold.
QStringList pvLauki(const ui::Grid* g) {
    QStringList l;
    for (int i = 0; i < g->columnCount(); ++i)
        l << g->columnField(i);
    return l;
}

} // namespace

// Builds the window in a fixed order: datasets, widgets, translation, rights, helper dialogs,
// scroll hooks, size, settings and only then the first reading of the list. Later steps use what
// earlier ones made, so moving one up is likely to meet a null pointer.
To_pavadz::To_pavadz(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("o_pavadz")), Sesija(dati) {
    // the size is kept with the register's settings; the form keeps the place the user left
    keepOwnSize();
    setWindowTitle(QStringLiteral("Pavadzīmju saņemšana"));
    // Must exist before veidotLogu, which binds both grids and the linked boxes to the datasets
    // inside it.
    m_dati = std::make_unique<To_pavadzDati>(*Sesija.ZOVADE_DB);
    veidotLogu();
    TranslateForm(this);

    // rights of the user, fixed for the run
    DrikstLabot = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Labot);
    DrikstJaunu = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    DrikstDzest = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Dzest);
    LietotajaNodalas = Sesija.LietotajaNodalas;
    DrikstAtbloket = Sesija.LAUTATBL;
    NelabotIepCenu = Sesija.NELABOIEPCENU;
    const bool admins = Sesija.LietotajaVards == QString::fromLatin1("ADMIN");
    // Rights 80 and 79 work as restrictions: a user who has them loses the sale price or the
    // discount box in IestatitRinduPogas. The ADMIN name is tested first, so for that user the
    // right is not asked at all and both boxes stay open.
    NelabotPardCenu = !admins && IrTiesibas(Sesija, QStringLiteral("80"), 1);
    NelabotAtlaidi = !admins && IrTiesibas(Sesija, QStringLiteral("79"), 1);
    if (!DrikstLabot)
        for (const char* t :
             {"ParrekinatMainaKursu", "ParrekinatNemainaKursu", "IepCenasNoCSV", "ParrekinatNoPrecem",
              "Pap3No2", "Pap2No3", "NonemtNeapstiprinats", "Sadalit3D"})
            Komandas->action(QString::fromLatin1(t))->setEnabled(false);
    if (!DrikstJaunu || !IrTiesibas(Sesija, QStringLiteral("00"), 2))
        Komandas->action(QStringLiteral("SadalitPa1"))->setEnabled(false);

    // The selection dialog comes before the filter form, because the filter takes it as an
    // argument. Both have to be there before MakeO_PAVADZSQL below, which reads conditions from
    // the dialog and from the filter.
    m_atlase = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    m_filtrs = new To_pavadzFiltrs(this, Sesija, m_atlase);
    m_meklet = new To_pavadzMeklet(this, Sesija);
    o_pavadzDati = m_dati.get();
    // The hooks call back into this form whenever a dataset changes row. While the constructor
    // runs, GalvaPaskrulleta returns at once because m_veidots is still false, so the first
    // opening of the list does not touch a half-prepared header panel.
    m_dati->O_PAVADZAfterScroll = [this] { GalvaPaskrulleta(); };
    m_dati->O_PRECEAfterScroll = [this] { RindaPaskrulleta(); };

    // the designed size at 99 %; a stored size is taken as it was left, so it does not shrink each run
    resize(QSize(1058, 709) * 99 / 100);
    // Runs after the default size has been set, so a stored size replaces it; the default comes to
    // 1047 by 702 pixels. It has to run before the centring too, which works from the final width
    // and height.
    lasitRegistru();
    // centred until the user has left it somewhere
    centretUzEkrana();
    try {
        // Reads two firm-wide settings. An empty table leaves both members at their initial
        // values, and a failing query is reported without stopping the window from opening. The
        // registration number is trimmed here because created() searches for it inside another
        // text.
        db::Query q(m_dati->conn(), QStringLiteral("SELECT MAINPIEGUNCENU, SAN_KLIENTA_REGNR FROM N_ISI2"));
        q.open();
        if (!q.eof()) {
            MainitPiegUnCenu = q.field(u"MAINPIEGUNCENU").asString() == QString::fromLatin1("T");
            m_klientaRegNr = q.field(u"SAN_KLIENTA_REGNR").asString().trimmed();
        }
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("To_pavadz::To_pavadz"), e.message(), e.detail());
    }
    {
        // The helper gets two things: the text that was read and whether the key was there. That
        // lets it tell a missing key from a key that holds no text. The result later goes to the
        // calculation of the sale price from a markup in shPiecenojExit.
        reg::RegKey k;
        const QString klasif = QStringLiteral("Software\\Tolvern\\Kalnavo\\ZovadeKlasif");
        const bool ir = k.keyExists(klasif) && k.openKey(klasif, false);
        PardCenuZimjuSkaits = PardCenuZimjuSkaitsNoMaskas(
            ir ? k.readString(QStringLiteral("PardCenuZimjuSkaits")) : QString(), ir);
    }
    // The 0 means there is no row to return to. The header panel stays unfilled at this point;
    // showEvent fills it once the window appears.
    MakeO_PAVADZSQL(0, false);
    kolonnuRedzamiba();
    // From here on GalvaPaskrulleta does its work. Set it earlier and scroll events raised during
    // construction would start refilling the panel.
    m_veidots = true;
}

// Saves the settings and both grid layouts when the object is destroyed. The form is still whole
// at this point, so its size and the stock tick can be read; the scroll hooks are cut afterwards
// and the window is hidden as the last step.
To_pavadz::~To_pavadz() {
    // the grids outlive this object's members while the dialog base hides them
    for (ui::Grid* g : {grdO_PAVADZ, grdO_PRECE}) {
        // These callbacks hold a pointer to this form. A repaint or a focus change during teardown
        // could call them after the members are gone, so they are emptied before anything else
        // happens.
        if (g->dataModel()) g->dataModel()->headerHook = nullptr;
        g->textColour = nullptr;
        g->entered = nullptr;
        g->titleClicked = nullptr;
    }
    rakstitRegistru();
    SaglabatGridSetup(grdO_PAVADZ);
    SaglabatGridSetup(grdO_PRECE);
    // The hooks point into this form as well, and the datasets may still move or close while
    // m_dati is being destroyed. Without this they would call methods of an object that is already
    // partly gone.
    m_dati->O_PAVADZAfterScroll = nullptr;
    m_dati->O_PRECEAfterScroll = nullptr;
    if (o_pavadz == this) o_pavadz = nullptr;
    hide();
}

// Creates the register on the first call and returns that same window afterwards. The arguments
// count just for the creating call: a later caller with a different owner still gets the window
// with its first owner.
To_pavadz* Geto_pavadz(QWidget* owner, TMainFormDati& dati) {
    if (!o_pavadz) o_pavadz = new To_pavadz(owner, dati);
    return o_pavadz;
}

// Lets other windows refresh the register after they have changed waybills. Nothing happens when
// it was not created or is hidden, or while a header is being typed, because rebuilding closes the
// dataset and the entry would be lost. Otherwise the current waybill is found again by its ISN, or
// none is looked for if the list was closed.
void AtjaunotAtvertoSanemsanu() {
    if (!o_pavadz || !o_pavadz->isVisible()) return;
    db::DataSet& ds = o_pavadz->m_dati->O_PAVADZ;
    if (ds.editing()) return;
    o_pavadz->MakeO_PAVADZSQL(ds.active() ? ds.field(u"ISN").asInt() : 0, false);
}

// Creates the widgets of both tabs, then the menus, then the connections, and ends with the
// functions that attach further commands. Connections come late on purpose, so that filling and
// arranging the widgets does not set off handlers that expect a finished window.
void To_pavadz::veidotLogu() {
    auto* vis = new QVBoxLayout(this);
    OperacijasMenu = new QMenuBar(this);
    OperacijasMenu->setObjectName(QStringLiteral("OperacijasMenu"));
    vis->setMenuBar(OperacijasMenu);
    Lapas = new QTabWidget(this);
    Lapas->setObjectName(QStringLiteral("Lapas"));
    vis->addWidget(Lapas);
    db::DataSet& g = m_dati->O_PAVADZ;
    db::DataSet& r = m_dati->O_PRECE;

    // ---- waybills
    QVBoxLayout* pv = nullptr;
    QHBoxLayout* rinda = nullptr;
    tabPavadzimes = ui::addRegisterPage(Lapas, "tabPavadzimes", QStringLiteral("Pa&vadzīmes"), pv, rinda);
    ui::addButtons(tabPavadzimes, rinda,
                   {{&BtNew, "BtNew", "&Jauns"},
                    {&BtKopet, "BtKopet", "&Kopēt"},
                    {&BtEdit, "BtEdit", "&Labot"},
                    {&BtDelete, "BtDelete", "&Dzēst"},
                    {&BtSave, "BtSave", "Sa&glabāt"},
                    {&btInfo, "btInfo", "Citas ziņas"},
                    {&btHeadGridSetup, "btHeadGridSetup", "Kolonnas"},
                    {&btFiltrs, "btFiltrs", "Atlasīt"},
                    {&btMeklet, "btMeklet", "&Meklēt"},
                    {&btMaksUzd, "btMaksUzd", "Maks.uzd."},
                    {&btPrint, "btPrint", "Drukāt"},
                    {&btClose, "btClose", "A&izvērt"}});
    // commands of later receiving work stay off until they are connected
    for (QPushButton* b : {BtKopet, btInfo, btMaksUzd, btPrint})
        b->setEnabled(false);
    grdO_PAVADZ = new ui::Grid(tabPavadzimes, QStringLiteral("grdO_PAVADZ"));
    grdO_PAVADZ->setMultiMark(true);
    grdO_PAVADZ->bind(g);
    ui::needsRow(btPrint, grdO_PAVADZ);
    grdO_PAVADZ->setColumns(pvGalvasKolonnas());
    pv->addWidget(grdO_PAVADZ, 1);
    auto* galva = new QGridLayout;
    pv->addLayout(galva);
    DAT_SANEM = pvEdit(tabPavadzimes, "DAT_SANEM");
    DAT_PAVADZ = pvEdit(tabPavadzimes, "DAT_PAVADZ");
    APM_LIDZ = pvEdit(tabPavadzimes, "APM_LIDZ");
    // textEdited fires for the user's typing and not when the box is filled by code. So a due date
    // refilled from the row does not count as typed, and PiegadatajaDati may still propose one.
    // The discount box below has a flag of the same kind.
    connect(APM_LIDZ, &QLineEdit::textEdited, this, [this] { m_apmLidzIevadits = true; });
    EditNR_PAVADZ = pvEdit(tabPavadzimes, "EditNR_PAVADZ");
    EditPZ_SERIJA = pvEdit(tabPavadzimes, "EditPZ_SERIJA");
    EditPIECENOJ = pvEdit(tabPavadzimes, "EditPIECENOJ");
    EditPIECENOJ->setToolTip(QStringLiteral("Atlaides procents"));
    connect(EditPIECENOJ, &QLineEdit::textEdited, this, [this] { m_atlaideIevadita = true; });
    EditINTERPAVNR = pvEdit(tabPavadzimes, "EditINTERPAVNR");
    ShIdKods = pvEdit(tabPavadzimes, "ShIdKods");
    // a client's code is looked up as the clients' column holds it: no longer than that
    ui::limitToColumns(m_dati->conn(), {{ShIdKods, "N_KLIENT.IDKODS"}});
    // The supplier, department and agent boxes just show names and are read-only. What gets saved
    // are the keys in ISKLIENT, ISNODALA and ISAGENTS, set by the pickers or by the supplier code.
    shPiegadatajs = pvEdit(tabPavadzimes, "shPiegadatajs", true);
    shNodala = pvEdit(tabPavadzimes, "shNodala", true);
    shAgents = pvEdit(tabPavadzimes, "shAgents", true);
    BtPiegadatajs = new QPushButton(QStringLiteral("&Piegādātājs"), tabPavadzimes);
    BtPiegadatajs->setObjectName(QStringLiteral("BtPiegadatajs"));
    BtNodala = new QPushButton(QStringLiteral("&Nodaļa/Nolikt."), tabPavadzimes);
    BtNodala->setObjectName(QStringLiteral("BtNodala"));
    BtAgents = new QPushButton(QStringLiteral("&Aģents"), tabPavadzimes);
    BtAgents->setObjectName(QStringLiteral("BtAgents"));
    btSummet = new QPushButton(QStringLiteral("Summēt iezīmētos"), tabPavadzimes);
    btSummet->setObjectName(QStringLiteral("btSummet"));
    btSummet->setEnabled(false);
    // This array and the captions after it run in parallel: the loop takes the caption by
    // position. A field added or moved in one must be added or moved at the same place in the
    // other.
    const std::pair<const char*, QLineEdit*> galvasLauki[] = {
        {"DAT_SANEM", DAT_SANEM},      {"DAT_PAVADZ", DAT_PAVADZ},   {"APM_LIDZ", APM_LIDZ},
        {"NR_PAVADZ", EditNR_PAVADZ},  {"PZ_SERIJA", EditPZ_SERIJA}, {"PIECENOJ", EditPIECENOJ},
        {"INTERPAVNR", EditINTERPAVNR}};
    const char* virsraksti[] = {
        "Saņemšanas datums", "Pavadzīmes datums", "Apmaksāt līdz", "Pavadzīmes Nr.", "Sērija",
        "Atlaide %",         "Iekšējais Nr."};
    int i = 0;
    for (const auto& [lauks, e] : galvasLauki) {
        ui::FieldLink::bind(e, g, QString::fromLatin1(lauks));
        auto* virsraksts = new QLabel(QString::fromUtf8(virsraksti[i]), tabPavadzimes);
        virsraksts->setBuddy(e); // a message about the field names it by this caption
        // Fields run down four rows, then on to the next pair of columns. The discount is number
        // 5, so it lands in row 5 % 4 = 1, with its caption in column 5 / 4 * 2 = 2 and its box in
        // column 3. Seven fields fill columns 0 to 3, which is why the supplier, department and
        // agent start at column 4.
        galva->addWidget(virsraksts, i % 4, (i / 4) * 2);
        galva->addWidget(e, i % 4, (i / 4) * 2 + 1);
        // The filter is what makes Enter step from one header box to the next; see the chain in
        // eventFilter.
        e->installEventFilter(this);
        ++i;
    }
    galva->addWidget(BtPiegadatajs, 0, 4);
    galva->addWidget(ShIdKods, 0, 5);
    galva->addWidget(shPiegadatajs, 0, 6);
    galva->addWidget(BtNodala, 1, 4);
    galva->addWidget(shNodala, 1, 5, 1, 2);
    galva->addWidget(BtAgents, 2, 4);
    galva->addWidget(shAgents, 2, 5, 1, 2);
    galva->addWidget(btSummet, 3, 6);

    // ---- goods
    QVBoxLayout* pr = nullptr;
    QHBoxLayout* rinda2 = nullptr;
    tabPreces = ui::addRegisterPage(Lapas, "tabPreces", QStringLiteral("Pr&eces"), pr, rinda2);
    ui::addButtons(tabPreces, rinda2,
                   {{&BtNewPR, "BtNewPR", "J&auns"},
                    {&BtEditPR, "BtEditPR", "La&bot"},
                    {&BtDeletePR, "BtDeletePR", "D&zēst"},
                    {&BtSavePR, "BtSavePR", "&Saglabāt"},
                    {&spGramatot, "spGramatot", "Grāmat."},
                    {&PieskIzm, "PieskIzm", "Piesk.izm."},
                    {&btPapCenas, "btPapCenas", "Pap.cenas"},
                    {&btSertif, "btSertif", "Ser&tif."},
                    {&btDetailGridSetup, "btDetailGridSetup", "Kolonnas"},
                    {&btSanemNoSaraksts, "btSanemNoSaraksts", "No saraksta"},
                    {&btPrintBrivPlZime, "btPrintBrivPlZime", "Brīv.Pl.zīmes"},
                    {&btPrintPlZime, "btPrintPlZime", "P&l.zīmes"},
                    {&btPrintEtikete, "btPrintEtikete", "&Uzlīmes"}});
    for (QPushButton* b : {btSertif, btPrintBrivPlZime, btPrintPlZime, btPrintEtikete})
        b->setEnabled(false);
    connect(spGramatot, &QPushButton::clicked, this, [this] { spGramatotClick(); });
    grdO_PRECE = new ui::Grid(tabPreces, QStringLiteral("grdO_PRECE"));
    grdO_PRECE->setMultiMark(true);
    grdO_PRECE->installEventFilter(this);
    grdO_PRECE->bind(r);
    grdO_PRECE->setColumns(pvRindasKolonnas());
    pr->addWidget(grdO_PRECE, 1);
    auto* rindasPanelis = new QGridLayout;
    pr->addLayout(rindasPanelis);
    PrIzvele = new QPushButton(QStringLiteral("P&reces nosaukums"), tabPreces);
    PrIzvele->setObjectName(QStringLiteral("PrIzvele"));
    shPrece = pvEdit(tabPreces, "shPrece", true);
    EdArtikuls = pvEdit(tabPreces, "EdArtikuls");
    DAUDZUMS = pvEdit(tabPreces, "DAUDZUMS");
    CENA = pvEdit(tabPreces, "CENA");
    ATLAIDE = pvEdit(tabPreces, "ATLAIDE");
    EdPardCena = pvEdit(tabPreces, "EdPardCena");
    shPiecenoj = pvEdit(tabPreces, "shPiecenoj");
    chCenaValuta = pvEdit(tabPreces, "chCenaValuta");
    edPardVal = pvEdit(tabPreces, "edPardVal");
    shSumBezPvn = pvEdit(tabPreces, "shSumBezPvn");
    shSumArPvn = pvEdit(tabPreces, "shSumArPvn");
    shAtlikums = pvEdit(tabPreces, "shAtlikums", true);
    chkShAtlikums = new QCheckBox(QStringLiteral("Atlikums :"), tabPreces);
    chkShAtlikums->setObjectName(QStringLiteral("chkShAtlikums"));
    chkShAtlikums->setToolTip(QStringLiteral("Pēc zovade izvēles parādīt tekošo atlikumu nodaļā/noliktavā"));
    shSpecCena = new QLabel(QStringLiteral("Spec cena !!!"), tabPreces);
    shSpecCena->setObjectName(QStringLiteral("shSpecCena"));
    shSpecCena->hide();
    // These four boxes, and the sent quantity further down, are tied to fields of the line.
    // Markup, currency price and the two sums are not: RindaPaskrulleta fills or clears them, and
    // their own exit handlers work a price back into the row.
    ui::FieldLink::bind(DAUDZUMS, r, QStringLiteral("DAUDZUMS"));
    ui::FieldLink::bind(CENA, r, QStringLiteral("CENA"));
    ui::FieldLink::bind(ATLAIDE, r, QStringLiteral("ATLAIDE"));
    ui::FieldLink::bind(EdPardCena, r, QStringLiteral("PARD_CENA"));
    rindasPanelis->addWidget(PrIzvele, 0, 0);
    rindasPanelis->addWidget(shPrece, 0, 1, 1, 3);
    rindasPanelis->addWidget(new QLabel(QStringLiteral("Artikuls"), tabPreces), 0, 4);
    rindasPanelis->addWidget(EdArtikuls, 0, 5);
    const std::pair<const char*, QLineEdit*> rindasLauki[] = {
        {"Daudzums", DAUDZUMS},          {"Iep.cena", CENA},
        {"Piec(+)/Atlaide(-)", ATLAIDE}, {"Pārd.cena", EdPardCena},
        {"Piecenojums", shPiecenoj},     {"Cena valūtā", chCenaValuta},
        {"Pārd.val.", edPardVal},        {"Summa bez PVN", shSumBezPvn},
        {"Summa ar PVN", shSumArPvn}};
    i = 0;
    for (const auto& [t, e] : rindasLauki) {
        // Three caption-and-box pairs to a row, starting below the goods name. The currency price
        // is number 5, so it goes to row 1 + 5 / 3 = 2, caption in column 5 % 3 * 2 = 4 and box in
        // column 5.
        rindasPanelis->addWidget(new QLabel(QString::fromUtf8(t), tabPreces), 1 + i / 3, (i % 3) * 2);
        rindasPanelis->addWidget(e, 1 + i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    // the stock beside its box, shown only when ticked; the markup the sale price gives has a caption
    // of its own, so an empty stock place never lends it the stock's
    rindasPanelis->addWidget(chkShAtlikums, 4, 0);
    rindasPanelis->addWidget(shAtlikums, 4, 1);
    lbRealPiec = new QLabel(QStringLiteral("Reālais piecenojums %"), tabPreces);
    lbRealPiec->setObjectName(QStringLiteral("lbRealPiec"));
    rindasPanelis->addWidget(lbRealPiec, 4, 2);
    shRealPiec = new QLabel(QStringLiteral("000.000"), tabPreces);
    shRealPiec->setObjectName(QStringLiteral("shRealPiec"));
    rindasPanelis->addWidget(shRealPiec, 4, 3);
    rindasPanelis->addWidget(shSpecCena, 4, 4);
    connect(DAUDZUMS, &QLineEdit::editingFinished, this, [this] { DAUDZUMSExit(); });
    for (QLineEdit* e : {CENA, ATLAIDE})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            RaditSummuBezPvn();
            RaditSummuArPvn();
        });
    connect(shSumBezPvn, &QLineEdit::editingFinished, this, [this] { shSumBezPvnExit(); });
    connect(shSumArPvn, &QLineEdit::editingFinished, this, [this] { shSumArPvnExit(); });
    // textChanged also fires when code fills the box, so SummaMainita is set by every refill with
    // a different text. The event filter installed here clears it when the box gets focus; what
    // remains on leaving is a change made since then, which is what summaIzieta wants to know.
    for (QLineEdit* e : {shSumBezPvn, shSumArPvn}) {
        connect(e, &QLineEdit::textChanged, this, [this] { SummaMainita = true; });
        e->installEventFilter(this);
    }
    connect(chCenaValuta, &QLineEdit::editingFinished, this, [this] { chCenaValutaExit(); });
    connect(shPiecenoj, &QLineEdit::editingFinished, this, [this] { shPiecenojExit(); });
    connect(EdPardCena, &QLineEdit::editingFinished, this, [this] { RaditRealoPiecenojumu(); });
    auto* apaksa = new QHBoxLayout;
    pr->addLayout(apaksa);
    apaksa->addWidget(new QLabel(QStringLiteral("Ātrā meklēšana"), tabPreces));
    shAtrArtikuls = pvEdit(tabPreces, "shAtrArtikuls");
    shAtrArtikuls->setToolTip(QStringLiteral("Meklēšana notiek pēc ENTER taustiņa nospiešanas"));
    apaksa->addWidget(shAtrArtikuls);
    bt3DVieta = pvPoga(tabPreces, apaksa, "bt3DVieta", QStringLiteral("3 D novietojums"));
    bt3DVieta->setEnabled(false);
    sh3DVieta = pvEdit(tabPreces, "sh3DVieta", true);
    apaksa->addWidget(sh3DVieta);
    apaksa->addWidget(new QLabel(QStringLiteral("Nosūtītais daudz."), tabPreces));
    NOSUT_DAUDZ = pvEdit(tabPreces, "NOSUT_DAUDZ");
    ui::FieldLink::bind(NOSUT_DAUDZ, r, QStringLiteral("NOSUT_DAUDZ"));
    connect(NOSUT_DAUDZ, &QLineEdit::editingFinished, this, [this] { DAUDZUMSExit(); });
    apaksa->addWidget(NOSUT_DAUDZ);
    auto* summas = new QHBoxLayout;
    pr->addLayout(summas);
    // Holds addresses of the label members, so the loop can create each label and store it in its
    // member in one go. The captions beside it follow the same order, and RaditPavadzimesSummas
    // writes the figures later.
    const std::pair<const char*, QLabel**> sumLauki[] = {{"shBezPVN", &shBezPVN},
                                                         {"shPVN", &shPVN},
                                                         {"shKopa", &shKopa},
                                                         {"shPardBezPVN", &shPardBezPVN},
                                                         {"shPardArPVN", &shPardArPVN},
                                                         {"shValutBezPVN", &shValutBezPVN},
                                                         {"shValutArPVN", &shValutArPVN}};
    const char* sumVirsraksti[] = {"Bez PVN",           "PVN",  "Kopā", "Pārd.summa bez PVN",
                                   "Pārd.summa ar PVN", "Val=", "Val="};
    i = 0;
    for (const auto& [v, l] : sumLauki) {
        summas->addWidget(new QLabel(QString::fromUtf8(sumVirsraksti[i++]), tabPreces));
        *l = pvSumma(tabPreces, v);
        summas->addWidget(*l);
    }
    // A button of no size whose purpose is to take the focus. The save handlers move focus here
    // first, so the box the user was typing in is left and its editingFinished handler runs before
    // the row is checked.
    btControl = new QPushButton(this);
    btControl->setObjectName(QStringLiteral("btControl"));
    btControl->setFixedSize(0, 0);

    // Has to come before the connections below and before the Savienot functions, since they and
    // the enabling code look actions up in Komandas.
    veidotIzvelnes();
    veidotRindasIevadi();

    // ---- wiring
    connect(BtNew, &QPushButton::clicked, this, [this] { BtNewClick(); });
    connect(BtEdit, &QPushButton::clicked, this, [this] { BtEditClick(); });
    connect(BtSave, &QPushButton::clicked, this, [this] { BtSaveClick(); });
    connect(BtNewPR, &QPushButton::clicked, this, [this] { BtNewPRClick(); });
    connect(BtEditPR, &QPushButton::clicked, this, [this] { BtEditPRClick(); });
    connect(BtSavePR, &QPushButton::clicked, this, [this] { BtSavePRClick(); });
    connect(BtDeletePR, &QPushButton::clicked, this, [this] { BtDeletePRClick(); });
    connect(BtDelete, &QPushButton::clicked, this, [this] { BtDeleteClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    connect(btFiltrs, &QPushButton::clicked, this, [this] { btFiltrsClick(); });
    connect(btMeklet, &QPushButton::clicked, this, [this] { btMekletClick(); });
    connect(btHeadGridSetup, &QPushButton::clicked, this, [this] { btHeadGridSetupClick(); });
    connect(btDetailGridSetup, &QPushButton::clicked, this, [this] { btDetailGridSetupClick(); });
    connect(BtPiegadatajs, &QPushButton::clicked, this, [this] { BtPiegadatajsClick(); });
    connect(BtNodala, &QPushButton::clicked, this, [this] { BtNodalaClick(); });
    connect(BtAgents, &QPushButton::clicked, this, [this] { BtAgentsClick(); });
    connect(ShIdKods, &QLineEdit::editingFinished, this, [this] { ShIdKodsExit(); });
    // a code that found its supplier moves on; the supplier's list is the button's
    ui::enterMovesOn(ShIdKods);
    connect(DAT_SANEM, &QLineEdit::editingFinished, this, [this] { DAT_SANEMExit(); });
    connect(PrIzvele, &QPushButton::clicked, this, [this] { PrIzveleClick(); });
    connect(shAtrArtikuls, &QLineEdit::returnPressed, this, [this] { AtraMeklesana(shAtrArtikuls->text()); });
    connect(chkShAtlikums, &QCheckBox::toggled, shAtlikums, &QWidget::setVisible);
    // Connected after both pages were added. A tab widget announces its first page as a change of
    // tab, and connecting earlier would make LapaMainita rebuild the list in the middle of
    // construction.
    connect(Lapas, &QTabWidget::currentChanged, this, [this](int) { LapaMainita(); });
    IestatitVirsrakstuKartosanu(*grdO_PAVADZ,
                                {QStringLiteral("DAT_PAVADZ"), QStringLiteral("DAT_SANEM"),
                                 QStringLiteral("INTERPAVNR"), QStringLiteral("ISN"),
                                 QStringLiteral("KLIENTS"), QStringLiteral("NR_PAVADZ"),
                                 QStringLiteral("PZ_SERIJA")},
                                [this](const QString& f) { grdO_PAVADZTitleClick(f); });
    grdO_PRECE->titleClicked = [this](const QString& f) { grdO_PRECETitleClick(f); };
    // Going into a list gives up an entry still in progress in it. That is the way out for a user
    // who clicks back on the grid, and the reason the save handlers move focus to btControl and
    // not to a grid before they have saved.
    grdO_PAVADZ->entered = [this] {
        m_dati->O_PAVADZ.cancelPending();
        IestatitGalvasPogas();
    };
    // The line boxes are refilled after the cancel, because some of them are not linked to a field
    // and would go on showing what was typed for the abandoned line.
    grdO_PRECE->entered = [this] {
        m_dati->O_PRECE.cancelPending();
        RindaPaskrulleta();
        IestatitRinduPogas();
    };
    // Asked while cells are painted, so what it calls should be quick. An empty result leaves the
    // grid's normal text colour.
    grdO_PAVADZ->textColour = [this](const db::DataSet& ds, int row, const QString&) {
        return GalvasKrasa(ds, row);
    };
    grdO_PRECE->textColour = [this](const db::DataSet& ds, int row, const QString&) {
        return RindasKrasa(ds, row);
    };
    // bold titles of the sort columns
    for (ui::Grid* gr : {grdO_PAVADZ, grdO_PRECE})
        gr->setBoldTitles(
            [this, gr](const QString& lauks) { return m_trekni.value(gr->objectName()).contains(lauks); });
    // These get the finished form, with its buttons, grids and menu actions in place for them to
    // attach to. That is why they stand at the very end.
    SavienotPavadzDrukas(this);
    SavienotPavadzPapildKomandas(this);
    SavienotPavadzVisasKomandas(this);
    SavienotPavadz3D(this);
    SavienotSanemImportus(this);
}

// Creates the menu bar's commands and the pop-up of the goods lines, connects the ones this class
// handles itself and switches the others off until something else connects them.
void To_pavadz::veidotIzvelnes() {
    Komandas = new ui::Actions(this);
    Komandas->add(Komandas->menu(OperacijasMenu, QStringLiteral("Operacijas"), QStringLiteral("Operācijas")),
                  pvOperacijas);
    Komandas->add(Komandas->menu(OperacijasMenu, QStringLiteral("Atskaites"), QStringLiteral("Atskaites")),
                  pvAtskaites);
    Komandas->add(Komandas->menu(OperacijasMenu, QStringLiteral("Menu3D"), QStringLiteral("3 D")), pv3D);
    QMenu* manas =
        Komandas->menu(OperacijasMenu, QStringLiteral("ManasIzvelnes"), QStringLiteral("Manas izvēlnes"));
    Komandas->add(manas, QStringLiteral("Konfiguresana"), QStringLiteral("Konfigurēšana"));
    PopupPreces = new QMenu(this);
    PopupPreces->setObjectName(QStringLiteral("PopupPreces"));
    Komandas->add(PopupPreces, pvPopup);
    Komandas->finalize();
    grdO_PRECE->setContextMenuPolicy(Qt::CustomContextMenu);
    // The click position is relative to the grid's viewport, so it is mapped through the viewport.
    // Mapping through the grid itself would shift the menu by the height of the header.
    connect(grdO_PRECE, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupPreces->popup(grdO_PRECE->viewport()->mapToGlobal(p)); });
    // what this window does itself; every other item waits for its command
    Komandas->on(QStringLiteral("TurpinatMeklet"), [this] { TurpinatMekletPecZovade(); });
    Komandas->on(QStringLiteral("Konfiguresana"), [this] { KonfiguresanaClick(); });
    Komandas->on(QStringLiteral("BloketIezimetas"), [this] { BloketIezimetasClick(); });
    Komandas->on(QStringLiteral("NonemtNeapstiprinats"), [this] { NonemtNeapstiprinatuClick(); });
    Komandas->on(QStringLiteral("SkaitsKastes"), [this] { Skaitsirkasts1Click(); });
    Komandas->on(QStringLiteral("IezimetVisas"), [this] { IezimetVisasClick(); });
    // the marked lines' goods with their quantities into the goods memory list, for the waybill's department
    Komandas->on(QStringLiteral("IezimetasAtmina"),
                 [this] { ramis::IezimetasAtmina(this, m_dati->O_PAVADZ, grdO_PRECE); });
    // Records for each command whether it was connected above. The names in this test must match
    // the on() calls: a command connected above but left out here would be switched off at the end
    // of the loop. Entries that carry a submenu are left enabled so the menus still open.
    for (QAction* a : Komandas->all()) {
        const QString v = a->objectName();
        const bool savienota = v == QLatin1String("TurpinatMeklet") || v == QLatin1String("Konfiguresana") ||
                               v == QLatin1String("BloketIezimetas") ||
                               v == QLatin1String("NonemtNeapstiprinats") ||
                               v == QLatin1String("SkaitsKastes") || v == QLatin1String("IezimetVisas") ||
                               v == QLatin1String("IezimetasAtmina");
        a->setProperty(pvSavienota, savienota);
        if (!savienota && !a->menu()) a->setEnabled(false);
    }
}

// Finds a command by the caption it has now, compared exactly, and gives nullptr when there is
// none. Because created() may relabel two price commands, a search for their earlier captions then
// finds nothing; the object name is the steadier key.
QAction* To_pavadz::Komanda(const QString& teksts) const {
    for (QAction* a : Komandas->all())
        if (a->text() == teksts) return a;
    return nullptr;
}

namespace {
// Only commands that are connected may be switched on.
void pvIeslegt(QAction* a, bool on) {
    // A null action is ignored. Otherwise the state is written both ways: a connected command
    // follows the condition, and one without the mark, or with it false, is turned off even when
    // the condition holds. With on = true and no handler the result is therefore "off".
    if (a) a->setEnabled(on && a->property(pvSavienota).toBool());
}
} // namespace

// Second stage of the set-up: grid layouts, starting tab and focus, the user's own menus and the
// fonts. Errors while loading those menus are reported and the window still opens without them.
void To_pavadz::created() {
    shAtlikums->setVisible(chkShAtlikums->isChecked());
    btSanemNoSaraksts->setEnabled(false);
    IeladetGridSetup(grdO_PAVADZ);
    IeladetGridSetup(grdO_PRECE);
    kolonnuRedzamiba(); // the stored layout keeps order and widths; the chosen columns decide what shows
    // No waybill is chosen for the goods tab yet. While this is 0, IestatitRinduPogas keeps the
    // new-line button off and BtNewPRClick returns at once.
    RinduPavadzISN = 0;
    Lapas->setCurrentWidget(tabPavadzimes);
    grdO_PAVADZ->setFocus();
    ramis::RindasKrievuFonts(*Sesija.ZOVADE_DB, grdO_PRECE);
    try {
        TIzvelnesKonfig* k = RaditIzvelnesKonfig(this, *Sesija.ZOVADE_DB, Sesija.LietotajaVards);
        k->Izvelne = OperacijasMenu;
        k->Kolonna = QStringLiteral("MENU_O_PAVADZ");
        k->IeladetManasIzvelnes();
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("To_pavadz::FormCreate"), e.message(), e.detail());
    }
    // Two price commands get other captions when the stored registration number occurs in that of
    // the firm. The test for an empty number has to come first, because any text contains an empty
    // one and the captions would change for everybody.
    if (!m_klientaRegNr.isEmpty() && Sesija.ISIREGNR.contains(m_klientaRegNr)) {
        Komandas->action(QStringLiteral("Pap3No2"))
            ->setText(QStringLiteral("COLVANE papildcena3=papildcena2"));
        Komandas->action(QStringLiteral("Pap2No3"))->setText(QStringLiteral("Rubex papildcena2=papildcena3"));
    }
    UzstaditFontu(this);
}

void To_pavadz::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    GalvaPaskrulleta(); // fills the header panel and refreshes the header commands
    // the lines' commands follow the rights from the start, not only once their list is entered
    IestatitRinduPogas();
}

void To_pavadz::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    IetilpinatGalvenajaLoga(this);
}

// Centres the window on its screen, or on the primary one if it has none yet. On a 1920 by 1080
// screen a 1047 by 702 window goes 436 pixels from the left edge and 189 from the top. For one
// 2000 wide the sum gives -40, and the maximum pulls it back to the left edge.
void To_pavadz::centretUzEkrana() {
    QScreen* ekrans = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekrans) return;
    const QRect r = ekrans->geometry();
    // a window larger than the screen keeps its title bar on it
    move(std::max(r.left(), r.left() + (r.width() - width()) / 2),
         std::max(r.top(), r.top() + (r.height() - height()) / 2));
}

// Runs when the window becomes active, which includes coming back from a picker. It opens lists
// that are closed but does not reread open ones, so the user's row and any entry stay as they
// were.
void To_pavadz::activated() {
    if (!VarRakstit(Sesija, RakstitajaVeids::Apmaksas, Darbiba::Jauns))
        Komandas->action(QStringLiteral("ApmaksatPavadzimi"))->setEnabled(false);
    if (!IrTiesibas(Sesija, QStringLiteral("!#"), 0))
        Komandas->action(QStringLiteral("SummuInformacija"))->setEnabled(false);
    if (!m_dati->O_PAVADZ.active()) MakeO_PAVADZSQL(0, false);
    if (Lapas->currentWidget() == tabPreces && !m_dati->O_PRECE.active()) MakeO_ZOVADEQL(0);
    // Keeps the plain title once. PrecuLapaParadita appends the current waybill to it, and
    // LapaMainita puts the plain one back, so it has to be taken before anything is appended.
    if (BazesVirsraksts.isEmpty()) BazesVirsraksts = windowTitle();
    // a header being entered keeps what the clerk picked on screen: coming back from a picker must
    // not refill the panel from the row, whose joined names are read only once it is saved
    if (m_dati->O_PAVADZ.editing())
        IestatitGalvasPogas();
    else
        GalvaPaskrulleta();
    IekrasotObligatos(
        Sesija.ObligatoLaukuKrasa,
        {DAT_SANEM, DAT_PAVADZ, EditNR_PAVADZ, shPiegadatajs, shNodala, shAgents, shPrece, DAUDZUMS},
        ObligatoKrasojums::Stils);
}

// Handles focus, double click and key events of the boxes that installed this filter. Returning
// true means the event is used up and the box does not see it; what is not handled goes on to the
// base form.
bool To_pavadz::eventFilter(QObject* o, QEvent* e) {
    // Starts a fresh watch for changes. The sum boxes are also filled by code, which sets the
    // flag; clearing it on entry means that passing through without typing does not recalculate
    // the price.
    if (e->type() == QEvent::FocusIn && (o == shSumBezPvn || o == shSumArPvn)) SummaMainita = false;
    // leaving the choice list takes its entry (its own pop-up does not count as leaving)
    if (e->type() == QEvent::FocusOut && o == cmbArtikSar && cmbArtikSar->isVisible() &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        cmbArtikSarExit();
    if (e->type() == QEvent::MouseButtonDblClick && o == shPrece) {
        shPreceDblClick();
        return true;
    }
    // Ctrl+A in the lines marks them all, as in every other list, instead of paying the waybill
    if (o == grdO_PRECE && (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(e)->matches(QKeySequence::SelectAll)) {
        // A key that is also a menu shortcut arrives first as a ShortcutOverride. Accepting it
        // makes Qt deliver the key to the grid as an ordinary press instead of running the Ctrl+A
        // menu command. The lines are marked on the press alone, so the work is done once.
        e->accept();
        if (e->type() == QEvent::KeyPress) IezimetVisasClick();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // The entry boxes of a goods line get the first say over Enter. Only if they do not
            // use it does the header's chain below decide where the focus goes.
            if (rindasTaustins(o)) return true;
            QWidget* nakamais = nullptr;
            if (o == DAT_SANEM)
                nakamais = DAT_PAVADZ;
            else if (o == DAT_PAVADZ)
                nakamais = EditNR_PAVADZ;
            else if (o == EditNR_PAVADZ)
                nakamais = EditPZ_SERIJA;
            else if (o == EditPZ_SERIJA || o == EditINTERPAVNR)
                nakamais = BtNodala;
            else if (o == APM_LIDZ)
                nakamais = EditPIECENOJ;
            else if (o == EditPIECENOJ)
                nakamais = BtPiegadatajs;
            if (nakamais) {
                // Enter is used up here, so the box does not get to react to it itself. The call
                // makes sure the waybill date and the due date have been proposed before the
                // cursor reaches the next box.
                if (o == DAT_SANEM) DAT_SANEMExit();
                nakamais->setFocus();
                return true;
            }
        }
    }
    return ui::Form::eventFilter(o, e);
}

// ---- registry

void To_pavadz::lasitRegistru() {
    // Reads the stored settings in separate groups, each with its own try, so one unreadable value
    // does not cost the user the rest. Without the key, as on a first run, the method leaves
    // everything as the constructor set it.
    reg::RegKey k;
    if (!k.keyExists(pvAtslega) || !k.openKey(pvAtslega, false)) return;
    try {
        Kartiba = k.readString(QStringLiteral("Kartiba"));
        KartibaO_PRECE = k.readString(QStringLiteral("KartibaO_PRECE"));
    } catch (const core::Error&) {
    }
    try {
        chkShAtlikums->setChecked(k.valueExists(QStringLiteral("RaditAlikumu")) &&
                                  k.readBool(QStringLiteral("RaditAlikumu")));
    } catch (const core::Error&) {
    }
    try {
        // A stored 0 is replaced by 1 for both keys, since BtNewClick writes them into a new
        // waybill as department and agent. The handler repeats the test because the second read
        // may fail after the first went well: a department of 5 is then kept.
        PedejaNodala = k.readInteger(QStringLiteral("LastIsNodala"));
        if (PedejaNodala == 0) PedejaNodala = 1;
        PedejaisAgents = k.readInteger(QStringLiteral("LastIsAgents"));
        if (PedejaisAgents == 0) PedejaisAgents = 1;
    } catch (const core::Error&) {
        if (PedejaNodala == 0) PedejaNodala = 1;
        if (PedejaisAgents == 0) PedejaisAgents = 1;
    }
    try {
        // The size is used just when both numbers are there, so the window does not get one stored
        // side and one default side.
        if (k.valueExists(QStringLiteral("Height")) && k.valueExists(QStringLiteral("Width")))
            resize(k.readInteger(QStringLiteral("Width")), k.readInteger(QStringLiteral("Height")));
    } catch (const core::Error&) {
    }
}

// Counterpart of lasitRegistru, called from the destructor. The value names have to be the same in
// both, including RaditAlikumu as it is spelt. If the key cannot be opened for writing, the
// settings are quietly left unsaved.
void To_pavadz::rakstitRegistru() {
    reg::RegKey k;
    if (!k.openKey(pvAtslega, true)) return;
    k.writeString(QStringLiteral("Kartiba"), Kartiba);
    k.writeString(QStringLiteral("KartibaO_PRECE"), KartibaO_PRECE);
    k.writeInteger(QStringLiteral("LastIsNodala"), PedejaNodala);
    k.writeInteger(QStringLiteral("LastIsAgents"), PedejaisAgents);
    k.writeBool(QStringLiteral("RaditAlikumu"), chkShAtlikums->isChecked());
    k.writeInteger(QStringLiteral("Height"), height());
    k.writeInteger(QStringLiteral("Width"), width());
}

void To_pavadz::kolonnuRedzamiba() {
    // Shows and hides columns by the user's stored choice. The two value names are the ones the
    // column set-up buttons pass to kolonnuIzvele; if they differ, a choice would be stored and
    // not applied.
    IeladetKolonnuRedzamibu(grdO_PAVADZ, 6, QStringLiteral("\\PavadzOrder"),
                            QStringLiteral("SelLaukiO_PAVADZ"));
    IeladetKolonnuRedzamibu(grdO_PRECE, 8, QStringLiteral("\\PavadzOrder"),
                            QStringLiteral("SelLaukiO_PRECE"));
}

// ---- lists

void To_pavadz::MakeO_PAVADZSQL(int isn, bool paplasinat) {
    // Rebuilds the waybill list from the selection dialog, the filter and the sort order. isn is
    // the waybill to stand on afterwards, 0 for none. paplasinat says what to do if the filter
    // hides it: true moves the filter to that waybill's received date, false leaves the filter
    // alone.
    db::DataSet& ds = m_dati->O_PAVADZ;
    ds.close();
    // The dataset is closed now, so this turns off the commands that need a row. Should the
    // reading below take long or fail, nobody can edit or delete through a list that is not there.
    IestatitGalvasPogas();
    const PavadzLietotajs lietotajs{LietotajaNodalas, Sesija.DRIKST_BLACK};
    db::Condition atlase;
    if (m_atlase)
        atlase = VeidotAtlasesWhere({m_atlase->NodalaPavadzWhere, m_atlase->KlientsWhere,
                                     m_atlase->KlGrupaWhere, m_atlase->AgentsPavadzWhere});
    db::Params p;
    try {
        const QString sql =
            PavadzSarakstaSql(PavadzSarakstaNosacijums(atlase, m_filtrs->Filtrs(), lietotajs), Kartiba, p);
        // Parameters of the previous query are removed before the new ones go in. The conditions
        // differ with the filter, and a leftover name would no longer have a place in the new SQL.
        ds.clearParams();
        for (const auto& [n, v] : p.items())
            ds.setParam(n, v);
        ds.setSelectSql(sql);
        ds.open();
    } catch (const core::Error& e) {
        // the list falls back to every waybill the user may see, and says why
        ds.close();
        MyErrorHandle(Sesija, QStringLiteral("To_pavadz::MakeO_PAVADZSQL"), e.message(), e.detail());
        db::Params r;
        const QString sql = PavadzRezervesSql(lietotajs, r);
        ds.clearParams();
        for (const auto& [n, v] : r.items())
            ds.setParam(n, v);
        ds.setSelectSql(sql);
        ds.open();
    }
    bool atrasts = false;
    if (isn != 0) {
        // Controls are switched off during the search, so the grid does not follow the cursor
        // through the rows that are passed on the way.
        ds.disableControls();
        // not among the first rows is not outside the filter: which of the two is asked only where the
        // filter would move to the waybill's date
        atrasts = paplasinat ? ds.locateKey(u"ISN", isn) != db::DataSet::KeyPlace::Absent
                             : ds.locateRead(u"ISN", isn);
        ds.enableControls();
    }
    if (isn != 0 && !atrasts && paplasinat) {
        // The row is not in the list, so its date is read straight from the table. An invalid
        // date, as when the waybill no longer exists, skips the branch and leaves the list as just
        // read.
        const QDate d = db::scalar<QDateTime>(m_dati->conn(),
                                              QStringLiteral("SELECT DAT_SANEM FROM O_PAVADZ WHERE ISN=:ISN"),
                                              {{"ISN", isn}})
                            .date();
        if (d.isValid()) {
            paradit(QStringLiteral("Parcenosana"), QStringLiteral("MakeO_PAVADZSQL"),
                    QStringLiteral("Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!"));
            m_filtrs->PariestUzDatumu(d);
            // The second call passes false, so it cannot come back to this branch: the filter is
            // moved once at most, even if the waybill still does not show up afterwards. The
            // return keeps the rest of this outer call from running on the list the inner one has
            // already finished.
            MakeO_PAVADZSQL(isn, false);
            return;
        }
    }
    treknieVirsraksti(grdO_PAVADZ, PavadzTreknieLauki(pvLauki(grdO_PAVADZ), Kartiba));
    GalvaPaskrulleta();
}

void To_pavadz::MakeO_ZOVADEQL(int rinda) {
    // Reads the lines of the waybill in RinduPavadzISN, which therefore has to be set beforehand.
    // If the stored sort order makes the SQL fail, the lines are read again ordered by ISN; if
    // that fails too, the error is shown and the dataset stays closed. rinda is the line to return
    // to, 0 for none.
    db::DataSet& ds = m_dati->O_PRECE;
    ds.close();
    ds.setParam(QStringLiteral("ISPAVADZ"), RinduPavadzISN);
    try {
        ds.setSelectSql(To_pavadzDati::RindasPamatSql() + RindasKartibasSql(KartibaO_PRECE));
        ds.open();
    } catch (const core::Error&) {
        ds.close();
        try {
            ds.setSelectSql(To_pavadzDati::RindasPamatSql() + QStringLiteral(" O_PRECE.ISN "));
            ds.open();
        } catch (const core::Error& e) {
            MyErrorHandle(Sesija, QStringLiteral("To_pavadz::MakeO_ZOVADEQL"),
                          TranslateLine(QStringLiteral("TPasutijumi"), QStringLiteral("ImportsNoCSV_M3"),
                                        QStringLiteral("Paziņojums:")) +
                              QLatin1Char(' ') + e.message());
        }
    }
    if (rinda != 0 && ds.active()) ds.locate(u"ISN", rinda);
    treknieVirsraksti(grdO_PRECE, RindasTreknieLauki(pvLauki(grdO_PRECE), KartibaO_PRECE));
}

// Stores the fields under the grid's name and tells the model that its headers have changed. The
// grid asks for bold titles through a callback that reads this map, so without the signal the old
// titles would stay until some other repaint.
void To_pavadz::treknieVirsraksti(ui::Grid* g, const QStringList& lauki) {
    m_trekni.insert(g->objectName(), lauki);
    if (g->dataModel()) emit g->dataModel()->headerDataChanged(Qt::Horizontal, 0, g->columnCount() - 1);
}

QStringList To_pavadz::TreknieVirsraksti(const ui::Grid* g) const {
    return m_trekni.value(g->objectName());
}

void To_pavadz::grdO_PAVADZTitleClick(const QString& lauks) {
    // The new order is worked out from the clicked field and the order in force, so the old value
    // has to be passed in before it is overwritten. The list is then reread, keeping the waybill
    // the user stood on.
    Kartiba = PavadzKartibaPecKlikska(lauks, Kartiba);
    MakeO_PAVADZSQL(m_dati->O_PAVADZ.field(u"ISN").asInt(), false);
}

void To_pavadz::grdO_PRECETitleClick(const QString& lauks) {
    KartibaO_PRECE = RindasKartibaPecKlikska(lauks, KartibaO_PRECE);
    MakeO_ZOVADEQL(m_dati->O_PRECE.active() ? m_dati->O_PRECE.field(u"ISN").asInt() : 0);
}

// ---- panels and enabling

void To_pavadz::GalvaPaskrulleta() {
    // Fills the four boxes that show joined names and the supplier code, then sets the buttons.
    // Calling it during a header entry would replace a freshly picked supplier by the one stored
    // in the row, which is why activated() avoids it then.
    if (!m_veidots) return;
    db::DataSet& g = m_dati->O_PAVADZ;
    if (g.active()) {
        shPiegadatajs->setText(g.field(u"KLIENTS").asString());
        ShIdKods->setText(g.field(u"IDKODS").asString());
        shNodala->setText(g.field(u"NODALA").asString());
        shAgents->setText(g.field(u"AGENTS").asString());
    }
    IestatitGalvasPogas();
}

void To_pavadz::RindaPaskrulleta() {
    db::DataSet& r = m_dati->O_PRECE;
    // With no open line list the boxes keep their text. The reads below are guarded as a group: a
    // failure names the line's article in the message, so that the user can find the line at
    // fault.
    if (!r.active()) return;
    try {
        shPrece->setText(r.field(u"PRECE").asString());
        EdArtikuls->setText(r.field(u"ARTIKULS").asString());
        const int vieta = r.field(u"IS3DVIETA").asInt();
        // Place keys below 2 are shown as blank; from 2 up the name is looked up in the department
        // table.
        sh3DVieta->setText(
            vieta < 2 ? QString()
                      : GetNotUseString(Sesija, QStringLiteral("N_DEPART"), vieta, QStringLiteral("GNOS")));
        // Markup and sale currency belong to no field, so they have to be emptied on a change of
        // line. A currency left over from another line would make BtSavePRClick multiply this
        // line's sale price by its rate.
        shPiecenoj->clear();
        edPardVal->clear();
        chCenaValuta->setText(
            CenaValutaTeksts(r.field(u"CENA").asDouble(), r.field(u"VAL_KURSS").asDouble()));
        RaditSummuBezPvn();
        RaditSummuArPvn();
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("To_pavadzDati::O_PRECEAfterScroll"),
                      TranslateLine(QStringLiteral("To_pavadzDati"), QStringLiteral("O_PRECEAfterScrollM1"),
                                    QStringLiteral("Kļūda pie artikula")) +
                          QLatin1Char(' ') + r.field(u"ARTIKULS").asString() + QStringLiteral("  ") +
                          TranslateLine(QStringLiteral("TPasutijumi"), QStringLiteral("ImportsNoCSV_M3"),
                                        QStringLiteral("Paziņojums:")) +
                          QLatin1Char(' ') + e.message());
    }
}

// ---- line price arithmetic

namespace {
// Takes the four figures for the sum calculations in the order the struct declares them. They come
// from the dataset row, including values not yet saved, and the tax rate is the one stored on the
// line.
sanemsana::LinijasVertibas pvLinija(db::DataSet& r) {
    return {r.field(u"DAUDZUMS").asDouble(), r.field(u"CENA").asDouble(), r.field(u"ATLAIDE").asDouble(),
            r.field(u"NODOKLIS").asDouble()};
}

// Tax rate from the goods table and not from the line. The markup calculations use this one, while
// the sums use the line's own rate, so the two can differ after the rate of the goods has been
// changed.
double pvPrecesPvn(TMainFormDati& sesija, db::DataSet& r) {
    return GetNotUseFloat(sesija, QStringLiteral("N_KLPREC"), r.field(u"ISPRECE").asInt(),
                          QStringLiteral("NODOKLIS"));
}
} // namespace

void To_pavadz::RaditSummuBezPvn() {
    db::DataSet& r = m_dati->O_PRECE;
    if (!r.active()) return;
    // The sum is worked out from the row and written with the system's decimal separator, because
    // the same text is read back in summaIzieta if the user changes it.
    shSumBezPvn->setText(
        sanemsana::SummasTeksts(sanemsana::SummaBezPvn(pvLinija(r)), core::decimalSeparator()));
}

void To_pavadz::RaditSummuArPvn() {
    db::DataSet& r = m_dati->O_PRECE;
    if (!r.active()) return;
    shSumArPvn->setText(
        sanemsana::SummasTeksts(sanemsana::SummaArPvn(pvLinija(r)), core::decimalSeparator()));
    // The markup that the sale price really gives depends on price and discount too, so it is
    // refreshed here. Handlers that call this method after a price change need not do it
    // themselves.
    RaditRealoPiecenojumu();
}

void To_pavadz::RaditRealoPiecenojumu() {
    // The zero text goes in first and is replaced just when the calculation succeeds. A closed
    // list or a failing lookup therefore leaves zeros and not the markup of the previous line.
    shRealPiec->setText(QStringLiteral("000.000"));
    db::DataSet& r = m_dati->O_PRECE;
    if (!r.active()) return;
    try {
        shRealPiec->setText(
            sanemsana::RealaPiecenojumaTeksts(r.field(u"CENA").asDouble(), r.field(u"ATLAIDE").asDouble(),
                                              r.field(u"PARD_CENA").asDouble(), pvPrecesPvn(Sesija, r)));
    } catch (const core::Error&) {
        // the label is a hint: it stays at zero
    }
}

void To_pavadz::DAUDZUMSExit() {
    // When a package code is held for the line, the quantity typed first goes through the same
    // handler as the Ctrl+K command. The sums are worked out after it, so they use the quantity it
    // leaves in the row.
    if (!IepakojumaEAN.isEmpty()) Skaitsirkasts1Click();
    RaditSummuBezPvn();
    RaditSummuArPvn();
}

// Works the purchase price back from a sum the user typed, with or without tax. A quantity of 0 is
// refused because the sum would have to be divided by it. Without a change nothing is done either:
// the sum shown is only a text made from the price, and working it back could shift the price by a
// rounding step.
void To_pavadz::summaIzieta(bool arPvn) {
    db::DataSet& r = m_dati->O_PRECE;
    if (!r.active() || r.field(u"DAUDZUMS").asDouble() == 0 || !SummaMainita) return;
    try {
        const QString teksts = (arPvn ? shSumArPvn : shSumBezPvn)->text();
        // The price is written just while the line is being edited, and just when the text gave a
        // usable price; an empty result leaves the old one.
        if (r.editing())
            if (const auto c = arPvn ? sanemsana::CenaNoSummasArPvn(teksts, pvLinija(r))
                                     : sanemsana::CenaNoSummasBezPvn(teksts, pvLinija(r)))
                r.field(u"CENA").setValue(*c);
    } catch (const core::Error& e) {
        ui::msg().show(e.message(), {}, ui::Icon::Error);
    }
    RaditSummuArPvn();
}

void To_pavadz::shSumBezPvnExit() {
    summaIzieta(false);
}

void To_pavadz::shSumArPvnExit() {
    summaIzieta(true);
}

void To_pavadz::chCenaValutaExit() {
    db::DataSet& r = m_dati->O_PRECE;
    if (!r.active() || !r.editing()) return;
    const double kurss = r.field(u"VAL_KURSS").asDouble();
    const QString valuta = r.field(u"VALUTA").asString();
    // A rate of 0 or 1, or no currency, means that the line has no separate foreign price, so
    // there is nothing to convert. With a real rate, the price in the line's currency is turned
    // into CENA and the net sum follows.
    if (kurss == 0 || kurss == 1 || valuta.isEmpty()) return;
    if (const auto c = sanemsana::CenaNoValutas(chCenaValuta->text(), kurss, valuta))
        r.field(u"CENA").setValue(*c);
    RaditSummuBezPvn();
}

void To_pavadz::shPiecenojExit() {
    db::DataSet& r = m_dati->O_PRECE;
    if (!r.active() || !r.editing()) return;
    try {
        // Goes from a markup to the sale price, using price, discount, the tax rate of the goods
        // and the setting for the sale price's decimals read in the constructor. The typed markup
        // itself is not stored in the row by this method.
        if (const auto c = sanemsana::PardCenaNoPiecenojuma(shPiecenoj->text(), r.field(u"CENA").asDouble(),
                                                            r.field(u"ATLAIDE").asDouble(),
                                                            pvPrecesPvn(Sesija, r), PardCenuZimjuSkaits))
            r.field(u"PARD_CENA").setValue(*c);
    } catch (const core::Error&) {
        // a markup that cannot be worked out leaves the sale price as it was
    }
}

bool To_pavadz::galvaRedige() const {
    return m_dati->O_PAVADZ.editing();
}

// Tells from the two sent fields of the current row whether the waybill has already been passed
// on. Such a waybill can no longer be edited or deleted, and its lines cannot either. With no open
// list or no current row the answer is false, so callers test for a row separately.
bool To_pavadz::nosutita() const {
    const db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.active() || g.row() < 0) return false;
    return ramis::IrNodotsD365(g.value(g.row(), u"D365_SENT"), g.value(g.row(), u"D365_ID").toString());
}

void To_pavadz::IestatitGalvasPogas() {
    // Sets the header boxes, buttons and menu commands from three things: whether a header is
    // being edited, the user's rights and the current row. It may be called early, hence the test
    // for a missing button.
    if (!BtNew) return;
    const bool rediget = galvaRedige();
    for (QLineEdit* e : {DAT_SANEM, DAT_PAVADZ, APM_LIDZ, EditNR_PAVADZ, EditPZ_SERIJA, EditPIECENOJ,
                         EditINTERPAVNR, ShIdKods})
        e->setReadOnly(!rediget);
    for (QPushButton* b : {BtPiegadatajs, BtNodala, BtAgents})
        b->setEnabled(rediget);
    // During an entry the way on is to save or to give up, so the commands that would move to
    // another waybill are off. The return matters: the rules below would switch the new, edit and
    // delete buttons on again by right.
    if (rediget) {
        for (QPushButton* b : {BtNew, BtKopet, BtEdit, BtDelete})
            b->setEnabled(false);
        BtSave->setEnabled(true);
        Komandas->action(QStringLiteral("ImportsMirdexVairakas"))->setEnabled(false);
        return;
    }
    const bool nav = !nosutita();
    // active() is asked before isEmpty(), so a closed list counts as having no row. Copy, edit and
    // delete depend on this; a new waybill does not, as it can be entered into an empty list.
    const bool irRinda = m_dati->O_PAVADZ.active() && !m_dati->O_PAVADZ.isEmpty();
    BtNew->setEnabled(DrikstJaunu);
    BtKopet->setEnabled(DrikstJaunu && irRinda);
    for (const char* k : {"ImportsFTP", "ImportsPavadzimesXLSX", "ImportsXLSXViena", "ImportsMirdexVairakas",
                          "ApvienotIezimetas"})
        pvIeslegt(Komandas->action(QString::fromLatin1(k)), DrikstJaunu);
    // a waybill made from this one goes to its own register: offered to one who may add to it
    for (const auto& [k, registrs] : {std::pair{"IzrakstitVisu", "18"}, std::pair{"ParvietotIezimetas", "13"},
                                      std::pair{"AtgriesanaNoStarpibam", "16"}})
        pvIeslegt(Komandas->action(QString::fromLatin1(k)),
                  irRinda && IrTiesibas(Sesija, QString::fromLatin1(registrs), 2));
    // Needs the right, a waybill not yet sent and a row to work on. The date lock and the
    // waybill's payment are not judged here; the edit and delete handlers test those on the click
    // and tell the user why.
    BtEdit->setEnabled(DrikstLabot && nav && irRinda);
    if (!(DrikstLabot && nav)) Komandas->action(QStringLiteral("BloketIezimetas"))->setEnabled(false);
    // clearing the checked quantities changes the marked waybills
    pvIeslegt(Komandas->action(QStringLiteral("AttiritParbaudes")), DrikstLabot);
    BtDelete->setEnabled(DrikstDzest && nav && irRinda);
    BtSave->setEnabled(false);
}

void To_pavadz::IestatitRinduPogas() {
    // Counterpart of IestatitGalvasPogas for the goods lines. It has two branches, entry in
    // progress and browsing, and also hides the special-price sign and empties the stock box, both
    // of which belong to one particular line.
    if (!BtNewPR) return;
    btSanemNoSaraksts->setEnabled(false);
    shSpecCena->hide();
    const bool nav = !nosutita();
    db::DataSet& r = m_dati->O_PRECE;
    if (r.editing()) {
        btSanemNoSaraksts->setEnabled(false);
        for (QPushButton* b : {BtNewPR, BtEditPR, BtDeletePR})
            b->setEnabled(false);
        BtSavePR->setEnabled(true);
        EdArtikuls->setEnabled(true);
        // Users barred from changing purchase prices also lose both sum boxes, because a changed
        // sum is worked back into the price and would be a way round the bar.
        if (NelabotIepCenu) {
            for (QWidget* w : std::initializer_list<QWidget*>{shSumBezPvn, shSumArPvn, CENA})
                w->setEnabled(false);
        } else {
            shSumBezPvn->setEnabled(true);
            shSumArPvn->setEnabled(true);
            // The foreign price can be typed on a stored line and not on a new one: a new line
            // starts at rate 1 and is converted when it is saved, so there is no rate to work with
            // yet.
            chCenaValuta->setEnabled(r.state() == db::DataSet::State::Edit);
        }
        if (NelabotPardCenu) {
            EdPardCena->setEnabled(false);
            shPiecenoj->setEnabled(false);
        }
        if (NelabotAtlaidi) ATLAIDE->setEnabled(false);
    } else {
        const bool a = DrikstJaunu && nav;
        const bool irRindas = r.active() && !r.isEmpty();
        // RinduPavadzISN is tested besides the right: a line needs a waybill to belong to. An
        // empty line list is no obstacle, unlike for the edit and delete buttons below.
        BtNewPR->setEnabled(a && RinduPavadzISN != 0);
        btSanemNoSaraksts->setEnabled(a && RinduPavadzISN != 0);
        for (const char* k : {"NoMirdex", "NoMirdexGrupejot", "NoCSVPapCenas", "NoTXTIMEI", "SadalitPa1",
                              "ParrekinatMainaKursu", "ParrekinatNemainaKursu", "SertifSaraksts",
                              "IepCenasNoCSV", "ParrekinatNoPrecem", "NoPasutijumiem"})
            pvIeslegt(Komandas->action(QString::fromLatin1(k)), a);
        BtEditPR->setEnabled(DrikstLabot && nav && irRindas);
        PieskIzm->setEnabled(DrikstLabot && nav && irRindas);
        BtDeletePR->setEnabled(DrikstDzest && nav && irRindas);
        for (QWidget* w :
             std::initializer_list<QWidget*>{EdArtikuls, shSumBezPvn, shSumArPvn, BtSavePR, chCenaValuta})
            w->setEnabled(false);
    }
    shAtlikums->clear();
}

// Text colour of a waybill row. The overdue colour needs more than one cent outstanding: with
// 100.00 due, 99.98 paid is coloured and 99.99 is not. A missing due date counts as overdue, a due
// date of today does not yet. It is tested before the blocked colour, so an overdue blocked
// waybill shows as overdue.
std::optional<QColor> To_pavadz::GalvasKrasa(const db::DataSet& ds, int row) const {
    const double kop = ds.value(row, u"KOPSUMMA").toDouble();
    const double apm = ds.value(row, u"APMUNATGR").toDouble();
    const QDate lidz = ds.value(row, u"APM_LIDZ").toDateTime().date();
    const bool kavets = pvTukssDatums(lidz) || core::today() > lidz;
    if (core::moneyCents(kop - apm) > 1 && kavets && Sesija.SANEMCOLOR1FLAG)
        return core::colorFromBgr(Sesija.SANEMCOLOR1);
    if (ds.value(row, u"PZ_BLOK").toString() == QString::fromLatin1("T") && Sesija.SANEMCOLOR4FLAG)
        return core::colorFromBgr(Sesija.SANEMCOLOR4);
    return std::nullopt;
}

std::optional<QColor> To_pavadz::RindasKrasa(const db::DataSet& ds, int row) const {
    // The first rule that fits gives the colour: reverse tax, then a negative first markup, then a
    // promotion, then the label flag. The red and the green have no switch in the settings, the
    // other two apply just when their flag is on.
    try {
        const db::DataSet& g = m_dati->O_PAVADZ;
        const int gr = g.row();
        if (g.value(gr, u"PVN_REVERSS").toString() == QString::fromLatin1("T") &&
            ds.value(row, u"PVN_REVERSS").toInt() >= 1 && Sesija.SANEMCOLOR3FLAG)
            return core::colorFromBgr(Sesija.SANEMCOLOR3);
        if (ds.value(row, u"PIECENOJUMS1").toDouble() < 0) return QColor(Qt::red);
        // The flag is tested first, so with this colour switched off the promotion lookup, which
        // takes the database connection, is not made for the cells being painted.
        if (Sesija.SANEMCOLOR2FLAG &&
            SanemPreceAkcija(m_dati->conn(), ds.value(row, u"ISPRECE").toInt(),
                             g.value(gr, u"ISNODALA").toInt(), g.value(gr, u"DAT_SANEM").toDateTime().date()))
            return core::colorFromBgr(Sesija.SANEMCOLOR2);
        if (ds.value(row, u"FLAG_PLZIME").toString() == QString::fromLatin1("T")) return QColor(Qt::green);
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("To_pavadz::grdO_PRECEDrawColumnCell"), e.message(), e.detail());
    }
    return std::nullopt;
}

// Shows the waybill's totals under the lines. They are read from the table and not from the open
// waybill list, whose row is as old as its last reading; after a line is saved or deleted the
// totals there may be out of date.
void To_pavadz::RaditPavadzimesSummas() {
    db::Connection& c = m_dati->conn();
    const int isn = RinduPavadzISN;
    db::Query q(c, QStringLiteral("SELECT BEZPVNSUMMA, PVNSUMMA, KOPSUMMA, PARDBEZPVNSUMMA, PARDKOPSUMMA, "
                                  "VALUTBEZPVNSUM, VALUTARPVNSUM FROM O_PAVADZ WHERE ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    auto f = [&](const char* lauks, bool noapalot) {
        // A waybill that is not found gives 0.00 in the boxes. The sale and currency sums are
        // rounded to two places beforehand, with halves going to the even digit, so 2.125 becomes
        // 2.12; the purchase sums go to the formatter as stored.
        const double v = q.eof() ? 0.0 : q.field(QString::fromLatin1(lauks)).asDouble();
        return core::format(u"%10.2f", {noapalot ? core::roundHalfEven(v, 2) : v});
    };
    shBezPVN->setText(f("BEZPVNSUMMA", false));
    shPVN->setText(f("PVNSUMMA", false));
    shKopa->setText(f("KOPSUMMA", false));
    shPardBezPVN->setText(f("PARDBEZPVNSUMMA", true));
    shPardArPVN->setText(f("PARDKOPSUMMA", true));
    db::Query v(c, QStringLiteral("SELECT VALUTA FROM O_PRECE WHERE ISPAVADZ = :ISN GROUP BY VALUTA"));
    v.setParam(u"ISN", isn);
    v.open();
    QStringList valutas;
    for (; !v.eof(); v.next())
        valutas << v.field(0).asString().trimmed().toUpper();
    // Dashes appear when the lines share one currency and it is blank or EUR. One foreign
    // currency, or a mix such as EUR and USD, gives two groups or a different name and the stored
    // currency totals are shown. A waybill without lines has no group and shows the figures too.
    if (valutas.size() == 1 && (valutas[0].isEmpty() || valutas[0] == QString::fromLatin1("EUR"))) {
        shValutBezPVN->setText(QStringLiteral("--.--"));
        shValutArPVN->setText(QStringLiteral("--.--"));
    } else {
        shValutBezPVN->setText(f("VALUTBEZPVNSUM", true));
        shValutArPVN->setText(f("VALUTARPVNSUM", true));
    }
}

void To_pavadz::AtraMeklesana(const QString& teksts) {
    db::DataSet& r = m_dati->O_PRECE;
    if (!r.active()) return;
    r.disableControls();
    // Tries the article, then the seventh article, then the beginning of the name, ignoring case,
    // and stops at the first that is found. Articles must match in full, while for a name the
    // first letters are enough.
    const bool atrasts = r.locate(u"ARTIKULS", teksts, db::DataSet::CaseInsensitive) ||
                         r.locate(u"ARTIKULS7", teksts, db::DataSet::CaseInsensitive) ||
                         r.locate(u"PRECE", teksts, db::DataSet::CaseInsensitive | db::DataSet::PartialKey);
    (void)atrasts;
    r.enableControls();
    grdO_PRECE->setFocus();
}

void To_pavadz::PrIzveleClick() {
    db::DataSet& r = m_dati->O_PRECE;
    if (!r.editing()) return;
    // Returns 0 when nothing was picked. The edit state is asked again afterwards, because the
    // entry may have been given up while the picker was open, and filling the line would then
    // write into a row that is not being edited.
    const int k = PickKey(Window("n_klprec"), this, r.field(u"ISPRECE").asInt());
    if (k != 0 && r.editing()) AizpilditRinduNoZovade(k);
    DAUDZUMS->setFocus();
}

TAtlasesRezultati* To_pavadz::Atlase() const {
    return m_atlase;
}

// Lets the user choose the columns of one grid and stores the choice under the given value name.
// The grid's columns are not set from the stored choice here; the two callers run kolonnuRedzamiba
// afterwards for that.
void To_pavadz::kolonnuIzvele(ui::Grid* rezgis, const QString& vertiba) {
    TBrowFieldSel* s = RaditBrowFieldSel(this);
    s->Atslega = QStringLiteral("\\PavadzOrder");
    s->Vertiba = vertiba;
    s->Rezgis = rezgis;
    s->Izvele(this);
}

void To_pavadz::btHeadGridSetupClick() {
    kolonnuIzvele(grdO_PAVADZ, QStringLiteral("SelLaukiO_PAVADZ"));
    kolonnuRedzamiba();
}

void To_pavadz::btDetailGridSetupClick() {
    kolonnuIzvele(grdO_PRECE, QStringLiteral("SelLaukiO_PRECE"));
    kolonnuRedzamiba();
}

void To_pavadz::KonfiguresanaClick() {
    TIzvelnesKonfig* k = RaditIzvelnesKonfig(this, *Sesija.ZOVADE_DB, Sesija.LietotajaVards);
    k->Izvelne = OperacijasMenu;
    // The same name as in created(), where the user's own menus are loaded. If the two differed, a
    // menu set up here would be missing at the next start.
    k->Kolonna = QStringLiteral("MENU_O_PAVADZ");
    k->showModal(this);
}

void To_pavadz::btFiltrsClick() {
    m_filtrs->showModal(this);
    // The dialog's result is not asked, so the list is rebuilt however the filter was left. The
    // current waybill is looked for again but the filter is not widened for it.
    MakeO_PAVADZSQL(m_dati->O_PAVADZ.active() ? m_dati->O_PAVADZ.field(u"ISN").asInt() : 0, false);
}

void To_pavadz::btMekletClick() {
    // The search moves the row, so an entry in progress is given up before the dialog opens and
    // not in the middle of the search.
    m_dati->O_PAVADZ.cancelPending();
    m_meklet->showModal(this);
    grdO_PAVADZ->setFocus();
}

void To_pavadz::TurpinatMekletPecZovade() {
    db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.active()) MakeO_PAVADZSQL(0, false);
    db::DataSet& m = m_dati->MekletPecZovade;
    // Steps through the hits of the earlier search by goods name, one a call. The hit under the
    // cursor is looked up in the waybill list first and the cursor moves on afterwards. A hit that
    // the filter hides gives the "not found" message too, but is passed, so the next call goes on
    // to the one after it.
    const bool ir = m.active() && !m.eof() && !m.isEmpty();
    if (!ir || !g.locate(u"ISN", m.field(u"ISN").asInt()))
        paradit(QStringLiteral("ParcenosanaMeklet"), QStringLiteral("btMekletClick1"),
                QStringLiteral("Nav atrasts !!!"));
    if (ir) m.next();
}

// Escape gives up the line or waybill being entered before it closes the register.
bool To_pavadz::cancelEntry() {
    if (!m_dati->O_PRECE.editing() && !m_dati->O_PAVADZ.editing()) return false;
    m_dati->O_PRECE.cancelPending();
    m_dati->O_PAVADZ.cancelPending();
    IestatitGalvasPogas();
    IestatitRinduPogas();
    return true;
}

void To_pavadz::LapaMainita() {
    if (Lapas->currentWidget() == tabPavadzimes) {
        // Coming back from the goods tab rereads the list, since the lines may have changed the
        // totals shown there, and stands on the waybill whose lines were open.
        MakeO_PAVADZSQL(RinduPavadzISN, false);
        if (!BazesVirsraksts.isEmpty()) setWindowTitle(BazesVirsraksts);
    } else {
        PrecuLapaParadita();
    }
    btSanemNoSaraksts->setEnabled(false);
    IestatitGalvasPogas();
    IestatitRinduPogas();
}

void To_pavadz::PrecuLapaParadita() {
    db::DataSet& g = m_dati->O_PAVADZ;
    // A header entry that was not saved is given up before the waybill's key is read, so the lines
    // opened next belong to a stored waybill.
    g.cancelPending();
    if (BazesVirsraksts.isEmpty()) BazesVirsraksts = windowTitle();
    // The key is fixed here for as long as the tab is open, and it must be set before
    // MakeO_ZOVADEQL below, which reads lines by it. With no open list it is 0 and no lines can be
    // added.
    RinduPavadzISN = g.active() ? g.field(u"ISN").asInt() : 0;
    setWindowTitle(BazesVirsraksts + QStringLiteral(" \\ ") +
                   g.field(u"DAT_SANEM").asDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
                   g.field(u"NR_PAVADZ").asString() + QLatin1Char('-') + g.field(u"KLIENTS").asString());
    grdO_PRECE->setFocus();
    MakeO_ZOVADEQL(0);
    IestatitRinduPogas();
    RaditPavadzimesSummas();
}

// ---- messages

void To_pavadz::paradit(const QString& forma, const QString& atslega, const QString& teksts) {
    // With an empty form name the text is shown as it is; otherwise the form and key are used to
    // look for a translation, and the given text is passed along with them.
    ui::msg().show(forma.isEmpty() ? teksts : TranslateLine(forma, atslega, teksts));
}

bool To_pavadz::jautat(const QString& forma, const QString& atslega, const QString& teksts) {
    // Offers Yes and No, with No named as the default, and returns true for Yes alone. Callers can
    // therefore treat anything else as a refusal.
    return ui::msg().ask(TranslateLine(forma, atslega, teksts), QString(), ui::Yes | ui::No, ui::No) ==
           ui::Yes;
}

void To_pavadz::fokuss(const QString& vards) {
    // Takes the object name that a check has put into its result. An empty name or one that no
    // child has does nothing, so a mistyped name shows up as a cursor that stays where it was.
    if (vards.isEmpty()) return;
    if (QWidget* w = findChild<QWidget*>(vards)) w->setFocus();
}

// ---- header: new, edit, save, delete

void To_pavadz::BtNewClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    // a held firm writes no receiving: no internal number is spent on it, and the clerk is told once
    if (AtteiktAizturetaFirma(m_dati->conn())) return;
    if (!g.active()) MakeO_PAVADZSQL(0, false);
    InterNrNoNodalas = false;
    QString nr;
    try {
        // The number is fetched before the row is inserted. If that fails, the method ends with
        // the list untouched and no half-filled row in it. InterNrNoNodalas is set by the call and
        // used again when the save looks for a duplicate.
        nr = NakamaisIeksejaisNr(m_dati->conn(), Sesija.LietotajaDati(), PedejaNodala, InterNrNoNodalas);
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("To_pavadz::BtNewClick"), e.message(), e.detail());
        return;
    }
    // a new row before the current one: the rest of a long list stays unread
    g.insert();
    g.field(u"INTERPAVNR").setValue(nr);
    g.field(u"ISAGENTS").setValue(PedejaisAgents);
    g.field(u"ISNODALA").setValue(PedejaNodala);
    // The supplier is left empty because it must be chosen for each waybill, while department and
    // agent are proposed from the last one saved. The names have to be set by hand: the row has
    // the keys, but its joined names are read from the database later.
    shPiegadatajs->clear();
    ShIdKods->clear();
    shNodala->setText(
        GetNotUseString(Sesija, QStringLiteral("N_DEPART"), PedejaNodala, QStringLiteral("GNOS")));
    shAgents->setText(
        GetNotUseString(Sesija, QStringLiteral("N_AGENTS"), PedejaisAgents, QStringLiteral("GNOS")));
    for (const char* f : {"NELEGALIZ", "QUIVO_EXPORT", "PVN_REVERSS"})
        g.field(QString::fromLatin1(f)).setValue(QStringLiteral("F"));
    // The amounts start as 0 and not as null, so that sums and comparisons on the new row have a
    // number to work with.
    for (const char* f : {"APMAKS_SUM", "ATGPRECSUM", "CITAS_IZM", "CITAS_18", "CITAS_2", "CITAS_2_PVN",
                          "CITAS_3", "CITAS_3_PVN"})
        g.field(QString::fromLatin1(f)).setValue(0.0);
    // There is no earlier state to compare a new waybill with, so the remembered one is emptied.
    // Without this the save would compare against the header edited last, for instance its
    // payment.
    Veca = VecaGalva();
    m_apmLidzIevadits = m_atlaideIevadita = false;
    g.field(u"DAT_SANEM").setValue(core::today());
    IestatitGalvasPogas();
    DAT_SANEM->setFocus();
}

void To_pavadz::BtEditClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.active() || g.isEmpty()) return;
    // A locked day stops the edit before the dataset changes state, so there is nothing to undo.
    // The line handlers make the same test through rindasDrikstMainit.
    if (!DienaNavBloketa(Sesija, g.field(u"DAT_SANEM").asDate())) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
        return;
    }
    g.edit();
    m_apmLidzIevadits = m_atlaideIevadita = false;
    // Remembers the header as it was before the edit. MakePavadzKontrole gets the old received
    // date, the note for the log compares the payment, and SaglabatGalvu gets the whole set, so
    // these must be taken before the user can change a box.
    Veca.piecenojums = g.field(u"PIECENOJ").asDouble();
    Veca.apmaksa = g.field(u"APMAKS_SUM").asDouble();
    Veca.nodala = g.field(u"ISNODALA").asInt();
    Veca.sanemDatums = g.field(u"DAT_SANEM").asDate();
    Veca.nelegaliz = g.field(u"NELEGALIZ").asString();
    IestatitGalvasPogas();
    DAT_SANEM->setFocus();
}

int To_pavadz::MakePavadzKontrole() {
    // Runs the header checks, shows the message of the one that failed and moves to its box.
    // Returns 0 when all is well and the check's number as a negative otherwise, which is why
    // BtSaveClick tests for less than 0.
    const PavadzKluda k =
        PavadzKontrole(m_dati->O_PAVADZ, EditNR_PAVADZ->text(), Veca.sanemDatums, LietotajaNodalas);
    if (k.nr == 0) return 0;
    paradit(k.forma, k.atslega, k.teksts);
    fokuss(k.fokuss);
    return -k.nr;
}

int To_pavadz::ParbauditZovadeRindu() {
    db::DataSet& r = m_dati->O_PRECE;
    db::DataSet& g = m_dati->O_PAVADZ;
    // Gathers what the line checks need from the line and from its waybill. Returns 1 if the line
    // may be saved and -1 after a failed check, with the message already shown and the box
    // focused.
    PavadzRindasKontrolesDati d;
    d.prece = r.field(u"ISPRECE").asInt();
    d.daudzums = r.field(u"DAUDZUMS").asDouble();
    d.rinduPavadzISN = RinduPavadzISN;
    d.sanemDatums = g.field(u"DAT_SANEM").asDate();
    d.nodala = g.field(u"ISNODALA").asInt();
    d.klients = g.field(u"ISKLIENT").asInt();
    d.tikaiAkceptetie = Sesija.SANPIESAISTPIEGAD;
    const PavadzKluda k = RindasKontrole(Sesija, m_dati->conn(), d);
    // An empty discount becomes 0, so that it is stored as a number. This is skipped when check 1
    // or 2 failed, and done for the later ones even though the line is not saved yet.
    if (k.nr == 0 || k.nr > 2)
        if (r.editing() && r.field(u"ATLAIDE").isNull()) r.field(u"ATLAIDE").setValue(0);
    if (k.nr != 0) {
        paradit(k.forma, k.atslega, k.teksts);
        fokuss(k.fokuss);
        return -1;
    }
    // the key comes from the insert itself
    if (r.state() == db::DataSet::State::Insert) r.field(u"ISPAVADZ").setValue(RinduPavadzISN);
    return 1;
}

// ---- goods lines: new, edit, save, delete

namespace {
PavadzRindasGalva pvRindasGalva(db::DataSet& g) {
    // Copies the header values the line helpers need. Being a copy, it stays the same while the
    // save or delete goes on, even if the waybill dataset is moved or reread meanwhile.
    PavadzRindasGalva rg;
    rg.nodala = g.field(u"ISNODALA").asInt();
    rg.klients = g.field(u"ISKLIENT").asInt();
    rg.sanem = g.field(u"DAT_SANEM").asDate();
    rg.nelegaliz = g.field(u"NELEGALIZ").asString();
    rg.nrPavadz = g.field(u"NR_PAVADZ").asString();
    return rg;
}

bool pvBloketa(db::DataSet& g) {
    return g.field(u"PZ_BLOK").asString().trimmed() == QLatin1String("T");
}
} // namespace

// The common gate for adding, editing and deleting lines: the received day must not be locked and
// the waybill must not be blocked. The day is tested first, so with both locks the user hears
// about the day. The argument picks the wording for a blocked waybill and does not change the
// outcome.
bool To_pavadz::rindasDrikstMainit(bool dzesana) {
    db::DataSet& g = m_dati->O_PAVADZ;
    if (!DienaNavBloketa(Sesija, g.field(u"DAT_SANEM").asDate())) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
        return false;
    }
    if (!pvBloketa(g)) return true;
    if (dzesana)
        paradit(QStringLiteral("o_parpav"), QStringLiteral("BtDeleteClick3"),
                QStringLiteral("Pavadzīme ir bloķēta, dzēšanu izdarīt nedrīkst !!!"));
    else
        paradit(QStringLiteral("o_pavadz"), QStringLiteral("PavadzBloketaLabot"),
                QStringLiteral("Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!"));
    return false;
}

void To_pavadz::spGramatotClick() {
    // Made on first use and kept, with this form as its owner, so further clicks show the same
    // window on the same line dataset.
    if (!m_gramat) m_gramat = new TSanemPrecGramat(this, m_dati->O_PRECE);
    m_gramat->Radit(this);
}

void To_pavadz::BtNewPRClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    db::DataSet& r = m_dati->O_PRECE;
    // Leaves quietly without a waybill, without an open list or while a line is being edited.
    // BtSavePRClick calls this method itself after a new line, so these conditions are not just
    // about the button.
    if (RinduPavadzISN == 0 || !r.active() || r.editing()) return;
    EdArtikuls->clear();
    shPrece->clear();
    IepakojumaEAN.clear();
    m_artikulsMeklets.clear();
    if (!rindasDrikstMainit(false)) return;
    // Zeros mean that there is no earlier line: SaglabatRindu gets this pair and needs the goods
    // and quantity from before the change.
    VecaPrece = 0;
    VecaisDaudzums = 0;
    r.append();
    r.field(u"ISPAVADZ").setValue(RinduPavadzISN);
    // The waybill's discount is proposed for the line, and the currency of the last new line is
    // carried over. The rate of 1 marks the price as not yet converted, which BtSavePRClick looks
    // for.
    r.field(u"ATLAIDE").setValue(g.field(u"PIECENOJ").asDouble());
    r.field(u"VALUTA").setValue(PedejaValuta.isEmpty() ? QStringLiteral("EUR") : PedejaValuta);
    r.field(u"VAL_KURSS").setValue(1.0);
    r.field(u"CITASIZM_TAJA_SK").setValue(0.0);
    r.field(u"DAUDZUMS").setValue(0.0);
    IestatitRinduPogas();
    EdArtikuls->setFocus();
}

void To_pavadz::BtEditPRClick() {
    db::DataSet& r = m_dati->O_PRECE;
    if (!r.active() || r.isEmpty() || r.editing()) return;
    if (!rindasDrikstMainit(false)) return;
    IepakojumaEAN.clear();
    m_artikulsMeklets = EdArtikuls->text();
    // Keeps the goods and the quantity as stored, before the edit starts. They go to SaglabatRindu
    // with the new values; read after r.edit() and some typing they would already be the changed
    // ones.
    VecaPrece = r.field(u"ISPRECE").asInt();
    VecaisDaudzums = r.field(u"DAUDZUMS").asDouble();
    r.edit();
    IestatitRinduPogas();
    PrIzvele->setFocus();
}

void To_pavadz::BtSavePRClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    db::DataSet& r = m_dati->O_PRECE;
    // Takes the focus away from the box being typed in, so its exit handler can still change the
    // row before the checks read it.
    btControl->setFocus();
    if (!r.editing()) return;
    if (ParbauditZovadeRindu() != 1) return;
    const QDate sanem = g.field(u"DAT_SANEM").asDate();
    {
        // a foreign price is converted once: a rate other than 0 or 1 means it was
        const QString valuta = r.field(u"VALUTA").asString().trimmed();
        const double kurss = r.field(u"VAL_KURSS").asDouble();
        // Converts a foreign price to the base currency at the rate of the received day. A price
        // of 10 at a rate of 0.9 is stored as 9 with the rate 0.9 beside it; at the next save the
        // rate is neither 0 nor 1 and the price is left alone.
        if (!valuta.isEmpty() && valuta != QLatin1String("EUR") && (kurss == 0 || kurss == 1)) {
            // If the table has no rate for the day, the user may enter one in the rates window
            // first. The rate is asked for after that, so one just entered is used; after a No the
            // save goes on with what ValutasKurss returns.
            if (db::scalar<int>(
                    m_dati->conn(),
                    QStringLiteral("SELECT FIRST 1 ISN FROM N_VALUTA WHERE DATUMS = :D AND INOS = :V"),
                    {{"D", sanem}, {"V", valuta}}, 0) == 0 &&
                jautat(QStringLiteral("To_pavadz"), QStringLiteral("BtSavePRClickQ1"),
                       QStringLiteral(
                           "Šajā dienā nav ievadīts valūtas kurss !!!\nVai veiksiet ievadu/importu ?")))
                if (auto* v = dynamic_cast<ui::Form*>(OpenWindow(Window("Valutas"), this)))
                    v->showModal(this);
            const double jaunais = ValutasKurss(Sesija, valuta, sanem);
            r.field(u"VAL_KURSS").setValue(jaunais);
            r.field(u"CENA").setValue(r.field(u"CENA").asDouble() * jaunais);
        }
    }
    // Every line is stored with a rate, so 0 becomes 1. Other places divide or multiply by it, and
    // 1 leaves the amount as it is.
    if (r.field(u"VAL_KURSS").asDouble() == 0) r.field(u"VAL_KURSS").setValue(1.0);
    const bool jauna = r.state() == db::DataSet::State::Insert;
    db::Connection& c = m_dati->conn();
    if (jauna &&
        db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 PARBIEPCENUSAN FROM N_ISI2"), {}, 0) == 1) {
        const double ieprieksa = IepriekslejaIepirkumaCena(c, r.field(u"ISPRECE").asInt());
        const double tagad = r.field(u"CENA").asDouble() * r.field(u"VAL_KURSS").asDouble();
        // The small allowance lets a difference of exactly one cent count. In binary, 10.00 - 9.99
        // comes out slightly below 0.01 and would be missed by a plain comparison. An earlier
        // price of 0 means there is nothing to compare with. Yes returns to the price box with the
        // line still open, No goes on with the save.
        if (ieprieksa != 0 && std::fabs(ieprieksa - tagad) >= 0.01 - 1e-9 &&
            jautat(QStringLiteral("To_pavadz"), QStringLiteral("BtSavePRClickQ2"),
                   QStringLiteral(
                       "Ievadītā iepirkuma cena nesakrīt ar iepriekš ievadīto. Vai labosiet cenu ?"))) {
            CENA->setFocus();
            return;
        }
    }
    const QString pardValuta = edPardVal->text().trimmed();
    if (!pardValuta.isEmpty() && pardValuta != QLatin1String("EUR"))
        r.field(u"PARD_CENA")
            .setValue(r.field(u"PARD_CENA").asDouble() * ValutasKurss(Sesija, pardValuta, sanem));
    // Proposes the extra prices when the setting is on and the second one is 0. The factor comes
    // from the goods: 1.2 with a price of 5.00 writes 6.00 into both fields, the third one
    // included even if it already held a price.
    if (Sesija.FILL2IEPCENA && r.field(u"CENA_PAP2").asDouble() == 0) {
        const double pap = GetNotUseFloat(Sesija, QStringLiteral("N_KLPREC"), r.field(u"ISPRECE").asInt(),
                                          QStringLiteral("PARDCENA7")) *
                           r.field(u"CENA").asDouble();
        r.field(u"CENA_PAP2").setValue(pap);
        r.field(u"CENA_PAP3").setValue(pap);
    }
    const PavadzRindasGalva rg = pvRindasGalva(g);
    // The checks are given the prices as they stand after the conversion and the proposals above,
    // that is, as they are about to be stored. Running them earlier would judge a price in another
    // currency.
    RindasCenuDati cd;
    cd.prece = r.field(u"ISPRECE").asInt();
    cd.nodala = rg.nodala;
    cd.klients = rg.klients;
    cd.sanem = rg.sanem;
    cd.cena = r.field(u"CENA").asDouble();
    cd.atlaide = r.field(u"ATLAIDE").asDouble();
    cd.nodoklis = r.field(u"NODOKLIS").asDouble();
    cd.pardCena = r.field(u"PARD_CENA").asDouble();
    const PavadzKluda k = RindasGrupasKontrole(Sesija, c, cd);
    if (k.nr != 0) {
        paradit(k.forma, k.atslega, k.teksts);
        // Check 9 sends the user to the price box. It may be disabled for users who must not
        // change purchase prices, and then the focus stays where it is.
        if (k.nr == 9 && CENA->isEnabled()) CENA->setFocus();
        return;
    }
    if (jauna) {
        // Moving this query refills the line panel from the line being saved, which would clear what the
        // clerk typed into its unbound boxes (the markup the sale-price update stores below, the article
        // and name a No leaves on screen): the save's own check keeps the panel as it stands.
        db::DataSet& atk = m_dati->VaiAtkArtikuli;
        // exchange takes the hook out and leaves an empty one; the guard puts it back when the
        // block ends. That also covers the return after a No and an error thrown by the query, so
        // the hook cannot get lost.
        const auto paneli =
            qScopeGuard([&atk, f = std::exchange(atk.afterScroll, nullptr)] { atk.afterScroll = f; });
        m_dati->AtvertVaiAtkArtikuli(r.field(u"ISPRECE").asInt(), RinduPavadzISN);
        const bool atkartojas = !atk.isEmpty();
        atk.close();
        if (atkartojas && !jautat(QStringLiteral("To_pavadz"), QStringLiteral("BtSavePRClickQ3"),
                                  QStringLiteral("Tāda prece jau ir ievadīta. Vai apstiprināt šo ?")))
            return;
    }
    if (!RindasCenasKlasifikatora(jauna, rg)) return;
    int isn = 0;
    try {
        // Returns the key of the saved line, which for a new one is not known before. The pair
        // from before the edit goes along as the old goods and quantity.
        isn = SaglabatRindu(Sesija, r, rg, {VecaPrece, VecaisDaudzums}, Sesija.LietotajaVards);
    } catch (const core::Error& e) {
        // A refusal that RaditAtteikumu deals with is not reported a second time; other errors get
        // the general message. If the line is still being edited, the user's typing is kept and
        // the save can be tried again.
        if (!RaditAtteikumu(*Sesija.ZOVADE_DB, e))
            MyErrorHandle(Sesija, QStringLiteral("To_pavadz::BtSavePRClick"),
                          TranslateLine(QStringLiteral("TParcenosana"),
                                        QStringLiteral("InsertInParcenosanaM1"),
                                        QStringLiteral("Saglabāt neizdevās, mēģinat vēlreiz !!!\n")) +
                              e.message());
        // a post that went through with a later step failing was undone: show the stored lines
        if (!r.editing()) MakeO_ZOVADEQL(0);
        return;
    }
    if (jauna) {
        PedejaValuta = r.field(u"VALUTA").asString();
        // After a new line the list goes over to the order of entry, so that the line just saved
        // stands after the earlier ones. The order stays in force and is stored as the user's
        // setting on closing. The key may be replaced by the step below, so its result is what is
        // looked up.
        KartibaO_PRECE = QStringLiteral(" O_PRECE.ISN ");
        isn = pecJaunasRindas(isn, rg);
    }
    VecaPrece = 0;
    VecaisDaudzums = 0;
    MakeO_ZOVADEQL(isn);
    IestatitRinduPogas();
    RaditPavadzimesSummas();
    grdO_PRECE->setFocus();
    // the next line starts at once
    if (jauna) BtNewPRClick();
}

void To_pavadz::BtDeletePRClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    db::DataSet& r = m_dati->O_PRECE;
    // An open list can still be empty, and a line without a key has not been stored, so in these
    // cases there is nothing to delete from the table.
    if (!r.active() || r.isEmpty() || r.field(u"ISN").asInt() == 0) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                QStringLiteral("Nav datu, ko dzēst !!!"));
        return;
    }
    if (!rindasDrikstMainit(true)) return;
    if (!jautat(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?"))) {
        IestatitRinduPogas();
        RaditPavadzimesSummas();
        return;
    }
    // Takes the marked lines, or the current one when none is marked. The one question above
    // therefore covers all of the marked lines, not just the one under the cursor.
    QList<int> rindas;
    for (const qint64 k : grdO_PRECE->markedOrCurrentKeys())
        rindas << int(k);
    try {
        DzestRindas(Sesija, m_dati->conn(), rindas, pvRindasGalva(g));
    } catch (const core::Error& e) {
        NoveerstLockConflict(Sesija, e.message());
        // A clash with another transaction is recognised by a piece of the database's message text
        // and gets the wording that asks the user to try again. Other errors say that the deletion
        // will not be done.
        const bool konflikts = e.message().contains(QLatin1String("concurrent transaction number is"));
        MyErrorHandle(Sesija, QStringLiteral("To_pavadz::BtDeletePRClick"),
                      konflikts
                          ? TranslateLine(QStringLiteral("To_pavadz"), QStringLiteral("BtDeletePRClickM1"),
                                          QStringLiteral("Dzēšana neizdevās, mēģinat vēlreiz")) +
                                QLatin1Char(' ') + e.message()
                          : TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick3"),
                                          QStringLiteral("Dzēšana netiks izdarīta !!!")) +
                                e.message());
    }
    // Reread after success and failure alike, so the screen shows what the table really holds. The
    // totals come last because they depend on the lines that remain.
    MakeO_ZOVADEQL(0);
    IestatitRinduPogas();
    RaditPavadzimesSummas();
}

void To_pavadz::iezimetajam(bool tekosaJaNav, const QString& tags,
                            const std::function<void(const QList<int>&)>& darbs, bool paplasinat) {
    // Runs a job over the marked waybills and rereads the list. tekosaJaNav decides whether the
    // current row stands in when nothing is marked; if not, no marks means no work. The current
    // key is kept before the job, and the list is reread after an error too, as part of the job
    // may have been done.
    db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.active() || g.isEmpty()) return;
    QList<int> l;
    for (const qint64 k : tekosaJaNav ? grdO_PAVADZ->markedOrCurrentKeys() : grdO_PAVADZ->markedKeys())
        l << int(k);
    if (l.isEmpty()) return;
    const int tagad = g.field(u"ISN").asInt();
    try {
        darbs(l);
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, tags, e.message(), e.detail());
    }
    MakeO_PAVADZSQL(tagad, paplasinat);
}

void To_pavadz::BloketIezimetasClick() {
    // Blocking may fall back on the current waybill, so it works without marks. Afterwards the
    // filter may move to keep that waybill in view.
    iezimetajam(
        true, QStringLiteral("To_pavadz::BloketIezimetasClick"),
        [this](const QList<int>& l) { BloketPavadzimes(m_dati->conn(), Sesija.LietotajaDati(), l); }, true);
}

void To_pavadz::NonemtNeapstiprinatuClick() {
    // Approval works on explicit marks: with none set nothing happens, so a waybill cannot be
    // approved just because the cursor stood on it.
    iezimetajam(
        false, QStringLiteral("To_pavadz::NonemtNeapstiprinatuClick"),
        [this](const QList<int>& l) { ApstiprinatPavadzimes(Sesija, m_dati->conn(), l); }, false);
}

void To_pavadz::BtSaveClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    btControl->setFocus();
    // Called directly because the box may have been left without its exit handler running. The
    // checks below then see a row in which the waybill date and due date have had their proposals.
    DAT_SANEMExit();
    // Saving with no entry open acts as a refresh of the list and the buttons.
    if (!g.editing()) {
        MakeO_PAVADZSQL(0, true);
        IestatitGalvasPogas();
        return;
    }
    if (MakePavadzKontrole() < 0) return;
    // Taken now, since the state no longer tells a new row from an edited one once the save has
    // posted it. The branches to the end of the method depend on it.
    const bool jauns = g.state() == db::DataSet::State::Insert;
    db::Connection& c = m_dati->conn();
    // a held firm writes no receiving header whose lines it would refuse: said once, the header kept as
    // typed
    if (AtteiktAizturetaFirma(c)) return;
    const double apmaksa = g.field(u"APMAKS_SUM").asDouble();
    // A note for the operations log if the payment has changed: from 0 to 25 it holds both amounts
    // with two decimals and an arrow between them. Without a change it is empty.
    const QString piezime = apmaksa != Veca.apmaksa
                                ? core::format(u"Apmaksas=%10.2f->%10.2f", {Veca.apmaksa, apmaksa})
                                : QString();
    const QString iekseja = g.field(u"INTERPAVNR").asString();
    if (!iekseja.isEmpty()) {
        // The number is brought to its normal form before the search, so that two spellings of one
        // number are seen as the same. An edited waybill leaves itself out by its ISN. After a No
        // the header stays open with what was typed.
        const QString n = NormalizetIeksejoNr(iekseja);
        g.field(u"INTERPAVNR").setValue(n);
        if (IrCitsIeksejaisNr(c, n, g.field(u"ISNODALA").asInt(), InterNrNoNodalas,
                              jauns ? 0 : g.field(u"ISN").asInt()) &&
            !jautat(QStringLiteral("To_pavadz"), QStringLiteral("BtSaveClickQ1"),
                    QStringLiteral(
                        "Ar tādu iekšējās pavadzīmes Nr pavadzīme jau ir ievadīta. Vai apstiprināt šo ?")))
            return;
    }
    if (jauns) {
        // The monthly limit of a supplier gives a warning for a new waybill and does not stop the
        // save.
        const MenesaLimits m =
            PiegadatajaMenesaLimits(c, g.field(u"ISKLIENT").asInt(), g.field(u"DAT_SANEM").asDate());
        if (m.parsniegts())
            ui::msg().show(TranslateLine(QStringLiteral("To_pavadz"), QStringLiteral("BtSaveClickLimits1"),
                                         QStringLiteral("Šim klientam tiek pārsniegts mēneša pavadzīmju "
                                                        "summu limits.\n Limits ir %1 Mēneša summa ir %2"),
                                         {core::shortestText(m.limits), core::shortestText(m.summa)}));
    }
    if (!jauns && !g.pendingChanges()) {
        // a header saved as it was read keeps its stamps and logs no edit
        const int isn = g.field(u"ISN").asInt();
        // Nothing differs from what was read, so the edit is dropped instead of posted. The test
        // stands before the stamps below, because setting those would itself make the row look
        // changed.
        g.cancel();
        MakeO_PAVADZSQL(isn, true);
        IestatitGalvasPogas();
        grdO_PAVADZ->setFocus();
        InterNrNoNodalas = false;
        return;
    }
    // One moment is taken for both stamps, so a new waybill has equal entry and edit times. The
    // entry date and user are filled just when missing, with a date before 9.1.1900 counted as
    // missing; the edit stamps are replaced on each save.
    const QDateTime tagad = core::now();
    const QDateTime ievdat = g.field(u"IEVDAT").asDateTime();
    if (g.field(u"IEVDAT").isNull() || ievdat.date() < QDate(1900, 1, 9)) g.field(u"IEVDAT").setValue(tagad);
    if (g.field(u"IEVKODS").asString().isEmpty()) g.field(u"IEVKODS").setValue(Sesija.LietotajaVards);
    g.field(u"EDITDAT").setValue(tagad);
    g.field(u"EDITKODS").setValue(Sesija.LietotajaVards);
    // Remembered for the next waybill: BtNewClick proposes this department and agent, and the two
    // are stored in the registry on closing.
    PedejaNodala = g.field(u"ISNODALA").asInt();
    PedejaisAgents = g.field(u"ISAGENTS").asInt();
    PedejaisSanemDatums = g.field(u"DAT_SANEM").asDate();
    PedejaisKlients = g.field(u"ISKLIENT").asInt();
    PedejaisNrPavadz = g.field(u"NR_PAVADZ").asString();
    // Copies for the operations log. They do not depend on the dataset, which has been posted by
    // the time the log is written.
    const QString numurs = PedejaisNrPavadz;
    const QDate datums = PedejaisSanemDatums;
    int isn = 0;
    if (jauns) {
        if (IrTadsNumurs(c, numurs, 0) &&
            !jautat(QStringLiteral("To_pavadz"), QStringLiteral("BtSaveClickQ2"),
                    QStringLiteral("Tāda pavadzīme jau ir ievadīta. Vai apstiprināt šo ?")))
            return;
        try {
            isn = SaglabatGalvu(g, Sesija.LietotajaDati(), Veca, {});
        } catch (const core::Error& e) {
            MyErrorHandle(
                Sesija, QStringLiteral("To_pavadz::BtSaveClick-Insert"),
                TranslateLine(
                    QStringLiteral("To_pavadz"), QStringLiteral("BtSaveClickM3"),
                    QStringLiteral("Nevarēju saglabāt datus, nav korekti aizpildīti visi lauki !!!")) +
                    QLatin1Char(' ') + e.message());
            // If the row is still being edited, the typed header is kept for another try. If it
            // was posted and a later step failed, the list is read again so that it does not show
            // a waybill that was not kept.
            if (!g.editing()) MakeO_PAVADZSQL(0, false);
            return;
        }
        InsertOperacija(Sesija, QStringLiteral("J"), numurs, QStringLiteral("O_PAVADZ"), datums, isn,
                        piezime);
    } else {
        isn = g.field(u"ISN").asInt();
        // the change list compares the stored row (still the old one for the log's own connection)
        // with the posted values; the row is written only when the save has been committed
        QString izmainas;
        // Passed to SaglabatGalvu, which decides when to run it; izmainas is filled as a side
        // effect and used after the loop. Fields that the dataset does not have, and calculated
        // ones, give no value. A retry runs it again and overwrites the list, so changes are not
        // logged twice.
        auto zurnals = [&](int) {
            izmainas = IzmainuSaraksts(Sesija, QStringLiteral("O_PAVADZ"), isn,
                                       [&g](const QString& kol) -> std::optional<db::Value> {
                                           const int i = g.fieldIndex(kol);
                                           if (i < 0 || g.fieldDef(i).calculated) return std::nullopt;
                                           return g.field(i).value();
                                       });
        };
        QString kluda;
        bool blokets = false;
        // Up to three attempts, leaving at the first success with an empty error text. A retry
        // makes sense just while the row is still in the edit state, since otherwise there is
        // nothing left to post. The error text and lock flag belong to the last attempt.
        for (int meginajums = 0; meginajums < 3; ++meginajums) {
            try {
                SaglabatGalvu(g, Sesija.LietotajaDati(), Veca, zurnals);
                kluda.clear();
                break;
            } catch (const db::Error& e) {
                kluda = e.message();
                blokets = e.isLockConflict();
            } catch (const core::Error& e) {
                kluda = e.message();
                blokets = false;
            }
            if (!g.editing()) break; // failed after the post: nothing to try again
        }
        if (!kluda.isEmpty()) {
            // On a lock, an ordinary user is told that another workstation is editing the waybill.
            // For an administrator NoveerstLockConflict is tried first; an error in it is
            // swallowed so that the message about the failed save still appears.
            if (blokets && !IrAdministrators(Sesija)) {
                paradit(QStringLiteral("To_pavadz"), QStringLiteral("BtSaveClickLock"),
                        QStringLiteral("Šo pavadzīmi pašlaik labo cita darbstacija, saglabāt neizdevās !!!"));
            } else {
                if (blokets) {
                    try {
                        NoveerstLockConflict(Sesija, kluda);
                    } catch (const core::Error&) {
                    }
                }
                MyErrorHandle(Sesija, QStringLiteral("To_pavadz::BtSaveClick-Update"),
                              TranslateLine(QStringLiteral("TParcenosana"),
                                            QStringLiteral("InsertInParcenosanaM1"),
                                            QStringLiteral("Saglabāt neizdevās, mēģinat vēlreiz !!!\n")) +
                                  kluda);
            }
            if (!g.editing()) MakeO_PAVADZSQL(isn, false);
            return;
        }
        InsertOperacijaArIzmainam(Sesija, QStringLiteral("L"), numurs, QStringLiteral("O_PAVADZ"), datums,
                                  isn, piezime, izmainas);
    }
    // The true lets the filter move to the received date if the saved waybill falls outside it;
    // otherwise the user would save it and see it vanish from the list.
    MakeO_PAVADZSQL(isn, true);
    IestatitGalvasPogas();
    // After a new header the goods tab opens, and LapaMainita takes the waybill from the current
    // row. That works because the list has just been placed on the new ISN, so the reread has to
    // stay ahead of the change of tab.
    if (jauns)
        Lapas->setCurrentWidget(tabPreces);
    else
        grdO_PAVADZ->setFocus();
    // Cleared at the end of a successful save and not on the early returns, so a header that is
    // still open keeps the rule under which its number was given.
    InterNrNoNodalas = false;
}

void To_pavadz::BtDeleteClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.active()) return;
    // An empty list is treated like a row without a key, so both give the same message. The
    // refusals that follow come before the question, so the user is not asked to confirm something
    // that would be refused anyway.
    const int isn = g.isEmpty() ? 0 : g.field(u"ISN").asInt();
    if (isn == 0) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                QStringLiteral("Nav datu, ko dzēst !!!"));
        return;
    }
    if (g.field(u"APMAKS_SUM").asDouble() != 0) {
        paradit(QStringLiteral("o_pavadz"), QStringLiteral("BtDeleteClick1"),
                QStringLiteral("Pavadzīmi ar apmaksu dzēst nedrīkst !!!"));
        return;
    }
    const QDate datums = g.field(u"DAT_SANEM").asDate();
    if (!DienaNavBloketa(Sesija, datums)) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick12"),
                QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
        DAT_SANEM->setFocus();
        return;
    }
    // Asked of the database, because the line dataset may be closed or may hold the lines of a
    // waybill opened earlier. A header goes just when its lines are gone.
    if (IrRindas(m_dati->conn(), isn)) {
        paradit(QStringLiteral("o_pavadz"), QStringLiteral("BtDeleteClick2"),
                QStringLiteral("Sākumā jāizdzēš zovade, pēc tam var dzēst pavadzīmes galvu !!!"));
        return;
    }
    if (!jautat(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")))
        return;
    // Number and date are copied before the deletion, because the log entry written after it needs
    // them.
    const QString numurs = g.field(u"NR_PAVADZ").asString();
    try {
        DzestGalvu(m_dati->conn(), Sesija.LietotajaDati(), isn);
        InsertOperacija(Sesija, QStringLiteral("D"), numurs, QStringLiteral("O_PAVADZ"), datums, isn,
                        QString());
    } catch (const core::Error& e) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klientEdit"), QStringLiteral("btDeletePasutClick"),
                                     QStringLiteral("Dzēšana netiks izdarīta")) +
                       QLatin1Char(' ') + e.message());
    }
    MakeO_PAVADZSQL(0, false);
    IestatitGalvasPogas();
}

// ---- supplier, agent, department

int To_pavadz::izveletiesKlientu(int preset) {
    return PickKey(Window("n_klientSaraksts"), this, preset, QStringLiteral("Piegādātāji"));
}

void To_pavadz::ShIdKodsExit() {
    db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.editing() || ShIdKods->text().isEmpty()) return;
    // Looks the supplier up by the typed code, cut to 30 characters. If none is found a message is
    // shown and the supplier chosen before stays in the row.
    const int k =
        db::scalar<int>(m_dati->conn(), QStringLiteral("SELECT ISN FROM N_KLIENT WHERE IDKODS=:IDKODS"),
                        {{"IDKODS", ShIdKods->text().left(30)}}, 0);
    if (k <= 0) {
        paradit(QStringLiteral("Pasutijumi"), QStringLiteral("ShIdKodsExit2"),
                QStringLiteral("Klients nav atrasts !!!"));
        return;
    }
    g.field(u"ISKLIENT").setValue(k);
    PiegadatajaDati();
}

void To_pavadz::BtPiegadatajsClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.editing()) return;
    const int vecais = g.field(u"ISKLIENT").asInt();
    const int k = izveletiesKlientu(vecais);
    // The picker gives 0 when it was left without a choice, and the earlier supplier is then put
    // back. The supplier's data is read again in both cases.
    g.field(u"ISKLIENT").setValue(k != 0 ? k : vecais);
    PiegadatajaDati();
}

// Carries the supplier's terms into the waybill being edited. It goes by ISKLIENT in the row, so
// the key has to be set before the call; a key with no client changes nothing.
void To_pavadz::PiegadatajaDati() {
    db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.editing()) return;
    db::Query q(m_dati->conn(),
                QStringLiteral("SELECT GNOS, IDKODS, ATLAIDE, KONSIGN, ES_KLIENTS, FASESIZM, TRANSPIZM, "
                               "ISAPMAKSVEIDS, QUIVOSANTIPS, QUIVOSANPAMATS FROM N_KLIENT WHERE ISN = :ISN"));
    q.setParam(u"ISN", g.field(u"ISKLIENT").asInt());
    q.open();
    if (q.eof()) return;
    // the supplier's discount is proposed; one the clerk typed stays
    if (!m_atlaideIevadita) g.field(u"PIECENOJ").setValue(q.field(u"ATLAIDE").asDouble());
    // the supplier's terms propose the date (none without terms); one the clerk typed stays
    if (!m_apmLidzIevadits || pvTukssDatums(g.field(u"APM_LIDZ").asDate())) {
        // The empty date passed in the middle means the term is worked out afresh from the waybill
        // date and the supplier's days, while DAT_SANEMExit passes the due date already there. No
        // valid result stores null, so a due date proposed for the supplier before does not stay
        // behind.
        const QDate apm = ApmaksasTermins(g.field(u"DAT_PAVADZ").asDate(), {}, q.field(u"KONSIGN").asInt());
        g.field(u"APM_LIDZ").setValue(apm.isValid() ? db::Value(apm) : db::Value());
    }
    shPiegadatajs->setText(q.field(u"GNOS").asString());
    g.field(u"ES_PAVADZIME").setValue(q.field(u"ES_KLIENTS").value());
    const double tara = q.field(u"FASESIZM").asDouble(), transp = q.field(u"TRANSPIZM").asDouble();
    g.field(u"TARA_IZM").setValue(tara);
    // The tax on packaging, and on transport below, is 21 % of the supplier's amount whatever the
    // field names suggest: packaging of 50 gives 10.50.
    g.field(u"TARAS_18").setValue(tara * 0.21);
    g.field(u"TRANSP_IZM").setValue(transp);
    g.field(u"TRANSP_18").setValue(transp * 0.21);
    const int veids = q.field(u"ISAPMAKSVEIDS").asInt();
    // A supplier without a payment type gets type 1, so the field is not left at 0.
    g.field(u"ISAPMAKSVEIDS").setValue(veids == 0 ? 1 : veids);
    g.field(u"QUIVOTIPS").setValue(q.field(u"QUIVOSANTIPS").value());
    g.field(u"QUIVOPAMATS").setValue(q.field(u"QUIVOSANPAMATS").value());
}

void To_pavadz::BtAgentsClick() {
    ramis::GalvasAgents(this, Sesija, m_dati->O_PAVADZ, shAgents);
}

void To_pavadz::BtNodalaClick() {
    ramis::GalvasNodala(this, Sesija, m_dati->O_PAVADZ, shNodala);
}

// Proposes dates once the received date is known. The waybill date is filled first, and just when
// it is empty, because the due date is counted from it; in the other order a new waybill would
// have no starting date for the count.
void To_pavadz::DAT_SANEMExit() {
    db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.editing()) return;
    const QDate sanem = g.field(u"DAT_SANEM").asDate();
    if (pvTukssDatums(g.field(u"DAT_PAVADZ").asDate()) && !pvTukssDatums(sanem))
        g.field(u"DAT_PAVADZ").setValue(sanem);
    const int konsign =
        db::scalar<int>(m_dati->conn(), QStringLiteral("SELECT KONSIGN FROM N_KLIENT WHERE ISN=:ISN"),
                        {{"ISN", g.field(u"ISKLIENT").asInt()}}, 0);
    const QDate apm = g.field(u"APM_LIDZ").asDate();
    const QDate jauns = ApmaksasTermins(g.field(u"DAT_PAVADZ").asDate(), apm, konsign);
    // Written just when the result is valid and different. BtSaveClick calls this method before it
    // asks for pending changes, and setting the same date again could make an untouched header
    // look edited.
    if (jauns.isValid() && jauns != apm) g.field(u"APM_LIDZ").setValue(jauns);
}
