#pragma once
#include "platform/ui/Form.h"

namespace db {
class Connection;
}

class QListWidget;
class QPushButton;

// Ticks agents: AgentuSaraksts in pre-ticks them; out it holds the ticked keys ("5,12"), empty
// when the window was closed without "&Atlasīt".
class TAgentuAtlase : public ui::Form {
public:
    TAgentuAtlase(QWidget* owner, db::Connection& c);
    int Izvele(QWidget* popupParent = nullptr);
    void IeladetSarakstu();

    QString AgentuSaraksts;
    // The opener's connection, handed by the accessor at every call: the one instance outlives a reconnect.
    db::Connection* Savienojums = nullptr;
    QListWidget* chkAtlasaAgenti = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btClose = nullptr;

private:
    void btSaveClick();
};

TAgentuAtlase* RaditAgentuAtlase(QWidget* owner, db::Connection& c);
