#pragma once
#include "documents/pasutijumi/apstrade/PasutDrukasIevade.h"
#include "documents/pasutijumi/apstrade/PasutEditVirselDati.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TNodalasVirsel;
class TZovadeIzveleVirsel;
namespace ui {
class Actions;
class RadioGroup;
} // namespace ui

// "Pasūtījumu labošana nodaļu un piegādātāju griezumā": a supplier's order lines of a period, goods by
// goods with every department's lines, or department by department with its goods lines; the approved
// quantities are set here, row by row.
class TPasutEditVirsel : public ui::Form {
public:
    TPasutEditVirsel(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPasutEditVirsel() override;

    QString Saraksts; // the departments the goods tab shows ("3,12,"); empty: all
    bool AptimizAtrums = false;

    QDateEdit *dtDatumsNo = nullptr, *dtDatumsLidz = nullptr;
    QComboBox *cmbKlientuGrupa = nullptr, *cmbPiegadatajs = nullptr, *cmbGrupa = nullptr;
    QCheckBox* chkVisasNodGrupas = nullptr;
    ui::RadioGroup* rdKlientuAtlaseFlag = nullptr;
    QTabWidget* pgDati = nullptr;
    QLineEdit *shArtikuls = nullptr, *shPrece = nullptr, *shIepCena = nullptr, *shSummaBezPVN = nullptr,
              *shPasutitsKopa = nullptr, *shIepakojumi = nullptr, *shMinPasut = nullptr,
              *shMervieniba = nullptr, *shPiegSk = nullptr, *shSkKasteLiela = nullptr,
              *shKorigetais = nullptr, *edSkKaste = nullptr, *shSkPalete = nullptr, *shNodala = nullptr;
    QLabel *shPointer = nullptr, *shNod_Pointer = nullptr;
    QPushButton *btFirst = nullptr, *btPrior = nullptr, *btNext = nullptr, *btLast = nullptr,
                *btPrece = nullptr, *btNod_First = nullptr, *btNod_Prior = nullptr, *btNod_Next = nullptr,
                *btNod_Last = nullptr, *btAprekinat = nullptr, *btDelApstiprin = nullptr, *btClose = nullptr;
    QTableWidget *grdPasutEditPrece = nullptr, *grdPasutEditNodalas = nullptr;
    TNodalasVirsel* NodalasVirsel = nullptr;

    VirselAtlase Atlase() const;
    void IeladetPiegadatajus();
    void AtjaunotCilni();
    void RaditPreci(int i);
    void RaditNodalu(int i);
    const std::vector<VirselPrece>& Preces() const { return m_preces; }
    int TekosaPrece() const { return m_prece; }
    void btDelApstiprinClick();

    // What the editor's reports take: the unordered goods, the orders by goods (all goods or the
    // current one, with or without department balances) and by department (all or the current one).
    PrNepasutitsVirselIevade NepasutitasIevade() const;
    PrIzdarPasutVirselIevade IzdaritieIevade(bool visasPreces, bool atlikumi) const;
    PrIzdarPasutVirselNodalaIevade IzdaritieNodalaIevade(bool visasNodalas) const;

protected:
    void activated() override;

private:
    void aizpilditPreci();
    void aizpilditNodalasRindas();
    void ieslegtKomandas();
    void precesRindaMainita(int r, int k);
    void nodalasRindaMainita(int r, int k);
    void saglabatKasti();

    ui::Actions* m_komandas = nullptr;
    TZovadeIzveleVirsel* m_izvele = nullptr;
    QAction* m_atrais = nullptr;
    int m_piegadatajs = 0;
    std::vector<VirselPrece> m_preces;
    int m_prece = -1;
    std::vector<VirselRinda> m_precesRindas;
    std::vector<VirselNodala> m_nodalas;
    int m_nodala = -1;
    std::vector<VirselRinda> m_nodalasRindas;
    // the typed quantities are the orders': only one who may edit them writes them
    bool labotPasutijumus() const;
    bool m_pildu = false;
    bool m_arAtlikumiem = false; // the balances of the last "Izdarītie" print of all goods
};

QWidget* GetPasutEditVirsel(QWidget* owner, TMainFormDati& dati);
extern TPasutEditVirsel* PasutEditVirsel;
