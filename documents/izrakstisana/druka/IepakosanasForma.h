#pragma once
#include "documents/izrakstisana/druka/IzrDrukasForma.h"

// The packing lists, acts and plain English invoices: the caller sets only PavadzISN. Every run
// reads the firm's details and the lines anew; without lines nothing prints. These forms lock
// nothing and hand nothing over.
class TIepakosanasForma : public TIzrDrukasForma {
public:
    enum class Lapa { A4, Gara }; // Gara: 210 x 305 mm

    TIepakosanasForma(db::Connection& db, const QString& name, const QString& caption, Lapa lapa = Lapa::A4);

    void QuickRep1BeforePrint() override;

protected:
    // The lines query over the waybill, its lines, goods and client (inner joins) and `savienojumi`,
    // with :ISN.
    static QString LapasSql(const QString& kolonnas, const QString& grupa = {},
                            const QString& savienojumi = {});
    // A line's unit price with its markup or discount and its VAT.
    static QString CenaArPvn() {
        return QStringLiteral(
            "O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100)*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100)");
    }
    // The first columns of a row per line: date, number, goods name (`prece`), waybill key, quantity.
    static QString RindasSakums(const char* prece = "N_KLPREC.GNOS") {
        return QStringLiteral("O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, ") + QLatin1String(prece) +
               QStringLiteral(" PRECE, O_PRCOUT.ISPAVOUT, O_PRCOUT.DAUDZUMS, ");
    }
    // The unit price CENA and the line amount SUMMA in the waybill's currency.
    static QString ValutasCenaUnSumma() {
        return ValutasCena() + QStringLiteral(" CENA, ") + ValutasCena() +
               QStringLiteral("*O_PRCOUT.DAUDZUMS SUMMA, ");
    }
    // The same in the waybill's currency (a rate of 0 counts as none).
    static QString ValutasCena() { return CenaArPvn() + QStringLiteral("/") + QLatin1String(KursaDalitajs); }
    // The lines query of the form.
    virtual QString RindasSql() const = 0;
    // The order of the lines; entry order unless the form groups.
    virtual QString RindasKartiba() const { return QStringLiteral(" ORDER BY O_PRCOUT.ISN"); }
    // The form's own part of the run, after the lines are open.
    virtual void FormasDala() {}
    // A label that prints a column of the firm's settings row as stored.
    rep::Element* FirmasTeksts(rep::Band* b, const char* nosaukums, const char* kolonna, double x, double y,
                               double w, double h = 4.5);
};
