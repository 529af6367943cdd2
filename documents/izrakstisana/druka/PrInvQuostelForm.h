#pragma once
#include "documents/izrakstisana/druka/PardevejaRekins.h"

// The English customer invoice with every total in EUR and in the waybill's currency and the total in
// English and Latvian words. RekinaVeids 1: the goods' third article, whole quantities; 2 ("with
// comment"): the main article and the waybill's comment; 3: as 2 with three-decimal quantities.
class TPrInvQuostel : public TPardevejaRekins {
public:
    explicit TPrInvQuostel(db::Connection& db);

    int RekinaVeids = 1;

    void QuickRep1BeforePrint() override;

protected:
    QString RindasSql() const override;
    void FormasDala() override;
};

// The two note lines of a waybill's VAT: (VAT note, comment line) for variant `veids`, the comment
// `komentars` the line holds already and whether the waybill has VAT.
std::pair<QString, QString> QuostelPiezimes(int veids, const QString& komentars, bool arPvn);
