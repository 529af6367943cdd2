#pragma once
#include "platform/ui/Form.h"
#include <QList>
#include <QPair>
#include <QString>

class TMainFormDati;

class QLineEdit;
class QListWidget;

// "Sortimenta atvēruma definēšana": the workbench's columns and assortment departments to show,
// and how many rows stay frozen.
class TSortimAtverums : public ui::Form {
public:
    TSortimAtverums(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // The grid's columns: field name and caption. Assortment-kind and department columns are not offered.
    QList<QPair<QString, QString>> Kolonnas;
    // "|caption|" for each chosen column, then "|ISNODALA_key|" for each chosen department; empty:
    // every column and no department. Rebuilt on every close.
    QString LaukuIzvele;
    int IesaldetoSkaits = 0;
    QListWidget* lstLauki = nullptr;
    QLineEdit* edFreeze = nullptr;

    void Aizpildit();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};
