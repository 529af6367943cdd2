#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include <QStringList>

class TMainFormDati;

class QComboBox;
class QListWidget;
class QPlainTextEdit;
namespace ui {
class RadioGroup;
}

// One order and delivery schedule of a client (N_KLPASGRAF).
class Tn_klpasgrafEdit : public ui::Form {
public:
    Tn_klpasgrafEdit(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // 0 new, positive edit, negative a copy of -key; holds the row's key once the row exists.
    int GrafikaISN = 0;
    int KlientaISN = 0;
    // The department list of each template, in the order of the template box.
    QStringList SablonuNodalas;

    // Loads the row by GrafikaISN (a copy is stored at once) and fills the controls; the caller
    // runs it before showing the window.
    void Atvert();
    void btSaveClick();
    void btCloseClick();
    void btIezimetNoSablonaClick();
    void btSaglabatSablonaClick();
    void btDzestSablonuClick();

    db::DataSet N_KLPASGRAF;
    ui::RadioGroup *TERMINS_FLAG = nullptr, *PIEG_TERMINS_FLAG = nullptr;
    QComboBox *cmbDatums = nullptr, *cmbDienas = nullptr, *cmbDatumsPiegade = nullptr, *cmbPiegade = nullptr;
    QComboBox *PASUT_LAIKS = nullptr, *PASUT_VEIDS = nullptr, *PIEGAD_VEIDS = nullptr,
              *cmbNodaluSabloni = nullptr;
    QListWidget *chkNodalas = nullptr, *chkStrukturvienibas = nullptr;
    QPlainTextEdit* KOMENTARS = nullptr;

private:
    void dienuRedzamiba();
    void sabloni();
};
