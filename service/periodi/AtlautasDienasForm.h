#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// "Atļautās/Neatļautās dienas": the period lock. The clerk picks a year and a month and ticks single
// days or whole months as locked; each tick is stored at once. The window also edits the lock's three
// settings, read each time it becomes active and stored when it closes. Without the edit right of the
// period lock it only shows them.
class TAtlautasDienas : public ui::Form {
public:
    TAtlautasDienas(QWidget* owner, const SesijasVide& s);

    QListWidget *Gadi = nullptr, *Menesi = nullptr, *Dienas = nullptr;
    QLineEdit* shDienas = nullptr;
    QCheckBox *chkAriBloketa = nullptr, *chkLautPasut = nullptr;
    QPushButton* btClose = nullptr;

    void IestatitSesiju(const SesijasVide& s) { m_s = s; }
    int Gads() const;
    int Menesis() const;

    // The chosen month's days, ticked when locked; for a user who may change them, their missing rows
    // are added first.
    void RaditDienas();
    // The chosen year's months, ticked when every day of them is locked.
    void AtzimetMenesus();

protected:
    void created() override;
    void activated() override;
    bool closing() override;

private:
    void MenesisAtzimets(QListWidgetItem* i);
    void DienaAtzimeta(QListWidgetItem* i);
    bool DrikstLabot() const;
    void Kluda(const QString& tag, const std::exception& e);

    SesijasVide m_s;
    bool m_pilda = false; // the lists are being filled: their ticks are not the clerk's
};

extern TAtlautasDienas* AtlautasDienas;
// Gets or creates the window (not shown), working on the session given.
TAtlautasDienas* GetAtlautasDienas(QWidget* owner, const SesijasVide& s);
