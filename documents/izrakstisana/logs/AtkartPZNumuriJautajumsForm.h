#pragma once
#include "common/numbering/PavadzimjuNumuri.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QLabel;
class QPushButton;

// Asks what to do with a waybill number that another document already carries:
// 1 keep it, 2 take the next free number, 3 do not save; 0 when closed otherwise. The choice
// is also the result of the modal run, so the numbering reads it without this header.
class TAtkartPZNumuriJautajums : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TAtkartPZNumuriJautajums(QWidget* owner, TMainFormDati& dati);
    int Izvele = 0;
    // Which number is taken ("ZV 000002"); empty: the question names none.
    void RaditNumuru(const QString& numurs);
    QLabel* lbJautajums = nullptr;
    QPushButton* BtSaglabat = nullptr;
    QPushButton* BtPedejais = nullptr;
    QPushButton* BtNeSaglabat = nullptr;

protected:
    void created() override;
    void activated() override { Izvele = 0; }
};

// The duplicate-number question of PZNumursUnikals, asked in this window.
PZNumuraIzvele JautatAtkartotuPZNumuru(QWidget* owner, TMainFormDati& dati, const QString& numurs = {});
// Opener of the question (Window("AtkartPZNumuriJautajums")).
QWidget* GetAtkartPZNumuriJautajums(QWidget* owner, TMainFormDati& dati);
