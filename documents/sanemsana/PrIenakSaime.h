#pragma once
#include "common/output/DrukasForma.h"

// What the receiving print forms share: the waybill key, the title band with the supplier lines,
// the title text and a run that reads all lines of the one waybill. The opener sets PavadzIsn (or the
// run value "PavadzIsn") and previews QuickRep1.
class TPrIenakSaime : public TDrukasForma {
public:
    // `virsraksts`: the title's prefix ("IENĀKOŠĀ PAVADZĪME Nr. "); empty: the form has no title label.
    TPrIenakSaime(db::Connection& db, const QString& name, const QString& caption, const QString& sql,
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
// The date of a date column; invalid when it is empty.
QDate PrIenakDatums(const db::Value& v);
// One value of the first row of a settings table (N_ISI, N_ISI2); empty without a row.
QString PrIenakIestatijums(db::Connection& c, const char* tabula, const char* lauks);

// Short waybill in sale prices with VAT; "X" marks goods in a repricing act of the day.
class TPrIenakShort : public TPrIenakSaime {
public:
    explicit TPrIenakShort(db::Connection& db);
    void ReportSQLCalcFields(db::DataSet& ds);
};

// Short waybill in purchase prices without VAT; `arAtlikumiem` adds the current stock. A user who may
// not see purchase prices (NERADITIEPCENU, or the run value of that name) gets a rule in their place.
class TPrIenakShortIepCena : public TPrIenakSaime {
public:
    explicit TPrIenakShortIepCena(db::Connection& db);
    bool NERADITIEPCENU = false;

protected:
    TPrIenakShortIepCena(db::Connection& db, const QString& name, bool arAtlikumiem);
    void sagatavot() override;
};

class TPrIenakShortIepCenaTekAtlik : public TPrIenakShortIepCena {
public:
    explicit TPrIenakShortIepCenaTekAtlik(db::Connection& db);
};

// The strict-accounting waybill: number and series, both parties with bank details, VAT by rate
// mixes, the sum in words and the signatures.
class TPrIenakStingraPZ : public TPrIenakSaime {
public:
    explicit TPrIenakStingraPZ(db::Connection& db);
    double Pvn12 = 0, Pvn5 = 0;
    // The VAT label beside "Kopā ar PVN".
    QString PvnUzraksts() const;

protected:
    void sagatavot() override;

private:
    rep::Element *m_pvn12[2] = {}, *m_pvn5[2] = {};
    double m_defPvn = 0;
};

// The English invoice in additional price 2.
class TPrIenakRubex : public TPrIenakSaime {
public:
    explicit TPrIenakRubex(db::Connection& db);

protected:
    void sagatavot() override;
};

// The material values receipt order of a waybill; numbered by the internal number when it has one.
class TPrMatVertibibuOrderis : public TPrIenakSaime {
public:
    explicit TPrMatVertibibuOrderis(db::Connection& db);
    // INTERPAVNR, or NR_PAVADZ when it is empty.
    QString DokumentaNr() const;

protected:
    void sagatavot() override;

private:
    rep::Element* m_virsraksts = nullptr;
};
