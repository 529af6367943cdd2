/*
 * Lets the user edit a set of database keys kept as text in the window property "Atlase". On
 * activation each window parses that text and fills a check list from a query; on closing it
 * writes the ticked keys back to the same property, so the caller reads the result after the
 * window has closed. Both windows share the helpers that add a row and collect the ticked keys.
 * Each has a global pointer that its Get function fills, so the property should be set before
 * every opening: a selection from an earlier use stays in it until replaced.
 */
#include "Klasifikatori/preces/PiegadatajuIzveleForm.h"

#include "Klasifikatori/preces/AtslegasSaraksts.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include "sesija/Vaicajumi.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TPiegadatajuIzvele* PiegadatajuIzvele = nullptr;
TPecuGrupuAtlaseKlients* PecuGrupuAtlaseKlients = nullptr;

TPiegadatajuIzvele* GetPiegadatajuIzvele(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PiegadatajuIzvele, owner, dati);
}

TPecuGrupuAtlaseKlients* GetPecuGrupuAtlaseKlients(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PecuGrupuAtlaseKlients, owner, dati);
}

namespace {

// The key rides as item data, so a "|" in a name changes nothing.
void ieraksts(QListWidget* l, const QString& teksts, int isn, bool atzimets) {
    // Giving the list as parent appends the item at the end and hands its ownership to the list.
    auto* it = new QListWidgetItem(teksts, l);
    it->setData(Qt::UserRole, isn);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(atzimets ? Qt::Checked : Qt::Unchecked);
}

// Keys come out in row order, and a key ticked in two rows is collected twice. Unticked rows leave
// no trace in the result.
QString atzimetie(const QListWidget* l) {
    std::vector<int> k;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked) k.push_back(l->item(i)->data(Qt::UserRole).toInt());
    return AtslegasTeksts(k);
}

QListWidget* saraksts(QWidget* w, const char* vards) {
    auto* l = new QListWidget(w);
    l->setObjectName(QLatin1String(vards));
    return l;
}

} // namespace

TPiegadatajuIzvele::TPiegadatajuIzvele(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PiegadatajuIzvele")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Piegādātāju izvēle"));
    resize(460, 420);
    auto* v = new QVBoxLayout(this);
    auto* aug = new QHBoxLayout;
    v->addLayout(aug);
    cmbN_KLIENT = new QComboBox(this);
    cmbN_KLIENT->setObjectName(QStringLiteral("cmbN_KLIENT"));
    cmbN_KLIENT->setMaxVisibleItems(20);
    btPievienot = new QPushButton(QStringLiteral("Pievienot"), this);
    btPievienot->setObjectName(QStringLiteral("btPievienot"));
    aug->addWidget(cmbN_KLIENT, 1);
    aug->addWidget(btPievienot);
    chkPiegadataji = saraksts(this, "chkPiegadataji");
    v->addWidget(chkPiegadataji, 1);
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    v->addWidget(btClose, 0, Qt::AlignRight);
    connect(btPievienot, &QPushButton::clicked, this, [this] { PievienotPiegadataju(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

void TPiegadatajuIzvele::created() {
    UzstaditFontu(this);
}

// Everything is rebuilt on each activation. A supplier unticked last time is no longer in "Atlase"
// and so does not come back as a row; it has to be added again from the combo.
void TPiegadatajuIzvele::activated() {
    cmbN_KLIENT->clear();
    db::Query q(GalvenaisSavienojums(Sesija),
                QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIEGADAT = 'T' ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        cmbN_KLIENT->addItem(q.field(1).asString(), q.field(0).asInt());
    // Without a supplier of key 1 findData gives -1, which leaves the combo with no choice.
    cmbN_KLIENT->setCurrentIndex(cmbN_KLIENT->findData(1));
    // the stored keys that are suppliers, in the text's order; the others drop out
    chkPiegadataji->clear();
    // The filled combo serves as the lookup from key to name, so it must be loaded before this
    // loop. With "|12||40|" and only 40 a supplier, the list gets one row, for 40.
    for (int k : AtslegasNoTeksta(property("Atlase").toString()))
        if (const int i = cmbN_KLIENT->findData(k); i >= 0)
            ieraksts(chkPiegadataji, cmbN_KLIENT->itemText(i), k, true);
}

void TPiegadatajuIzvele::PievienotPiegadataju() {
    // An index of -1 means that the combo is empty or nothing is chosen in it; there is no key to
    // add then.
    if (cmbN_KLIENT->currentIndex() < 0) return;
    ieraksts(chkPiegadataji, cmbN_KLIENT->currentText(), cmbN_KLIENT->currentData().toInt(), true);
}

// There is no cancel: whichever way leads to closing, the present ticks replace the old selection,
// and true lets the window close.
bool TPiegadatajuIzvele::closing() {
    setProperty("Atlase", atzimetie(chkPiegadataji));
    return true;
}

TPecuGrupuAtlaseKlients::TPecuGrupuAtlaseKlients(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PecuGrupuAtlaseKlients")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Preču grupu atlase tirdzniecībai pilnām kastēm"));
    resize(460, 480);
    auto* v = new QVBoxLayout(this);
    chkAtlasGrupas = saraksts(this, "chkAtlasGrupas");
    v->addWidget(chkAtlasGrupas, 1);
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    v->addWidget(btClose, 0, Qt::AlignRight);
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

void TPecuGrupuAtlaseKlients::created() {
    UzstaditFontu(this);
}

void TPecuGrupuAtlaseKlients::activated() {
    // Unlike the supplier window, this one lists all the groups the query returns and uses the
    // keys just for the ticks. A key in the text without a row here, such as 1 or a deleted group,
    // is lost when the window closes.
    const std::vector<int> k = AtslegasNoTeksta(property("Atlase").toString());
    chkAtlasGrupas->clear();
    db::Query q(
        GalvenaisSavienojums(Sesija),
        QStringLiteral("SELECT ISN, GRUPKOD, GNOS FROM N_PRGRUP WHERE ISN <> 1 ORDER BY GRUPKOD, GNOS"));
    for (q.open(); !q.eof(); q.next()) {
        const int isn = q.field(0).asInt();
        ieraksts(chkAtlasGrupas, q.field(1).asString() + QLatin1Char(' ') + q.field(2).asString(), isn,
                 std::find(k.begin(), k.end(), isn) != k.end());
    }
}

// The keys are written in list order, by group code and name, whatever order the text had before.
bool TPecuGrupuAtlaseKlients::closing() {
    setProperty("Atlase", atzimetie(chkAtlasGrupas));
    return true;
}
