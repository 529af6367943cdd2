#pragma once
#include "platform/ui/Form.h"
#include <QColor>
#include <QString>

class TMainFormDati;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTabWidget;

// The size after `izmers` going down towards `zemakais`: one less when both are plain numbers, else
// the next letter size (6XL … XXS); empty where the chain ends.
QString LiveFBMazakaisIzmers(const QString& izmers, const QString& zemakais);

// How a message row is drawn: struck out on a pink ground once taken into an order ("+"), the
// commenter in red ("BL") or green ("KL") otherwise.
struct LiveFBZinasIzskats {
    bool parsvitrots = false;
    QColor fons, teksts; // invalid: the grid's own
};
LiveFBZinasIzskats LiveFBZinasIzskatsNo(const QString& kods, int kolonna, bool izvelets);

// "Live FaceBook pasūtījumi": the operator's desk for a live stream's comments. Comments are dragged
// onto the order grid, where Enter spreads counts, size ranges and colour rows; the settings page
// lists the day's stored order lines.
class TLiveFBOrders : public ui::Form {
public:
    enum Kolonna { Klients, Skaits, Izmers, IzmersLidz, Krasa, Nosaukums, Cena, Artikuls, NrPK, Piezimes };

    TLiveFBOrders(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TLiveFBOrders() override;

    QTabWidget* Lapas = nullptr;
    QSplitter* Sadalitajs = nullptr;
    QGroupBox* grPasutijumi = nullptr;
    QTableWidget *grdOrders = nullptr, *grdFBMessages = nullptr, *grdFBPasutijumi = nullptr;
    QPushButton *btSaglabat = nullptr, *btSanemt = nullptr, *btClose = nullptr;
    QDateEdit* edDatums = nullptr;
    QLineEdit *edPrefix = nullptr, *edFBStreamID = nullptr, *edFBAcessKey = nullptr;
    QString Kartiba = QStringLiteral("LPAD(O_PASPRC.PIEZIMES,250) DESCENDING");
    int Numurs = 1;

    QString teksts(int rinda, int kolonna) const;
    void IevietotRindu(int rinda);
    void DzestRindu(int rinda);
    int NakamaisNr();
    void NoteiktNr();
    // Enter on the order grid's current row.
    void grdOrdersEnter();
    // A message row dropped on an order row.
    void NometZinojumu(int zinojums, int rinda);
    void IeladetPasutijumus();
    void TitleClick(int kolonna);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void lasitIestatijumus();
    void rakstitIestatijumus();
    void paraugi();
    void set(int rinda, int kolonna, const QString& t);
    void brivaRinda();
    int m_velk = -1;
    QStringList m_lauki;
};

TLiveFBOrders* GetLiveFBOrders(QWidget* owner, TMainFormDati& dati);
extern TLiveFBOrders* LiveFBOrders;
