#pragma once
#include "platform/ui/Form.h"
#include <QMap>

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QTabWidget;
class TIzrakstisanaDati;
namespace ui {
class RadioGroup;
}

// "Citas ziņas par izrakstīšanas pavadzīmi": the further header fields of the current waybill.
// The fields take input only while the register holds the header in edit or insert; the
// header save stores them.
class TIzrakstisanaCitasZinas : public ui::Form {
public:
    TMainFormDati& Sesija;
    TIzrakstisanaCitasZinas(QWidget* owner, TMainFormDati& sesija, TIzrakstisanaDati* dati);
    ~TIzrakstisanaCitasZinas() override;

    bool VarAtbloket = false;
    QTabWidget* Lapas = nullptr;
    QMenu* Kontejumi = nullptr;
    QComboBox *SANEMBANKA = nullptr, *cmbFreeKomentSar = nullptr;
    QLineEdit* shNosutitajs = nullptr;
    QMap<QString, QWidget*> Lauki; // by column

    void KontejumsClick(const QString& teksts);
    void BtPiegadatajsClick();
    void btDelNosutitRekvizitiClick();
    void btRekinatClick();
    void CITAS2_IZMExit();
    void PAVADZ_VALExit();
    // The second agent chosen: its bonus becomes the header's second-agent bonus.
    void ISAGENTS2CloseUp();
    void Iedotbrvokomentrusarakstu1Click();
    // Fields from the current header.
    void IeladetLaukus();
    // After the window closed, however it closed: the print currency's rate of the day is
    // checked and the first tab is the one shown next time.
    void FormClose();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool labo() const;
    void rakstit(const QString& kolonna);
    TIzrakstisanaDati* m_dati;
    bool m_pilda = false;
};
