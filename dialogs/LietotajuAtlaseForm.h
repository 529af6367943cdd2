#pragma once
#include "common/data/Lietotajs.h"
#include "platform/ui/Form.h"

namespace db {
class Connection;
}

class QListWidget;
class QPushButton;

// Ticks the users for whom the goods group IsPrGrupa is barred; "&Saglabāt" writes the users
// whose list changed (in the shared transaction, not committed).
class TLietotajuAtlase : public ui::Form {
public:
    TLietotajuAtlase(QWidget* owner, db::Connection& c);
    int Izvele(QWidget* popupParent = nullptr);
    void IeladetSarakstu();

    qint64 IsPrGrupa = 0;
    // Who works it, set by the opener: "&Saglabāt" is grey unless the users' right lets them edit.
    Lietotajs LietotajaDati;
    // The opener's connection, handed by the accessor at every call: the one instance outlives a reconnect.
    db::Connection* Savienojums = nullptr;
    QListWidget* chkAtlasUsers = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btClose = nullptr;

private:
    void btSaveClick();
};

TLietotajuAtlase* GetLietotajuAtlase(QWidget* owner, db::Connection& c);
