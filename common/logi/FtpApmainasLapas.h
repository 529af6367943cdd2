#pragma once
#include <QString>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;
namespace ui {
class RadioGroup;
}

// The two pages of an FTP exchange window: "Datu apmaiņa" with the FTP account in its first four rows
// and the window's jobs below, "Statuss" with the process list, and the close button under them.
class FtpApmainasLapas {
public:
    // `piemers` is the place field's example; `platums` the grid columns a field spans.
    FtpApmainasLapas(QWidget* logs, const QString& piemers, int platums);

    // A field of the page with its label named after it.
    QLineEdit* lauks(int rinda, const char* vards, const char* etikete);
    // A job's button with its "Auto datu apmaiņa" box beside it.
    QPushButton* darbs(int rinda, const char* vards, const char* teksts, QCheckBox*& automatiski, const char* autoVards);
    // The automatic exchange: never or every so many minutes (20 to begin with).
    void automatiskaApmaina(int rinda, ui::RadioGroup*& izvele, QLineEdit*& minutes);
    // The process list and the close button (it closes the window), made once the page's own widgets
    // are, so the keys move through those first.
    void pabeigt();

    QTabWidget* lappuses = nullptr;
    QWidget *apmaina = nullptr, *statuss = nullptr;
    QGridLayout* g = nullptr;
    QListWidget* process = nullptr;
    QPushButton* aizvert = nullptr;
    QLineEdit *vieta = nullptr, *lietotajs = nullptr, *parole = nullptr;
    QCheckBox* ftps = nullptr;

private:
    int m_platums;
    QVBoxLayout* m_v = nullptr;
};
