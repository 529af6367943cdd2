#pragma once
#include "documents/apmaksas/ApmaksuSaraksts.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class TApmaksasFiltrs;
class TApmaksasMeklet;
class TApmaksasCitasZinas;
class TApmaksasNoBankuFailiem;
class TMaksUzdevumuAtlase;
enum class CekaVeids;

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
namespace ui {
class Grid;
class RadioGroup;
} // namespace ui

// The data sets of the payment register: the page of payments, the current payment's links and
// the unpaid documents of its client.
class TApmaksasDati {
public:
    TApmaksasDati();
    db::DataSet O_APMAKS;
    db::DataSet O_APMPAV;
    db::DataSet qParadi;
};

// "Pavadzīmju apmaksas": the payment register with the unpaid documents of the current client.
class TApmaksas : public ui::Form {
public:
    TApmaksas(QWidget* owner, TMainFormDati& dati);
    ~TApmaksas() override;
    TMainFormDati& Sesija;

    enum class Stavoklis { Skatit, Jauns, Labot };

    TApmaksasDati Dati;
    ApmaksuFiltrs Filtrs;
    int Lapa = 1;
    QString Kartiba, KartibaParadi;
    int LastIsNodala = 1, LastIsAgents = 1;

    // Rebuilds the payment list standing on the payment (0: the current one); with widen set, a
    // payment the filter hides moves the filter to its date.
    void MakeO_APMAKSSQL(int isn, bool paplasinat);
    // A fiscal receipt of the current payment through the cash register's driver.
    void CeksCHD3010(CekaVeids veids);
    void IestatitPogas();
    void MakeParadiSQL();
    void AtjaunotParadus();
    double AprekinatAtlasitoSummu();

    void BtNewClick();
    void BtEditClick();
    void BtSaveClick();
    void BtDeleteClick();
    void BtParpalikumsClick();
    void BtKlientsClick();
    void BtAgentsClick();
    void BtNodalaClick();
    void ShIdKodsExit();
    void btSummetClick();
    void BtFiltrsClick();
    void BtMekletClick();
    void BtInfoClick();
    void Piesaisttcitaipavadzmei1Click();
    void grdO_APMAKSTitleClick(const QString& lauks);

    Stavoklis stavoklis() const { return m_stavoklis; }
    // The payment being entered or edited (the current row while browsing).
    Apmaksa& ievade() { return m_ievade; }
    int tekosaApmaksa();
    ParaduOpcijas paraduOpcijas() const;

    QTabWidget* Lapas = nullptr;
    ui::Grid* grdO_APMAKS = nullptr;
    ui::Grid* GridO_APMPAV = nullptr;
    ui::Grid* grdParaduList = nullptr;
    QPushButton *BtNew = nullptr, *BtEdit = nullptr, *BtDelete = nullptr, *BtSave = nullptr,
                *BtParpalikums = nullptr, *BtInfo = nullptr, *BtFiltrs = nullptr, *BtMeklet = nullptr,
                *btDown = nullptr, *btUp = nullptr, *BtClose = nullptr, *btSummet = nullptr;
    QPushButton *BtKlients = nullptr, *BtAgents = nullptr, *BtNodala = nullptr;
    QDateEdit* APMAKS_DAT = nullptr;
    QLineEdit *APMAKS_DOK = nullptr, *ShIdKods = nullptr, *APMAKS_SUM = nullptr, *PARPALIKUM = nullptr,
              *VALUTA = nullptr, *VAL_SUMMA = nullptr, *shKlients = nullptr, *shAgents = nullptr,
              *shNodala = nullptr;
    ui::RadioGroup* SanemtsIzrakstits = nullptr;
    QComboBox* ISAPMAKSVEIDS = nullptr;
    QCheckBox* chkAvanss = nullptr;
    ui::RadioGroup *rdApstNeapst = nullptr, *rdNodaluAtlase = nullptr;
    QCheckBox *chkVisuKlGrupu = nullptr, *chkAriPasutijumus = nullptr;
    QLabel *lbSakAtlikums = nullptr, *lbPavSumma = nullptr, *lbApmaksats = nullptr, *lbAtlikums = nullptr,
           *lbAtlasitaSumma = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QSplitter* Dalitajs = nullptr;
    TApmaksasFiltrs* ApmaksasFiltrs = nullptr;
    TApmaksasMeklet* ApmaksasMeklet = nullptr;
    TApmaksasCitasZinas* ApmaksasCitasZinas = nullptr;

protected:
    void created() override;
    void activated() override;

private:
    void raditIevadi();
    void nolasitIevadi();
    void raditNosaukumus();
    void aizpilditVeidus(int nodala);
    void nemtKlientaVeidu(int veids);
    void ieladetReg();
    void saglabatReg();
    void nodaluIzvele();
    std::vector<ParadaRinda> iezimetasRindas();

    Stavoklis m_stavoklis = Stavoklis::Skatit;
    Apmaksa m_ievade;
    Maksajums m_vecais;
    QDate m_nakamaisDatums;
    bool m_tNew = false, m_tEdit = false, m_tDelete = false;
    QString m_bazesVirsraksts;
    TApmaksasNoBankuFailiem* m_bankasImports = nullptr;
    TMaksUzdevumuAtlase* m_maksUzdevumi = nullptr;
};

QWidget* GetApmaksas(QWidget* owner, TMainFormDati& dati);
