#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace ui {
class Grid;
}

// "Lietotāju uzdevumi": a shared list of dated tasks, each for one user of the system. What the
// user may do follows right 99; tasks on a locked day can be neither changed nor deleted.
class TTasks : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TTasks(QWidget* owner, TMainFormDati& dati);
    ~TTasks() override;

    bool TiesibasLabot = false;
    bool TiesibasJauns = false;
    bool TiesibasDzest = false;

    db::DataSet O_TASKS;
    db::DataSet qLietotaji;
    ui::Grid* grdO_TASKS = nullptr;
    QComboBox* cmbLietotajs = nullptr;
    QLineEdit* edDatums = nullptr;
    QLineEdit* edAtzime = nullptr;
    QPlainTextEdit* mTask = nullptr;
    QPushButton* btEdit = nullptr;
    QPushButton* btNew = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btCancel = nullptr;
    QPushButton* btDzest = nullptr;
    QPushButton* btClose = nullptr;

    void FormActivate();
    void IestatitPogas();
    void btEditClick();
    void btNewClick();
    // False when the task was not saved (a message said why).
    bool btSaveClick();
    void btCancelClick();
    void btDzestClick();

protected:
    void created() override;
    void activated() override;

private:
    void ieladetLietotajus();
};

extern TTasks* Tasks;
TTasks* GetTasks(QWidget* owner, TMainFormDati& dati);
