/*
 * Lets the signed-in user tick which of sixteen numbered sale prices are barred for another user.
 * Activation reads the stored text for LietotajaVards and turns it into ticks; saving turns the
 * ticks back into text. Two users are involved: Sesija's user decides whether saving is allowed,
 * LietotajaVards says whose prices change, so the opener has to set that name before the window is
 * activated.
 */
#include "settings/AizliegtPardCenas.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/db/DbError.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "settings/Iespejas.h"
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TAizliegtPardCenas* AizliegtPardCenas = nullptr;

TAizliegtPardCenas* GetAizliegtPardCenas(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(AizliegtPardCenas, owner, dati);
}

TAizliegtPardCenas::TAizliegtPardCenas(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AizliegtPardCenas")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Aizliegtās pārdošanas cenas"));
    clbCenas = new QListWidget(this);
    clbCenas->setObjectName(QStringLiteral("clbCenas"));
    btSave = new QPushButton(QStringLiteral("Saglabāt"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));

    auto* pogas = new QHBoxLayout;
    pogas->addStretch();
    pogas->addWidget(btSave);
    pogas->addWidget(btClose);
    auto* v = new QVBoxLayout(this);
    v->addWidget(clbCenas);
    v->addLayout(pogas);
    resize(300, 380);

    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });
    TranslateForm(this);
}

void TAizliegtPardCenas::created() {
    UzstaditFontu(this);
}

void TAizliegtPardCenas::activated() {
    FormActivate();
}

void TAizliegtPardCenas::FormActivate() {
    QString teksts;
    try {
        teksts = NolasitAizliegtasCenas(*Sesija.ZOVADE_DB, LietotajaVards);
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TAizliegtPardCenas::FormActivate"), e.message(), e.detail());
    }
    // Activation can happen repeatedly. Without clearing, a second one would leave 32 rows and
    // btSaveClick would count the repeated ones as prices 17 to 32.
    clbCenas->clear();
    for (int n = 1; n <= 16; ++n) {
        auto* rinda = new QListWidgetItem(QString::number(n) + QStringLiteral(". pārdošanas cena"), clbCenas);
        rinda->setFlags(rinda->flags() | Qt::ItemIsUserCheckable);
        // Setting a check state, even Unchecked, is what makes a list item show its check box.
        rinda->setCheckState(IrCenaAizliegta(teksts, n) ? Qt::Checked : Qt::Unchecked);
    }
    // the prices are kept with the user's row: grey for whom changing users is refused
    btSave->setEnabled(VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Lietotaji, Darbiba::Labot));
}

bool TAizliegtPardCenas::btSaveClick() {
    QList<int> numuri;
    // Rows were added in price order, so row i stands for price i + 1: ticks on rows 0 and 4 give
    // the numbers 1 and 5.
    for (int i = 0; i < clbCenas->count(); ++i)
        if (clbCenas->item(i)->checkState() == Qt::Checked) numuri << i + 1;
    try {
        // a name with no row (typed but not yet added) changes nothing
        SaglabatAizliegtasCenas(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), LietotajaVards,
                                AizliegtoCenuTeksts(numuri));
    } catch (const db::Error& e) {
        // Handlers are tried in order, so database failures are taken here and go to
        // MyErrorHandle, and other core::Error refusals fall to the plain message below. Both
        // leave the ticks as they are.
        MyErrorHandle(Sesija, QStringLiteral("TAizliegtPardCenas::btSaveClick"), e.message(), e.detail());
        return false;
    } catch (const core::Error& e) {
        ui::msg().show(e.message()); // no right to change users
        return false;
    }
    accept();
    return true;
}

void TAizliegtPardCenas::btCloseClick() {
    reject();
}
