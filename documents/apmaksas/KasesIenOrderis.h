#pragma once
#include "documents/apmaksas/PrKasesIenOrderisForm.h"
#include "platform/db/Connection.h"
#include "platform/ui/Form.h"

#include <memory>

#include <QDate>
#include <QStringList>

class TMainFormDati;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
struct Apmaksa;
struct Lietotajs;

// The next cash receipt order number: the counter is raised by one statement that gives back the
// number it held (0 or none counts as 1), committed at once, so two workstations never share one.
// Refused (TiesibuAtteikums) unless `l` may edit payments or sales waybills.
int NakosaisKasesOrderaNumurs(db::Connection& c, const Lietotajs& l);

// The order's total and VAT split: each line that reads as a number is added and rounded in turn.
struct KasesOrderaSumma {
    double kopa = 0;
    QStringList rindas;         // each line's amount as printed ("0.00"); empty when not a number
    double bezPvn = 0, pvn = 0; // the total without VAT and the VAT at the given rate
};
KasesOrderaSumma KasesIenOrderaSumma(const QStringList& summas, double pvnLikme);

// "Kases ieņēmumu orderis": composed from a payment or a sales waybill, printed; only the counter,
// the remembered texts and the log row of the print last.
class TKasesIenOrderis : public ui::Form {
public:
    TKasesIenOrderis(QWidget* owner, TMainFormDati& dati);
    ~TKasesIenOrderis() override;
    TMainFormDati& Sesija;

    bool BezAutonumura = false;
    // The payment register's and the sales register's fillings.
    void AizpilditNoApmaksas(const Apmaksa& a, bool bezAutonumura);
    void AizpilditNoPavadzimes(int pavadzime, bool bezAutonumura);

    void NakosaisNumurs();
    void SaglabatIestatijumus();
    // Fills the print form (and raises a whole order number afterwards when it prints).
    void Sagatavot();
    void btDrukatClick();
    TPrKasesIenOrderis* Forma() const { return m_forma.get(); }

    QLineEdit *shNumurs = nullptr, *shKomentars = nullptr, *shPielikums = nullptr;
    QLineEdit *shMaksatajsNos = nullptr, *shMaksRegNr = nullptr, *shSanemNos = nullptr,
              *shSanemRegNr = nullptr;
    QLineEdit *shDebets[3] = {}, *shKredits[3] = {}, *shSumma[3] = {};
    QDateEdit* Datums = nullptr;
    QCheckBox* chkPVN1 = nullptr;
    QPushButton *btNextNumurs = nullptr, *btDrukat = nullptr, *btClose = nullptr, *btMaksatajs = nullptr,
                *btSanemejs = nullptr;

    // Shows the order modally; an auto-numbered one takes its number first (once per showing, not on
    // every return to the window).
    int Radit();

    // Another register fills the window without its header: it sets "BezAutonumura", then
    // "Pavadzime" (a sales waybill's key), and shows the window modally.
    static constexpr char PavadzimesIpasiba[] = "Pavadzime";
    static constexpr char BezAutonumuraIpasiba[] = "BezAutonumura";

protected:
    bool event(QEvent* e) override;

private:
    void klients(QLineEdit* nos, QLineEdit* nr);
    void sanemejsFirma();
    std::unique_ptr<TPrKasesIenOrderis> m_forma;
};

TKasesIenOrderis* GetKasesIenOrderisForm(QWidget* owner, TMainFormDati& dati);
extern TKasesIenOrderis* KasesIenOrderis;
