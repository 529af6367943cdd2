#pragma once
#include "documents/izrakstisana/druka/IzrPavKopsavilkums.h"

// The waybill whose first column is the goods' second article, closed by a table of the quantities
// per second article. The rate comes from the currency table only. A print locks the waybill (for
// every user); every close of its preview hands the waybill to the client's exchange.
class TPrIzrPav2ArtSum : public TIzrPavKopsavilkums {
public:
    explicit TPrIzrPav2ArtSum(db::Connection& db);

protected:
    QString RinduSql() const override;
    QString Kartiba() const override;
    void FormasDala() override;
};

// The summary lines: a rule, the heading, a row per second article with its summed quantity, a
// rule; nothing when the first article's quantity sums to 0.
QString OtroArtikuluKopsavilkums(db::Connection& c, int pavadzime);
