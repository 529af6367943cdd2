#include "Klasifikatori/preces/ParcenotFromMemForm.h"
#include "Klasifikatori/preces/AtminasDokumenti.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TParcenotFromMem* ParcenotFromMem = nullptr;

TParcenotFromMem* GetParcenotFromMem(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(ParcenotFromMem, owner, dati);
}

TParcenotFromMem::TParcenotFromMem(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("ParcenotFromMem")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pārcenot no atmiņas datiem"));
    auto* g = new QGridLayout(this);
    auto lauks = [&](int r, const char* teksts, QWidget* w, const char* vards) {
        g->addWidget(new QLabel(QString::fromUtf8(teksts), this), r, 0);
        w->setObjectName(QLatin1String(vards));
        g->addWidget(w, r, 1, 1, 2);
    };
    edPzNumurs = new QLineEdit(this);
    lauks(0, "Pārcenošanas numurs :", edPzNumurs, "edPzNumurs");
    dtDatums = new QDateEdit(core::today(), this);
    dtDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    lauks(1, "Pārcenošanas datums :", dtDatums, "dtDatums");
    cmbCenasNr = new QComboBox(this);
    for (int i = 1; i <= 13; ++i)
        cmbCenasNr->addItem(QString::number(i));
    lauks(2, "Pārdošanas cenas Nr, ko pārcenot", cmbCenasNr, "cmbCenasNr");
    edNocenojums = new QLineEdit(QStringLiteral("0"), this);
    lauks(3, "Nocenošanas %", edNocenojums, "edNocenojums");
    btParcenot = new QPushButton(QStringLiteral("&Pārcenot"), this);
    btParcenot->setObjectName(QStringLiteral("btParcenot"));
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btParcenot, 4, 1);
    g->addWidget(btClose, 4, 2);
    connect(btParcenot, &QPushButton::clicked, this, [this] { btParcenotClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TParcenotFromMem::btParcenotClick() {
    if (!Atlasitie) return;
    ParcenotNoAtminasRezultats r;
    try {
        r = ParcenotNoAtminas(*Sesija.ZOVADE_DB, *Atlasitie,
                              {IsNodala, edPzNumurs->text(), dtDatums->date(), cmbCenasNr->currentIndex() + 1,
                               edNocenojums->text()},
                              Sesija.LietotajaDati(), Sesija.FirmasDati());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    if (r.atteikums) {
        ui::msg().show(r.atteikums.teksts);
        if (r.atteikums.lauks == AtminasAtteikums::Numurs) edPzNumurs->setFocus();
        if (r.atteikums.lauks == AtminasAtteikums::Procenti) edNocenojums->setFocus();
        if (r.atteikums.lauks == AtminasAtteikums::Datums) dtDatums->setFocus();
        return;
    }
    accept();
}
