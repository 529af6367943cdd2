/*
 * Keeps a whole order window in one object: filter controls, assortment rows, their quantities and
 * the schedule values that another window puts in. The caller fills the public schedule fields
 * first and calls AizpilditAtlases after that. Row drawing, the period and the counter stay behind
 * private methods, and showEvent and activated tie the form to the moments it is shown or brought
 * forward.
 */
#pragma once
#include "documents/pasutijumi/piegadatajiem/PasutVirselDati.h"
#include "documents/pasutijumi/piegadatajiem/SortimIzvele.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include <QLineEdit>
#include <QPointer>
#include <memory>

class TMainFormDati;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class Grid;
class RadioGroup;
} // namespace ui

// "PASŪTĪJUMI PIEGĀDĀTĀJIEM NO SORTIMENTA": an order to one supplier for one department from that
// department's assortment, filled by the schedule board for a schedule row.
class TPasutVirsel : public ui::Form {
public:
    TPasutVirsel(QWidget* owner, TMainFormDati& dati);
    // A reference and not a copy, so the session object must outlive the form.
    TMainFormDati& Sesija;
    ~TPasutVirsel() override;

    // set by the schedule board before AizpilditAtlases
    QString GrafiksISN, PiegadVeids, PasutVeids, PasutLaiks;
    // Default constructed, this is a null QDate, so isValid() returns false until a date is
    // assigned.
    QDate NakPasutDatums;
    QString IeksLogisti;

    void AizpilditAtlases();
    void MakeSQL();
    void IeladetPiegadatajus();
    void ApstiprinatDaudzumu();
    void btUzPasutAutoClick();
    void IestatitIzvele(QComboBox* c, int atslega);

    // Every control pointer starts as null, so a method that runs before the control is created
    // can test for it.
    QComboBox *cmbNodalas = nullptr, *cmbKlientuGrupa = nullptr, *cmbKlients = nullptr,
              *cmbPrGrupas = nullptr, *cmbKategorijas = nullptr, *cmbFaktPiegVeids = nullptr,
              *cmbApstiprinDaudz = nullptr;
    QDateEdit *dtDatNo = nullptr, *dtDatLidz = nullptr, *dtPasutDatums = nullptr, *dtTermins = nullptr;
    ui::RadioGroup *rdPerids = nullptr, *rdApalosana = nullptr;
    QPushButton *btPrecuGrupa = nullptr, *btPrecuKategorija = nullptr, *spFaktPiegVeids = nullptr,
                *btRefresh = nullptr, *btPrint = nullptr, *btUzPasutAuto = nullptr, *btClose = nullptr;
    QLineEdit* shMeklesana = nullptr;
    QLabel* lbMemCounter = nullptr;
    ui::Grid* grdPasutVirsel = nullptr;
    db::MemTable sqlSaraksts;
    std::vector<SortimVirselRinda> Rindas;
    VirselDaudzumi Daudzumi;

protected:
    void showEvent(QShowEvent* e) override;
    void activated() override;

private:
    void raditRindas();
    void pecRindas();
    void iestatitPeriodu(int veids);
    void atjaunotSkaitu();
    int tekosa() const;
    bool solis() const;
    std::unique_ptr<SortimIzvele> m_grupas, m_kategorijas, m_faktPieg;
    QString m_kartiba;
    bool m_pildu = false;
    // QPointer turns null by itself when the line edit is destroyed, so an editor deleted by Qt
    // leaves no dangling pointer here.
    QPointer<QLineEdit> m_ievade;
};

QWidget* GetPasutVirsel(QWidget* owner, TMainFormDati& dati);
extern TPasutVirsel* PasutVirsel;
