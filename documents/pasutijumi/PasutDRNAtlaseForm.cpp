/*
 * Lets the user tick lines of an order and keeps the choice as one text of line keys. Ieladet
 * reads the order's lines and sets the ticks from Atlase; closing turns the ticks back into
 * Atlase. In between, the ticks live in the list items alone, so PasutijumaISN and Atlase must be
 * set before Ieladet and Atlase read after the window closes.
 */
#include "documents/pasutijumi/PasutDRNAtlaseForm.h"

#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TPasutDRNAtlase* PasutDRNAtlase = nullptr;

std::vector<DRNRinda> DRNRindas(db::Connection& c, int pasutijums) {
    // The inner join leaves out a line whose goods record isn't found. The line key comes last in
    // the order, so lines with the same goods keep a fixed sequence.
    db::Query q(c, QStringLiteral("SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_PASPRC.ISN FROM O_PASPRC "
                                  "JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE "
                                  "WHERE O_PASPRC.ISPASPAV = :H ORDER BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, "
                                  "O_PASPRC.ISN"));
    q.setParam(u"H", pasutijums);
    std::vector<DRNRinda> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(2).asInt(), q.field(0).asString().trimmed(), q.field(1).asString().trimmed()});
    return r;
}

// The bars on both sides make the match exact: in "|12|" key 12 is found, but 1 and 2 are not.
bool DRNIrAtlasita(const QString& atlase, int rinda) {
    return atlase.contains(QLatin1Char('|') + QString::number(rinda) + QLatin1Char('|'));
}

// Keys 3 and 12 give "|3||12|". Each key keeps its own pair of bars, which DRNIrAtlasita relies
// on; no keys give an empty text.
QString DRNAtlase(const std::vector<int>& rindas) {
    QString r;
    for (int k : rindas)
        r += QLatin1Char('|') + QString::number(k) + QLatin1Char('|');
    return r;
}

TPasutDRNAtlase::TPasutDRNAtlase(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutDRNAtlase")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Preču atlase DRN nodoklim"));
    auto* v = new QVBoxLayout(this);
    chkAtlase = new QListWidget(this);
    chkAtlase->setObjectName(QStringLiteral("chkAtlase"));
    v->addWidget(chkAtlase, 1);
    auto* pogas = new QHBoxLayout;
    NodalasReverss = new QPushButton(QStringLiteral("Reverss"), this);
    NodalasReverss->setObjectName(QStringLiteral("NodalasReverss"));
    NodalasReverss->setToolTip(QStringLiteral("Reverss"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    pogas->addWidget(NodalasReverss);
    pogas->addStretch();
    pogas->addWidget(btClose);
    v->addLayout(pogas);
    connect(NodalasReverss, &QPushButton::clicked, this, [this] { NodalasReverssClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    resize(460, 420);
    TranslateForm(this);
    UzstaditFontu(this);
}

// Rebuilds the list from the database and Atlase, so ticks changed since the last load are lost if
// it is called while the window is open.
void TPasutDRNAtlase::Ieladet() {
    chkAtlase->clear();
    for (const DRNRinda& r : DRNRindas(*Sesija.ZOVADE_DB, PasutijumaISN)) {
        // the key rides with the item, out of sight
        auto* i = new QListWidgetItem(r.nosaukums, chkAtlase);
        i->setData(Qt::UserRole, r.isn);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(DRNIrAtlasita(Atlase, r.isn) ? Qt::Checked : Qt::Unchecked);
    }
}

// Turns over each line's tick in the list; Atlase follows when the window closes.
void TPasutDRNAtlase::NodalasReverssClick() {
    for (int i = 0; i < chkAtlase->count(); ++i) {
        QListWidgetItem* x = chkAtlase->item(i);
        x->setCheckState(x->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

// Atlase is built anew from the listed lines, so a key it held for a line no longer on the order
// drops out. With nothing ticked it becomes empty.
bool TPasutDRNAtlase::closing() {
    std::vector<int> r;
    for (int i = 0; i < chkAtlase->count(); ++i)
        if (chkAtlase->item(i)->checkState() == Qt::Checked)
            r.push_back(chkAtlase->item(i)->data(Qt::UserRole).toInt());
    Atlase = DRNAtlase(r);
    return true;
}
