#pragma once
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QComboBox;
class QPushButton;
namespace ui {
class Grid;
class RadioGroup;
} // namespace ui

// "Zovade atmiņā": a working list of goods with a quantity each, filled by the document windows and
// from the outside tools' lists, printed as labels from its marked rows.
class TMemoryZovade : public ui::Form {
public:
    TMemoryZovade(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TMemoryZovade() override;

    // What a caller sets before AddPreceToMemory; IsNodala 0 = the selector's department.
    int IsPrece = 0, IsNodala = 0;
    double Daudzums = 0;
    void AddPreceToMemory();

    void btIelasitNoMemZovadeClick();
    void btDelMemZovadeClick();
    void btReverssClick();
    void btDzestClick();
    void cmbNodalaCloseUp();
    // A title click: that column's ascending order, or its descending one when the ascending is in force.
    void grdMemoryZovadeTitleClick(const QString& lauks);
    // The marked rows into cdsAtlasitie, in list order.
    void KopetIezimetas();
    void btParvietotClick();
    void brParcenotClick();
    // copies 1: one label a row; 0: as many as each row's quantity
    void DrukatZimes(int kopijas);

    db::MemTable cdsSaraksts, cdsAtlasitie;
    // The order in force (a column's "_ASC" or "_DESC"); new rows take their place in it.
    QString Indekss = QStringLiteral("ARTIKULS_ASC");
    ui::Grid* grdMemoryZovade = nullptr;
    QComboBox* cmbNodala = nullptr;
    ui::RadioGroup* rdForma = nullptr;
    QPushButton *btPrint1Gab = nullptr, *btPrintDaudzums = nullptr, *btReverss = nullptr, *btDzest = nullptr,
                *btIelasitNoMemZovade = nullptr, *btDelMemZovade = nullptr, *btParvietot = nullptr,
                *brParcenot = nullptr, *btClose = nullptr;

protected:
    void created() override;
    // Rows filled for another department than the selector's (added by a document): the selector
    // follows the current row, the rows stay as they are.
    void activated() override;

private:
    int izveletaNodala() const;
    bool irNodala();
    void komandas();
    void sakartot(const std::vector<int>& iezimetas);
};

TMemoryZovade* GetMemoryZovade(QWidget* owner, TMainFormDati& dati);
extern TMemoryZovade* MemoryZovade;
