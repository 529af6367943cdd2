#pragma once
#include "common/data/Operacijas.h"
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// "Eksports uz Nielsen": a week's sales in three files, uploaded over SFTP to the market-research service;
// once a week by itself for the week before when the automatic export is ticked. The settings live
// under the user's "NielsenExp" key, the password protected.
class TExpNielsen : public ui::Form {
public:
    TExpNielsen(QWidget* owner, std::function<SesijasVide()> vide);

    // The button: checks the place, user and password, runs the export and says how it went.
    void btExportClick();
    // The export itself, no checks and no boxes: empty when the files went out, else why not. The dates
    // move a week on only after an upload with the automatic export ticked.
    QString MakeNielsenFiles();
    // Closes the window as its button does, saving the settings.
    void Aizvert();

    QLineEdit *edFTPVieta = nullptr, *edUserName = nullptr, *edParole = nullptr, *edServeraAtslega = nullptr;
    QDateEdit *dtDatumsNo = nullptr, *dtDatumsLidz = nullptr;
    QCheckBox* chkAutoSagatavosana = nullptr;
    QComboBox* cmbNedelasDiena = nullptr;
    QPushButton *btAtlase = nullptr, *btExport = nullptr, *btClose = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void saglabat();
    std::function<SesijasVide()> m_vide;
    TMylaiks m_laiks;
};

// The one window, created on first use and kept to the end of the program; null until then.
extern TExpNielsen* ExpNielsen;
TExpNielsen* GetExpNielsen(QWidget* owner, std::function<SesijasVide()> vide);
