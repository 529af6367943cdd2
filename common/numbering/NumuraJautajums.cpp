/*
 * Shows the question window and turns its result into a choice: 1 keeps the number, 2 takes the
 * next, and anything else, a window that did not open included, means not saving.
 */
#include "common/numbering/NumuraJautajums.h"
#include "common/data/Accessors.h"
#include "platform/ui/Form.h"

PZNumuraIzvele JautatPZNumuruLoga(QWidget* owner) {
    auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("AtkartPZNumuriJautajums"), owner));
    if (!f) return PZNumuraIzvele::NeSaglabat;
    switch (f->showModal(owner)) {
    case 1:
        return PZNumuraIzvele::Paturet;
    case 2:
        return PZNumuraIzvele::Nakamais;
    default:
        return PZNumuraIzvele::NeSaglabat;
    }
}
