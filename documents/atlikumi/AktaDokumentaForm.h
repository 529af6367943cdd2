#pragma once
#include "platform/ui/Form.h"
#include <QList>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;
class QPushButton;
class TMainFormDati;
namespace ui {
class Grid;
class RadioGroup;
} // namespace ui

// The dialog that writes a document of the marked lines of an act: the client, number and date.
// The register hands it the lines grid and the act before each showing.
class TAktaDokumentaForma : public ui::Form {
public:
    ui::Grid* Rindas = nullptr;
    int Akts = 0;
    int Dokuments = 0; // the document written last, 0 when none
    QComboBox* cmbKlienti = nullptr;
    QLineEdit* edNumurs = nullptr;
    QDateEdit* dtDatums = nullptr;
    QPushButton *btIzrakstit = nullptr, *btClose = nullptr;

    // Before each showing: the act and its number, no client, the list read anew, today's date.
    void Sagatavot(ui::Grid* rindas, int akts, const QString& numurs);
    void btIzrakstitClick();

protected:
    TAktaDokumentaForma(QWidget* owner, TMainFormDati& dati, const QString& vards, bool pardot);
    TMainFormDati& Sesija;
    // the sale's price choice; the return has none
    virtual int cenasNr() const { return 0; }
    QGridLayout* m_izkartojums = nullptr;

private:
    bool m_pardot;
};

// "Atgriezt piegādātājam iezīmētos": a return waybill to a supplier.
class TAtgrieztVisuAtlikumi : public TAktaDokumentaForma {
public:
    TAtgrieztVisuAtlikumi(QWidget* owner, TMainFormDati& dati);
};
TAtgrieztVisuAtlikumi* GetAtgrieztVisuAtlikumi(QWidget* owner, TMainFormDati& dati);

// "Izrakstīt (pādot) iezīmētos": a sales waybill to a buyer at a chosen price.
class TPardotVisuAtlikumi : public TAktaDokumentaForma {
public:
    TPardotVisuAtlikumi(QWidget* owner, TMainFormDati& dati);
    ui::RadioGroup* CenasNr = nullptr;

protected:
    int cenasNr() const override;
};
TPardotVisuAtlikumi* GetPardotVisuAtlikumi(QWidget* owner, TMainFormDati& dati);
