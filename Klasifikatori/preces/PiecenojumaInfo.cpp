/*
 * Shows a two-column table of markup percentages. Showing the window runs Aizpildit, which pulls
 * the current prices through the Lauks callback and formats each cell with AprekinatPiecenojumu.
 * The caller must assign Lauks before the window is shown, otherwise the boxes are left as they
 * are.
 */
#include "Klasifikatori/preces/PiecenojumaInfo.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/NumberFormat.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString AprekinatPiecenojumu(double cena, double baze, double pvn) {
    if (baze == 0 || cena == 0) return core::formatFloat(u"0.000", 0);
    // VAT comes off the price first: 121 with 21 % VAT over a base of 80 gives 100 * 100 / 80 -
    // 100 = 25.
    return core::formatFloat(u"0.000", cena / (pvn / 100 + 1) * 100 / baze - 100);
}

TPiecenojumaInfo::TPiecenojumaInfo(QWidget* owner) : ui::Form(owner, QStringLiteral("PiecenojumaInfo")) {
    setWindowTitle(QStringLiteral("Piecenojuma informācija"));
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Piecenojums (%) pret jauno iepirkuma cenu :"), this), 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Piecenojums(%) pret 1. pārdošanas cenu :"), this), 0, 1);
    for (int n = 0; n < 15; ++n)
        for (int puse = 0; puse < 2; ++puse) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("Cena_%1_%2").arg(puse + 1).arg(n + 1));
            (puse ? Cena_2 : Cena_1)[n] = e;
            // Row 0 holds the headings, so price n + 1 sits in row n + 1 and the button follows in
            // row 16.
            l->addWidget(e, n + 1, puse);
        }
    auto* aizvert = new QPushButton(QStringLiteral("Aizvērt"), this);
    aizvert->setObjectName(QStringLiteral("btClose"));
    connect(aizvert, &QPushButton::clicked, this, [this] { accept(); });
    l->addWidget(aizvert, 16, 1);
    TranslateForm(this);
}

void TPiecenojumaInfo::Aizpildit() {
    if (!Lauks) return;
    const double pvn = Lauks(QStringLiteral("NODOKLIS"));
    const double jauna = Lauks(QStringLiteral("NEWIEPCENA"));
    // sale price 1 loses the same VAT share as the others: the right column compares them as they are
    const double pirma = Lauks(QStringLiteral("PARDCENA1")) / (pvn / 100 + 1);
    // The first right-hand box compares price 1 with itself and shows 0; a price 1 of 0 makes the
    // whole right column 0.
    for (int n = 0; n < 15; ++n) {
        const double cena = Lauks(QStringLiteral("PARDCENA%1").arg(n + 1));
        Cena_1[n]->setText(AprekinatPiecenojumu(cena, jauna, pvn));
        Cena_2[n]->setText(AprekinatPiecenojumu(cena, pirma, pvn));
    }
}

void TPiecenojumaInfo::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    Aizpildit();
}
