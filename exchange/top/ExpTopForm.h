#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// "Datu eksports TOP formātā GDB failā": the goods, the shops and a period's day totals of sales,
// purchases and stock counts written into the TOP tables of a Rikar point-of-sale database. Its
// options live in the workstation's key TopExport; the goods groups come from the shared selection.
class TExpTop : public ui::Form {
public:
    TExpTop(QWidget* owner, const SesijasVide& s);
    ~TExpTop() override;

    QComboBox* cmbPrecuGrupa = nullptr;
    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QCheckBox *chkPiegadatajs2 = nullptr, *chkPiegadDati = nullptr, *chkPirksana5Cena = nullptr;
    QLineEdit* shTopExportGdb = nullptr;
    QPushButton *btGdbFails = nullptr, *btInvSalFiltrs = nullptr, *btExport = nullptr, *shClose = nullptr;
    QLabel* StatusBar1 = nullptr;
    // Grouped sales rows read at a time; tests make it small.
    int LapasIzmers = 500000;

    void btGdbFailsClick();
    void btInvSalFiltrsClick();
    void btExportClick();
    void IeladetIestatijumus();
    void SaglabatIestatijumus();
    int PrecuGrupa() const;

protected:
    void created() override;

private:
    SesijasVide m_s;
};

extern TExpTop* ExpTop;
// Gets or creates the window (not shown).
TExpTop* GetExpTop(QWidget* owner, const SesijasVide& s);
