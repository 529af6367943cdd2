/*
 * Shows the goods with next to no stock and no movement in a period, and hands the keys of the
 * rows the clerk marks to the caller. created() sets the period, while activated() and the refresh
 * button both go through btRefreshClick(), which fills the table from PrecesBezKustibas. The goods
 * key travels unseen in the article cell, where Iezimetas() picks it up, so the result needs no
 * second list beside the table.
 */
#include "service/apvienosana/AltasePecParamForm.h"

#include "common/helpers/Datumi.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "service/apvienosana/ApvienosanaDati.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

TAltasePecParam::TAltasePecParam(QWidget* owner, const SesijasVide& s)
    : ui::Form(owner, QStringLiteral("AltasePecParam")), m_s(s) {
    setWindowTitle(QStringLiteral("Atlase pēc parametriem"));
    auto* v = new QVBoxLayout(this);
    auto* periods = new QHBoxLayout;
    auto* l = new QLabel(QStringLiteral("Zovade nav atlikumā un nav bijušas operācijas par"), this);
    l->setObjectName(QStringLiteral("Label1"));
    dtDatNo = ui::datePicker(this, QStringLiteral("dtDatNo"));
    dtDatLidz = ui::datePicker(this, QStringLiteral("dtDatLidz"));
    l->setBuddy(dtDatNo);
    periods->addWidget(l);
    periods->addWidget(dtDatNo);
    periods->addWidget(dtDatLidz);
    btRefresh = new QPushButton(QStringLiteral("Atjaunot"), this);
    btRefresh->setObjectName(QStringLiteral("btRefresh"));
    // Enter in a date field could otherwise press this button as the dialog's default.
    btRefresh->setAutoDefault(false);
    periods->addWidget(btRefresh);
    periods->addStretch();
    v->addLayout(periods);
    grdZovade = new QTableWidget(0, 2, this);
    grdZovade->setObjectName(QStringLiteral("grdZovade"));
    grdZovade->setHorizontalHeaderLabels({QStringLiteral("Artikuls"), QStringLiteral("Prece")});
    grdZovade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdZovade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdZovade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdZovade->horizontalHeader()->setStretchLastSection(true);
    grdZovade->setColumnWidth(0, 140);
    grdZovade->setMinimumSize(560, 320);
    v->addWidget(grdZovade, 1);
    auto* pogas = new QHBoxLayout;
    pogas->addStretch();
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setAutoDefault(false);
    pogas->addWidget(btClose);
    v->addLayout(pogas);
    connect(btRefresh, &QPushButton::clicked, this, [this] { btRefreshClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { accept(); });
    TranslateForm(this);
}

void TAltasePecParam::created() {
    dtDatNo->setDate(MenesaPirmaDiena(core::today()));
    dtDatLidz->setDate(MenesaPedejaDiena(core::today()));
}

void TAltasePecParam::activated() {
    btRefreshClick();
}

void TAltasePecParam::btRefreshClick() {
    // Without a session connection the table keeps whatever it shows.
    if (!m_s.c) return;
    ui::Busy busy;
    // The old rows go before the query runs, so a failed query leaves an empty table and not the
    // goods of another period.
    grdZovade->clearSelection();
    grdZovade->setRowCount(0);
    const std::vector<PreceBezKustibas> r = PrecesBezKustibas(*m_s.c, dtDatNo->date(), dtDatLidz->date());
    grdZovade->setRowCount(int(r.size()));
    for (int i = 0; i < int(r.size()); ++i) {
        auto* a = new QTableWidgetItem(r[size_t(i)].artikuls);
        // Column 0 must carry the key: Iezimetas() reads it from this cell alone.
        a->setData(Qt::UserRole, r[size_t(i)].isn);
        grdZovade->setItem(i, 0, a);
        grdZovade->setItem(i, 1, new QTableWidgetItem(r[size_t(i)].nosaukums));
    }
}

// The selection model need not give rows in list order, so the set sorts them: row 5 marked before
// row 2 still returns the key of row 2 first. Nothing marked gives an empty list.
std::vector<int> TAltasePecParam::Iezimetas() const {
    std::set<int> rindas;
    for (const QModelIndex& i : grdZovade->selectionModel()->selectedRows())
        rindas.insert(i.row());
    std::vector<int> r;
    for (int rinda : rindas)
        r.push_back(grdZovade->item(rinda, 0)->data(Qt::UserRole).toInt());
    return r;
}
