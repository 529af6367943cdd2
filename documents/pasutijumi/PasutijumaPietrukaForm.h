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

// One open line of an order: what the waybills could not take.
struct PietrukusiRinda {
    QString artikuls, nosaukums;
    double pietrukums = 0;
};
// The order's lines whose confirmed quantity exceeds the shipped one, by article.
std::vector<PietrukusiRinda> PasutijumaPietrukums(db::Connection& c, int pasutijums);

// "Pasūtījumā pietrūkušās zovade": the goods a waybill run left open on the order.
class TPasutijumaPietruka : public ui::Form {
public:
    TPasutijumaPietruka(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    // Lists the order's shortage; the caller shows the window.
    void Ieladet(int pasutijums);
    int Pasutijums = 0;
    QTableWidget* grdPietrukums = nullptr;
    QPushButton* btAizvert = nullptr;
};

TPasutijumaPietruka* GetPasutijumaPietruka(QWidget* owner, TMainFormDati& dati);
extern TPasutijumaPietruka* PasutijumaPietruka;
