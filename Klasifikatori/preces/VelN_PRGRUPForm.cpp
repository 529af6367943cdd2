/*
 * Lets the user tick the further groups of a goods item in a list and hands the choice back as
 * text. The caller sets VelGrupas and Prece first; activated() turns the text into ticked rows,
 * and Parlasit() turns the rows back into text when the window closes or the copy button is
 * pressed. The copy goes on to KopetVelGrupasGrupai(); otherwise the choice only stays in
 * VelGrupas for the caller to read.
 */
#include "Klasifikatori/preces/VelN_PRGRUPForm.h"

#include "Klasifikatori/preces/PrecuGrupasPVN.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/ui/Messages.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TVelN_PRGRUP* VelN_PRGRUP = nullptr;

// Callers share the instance held in VelN_PRGRUP, so VelGrupas and Prece must be set before each
// showing; otherwise the previous caller's values are still in them.
TVelN_PRGRUP* GetVelN_PRGRUP(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(VelN_PRGRUP, owner, dati);
}

TVelN_PRGRUP::TVelN_PRGRUP(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("VelN_PRGRUP")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Papildus preču grupu izvēle"));
    resize(420, 520);
    auto* v = new QVBoxLayout(this);
    clbGrupas = new QListWidget(this);
    clbGrupas->setObjectName(QStringLiteral("clbGrupas"));
    v->addWidget(clbGrupas, 1);
    auto* p = new QHBoxLayout;
    v->addLayout(p);
    btVisamPrecem = new QPushButton(QStringLiteral("Kopēt visām precēm šajā grupā"), this);
    btVisamPrecem->setObjectName(QStringLiteral("btVisamPrecem"));
    btClose = new QPushButton(QStringLiteral("Izvēlēties/Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    p->addWidget(btVisamPrecem);
    p->addStretch();
    p->addWidget(btClose);
    connect(btVisamPrecem, &QPushButton::clicked, this, [this] { btVisamPrecemClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    if (Sesija.ZOVADE_DB) TranslateForm(this);
    UzstaditFontu(this);
}

// Rebuilds the list from VelGrupas, so ticks that Parlasit() has not read yet are dropped here.
void TVelN_PRGRUP::activated() {
    clbGrupas->clear();
    // the key rides as item data, so a "|" in a group's name changes nothing
    for (const VelGrupa& g : VelGrupuSaraksts(GalvenaisSavienojums(Sesija), VelGrupas)) {
        auto* it = new QListWidgetItem(g.nosaukums, clbGrupas);
        it->setData(Qt::UserRole, g.isn);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(g.atzimeta ? Qt::Checked : Qt::Unchecked);
    }
    btVisamPrecem->setEnabled(Prece > 0 && IrTiesibas(Sesija, QStringLiteral("00"), 1));
}

// Unticked rows go along with a false flag: 5 ticked, 9 not and 17 ticked leaves only 5 and 17 in
// the text.
void TVelN_PRGRUP::Parlasit() {
    std::vector<VelGrupa> g;
    for (int i = 0; i < clbGrupas->count(); ++i) {
        const QListWidgetItem* it = clbGrupas->item(i);
        g.push_back({it->data(Qt::UserRole).toInt(), it->text(), it->checkState() == Qt::Checked});
    }
    VelGrupas = VelGrupuTeksts(g);
}

bool TVelN_PRGRUP::closing() {
    Parlasit();
    return true;
}

// Repeats the check that enables the button, because the method is public and can be called
// without it. The ticks are read before the question, so VelGrupas holds the present choice even
// when the user answers No.
void TVelN_PRGRUP::btVisamPrecemClick() {
    if (Prece <= 0 || !IrTiesibas(Sesija, QStringLiteral("00"), 1)) return;
    Parlasit();
    if (VelGrupas.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("VelN_PRGRUP"), QStringLiteral("btVisamPrecemClick"),
                                     QStringLiteral("Nav iezīmētas papildgrupas, ko kopēt !!!")));
        clbGrupas->setFocus();
        return;
    }
    if (ui::msg().ask(
            TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("btVisamPrecemClick2"),
                          QStringLiteral("Vai tiešām vēlaties kopēt visām precēm šajā preču grupā ?")),
            TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("btVisamPrecemClick3"),
                          QStringLiteral("KOPĒŠANAS PAZIŅOJUMS")),
            ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    KopetVelGrupasGrupai(Sesija, GalvenaisSavienojums(Sesija), Prece, VelGrupas);
}
