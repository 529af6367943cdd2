#pragma once
#include "documents/izrakstisana/druka/PardevejaRekins.h"

// The English customer invoice in the waybill's currency at the currency table's rate for the
// waybill's date, with the goods' Intrastat codes, the payment prompt and the sales manager. It
// writes no report-run row.
class TPrInvAngliskiGalvetra : public TPardevejaRekins {
public:
    explicit TPrInvAngliskiGalvetra(db::Connection& db);

protected:
    QString RindasSql() const override;
    void FormasDala() override;
};

// "Already payd" when the paid sum covers the total; else "Prompt : <term> in bank" for a term
// after 1900; else empty.
QString GalvetraTermins(double samaksats, double kopsumma, const QDate& termins);
