#pragma once
#include "documents/sanemsana/PavadzDati.h"
#include "platform/db/Connection.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class TMainFormDati;

// The extra costs of a waybill that go into the goods' cost price, in the base currency.
struct PieskIzmaksas {
    double trans2 = 0, muitas = 0, dabasRes = 0, bank = 0, akciz = 0, citas2 = 0, citas3 = 0, citas4 = 0;
    QString trans2Val, citas2Val, citas3Val, citas4Val;
    QDate citas4Datums;
    QString citas4Numurs;
    // The eight costs summed.
    double kopsumma() const;
};
PieskIzmaksas LasitPieskIzmaksas(db::Connection& c, int pavadzime);

// Why the costs of a waybill may not be spread now: the waybill is locked or its receiving date is
// (nr 0: they may).
PavadzKluda PieskIzmAizliegums(TMainFormDati& sesija, db::Connection& c, int pavadzime);

// A cost typed in its currency shown back: amount ÷ the day's rate; empty for a zero amount, no
// currency, or a rate of 0 or 1.
QString IzmaksaValutaTeksts(TMainFormDati& sesija, double summa, const QString& valuta, const QDate& datums);
// The cost in the base currency from an amount typed in its currency: rate × amount; nullopt when
// the text is empty or not a number, there is no currency, or the rate is 0 or 1 (the cost stays).
std::optional<double> IzmaksaNoValutas(TMainFormDati& sesija, const QString& teksts, const QString& valuta,
                                       const QDate& datums);
// Transport as a percentage of the waybill's stored total with VAT; nullopt for a text that is not a number.
std::optional<double> TransportsNoProcentiem(db::Connection& c, int pavadzime, const QString& procenti);

// The names of other costs 1 to 3, shared by all users; empty: the standard name.
QStringList CitoIzmaksuNosaukumi(db::Connection& c);
// Stores the three names when at least one is given, and commits.
void SaglabatCitoIzmaksuNosaukumus(db::Connection& c, const Lietotajs& l, const QStringList& nosaukumi);

// Stores the costs on the header and spreads their change against the stored costs over the given
// lines, in proportion to each line's purchase sum with VAT and discount: the line's price and its
// CITASIZM_TAJA_SK grow by its share (and CENA_PAP3 with `papildCena`). The discounted shares are whole
// cents that add up to the change exactly; a line of quantity 0 takes no share. One unit; a refusal
// (locked waybill or date) writes nothing.
PavadzKluda SaglabatUnSadalitIzmaksas(TMainFormDati& sesija, db::Connection& c, int pavadzime,
                                      const PieskIzmaksas& izm, const QList<int>& rindas, bool papildCena);

// Sets the purchase prices of the given lines so that their purchase sum is the typed sum, in
// proportion to their sale sums, with a log row per line, as one unit. The three refusals (no lines,
// no sum, no sale prices) and a locked waybill write nothing; `fokuss` names the sum edit when it is empty.
PavadzKluda IepCenasNoSummas(TMainFormDati& sesija, db::Connection& c, int pavadzime,
                             const QList<int>& rindas, const QString& summa);
