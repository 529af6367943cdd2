#pragma once
#include <QObject>

class QGridLayout;
class QLineEdit;
class TIzrakstisana;

// The header's other costs in the register: a percent of the goods, the amount without VAT and
// its VAT. They go into the header being edited; the header save stores them with the totals.
class TIzrCitasIzmaksas : public QObject {
public:
    // "Citas izm. %" with its three fields from column `kolonna` of row `rinda`.
    TIzrCitasIzmaksas(TIzrakstisana& f, QGridLayout* g, int rinda, int kolonna);

    QLineEdit *CITAS1_PROC = nullptr, *CITAS_IZM = nullptr, *CITAS_18 = nullptr;
    double CitasProcSakums = 0; // the percent when its field was entered

    // The fields from the current header; open only while it is edited or inserted.
    void Radit();
    // The VAT rate of the other costs for the header.
    double PVNLikme() const;
    void CITAS_IZMExit();
    // False when the typed value was refused.
    bool CITAS_18Exit();
    void CITAS1_PROCEnter();
    void CITAS1_PROCExit();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool labo() const;
    // The field's number (empty counts as 0) into the column; false after a message when the
    // text is no number, leaving the column as it was.
    bool rakstit(QLineEdit* e, const char* kolonna);
    void liec(const char* kolonna, double v);
    TIzrakstisana& m_f;
};
