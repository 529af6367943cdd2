#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QLineEdit;
class QPushButton;

// Creates the storage places of a row, section and floor range under one parent.
class TNodaluIzveide3D : public ui::Form {
public:
    TNodaluIzveide3D(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    QString NodalasGNOS;
    qint64 NodalasISPARENT = 0;

    void btVeidotClick();

    QLineEdit *edRindaNo = nullptr, *edRindaLidz = nullptr;
    QLineEdit *edSekcijaNo = nullptr, *edSekcijaLidz = nullptr;
    QLineEdit *edStavsNo = nullptr, *edStavsLidz = nullptr;
    QPushButton* btVeidot = nullptr;
    QPushButton* btClose = nullptr;

protected:
    void created() override;
    void showEvent(QShowEvent* e) override;
};

TNodaluIzveide3D* CreateNodaluIzveide3D(QWidget* owner, TMainFormDati& dati);
