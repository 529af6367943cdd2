#pragma once
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"
#include <QDateTime>
#include <QSet>
#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
namespace reg {
class RegKey;
}
namespace ui {
class RadioGroup;
struct IProgress;
} // namespace ui

// The texts and the run mark of one entry of a connector window.
struct SavienotajaIeeja {
    const char* nosaukums; // "SendAtlikumi": the error row's tag after the class name
    const char* aiznemts;  // logged when another entry of the window runs
    const char* sakums;
    const char* zime;    // registry value of the run mark
    const char* statuss; // the status bar's text at the end
    const char* beigas;  // the last process line
};

// What every shop connector window shares: the "Sūtīšana" and "Procesa dati" pages, the process log,
// the status bar, the busy flag that keeps one entry of the window from running inside another, the
// schedule groups kept in the window's registry key, the run marks and the department list. A window
// adds its own fields and its work and calls Ieeja from its entries.
class TSavienotajaLogs : public ui::Form {
public:
    // registraAtslega: the key's name under the program's root ("WWWWooCommerce"); iestatijumuVeids:
    // the window's own right, whose edit letter lets its settings row be written.
    TSavienotajaLogs(QWidget* owner, const QString& formName, const QString& klase,
                     const QString& registraAtslega, RakstitajaVeids iestatijumuVeids, SesijasVide vide,
                     int statusaPlatums);
    ~TSavienotajaLogs() override;
    void activated() override;

    // A line of the log: stamped with the day and time, cut after 200 characters (the rest a line of
    // its own), at most about 3000 lines kept. Waiting events are handled after each line.
    void ProcesaZinojums(const QString& teksts, bool aizstatPedejo = false);
    bool Aiznemts() const { return m_aiznemts; }
    QString registraCels() const;
    // A shop address a secret may travel to: https, or plain http to this computer only.
    static bool DrosaAdrese(const QString& adrese);
    // Writes the settings row before a job runs and when the window goes; a window with more to
    // gather first, or a refusal to show, does so around rakstitIestatijumus.
    virtual void SaglabatIestatijumus();

    // The clock of the run marks and log stamps, and the event pump each log line calls (tests).
    std::function<QDateTime()> pulkstenis;
    std::function<void()> suknis;

    QTabWidget* pgLappuses = nullptr;
    QWidget* tabSutisana = nullptr;
    QListWidget* lstProcess = nullptr;
    QLabel *StatusBar1 = nullptr, *StatusBar2 = nullptr;
    QPushButton* btClose = nullptr;
    QComboBox* cmbNodalaIn = nullptr;

protected:
    // The entry's steps: the check (a negative code ends it quietly: the check showed its message),
    // the preparation, the busy test, the start line, the work, the run mark, the status text and the
    // last line. The busy flag is cleared on every way out; an error escaping the work is logged and
    // reported, marks nothing and gives false.
    bool Ieeja(const SavienotajaIeeja& ieeja, const std::function<int()>& parbaude,
               const std::function<void()>& sagatavot, const std::function<void()>& darbs);
    // One of the entry's texts (`dala`: "Sakums", "Statuss", …) in the session's language.
    QString ieejasTeksts(const SavienotajaIeeja& ieeja, const char* dala, const char* teksts) const;
    // Called by a work that could not begin (no connection to the shop): the entry then ends with
    // true, writing neither its run mark nor its last lines.
    void BeigtBezZimes() { m_bezZimes = true; }
    // Called by a work that failed in part or whole (a refused address, data the shop did not take):
    // the line is logged, and the entry then ends with false, writing no run mark and showing the
    // last such line in the status bar instead of its success text, so nothing reads as sent that
    // was not.
    void Neizdevas(const QString& zina);
    // Called by a receipt that read the peer's whole answer but could not take in all it held (orders
    // it could not read or write): the run mark is written, as the answer was read, and the entry ends
    // with true, the line in the status bar and as the last process line in place of its success text.
    void IzdevasDaleji(const QString& zina) { m_daleji = zina; }
    // The progress of the entry's work while it runs (a work checks it between its units, so a stop
    // leaves each written whole); outside a work, one that shows nothing and never stops.
    ui::IProgress& gaita();
    // One failing parameter check: its message looked up and shown, its code returned.
    static int Neiztur(int kods, const char* logs, const char* atslega, const char* teksts);

    // A schedule group with its time-of-day and minutes fields, kept under the given registry values.
    QWidget* grafiks(QWidget* vecaks, const char* vards, const QString& virsraksts, const QString& nekad,
                     const QString& diena, const char* laikaLauks, const char* minusuLauks,
                     const char* rezims, const char* minutes, const char* laiks);
    // The orders' schedule every shop window keeps under the same values.
    QWidget* pasutijumuGrafiks();
    ui::RadioGroup* grafikaGrupa(const char* vards) const;
    // The schedule values: read each on its own (one missing leaves its control), written all.
    void lasitGrafikus(reg::RegKey& r);
    void rakstitGrafikus(reg::RegKey& r);
    // Reads one registry value when it is there and can be read.
    static void lasitVertibu(reg::RegKey& r, const char* vards,
                             const std::function<void(const QString&)>& likt);

    // The department list (not 3D storage places, by name) with its label in a row of a settings
    // grid, and its chosen key; 0 when none.
    void nodaluRinda(QGridLayout* g, const QString& uzraksts, int rinda, int kolonna = 0);
    // The row of the window's entry buttons with the close button at its end: each button saves the
    // settings, then runs its entry. A button whose entry writes is grey whenever one of the rights the
    // rights table names for it (RakstitajuKomandas, by the window's form name and the button's) is
    // refused to the user, from the window's start and on each activation; its work asks the same
    // rights in its data code before it sends anything.
    struct IeejasPoga {
        QPushButton** poga;
        const char* vards;
        QString teksts;
        std::function<void()> ieeja;
    };
    QHBoxLayout* ieejuPogas(std::initializer_list<IeejasPoga> pogas);
    // A field of a settings grid with its label before it, masked when it holds a secret.
    QLineEdit* iestatijumuLauks(QGridLayout* g, const char* vards, const QString& uzraksts, int rinda,
                                int kolonna = 0, bool slepts = false);
    int nodala() const;
    void iestatitNodalu(int isn);

    // One column of the window's settings row in N_ISI2 and the field that shows it: no field stands
    // for the department list; a column of the secrets' list (SlepenasKolonnas) is kept under the
    // installation's key.
    struct IestatijumuKolonna {
        const char* kolonna;
        QLineEdit* lauks;
    };
    // Reads the settings row into the fields of `kolonnas`, which the window's saves then write.
    void lasitIestatijumus(std::vector<IestatijumuKolonna> kolonnas);
    // Writes the settings row in one save when a field differs from what was read or last written: a
    // row left as it was is not written again, nor its passwords protected anew. The window's own right
    // is asked first; on a refusal, the user's rights' or the database's, the fields stay as they are
    // for the job to go on with, and the reason is given back.
    QString rakstitIestatijumus();

    // The window's values in its registry key: the schedules; a window keeping more reads and
    // writes them after the frame's.
    virtual void lasitRegistru();
    virtual void rakstitRegistru();
    // The end of a window's construction: Enter moves on through its fields, the first page shows,
    // the settings row and the registry values are read, the window is translated and its font set.
    void pabeigtIzveidi(std::vector<IestatijumuKolonna> kolonnas);
    // Called by the window's destructor: its registry values and settings row kept; a store that
    // refuses at the end of the program keeps its older values.
    void saglabatAizverot() noexcept;

    QDateTime tagad() const;
    SesijasVide m_vide;

private:
    QComboBox* nodaluSaraksts(QWidget* vecaks);
    struct Grafiks {
        ui::RadioGroup* grupa;
        QLineEdit *laiks, *minutes;
        const char *rezims, *minutesV, *laiksV;
    };
    std::vector<Grafiks> m_grafiki;
    std::vector<QPushButton*> m_pogas;
    void pogamTiesibas();
    // The settings' fields take input only from a user whose rights let the row be written, so nothing
    // is typed that the save would refuse; a closed secret stays closed.
    void iestatijumuTiesibas();
    RakstitajaVeids m_iestatijumuVeids;
    QStringList iestatijumuVertibas() const;
    std::vector<IestatijumuKolonna> m_iestatijumi;
    QStringList m_nolasitas;   // the settings row as read or last written
    QSet<QString> m_aizvertas; // the secrets' columns the installation's key could not read
    QString m_klase, m_atslega;
    bool m_aiznemts = false;
    bool m_bezZimes = false;
    QString m_neizdevas, m_daleji;
    ui::IProgress* m_gaita = nullptr;
};
