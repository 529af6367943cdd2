/*
 * Holds two selection dialogs, one ticking goods groups and one marking documents of a chosen kind
 * and period. Both are kept as single instances, and their accessors hand over the caller's
 * connection at each request. The caller then runs Izvele, which loads fresh rows and shows the
 * window modally, and closing() turns ticks or marks into the public result. The groups travel in
 * and out through GrupuAtslegas, while the documents come out in Atslegas and count as chosen only
 * when ApstiprinataIzvele is set.
 */
#include "dialogs/PrecuGrupuAtlaseForm.h"
#include "common/atlase/IzvelesSaraksti.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/SavienojumaPieeja.h"
#include "platform/core/Clock.h"
#include "platform/ui/Grid.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// These pointers are filled by the accessors at the end of the file and reused afterwards, so
// public fields keep their values from one opening to the next.
TPrecuGrupuAtlase* PrecuGrupuAtlase = nullptr;
TPzAtlase* PzAtlase = nullptr;
} // namespace

TPrecuGrupuAtlase::TPrecuGrupuAtlase(QWidget* owner, db::Connection& c)
    : ui::Form(owner, QStringLiteral("PrecuGrupuAtlase")), Savienojums(&c) {
    setWindowTitle(QStringLiteral("Preču grupu atlase"));
    chkAtlasPrGrupas = new QListWidget(this);
    chkAtlasPrGrupas->setObjectName(QStringLiteral("chkAtlasPrGrupas"));
    BitBtn1 = new QPushButton(QStringLiteral("Aizvērt"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(chkAtlasPrGrupas);
    l->addWidget(BitBtn1);
    // The button only ends the dialog; the ticks are collected in closing().
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    UzstaditFontu(this);
    TranslateForm(this, false);
}

// Rebuilds the rows at each opening and ticks those whose key is in GrupuAtslegas. A key without a
// row here cannot be ticked, so it drops out of GrupuAtslegas when closing() writes the string
// again.
void TPrecuGrupuAtlase::IeladetSarakstu() {
    chkAtlasPrGrupas->clear();
    // the key travels in the item's data, so a name with "|" cannot disturb it
    for (const AtlasesRinda& r : PrGrupuIzvelesRindas(*Savienojums)) {
        auto* it = new QListWidgetItem(r.gnos, chkAtlasPrGrupas);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(AizliegtoGrupuSarakstsSatur(GrupuAtslegas, r.isn) ? Qt::Checked : Qt::Unchecked);
        it->setData(Qt::UserRole, r.isn);
    }
}

int TPrecuGrupuAtlase::Izvele(QWidget* popupParent) {
    IeladetSarakstu();
    return showModal(popupParent);
}

// Builds GrupuAtslegas anew from the ticks, one key at a time: ticks on groups 12 and 40 give
// "|12||40|", and no ticks give an empty string. There is no separate cancel result, so closing
// takes over the ticks as they stand.
bool TPrecuGrupuAtlase::closing() {
    GrupuAtslegas.clear();
    for (int i = 0; i < chkAtlasPrGrupas->count(); ++i)
        if (chkAtlasPrGrupas->item(i)->checkState() == Qt::Checked)
            GrupuAtslegas = AizliegtoGrupuSaraksts(
                GrupuAtslegas, chkAtlasPrGrupas->item(i)->data(Qt::UserRole).toLongLong(), true);
    return true;
}

TPzAtlase::TPzAtlase(QWidget* owner, db::Connection& c)
    : ui::Form(owner, QStringLiteral("PzAtlase")), Savienojums(&c) {
    setWindowTitle(QStringLiteral("Pavadzīmju atlase"));
    cmbPavadzimes = new QComboBox(this);
    cmbPavadzimes->setObjectName(QStringLiteral("cmbPavadzimes"));
    cmbPavadzimes->addItems({QStringLiteral("Saņemšanas pavadzīmes"),
                             QStringLiteral("Pārvietošanas pavadzīmes"),
                             QStringLiteral("Atgriešanas pavadzīmes"), QStringLiteral("Pasūtījumi"),
                             QStringLiteral("Izrakstīšanas pavadzīmes")});
    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), this);
    DatumsNo = new QDateEdit(MenesaPirmaDiena(core::today()), periods);
    DatumsNo->setObjectName(QStringLiteral("DatumsNo"));
    // The period ends one month after its start: a start of 1 March gives an end of 1 April.
    DatumsLidz = new QDateEdit(MenesaPirmaDiena(core::today()).addMonths(1), periods);
    DatumsLidz->setObjectName(QStringLiteral("DatumsLidz"));
    auto* p = new QHBoxLayout(periods);
    p->addWidget(new QLabel(QStringLiteral("No :"), periods));
    p->addWidget(DatumsNo);
    p->addWidget(new QLabel(QStringLiteral("Līdz :"), periods));
    p->addWidget(DatumsLidz);
    qPavadzimes.setKeyField(QStringLiteral("ISN"));
    grdPavadzimes = new ui::Grid(this, QStringLiteral("grdPavadzimes"));
    grdPavadzimes->bind(qPavadzimes);
    grdPavadzimes->setColumns(
        {{QStringLiteral("DATUMS"), QStringLiteral("Datums")},
         {QStringLiteral("NR_PAVADZ"), QStringLiteral("Pavadzīmes Nr.")},
         {QStringLiteral("KLIENTS"), QString()},
         {QStringLiteral("NODALA"), QStringLiteral("Nodaļa")},
         {QStringLiteral("KOPSUMMA"), QStringLiteral("Summa"), 0, 0, QStringLiteral("#0.00")}});
    grdPavadzimes->setMultiMark(true);
    BitBtn2 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("Ai&zvērt"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    auto* l = new QVBoxLayout(this);
    auto* augsa = new QHBoxLayout;
    augsa->addWidget(new QLabel(QStringLiteral("Dati :"), this));
    augsa->addWidget(cmbPavadzimes);
    augsa->addWidget(periods);
    l->addLayout(augsa);
    l->addWidget(grdPavadzimes);
    auto* pogas = new QHBoxLayout;
    pogas->addStretch();
    pogas->addWidget(BitBtn2);
    pogas->addWidget(BitBtn1);
    l->addLayout(pogas);
    // The flag is set before done(), so it already holds when the caller regains control. It is
    // what tells "&OK" from the other ways of closing, because the marks are collected in both
    // cases.
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        ApstiprinataIzvele = true;
        done(QDialog::Accepted);
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // These are connected after the box and the dates have their first values, so building the
    // dialog reads nothing; the first read comes from Izvele.
    connect(cmbPavadzimes, &QComboBox::currentIndexChanged, this, [this] { IeladetPavadzimes(); });
    connect(DatumsNo, &QDateEdit::dateChanged, this, [this] { IeladetPavadzimes(); });
    connect(DatumsLidz, &QDateEdit::dateChanged, this, [this] { IeladetPavadzimes(); });
    TranslateForm(this, false);
}

// The kind is the position in cmbPavadzimes and goes as a number to PzAtlasesVeids and
// PzAtlasesVaicajums, so the order of the entries in the constructor must keep matching those two.
int TPzAtlase::Veids() const {
    return cmbPavadzimes->currentIndex();
}

// Reads the documents for the kind and period on screen. The table and field names of the kind are
// published in GalvasTabula, RinduTabula and SaitesLauks at the same time, so they describe the
// rows that Atslegas is taken from.
void TPzAtlase::IeladetPavadzimes() {
    if (!Savienojums) return;
    const PzVeids v = PzAtlasesVeids(Veids());
    GalvasTabula = v.galvasTabula;
    RinduTabula = v.rinduTabula;
    SaitesLauks = v.saitesLauks;
    qPavadzimes.close();
    if (!qPavadzimes.connection()) qPavadzimes.setConnection(*Savienojums);
    qPavadzimes.setSelectSql(PzAtlasesVaicajums(Veids()));
    // Both bounds are sent as midnight at the start of the chosen day.
    qPavadzimes.setParam(QStringLiteral("DAT_NO"), QDateTime(DatumsNo->date(), QTime(0, 0)));
    qPavadzimes.setParam(QStringLiteral("DAT_LIDZ"), QDateTime(DatumsLidz->date(), QTime(0, 0)));
    qPavadzimes.open();
    // Marks are kept by key, and a key of one document kind means nothing in another, so old marks
    // must not survive a reload.
    grdPavadzimes->clearMarks();
}

int TPzAtlase::Izvele(QWidget* popupParent) {
    // The instance is reused, so an "&OK" from an earlier opening has to be forgotten before the
    // window shows.
    ApstiprinataIzvele = false;
    IeladetPavadzimes();
    return showModal(popupParent);
}

// Fills Atslegas on a cancelled closing too; the caller must look at ApstiprinataIzvele before
// using the keys.
bool TPzAtlase::closing() {
    Atslegas = grdPavadzimes->markedKeys();
    return true;
}

TPrecuGrupuAtlase* GetPrecuGrupuAtlase(QWidget* owner, db::Connection& c) {
    return ArSavienojumu(PrecuGrupuAtlase, owner, c);
}

TPzAtlase* RaditPzAtlase(QWidget* owner, db::Connection& c) {
    return ArSavienojumu(PzAtlase, owner, c);
}
