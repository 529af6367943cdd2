#pragma once
#include "common/data/SesijasVide.h"
#include "platform/net/FtpClient.h"
#include "platform/ui/Form.h"

#include <QList>
#include <functional>
#include <memory>

class QCheckBox;
class TPrPiegadesApstiprin;
struct VisionPiegade;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Rubex automātiskie procesi": the settings of one customer's automatic processes (the VISION folder,
// the marketplace FTP account and six partner FTP targets), the department they work for and their
// shared status log. The settings live under the user's "RubexAutoProcess" key (the passwords
// protected) and the department in the firm's settings row; both are written when the window goes at
// the program's end. The main window's timers read the two automatic flags at start-up.
class TRubexAutoProcess : public ui::Form {
public:
    static constexpr int kLtMerki = 6;

    TRubexAutoProcess(QWidget* owner, std::function<SesijasVide()> vide);
    ~TRubexAutoProcess() override;

    enum Rezims { ArRoku = 0, Automatiski = 1 };
    // One partner target as the job reads it from its group.
    struct LtMerkisDati {
        int klients = 0;
        net::FtpSettings ftp;
        QString mape;
    };
    // The product file and pictures to each partner target in use (a host and a client above 1), with
    // that client's prices. Automatically it waits for its due time; every run that gets past it moves
    // the due time a day on, whatever the targets answered. A failure of the database or of a local
    // file ends the job (core::Error) and keeps the due time.
    void SendLTXml(int rezims);
    void SendLTXmlToTarget(const LtMerkisDati& m);
    // 0 when the target's account answers (also when it did before on this target), -1 otherwise.
    int ConnectLTFtp(const net::FtpSettings& s);
    // The warehouse's reports from the VISION folder into documents, then the e-shop confirmations of
    // the web orders dispatched. Empties the log first. A file that fails stays for the next run and
    // its error ends the run (core::Error, after its status line).
    void ReceiveVision();
    // Puts the e-shop's confirmation of each listed sales waybill of a web order on its FTP server.
    void SutitWebApstiprinajumus(const QList<int>& pavadzimes);
    // 0 when the e-shop's FTP account answers (also when it did before in this program), -1 otherwise.
    int ConnectEShopFtp();
    // The delivery confirmation's letter is not sent from here: the PDF stays in the output folder.
    int SendConfirmationMail(const QString& fails, const QString& teksts, const QString& adrese);
    // The PDF files of delivery confirmations made in this program's life, newest last.
    QStringList PiegadesApstiprinajumi() const { return m_pdf; }
    // The marketplace's stock file into the output folder and onto its FTP server. Automatically it
    // waits for its due time (a day after the last run); a run that did not deliver keeps the due time,
    // so the next tick tries again.
    void SendTirgavaXml(int rezims);

    // Adds the text as the log's last line, or puts it in place of the last line; repaints at once so
    // that progress shows while a job keeps the thread busy. No time stamp, no limit.
    void AddStatus(const QString& teksts, bool aizvietot = false);
    // The log, line by line.
    QStringList StatusaRindas() const;
    // Empties the log to its one empty line, as each VISION run starts.
    void NotiritStatusu();
    // The department key shown (0: none).
    int NodalasAtslega() const;
    // A partner target's client key (0: none chosen).
    int LtKlients(int merkis) const;
    // Writes the department into the firm's settings row, as one save.
    void SaveDepartmentSetting();

    QComboBox* cmbNodala = nullptr;
    QLineEdit* edVisionPath = nullptr;
    QPushButton *btReceiveVISION = nullptr, *btSendTirgava = nullptr, *btLTXML = nullptr, *btClose = nullptr;
    QPlainTextEdit* mProcess = nullptr;
    QCheckBox *chkRubexAutoProcess = nullptr, *chkRubexAutoTirgava = nullptr;
    QLineEdit *edFTPTirgavaVieta = nullptr, *edFTPTirgavaDir = nullptr, *edFTPTirgavaUserName = nullptr,
              *edFTPTirgavaParole = nullptr;
    QCheckBox* chkFTPTirgavaFTPS = nullptr;
    struct LtMerkis {
        QLineEdit *vieta = nullptr, *dir = nullptr, *lietotajs = nullptr, *parole = nullptr;
        QCheckBox* ftps = nullptr;
        QComboBox* klients = nullptr;
    };
    LtMerkis lt[kLtMerki];

private:
    void piegadesApstiprinajums(const SesijasVide& v, const VisionPiegade& p);
    std::function<SesijasVide()> m_vide;
    std::unique_ptr<TPrPiegadesApstiprin> m_piegade;
    QStringList m_pdf;
    // the e-shop account as read at the first connection made; its folder kept for the uploads
    // the partner target's connection answered: its pictures follow without asking again
    bool m_ltPieslegts = false;
    bool m_eshopPieslegts = false;
    QString m_eshopMape;
    net::FtpSettings m_eshopFtp;
    // the departments the warehouse's adjustments move goods between
    int m_visionNoliktava = 102, m_visionZudumi = 110;
    bool m_nodalaNolasita = false;
    // whose prices the marketplace file carries
    int m_tirgavaKlients = 1780;
};

// The one window, created on first use (the menu, or hidden by a timer) and kept to the end of the
// program; null until then.
extern TRubexAutoProcess* RubexAutoProcess;
TRubexAutoProcess* GetRubexAutoProcess(QWidget* owner, std::function<SesijasVide()> vide);
