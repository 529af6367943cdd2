#pragma once
#include "platform/ui/Form.h"
#include <vector>

class QLineEdit;
class QPushButton;

// "EXCEL faila konfigurēšana": the spreadsheet columns of the sales imports, kept for the workstation.
class TfrmExcelConfig : public ui::Form {
public:
    explicit TfrmExcelConfig(QWidget* owner = nullptr);
    // Fills the boxes (the stored numbers, or 1 to 12 while none are stored) and shows the window.
    int Izvele(QWidget* popupParent = nullptr);
    QLineEdit *edDatums = nullptr, *edPZ_Numurs = nullptr, *edSerija = nullptr, *edApmVeids = nullptr,
              *edApmTermins = nullptr, *edDebets = nullptr, *edKredits = nullptr, *edKlients = nullptr,
              *edArtikuls = nullptr, *edDaudzums = nullptr, *edCena = nullptr, *edZovadeKomentars = nullptr;
    QPushButton *btSave = nullptr, *btClose = nullptr;
    // "Saglabāt": checks the numbers and stores them; false after the message when refused.
    bool btSaveClick();

private:
    std::vector<QLineEdit*> m_lauki; // in the order of the stored values
};

// Created on first use with the owner and kept.
TfrmExcelConfig* GetfrmExcelConfig(QWidget* owner);
