#pragma once
#include "common/data/SesijasVide.h"
#include "platform/net/FtpClient.h"
#include "platform/ui/Form.h"

#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace ui {
class RadioGroup;
struct IProgress;
} // namespace ui

// "Equinox datu apmaiņa": the warehouse system VISION's FTP account, its exchange jobs and their status
// list. The settings live under the user's "EquinoxExp" key (the password protected) and are written
// when the window goes at the program's end; the automatic exchange reads them at start-up.
class TExpEquinox : public ui::Form {
public:
    TExpEquinox(QWidget* owner, std::function<SesijasVide()> vide);
    ~TExpEquinox() override;
    // the orders' export writes their sent marks: grey for whom the exchange refuses them
    void activated() override;

    // Departments (stores, then the warehouses VISION runs) and clients as three partner files.
    void ExportPartners();
    // The goods groups, then packaging and the other goods with an article code as articles, in parts of
    // about a thousand; with "only new or changed" the goods changed since the day of the last run. The
    // run's time is kept only when every file arrived.
    void ExportArticles();
    // The period's unsent orders that involve a VISION warehouse as one inbound and one outbound file;
    // the orders of a file are marked sent only when it arrived.
    void ExportOrders();

    // VISION's result files from "VISION/DATA/OUT/" in name order, each applied as one save with the
    // record of the file and deleted on the server after it; a file taken in before is only deleted, one
    // of no known kind or one still waiting for its documents stays, one that cannot be applied is
    // reported and passed over.
    void ImportResults();

    // One status line: "dd.MM-hh:mm:ss text", at most 100 characters with the rest as a line of its own;
    // `aizvietot` writes over the last line (a rest dropped). The list keeps about 3000 lines.
    void AddStatus(const QString& teksts, bool aizvietot = false);
    // 0 when the place, user, password and the VISION namespace are there, else negative after saying
    // which is missing.
    int ParbauditIestatijumus();
    // Saves the lines as a VISION message (UTF-8 with its mark, CR LF after every line) in the output
    // folder and puts it into "VISION/DATA/IN/". Empty when the file arrived, else the reason, also in
    // the status list. A file that cannot be saved throws.
    QString SendVisionFile(const QStringList& rindas, const QString& vards);
    // The first line of every message: the root element in the VISION namespace set here.
    QString SaknesSakums() const;
    // A job of this window is running: a second start (a timer tick inside a message box) is refused.
    bool Strada() const { return m_strada; }

    QWidget* pgDatuApmaina = nullptr;
    QLineEdit *edFTPVieta = nullptr, *edUserName = nullptr, *edParole = nullptr, *edVisionXmlns = nullptr,
              *edAutoApmainaTime = nullptr;
    QCheckBox *chkFTPS = nullptr, *chkTikaiLabotasZovade = nullptr, *chkAutoKlienti = nullptr,
              *chkAutoZovade = nullptr, *chkAutoPasutijumi = nullptr, *chkAutoImports = nullptr;
    QPushButton *btKlienti = nullptr, *btZovade = nullptr, *btSanemsana = nullptr, *btImports = nullptr;
    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    ui::RadioGroup* rdAutoApmaina = nullptr;
    QComboBox *cmbInventarizPircejs = nullptr, *cmbInventarizPiegadat = nullptr;
    QListWidget* lstProcess = nullptr;

private:
    net::FtpSettings ftpIestatijumi() const;
    // Runs `darbs` unless a job runs already; the flag falls when it ends, by error too.
    void vienaPalaisana(const std::function<void()>& darbs);
    std::function<SesijasVide()> m_vide;
    bool m_strada = false;
    ui::IProgress* m_gaita = nullptr; // the running job's
    // The running job's progress (a stop check between files); outside a job, one that never stops.
    ui::IProgress& gaita();
};

// The one window, created on first use (the menu, the automatic exchange or the order register, the
// last two without showing it) and kept to the end of the program; null until then.
extern TExpEquinox* ExpEquinox;
TExpEquinox* GetExpEquinox(QWidget* owner, std::function<SesijasVide()> vide);
