#pragma once
#include "exchange/connector/SavienotajaLogs.h"
#include "exchange/connector/VeikalaFtp.h"
#include <QHash>
#include <memory>
#include <optional>

namespace db {
class MySqlConnection;
}
#include <QList>
#include <QSet>

class QCheckBox;
class QDateEdit;
class QListWidget;

// The keys of a stored selection list ("3, 7, 12", or " 4, 9" for extra groups): whole numbers only,
// anything else in it dropped, so that no text of the registry reaches a statement.
QList<int> SarakstaAtslegas(const QString& saraksts);

// "Datu apmaiņa ar WooCommerce": up to two WooCommerce shops, their connection and selections, the
// options both share, and the three jobs by button or by the main window's timer.
class TWWWWooCommerce : public TSavienotajaLogs {
public:
    TWWWWooCommerce(QWidget* owner, SesijasVide vide);
    ~TWWWWooCommerce() override;

    bool SendAtlikumi();
    bool ReceivePasutijumi();
    bool SendZovade();

    void SaglabatIestatijumus() override;
    void SaliktRindas();
    int ParbaudaParametrus();
    void SendAtlikumiVeikalam(int veikals);

    // The window's FTP connection to the shop's picture server: 0 when connected for that shop (also
    // when it already was), -1 when it could not connect (told).
    int ConnectToFTP(int veikals);
    // Puts one goods picture on the shop's FTP server as [prefix_]name.PNG or .JPG ("/" in the name as
    // "-"), a copy kept in the output folder: the file name, also when the upload itself failed (told);
    // empty when there is no picture or no connection.
    QString UzliktAttelaFailu(const QString& prefikss, const std::optional<QByteArray>& attels, int veikals,
                              const QString& vards);
    // Tries the shop's MySQL database: 1 when it answers, -1 when not (told).
    int ConnectToFD(int veikals);
    // The host of the shop's FTP address for the pictures' web addresses.
    static QString HostBezPorta(const QString& adrese);
    // Where the TLS authorities of the shops are, and of their picture servers (tests; empty: the system's
    // own).
    QString caFails, ftpCaFails, mysqlCaFails;
    // Rows per statement of the fast stock (tests).
    int atraPaka = 2000;
    // Orders asked per page (tests; the shop allows at most 100).
    int pasutijumuLapa = 100;
    // Seconds an invoice's PDF is waited for.
    int rekinaGaidisana = 15;

    // The six selection lists as last built.
    QString Nodalu1Rinda, Piegadataju1Rinda, PrecuPapildgrupa3_1Rinda;
    QString Nodalu2Rinda, Piegadataju2Rinda, PrecuPapildgrupa3_2Rinda;

    QLineEdit *edWebAdrese, *edAPIUserName, *edAPIParole, *edFTPVieta, *edFTPUserName, *edFTPParole,
        *edFTPDir, *edMySQL_IP, *edMySQLUserName, *edMySQLParole, *edMySQL_DB, *edMySQL_Prefix;
    QLineEdit *edWebAdrese2, *edAPIUserName2, *edAPIParole2, *edFTPVieta2, *edFTPUserName2, *edFTPParole2,
        *edFTPDir2, *edMySQL_IP2, *edMySQLUserName2, *edMySQLParole2, *edMySQL_DB2, *edMySQL_Prefix2;
    QLineEdit *edSablonaFails, *edUzcenLow, *edUzcenHigh;
    QLineEdit* edTarvikRegNr;    // the marketplace firm's registration number; empty: none
    QLineEdit* edAtteluServeris; // the web address that publishes the tyre and rim pictures
    ui::RadioGroup *rd1_2_E_veikals, *rdZovadeDati, *rdType;
    QDateEdit* PasutDatumsNo;
    QCheckBox *chkSendRekins, *chkXML_UTF8, *chkAtlikIesutitDB, *chkNewEdit;
    QCheckBox *chkAtlautFTP, *chkAtlautFTP2; // plain FTP allowed for the shop's picture server
    // the shop's API reached over plain http (its key pair then in a header) only where this workstation
    // allows it
    QCheckBox *chkAtlautHTTP = nullptr, *chkAtlautHTTP2 = nullptr;
    QCheckBox* chkMySQLBezTLS = nullptr; // the first shop's database reached without TLS
    QComboBox *cmbWeb1PardCenasNr, *cmbWeb2PardCenasNr;
    QListWidget *chkNodalas1, *chkPiegadataji1, *chkPrecuPapildgrupa3_1;
    QListWidget *chkNodalas2, *chkPiegadataji2, *chkPrecuPapildgrupa3_2;
    QPushButton *btExportZovade, *btExportAtlikumi, *btSanemt, *btSablonaFails;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The works of one shop; those not in this version say so in the log.
    void ReceivePasutijumiWooCommerce(int veikals);
    // False when the shop had neither a group nor a goods item to send (said so in the log).
    bool SendZovadeWooCommerce(int veikals);
    // The category phase of the goods export: every group that may go to the web created or updated.
    // Gives the category ids the shop answered as its own in this run, `dotas` the groups it had.
    QSet<QString> SendKategorijasWooCommerce(int veikals, const QString& adrese, int& dotas);
    // The goods phase: new goods as draft products with their pictures, prices of the goods the shop has.
    // Given the categories the shop confirmed, a new goods item of another category is not sent: the
    // shop would keep it pointing at a category it does not have.
    // Gives the number of goods it had to send.
    int SendPrecesWooCommerce(int veikals, const QString& adrese,
                              const std::optional<QSet<QString>>& veikalaGrupas);
    // "consumer_key=…&consumer_secret=…" of the shop, percent-encoded.
    // The key pair as the shop's query takes it over https; empty over plain http, where it goes in
    // the header of atslegasGalvene() instead, never in an address a proxy or a log may keep.
    QString atslegasVaicajums(int veikals) const;
    QList<QPair<QString, QString>> atslegasGalvene(int veikals) const;
    // The text with the shop's key pair taken out, for the log.
    QString bezAtslegam(int veikals, QString t) const;
    // False when the shop had no tyres or rims to send (none asked for).
    bool SendZovadeTarvik(int veikals);
    void SendAtlikumiWooCommerce(int veikals);
    void SendAtlikumiFD();
    std::unique_ptr<db::MySqlConnection> atvertVeikalaDb(int veikals) const;
    void SutitRekinu(const struct WooJaunsPasutijums& p);
    void nepieejams(const QString& kas, int veikals);
    bool drosaAdrese(int veikals, const QString& adrese) const;
    // The closing line of a send whose goods were held back for their group's missing category id.
    static QString bezGrupasKodaTeksts(int veikals, int skaits);
    // The process log's line for one goods item held back so.
    static QString bezGrupasKodaRinda(const QString& artikuls, const QString& nosaukums);
    bool vienkarsaisHttp(int veikals) const;
    QDateTime iepriekseja(const char* zime) const;
    void veikaliem(const std::function<void(int)>& darbs);
    void lasitRegistru() override;
    void rakstitRegistru() override;
    void aizpilditSarakstus();
    void btSablonaFailsClick();
    std::vector<IestatijumuKolonna> iestatijumuKolonnas() const;
    // A status or log line in the session's language with its values; read once per language, since the
    // status bar's lines come for every goods item sent.
    QString wt(const char* atslega, const char* lv, const QStringList& vertibas = {}) const;
    VeikalaFtp m_ftp;
    mutable QHash<QString, QString> m_teksti;
};

// The one window, created on first use and kept to the end of the program.
TWWWWooCommerce* GetWWWWooCommerce(QWidget* owner, const SesijasVide& vide);
bool IrWWWWooCommerce();
