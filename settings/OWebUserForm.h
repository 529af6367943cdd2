#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QComboBox;
class QLineEdit;
class QPushButton;
namespace ui {
class Grid;
}

// "WWW lapas lietotāju reģistrācija": accounts of the firm's web pages, each tied to a client.
class TOWebUser : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TOWebUser(QWidget* owner, TMainFormDati& dati);
    ~TOWebUser() override;

    db::DataSet O_WEBUSERS;
    db::DataSet qKlienti;
    ui::Grid* grdWWWUser = nullptr;
    QLineEdit* edUserName = nullptr;
    QLineEdit* edPasword = nullptr;
    QLineEdit* edE_mail = nullptr;
    QComboBox* cmbKlients = nullptr;
    QLineEdit* edParolesApst = nullptr;
    QPushButton* btnJauns = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnDzest = nullptr;
    QPushButton* BitBtn5 = nullptr;

    void FormActivate();
    void IestatitPogas();
    void btnJaunsClick();
    void btnEditClick();
    // False when a check failed (the row stays in edit).
    bool btnSaveClick();
    void btnDzestClick();
    void grdWWWUserEnter();

protected:
    void created() override;
    void activated() override;
};

extern TOWebUser* OWebUser;
TOWebUser* GetOWebUser(QWidget* owner, TMainFormDati& dati);
