/*
 * Finds a client's sales waybills whose total is still above the paid sum and shows them in a
 * read-only table. The query makes a first selection on the stored amounts, and a second pass in
 * whole cents drops those that differ by less than money can show. The window is kept in a global
 * pointer and reached through its getter; IsKlients has to be set before Ieladet, which runs the
 * query on the session's connection and refills the table.
 */
#include "documents/pasutijumi/NesamaksatasPZForm.h"

#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TNesamaksatasPZ* NesamaksatasPZ = nullptr;

// Whether the window exists is noted before getOrCreate sets the pointer, so the translation runs
// once for a new window and not on each call.
TNesamaksatasPZ* GetNesamaksatasPZ(QWidget* owner, TMainFormDati& dati) {
    const bool jauns = !NesamaksatasPZ;
    ui::getOrCreate(NesamaksatasPZ, owner, dati);
    if (jauns) TranslateForm(NesamaksatasPZ);
    return NesamaksatasPZ;
}

std::vector<NesamaksataPavadzime> NesamaksatasPavadzimes(db::Connection& c, int klients) {
    // A null KOPSUMMA fails the comparison, so such a waybill is left out. Waybills of one date
    // come with the higher ISN first.
    db::Query q(c, QStringLiteral("SELECT DATUMS, NR_PAVADZ, KOPSUMMA, COALESCE(APMAKS_SUM, 0) FROM O_PAVOUT "
                                  "WHERE ISKLIENT = :ISKLIENT AND KOPSUMMA > COALESCE(APMAKS_SUM, 0) "
                                  "ORDER BY DATUMS DESC, ISN DESC"));
    q.setParam(u"ISKLIENT", klients);
    std::vector<NesamaksataPavadzime> r;
    for (q.open(); !q.eof(); q.next()) {
        // A total of 10.004 with 10.00 paid passes the SQL test, but both are 1000 cents and the
        // row is dropped; 10.01 against 10.00 is 1001 to 1000 and stays.
        const double kopsumma = q.field(2).asDouble();
        // a float a fraction of a cent above the paid sum is paid
        if (core::moneyCents(kopsumma) <= core::moneyCents(q.field(3).asDouble())) continue;
        r.push_back({q.field(0).asDate(), q.field(1).asString().trimmed(), kopsumma});
    }
    return r;
}

TNesamaksatasPZ::TNesamaksatasPZ(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("NesamaksatasPZ")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Nesamaksātās pavadzīmes"));
    auto* lay = new QVBoxLayout(this);
    DBGrid1 = new QTableWidget(0, 3, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Datums"), QStringLiteral("Pavadzīmes Nr."), QStringLiteral("Kopsumma ar PVN")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(DBGrid1);
    BitBtn1 = new QPushButton(QStringLiteral("Aizvērt"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    lay->addWidget(BitBtn1, 0, Qt::AlignRight);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    resize(480, 360);
    UzstaditFontu(this);
}

// The row count is set to the size of the new result first, so a shorter list leaves no rows of
// the previous client behind. setItem hands each item to the table, which deletes the one it
// replaces.
void TNesamaksatasPZ::Ieladet() {
    const std::vector<NesamaksataPavadzime> r = NesamaksatasPavadzimes(*Sesija.ZOVADE_DB, IsKlients);
    DBGrid1->setRowCount(int(r.size()));
    for (int i = 0; i < int(r.size()); ++i) {
        const NesamaksataPavadzime& p = r[size_t(i)];
        DBGrid1->setItem(i, 0, new QTableWidgetItem(p.datums.toString(QStringLiteral("dd.MM.yyyy"))));
        DBGrid1->setItem(i, 1, new QTableWidgetItem(p.numurs));
        auto* s = new QTableWidgetItem(core::formatFloat(u"0.00", p.kopsumma));
        s->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DBGrid1->setItem(i, 2, s);
    }
    DBGrid1->resizeColumnsToContents();
}
