#pragma once
#include "common/data/SesijasVide.h"
#include "exchange/telema/TelemaApmaina.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Datu apmaiņa ar Telemaa REST": the operator's settings, a run by button or by the main window's
// timer, its progress lines (also in the log file), and the one-order export the orders window asks for.
class TTelemaRest : public ui::Form {
public:
    TTelemaRest(QWidget* owner, SesijasVide vide, net::HttpClient http = {});
    ~TTelemaRest() override;

    enum Veids { Manuali, Automatiski };
    void btProcessClick();
    // One run with the values on the window. An automatic run shows no box (its messages go to the
    // list) and does not start while another run goes on; false then.
    bool RunTelemaExchange(Veids v = Automatiski);
    // The orders window's export of one order; the status text, empty when it went through.
    QString TelemaExpOrdersProcess(int pasutijums);
    void SaglabatIestatijumus() const;
    void RakstitLogu(const QString& teksts);
    TelemaIestatijumi Iestatijumi() const;

    QString KludasTeksts;
    // The last run's line of the documents the operator did not take; empty when it took all.
    QString Nepienemti;
    QString LogFails;
    // The client of the operator's requests (tests trust their stand-in's certificate here).
    net::HttpClient Http;

    QLineEdit *edRESTHttps = nullptr, *edClientID = nullptr, *edSecretKey = nullptr;
    QLineEdit *edLaiksNo = nullptr, *edLaiksLidz = nullptr;
    QComboBox* cmbNodala = nullptr;
    QCheckBox *chkSanPZImports = nullptr, *chkPasutImports = nullptr, *chkPasutExports = nullptr,
              *chkIzrPZExports = nullptr, *chkAutoImports = nullptr, *chkSanNeapstiprin = nullptr;
    ui::RadioGroup *rgPasutijumaDatums = nullptr, *rgKlientaAtpazisana = nullptr;
    QListWidget* lstLog = nullptr;
    QPushButton *btProcess = nullptr, *btClose = nullptr;

protected:
    // Closing hides the window and keeps what was typed.
    bool closing() override;

private:
    void lasitIestatijumus();
    // "Process" only while the rights let every ticked process write.
    void atjaunotProcess();
    TelemaVide vide();
    SesijasVide m_vide;
    bool m_strada = false;
};

// The one window, created on first use (menu, timer or the orders window) and kept to the end.
extern TTelemaRest* TelemaRest;
TTelemaRest* GetTelemaRest(QWidget* owner, const SesijasVide& vide);
