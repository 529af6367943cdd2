#pragma once
#include "common/data/SesijasVide.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QWidget;
class TMainFormDati;

// A window by the form name its library registers it under ("ApmaksatPZ"). A lower library opens a
// higher one's window by this name (OpenWindow in Accessors.h), never by including its headers.
using Window = QString;

// Gets or creates a window without showing it.
using LogaPieeja = std::function<QWidget*(QWidget* owner)>;

// A main-menu item (or tool button without an item) and the window it opens. An item no library
// registers stays in the menu, disabled: its window is not built yet.
struct LogaIeraksts {
    QString izvelne; // component name of the menu item
    QString logs;    // class of the window
    LogaPieeja pieeja;
    bool atjaunot = true; // set a minimised window back to normal before showing it
};

// What a scheduled job gets each time a timer of the main window runs it: the window its own windows
// open under, the timers' clock (tests run it on their own) and the stock rebuild's kind as the
// timers' settings give it.
struct DarbaVide {
    QWidget* owner = nullptr;
    std::function<QDateTime()> tagad;
    std::function<int()> tekAtlikVeids;
};
// A scheduled job's worker; false when it did not run (another job of its window was running), so
// the job stays due for the next tick.
using AutomatiskaisDarbs = std::function<bool(const DarbaVide&)>;
// The window a due-moment timer shows around its run.
using DarbaLogs = std::function<QWidget*(const DarbaVide&)>;

// The windows of every library by name. Each library fills it from its own …Logi.cpp
// (RegistretSanemsanasLogus(LoguRegistrs&)), so a new window touches only its own folder:
//
//   void RegistretApmaksuLogus(LoguRegistrs& r) {
//       r.izvelne("Apmaksa1", "TApmaksas", [](QWidget* o) -> QWidget* { return GetApmaksas(o); });
//       r.logs("KasesIenOrderis", [](QWidget* o) -> QWidget* { return GetKasesIenOrderisForm(o); });
//       r.tulkojams("TApmaksas", [](QWidget* o) -> QWidget* { return GetApmaksas(o); });
//   }
//
// A name registered again replaces the earlier opener.
class LoguRegistrs {
public:
    // A window other libraries open by name (OpenWindow, PickKey); the window sweep walks each.
    void logs(const QString& nosaukums, LogaPieeja pieeja);
    // The main-menu row `izvelne` opens the window of class `klase`.
    void izvelne(const QString& izvelne, const QString& klase, LogaPieeja pieeja, bool atjaunot = true);
    // A window whose texts the localisation editor collects, by its form name (the object name the
    // window gives itself): it counts as made while a form of that name is open.
    void tulkojams(const QString& forma, LogaPieeja pieeja);
    void tulkojams(const QString& forma, std::function<bool()> eksiste, LogaPieeja pieeja);
    template <class T> void tulkojams(const QString& forma, T*& instance, T* (*get)(QWidget* owner)) {
        T** slot = &instance;
        tulkojams(
            forma, [slot] { return *slot != nullptr; }, [get](QWidget* o) -> QWidget* { return get(o); });
    }

    // A job of the main window's timers, by the name the timers know it by
    // (TAutomatiskieProcesi::DarbuNosaukumi), registered by the library that does the work.
    void darbs(const QString& nosaukums, std::function<void(const DarbaVide&)> darbs);
    void darbsArRezultatu(const QString& nosaukums, AutomatiskaisDarbs darbs);
    // The job window of a due-moment timer, by the timer's name.
    void darbaLogs(const QString& taimeris, DarbaLogs logs);
    // In name order.
    const std::map<QString, AutomatiskaisDarbs>& darbi() const { return m_darbi; }
    const std::map<QString, DarbaLogs>& darbaLogi() const { return m_darbaLogi; }

    // The session the registered windows work on, set by the shell (or a test) before the libraries
    // register: a library hands it to the windows it makes, which never reach the global data module.
    void UzstaditSesiju(SesijasVidesAvots sesija) { m_sesija = std::move(sesija); }
    // Asks the source set now at each call (empty values while none is set), so a window made
    // before a later UzstaditSesiju follows it.
    SesijasVidesAvots Sesija() const {
        return [this] { return m_sesija ? m_sesija() : SesijasVide{}; };
    }

    // The session object (connections, the user, the firm's settings and colours) of the windows this
    // registry makes: the shell's, or a test's. A registration hands Dati() to each window it makes; a
    // window keeps it and hands it to the windows it opens itself, so none reads the global data module.
    // Gives back the source set before, for a test fixture to put back when it ends.
    std::function<TMainFormDati*()> UzstaditDatus(std::function<TMainFormDati*()> avots) {
        return std::exchange(m_dati, std::move(avots));
    }
    // The one set now; throws core::Error while none is set.
    TMainFormDati& Dati() const;
    // The same, null while none is set: for the shell's own reports, which go on before a sign-in.
    TMainFormDati* DatiJaIr() const { return m_dati ? m_dati() : nullptr; }

    // Null when no library registers the name.
    const LogaPieeja* atrast(const QString& nosaukums) const;
    // The names of logs() in the order registered.
    const std::vector<QString>& nosaukumi() const { return m_seciba; }
    // In registration order; tests stand plain windows in for a row's opener.
    std::vector<LogaIeraksts>& rindas() { return m_rindas; }
    LogaIeraksts* rinda(const QString& izvelne);

    struct Tulkojams {
        std::function<bool()> exists;
        std::function<QWidget*(QWidget* owner)> create;
    };
    // In name order.
    const std::map<QString, Tulkojams>& tulkojamie() const { return m_tulkojamie; }

private:
    std::map<QString, LogaPieeja> m_logi;
    std::vector<QString> m_seciba;
    std::vector<LogaIeraksts> m_rindas;
    std::map<QString, Tulkojams> m_tulkojamie;
    std::map<QString, AutomatiskaisDarbs> m_darbi;
    std::map<QString, DarbaLogs> m_darbaLogi;
    SesijasVidesAvots m_sesija;
    std::function<TMainFormDati*()> m_dati;
};

// The program's one registry; the application fills it once at start-up.
LoguRegistrs& ProgrammasLogi();

// A library's registration of its windows, print forms and scheduled jobs, kept by a static object of
// the library's own …Logi.cpp and run by RegistretVisasBibliotekas. Written once per library, at the
// start of a line (the build looks for it there):
//
//   ZOVADE_LOGI(documents_sanemsana, [](LoguRegistrs& r) { RegistretSanemsanasLogus(r); });
//
// No other file names the registration, so the build keeps the file in every program that links the
// library (cmake/Zovade.cmake: the library's programs are linked asking for `zovade_logi_<name>`): a
// new window, and a new library of windows, never touches the shell.
using BibliotekasRegistracija = void (*)(LoguRegistrs&);
struct BibliotekasLogi {
    BibliotekasLogi(const char* biblioteka, BibliotekasRegistracija registret);
};
#define ZOVADE_LOGI(biblioteka, registret)                                                                   \
    extern "C" void zovade_logi_##biblioteka();                                                              \
    extern "C" void zovade_logi_##biblioteka() {}                                                            \
    static const BibliotekasLogi zovadeBibliotekasLogi_##biblioteka(#biblioteka, registret)

// Runs the registration of every library linked into the program, in the order of the libraries' names
// (so the program does not depend on the order its libraries were linked in).
void RegistretVisasBibliotekas(LoguRegistrs& r);
// The names the linked libraries register under, in that order.
std::vector<QString> RegistretasBibliotekas();

// Opens a window of ProgrammasLogi() by name: the opener the application sets (SetWindowOpener).
QWidget* AtvertRegistretuLogu(Window w, QWidget* owner);
