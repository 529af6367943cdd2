#pragma once
#include "exchange/connector/SavienotajaLogs.h"
#include "platform/net/HttpClient.h"
#include <QStringList>

// "Datu apmaiņa ar Prestashop": the PrestaShop shop's address and web-service key, the order
// department and the start order number; its paid orders by button.
class TWWWPrestaShop : public TSavienotajaLogs {
public:
    TWWWPrestaShop(QWidget* owner, SesijasVide vide);
    ~TWWWPrestaShop() override;

    bool ReceivePasutijumi();
    int ParbaudaParametrus();

    // Where the TLS authority of the shop is (tests; empty: the system's own).
    QString caFails;

    QLineEdit *edFTPVieta, *edFTPUserName, *edPasutSakumaNr;
    QPushButton* btSanemt;

private:
    void ReceivePasutijumiPrestaShop();
    // GET of an address of the shop (the list's and answers' links only when they are the shop's own);
    // a transport failure is reported with its key and gives status 0.
    net::HttpResponse pieprasit(const QString& url, const char* atslega, const char* latviski);
    void lasitRegistru() override;
    void rakstitRegistru() override;
};

// The one window, created on first use and kept to the end of the program.
TWWWPrestaShop* GetWWWPrestaShop(QWidget* owner, const SesijasVide& vide);
bool IrWWWPrestaShop();
