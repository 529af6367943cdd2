#pragma once
#include "app/DatuBazuSaraksts.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

// One entry of the login's database list, added or edited: its name, the database (a file, or
// host:path of a server), the database user and password. "Saglabāt" stores it and closes; a
// refused entry keeps the dialog open with the reason.
class TDatuBazesIeraksts : public ui::Form {
public:
    // `vecaisNosaukums` empty: a new entry.
    TDatuBazesIeraksts(QWidget* owner, const QString& vecaisNosaukums);

    QLineEdit* edNosaukums = nullptr;
    QLineEdit* edCels = nullptr;
    QLineEdit* edLietotajs = nullptr;
    QLineEdit* edParole = nullptr;
    QPushButton* btSaglabat = nullptr;
    QPushButton* btAtcelt = nullptr;

    // The entry's name as stored after "Saglabāt".
    QString Saglabatais;

    void btSaglabatClick();

private:
    QString m_vecais;
    bool m_paroleMainita = false;
};
