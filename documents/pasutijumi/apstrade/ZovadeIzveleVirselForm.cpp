/*
 * Shows a list of goods and reports which row is current. Radit fills the table in the order of
 * its vector and Izvele returns the current row, so the answer is an index into that same vector;
 * this holds as long as the table is not sorted, and sorting is not switched on here.
 */
#include "documents/pasutijumi/apstrade/ZovadeIzveleVirselForm.h"

#include "platform/core/NumberFormat.h"
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TZovadeIzveleVirsel::TZovadeIzveleVirsel(QWidget* owner)
    : ui::Form(owner, QStringLiteral("ZovadeIzveleVirsel")) {
    setWindowTitle(QStringLiteral("Zovade izvēle"));
    auto* lay = new QVBoxLayout(this);
    grdPrece = new QTableWidget(0, 3, this);
    grdPrece->setObjectName(QStringLiteral("grdPrece"));
    grdPrece->setHorizontalHeaderLabels(
        {QStringLiteral("ARTIKULS"), QStringLiteral("PRECE"), QStringLiteral("Pasūtīts")});
    grdPrece->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdPrece->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPrece->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPrece->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lay->addWidget(grdPrece, 1);
    btIzveleties = new QPushButton(QStringLiteral("Izvēlēties"), this);
    btIzveleties->setObjectName(QStringLiteral("btIzveleties"));
    lay->addWidget(btIzveleties, 0, Qt::AlignRight);
    connect(btIzveleties, &QPushButton::clicked, this, [this] { accept(); });
    connect(grdPrece, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    resize(640, 480);
}

// `tekosa` is a zero-based index; with a value outside the list, such as -1, no row is made
// current here. The table owns its items and deletes those that setItem replaces.
void TZovadeIzveleVirsel::Radit(const std::vector<VirselPrece>& preces, int tekosa) {
    grdPrece->setRowCount(int(preces.size()));
    for (int i = 0; i < int(preces.size()); ++i) {
        const VirselPrece& p = preces[size_t(i)];
        grdPrece->setItem(i, 0, new QTableWidgetItem(p.ARTIKULS));
        grdPrece->setItem(i, 1, new QTableWidgetItem(p.PRECE));
        grdPrece->setItem(i, 2, new QTableWidgetItem(core::formatFloat(u"0.000", p.PasutitsKopa)));
    }
    if (tekosa >= 0 && tekosa < int(preces.size())) grdPrece->setCurrentCell(tekosa, 0);
}

// Gives -1 when no row is current, for instance with an empty list, so the caller must test it
// before indexing.
int TZovadeIzveleVirsel::Izvele() const {
    return grdPrece->currentRow();
}
