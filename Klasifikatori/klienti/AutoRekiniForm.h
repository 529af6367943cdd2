#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
namespace ui {
class RadioGroup;
}

// One automatic-invoice template line of a client ("Autorēķina ieraksts").
class TO_AUTOREKINI_Edit : public ui::Form {
public:
    TO_AUTOREKINI_Edit(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // 0 new, positive edit, negative a new copy of -key; a saved new line's key comes back here.
    int IerakstaISN = 0;
    int KlientaISN = 0;
    // The goods key the goods window starts from.
    int SakumaPrece = 0;

    // Loads the line and fills the controls; the caller runs it before showing the window.
    void Atvert();
    void btPreceClick();
    void btReverssClick();
    void btSaglabatClick();

    db::DataSet O_AUTOREKINI;
    QLabel* lbPrece = nullptr;
    QComboBox* cbISKLSTRV = nullptr;
    QCheckBox* chkMenesis[12] = {};
    ui::RadioGroup* rgPERIODS_FLAG = nullptr;

private:
    void raditPreci();
};
