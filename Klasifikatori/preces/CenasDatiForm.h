#pragma once
#include "Klasifikatori/preces/CenasDati.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct PrecesKarte;
namespace ui {
class Grid;
}

// "Cenas dati": one sale price of a goods item as stored, its purchase prices and its repricing
// lines. The caller sets the price number, the goods item and the department (0: those selling
// at the price), the card it edits (for the no-discount flag) and the recalculation.
class TCenasDati : public ui::Form {
public:
    TCenasDati(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    int CenasNr = 1;
    qint64 ZovadeIsn = 0;
    qint64 NodalasIsn = 0;
    // The goods card being edited or entered; null when none. "Aizvērt" stores the flag in it.
    PrecesKarte* Karte = nullptr;
    // Recalculates the goods item's prices by their formulas and reloads the card; false when it
    // declined. Unset: the button is off.
    std::function<bool()> Parrekinat;

    QLineEdit *shPrece, *shArtikuls, *shCena, *shPiecen, *shCenaBezPvn, *shJaunaCena, *shJaunaNo,
        *shAlgoritms;
    QLabel *lbPiecen, *shZimjuSkaits;
    QCheckBox *chkNedotAtlaidi, *chkShowNodalaCena;
    QPushButton *btOK, *btParrekinatPecAlgoritma;
    ui::Grid *grdIepirkums, *grdAkcijas;
    db::DataSet qIepirkums, qAkcijas;

    void AizpilditCenasDatus();
    void AtvertIepirkumaCenas();
    void btOKClick();
    void btParrekinatPecAlgoritmaClick();
    void shZimjuSkaitsDblClick();

protected:
    void showEvent(QShowEvent* e) override;
    void activated() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString m_nedotAtlaidiLauks;
};
