#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QPushButton;

namespace korvela {

// The values the main program hands over: each argument loses its first character (the minus
// sign) and then one pair of surrounding double quotes; a missing one is empty.
struct Argumenti {
    QString qr2;    // the layout file; empty: design a new layout
    QString pdf;    // the PDF to write; empty: preview
    QString dati;   // the data file
    QString rezims; // "3" or "4"; kept, never used
    QString valoda; // the session's language ("LV", "EN", "RU"); empty from an older main program
};
Argumenti LasitArgumentus(const QStringList& argumenti); // without the program's own name

// The designer program's run over its arguments: its texts and Qt's own buttons in the session's
// language (korvela::Valoda), the job once the event loop runs, the end when it is done. The form is never
// shown (a bare corner window would stand on the screen all the while); it only owns the job's windows.
int Palaist(const QStringList& argumenti);

} // namespace korvela

// The designer program's main form: barely visible in the screen's top right corner when shown, it
// does its one job when first shown (new layout in the editor, a PDF without a window, or the maximised
// preview) and then ends the program.
class TKorvelaMain : public QWidget {
public:
    explicit TKorvelaMain(const QStringList& argumenti, QWidget* parent = nullptr);

    const korvela::Argumenti& argumenti() const { return m_arg; }
    // The job, run once after the form is first shown; tests may call it directly.
    void Darbs();
    bool beidzies() const { return m_beidzies; }
    // How the program ends once the job is done; quits the application by default.
    void setBeigas(std::function<void()> beigas) { m_beigas = std::move(beigas); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void beigt();
    korvela::Argumenti m_arg;
    bool m_sakts = false;
    bool m_beidzies = false;
    std::function<void()> m_beigas;
    QPushButton* m_poga = nullptr;
};
