/*
 * Builds a read-only form that splits the waybills of a list into paid and unpaid amounts, each
 * without VAT, VAT and with VAT. The constructor creates the empty fields; Radit adds up the data
 * set it is given and fills them. Nothing listens to the data set, so Radit has to be called again
 * when the list changes.
 */
#include "documents/sanemsana/SanemSummuInfo.h"
#include "common/logi/Izskats.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/DataSet.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The shared instance that GetSanemSummuInfo fills on demand; null until the form is first asked
// for.
TSanemSummuInfo* SanemSummuInfo = nullptr;

TSanemSummuInfo* GetSanemSummuInfo(QWidget* owner) {
    return ui::getOrCreate(SanemSummuInfo, owner);
}

TSanemSummuInfo::TSanemSummuInfo(QWidget* owner) : ui::Form(owner, QStringLiteral("TSanemSummuInfo")) {
    setWindowTitle(QStringLiteral("Saņemšanas pavadzīmju summu informācija"));
    auto* l = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(
        QStringLiteral("                                      bez PVN         PVN          Ar PVN"), this);
    auto* g = new QGridLayout(grupa);
    // Makes one amount field at row r, column k. Column 0 stays free for the row's caption, so the
    // amounts use columns 1 to 3 in the order of the group title.
    auto lauks = [this, g](int r, int k, const char* vards) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(vards));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        g->addWidget(e, r, k);
        return e;
    };
    g->addWidget(new QLabel(QStringLiteral("Apmaksātā summa"), grupa), 0, 0);
    shApmBezPVN = lauks(0, 1, "shApmBezPVN");
    shApmPVN = lauks(0, 2, "shApmPVN");
    shApmArPVN = lauks(0, 3, "shApmArPVN");
    g->addWidget(new QLabel(QStringLiteral("Neapmaks. summa"), grupa), 1, 0);
    shNeapmBezPVN = lauks(1, 1, "shNeapmBezPVN");
    shNeapmPVN = lauks(1, 2, "shNeapmPVN");
    shNeapmArPVN = lauks(1, 3, "shNeapmArPVN");
    l->addWidget(grupa);
    btAizvert = new QPushButton(QStringLiteral("Aizvērt"), this);
    btAizvert->setObjectName(QStringLiteral("btAizvert"));
    l->addWidget(btAizvert, 0, Qt::AlignRight);
    connect(btAizvert, &QPushButton::clicked, this, [this] { reject(); });
    UzstaditFontu(this);
}

void TSanemSummuInfo::Radit(const db::DataSet& saraksts) {
    const SanemSummas s = SaskaititSanemSummas(saraksts);
    // Rounds before formatting, so the text shows the rounded money value: 12.3 appears with two
    // decimals.
    auto teksts = [](double v) { return core::formatFloat(u"0.00", core::roundMoney(v)); };
    shApmBezPVN->setText(teksts(s.ApmBezPVN));
    shApmPVN->setText(teksts(s.ApmPVN));
    shApmArPVN->setText(teksts(s.ApmArPVN));
    shNeapmBezPVN->setText(teksts(s.NeapmBezPVN));
    shNeapmPVN->setText(teksts(s.NeapmPVN));
    shNeapmArPVN->setText(teksts(s.NeapmArPVN));
}
