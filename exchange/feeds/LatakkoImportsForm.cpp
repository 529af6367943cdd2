/*
 * Imports goods from three supplier feeds, Latakko, RiepuZona and Egzotika, and saves them to the
 * catalogue. Each feed's button handler checks rights and settings, then calls lasit with one
 * callback that gets the bytes, from the day's file or the network, and one that parses them.
 * lasit keeps the rows per feed in m_rindas and rebuilds the shared grid from all of them;
 * btSaveClick writes what the grid's data set holds. m_strada keeps a feed read and a save from
 * overlapping, and DienasApmaina runs the chain unattended. Settings live partly in the registry
 * and partly in N_ISI2.
 */
#include "exchange/feeds/LatakkoImportsForm.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/net/HttpClient.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

namespace {

// The feeds write goods and receiving waybills: both rights to add, or the first refusal's words.
QString importaAtteikums(const Lietotajs& l) {
    // Goods are asked first, so a user who lacks both rights sees the refusal for goods. An empty
    // result means allowed; callers test it with isEmpty.
    for (RakstitajaVeids v : {RakstitajaVeids::Preces, RakstitajaVeids::Sanemsana})
        if (!VarRakstit(l, v, Darbiba::Jauns)) return AtteikumaZina(v, Darbiba::Jauns);
    return {};
}

// The single window, set by GetLatakkoImports and put back to null when the window is destroyed,
// so a later call builds a new one.
TLatakkoImports* LatakkoImports = nullptr;

QString Atslega() {
    return reg::root() + QStringLiteral("\\LatakkoImports");
}

// Indexed by int(Barotne) in lasit, so the order must follow that enum. The prefix tells which
// feed an item of the two shared check lists belongs to, and closeEvent goes through all three.
const char* const kPrefiksi[] = {"LA-", "RZ-", "EG-"};

// One item a line, each ended by a newline; an empty list gives an empty string. SaglabatAtzimetas
// searches this text for a prefix, and lasit hands it to the readers.
QString sarakstaTeksts(const QListWidget* l) {
    QString t;
    for (int i = 0; i < l->count(); ++i)
        t += l->item(i)->text() + QLatin1Char('\n');
    return t;
}

QLineEdit* lauks(QWidget* p, const char* vards, const QString& teksts = {}) {
    auto* e = new QLineEdit(teksts, p);
    e->setObjectName(QLatin1String(vards));
    ui::enterMovesOn(e);
    return e;
}

QPushButton* poga(QWidget* p, const char* vards, const char* teksts) {
    auto* b = new QPushButton(QString::fromUtf8(teksts), p);
    b->setObjectName(QLatin1String(vards));
    // In a dialog an auto-default button is pressed by Enter; switched off, Enter in a settings
    // field cannot start an import or a save.
    b->setAutoDefault(false);
    return b;
}

// Index 0 is an amount in EUR and 1 a percentage. lasit passes these numbers to the readers and
// the registry stores them, so the order of the captions must not change.
ui::RadioGroup* uzcenojums(QWidget* p, const char* vards) {
    auto* r = new ui::RadioGroup(p, QLatin1String(vards), QStringLiteral("Uzcenojums"),
                                 {QStringLiteral("EUR"), QStringLiteral("%")}, 2);
    r->setItemIndex(0);
    return r;
}

} // namespace

TLatakkoImports::TLatakkoImports(QWidget* owner, SesijasVide vide)
    : ui::Form(owner, QStringLiteral("LatakkoImports")), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("Imports no Latakko API"));
    auto* v = new QVBoxLayout(this);
    pgLapas = new QTabWidget(this);
    pgLapas->setObjectName(QStringLiteral("pgLapas"));
    v->addWidget(pgLapas);

    // tab "Dati": the buttons and the two check lists above, the feed list below
    auto* dati = new QWidget;
    dati->setObjectName(QStringLiteral("tabDati"));
    auto* dv = new QVBoxLayout(dati);
    splAugsa = new QSplitter(Qt::Vertical, dati);
    splAugsa->setObjectName(QStringLiteral("splAugsa"));
    dv->addWidget(splAugsa);
    pnlAugsa = new QWidget(splAugsa);
    pnlAugsa->setObjectName(QStringLiteral("pnlAugsa"));
    pnlAugsa->setMinimumHeight(241);
    auto* ah = new QHBoxLayout(pnlAugsa);
    auto* pogas = new QVBoxLayout;
    btLatakkoImports = poga(pnlAugsa, "btLatakkoImports", "Imports no Latakko API");
    btRiepuZonaImports = poga(pnlAugsa, "btRiepuZonaImports", "No RiepuZona XML");
    btEgzotikaImports = poga(pnlAugsa, "btEgzotikaImports", "No Egzotika XML");
    btImportTarvikStatusi = poga(pnlAugsa, "btImportTarvikStatusi", "No Tarvik statusus");
    btSave = poga(pnlAugsa, "btSave", "Saglabāt preču sarakstā");
    btReverss = poga(pnlAugsa, "btReverss", "Reverss");
    btClose = poga(pnlAugsa, "btClose", "Aizvērt");
    // btClose is left out here and added after the stretch, which pushes it to the bottom, away
    // from the buttons that change data.
    for (QPushButton* b :
         {btLatakkoImports, btRiepuZonaImports, btEgzotikaImports, btImportTarvikStatusi, btSave, btReverss})
        pogas->addWidget(b);
    pogas->addStretch();
    pogas->addWidget(btClose);
    ah->addLayout(pogas);
    splGrupas = new QSplitter(Qt::Horizontal, pnlAugsa);
    splGrupas->setObjectName(QStringLiteral("splGrupas"));
    auto* gbGrupas = new QGroupBox(QStringLiteral("Grupas"), splGrupas);
    gbGrupas->setObjectName(QStringLiteral("gbGrupas"));
    gbGrupas->setMinimumWidth(100);
    auto* gl = new QVBoxLayout(gbGrupas);
    chklGrupas = new QListWidget(gbGrupas);
    chklGrupas->setObjectName(QStringLiteral("chklGrupas"));
    gl->addWidget(chklGrupas);
    auto* gbIzmeri = new QGroupBox(QStringLiteral("Izmēri"), splGrupas);
    gbIzmeri->setObjectName(QStringLiteral("gbIzmeri"));
    auto* il = new QVBoxLayout(gbIzmeri);
    chklIzmeri = new QListWidget(gbIzmeri);
    chklIzmeri->setObjectName(QStringLiteral("chklIzmeri"));
    // four columns of sizes
    chklIzmeri->setFlow(QListView::TopToBottom);
    // Wrapping with a top-to-bottom flow fills one column of sizes and goes on in the next; Adjust
    // lays them out again when the pane changes its width.
    chklIzmeri->setWrapping(true);
    chklIzmeri->setResizeMode(QListView::Adjust);
    il->addWidget(chklIzmeri);
    ah->addWidget(splGrupas, 1);
    grdLatakkoImports = new ui::Grid(splAugsa, QStringLiteral("grdLatakkoImports"));
    pgLapas->addTab(dati, QStringLiteral("Dati"));

    // tab "Iestatījumi, process": the settings above the process log
    auto* iest = new QWidget;
    iest->setObjectName(QStringLiteral("tabIestatijumi"));
    auto* iv = new QVBoxLayout(iest);
    // two rows of settings, so the long homologation lists show whole at the default size
    auto* augsa = new QGridLayout;
    auto* kreisa = new QVBoxLayout;
    chkAtlikumaFiltrs = new QCheckBox(QStringLiteral("Pieejamais daudzums > 2"), iest);
    chkAtlikumaFiltrs->setObjectName(QStringLiteral("chkAtlikumaFiltrs"));
    kreisa->addWidget(chkAtlikumaFiltrs);
    rdAutoProcess =
        new ui::RadioGroup(iest, QStringLiteral("rdAutoProcess"), QStringLiteral("Datu apmaiņas biežums"),
                           {QStringLiteral("Nesūtīt automātiski"), QStringLiteral("Vienu reizi dienā :")});
    rdAutoProcess->setItemIndex(0);
    kreisa->addWidget(rdAutoProcess);
    shSanemPlkst = lauks(iest, "shSanemPlkst", QStringLiteral("10:00"));
    kreisa->addWidget(shSanemPlkst);
    kreisa->addStretch();
    augsa->addLayout(kreisa, 1, 1);
    int vieta = 0;

    // Each call takes the next cell of a two-column grid: vieta 0 gives row 0, column 0, then 1
    // gives row 0, column 1, and 2 gives row 1, column 0. A fourth box would land in row 1, column
    // 1, where kreisa already is.
    const auto grupa = [&](const char* vards, const char* virsraksts) {
        auto* g = new QGroupBox(QString::fromUtf8(virsraksts), iest);
        g->setObjectName(QLatin1String(vards));
        const int v = vieta++;
        augsa->addWidget(g, v / 2, v % 2);
        return new QGridLayout(g);
    };
    const auto rinda = [](QGridLayout* g, int r, const char* teksts, QWidget* w) {
        auto* l = new QLabel(QString::fromUtf8(teksts), w->parentWidget());
        l->setBuddy(w);
        g->addWidget(l, r, 0);
        g->addWidget(w, r, 1);
    };
    // Puts the label above a field that spans both columns. It uses rows r and r + 1, so anything
    // placed after it has to start at r + 2.
    const auto virs = [](QGridLayout* g, int r, const char* teksts, QWidget* w) {
        auto* l = new QLabel(QString::fromUtf8(teksts), w->parentWidget());
        l->setBuddy(w);
        g->addWidget(l, r, 0, 1, 2);
        g->addWidget(w, r + 1, 0, 1, 2);
    };
    QGridLayout* la = grupa("gbLatakko", "Latakko");
    QWidget* lp = la->parentWidget();
    edLatakkoUserName = lauks(lp, "edLatakkoUserName");
    edLatakkoParole = lauks(lp, "edLatakkoParole");
    edLatakkoParole->setEchoMode(QLineEdit::Password);
    cmbLatakkoAtlikumuPZ = new QComboBox(lp);
    cmbLatakkoAtlikumuPZ->setObjectName(QStringLiteral("cmbLatakkoAtlikumuPZ"));
    rdLatakkoPiecenojumaVeids = uzcenojums(lp, "rdLatakkoPiecenojumaVeids");
    edLatakkoPiecenojums = lauks(lp, "edLatakkoPiecenojums", QStringLiteral("15"));
    edHomulgacijas =
        lauks(lp, "edHomulgacijas", QStringLiteral(",N0,(*),AO,J,N1,MO,MO1,AO1,RO1,RO2,LR,MGT,MOE,N2,T0"));
    edLatakkoHTTP = lauks(lp, "edLatakkoHTTP");
    edLatakkoBildes = lauks(lp, "edLatakkoBildes");
    rinda(la, 0, "API lietotāja vārds :", edLatakkoUserName);
    rinda(la, 1, "API parole :", edLatakkoParole);
    rinda(la, 2, "Atlikumu pavadzīme :", cmbLatakkoAtlikumuPZ);
    la->addWidget(rdLatakkoPiecenojumaVeids, 3, 0);
    la->addWidget(edLatakkoPiecenojums, 3, 1);
    rinda(la, 4, "API adrese :", edLatakkoHTTP);
    rinda(la, 5, "Attēlu adrese :", edLatakkoBildes);
    virs(la, 6, "Homologāciju pārbaude :", edHomulgacijas);

    QGridLayout* rz = grupa("gbRiepuZona", "RiepuZona");
    QWidget* rp = rz->parentWidget();
    edRiepuZonaUserName = lauks(rp, "edRiepuZonaUserName");
    edRiepuZonaParole = lauks(rp, "edRiepuZonaParole");
    edRiepuZonaParole->setEchoMode(QLineEdit::Password);
    cmbRiepuZonaAtlikumuPZ = new QComboBox(rp);
    cmbRiepuZonaAtlikumuPZ->setObjectName(QStringLiteral("cmbRiepuZonaAtlikumuPZ"));
    rdRiepuZonaPiecenojumaVeids = uzcenojums(rp, "rdRiepuZonaPiecenojumaVeids");
    edRiepuZonaPiecenojums = lauks(rp, "edRiepuZonaPiecenojums", QStringLiteral("15"));
    edRiepuZonaHTTP = lauks(rp, "edRiepuZonaHTTP");
    edTarvikHTTP = lauks(rp, "edTarvikHTTP");
    rinda(rz, 0, "Lietotāja vārds :", edRiepuZonaUserName);
    rinda(rz, 1, "Parole :", edRiepuZonaParole);
    rinda(rz, 2, "Atlikumu pavadzīme :", cmbRiepuZonaAtlikumuPZ);
    rz->addWidget(rdRiepuZonaPiecenojumaVeids, 3, 0);
    rz->addWidget(edRiepuZonaPiecenojums, 3, 1);
    rinda(rz, 4, "Plūsmas adrese :", edRiepuZonaHTTP);
    rinda(rz, 5, "Statusu serveris :", edTarvikHTTP);

    QGridLayout* eg = grupa("gbEgzotika", "Egzotika");
    QWidget* ep = eg->parentWidget();
    edEgzotikaHTTP = lauks(ep, "edEgzotikaHTTP");
    cmbEgzotikaAtlikumuPZ = new QComboBox(ep);
    cmbEgzotikaAtlikumuPZ->setObjectName(QStringLiteral("cmbEgzotikaAtlikumuPZ"));
    rdEgzotikaPiecenojumaVeids = uzcenojums(ep, "rdEgzotikaPiecenojumaVeids");
    edEgzotikaPiecenojums = lauks(ep, "edEgzotikaPiecenojums", QStringLiteral("15"));
    edHomulgacijasEgzotika = lauks(ep, "edHomulgacijasEgzotika",
                                   QStringLiteral("*,AO,J,N1,MO,MO1,AO1,RO1,RO2,MGT,MOE,T0,N0,(N0),(N1),J"));
    rinda(eg, 0, "HTTP links :", edEgzotikaHTTP);
    rinda(eg, 1, "Atlikumu pavadzīme :", cmbEgzotikaAtlikumuPZ);
    eg->addWidget(rdEgzotikaPiecenojumaVeids, 2, 0);
    eg->addWidget(edEgzotikaPiecenojums, 2, 1);
    virs(eg, 3, "Homologāciju pārbaude :", edHomulgacijasEgzotika);
    iv->addLayout(augsa);
    lstProcess = new QListWidget(iest);
    lstProcess->setObjectName(QStringLiteral("lstProcess"));
    iv->addWidget(lstProcess, 1);
    pgLapas->addTab(iest, QStringLiteral("Iestatījumi, process"));

    DefinetSarakstu(cdsSaraksts);
    cdsSaraksts.open();
    cdsSaraksts.setDisplayFormat(u"NetPrice", QStringLiteral("0.00"));
    grdLatakkoImports->bind(cdsSaraksts, {{"ArticleText", "Nosaukums importa datos"},
                                          {"GNOS", "Izmainītais zovade nosaukums"},
                                          {"MainGroupId", "Grupas ID"},
                                          {"MainGroupName", "Grupas nosaukums"},
                                          {"ARTIKULS", "Artikuls"},
                                          {"PrecuGrupa", "Izmērs"},
                                          {"BrandName", "Ražotājs"},
                                          {"Sezona", "Sezona"},
                                          {"PARDCENA1", "1. pārd.cena"},
                                          {"NetPrice", "Net price"}});
    // goods already in the catalogue in money green
    grdLatakkoImports->textColour = [](const db::DataSet& ds, int row,
                                       const QString&) -> std::optional<QColor> {
        // The flag is compared as the text T, not as a Boolean; nullopt leaves the row in the
        // grid's usual colour.
        if (ds.value(row, u"IrKlasifikatora").toString() == QLatin1String("T")) return QColor(192, 220, 192);
        return std::nullopt;
    };

    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btLatakkoImports, &QPushButton::clicked, this, [this] { btLatakkoImportsClick(); });
    connect(btRiepuZonaImports, &QPushButton::clicked, this, [this] { btRiepuZonaImportsClick(); });
    connect(btEgzotikaImports, &QPushButton::clicked, this, [this] { btEgzotikaImportsClick(); });
    connect(btImportTarvikStatusi, &QPushButton::clicked, this, [this] { btImportTarvikStatusiClick(); });
    connect(btReverss, &QPushButton::clicked, this, [this] { btReverssClick(); });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);

    // From here the order counts: the fields must exist before the settings are read into them,
    // the grid must be bound before its saved layout is loaded, and the waybill boxes must be
    // filled before lasitIsi2 picks an entry in them.
    TranslateForm(this);
    lasitIestatijumus();
    IeladetGridSetup(grdLatakkoImports);
    pgLapas->setCurrentIndex(0);
    aizpilditPavadzimes();
    lasitIsi2();
    // the save rewrites goods and receiving waybills, the readers and the status import the
    // system-wide feed settings and every goods item's status: all need both rights to add
    const bool drikst = importaAtteikums(m_vide.lietotajs).isEmpty();
    for (QPushButton* b :
         {btSave, btLatakkoImports, btRiepuZonaImports, btEgzotikaImports, btImportTarvikStatusi})
        b->setEnabled(drikst);
    // the status import rewrites the goods' statuses, and the save the goods already in the catalogue:
    // both also need the goods' edit right
    const bool labot = VarRakstit(m_vide.lietotajs, RakstitajaVeids::Preces, Darbiba::Labot);
    // Runs after the loop above and narrows it. Without drikst in the condition, a user who may
    // edit goods but not add them would get these two buttons enabled again.
    for (QPushButton* b : {btImportTarvikStatusi, btSave})
        b->setEnabled(drikst && labot);
    UzstaditFontu(this);
    // Measured only now because the width depends on both the font just set and the texts read
    // from the settings.
    for (QLineEdit* e : {edHomulgacijas, edHomulgacijasEgzotika})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(e->text()) + 24);
}

TLatakkoImports::~TLatakkoImports() {
    // An exception that leaves a destructor ends the program, so a failed write is stopped here.
    // If the settings throw, the grid layout is not written either.
    try {
        SaglabatIestatijumus();
        SaglabatGridSetup(grdLatakkoImports);
    } catch (const std::exception&) {
        // a settings file that cannot be written keeps the older values
    }
}

void TLatakkoImports::lasitIestatijumus() {
    reg::RegKey r;
    // Without the key, as on a first run, the defaults set in the constructor stay.
    if (!r.openKey(Atslega(), false)) return;
    // A missing value gives an empty string and not the form's default, so a field filled through
    // this can end up empty.
    const auto teksts = [&](const char* v) {
        const QString n = QLatin1String(v);
        return r.valueExists(n) ? r.readString(n) : QString();
    };
    // a value that cannot be read keeps it and the rest of its group at the form's defaults
    const auto grupa = [&](const std::function<void()>& lasit) {
        try {
            lasit();
        } catch (const reg::Error&) {
        }
    };
    grupa([&] {
        // Everything is read before anything is applied, so a failed read cannot leave the group
        // half set: with GrupasWidth unreadable, a good Height is ignored too.
        const int h = r.readInteger(QStringLiteral("Height")), w = r.readInteger(QStringLiteral("Width"));
        const int augsa = qMax(241, r.readInteger(QStringLiteral("AugsaHeight")));
        const int grupas = qMax(100, r.readInteger(QStringLiteral("GrupasWidth")));
        const bool filtrs = r.readBool(QStringLiteral("AtlikumaFiltrs"));
        resize(w, h);
        // The lower pane gets what the upper one leaves, but at least 100: a height of 700 with
        // 300 above gives 400, and 320 with 241 above gives 100 instead of 79.
        splAugsa->setSizes({augsa, qMax(100, h - augsa)});
        splGrupas->setSizes({grupas, qMax(100, splGrupas->width() - grupas)});
        chkAtlikumaFiltrs->setChecked(filtrs);
    });
    grupa([&] {
        SavedGrupas = teksts("SavedGrupas");
        SavedIzmeri = teksts("SavedIzmeri");
    });
    // The kind and the amount form one group. If reading the kind fails, both keep their defaults,
    // EUR and 15; if only the amount is missing, its field becomes empty. A stored kind outside
    // the two choices is pulled in, so 5 becomes 1.
    const auto uzcen = [&](ui::RadioGroup* rd, QLineEdit* e, const char* veids, const char* vertiba) {
        grupa([&] {
            const int i = r.readInteger(QLatin1String(veids));
            const QString t = teksts(vertiba);
            rd->setItemIndex(qBound(0, i, 1));
            e->setText(t);
        });
    };
    uzcen(rdLatakkoPiecenojumaVeids, edLatakkoPiecenojums, "rdPiecenojumaVeids", "Piecenojums");
    uzcen(rdRiepuZonaPiecenojumaVeids, edRiepuZonaPiecenojums, "rdRiepuZonaPiecenojumaVeids",
          "RiepuZonaPiecenojums");
    uzcen(rdEgzotikaPiecenojumaVeids, edEgzotikaPiecenojums, "rdEgzotikaPiecenojumaVeids",
          "EgzotikaPiecenojums");
    // Each list is a group of its own, so one that cannot be read does not cost the other. They
    // are read without teksts, which would turn a missing value into an empty list.
    grupa([&] { edHomulgacijas->setText(r.readString(QStringLiteral("Homulgacijas"))); });
    grupa([&] { edHomulgacijasEgzotika->setText(r.readString(QStringLiteral("HomulgacijasEgzotika"))); });
    grupa([&] {
        const int a = r.readInteger(QStringLiteral("AutoProcess"));
        const QString t = teksts("SanemPlkst");
        rdAutoProcess->setItemIndex(qBound(0, a, 1));
        shSanemPlkst->setText(t);
    });
    grupa([&] {
        edLatakkoBildes->setText(teksts("LatakkoBildesHTTP"));
        edRiepuZonaHTTP->setText(teksts("RiepuZonaHTTP"));
        edTarvikHTTP->setText(teksts("TarvikHTTP"));
    });
}

// The counterpart of lasitIestatijumus: the value names and types here must match the ones read
// there. User names, passwords, chosen waybills and the Egzotika link are not written here, since
// the import handlers store them in N_ISI2.
void TLatakkoImports::SaglabatIestatijumus() const {
    reg::RegKey r;
    r.openKey(Atslega(), true);
    r.writeInteger(QStringLiteral("Height"), height());
    r.writeInteger(QStringLiteral("Width"), width());
    // The floors are the minimum sizes the constructor gives the two panes, and the reader applies
    // them again, so a pane squeezed smaller does not come back that way.
    r.writeInteger(QStringLiteral("AugsaHeight"), qMax(241, pnlAugsa->height()));
    r.writeInteger(QStringLiteral("GrupasWidth"), qMax(100, chklGrupas->parentWidget()->width()));
    r.writeBool(QStringLiteral("AtlikumaFiltrs"), chkAtlikumaFiltrs->isChecked());
    r.writeString(QStringLiteral("SavedGrupas"), SavedGrupas);
    r.writeString(QStringLiteral("SavedIzmeri"), SavedIzmeri);
    r.writeInteger(QStringLiteral("rdPiecenojumaVeids"), qMax(0, rdLatakkoPiecenojumaVeids->itemIndex()));
    r.writeString(QStringLiteral("Piecenojums"), edLatakkoPiecenojums->text());
    r.writeString(QStringLiteral("Homulgacijas"), edHomulgacijas->text());
    r.writeString(QStringLiteral("HomulgacijasEgzotika"), edHomulgacijasEgzotika->text());
    r.writeInteger(QStringLiteral("AutoProcess"), qMax(0, rdAutoProcess->itemIndex()));
    r.writeString(QStringLiteral("SanemPlkst"), shSanemPlkst->text());
    r.writeInteger(QStringLiteral("rdRiepuZonaPiecenojumaVeids"),
                   qMax(0, rdRiepuZonaPiecenojumaVeids->itemIndex()));
    r.writeString(QStringLiteral("RiepuZonaPiecenojums"), edRiepuZonaPiecenojums->text());
    r.writeInteger(QStringLiteral("rdEgzotikaPiecenojumaVeids"),
                   qMax(0, rdEgzotikaPiecenojumaVeids->itemIndex()));
    r.writeString(QStringLiteral("EgzotikaPiecenojums"), edEgzotikaPiecenojums->text());
    r.writeString(QStringLiteral("LatakkoBildesHTTP"), edLatakkoBildes->text());
    r.writeString(QStringLiteral("RiepuZonaHTTP"), edRiepuZonaHTTP->text());
    r.writeString(QStringLiteral("TarvikHTTP"), edTarvikHTTP->text());
}

void TLatakkoImports::aizpilditPavadzimes() {
    // The first entry of each box is blank and carries 0. pavadzimes returns that 0 when nothing
    // is chosen, and the import handlers refuse to start on it.
    for (QComboBox* c : {cmbLatakkoAtlikumuPZ, cmbRiepuZonaAtlikumuPZ, cmbEgzotikaAtlikumuPZ}) {
        c->clear();
        c->addItem(QString(), 0);
    }
    // The inner join leaves out waybills whose client row is missing. The newest dates come first,
    // and one pass over the result fills all three boxes.
    db::Query q(*m_vide.c,
                QStringLiteral(
                    "SELECT O_PAVADZ.ISN, O_PAVADZ.NR_PAVADZ, O_PAVADZ.DAT_PAVADZ, N_KLIENT.GNOS AS KLIENTS "
                    "FROM O_PAVADZ JOIN N_KLIENT ON O_PAVADZ.ISKLIENT = N_KLIENT.ISN "
                    "ORDER BY O_PAVADZ.DAT_PAVADZ DESC, O_PAVADZ.NR_PAVADZ"));
    for (q.open(); !q.eof(); q.next()) {
        const QString t = q.field(1).asString() + QLatin1Char(' ') +
                          q.field(2).asDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
                          q.field(3).asString();
        // The clerk sees number, date and client, while the ISN rides along as item data;
        // pavadzimes and lasitIsi2 work with the ISN and not with the text.
        for (QComboBox* c : {cmbLatakkoAtlikumuPZ, cmbRiepuZonaAtlikumuPZ, cmbEgzotikaAtlikumuPZ})
            c->addItem(t, q.field(0).asInt());
    }
}

void TLatakkoImports::lasitIsi2() {
    db::Query q(*m_vide.c,
                QStringLiteral("SELECT FIRST 1 LATAKKO_CLIENTID, LATAKKO_SECRETKEY, LATAKKO_ISPAVADZ, "
                               "RIEPUZONA_CLIENTID, RIEPUZONA_PASSWORD, RIEPUZONA_ISPAVADZ, EGZOTIKA_HTTP, "
                               "EGZOTIKA_ISPAVADZ, LATAKKO_HTTP FROM N_ISI2"));
    q.open();
    if (q.eof()) return;
    // findData gives -1 for a waybill that is not in the list, and qMax turns that into the blank
    // entry, so the clerk has to choose again before importing.
    const auto izvelet = [](QComboBox* c, int isn) { c->setCurrentIndex(qMax(0, c->findData(isn))); };
    // the passwords are kept under the installation's key, never in the clear; a key that cannot read
    // them leaves their fields empty and closed (an import then asks for the password and writes
    // nothing), and the clerk is told which file is wrong and what to do
    QString atslegasKluda;
    // The decryption comes in as a callback so that it runs inside the try. A password that cannot
    // be opened closes only its own field, and the remaining settings are still filled in.
    const auto parole = [&](QLineEdit* e, const std::function<QString()>& atklat) {
        try {
            e->setText(atklat());
            e->setEnabled(true);
        } catch (const core::Error& k) {
            e->clear();
            e->setEnabled(false);
            // A second failure overwrites the first, so the clerk gets one message box, after the
            // other fields are set.
            atslegasKluda = k.message();
        }
    };
    edLatakkoUserName->setText(q.field(0).asString());
    parole(edLatakkoParole, [&] { return AtklatSlepenu(q.field(1).asString()); });
    izvelet(cmbLatakkoAtlikumuPZ, q.field(2).asInt());
    edRiepuZonaUserName->setText(q.field(3).asString());
    parole(edRiepuZonaParole, [&] { return AtklatSlepenu(q.field(4).asString()); });
    izvelet(cmbRiepuZonaAtlikumuPZ, q.field(5).asInt());
    edEgzotikaHTTP->setText(q.field(6).asString());
    izvelet(cmbEgzotikaAtlikumuPZ, q.field(7).asInt());
    edLatakkoHTTP->setText(q.field(8).asString());
    if (!atslegasKluda.isEmpty()) ui::msg().show(atslegasKluda, QString(), ui::Icon::Error);
}

AtlikumuPavadzimes TLatakkoImports::pavadzimes() const {
    return {cmbLatakkoAtlikumuPZ->currentData().toInt(), cmbRiepuZonaAtlikumuPZ->currentData().toInt(),
            cmbEgzotikaAtlikumuPZ->currentData().toInt()};
}

// With aizvietotPedejo the last row is overwritten, so a running count can stay in one place
// instead of filling the log; on an empty log the line is added as usual.
void TLatakkoImports::ProcesaZinojums(const QString& teksts, bool aizvietotPedejo) {
    // Drops the oldest row once the log holds more than 3000. takeItem hands the item over to the
    // caller, so it has to be deleted here.
    if (lstProcess->count() > 3000) delete lstProcess->takeItem(0);
    const QDateTime t = core::now();
    const QString rinda = t.toString(QStringLiteral("dd.MM")) + QLatin1Char('-') +
                          t.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + teksts;
    if (aizvietotPedejo && lstProcess->count() > 0) {
        lstProcess->item(lstProcess->count() - 1)->setText(rinda.left(200));
    } else {
        lstProcess->addItem(rinda.left(200));
        // The rest of a long line gets a row of its own: 250 characters make rows of 200 and 50. A
        // line that replaces the last row is cut at 200.
        if (rinda.size() > 200) lstProcess->addItem(rinda.mid(200));
    }
    lstProcess->setCurrentRow(lstProcess->count() - 1);
    // Painted at once, because the caller may go on working without returning to the event loop,
    // and the line would then appear only when the work is over.
    lstProcess->repaint();
}

void TLatakkoImports::SaglabatAtzimetas(const QString& prefikss) {
    // With no item of this prefix in the group list there are no ticks on screen to save for the
    // feed. Without this return, tirit would wipe the ones saved earlier and nothing would put
    // them back.
    if (chklGrupas->count() == 0 || !sarakstaTeksts(chklGrupas).contains(prefikss)) return;
    const auto tirit = [&](QString& s) {
        const QString zime = QLatin1Char('|') + prefikss;
        // Cuts out one item with its bars at a time. With the prefix LA- and the text
        // "|LA-A||RZ-B|", the item is found at 0, its closing bar at 5, and "|RZ-B|" is left. An
        // item with no closing bar is cut to the end of the text.
        for (qsizetype p = s.indexOf(zime); p >= 0; p = s.indexOf(zime)) {
            const qsizetype beigas = s.indexOf(QLatin1Char('|'), p + 1);
            s = s.left(p) + (beigas < 0 ? QString() : s.mid(beigas + 1));
        }
    };
    tirit(SavedGrupas);
    tirit(SavedIzmeri);
    // Only ticked items are written back, so an item of this feed that the clerk has unticked
    // drops out of the saved text.
    for (int i = 0; i < chklGrupas->count(); ++i)
        if (chklGrupas->item(i)->checkState() == Qt::Checked)
            SavedGrupas += QLatin1Char('|') + chklGrupas->item(i)->text() + QLatin1Char('|');
    for (int i = 0; i < chklIzmeri->count(); ++i)
        if (chklIzmeri->item(i)->checkState() == Qt::Checked)
            SavedIzmeri += QLatin1Char('|') + chklIzmeri->item(i)->text() + QLatin1Char('|');
}

void TLatakkoImports::DzestPrefiksaVienumus(const QString& prefikss, QListWidget* saraksts) {
    // Goes backwards because takeItem moves the later items up one place; going forwards would
    // skip the item after each one removed.
    for (int i = saraksts->count() - 1; i >= 0; --i)
        if (saraksts->item(i)->text().startsWith(prefikss)) delete saraksts->takeItem(i);
}

void TLatakkoImports::btReverssClick() {
    for (int i = 0; i < chklIzmeri->count(); ++i) {
        QListWidgetItem* it = chklIzmeri->item(i);
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TLatakkoImports::closeEvent(QCloseEvent* e) {
    // The ticks must go from the lists into SavedGrupas and SavedIzmeri here: the destructor
    // writes those two strings to the registry and does not look at the lists.
    for (const char* p : kPrefiksi)
        SaglabatAtzimetas(QLatin1String(p));
    ui::Form::closeEvent(e);
}

bool TLatakkoImports::btSaveClick() {
    // lasit holds the same flag while it works, so a save does not start in the middle of a feed
    // read.
    if (m_strada) {
        ProcesaZinojums(QStringLiteral("Nepilda saglabāšanu - pildās cits process"));
        return false;
    }
    m_strada = true;
    // Clears m_strada on each way out, also for an exception that is not caught below; otherwise
    // one failed save would block the later saves and imports.
    struct Beigas {
        bool& s;
        ~Beigas() { s = false; }
    } beigas{m_strada};
    SaglabasanasIevade iev;
    iev.pavadzimes = pavadzimes();
    iev.defPvn = m_vide.firma.DEF_PVN;
    iev.latakkoBildes = edLatakkoBildes->text().trimmed();
    iev.neizdevusies = Neizdevusies;
    // The client is copied into the callback once, so the picture requests run under the https
    // rule and the size cap set in klients.
    iev.bilde = [h = klients()](const QString& adrese, QString& kluda) {
        return IegutBildi(h, adrese, kluda);
    };
    // The rows come from the data set behind the grid and not from m_rindas. They are read into a
    // vector before the job starts, so the job itself does not touch the data set.
    const std::vector<PiegadesIeraksts> saraksts = LasitSarakstu(cdsSaraksts);
    bool izdevas = false;
    try {
        const bool pabeigts = ui::runJob(this, btSave->text(), [&](ui::IProgress& gaita) {
            SaglabatSarakstu(
                *m_vide.c, m_vide.lietotajs, iev, saraksts,
                [this](const QString& t, bool aizvietot) { ProcesaZinojums(t, aizvietot); }, gaita);
        });
        if (!pabeigts) {
            ProcesaZinojums(QStringLiteral("Pārtraukts"));
            return false;
        }
        izdevas = true;
    } catch (const core::Error& e) {
        ProcesaZinojums(e.message());
        ui::msg().show(e.message());
        return false;
    }
    cdsSaraksts.first();
    // Reached only after a completed save, so LastReceive is the time of the last full save and
    // not of a stopped or failed attempt.
    reg::RegKey r;
    r.openKey(Atslega(), true);
    r.writeDateTime(QStringLiteral("LastReceive"), core::now());
    return izdevas;
}

bool TLatakkoImports::DienasApmaina() {
    // a timer's run shows no box: what would have been one goes to the process log
    const ui::MessagesToLine kluss([this](const QString& t) { ProcesaZinojums(t); });
    // The three results are not looked at, so one supplier's failure does not stop the others.
    // lasit notes a failed read in Neizdevusies, which btSaveClick passes on. The save comes last
    // because it works on the rows the three reads left in the grid.
    btLatakkoImportsClick();
    btRiepuZonaImportsClick();
    btEgzotikaImportsClick();
    return btSaveClick();
}

net::HttpClient TLatakkoImports::klients() const {
    // Starts from the preset client when there is one. The https rule and the size cap are set
    // after the copy, so a preset cannot loosen them. Callers get a client of their own and may
    // set a timeout on it without affecting others.
    net::HttpClient h = Klients ? *Klients : net::HttpClient();
    // the feeds take passwords in their requests: never over plain http
    h.httpsOnly = true;
    // a day's feed is refused past its file limit anyway: a longer answer is not taken in
    h.maxBodyBytes = core::outerFileLimit(core::OuterFile::SupplierFeed).maxBytes;
    return h;
}

// The date in the name makes a day's first download serve the later runs of that day, and a new
// day brings a new name. Folder and name are joined with nothing between them, so izvadesMape has
// to end with a separator.
QString TLatakkoImports::dienasFails(const char* vards, const char* paplasinajums) const {
    return m_vide.izvadesMape + QLatin1String(vards) + core::today().toString(QStringLiteral("dd.MM.yyyy")) +
           QLatin1String(paplasinajums);
}

namespace {

// The day's file is written whole from a complete answer, or not at all.
void rakstitDienasFailu(const QString& cels, const QByteArray& saturs) {
    // QSaveFile writes to a temporary file and commit gives it the real name, so lasitDienasFailu
    // does not come across a half-written feed. If the file cannot be opened nothing is kept, and
    // the next run fetches again.
    QSaveFile f(cels);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(saturs);
        f.commit();
    }
}

// The day's file fetched earlier, read within a feed's size limit; a file too large is refused with its
// message in the process log and the feed fails.
std::optional<QByteArray> lasitDienasFailu(TLatakkoImports* w, const QString& cels, bool& kluda) {
    // There are three outcomes: the bytes when the file was read, nullopt with kluda false when
    // there is no file and the caller goes on to fetch, and nullopt with kluda true when the file
    // was refused and the caller gives up.
    kluda = false;
    if (!QFileInfo::exists(cels)) return std::nullopt;
    w->ProcesaZinojums(QStringLiteral("Atrasts fails ") + cels + QStringLiteral(", ielasu datus no tā"));
    try {
        return core::readOuterFile(cels, core::OuterFile::SupplierFeed);
    } catch (const core::Error& e) {
        w->ProcesaZinojums(e.message());
        ui::msg().show(e.message());
        kluda = true;
        return std::nullopt;
    }
}

} // namespace

void TLatakkoImports::aizpilditSarakstu() {
    // Painting is held off while the table is emptied and filled, so the grid is not redrawn for
    // each row.
    grdLatakkoImports->setUpdatesEnabled(false);
    cdsSaraksts.emptyTable();
    // Rebuilt from the rows of all the feeds and not just the one read last, because emptyTable
    // has thrown out the others as well.
    for (const auto& rindas : m_rindas)
        for (const PiegadesIeraksts& r : rindas)
            PievienotIerakstu(cdsSaraksts, r);
    cdsSaraksts.first();
    grdLatakkoImports->setUpdatesEnabled(true);
    // the list is kept beside the day's files, as the last read left it
    try {
        // A failed write is only logged: the rows are already in the data set, and btSaveClick
        // does not need this file.
        cdsSaraksts.saveToFile(m_vide.izvadesMape + QStringLiteral("LatakkoImports.cds"));
    } catch (const core::Error& e) {
        ProcesaZinojums(e.message());
    }
}

// Runs one feed from start to end: teksts gets the bytes and lasitajs turns them into rows and
// list items. After a failed fetch the feed's earlier rows and items stay as they were; after a
// failed parse its rows are emptied. Both failures put the feed into Neizdevusies, and its next
// good read takes it out.
bool TLatakkoImports::lasit(
    Barotne b, const std::function<std::optional<BarotnesTeksts>()>& teksts,
    const std::function<LasisanasRezultats(const QByteArray&, const LasisanasVide&)>& lasitajs) {
    if (m_strada) {
        ProcesaZinojums(QStringLiteral("Nepilda importu - pildās cits process"));
        return false;
    }
    m_strada = true;
    struct Beigas {
        bool& s;
        ~Beigas() { s = false; }
    } beigas{m_strada};
    const QString prefikss = QLatin1String(kPrefiksi[int(b)]);
    std::optional<BarotnesTeksts> dati;
    {
        ui::Busy aiznemts;
        dati = teksts();
    }
    if (!dati) {
        Neizdevusies.insert(b);
        return false;
    }
    // The order matters. The ticks are saved while the feed's items are still in the lists; then
    // the items are removed, so that this read does not add them a second time. The list texts put
    // into v below therefore hold what the other feeds left.
    SaglabatAtzimetas(prefikss);
    DzestPrefiksaVienumus(prefikss, chklGrupas);
    DzestPrefiksaVienumus(prefikss, chklIzmeri);
    LasisanasVide v;
    v.lietotajs = m_vide.lietotajs.LietotajaVards;
    v.defPvn = m_vide.firma.DEF_PVN;
    v.atlikumaFiltrs = chkAtlikumaFiltrs->isChecked();
    ui::RadioGroup* veids = b == Barotne::Latakko     ? rdLatakkoPiecenojumaVeids
                            : b == Barotne::RiepuZona ? rdRiepuZonaPiecenojumaVeids
                                                      : rdEgzotikaPiecenojumaVeids;
    // Index 0 stands for EUR, and anything else counts as a percentage.
    v.piecenojumaVeids = veids->itemIndex() == 0 ? 0 : 1;
    v.piecenojums = (b == Barotne::Latakko     ? edLatakkoPiecenojums
                     : b == Barotne::RiepuZona ? edRiepuZonaPiecenojums
                                               : edEgzotikaPiecenojums)
                        ->text();
    // RiepuZona has no homologation list of its own and shares the one in the Latakko box.
    v.homologacijas = b == Barotne::Egzotika ? edHomulgacijasEgzotika->text() : edHomulgacijas->text();
    v.savedGrupas = SavedGrupas;
    v.savedIzmeri = SavedIzmeri;
    v.grupuTeksts = sarakstaTeksts(chklGrupas);
    v.izmeruTeksts = sarakstaTeksts(chklIzmeri);
    v.pavadzime = pavadzimes().atslega(b);
    v.fails = QFileInfo(dati->fails).fileName();
    LasisanasRezultats r;
    try {
        // Declared inside the try, so it is already destroyed when the catch block shows its
        // message box.
        ui::Busy aiznemts;
        r = lasitajs(dati->dati, v);
    } catch (const core::Error& e) {
        ProcesaZinojums(e.message());
        ui::msg().show(e.message());
        Neizdevusies.insert(b);
        // The feed's list items are already gone at this point, so its old rows go too; otherwise
        // the grid would keep offering rows from an earlier read for saving.
        m_rindas[int(b)].clear();
        aizpilditSarakstu();
        return false;
    }
    const auto pievienot = [](QListWidget* l, const QStringList& vienumi, const QString& saglabatas) {
        for (const QString& t : vienumi) {
            auto* it = new QListWidgetItem(t, l);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
        // The bars on both sides make this a match on the whole item: a saved "|LA-A|" ticks LA-A
        // but not LA-AB. Items without a saved mark keep the state they have.
        for (int i = 0; i < l->count(); ++i)
            if (saglabatas.contains(QLatin1Char('|') + l->item(i)->text() + QLatin1Char('|')))
                l->item(i)->setCheckState(Qt::Checked);
    };
    pievienot(chklGrupas, r.grupas, SavedGrupas);
    pievienot(chklIzmeri, r.izmeri, SavedIzmeri);
    m_rindas[int(b)] = std::move(r.ieraksti);
    Neizdevusies.remove(b);
    // kept as the day's file only now: a refused answer is fetched again at the next run
    if (dati->lejupieladets) rakstitDienasFailu(dati->fails, dati->dati);
    aizpilditSarakstu();
    return true;
}

bool TLatakkoImports::btRiepuZonaImportsClick() {
    // Asked again although the constructor disables the button, because DienasApmaina calls this
    // handler directly and a disabled button would not stop it.
    if (const QString ne = importaAtteikums(m_vide.lietotajs); !ne.isEmpty()) {
        ui::msg().show(ne);
        return false;
    }
    const QString lietotajs = edRiepuZonaUserName->text(), parole = edRiepuZonaParole->text();
    const int pz = pavadzimes().riepuZona;
    // Only the first missing setting is named, in the order user name, password, waybill. The
    // check comes before lasit, so a refusal here touches neither the lists nor the feed's rows.
    const char* trukst = lietotajs.isEmpty() ? "Nav ievadīts RiepuZona lietotāja vārds !!!"
                         : parole.isEmpty()  ? "Nav ievadīta RiepuZona parole !!!"
                         : pz == 0           ? "Nav izvēlēta RiepuZona atlikumu pavadzīme !!!"
                                             : nullptr;
    if (trukst) {
        ui::msg().show(QString::fromUtf8(trukst));
        return false;
    }
    return lasit(
        Barotne::RiepuZona,
        [&]() -> std::optional<BarotnesTeksts> {
            // The settings are stored before the day's file is looked for, so a changed account or
            // waybill is kept even when the file is there and no request is made.
            db::SaveScope s(*m_vide.c);
            db::Query(*m_vide.c,
                      QStringLiteral("UPDATE N_ISI2 SET RIEPUZONA_CLIENTID = :U, RIEPUZONA_PASSWORD = :P, "
                                     "RIEPUZONA_ISPAVADZ = :PZ"))
                .setParam(u"U", lietotajs)
                .setParam(u"P", AizsargatSlepenu(*m_vide.c, parole))
                .setParam(u"PZ", pz)
                .exec();
            s.commit();
            const QString fails = dienasFails("RiepuZona_", ".xml");
            bool kluda = false;
            // Only two members are given, so lejupieladets is not set and lasit does not write the
            // file back to disk. The download further down passes true.
            if (auto d = lasitDienasFailu(this, fails, kluda)) return BarotnesTeksts{*d, fails};
            if (kluda) return std::nullopt;
            const QString adrese = edRiepuZonaHTTP->text().trimmed() + QStringLiteral("/partnerproducts.xml");
            net::HttpClient h = klients();
            h.totalTimeoutSeconds = 300;
            const net::HttpResponse a =
                h.get(adrese, {{QStringLiteral("email"), lietotajs}, {QStringLiteral("password"), parole}});
            if (!a.ok()) {
                // the address is logged without the password
                ProcesaZinojums(QStringLiteral("Kļūda ielasot datus no RiepuZona. Rinda :") + adrese +
                                QStringLiteral("?email=") + lietotajs + QStringLiteral(" Paziņojums:") +
                                a.reason());
                ProcesaZinojums(QStringLiteral(" "));
                return std::nullopt;
            }
            ProcesaZinojums(QStringLiteral("Ielasīšana veiksmīga. Sāku apstrādi ..."));
            return BarotnesTeksts{a.body, fails, true};
        },
        [this](const QByteArray& d, const LasisanasVide& v) {
            return LasitRiepuZona(*m_vide.c, d, v,
                                  [this](const QString& t, bool a) { ProcesaZinojums(t, a); });
        });
}

bool TLatakkoImports::btEgzotikaImportsClick() {
    if (const QString ne = importaAtteikums(m_vide.lietotajs); !ne.isEmpty()) {
        ui::msg().show(ne);
        return false;
    }
    const QString links = edEgzotikaHTTP->text();
    const int pz = pavadzimes().egzotika;
    // This feed has no user name or password, so the link and the waybill are all that is checked.
    const char* trukst = links.isEmpty() ? "Nav ievadīts Egzotika HTTP links !!!"
                         : pz == 0       ? "Nav izvēlēta Egzotika atlikumu pavadzīme !!!"
                                         : nullptr;
    if (trukst) {
        ui::msg().show(QString::fromUtf8(trukst));
        return false;
    }
    return lasit(
        Barotne::Egzotika,
        [&]() -> std::optional<BarotnesTeksts> {
            // As with RiepuZona, the settings are stored ahead of the file check. The link is
            // stored as typed and trimmed only for the request.
            db::SaveScope s(*m_vide.c);
            db::Query(*m_vide.c,
                      QStringLiteral("UPDATE N_ISI2 SET EGZOTIKA_HTTP = :L, EGZOTIKA_ISPAVADZ = :PZ"))
                .setParam(u"L", links)
                .setParam(u"PZ", pz)
                .exec();
            s.commit();
            const QString fails = dienasFails("Egzotika_", ".xml");
            bool kluda = false;
            if (auto d = lasitDienasFailu(this, fails, kluda)) return BarotnesTeksts{*d, fails};
            if (kluda) return std::nullopt;
            net::HttpClient h = klients();
            h.totalTimeoutSeconds = 300;
            const net::HttpResponse a = h.get(links.trimmed());
            if (!a.ok()) {
                ProcesaZinojums(QStringLiteral("Kļūda ielasot datus no Egzotika. Paziņojums:") + a.reason());
                ProcesaZinojums(QStringLiteral(" "));
                return std::nullopt;
            }
            ProcesaZinojums(QStringLiteral("Ielasīšana veiksmīga. Sāku apstrādi ..."));
            return BarotnesTeksts{a.body, fails, true};
        },
        [this](const QByteArray& d, const LasisanasVide& v) {
            return LasitEgzotika(*m_vide.c, d, v,
                                 [this](const QString& t, bool a) { ProcesaZinojums(t, a); });
        });
}

bool TLatakkoImports::btLatakkoImportsClick() {
    if (const QString ne = importaAtteikums(m_vide.lietotajs); !ne.isEmpty()) {
        ui::msg().show(ne);
        return false;
    }
    const QString lietotajs = edLatakkoUserName->text(), parole = edLatakkoParole->text();
    const int pz = pavadzimes().latakko;
    const auto tulkot = [](const char* k, const char* t) {
        return TranslateLine(QStringLiteral("LatakkoImports"), QLatin1String(k), QString::fromUtf8(t));
    };
    if (lietotajs.isEmpty() || parole.isEmpty() || pz == 0) {
        ui::msg().show(lietotajs.isEmpty()
                           ? tulkot("btLatakkoImportsClick1", "Nav ievadīts lietotāja vārds !!!")
                       : parole.isEmpty()
                           ? tulkot("btLatakkoImportsClick2", "Nav ievadīta parole !!!")
                           : tulkot("btLatakkoImportsClick3", "Nav izvēlēta Latakko atlikumu pavadzīme !!!"));
        return false;
    }
    return lasit(
        Barotne::Latakko,
        [&]() -> std::optional<BarotnesTeksts> {
            // Here the day's file is looked for first: when it is found, no request is made and
            // N_ISI2 is left as it was. The account and waybill are stored only when a download is
            // about to start.
            const QString fails = dienasFails("Latakko_", ".json");
            bool kluda = false;
            if (auto d = lasitDienasFailu(this, fails, kluda)) return BarotnesTeksts{*d, fails};
            if (kluda) return std::nullopt;
            {
                // The inner block ends the save scope before the network requests, so it is not
                // held open while the supplier is slow to answer.
                db::SaveScope s(*m_vide.c);
                db::Query(*m_vide.c,
                          QStringLiteral("UPDATE N_ISI2 SET LATAKKO_CLIENTID = :U, LATAKKO_SECRETKEY = :P, "
                                         "LATAKKO_ISPAVADZ = :PZ"))
                    .setParam(u"U", lietotajs)
                    .setParam(u"P", AizsargatSlepenu(*m_vide.c, parole))
                    .setParam(u"PZ", pz)
                    .exec();
                s.commit();
            }
            // Expected without a slash at the end, since the paths appended below begin with one.
            const QString baze = edLatakkoHTTP->text().trimmed();
            net::HttpClient h = klients();
            h.totalTimeoutSeconds = 120;
            ProcesaZinojums(QStringLiteral("Pieslēdzos pie Latakko..."));
            // the form written field by field, so the empty access_token keeps its "="
            const QByteArray forma =
                "grant_type=password&username=" + QUrl::toPercentEncoding(lietotajs.trimmed()) +
                "&password=" + QUrl::toPercentEncoding(parole.trimmed()) + "&access_token=";
            // The name and password in the form are percent-encoded, so signs such as & or + in
            // them are not taken for form syntax: a&b is sent as a%26b.
            const net::HttpResponse t = h.post(baze + QStringLiteral("/Token"), forma,
                                               QStringLiteral("application/x-www-form-urlencoded"));
            // Status 0 is a request that got no answer, with only t.error to show. For another
            // status than 200 the server's own body is logged instead.
            if (t.status == 0) {
                ProcesaZinojums(
                    QStringLiteral("Kļūda iegūstot piekļuves kodu Tarvik Latakko. Paziņojums :\n") + t.error);
                return std::nullopt;
            }
            if (t.status != 200) {
                ProcesaZinojums(
                    QStringLiteral("Kļūda %1 ielasot preču sarakstu (1). Paziņojums:").arg(t.status) +
                    QString::fromUtf8(t.body));
                return std::nullopt;
            }
            ProcesaZinojums(QStringLiteral("Pieslēgšanās ir veiksmīga"));
            const QString atbilde = QString::fromUtf8(t.body);
            // Finds the token by position, not with a JSON parser. In {"access_token":"abc"} the
            // name starts at 2; its 12 letters and the three signs ":" make 15, so the value
            // starts at 17 and runs to the next quote, giving abc. This relies on there being no
            // space around the colon. If the name is not found, the token is empty.
            const qsizetype p = atbilde.indexOf(QLatin1String("access_token"));
            const QString zetons = p < 0 ? QString() : atbilde.mid(p + 15).section(QLatin1Char('"'), 0, 0);
            ProcesaZinojums(QStringLiteral("Ielasu preču sarakstu ..."));
            const net::HttpResponse a = h.get(
                baze + QStringLiteral("/api/Articles?OnlyStockItems_OnlyLocalStockItems_IncludeCarTyres_"
                                      "IncludeMotorcycleTyres_IncludeTruckTyres_IncludeEarthmoverTyres_"
                                      "IncludeAlloyRims_IncludeSteelRims_IncludeAccessories"),
                {},
                {{QStringLiteral("accept"), QStringLiteral("application/json")},
                 {QStringLiteral("Authorization"), QStringLiteral("Bearer ") + zetons}});
            if (a.status == 0) {
                ProcesaZinojums(QStringLiteral("Kļūda ielasot preču sarakstu(2) Paziņojums :") + a.error);
                return std::nullopt;
            }
            if (a.status != 200) {
                ProcesaZinojums(
                    QStringLiteral("Kļūda %1 ielasot preču sarakstu (3). Paziņojums:").arg(a.status) +
                    QString::fromUtf8(a.body));
                return std::nullopt;
            }
            ProcesaZinojums(QStringLiteral("Ielasīšana veiksmīga. Sāku apstrādi ..."));
            return BarotnesTeksts{a.body, fails, true};
        },
        [this](const QByteArray& d, const LasisanasVide& v) {
            return LasitLatakko(*m_vide.c, d, v, [this](const QString& t, bool a) { ProcesaZinojums(t, a); });
        });
}

bool TLatakkoImports::btImportTarvikStatusiClick() {
    if (m_strada) {
        ProcesaZinojums(QStringLiteral("Nepilda importu - pildās cits process"));
        return false;
    }
    const QString adrese = edTarvikHTTP->text().trimmed() + QStringLiteral("/tarvik-product-statuses.json");
    ProcesaZinojums(QStringLiteral("Datu ielasīšana no ") + adrese);
    const net::HttpClient h = klients();
    net::HttpResponse a;
    {
        ui::Busy aiznemts;
        a = h.get(adrese);
    }
    if (!a.ok()) {
        ProcesaZinojums(QStringLiteral("Kļūda ielasot failu no ") + adrese + QLatin1Char(' ') + a.reason());
        ProcesaZinojums(QStringLiteral(" "));
        return false;
    }
    // A failed import ends in the process log with false as the result; unlike in lasit, no
    // message box is shown and neither the goods list nor Neizdevusies changes.
    try {
        const int n = ImportetStatusus(*m_vide.c, m_vide.lietotajs, a.body, adrese);
        ProcesaZinojums(QStringLiteral("Ielasīšna pabeigta (%1)").arg(n));
    } catch (const core::Error& e) {
        ProcesaZinojums(e.message());
        return false;
    }
    return true;
}

TLatakkoImports* GetLatakkoImports(QWidget* owner, const SesijasVide& vide) {
    // Owner and session count only when the window is made; later calls return the same window,
    // with the session it was given first.
    if (!LatakkoImports) {
        LatakkoImports = new TLatakkoImports(owner, vide);
        // destroyed is sent while the window is being deleted, whoever deletes it. Without this
        // reset the next call would return a pointer to a window that is gone.
        QObject::connect(LatakkoImports, &QObject::destroyed, [] { LatakkoImports = nullptr; });
    }
    return LatakkoImports;
}
