#pragma once
#include "documents/izrakstisana/riki/FimkorIzrakstisanaDati.h"
#include "platform/report/Rows.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <vector>

class TMainFormDati;

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTableWidget;
class QAction;
class TIzrakstisana;

// "Kokmateriālu pavadzīmju noformēšana": completes a sales waybill of timber from the buyer's special
// prices, with the purchase side priced per line. The opener sets the waybill's values below and
// shows it modally; every showing reloads its content. Made on first use and kept.
class TFimkorIzrakstisana : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TFimkorIzrakstisana(QWidget* owner, TMainFormDati& dati);

    // set by the opener
    qint64 IsPavout = 0;
    int IsKlients = 0, IsNodala = 0;
    QString PasutNr, IzrPZNr, PavadzVal;
    QDate IzrDatums;

    // what the chosen order settles
    FimkorIzvele Izvele;
    int IsTransp1 = 0, IsTransp2 = 0, IsIzmaksuGrupa = 0;
    std::vector<FimkorPasutijums> Pasutijumi;
    std::vector<FimkorRinda> Rindas;
    FimkorKopsummas Kopsummas;

    QComboBox *cmbPasutNr = nullptr, *cmbKomentars2 = nullptr;
    QLineEdit *shKlients = nullptr, *shPircejs = nullptr, *shIzrPzNr = nullptr, *shSanemPZNr = nullptr;
    QDateEdit *SanemDatums = nullptr, *dtApmaksatLidz = nullptr;
    QTableWidget* grdSpecCenas = nullptr;
    QLineEdit *edDaudzums = nullptr, *edPardCena = nullptr, *edPiemaksa = nullptr, *edIeturejumi = nullptr;
    QListWidget *chkArtikuls_2 = nullptr, *chkArtikuls_3 = nullptr;
    QPushButton *btNextNumber = nullptr, *btIeturVisiem = nullptr, *btTranspParrekins = nullptr,
                *btAkts = nullptr, *btSave = nullptr, *btClose = nullptr;
    QLineEdit *shM3 = nullptr, *shPardSumma = nullptr, *shPardPVNSumma = nullptr, *shPardArPVN = nullptr,
              *shPardSummaVal = nullptr, *shPardPVNSummaVal = nullptr, *shPardArPVNVal = nullptr,
              *shIepSumma = nullptr, *shIepPVNSumma = nullptr, *shIepArPVN = nullptr, *shTransports = nullptr,
              *shIeturejumi = nullptr, *shPiemaksas = nullptr, *shIepVidCena = nullptr,
              *shPardVidCena = nullptr, *shPardVidCenaVal = nullptr, *shTranspM3 = nullptr;
    QMenuBar* Izvelne = nullptr;
    QAction *Transportaparm3prece1 = nullptr, *Transportaparm3prece2 = nullptr, *PieskIzmaksuGrupa = nullptr;

    // The opening steps, then the window modally.
    int Radit();
    // The opening steps: reset, the buyer, the settings, the waybill's order, the lines, the filters.
    void Atvert();
    // The order now chosen in the drop-down; the lines keep their values.
    void cmbPasutNrCloseUp();
    void IeladetRindas();
    void ParrekinatKopsummas();
    // The current line (-1 none) and moving to another.
    int TekosaRinda() const;
    void ParietUzRindu(int rinda);
    // The editor's value into the current line, then the line and the totals again.
    void SaglabatRedaktoru(QLineEdit* e);
    void cmbKomentars2Exit();
    void btIeturVisiemClick();
    void dtApmaksatLidzExit();
    void btNextNumberClick();
    // The settings' captions with the chosen names.
    void RaditParametrus();
    // A setting chosen in the goods window (for the group: the chosen goods' group) and written at once.
    void IzveletiesIestatijumu(FimkorIestatijums kurs);
    // The order's transport quantities and the transport per m3 of the lines; a check shows its message.
    void btTranspParrekinsClick();
    // The act on the purchase: the lines and totals handed to the act form, then its preview.
    void btAktsClick();
    // The lines as the act reads them.
    rep::MemRows AktaRindas;
    // Writes the documents and closes; a refusal keeps the window open with its message.
    void btSaveClick();
    // The chosen order, nullptr when none.
    const FimkorPasutijums* IzveletaisPasutijums() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void raditRindu(int i);
    void raditRedaktorus();
    void aizpilditFiltru(QListWidget* l, const QStringList& vertibas);
    QStringList atzimetie(const QListWidget* l) const;
    bool m_ieladeRit = false;
};

TFimkorIzrakstisana* GetFimkorIzrakstisana(QWidget* owner, TMainFormDati& dati);
extern TFimkorIzrakstisana* FimkorIzrakstisana;

// The register's command: the window for the current waybill unless its date is locked; afterwards the
// waybill's lines and totals again.
void FimkorPasutijumaLogs(TIzrakstisana& f);
