/*
 * Shows a board of scheduled client orders with a status per department, and starts an order to
 * the supplier from the chosen row. The controls are gathered into a filter by atlase(),
 * VeidotSarakstu() loads Saraksts with it and copies the rows into cdsGrafiks, and the grid
 * displays that table. User actions find their row again in Saraksts by ISN, so the two must stay
 * in step. A timer repeats the rebuild; handlers that work on the current row hold the timer still
 * meanwhile. The flag m_buveju blocks rebuilds while controls are being set or a rebuild is
 * running. Settings live under one registry key shared with the small interval dialog.
 */
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksForm.h"
#include "platform/core/Clock.h"
#include "sesija/Vaicajumi.h"

#include "common/data/Accessors.h"

#include "Klasifikatori/preces/SortimComboAtlase.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Excelexport.h"
#include "documents/pasutijumi/PasutijumuDrukas.h"
#include "documents/pasutijumi/piegadatajiem/GrafikaSagatavosana.h"
#include "documents/pasutijumi/piegadatajiem/PasutVirselForm.h"
#include "documents/pasutijumi/piegadatajiem/PiegLoguDalas.h"
#include "documents/pasutijumi/piegadatajiem/PiegadatajuRegistrs.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>

// The one open board, or null. The destructor clears it, so a later GetPasutGrafiks() does not get
// a dead window.
TPasutGrafiks* PasutGrafiks = nullptr;

namespace {

QString grafAtslega() {
    return reg::root() + QStringLiteral("\\PasutGrafiks");
}

// Milliseconds. Used until a positive RefreshTime is stored; it equals the "60" seconds that the
// settings dialog starts with.
constexpr int grafNoklusetais = 60000;

// The timer stands still while an operation or the export works on the current row.
class TaimeraPauze {
public:
    // Remembers whether the timer was running, so that a pause taken while it already stands still
    // does not start it on leaving. Message boxes run their own event loop, in which a running
    // timer could fire and replace the rows under the handler.
    explicit TaimeraPauze(QTimer* t) : m_t(t), m_gaja(t->isActive()) { m_t->stop(); }
    ~TaimeraPauze() {
        // start() counts a full interval from here, so the next refresh comes no sooner than one
        // whole interval after the operation ends.
        if (m_gaja) m_t->start();
    }
    TaimeraPauze(const TaimeraPauze&) = delete;
    TaimeraPauze& operator=(const TaimeraPauze&) = delete;

private:
    QTimer* m_t;
    bool m_gaja;
};

// Takes the status numbers of GrafikaSarakstaRinda::STATUS_FLAG. Status 0 falls to black; 5 is not
// passed here, because the grid's colour callback returns before calling.
QColor statusaKrasa(int statuss) {
    switch (statuss) {
    case 1:
        return Qt::blue;
    case 2:
        return Qt::red;
    case 3:
        return QColor(0, 128, 0);
    case 4:
        return QColor(128, 0, 0);
    default:
        return Qt::black;
    }
}

} // namespace

QWidget* GetPasutGrafiks(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PasutGrafiks, owner, dati);
}

// The same path serves each rebuild and the destructor, so the file holds just the latest list
// saved.
QString TPasutGrafiks::SarakstaFails() {
    return QDir(DokumentuIzvade::Katalogs()).filePath(QStringLiteral("PasutGrafiks.cds"));
}

// Builds the controls and connects them before the stored settings are applied. No list is loaded
// here: that waits for activated(), when the department is known.
TPasutGrafiks::TPasutGrafiks(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutGrafiks")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pasūtījumu grafiks"));
    auto* lay = new QVBoxLayout(this);
    auto* izvelne = new QMenuBar(this);
    lay->setMenuBar(izvelne);
    QMenu* uzst = izvelne->addMenu(QStringLiteral("Uzstādījumi"));
    QMenu* veids = uzst->addMenu(QStringLiteral("Automātiskā pasūtījuma veids"));
    Pastjumspiegdtjamnopircjupastujuma1 =
        veids->addAction(QStringLiteral("Pasūtījums piegādātājam no pircēju pasūtījuma "));
    Pastjumspiegdtjamnopircjupastujuma1->setObjectName(QStringLiteral("Pastjumspiegdtjamnopircjupastujuma1"));
    Virselpastjums1 = veids->addAction(QStringLiteral("Virsel pasūtījums"));
    Virselpastjums1->setObjectName(QStringLiteral("Virselpastjums1"));
    for (QAction* a : {Pastjumspiegdtjamnopircjupastujuma1, Virselpastjums1}) {
        a->setCheckable(true);
        // The two actions act as a pair of radio buttons. A click on the one already checked
        // unchecks it first, so both states are set explicitly and exactly one stays checked.
        // setChecked() does not emit triggered, so this does not call itself.
        connect(a, &QAction::triggered, this, [this, a] {
            Pastjumspiegdtjamnopircjupastujuma1->setChecked(a == Pastjumspiegdtjamnopircjupastujuma1);
            Virselpastjums1->setChecked(a == Virselpastjums1);
            pogas();
            VeidotSarakstu();
        });
    }
    Pastjumspiegdtjamnopircjupastujuma1->setChecked(true);
    Ietdana1 = uzst->addAction(QStringLiteral("Iestādīšana"));
    Ietdana1->setObjectName(QStringLiteral("Ietdana1"));
    connect(Ietdana1, &QAction::triggered, this, [this] { Ietdana1Click(); });

    auto* g = new QGridLayout;
    lay->addLayout(g);
    g->addWidget(new QLabel(QStringLiteral("Nodaļa"), this), 0, 0);
    g->addWidget(PiegIzvele(this, cmbNodalas, "cmbNodalas", 24), 0, 1);
    g->addWidget(PiegPoga(this, btNodalas, "btNodalas", QStringLiteral("Nodaļu atlase")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Piegādes veids"), this), 1, 0);
    g->addWidget(PiegIzvele(this, cmbPiegVeids, "cmbPiegVeids", 24), 1, 1);
    g->addWidget(PiegPoga(this, spFaktPiegVeids, "spFaktPiegVeids", QStringLiteral("...")), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Klients"), this), 2, 0);
    g->addWidget(PiegIzvele(this, cmbKlients, "cmbKlients", 24), 2, 1);
    chkVisiKlienti = new QCheckBox(QStringLiteral("Visi"), this);
    chkVisiKlienti->setObjectName(QStringLiteral("chkVisiKlienti"));
    g->addWidget(chkVisiKlienti, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Statuss"), this), 3, 0);
    g->addWidget(PiegIzvele(this, cmbStatusi, "cmbStatusi", 14), 3, 1);
    // The order is a rule: the index goes straight into GrafikaAtlase::Statuss, where n + 1
    // selects status n. "Ir izveidots" at index 2 selects status 1 and "Nesūtīs" at index 6
    // selects status 5. Inserting or moving an entry shifts the filter.
    for (const char* s :
         {"Visi", "Nav izveidots", "Ir izveidots", "Nokavēts", "Nosūtīts", "Apstrādāts", "Nesūtīs"})
        cmbStatusi->addItem(QString::fromUtf8(s));
    rdPeriods = new ui::RadioGroup(this, QStringLiteral("rdPeriods"), QStringLiteral("Periods"),
                                   {QStringLiteral("Šodien"), QStringLiteral("Nedēļa"),
                                    QStringLiteral("Mēnesis"), QStringLiteral("Gads")},
                                   4);
    rdPeriods->setItemIndex(0);
    g->addWidget(rdPeriods, 0, 3, 2, 3);
    g->addWidget(PiegDatums(this, dtDatNo, "dtDatNo"), 2, 3);
    g->addWidget(new QLabel(QStringLiteral("-"), this), 2, 4);
    g->addWidget(PiegDatums(this, dtDatLidz, "dtDatLidz"), 2, 5);
    g->setColumnStretch(6, 1);

    grdGrafiks = new ui::Grid(this, QStringLiteral("grdGrafiks"));
    grdGrafiks->setWrapTitles(true);
    grdGrafiks->setContextMenuPolicy(Qt::ActionsContextMenu);
    AtzmeNestspastjumu1 = new QAction(QStringLiteral("Atzīme : Nesūtīs pasūtījumu"), grdGrafiks);
    AtzmeNestspastjumu1->setObjectName(QStringLiteral("AtzmeNestspastjumu1"));
    grdGrafiks->addAction(AtzmeNestspastjumu1);
    lay->addWidget(grdGrafiks, 1);
    grdGrafiks->textColour = [](const db::DataSet& ds, int rinda,
                                const QString& lauks) -> std::optional<QColor> {
        // Only the status text columns are coloured. The eight characters of the prefix are cut
        // off to reach the department's number: "STATUSS_12" leads to "STATUS_FLAG_12" in the same
        // row, whose number picks the colour.
        if (!lauks.startsWith(QLatin1String("STATUSS_"))) return std::nullopt;
        const int statuss = ds.value(rinda, QString(QStringLiteral("STATUS_FLAG_") + lauks.mid(8))).toInt();
        // A department that will not be sent an order gets no colour from here.
        if (statuss == 5) return std::nullopt;
        return statusaKrasa(statuss);
    };

    auto* apaksa = new QHBoxLayout;
    lay->addLayout(apaksa);
    apaksa->addWidget(PiegPoga(this, btAutoPasut, "btAutoPasut", QStringLiteral("Automātskais pasūtījums")));
    apaksa->addWidget(PiegPoga(this, btExpCSV, "btExpCSV", QStringLiteral("Eksports uz CSV")));
    apaksa->addWidget(PiegPoga(this, brPrint, "brPrint", QStringLiteral("Drukāt")));
    ui::needsRow(brPrint, grdGrafiks);
    apaksa->addStretch();
    apaksa->addWidget(PiegPoga(this, btClose, "btClose", QStringLiteral("Aizvērt")));
    // the print form is the order forms' library's: it acts once that library has set its opener
    brPrint->setEnabled(IevadesFormasSlot<PrPasutGrafiksIevade>() != nullptr);

    tmRefresh = new QTimer(this);
    tmRefresh->setObjectName(QStringLiteral("tmRefresh"));
    tmRefresh->setInterval(grafNoklusetais);
    // The timer is only started at the end of the constructor, after the choices are filled.
    connect(tmRefresh, &QTimer::timeout, this, [this] { VeidotSarakstu(); });

    connect(btAutoPasut, &QPushButton::clicked, this, [this] { btAutoPasutClick(); });
    connect(grdGrafiks, &QAbstractItemView::doubleClicked, this, [this] { btAutoPasutClick(); });
    connect(AtzmeNestspastjumu1, &QAction::triggered, this, [this] { AtzmeNestspastjumu1Click(); });
    connect(btExpCSV, &QPushButton::clicked, this, [this] { btExpCSVClick(); });
    connect(brPrint, &QPushButton::clicked, this, [this] {
        // The print form gets the address of the board's own table, not a copy of its rows.
        AtvertIevadesFormu(
            this, LogaDrukasVide(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati()),
            PrPasutGrafiksIevade{&cdsGrafiks, dtDatNo->date(), dtDatLidz->date(), cmbNodalas->currentText()});
    });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    connect(btNodalas, &QPushButton::clicked, this, [this] {
        m_nodalas->Atlasit(this, tmRefresh);
        VeidotSarakstu();
    });
    connect(spFaktPiegVeids, &QPushButton::clicked, this, [this] {
        m_piegVeidi->Atlasit(this, tmRefresh);
        VeidotSarakstu();
    });
    // The combo boxes use activated, which Qt emits for the user's choice only. Setting an index
    // from code therefore neither clears the marked departments nor rebuilds the list.
    connect(cmbNodalas, qOverload<int>(&QComboBox::activated), this, [this] {
        m_nodalas->NonemtAtzimes();
        VeidotSarakstu();
    });
    connect(cmbPiegVeids, qOverload<int>(&QComboBox::activated), this, [this] { VeidotSarakstu(); });
    connect(cmbKlients, qOverload<int>(&QComboBox::activated), this, [this] {
        // atlase() ignores the chosen client while "Visi" is ticked, so choosing one has to untick
        // it. setChecked() does not emit clicked, so the list is built once.
        chkVisiKlienti->setChecked(false);
        VeidotSarakstu();
    });
    connect(cmbStatusi, qOverload<int>(&QComboBox::activated), this, [this] { VeidotSarakstu(); });
    connect(chkVisiKlienti, &QCheckBox::clicked, this, [this] { VeidotSarakstu(); });
    rdPeriods->clicked = [this](int) {
        iestatitPeriodu();
        VeidotSarakstu();
    };
    for (QDateEdit* d : {dtDatNo, dtDatLidz})
        connect(d, &QDateEdit::dateChanged, this, [this] {
            // Unlike the combo box signals, dateChanged also fires when code sets a date. Without
            // this check, setting a period would rebuild the list for each date changed, the first
            // time with only one end of the period moved.
            if (!m_buveju) VeidotSarakstu();
        });

    // These must exist before aizpilditNodalas() and aizpilditPiegVeidus() fill them below. The
    // button handlers above use them too, but only run once the user clicks.
    m_nodalas = std::make_unique<SortimIzvele>(cmbNodalas, 1);
    m_piegVeidi = std::make_unique<SortimIzvele>(cmbPiegVeids, 2);

    // creation: the choices, the stored settings, the interval, the period
    CreateSortimComboAtlase(this);
    // Held until the period is set, so that no date change queries the database from within the
    // constructor.
    m_buveju = true;
    reg::RegKey r;
    if (r.openKey(grafAtslega(), false)) {
        if (r.valueExists(QStringLiteral("Periods")))
            rdPeriods->setItemIndex(r.readInteger(QStringLiteral("Periods")));
        if (r.valueExists(QStringLiteral("AutoPasutVeids"))) {
            const bool virsel = r.readInteger(QStringLiteral("AutoPasutVeids")) == 1;
            Virselpastjums1->setChecked(virsel);
            Pastjumspiegdtjamnopircjupastujuma1->setChecked(!virsel);
        }
        // The size is taken only when both values are stored; half a size would leave the window
        // with a mixed shape.
        if (r.valueExists(QStringLiteral("Height")) && r.valueExists(QStringLiteral("Width")))
            resize(r.readInteger(QStringLiteral("Width")), r.readInteger(QStringLiteral("Height")));
    }
    IeladetAtjaunosanasLaiku();
    aizpilditNodalas();
    // The first two entries are the "all" and "selected" choices, so index 2 is the first
    // department. With no departments the count is 2 and the "all" entry is taken.
    cmbNodalas->setCurrentIndex(cmbNodalas->count() > 2 ? 2 : 0);
    aizpilditPiegVeidus();
    {
        db::Query q(*Sesija.ZOVADE_DB,
                    QStringLiteral("SELECT DISTINCT K.ISN, K.GNOS FROM N_KLIENT K JOIN N_KLPASGRAF G ON "
                                   "G.ISKLIENT = K.ISN ORDER BY K.GNOS"));
        for (q.open(); !q.eof(); q.next())
            cmbKlients->addItem(q.field(1).asString().trimmed(), q.field(0).asInt());
    }
    // A client number of 1 does not filter, since GrafikaAtlase::Klients takes effect only above
    // 1. When no such client is listed, findData() gives -1 and the box stays without a choice.
    cmbKlients->setCurrentIndex(cmbKlients->findData(1));
    chkVisiKlienti->setChecked(true);
    // Must follow the reading of "Periods" above, because the dates are worked out from the chosen
    // period.
    iestatitPeriodu();
    m_buveju = false;
    IeladetGridSetup(grdGrafiks);
    TranslateForm(this);
    UzstaditFontu(this);
    pogas();
    tmRefresh->start();
}

// Stores the period, the kind of automatic order, the window size and the grid's setup. The
// refresh interval is not written here: the settings dialog stores it itself.
TPasutGrafiks::~TPasutGrafiks() {
    tmRefresh->stop();
    reg::RegKey r;
    if (r.openKey(grafAtslega(), true)) {
        r.writeInteger(QStringLiteral("Periods"), rdPeriods->itemIndex());
        r.writeInteger(QStringLiteral("AutoPasutVeids"), Virselpastjums1->isChecked() ? 1 : 0);
        r.writeInteger(QStringLiteral("Height"), height());
        r.writeInteger(QStringLiteral("Width"), width());
    }
    SaglabatGridSetup(grdGrafiks);
    try {
        cdsGrafiks.saveToFile(SarakstaFails());
    } catch (const core::Error&) {
        // nothing reads the list file; a folder that cannot be written loses only it
    }
    // Compared first, so that destroying another instance would not clear the pointer to the
    // current one.
    if (PasutGrafiks == this) PasutGrafiks = nullptr;
}

// Turns the stored seconds into the timer's milliseconds: 90 becomes 90000. A missing, zero or
// negative value gives the default of 60000, so the timer never gets a zero interval from here.
// When the key itself cannot be opened, the present interval stays. On a running timer
// setInterval() takes effect at once.
void TPasutGrafiks::IeladetAtjaunosanasLaiku() {
    reg::RegKey r;
    if (!r.openKey(grafAtslega(), false)) return;
    const int s =
        r.valueExists(QStringLiteral("RefreshTime")) ? r.readInteger(QStringLiteral("RefreshTime")) : 0;
    tmRefresh->setInterval(s > 0 ? s * 1000 : grafNoklusetais);
}

// Sets both dates without a rebuild for each; a caller that wants the new list calls
// VeidotSarakstu() afterwards. The previous flag is put back rather than false, because the
// constructor calls this while its own block is still on. An index of -1, nothing chosen, counts
// as the first period.
void TPasutGrafiks::iestatitPeriodu() {
    const bool bija = m_buveju;
    m_buveju = true;
    IestatitPeriodu(std::max(0, rdPeriods->itemIndex()), dtDatNo, dtDatLidz, true);
    m_buveju = bija;
}

void TPasutGrafiks::aizpilditNodalas() {
    m_nodalas->Notirit(QStringLiteral("Visas nodaļas"), QStringLiteral("Atlasītās nodaļas"));
    db::Query q(*Sesija.ZOVADE_DB,
                QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE SORTIMENTS = 'T' ORDER BY GNOS, ISN"));
    // The department's ISN is stored as the key of each entry; atlase() gets these keys back from
    // Atslegas().
    for (q.open(); !q.eof(); q.next())
        m_nodalas->Pievienot(q.field(1).asString().trimmed(), q.field(0).asInt());
}

void TPasutGrafiks::aizpilditPiegVeidus() {
    m_piegVeidi->Notirit(QStringLiteral("Visi piegādes veidi"), QStringLiteral("Atlasītie piegādes veidi"));
    db::Query q(
        *Sesija.ZOVADE_DB,
        QStringLiteral("SELECT DISTINCT PIEGAD_VEIDS FROM N_KLPASGRAF WHERE PIEGAD_VEIDS IS NOT NULL AND "
                       "PIEGAD_VEIDS <> '' ORDER BY 1"));
    for (q.open(); !q.eof(); q.next()) {
        const QString v = q.field(0).asString().trimmed();
        // Delivery kinds have no number, so the text is its own key.
        m_piegVeidi->Pievienot(v, v);
    }
    cmbPiegVeids->setCurrentIndex(0);
}

// Reads the filter afresh from the controls at each rebuild. IsNodala is the exception: it comes
// from activated(), not from a control.
GrafikaAtlase TPasutGrafiks::atlase() const {
    GrafikaAtlase a;
    a.No = dtDatNo->date();
    a.Lidz = dtDatLidz->date();
    a.IsNodala = IsNodala;
    a.Nodalas = m_nodalas->Atslegas();
    // The keys decide first: with none, every department is listed whatever the box shows. With
    // keys, index 1 means the marked ones and another index the single chosen one. So keys {4, 7}
    // at index 1 give 1, and key {4} at index 5 gives 2.
    a.NodaluIzvele = a.Nodalas.empty() ? 0 : cmbNodalas->currentIndex() == 1 ? 1 : 2;
    a.PiegadVeidi = m_piegVeidi->Teksti();
    // Left at 0, no client filter, while "Visi" is ticked. A box without a choice has no data and
    // also gives 0.
    if (!chkVisiKlienti->isChecked()) a.Klients = cmbKlients->currentData().toInt();
    a.Virsel = Virselpastjums1->isChecked();
    a.Statuss = std::max(0, cmbStatusi->currentIndex());
    // Taken at each rebuild, so a row can turn late on a timer refresh though nothing changed in
    // the database.
    a.Tagad = core::now();
    return a;
}

// Loads the rows, then defines the table's fields anew, fills it, rebinds the grid and returns to
// the row that was current. The whole table is rebuilt because its columns depend on which
// departments are shown.
void TPasutGrafiks::VeidotSarakstu() {
    // A call made during a rebuild or while controls are being set is dropped, not queued.
    if (m_buveju) return;
    m_buveju = true;
    ui::Busy b;
    // Read before the table is closed, since its rows are gone after that. 0 stands for no
    // previous row.
    const int bijaIsn = cdsGrafiks.active() && !cdsGrafiks.isEmpty() ? cdsGrafiks.field(u"ISN").asInt() : 0;
    try {
        // Done before the table is touched: if loading fails, Saraksts and the grid still hold the
        // previous list.
        Saraksts = VeidotGrafikaSarakstu(*Sesija.ZOVADE_DB, atlase());
    } catch (const core::Error&) {
        // Without this reset the first failed load would make every later rebuild return at once,
        // including those from the timer.
        m_buveju = false;
        throw;
    }
    if (cdsGrafiks.active()) cdsGrafiks.close();
    cdsGrafiks.clearFields();
    const std::pair<const char*, db::FieldType> fiksetie[] = {{"ISN", db::FieldType::Integer},
                                                              {"KLIENTS", db::FieldType::Text},
                                                              {"TERMINS_FLAG", db::FieldType::Integer},
                                                              {"DIENA_DATUMS", db::FieldType::Integer},
                                                              {"PASUT_LAIKS", db::FieldType::Text},
                                                              {"ISKLIENT", db::FieldType::Integer},
                                                              {"NODALAS", db::FieldType::Text},
                                                              {"PIEGAD_VEIDS", db::FieldType::Text},
                                                              {"PASUT_VEIDS", db::FieldType::Text},
                                                              {"TELEFONS", db::FieldType::Text},
                                                              {"NextPasutDatums", db::FieldType::DateTime},
                                                              {"KOMENTARS", db::FieldType::Text}};
    for (const auto& [v, t] : fiksetie)
        cdsGrafiks.defineField(QString::fromLatin1(v), t, t == db::FieldType::Text ? 250 : 0);
    for (const GrafikaNodala& n : Saraksts.Nodalas) {
        // Each department brings three fields named by its ISN: the status number for colouring,
        // its text for display and the time sent. The ISN keeps the names distinct even where two
        // departments share a GNOS.
        cdsGrafiks.defineField(QStringLiteral("STATUS_FLAG_%1").arg(n.ISN), db::FieldType::Integer);
        cdsGrafiks.defineField(QStringLiteral("STATUSS_%1").arg(n.ISN), db::FieldType::Text, 20);
        cdsGrafiks.defineField(QStringLiteral("REAL_LAIKS_%1").arg(n.ISN), db::FieldType::DateTime, 0, true);
    }
    cdsGrafiks.open();
    int jaunaRinda = 0;
    for (const GrafikaSarakstaRinda& r : Saraksts.Rindas) {
        // The count before append() is the index the new row will get. If the earlier row now
        // comes third, the count is 2 and row 2 is selected below. If it is no longer listed, the
        // first row is selected.
        if (r.ISN == bijaIsn) jaunaRinda = cdsGrafiks.count();
        cdsGrafiks.append();
        cdsGrafiks.field(u"ISN").setValue(r.ISN);
        cdsGrafiks.field(u"KLIENTS").setValue(r.KLIENTS);
        cdsGrafiks.field(u"TERMINS_FLAG").setValue(r.TERMINS_FLAG);
        cdsGrafiks.field(u"DIENA_DATUMS").setValue(r.DIENA_DATUMS);
        cdsGrafiks.field(u"PASUT_LAIKS").setValue(r.PASUT_LAIKS);
        cdsGrafiks.field(u"ISKLIENT").setValue(r.ISKLIENT);
        cdsGrafiks.field(u"NODALAS").setValue(r.NODALAS);
        cdsGrafiks.field(u"PIEGAD_VEIDS").setValue(r.PIEGAD_VEIDS);
        cdsGrafiks.field(u"PASUT_VEIDS").setValue(r.PASUT_VEIDS);
        cdsGrafiks.field(u"TELEFONS").setValue(r.TELEFONS);
        cdsGrafiks.field(u"NextPasutDatums").setValue(r.NextPasutDatums);
        cdsGrafiks.field(u"KOMENTARS").setValue(r.KOMENTARS);
        for (size_t i = 0; i < Saraksts.Nodalas.size(); ++i) {
            const QString k = QString::number(Saraksts.Nodalas[i].ISN);
            // STATUS_FLAG and REAL_LAIKS run parallel to Saraksts.Nodalas and are indexed without
            // a check, so each must hold an entry for every department shown.
            cdsGrafiks.field(QStringLiteral("STATUS_FLAG_") + k).setValue(r.STATUS_FLAG[i]);
            cdsGrafiks.field(QStringLiteral("STATUSS_") + k).setValue(GrafikaStatussTeksts(r.STATUS_FLAG[i]));
            // Without a valid time the field is left unset.
            if (r.REAL_LAIKS[i].isValid())
                cdsGrafiks.field(QStringLiteral("REAL_LAIKS_") + k).setValue(r.REAL_LAIKS[i]);
        }
        cdsGrafiks.post();
    }
    std::vector<ui::ColumnSpec> k = {{QStringLiteral("NextPasutDatums"), QStringLiteral("Datums"), 85},
                                     {QStringLiteral("PASUT_LAIKS"), QStringLiteral("Laiks")},
                                     {QStringLiteral("KLIENTS"), QStringLiteral("Klients"), 236},
                                     {QStringLiteral("PASUT_VEIDS"), QStringLiteral("Pasūtījuma veids"), 98},
                                     {QStringLiteral("PIEGAD_VEIDS"), QStringLiteral("Piegādes veids"), 154},
                                     {QStringLiteral("KOMENTARS"), QStringLiteral("Komentārs"), 167},
                                     {QStringLiteral("TELEFONS"), QStringLiteral("Telefons"), 90}};
    // Translated while the list holds only the fixed columns. The department columns follow
    // afterwards, because their titles contain names from the database.
    k = TulkotasKolonnas(objectName(), grdGrafiks->objectName(), std::move(k));
    // a department's columns carry its name, so only their wording around it is looked up
    for (const GrafikaNodala& n : Saraksts.Nodalas) {
        k.push_back({QStringLiteral("STATUSS_%1").arg(n.ISN),
                     TranslateLine(objectName(), QStringLiteral("grdGrafiks.StatussNodalai"),
                                   QStringLiteral("Statuss-%1"), {n.GNOS}),
                     100, Qt::AlignCenter});
        k.push_back({QStringLiteral("REAL_LAIKS_%1").arg(n.ISN),
                     TranslateLine(objectName(), QStringLiteral("grdGrafiks.NosutitsNodalai"),
                                   QStringLiteral("Nosūt.El.-%1"), {n.GNOS}),
                     100, Qt::AlignCenter});
    }
    grdGrafiks->forgetColours();
    // the list is built anew at every activation: the clerk's widths and order of its columns go over
    const bool izkartots = grdGrafiks->layoutRestored();
    // The layout has to be saved before setColumns() replaces the columns and restored after
    // bind(). It is skipped until a layout has been restored once, so default widths do not
    // overwrite the stored ones.
    if (izkartots) grdGrafiks->saveLayout();
    grdGrafiks->setColumns(std::move(k));
    grdGrafiks->bind(cdsGrafiks);
    if (izkartots) grdGrafiks->restoreLayout();
    if (cdsGrafiks.count() > 0) cdsGrafiks.setRow(jaunaRinda);
    try {
        cdsGrafiks.saveToFile(SarakstaFails());
    } catch (const core::Error&) {
        // nothing reads the list file; only it is lost and the board goes on
    }
    m_buveju = false;
    pogas();
}

// Actions on a row need at least one row, while the export needs only an open table: an empty list
// still gives a file with its titles.
void TPasutGrafiks::pogas() {
    const bool ir = cdsGrafiks.active() && cdsGrafiks.count() > 0;
    btAutoPasut->setEnabled(ir);
    AtzmeNestspastjumu1->setEnabled(ir);
    btExpCSV->setEnabled(cdsGrafiks.active());
}

// Takes the department from the window's property, chooses it in the box and loads the list. A
// property that was not set gives 0.
void TPasutGrafiks::activated() {
    IsNodala = property("IsNodala").toInt();
    const QString vards =
        GetNotUseString(Sesija, QStringLiteral("N_DEPART"), IsNodala, QStringLiteral("GNOS")).trimmed();
    for (int i = 0; i < cmbNodalas->count(); ++i)
        if (cmbNodalas->itemText(i).startsWith(vards)) {
            cmbNodalas->setCurrentIndex(i);
            break;
        }
    // Needed explicitly, as setCurrentIndex() does not trigger the box's handler. It also must
    // come after IsNodala is set, because atlase() reads it.
    VeidotSarakstu();
}

// Finds the grid's current row in Saraksts by ISN. The pointer leads into Saraksts.Rindas, so it
// is valid only until the next VeidotSarakstu(), which replaces that vector. Null when the list is
// closed, empty or no longer has the row.
const GrafikaSarakstaRinda* TPasutGrafiks::tekosaRinda() const {
    if (!cdsGrafiks.active() || cdsGrafiks.isEmpty()) return nullptr;
    const int isn = cdsGrafiks.value(cdsGrafiks.row(), u"ISN").toInt();
    for (const GrafikaSarakstaRinda& r : Saraksts.Rindas)
        if (r.ISN == isn) return &r;
    return nullptr;
}

// Runs for the button and for a double click in the grid. The double click also works on an empty
// list, where the missing row ends it.
void TPasutGrafiks::btAutoPasutClick() {
    TaimeraPauze p(tmRefresh);
    const GrafikaSarakstaRinda* r = tekosaRinda();
    if (!r) return;
    // Copied, since the message boxes and the rebuild below could outlive the element that r
    // points to.
    const GrafikaSarakstaRinda rinda = *r;
    // Checked before the kind of order is considered, so a refusal applies to both kinds.
    const QString atteikums = GrafikaSagatavotAtteikums(*Sesija.ZOVADE_DB, Saraksts, rinda, IsNodala);
    if (!atteikums.isEmpty()) {
        ui::msg().show(atteikums);
        return;
    }
    // This way only opens the ordering window with the row filled in. No order exists yet, so
    // there is nothing to confirm and no reason to rebuild the list.
    if (Virselpastjums1->isChecked()) {
        VeidotVirselPasutijumu(rinda);
        return;
    }
    // "No" is the default button, so pressing Enter by habit does not create an order.
    if (ui::msg().ask(TranslateLine(QStringLiteral("PasutGrafiks"),
                                    QStringLiteral("CreatePasutPiegadatNoPircQ2"),
                                    QStringLiteral("Vai tiešām vēlaties veidot pasūtījumu piegādātājam %1 ?"),
                                    {rinda.KLIENTS}),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    GrafikaRinda g;
    g.isn = rinda.ISN;
    g.klients = rinda.ISKLIENT;
    g.nodala = IsNodala;
    g.datums = rinda.NextPasutDatums;
    const GrafikaRezultats rez = GrafikaPasutijumsNoRegistra(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), g,
                                                             dtDatNo->date(), dtDatLidz->date());
    if (!rez.kluda.isEmpty()) {
        ui::msg().show(rez.kluda);
        return;
    }
    // Comes before the message, so the board behind it already shows the row's new status.
    VeidotSarakstu();
    ui::msg().show(TranslateLine(QStringLiteral("PasutGrafiks"), QStringLiteral("MakePasutPiegadatNoPirc1"),
                                 QStringLiteral("Pasūtījums izveidots !!!")));
}

// Fills the ordering window from the schedule row. The fields are set first, then
// AizpilditAtlases() runs, and the window is shown last.
void TPasutGrafiks::VeidotVirselPasutijumu(const GrafikaSarakstaRinda& r) {
    auto* v = static_cast<TPasutVirsel*>(GetPasutVirsel(this, Sesija));
    v->IestatitIzvele(v->cmbNodalas, IsNodala);
    v->IestatitIzvele(v->cmbKlients, r.ISKLIENT);
    v->GrafiksISN = QString::number(r.ISN);
    v->PiegadVeids = r.PIEGAD_VEIDS;
    v->dtPasutDatums->setDate(r.NextPasutDatums);
    v->NakPasutDatums = r.NextPasutDatums;
    v->PasutLaiks = r.PASUT_LAIKS;
    // The deadline proposed is the day after the order date: an order due on 31 March gets 1
    // April.
    v->dtTermins->setDate(r.NextPasutDatums.addDays(1));
    v->PasutVeids = r.PASUT_VEIDS;
    v->AizpilditAtlases();
    if (v->isVisible()) v->MakeSQL(); // a window already shown is not rebuilt by showing it
    v->showNonModal();
}

// Marks that the current row's order will not be sent for the window's department. No confirmation
// is asked; on an error the list stays as it was.
void TPasutGrafiks::AtzmeNestspastjumu1Click() {
    TaimeraPauze p(tmRefresh);
    const GrafikaSarakstaRinda* r = tekosaRinda();
    if (!r) return;
    GrafikaRinda g;
    g.isn = r->ISN;
    g.klients = r->ISKLIENT;
    g.nodala = IsNodala;
    // The row's values are copied into g before anything can rebuild the list, so r is not used
    // after VeidotSarakstu().
    g.datums = r->NextPasutDatums;
    const GrafikaRezultats rez = GrafikaNesutit(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), g);
    if (!rez.kluda.isEmpty()) {
        ui::msg().show(rez.kluda);
        return;
    }
    VeidotSarakstu();
}

// Exports what the grid shows: visible columns in their present order, and cells as displayed text
// rather than raw values.
void TPasutGrafiks::btExpCSVClick() {
    TaimeraPauze p(tmRefresh);
    QStringList virsraksti;
    const std::vector<ui::ColumnSpec> kolonnas = grdGrafiks->columns();
    for (const ui::ColumnSpec& k : kolonnas)
        if (k.visible) virsraksti << k.title;
    std::vector<QStringList> rindas;
    db::DataSetModel* m = grdGrafiks->dataModel();
    // A grid without a model gives a file with titles only.
    for (int i = 0; m && i < m->rowCount(); ++i) {
        QStringList r;
        for (int j = 0; j < int(kolonnas.size()); ++j)
            if (kolonnas[size_t(j)].visible)
                r << m->index(i, grdGrafiks->header()->logicalIndex(j)).data().toString();
        rindas.push_back(r);
    }
    const QString mape = DokumentuIzvade::Katalogs();
    const QString cels = QDir(mape).filePath(QStringLiteral("PasutijumuGrafiks.CSV"));
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // export leaves the previous CSV whole.
    QSaveFile f(cels);
    if (!f.open(QIODevice::WriteOnly) || f.write(GrafikaCsv(virsraksti, rindas)) < 0 || !f.commit())
        throw core::Error(f.errorString());
    ui::msg().show(TranslateLine(QStringLiteral("PasutGrafiks"), QStringLiteral("EksportaFails1"),
                                 QStringLiteral("Eksporta fails %1 izveidots !!!"),
                                 {QDir::toNativeSeparators(cels)}));
}

void TPasutGrafiks::Ietdana1Click() {
    auto* d = new TPasutGrafiksConfig(this);
    {
        // The inner block ends the pause before the interval is read again, so the timer is
        // already running when the new interval reaches it.
        TaimeraPauze p(tmRefresh);
        d->showModal(this);
    }
    delete d;
    // Read from the registry, where the dialog stored it. Closing the dialog without OK just reads
    // the old value again.
    IeladetAtjaunosanasLaiku();
}

TPasutGrafiksConfig::TPasutGrafiksConfig(QWidget* owner)
    : ui::Form(owner, QStringLiteral("PasutGrafiksConfig")) {
    setWindowTitle(QStringLiteral("Pasūtījuma grafika iestādījumi"));
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Atjaunot ekrānu ik pēc (sekundes) :"), this));
    edRefreshTime = new QLineEdit(QStringLiteral("60"), this);
    edRefreshTime->setObjectName(QStringLiteral("edRefreshTime"));
    lay->addWidget(edRefreshTime);
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    lay->addWidget(OK);
    connect(OK, &QPushButton::clicked, this, [this] {
        bool sk = false;
        // "90" is stored as 90, while "1,5" or an empty text fails to convert. "0" is a whole
        // number and is stored, but IeladetAtjaunosanasLaiku() then uses the default interval.
        const int v = edRefreshTime->text().trimmed().toInt(&sk);
        // a text that is no whole number keeps the stored interval
        if (sk) {
            reg::RegKey r;
            if (r.openKey(grafAtslega(), true)) r.writeInteger(QStringLiteral("RefreshTime"), v);
        }
        accept();
    });
    TranslateForm(this);
    UzstaditFontu(this);
}

// Shows the stored interval; without one the constructor's "60" remains.
void TPasutGrafiksConfig::activated() {
    reg::RegKey r;
    if (r.openKey(grafAtslega(), false) && r.valueExists(QStringLiteral("RefreshTime")))
        edRefreshTime->setText(QString::number(r.readInteger(QStringLiteral("RefreshTime"))));
}
