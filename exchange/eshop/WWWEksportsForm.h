#pragma once
#include "common/data/SesijasVide.h"
#include "exchange/eshop/EShopDarbi.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "platform/ui/Form.h"
#include <QHash>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class EShopFtp;
struct EShopFtpIestatijumi;
namespace ui {
class RadioGroup;
}

// "Datu apmaiņa ar E-veikalu ": every setting of the exchange with the firm's e-shop, its four jobs by
// button or by the main window's exchange timer, and their process list. Closing only hides it.
class TWWWEksports : public ui::Form {
public:
    TWWWEksports(QWidget* owner, SesijasVide vide);
    ~TWWWEksports() override;

    // The jobs: true when the job ran to its end, false when it did not start.
    bool SendAtlikumi();
    bool SendKlasifikatori();
    bool SendPZVesture();
    bool ReceivePasutijumi();

    void SaglabatIestatijumus();
    // The since-date of the goods list: the end of the last lists run; 01.01.1900 when none is
    // stored, 30.12.1899 when the window's registry key is missing.
    static QDateTime PedejieSaraksti();
    void ProcesaZinojums(const QString& teksts, bool aizstatPedejo = false);
    void rdExpTipsClick();
    void activated() override;
    // Where the TLS authorities of the FTP server are (tests; empty: the system's own).
    QString caFails;
    // The same for the shop's MySQL server.
    QString mysqlCaFails;
    // Firms whose sale price 11 is the old, higher price of their goods (none unless set).
    QStringList vecasCenasRegNr;
    // Connects the shop's database (kept open for the next runs) and proves its FTP: 0, or -1 after
    // the reason is reported.
    int ConnectToOC_2_FD();
    // The goods catalogue into the shop database of the 2.0 or 3.0 layout (the connection made).
    void SendZovadeOC_2_FD();
    void SendZovadeOC_3_FD();
    // The hidden button's export of the goods' attributes and filters alone.
    void btSendFilterAtribOC_2_FDClick();
    // The end of the last catalogue run of the layout: 01.01.1900 when none is stored, 30.12.1899
    // when the window's registry key is missing.
    static QDateTime PedejaisKatalogs(int versija);
    // The default VAT rate of order lines whose goods key is not a number.
    double nokPvn = 21;
    // The goods item that opens a new numbered goods file (tests make it small).
    int precesFaila = 50000;

    QTabWidget* pgLappuses = nullptr;
    QListWidget* lstProcess = nullptr;
    QLabel *StatusBar1 = nullptr, *StatusBar2 = nullptr;
    QLineEdit *edFTPVieta, *edFTPDir, *edFTPUserName, *edFTPParole, *edMySQL_IP, *edMySQL_DB,
        *edMySQLUserName, *edMySQLParole, *edMySQL_Prefix, *edAtlikAtrib;
    QLineEdit *shAtlikPlkst, *edAtlikumiTime, *shSarakstsPlkst, *edSarakstiTime, *shSanemPlkst, *edSanemtTime,
        *shVesturePlkst, *edVestureTime;
    QComboBox* cmbNodalaIn = nullptr;
    ui::RadioGroup *rdExpTips, *rdAtlikumi, *rdKlasifikatori, *rdSanemt, *rdVestureTips, *rdZovadeAllNew;
    QHash<QString, QCheckBox*> cekboksi; // by control name
    QCheckBox* chk(const char* vards) const { return cekboksi.value(QLatin1String(vards)); }
    QPushButton *btAtlikNodalas, *btAkcijuNodalas, *btExportAtlikumi, *btSutitKlasif, *btPZVesture, *btSanemt,
        *btPartraukt, *btClose, *btSendFilterAtribOC_2_FD;

    QString AtlikumuNodalas, AkcijuNodalas;

private:
    // the commands that write into the shop or the firm (the lists, the stock, the clients' balances, the
    // orders): grey, by the rights table, for whom that is refused
    void iespejotRakstisanu();
    void lasitIestatijumus();
    void rakstitRegistru();
    EShopParametri parametri() const;
    EShopFtpIestatijumi ftpIestatijumi() const;
    void SendAtlikumiFtp();
    void SendAtlikumiOc();
    void SutitKlientuAtlikumus();
    void SendKlasifikatoriOc();
    void ReceiveOC_2_FD();
    // False when the shop's database refused rows: told in the job's one message, the moment kept.
    bool SendZovadeOc(int versija);
    struct OcKatalogaIestatijumi katalogaIestatijumi(int versija) const;
    OcIestatijumi ocIestatijumi() const;
    // The kept shop connection when it still follows the settings, else a new one; false when none.
    bool ocSavienots();
    std::unique_ptr<OcSavienojums> m_oc;
    void ReceivePasutijumiFtp();
    void SendKlasifikatoriFtp();
    // The FTP failures of a job that ends with one message for them all: stored, not shown.
    std::function<void(const QString&, const QString&)> kludaBezKastes() const;
    // A row the shop's database refused: the error log, and its first line in the process list.
    std::function<void(const QString&, const QString&)> ocKluda();
    void nepieejams(const QString& kas);
    QStringList iestatijumuVertibas() const;
    QStringList m_nolasitas; // the settings row as read: an unchanged row is not written again
    bool m_vienkarsaParole = false;
    QHash<int, QString> m_aizvertas; // the passwords the key could not read, by field, as stored
    bool m_partraukt = false;        // "Pārtraukt" pressed while a job runs
    class Partraucams;
    SesijasVide m_vide;
    EShopDarbuRamis m_ramis;
};

// The one window, created on first use and kept to the end of the program.
TWWWEksports* GetWWWEksports(QWidget* owner, const SesijasVide& vide);
bool IrWWWEksports();
