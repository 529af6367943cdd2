#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
struct IServisaEpasts;
namespace db {
class Connection;
}
namespace ui {
class RadioGroup;
}


// "Rēķini PDF formātā uz klienta e-mail": one sales waybill or order to the client's addresses as a PDF
// (with a spreadsheet copy when asked) or as its e-invoice, one letter per ticked address.
class TRekiniE_Mail : public ui::Form {
public:
    TRekiniE_Mail(QWidget* owner, SesijasVide vide);
    ~TRekiniE_Mail() override;

    int DokumentaIsn = 0;
    int DokumentaVeids = 1; // 1 sales waybill, 2 order
    QString PasutijumuKartiba;
    // The choice the show step takes (the opener's preselection), kept apart from the stored one.
    int RekinaForma = -1;

    // The show step: the choices of the kind, the addresses of the document.
    void FormShow();
    // The send step; empty when the last ticked address was sent, else why not.
    QString btSutitClick();

    ui::RadioGroup* rdRekinaForma = nullptr;
    QListWidget* chkSaraksts = nullptr;
    QLineEdit* edFreeMail = nullptr;
    QCheckBox* chkAriXLS = nullptr;
    QPlainTextEdit* memBrivaisTeksts = nullptr;
    QLabel* lbSablonaFails = nullptr;
    QPushButton *btSutit = nullptr, *btClose = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void rdRekinaFormaClick();
    SesijasVide m_vide;
    int m_atcereta = -1;
    QString m_saite, m_sablonaFails;
};

// The one window, created on first use and kept to the end of the program.
TRekiniE_Mail* GetRekiniE_Mail(QWidget* owner, const SesijasVide& vide);

// The opener's rule: one document shows the window modally, several are shown and sent without it
// (the e-invoice choice preselected when asked); the error texts of those that were not sent.
QStringList SutitRekinusEpasta(QWidget* owner, const SesijasVide& vide, int veids,
                               const std::vector<qint64>& dokumenti, bool eRekins,
                               const QString& rinduKartiba = {});
