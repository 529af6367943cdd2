#pragma once
#include "Klasifikatori/preces/PrecesDati.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Preču atlase": the goods window's filter. It keeps its criteria while the program runs; only
// "Nerādīt neaktīvās zovade" is kept from one run to the next. It writes nothing to the database.
class Tn_klprecFiltrs : public ui::Form {
public:
    Tn_klprecFiltrs(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~Tn_klprecFiltrs() override;

    QLineEdit *shCena, *shCena2, *shCena3, *sh2Artikuls, *sh1Artikuls, *shArtikulsSatur, *shNosaukums;
    QLineEdit *shPlatums, *shIeksejaisDiam, *shArejaisDiam, *edAtlikums, *shLietotajuLauki, *shPapGrupa1;
    QCheckBox *chkNeraditNeaktivas, *chkPiegadatReverss, *chkTikaiArAtlikumu;
    QListWidget *chkAtlautasNodalas, *chkPiegadataji, *chkLietotajuLauki;
    QComboBox *cmbLogistika, *cmbPapildGrup2, *cmbPapildGrup3, *cmbNodaluSabloni;
    QPushButton *btPapildgrupa1, *btIezimetNoSablona;
    // the first extra group chosen (1: none)
    qint64 IsPapildGrup1 = 1;
    QStringList NodaluSablonuDati;

    // The criteria as plain values.
    PrecuFiltrs filtrs() const;
    // "1. grupa": picks from the extra-group-1 tree, preset to the chosen group.
    void btPapildgrupa1Click();
    void btDzestClick();
    void btIezimetNoSablonaClick();

protected:
    // The lists are filled when the filter is first shown: until then none of them holds a choice,
    // and the goods window opens without reading every supplier and logistics firm of the goods.
    void created() override;
    void activated() override;

private:
    void aizpildit();
};
