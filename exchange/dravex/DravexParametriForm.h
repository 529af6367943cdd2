#pragma once
#include "common/data/Accessors.h"
#include "common/data/SesijasVide.h"
#include "exchange/dravex/DravexKlientuParbaude.h"
#include "platform/ui/Form.h"
#include <functional>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

// "Dravex parametri": the exchange service's settings of the settings window, and the client check
// that offers the service's partner codes for the firm's clients and units.
class TDravexParametri : public ui::Form {
public:
    TDravexParametri(QWidget* owner, std::function<SesijasVide()> vide);

    // Shows the settings (the empty folders get their defaults) and edits them in place, modally.
    void Redigt(DravexIestatijumi& iestatijumi);
    void btKlientuParbaudeClick();
    void btSaveKlKasifClick();
    void btReverssClick();

    QLineEdit *edHost = nullptr, *edLietotajs = nullptr, *edParole = nullptr, *edPasutDir = nullptr,
              *edFromDir = nullptr, *edToDir = nullptr, *edRequest = nullptr, *edEdisoftKods = nullptr;
    QListWidget* chkKlienti = nullptr;
    QPushButton *btKlientuParbaude = nullptr, *btSaveKlKasif = nullptr, *btReverss = nullptr, *btClose = nullptr;

private:
    void atjaunotPogas();
    std::function<SesijasVide()> m_vide;
    std::vector<DravexPartneris> m_partneri;
};

// The one window, created on first use and kept to the end of the program; null until then.
extern TDravexParametri* DravexParametri;
TDravexParametri* RaditDravexParametri(QWidget* owner, std::function<SesijasVide()> vide);
