#pragma once
#include "platform/ui/Form.h"

class QLineEdit;

// "Meklēšana": the search text of the client list, the agent tree and the classifier list. One
// instance for all of them; however it is closed, the caller reads shMeklet's text.
class TFindN_KLIENT : public ui::Form {
public:
    explicit TFindN_KLIENT(QWidget* owner);
    QLineEdit* shMeklet = nullptr;
    QString teksts() const;

protected:
    void showEvent(QShowEvent* e) override;
};

// The shared instance, created on first use with that caller as owner.
TFindN_KLIENT* CreateFindN_KLIENT(QWidget* owner);
