#pragma once
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

#include <QDateTime>
#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TAtlaseAtsk;
struct IepCenSadParametri;
namespace ui {
class RadioGroup;
}

// "Pašizmaksas piešķiršana": fills in the cost price of the period's transfer, sales, return and
// stock-taking lines, by FIFO or by the weighted average as the firm's setting says, for the window's
// own selection of departments, goods, suppliers and goods groups (the goods reports hub never
// narrows a run). The same run starts once a day from the shell's timer when the automatic run is on.
class TIepCenSad : public ui::Form {
public:
    TIepCenSad(QWidget* owner, const SesijasVide& s);
    ~TIepCenSad() override;

    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    ui::RadioGroup *shParveitosana = nullptr, *shIzrakstisana = nullptr, *shAtgriezsana = nullptr,
                   *shAtlikumi = nullptr, *rdAutoPieskir = nullptr;
    QCheckBox *chkPedejaCena = nullptr, *chk1PardCena = nullptr, *chkPakalpojumusNe = nullptr,
              *chkIMEI = nullptr;
    QLineEdit* edAutoLaiks = nullptr;
    QPushButton *btAtlase = nullptr, *btPieskirs = nullptr, *btAtskaite = nullptr, *BtClose = nullptr;
    QLabel *StatusBar1 = nullptr, *StatusBar2 = nullptr;
    // A run killed or stopped half-way, named until a run reaches its end.
    QLabel* lbNepabeigts = nullptr;

    // The selection the runs use: what the window's selection dialog gave when it last closed, cleared
    // whenever the window is shown.
    TAtlasesRezultati Atlase;
    // The moment a run ends and the next automatic run is counted from (tests set it).
    std::function<QDateTime()> Pulkstenis;

    void IestatitSesiju(const SesijasVide& s) { m_s = s; }
    void btAtlaseClick();
    // Checks, runs, saves; true when a run went through. `automatiski`: started by the timer, which
    // asks nothing before a run that prices every line again.
    bool btPieskirsClick(bool automatiski = false);
    void btAtskaiteClick();
    // The timer's start: shows the window and runs; a tick while a run or its message is still open
    // starts nothing.
    bool AutoPieskirt();
    // Stores the settings; not closing, NextLaiks moves to tomorrow at the automatic time. A time that
    // is no time of day is refused (false, nothing stored).
    bool SaglabatIestatijumus(bool aizverot);
    IepCenSadParametri Parametri() const;

protected:
    void created() override;
    void activated() override;
    void showEvent(QShowEvent* e) override;
    bool closing() override;

private:
    bool VarPieskirt() const;
    void LasitIestatijumus();
    bool LaiksDerigs(QTime* laiks = nullptr) const;
    void NotiritAtlasi();
    void RaditNepabeigtu();
    void Kluda(const QString& tag, const std::exception& e);

    SesijasVide m_s;
    TAtlaseAtsk* m_atlase = nullptr;
    bool m_darbs = false;
};

extern TIepCenSad* IepCenSad;
// Gets or creates the window (not shown), working on the session given.
TIepCenSad* GetIepCenSad(QWidget* owner, const SesijasVide& s);
