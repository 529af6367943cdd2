/*
 * Builds and runs the window that exports waybills, payments and client data to several finance
 * systems, with a tab for each target. An export handler copies the fields, the period and the
 * tab's selection into a job struct, runs the export through ui::runJob and reports the outcome.
 * Selection windows are shared instances, so choices made through a selection button are still
 * there when the export reads them. Settings go from the registry into the fields in the
 * constructor and back in the destructor. The Horizon handlers also share a busy flag and can run
 * unattended for a timer.
 */
#include "exchange/gramatvediba/ExpQuivoForm.h"

#include "common/data/Epasts.h"
#include "common/data/Kludas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "exchange/gramatvediba/EksportaMape.h"
#include "exchange/gramatvediba/Exp1CEksports.h"
#include "exchange/gramatvediba/GralsEksports.h"
#include "exchange/gramatvediba/HorizonEksports.h"
#include "exchange/gramatvediba/JumisEksports.h"
#include "exchange/gramatvediba/QuivoEksports.h"
#include "exchange/gramatvediba/QuivoParbaudeForm.h"
#include "exchange/gramatvediba/ZalktisEksports.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "reports/ramis/AtskHubs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

// The one instance of the window, or null. GetExpQuivo sets it; the window's destructor and its
// destroyed signal both reset it, so the next GetExpQuivo call builds a new window.
TExpQuivo* ExpQuivo = nullptr;

namespace {

// Holds the session source until the window is created. Being a local static, it is constructed on
// first use and does not depend on the order in which other globals are initialised.
QuivoSesijasAvots& SesijasAvots() {
    static QuivoSesijasAvots s;
    return s;
}

// The caption goes through fromUtf8 because the literals hold Latvian letters; the object name is
// plain Latin text. The parent `p` owns the box.
QCheckBox* Karogs(QWidget* p, const char* vards, const char* teksts) {
    auto* c = new QCheckBox(QString::fromUtf8(teksts), p);
    c->setObjectName(QString::fromLatin1(vards));
    return c;
}
QPushButton* Poga(QWidget* p, const char* vards, const char* teksts) {
    auto* b = new QPushButton(QString::fromUtf8(teksts), p);
    b->setObjectName(QString::fromLatin1(vards));
    return b;
}
QLineEdit* Lauks(QWidget* p, const char* vards) {
    auto* e = new QLineEdit(p);
    e->setObjectName(QString::fromLatin1(vards));
    ui::enterMovesOn(e);
    return e;
}
// A row of a settings tab: its caption and field.
QLineEdit* LaukaRinda(QGridLayout* g, QWidget* p, int rinda, const char* vards, const char* teksts) {
    auto* l = new QLabel(QString::fromUtf8(teksts), p);
    QLineEdit* e = Lauks(p, vards);
    l->setBuddy(e);
    g->addWidget(l, rinda, 0);
    g->addWidget(e, rinda, 1);
    return e;
}

// A page of the window, named, and its grid.
QGridLayout* JaunaLapa(QTabWidget* lappuses, QWidget*& lapa, const char* vards) {
    // Hands the page back through `lapa` and the grid as the result. The grid is installed on the
    // page, so the helpers below can get the page again with parentWidget() and need only the grid
    // as argument. The page is not yet a tab: the caller adds it with addTab once it is filled.
    lapa = new QWidget(lappuses);
    lapa->setObjectName(QString::fromLatin1(vards));
    return new QGridLayout(lapa);
}
// The export folder's field with its "Katalogs" button across the top of a page.
void MapesRinda(QGridLayout* g, QLineEdit*& lauks, const char* laukaVards, QPushButton*& poga,
                const char* pogasVards, int kolonnas) {
    // The field and button are handed back through the reference parameters, so the window's
    // members are set here. The row takes grid row 0 across `kolonnas` columns, which must match
    // the columns the page uses below it; VeiduKarogi then starts at row 1.
    QWidget* t = g->parentWidget();
    lauks = Lauks(t, laukaVards);
    poga = Poga(t, pogasVards, "Katalogs");
    auto* cels = new QHBoxLayout;
    cels->addWidget(lauks, 1);
    cels->addWidget(poga);
    g->addLayout(cels, 0, 0, 1, kolonnas);
}
// Describes one box to create. `karogs` points to the window's member pointer, which VeiduKarogi
// fills; the member holds no usable box before that.
struct KarogaVeids {
    QCheckBox** karogs;
    const char* vards;
    const char* teksts;
};
// The document kinds of a page, a box each, in the first column under the folder, and below them
// what `zem` makes (after them, so the keys move through them first).
void VeiduKarogi(QGridLayout* g, std::initializer_list<KarogaVeids> veidi,
                 const std::function<QWidget*()>& zem = {}) {
    auto* l = new QVBoxLayout;
    for (const KarogaVeids& v : veidi) {
        *v.karogs = Karogs(g->parentWidget(), v.vards, v.teksts);
        l->addWidget(*v.karogs);
    }
    // An empty function means that nothing follows the boxes. The call is made here, not earlier,
    // because Qt's default tab order follows the order in which widgets are created.
    if (zem) l->addWidget(zem());
    l->addStretch(1);
    g->addLayout(l, 1, 0);
}
// A page's right column: `augsa` at its top, the buttons at its foot.
void PogasLabaja(QGridLayout* g, int rinda, int kolonna, int rindas, std::initializer_list<QWidget*> augsa,
                 std::initializer_list<QPushButton*> pogas) {
    auto* l = new QVBoxLayout;
    for (QWidget* w : augsa)
        l->addWidget(w);
    // The stretch between the two groups takes up the spare height, which keeps the first group at
    // the top and the buttons at the bottom.
    l->addStretch(1);
    for (QPushButton* b : pogas)
        l->addWidget(b);
    g->addLayout(l, rinda, kolonna, rindas, 1);
}

// Asks where a page's file goes, from the folder the field names and the file's name it holds (else
// `vards`), and puts the answer in the field.
void IzveletiesFailu(QLineEdit* lauks, const QString& jautajums, const char* filtrs, const char* vards) {
    // The raw field text is kept because it is used twice: once to find the folder and once,
    // cleaned, to decide whether its last part is a file name.
    const QString teksts = lauks->text();
    const QString mape = EksportaMapesTeksts(teksts);
    // a folder typed in the field: the question opens in it with the page's own file name
    const QString vienots =
        QDir::cleanPath(QString(teksts.trimmed()).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // The text carries a file name when its folder differs from the whole path. For a field
    // holding C:\Eksp\Jauns.xml and the folder C:/Eksp, the cleaned text C:/Eksp/Jauns.xml
    // differs, so Jauns.xml is suggested. If the folder equals the whole text, or there is no
    // folder, `vards` is suggested instead.
    const bool arVardu = !mape.isEmpty() && mape != vienots;
    const QString cels =
        ui::files().saveFile(jautajums, QString::fromUtf8(filtrs), mape,
                             arVardu ? QFileInfo(vienots).fileName() : QString::fromUtf8(vards));
    // An empty answer means no file was chosen; the field then keeps what it had.
    if (!cels.isEmpty()) lauks->setText(QDir::toNativeSeparators(cels));
}
// A page's selection window with only `lapas` shown.
void RaditAtlasi(TAtlaseAtsk* a, QWidget* logs, std::initializer_list<QWidget*> lapas) {
    // The instance outlives one opening and may be used by more than one button, so pages shown
    // earlier are hidden before the wanted ones are shown.
    a->PaslepptVisasLapas();
    for (QWidget* l : lapas)
        a->RaditLapu(l);
    a->showModal(logs);
}

} // namespace

// Has to run before the first GetExpQuivo. The window takes its own copy of the source when it is
// created, so a later call affects only a window created after that.
void IestatitQuivoSesiju(QuivoSesijasAvots sesija) {
    SesijasAvots() = std::move(sesija);
}

// Creates the window on the first call and returns the same one afterwards. `owner` and the stored
// session source count only at creation; a later call with another owner gets the existing window
// unchanged.
TExpQuivo* GetExpQuivo(QWidget* owner) {
    if (!ExpQuivo) {
        ExpQuivo = new TExpQuivo(owner, SesijasAvots());
        // The destroyed signal comes from the QObject base destructor, after the window's own
        // destructor has run, so the lambda touches nothing but the global pointer.
        QObject::connect(ExpQuivo, &QObject::destroyed, [] { ExpQuivo = nullptr; });
    }
    return ExpQuivo;
}

// The order matters: widgets first, then the connections, then the selection instances, the
// payment kinds, the saved settings and the period, and last the button states and the
// translation. Because the connections already exist when the settings are put in, boxes changed
// by loading run their handlers as a click would.
TExpQuivo::TExpQuivo(QWidget* owner, QuivoSesijasAvots sesija)
    : ui::Form(owner, QStringLiteral("ExpQuivo")), m_sesija(std::move(sesija)) {
    setWindowTitle(QStringLiteral("Datu eksports uz Finansu Sistēmām"));
    auto* v = new QVBoxLayout(this);
    Lappuses = new QTabWidget(this);
    Lappuses->setObjectName(QStringLiteral("Lappuses"));
    v->addWidget(Lappuses, 1);

    // Sorvelt
    {
        QGridLayout* g = JaunaLapa(Lappuses, tabSorvelt, "tabSorvelt");
        QWidget* t = tabSorvelt;
        MapesRinda(g, shQuivoDir, "shQuivoDir", btQuivoDir, "btQuivoDir", 3);
        VeiduKarogi(g, {{&chkQuivoSanemsana, "chkQuivoSanemsana", "Saņemšanas pavadzīmes"},
                        {&chkQuivoApmaksa, "chkQuivoApmaksa", "Pavadzīmju apmaksas"},
                        {&chkQuivoPavout, "chkQuivoPavout", "Izrakstītās pavadzīmes"},
                        {&chkQuivoAtgr, "chkQuivoAtgr", "Atgrieztās pavadzīmes"},
                        {&chkQuivoParv, "chkQuivoParv", "Pārvietošanas pavadzīmes"},
                        {&chkQuivoKlienti, "chkQuivoKlienti", "Tikai klientu dati"}});

        auto* dalas = new QVBoxLayout;
        grpDalijums = new QGroupBox(QStringLiteral("Ar dalījumu pa precēm"), t);
        grpDalijums->setObjectName(QStringLiteral("grpDalijums"));
        auto* gd = new QVBoxLayout(grpDalijums);
        chkSorveltDalSanem = Karogs(grpDalijums, "chkSorveltDalSanem", "Saņemšanas pavadzīmes");
        chkSorveltDalIzrakst = Karogs(grpDalijums, "chkSorveltDalIzrakst", "Izrakstītās pavadzīmes");
        chkSorveltDalParv = Karogs(grpDalijums, "chkSorveltDalParv", "Pārvietošanas pavadzīmes");
        chkSorveltDalAtgr = Karogs(grpDalijums, "chkSorveltDalAtgr", "Atgriešanas pavadzīmes");
        for (QCheckBox* c : {chkSorveltDalSanem, chkSorveltDalIzrakst, chkSorveltDalParv, chkSorveltDalAtgr})
            gd->addWidget(c);
        grpReverss = new QGroupBox(QStringLiteral("Ar dalījumu par PVN likmēm (Reversais)"), t);
        grpReverss->setObjectName(QStringLiteral("grpReverss"));
        auto* gr = new QVBoxLayout(grpReverss);
        chkSorveltRevSanem = Karogs(grpReverss, "chkSorveltRevSanem", "Saņemšanas pavadzīmes");
        chkSorveltRevIzrakst = Karogs(grpReverss, "chkSorveltRevIzrakst", "Izrakstītās pavadzīmes");
        chkSorveltRevAtgr = Karogs(grpReverss, "chkSorveltRevAtgr", "Atgriešanas pavadzīmes");
        for (QCheckBox* c : {chkSorveltRevSanem, chkSorveltRevIzrakst, chkSorveltRevAtgr})
            gr->addWidget(c);
        dalas->addWidget(grpDalijums);
        dalas->addWidget(grpReverss);
        dalas->addStretch(1);
        g->addLayout(dalas, 1, 1);

        chkSorveltXML = Karogs(t, "chkSorveltXML", "Sagatavot arī XML");
        chkEMail = Karogs(t, "chkEMail", "Nosūtīt uz e-mail");
        btAtlase = Poga(t, "btAtlase", "&Atlase - Nodaļa No u.c.");
        btAtlaseUz = Poga(t, "btAtlaseUz", "Atlase (Nodaļa Uz)");
        btdzestExpPazimi = Poga(t, "btdzestExpPazimi", "Dzēst eksporta pazīmi");
        btQuivoParbaude = Poga(t, "btQuivoParbaude", "Eksporta pārbaude");
        btQUIVO = Poga(t, "btQUIVO", "Eksportēt");
        PogasLabaja(g, 1, 2, 1, {chkSorveltXML, chkEMail},
                    {btAtlase, btAtlaseUz, btdzestExpPazimi, btQuivoParbaude, btQUIVO});
        g->setColumnStretch(1, 1);
        Lappuses->addTab(tabSorvelt, QStringLiteral("Sorvelt"));
    }

    {
        QGridLayout* g = JaunaLapa(Lappuses, tabLursoft, "tabLursoft");
        QWidget* t = tabLursoft;
        MapesRinda(g, edLursoftXMLDir, "edLursoftXMLDir", btLursoftXMLDir, "btLursoftXMLDir", 2);
        VeiduKarogi(g, {{&chkGralsXmlSanemsana, "chkGralsXmlSanemsana", "Saņemšanas pavadzīmes"},
                        {&chkGralsXmlIzrakst, "chkGralsXmlIzrakst", "Izrakstīšanas pavadzīmes"}});
        btLursoftXMLAtlase = Poga(t, "btLursoftXMLAtlase", "&Atlase");
        btLursoftXMLExport = Poga(t, "btLursoftXMLExport", "Eksportēt");
        PogasLabaja(g, 1, 1, 1, {}, {btLursoftXMLAtlase, btLursoftXMLExport});
        g->setColumnStretch(0, 1);
        Lappuses->addTab(t, QStringLiteral("Lursoft(Grāls) XML"));
    }
    {
        QGridLayout* g = JaunaLapa(Lappuses, tabTilde, "tabTilde");
        QWidget* t = tabTilde;
        MapesRinda(g, shTILDESJUMISDir, "shTILDESJUMISDir", btTildeDir, "btTildeDir", 3);
        VeiduKarogi(g,
                    {{&chkTildeSanemsana, "chkTildeSanemsana", "Saņemšanas pavadzīmes"},
                     {&chkTildeApmaksas, "chkTildeApmaksas", "Pavadzīmju apmaksas"},
                     {&chkTildePavout, "chkTildePavout", "Izrakstītās pavadzīmes"},
                     {&chkTildeAtgr, "chkTildeAtgr", "Atgrieztās pavadzīmes"},
                     {&chkTildeParvPav, "chkTildeParvPav", "Pārvietošanas pavadzīmes"}},
                    [&] {
                        rdbTildeBlokets = new ui::RadioGroup(
                            t, QStringLiteral("rdbTildeBlokets"), QStringLiteral("Bloķēts/Nebloķēts"),
                            {QStringLiteral("Visas"), QStringLiteral("Tikai bloķētās"),
                             QStringLiteral("Tikai nebloķētās")});
                        // The item order is part of the contract with the export: JumisIestatijumi
                        // passes the index on as a number, so 0 stands for "Visas", 1 for blocked
                        // and 2 for unblocked documents. Reordering the captions would change what
                        // is exported.
                        rdbTildeBlokets->setItemIndex(0);
                        return rdbTildeBlokets;
                    });

        auto* opcijas = new QGridLayout;
        chkTildeSummuFiltrs = Karogs(t, "chkTildeSummuFiltrs", "Atlasīt summas, kas lielākas par :");
        edTildeSummuFiltrs = Lauks(t, "edTildeSummuFiltrs");
        edTildeSummuFiltrs->setText(QStringLiteral("150"));
        opcijas->addWidget(chkTildeSummuFiltrs, 0, 0);
        opcijas->addWidget(edTildeSummuFiltrs, 0, 1);
        chkTileApmVeids = Karogs(t, "chkTileApmVeids", "Atlasīt pēc apmaksas veida :");
        TildeISAPMAKSVEIDS = new QComboBox(t);
        TildeISAPMAKSVEIDS->setObjectName(QStringLiteral("TildeISAPMAKSVEIDS"));
        opcijas->addWidget(chkTileApmVeids, 1, 0);
        opcijas->addWidget(TildeISAPMAKSVEIDS, 1, 1);
        chkTildeBloket = Karogs(t, "chkTildeBloket", "Bloķēt pavadzīmi pēc eksporta");
        chkTildeParvBezPardC = Karogs(t, "chkTildeParvBezPardC", "Pārvietošanā neeksportēt pārdošanas cenas");
        opcijas->addWidget(chkTildeBloket, 2, 0, 1, 2);
        opcijas->addWidget(chkTildeParvBezPardC, 3, 0, 1, 2);
        auto* dim = new QGroupBox(QStringLiteral("Dimensijas"), t);
        dim->setObjectName(QStringLiteral("grpTildeDim"));
        auto* gdim = new QGridLayout(dim);
        edTildeDimKods = LaukaRinda(gdim, dim, 0, "edTildeDimKods", "Kods");
        edTildeDimNos = LaukaRinda(gdim, dim, 1, "edTildeDimNos", "Nosaukums");
        opcijas->addWidget(dim, 4, 0, 1, 2);
        auto* papildus = new QGroupBox(QStringLiteral("Saņemšanas papildus kontējumi"), t);
        papildus->setObjectName(QStringLiteral("grpTildePapildus"));
        auto* gp = new QGridLayout(papildus);
        gp->addWidget(new QLabel(QStringLiteral("D"), papildus), 0, 1);
        gp->addWidget(new QLabel(QStringLiteral("K"), papildus), 0, 2);
        gp->addWidget(new QLabel(QStringLiteral("Uzcenojums"), papildus), 1, 0);
        gp->addWidget(new QLabel(QStringLiteral("PVN no pārd."), papildus), 2, 0);
        // These four account fields belong to this tab and go into JumisDarbs, although the
        // settings struct and the registry keep them under names that begin with Zalktis. Renaming
        // the stored values would lose what users have saved.
        edUzcen_D = Lauks(papildus, "edUzcen_D");
        edUzcen_K = Lauks(papildus, "edUzcen_K");
        edPardPVN_D = Lauks(papildus, "edPardPVN_D");
        edPardPVN_K = Lauks(papildus, "edPardPVN_K");
        gp->addWidget(edUzcen_D, 1, 1);
        gp->addWidget(edUzcen_K, 1, 2);
        gp->addWidget(edPardPVN_D, 2, 1);
        gp->addWidget(edPardPVN_K, 2, 2);
        opcijas->addWidget(papildus, 5, 0, 1, 2);
        opcijas->setRowStretch(6, 1);
        g->addLayout(opcijas, 1, 1);

        btAtlaseTilde = Poga(t, "btAtlaseTilde", "&Atlase - Nodaļa UZ un citas");
        btTildeExp = Poga(t, "btTildeExp", "Eksportēt");
        PogasLabaja(g, 1, 2, 1, {}, {btAtlaseTilde, btTildeExp});
        g->setColumnStretch(1, 1);
        Lappuses->addTab(t, QStringLiteral("Tildes Jumis"));
    }
    {
        QGridLayout* g = JaunaLapa(Lappuses, tabZalktis, "tabZalktis");
        QWidget* t = tabZalktis;
        MapesRinda(g, edZalktisDir, "edZalktisDir", btZalktisDir, "btZalktisDir", 2);
        VeiduKarogi(g, {{&chkZalktisSanemsana, "chkZalktisSanemsana", "Saņemšanas pavadzīmes"},
                        {&chkZalktisIzrakst, "chkZalktisIzrakst", "Izrakstītās pavadzīmes"},
                        {&chkZalktisApmaksas, "chkZalktisApmaksas", "Pavadzīmju apmaksas"},
                        {&chkZalktisAtgr, "chkZalktisAtgr", "Atgrieztās pavadzīmes"},
                        {&chkZalktisParv, "chkZalktisParv", "Pārvietošanas pavadzīmes"}});
        btZalktisAtlase = Poga(t, "btZalktisAtlase", "&Atlase - Nodaļa No un citas");
        btZalktisExport = Poga(t, "btZalktisExport", "Eksportēt");
        PogasLabaja(g, 1, 1, 1, {}, {btZalktisAtlase, btZalktisExport});
        g->setColumnStretch(0, 1);
        Lappuses->addTab(t, QStringLiteral("Zalktis"));
    }
    {
        QGridLayout* g = JaunaLapa(Lappuses, tab1C, "tab1C");
        QWidget* t = tab1C;
        MapesRinda(g, sh1CDir, "sh1CDir", bt1C_Dir, "bt1C_Dir", 2);
        VeiduKarogi(g, {{&chk1CSanemsana, "chk1CSanemsana", "Saņemšanas pavadzīmes"},
                        {&chk1CPavout, "chk1CPavout", "Izrakstītās pavadzīmes"},
                        {&chk1CAtgr, "chk1CAtgr", "Atgrieztās pavadzīmes"}});
        bt1CAtlase = Poga(t, "bt1CAtlase", "&Atlase");
        bt1CExports = Poga(t, "bt1CExports", "Eksportēt");
        PogasLabaja(g, 1, 1, 1, {}, {bt1CAtlase, bt1CExports});
        g->setColumnStretch(0, 1);
        Lappuses->addTab(t, QStringLiteral("1C"));
    }
    {
        QGridLayout* g = JaunaLapa(Lappuses, tabHorizon, "tabHorizon");
        QWidget* t = tabHorizon;
        edHorizonAdrese = LaukaRinda(g, t, 0, "edHorizonAdrese", "Horizon REST vietne");
        edHorizonUserName = LaukaRinda(g, t, 1, "edHorizonUserName", "Lietotājs");
        edHorizonPasword = LaukaRinda(g, t, 2, "edHorizonPasword", "Parole");
        edHorizonPasword->setEchoMode(QLineEdit::Password);
        chkHorizonSanem = Karogs(t, "chkHorizonSanem", "Saņemšanas pavadzīmes");
        chkHorizonIzrakst = Karogs(t, "chkHorizonIzrakst", "Izrakstītās pavadzīmes");
        chkHorizonAtgr = Karogs(t, "chkHorizonAtgr", "Atgriešanas pavadzīmes");
        chkHorizonKopaArApmaksam =
            Karogs(t, "chkHorizonKopaArApmaksam", "Automātiski kopā ar apmaksu importu");
        // The three captioned fields take rows 0 to 2, so the boxes start at 3. After four boxes r
        // is 7: row 7 takes the spare height, and the button column spans r - 2 = 5 rows, from 3
        // to 7.
        int r = 3;
        for (QCheckBox* c : {chkHorizonSanem, chkHorizonIzrakst, chkHorizonAtgr, chkHorizonKopaArApmaksam})
            g->addWidget(c, r++, 0, 1, 2);
        g->setRowStretch(r, 1);
        btHorizonAtlase = Poga(t, "btHorizonAtlase", "&Atlase");
        btHorizonExports = Poga(t, "btHorizonExports", "Eksportēt");
        // kept for the service's staff: nothing in the window shows it
        btDelHorizonExport = Poga(t, "btDelHorizonExport", "Dzēst Horizon eksportu");
        btDelHorizonExport->hide();
        PogasLabaja(g, 3, 2, r - 2, {}, {btDelHorizonExport, btHorizonAtlase, btHorizonExports});
        g->setColumnStretch(1, 1);
        Lappuses->addTab(t, QStringLiteral("Horizon"));
    }

    auto* apaksa = new QHBoxLayout;
    LaikaPeriods = new QGroupBox(QStringLiteral("Laika periods"), this);
    LaikaPeriods->setObjectName(QStringLiteral("LaikaPeriods"));
    auto* lp = new QHBoxLayout(LaikaPeriods);
    DatumsNo = ui::datePicker(LaikaPeriods, QStringLiteral("DatumsNo"));
    DatumsLidz = ui::datePicker(LaikaPeriods, QStringLiteral("DatumsLidz"));
    lp->addWidget(DatumsNo);
    lp->addWidget(DatumsLidz);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    shClose = Poga(this, "shClose", "Aizvērt");
    apaksa->addWidget(LaikaPeriods);
    apaksa->addWidget(ProgressBar1, 1);
    apaksa->addStretch(1);
    apaksa->addWidget(shClose, 0, Qt::AlignBottom);
    v->addLayout(apaksa);

    connect(shClose, &QPushButton::clicked, this, [this] { close(); });
    connect(btQuivoDir, &QPushButton::clicked, this, [this] { btQuivoDirClick(); });
    connect(btQUIVO, &QPushButton::clicked, this, [this] { btQUIVOClick(); });
    connect(btAtlase, &QPushButton::clicked, this, [this] { btAtlaseClick(); });
    connect(btAtlaseUz, &QPushButton::clicked, this, [this] { btAtlaseUzClick(); });
    connect(btdzestExpPazimi, &QPushButton::clicked, this, [this] { btdzestExpPazimiClick(); });
    connect(btQuivoParbaude, &QPushButton::clicked, this, [this] { btQuivoParbaudeClick(); });
    connect(btTildeDir, &QPushButton::clicked, this, [this] { btTildeDirClick(); });
    connect(btAtlaseTilde, &QPushButton::clicked, this, [this] { btAtlaseTildeClick(); });
    connect(btTildeExp, &QPushButton::clicked, this, [this] { btTildeExpClick(); });
    connect(btZalktisDir, &QPushButton::clicked, this, [this] { btZalktisDirClick(); });
    connect(btZalktisAtlase, &QPushButton::clicked, this, [this] { btZalktisAtlaseClick(); });
    connect(btZalktisExport, &QPushButton::clicked, this, [this] { btZalktisExportClick(); });
    connect(bt1C_Dir, &QPushButton::clicked, this, [this] { bt1C_DirClick(); });
    connect(bt1CAtlase, &QPushButton::clicked, this, [this] { bt1CAtlaseClick(); });
    connect(bt1CExports, &QPushButton::clicked, this, [this] { bt1CExportsClick(); });
    connect(btLursoftXMLDir, &QPushButton::clicked, this, [this] { btLursoftXMLDirClick(); });
    connect(btLursoftXMLAtlase, &QPushButton::clicked, this, [this] { btLursoftXMLAtlaseClick(); });
    connect(btLursoftXMLExport, &QPushButton::clicked, this, [this] { btLursoftXMLExportClick(); });
    connect(btHorizonAtlase, &QPushButton::clicked, this, [this] { btHorizonAtlaseClick(); });
    // The button passes itself as the sender because btHorizonExportsClick reads a null sender as
    // the timer's unattended run.
    connect(btHorizonExports, &QPushButton::clicked, this,
            [this] { btHorizonExportsClick(btHorizonExports); });
    connect(btDelHorizonExport, &QPushButton::clicked, this, [this] { btDelHorizonExportClick(); });
    // the interlocks run whenever a box changes, by a click or by code
    connect(chkQuivoKlienti, &QCheckBox::toggled, this, [this] { chkQuivoKlientiClick(); });
    connect(chkQuivoApmaksa, &QCheckBox::toggled, this, [this] { chkQuivoApmaksaClick(); });
    connect(chkQuivoPavout, &QCheckBox::toggled, this, [this] { chkQuivoPavoutClick(); });
    for (QCheckBox* c : {chkQuivoParv, chkTildeParvPav, chkZalktisParv})
        connect(c, &QCheckBox::toggled, this, [this] { chkQuivoParvClick(); });
    // Connected after the interlocks. Qt calls slots in the order they were connected, so for a
    // box that has both, iespejot sees the state the interlock has left.
    for (QCheckBox* c :
         {chkQuivoSanemsana, chkQuivoApmaksa, chkQuivoPavout, chkQuivoAtgr, chkQuivoParv, chkQuivoKlienti,
          chkSorveltDalSanem, chkSorveltDalIzrakst, chkSorveltDalParv, chkSorveltDalAtgr, chkSorveltRevSanem,
          chkSorveltRevIzrakst, chkSorveltRevAtgr, chkHorizonSanem, chkHorizonIzrakst, chkHorizonAtgr})
        connect(c, &QCheckBox::toggled, this, [this] { iespejot(); });

    // the shared selection instances, each preset to the user's departments
    const SesijasVide s = m_sesija ? m_sesija() : SesijasVide{};
    if (s.c)
        for (AtlasesPieeja radit : {RaditAtlaseAtsk, RaditAtlaseAtsk2, RaditAtlaseAtsk3, RaditAtlaseAtsk4,
                                    RaditAtlaseAtsk5, RaditAtlaseAtsk6, RaditAtlaseHorizonExport})
            radit(this, *s.c, s.lietotajs);
    // Filled before the settings are applied, because the saved payment kind is selected by its
    // key among the entries of this list.
    aizpilditApmaksuVeidus();
    // The struct starts with its defaults. When the registry key does not exist, the read returns
    // false and leaves them as they are, so the result needs no check.
    QuivoIestatijumi i;
    LasitQuivoIestatijumus(i);
    IestatitIestatijumus(i);
    // The period is preset to the whole current month: on 15 February 2024 it runs from the 1st to
    // the 29th. The day is read once, so both ends belong to the same month even if midnight
    // passes in between.
    const QDate sodien = core::today();
    DatumsNo->setDate(QDate(sodien.year(), sodien.month(), 1));
    DatumsLidz->setDate(QDate(sodien.year(), sodien.month(), sodien.daysInMonth()));
    Lappuses->setCurrentWidget(tabSorvelt);
    // Called outright because toggled fires only on a change: with no box ticked by the settings,
    // no signal would have set the buttons.
    iespejot();
    resize(760, 420);
    TranslateForm(this);
    UzstaditFontu(this);
}

// Saves the settings from the fields. The child widgets still exist at this point, since the
// QWidget base destructor deletes them later. No exception may leave a destructor, as that would
// end the program, hence the catch around the save.
TExpQuivo::~TExpQuivo() {
    // at program end; a key that cannot be written keeps the settings of the last start
    try {
        RakstitQuivoIestatijumus(Iestatijumi());
    } catch (const std::exception&) {
    }
    if (ExpQuivo == this) ExpQuivo = nullptr;
}

// Asks for the session and its rights again whenever the window becomes active, so the buttons
// follow a change made while another window was in front.
void TExpQuivo::activated() {
    iespejot();
}

// Fills the payment kind list with ISN as the key and the name as the text. Without a connection
// the list stays as it is.
void TExpQuivo::aizpilditApmaksuVeidus() {
    const SesijasVide s = m_sesija ? m_sesija() : SesijasVide{};
    if (!s.c) return;
    AizpilditLookup(TildeISAPMAKSVEIDS, *s.c,
                    QStringLiteral("SELECT ISN, NOSAUKUMS AS GNOS FROM O_APMKONTI ORDER BY ISN"));
}

// Collects what the destructor writes to the registry. It mirrors IestatitIestatijumus: a new
// setting needs a line in both, and also in the registry reader and writer, or it is lost at the
// next start.
QuivoIestatijumi TExpQuivo::Iestatijumi() const {
    QuivoIestatijumi i;
    i.QuivoDir = shQuivoDir->text();
    i.TildesJumisDir = shTILDESJUMISDir->text();
    i.ZalktisDir = edZalktisDir->text();
    i.ZalktisUzcen_D = edUzcen_D->text();
    i.ZalktisUzcen_K = edUzcen_K->text();
    i.ZalktisPardPVN_D = edPardPVN_D->text();
    i.ZalktisPardPVN_K = edPardPVN_K->text();
    i.LursoftXmlDir = edLursoftXMLDir->text();
    i.TildeSummuFiltrsSumma = edTildeSummuFiltrs->text();
    i.TildeSummuFiltrsFlag = chkTildeSummuFiltrs->isChecked();
    i.TildeDimKods = edTildeDimKods->text();
    i.TildeDimNos = edTildeDimNos->text();
    i.TildeBloketPec = chkTildeBloket->isChecked();
    i.TildeParvBezPardC = chkTildeParvBezPardC->isChecked();
    i.TildeApmVeidsFlag = chkTileApmVeids->isChecked();
    i.TildeApmVeids = LookupAtslega(TildeISAPMAKSVEIDS);
    // These two registration numbers have no field in the window. The members carry them from
    // loading to saving, so that the save writes back the loaded values rather than the struct's
    // defaults.
    i.TildeBezPvnRegNr = m_bezPvnRegNr;
    i.ZalktisBezPvnRegNr = m_zalktisBezPvnRegNr;
    i.SorveltXML = chkSorveltXML->isChecked();
    i.Dir1C = sh1CDir->text();
    i.HorizonAdrese = edHorizonAdrese->text();
    i.HorizonUserName = edHorizonUserName->text();
    i.HorizonPasword = edHorizonPasword->text();
    i.HorizonSanem = chkHorizonSanem->isChecked();
    i.HorizonIzrakst = chkHorizonIzrakst->isChecked();
    i.HorizonAtgr = chkHorizonAtgr->isChecked();
    i.HorizonKopaArApmaksam = chkHorizonKopaArApmaksam->isChecked();
    return i;
}

void TExpQuivo::IestatitIestatijumus(const QuivoIestatijumi& i) {
    shQuivoDir->setText(i.QuivoDir);
    shTILDESJUMISDir->setText(i.TildesJumisDir);
    edZalktisDir->setText(i.ZalktisDir);
    edUzcen_D->setText(i.ZalktisUzcen_D);
    edUzcen_K->setText(i.ZalktisUzcen_K);
    edPardPVN_D->setText(i.ZalktisPardPVN_D);
    edPardPVN_K->setText(i.ZalktisPardPVN_K);
    edLursoftXMLDir->setText(i.LursoftXmlDir);
    edTildeSummuFiltrs->setText(i.TildeSummuFiltrsSumma);
    chkTildeSummuFiltrs->setChecked(i.TildeSummuFiltrsFlag);
    edTildeDimKods->setText(i.TildeDimKods);
    edTildeDimNos->setText(i.TildeDimNos);
    chkTildeBloket->setChecked(i.TildeBloketPec);
    chkTildeParvBezPardC->setChecked(i.TildeParvBezPardC);
    chkTileApmVeids->setChecked(i.TildeApmVeidsFlag);
    // Works only once the list is filled, which the constructor sees to by calling
    // aizpilditApmaksuVeidus first.
    IestatitLookupAtslegu(TildeISAPMAKSVEIDS, i.TildeApmVeids);
    m_bezPvnRegNr = i.TildeBezPvnRegNr;
    m_zalktisBezPvnRegNr = i.ZalktisBezPvnRegNr;
    chkSorveltXML->setChecked(i.SorveltXML);
    sh1CDir->setText(i.Dir1C);
    edHorizonAdrese->setText(i.HorizonAdrese);
    edHorizonUserName->setText(i.HorizonUserName);
    edHorizonPasword->setText(i.HorizonPasword);
    chkHorizonSanem->setChecked(i.HorizonSanem);
    chkHorizonIzrakst->setChecked(i.HorizonIzrakst);
    chkHorizonAtgr->setChecked(i.HorizonAtgr);
    chkHorizonKopaArApmaksam->setChecked(i.HorizonKopaArApmaksam);
}

// The one place where the Sorvelt tab's boxes become a QuivoVeidi. The button states, the export
// and the clearing all use it, so they judge the same ticks in the same way.
QuivoVeidi TExpQuivo::Veidi() const {
    QuivoVeidi v;
    v.sanemsana = chkQuivoSanemsana->isChecked();
    v.apmaksa = chkQuivoApmaksa->isChecked();
    v.izrakstisana = chkQuivoPavout->isChecked();
    v.atgriesana = chkQuivoAtgr->isChecked();
    v.parvietosana = chkQuivoParv->isChecked();
    v.klienti = chkQuivoKlienti->isChecked();
    v.dalSanem = chkSorveltDalSanem->isChecked();
    v.dalIzrakst = chkSorveltDalIzrakst->isChecked();
    v.dalParv = chkSorveltDalParv->isChecked();
    v.dalAtgr = chkSorveltDalAtgr->isChecked();
    v.revSanem = chkSorveltRevSanem->isChecked();
    v.revIzrakst = chkSorveltRevIzrakst->isChecked();
    v.revAtgr = chkSorveltRevAtgr->isChecked();
    return v;
}

// Combines the Sorvelt tab's two selection windows: the second supplies just the receiving
// departments. Needs a session with a connection, as both instances are fetched with it.
QuivoAtlase TExpQuivo::Atlase() {
    return QuivoAtlaseNo(*RaditAtlaseAtsk(this, *m_sesija().c, m_sesija().lietotajs),
                         *RaditAtlaseAtsk3(this, *m_sesija().c, m_sesija().lietotajs));
}

// Sets each button from the ticked boxes and the user's right to change marks. Without that right,
// a user who ticks just "Tikai klientu dati" can still press btQUIVO, since dokumenti() is false
// and v.klienti decides. Once a document kind or a split posting is ticked too, dokumenti() is
// true and the right decides.
void TExpQuivo::iespejot() {
    const QuivoVeidi v = Veidi();
    const bool dokumenti = v.dokumenti();
    const SesijasVide s = m_sesija ? m_sesija() : SesijasVide{};
    // the exports, the clearing and the withdrawal write the exported marks (the Jumis export locks too)
    const bool var = VarRakstit(s.lietotajs, RakstitajaVeids::Horizon, Darbiba::Labot);
    // an export without a ticked kind has nothing to write, a clearing nothing to clear; the clients'
    // sheet alone marks nothing
    btQUIVO->setEnabled(dokumenti ? var : v.klienti);
    btZalktisExport->setEnabled(var);
    bt1CExports->setEnabled(var);
    btdzestExpPazimi->setEnabled(dokumenti && var);
    btTildeExp->setEnabled(var);
    btLursoftXMLExport->setEnabled(var);
    // the Horizon run sends the ticked kinds; the withdrawal knows receiving and issued waybills only
    // and writes the exported marks: grey for whom the finance system's export refuses them
    btHorizonExports->setEnabled(
        (chkHorizonSanem->isChecked() || chkHorizonIzrakst->isChecked() || chkHorizonAtgr->isChecked()) &&
        var);
    btDelHorizonExport->setEnabled((chkHorizonSanem->isChecked() || chkHorizonIzrakst->isChecked()) && var);
}

void TExpQuivo::btQuivoDirClick() {
    IzveletiesFailu(shQuivoDir,
                    TranslateLine(objectName(), QStringLiteral("btQuivoDirClick1"),
                                  QStringLiteral("Kur veidot QUIVO eksporta failu ?")),
                    "XLSX faili|*.XLSX", "QuivoExp.xlsx");
}

// Opens the selection with departments, clients, client groups and agents. Nothing is returned:
// the choices stay in the shared instance, where Atlase() and the 1C export read them.
void TExpQuivo::btAtlaseClick() {
    TAtlaseAtsk* a = RaditAtlaseAtsk(this, *m_sesija().c, m_sesija().lietotajs);
    RaditAtlasi(a, this, {a->Nodalas, a->Klienti, a->KlientuGrupas, a->Agenti});
}

void TExpQuivo::btQuivoParbaudeClick() {
    // one check window for the export window's life, shown without waiting
    TQuivoParbaude* w = GetQuivoParbaude(this, m_sesija);
    w->show();
    w->raise();
    w->activateWindow();
}

// Shows departments only, because the receiving departments are the one thing Atlase() takes from
// this instance.
void TExpQuivo::btAtlaseUzClick() {
    TAtlaseAtsk* a = RaditAtlaseAtsk3(this, *m_sesija().c, m_sesija().lietotajs);
    RaditAtlasi(a, this, {a->Nodalas});
}

// Ticking the clients-only box clears the five document boxes. Each setChecked(false) fires
// toggled again, but the handlers of those boxes act only on a ticked box, so the calls do not
// chase each other.
void TExpQuivo::chkQuivoKlientiClick() {
    if (!chkQuivoKlienti->isChecked()) return;
    for (QCheckBox* c : {chkQuivoSanemsana, chkQuivoApmaksa, chkQuivoPavout, chkQuivoAtgr, chkQuivoParv})
        c->setChecked(false);
}

void TExpQuivo::chkQuivoApmaksaClick() {
    if (chkQuivoApmaksa->isChecked()) chkQuivoKlienti->setChecked(false);
}

void TExpQuivo::chkQuivoPavoutClick() {
    if (chkQuivoPavout->isChecked()) chkQuivoKlienti->setChecked(false);
}

void TExpQuivo::chkQuivoParvClick() {
    if (chkQuivoParv->isChecked()) chkQuivoKlienti->setChecked(false);
}

void TExpQuivo::btdzestExpPazimiClick() {
    // "No" is the preset answer, so pressing Enter by habit clears nothing. Any answer but "Yes"
    // ends here, before the session is used.
    if (ui::msg().ask(TranslateLine(objectName(), QStringLiteral("btdzestExpPazimiClickQ1"),
                                    QStringLiteral("Vai dzēst eksporta pazīmi atlasītajām pavadzīmēm ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    const SesijasVide s = m_sesija();
    ui::Busy busy;
    const QStringList tabulas =
        DzestEksportaPazimes(*s.c, s.lietotajs, DatumsNo->date(), DatumsLidz->date(), Atlase(), Veidi());
    // the log follows the clearing once it is kept
    ZurnaletDzestasPazimes(s.zurnals ? *s.zurnals : *s.c, s.lietotajs.LietotajaVards, tabulas, core::today());
}

// Copies the choices into QuivoDarbs before the job starts, so the export works from one fixed set
// of values. The outcome has three paths: a core::Error shows its message, a job that did not
// finish ends quietly, and a finished one names the file and any waybills left out.
void TExpQuivo::btQUIVOClick() {
    const SesijasVide s = m_sesija();
    QuivoDarbs d;
    d.no = DatumsNo->date();
    d.lidz = DatumsLidz->date();
    d.atlase = Atlase();
    d.veidi = Veidi();
    d.xml = chkSorveltXML->isChecked();
    d.epasts = chkEMail->isChecked();
    d.defPvn = s.firma.DEF_PVN;
    // This export receives a folder, so the file name in the field is dropped here. The other file
    // exports hand over the field's whole text.
    d.katalogs = EksportaMapesTeksts(shQuivoDir->text());
    QuivoRezultats r;
    bool beigts = false;
    try {
        beigts = ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
            // Pasts, when set, takes the place of the default mail service for this run. The
            // result goes into `r` outside the lambda because runJob itself returns only whether
            // the job finished.
            r = EksportetUzSorvelt(*s.c, s.lietotajs, d, p, Pasts ? *Pasts : ServisaEpasts());
        });
    } catch (const core::Error& e) {
        // nothing is marked and no unfinished file stays
        ui::msg().show(e.message(), {}, ui::Icon::Error);
        return;
    }
    if (!beigts) return;
    QString teksts = TranslateLine(objectName(), QStringLiteral("btQUIVOClick1"),
                                   QStringLiteral("Eksports uz QUIVO pabeigts. Izveidots fails %1"),
                                   {QDir::toNativeSeparators(r.fails)});
    // a reverse-VAT waybill without a posting kind that fits it is left for a later run
    if (!r.bezRindam.isEmpty())
        teksts += QLatin1Char('\n') +
                  TranslateLine(objectName(), QStringLiteral("btQUIVOClick2"),
                                QStringLiteral("Nav eksportētas (nav atbilstošu grāmatojumu veidu): %1"),
                                {r.bezRindam.join(QStringLiteral(", "))});
    ui::msg().show(teksts);
}

void TExpQuivo::btTildeDirClick() {
    IzveletiesFailu(shTILDESJUMISDir,
                    TranslateLine(objectName(), QStringLiteral("btTildeDirClick1"),
                                  QStringLiteral("Kur ievietot TILDE.XML failu ?")),
                    "XML Faili|*.XML", "Tilde.xml");
}

// This tab has its own selection instance. JumisIestatijumi reads the same one, so the two calls
// must keep naming the same function.
void TExpQuivo::btAtlaseTildeClick() {
    TAtlaseAtsk* a = RaditAtlaseAtsk5(this, *m_sesija().c, m_sesija().lietotajs);
    RaditAtlasi(a, this, {a->Nodalas, a->Klienti, a->KlientuGrupas, a->Agenti});
}

// Builds the job from the tab's fields but leaves defPvn and bezPvnRegNr to the caller, which must
// set them before the export. It also changes the window: dimension fields emptied since the
// settings were loaded are filled in again, and the destructor then saves those defaults.
JumisDarbs TExpQuivo::JumisIestatijumi() {
    // empty dimension fields get their defaults, which stay in the fields
    if (edTildeDimKods->text().isEmpty()) edTildeDimKods->setText(QStringLiteral("10"));
    if (edTildeDimNos->text().isEmpty()) edTildeDimNos->setText(QStringLiteral("IMPORTS"));
    JumisDarbs d;
    d.no = DatumsNo->date();
    d.lidz = DatumsLidz->date();
    d.cels = shTILDESJUMISDir->text();
    const TAtlaseAtsk& a = *RaditAtlaseAtsk5(this, *m_sesija().c, m_sesija().lietotajs);
    // The same selection is passed twice, so for transfers both the sending and the receiving
    // departments come from this tab's one window.
    d.atlase = QuivoAtlaseNo(a, a);
    d.sanemsana = chkTildeSanemsana->isChecked();
    d.apmaksas = chkTildeApmaksas->isChecked();
    d.izrakstisana = chkTildePavout->isChecked();
    d.atgriesana = chkTildeAtgr->isChecked();
    d.parvietosana = chkTildeParvPav->isChecked();
    d.parvBezPardC = chkTildeParvBezPardC->isChecked();
    // A radio group with no item chosen may report a negative index; qMax turns that into 0, which
    // is "Visas".
    d.bloketas = qMax(0, rdbTildeBlokets->itemIndex());
    d.summuFiltrs = chkTildeSummuFiltrs->isChecked();
    // The limit travels as typed text and the payment kind further down as a key. Both are filled
    // in even when their filter is off; summuFiltrs and apmVeidsFiltrs say whether they apply.
    d.summa = edTildeSummuFiltrs->text();
    d.dimKods = edTildeDimKods->text();
    d.dimNos = edTildeDimNos->text();
    d.bloket = chkTildeBloket->isChecked();
    d.apmVeidsFiltrs = chkTileApmVeids->isChecked();
    d.apmVeids = LookupAtslega(TildeISAPMAKSVEIDS);
    d.uzcenD = edUzcen_D->text();
    d.uzcenK = edUzcen_K->text();
    d.pardPvnD = edPardPVN_D->text();
    d.pardPvnK = edPardPVN_K->text();
    d.sodien = core::today();
    return d;
}

// Adds the firm's VAT rate and the stored registration number to the job from JumisIestatijumi,
// then runs it. `beigts` stays false unless runJob reports a finished job, and the success message
// depends on it.
void TExpQuivo::btTildeExpClick() {
    const SesijasVide s = m_sesija();
    JumisDarbs d = JumisIestatijumi();
    d.defPvn = s.firma.DEF_PVN;
    d.bezPvnRegNr = m_bezPvnRegNr;
    bool beigts = false;
    try {
        beigts = ui::runJob(this, windowTitle(),
                            [&](ui::IProgress& p) { EksportetUzJumis(*s.c, s.lietotajs, d, p); });
    } catch (const core::Error& e) {
        // nothing is marked and Tilde.xml stays as it was
        ui::msg().show(e.message(), {}, ui::Icon::Error);
        return;
    }
    if (!beigts) return;
    ui::msg().show(TranslateLine(objectName(), QStringLiteral("btTildeExpClick1"),
                                 QStringLiteral("Pavadzīmju eksports uz Tildi pabeigts !!!")));
}

void TExpQuivo::btZalktisDirClick() {
    IzveletiesFailu(edZalktisDir,
                    TranslateLine(objectName(), QStringLiteral("btZalktisDirClick1"),
                                  QStringLiteral("Kur ievietot Zalktis.XML failu ?")),
                    "XML Faili|*.XML", "Zalktis.xml");
}

void TExpQuivo::btZalktisAtlaseClick() {
    TAtlaseAtsk* a = RaditAtlaseAtsk6(this, *m_sesija().c, m_sesija().lietotajs);
    RaditAtlasi(a, this, {a->Nodalas, a->Klienti, a->KlientuGrupas, a->Agenti});
}

// Reads the choices from the sixth selection instance, the one btZalktisAtlaseClick opens, and
// uses its departments for both ends of a transfer. The registration number is this export's own,
// separate from the one the Jumis export takes.
void TExpQuivo::btZalktisExportClick() {
    const SesijasVide s = m_sesija();
    ZalktisDarbs d;
    d.no = DatumsNo->date();
    d.lidz = DatumsLidz->date();
    d.cels = edZalktisDir->text();
    const TAtlaseAtsk& a = *RaditAtlaseAtsk6(this, *m_sesija().c, m_sesija().lietotajs);
    d.atlase = QuivoAtlaseNo(a, a);
    d.sanemsana = chkZalktisSanemsana->isChecked();
    d.izrakstisana = chkZalktisIzrakst->isChecked();
    d.apmaksas = chkZalktisApmaksas->isChecked();
    d.atgriesana = chkZalktisAtgr->isChecked();
    d.parvietosana = chkZalktisParv->isChecked();
    d.defPvn = s.firma.DEF_PVN;
    d.bezPvnRegNr = m_zalktisBezPvnRegNr;
    // Takes the date and time, not just the day as the Jumis and Grals jobs do.
    d.sagatavots = core::now();
    ZalktisRezultats r;
    bool beigts = false;
    try {
        beigts = ui::runJob(this, windowTitle(),
                            [&](ui::IProgress& p) { r = EksportetUzZalkti(*s.c, s.lietotajs, d, p); });
    } catch (const core::Error& e) {
        // an older Zalktis.xml stays as it was
        ui::msg().show(e.message(), {}, ui::Icon::Error);
        return;
    }
    if (!beigts) return;
    QString teksts = TranslateLine(objectName(), QStringLiteral("btZalktisExportClick1"),
                                   QStringLiteral("Pavadzīmju eksports uz Zalkti pabeigts !!!"));
    // documents with amounts but no accounts to post them on wait, unmarked, for their accounts
    if (!r.bezKontiem.isEmpty())
        teksts += QLatin1Char('\n') + TranslateLine(objectName(), QStringLiteral("btZalktisExportClick2"),
                                                    QStringLiteral("Nav eksportēti (nav kontu): %1"),
                                                    {r.bezKontiem.join(QStringLiteral(", "))});
    ui::msg().show(teksts);
}

void TExpQuivo::btLursoftXMLDirClick() {
    IzveletiesFailu(edLursoftXMLDir,
                    TranslateLine(objectName(), QStringLiteral("btLursoftXMLDirClick1"),
                                  QStringLiteral("Kur novietot Lursoft(Grāls) XML failus ?")),
                    "XML Faili|*.XML", "Grals.xml");
}

void TExpQuivo::btLursoftXMLAtlaseClick() {
    TAtlaseAtsk* a = RaditAtlaseAtsk2(this, *m_sesija().c, m_sesija().lietotajs);
    RaditAtlasi(a, this, {a->Nodalas});
}

// Filters by department alone, which is the one page its selection button shows. After a finished
// run up to three messages follow: a warning for each kind with missing postings, then the success
// message with the file's path.
void TExpQuivo::btLursoftXMLExportClick() {
    const SesijasVide s = m_sesija();
    GralsDarbs d;
    d.no = DatumsNo->date();
    d.lidz = DatumsLidz->date();
    d.cels = edLursoftXMLDir->text();
    d.nodalas = RaditAtlaseAtsk2(this, *m_sesija().c, m_sesija().lietotajs)->NodalaWhere;
    d.sanemsana = chkGralsXmlSanemsana->isChecked();
    d.izrakstisana = chkGralsXmlIzrakst->isChecked();
    d.sodien = core::today();
    GralsRezultats r;
    bool beigts = false;
    try {
        beigts = ui::runJob(this, windowTitle(),
                            [&](ui::IProgress& p) { r = EksportetUzGralu(*s.c, s.lietotajs, d, p); });
    } catch (const core::Error& e) {
        // an older Grals.xml stays as it was
        ui::msg().show(e.message(), {}, ui::Icon::Error);
        return;
    }
    if (!beigts) return;
    // waybills without their postings are in the file all the same, their accounts empty; each kind is
    // named as what it is
    if (!r.sanemtasBezKontejuma.isEmpty())
        ui::msg().show(
            TranslateLine(objectName(), QStringLiteral("btLursoftXMLExportClick2"),
                          QStringLiteral("Konstatētas saņemšanas pavadzīmes bez pievienota kontējuma "
                                         "(parāda pirmos 10 ierakstus) !!!")) +
                QLatin1Char('\n') + r.sanemtasBezKontejuma.join(QLatin1Char('\n')),
            {}, ui::Icon::Warning);
    if (!r.izrakstitasBezKontejuma.isEmpty())
        ui::msg().show(
            TranslateLine(objectName(), QStringLiteral("btLursoftXMLExportClick4"),
                          QStringLiteral("Konstatētas izrakstīšanas pavadzīmes bez pievienota kontējuma "
                                         "(parāda pirmos 10 ierakstus) !!!")) +
                QLatin1Char('\n') + r.izrakstitasBezKontejuma.join(QLatin1Char('\n')),
            {}, ui::Icon::Warning);
    ui::msg().show(
        TranslateLine(objectName(), QStringLiteral("btLursoftXMLExportClick3"),
                      QStringLiteral("Pavadzīmju eksports uz Lursoft(Grāls) XML failu pabeigts !!! "
                                     "Izveidots fails %1"),
                      {QDir::toNativeSeparators(r.fails)}));
}

void TExpQuivo::bt1C_DirClick() {
    IzveletiesFailu(sh1CDir,
                    TranslateLine(objectName(), QStringLiteral("bt1C_DirClick1"),
                                  QStringLiteral("Kur veidot 1C.XML eksporta failu ?")),
                    "XML Faili|*.XML", "1C.xml");
}

void TExpQuivo::bt1CAtlaseClick() {
    // the Sorvelt tab's first selection: a choice on either tab holds for both
    btAtlaseClick();
}

void TExpQuivo::bt1CExportsClick() {
    // Checked before the session and the job are prepared. The text is trimmed, so a field with
    // nothing but spaces counts as empty; the focus then moves to the field to be filled in.
    if (sh1CDir->text().trimmed().isEmpty()) {
        ui::msg().show(QStringLiteral("Nav ievadīts saglabāšanas katalogs !!!"), {}, ui::Icon::Error);
        sh1CDir->setFocus();
        return;
    }
    const SesijasVide s = m_sesija();
    Exp1CDarbs d;
    d.no = DatumsNo->date();
    d.lidz = DatumsLidz->date();
    d.cels = sh1CDir->text();
    // The same instance that btAtlaseClick shows, so the Sorvelt tab's departments, clients,
    // groups and agents filter this export as well.
    const TAtlaseAtsk& a = *RaditAtlaseAtsk(this, *m_sesija().c, m_sesija().lietotajs);
    d.atlase = QuivoAtlaseNo(a, a);
    d.sanemsana = chk1CSanemsana->isChecked();
    d.izrakstisana = chk1CPavout->isChecked();
    d.atgriesana = chk1CAtgr->isChecked();
    // The firm's own name and registration number come from the session, not from a field, because
    // the export writes the firm as a party of the documents.
    d.firma = s.firma.ISIORGNOS;
    d.firmasRegNr = s.firma.ISIREGNR;
    d.defPvn = s.firma.DEF_PVN;
    bool beigts = false;
    try {
        beigts = ui::runJob(this, windowTitle(),
                            [&](ui::IProgress& p) { EksportetUz1C(*s.c, s.lietotajs, d, p); });
    } catch (const core::Error& e) {
        // nothing is marked and 1C.xml stays as it was
        ui::msg().show(e.message(), {}, ui::Icon::Error);
        return;
    }
    if (!beigts) return;
    ui::msg().show(TranslateLine(objectName(), QStringLiteral("bt1CExportsClick1"),
                                 QStringLiteral("Pavadzīmju eksports uz 1C pabeigts !!!")));
}

namespace {

// The Horizon run's messages: boxes for the clerk who pressed the button, the error log for the
// timer's run, which nobody watches.
class HorizonLogaZinas : public IHorizonZinas {
public:
    // Keeps a reference to the session view, not a copy, so the caller's SesijasVide must outlive
    // this object. Both users declare the session first in the same function, which ensures that.
    // The mode is fixed for the object's life.
    HorizonLogaZinas(const SesijasVide& s, bool automatiski) : m_s(s), m_auto(automatiski) {}
    void Zina(const QString& teksts) override {
        if (m_auto)
            InsertErrorDB(zurnals(), m_s.lietotajs.LietotajaVards, QStringLiteral("TExpQuivo::ExpHorizon"),
                          teksts);
        else
            ui::msg().show(teksts);
    }
    // In both modes the user name and the tag go along with the text, so an entry can be traced to
    // the method that reported it. Only the unattended mode avoids MyErrorHandle.
    void Kluda(const QString& tags, const QString& teksts) override {
        if (m_auto)
            InsertErrorDB(zurnals(), m_s.lietotajs.LietotajaVards, tags, teksts);
        else
            MyErrorHandle(zurnals(), m_s.lietotajs.LietotajaVards, tags, teksts);
    }

private:
    // Prefers the separate log connection and falls back to the main one when the session has
    // none.
    db::Connection& zurnals() const { return m_s.zurnals ? *m_s.zurnals : *m_s.c; }
    const SesijasVide& m_s;
    bool m_auto;
};

// The pointer form of dynamic_cast gives null for other exception types instead of throwing. Those
// offer only the bytes of what(), which are read in the system's local encoding.
QString KludasTeksts(const std::exception& e) {
    if (auto* k = dynamic_cast<const core::Error*>(&e)) return k->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

// Read from the fields at each run, so an address, user or password typed just now is used at
// once, before the destructor has saved it.
HorizonPieeja TExpQuivo::horizonPieeja() const {
    HorizonPieeja p;
    p.adrese = edHorizonAdrese->text();
    p.lietotajs = edHorizonUserName->text();
    p.parole = edHorizonPasword->text();
    p.sekundes = HorizonSekundes;
    p.sertifikats = HorizonSertifikats;
    return p;
}

// There is no department page here, in step with ExpHorizon, which passes on only the clients,
// client groups and agents of this selection.
void TExpQuivo::btHorizonAtlaseClick() {
    TAtlaseAtsk* a = RaditAtlaseHorizonExport(this, *m_sesija().c, m_sesija().lietotajs);
    RaditAtlasi(a, this, {a->Klienti, a->KlientuGrupas, a->Agenti});
}

// Runs the ticked kinds one after another, for the button or, with a null sender, for the timer.
// It returns false only when a run or a withdrawal is already under way. True does not mean that
// something was sent: a missing field or no ticked kind gives true as well.
bool TExpQuivo::btHorizonExportsClick(QObject* sender) {
    // a timer's tick while a run lets the events through waits for the next tick
    if (m_horizonStrada) return false;
    const bool automatiski = sender == nullptr;
    const SesijasVide s = m_sesija();
    HorizonLogaZinas z(s, automatiski);
    // The fields are checked in this order and the first empty one ends the call, so the user gets
    // one message at a time. `atslega` is the key of the message's translation.
    const struct {
        QLineEdit* e;
        const char* atslega;
        const char* teksts;
    } obligati[] = {{edHorizonAdrese, "edHorizonAdrese", "Nav ievādīta HORIZON REST vietne !!!"},
                    {edHorizonUserName, "edHorizonUserName", "Nav ievadīts lietotāja vārds !!!"},
                    {edHorizonPasword, "edHorizonPasword", "Nav ievadīta partole !!!"}};
    for (const auto& o : obligati)
        if (o.e->text().isEmpty()) {
            z.Zina(TranslateLine(objectName(), QLatin1String(o.atslega), QString::fromUtf8(o.teksts)));
            // The timer's run must not move the focus, and a hidden window has no use for it. In
            // that run the message above goes to the error log.
            if (!automatiski && isVisible()) o.e->setFocus();
            return true;
        }
    m_horizonStrada = true;
    // ExpHorizon has no parameter for the mode and reads this member, so it must be set before the
    // first kind runs.
    m_horizonAutomatiski = automatiski;
    // Resets both flags on each way out, exceptions included. If m_horizonStrada stayed set, later
    // ticks, clicks and withdrawals would all return at once.
    struct Beigas {
        TExpQuivo* w;
        ~Beigas() {
            w->m_horizonStrada = false;
            w->m_horizonAutomatiski = false;
        }
    } beigas{this};
    // a kind that stops does not keep the next one from running
    if (chkHorizonSanem->isChecked()) ExpHorizon(1);
    if (chkHorizonIzrakst->isChecked()) ExpHorizon(3);
    if (chkHorizonAtgr->isChecked()) ExpHorizon(4);
    return true;
}

// Sends one kind of waybill. Codes other than 1 and 3 are treated as returned waybills. Exceptions
// derived from std::exception are reported here and not passed on, which lets the caller go on
// with the next kind.
void TExpQuivo::ExpHorizon(int veids) {
    const SesijasVide s = m_sesija();
    HorizonLogaZinas z(s, m_horizonAutomatiski);
    const HorizonVeids v = veids == 1   ? HorizonVeids::Sanemsana
                           : veids == 3 ? HorizonVeids::Izrakstisana
                                        : HorizonVeids::Atgriesana;
    HorizonDarbs d;
    d.pieeja = horizonPieeja();
    d.no = DatumsNo->date();
    d.lidz = DatumsLidz->date();
    const TAtlaseAtsk& a = *RaditAtlaseHorizonExport(this, *m_sesija().c, m_sesija().lietotajs);
    const QuivoAtlase atlase = QuivoAtlaseNo(a, a);
    d.klienti = atlase.klienti;
    d.klGrupas = atlase.klGrupas;
    // Each kind has its own document table, and an agent condition names the table it belongs to,
    // so the one that fits must be picked: issued waybills take agentiIzrakst, for example.
    d.agenti = v == HorizonVeids::Sanemsana      ? atlase.agentiSanem
               : v == HorizonVeids::Izrakstisana ? atlase.agentiIzrakst
                                                 : atlase.agentiAtgr;
    // Captures by reference, so the session, the job and the message object above must stay alive
    // until the call returns; both calls below finish within this method.
    const auto darbs = [&](ui::IProgress& p) { EksportetUzHorizon(*s.c, s.lietotajs, d, v, z, p); };
    try {
        // The timer's run calls the export directly with a progress object that shows nothing; the
        // clerk's run goes through runJob. The result of runJob is not used, as the export reports
        // through `z`.
        if (m_horizonAutomatiski)
            darbs(ui::noProgress());
        else
            ui::runJob(this, windowTitle(), darbs);
    } catch (const std::exception& e) {
        // the waybills sent before stay marked; the rest wait for the next run
        z.Kluda(QStringLiteral("TExpQuivo::ExpHorizon"), KludasTeksts(e));
    }
}

// Takes back the receiving and issued waybills of the period, according to the same two boxes the
// export uses. It shares m_horizonStrada with btHorizonExportsClick, so a timer tick during a
// withdrawal is turned away, and a withdrawal does not start during an export.
void TExpQuivo::btDelHorizonExportClick() {
    if (m_horizonStrada) return;
    m_horizonStrada = true;
    // Holds a reference to the flag itself and clears it when the method ends, whether normally or
    // through an exception.
    struct Beigas {
        bool& s;
        ~Beigas() { s = false; }
    } beigas{m_horizonStrada};
    const SesijasVide s = m_sesija();
    // A withdrawal is started by a button, so messages go to the user even though the class can
    // also log.
    HorizonLogaZinas z(s, false);
    const HorizonPieeja p = horizonPieeja();
    // The period and ticks are copied before the job starts, so changes in the window during the
    // run do not alter what is withdrawn.
    const QDate no = DatumsNo->date(), lidz = DatumsLidz->date();
    const bool sanem = chkHorizonSanem->isChecked(), izrakst = chkHorizonIzrakst->isChecked();
    try {
        ui::runJob(this, windowTitle(), [&](ui::IProgress& gaita) {
            DzestHorizonEksportu(*s.c, s.lietotajs, p, no, lidz, sanem, izrakst, z, gaita);
        });
    } catch (const core::Error& e) {
        z.Kluda(QStringLiteral("TExpQuivo::btDelHorizonExportClick"), e.message());
    }
}
