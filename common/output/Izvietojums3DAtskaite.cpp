#include "common/output/Izvietojums3DAtskaite.h"
#include "common/data/Accessors.h"
#include "common/output/DrukasForma.h"

bool Radit3DIzvietojumu(QWidget* owner, int dokVeids, qint64 dokuments) {
    QWidget* w = OpenWindow(Window::PrPZ3D, owner);
    if (!w) return false;
    w->setProperty("IsnDok", int(dokuments));
    w->setProperty("DokVeids", dokVeids);
    if (auto* forma = dynamic_cast<TDrukasForma*>(w)) forma->QuickRep1.preview(owner);
    return true;
}
