#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QListWidget;
class QPushButton;
namespace ui {
class Grid;
}

// "Atvēruma definēšana": ticks which fixed columns of the gross-profit grid show and which departments
// get columns of their own. Every item carries its entry as item data, so a department name holding
// "|" cannot cut it. Closing always rebuilds IzveletieLauki from the ticks.
class TAtverumsIzveleBruttoNod : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TAtverumsIzveleBruttoNod(QWidget* owner, TMainFormDati& dati);

    ui::Grid* Rezgis = nullptr;
    QString IzveletieLauki;

    void Aizpildit();    // the list from Rezgis and IzveletieLauki
    void VeidotLaukus(); // IzveletieLauki from the ticks
    QListWidget* lstSaraksts = nullptr;
    QPushButton* btClose = nullptr;

protected:
    void activated() override { Aizpildit(); }
    void done(int r) override;
};
