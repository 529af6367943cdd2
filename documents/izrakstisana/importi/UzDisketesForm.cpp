/*
 * Gathers the choices for the spreadsheet export of waybills and hands them to
 * EksportetPavadzimesXLSX. A caller obtains the window through RaditUzDisketes, fills
 * IezimetasPavadzimes and DokumentuVeids, and then shows it, because activated() reads both to
 * decide which selection modes and options are open. The click handlers change the controls and
 * the stored conditions, and BtNewClick packs that state into one UzDisketesIestatijumi. The
 * target path outlives the window: the constructor reads it from the registry and the destructor
 * writes it back.
 */
#include "documents/izrakstisana/importi/UzDisketesForm.h"
#include "common/data/Atlase.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Clock.h"

#include "common/data/MainFormDati.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/importi/UzDisketesDati.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TUzDisketes* UzDisketes = nullptr;
// Shows the shared dialog modally with its department and client pages and joins the conditions it
// leaves behind. Type 1 combines department and client; any other type takes NodalaUzWhere alone.
// Being static, it uses nothing of the window, so it can be called without one.
db::Condition TUzDisketes::Atlase(QWidget* owner, db::Connection& c, const Lietotajs& l, int dokumentuVeids) {
    TAtlaseAtsk* a = RaditAtlaseAtsk(owner, c, l);
    a->PaslepptVisasLapas();
    a->RaditLapu(a->Nodalas);
    a->RaditLapu(a->Klienti);
    a->showModal(owner);
    if (dokumentuVeids == 1) return VeidotAtlasesWhere({a->NodalaWhere, a->KlientsWhere});
    return VeidotAtlasesWhere({a->NodalaUzWhere});
}

namespace {
QString uzDisketesAtslega() {
    return reg::root() + QStringLiteral("\\UzDisketes");
}
} // namespace

TUzDisketes* RaditUzDisketes(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(UzDisketes, owner, dati);
}

TUzDisketes::TUzDisketes(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("UzDisketes")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pavadzīmju eksports failā PAVADZIMES.XLSX"));
    auto* grupa = new QGroupBox(QStringLiteral("Atlases veids"), this);
    grupa->setObjectName(QStringLiteral("rgAtlasesVeids"));
    rdIezimetas = new QRadioButton(QStringLiteral("Iezīmētās pavadzīmes"), grupa);
    rdIezimetas->setObjectName(QStringLiteral("rdIezimetas"));
    rdIezimetas->setChecked(true);
    rdFiltrs = new QRadioButton(QStringLiteral("No atlases"), grupa);
    rdFiltrs->setObjectName(QStringLiteral("rdFiltrs"));
    auto* gl = new QVBoxLayout(grupa);
    gl->addWidget(rdIezimetas);
    gl->addWidget(rdFiltrs);

    auto* lblPeriods = new QLabel(QStringLiteral("Sagatavot laika periodu :"), this);
    lblPeriods->setObjectName(QStringLiteral("Label1"));
    DatumsNo = new QDateEdit(this);
    DatumsNo->setObjectName(QStringLiteral("DatumsNo"));
    DatumsLidz = new QDateEdit(this);
    DatumsLidz->setObjectName(QStringLiteral("DatumsLidz"));
    for (QDateEdit* d : {DatumsNo, DatumsLidz}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        // Matches the initially checked rdIezimetas, which needs no period.
        d->setEnabled(false);
    }
    btAtlase = new QPushButton(QStringLiteral("&Atlase/Kārtošana"), this);
    btAtlase->setObjectName(QStringLiteral("btAtlase"));
    btAtlase->setEnabled(false);
    btkatalogs = new QPushButton(QStringLiteral("&Katalogs"), this);
    btkatalogs->setObjectName(QStringLiteral("btkatalogs"));
    btkatalogs->setToolTip(QStringLiteral("katalogs, kur ievietot pavadzīmes"));
    shKatalogs = new QLineEdit(this);
    shKatalogs->setObjectName(QStringLiteral("shKatalogs"));
    chkAriIepCenas = new QCheckBox(QStringLiteral("Kopēt arī iepirkuma cenas"), this);
    chkAriIepCenas->setObjectName(QStringLiteral("chkAriIepCenas"));
    BtNew = new QPushButton(QStringLiteral("&Sagatavot"), this);
    BtNew->setObjectName(QStringLiteral("BtNew"));
    BtClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));

    auto* periods = new QHBoxLayout;
    periods->addWidget(lblPeriods);
    periods->addWidget(DatumsNo);
    periods->addWidget(DatumsLidz);
    periods->addWidget(btAtlase);
    auto* katalogs = new QHBoxLayout;
    katalogs->addWidget(btkatalogs);
    katalogs->addWidget(shKatalogs, 1);
    auto* pogas = new QHBoxLayout;
    pogas->addStretch(1);
    pogas->addWidget(BtNew);
    pogas->addWidget(BtClose);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grupa);
    l->addLayout(periods);
    l->addLayout(katalogs);
    l->addWidget(chkAriIepCenas);
    l->addLayout(pogas);

    // clicked is emitted for user clicks, not for setChecked, so code that changes the radio
    // buttons must call IestatitAtlasesVeidu itself, as activated() does.
    connect(rdIezimetas, &QRadioButton::clicked, this, [this] { IestatitAtlasesVeidu(); });
    connect(rdFiltrs, &QRadioButton::clicked, this, [this] { IestatitAtlasesVeidu(); });
    connect(btAtlase, &QPushButton::clicked, this, [this] { btAtlaseClick(); });
    connect(btkatalogs, &QPushButton::clicked, this, [this] { btkatalogsClick(); });
    connect(BtNew, &QPushButton::clicked, this, [this] { BtNewClick(); });
    connect(BtClose, &QPushButton::clicked, this, [this] { close(); });

    const QDate sodien = core::today();
    DatumsNo->setDate(MenesaPirmaDiena(sodien));
    DatumsLidz->setDate(PieskaititMenesus(1, MenesaPirmaDiena(sodien)));
    reg::RegKey r;
    // If the key cannot be opened the field stays empty, and btkatalogsClick then proposes the
    // bare file name.
    if (r.openKey(uzDisketesAtslega(), false)) shKatalogs->setText(r.readString(QStringLiteral("Katalogs")));
    UzstaditFontu(this);
    if (Sesija.ZOVADE_DB) TranslateForm(this, false);
}

// Saves whatever path stands in the field, whether or not an export was run.
TUzDisketes::~TUzDisketes() {
    reg::RegKey r;
    if (r.openKey(uzDisketesAtslega(), true)) r.writeString(QStringLiteral("Katalogs"), shKatalogs->text());
}

void TUzDisketes::activated() {
    if (IezimetasPavadzimes.isEmpty()) {
        rdIezimetas->setChecked(false);
        rdIezimetas->setEnabled(false);
        // The two radio buttons exclude each other, so checking this one is what clears
        // rdIezimetas.
        rdFiltrs->setChecked(true);
    } else {
        rdIezimetas->setEnabled(true);
    }
    IestatitAtlasesVeidu();
    // The tick itself is left as it was, which is why BtNewClick tests the document type again.
    chkAriIepCenas->setEnabled(DokumentuVeids == 1);
}

void TUzDisketes::IestatitAtlasesVeidu() {
    const bool periods = !rdIezimetas->isChecked();
    DatumsNo->setEnabled(periods);
    DatumsLidz->setEnabled(periods);
    btAtlase->setEnabled(periods);
}

// UzDisketesFails keeps just the folder of the answer: D:\izeja\marts.xlsx ends up as
// PAVADZIMES.XLSX in D:\izeja, so the user picks the place and not the file name.
void TUzDisketes::btkatalogsClick() {
    const QString f = ui::files().saveFile(
        QStringLiteral("Kur ievietot XLS failu ?"), QStringLiteral("XLSX faili|XLSX"), QString(),
        shKatalogs->text().isEmpty() ? QStringLiteral("PAVADZIMES.XLSX") : shKatalogs->text());
    // A cancelled dialog keeps the folder chosen before.
    if (!f.isEmpty()) shKatalogs->setText(UzDisketesFails(f));
}

// A new selection replaces the stored conditions, which then apply to later exports from this
// window until the button is pressed again.
void TUzDisketes::btAtlaseClick() {
    m_atlasesNosacijumi = Atlase(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati(), DokumentuVeids);
}

bool TUzDisketes::BtNewClick() {
    UzDisketesIestatijumi p;
    p.DokumentuVeids = DokumentuVeids;
    // An empty key list is what tells the export to go by period and conditions, so the keys must
    // be dropped in the other mode.
    p.IezimetasPavadzimes = rdIezimetas->isChecked() ? IezimetasPavadzimes : QString();
    p.DatumsNo = DatumsNo->date();
    p.DatumsLidz = DatumsLidz->date();
    p.AtlasesNosacijumi = m_atlasesNosacijumi;
    p.AriIepCenas = DokumentuVeids == 1 && chkAriIepCenas->isChecked();
    p.Katalogs = shKatalogs->text();
    // An empty path means that the reason has already been shown; the window stays open with its
    // settings for another try.
    if (EksportetPavadzimesXLSX(*Sesija.ZOVADE_DB, p).isEmpty()) return false;
    close();
    return true;
}
