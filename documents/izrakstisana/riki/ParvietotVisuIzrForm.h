#pragma once
#include "documents/ramis/VisuDokumentaForma.h"
#include <QtGlobal>

class TMainFormDati;

class QComboBox;
class QPushButton;
class TIzrakstisana;
namespace ui {
class RadioGroup;
}

// "Pārvietot visu pavadzīmi": a transfer that brings the current sales waybill's goods from a chosen
// department, priced by a chosen sale price or the waybill's own prices.
class TParvietotVisuIzr : public TVisuDokumentaForma {
public:
    TMainFormDati& Sesija;
    explicit TParvietotVisuIzr(QWidget* owner, TMainFormDati& dati);
    // Before each showing: the waybill; the department list read again, none chosen.
    void Sagatavot(qint64 pavadzime);
    // Writes the transfer; false (with the message) when refused, the window staying open.
    bool btParvietotClick();

    qint64 Pavadzime = 0;
    qint64 Izveidota = 0; // the transfer the last run wrote
    QComboBox* cmbNodalas = nullptr;
    ui::RadioGroup* CenasNr = nullptr;
    QPushButton *btParvietot = nullptr, *btClose = nullptr;

protected:
    bool Izpildit() override { return btParvietotClick(); }
};

TParvietotVisuIzr* GetParvietotVisuIzr(QWidget* owner, TMainFormDati& dati);
extern TParvietotVisuIzr* ParvietotVisuIzr;

// The register's whole-waybill return and transfer on its menu "Operācijas".
void PieslegtVisasPavadzimesParveidosanu(TIzrakstisana& f);
