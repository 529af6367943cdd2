#pragma once
#include "platform/ui/Form.h"
#include <QString>
#include <map>
#include <vector>

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace db {
class DataSet;
}
namespace ui {
class FieldLink;
class RadioGroup;
} // namespace ui

// The caption of the second-client button for an order kind (1 to a supplier, 2 from a buyer,
// 3 transfer); any other kind keeps the caption it had.
QString OtraKlientaPoga(int piegadPircejs, const QString& bija);

// "Citas ziņas": the less used columns of the register's current order header, changed only while
// the register enters or edits the header (its own save stores them).
class TPasutijumiCitasZinas : public ui::Form {
public:
    TPasutijumiCitasZinas(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // The header; the register sets it to its data module's.
    db::DataSet* Galva = nullptr;
    ui::RadioGroup *TRANSP_VEIDS = nullptr, *REKVIZITIFROM = nullptr;
    QComboBox *ISAPMAKSVEIDS = nullptr, *DARIJUMAVEIDS = nullptr;
    QCheckBox *FTP_STATUSS = nullptr, *EQUINOX_STATUSS = nullptr;
    QPushButton *btKlients = nullptr, *btClose = nullptr;
    QLabel* shKlients = nullptr;
    // The five materials' "Pieskaitīt precēm" buttons by their list column (DRN_STIKLS_PRECE, …).
    std::map<QString, QPushButton*> DRNPogas;

    // Fills the controls from the header and enables them as far as it is being edited.
    void Ieladet();
    void btKlientsClick();
    // Lets the clerk tick the lines of one material's list; stored only while the header is edited.
    void DRNSadala(const QString& kolonna);
    // The payment kinds anew on every load and activation (the header's department's while it is
    // entered, else all), so a kind added meanwhile or another department's order finds its own.
    void AizpilditApmaksasVeidus();

protected:
    void activated() override;

private:
    bool rediget() const;
    void ieliktKodu(const QString& kolonna, const QString& vertiba);
    QWidget* m_lauki = nullptr;
    std::vector<ui::FieldLink*> m_saites; // owned by their widgets
    ui::FieldLink* m_apmaksasVeids = nullptr;
};

TPasutijumiCitasZinas* GetPasutijumiCitasZinas(QWidget* owner, TMainFormDati& dati);
extern TPasutijumiCitasZinas* PasutijumiCitasZinas;
