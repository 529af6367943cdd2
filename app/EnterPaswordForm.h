#pragma once
#include "platform/ui/Form.h"
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

// The login window: database, user, password and language.
class TEnterPasword : public ui::Form {
public:
    explicit TEnterPasword(QWidget* owner);

    bool IrPieteicies = false;
    // The clerk closed the dialog ("Aizvērt", Escape, the title bar): the program ends without an error.
    bool Aizverts = false;
    int SesijasISN = 0;
    QStringList DatuBazuCeli; // path of each item of cmbDatuBaze
    QString NezinamaDatuBaze; // a command line's database name that is not in the list

    QComboBox* cmbDatuBaze = nullptr;
    QLineEdit* shLietotajs = nullptr;
    QLineEdit* Password = nullptr;
    QComboBox* cmbLanguage = nullptr;
    // the list's entries added, edited and removed here (DatuBazuSaraksts.h keeps them)
    QPushButton* btPievienotDB = nullptr;
    QPushButton* btLabotDB = nullptr;
    QPushButton* btDzestDB = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btAtlikt = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    void FormCreate();
    void FormShow();
    void btOKClick();
    void btAtliktClick();
    void cmbLanguageChange();
    // Connects the chosen database; false where it could not (the clerk has been told why).
    bool PieslegtDatuBazi();
    void IestatitValodu();
    void btPievienotDBClick();
    void btLabotDBClick();
    void btDzestDBClick();

protected:
    void showEvent(QShowEvent* e) override;
    void activated() override;
    void done(int r) override;

private:
    // The list read again from the settings, standing on the entry of that name.
    void ieladetSarakstu(const QString& izveleties);
    // Stands on the entry of the database the program was started for, adding it when missing.
    void IzveletiesSaknumaDatuBazi(const QString& cels);
    void zinot(const QString& text, QWidget* focus = nullptr);
    // A status text that is also shown in a box.
    void kluda(const QString& text, QWidget* focus = nullptr);
    bool m_noKomandrindas = false;      // the login started from the command line is running
    bool m_komandrindaAtteikta = false; // that login was refused
    void FormClose();
};

extern TEnterPasword* EnterPasword;

// The chosen database's display name (the login's database box), for the main window's caption.
QString IzveletasDatuBazesNosaukums();
// The chosen database's path, which the caption names beside it.
QString IzveletasDatuBazesCels();
