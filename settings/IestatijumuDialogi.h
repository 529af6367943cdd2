#pragma once
#include "platform/ui/Form.h"
#include <QMap>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
struct IestatijumuRinda;

// Fits a window of the settings into the area of the program's main window (none in tools and tests).
void IetilpinatGalvenajaLoga(QWidget* forma);

// The dialogs below edit columns of the settings window's open N_ISI2 row: what they change is
// stored by the settings window's save, and dropped by its "Aizvērt".

// Row colours of the registers, each with its switch.
class TSetColorGrid : public ui::Form {
public:
    TSetColorGrid(QWidget* owner, IestatijumuRinda& rinda);
    // Every colour box to its default; the switches stay.
    void Atiestatit();
    // The standard colours the boxes offer, as blue-green-red values.
    static const QList<int>& StandartaKrasas();

    QMap<QString, QComboBox*> krasas; // by colour column
    QMap<QString, QCheckBox*> karogi; // by colour column
    QPushButton *btDefault = nullptr, *btClose = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool closing() override;

private:
    void raditKrasu(QComboBox* cb, int bgr);
    IestatijumuRinda& m_rinda;
};

// The customs broker licence, certificate and guarantee.
class TMuitasApliecDati : public ui::Form {
public:
    TMuitasApliecDati(QWidget* owner, IestatijumuRinda& rinda);
    QLineEdit *edBrokNr = nullptr, *edAplNr = nullptr, *edGalvojums = nullptr;
    QDateEdit *edDatNo = nullptr, *edDatLidz = nullptr;
    QPushButton* btClose = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    IestatijumuRinda& m_rinda;
    bool m_ielade = false;
};

// The names of the goods' 25 extra fields.
class TPrecuSarakstaPapildlauki : public ui::Form {
public:
    TPrecuSarakstaPapildlauki(QWidget* owner, IestatijumuRinda& rinda);
    QList<QLineEdit*> lauki; // field 1 first
    QPushButton* btClose = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    IestatijumuRinda& m_rinda;
};

// The texts of the invoice e-mail per language and of the order states.
class TE_mailSabloni : public ui::Form {
public:
    TE_mailSabloni(QWidget* owner, IestatijumuRinda& rinda);
    QMap<QString, QPlainTextEdit*> teksti; // by column
    QTabWidget *lapas = nullptr, *izrLapas = nullptr, *pasLapas = nullptr;
    QPushButton* btOK = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    IestatijumuRinda& m_rinda;
    bool m_ielade = false;
};
