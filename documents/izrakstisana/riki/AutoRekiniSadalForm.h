#pragma once
#include "documents/izrakstisana/riki/AutoRekiniSadal.h"
#include "platform/ui/Form.h"
#include <QDate>

class TMainFormDati;

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class TIzrakstisana;

// "Automātiskā rēķinu veidošana sadalot summu": one sum with VAT divided among the marked clients in
// proportion to their sales of a period, an invoice per client. Made on first use and kept; the
// register gives its department and agent before each opening.
class TAutoRekiniSadal : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TAutoRekiniSadal(QWidget* owner, TMainFormDati& dati);
    ~TAutoRekiniSadal() override;

    int Nodala = 1, Agents = 1;
    std::vector<SadalKandidats> Kandidati;

    QDateEdit *dtDatums = nullptr, *dtDatNo = nullptr, *dtDatLidz = nullptr;
    QLineEdit *shNemainDala = nullptr, *shArtikuls = nullptr, *edSadalSumma = nullptr;
    QComboBox* cmbPrecuSaraksts = nullptr;
    QListWidget* chkKlienti = nullptr;
    QPushButton *btInvSalFiltrs = nullptr, *NodalasReverss = nullptr, *btVeidotRekinus = nullptr,
                *btClose = nullptr;

    // Every opening: today's date, last month's period, the candidates anew. Not at every activation,
    // so a message box does not throw away the clerk's marks.
    void Sagatavot();
    void AizpilditKlientus();
    void shArtikulsExit();
    void NodalasReverssClick();
    void btVeidotRekinusClick();

private:
    int m_prece = 0;    // remembered until the goods list is filled
    QDate m_no, m_lidz; // the period the list was filled for
};

TAutoRekiniSadal* GetAutoRekiniSadal(QWidget* owner, TMainFormDati& dati);
// The register's "Automātiskie rēķini ar summas sadalīšanu".
void PieslegtAutoRekiniSadal(TIzrakstisana& f);
