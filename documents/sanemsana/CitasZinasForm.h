#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

// "Citas ziņas par saņemšanas pavadzīmi": the rest of the current header. It shows the header as it
// stands; while the header is new or edited, what is typed goes back into it when the window closes
// and the header save stores it.
class To_pavadzCitasZinas : public ui::Form {
public:
    To_pavadzCitasZinas(QWidget* owner, TMainFormDati& dati, db::DataSet& galva);
    TMainFormDati& Sesija;

    // set by the register before each showing: the user may remove a lock
    bool DrikstAtbloketCZ = false;

    QMenu* Kontejumi = nullptr;
    QPushButton* btKontejumi = nullptr;
    QComboBox *QUIVOTIPS = nullptr, *QUIVOPAMATS = nullptr, *ISAPMAKSVEIDS = nullptr;
    QComboBox *INTRA_DARV = nullptr, *INTRA_TRANSP = nullptr, *INTRA_PIEGADE = nullptr,
              *PVN_DOKVEIDS = nullptr, *PVN_DARVEIDS = nullptr;
    QCheckBox *chkIzrakstitaVisa = nullptr, *chkParvietotaVisa = nullptr;
    QLineEdit* shParvNr = nullptr;
    QPushButton *btAttach[3] = {}, *btMaxAttach[3] = {}, *btClose = nullptr;
    // The bound edit or check box of a header column (null when the window has none).
    QWidget* Lauks(const QString& kolonna) const;

    // Fills every control from the header (the posting menu is rebuilt from the posting maps).
    void Sagatavot();
    // Writes the controls back into the header when it is edited, and removes unticked links.
    void Aizvert();
    void IzveletiesKontejumu(const QString& teksts);
    // Leaving a cost amount: its VAT proposed (0 to 4: transport, tare, other 1 to 3).
    void IzmaksaIzieta(int kura);
    void PievienotDokumentuClick(int vieta, const QString& cels);
    void ApskatitDokumentuClick(int vieta);

protected:
    void activated() override;
    void closeEvent(QCloseEvent* e) override;

private:
    db::DataSet& m_galva;
    QHash<QString, QWidget*> m_lauki;
};
