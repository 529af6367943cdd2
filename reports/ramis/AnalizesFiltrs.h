#pragma once
#include "reports/ramis/PrecuAtlase.h"

#include <QRect>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QPushButton;
class QWidget;

// The goods filter controls of the analysis windows, above their grids: categories and goods groups
// with their multi-choice buttons, the supplier with "Visi", the department list and the period.
struct AnalizesFiltrs {
    QComboBox *cmbKategorijas = nullptr, *cmbGrupas = nullptr, *cmbPiegadatajs = nullptr,
              *cmbNodalas = nullptr;
    QPushButton *spKategorijas = nullptr, *spPrecuGrupas = nullptr;
    QCheckBox* chkVisiPiegadataji = nullptr;
    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;

    // Builds them into columns 0 to 5 of `filtri`, fills the lists and sets the period to this month.
    // The department list shows names and keeps each entry as item data; `visasNodalas` puts an entry
    // for all departments first.
    void veidot(QWidget* logs, QGridLayout* filtri, db::Connection& c, bool visasNodalas);
    PrecuAtlase atlase(const QString& meklet) const;
    // The chosen department's key; 0 for none.
    qint64 nodala() const;
};

// A drop-down list of the analysis windows: 20 rows, sized for its text.
QComboBox* FiltraSaraksts(QWidget* kur, const char* vards);
QPushButton* FiltraPoga(QWidget* kur, const QString& vards, const QString& teksts);
// The clients with the flag ("PIEGADAT" or "PIRCEJS") by name, each key as item data; none chosen.
void KlientuSaraksts(db::Connection& c, QComboBox* saraksts, const char* karogs);
// The key of the chosen client; 0 for none.
qint64 IzveletaAtslega(const QComboBox* saraksts);

namespace reg {
class RegKey;
}
namespace db {
class DataSet;
}
namespace ui {
class Grid;
}
// A window's "Left", "Top", "Width" and "Height" under an open key: read (when there) and written.
void LasitNovietojumu(const reg::RegKey& r, QWidget* logs);
void RakstitNovietojumu(reg::RegKey& r, const QWidget* logs);
// Every row of the data set into a workbook the user chooses (the save dialog suggests `fails`), one
// column per grid column in grid order, hidden ones too, under its title, except those `izlaist`
// names (figures the user may not see): numbers as number cells in the column's display format, dates
// as dates; then the "izveidots" message. Nothing is written when the user cancels, and a file that
// could not be written shows no message.
void RezgaEksports(ui::Grid& rezgis, db::DataSet& dati, const QString& fails,
                   const std::function<bool(const QString&)>& izlaist);

// The sort of a list shown on its grid: the sort column's title in bold and the sort mark drawn at
// the top right corner of its title cell, an arrow up for ascending and down for descending. A
// wrapped title row draws no sort indicator of its own, so the grid draws the mark after each title.
void RaditKartosanu(ui::Grid& rezgis, const Kartosana& k);
// The sort mark's place in a title cell: its top right corner.
QRect KartosanasZimesVieta(const QRect& virsraksts);
