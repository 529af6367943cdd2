#pragma once
#include "common/output/DrukasFormasLogs.h"

// What the receiving print forms share: the waybill key, the title band with the supplier lines,
// the title text and a run that reads all lines of the one waybill.
class TPrIenakSaime : public TDrukasFormasLogs {
public:
    // `virsraksts`: the title's prefix ("IENĀKOŠĀ PAVADZĪME Nr. "); empty: the form has no title label.
    TPrIenakSaime(QWidget* owner, const QString& name, const QString& caption, const QString& sql,
                  const QString& virsraksts);

    int PavadzIsn = 0;
    rep::Element* QRLabelTitle = nullptr;

    void QuickRep1BeforePrint() override;

protected:
    // The form's own part of the run, after the lines are read.
    virtual void sagatavot() {}
    db::Value galva(const QString& field) const;
    // The footer of the short forms: page, print date and the firm's name.
    void kajeneArFirmu(double platums);
    // A footer with the print date only.
    void kajeneDatums();

private:
    QString m_sql, m_virsraksts;
};

// The title band of the receiving forms: the title label and the supplier lines.
rep::Band* PrIenakGalva(rep::Report& r, double platums, rep::Element** virsraksts);
// "<prefix><number without blanks>-<dd.MM.yyyy>".
QString PrIenakVirsraksts(const QString& prefikss, const db::Value& nr, const db::Value& datums);
// The shared transaction the forms read in.
db::Transaction* PrIenakTran();
// The date of a date column; invalid when it is empty.
QDate PrIenakDatums(const db::Value& v);
// One value of the first row of a settings table (N_ISI, N_ISI2); empty without a row.
QString PrIenakIestatijums(const char* tabula, const char* lauks);

// Short waybill in sale prices with VAT; "X" marks goods in a repricing act of the day.
class TPrIenakShort : public TPrIenakSaime {
public:
    explicit TPrIenakShort(QWidget* owner);
    void ReportSQLCalcFields(db::DataSet& ds);
};

// Short waybill in purchase prices without VAT; `arAtlikumiem` adds the current stock.
class TPrIenakShortIepCena : public TPrIenakSaime {
public:
    explicit TPrIenakShortIepCena(QWidget* owner);

protected:
    TPrIenakShortIepCena(QWidget* owner, const QString& name, bool arAtlikumiem);
};

class TPrIenakShortIepCenaTekAtlik : public TPrIenakShortIepCena {
public:
    explicit TPrIenakShortIepCenaTekAtlik(QWidget* owner);
};

// The strict-accounting waybill: number and series, both parties with bank details, VAT by rate
// mixes, the sum in words and the signatures.
class TPrIenakStingraPZ : public TPrIenakSaime {
public:
    explicit TPrIenakStingraPZ(QWidget* owner);
    double Pvn12 = 0, Pvn5 = 0;
    // The VAT label beside "Kopā ar PVN".
    QString PvnUzraksts() const;

protected:
    void sagatavot() override;

private:
    rep::Element *m_pvn12[2] = {}, *m_pvn5[2] = {};
};

// The English invoice in additional price 2.
class TPrIenakRubex : public TPrIenakSaime {
public:
    explicit TPrIenakRubex(QWidget* owner);

protected:
    void sagatavot() override;
};

// The material values receipt order of a waybill; numbered by the internal number when it has one.
class TPrMatVertibibuOrderis : public TPrIenakSaime {
public:
    explicit TPrMatVertibibuOrderis(QWidget* owner);
    // INTERPAVNR, or NR_PAVADZ when it is empty.
    QString DokumentaNr() const;

protected:
    void sagatavot() override;

private:
    rep::Element* m_virsraksts = nullptr;
};

TPrIenakShort* GetPrIenakShort(QWidget* owner);
TPrMatVertibibuOrderis* GetPrMatVertibibuOrderis(QWidget* owner);
extern TPrMatVertibibuOrderis* PrMatVertibibuOrderis;
TPrIenakShortIepCena* GetPrIenakShortIepCena(QWidget* owner);
TPrIenakShortIepCenaTekAtlik* GetPrIenakShortIepCenaTekAtlik(QWidget* owner);
TPrIenakStingraPZ* GetPrIenakStingraPZ(QWidget* owner);
TPrIenakRubex* GetPrIenakRubex(QWidget* owner);
extern TPrIenakShort* PrIenakShort;
extern TPrIenakShortIepCena* PrIenakShortIepCena;
extern TPrIenakShortIepCenaTekAtlik* PrIenakShortIepCenaTekAtlik;
extern TPrIenakStingraPZ* PrIenakStingraPZ;
extern TPrIenakRubex* PrIenakRubex;
