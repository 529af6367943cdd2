/*
 * Declares a form that holds its widgets, a cached copy of the shown user's row and some working
 * texts. Its public handlers take no arguments, so they draw their input from those members and
 * the session. The session is held by reference and fixed at construction, so it must outlive the
 * window. The cached row is stored by value and needs the full type from the includes, while the
 * widget classes are merely forward declared. Widget pointers start as null and are usable once
 * something has assigned them.
 */
#pragma once
#include "platform/ui/Form.h"
#include "settings/LietotajuTiesibasDati.h"
#include <QHash>
#include <optional>

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QAction;
class QSplitter;
class QWidget;

// "Lietotāju tiesības": users, their passwords, flags, rights, departments and hidden goods
// groups, and the user groups. Every change is checked against right 34 and saved whole.
class TLietotajuTiesibas : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TLietotajuTiesibas(QWidget* owner, TMainFormDati& dati);
    ~TLietotajuTiesibas() override;

    QListWidget* LietotajiList = nullptr;
    QLineEdit* edVards = nullptr;
    QLineEdit* edParole = nullptr;
    QLineEdit* edParoleApst = nullptr;
    QLineEdit* edPilnsVards = nullptr;
    QComboBox* cmbAgents = nullptr;
    QPushButton* btPieejamasNodalas = nullptr;
    QPushButton* btAizlietgPardCenas = nullptr;
    QPushButton* btAizlPrecGrupas = nullptr;
    QPushButton* btDeleteUser = nullptr;
    QPushButton* btSaveUser = nullptr;
    QPushButton* btAddUser = nullptr;
    QListWidget* lstUserGroup = nullptr;
    QLineEdit* edGrupa = nullptr;
    QComboBox* cmbGrupa = nullptr;
    QPushButton* btNewGrupa = nullptr;
    QPushButton* btSaveGroup = nullptr;
    QPushButton* btDeleteGroup = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* pnlIzveletas = nullptr;
    QListWidget* IzveletsList = nullptr;
    QListWidget* NeizveletsList = nullptr;
    // view, edit, new, delete of each side
    QCheckBox* chkIzv[4] = {};
    // Uses the same four positions as chkIzv, so index 1 is the edit box on both sides.
    QCheckBox* chkNeizv[4] = {};
    QPushButton* btParvietotNo = nullptr;
    QPushButton* btSaveIespejas = nullptr;
    QPushButton* btParvietotUz = nullptr;
    // Looking up an unknown column with value() gives a null pointer, while operator[] on this map
    // would insert one, so test the result before using it.
    QHash<QString, QCheckBox*> Karodzini; // by column
    QPushButton* btKrasa = nullptr;
    QLineEdit* edReportOut = nullptr;
    QAction* Ieliktlietotjutiesbasatmi1 = nullptr;
    QAction* Pievienotlietotjutiesbasnoatmias1 = nullptr;
    QPushButton* btClose = nullptr;

    QString NodalasTeksts;
    QString PrGrupasTeksts;
    QString IespejuAtmina;
    int Krasa = 0; // 0 money green

    // The shown user, as last read from the database.
    const std::optional<LietotajaRinda>& Lietotajs() const { return m_lietotajs; }

    void IeladetGrupas();
    void IeladetLietotajus();
    void IeladetIespejas();
    void LietotajiListClick();
    void IzveletsListClick();
    void lstUserGroupClick();
    void btParvietotUzClick();
    void btSaveIespejasClick();
    void btParvietotNoClick();
    void btAddUserClick();
    void btSaveUserClick();
    void btDeleteUserClick();
    void btPieejamasNodalasClick();
    void btAizlPrecGrupasClick();
    void btAizlietgPardCenasClick();
    void Ieliktlietotjutiesbasatmi1Click();
    void Pievienotlietotjutiesbasnoatmias1Click();
    void btNewGrupaClick();
    void btSaveGroupClick();
    void btDeleteGroupClick();

    // A group line's name and key.
    static QString GrupasRinda(const QString& nosaukums, int isn);
    // Static, like GrupasRinda, so a line can be built or read without a window.
    static int GrupasAtslega(const QString& rinda);

protected:
    void created() override;

private:
    QStringList iezimetieKodi(QListWidget* l) const;
    // Takes an array of exactly four by reference: chkIzv and chkNeizv fit, and an array of
    // another length does not compile.
    QString burti(QCheckBox* const (&k)[4]) const;
    LietotajaRinda noLaukiem() const;
    void paraditKrasu();
    void iestatitKombo(QComboBox* c, int isn);
    void atjaunotKombo();
    bool parbauditTiesibas(int veids);
    void atlasitGrupu(int isn);
    void atlasitLietotaju(const QString& vards);

    // Empty while no row is held, so test it before dereferencing. Lietotajs() hands out a
    // reference to this very member; a caller that needs the row after it is replaced must copy
    // it.
    std::optional<LietotajaRinda> m_lietotajs;
};

extern TLietotajuTiesibas* LietotajuTiesibas;
TLietotajuTiesibas* GetLietotajuTiesibas(QWidget* owner, TMainFormDati& dati);
