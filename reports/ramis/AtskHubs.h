#pragma once
#include "common/data/Accessors.h"
#include "common/data/SesijasVide.h"
#include "common/output/AtskaitesForma.h"
#include "common/output/DrukasFormas.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/db/Connection.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
struct HubaLapa;
class TAtlasesRezultati;
namespace ui {
class RadioGroup;
}
namespace reg {
class RegKey;
}

// What every report hub shares: the period group (whole days), the options kept in the user's
// registry key (each read on its own at start, so a missing or mistyped value touches only its
// control; all written when the hub is destroyed at program end), the approval choices forced for a
// user restricted to approved documents each time the hub is activated, the tab's selection
// instance, the report forms made by name on the hub's connection, and the report title.
//
//   TAtskZovade::TAtskZovade(QWidget* o) : TAtskHubs(o, "AtskZovade", reg::root() + "\\AtskZovade") {
//       … build the tabs …
//       OpcijaKarogs("NeraditAtlik", chkKartAtlikumi);
//       LasitOpcijas();
//   }
// A tab of a hub: its page's name and caption, its selection instance, its buttons' names and the pages
// of the selection its selection button shows (the others hidden first unless `neSlept`); a tab whose
// reports come later (`velak`) stays disabled.
struct HubaTaba {
    const char *vards, *virsraksts;
    AtlasesPieeja atlase;
    const char *atlasesPoga, *atskaitesPoga;
    std::vector<QWidget * TAtlaseAtsk::*> lapas;
    const char* atlasesTeksts = "&Atlase/Kārtošana";
    bool neSlept = false;
    bool velak = false;
};

class TAtskHubs : public ui::Form {
public:
    // `sesija` gives the connection, the user and the firm's settings at each use: the hub's library hands
    // the one its registry was given (LoguRegistrs::Sesija).
    TAtskHubs(QWidget* owner, const QString& name, const QString& registraAtslega, SesijasVidesAvots sesija);
    ~TAtskHubs() override;

    QGroupBox* LaikaPeriods = nullptr;
    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QPushButton* btClose = nullptr;

    // The period without time of day.
    QDate PeriodaSakums() const;
    QDate PeriodaBeigas() const;

    // The translated text of the hub's window name, a blank and the period ("… 01.03.2024-31.03.2024"),
    // or only its last day.
    QString Virsraksts(const char* atslega, const char* teksts) const;
    QString VirsrakstsUz(const char* atslega, const char* teksts) const;
    QString Tulkot(const char* atslega, const char* teksts) const;
    // The period as a title ends with it: "01.03.2024-31.03.2024".
    QString Periods() const;

    // Options kept in the registry, read by LasitOpcijas in the order they were named.
    void OpcijaKarogs(const QString& nosaukums, QCheckBox* c);
    void OpcijaIndekss(const QString& nosaukums, ui::RadioGroup* r);
    void OpcijaTeksts(const QString& nosaukums, QLineEdit* e);
    // A whole number typed in a field: kept as an integer, a text that is not one is not written (the
    // stored value stays).
    void OpcijaVeselsSkaitlis(const QString& nosaukums, QLineEdit* e);
    void OpcijaEtikete(const QString& nosaukums, QLabel* l);
    void OpcijaDatums(const QString& nosaukums, QDateEdit* d);
    // A lookup box whose items carry the keys as their data.
    void OpcijaAtslega(const QString& nosaukums, QComboBox* c);
    void LasitOpcijas();
    void RakstitOpcijas();

    // The approval choices forced to item 1, the "only approved" flags ticked, and both locked for a
    // restricted user; free again for any other.
    std::vector<QPointer<ui::RadioGroup>> ApstiprinasanasGrupas;
    std::vector<QPointer<QCheckBox>> ApstiprinasanasKarogi;
    void BloketApstiprinasanu();
    // The user sees approved documents only.
    bool Ierobezots() const;
    // The signed-in session as it is now.
    SesijasVide Sesija() const { return m_sesija(); }
    // Its main connection; an error before the sign-in.
    db::Connection& Savienojums() const;

    // The report form of that name, made on the hub's connection at first use and kept by the hub
    // for later runs, handed the session's user and firm settings at each call (UzstaditSesiju),
    // telling and asking through the hub's messages; an error when no library registers it as a
    // report form.
    TAtskaitesForma* Forma(const DrukasFormasVards& vards);
    // Frees the kept form of that name (a form made anew for every run); the next Forma makes another.
    void AtbrivotFormu(const DrukasFormasVards& vards);

    // Shows those pages of the selection (the others hidden first unless `slept` is false), then the
    // selection dialog, modally.
    void RaditAtlasi(TAtlaseAtsk* a, const std::vector<QWidget * TAtlaseAtsk::*>& lapas, bool slept = true);
    void RaditAtlasi(const HubaTaba& t);

    // The cost-price check over the hub's period: at most one question, Yes previews the list of
    // lines without a cost price through its opener.
    void ParbaudaIepirkumaCenas();

protected:
    void activated() override;

    // The hub's window: its tabs above the period and the close button, and under them a status bar
    // when `statuss` asks for one.
    QTabWidget* VeidotLappuses(QStatusBar** statuss = nullptr);
    // Adds the tab's page to the tabs; a tab with a selection instance gets its selection button wired.
    HubaLapa PievienotTabu(QTabWidget* lappuses, const HubaTaba& t);
    // The window made as large as every tab's options need to show whole, without scroll bars, as far as
    // a 1280x800 screen allows, and never smaller than it is; run once the texts are translated and the
    // font set, as both change what the options need.
    void IzmersVisamLapam();

private:
    struct Opcija {
        QString nosaukums;
        std::function<void(reg::RegKey&)> lasit, rakstit;
    };
    std::vector<Opcija> m_opcijas;
    QString m_atslega;
    SesijasVidesAvots m_sesija;
    std::map<QString, std::unique_ptr<TDrukasForma>> m_formas;
};

// Whether a library registers the report form of that name; a hub greys the kinds whose form the
// program does not have yet.
bool IrAtskaitesForma(const DrukasFormasVards& vards);

// The key of a lookup box's current item (0 when none) and choosing an item by key (none when the
// key is not listed).
int LookupAtslega(const QComboBox* c);
void IestatitLookupAtslegu(QComboBox* c, int atslega);
// Fills a lookup box anew from the (ISN, GNOS) rows of the fixed list statement `sql`, names cut to
// `garums` characters when given, keeping the key that was chosen.
void AizpilditLookup(QComboBox* c, db::Connection& k, const QString& sql, int garums = -1);

// Report forms of libraries the hubs do not link: the application (or a test) sets an opener; empty
// while the form has not landed.
using AtskaitesFormasAtvertajs = std::function<TAtskaitesForma*(QWidget* owner)>;
AtskaitesFormasAtvertajs& PrBeziepCenasAtvertajs();

// Hands the goods group, the three extra group and the goods conditions of a selection dialog to a
// form's frame members; `preces` is the dialog's goods condition on the column the form reads.
void NodotPrecuNosacijumus(TAtskaitesForma& f, const TAtlasesRezultati& a, const db::Condition& preces);

// Hands the selection captions of a selection dialog to a form's standard value labels; a form that
// takes no client or no department selection is left without those labels' texts.
void NodotAtlasesTekstus(TAtskaitesForma& f, const TAtlasesRezultati& a, bool arKlientiem = true,
                         bool arNodalam = true);

// Hands the department, client group, client and agent captions of a selection dialog to a form's
// standard value labels; a form without a department selection is left without that label's text.
void NodotKlientuAtlasesTekstus(TAtskaitesForma& f, const TAtlasesRezultati& a, bool arNodalam = true);

// The turnover tab's promotion choice, kept by a dialog of the turnover library that the hub owns:
// `radit` shows it modally (made with the owner on first use), `izvele` reads its choice.
struct AkcijuIzvele {
    bool tikaiAkciju = false;
    QDate no, lidz;
};
struct AkcijuAtlasesPieeja {
    std::function<void(QWidget* owner)> radit;
    std::function<AkcijuIzvele(QWidget* owner)> izvele;
};
AkcijuAtlasesPieeja& AkcijuAtlaseApgrAtskPieeja();
