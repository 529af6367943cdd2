#pragma once
#include "documents/izrakstisana/druka/IzrDrukasForma.h"
#include "platform/report/Columns.h"

#include <vector>

// The fixed-layout sales waybill the summary forms share: page header with title and number, the
// sender's and receiver's eight requisites, payment, carrier, agent and balance lines, a table of
// the form's own columns, the totals with the discount, one VAT line and the amount in words, the
// signatures and a memo under them. A form gives its columns and lines query and fills its parts in
// FormasDala.
class TIzrPavKopsavilkums : public TIzrDrukasForma {
public:
    TIzrPavKopsavilkums(db::Connection& db, const QString& name, const std::vector<rep::Column>& kolonnas);

    bool KartotPecGrupas = false;
    QString RindasKartiba; // "<column> ASCENDING|DESCENDING" of the register's lines grid

    // Run values.
    double RinduSumma = 0; // the printed goods sum without VAT, read back from its text

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;

protected:
    // The lines query of a run, without its order clause, and the order clause.
    virtual QString RinduSql() const = 0;
    virtual QString Kartiba() const = 0;
    // The goods-name cell of a line.
    virtual QString PrecesNosaukums(db::DataSet& ds) const;
    // The form's own texts, after the shared ones of the run.
    virtual void FormasDala() {}
    // The VAT caption beside the waybill's VAT total.
    virtual QString PvnParaksts(double pvnKopa) const;
    // The sender's name, legal and trade address, registration and VAT number, bank, bank code and
    // account: another client's requisites, the department's for bank choice 2, else the firm's.
    virtual QStringList Sutitajs();
    // The form's own part of the totals, when they print.
    virtual void PecKopsummam() {}

    bool ArValutu = true;          // amounts divided by the rate, the words in the waybill's currency
    bool AtlaideArCitamIzm = true; // the discount counts the waybill's other costs back in
    // The carrier line: the vehicle's name, registration and plate, or (false) its name only.
    void Parvadatajs(bool pilns, bool redzams, const QString& paraksts);

private:
    void veidotJoslas();
    void kopsummas();
    rep::Sum* m_sumBez = nullptr;
};
