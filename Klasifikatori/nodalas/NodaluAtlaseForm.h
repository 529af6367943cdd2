#pragma once
#include "platform/ui/Form.h"
#include <QList>
#include <QStringList>

class TMainFormDati;

class QComboBox;
class QListWidget;
class QPushButton;

// Departments that keep an assortment, ticked from and written back to AtlasitasNodalas
// ("12,34"); every close stores the choice. A caller through the window list hands the text over
// in the property "IzveletasAtslegas" both ways.
class TNodaluAtlaseSortim : public ui::Form {
public:
    TNodaluAtlaseSortim(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    QString AtlasitasNodalas;

    void Aizpildit();
    QListWidget* chkAtlasNodalas = nullptr;
    QPushButton* btClose = nullptr;

protected:
    void activated() override { Aizpildit(); }
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};

// Every department but storage places, with named templates; the ticked keys come back in
// IzveletasNodalas ended by 0, on every close. The caller presets the first key.
class TNodaluSarCheck : public ui::Form {
public:
    TNodaluSarCheck(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    QList<qint64> IzveletasNodalas{0};
    QStringList SablonuNodalas;

    void Aizpildit();
    void btIezimetNoSablonaClick();
    void btIezimSaglabatClick();
    void btDzestSablonuClick();

    QListWidget* chkNodaluSaraksts = nullptr;
    QComboBox* cmbNodaluSabloni = nullptr;
    QPushButton* btIezimetNoSablona = nullptr;
    QPushButton* btIezimSaglabat = nullptr;
    QPushButton* btDzestSablonu = nullptr;
    QPushButton* btClose = nullptr;

protected:
    void created() override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void sablonuSaraksts();
};

TNodaluAtlaseSortim* CreateNodaluAtlaseSortim(QWidget* owner, TMainFormDati& dati);
TNodaluSarCheck* CreateNodaluSarCheck(QWidget* owner, TMainFormDati& dati);
