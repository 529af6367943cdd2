#pragma once
#include "documents/izrakstisana/druka/SutitajaForma.h"

// The English customer invoices with a seller block: the seller (the firm, or the waybill's sender
// client), the buyer with its bank, the forwarder; the currency code ShPavVal ("EUR" for none).
class TPardevejaRekins : public TSutitajaForma {
public:
    TPardevejaRekins(db::Connection& db, const QString& name, const QString& caption);

    void QuickRep1BeforePrint() override;

protected:
    // The page header: the firm's logo, the page number, `virsraksts` with the number, the date and,
    // `arPasutijumu`, the order number.
    void Galva(const char* virsraksts, bool arPasutijumu);
    // The captions of the parties' rows: seller, its code, legal and second address, then the buyer's.
    struct PusuParaksti {
        const char* pardevejs;
        const char* kods;
        const char* adrese;
        const char* adrese2;
        const char* pircejs;
        const char* pircejaAdrese;
        const char* piegade;
    };
    // Nine rows from `y`, 5 mm each: the seller's four (its bank and account the firm's `banka` and
    // `konts` settings without a sender client), the buyer's four and "Forwarder :". Returns the next y.
    double Puses(rep::Band* t, double y, const PusuParaksti& p, const char* banka, const char* konts);
    // A caption and a label filled from the current line or by the run.
    rep::Element* Rinda(rep::Band* t, const char* paraksts, const char* nos, double x, double y, double w,
                        const char* lauks = nullptr);
    // "<series>-<number>", the dash also without a series.
    rep::Element* Numurs(rep::Band* b, const char* nos, double x, double y, double w);
    // "Name, surname : <the user's full name>", the underscored caption for a user without one.
    rep::Element* Izsniedzejs(rep::Band* b, const char* nos, double x, double y, double w);
    // The signature block from `y`: the issuing side (its caption `izsniedza`, the user's name, the date
    // with `datumaTeksts`, the delivery date) and the accepting side (`pienema`).
    void Paraksti(rep::Band* b, double y, const char* izsniedza, const char* pienema,
                  const char* datumaTeksts);
    // The discount of a column: its printed "Sum without VAT" total (element `kopa`) less its net
    // (`neto`) plus its other costs (`citas`), shown by `formats` from 0.01 on.
    rep::Element* Atlaide(rep::Band* b, const char* nos, double x, double y, double w, const char* kopa,
                          const char* neto, const char* citas, const char* formats);
};

// The delivery address: the waybill's free address, else the client's second, else its legal one.
QString RekinaPiegadesAdrese(const QString& brivaAdrese, const QString& adrese2, const QString& adrese);
// The discount |total - net + other costs| by `formats`; empty below 0.01.
QString RekinaAtlaide(double kopa, double neto, double citas, QStringView formats);
