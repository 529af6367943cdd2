#pragma once
#include "platform/ui/Form.h"

class QListWidget;
class QPushButton;

// Ticks the users for whom the goods group IsPrGrupa is barred; "&Saglabāt" writes the users
// whose list changed (in the shared transaction, not committed).
class TLietotajuAtlase : public ui::Form {
public:
    explicit TLietotajuAtlase(QWidget* owner = nullptr);
    int Izvele(QWidget* popupParent = nullptr);
    void IeladetSarakstu();

    qint64 IsPrGrupa = 0;
    QListWidget* chkAtlasUsers = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btClose = nullptr;

private:
    void btSaveClick();
};

TLietotajuAtlase* GetLietotajuAtlase(QWidget* owner);
