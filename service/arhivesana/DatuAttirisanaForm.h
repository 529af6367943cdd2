#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

#include <QDate>

class QCheckBox;
class QLabel;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Datu samazināšana": an archive copy of the working database, then the balances of a day carried
// forward and the documents before it deleted. The database and its password come from the session's
// main connection; the password reaches the backup tool only in its environment.
class TDatuAttirisana : public ui::Form {
public:
    TDatuAttirisana(QWidget* owner, const SesijasVide& s);
    ~TDatuAttirisana() override;

    QDateEdit* dtDatums = nullptr;
    QPushButton *btGetKopijasFails = nullptr, *btProcess = nullptr, *btClose = nullptr;
    QLineEdit *shFails = nullptr, *shArhPrepare = nullptr, *shArhRestore = nullptr;
    QCheckBox *chkZovade = nullptr, *chkKlientus = nullptr, *chkDzestDatus = nullptr;
    ui::RadioGroup* rdIepCena = nullptr;
    QComboBox* cmbPardCenasNr = nullptr;
    QListWidget* StatusList = nullptr;
    // Shown while a run killed or stopped on some workstation has not been run again to its end; the date
    // then shows that run's day, and another is refused until it is finished.
    QLabel* lbNepabeigts = nullptr;

    // The working database's name, copied in by the opener before each showing.
    QString DatuBazesFails;

    void IestatitSesiju(const SesijasVide& s);
    // The archive file the registry keeps for the open firm, or none.
    void PiedavatKopijasFailu();
    void btGetKopijasFailsClick();
    void btProcessClick();
    void KomanduStavoklis();

protected:
    void created() override;
    bool closing() override;

private:
    void SaglabatIestatijumus();
    void IestatitDzesanu();
    void RaditNepabeigtu();
    SesijasVide m_s;
    bool m_darbs = false;
    QDate m_nepabeigtaDiena; // the day of a run left unfinished, else empty
};

extern TDatuAttirisana* DatuAttirisana;
// Gets or creates the window (not shown), working on the session given.
TDatuAttirisana* GetDatuAttirisana(QWidget* owner, const SesijasVide& s);
