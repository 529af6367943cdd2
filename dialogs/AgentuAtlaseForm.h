#pragma once
#include "platform/ui/Form.h"

class QListWidget;
class QPushButton;

// Ticks agents: AgentuSaraksts in pre-ticks them; out it holds the ticked keys ("5,12"), empty
// when the window was closed without "&Atlasīt".
class TAgentuAtlase : public ui::Form {
public:
    explicit TAgentuAtlase(QWidget* owner = nullptr);
    int Izvele(QWidget* popupParent = nullptr);
    void IeladetSarakstu();

    QString AgentuSaraksts;
    QListWidget* chkAtlasaAgenti = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btClose = nullptr;

private:
    void btSaveClick();
};

TAgentuAtlase* RaditAgentuAtlase(QWidget* owner);
