#pragma once
#include "exchange/connector/SavienotajaLogs.h"
#include <QStringList>

// "Datu apmaiņa ar Facepalm": the Facepalm shop's address and key, the order department, and the
// order and stock jobs by button or by the main window's timer.
class TWWWFacepalm : public TSavienotajaLogs {
public:
    TWWWFacepalm(QWidget* owner, SesijasVide vide);
    ~TWWWFacepalm() override;

    bool SendAtlikumi();
    bool ReceivePasutijumi();

    int ParbaudaParametrus();

    // Where the TLS authority of the shop is (tests; empty: the system's own).
    QString caFails;

    QLineEdit *edFTPVieta, *edFTPUserName;
    QPushButton *btExportAtlikumi, *btSanemt;

private:
    void ReceivePasutijumiFacepalm();
    void SendAtlikumiFacepalm();
};

// The one window, created on first use and kept to the end of the program.
TWWWFacepalm* GetWWWFacepalm(QWidget* owner, const SesijasVide& vide);
bool IrWWWFacepalm();
