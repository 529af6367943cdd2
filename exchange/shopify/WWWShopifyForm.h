#pragma once
#include "exchange/connector/SavienotajaLogs.h"
#include "platform/net/HttpClient.h"
#include <QByteArray>
#include <QStringList>

class QCheckBox;
class QDateEdit;
struct ShopifyProdukts;

// "Datu apmaiņa ar Shopify WWW": one Shopify shop's Admin REST address and key pair, the order
// department, the options, and the three jobs by button or by the main window's timer.
class TWWWShopify : public TSavienotajaLogs {
public:
    TWWWShopify(QWidget* owner, SesijasVide vide);
    ~TWWWShopify() override;

    bool SendAtlikumi();
    bool ReceivePasutijumi();
    bool SendZovade();

    void SaglabatIestatijumus() override;
    int ParbaudaParametrus();

    // Where the TLS authority of the shop is (tests; empty: the system's own).
    QString caFails;
    // The wait after each request that sends a record while "pause" is ticked.
    int pauzesMs = 400;

    QLineEdit *edWebAdrese, *edAPIKEY, *edAPIParole, *edFTPVieta, *edFTPUserName, *edFTPParole, *edFTPDir;
    QDateEdit* PasutDatumsNo;
    QCheckBox *chkPause, *chkZovadeNewEdit, *chkAugstumsPlatumsGarums;
    ui::RadioGroup* rdDraftActive;
    QPushButton *btExportAtlikumi, *btSanemt, *btExportZovade;

private:
    void ReceivePasutijumiShopify();
    void SendAtlikumiShopify();
    void SendZovadeShopify();
    QString btGetLocationsClick();
    // Whether the shop took the goods item (an item held back by its own data is none it refused).
    bool SutitPreci(const QString& atslega, int rezims);

    // One request to the web address + path with the key pair; a transport failure is reported
    // (its key and tag) and gives status 0.
    net::HttpResponse pieprasit(const char* metode, const QString& url, const QByteArray& kermenis,
                                const char* atslega, const char* latviski, const char* tags);
    QString bezAtslegam(QString t) const;
    void pauze();
    bool drosa();
    QDateTime iepriekseja() const;
    void lasitRegistru() override;
    void rakstitRegistru() override;
};

// The one window, created on first use and kept to the end of the program.
TWWWShopify* GetWWWShopify(QWidget* owner, const SesijasVide& vide);
bool IrWWWShopify();
