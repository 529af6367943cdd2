#pragma once
#include "common/data/LietotajaAizsardziba.h"
#include "platform/db/Connection.h"
#include "platform/ui/Form.h"

#include <QByteArray>
#include <QString>
#include <functional>

class TMainFormDati;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
namespace ui {
class RadioGroup;
}

// "Imports no Horizon REST pieslēguma": the service's settings and the two import modes, run by the
// button or by the main window's timer.
class TApmaksHorizonRest : public ui::Form {
public:
    TApmaksHorizonRest(QWidget* owner, TMainFormDati& dati);
    ~TApmaksHorizonRest() override;

    enum { Manuali = 1, Automatiski = 2 };
    // One run of the chosen mode. An automatic run shows no box: its reports go to the process list
    // and the error log, and nothing escapes it. False when a run is already going (nothing done).
    bool ProcessImports(int veids);
    void PievienotProcesaRindu(const QString& teksts, bool aizstat = false);
    void SaglabatIestatijumus() const;

    // The department of the unallocated payments; 0 takes the register's last one from its settings.
    int Nodala = 0;
    // Opens the file of rows not imported after a manual run; tests replace it.
    std::function<void(const QString& cels)> AtvertFailu;
    // Limit of the connection and of the answer, each.
    int GaidisanasSekundes = 180;
    // Called after a run that booked something, so the register can refresh.
    std::function<void()> PecImporta;

    QTabWidget* Lapas = nullptr;
    QLineEdit *edRestAdrese = nullptr, *edUserName = nullptr, *edPasword = nullptr,
              *edAutoApmainaTime = nullptr;
    QDateEdit* dtDatumsNo = nullptr;
    ui::RadioGroup *rdAutoApmaina = nullptr, *rdApmVeids = nullptr;
    QPushButton *btImports = nullptr, *btClose = nullptr;
    QListWidget* lstProcess = nullptr;

private:
    void lasitIestatijumus();
    void zinot(int veids, const QString& teksts);
    // Adds the run's first line and sends its request; false (reported) unless the answer is 200.
    bool pieprasit(int veids, const QString& sakums, const QString& vaicajums, QByteArray& atbilde);
    void pievienotRindas(const QStringList& rindas);
    void ImportetApmaksasArKoduE(int veids);
    void ImportetApmaksatasPavadzimes(int veids);

    TMainFormDati& Sesija;
    db::Connection& m_c;
    bool m_strada = false;
};

// The one window, created on first use.
TApmaksHorizonRest* GetApmaksHorizonRest(QWidget* owner, TMainFormDati& dati);
