#pragma once
#include "platform/ui/Form.h"
#include "settings/SysConDati.h"
#include <QMap>

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TApmaksuKontesana;
struct IestKolonna;

namespace db {
class Connection;
}

// The system settings window: both settings rows, kept in edit while it lives, the payment kinds,
// and the service actions and dialogs hung on its tabs.
class TSysCon : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TSysCon(QWidget* owner, TMainFormDati& dati);

    // Saves both rows (a failed one stays in edit and the window stays open), stores the menu
    // flag, reloads the settings cache and closes. False when a row could not be saved.
    bool Saglabat();
    // Drops the unsaved changes of both rows and closes.
    void Aizvert();
    // Shows both rows' values in the controls.
    void RaditVertibas();

    void MainitPVN(int no, int uz);
    void KopetCenasUzSarakstu();
    void RaditKomisijas();
    void SaglabatKomisiju();
    void DzestKomisiju();
    void SutitTestaEpastu();
    void IeladetAttelu(const QString& kolonna);

    IestatijumuRinda N_ISI, N_ISI2;
    QTabWidget* lapas = nullptr;
    QTabWidget* izrLapas = nullptr;
    QMap<QString, QWidget*> vadiklas; // the control of each column
    QPushButton *btSaglabat = nullptr, *btAizvert = nullptr;
    QPushButton *btE_mailSabloni = nullptr, *btTest_E_mail = nullptr, *btMuitasDati = nullptr,
                *btDravex = nullptr;
    QPushButton *bt18_21 = nullptr, *bt5_10 = nullptr, *btKrasas = nullptr, *btPapildlauki = nullptr;
    QPushButton *btCom1 = nullptr, *btCom2 = nullptr, *btAlternatPath = nullptr;
    QPushButton *btWWW_Atributi = nullptr, *btIeksLogists = nullptr, *btCenasUzSarakstu = nullptr;
    QPushButton *btIzrakstKonti = nullptr, *btSanemKonti = nullptr, *btParvKonti = nullptr,
                *btAtgrKonti = nullptr, *btReverssPVN = nullptr;
    QComboBox* cmbKomisSastNos = nullptr;
    QPlainTextEdit* memKomisija = nullptr;
    QPushButton *spSaveKomis = nullptr, *spDeleteKomis = nullptr;
    QCheckBox* chkNotMaximize = nullptr;
    QRadioButton *rdStilsTolvern = nullptr, *rdStilsWindows = nullptr;
    TApmaksuKontesana* apmaksas = nullptr;

protected:
    void created() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    IestatijumuRinda& rinda(const IestKolonna& k);
    QWidget* veidotVadiklu(const IestKolonna& k);
    void raditVertibu(const IestKolonna& k);
    bool m_atslegaTeikta = false; // a key file that cannot be read told once per showing
    void izveidotLapas();
    // The department lists of the drop-downs, read again.
    void parlasitNodalas();
    QWidget* lapasSaturs(const QString& lapa, const QString& apaksLapa);
    void DravexParametri();
    void atvertDialogu(QWidget*& vieta, const std::function<QWidget*()>& veidot);
    void izveleFailu(const QString& kolonna, const QString& virsraksts);

    db::Connection& m_c;
    QMap<QString, QWidget*> m_saturi; // "tab/page/group" -> layout owner
    QWidget *m_krasas = nullptr, *m_muita = nullptr, *m_papildlauki = nullptr, *m_sabloni = nullptr,
            *m_izrKonti = nullptr, *m_sanKonti = nullptr, *m_parvKonti = nullptr, *m_reversaKonti = nullptr;
};

// Gets or creates the settings window (not shown).
QWidget* GetSysCon(QWidget* owner, TMainFormDati& dati);
