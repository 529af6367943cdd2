#pragma once
#include "common/data/SesijasVide.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Form.h"
#include <functional>

class QDateEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QLabel;
namespace ui {
class RadioGroup;
}

// "Pavadzīmes no Dravex": the documents partners posted for the firm at the document-exchange
// service, listed for a period, the ticked ones taken in as buyer's orders (kind 1). Kind 2, the
// receiving waybills, lists them only: storing them is not in this program yet.
class TFromDravex : public ui::Form {
public:
    TFromDravex(QWidget* owner, std::function<SesijasVide()> vide, net::HttpClient http = {});
    ~TFromDravex() override;

    // Set by the opener before showing the window.
    int nodala = 0, agents = 0, masina = 0, veids = 1;

    void UzstaditPeriodu();
    void IelasitGalvasREST();
    void btSaveClick();

    QDateEdit *dtDatNo = nullptr, *dtDatLidz = nullptr;
    ui::RadioGroup *rdPeriods = nullptr, *rdPasutijumiSend = nullptr, *rdCenaNo = nullptr;
    QListWidget* chkPavadzimes = nullptr;
    QPushButton *btIelasit = nullptr, *btSave = nullptr, *btClose = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *panelis0 = nullptr, *panelis1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void rakstit(const QString& a, const QString& b);
    void atjaunotPogas();
    std::function<SesijasVide()> m_vide;
    net::HttpClient m_http;
};

// The one window, created on first use and kept to the end of the program; null until then.
extern TFromDravex* FromDravex;
TFromDravex* RaditFromDravex(QWidget* owner, std::function<SesijasVide()> vide, net::HttpClient http = {});
