#pragma once
#include "platform/net/HttpClient.h"
#include "platform/ui/Form.h"
#include <array>

class TMainFormDati;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "SMS izsūtīšana": sends the client of one order one of five status texts and records which one and
// when. The register loads it with the order's key before each showing.
class TSendSMS : public ui::Form {
public:
    TSendSMS(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    std::array<QRadioButton*, 5> rdText{};
    std::array<QPlainTextEdit*, 5> memText{};
    QLabel* lbNosutits = nullptr;
    QPushButton *btSend = nullptr, *btClose = nullptr;
    // The service's client; tests give it their stand-in's certificate.
    net::HttpClient Http;

    // Reads the order, proposes the next stage and fills the texts from the templates (edits dropped).
    void Ieladet(int pasutijums);
    // Sends the chosen text; sent, the window closes; refused, it stays open with the reason shown.
    void btSendClick();
    // The chosen text, each line ended by CR LF, and its stage (0 when none is chosen).
    QString Teksts(int* posms = nullptr) const;

private:
    int m_pasutijums = 0;
};

TSendSMS* GetSendSMS(QWidget* owner, TMainFormDati& dati);
extern TSendSMS* SendSMS;
