#pragma once
#include "platform/ui/Form.h"

class QListWidget;
class QPushButton;

// Ticks departments: NodaluSaraksts in ("3,7,") pre-ticks them, out it holds the ticked keys
// ("3,7,") and NodaluNosaukumi their names ("Centrs,Kase,").
class TNodaluAtlase : public ui::Form {
public:
    explicit TNodaluAtlase(QWidget* owner = nullptr);
    // Lists the departments, pre-ticks NodaluSaraksts and shows the window modally.
    int Izvele(QWidget* popupParent = nullptr);
    void IeladetSarakstu();

    QString NodaluSaraksts;
    QString NodaluNosaukumi;
    QListWidget* chkAtlasNodalas = nullptr;
    QPushButton* btClose = nullptr;

protected:
    bool closing() override;
};

TNodaluAtlase* RaditNodaluAtlase(QWidget* owner);
