#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "documents/ramis/VisuDokumentaForma.h"
#include "documents/sanemsana/PavadzDati.h"

class TMainFormDati;
class QButtonGroup;
class QComboBox;
class QPushButton;

// Price choice "Iep.cenās": lines are sold at their purchase price after discount.
constexpr int PardotIepCenas = 14;

struct PardotVisuRezultats {
    int pavout = 0; // the new sales waybill, 0 when nothing was written
    int rindas = 0;
    PavadzKluda kluda;
};

// Sells the goods of a receiving waybill to a buyer as one sales waybill dated today: each line with
// stock in the waybill's department (services in full) at sale price `cenasNr` (1..13, or
// PardotIepCenas), and links the receiving waybill to it. Header, lines, stock and link are one unit;
// a waybill with nothing to sell writes nothing. Refuses (kluda.nr not 0) a waybill already sold or
// transferred whole, no or a blocked buyer, a user without the right to write sales waybills or the
// waybill's department, and a locked day. Written in the name of `l`, with its rights; the sale prices as
// the goods card of `l` and `f` gives them.
PardotVisuRezultats PardotVisuPavadzimi(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                        int pavadzime, int pircejs, int cenasNr,
                                        const QString& lietotajaNodalas);

// "Izrakstīt (pādot) visu pavadzīmi": the buyer and the price number.
class TPardotVisu : public TVisuDokumentaForma {
public:
    TPardotVisu(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    // Before each showing: the waybill to sell; the buyer is cleared, the price number stays.
    void Sagatavot(int pavadzime, const QString& lietotajaNodalas);
    // Writes the sale; false (with the message) when refused and the window stays open.
    bool btIzrakstitClick();
    int CenasNr() const;

    QComboBox* cmbKlienti = nullptr;
    QButtonGroup* CenasNrGrupa = nullptr;
    QPushButton *btIzrakstit = nullptr, *btClose = nullptr;
    PardotVisuRezultats Rezultats;

protected:
    bool Izpildit() override { return btIzrakstitClick(); }

private:
    int m_pavadzime = 0;
    QString m_nodalas;
};

TPardotVisu* GetPardotVisu(QWidget* owner, TMainFormDati& dati);
extern TPardotVisu* PardotVisu;
