#pragma once
#include "platform/ui/Form.h"
#include <QList>

class QButtonGroup;
class QGroupBox;
class QPushButton;

// "Cenu maiņa": which sale price of the goods catalogue a receipt changes. Rezultats is 6 after
// "Mainīt", -1 after "NEmainīt", 0 when closed otherwise.
class TCenuMaina : public ui::Form {
public:
    explicit TCenuMaina(QWidget* owner = nullptr);
    // Lists the price numbers, shows the window and gives the chosen number (0 for none).
    int Izveleties(const QList<int>& numuri, QWidget* popupParent = nullptr);
    int Rezultats = 0;
    QGroupBox* rdKoMainit = nullptr;
    QButtonGroup* Izvele = nullptr;
    QPushButton* btMainit = nullptr;
    QPushButton* btNemainit = nullptr;

private:
    QList<int> m_numuri;
};
