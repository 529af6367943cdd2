#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "VIA3L datu apmaiņa": the logistics operator's FTP account, its jobs and their status list. The
// settings live under the user's "VIA3LExp" key (the password protected) and are written when the
// window goes at the program's end; the automatic exchange reads them at start-up.
class TExpVIA3L : public ui::Form {
public:
    TExpVIA3L(QWidget* owner, std::function<SesijasVide()> vide);
    ~TExpVIA3L() override;
    // The import greyed for a user whose sales waybills the writer would refuse.
    void activated() override;

    // Transfers ready and not sent, each uploaded into "/IN/" and "/IN/Original/" and marked sent only
    // after both.
    void ParvietosanasEksports();
    // Sales waybills and buyers' returns the same way.
    void IzrakstisanasEksports();
    // The operator's files of what it shipped, from "/OUT/" by name: each applied to its sales waybill as
    // one unit and moved to "/OUT/Done/"; a file that fails stays and is named in the status list.
    void FaktiskoPavadzimjuImports();

    // One status line: "dd.MM-hh:mm:ss text", at most 150 characters with the rest as a line of its own;
    // `aizvietot` writes over the last line. The list keeps about 3000 lines.
    void PievienotStatusaRindu(const QString& teksts, bool aizvietot = false);
    // 0 when the place, user and password are there, else -1, -2, -3 after saying which is missing.
    int ParbauditIestatijumus();
    // Saves the lines in the output folder and uploads the file into `mape`; 0, or -1 (no connection)
    // or -2 (not uploaded) after the status lines.
    int SutitUzFTP(const QStringList& rindas, const QString& mape, const QString& vards);

    QLineEdit *edFTPVieta = nullptr, *edUserName = nullptr, *edParole = nullptr, *edAutoApmainaTime = nullptr;
    QCheckBox *chkFTPS = nullptr, *chkAutoParvAtgr = nullptr, *chkAutoIzrakstisana = nullptr,
              *chkAutoImports = nullptr;
    ui::RadioGroup* rdAutoApmaina = nullptr;
    QPushButton *btParvietosana = nullptr, *btIzrakstisana = nullptr, *btImports = nullptr;
    QListWidget* lstProcess = nullptr;

private:
    void eksportet(bool parvietosana);
    // Whether the user may mark sent the documents the export sends.
    static bool varEksportet(const Lietotajs& l, bool parvietosana);
    std::function<SesijasVide()> m_vide;
};

// The one window, created on first use (by the menu, or hidden by the automatic exchange) and kept to
// the end of the program; null until then.
extern TExpVIA3L* ExpVIA3L;
TExpVIA3L* GetExpVIA3L(QWidget* owner, std::function<SesijasVide()> vide);
