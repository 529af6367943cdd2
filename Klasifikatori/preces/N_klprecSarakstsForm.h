#pragma once
#include "Klasifikatori/preces/N_klprecSarakstsDati.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TPrecuGrupasAtlaseSaraksts;
class Tn_klprec;
class Tn_klprecSarakstsViewSetup;
namespace ui {
class Grid;
}

// "Preču saraksts": the goods window's list-editing view. One row per goods item with its article,
// name and group and the columns of the field choice; filters on the top panel; a title click
// sorts; with the goods edit right the shown goods fields are edited in the grid.
class Tn_klprecSaraksts : public ui::Form {
public:
    Tn_klprecSaraksts(Tn_klprec* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~Tn_klprecSaraksts() override;

    Tn_klprec* Preces;
    Tn_klprecSarakstsViewSetup* n_klprecSarakstsViewSetup = nullptr;
    TPrecuGrupasAtlaseSaraksts* PrecuGrupasAtlaseSaraksts = nullptr;
    db::DataSet qSaraksts;
    ui::Grid* grdn_klprecSaraksts = nullptr;
    QLineEdit *shCena, *shArtikulsSatur, *shNosaukumsSatur, *shPapGrupa1, *shLietotajuLauki, *edAtlikums;
    QComboBox *cmbPapildGrup2, *cmbPapildGrup3;
    QListWidget *chkPiegadataji, *chkLietotajuLauki;
    QCheckBox *chkPiegadatReverss, *chkTikaiArAtlikumu;
    QPushButton *btPapildgrupa1, *btKolonnasRadit, *btPrecuGrupuFiltrs, *btFind, *btClose;
    QLabel* lbTekosieAtlikumi = nullptr; // what the stock columns are, shown while the list has one

    SarakstaKartiba Kartiba;
    QString KolonnuTeksts;
    qint64 IsPapildGrup1 = 1;
    bool TiesLabot = false;
    bool TiesDzest = false; // the goods delete right: the grid's Delete key deletes the row's goods item

    void IestatitKartibu(const QString& kolonna = {}, bool piespiedu = false);
    void AtlasitZovade(bool piespiedu);
    void Atjaunot();
    void btKolonnasRaditClick();
    void btPrecuGrupuFiltrsClick();
    void btPapildgrupa1Click();
    void btFindClick();
    // The Delete key of the grid: the current row's goods item deleted after a question.
    void DzestRindu();
    PrecuSarakstaFiltrs Filtrs() const;
    SarakstaNodalas Nodalas() const;

protected:
    void created() override;
    void activated() override;
    bool closing() override;

private:
    std::vector<SarakstaKolonna> m_kolonnas;
    bool m_mainits = false; // a row written or deleted since the window was last closed
    // a typed cell: the row saved at once, as the grid posts a row the user leaves
    bool saglabatSunu(int rinda, int kolonna, const QVariant& vertiba);
};

// The goods window's list-editing view, created once with the goods window as owner.
Tn_klprecSaraksts* GetN_klprecSaraksts(Tn_klprec* owner);
