#pragma once
#include "documents/sanemsana/PieskIzmaksas.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QLineEdit;
class QPushButton;

// "Pieskaitās izmaksas, kas jāsadala uz preču pašizmaksu": the extra costs of a waybill that go into
// the goods' cost price, spread over the marked lines on saving.
class To_pavadzSadalPieskIzm : public ui::Form {
public:
    To_pavadzSadalPieskIzm(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // The waybill's costs and the lines marked in the register.
    void Sagatavot(int pavadzime, const QList<int>& rindas);

    QLineEdit *TRANS2_IZM = nullptr, *TRANS2_VAL = nullptr, *MUITAS_IZM = nullptr, *DABAS_RES = nullptr,
              *BANK_IZM = nullptr, *AKCIZ_NOD = nullptr, *CITAS2_IZM = nullptr, *CITAS2_VAL = nullptr,
              *CITAS3_IZM = nullptr, *CITAS3_VAL = nullptr, *CITAS4_IZM = nullptr, *CITAS4_VAL = nullptr,
              *CITAS4_DATUMS = nullptr, *CITAS4_NUMURS = nullptr;
    QLineEdit *edTranspProcents = nullptr, *shTranspSumValuta = nullptr, *shCitasIzmSumma1 = nullptr,
              *shCitasIzmSumma2 = nullptr, *shCitasIzmSumma3 = nullptr;
    QLineEdit *shCitIzmTXT = nullptr, *shCitIzmTXT2 = nullptr, *shCitIzmTXT3 = nullptr, *edIepSumma = nullptr;
    QPushButton *btSave = nullptr, *btParrekIepSummu = nullptr, *btClose = nullptr;

    void edTranspProcentsExit();
    // A currency amount left: its cost in the base currency (0 transport, 1..3 other costs).
    void ValutasSummaIzieta(int kura);
    // Stores the names and the costs, spreads the change; false (with the message) when refused.
    bool btSaveClick();
    bool btParrekIepSummuClick();
    PieskIzmaksas Izmaksas() const;

private:
    int m_pavadzime = 0;
    QDate m_sanem;
    QList<int> m_rindas;
    bool kluda(const PavadzKluda& k);
};

To_pavadzSadalPieskIzm* GetSadalPieskIzm(QWidget* owner, TMainFormDati& dati);
extern To_pavadzSadalPieskIzm* o_pavadzSadalPieskIzm;
