/*
 * Runs the window where a clerk approves quantities on buyers' order lines, gathers quantities for
 * waybills, has the waybills made and opens e-mails about chosen lines. AtjaunotSarakstu is the
 * centre: it turns the controls into a filter, loads m_rindas, refills the grid and brings the
 * edit fields and buttons into line. Grid row i always shows m_rindas[i], and the other methods
 * rely on that. Approved quantities are written to the database when their field is left, while
 * waybill quantities stay in PZDaudzums until the waybills are made. The period and the options
 * are kept in the registry between runs.
 */
#include "documents/pasutijumi/apstrade/PasutApstiprinPircForm.h"
#include "platform/core/Clock.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"

#include "documents/pasutijumi/apstrade/ApstradesLogi.h"

#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/pasutijumi/apstrade/GetNumursSerijaForm.h"
#include "documents/pasutijumi/apstrade/IzrakstPZ.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

// The one shared window, filled in by RaditPasutApstiprinPirc on first use.
TPasutApstiprinPirc* PasutApstiprinPirc = nullptr;

namespace {

const char* const Logs = "PasutApstiprinPirc";

// The key is plain ASCII, but the message holds Latvian letters and must be read as UTF-8.
QString zina(const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(Logs), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

QString apstiprinAtslega() {
    return reg::root() + QStringLiteral("\\PasutApstiprinPirc");
}

// Grid columns: field, title.
const std::pair<const char*, const char*> ApstiprinKolonnas[] = {{"PIRCEJS", "Pircējs"},
                                                                 {"STRUKTURV", "Klienta struktūrvienība"},
                                                                 {"ARTIKULS", "Artikuls"},
                                                                 {"PRECE", "Prece"},
                                                                 {"DAUDZUMS", "Pasūt. daudz."},
                                                                 {"ShApstiprinDaudzums", "Apstiprin. daudz"},
                                                                 {"EdDaudzums", "Daudzums P/Z"},
                                                                 {"BrAtlikums", "Brīv.Atlikums"},
                                                                 {"TekAtlikums", "Tek.Atlikums"},
                                                                 {"NEATKRAUTS", "Neatkrauts"},
                                                                 {"DATUMS", "Datums"},
                                                                 {"NR_PAVADZ", "Numurs"}};

// Used both for the grid and for the edit fields; edApstiprinDaudzExit compares against this exact
// form to tell whether the user changed anything.
QString skaitlis(double v) {
    return core::formatFloat(u"0.00", v);
}

} // namespace

TPasutApstiprinPirc* RaditPasutApstiprinPirc(QWidget* owner, TMainFormDati& dati) {
    // Has to be read before getOrCreate fills the pointer. It limits the translation to the first
    // call, when the window has just been built.
    const bool jauns = !PasutApstiprinPirc;
    ui::getOrCreate(PasutApstiprinPirc, owner, dati);
    if (jauns) TranslateForm(PasutApstiprinPirc);
    return PasutApstiprinPirc;
}

QWidget* GetPasutApstiprinPirc(QWidget* owner, TMainFormDati& dati) {
    return RaditPasutApstiprinPirc(owner, dati);
}

// Builds the controls, connects them, then restores the saved choices and fills the buyer list.
// The grid needs its columns before its saved layout is loaded.
TPasutApstiprinPirc::TPasutApstiprinPirc(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QString::fromLatin1(Logs)), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pircēju pasūtījumu apstiprināšana un pavadzīmju veidošana"));
    auto* lay = new QVBoxLayout(this);
    m_izvelne = new QMenuBar(this);
    QMenu* par = m_izvelne->addMenu(QStringLiteral("Parametri"));
    mnuBrivaisAtlikums1 = par->addAction(
        QStringLiteral("Brīvais atlikums = Tekošais atlikums - visi iepriekšējie neatkrautie pasūtījumi"));
    mnuBrivaisAtlikums1->setObjectName(QStringLiteral("mnuBrivaisAtlikums1"));
    mnuBrivaisAtlikums1->setCheckable(true);
    mnuVisasNoliktavas = par->addAction(QStringLiteral("Atlikumu un rezervēto rēķināt par visām noliktavām"));
    mnuVisasNoliktavas->setObjectName(QStringLiteral("Atlikumuunrezervtorintparvismnoliktavm1"));
    mnuVisasNoliktavas->setCheckable(true);
    lay->setMenuBar(m_izvelne);

    auto* aug = new QGridLayout;
    // Takes the member pointer by reference so that one call both creates the field and assigns
    // it. The label goes to column k and the field to k + 1, so neighbouring pairs must be two
    // columns apart.
    auto datums = [&](QDateEdit*& d, const char* vards, const char* uzraksts, int r, int k) {
        d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(vards));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        auto* l = new QLabel(QString::fromUtf8(uzraksts), this);
        l->setObjectName(QString::fromLatin1(vards) + QStringLiteral("Label"));
        l->setBuddy(d);
        aug->addWidget(l, r, k);
        aug->addWidget(d, r, k + 1);
    };
    datums(DatumsNo, "DatumsNo", "Periods no :", 0, 0);
    datums(DatumsLidz, "DatumsLidz", "līdz :", 0, 2);
    cmbPirceji = new QComboBox(this);
    cmbPirceji->setObjectName(QStringLiteral("cmbPirceji"));
    cmbPirceji->setMinimumContentsLength(25);
    auto* lp = new QLabel(QStringLiteral("Pircējs :"), this);
    lp->setObjectName(QStringLiteral("cmbPircejiLabel"));
    lp->setBuddy(cmbPirceji);
    aug->addWidget(lp, 1, 0);
    aug->addWidget(cmbPirceji, 1, 1, 1, 3);
    chkVisi = new QCheckBox(QStringLiteral("Visi"), this);
    chkVisi->setObjectName(QStringLiteral("chkVisi"));
    aug->addWidget(chkVisi, 1, 4);
    auto* atlase = new QLabel(QStringLiteral("Atlase pēc :"), this);
    atlase->setObjectName(QStringLiteral("drAtlasePecLabel"));
    rbNeapstiprinata = new QRadioButton(QStringLiteral("Neapstiprinātā daudzuma"), this);
    rbNeapstiprinata->setObjectName(QStringLiteral("rbNeapstiprinata"));
    rbNeatkrauta = new QRadioButton(QStringLiteral("Neatkrautā daudzuma"), this);
    rbNeatkrauta->setObjectName(QStringLiteral("rbNeatkrauta"));
    rbNeapstiprinata->setChecked(true);
    aug->addWidget(atlase, 0, 5);
    aug->addWidget(rbNeapstiprinata, 0, 6);
    aug->addWidget(rbNeatkrauta, 1, 6);
    btRefresh = new QPushButton(QStringLiteral("Atjaunot sarakstu"), this);
    btRefresh->setObjectName(QStringLiteral("btRefresh"));
    aug->addWidget(btRefresh, 0, 7);
    aug->setColumnStretch(8, 1);
    lay->addLayout(aug);

    // The column count comes from ApstiprinKolonnas, which also gives the titles and the sort
    // fields. A new column needs an entry there and a text at the same position in aizpildit.
    grdPIRCPASAPST = new QTableWidget(0, int(std::size(ApstiprinKolonnas)), this);
    grdPIRCPASAPST->setObjectName(QStringLiteral("grdPIRCPASAPST"));
    QStringList virsraksti;
    for (const auto& k : ApstiprinKolonnas)
        virsraksti << QString::fromUtf8(k.second);
    grdPIRCPASAPST->setHorizontalHeaderLabels(virsraksti);
    grdPIRCPASAPST->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdPIRCPASAPST->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPIRCPASAPST->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Cells are read-only; quantities are typed in the two fields below the grid for the current
    // row.
    grdPIRCPASAPST->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPIRCPASAPST->horizontalHeader()->setSectionsMovable(true);
    // Counterpart of the save in the destructor.
    ApIeladetIzkartojumu(grdPIRCPASAPST);
    lay->addWidget(grdPIRCPASAPST, 1);

    auto* apak = new QGridLayout;
    auto lauks = [&](QLineEdit*& e, const char* vards, const char* uzraksts, int k) {
        e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(vards));
        auto* l = new QLabel(QString::fromUtf8(uzraksts), this);
        l->setObjectName(QString::fromLatin1(vards) + QStringLiteral("Label"));
        l->setBuddy(e);
        apak->addWidget(l, 0, k);
        apak->addWidget(e, 0, k + 1);
    };
    lauks(edApstiprinDaudz, "edApstiprinDaudz", "Apstiprin. daudz.", 0);
    lauks(edIzrakstDaudzums, "edIzrakstDaudzums", "Daudzums P/Z", 2);
    auto datums2 = [&](QDateEdit*& d, const char* vards, const char* uzraksts, int k) {
        d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(vards));
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        auto* l = new QLabel(QString::fromUtf8(uzraksts), this);
        l->setObjectName(QString::fromLatin1(vards) + QStringLiteral("Label"));
        l->setBuddy(d);
        apak->addWidget(l, 1, k);
        apak->addWidget(d, 1, k + 1);
    };
    datums2(dtPZdatums, "dtPZdatums", "P/Z datums :", 0);
    datums2(dtPiegadesDatums, "dtPiegadesDatums", "Piegādes datums :", 2);
    auto poga = [&](QPushButton*& b, const char* vards, const char* uzraksts, int r, int k) {
        b = new QPushButton(QString::fromUtf8(uzraksts), this);
        b->setObjectName(QString::fromLatin1(vards));
        apak->addWidget(b, r, k);
    };
    poga(btFillDaudzums, "btFillDaudzums", "Apstiprinātais->Daudzums P/Z", 0, 4);
    poga(btPavadzime, "btPavadzime", "Veidot pavadzīmi", 1, 4);
    poga(btE_MailKlientiem, "btE_MailKlientiem", "e-mail klientiem", 0, 5);
    poga(btE_MailMenedzeriem, "btE_MailMenedzeriem", "e-mail grupu menedžeriem", 1, 5);
    poga(btClose, "btClose", "Aizvērt", 1, 6);
    apak->setColumnStretch(7, 1);
    lay->addLayout(apak);

    // Changing the dates, the buyer or "Visi" does not reload by itself; such a change takes
    // effect at the next reload, for example through this button.
    connect(btRefresh, &QPushButton::clicked, this, [this] { AtjaunotSarakstu(); });
    // The clicked signal comes from the user only, not from setChecked, so restoring the saved
    // choice below does not reload the list through these two buttons.
    connect(rbNeapstiprinata, &QRadioButton::clicked, this, [this] { AtjaunotSarakstu(); });
    connect(rbNeatkrauta, &QRadioButton::clicked, this, [this] { AtjaunotSarakstu(); });
    connect(mnuBrivaisAtlikums1, &QAction::toggled, this, [this] { AtjaunotSarakstu(); });
    connect(mnuVisasNoliktavas, &QAction::toggled, this, [this] { AtjaunotSarakstu(); });
    connect(grdPIRCPASAPST->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int i) {
        // The signal passes the logical column index, which stays the same when the user drags
        // columns, so it still points to the right entry of ApstiprinKolonnas. Sorting is done by
        // the query and not by the grid, which keeps grid rows and m_rindas in step.
        m_kartiba = ApstiprinasanasKartiba(QString::fromLatin1(ApstiprinKolonnas[i].first));
        AtjaunotSarakstu();
    });
    connect(grdPIRCPASAPST, &QTableWidget::currentCellChanged, this, [this] { pecRindas(); });
    connect(grdPIRCPASAPST, &QTableWidget::itemSelectionChanged, this, [this] { ieslegtKomandas(); });
    // editingFinished comes on Enter and also when the field loses focus, and Enter moves the
    // focus on as well. One entry can therefore call the handler twice; the second call finds the
    // text unchanged and returns.
    connect(edApstiprinDaudz, &QLineEdit::editingFinished, this, [this] { edApstiprinDaudzExit(); });
    connect(edApstiprinDaudz, &QLineEdit::returnPressed, this, [this] { edIzrakstDaudzums->setFocus(); });
    connect(edIzrakstDaudzums, &QLineEdit::editingFinished, this, [this] { edIzrakstDaudzumsExit(); });
    connect(edIzrakstDaudzums, &QLineEdit::returnPressed, this, [this] { grdPIRCPASAPST->setFocus(); });
    connect(btFillDaudzums, &QPushButton::clicked, this, [this] { btFillDaudzumsClick(); });
    connect(btPavadzime, &QPushButton::clicked, this, [this] { btPavadzimeClick(); });
    connect(btE_MailKlientiem, &QPushButton::clicked, this, [this] { epasti(false); });
    connect(btE_MailMenedzeriem, &QPushButton::clicked, this, [this] { epasti(true); });
    // Closing only hides the window, so the gathered waybill quantities are still there when it is
    // shown again.
    connect(btClose, &QPushButton::clicked, this, [this] { hide(); });

    const QDate sodien = core::today();
    // The current month is the starting period, and it stays when the registry holds no usable
    // dates.
    DatumsNo->setDate(MenesaPirmaDiena(sodien));
    DatumsLidz->setDate(MenesaPedejaDiena(sodien));
    reg::RegKey k;
    if (k.openKey(apstiprinAtslega(), false)) {
        const QDate no =
            QDate::fromString(k.readString(QStringLiteral("DatumsNo")), QStringLiteral("dd.MM.yyyy"));
        const QDate lidz =
            QDate::fromString(k.readString(QStringLiteral("DatumsLidz")), QStringLiteral("dd.MM.yyyy"));
        // Both dates are needed: one valid date next to an unreadable one would make a period
        // nobody chose.
        if (no.isValid() && lidz.isValid()) {
            DatumsNo->setDate(no);
            DatumsLidz->setDate(lidz);
        }
        // Each flag is read in its own try, so one missing value leaves that control at its
        // default and does not stop the rest.
        const auto karogs = [&](const char* v, const std::function<void(bool)>& f) {
            try {
                f(k.readBool(QString::fromLatin1(v)));
            } catch (const reg::Error&) {
            }
        };
        karogs("BrivaisAtlikums", [this](bool b) { mnuBrivaisAtlikums1->setChecked(b); });
        karogs("AtlikumsRezervVisasNodalas", [this](bool b) { mnuVisasNoliktavas->setChecked(b); });
        // True means the unshipped quantity, the same meaning the destructor writes and
        // AtjaunotSarakstu turns into atlasePec 1.
        karogs("AtlasePec", [this](bool b) { (b ? rbNeatkrauta : rbNeapstiprinata)->setChecked(true); });
    }
    // The blank first entry carries 0, which the list query takes as every buyer.
    cmbPirceji->addItem(QString(), 0);
    // Without a connection the list keeps only the blank entry.
    if (Sesija.ZOVADE_DB) {
        db::Query q(*Sesija.ZOVADE_DB,
                    QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIRCEJS = 'T' ORDER BY GNOS"));
        for (q.open(); !q.eof(); q.next())
            cmbPirceji->addItem(q.field(1).asString(), q.field(0).asInt());
    }
    dtPZdatums->setDate(sodien);
    // The delivery date is proposed as the next day, so opening on 31.01 offers 01.02.
    dtPiegadesDatums->setDate(sodien.addDays(1));
    resize(1000, 600);
    UzstaditFontu(this);
    ieslegtKomandas();
}

TPasutApstiprinPirc::~TPasutApstiprinPirc() {
    // The grid is a child widget and still exists here, since Qt deletes the children only after
    // this body has run.
    ApSaglabatIzkartojumu(grdPIRCPASAPST);
    // An exception that left a destructor would end the program, so it has to be caught here. The
    // buyer, "Visi", the sort and the waybill dates are not stored and start anew with the next
    // window.
    try {
        reg::RegKey k;
        k.openKey(apstiprinAtslega(), true);
        k.writeString(QStringLiteral("DatumsNo"), DatumsNo->date().toString(QStringLiteral("dd.MM.yyyy")));
        k.writeString(QStringLiteral("DatumsLidz"),
                      DatumsLidz->date().toString(QStringLiteral("dd.MM.yyyy")));
        k.writeBool(QStringLiteral("BrivaisAtlikums"), mnuBrivaisAtlikums1->isChecked());
        k.writeBool(QStringLiteral("AtlikumsRezervVisasNodalas"), mnuVisasNoliktavas->isChecked());
        k.writeBool(QStringLiteral("AtlasePec"), rbNeatkrauta->isChecked());
    } catch (const core::Error&) {
        // an unwritable settings file only loses the choices
    }
}

// Reloads on activation, so the figures follow changes made elsewhere in the meantime.
void TPasutApstiprinPirc::activated() {
    AtjaunotSarakstu();
}

void TPasutApstiprinPirc::AtjaunotSarakstu() {
    ApstiprinasanasAtlase a;
    a.no = DatumsNo->date();
    a.lidz = DatumsLidz->date();
    a.pircejs = cmbPirceji->currentData().toInt();
    a.visi = chkVisi->isChecked();
    a.atlasePec = rbNeatkrauta->isChecked() ? 1 : 0;
    a.kartiba = m_kartiba;
    a.brivaisPeriodam = mnuBrivaisAtlikums1->isChecked();
    a.visasNodalas = mnuVisasNoliktavas->isChecked();
    // The row is remembered by position, not by the line's key, so after a new sort or filter the
    // selection may rest on another line.
    const int bija = grdPIRCPASAPST->currentRow();
    m_rindas = ApstiprinasanasSaraksts(*Sesija.ZOVADE_DB, a);
    aizpildit();
    // Keeps the remembered position inside the new list: row 7 in a list of 5 becomes row 4, and
    // -1, when nothing was current, becomes row 0.
    if (!m_rindas.empty()) grdPIRCPASAPST->setCurrentCell(qBound(0, bija, int(m_rindas.size()) - 1), 0);
    // Called directly because setCurrentCell gives no signal when the cell is already current, and
    // is not reached at all for an empty list, where the fields must be cleared.
    pecRindas();
    ieslegtKomandas();
}

void TPasutApstiprinPirc::aizpildit() {
    // Without the block, a shrinking row count could move the current cell and run pecRindas in
    // the middle of the refill. The block lasts until the method returns, so callers update the
    // edit fields and buttons themselves.
    const QSignalBlocker b(grdPIRCPASAPST);
    grdPIRCPASAPST->setRowCount(int(m_rindas.size()));
    for (int i = 0; i < int(m_rindas.size()); ++i) {
        const ApstiprinasanasRinda& r = m_rindas[size_t(i)];
        // The order must match ApstiprinKolonnas. The waybill quantity comes from PZDaudzums by
        // buyer and goods, so after 5 is entered on one line, another line of the same buyer and
        // goods shows 5 too.
        const QStringList t{r.pircejs,
                            r.strukturv,
                            r.artikuls,
                            r.prece,
                            core::shortestText(r.daudzums),
                            skaitlis(r.apstiprinDaudz),
                            skaitlis(PZDaudzums.dabut(r.isklient, r.isprece)),
                            skaitlis(r.brAtlikums),
                            core::shortestText(r.tekAtlikums),
                            r.neatkrauts ? core::shortestText(*r.neatkrauts) : QString(),
                            r.datums.toString(QStringLiteral("dd.MM.yyyy")),
                            r.nrPavadz};
        for (int k = 0; k < t.size(); ++k) {
            auto* it = new QTableWidgetItem(t[k]);
            // Columns 4 to 9 hold the quantities and stock figures; inserting a column before or
            // among them means moving these bounds.
            if (k >= 4 && k <= 9) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes over the item and deletes the one that was in the cell before.
            grdPIRCPASAPST->setItem(i, k, it);
        }
    }
}

// The pointer leads into m_rindas and is valid only until the next AtjaunotSarakstu replaces the
// vector, so callers must not use it after a reload. It is null when no row is current.
const ApstiprinasanasRinda* TPasutApstiprinPirc::tekosa() const {
    const int i = grdPIRCPASAPST->currentRow();
    return i >= 0 && i < int(m_rindas.size()) ? &m_rindas[size_t(i)] : nullptr;
}

// Puts the stored figures of the current row into both fields, which also throws away typed text
// that was refused.
void TPasutApstiprinPirc::pecRindas() {
    const ApstiprinasanasRinda* r = tekosa();
    edApstiprinDaudz->setText(r ? skaitlis(r->apstiprinDaudz) : QString());
    edIzrakstDaudzums->setText(r ? skaitlis(PZDaudzums.dabut(r->isklient, r->isprece)) : QString());
    ieslegtKomandas();
}

void TPasutApstiprinPirc::ieslegtKomandas() {
    const bool ir = tekosa() != nullptr;
    // the approved quantity is the order's; the waybills mark its lines delivered
    const bool labot = IrTiesibas(Sesija, QStringLiteral("17"), 1);
    edApstiprinDaudz->setEnabled(ir && labot);
    // Needs no editing right, because this quantity is only held in memory.
    edIzrakstDaudzums->setEnabled(ir);
    btFillDaudzums->setEnabled(!m_rindas.empty());
    // tukss looks at whether anything was gathered, not at the amounts: filling from lines with
    // nothing approved stores zeros and still counts. Making waybills needs the order right as
    // well as the waybill right.
    btPavadzime->setEnabled(!m_rindas.empty() && !PZDaudzums.tukss() && labot &&
                            IrTiesibas(Sesija, QStringLiteral("18"), 2));
    // The e-mail buttons follow the selected rows, while the edit fields follow the current row;
    // the two can differ.
    const bool iezimetas = !grdPIRCPASAPST->selectionModel()->selectedRows().isEmpty();
    btE_MailKlientiem->setEnabled(iezimetas);
    btE_MailMenedzeriem->setEnabled(iezimetas);
}

void TPasutApstiprinPirc::edApstiprinDaudzExit() {
    const ApstiprinasanasRinda* r = tekosa();
    // Texts are compared, not numbers. A stored 2.346 is shown with two decimals, and leaving the
    // field untouched must not write the rounded figure back.
    if (!r || edApstiprinDaudz->text().trimmed() == skaitlis(r->apstiprinDaudz)) return;
    try {
        SaglabatApstiprinDaudz(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), r->isn, edApstiprinDaudz->text());
    } catch (const core::Error& e) {
        // The reason from the error is added, since the save can fail for other causes than a bad
        // number.
        ui::msg().show(zina("edApstiprinDaudzExit1", "Nav pareizi ievadīts daudzums !!!") + QLatin1Char(' ') +
                       e.message());
        pecRindas();
        return;
    }
    // The whole list is loaded again because the change can move the line out of it: with 10
    // ordered, approving 10 removes it from the unapproved choice. The pointer r is no longer
    // valid after this.
    AtjaunotSarakstu();
}

void TPasutApstiprinPirc::edIzrakstDaudzumsExit() {
    const ApstiprinasanasRinda* r = tekosa();
    if (!r) return;
    const std::optional<double> d = core::parseNumber(edIzrakstDaudzums->text().trimmed());
    if (!d) {
        ui::msg().show(zina("edApstiprinDaudzExit1", "Nav pareizi ievadīts daudzums !!!"));
        pecRindas();
        return;
    }
    // Returning here keeps an unchanged 0 from being stored as a gathered quantity, which would
    // otherwise enable the waybill button.
    if (*d == PZDaudzums.dabut(r->isklient, r->isprece)) return;
    PZDaudzums.iestatit(r->isklient, r->isprece, *d);
    // Redraws every row, as other lines of the same buyer and goods show this quantity too. The
    // database is not read, so the current row and the list stay as they are.
    aizpildit();
    ieslegtKomandas();
}

// Takes all listed lines, selected or not, with the approved quantities of the last load. Typed
// quantities of these buyers and goods are replaced; those gathered for pairs outside the list
// stay.
void TPasutApstiprinPirc::btFillDaudzumsClick() {
    for (const ApstiprinasanasRinda& r : m_rindas)
        PZDaudzums.iestatit(r.isklient, r.isprece, r.apstiprinDaudz);
    aizpildit();
    pecRindas();
}

void TPasutApstiprinPirc::btPavadzimeClick() {
    // No is the default answer, so pressing Enter by habit makes no waybills.
    if (ui::msg().ask(
            zina("btPavadzimeClickQ1", "Vai tiešām vēlaties veidot pavadzīmes no savadītajiem daudzumiem ?"),
            QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    PZNumursSerija n;
    // Leaving the number prompt without agreeing stops here, before any waybill is begun.
    if (!RaditGetNumursSerija(this, Sesija)->Jautat(n)) return;
    try {
        // Gets the lines as last loaded together with the gathered quantities, so it works on the
        // list the clerk sees and not on a fresh read.
        MakeIzrakstPZ(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati(), m_rindas, PZDaudzums, n,
                      dtPZdatums->date(), dtPiegadesDatums->date(),
                      [](const QString& z) { ui::msg().show(z); });
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TPasutApstiprinPirc::MakeIzrakstPZ"), e.message(), e.detail());
    }
    // Runs after a failure too, so that the list shows what the database really holds.
    AtjaunotSarakstu();
}

void TPasutApstiprinPirc::epasti(bool menedzeriem) {
    std::vector<int> rindas;
    // The row number leads straight to m_rindas, which holds because the grid never sorts its rows
    // itself.
    for (const QModelIndex& i : grdPIRCPASAPST->selectionModel()->selectedRows())
        rindas.push_back(m_rindas[size_t(i.row())].isn);
    if (rindas.empty()) {
        ui::msg().show(zina("MailKlientiem1", "Nav iezīmētas zovade !!!"));
        return;
    }
    // Selected rows come in no promised order, so sorting makes the key list the same however the
    // rows were picked.
    std::sort(rindas.begin(), rindas.end());
    db::Connection& c = *Sesija.ZOVADE_DB;
    // Every link is opened on its own: one per buyer address or one per goods group, so a large
    // selection can open many messages.
    for (const QString& s : menedzeriem ? MenedzeruEpasti(c, rindas) : PircejuEpasti(c, rindas))
        proc::openLink(s);
}
