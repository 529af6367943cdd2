#pragma once
#include "platform/ui/Form.h"
#include <QString>
#include <vector>

class TMainFormDati;
class QTableWidget;
class QPushButton;
namespace db {
class Connection;
}

// Goods a client ordered before but not in the current order: how many of the client's order lines
// held it and in how many of the client's orders it was missing.
struct NepasutitaPrece {
    int isn = 0;
    QString prece, artikuls;
    int pasutSk = 0, nepasutitsReizes = 0;
};
// By goods name; the current order counts among the client's orders.
std::vector<NepasutitaPrece> NepasutitasPreces(db::Connection& c, int klients, int pasutijums);

// "Nepasūtītās zovade": the register hands in the current order's client and key before showing.
class TNepasutitasZovade : public ui::Form {
public:
    TNepasutitasZovade(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    int IsKlients = 0, IsPaspav = 0;
    QTableWidget* grdNepasutitZovade = nullptr;
    QPushButton* BitBtn1 = nullptr;
    void Ieladet();
};

TNepasutitasZovade* GetNepasutitasZovade(QWidget* owner, TMainFormDati& dati);
extern TNepasutitasZovade* NepasutitasZovade;
