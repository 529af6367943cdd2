/*
 * Builds a dialog with a check list of orders and shows the total of the ticked ones. A derived
 * class fills the list through RaditPasutijumus and supplies btSaveClick, while this base owns the
 * widgets, the held orders and the summing. Each list item carries the index of its order in
 * m_pasutijumi, so Atzimeti can turn ticks back into whole records for the sum and for a derived
 * save. The save button closes the window as accepted when btSaveClick returns true; otherwise the
 * ticks stay on screen.
 */
#include "dialogs/PasutijumuAtlaseSummari.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TPasutijumuAtlaseSummari::TPasutijumuAtlaseSummari(QWidget* owner, const QString& formName)
    : ui::Form(owner, formName) {
    setWindowTitle(QStringLiteral("Pasūtījumu atlase (summārā)"));
    auto* l = new QVBoxLayout(this);
    auto* virsraksti = new QHBoxLayout;
    for (const char* t : {"Numurs", "Datums", "Summa", "Maršruts No", "Maršruts Uz", "Pircējs"})
        virsraksti->addWidget(new QLabel(QString::fromUtf8(t), this));
    l->addLayout(virsraksti);
    chkPasutSaraksts = new QListWidget(this);
    chkPasutSaraksts->setObjectName(QStringLiteral("chkPasutSaraksts"));
    chkPasutSaraksts->setFont(QFont(QStringLiteral("Courier New")));
    l->addWidget(chkPasutSaraksts);
    auto* apaksa = new QHBoxLayout;
    apaksa->addWidget(new QLabel(QStringLiteral("Atlasītā summa :"), this));
    shSumma = new QLineEdit(QStringLiteral("0.00"), this);
    shSumma->setObjectName(QStringLiteral("shSumma"));
    shSumma->setReadOnly(true);
    apaksa->addWidget(shSumma);
    btSave = new QPushButton(QStringLiteral("Saglabāt"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    apaksa->addWidget(btSave);
    apaksa->addWidget(btClose);
    l->addLayout(apaksa);
    // itemChanged reports a change of an item's text or flags as well as its tick, so the handler
    // sums afresh and does not assume that one tick was flipped.
    connect(chkPasutSaraksts, &QListWidget::itemChanged, this, [this] { chkPasutSarakstsClick(); });
    connect(btSave, &QPushButton::clicked, this, [this] {
        if (btSaveClick()) accept();
    });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TPasutijumuAtlaseSummari::RaditPasutijumus(std::vector<AtlasesPasutijums> pasutijumi, bool arAtslegu) {
    m_pasutijumi = std::move(pasutijumi);
    // Setting the flags, the check state and the data of a new item would each raise itemChanged
    // and sum a half-built list. The blocker holds until the method returns.
    const QSignalBlocker b(chkPasutSaraksts);
    chkPasutSaraksts->clear();
    for (size_t i = 0; i < m_pasutijumi.size(); ++i) {
        const AtlasesPasutijums& p = m_pasutijumi[i];
        // A negative width pads on the right and a positive one on the left, which lines the
        // columns up in the fixed-pitch font. A longer text is not cut and pushes the rest of its
        // row along.
        QString teksts = QStringLiteral("%1 | %2  |  %3 | %4 | %5 | %6")
                             .arg(p.numurs, -15)
                             .arg(p.datums.toString(QStringLiteral("dd.MM.yyyy")), 10)
                             .arg(core::formatFloat(u"0.00", p.summa), 9)
                             .arg(p.no, -20)
                             .arg(p.uz, -20)
                             .arg(p.pircejs, -20);
        if (arAtslegu) teksts += QStringLiteral("           |%1").arg(p.isn);
        auto* it = new QListWidgetItem(teksts, chkPasutSaraksts);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
        it->setData(Qt::UserRole, int(i)); // key and sum stay in the list of orders, not in the text
    }
    // With the signals blocked no handler resets the sum, so it is put back to zero here to match
    // the unticked list.
    shSumma->setText(QStringLiteral("0.00"));
}

std::vector<AtlasesPasutijums> TPasutijumuAtlaseSummari::Atzimeti() const {
    std::vector<AtlasesPasutijums> r;
    for (int i = 0; i < chkPasutSaraksts->count(); ++i) {
        const QListWidgetItem* it = chkPasutSaraksts->item(i);
        if (it->checkState() == Qt::Checked)
            r.push_back(m_pasutijumi[size_t(it->data(Qt::UserRole).toInt())]);
    }
    return r;
}

// Adds up all ticked orders at each change, so no error builds up from adding and subtracting.
// Rounding comes once at the end: ticked sums of 10.10 and 5.25 give 15.35, and no ticks give
// zero.
void TPasutijumuAtlaseSummari::chkPasutSarakstsClick() {
    double summa = 0;
    for (const AtlasesPasutijums& p : Atzimeti())
        summa += p.summa;
    shSumma->setText(core::formatFloat(u"0.00", core::roundMoney(summa)));
}
