#include "Klasifikatori/preces/PVNMainaForm.h"

#include "Klasifikatori/preces/PrecuGrupasPVN.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TPVNMaina* PVNMaina = nullptr;

TPVNMaina* GetPVNMaina(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PVNMaina, owner, dati);
}

TPVNMaina::TPVNMaina(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PVNMaina")), Sesija(dati) {
    setWindowTitle(QStringLiteral("PVN nodokļa maiņa"));
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Preču grupa :"), this), 0, 0);
    cbGrupa = new QComboBox(this);
    cbGrupa->setObjectName(QStringLiteral("cbGrupa"));
    cbGrupa->setMinimumWidth(300);
    l->addWidget(cbGrupa, 0, 1, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("PVN % :"), this), 1, 0);
    cbPVN = new QComboBox(this);
    cbPVN->setObjectName(QStringLiteral("cbPVN"));
    cbPVN->setEditable(true);
    cbPVN->addItems({QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("10"),
                     QStringLiteral("12"), QStringLiteral("18"), QStringLiteral("21"), QStringLiteral("22")});
    l->addWidget(cbPVN, 1, 1);
    btMainit = new QPushButton(QStringLiteral("Mainīt"), this);
    btMainit->setObjectName(QStringLiteral("btMainit"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    l->addWidget(btMainit, 2, 1);
    l->addWidget(btClose, 2, 2);
    connect(btMainit, &QPushButton::clicked, this, [this] { btMainitClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    if (Sesija.ZOVADE_DB) TranslateForm(this);
    UzstaditFontu(this);
}

void TPVNMaina::activated() {
    cbGrupa->clear();
    db::Query q(GalvenaisSavienojums(Sesija), QStringLiteral("SELECT GNOS, ISN FROM N_PRGRUP ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        cbGrupa->addItem(q.field(0).asString(), q.field(1).asInt());
    cbGrupa->setCurrentIndex(cbGrupa->findData(1));
    cbPVN->setCurrentText(QStringLiteral("0"));
    btMainit->setEnabled(IrTiesibas(Sesija, QStringLiteral("00"), 1));
}

void TPVNMaina::btMainitClick() {
    if (!IrTiesibas(Sesija, QStringLiteral("00"), 1)) return;
    const int grupa = cbGrupa->currentIndex() >= 0 ? cbGrupa->currentData().toInt() : 0;
    if (grupa == 0) {
        ui::msg().show(
            TranslateLine(QStringLiteral("PVNMaina"), QStringLiteral("btMainitClick1"),
                          QStringLiteral("Nav izvēlēta preču grupa, kurai mainīt PVN nodokli !!!")));
        return;
    }
    // the rate is checked before anything is asked, written or logged
    const QString teksts = cbPVN->currentText();
    const std::optional<double> likme = PVNLikme(teksts);
    if (!likme) {
        ui::msg().show(TranslateLine(QStringLiteral("PVNMaina"), QStringLiteral("PVNLikme1"),
                                     QStringLiteral("PVN likme \"%1\" nav skaitlis !!!"),
                                     {teksts.trimmed()}));
        cbPVN->setFocus();
        return;
    }
    if (ui::msg().ask(
            TranslateLine(QStringLiteral("PVNMaina"), QStringLiteral("btMainitClick2"),
                          QStringLiteral("Vai tiešām vēlaties mainīt visai preču grupai PVN nodokli ?")),
            QStringLiteral("PAZIŅOJUMS"), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    MainitGrupasPVN(Sesija, GalvenaisSavienojums(Sesija), grupa, *likme, teksts);
}
