#pragma once
#include "documents/pasutijumi/apstrade/PasutDrukasIevade.h"
#include "documents/pasutijumi/apstrade/PasutPZSalidzinasanaDati.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
namespace ui {
class RadioGroup;
}

// "Pasūtījumu un pavadzīmju salīdzināšana": the ticked orders against the ticked waybills, goods by
// goods. The opener sets the properties "KlientaISN" and "NodalasISN" (the current order's) before
// showing it; they take effect at the next full refresh.
class TPasutPZSalidzinasana : public ui::Form {
public:
    TPasutPZSalidzinasana(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPasutPZSalidzinasana() override;

    int KlientaISN = 0, NodalasISN = 0;
    QString Pircejs;
    QString PasutijumuISN, PavadzimjuISN;

    void AtjaunotVisu();
    void Salidzinat();
    const std::vector<SalidzinasanasRinda>& Rindas() const { return m_rindas; }
    // What the comparison's report takes, from the last comparison.
    PrPasutPzSalidzinIevade DrukasIevade() const {
        return {PasutijumuISN, PavadzimjuISN, NodalasISN, Pircejs};
    }

    QDateEdit *dtDatNo = nullptr, *dtDatLidz = nullptr;
    ui::RadioGroup *rdPeriods = nullptr, *rdTrustosas = nullptr;
    QLineEdit *shKlients = nullptr, *shNodala = nullptr;
    QCheckBox *chkVisiKlienti = nullptr, *chkVisasNodalas = nullptr;
    QListWidget *PasutijumiList = nullptr, *PavadzimesList = nullptr;
    QLabel* shSanemIzrText = nullptr;
    QTableWidget* grdPasutPZSalidzin = nullptr;
    QPushButton *btKlients = nullptr, *btNodala = nullptr, *btReverssPasut = nullptr, *btReverssPZ = nullptr,
                *btZovadeDati = nullptr, *btPavadzime = nullptr, *btExpXLS = nullptr, *btPrint = nullptr,
                *btClose = nullptr;

    void btPavadzimeClick();
    void btZovadeDatiClick();
    void btExpXLSClick();

protected:
    void showEvent(QShowEvent* e) override;
    // The opener's "KlientaISN" and "NodalasISN" land in the members.
    bool event(QEvent* e) override;

private:
    void aizpilditSarakstu(QListWidget* l, const std::vector<SalidzDokuments>& d);
    void ieslegtKomandas();
    int tekosaRinda() const;
    std::vector<SalidzinasanasRinda> m_rindas;
    bool m_pildu = false;
};

TPasutPZSalidzinasana* RaditPasutPZSalidzinasana(QWidget* owner, TMainFormDati& dati);
QWidget* GetPasutPZSalidzinasana(QWidget* owner, TMainFormDati& dati);
extern TPasutPZSalidzinasana* PasutPZSalidzinasana;
