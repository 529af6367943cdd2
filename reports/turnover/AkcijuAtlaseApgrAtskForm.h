#pragma once
#include "platform/ui/Form.h"

#include <QDate>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

// The promotion choice of the expanded turnover report: kept by the hub until the program ends, so
// its choice holds for every later run.
class TAkcijuAtlaseApgrAtsk : public ui::Form {
public:
    explicit TAkcijuAtlaseApgrAtsk(QWidget* owner);

    QCheckBox* chkNemtAkciju = nullptr;
    QDateEdit* dtAkcijaNo = nullptr;
    QLabel* Label1 = nullptr;
    QDateEdit* dtAkcijaLidz = nullptr;
    QPushButton* btClose = nullptr;

    bool TikaiAkcijuZovade() const;
    QDate AkcijaNo() const;
    QDate AkcijaLidz() const;
    // "Akciju atlase " and the two dates while the choice is on, else empty.
    QString AtlasesTeksts() const;

private:
    void chkNemtAkcijuClick();
};
