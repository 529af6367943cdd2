#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QComboBox;
class QLineEdit;
class QPushButton;
class TIzrakstisana;

// "Taras reģistrācija": packaging sent less returned added to sales waybills found by number, one
// waybill after another; Enter walks the fields and the last one saves.
class TTaraRegistracija : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TTaraRegistracija(QWidget* owner, TMainFormDati& dati);
    ~TTaraRegistracija() override;
    void btSaveClick();

    QLineEdit *edPavadzNr = nullptr, *edNosutits1 = nullptr, *edAtgriezts1 = nullptr, *edNosutits2 = nullptr,
              *edAtgriezts2 = nullptr;
    QComboBox *cmbTara1 = nullptr, *cmbTara2 = nullptr;
    QPushButton *btSave = nullptr, *btClose = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

TTaraRegistracija* GetTaraRegistracija(QWidget* owner, TMainFormDati& dati);
extern TTaraRegistracija* TaraRegistracija;

// The register's menu command: the window shown without waiting.
void PieslegtTaraRegistraciju(TIzrakstisana& f);
