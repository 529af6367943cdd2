#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QListWidget;
class QPushButton;

// "Aizliegtās pārdošanas cenas": ticks the sale-price numbers one user may not use. The rights
// window hands over the name from its name field; the ticks are reread on every activation.
class TAizliegtPardCenas : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TAizliegtPardCenas(QWidget* owner, TMainFormDati& dati);

    QString LietotajaVards; // readable, as typed in the rights window
    QListWidget* clbCenas = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btClose = nullptr;

    void FormActivate();
    // Stores the ticked numbers and closes; false (dialog stays open) when the save failed.
    bool btSaveClick();
    void btCloseClick();

protected:
    void created() override;
    void activated() override;
};

extern TAizliegtPardCenas* AizliegtPardCenas;
// Creates the dialog on first use; does not show it.
TAizliegtPardCenas* GetAizliegtPardCenas(QWidget* owner, TMainFormDati& dati);
