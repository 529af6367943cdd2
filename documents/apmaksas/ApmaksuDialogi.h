#pragma once
#include "documents/apmaksas/ApmaksuSaraksts.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Apmaksu atlase": which payments the register lists; its choices outlive the program in the registry.
class TApmaksasFiltrs : public ui::Form {
public:
    TApmaksasFiltrs(QWidget* owner, TMainFormDati& dati);
    ~TApmaksasFiltrs() override;
    TMainFormDati& Sesija;

    // The filter as chosen (the selection dialog's department, client and agent choices included).
    ApmaksuFiltrs filtrs() const;
    // Widening: the dates, number and approval choice are set from the register.
    void iestatit(const ApmaksuFiltrs& f);
    // Refills the kind list (all kinds, or the department's own when the setting asks for it).
    void aizpilditVeidus(int nodala);

    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QCheckBox *chkVisiDatumi = nullptr, *chkVisiVeidi = nullptr;
    QLineEdit* shNrPavadz = nullptr;
    ui::RadioGroup *rdApstiprinats = nullptr, *rdParpalikums = nullptr;
    QComboBox* cmbVeids = nullptr;
    QPushButton *btAtlase = nullptr, *btApstiprinat = nullptr;

protected:
    void activated() override;
};

// "Apmaksas meklēšana": moves the register to a loaded payment by date, client, number or amount.
class TApmaksasMeklet : public ui::Form {
public:
    TApmaksasMeklet(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    enum Pec { Nekas = -1, Datuma = 0, Klienta = 1, Numura = 2, Summas = 3 };

    ui::RadioGroup* rdMekletPec = nullptr;
    QDateEdit* shDatums = nullptr;
    QPushButton *btPiegadatajs = nullptr, *btMeklet = nullptr, *btClose = nullptr;
    QLineEdit *shKlients = nullptr, *shNumurs = nullptr, *shSumma = nullptr;
    int Klients = 0;

    // The search itself: the key of the payment found among the register's loaded rows, or 0.
    int Meklet(db::DataSet& saraksts);

private:
    void ieslegt(int pec);
};

// "Citas ziņas par apmaksu": posting data and flags of the payment being entered or edited.
class TApmaksasCitasZinas : public ui::Form {
public:
    TApmaksasCitasZinas(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    // Shows the payment's values; they are taken back by nemt() while the payment is in entry.
    void radit(const Apmaksa& a, bool labojama);
    void nemt(Apmaksa& a) const;

    QLineEdit *DEBETS = nullptr, *KREDITS = nullptr, *DEBETSPVN = nullptr, *KREDITSPVN = nullptr;
    QComboBox *QUIVOTIPS = nullptr, *QUIVOPAMATS = nullptr;
    QCheckBox *QUIVO_EXPORT = nullptr, *NELEGALIZ = nullptr;

protected:
    void activated() override;
};

// Fills a payment-kind list (names, keys as item data) with the kinds a department's windows offer.
void AizpilditApmaksuVeidus(db::Connection& c, QComboBox* saraksts, int nodala);

// The key of a payment whose whole amount equals the amount; 0 when none.
int ApmaksaPecSummas(db::Connection& c, double summa);
