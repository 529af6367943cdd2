#pragma once
#include "Klasifikatori/preces/IzrakstSarakstsDati.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class Grid;
}

// "Izrakstīšana no saraksta": the documents take many lines at once from it. The calling document
// sets the mode, department, client and price number, shows it modally and reads Izvele afterwards
// (skipping quantities of 0). It writes nothing to the database.
class TIzrakstSaraksts : public ui::Form {
public:
    TIzrakstSaraksts(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TIzrakstSaraksts() override;

    int Rezims = 0, NodalaISN = 0, KlientsISN = 0, CenasNumurs = 1;
    int PrecuGrupaISN = 0, PiegadatajsISN = 0, MaxRindas = 0;
    QString SarakstaKartiba;
    TIzveletasPreces Izvele;

    void MakeSQL();
    double IerakstitSaraksta(int prece, int darbiba, double daudzums = 0, double cena = 0);
    void NotiritSarakstu();
    // The two fills up to the minimum; the second takes off what is still open in orders.
    void AizpilditMinimums();
    void AizpilditMinimumsPasutits();
    // The goods window on the current row, modally.
    void btPrecuSarakstsClick();
    // The stock card of the current row over the card period, in the picker's department.
    void btAtskaiteClick();
    // Decimals of the price format label's caption.
    int CenuZimes() const;

    // The list, whose row is worked out again after an entry.
    class Saraksts : public db::DataSet {
    public:
        void parrekinatRindu();
        void parrekinatVisu();
    };
    Saraksts qSaraksts;
    ui::Grid* grdIzrakstNoSaraksta = nullptr;
    QCheckBox *cbVisasGrupas = nullptr, *cbIeklautApaksgrupas = nullptr, *cbVisiPiegadataji = nullptr,
              *cbTikaiAtlikumi = nullptr, *cbRaditAtlasi = nullptr, *cbMekletPecEnter = nullptr,
              *cbRekinatAili = nullptr, *cbBlokCenu = nullptr;
    QAction *actMinimums = nullptr, *actMinimumsPasutits = nullptr, *actAtraMeklesana = nullptr;
    QPushButton *btPrecuSaraksts = nullptr, *btAtskaite = nullptr;
    QPushButton *btPrecuGrupa = nullptr, *btPiegadatajs = nullptr, *btSaglabat = nullptr,
                *btAizvert = nullptr;
    QLineEdit *edGrupa = nullptr, *edPiegadatajs = nullptr, *edMeklet = nullptr, *edPlatums = nullptr,
              *edIeksDiam = nullptr, *edArDiam = nullptr, *shDaudzums = nullptr, *shCena = nullptr,
              *shRinduSkaits = nullptr;
    QComboBox* cmbCenasVeids = nullptr;
    QDateEdit *deRealizNo = nullptr, *deRealizLidz = nullptr, *deKartNo = nullptr, *deKartLidz = nullptr;
    QLabel* shZimjuSkaits = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool closing() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kalkulet(db::DataSet& ds);
    void pecRindas();
    void saglabatIevadi(bool talak);
    void skaititajs();
    std::vector<MinimumaRindaSaraksta> minimumaRindas();
    void komandas();
    void zimjuSolis();
    void raditZimes(int zimes); // the format label for `zimes` decimals, in the login's language
    void meklet(bool enter);
    void lasitIestatijumus();
    void rakstitIestatijumus();
    int cenasVeids() const;
};

// The one picker of the program, created on first use with the first caller as owner.
TIzrakstSaraksts* CreateIzrakstSaraksts(QWidget* owner, TMainFormDati& dati);
