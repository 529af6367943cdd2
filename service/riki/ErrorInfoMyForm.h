#pragma once
#include "common/data/SesijasVide.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
namespace ui {
class Grid;
}

// "Informācija nosūtīšana izstrādātājiem - TOLVERN": the register of requests and problem reports for
// the developers, beside the rows the error handler writes for every caught error. A request may carry
// a report layout file and a screenshot. Nothing is sent anywhere: "Pārsūtīt" only confirms.
class TErrorInfoMy : public ui::Form {
public:
    TErrorInfoMy(QWidget* owner, const SesijasVide& s);
    ~TErrorInfoMy() override;

    db::DataSet O_ERRORINFO;
    ui::Grid* grdErrorInfo = nullptr;
    QTabWidget* Lappuses = nullptr;
    QLineEdit *DATUMS = nullptr, *PIETEICEJS = nullptr, *E_MAIL = nullptr, *GNOS = nullptr,
              *LOGA_NOS = nullptr;
    QComboBox* PROGRAMMA = nullptr;
    QPlainTextEdit* PIEZIMES = nullptr;
    QLabel* SCREEN = nullptr;
    QPushButton *btNew = nullptr, *btEdit = nullptr, *btSave = nullptr, *btResend = nullptr,
                *btClose = nullptr, *btAtskaitesFails = nullptr;

    void IestatitSesiju(const SesijasVide& s) { m_s = s; }
    void IestatitPogas();
    void btNewClick();
    void btEditClick();
    // False when the request was not saved (a message said why).
    bool btSaveClick();
    void btResendClick();
    // The clipboard's picture into the request, as a 24-bit bitmap.
    void SCREENClick();
    void btAtskaitesFailsClick();

protected:
    void activated() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void RaditAttelu();
    SesijasVide m_s;
    QString m_pieteicejs, m_epasts; // the last saved reporter and address
};

extern TErrorInfoMy* ErrorInfoMy;
TErrorInfoMy* GetErrorInfoMy(QWidget* owner, const SesijasVide& s);
