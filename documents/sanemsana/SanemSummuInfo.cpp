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

TSanemSummuInfo* SanemSummuInfo = nullptr;

TSanemSummuInfo* GetSanemSummuInfo(QWidget* owner) {
    return ui::getOrCreate(SanemSummuInfo, owner);
}

SanemSummas SaskaititSanemSummas(const db::DataSet& saraksts) {
    SanemSummas s;
    if (!saraksts.active()) return s;
    const int n = saraksts.count();
    for (int i = 0; i < n; ++i) {
        const double k = saraksts.value(i, u"KOPSUMMA").toDouble();
        if (k == 0) continue;
        const double b = saraksts.value(i, u"BEZPVNSUMMA").toDouble();
        const double a = saraksts.value(i, u"APMAKS_SUM").toDouble();
        s.apmArPvn += a;
        s.apmBezPvn += b * a / k;
        s.apmPvn += a - b * a / k;
        const double u = k - a;
        if (u != 0) {
            s.neapmArPvn += u;
            s.neapmBezPvn += b * u / k;
            s.neapmPvn += u - b * u / k;
        }
    }
    return s;
}

TSanemSummuInfo::TSanemSummuInfo(QWidget* owner) : ui::Form(owner, QStringLiteral("TSanemSummuInfo")) {
    setWindowTitle(QStringLiteral("Saņemšanas pavadzīmju summu informācija"));
    auto* l = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(
        QStringLiteral("                                      bez PVN         PVN          Ar PVN"), this);
    auto* g = new QGridLayout(grupa);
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
    auto teksts = [](double v) { return core::formatFloat(u"0.00", core::roundMoney(v)); };
    shApmBezPVN->setText(teksts(s.apmBezPvn));
    shApmPVN->setText(teksts(s.apmPvn));
    shApmArPVN->setText(teksts(s.apmArPvn));
    shNeapmBezPVN->setText(teksts(s.neapmBezPvn));
    shNeapmPVN->setText(teksts(s.neapmPvn));
    shNeapmArPVN->setText(teksts(s.neapmArPvn));
}
