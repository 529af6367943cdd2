#pragma once
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
namespace ui {
class RadioGroup;
}

// "Citas ziņas par pārvietošanas pavadzīmi": flags, requisites, accounts, comment, order number and
// write-off commission of a transfer. It changes the header only while the header is being entered or
// edited; the change is saved with the header.
class To_parpavCitasZinas : public ui::Form {
public:
    To_parpavCitasZinas(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // Fills the window before a showing; `labo` while the header is being entered or edited.
    void Ielikt(const ParvCitasZinas& z, const QString& nelegaliz, bool labo, bool atbloket,
                bool apstiprinat);
    ParvCitasZinas Nolasit() const;
    QString Nelegaliz() const;
    void AizpilditKomisiju(const QString& nosaukums);

    QCheckBox *QUIVO_EXPORT = nullptr, *NELEGALIZ = nullptr, *ALK_PZ = nullptr, *PZ_BLOK = nullptr,
              *chkIzrVisaPZ = nullptr, *D365_READY = nullptr, *VIA3L_READY = nullptr;
    QLineEdit *D365_SENT = nullptr, *D365_ID = nullptr, *VIA3L_SENT = nullptr, *PASUT_NR = nullptr,
              *KOMENTARS = nullptr;
    QLineEdit *PREC_DEB = nullptr, *PREC_KRED = nullptr, *PRPVN_DEB = nullptr, *PRPVN_KRED = nullptr,
              *IEP_D = nullptr, *IEP_K = nullptr, *IEPPVN_D = nullptr, *IEPPVN_K = nullptr;
    ui::RadioGroup* rdBankRekv = nullptr;
    QComboBox* cmbNorakstKomis = nullptr;
    QPlainTextEdit* NORAKST_KOMIS = nullptr;

private:
    bool m_labo = false;
    QString m_komisijas;
};
