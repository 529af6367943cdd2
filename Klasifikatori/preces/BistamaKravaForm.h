#pragma once
#include "platform/ui/Form.h"
#include <QMap>

class QLineEdit;
class QPushButton;
struct PrecesKarte;

// "Bīstamās kravas dati": the goods item's dangerous-goods data, which the dangerous-goods
// declarations of waybills print. Its fields write into the goods window's open card (Karte).
class TBistamaKrava : public ui::Form {
public:
    explicit TBistamaKrava(QWidget* owner);

    PrecesKarte* Karte = nullptr;
    QMap<QString, QLineEdit*> Lauki;
    QPushButton* btOK = nullptr;

protected:
    void created() override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};
