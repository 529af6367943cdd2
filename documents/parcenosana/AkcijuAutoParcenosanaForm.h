#pragma once
#include "documents/parcenosana/AkcijuParcenosana.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <functional>

class TMainFormDati;
class QCheckBox;
class QListWidget;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Akciju/nodaļu speciālo cenu automātiskā pārcenošana": the checks that put promotions and special
// prices into force through repricing acts. One window for the whole run.
class TAkcijuAutoParcenosana : public ui::Form {
public:
    TAkcijuAutoParcenosana(QWidget* owner, TMainFormDati& dati);
    ~TAkcijuAutoParcenosana() override;
    TMainFormDati& Sesija;

    // Today for the checks; the scheduled jobs hand in their clock.
    std::function<QDate()> Pulkstenis;

    ui::RadioGroup *rdPeriodiskums = nullptr, *SpecCenuPeriodiskums = nullptr, *rdIepCenuParb = nullptr;
    QPushButton *btParbAkcPardCenas = nullptr, *btParbSpecCenas = nullptr, *btParbAkcIepCenas = nullptr,
                *btParbSpecCenIep = nullptr, *btAtskaite = nullptr, *btNodaluAtlase = nullptr,
                *btClose = nullptr;
    QCheckBox* chkManitNedotAtladi = nullptr;
    QListWidget* lstProcess = nullptr;
    // The department filter; nullopt while a stored filter could not be read.
    std::optional<AkcijuNodaluFiltrs> NodaluFiltrs = AkcijuNodaluFiltrs();

    void PievienotZinu(const QString& teksts);
    void btNodaluAtlaseClick();
    void btParbAkcPardCenasClick();
    void btParbAkcIepCenasClick();
    void btParbSpecCenasClick();
    void btParbSpecCenIepClick();
    // The planned-repricing report of the purchase-price special prices, previewed.
    void btAtskaiteClick();
    void SaglabatIestatijumus();
    // A check run at login (the button's handler): the window shown while it runs and closed after.
    // The window closes before its list could be read, so a check the user's rights refuse is said in
    // a message naming it, and the window is not shown.
    void PalaistPieIeiesanas(QPushButton* poga, void (TAkcijuAutoParcenosana::*parbaude)());

protected:
    void activated() override;
    bool closing() override;

private:
    void palaist(const QString& tags, bool arFiltru, const std::function<void(AkcijuParcenosana&)>& darbs);
    bool m_skrien = false;
};

TAkcijuAutoParcenosana* GetAkcijuAutoParcenosana(QWidget* owner, TMainFormDati& dati);
