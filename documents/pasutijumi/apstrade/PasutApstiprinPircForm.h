#pragma once
#include "documents/pasutijumi/apstrade/PasutApstiprinDati.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Pircēju pasūtījumu apstiprināšana un pavadzīmju veidošana": buyers' order lines of a period with
// their stock, approved quantities, waybill quantities, the waybills made from them and the mails.
// Closing only hides it, so the waybill quantities live as long as the program.
class TPasutApstiprinPirc : public ui::Form {
public:
    TPasutApstiprinPirc(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPasutApstiprinPirc() override;

    void AtjaunotSarakstu();
    const std::vector<ApstiprinasanasRinda>& Rindas() const { return m_rindas; }
    PZDaudzumi PZDaudzums;

    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr, *dtPZdatums = nullptr, *dtPiegadesDatums = nullptr;
    QComboBox* cmbPirceji = nullptr;
    QCheckBox* chkVisi = nullptr;
    QRadioButton *rbNeapstiprinata = nullptr, *rbNeatkrauta = nullptr;
    QAction *mnuBrivaisAtlikums1 = nullptr, *mnuVisasNoliktavas = nullptr;
    QTableWidget* grdPIRCPASAPST = nullptr;
    QLineEdit *edApstiprinDaudz = nullptr, *edIzrakstDaudzums = nullptr;
    QPushButton *btRefresh = nullptr, *btFillDaudzums = nullptr, *btPavadzime = nullptr,
                *btE_MailKlientiem = nullptr, *btE_MailMenedzeriem = nullptr, *btClose = nullptr;

protected:
    void activated() override;

private:
    void aizpildit();
    void pecRindas();
    void edApstiprinDaudzExit();
    void edIzrakstDaudzumsExit();
    void btFillDaudzumsClick();
    void btPavadzimeClick();
    void epasti(bool menedzeriem);
    void ieslegtKomandas();
    const ApstiprinasanasRinda* tekosa() const;
    std::vector<ApstiprinasanasRinda> m_rindas;
    QString m_kartiba;
    QMenuBar* m_izvelne = nullptr;
};

TPasutApstiprinPirc* RaditPasutApstiprinPirc(QWidget* owner, TMainFormDati& dati);
QWidget* GetPasutApstiprinPirc(QWidget* owner, TMainFormDati& dati);
extern TPasutApstiprinPirc* PasutApstiprinPirc;
