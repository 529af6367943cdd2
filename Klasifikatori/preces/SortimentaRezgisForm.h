#pragma once
#include "Klasifikatori/preces/SortimentaRezgisDati.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QComboBox;
class QTableWidget;
class TPecuGrupuAtlaseSortim;

// "Sortimenta režģis": the assortment kind of each taking-part goods group in each taking-part
// department; a changed cell is stored at once.
class TSortimentaRezgis : public ui::Form {
public:
    TSortimentaRezgis(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    QString NodaluSaraksts, GrupuSaraksts;
    QString SakumaVertiba;
    int AktivaRinda = 0, AktivaKolonna = 0;
    QTableWidget* grdSortiments = nullptr;
    QComboBox* cmbDati = nullptr;
    SortimentaRezgis Dati;

    // The grid from the database: three header rows (names, keys, codes), then one row per group.
    void AizpilditRezgi();
    // Stores the value of the active cell.
    void SaglabatSunu(const QString& vertiba);
    void btNodalasClick();
    void btGrupuAtlaseClick();
    void btExpXLSClick();

protected:
    void activated() override;

private:
    void sunaIzveleta(int rinda, int kolonna);
    TPecuGrupuAtlaseSortim* m_grupuAtlase = nullptr;
};

TSortimentaRezgis* GetSortimentaRezgis(QWidget* owner, TMainFormDati& dati);
