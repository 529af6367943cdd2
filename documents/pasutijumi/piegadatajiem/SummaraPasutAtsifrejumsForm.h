#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QLineEdit;
class QPushButton;
namespace ui {
class Grid;
}

// "Summārā pasūtījuma atšifrējums": the lines of a summary order to a supplier and, for the current
// line, the buyers' lines behind it; quantities entered as numbers, boxes or pallets are spread or
// re-totalled at once. Opened by the orders register with the order's key; one instance.
class TSummaraPasutAtsifrejums : public ui::Form {
public:
    TSummaraPasutAtsifrejums(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TSummaraPasutAtsifrejums() override;

    int PasutijumaISN = 0;
    void AtjaunotDetalas();
    void AprekinatKopsummas();

    QLineEdit *shPiegadatajs = nullptr, *shPasutNr = nullptr, *shPasutDatums = nullptr,
              *edDaudzumsSummari = nullptr, *edKastesSummari = nullptr, *edPaletesSummari = nullptr,
              *edDaudzumsDetalas = nullptr, *edKastesDetalas = nullptr, *shKopaKastes = nullptr,
              *shKopaPaletes = nullptr;
    ui::Grid *grdSummaraisPasut = nullptr, *grdSummaraisDetalas = nullptr;
    QPushButton* btClose = nullptr;
    db::DataSet qSummarais, qPasutDetalas;

protected:
    void activated() override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void atvert(int summara, int detala);
    void summarasDaudzums(int veids);
    void detalasDaudzums(int veids);
    void izpildit(const std::function<void()>& f);
};

TSummaraPasutAtsifrejums* RaditSummaraPasutAtsifrejums(QWidget* owner, TMainFormDati& dati);
QWidget* GetSummaraPasutAtsifrejums(QWidget* owner, TMainFormDati& dati);
extern TSummaraPasutAtsifrejums* SummaraPasutAtsifrejums;
