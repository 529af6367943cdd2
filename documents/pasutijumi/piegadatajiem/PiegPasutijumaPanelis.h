#pragma once
#include "documents/pasutijumi/piegadatajiem/PiegadatajuPasutijumi.h"
#include <functional>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TMainFormDati;
namespace ui {
class Grid;
}

// The order panel of both supplier ordering windows: the supplier whose orders it shows, the order
// box, the chosen order's lines with fields to change a line's quantity and price (written at once)
// and the order's total.
class PiegPasutijumaPanelis {
public:
    explicit PiegPasutijumaPanelis(TMainFormDati& dati);
    TMainFormDati& Sesija;

    // Builds the widgets into `lay` of `p`; `apaksa` is left for the window's own fields in row 1.
    void veidot(QWidget* p, QVBoxLayout* lay, const QString& rezgis, const QString& dzestTeksts,
                bool arArtikulaNr);
    void FillPasutNr();
    void ShowGridPasutijumi();
    // The order the box names; 0 for typed text.
    int pasutijums() const;
    // A new order for the supplier, chosen in the box; a refused one is told.
    void jauns(bool noMinimuma);
    void dzest();
    bool irRindas() const;

    int klients = 0;
    // the user's rights on orders: a new order, its lines added or changed, a line deleted
    const bool varJauns, varLabot, varDzest;
    std::function<void()> mainits; // the lines changed (the window's commands follow)
    QPushButton *btPasutPiegadatajs = nullptr, *btNewPasut = nullptr, *btDzestNoPasut = nullptr;
    QLineEdit *shPasutPieg = nullptr, *shSumma = nullptr, *edRindasDaudzums = nullptr,
              *edRindasCena = nullptr, *edRindasArtNr = nullptr;
    QComboBox* cmbPasutNr = nullptr;
    ui::Grid* grid = nullptr;
    QGridLayout* apaksa = nullptr;
    PiegPasutijumaRindas rindas;

private:
    void laukos();
    void saglabat();
    void izvelePiegadataju(QWidget* p);
};
