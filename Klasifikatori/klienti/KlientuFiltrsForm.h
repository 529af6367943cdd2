#pragma once
#include "platform/ui/Form.h"
#include <QStringList>
#include <vector>

class TMainFormDati;

class QListWidget;
class QComboBox;

// "Klientu atlase": the client-group filter of the client list, with named templates. Its
// check marks stay between uses; the group list is read once, at creation.
class Tn_klientFiltrs : public ui::Form {
public:
    Tn_klientFiltrs(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    QListWidget* chkKlientuGrupas = nullptr;
    QComboBox* cmbKlGrupuSabloni = nullptr;
    QStringList SablonuGrupas;

    // Keys of the checked groups, by the key each item carries.
    std::vector<qint64> AtzimetasGrupas() const;
    void btIezimetNoSablonaClick();
    void btSaglabatSablonaClick();
    void btDzestSablonuClick();

protected:
    void showEvent(QShowEvent* e) override;
    void activated() override;

private:
    void lasitSablonus();
};

Tn_klientFiltrs* CreateN_klientFiltrs(QWidget* owner, TMainFormDati& dati);
