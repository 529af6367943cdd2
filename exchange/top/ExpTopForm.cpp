/*
 * Builds the export window, keeps its choices in the registry and starts the export of goods,
 * shops and day totals to a Rikar POS database. GetExpTop hands out the single window; created()
 * fills the group list and the default period before it loads the stored settings, and the
 * destructor writes them back. btExportClick checks the input, attaches the target database,
 * copies the controls into a TopIevade and runs EksportetTop as a job with progress. The
 * goods-group filter is not held here: the selection button and the export both take it from the
 * window RaditAtlaseAtsk returns.
 */
#include "exchange/top/ExpTopForm.h"

#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/izrakstisana/kase/KasesFirebirdPos.h"
#include "exchange/top/TopEksports.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TExpTop* ExpTop = nullptr;

namespace {

// Load and save both open this key; with another path the settings stored so far would no longer
// be found.
const QString kTopAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\TopExport");

// Looks the key up under the same TExpTop heading as topEkT in TopEksports.cpp, so a new key has
// to be unique across both files.
QString topT(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("TExpTop"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

} // namespace

TExpTop::TExpTop(QWidget* owner, const SesijasVide& s) : ui::Form(owner, QStringLiteral("ExpTop")), m_s(s) {
    setWindowTitle(QStringLiteral("Datu eksports TOP formātā GDB failā"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    auto* lg = new QLabel(QStringLiteral("Preču grupa (veikala tipam)"), this);
    lg->setObjectName(QStringLiteral("lbPrecuGrupa"));
    cmbPrecuGrupa = new QComboBox(this);
    cmbPrecuGrupa->setObjectName(QStringLiteral("cmbPrecuGrupa"));
    cmbPrecuGrupa->setMaxVisibleItems(20);
    cmbPrecuGrupa->setMinimumContentsLength(30);
    lg->setBuddy(cmbPrecuGrupa);
    g->addWidget(lg, 0, 0);
    g->addWidget(cmbPrecuGrupa, 0, 1, 1, 2);
    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), this);
    periods->setObjectName(QStringLiteral("grpPeriods"));
    auto* pg = new QHBoxLayout(periods);
    DatumsNo = ui::datePicker(periods, QStringLiteral("DatumsNo"));
    DatumsLidz = ui::datePicker(periods, QStringLiteral("DatumsLidz"));
    pg->addWidget(DatumsNo);
    pg->addWidget(DatumsLidz);
    pg->addStretch();
    g->addWidget(periods, 1, 0, 1, 3);
    const auto izvele = [&](int rinda, const char* vards, const QString& teksts) {
        auto* c = new QCheckBox(teksts, this);
        c->setObjectName(QLatin1String(vards));
        g->addWidget(c, rinda, 0, 1, 3);
        return c;
    };
    chkPiegadatajs2 = izvele(2, "chkPiegadatajs2", QStringLiteral("Preču datos norādīt 2. piegādātāju"));
    chkPiegadDati = izvele(3, "chkPiegadDati", QStringLiteral("Neaizpildīt piegādātāja datus"));
    chkPirksana5Cena = izvele(4, "chkPirksana5Cena",
                              QStringLiteral("Pirkšanā un pārdošanas pašizmaksā rēķināt no 5. cenas"));
    auto* lf = new QLabel(QStringLiteral("Rikar POS datu bāze :"), this);
    lf->setObjectName(QStringLiteral("lbTopExportGdb"));
    shTopExportGdb = new QLineEdit(this);
    shTopExportGdb->setObjectName(QStringLiteral("shTopExportGdb"));
    shTopExportGdb->setMinimumWidth(320);
    lf->setBuddy(shTopExportGdb);
    btGdbFails = new QPushButton(QStringLiteral("GDB fails"), this);
    btGdbFails->setObjectName(QStringLiteral("btGdbFails"));
    g->addWidget(lf, 5, 0);
    g->addWidget(shTopExportGdb, 5, 1);
    g->addWidget(btGdbFails, 5, 2);
    auto* p = new QHBoxLayout;
    v->addLayout(p);
    btInvSalFiltrs = new QPushButton(QStringLiteral("&Atlase"), this);
    btInvSalFiltrs->setObjectName(QStringLiteral("btInvSalFiltrs"));
    btExport = new QPushButton(QStringLiteral("Eksportēt"), this);
    btExport->setObjectName(QStringLiteral("btExport"));
    shClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    shClose->setObjectName(QStringLiteral("shClose"));
    p->addWidget(btInvSalFiltrs);
    p->addStretch();
    p->addWidget(btExport);
    p->addWidget(shClose);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    v->addWidget(StatusBar1);
    connect(btGdbFails, &QPushButton::clicked, this, [this] { btGdbFailsClick(); });
    connect(btInvSalFiltrs, &QPushButton::clicked, this, [this] { btInvSalFiltrsClick(); });
    connect(btExport, &QPushButton::clicked, this, [this] { btExportClick(); });
    connect(shClose, &QPushButton::clicked, this, [this] { close(); });
    // findChildren goes down the whole widget tree, so the editors inside the two date fields are
    // reached as well as shTopExportGdb. The loop has to come after all of them are built.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        ui::enterMovesOn(e);
    TranslateForm(this);
}

// Saving is tied to isCreated() because the stored settings are loaded only in created(); a window
// that never got that far would overwrite them with blank controls. The child controls still exist
// while this body runs.
TExpTop::~TExpTop() {
    if (isCreated()) SaglabatIestatijumus();
}

// The group list has to be filled before IeladetIestatijumus, which finds the stored group by
// searching the items' data.
void TExpTop::created() {
    cmbPrecuGrupa->clear();
    if (m_s.c) {
        db::Query q(*m_s.c,
                    QStringLiteral("SELECT DISTINCT G.GNOS, S.ISPRGRUPA_PRECE FROM O_SORTIMENTS S JOIN "
                                   "N_PRGRUP G ON G.ISN = S.ISPRGRUPA_PRECE WHERE S.FLAG = 1 ORDER BY 1"));
        for (q.open(); !q.eof(); q.next())
            cmbPrecuGrupa->addItem(q.field(0).asString(), q.field(1).asInt());
    }
    // Qt makes the first item added to an empty combo box current. Clearing that forces a
    // deliberate choice unless a stored group is restored below.
    cmbPrecuGrupa->setCurrentIndex(-1);
    // The period is not among the stored settings, so it starts from the current month: on 17
    // December it becomes 1 December to 1 January of the next year.
    const QDate d = core::today();
    DatumsNo->setDate(QDate(d.year(), d.month(), 1));
    DatumsLidz->setDate(QDate(d.year(), d.month(), 1).addMonths(1));
    IeladetIestatijumus();
    RaditAtlaseAtsk(this, *m_s.c, m_s.lietotajs);
}

// Gives the ISN kept as the item's data, or 0 with nothing selected; btExportClick treats 0 as "no
// group chosen".
int TExpTop::PrecuGrupa() const {
    return cmbPrecuGrupa->currentIndex() >= 0 ? cmbPrecuGrupa->currentData().toInt() : 0;
}

void TExpTop::IeladetIestatijumus() {
    reg::RegKey k;
    if (!k.openKey(kTopAtslega, false)) return;
    // a missing value or one of another type leaves its control at the default
    const auto lasit = [&](const char* v, const std::function<void()>& f) {
        if (!k.valueExists(QLatin1String(v))) return;
        // Each value has its own try, so one that cannot be read does not keep the later ones from
        // loading.
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    lasit("FileGDB", [&] { shTopExportGdb->setText(k.readString(QStringLiteral("FileGDB"))); });
    lasit("Piegadatajs2", [&] { chkPiegadatajs2->setChecked(k.readBool(QStringLiteral("Piegadatajs2"))); });
    // The value name is spelled differently from the check box; it has to match the name
    // SaglabatIestatijumus writes.
    lasit("PiegadatDati", [&] { chkPiegadDati->setChecked(k.readBool(QStringLiteral("PiegadatDati"))); });
    lasit("Pirksana5Cena",
          [&] { chkPirksana5Cena->setChecked(k.readBool(QStringLiteral("Pirksana5Cena"))); });
    lasit("PrecuGrupa", [&] {
        // findData gives -1 for a group that has left the assortment, which leaves the box with no
        // selection instead of a wrong group.
        cmbPrecuGrupa->setCurrentIndex(cmbPrecuGrupa->findData(k.readInteger(QStringLiteral("PrecuGrupa"))));
    });
}

void TExpTop::SaglabatIestatijumus() {
    reg::RegKey k;
    if (!k.openKey(kTopAtslega, true)) return;
    k.writeString(QStringLiteral("FileGDB"), shTopExportGdb->text());
    k.writeBool(QStringLiteral("Piegadatajs2"), chkPiegadatajs2->isChecked());
    k.writeBool(QStringLiteral("PiegadatDati"), chkPiegadDati->isChecked());
    k.writeBool(QStringLiteral("Pirksana5Cena"), chkPirksana5Cena->isChecked());
    k.writeInteger(QStringLiteral("PrecuGrupa"), PrecuGrupa());
}

void TExpTop::btGdbFailsClick() {
    const QString f =
        ui::files().openFile(topT("btGdbFailsClickT", "Kur atrodas Rikar POS datu bāze(*.GDB) ?"),
                             QStringLiteral("GDB FAILI (*.GDB)"), QFileInfo(shTopExportGdb->text()).path());
    // An empty result keeps the path already in the field.
    if (!f.isEmpty()) shTopExportGdb->setText(f);
}

// Shows only the goods-group page of the selection window. The choice stays in that window, and
// btExportClick reads it later as PrGrupaWhere.
void TExpTop::btInvSalFiltrsClick() {
    TAtlaseAtsk* a = RaditAtlaseAtsk(this, *m_s.c, m_s.lietotajs);
    a->PaslepptVisasLapas();
    a->RaditLapu(a->PrecuGrupas);
    a->showModal(this);
}

// The checks run before anything is opened, and each one that fails puts the focus on its field.
// The trimmed path is used for both the file test and the connection.
void TExpTop::btExportClick() {
    const QString cels = shTopExportGdb->text().trimmed();
    if (PrecuGrupa() == 0) {
        ui::msg().show(topT("btExportClickM4", "Nav izvēlēta preču grupa !!!"));
        cmbPrecuGrupa->setFocus();
        return;
    }
    if (cels.isEmpty()) {
        ui::msg().show(topT("btExportClickM5", "Nav izvēlēts GDB faila ceļš !!!"));
        shTopExportGdb->setFocus();
        return;
    }
    // a server's database ("host:path") is the server's to find
    if (!db::isRemotePath(cels) && !QFileInfo::exists(cels)) {
        ui::msg().show(topT("btExportClickM6", "GDB fails nav atrasts norādītajā ceļā !!!"));
        shTopExportGdb->setFocus();
        return;
    }
    const QString tags = QStringLiteral("TExpTop::btExportClick");
    StatusBar1->setText(topT("btExportClickS1", "Atveru datu bāzi ..."));
    // Owned by this function and therefore open for the whole job, which only borrows it.
    std::unique_ptr<db::Connection> top;
    try {
        top = db::Connection::attach(RikarPosSavienojums(cels));
    } catch (const core::Error& e) {
        MyErrorHandle(*m_s.c, m_s.lietotajs.LietotajaVards, tags,
                      topT("btExportClickM1", "Neizdevās pieslēgties pie datu bāzes !!!") + u' ' +
                          e.message());
        StatusBar1->clear();
        return;
    }
    // Everything the export needs is copied out of the controls here, so EksportetTop works
    // without touching a widget.
    TopIevade iev;
    iev.no = DatumsNo->date();
    iev.lidz = DatumsLidz->date();
    // This group only decides the shop types written to VEIKALI. Which goods and totals are
    // exported depends on the filter in grupas.
    iev.veikalaGrupa = PrecuGrupa();
    iev.grupas = RaditAtlaseAtsk(this, *m_s.c, m_s.lietotajs)->PrGrupaWhere;
    iev.otraisPiegadatajs = chkPiegadatajs2->isChecked();
    iev.bezPiegadataja = chkPiegadDati->isChecked();
    iev.piektaCena = chkPirksana5Cena->isChecked();
    iev.lapa = LapasIzmers;
    // Becomes true only when EksportetTop returns without an exception. The job captures this and
    // the other locals by reference, so the code relies on runJob returning after the job has
    // ended.
    bool pabeigts = false;
    ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
        try {
            EksportetTop(*m_s.c, *top, iev, p);
            pabeigts = true;
        } catch (const core::Error& e) {
            MyErrorHandle(*m_s.c, m_s.lietotajs.LietotajaVards, tags, e.message());
        }
    });
    StatusBar1->setText(pabeigts ? topT("btExportClickS8", "Process pabeigts") : QString());
}

// The owner and session count only on the call that creates the window; later calls get the
// existing one unchanged. The destroyed handler resets the pointer, otherwise it would dangle and
// no new window would be made.
TExpTop* GetExpTop(QWidget* owner, const SesijasVide& s) {
    if (!ExpTop) {
        ExpTop = new TExpTop(owner, s);
        QObject::connect(ExpTop, &QObject::destroyed, [] { ExpTop = nullptr; });
    }
    return ExpTop;
}
