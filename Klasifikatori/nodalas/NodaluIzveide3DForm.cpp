#include "Klasifikatori/nodalas/NodaluIzveide3DForm.h"
#include "Klasifikatori/nodalas/NodalasSarForm.h"
#include "Klasifikatori/nodalas/NodaluIzveide3DDati.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/ui/Messages.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TNodaluIzveide3D::TNodaluIzveide3D(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("NodaluIzveide3D")), Sesija(dati) {
    setWindowTitle(QStringLiteral("3D vietu automātiska izveidošana"));
    auto* l = new QGridLayout(this);
    const auto rinda = [&](int r, const QString& teksts, const char* no, const char* lidz, QLineEdit*& edNo,
                           QLineEdit*& edLidz) {
        l->addWidget(new QLabel(teksts, this), r, 0);
        edNo = new QLineEdit(this);
        edNo->setObjectName(QLatin1String(no));
        edNo->setEnabled(false);
        edLidz = new QLineEdit(this);
        edLidz->setObjectName(QLatin1String(lidz));
        l->addWidget(edNo, r, 1);
        l->addWidget(edLidz, r, 2);
    };
    rinda(0, QStringLiteral("Rinda"), "edRindaNo", "edRindaLidz", edRindaNo, edRindaLidz);
    rinda(1, QStringLiteral("Sekcija"), "edSekcijaNo", "edSekcijaLidz", edSekcijaNo, edSekcijaLidz);
    rinda(2, QStringLiteral("Stāvs"), "edStavsNo", "edStavsLidz", edStavsNo, edStavsLidz);
    btVeidot = new QPushButton(QStringLiteral("Veidot"), this);
    btVeidot->setObjectName(QStringLiteral("btVeidot"));
    connect(btVeidot, &QPushButton::clicked, this, [this] { btVeidotClick(); });
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    l->addWidget(btVeidot, 3, 1);
    l->addWidget(btClose, 3, 2);
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

void TNodaluIzveide3D::created() {
    UzstaditFontu(this);
}

void TNodaluIzveide3D::showEvent(QShowEvent* e) {
    // the places are new departments: offered to whom may make them
    btVeidot->setEnabled(VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Nodalas, Darbiba::Jauns));
    ui::Form::showEvent(e);
}

void TNodaluIzveide3D::btVeidotClick() {
    const Vietas3DDiapazoni d{edRindaNo->text(),     edRindaLidz->text(), edSekcijaNo->text(),
                              edSekcijaLidz->text(), edStavsNo->text(),   edStavsLidz->text()};
    static const char* const zinas[] = {"Nav ievadīta nodaļas nosaukums - pamata logā !!!",
                                        "Nav ievadīta Rinda No !!!",
                                        "Nav ievadīta Rinda līdz !!!",
                                        "Nav ievadīta Sekcija no !!!",
                                        "Nav ievadīta Sekcija līdz !!!",
                                        "Nav ievadīta Stāvs no !!!",
                                        "Nav ievadīta Stāvs līdz !!!"};
    const int kluda = Vietas3DParbaude(NodalasGNOS, d);
    if (kluda != 0) {
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("btVeidotClick%1").arg(kluda),
                                     QString::fromUtf8(zinas[kluda - 1])));
        QLineEdit* lauki[] = {edRindaNo, edRindaLidz, edSekcijaNo, edSekcijaLidz, edStavsNo, edStavsLidz};
        if (kluda >= 2 && lauki[kluda - 2]->isEnabled()) lauki[kluda - 2]->setFocus();
        return;
    }
    Vietas3DIzveidot(*Sesija.ZOVADE_DB, NodalasGNOS, NodalasISPARENT, d, Sesija.LietotajaDati());
    if (TNodalasSar* s = NodalasSar()) s->chkAri3DClick();
    accept();
}

TNodaluIzveide3D* CreateNodaluIzveide3D(QWidget* owner, TMainFormDati& dati) {
    static TNodaluIzveide3D* NodaluIzveide3D = nullptr;
    return ui::getOrCreate(NodaluIzveide3D, owner, dati);
}
