/*
 * Builds and runs the window in which repricing and promotion acts are registered: one page holds
 * the list of acts with the header fields, the other the lines of the act TekAkts. Dati runs the
 * queries behind both grids, and two states, Galva and Rinda, tell whether the header or the line
 * is being viewed, added or edited. Scrolling a grid refills the fields while its state is Skata.
 * Saving collects the fields into a ParcenGalva or ParcenRinda, has it checked and stored, then
 * queries the list again. The lines page works on TekAkts, which ZovadeShow must set first.
 */
#include "documents/parcenosana/ParcenosanaForm.h"
#include "Klasifikatori/preces/PrecesKartinasAtversana.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/ObligatieLauki.h"
#include "common/logi/TulkotLogu.h"
#include "common/logi/VirsrakstuKartosana.h"
#include "common/numbering/SakumaNumurs.h"
#include "common/numbering/Transports.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "documents/parcenosana/ParcenosanaFiltrsForm.h"
#include "documents/ramis/DokumentaLogs.h"
#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/TextFit.h"
#include "sesija/Atlikumi.h"
#include "sesija/Cenas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The open window, shared by GetParcenosana, which hands it to ui::getOrCreate, and the
// destructor, which empties it. Were it left set after the window is gone, the next call would
// work with a deleted object.
TParcenosana* pfRegistrs = nullptr;

// Messages go through here with a key and their Latvian text. Some keys are shared between
// methods: BtDeletePRClick uses the BtDeleteClick keys, so changing one of those translations
// changes the message for acts and for lines alike.
QString pfTulkot(const QString& atslega, const QString& teksts) {
    return TranslateLine(QStringLiteral("Parcenosana"), atslega, teksts);
}

// One registry key serves three places: the constructor reads the settings from it, the destructor
// writes them back, and the window geometry is kept under the same subkey. A changed name here
// must be changed in the setGeometryKey call too.
QString pfOrderAtslega() {
    return reg::root() + QStringLiteral("\\ParcenOrder");
}

// The label goes into column c and the field into c + 1, so a call takes two columns: with c = 2
// the label is in column 2 and the field in 3, and the next free one is 4. The object name matters
// beyond styling, because BtSaveClick finds the field to focus by it. Pass etikete when the label
// has to be retitled or hidden later, as IestatitRindasPogas does.
QLineEdit* pfLauks(QWidget* w, QGridLayout* g, int r, int c, const char* vards, const QString& teksts,
                   int zimes = 10, QLabel** etikete = nullptr) {
    auto* e = new QLineEdit(w);
    e->setObjectName(QLatin1String(vards));
    ui::keepTextWhole(e, zimes);
    auto* l = new QLabel(teksts, w);
    g->addWidget(l, r, c);
    g->addWidget(e, r, c + 1);
    if (etikete) *etikete = l;
    return e;
}

// With this mask the dots stay in the text even when no digit is typed, so an empty date field
// does not give an empty string. Read it through pfDatums and not with isEmpty().
QLineEdit* pfDatumaLauks(QWidget* w, QGridLayout* g, int r, int c, const char* vards, const QString& teksts) {
    QLineEdit* e = pfLauks(w, g, r, c, vards, teksts, 10);
    e->setInputMask(QStringLiteral("99.99.9999;_"));
    return e;
}

QDate pfDatums(const QLineEdit* e) {
    return core::parseDate(e->text());
}

// Counterpart of pfDatums. An invalid date, or one up to 31.12.1899, shows as a blank field, while
// 01.01.1900 is the first day that is written out. An act without a promotion period therefore
// shows blanks instead of a meaningless old date.
void pfRaditDatumu(QLineEdit* e, const QDate& d) {
    e->setText(d.isValid() && d.year() > 1899 ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString());
}

// Prices are written with five decimals, and a price of 0 is written out as well, so the field is
// blank only where the caller puts an empty string in it.
QString pfCena(double v) {
    return core::formatFloat(u"#0.00000", v);
}

} // namespace

// The order of the steps matters. Both pages and all menu actions are made first, because the
// button methods look the actions up by name; Dati comes next and is bound to the grids; the
// settings are read before the first query, since it sorts by Kartiba; and the filter window must
// exist by then, because MakeO_PAVADZSQL takes its conditions from Filtrs->Filtrs.
TParcenosana::TParcenosana(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("Parcenosana")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pārcenošanas aktu un akciju registrācija"));
    auto* v = new QVBoxLayout(this);
    m_izvelne = new QMenuBar(this);
    m_izvelne->setObjectName(QStringLiteral("MainMenu1"));
    v->setMenuBar(m_izvelne);
    m_darbibas = std::make_unique<ui::Actions>(this);
    Lappuses = new QTabWidget(this);
    Lappuses->setObjectName(QStringLiteral("Pavadzimes1"));
    v->addWidget(Lappuses, 1);
    // The button is a child of the window and belongs to no page, so it can take the focus
    // whichever page is shown. It is kept out of sight by its zero size rather than by hide(),
    // since a hidden widget cannot receive the focus.
    btControl = new QPushButton(this);
    btControl->setObjectName(QStringLiteral("btControl"));
    btControl->setFixedSize(0, 0); // saves move the focus here first
    veidotGalvu();
    veidotRindas();

    QMenu* op = m_darbibas->menu(m_izvelne, QStringLiteral("Operacijas"), QStringLiteral("Operācijas"));
    m_darbibas->add(op, QStringLiteral("Daudzumsirkasts1"), QStringLiteral("Daudzums ir kastēs"),
                    QKeySequence(Qt::CTRL | Qt::Key_K), [this] { Daudzumsirkasts1Click(); });
    m_darbibas->add(op, QStringLiteral("Atgriezeniskprcenoana2"), QStringLiteral("Atgriezeniskā pārcenošana"),
                    {}, [this] { Atgriezeniskprcenoana2Click(); });
    m_darbibas->add(op, QStringLiteral("Akcijuiekjonumurudzana2"),
                    QStringLiteral("Akciju iekšējo numuru dzēšana"), {},
                    [this] { Akcijuiekjonumurudzana2Click(); });
    m_darbibas->add(op, QStringLiteral("Iezmtoprcenosanasaktuapvienosana1"),
                    QStringLiteral("Apvienot iezīmētos pārcenosanas aktus"), {},
                    [this] { Iezmtoprcenosanasaktuapvienosana1Click(); });
    m_darbibas->add(op, QStringLiteral("Koptvisamnodaukokam1"),
                    QStringLiteral("Kopēt visam nodaļu koka zaram (bez cenas Nr maiņas)"), {},
                    [this] { Koptvisamnodaukokam1Click(); });
    m_darbibas->add(op, QStringLiteral("AkcijuimportsnoXLSXfaila1"),
                    QStringLiteral("Akciju imports no XLSX faila"), {},
                    [this] { AkcijuimportsnoXLSXfaila1Click(); });
    m_darbibas->add(op, QStringLiteral("PrcenoanuimportsnoVirselXLSXfaila1"),
                    QStringLiteral("Pārcenošanu imports no Virsel XLSX faila"), {},
                    [this] { PrcenoanuimportsnoVirselXLSXfaila1Click(); });
    QMenu* atsk = m_darbibas->menu(m_izvelne, QStringLiteral("Atskaites"), QStringLiteral("Atskaites"));
    m_darbibas->add(atsk, QStringLiteral("Prcenoanasaktsakcijasatskaite1"),
                    QStringLiteral("Pārcenošanas akts/akcijas atskaite ar artikula Nr izvēli"), {},
                    [this] { Prcenoanasaktsakcijasatskaite1Click(); });
    m_darbibas->add(atsk, QStringLiteral("Nobdenodefintajmcenm1"),
                    QStringLiteral("Nobīde no definētajām cenām"), {},
                    [this] { Nobdenodefintajmcenm1Click(); });
    // the stock card of the current line's goods in the act's department, up to the act's date
    m_darbibas->add(atsk, QStringLiteral("Preukartia1"), QStringLiteral("Preču kartiņa"), {}, [this] {
        db::DataSet& h = Dati->O_PARCPV;
        db::DataSet& l = Dati->O_PARCPR;
        // The goods come from the line, the department and the date from the act, so both sets
        // need a current row. With either closed or empty the menu entry does nothing.
        if (!h.active() || h.isEmpty() || !l.active() || l.isEmpty()) return;
        AtvertPrecesKartinu(this, Sesija, l.field(u"ISPRECE").asInt(), h.field(u"ISNODALA").asInt(),
                            QDate(1900, 1, 1), h.field(u"DATUMS").asDateTime().date());
    });
    m_darbibas->add(atsk, QStringLiteral("PrcenotszovadearakcijmablonsParcAkcijasqr21"),
                    QStringLiteral("Pārcenotās zovade ar akcijām (šablons ParcAkcijas.qr2)"), {},
                    [this] { DrukatUzlimes(ParcenUzlimjuVeids::ParcAkcijas); });
    m_darbibas->finalize();

    TranslateForm(this);
    // The rights are read here, ahead of the first IestatitGalvasPogas and IestatitRindasPogas
    // calls, which combine them with the editing state to enable the actions. Copying to a branch
    // of departments has a right of its own, apart from editing, adding and deleting.
    VarLabot = IrTiesibas(Sesija, QStringLiteral("14"), 1);
    VarJaunu = IrTiesibas(Sesija, QStringLiteral("14"), 2);
    VarDzest = IrTiesibas(Sesija, QStringLiteral("14"), 3);
    VarKopet = IrTiesibas(Sesija, QStringLiteral("!;"), 1);
    LietotajaNodalas = Sesija.LietotajaNodalas;
    Dati = std::make_unique<TParcenosanaDati>(*Sesija.ZOVADE_DB);
    grdO_PARCPV->bind(Dati->O_PARCPV);
    grdO_PARCPR->bind(Dati->O_PARCPR);
    // The fields follow the list while the header is being viewed. During an edit the scroll must
    // not refill them, or the typed values would be replaced by the stored act. The line list
    // below keeps the same rule with Rinda.
    Dati->O_PARCPV.afterScroll = [this](db::DataSet&) {
        if (Galva == Stavoklis::Skata) raditGalvu();
        IestatitDrukasPogu();
    };
    Dati->O_PARCPR.afterScroll = [this](db::DataSet&) {
        if (Rinda == Stavoklis::Skata) raditRindu();
    };

    reg::RegKey r;
    // The key is opened without being created, and each value is checked before it is read. On a
    // workstation with nothing stored the members keep their initial values, and the key first
    // appears when the destructor writes it.
    if (r.openKey(pfOrderAtslega(), false)) {
        if (r.valueExists(QStringLiteral("Kartiba"))) Kartiba = r.readString(QStringLiteral("Kartiba"));
        if (r.valueExists(QStringLiteral("KartibaO_PARCPR")))
            KartibaO_PARCPR = r.readString(QStringLiteral("KartibaO_PARCPR"));
        if (r.valueExists(QStringLiteral("LastIsNodala")))
            LastIsNodala = r.readInteger(QStringLiteral("LastIsNodala"));
        if (r.valueExists(QStringLiteral("TekPZNr"))) TekPZNr = r.readInteger(QStringLiteral("TekPZNr"));
        // The tick lives in the menu action itself and not in a member, so this must come after
        // veidotRindas has added the action. labotTikaiDaudzumu reads it back from there.
        if (r.valueExists(QStringLiteral("LabotTikaiDaudzumu")))
            Darbiba(QStringLiteral("Labottikaidaudzumu1"))
                ->setChecked(r.readBool(QStringLiteral("LabotTikaiDaudzumu")));
    }
    setGeometryKey(QStringLiteral("\\ParcenOrder")); // its size and place are kept with its settings
    // BtNewClick gives this key to GalvasNodala for a new act. Elsewhere 0 means that no
    // department was picked, so a 0 is replaced by department 1.
    if (LastIsNodala == 0) LastIsNodala = 1;

    Filtrs = new TParcenosanaFiltrs(this, Sesija);
    // The search window gets a plain pointer to Dati, which this window owns. Dati must not be
    // replaced by a new object while Meklet is alive, or the search would work on freed data.
    Meklet = new TParcenosanaMeklet(this, Sesija, Dati.get());
    MakeO_PAVADZSQL(0, false);
    TekAkts = 0;
    Lappuses->setCurrentWidget(Pavadzimes);

    // FormCreate
    IeladetAkcijuVeidus();
    UzstaditFontu(this);
    IekrasotObligatos(Sesija.ObligatoLaukuKrasa, {DATUMS, shNodala, EditNR_PAVADZ, shPrece, DAUDZUMS});
    IestatitGalvasPogas();
    IestatitRindasPogas();
    grdO_PARCPV->setFocus();
}

// The key is created here if it does not exist yet, so closing the window once is enough for the
// sort orders, the last department, the number counter and the quantity-only tick to be kept for
// the next run.
TParcenosana::~TParcenosana() {
    reg::RegKey r;
    if (r.openKey(pfOrderAtslega(), true)) {
        r.writeString(QStringLiteral("Kartiba"), Kartiba);
        r.writeString(QStringLiteral("KartibaO_PARCPR"), KartibaO_PARCPR);
        r.writeInteger(QStringLiteral("LastIsNodala"), LastIsNodala);
        r.writeInteger(QStringLiteral("TekPZNr"), TekPZNr);
        r.writeBool(QStringLiteral("LabotTikaiDaudzumu"), labotTikaiDaudzumu());
    }
    // Dati is destroyed with the members, but the grids, being child widgets, are deleted later by
    // the base class. Taking their models away first keeps them from reaching into data sets that
    // no longer exist.
    grdO_PARCPV->setModel(nullptr);
    grdO_PARCPR->setModel(nullptr);
    if (pfRegistrs == this) pfRegistrs = nullptr;
}

// Actions are found by the name given to m_darbibas->add. The two button methods use the result
// without testing it, so a renamed action must be renamed there in the same change.
QAction* TParcenosana::Darbiba(const QString& name) const {
    return m_darbibas->action(name);
}

// Runs before Dati exists. Nothing here may query the lists; the handlers connected below use Dati
// later, when the user acts.
void TParcenosana::veidotGalvu() {
    Pavadzimes = new QWidget(this);
    Pavadzimes->setObjectName(QStringLiteral("Pavadzimes"));
    Lappuses->addTab(Pavadzimes, QStringLiteral("Pārce&nošanas akti"));
    auto* pv = new QVBoxLayout(Pavadzimes);
    m_galvasRiki = new QToolBar(Pavadzimes);
    pv->addWidget(m_galvasRiki);
    m_darbibas->add(m_galvasRiki, QStringLiteral("BtNew"), QStringLiteral("&Jauns"), {},
                    [this] { BtNewClick(); });
    m_darbibas->add(m_galvasRiki, QStringLiteral("BtEdit"), QStringLiteral("&Labot"), {},
                    [this] { BtEditClick(); });
    m_darbibas->add(m_galvasRiki, QStringLiteral("BtDelete"), QStringLiteral("&Dzēst"), {},
                    [this] { BtDeleteClick(); });
    m_darbibas->add(m_galvasRiki, QStringLiteral("BtSave"), QStringLiteral("&Saglabāt"), {},
                    [this] { BtSaveClick(); });
    m_darbibas->separator(m_galvasRiki);
    m_darbibas->add(m_galvasRiki, QStringLiteral("BtFiltrs"), QStringLiteral("Atlasīt"), {},
                    [this] { BtFiltrsClick(); });
    m_darbibas->add(m_galvasRiki, QStringLiteral("BtMeklet"), QStringLiteral("&Meklēt"), {},
                    [this] { BtMekletClick(); });
    m_darbibas->add(m_galvasRiki, QStringLiteral("BtPrint"), QStringLiteral("Drukāt"), {},
                    [this] { BtPrintClick(); });
    m_darbibas->add(m_galvasRiki, QStringLiteral("BtClose"), QStringLiteral("A&izvērt"), {},
                    [this] { close(); });

    auto* g = new QGridLayout;
    pv->addLayout(g);
    DATUMS = pfDatumaLauks(Pavadzimes, g, 0, 0, "DATUMS", QStringLiteral("Datums"));
    EditNR_PAVADZ = pfLauks(Pavadzimes, g, 0, 2, "EditNR_PAVADZ", QStringLiteral("Numurs"), 15);
    BtNodala = new QPushButton(QStringLiteral("&Nodaļa/Noliktava"), Pavadzimes);
    BtNodala->setObjectName(QStringLiteral("BtNodala"));
    g->addWidget(BtNodala, 1, 0);
    shNodala = new QLineEdit(Pavadzimes);
    shNodala->setObjectName(QStringLiteral("shNodala"));
    shNodala->setReadOnly(true);
    ui::keepTextWhole(shNodala, 20);
    g->addWidget(shNodala, 1, 1, 1, 3);
    PZ_VEIDS =
        new ui::RadioGroup(Pavadzimes, QStringLiteral("PZ_VEIDS"), QStringLiteral("Pārcenošana / Akcija"),
                           {QStringLiteral("Pārcenošana"), QStringLiteral("Akcija")});
    PZ_VEIDS->setColumns(2);
    g->addWidget(PZ_VEIDS, 0, 4, 2, 2);
    AKCIJA_NO = pfDatumaLauks(Pavadzimes, g, 2, 0, "AKCIJA_NO", QStringLiteral("Akcijas periods :"));
    // The end date is built by hand because it has no label: it stands in column 2, right after
    // the start date in column 1, and the two share the label of the period. The purchase price
    // period below is laid out the same way.
    AKCIJA_LIDZ = new QLineEdit(Pavadzimes);
    AKCIJA_LIDZ->setObjectName(QStringLiteral("AKCIJA_LIDZ"));
    AKCIJA_LIDZ->setInputMask(QStringLiteral("99.99.9999;_"));
    ui::keepTextWhole(AKCIJA_LIDZ, 10);
    g->addWidget(AKCIJA_LIDZ, 2, 2);
    AKCIJA_IEPC_NO =
        pfDatumaLauks(Pavadzimes, g, 3, 0, "AKCIJA_IEPC_NO", QStringLiteral("Jaunās iep.cena periods :"));
    AKCIJA_IEPC_LIDZ = new QLineEdit(Pavadzimes);
    AKCIJA_IEPC_LIDZ->setObjectName(QStringLiteral("AKCIJA_IEPC_LIDZ"));
    AKCIJA_IEPC_LIDZ->setInputMask(QStringLiteral("99.99.9999;_"));
    ui::keepTextWhole(AKCIJA_IEPC_LIDZ, 10);
    g->addWidget(AKCIJA_IEPC_LIDZ, 3, 2);
    // a date that is no real day is refused on leaving its field, naming it; Enter moves on
    for (const auto& [e, nosaukums] :
         {std::pair{DATUMS, "Datums"}, std::pair{AKCIJA_NO, "Akcija no"},
          std::pair{AKCIJA_LIDZ, "Akcija līdz"}, std::pair{AKCIJA_IEPC_NO, "Iep.cena no"},
          std::pair{AKCIJA_IEPC_LIDZ, "Iep.cena līdz"}}) {
        ui::setFieldKind(e, ui::FieldKind::Date, QString::fromUtf8(nosaukums));
        ui::enterMovesOn(e);
    }
    ui::enterMovesOn(EditNR_PAVADZ);
    if (Sesija.ZOVADE_DB) ui::limitToColumns(*Sesija.ZOVADE_DB, {{EditNR_PAVADZ, "O_PARCPV.NR_PAVADZ"}});
    AKCNEDOTATL = new QCheckBox(QStringLiteral("Nedot klientu atlaidi"), Pavadzimes);
    AKCNEDOTATL->setObjectName(QStringLiteral("AKCNEDOTATL"));
    g->addWidget(AKCNEDOTATL, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Pārcen./Akcijas veids :"), Pavadzimes), 3, 3);
    AKCIJAS_VEIDS = new QComboBox(Pavadzimes);
    AKCIJAS_VEIDS->setObjectName(QStringLiteral("AKCIJAS_VEIDS"));
    AKCIJAS_VEIDS->setEditable(true);
    AKCIJAS_VEIDS->setMinimumContentsLength(20);
    if (Sesija.ZOVADE_DB)
        ui::limitToColumns(*Sesija.ZOVADE_DB, {{AKCIJAS_VEIDS->lineEdit(), "O_PARCPV.AKCIJAS_VEIDS"}});
    g->addWidget(AKCIJAS_VEIDS, 3, 4, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Komentārs :"), Pavadzimes), 4, 0);
    KOMENTARS = new QPlainTextEdit(Pavadzimes);
    KOMENTARS->setObjectName(QStringLiteral("KOMENTARS"));
    KOMENTARS->setMaximumHeight(60);
    g->addWidget(KOMENTARS, 4, 1, 1, 5);
    grdO_PARCPV = new ui::Grid(Pavadzimes, QStringLiteral("grdO_PARCPV"));
    pv->addWidget(grdO_PARCPV, 1);
    grdO_PARCPV->setMultiMark(true);
    grdO_PARCPV->setColumns(TulkotasKolonnas(QStringLiteral("Parcenosana"), grdO_PARCPV->objectName(),
                                             {{"DATUMS", "Datums", 69},
                                              {"NR_PAVADZ", "Pārcen.akta Nr.", 82},
                                              {"NODALA", {}},
                                              {"AKCIJA_BEIGAS", "Akcijas beigu iekšējais numurs", 82},
                                              {"AKCIJA_SAKUMS", "Akcijas sākuma iekšējais numurs", 70},
                                              {"ISN", "Iekšējais numurs", 64},
                                              {"IEVKODS", "Lietotājs", 45},
                                              {"SHAKCIJANO", "Akcija no", 70},
                                              {"SHAKCIJALIDZ", "Akcija līdz", 74},
                                              {"SHIEPCENANO", "Iep.cena no", 60},
                                              {"SHIEPCENALIDZ", "Iep.cena līdz", 64}}));
    grdO_PARCPV->setWrapTitles(true);
    // A click on a title turns the present order into the next one and queries the list again. The
    // order is held as text in Kartiba, which also goes to the registry, so the list opens sorted
    // as it was left.
    IestatitVirsrakstuKartosanu(*grdO_PARCPV, {QStringLiteral("DATUMS"), QStringLiteral("ISN")},
                                [this](const QString& f) {
                                    Kartiba = NakamaParcenKartiba(f, Kartiba);
                                    MakeO_PAVADZSQL(0, false);
                                });
    // Going into the list while the header is being edited abandons the edit without asking.
    // BtSaveClick therefore sets Galva back to Skata before it gives the grid the focus.
    grdO_PARCPV->entered = [this] {
        atceltGalvu();
        IestatitGalvasPogas();
    };
    connect(BtNodala, &QPushButton::clicked, this, [this] { BtNodalaClick(); });
    connect(EditNR_PAVADZ, &QLineEdit::editingFinished, this, [this] { EditNR_PAVADZExit(); });
    PZ_VEIDS->clicked = [this](int) { PZ_VEIDSChange(); };
    // Connected after the first tab has been added: QTabWidget reports a change of page when it
    // gets its first tab, and at that moment the actions and Dati used by the handler do not exist
    // yet. Changing the page drops an unsaved header or line. The second page then goes through
    // ZovadeShow, while the first gets its plain window title back.
    connect(Lappuses, &QTabWidget::currentChanged, this, [this](int) {
        atceltGalvu();
        atceltRindu();
        if (Lappuses->currentWidget() == Pavadzimes) {
            if (!BazesVirsraksts.isEmpty()) setWindowTitle(BazesVirsraksts);
        } else {
            ZovadeShow();
        }
        IestatitGalvasPogas();
        IestatitRindasPogas();
    });
}

// Like veidotGalvu, it runs before Dati is made. It also places the printing commands, all of
// which go to DrukatUzlimes with a different kind of label.
void TParcenosana::veidotRindas() {
    Zovade = new QWidget(this);
    Zovade->setObjectName(QStringLiteral("Zovade"));
    Lappuses->addTab(Zovade, QStringLiteral("&Pārcenotās zovade"));
    auto* zv = new QVBoxLayout(Zovade);
    m_rinduRiki = new QToolBar(Zovade);
    zv->addWidget(m_rinduRiki);
    m_darbibas->add(m_rinduRiki, QStringLiteral("BtNewPR"), QStringLiteral("J&auns"), {},
                    [this] { BtNewPRClick(); });
    m_darbibas->add(m_rinduRiki, QStringLiteral("BtEditPR"), QStringLiteral("La&bot"), {},
                    [this] { BtEditPRClick(); });
    m_darbibas->add(m_rinduRiki, QStringLiteral("BtDeletePR"), QStringLiteral("D&zēst"), {},
                    [this] { BtDeletePRClick(); });
    m_darbibas->add(m_rinduRiki, QStringLiteral("BtSavePR"), QStringLiteral("&Saglabāt"), {},
                    [this] { BtSavePRClick(); });
    m_darbibas->separator(m_rinduRiki);
    m_darbibas->add(m_rinduRiki, QStringLiteral("btPrintBrivPlZime"), QStringLiteral("Brīv.Pl.zīmes"), {},
                    [this] { DrukatUzlimes(ParcenUzlimjuVeids::Brivas); });
    m_darbibas->add(m_rinduRiki, QStringLiteral("btAkcijasPlakats"), QStringLiteral("Akcijas plak."), {},
                    [this] { DrukatUzlimes(ParcenUzlimjuVeids::Plakats); });
    m_darbibas->add(m_rinduRiki, QStringLiteral("btPrintPlZime"), QStringLiteral("Plauktu zīmes"), {},
                    [this] { DrukatUzlimes(ParcenUzlimjuVeids::PlauktuZimes); });
    auto* g = new QGridLayout;
    zv->addLayout(g);
    EdArtikuls = pfLauks(Zovade, g, 0, 0, "EdArtikuls", QStringLiteral("Artikuls :"), 15);
    PrIzvele = new QPushButton(QStringLiteral("P&reces nosaukums"), Zovade);
    PrIzvele->setObjectName(QStringLiteral("PrIzvele"));
    g->addWidget(PrIzvele, 0, 2);
    shPrece = new QLineEdit(Zovade);
    shPrece->setObjectName(QStringLiteral("shPrece"));
    shPrece->setReadOnly(true);
    ui::keepTextWhole(shPrece, 30);
    g->addWidget(shPrece, 0, 3, 1, 3);
    DAUDZUMS = pfLauks(Zovade, g, 1, 0, "DAUDZUMS", QStringLiteral("Daudzums :"));
    g->addWidget(new QLabel(QStringLiteral("Cenas Nr :"), Zovade), 1, 2);
    KADA_CENA = new QComboBox(Zovade);
    KADA_CENA->setObjectName(QStringLiteral("KADA_CENA"));
    KADA_CENA->setEditable(true);
    // The list offers price numbers 1 to 15, but the box is editable and another number can be
    // typed. Its text is turned into a number where it is used, and a text that is no number
    // counts as 0 there.
    for (int i = 1; i <= 15; ++i)
        KADA_CENA->addItem(QString::number(i));
    g->addWidget(KADA_CENA, 1, 3);
    shAtlikumsKop = pfLauks(Zovade, g, 1, 4, "shAtlikumsKop", QStringLiteral("Tekošais atlikums :"));
    shAtlikumsKop->setReadOnly(true);
    CENA_NO = pfLauks(Zovade, g, 2, 0, "CENA_NO", QStringLiteral("Vecā pārdošanas cena ar PVN"));
    CENA_UZ =
        pfLauks(Zovade, g, 2, 2, "CENA_UZ", QStringLiteral("Jaunā pārdošanas cena ar PVN"), 10, &lbCENA_UZ);
    lbCENA_UZ->setObjectName(QStringLiteral("lbCENA_UZ"));
    NocenProcents =
        pfLauks(Zovade, g, 2, 4, "NocenProcents", QStringLiteral("Nocenošanas %"), 6, &lbNocenProcents);
    lbNocenProcents->setObjectName(QStringLiteral("lbNocenProcents"));
    NEWIEPCENA = pfLauks(Zovade, g, 3, 0, "NEWIEPCENA", QStringLiteral("Jaunā iep.cena bez PVN"));
    NEWIEPCENA_NO = pfLauks(Zovade, g, 3, 2, "NEWIEPCENA_NO", QStringLiteral("Vecā iep.cena bez PVN"));
    grdO_PARCPR = new ui::Grid(Zovade, QStringLiteral("grdO_PARCPR"));
    zv->addWidget(grdO_PARCPR, 1);
    grdO_PARCPR->setMultiMark(true);
    grdO_PARCPR->setColumns(TulkotasKolonnas(QStringLiteral("Parcenosana"), grdO_PARCPR->objectName(),
                                             {{"ARTIKULS", "ARTIKULS"},
                                              {"PRECE", "Zovade nosaukums", 358},
                                              {"DAUDZUMS", "Daudzums", 64},
                                              {"CENA_NO", "Cena NO", 64},
                                              {"CENA_UZ", "Cena UZ", 64},
                                              {"STARPIBA", "Starpība", 64},
                                              {"ARTIKULS2", "2. artikuls", 64},
                                              {"ARTIKULS7", "7. Artikuls", 64},
                                              {"ISN", "Iekšējais numurs", 64},
                                              {"PR_GRUPA", "Preču grupa", 226}}));
    grdO_PARCPR->setWrapTitles(true);
    // the pop-up menu of the lines
    grdO_PARCPR->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Toggling the tick calls IestatitRindasPogas at once, so the fields of a line already being
    // edited are locked or opened without starting the edit again.
    QAction* tikaiDaudzums =
        m_darbibas->add(grdO_PARCPR, QStringLiteral("Labottikaidaudzumu1"),
                        QStringLiteral("Labot tikai daudzumu"), {}, [this] { IestatitRindasPogas(); });
    tikaiDaudzums->setCheckable(true);
    m_darbibas->add(grdO_PARCPR, QStringLiteral("Prcenotaratlasi1"), QStringLiteral("Pārcenot ar atlasi"), {},
                    [this] { Prcenotaratlasi1Click(); });
    m_darbibas->add(grdO_PARCPR, QStringLiteral("Uzlmesarpavadzmuzrdtoskaitu1"),
                    QStringLiteral("Uzlīmes ar pavadzīmē uzrādīto skaitu"), {},
                    [this] { DrukatUzlimes(ParcenUzlimjuVeids::Etiketes); });
    // the marked lines' goods with their quantities into the goods memory list, for the act's department
    m_darbibas->add(grdO_PARCPR, QStringLiteral("Iezmtszovadeieliktatmietietmplauktuzmm1"),
                    QStringLiteral("Iezīmētās zovade ielikt atmiņā - etiķetēm/plauktu zīmēm"), {},
                    [this] { ramis::IezimetasAtmina(this, Dati->O_PARCPV, grdO_PARCPR); });
    m_darbibas->add(grdO_PARCPR, QStringLiteral("Ieliktprcenoszovadeatmi1"),
                    QStringLiteral("Visas zovade Ielikt zovade atmiņā (pārcenošanai)"), {},
                    [this] { Ieliktprcenoszovadeatmi1Click(); });
    m_darbibas->add(grdO_PARCPR, QStringLiteral("Iezmtszovadeieliktatmiprcenoanai1"),
                    QStringLiteral("Iezīmētās zovade ielikt atmiņā (pārcenošanai)"), {},
                    [this] { Iezmtszovadeieliktatmiprcenoanai1Click(); });
    m_darbibas->add(grdO_PARCPR, QStringLiteral("Prcenotnoatmiieliktmprecm1"),
                    QStringLiteral("Pārcenot no atmiņā ieliktām precēm"), {},
                    [this] { Prcenotnoatmiieliktmprecm1Click(); });
    m_darbibas->add(grdO_PARCPR, QStringLiteral("Prvietotatmiieliktsuztekooakcijasprcenoanasaktu1"),
                    QStringLiteral("Pārvietot atmiņā ieliktās uz tekošo akcijas aktu(bez pārcenošanas)"), {},
                    [this] { Prvietotatmiieliktsuztekooakcijasprcenoanasaktu1Click(); });
    grdO_PARCPR->titleClicked = [this](const QString& f) {
        KartibaO_PARCPR = NakamaParcenKartiba(f, KartibaO_PARCPR);
        MakeO_PARCPRSQL();
    };
    // Lines whose goods satisfy PedejaisParcenosanasAkts for the act's department and date are
    // drawn in the colour from the session; an empty result leaves the grid's usual colour. The
    // goods are read from the row being painted through ds.value, since the current row is usually
    // a different one. The check runs during painting, so anything slow added here will be felt
    // when scrolling.
    grdO_PARCPR->textColour = [this](const db::DataSet& ds, int row,
                                     const QString&) -> std::optional<QColor> {
        if (!Sesija.PARCENCOLOR1FLAG || !Dati->O_PARCPV.active() || Dati->O_PARCPV.isEmpty())
            return std::nullopt;
        if (!PedejaisParcenosanasAkts(Sesija, ds.value(row, u"ISPRECE").toInt(),
                                      Dati->O_PARCPV.field(u"ISNODALA").asInt(),
                                      Dati->O_PARCPV.field(u"DATUMS").asDate()))
            return std::nullopt;
        return core::colorFromBgr(Sesija.PARCENCOLOR1);
    };
    grdO_PARCPR->entered = [this] {
        atceltRindu();
        IestatitRindasPogas();
    };
    // editingFinished comes when the field is left with Tab or the mouse as well as on Enter, so
    // the article is looked up whichever way the user moves on. The returnPressed handlers just
    // choose the next field: article, then quantity, then new price.
    connect(EdArtikuls, &QLineEdit::editingFinished, this, [this] { EdArtikulsExit(); });
    connect(EdArtikuls, &QLineEdit::returnPressed, this, [this] { DAUDZUMS->setFocus(); });
    connect(DAUDZUMS, &QLineEdit::returnPressed, this, [this] { CENA_UZ->setFocus(); });
    connect(DAUDZUMS, &QLineEdit::editingFinished, this, [this] { DAUDZUMSExit(); });
    // the Enter that found the article or took the quantity is done with there, as in a sales line:
    // it never goes on to press the goods button
    ui::enterMovesOn(EdArtikuls);
    ui::enterMovesOn(DAUDZUMS);
    connect(PrIzvele, &QPushButton::clicked, this, [this] { PrIzveleClick(); });
    // The signal comes on every change of the text, including one made by the program. Typing 12
    // looks up price 1 and then price 12, and the last one stays in CENA_NO. Code that fills the
    // box blocks the signal for this reason.
    connect(KADA_CENA, &QComboBox::currentTextChanged, this, [this](const QString&) { KADA_CENAExit(); });
    connect(NocenProcents, &QLineEdit::editingFinished, this, [this] { NocenProcentsExit(); });
}

// The base title is taken once, on the first activation, when the constructor has already
// translated the form. ZovadeShow later adds the act to the title; taking the title again then
// would pile one act's text on another's.
void TParcenosana::activated() {
    if (!Dati->O_PARCPV.active()) MakeO_PAVADZSQL(0, false);
    if (Galva == Stavoklis::Skata) raditGalvu();
    if (Lappuses->currentWidget() == Zovade && !Dati->O_PARCPR.active()) MakeO_PARCPRSQL();
    if (BazesVirsraksts.isEmpty()) BazesVirsraksts = windowTitle();
}

bool TParcenosana::labotTikaiDaudzumu() const {
    QAction* a = Darbiba(QStringLiteral("Labottikaidaudzumu1"));
    return a && a->isChecked();
}

// An empty field counts as 0, while text that is no number throws core::Error with the text in it.
// With ' 12 ' the result is 12, with '' it is 0, and with '12x' the error is thrown. Callers catch
// it, show the message and leave the line in editing.
double TParcenosana::skaitlis(QLineEdit* e) const {
    const auto v = core::parseNumber(e->text().trimmed());
    if (!v && !e->text().trimmed().isEmpty())
        throw core::Error(QStringLiteral("'%1' nav derīgs skaitlis").arg(e->text().trimmed()));
    return v.value_or(0);
}

// An unsaved header edit is given up first, since the row it belongs to may be gone from the new
// list. The value isn names the act the caller wants to stand on, and 0 asks for none in
// particular. When the query fails, its text is shown and the rest is skipped.
void TParcenosana::MakeO_PAVADZSQL(int isn, bool parlikt) {
    atceltGalvu();
    IestatitGalvasPogas();
    QString kluda;
    if (!Dati->MakeO_PAVADZSQL(
            Filtrs->Filtrs, LietotajaNodalas, Kartiba, isn, parlikt,
            [](const QString& t) { ui::msg().show(t); }, &kluda)) {
        ui::msg().show(TranslateLine(QStringLiteral("TParcenosana"), QStringLiteral("MakeO_PAVADZSQL_M1"),
                                     QStringLiteral("Neizdevās atvērt pārcenošanu sarakstu !!!\n")) +
                           kluda,
                       {}, ui::Icon::Error);
        return;
    }
    // Kartiba is a field name, optionally followed by a direction. 'DATUMS DESCENDING' splits into
    // two words and puts a descending mark on DATUMS; 'NR_PAVADZ' alone has no second word, so
    // value(1) is empty and the mark is ascending. The department is sorted by N_DEPART.GNOS but
    // shown in the column NODALA, hence the extra comparison.
    const QStringList lauki = Kartiba.simplified().split(QLatin1Char(' '));
    for (const QString& l : {QStringLiteral("DATUMS"), QStringLiteral("NR_PAVADZ"), QStringLiteral("NODALA")})
        if (!Kartiba.isEmpty() && (lauki.value(0) == l || (l == QLatin1String("NODALA") &&
                                                           lauki.value(0) == QLatin1String("N_DEPART.GNOS"))))
            grdO_PARCPV->showSortMark(l, lauki.value(1) != QLatin1String("DESCENDING"));
    if (Galva == Stavoklis::Skata) raditGalvu();
    IestatitGalvasPogas();
}

void TParcenosana::MakeO_PARCPRSQL() {
    Dati->MakeO_PARCPRSQL(TekAkts, KartibaO_PARCPR);
    if (Rinda == Stavoklis::Skata) raditRindu();
}

void TParcenosana::ZovadeShow() {
    TekAkts = Dati->TekosaisAkts();
    if (TekAkts != 0) {
        const ParcenGalva g = LasitGalvu(Dati->conn(), TekAkts);
        setWindowTitle(BazesVirsraksts + QStringLiteral(" \\ ") +
                       g.DATUMS.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
                       g.NR_PAVADZ.trimmed() + QLatin1Char('-') + Dati->O_PARCPV.field(u"NODALA").asString());
    }
    grdO_PARCPR->setFocus();
    MakeO_PARCPRSQL();
    IestatitRindasPogas();
}

// The list supplies the key and the department's name; the other values are read from the database
// by that key, so they are the stored ones. Without a current act a default ParcenGalva blanks the
// fields and neither kind is selected. GalvasNodala is set along with the name, because saving
// uses the key.
void TParcenosana::raditGalvu() {
    db::DataSet& ds = Dati->O_PARCPV;
    const bool ir = ds.active() && !ds.isEmpty();
    const ParcenGalva g = ir ? LasitGalvu(Dati->conn(), ds.field(u"ISN").asInt()) : ParcenGalva();
    pfRaditDatumu(DATUMS, g.DATUMS);
    EditNR_PAVADZ->setText(g.NR_PAVADZ);
    shNodala->setText(ir ? ds.field(u"NODALA").asString() : QString());
    GalvasNodala = g.ISNODALA;
    KOMENTARS->setPlainText(g.KOMENTARS);
    PZ_VEIDS->setItemIndex(ir ? (g.PZ_VEIDS == 1 ? 1 : 0) : -1);
    pfRaditDatumu(AKCIJA_NO, g.AKCIJA_NO);
    pfRaditDatumu(AKCIJA_LIDZ, g.AKCIJA_LIDZ);
    pfRaditDatumu(AKCIJA_IEPC_NO, g.AKCIJA_IEPC_NO);
    pfRaditDatumu(AKCIJA_IEPC_LIDZ, g.AKCIJA_IEPC_LIDZ);
    AKCNEDOTATL->setChecked(g.AKCNEDOTATL);
    AKCIJAS_VEIDS->setEditText(g.AKCIJAS_VEIDS);
    PZ_VEIDSChange();
}

// Refills the line fields from the stored line, or blanks them when the act has none. RindasPrece
// and RindasNodoklis are set too: they have no field of their own, yet BtSavePRClick stores them,
// so an edited line whose goods are not changed keeps its goods and tax.
void TParcenosana::raditRindu() {
    db::DataSet& ds = Dati->O_PARCPR;
    const bool ir = ds.active() && !ds.isEmpty();
    const ParcenRinda r = ir ? LasitRindu(Dati->conn(), ds.field(u"ISN").asInt()) : ParcenRinda();
    EdArtikuls->setText(ir ? ds.field(u"ARTIKULS").asString() : QString());
    shPrece->setText(ir ? ds.field(u"PRECE").asString() : QString());
    RindasPrece = r.ISPRECE;
    RindasNodoklis = r.NODOKLIS;
    DAUDZUMS->setText(ir ? core::shortestText(r.DAUDZUMS) : QString());
    {
        // Blocked so that showing a stored line does not set off the price lookup of
        // KADA_CENAExit; CENA_NO must show the old price kept with the line.
        const QSignalBlocker b(KADA_CENA);
        KADA_CENA->setEditText(ir ? QString::number(r.KADA_CENA) : QString());
    }
    CENA_NO->setText(ir ? pfCena(r.CENA_NO) : QString());
    CENA_UZ->setText(ir ? pfCena(r.CENA_UZ) : QString());
    NEWIEPCENA->setText(ir ? pfCena(r.NEWIEPCENA) : QString());
    NEWIEPCENA_NO->setText(ir ? pfCena(r.NEWIEPCENA_NO) : QString());
}

void TParcenosana::atceltGalvu() {
    if (Galva == Stavoklis::Skata) return;
    // The state is changed before the fields are refilled, because raditGalvu ends in
    // PZ_VEIDSChange, which looks at Galva to lock the period fields.
    Galva = Stavoklis::Skata;
    raditGalvu();
}

void TParcenosana::atceltRindu() {
    if (Rinda == Stavoklis::Skata) return;
    Rinda = Stavoklis::Skata;
    raditRindu();
}

// Needs to be called after every change of Galva or of the current act. While a header is being
// edited, saving is the one command of this group that is open; otherwise each command needs its
// right, and those that work on an act need a current one as well. Dati is tested because the
// method copes with being called before the data exists.
void TParcenosana::IestatitGalvasPogas() {
    const bool labo = Galva != Stavoklis::Skata;
    const bool irAkts = Dati && Dati->TekosaisAkts() != 0;
    Darbiba(QStringLiteral("BtNew"))->setEnabled(!labo && VarJaunu);
    Darbiba(QStringLiteral("BtEdit"))->setEnabled(!labo && VarLabot && irAkts);
    Darbiba(QStringLiteral("BtDelete"))->setEnabled(!labo && VarDzest && irAkts);
    Darbiba(QStringLiteral("BtSave"))->setEnabled(labo);
    IestatitDrukasPogu();
    Darbiba(QStringLiteral("Atgriezeniskprcenoana2"))->setEnabled(!labo && VarJaunu && irAkts);
    Darbiba(QStringLiteral("Akcijuiekjonumurudzana2"))->setEnabled(!labo && VarLabot && irAkts);
    Darbiba(QStringLiteral("Iezmtoprcenosanasaktuapvienosana1"))->setEnabled(!labo && VarLabot && irAkts);
    Darbiba(QStringLiteral("Koptvisamnodaukokam1"))->setEnabled(!labo && VarKopet && irAkts);
    Darbiba(QStringLiteral("AkcijuimportsnoXLSXfaila1"))->setEnabled(!labo && VarJaunu);
    Darbiba(QStringLiteral("PrcenoanuimportsnoVirselXLSXfaila1"))->setEnabled(!labo && VarJaunu);
    for (QWidget* w :
         {static_cast<QWidget*>(DATUMS), static_cast<QWidget*>(EditNR_PAVADZ),
          static_cast<QWidget*>(BtNodala), static_cast<QWidget*>(KOMENTARS), static_cast<QWidget*>(PZ_VEIDS),
          static_cast<QWidget*>(AKCNEDOTATL), static_cast<QWidget*>(AKCIJAS_VEIDS)})
        w->setEnabled(labo);
    PZ_VEIDSChange();
}

// The counterpart of IestatitGalvasPogas for the lines, to be called after Rinda, TekAkts or the
// line list changes. Adding needs just an act; editing, deleting and printing need a line too.
void TParcenosana::IestatitRindasPogas() {
    const bool labo = Rinda != Stavoklis::Skata;
    const bool irAkts = TekAkts != 0;
    const bool irRinda = Dati && Dati->O_PARCPR.active() && !Dati->O_PARCPR.isEmpty();
    Darbiba(QStringLiteral("BtNewPR"))->setEnabled(!labo && VarJaunu && irAkts);
    Darbiba(QStringLiteral("BtEditPR"))->setEnabled(!labo && VarLabot && irRinda);
    Darbiba(QStringLiteral("BtDeletePR"))->setEnabled(!labo && VarDzest && irRinda);
    Darbiba(QStringLiteral("BtSavePR"))->setEnabled(labo);
    Darbiba(QStringLiteral("Prcenotaratlasi1"))->setEnabled(!labo && VarJaunu && irAkts);
    for (const char* n :
         {"btPrintBrivPlZime", "btAkcijasPlakats", "btPrintPlZime", "Uzlmesarpavadzmuzrdtoskaitu1"})
        Darbiba(QString::fromLatin1(n))->setEnabled(!labo && irRinda);
    for (const char* n : {"Ieliktprcenoszovadeatmi1", "Iezmtszovadeieliktatmiprcenoanai1"})
        Darbiba(QString::fromLatin1(n))->setEnabled(!labo && irRinda);
    Darbiba(QStringLiteral("Prcenotnoatmiieliktmprecm1"))->setEnabled(!labo && VarJaunu && irAkts);
    Darbiba(QStringLiteral("Prvietotatmiieliktsuztekooakcijasprcenoanasaktu1"))
        ->setEnabled(!labo && VarLabot && irAkts);
    Darbiba(QStringLiteral("Daudzumsirkasts1"))->setEnabled(labo);
    // The quantity-only tick applies to editing an existing line. A new line ignores it, since
    // goods and price must be entered there. With the tick on, an edit leaves the quantity and the
    // two purchase prices open and locks the goods, the price number and the sales prices.
    const bool tikaiDaudzums = labo && Rinda == Stavoklis::Labo && labotTikaiDaudzumu();
    const bool cenas = labo && !tikaiDaudzums;
    for (QWidget* w : {static_cast<QWidget*>(PrIzvele), static_cast<QWidget*>(EdArtikuls),
                       static_cast<QWidget*>(NocenProcents), static_cast<QWidget*>(KADA_CENA),
                       static_cast<QWidget*>(CENA_UZ), static_cast<QWidget*>(CENA_NO)})
        w->setEnabled(cenas);
    for (QWidget* w : {static_cast<QWidget*>(DAUDZUMS), static_cast<QWidget*>(NEWIEPCENA),
                       static_cast<QWidget*>(NEWIEPCENA_NO)})
        w->setEnabled(labo);
    // The kind is read from the stored act TekAkts. For a promotion the new price is labelled as
    // the promotion price and the markdown percentage is hidden; for a plain repricing the
    // percentage shows while the prices can be edited.
    const bool akcija = Dati && Dati->O_PARCPV.active() && !Dati->O_PARCPV.isEmpty() && TekAkts != 0 &&
                        LasitGalvu(Dati->conn(), TekAkts).PZ_VEIDS != 0;
    const bool procents = cenas && !akcija;
    NocenProcents->setVisible(procents);
    lbNocenProcents->setVisible(procents);
    lbCENA_UZ->setText(akcija ? QStringLiteral("Akcijas cena ar PVN")
                              : QStringLiteral("Jaunā pārdošanas cena ar PVN"));
    // The stock shown belongs to goods that IeladetPreci has loaded, so it is wiped at each change
    // of state. Calling this method after IeladetPreci would remove the figure just shown.
    shAtlikumsKop->clear();
}

// Emptying the box also empties its edit line, so the text is put aside and set back afterwards.
// Without this, refreshing the list in BtEditClick would lose the kind of the act being edited.
void TParcenosana::IeladetAkcijuVeidus() {
    const QString bija = AKCIJAS_VEIDS->currentText();
    AKCIJAS_VEIDS->clear();
    AKCIJAS_VEIDS->addItems(AkcijuVeidi(Dati->conn()));
    AKCIJAS_VEIDS->setEditText(bija);
}

// The four period fields are open while a header is edited as a promotion and locked for index 0,
// a plain repricing. Locking does not clear them, so switching the kind back and forth keeps the
// dates typed.
void TParcenosana::PZ_VEIDSChange() {
    const bool periodi = Galva != Stavoklis::Skata && PZ_VEIDS->itemIndex() != 0;
    for (QLineEdit* e : {AKCIJA_NO, AKCIJA_LIDZ, AKCIJA_IEPC_NO, AKCIJA_IEPC_LIDZ})
        e->setEnabled(periodi);
}

void TParcenosana::BtNewClick() {
    // The page is changed before the state is set: the handler of the page change calls
    // atceltGalvu, which would otherwise cancel the new act that is just being started.
    Lappuses->setCurrentWidget(Pavadzimes);
    Galva = Stavoklis::Jauns;
    shNodala->clear();
    const QDate sodien = core::today();
    for (QLineEdit* e : {DATUMS, AKCIJA_NO, AKCIJA_LIDZ, AKCIJA_IEPC_NO, AKCIJA_IEPC_LIDZ})
        pfRaditDatumu(e, sodien);
    GalvasNodala = LastIsNodala;
    // a workstation that never numbered an act goes on after the register's greatest number
    TekPZNr = RegistraSakumaNumurs(Dati->conn(), NumuretaTabula::Parcenosana, TekPZNr, {}).Skaititajs;
    EditNR_PAVADZ->setText(RegistraNumurs(Dati->conn(), NumuretaTabula::Parcenosana, TekPZNr, {}));
    // The counter moves on when the number is offered and not when the act is saved. If the number
    // is made from 17, the counter is 18 already while the act is still being typed.
    ++TekPZNr;
    PZ_VEIDS->setItemIndex(0);
    KOMENTARS->clear();
    AKCNEDOTATL->setChecked(false);
    AKCIJAS_VEIDS->setEditText(QString());
    IestatitGalvasPogas();
    DATUMS->setFocus();
    IeladetAkcijuVeidus();
}

void TParcenosana::BtEditClick() {
    const int akts = Dati->TekosaisAkts();
    if (akts == 0) return;
    // The day is checked on the date the act has in the list, before any field opens. An act on a
    // blocked day stays in view mode and its fields stay locked.
    if (!DienaNavBloketa(Sesija, Dati->O_PARCPV.field(u"DATUMS").asDate())) {
        ui::msg().show(pfTulkot(QStringLiteral("BtEditClick"),
                                QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!")));
        return;
    }
    if (Dati->O_PARCPV.field(u"PZ_VEIDS").asInt() == 1) IeladetAkcijuVeidus();
    Galva = Stavoklis::Labo;
    IestatitGalvasPogas();
    DATUMS->setFocus();
}

// The key goes into GalvasNodala and the name into shNodala, and the two must change together:
// saving uses the key, while the user sees the name. A result of 0 means nothing was picked and
// leaves both as they were. A department flagged 'T' in FLAG_3D is a 3D place and is refused.
void TParcenosana::BtNodalaClick() {
    if (Galva == Stavoklis::Skata) return;
    const int k = PickKey(Window("NodalasSar"), this, GalvasNodala);
    if (k == 0) return;
    if (GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("FLAG_3D")) ==
        QLatin1String("T")) {
        ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("BtNodalaClick1"),
                                     QStringLiteral("Lūdzu izvēlaties nodaļu, nevis 3D vietu !!!")));
        return;
    }
    GalvasNodala = k;
    shNodala->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
}

// A number typed by hand restarts the counter after it: '17' makes the next one 18. 'A-17' is no
// whole number and leaves the counter alone, and so does '17 ' with a space at the end, although
// its digits could be read.
void TParcenosana::EditNR_PAVADZExit() {
    bool ok = false;
    const int n = EditNR_PAVADZ->text().trimmed().toInt(&ok);
    if (ok && !EditNR_PAVADZ->text().endsWith(QLatin1Char(' '))) TekPZNr = n + 1;
}

bool TParcenosana::BtSaveClick() {
    if (Galva == Stavoklis::Skata) return false;
    // A menu or toolbar command can arrive while a field still has the focus. Moving the focus
    // away ends the editing, so EditNR_PAVADZExit has run before the values are collected.
    btControl->setFocus();
    ParcenGalva g;
    g.ISN = Galva == Stavoklis::Jauns ? 0 : Dati->TekosaisAkts();
    g.DATUMS = pfDatums(DATUMS);
    g.NR_PAVADZ = EditNR_PAVADZ->text();
    g.ISNODALA = GalvasNodala;
    g.KOMENTARS = KOMENTARS->toPlainText();
    g.PZ_VEIDS = PZ_VEIDS->itemIndex() == 1 ? 1 : 0;
    g.AKCIJA_NO = pfDatums(AKCIJA_NO);
    g.AKCIJA_LIDZ = pfDatums(AKCIJA_LIDZ);
    g.AKCIJA_IEPC_NO = pfDatums(AKCIJA_IEPC_NO);
    g.AKCIJA_IEPC_LIDZ = pfDatums(AKCIJA_IEPC_LIDZ);
    g.AKCNEDOTATL = AKCNEDOTATL->isChecked();
    g.AKCIJAS_VEIDS = AKCIJAS_VEIDS->currentText();
    // The check returns a message and, when one field is to blame, its object name, which
    // findChild turns into the widget to focus. The header stays in editing, so nothing typed is
    // lost and the user can correct it and save again.
    if (const auto k = ParbauditGalvu(Dati->conn(), g, LietotajaNodalas)) {
        ui::msg().show(k->zina);
        if (!k->fokuss.isEmpty())
            if (QWidget* w = findChild<QWidget*>(k->fokuss)) w->setFocus();
        return false;
    }
    // Noted before saving, while a key of 0 still marks a new act; afterwards g.ISN is used as the
    // key of the act to stand on in the list.
    const bool jauns = g.ISN == 0;
    SaglabatGalvu(Dati->conn(), g, Sesija.LietotajaDati());
    LastIsNodala = g.ISNODALA;
    // The edit is closed before the list is queried, so atceltGalvu at the start of
    // MakeO_PAVADZSQL finds nothing to abandon and scrolling fills the fields again.
    Galva = Stavoklis::Skata;
    MakeO_PAVADZSQL(g.ISN, true);
    IestatitGalvasPogas();
    IeladetAkcijuVeidus();
    if (jauns) {
        // Showing the page runs ZovadeShow straight away through the page change signal, and that
        // sets TekAkts to the new act. BtNewPRClick depends on it and returns without doing
        // anything while TekAkts is 0.
        Lappuses->setCurrentWidget(Zovade);
        BtNewPRClick();
    } else {
        grdO_PARCPV->setFocus();
    }
    return true;
}

// Three conditions come before the deletion: a current act, a date that is not blocked and a Yes
// from the user, where No is the default answer. If DzestAktu throws, a general message is shown,
// and the list is queried again in either case so that it matches the database.
void TParcenosana::BtDeleteClick() {
    const int akts = Dati->TekosaisAkts();
    if (akts == 0) {
        ui::msg().show(pfTulkot(QStringLiteral("BtDeleteClick1"), QStringLiteral("Nav datu, ko dzēst !!!")));
        return;
    }
    if (!DienaNavBloketa(Sesija, Dati->O_PARCPV.field(u"DATUMS").asDate())) {
        ui::msg().show(pfTulkot(QStringLiteral("BtDeleteClick12"),
                                QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!")));
        return;
    }
    if (ui::msg().ask(pfTulkot(QStringLiteral("BtDeleteClick4"),
                               QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")),
                      {}, ui::Yes | ui::No, ui::No) != ui::Yes) {
        IestatitGalvasPogas();
        return;
    }
    try {
        DzestAktu(Dati->conn(), Sesija.LietotajaDati(), akts);
    } catch (const core::Error&) {
        ui::msg().show(
            pfTulkot(QStringLiteral("BtDeleteClick3"), QStringLiteral("Dzēšana netiks izdarīta !!!")));
    }
    MakeO_PAVADZSQL(0, false);
    IestatitGalvasPogas();
}

// The list is queried again however the filter window was closed. The current act is passed on as
// the one to stand on, so the user keeps the place if the act still meets the filter.
void TParcenosana::BtFiltrsClick() {
    Filtrs->showModal(this);
    MakeO_PAVADZSQL(Dati->TekosaisAkts(), false);
}

void TParcenosana::BtMekletClick() {
    if (!Dati->O_PARCPV.active()) MakeO_PAVADZSQL(0, false);
    Meklet->showModal(this);
    grdO_PARCPV->setFocus();
}

// Starts a line with the values a user would most likely keep: quantity 1 for a promotion and
// blank for a plain repricing, zero prices, and the price number set for the department. The
// package code of the previous line must be cleared, or DAUDZUMSExit would convert the new
// quantity by it.
void TParcenosana::BtNewPRClick() {
    if (TekAkts == 0) return;
    EdArtikuls->clear();
    IepakojumaKods.clear();
    NocenProcents->setText(QStringLiteral("0"));
    Rinda = Stavoklis::Jauns;
    RindasPrece = 0;
    RindasNodoklis = 0;
    const ParcenGalva g = LasitGalvu(Dati->conn(), TekAkts);
    DAUDZUMS->setText(g.PZ_VEIDS == 1 ? QStringLiteral("1") : QString());
    for (QLineEdit* e : {CENA_NO, CENA_UZ, NEWIEPCENA, NEWIEPCENA_NO})
        e->setText(pfCena(0));
    {
        const QSignalBlocker b(KADA_CENA);
        KADA_CENA->setEditText(QString::number(NodalasJaunoRinduCenasNr(Dati->conn(), g.ISNODALA)));
    }
    shPrece->clear();
    // The fields have to be enabled before the focus is set, because a disabled widget does not
    // accept it.
    IestatitRindasPogas();
    EdArtikuls->setFocus();
}

void TParcenosana::BtEditPRClick() {
    if (!Dati->O_PARCPR.active() || Dati->O_PARCPR.isEmpty()) return;
    IepakojumaKods.clear();
    Rinda = Stavoklis::Labo;
    IestatitRindasPogas();
    NocenProcents->setText(QStringLiteral("0"));
    // PrIzvele is locked when just the quantity may be edited, and the focus then goes to the
    // quantity, which is open in both cases.
    if (PrIzvele->isEnabled())
        PrIzvele->setFocus();
    else
        DAUDZUMS->setFocus();
}

// The lookup gives the goods and, through kods, a package code that is kept for DAUDZUMSExit. An
// empty field is passed over, so the goods can be picked with the button instead. When nothing is
// found, RindasPrece and the goods name are not touched.
void TParcenosana::EdArtikulsExit() {
    if (EdArtikuls->text().isEmpty() || Rinda == Stavoklis::Skata) return;
    QString kods;
    const int prece = AtrastPreciPecArtikula(Dati->conn(), EdArtikuls->text(), kods);
    IepakojumaKods = kods;
    if (prece == 0) {
        ui::msg().show(
            pfTulkot(QStringLiteral("EdArtikulsExit"), QStringLiteral("Šāds artikuls nav atrasts !!!")));
        return;
    }
    RindasPrece = prece;
    IeladetPreci(prece);
}

void TParcenosana::PrIzveleClick() {
    if (Rinda == Stavoklis::Skata) return;
    const int prece = PickKey(Window("n_klprec"), this, RindasPrece);
    // Rinda is tested a second time because the picker runs in between; if the edit has ended
    // meanwhile, the choice must not overwrite a line that is just being viewed.
    if (prece == 0 || Rinda == Stavoklis::Skata) return;
    RindasPrece = prece;
    IeladetPreci(prece);
}

// The caller must set RindasPrece first, since KADA_CENAExit, called from here, looks the price up
// by that member and not by the argument. The article field gets the article of the goods
// themselves, which may differ from what was typed. The stock is that of the act's department,
// with two decimals: 12.5 is shown as 12.50.
void TParcenosana::IeladetPreci(int prece) {
    if (Rinda == Stavoklis::Skata) return;
    EdArtikuls->setText(
        GetNotUseString(Sesija, QStringLiteral("N_KLPREC"), prece, QStringLiteral("ARTIKULS")));
    shPrece->setText(GetNotUseString(Sesija, QStringLiteral("N_KLPREC"), prece, QStringLiteral("GNOS")));
    RindasNodoklis = GetNotUseFloat(Sesija, QStringLiteral("N_KLPREC"), prece, QStringLiteral("NODOKLIS"));
    const ParcenGalva g = LasitGalvu(Dati->conn(), TekAkts);
    const double atlikums = TekosaisAtlikums(Sesija, prece, g.ISNODALA, QStringLiteral("K"));
    KADA_CENAExit();
    shAtlikumsKop->setText(QString::asprintf("%10.2f", atlikums));
}

// Fills the old price with the one in force on the act's date, not today's, for the goods, the
// department and the chosen price number. An old price typed by hand is replaced; the new price is
// left alone. Without goods there is nothing to look up.
void TParcenosana::KADA_CENAExit() {
    if (Rinda == Stavoklis::Skata || RindasPrece == 0) return;
    const ParcenGalva g = LasitGalvu(Dati->conn(), TekAkts);
    CENA_NO->setText(pfCena(SpekaEsosaCena(Dati->conn(), Sesija.FirmasDati(), RindasPrece, g.ISNODALA,
                                           KADA_CENA->currentText().trimmed().toInt(), g.DATUMS)));
}

// Works out the new price from the old price and the markdown percentage, with a blank in either
// field counted as 0. If NocenotaCena gives no value, the new price stays as typed. A text that is
// no number is reported, and editing goes on.
void TParcenosana::NocenProcentsExit() {
    if (Rinda == Stavoklis::Skata) return;
    try {
        if (const auto c = NocenotaCena(skaitlis(CENA_NO), skaitlis(NocenProcents)))
            CENA_UZ->setText(pfCena(*c));
    } catch (const core::Error& e) {
        ui::msg().show(QString::fromUtf8(e.what()), {}, ui::Icon::Error);
    }
}

// A package code left by EdArtikulsExit means the quantity was entered for packages, so it is
// converted on leaving the field. Without a code it is taken as it is, and the user can still ask
// for the conversion from the menu.
void TParcenosana::DAUDZUMSExit() {
    if (Rinda == Stavoklis::Skata || IepakojumaKods.isEmpty()) return;
    Daudzumsirkasts1Click();
}

void TParcenosana::Daudzumsirkasts1Click() {
    if (Rinda == Stavoklis::Skata || RindasPrece == 0) return;
    const double d = KastesPaletesEAN(*Sesija.ZOVADE_DB, RindasPrece, IepakojumaKods, false,
                                      core::toNumber(DAUDZUMS->text().trimmed()));
    DAUDZUMS->setText(core::shortestText(d));
}

bool TParcenosana::BtSavePRClick() {
    if (Rinda == Stavoklis::Skata) return false;
    // As in BtSaveClick, leaving the field comes first: DAUDZUMSExit may still convert the
    // quantity and NocenProcentsExit may still set the new price, and both must have happened
    // before the fields are read.
    btControl->setFocus();
    ParcenRinda r;
    try {
        r.ISN = Rinda == Stavoklis::Jauns ? 0 : Dati->O_PARCPR.field(u"ISN").asInt();
        r.ISPRECE = RindasPrece;
        r.KADA_CENA = KADA_CENA->currentText().trimmed().toInt();
        r.DAUDZUMS = skaitlis(DAUDZUMS);
        r.CENA_NO = skaitlis(CENA_NO);
        r.CENA_UZ = skaitlis(CENA_UZ);
        r.NODOKLIS = RindasNodoklis;
        r.NEWIEPCENA = skaitlis(NEWIEPCENA);
        r.NEWIEPCENA_NO = skaitlis(NEWIEPCENA_NO);
    } catch (const core::Error& e) {
        ui::msg().show(QString::fromUtf8(e.what()), {}, ui::Icon::Error);
        return false;
    }
    QString kluda;
    const int rez = InsertInParcenosana(
        Dati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(), r, TekAkts, false,
        [](const QString& j) { return ui::msg().ask(j, {}, ui::Yes | ui::No, ui::Yes) == ui::Yes; }, &kluda);
    // A result below 1 means the line was not stored, and it stays in editing. The code decides
    // where the user goes next: -1 leads to the goods button, -2 and -3 to the quantity, and -5 is
    // shown with the error icon. Questions asked during saving come through the callback, with Yes
    // as the default.
    if (rez < 1) {
        ui::msg().show(kluda, {}, rez == -5 ? ui::Icon::Error : ui::Icon::None);
        if (rez == -1) PrIzvele->setFocus();
        if (rez == -2 || rez == -3) DAUDZUMS->setFocus();
        return false;
    }
    Rinda = Stavoklis::Skata;
    MakeO_PARCPRSQL();
    // The query may leave the list on another row, so the saved line is looked up by its key and
    // its fields are shown from the database.
    Dati->O_PARCPR.locate(u"ISN", r.ISN);
    raditRindu();
    IestatitRindasPogas();
    grdO_PARCPR->setFocus();
    return true;
}

void TParcenosana::BtDeletePRClick() {
    if (!Dati->O_PARCPR.active() || Dati->O_PARCPR.isEmpty()) {
        ui::msg().show(pfTulkot(QStringLiteral("BtDeleteClick1"), QStringLiteral("Nav datu, ko dzēst !!!")));
        return;
    }
    const ParcenGalva g = LasitGalvu(Dati->conn(), TekAkts);
    if (!DienaNavBloketa(Sesija, g.DATUMS)) {
        ui::msg().show(pfTulkot(QStringLiteral("BtDeleteClick12"),
                                QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!")));
        return;
    }
    if (ui::msg().ask(pfTulkot(QStringLiteral("BtDeleteClick4"),
                               QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")),
                      {}, ui::Yes | ui::No, ui::No) == ui::Yes) {
        // Marked lines are deleted together, and without marks the current line is taken: three
        // marks give three keys, none gives one. Since marks win over the current line, they are
        // cleared afterwards, or old keys would be used by the next deletion.
        std::vector<qint64> rindas = grdO_PARCPR->markedKeys();
        if (rindas.empty()) rindas.push_back(Dati->O_PARCPR.field(u"ISN").asInt64());
        try {
            if (!DzestRindas(Dati->conn(), Sesija.LietotajaDati(), TekAkts, rindas))
                ui::msg().show(pfTulkot(QStringLiteral("BtDeleteClick3"),
                                        QStringLiteral("Dzēšana netiks izdarīta !!!")));
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
        }
        grdO_PARCPR->clearMarks();
        MakeO_PARCPRSQL();
        // The list of acts is queried again too, standing on the same act, so the header page
        // agrees with the changed lines. This happens whether or not the deletion succeeded.
        MakeO_PAVADZSQL(TekAkts, false);
    }
    IestatitRindasPogas();
}

// Other windows get this one through here, so one instance is shared; after it is closed and
// destroyed, pfRegistrs is null and the next call creates a new one.
TParcenosana* GetParcenosana(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(pfRegistrs, owner, dati);
}
