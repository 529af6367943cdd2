#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

#include <QDateTime>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Datu rezerves kopijas veidošana": the backup of the working database into a ZIP archive in the
// folder the clerk chose, mailed on request, by hand or once a day from the shell's timer without the
// window being shown. The database and its password come from the session's main connection at each
// run; the password is never shown, stored or handed to the tool other than in its environment.
class TArhivesana : public ui::Form {
public:
    TArhivesana(QWidget* owner, const SesijasVide& s);

    QLineEdit *shArhivaKatalogs = nullptr, *shArhivaVards = nullptr, *shArhPrepare = nullptr,
              *edAutoLaiks = nullptr;
    QCheckBox *chkVeidotNoDat = nullptr, *chkEMail = nullptr;
    ui::RadioGroup* rdAutoArhivs = nullptr;
    QPushButton *BitBtn3 = nullptr, *btArhivet = nullptr, *BitBtn2 = nullptr;
    QLabel* StatusBar1 = nullptr;

    // The main connection's database name, copied in by the opener before each showing and each
    // automatic backup.
    QString DatuBazesVards;
    // The day the name is made from and the next automatic backup is counted from (tests set it).
    std::function<QDateTime()> Pulkstenis;

    void IestatitSesiju(const SesijasVide& s);
    void VardsIzDatuma();
    void BitBtn3Click();
    // Makes the backup; true when the archive was made. `automatiski`: started by the timer.
    bool btArhivetClick(bool automatiski = false);
    // The timer's start; a tick while a backup or its message is still open starts nothing.
    bool AutoArhivet();
    // Stores the settings; with the next time, NextLaiks moves to tomorrow at the automatic time. A
    // time that is no time of day is refused (false, nothing stored).
    bool SaglabatIestatijumus(bool arNakamoLaiku);

protected:
    void created() override;
    bool closing() override;

private:
    bool Veikt(bool automatiski);
    void LasitIestatijumus();
    void AtrastRiku();
    bool LaiksDerigs(QTime* laiks = nullptr) const;
    void Zinot(const QString& teksts);

    SesijasVide m_s;
    bool m_darbs = false;
};

extern TArhivesana* Arhivesana;
// Gets or creates the window (not shown), working on the session given.
TArhivesana* GetArhivesana(QWidget* owner, const SesijasVide& s);
