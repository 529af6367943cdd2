/*
 * Lets the user pick one goods item from a paged search result held in an in-memory table. The
 * caller gets the shared instance from RaditZovadeIzvele, sets the search fields, the page and a
 * preset in IzveletaPrece, and runs Izvele. IeladetLapu copies the criteria and the stock check
 * box into one request, reads a page and refills the table behind the grid; paging and the check
 * box repeat that step. Izveleties takes the key from the current row, and the window's size,
 * check box and grid layout are kept between instances.
 */
#include "dialogs/ZovadeIzveleForm.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlasesTaustini.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The shared instance; RaditZovadeIzvele makes it on the first call and refreshes its settings on
// later ones.
TZovadeIzvele* ZovadeIzvele = nullptr;

QString zovadeIzvelesAtslega() {
    return reg::root() + QStringLiteral("\\ZovadeIzvele");
}

} // namespace

ZovadeIzvelesCena TZovadeIzvele::Cena;

TZovadeIzvele::TZovadeIzvele(QWidget* owner, db::Connection& c, bool daudzumsBezDecimalam)
    : ui::Form(owner, QStringLiteral("ZovadeIzvele")), Savienojums(&c),
      DaudzumsBezDecimalam(daudzumsBezDecimalam) {
    // The size is read and written under the dialog's own key in the constructor and the
    // destructor.
    keepOwnGeometry();
    setWindowTitle(QStringLiteral("Zovade izvēle"));
    // ISPRECE is a field of the table but not a column of the grid: it carries the key that
    // Izveleties hands back.
    cdsZovadeIzvele.defineField(QStringLiteral("ISPRECE"), db::FieldType::Integer);
    cdsZovadeIzvele.defineField(QStringLiteral("ARTIKULS"), db::FieldType::Text, 25);
    cdsZovadeIzvele.defineField(QStringLiteral("NOSAUKUMS"), db::FieldType::Text, 250);
    cdsZovadeIzvele.defineField(QStringLiteral("ATLIKUMS"), db::FieldType::Real);
    cdsZovadeIzvele.defineField(QStringLiteral("SK_KASTE"), db::FieldType::Real);
    cdsZovadeIzvele.defineField(QStringLiteral("PARD_CENA"), db::FieldType::Real);
    cdsZovadeIzvele.setDisplayFormat(u"PARD_CENA", QStringLiteral("0.000"));
    cdsZovadeIzvele.open();
    grdZovadeIzvele = new ui::Grid(this, QStringLiteral("grdZovadeIzvele"));
    grdZovadeIzvele->bind(cdsZovadeIzvele);
    grdZovadeIzvele->setWrapTitles(true);
    grdZovadeIzvele->setColumns(
        TulkotasKolonnas(QStringLiteral("ZovadeIzvele"), grdZovadeIzvele->objectName(),
                         {{QStringLiteral("ARTIKULS"), QStringLiteral("Artikuls"), 176},
                          {QStringLiteral("NOSAUKUMS"), QStringLiteral("Nosaukums"), 592},
                          {QStringLiteral("ATLIKUMS"), QStringLiteral("Atlikums"), 86, Qt::AlignCenter},
                          {QStringLiteral("SK_KASTE"), QStringLiteral("Skaits kastē"), 61, Qt::AlignCenter},
                          {QStringLiteral("PARD_CENA"), QStringLiteral("Pārd. cena"), 68, Qt::AlignCenter}}));
    btOK = new QPushButton(QStringLiteral("Aizvērt"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    chkTikaiArAtlikumu = new QCheckBox(QStringLiteral("Tikai zovade ar atlikumu"), this);
    chkTikaiArAtlikumu->setObjectName(QStringLiteral("chkTikaiArAtlikumu"));
    lbRecRange = new QLabel(QStringLiteral("Ieraksti 1-1000"), this);
    lbRecRange->setObjectName(QStringLiteral("lbRecRange"));
    lbRecRange->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    btDown = new QPushButton(QStringLiteral("▲"), this);
    btDown->setObjectName(QStringLiteral("btDown"));
    btUp = new QPushButton(QStringLiteral("▼"), this);
    btUp->setObjectName(QStringLiteral("btUp"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(grdZovadeIzvele);
    auto* josla = new QHBoxLayout;
    josla->addWidget(btOK);
    josla->addWidget(chkTikaiArAtlikumu);
    josla->addWidget(lbRecRange, 1);
    josla->addWidget(btDown);
    josla->addWidget(btUp);
    l->addLayout(josla);

    connect(btOK, &QPushButton::clicked, this, [this] { Izveleties(); });
    connect(btDown, &QPushButton::clicked, this, [this] {
        ++LapasNr;
        IeladetLapu();
    });
    // Pages count from 1, so stepping back on the first page only reads it again.
    connect(btUp, &QPushButton::clicked, this, [this] {
        if (LapasNr > 1) --LapasNr;
        IeladetLapu();
    });
    // clicked comes from the user alone, unlike toggled, so restoring the check box from the
    // registry below does not start a read while the search fields are still unset.
    connect(chkTikaiArAtlikumu, &QCheckBox::clicked, this, [this] { IeladetLapu(); });
    connect(grdZovadeIzvele, &QAbstractItemView::doubleClicked, this, [this] { Izveleties(); });
    AtlasesTaustini::uzEnter(grdZovadeIzvele, [this] { Izveleties(); });

    // The check box is read before the size, so a failure on the size still leaves the restored
    // tick in force.
    try {
        reg::RegKey k;
        if (k.openKey(zovadeIzvelesAtslega(), false)) {
            chkTikaiArAtlikumu->setChecked(k.readBool(QStringLiteral("TikaiArAtlikumu")));
            resize(k.readInteger(QStringLiteral("Width")), k.readInteger(QStringLiteral("Height")));
        }
    } catch (const reg::Error&) {
        // a value that cannot be read leaves the rest as designed
    }
    // The saved layout is applied after setColumns, since it adjusts columns that must already
    // exist.
    IeladetGridSetup(grdZovadeIzvele);
    UzstaditFontu(this);
    TranslateForm(this, false);
}

// The settings are written when the instance is destroyed, not at each closing of the window.
// Registry errors are swallowed because an exception leaving a destructor would end the program.
TZovadeIzvele::~TZovadeIzvele() {
    try {
        reg::RegKey k;
        if (k.openKey(zovadeIzvelesAtslega(), true)) {
            k.writeBool(QStringLiteral("TikaiArAtlikumu"), chkTikaiArAtlikumu->isChecked());
            k.writeInteger(QStringLiteral("Height"), height());
            k.writeInteger(QStringLiteral("Width"), width());
        }
    } catch (const reg::Error&) {
    }
    SaglabatGridSetup(grdZovadeIzvele);
}

// Loads page LapasNr for the criteria now in the public fields, replaces the table's rows and
// leaves the grid focused on the first of them.
void TZovadeIzvele::IeladetLapu() {
    ZovadeIzvelesMeklesana m;
    m.veids = MeklesanasVeids;
    m.nosaukums = NosaukumaTeksts;
    m.artikuls = ArtikulaTeksts;
    m.nodala = NodalasIsn;
    m.cenasAtslega = CenasAtslega;
    m.cenasAtslegasVeids = CenasAtslegasVeids;
    m.tikaiArAtlikumu = chkTikaiArAtlikumu->isChecked();
    ui::Busy busy; // the read is the slow part
    // The read is finished before the label and the table are touched, so if it throws, the rows
    // shown before are still there.
    const std::vector<ZovadeIzvelesRinda> rindas = ZovadeIzvelesRindas(*Savienojums, m, LapasNr, Cena);
    lbRecRange->setText(ZovadeIzvelesLapasTeksts(LapasNr));
    // Keeps the grid from following each append and post; enableControls below shows the finished
    // page in one go.
    cdsZovadeIzvele.disableControls();
    cdsZovadeIzvele.emptyTable();
    // The format is set at each load because RaditZovadeIzvele may change DaudzumsBezDecimalam on
    // the same instance. A stock of 12.5 shows three decimals, as 12.500, when the flag is off.
    cdsZovadeIzvele.setDisplayFormat(u"ATLIKUMS",
                                     DaudzumsBezDecimalam ? QStringLiteral("#0") : QStringLiteral("#0.000"));
    for (const ZovadeIzvelesRinda& r : rindas) {
        cdsZovadeIzvele.append();
        cdsZovadeIzvele.field(u"ISPRECE").setValue(r.isPrece);
        cdsZovadeIzvele.field(u"ARTIKULS").setValue(r.artikuls);
        cdsZovadeIzvele.field(u"NOSAUKUMS").setValue(r.nosaukums);
        cdsZovadeIzvele.field(u"ATLIKUMS").setValue(r.atlikums);
        cdsZovadeIzvele.field(u"SK_KASTE").setValue(r.skKaste);
        cdsZovadeIzvele.field(u"PARD_CENA").setValue(r.pardCena);
        cdsZovadeIzvele.post();
    }
    cdsZovadeIzvele.enableControls();
    // Appending leaves the last row current, and Enter would choose that one; the cursor goes back
    // to the top of the page.
    if (!cdsZovadeIzvele.isEmpty()) cdsZovadeIzvele.first();
    // Enter is handled on the grid, so it needs the focus after a click on a page button or the
    // check box.
    grdZovadeIzvele->setFocus();
}

// Resets neither the criteria nor LapasNr nor IzveletaPrece, which the reused instance still holds
// from the opening before; the caller sets them first.
int TZovadeIzvele::Izvele(QWidget* popupParent) {
    IeladetLapu();
    return showModal(popupParent);
}

// An empty page gives 0 and still closes as accepted, so the caller has to test the key as well as
// the result.
void TZovadeIzvele::Izveleties() {
    IzveletaPrece = cdsZovadeIzvele.isEmpty() ? 0 : cdsZovadeIzvele.field(u"ISPRECE").asInt64();
    done(QDialog::Accepted);
}

TZovadeIzvele* RaditZovadeIzvele(QWidget* owner, db::Connection& c, bool daudzumsBezDecimalam) {
    TZovadeIzvele* z = ui::getOrCreate(ZovadeIzvele, owner, c, daudzumsBezDecimalam);
    // The arguments reach the constructor only when the instance is made; on later calls these two
    // assignments are what bring the new connection and setting in.
    z->Savienojums = &c;
    z->DaudzumsBezDecimalam = daudzumsBezDecimalam;
    return z;
}
