/*
 * Lists the goods an order is still short of: a query picks the lines whose confirmed quantity
 * exceeds the shipped one, and a read-only table shows article, name and missing amount. One
 * window object is kept in a file-level pointer and handed out on request. A caller fetches it,
 * fills it with Ieladet for one order and then shows it.
 */
#include "documents/pasutijumi/PasutijumaPietrukaForm.h"

#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TPasutijumaPietruka* PasutijumaPietruka = nullptr;

TPasutijumaPietruka* GetPasutijumaPietruka(QWidget* owner, TMainFormDati& dati) {
    // Read before getOrCreate, because afterwards the pointer is set and a window just made could
    // not be told from a kept one; the texts are translated once, on creation.
    const bool jauns = !PasutijumaPietruka;
    ui::getOrCreate(PasutijumaPietruka, owner, dati);
    if (jauns) TranslateForm(PasutijumaPietruka);
    return PasutijumaPietruka;
}

// The comparison is strict: confirmed 10 and shipped 7 gives a row with 3, confirmed 10 and
// shipped 10 gives none, and a NULL in either quantity leaves the line out. Two lines of one
// article stay two rows. Fields are read by position, so the SELECT order must match
// PietrukusiRinda.
std::vector<PietrukusiRinda> PasutijumaPietrukums(db::Connection& c, int pasutijums) {
    db::Query q(
        c, QStringLiteral("SELECT P.ARTIKULS, P.GNOS, R.APSTIPRIN_DAUDZ - R.ATKR_DAUDZ FROM O_PASPRC R "
                          "JOIN N_KLPREC P ON P.ISN = R.ISPRECE WHERE R.ISPASPAV = :H AND R.APSTIPRIN_DAUDZ "
                          "> R.ATKR_DAUDZ ORDER BY P.ARTIKULS, R.ISN"));
    q.setParam(u"H", pasutijums);
    std::vector<PietrukusiRinda> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back(
            {q.field(0).asString().trimmed(), q.field(1).asString().trimmed(), q.field(2).asDouble()});
    return r;
}

TPasutijumaPietruka::TPasutijumaPietruka(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutijumaPietruka")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pasūtījumā pietrūkušās zovade"));
    auto* lay = new QVBoxLayout(this);
    grdPietrukums = new QTableWidget(0, 3, this);
    grdPietrukums->setObjectName(QStringLiteral("grdPietrukums"));
    grdPietrukums->setHorizontalHeaderLabels(
        {QStringLiteral("Artikuls"), QStringLiteral("Zovade nosaukums"), QStringLiteral("Pietrūka")});
    grdPietrukums->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPietrukums->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPietrukums->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(grdPietrukums);
    btAizvert = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btAizvert->setObjectName(QStringLiteral("btAizvert"));
    lay->addWidget(btAizvert, 0, Qt::AlignRight);
    connect(btAizvert, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 360);
    UzstaditFontu(this);
}

void TPasutijumaPietruka::Ieladet(int pasutijums) {
    Pasutijums = pasutijums;
    const std::vector<PietrukusiRinda> r = PasutijumaPietrukums(*Sesija.ZOVADE_DB, pasutijums);
    // The row count follows the new result and each cell gets a new item, so nothing of the order
    // shown before remains; the table owns its items and deletes the replaced ones.
    grdPietrukums->setRowCount(int(r.size()));
    for (int i = 0; i < int(r.size()); ++i) {
        grdPietrukums->setItem(i, 0, new QTableWidgetItem(r[size_t(i)].artikuls));
        grdPietrukums->setItem(i, 1, new QTableWidgetItem(r[size_t(i)].nosaukums));
        auto* d = new QTableWidgetItem(core::formatFloat(u"#0.00", r[size_t(i)].pietrukums));
        d->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdPietrukums->setItem(i, 2, d);
    }
    grdPietrukums->resizeColumnsToContents();
}
