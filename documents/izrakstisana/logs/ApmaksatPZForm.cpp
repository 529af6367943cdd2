#include "documents/izrakstisana/logs/ApmaksatPZForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/operacijas/IzrakstApmaksa.h"
#include "platform/db/Query.h"
#include "sesija/Tiesibas.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TApmaksatPZ* ApmaksatPZ = nullptr;

TApmaksatPZ* GetApmaksatPZ(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(ApmaksatPZ, owner, dati);
}

TApmaksatPZ::TApmaksatPZ(QWidget* owner, TMainFormDati& dati)
    : TApmaksasForma(owner, QStringLiteral("ApmaksatPZ")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pavadzīmes apmaksa"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Apmaksas veids"), this), 0, 2);
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(QStringLiteral("Summa %1 :").arg(i + 1), this), i + 1, 0);
        g->addWidget(shSumma[size_t(i)], i + 1, 1);
        g->addWidget(cmbApmaksVeids[size_t(i)], i + 1, 2);
    }
    g->addWidget(new QLabel(QStringLiteral("Apmaksas datums :"), this), 4, 0);
    g->addWidget(shApmaksDatums, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Apmaksas Nr :"), this), 5, 0);
    g->addWidget(shApmaksDok, 5, 1);
    auto* kont = new QGroupBox(QStringLiteral("Apmaksas kontēšana        Debets        Kredīts"), this);
    auto* kl = new QGridLayout(kont);
    kl->addWidget(new QLabel(QStringLiteral("Apmaksas summa"), kont), 0, 0);
    kl->addWidget(shDebets, 0, 1);
    kl->addWidget(shKredits, 0, 2);
    kl->addWidget(new QLabel(QStringLiteral("Apmaksas PVN"), kont), 1, 0);
    kl->addWidget(shDebetsPVN, 1, 1);
    kl->addWidget(shKreditsPVN, 1, 2);
    g->addWidget(kont, 6, 0, 1, 3);
    g->addWidget(chkApmaksaNeapst, 7, 0, 1, 3);
    g->addWidget(btApmaksat, 8, 1);
    g->addWidget(BtClose, 8, 2);
    connect(btApmaksat, &QPushButton::clicked, this, [this] { btApmaksatClick(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TApmaksatPZ::showEvent(QShowEvent* e) {
    // a payment is a new payment row: the payments' right to add
    btApmaksat->setEnabled(VarRakstit(Sesija, RakstitajaVeids::Apmaksas, Darbiba::Jauns));
    aizpildit();
    ui::Form::showEvent(e);
}

void TApmaksatPZ::aizpildit() {
    if (!Sesija.ZOVADE_DB || !property("Pavadzime").isValid()) return;
    db::Query h(
        *Sesija.ZOVADE_DB,
        QStringLiteral("SELECT NR_PAVADZ, ISAPMAKSVEIDS, NELEGALIZ, ISNODALA, COALESCE(KOPSUMMA, 0) - "
                       "COALESCE(ATGPRECSUM, 0) - COALESCE(APMAKS_SUM, 0) FROM O_PAVOUT WHERE ISN=:ISN"));
    h.setParam(u"ISN", property("Pavadzime").toLongLong());
    h.open();
    if (h.eof()) return;
    const QVariant veids = property("ApmaksasVeids");
    AizpilditVeidus(*Sesija.ZOVADE_DB, h.field(3).asInt(),
                    veids.isValid() ? veids.toInt() : h.field(1).asInt());
    AizpilditSummas(h.field(0).asString(), h.field(2).asString().trimmed() == QLatin1String("T"),
                    h.field(4).asDouble());
}

void TApmaksatPZ::btApmaksatClick() {
    Apmaksat(Sesija, QStringLiteral("TApmaksatPZ::btApmaksatClick"), [this] {
        IzrPavadzimesApmaksa a;
        Nolasit(a, Sesija.LietotajaDati());
        return ApmaksatIzrPavadzimi(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(),
                                    property("Pavadzime").toLongLong(), a);
    });
}
