#pragma once
#include "common/data/SesijasVide.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include "service/riki/ApkalpesProcentiDati.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace ui {
class Grid;
}

// "Apkalpes / Uzturēšanas aģentu procenti": per client, the monthly fees it is charged, the
// commissions its first and second agent earn on them at the rates of the system settings, and what
// it was invoiced for the fee goods in the last month and in its licence period. The rates are
// edited here; the clients are filtered by agent and by client group.
class TApkalpesProcenti : public ui::Form {
public:
    TApkalpesProcenti(QWidget* owner, const SesijasVide& s);
    ~TApkalpesProcenti() override;

    db::DataSet qSaraksts;
    ui::Grid* grdKlienti = nullptr;
    QDateEdit* dtDatNo = nullptr;
    QComboBox* cmbAgents = nullptr;
    QCheckBox* chkVisi = nullptr;
    QListWidget* chkKlientuGrupas = nullptr;
    // the first agent's rates, then the second's: service, maintenance, point of sale, other
    QLineEdit* Likmes[8] = {};
    QLineEdit *shProcenti1 = nullptr, *shProcenti2 = nullptr, *shProcentiKopa = nullptr,
              *shApkUzturMenesi = nullptr;
    QPushButton *btSaveProc = nullptr, *btClose = nullptr;
    // The keys of the ticked client groups joined by commas.
    QString GrupuFiltrs;

    void IestatitSesiju(const SesijasVide& s) { m_s = s; }
    // Rebuilds the list and its totals.
    void ParrekinatSarakstu();
    // False when a rate was not a number (a message said which) or the database refused; nothing is
    // stored then.
    bool btSaveProcClick();
    void cmbAgentsCloseUp();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void RaditLikmes();
    void AizpilditAgentus();
    ApkalpesAtlase Atlase() const;
    SesijasVide m_s;
    AgentuProcenti m_procenti;
    ApkalpesPreces m_preces;
    ApkalpesRekini m_rekini;
    ApkalpesAtlase m_atlase;
};

extern TApkalpesProcenti* ApkalpesProcenti;
TApkalpesProcenti* GetApkalpesProcenti(QWidget* owner, const SesijasVide& s);
