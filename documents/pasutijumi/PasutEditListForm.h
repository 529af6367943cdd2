#pragma once
#include "platform/db/Value.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <vector>

class TMainFormDati;
struct Lietotajs;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
namespace db {
class Connection;
}

// Which order lines the list shows: delivery date in the period, and when set the goods group, the
// buyer and the start of the goods name.
struct PasutEditListAtlase {
    QDate no, lidz;
    int grupa = 0, pircejs = 0;
    QString nosaukums;
};
struct PasutEditListRinda {
    int isn = 0;
    double daudzums = 0;
    db::Value apstiprinats;
    QString klients, prece, artikuls, idkods, numurs;
};
// `kartiba` is one made by PasutEditListKartiba (or the default): never a text from outside.
std::vector<PasutEditListRinda> PasutEditListRindas(db::Connection& c, const PasutEditListAtlase& a,
                                                    const QString& kartiba);
// The default order: article, then goods name.
QString PasutEditListSakumaKartiba();
// The order after a click on a column's title (a field name of the list); repeated clicks alternate,
// the first one ascending. An unknown column keeps the current order.
QString PasutEditListKartiba(const QString& tagadeja, const QString& kolonna);
// Stores one line's approved quantity (an empty value clears it) and commits it, so other
// workstations see it once the row is left; refused for a user who may not edit orders.
void SaglabatApstiprinato(db::Connection& c, const Lietotajs& l, int rinda, const db::Value& daudzums);

// "Pasūtījumu labošana": order lines of a period in one list, their approved quantities typed in place.
class TPasutEditList : public ui::Form {
public:
    TPasutEditList(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPasutEditList() override;

    QDateEdit *DatNo = nullptr, *DatLidz = nullptr;
    QComboBox *cmbPrecuGrupa = nullptr, *cmbPircejs = nullptr;
    QLineEdit *shZovadeNos = nullptr, *shArtikuls = nullptr;
    QPushButton *btClearAtlase = nullptr, *btClose = nullptr;
    QTableWidget* grdPasutLabosanaSaraksts = nullptr;
    QString Kartiba;

    // What each showing does: today's period, the default order, no group or buyer, the list rebuilt.
    void Sakt();
    void AtjaunotSarakstu();
    void TitleClick(int kolonna);
    // Moves to the first row whose article starts with the text (case kept); none leaves the row.
    void shArtikulsKeyUp();
    void btClearAtlaseClick();
    // Stores the row's approved quantity when it was changed (leaving the row, closing).
    void SaglabatRindu(int rinda);

protected:
    void showEvent(QShowEvent* e) override;
    bool closing() override;

private:
    void pickeri();
    std::vector<PasutEditListRinda> m_rindas;
    bool m_ielade = false;
};

TPasutEditList* GetPasutEditList(QWidget* owner, TMainFormDati& dati);
extern TPasutEditList* PasutEditList;
