/*
 * Lists goods that a client has ordered before but that are not on the given order, with how often
 * they were and were not ordered. NepasutitasPreces does the counting in the database, and Ieladet
 * puts its result into the grid. The client and order keys, IsKlients and IsPaspav, must be set
 * before Ieladet is called, as the constructor does not load anything.
 */
#include "documents/pasutijumi/NepasutitasZovadeForm.h"

#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TNepasutitasZovade* NepasutitasZovade = nullptr;

TNepasutitasZovade* GetNepasutitasZovade(QWidget* owner, TMainFormDati& dati) {
    // Noted before getOrCreate fills in the pointer, so that the translation runs once for a new
    // window and not on later calls.
    const bool jauns = !NepasutitasZovade;
    ui::getOrCreate(NepasutitasZovade, owner, dati);
    if (jauns) TranslateForm(NepasutitasZovade);
    return NepasutitasZovade;
}

// Goods already on `pasutijums` are left out, and goods the client never ordered do not appear.
// With 10 orders of the client and 3 lines for an article, the result is 3 times ordered and 7
// times not ordered. The total covers the client's stored orders, including `pasutijums` itself if
// it is one of them.
std::vector<NepasutitaPrece> NepasutitasPreces(db::Connection& c, int klients, int pasutijums) {
    const int pasutijumi = db::scalar<int>(
        c, QStringLiteral("SELECT COUNT(*) SKAITS FROM O_PASPAV WHERE ISKLIENT = :K"), {{"K", klients}}, 0);
    // counted per goods first, so only the goods found are joined for their names
    db::Query q(c,
                QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS, S.PASUT_SK FROM "
                               "(SELECT O_PASPRC.ISPRECE, COUNT(*) PASUT_SK FROM O_PASPRC "
                               "JOIN O_PASPAV ON O_PASPAV.ISN = O_PASPRC.ISPASPAV "
                               "WHERE O_PASPAV.ISKLIENT = :ISKLIENT AND NOT EXISTS (SELECT 1 FROM O_PASPRC T "
                               "WHERE T.ISPASPAV = :ISPASPAV AND T.ISPRECE = O_PASPRC.ISPRECE) "
                               "GROUP BY O_PASPRC.ISPRECE) S JOIN N_KLPREC ON N_KLPREC.ISN = S.ISPRECE "
                               "ORDER BY N_KLPREC.GNOS, N_KLPREC.ISN"));
    q.setParams({{"ISKLIENT", klients}, {"ISPASPAV", pasutijums}});
    std::vector<NepasutitaPrece> r;
    for (q.open(); !q.eof(); q.next()) {
        const int sk = q.field(3).asInt();
        r.push_back({q.field(0).asInt(), q.field(1).asString().trimmed(), q.field(2).asString().trimmed(), sk,
                     pasutijumi - sk});
    }
    return r;
}

TNepasutitasZovade::TNepasutitasZovade(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("NepasutitasZovade")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Nepasūtītās zovade"));
    auto* lay = new QVBoxLayout(this);
    grdNepasutitZovade = new QTableWidget(0, 4, this);
    grdNepasutitZovade->setObjectName(QStringLiteral("grdNepasutitZovade"));
    grdNepasutitZovade->setHorizontalHeaderLabels(
        {QStringLiteral("Zovade nosaukums"), QStringLiteral("Artikuls"),
         QStringLiteral("Nepasūtīts (reizes)"), QStringLiteral("Pasūtīts (reizes)")});
    grdNepasutitZovade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdNepasutitZovade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdNepasutitZovade->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(grdNepasutitZovade);
    BitBtn1 = new QPushButton(QStringLiteral("Aizvērt"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    lay->addWidget(BitBtn1, 0, Qt::AlignRight);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    resize(640, 400);
    UzstaditFontu(this);
}

// Replaces the grid's content with a fresh result; calling it again after changing the keys is
// enough to show another order.
void TNepasutitasZovade::Ieladet() {
    const std::vector<NepasutitaPrece> r = NepasutitasPreces(*Sesija.ZOVADE_DB, IsKlients, IsPaspav);
    grdNepasutitZovade->setRowCount(int(r.size()));
    for (int i = 0; i < int(r.size()); ++i) {
        const NepasutitaPrece& p = r[size_t(i)];
        grdNepasutitZovade->setItem(i, 0, new QTableWidgetItem(p.prece));
        grdNepasutitZovade->setItem(i, 1, new QTableWidgetItem(p.artikuls));
        // Column 2 shows the times not ordered and column 3 the times ordered, matching the titles
        // set in the constructor. Both are aligned to the right as numbers.
        for (int k : {2, 3}) {
            auto* s = new QTableWidgetItem(QString::number(k == 2 ? p.nepasutitsReizes : p.pasutSk));
            s->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdNepasutitZovade->setItem(i, k, s);
        }
    }
    grdNepasutitZovade->resizeColumnsToContents();
}
