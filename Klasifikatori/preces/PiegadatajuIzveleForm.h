#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QComboBox;
class QListWidget;
class QPushButton;

// "Piegādātāju izvēle": the suppliers of a key list ("|12||40|"). The caller sets the property
// "Atlase" (also when it opens the window by name), shows it modally and reads the property back;
// the window writes nothing to the database.
class TPiegadatajuIzvele : public ui::Form {
public:
    TPiegadatajuIzvele(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // Appends the supplier chosen in the combo, ticked; one supplier may be listed twice.
    void PievienotPiegadataju();

    QListWidget* chkPiegadataji = nullptr;
    QComboBox* cmbN_KLIENT = nullptr;
    QPushButton *btPievienot = nullptr, *btClose = nullptr;

protected:
    void created() override;
    void activated() override;
    bool closing() override;
};

// "Preču grupu atlase tirdzniecībai pilnām kastēm": the goods groups a client is sold in full
// boxes, as a key list in the property "Atlase" as above; group 1 is never offered.
class TPecuGrupuAtlaseKlients : public ui::Form {
public:
    TPecuGrupuAtlaseKlients(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    QListWidget* chkAtlasGrupas = nullptr;
    QPushButton* btClose = nullptr;

protected:
    void created() override;
    void activated() override;
    bool closing() override;
};

TPiegadatajuIzvele* GetPiegadatajuIzvele(QWidget* owner, TMainFormDati& dati);
TPecuGrupuAtlaseKlients* GetPecuGrupuAtlaseKlients(QWidget* owner, TMainFormDati& dati);
extern TPiegadatajuIzvele* PiegadatajuIzvele;
extern TPecuGrupuAtlaseKlients* PecuGrupuAtlaseKlients;
