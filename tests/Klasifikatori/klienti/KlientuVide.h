#pragma once
#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QLineEdit>

// Types into an edit as the user does: the bound field takes the text, leaving the box runs its checks.
inline void ievadit(QLineEdit* e, const QString& teksts) {
    e->setText(teksts);
    e->setModified(true);
    emit e->textEdited(teksts);
    emit e->editingFinished();
}

// A fresh database; the client card and its data module hold its connection, so they go with it.
class KlientuVide : public BibliotekasVide {
protected:
    void TearDown() override {
        if (n_klientDati) {
            delete CreateN_klientEdit(nullptr);
            delete n_klientDati;
            n_klientDati = nullptr;
        }
        BibliotekasVide::TearDown();
    }
};
