#pragma once
#include "exchange/connector/SavienotajaLogs.h"
#include "platform/net/HttpClient.h"
#include <QStringList>

class QDateEdit;

// "Datu apmaiņa ar E-Top": the platform's address and client credentials, the first order day and
// the payment kind of paid orders; one exchange (token, clients, orders, reports) by button or by the
// main window's timer.
class TWWWE_Top : public TSavienotajaLogs {
public:
    TWWWE_Top(QWidget* owner, SesijasVide vide);
    ~TWWWE_Top() override;

    bool ReceivePasutijumi();
    int ParbaudaParametrus();

    // Where the TLS authority of the platform is (tests; empty: the system's own).
    QString caFails;

    QLineEdit *edFTPVieta, *edFTPUserName, *edFTPParole, *edApmaksasVeids;
    QDateEdit* PasutDatumsNo;
    QPushButton* btSanemt;

private:
    bool IegutTokenu();
    bool ReceiveKlientE_Top();
    bool ReceivePasutijumiE_Top();
    // One call of the PublicApi with the token of this exchange.
    net::HttpResponse izsaukt(const char* metode, const QString& cels, const QByteArray& kermenis = {});
    QString bezNoslepumiem(QString t) const;
    // A call that reached no answer: the clerk's words in the process list, libcurl's beside them in
    // the error log.
    void transportaKluda(const QString& zina, const net::HttpResponse& r);
    // The platform's address its calls are made from, with its closing "/" whether or not it was typed.
    QString adrese() const;
    void lasitRegistru() override;
    void rakstitRegistru() override;
    QString Tokens; // the access token of the current exchange: in memory only
};

// The one window, created on first use and kept to the end of the program.
TWWWE_Top* GetWWWE_Top(QWidget* owner, const SesijasVide& vide);
bool IrWWWE_Top();
