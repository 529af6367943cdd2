#pragma once
#include "documents/izrakstisana/riki/BonusaAprekins.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TIzrakstisana;
namespace ui {
class Grid;
}

// "Bonusa aprēķini": the bonus programme's clients with their sums, filtered and sorted, the current
// client's breakdown by waybill and a mail to the listed contacts. Reads only. Made on first use and
// kept; shown beside the register.
class TBonusaAprekins : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TBonusaAprekins(QWidget* owner, TMainFormDati& dati);
    ~TBonusaAprekins() override;

    QComboBox *cmbBonusaPrece = nullptr, *cmbDzimums = nullptr;
    QLineEdit *edKlients = nullptr, *edVardsUzvards = nullptr, *edDzDiena = nullptr, *edAmats = nullptr,
              *edTelefons = nullptr, *edPedejaisDatums = nullptr, *edBonuss = nullptr,
              *edNeiznemtais = nullptr;
    QCheckBox* chkPapildinfo = nullptr;
    QPushButton *btFiltrs = nullptr, *btE_Mail = nullptr, *btClose = nullptr;
    ui::Grid* grdBonusaAprekins = nullptr;
    QGroupBox* gbDetalas = nullptr;
    QTableWidget* grdDetalas = nullptr;
    db::DataSet SarakstsSQL;

    void AtlasitBonusaKlientus();
    void RaditDetalas();
    void btE_MailClick();

private:
    void iestatitPogas();
    int m_prece = 0; // the bonus payment goods item
    BonusaKartiba m_kartiba = BonusaKartiba::Klients;
};

TBonusaAprekins* GetBonusaAprekins(QWidget* owner, TMainFormDati& dati);
// The register's "Bonusa informācija": the window anew at every showing, not modal.
void PieslegtBonusaAprekins(TIzrakstisana& f);
