#pragma once
#include "platform/ui/Form.h"

class QListWidget;
class QPushButton;
namespace ui {
class Grid;
}

// Ticks which columns of a register's grid are shown; the list ("|ARTIKULS||GNOS|") is kept
// under Software\Tolvern\Kalnavo + Atslega, value Vertiba. The caller applies it afterwards
// with IeladetKolonnuRedzamibu.
class TBrowFieldSel : public ui::Form {
public:
    explicit TBrowFieldSel(QWidget* owner = nullptr);
    int Izvele(QWidget* popupParent = nullptr);
    // Ticks from the grid's own stored list, else from the columns the grid shows now.
    void IeladetSarakstu();

    ui::Grid* Rezgis = nullptr;
    QString Atslega;
    QString Vertiba;
    QString Lauki;
    QListWidget* lstCenas = nullptr;
    QPushButton* btOK = nullptr;

protected:
    bool closing() override;
    // Opened by a lower library through the window list: the grid and the registry place come as
    // the properties "Rezgis", "Atslega" and "Vertiba", taken once.
    void showEvent(QShowEvent* e) override;
};

// Ticks the columns (by title) the statistics window's goods grid shows; Atverums holds the
// chosen titles between bars, empty for every column.
class TAtverumsIzvele : public ui::Form {
public:
    explicit TAtverumsIzvele(QWidget* owner = nullptr);
    int Izvele(QWidget* popupParent = nullptr);
    void IeladetSarakstu();

    ui::Grid* Rezgis = nullptr;
    QString Atverums;
    QListWidget* lstSaraksts = nullptr;
    QPushButton* btClose = nullptr;

protected:
    bool closing() override;
};

TBrowFieldSel* RaditBrowFieldSel(QWidget* owner);
QWidget* GetBrowFieldSel(QWidget* owner);
TAtverumsIzvele* GetAtverumsIzvele(QWidget* owner);
