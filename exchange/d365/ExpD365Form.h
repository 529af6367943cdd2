#pragma once
#include "common/data/SesijasVide.h"
#include "exchange/d365/D365Apmaina.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// "D365 datu apmaiņa": the service's addresses and client, the two inventory clients, the option to
// keep the answers as files, the GET and POST runs and the status log every operation writes to.
class TExpD365 : public ui::Form {
public:
    TExpD365(QWidget* owner, SesijasVide vide);
    ~TExpD365() override;

    void btGETDatuApmainaClick();
    void btPOSTDatuApmainaClick();
    // The start checks, the settings saved and a new token: 0, or -1 (a message or a log line).
    int GetAccessToken();
    int GETDatuApmaina();
    int POSTDatuApmaina();
    void SaveSettings();
    // A stamped line of the log: at most 3001 lines, a line over 200 characters split once.
    void AddStatus(const QString& teksts);
    bool Strada() const { return m_strada; }

    // The client of the service (tests trust their stand-in's certificate here).
    net::HttpClient Http;
    // Run between the records of a run (tests click here while a run goes on).
    std::function<void()> suknis;

    QTabWidget* pgLappuses = nullptr;
    QLineEdit *edLoginHttps = nullptr, *edRESTHttps = nullptr, *edClientID = nullptr, *edSecretKey = nullptr;
    QCheckBox* chkToJsonFile = nullptr;
    QComboBox *cmbKlientiPiegadat = nullptr, *cmbKlientiPircejs = nullptr;
    QPushButton *btGETDatuApmaina = nullptr, *btPOSTDatuApmaina = nullptr, *btClose = nullptr;
    QListWidget* lstProcess = nullptr;

protected:
    // Closing only hides the window; what was typed and the log stay.
    bool closing() override;

private:
    void skrejiens(bool get);
    D365Iestatijumi iestatijumi() const;
    D365Vide vide();
    SesijasVide m_vide;
    D365Iestatijumi m_iestatijumi;
    net::OAuth2ClientCredentials m_oauth; // the access token, kept in memory only
    bool m_strada = false;
    ui::IProgress* m_gaita = nullptr; // the running job's, handed to the operations through vide()
};

// The one window, created on first use and kept to the end of the program.
TExpD365* GetExpD365(QWidget* owner, const SesijasVide& vide);
bool IrExpD365();
