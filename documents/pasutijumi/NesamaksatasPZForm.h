#pragma once
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <vector>

class TMainFormDati;
class QTableWidget;
class QPushButton;
namespace db {
class Connection;
}

// A client's sales waybill not paid in full (compared in cents; no paid sum counts as 0).
struct NesamaksataPavadzime {
    QDate datums;
    QString numurs;
    double kopsumma = 0;
};
// Newest first.
std::vector<NesamaksataPavadzime> NesamaksatasPavadzimes(db::Connection& c, int klients);

// "Nesamaksātās pavadzīmes": the register hands in the current order's client before showing.
class TNesamaksatasPZ : public ui::Form {
public:
    TNesamaksatasPZ(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    int IsKlients = 0;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    void Ieladet();
};

TNesamaksatasPZ* GetNesamaksatasPZ(QWidget* owner, TMainFormDati& dati);
extern TNesamaksatasPZ* NesamaksatasPZ;
