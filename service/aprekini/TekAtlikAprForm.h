#pragma once
#include "common/data/SesijasVide.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class TAtlaseAtsk;
class TPrArtikuluParbaude;
class TPrNeatbilstiba;
namespace ui {
class RadioGroup;
}

// "Aprēķinu serviss": the whole-database computations a user runs by kind (current stock rebuilds,
// prices and suppliers from receiving waybills, payments re-linked and rounded) with the selection
// they honour, and the settings of the daily automatic stock rebuild.
class TTekAtlikApr : public ui::Form {
public:
    TTekAtlikApr(QWidget* owner, const SesijasVide& s);
    ~TTekAtlikApr() override;

    ui::RadioGroup *rdAprVeids = nullptr, *rdTekAtlikAuto = nullptr;
    QPushButton *btAtlase = nullptr, *btAprekins = nullptr, *btClose = nullptr;
    QLineEdit* shTekAtlikPlkst = nullptr;
    QCheckBox* chkSutitProcesa_mail = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QProgressBar* Termometrs = nullptr;
    // "NEATBILSTĪBU ATSKAITES": the six consistency checks as one report.
    rep::Composite NeatbilstibuAtskaites;

    void IestatitSesiju(const SesijasVide& s) {
        m_s = s;
        KomanduStavoklis();
    }
    void btAtlaseClick();
    // Runs the chosen kind after its question; false when it was not run to its end.
    bool btAprekinsClick();
    // The automatic run: the optimised rebuild of every department for kind 4, the full rebuild else;
    // no question, no totals check.
    void AutoAprekins(int veids);
    // The window's own selection dialog.
    TAtlaseAtsk* Atlase();
    // The consistency checks, made on first use and kept while the window lives: the six of the
    // composite in their order, and the article check that prints alone.
    const std::vector<std::unique_ptr<TPrNeatbilstiba>>& Neatbilstibas();
    TPrArtikuluParbaude& PrArtikuluParbaude();
    void RaditNeatbilstibuAtskaites();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Statuss(const QString& teksts);
    void SummuParbaude();
    bool Jautat(const char* atslega, const QString& teksts);
    void NeatbilstibuAtskaitesAddReports();
    // Whether the user may run that kind: the writing ones need the right to change.
    bool VarIzpildit(int veids) const;
    void KomanduStavoklis();
    SesijasVide m_s;
    std::vector<std::unique_ptr<TPrNeatbilstiba>> m_neatbilstibas;
    std::unique_ptr<TPrArtikuluParbaude> m_artikuli;
};

extern TTekAtlikApr* TekAtlikApr;
TTekAtlikApr* GetTekAtlikApr(QWidget* owner, const SesijasVide& s);
