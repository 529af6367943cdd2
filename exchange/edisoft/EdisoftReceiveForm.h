#pragma once
#include "common/data/SesijasVide.h"
#include "exchange/edisoft/EdisoftSanemsana.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Pasūtījumu un saņemšanas pavadzīmju saņemšana no Edisoft": the folders the EDI operator's
// connector fills, how its orders find their buyers and dates, and the pass that takes the files in,
// by button or from the main window's timer, with its process list and log file.
class TEdisoftReceive : public ui::Form {
public:
    TEdisoftReceive(QWidget* owner, SesijasVide vide);
    ~TEdisoftReceive() override;

    enum Veids { Manuali, Automatiski };
    // One pass over the folders. A manual pass shows its progress and can be stopped, and ends with a
    // message; an automatic one shows no box (its messages go to the process list). A failing file
    // never ends the pass. False when it did not run (another pass of the window goes on).
    bool ProcessEdisoft(Veids v = Manuali);
    // A line on the process list and in EdisoftReceive.log of the report folder, with the date and time.
    void RakstitProtokola(const QString& teksts);
    void SaglabatIestatijumus() const;
    EdisoftIestatijumi Iestatijumi() const;
    // The log file of the last pass; empty before the first.
    QString ProtokolaFails() const { return m_protokols; }

    QComboBox* cmbNodala = nullptr;
    QLineEdit *edKatalogsPasut = nullptr, *edKatalogsSanem = nullptr, *edKatalogsPasutOut = nullptr,
              *edMessageDir = nullptr, *shLaiksNo = nullptr, *shLaiksLidz = nullptr;
    QPushButton *btPasutKatalogs = nullptr, *btSanemKatalogs = nullptr, *btPasutOutDir = nullptr,
                *btMessageDir = nullptr, *btImports = nullptr, *btClose = nullptr;
    QCheckBox *chkEdisoftAuto = nullptr, *chkImports = nullptr, *chkSanNeapstiprin = nullptr;
    ui::RadioGroup *rdKlientaAtpazisana = nullptr, *rdPasutDatums = nullptr;
    QListWidget* ProcessList = nullptr;

protected:
    bool closing() override;

private:
    void lasitIestatijumus();
    void atjaunotPogas();
    int nodala() const;
    SesijasVide m_vide;
    QString m_protokols;
    bool m_strada = false;
};

// The one window, created on first use and kept to the end of the program; null until then.
extern TEdisoftReceive* EdisoftReceive;
TEdisoftReceive* GetEdisoftReceive(QWidget* owner, const SesijasVide& vide);
