/*
 * Runs the client list window, where clients are browsed, filtered, searched, picked, edited,
 * printed and deleted. A change of letter, typed text, buyer or supplier choice, group filter or
 * sort order ends in AtjaunotKlientuSarakstu, which gathers these settings, runs the statement
 * again and returns to the row that was current. Commands that need rows call SarakstsAtverts
 * first, as it opens the list on the session's present database if needed. Meklet collects the
 * keys a search hits and TurpinatMeklet steps through them. Sort order and visible columns are
 * kept in the registry, and the picked client is handed over in a widget property.
 */
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "Klasifikatori/klienti/KlientuFiltrsForm.h"
#include "Klasifikatori/klienti/KlientuImportsKomandas.h"
#include "Klasifikatori/klienti/KlientuSarakstsDati.h"
#include "Klasifikatori/klienti/PrKlientiForm.h"
#include "Klasifikatori/koki/FindN_KLIENTForm.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/Color.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The window CreateN_klientSaraksts hands out again through ui::getOrCreate, so its filter and
// picked client outlast one showing.
Tn_klientSaraksts* n_klientSaraksts = nullptr;
// Holds the sort order in Kartiba and the chosen columns in SelLaukuRinda.
const QString ksAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\Klienti");

// A null ZOVADE_DB means there is no database. The pointer is dereferenced elsewhere in this form,
// so this test has to come first.
bool ksIrDatubaze(TMainFormDati& sesija) {
    return sesija.ZOVADE_DB;
}

// The object name is more than a label: the constructor connects the buttons and iestatitKomandas
// enables them through findChild by this name, without testing the result for null. Renaming a
// button means changing each such place.
QPushButton* ksPoga(QWidget* w, QLayout* l, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, w);
    b->setObjectName(QLatin1String(vards));
    // Enter in the find field searches; it must not also press a button of the list (the search in
    // structural units then says the client was not found)
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

} // namespace

// Builds the widgets, connects them, then sets their state. It reads no clients: the first rows
// come with showEvent, or with SarakstsAtverts when a command is used earlier.
Tn_klientSaraksts::Tn_klientSaraksts(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("n_klientSaraksts")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Klientu saraksts"));
    auto* vl = new QVBoxLayout(this);
    // two rows of commands, so the list fits a small screen: finding and closing, then the writes
    auto* rinda = new QHBoxLayout;
    vl->addLayout(rinda);
    ksPoga(this, rinda, "btClose", QStringLiteral("Aizvērt logu"));
    ksPoga(this, rinda, "spMekletKlientu", QStringLiteral("Meklēt"));
    ksPoga(this, rinda, "spTurpinMekl", QStringLiteral("Turpināt meklēšanu"));
    ksPoga(this, rinda, "btFiltrs", QStringLiteral("Atlasīt"));
    ksPoga(this, rinda, "btCenasRadit", QStringLiteral("Atlasīt parādāmos laukus"));
    rinda->addStretch(1);
    auto* rinda2 = new QHBoxLayout;
    vl->addLayout(rinda2);
    ksPoga(this, rinda2, "NewKlients", QStringLiteral("Jauns klients"));
    ksPoga(this, rinda2, "KopJaunKlients", QStringLiteral("Kopēt datus no tekošā jaunam klientam"));
    ksPoga(this, rinda2, "EditN_KLIENT", QStringLiteral("Klienta rekvizīti"));
    ksPoga(this, rinda2, "btDelete", QStringLiteral("Dzēst klientu"));
    ksPoga(this, rinda2, "btPrint", QStringLiteral("Atskaite"));
    rinda2->addStretch(1);

    auto* izvelne = new QMenuBar(this);
    vl->setMenuBar(izvelne);
    QMenu* taustini = izvelne->addMenu(QStringLiteral("Taustiņi"));
    taustini->setObjectName(QStringLiteral("mnTaustini"));
    m_meklet = taustini->addAction(QStringLiteral("Meklēt klientu"));
    m_meklet->setObjectName(QStringLiteral("Mekletklientu1"));
    m_meklet->setShortcut(Qt::Key_F7);
    m_turpinat = taustini->addAction(QStringLiteral("Turpināt meklēt klientu"));
    m_turpinat->setObjectName(QStringLiteral("Turpinatmekletklientu1"));
    m_turpinat->setShortcut(Qt::SHIFT | Qt::Key_F7);
    mnAtskaites = izvelne->addMenu(QStringLiteral("Atskaites"));
    mnAtskaites->setObjectName(QStringLiteral("mnAtskaites"));
    mnDatuImportsEksports = izvelne->addMenu(QStringLiteral("Datu imports/eksports"));
    mnDatuImportsEksports->setObjectName(QStringLiteral("mnDatuImportsEksports"));
    // shown once a command is in them
    for (QMenu* m : {mnAtskaites, mnDatuImportsEksports})
        m->menuAction()->setVisible(false);
    auto* meklRinda = new QHBoxLayout;
    vl->addLayout(meklRinda);
    shKlientiFind = new QLineEdit(this);
    shKlientiFind->setObjectName(QStringLiteral("shKlientiFind"));
    meklRinda->addWidget(shKlientiFind, 1);
    ksPoga(this, meklRinda, "btMekletStrukturv", QStringLiteral("Struktūrvienībā"));
    rdPircPiegAtlase = new ui::RadioGroup(
        this, QStringLiteral("rdPircPiegAtlase"), QString(),
        {QStringLiteral("Visi"), QStringLiteral("Pircēji"), QStringLiteral("Piegādātāji")}, 3);
    rdPircPiegAtlase->setItemIndex(0);
    meklRinda->addWidget(rdPircPiegAtlase);
    Burti = new QTabBar(this);
    Burti->setObjectName(QStringLiteral("Burti"));
    // The "*" tab must stay at index 0, which AtjaunotKlientuSarakstu and navAtrasts take as "no
    // letter". The letters follow, so index 3 is C.
    Burti->addTab(QStringLiteral("*"));
    for (char b = 'A'; b <= 'Z'; ++b)
        Burti->addTab(QString(QLatin1Char(b)));
    vl->addWidget(Burti);
    grdKlienti = new ui::Grid(this, QStringLiteral("grdKlienti"));
    vl->addWidget(grdKlienti, 1);
    // IestatitRedzamasKolonnas hides columns from index 2 on, so the code and the name have to
    // stay the first two here. Each field must also be in the list statement.
    grdKlienti->setColumns({{"IDKODS", "Kods"},
                            {"GNOS", "Nosaukums"},
                            {"FTP_KLKODS", "Dravex kods"},
                            {"ADRESE2", "Tirdzniecības vietas adrese"},
                            {"TELEFONS", "Telefons"},
                            {"FAKSS", "Fakss"},
                            {"MOBTELEFONS", "Mobilais telefons"},
                            {"ADRESE", "Adrese"},
                            {"SUBSCRIBE_MAIL", "e-mail"},
                            {"SHE_KLIENTS", "E-Klients"}});
    grdKlienti->textColour = [](const db::DataSet& ds, int row, const QString&) -> std::optional<QColor> {
        const int krasa = ds.value(row, u"COLOR").toInt();
        // 0 stands for no colour of its own, and the row keeps the grid's usual text colour.
        if (krasa == 0) return std::nullopt;
        return core::colorFromBgr(krasa);
    };
    grdKlienti->titleClicked = [this](const QString& lauks) {
        Kartiba = NakamaKlientuKartiba(lauks, Kartiba);
        // kept at once: a program ended with the list open never closes it
        reg::RegKey k;
        if (k.openKey(ksAtslega, true)) k.writeString(QStringLiteral("Kartiba"), Kartiba);
        AtjaunotKlientuSarakstu();
    };
    connect(grdKlienti, &QAbstractItemView::doubleClicked, this, [this] { izveleties(); });
    connect(grdKlienti, &QAbstractItemView::activated, this, [this] { izveleties(); });

    connect(Burti, &QTabBar::currentChanged, this, [this](int) { AtjaunotKlientuSarakstu(); });
    // Qt emits textEdited for typing but not for clear() or setText(), so code that empties the
    // field must empty m_teksts as well, as aktivizet does.
    connect(shKlientiFind, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_teksts = t;
        AtjaunotKlientuSarakstu();
    });
    // The text is taken from the field again, because MekletStrukturvienibaa empties m_teksts
    // while the field still shows its text. Enter then narrows the list by it once more.
    connect(shKlientiFind, &QLineEdit::returnPressed, this, [this] {
        m_teksts = shKlientiFind->text();
        AtjaunotKlientuSarakstu();
        grdKlienti->setFocus();
    });
    rdPircPiegAtlase->clicked = [this](int) { AtjaunotKlientuSarakstu(); };
    connect(findChild<QPushButton*>(QStringLiteral("btClose")), &QPushButton::clicked, this,
            [this] { reject(); });
    // Shared by the button and F7. With no list to search the dialog is not shown at all.
    auto mekletKlientu = [this] {
        if (!SarakstsAtverts()) return;
        turpinatIeslegts(false);
        TFindN_KLIENT* d = CreateFindN_KLIENT(nullptr);
        d->showModal(this);
        Meklet(d->teksts());
    };
    connect(findChild<QPushButton*>(QStringLiteral("spMekletKlientu")), &QPushButton::clicked, this,
            mekletKlientu);
    connect(m_meklet, &QAction::triggered, this, mekletKlientu);
    connect(findChild<QPushButton*>(QStringLiteral("spTurpinMekl")), &QPushButton::clicked, this,
            [this] { TurpinatMeklet(); });
    connect(m_turpinat, &QAction::triggered, this, [this] { TurpinatMeklet(); });
    connect(findChild<QPushButton*>(QStringLiteral("btCenasRadit")), &QPushButton::clicked, this, [this] {
        // The window is reached by name, so it gets its settings as properties. Vertiba names the
        // registry value that IestatitRedzamasKolonnas reads right after, and the two names must
        // agree.
        if (auto* izvele = dynamic_cast<ui::Form*>(OpenWindow(Window("BrowFieldSel"), this))) {
            izvele->setProperty("Rezgis", QVariant::fromValue<QObject*>(grdKlienti));
            izvele->setProperty("Atslega", QStringLiteral("\\Klienti"));
            izvele->setProperty("Vertiba", QStringLiteral("SelLaukuRinda"));
            izvele->showModal(this);
        }
        IestatitRedzamasKolonnas();
    });
    connect(findChild<QPushButton*>(QStringLiteral("btMekletStrukturv")), &QPushButton::clicked, this,
            [this] { MekletStrukturvienibaa(); });
    connect(findChild<QPushButton*>(QStringLiteral("NewKlients")), &QPushButton::clicked, this,
            [this] { jauns(0); });
    connect(findChild<QPushButton*>(QStringLiteral("KopJaunKlients")), &QPushButton::clicked, this, [this] {
        // A negative key asks for a new client copied from that one: with client 57 current, jauns
        // gets -57.
        if (SarakstsAtverts() && !MainSql.isEmpty()) jauns(-MainSql.field(u"ISN").asInt());
    });
    ui::setOpensRecord(findChild<QPushButton*>(QStringLiteral("EditN_KLIENT")));
    connect(findChild<QPushButton*>(QStringLiteral("EditN_KLIENT")), &QPushButton::clicked, this,
            [this] { jauns(SarakstsAtverts() && !MainSql.isEmpty() ? MainSql.field(u"ISN").asInt() : 0); });
    // An empty list passes 0, which opens the card as NewKlients does.
    connect(findChild<QPushButton*>(QStringLiteral("btDelete")), &QPushButton::clicked, this,
            [this] { dzest(); });
    connect(findChild<QPushButton*>(QStringLiteral("btFiltrs")), &QPushButton::clicked, this, [this] {
        if (!ksIrDatubaze(Sesija)) return;
        Tn_klientFiltrs* f = CreateN_klientFiltrs(nullptr, Sesija);
        f->showModal(this);
        // The checked groups are kept in the form, so they go on narrowing later refreshes. No
        // checked group means no group condition.
        AtlasitasGrupas = f->AtzimetasGrupas();
        AtjaunotKlientuSarakstu();
    });
    connect(findChild<QPushButton*>(QStringLiteral("btPrint")), &QPushButton::clicked, this, [this] {
        // The report is built at the first print and used again, while the user and company data
        // are set before each preview. The dereference relies on btPrint being disabled without a
        // database.
        if (!PrKlienti) PrKlienti = std::make_unique<TPrKlienti>(*Sesija.ZOVADE_DB);
        UzstaditSesiju(*PrKlienti, Sesija.LietotajaDati(), Sesija.FirmasDati());
        PrKlienti->QuickRep1.preview(this);
    });
    // The order matters here: the import commands must exist before iestatitKomandas sets their
    // rights, and all widgets before the window is translated and given its font. The saved grid
    // setup is loaded last and is written back by the destructor.
    turpinatIeslegts(false);
    IestatitRedzamasKolonnas();
    PievienotKlientuImportus(this);
    iestatitKomandas();
    TranslateForm(this);
    UzstaditFontu(this);
    IeladetGridSetup(grdKlienti);
}

// Shows the columns named in the stored choice; with no registry key yet, the grid stays as built.
void Tn_klientSaraksts::IestatitRedzamasKolonnas() {
    try {
        reg::RegKey k;
        if (!k.openKey(ksAtslega, false)) return;
        const QString lauki = k.readString(QStringLiteral("SelLaukuRinda"));
        // the code and the name always stay
        for (int c = 2; c < grdKlienti->columnCount(); ++c)
            grdKlienti->setColumnVisible(
                c, lauki.contains(QLatin1Char('|') + grdKlienti->columnField(c) + QLatin1Char('|')));
    } catch (const reg::Error&) {
        // the columns stay as they are
    }
}

// Adds a command and makes its menu visible. The list is read again after the command has run,
// since it may have changed clients. No object name is set here, yet iestatitKomandas finds the
// import commands by name, so the caller has to name the returned action for its rights to apply.
QAction* Tn_klientSaraksts::PievienotKomandu(QMenu* izvelne, const QString& teksts,
                                             const std::function<void()>& darbs) {
    QAction* a = izvelne->addAction(teksts);
    connect(a, &QAction::triggered, this, [this, darbs] {
        darbs();
        AtjaunotKlientuSarakstu();
    });
    a->setEnabled(ksIrDatubaze(Sesija));
    izvelne->menuAction()->setVisible(true);
    return a;
}

Tn_klientSaraksts::~Tn_klientSaraksts() {
    // The grid is a child widget and is destroyed after this body, so its setup can still be read
    // here.
    SaglabatGridSetup(grdKlienti);
}

void Tn_klientSaraksts::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // The stored order is read before aktivizet, which builds the statement from it.
    nolasitKartibu();
    aktivizet();
}

// Without the key Kartiba stays as it is; while it is empty, KlientuKartiba sorts by name.
void Tn_klientSaraksts::nolasitKartibu() {
    reg::RegKey r;
    if (r.openKey(ksAtslega, false)) Kartiba = r.readString(QStringLiteral("Kartiba"));
}

void Tn_klientSaraksts::activated() {
    aktivizet();
}

void Tn_klientSaraksts::done(int r) {
    reg::RegKey k;
    if (k.openKey(ksAtslega, true)) k.writeString(QStringLiteral("Kartiba"), Kartiba);
    ui::Form::done(r);
}

// Starts the list afresh: no search text, the "*" tab, the focus in the find field. The buyer or
// supplier choice and the group filter stay. Commands are set before the database test, so that
// they are disabled when there is none.
void Tn_klientSaraksts::aktivizet() {
    iestatitKomandas();
    if (!ksIrDatubaze(Sesija)) return;
    shKlientiFind->clear();
    m_teksts.clear();
    {
        // Without the blocker the tab change would run the query once here and again below.
        const QSignalBlocker b(Burti);
        Burti->setCurrentIndex(0);
    }
    AtjaunotKlientuSarakstu();
    stavetUzIzveleto();
    shKlientiFind->setFocus();
}

// A key preset in the property wins over the last one picked here; 0 means none and leaves the
// cursor alone. It needs an open list, so it follows a refresh.
void Tn_klientSaraksts::stavetUzIzveleto() {
    if (const int preset = property(PickedKeyProperty).toInt()) IzveletaisKlients = preset;
    if (IzveletaisKlients != 0) MainSql.locate(u"ISN", IzveletaisKlients);
}

// Tells whether the list is open on the session's present database and opens it if not. Comparing
// connections catches a list still open on an earlier database. A statement that failed to open
// has already been reported by AtjaunotKlientuSarakstu, so callers just stop on false.
bool Tn_klientSaraksts::SarakstsAtverts() {
    if (!ksIrDatubaze(Sesija)) return false;
    if (MainSql.active() && MainSql.connection() == Sesija.ZOVADE_DB) return true;
    nolasitKartibu();
    AtjaunotKlientuSarakstu();
    if (!MainSql.active()) return false;
    stavetUzIzveleto();
    return true;
}

// Sets what may be pressed for the present database and user. Called from the constructor and at
// each activation, because both can change while the window lives.
void Tn_klientSaraksts::iestatitKomandas() {
    const bool irDb = ksIrDatubaze(Sesija);
    const auto poga = [this](const char* vards, bool jaa) {
        findChild<QPushButton*>(QLatin1String(vards))->setEnabled(jaa);
    };
    for (const char* v : {"spMekletKlientu", "EditN_KLIENT", "btFiltrs", "btPrint", "btMekletStrukturv"})
        poga(v, irDb);
    m_meklet->setEnabled(irDb);
    const bool jauns = irDb && IrTiesibas(Sesija, QStringLiteral("01"), 2);
    poga("NewKlients", jauns);
    poga("KopJaunKlients", jauns);
    poga("btDelete", irDb && IrTiesibas(Sesija, QStringLiteral("01"), 3));
    // All menu commands first follow the database alone, and the import commands are narrowed by
    // rights below. In the reverse order this loop would enable them again.
    for (QMenu* m : {mnAtskaites, mnDatuImportsEksports})
        for (QAction* a : m->actions())
            a->setEnabled(irDb);
    // the imports write clients, their accounts and their special prices: each offered to whom the
    // rights its write asks let it through
    const Lietotajs l = Sesija.LietotajaDati();
    const bool jauni = irDb && VarRakstit(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
    const bool labot = VarRakstit(l, RakstitajaVeids::Klienti, Darbiba::Labot);
    const auto komanda = [this](const char* vards, bool jaa) {
        // Unlike the buttons, these actions are created outside the constructor, so a missing one
        // is passed over.
        if (auto* a = findChild<QAction*>(QLatin1String(vards))) a->setEnabled(jaa);
    };
    for (const char* v : {"miKlientiNoXLSRegNr", "miKlientiNoXLSIsn", "miKlientiNoOmnivaCSV"})
        komanda(v, jauni);
    // The account import needs the right to add and to change clients; the price import below
    // needs the right to change special prices as well. The database test is already part of
    // jauni.
    komanda("miKlientuBankasNoXLS", jauni && labot);
    komanda("miAtlaidesNoXLS", jauni && labot && VarRakstit(l, RakstitajaVeids::SpecCenas, Darbiba::Labot));
}

// Closes the list, builds the statement from the present settings and opens it again. If opening
// fails, the error goes to MyErrorHandle and MainSql stays closed, which SarakstsAtverts reports
// as false.
void Tn_klientSaraksts::AtjaunotKlientuSarakstu() {
    if (!ksIrDatubaze(Sesija)) return;
    if (MainSql.connection() != Sesija.ZOVADE_DB) MainSql.setConnection(*Sesija.ZOVADE_DB);
    // The key has to be read before close(). It is a key and not a row number, as a new filter or
    // order moves the rows; 0 means there was no current client.
    const qint64 bija = MainSql.active() && !MainSql.isEmpty() ? MainSql.field(u"ISN").asInt64() : 0;
    MainSql.close();
    KlientuSarakstaAtlase a;
    if (Burti->currentIndex() > 0) a.burts = Burti->tabText(Burti->currentIndex()).at(0);
    a.teksts = m_teksts;
    // An index below 0, with nothing chosen, counts as "all".
    a.pircPieg = qMax(0, rdPircPiegAtlase->itemIndex());
    if (Sesija.TIKAILIETOTAJAKL) a.atlautsLietotajam = Sesija.LietotajaVards;
    a.grupas = AtlasitasGrupas;
    a.kartiba = Kartiba;
    db::Params p;
    MainSql.setSelectSql(KlientuSarakstaSql(a, p));
    // Parameters of the previous statement must go: after a switch from A to "*" the SQL no longer
    // has :BURTS1.
    MainSql.clearParams();
    for (const auto& [n, v] : p.items())
        MainSql.setParam(n, v);
    try {
        MainSql.open();
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("KlientuSaraksts"), QString::fromUtf8(e.what()));
        return;
    }
    if (grdKlienti->dataSet() != &MainSql) grdKlienti->bind(MainSql);
    // When the former client is no longer among the rows, the cursor goes to the first one.
    if (!(bija && MainSql.locateRead(u"ISN", bija))) MainSql.first();
}

// Keeps the button and the Shift+F7 command in the same state.
void Tn_klientSaraksts::turpinatIeslegts(bool jaa) {
    findChild<QPushButton*>(QStringLiteral("spTurpinMekl"))->setEnabled(jaa);
    m_turpinat->setEnabled(jaa);
}

// On a letter tab the client may exist under another letter, so the message speaks of the current
// letter. The key picks the caller's own translation and is used on the "*" tab only.
QString Tn_klientSaraksts::navAtrasts(const QString& atslega) const {
    if (Burti->currentIndex() == 0)
        return TranslateLine(QStringLiteral("ParcenosanaMeklet"), atslega, QStringLiteral("Nav atrasts !!!"));
    return TranslateLine(QStringLiteral("n_klientSaraksts"), QStringLiteral("spMekletKlientuClick1"),
                         QStringLiteral("Nav atrasts tekošajā burtā !!!"));
}

// Searches in two steps. The code and then the name are looked up in the rows already shown, and a
// hit there ends the search with nothing to continue. Otherwise KlientuMeklesanasTrapijumi
// searches the whole table, and its first key is looked up in the list.
void Tn_klientSaraksts::Meklet(const QString& teksts) {
    turpinatIeslegts(false);
    if (!SarakstsAtverts()) return;
    // Old hits are dropped before the first early return, so continuing cannot step through the
    // keys of an earlier search.
    m_trapijumi.clear();
    m_trapijums = 0;
    const int bija = MainSql.row();
    if (MainSql.locate(u"IDKODS", teksts.left(30), db::DataSet::CaseInsensitive) ||
        MainSql.locate(u"GNOS", teksts, db::DataSet::CaseInsensitive)) {
        grdKlienti->setFocus();
        return;
    }
    try {
        m_trapijumi = KlientuMeklesanasTrapijumi(*MainSql.connection(), teksts);
    } catch (const std::exception& e) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klientSaraksts"), QStringLiteral("MekletKluda1"),
                                     QStringLiteral("Meklēšanā kļūda : %1"), {QString::fromUtf8(e.what())}));
        grdKlienti->setFocus();
        return;
    }
    if (!m_trapijumi.empty() && MainSql.locate(u"ISN", m_trapijumi.front())) {
        turpinatIeslegts(true);
    } else {
        // Puts the cursor back where it was before the search; a negative row means there was
        // none.
        if (bija >= 0) MainSql.setRow(bija);
        ui::msg().show(navAtrasts(QStringLiteral("btMekletClick1")));
    }
    grdKlienti->setFocus();
}

// Steps to the next hit and wraps round: with keys 12, 40 and 7, Meklet shows 12, then come 40, 7
// and 12 again. Hits are kept as keys, so they still hold after the list is sorted anew. A hit
// absent from the present rows gives the message and leaves continuing disabled.
void Tn_klientSaraksts::TurpinatMeklet() {
    turpinatIeslegts(false);
    // Also keeps the remainder below from dividing by zero.
    if (m_trapijumi.empty()) return;
    m_trapijums = (m_trapijums + 1) % m_trapijumi.size();
    if (MainSql.locate(u"ISN", m_trapijumi[m_trapijums]))
        turpinatIeslegts(true);
    else
        ui::msg().show(navAtrasts(QStringLiteral("btMekletClick")));
}

// Finds a client by a structural unit and hands the text on to the unit search field of the client
// card. The lookup covers the whole table, while the client must also be in the present list to be
// shown.
void Tn_klientSaraksts::MekletStrukturvienibaa() {
    const QString t = shKlientiFind->text();
    if (t.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klientSaraksts"),
                                     QStringLiteral("btMekletStrukturvClick1"),
                                     QStringLiteral("Nav ievadīts, ko meklēt !!!")));
        shKlientiFind->setFocus();
        return;
    }
    if (!SarakstsAtverts()) return;
    const qint64 k = KlientsPecStrukturvienibas(*MainSql.connection(), t);
    if (k == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("ShIdKodsExit2"),
                                     QStringLiteral("Klients nav atrasts !!!")));
        return;
    }
    // Typing the unit's text has also narrowed the list by client data, which could hide the
    // client found. That condition is lifted while the field keeps its text; letter, group and
    // other filters still apply. It comes after the lookup, so a failed search leaves the list as
    // it was.
    if (!m_teksts.isEmpty()) {
        m_teksts.clear();
        AtjaunotKlientuSarakstu();
    }
    if (!MainSql.locate(u"ISN", k)) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klientSaraksts"),
                                     QStringLiteral("spMekletKlientuClick1"),
                                     QStringLiteral("Nav atrasts tekošajā burtā !!!")));
        return;
    }
    if (auto* e = CreateN_klientEdit(parentWidget(), Sesija)
                      ->findChild<QLineEdit*>(QStringLiteral("shFindStrukturv")))
        e->setText(t);
}

// Stores the current client in the member and in the property, from which stavetUzIzveleto reads
// it at the next activation. Only a modal list closes on a pick; otherwise it stays open.
void Tn_klientSaraksts::izveleties() {
    if (!MainSql.active() || MainSql.isEmpty()) return;
    IzveletaisKlients = MainSql.field(u"ISN").asInt();
    setProperty(PickedKeyProperty, IzveletaisKlients);
    if (isModal()) accept();
}

// Opens the card for a key above 0, for a new client with 0, or for a copy with a negative key.
// Key 1 is a system record and is refused.
void Tn_klientSaraksts::jauns(int atslega) {
    if (atslega == 1) {
        ui::msg().show(TranslateLine(QStringLiteral("Klasifikators"), QStringLiteral("btEditClick1"),
                                     QStringLiteral("Tas ir sistēmas parametrs, labot nevar !!!")));
        return;
    }
    Tn_klientEdit* karte = CreateN_klientEdit(parentWidget(), Sesija);
    karte->KlientaISN = atslega;
    karte->showModal(this);
    AtjaunotKlientuSarakstu();
    // A positive key in the card after a new or copied client is the one it was given: started
    // with -57 and ending with 912, the list moves to 912. After an edit, the refresh has already
    // returned to the same row.
    if (atslega <= 0 && karte->KlientaISN > 0) {
        MainSql.locate(u"ISN", karte->KlientaISN);
        grdKlienti->setFocus();
    }
}

void Tn_klientSaraksts::dzest() {
    // 0 covers a list that cannot be opened as well as an empty one.
    const qint64 k = SarakstsAtverts() && !MainSql.isEmpty() ? MainSql.field(u"ISN").asInt64() : 0;
    if (k == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                                     QStringLiteral("Nav datu, ko dzēst !!!")));
        return;
    }
    if (k == 1) {
        ui::msg().show(TranslateLine(QStringLiteral("SortimentaVide"), QStringLiteral("Klientakartia1Click"),
                                     QStringLiteral("Sistēmas parametrs !!!")));
        return;
    }
    // a killed data reduction rewrites every client's opening balance: no client goes meanwhile
    if (AtteiktAizturetaFirma(*MainSql.connection())) return;
    // Read before the delete, as the question and the log entry both need the name.
    const QString nos = MainSql.field(u"GNOS").asString();
    if (ui::msg().ask(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")) +
                          QLatin1Char(' ') + nos,
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    try {
        DzestKlientu(*MainSql.connection(), Sesija.LietotajaDati(), k, nos);
    } catch (const core::Error& e) {
        // RaditAtteikumu gets the refusal first, and the plain message is shown only if it returns
        // false. Other exceptions go through SaistitoDatuZina below.
        if (!RaditAtteikumu(*MainSql.connection(), e)) ui::msg().show(e.message());
        return;
    } catch (const std::exception& e) {
        ui::msg().show(SaistitoDatuZina(QString::fromUtf8(e.what())));
        return;
    }
    // The deleted key is not found again, so the cursor goes to the first row.
    AtjaunotKlientuSarakstu();
}

Tn_klientSaraksts* CreateN_klientSaraksts(QWidget* owner, TMainFormDati& dati) {
    Tn_klientSaraksts* s = ui::getOrCreate(n_klientSaraksts, owner, dati);
    // the card needs the database; without one (a window check before the login) it waits
    if (dati.ZOVADE_DB) CreateN_klientEdit(owner, dati);
    return s;
}

// Gives the same window as a plain QWidget, for callers that do not know its type.
QWidget* Getn_klientSaraksts(QWidget* owner, TMainFormDati& dati) {
    return CreateN_klientSaraksts(owner, dati);
}
