#pragma once
#include "documents/izrakstisana/druka/IepakosanasForma.h"
#include "platform/report/Columns.h"

// The English invoices in the waybill's currency with the lines grouped by customs code: a group header
// per code and a footer with the group's sums, which start again for the next code.
class TMuitasKodaRekins : public TIepakosanasForma {
public:
    TMuitasKodaRekins(db::Connection& db, const QString& name);

protected:
    QString RindasSql() const override;
    QString RindasKartiba() const override {
        return QStringLiteral(" ORDER BY N_KLPREC.MUITASKODS, N_KLPREC.ARTIKULS, O_PRCOUT.ISN");
    }
    // The free-comment memo from the waybill's free comment.
    void FormasDala() override;

    // The lines' columns: code, description, `tresa`, quantity, unit price, total price; lines above and
    // below the captions.
    rep::Table RekinaKolonnas(const QString& tresasParaksts, const QString& tresasLauks,
                              Qt::Alignment tresasVieta);
    // Title's right side: "INVOICE Nr.", date and contract number, from `x`.
    void RekinaNumurs(rep::Band* t, double x);
    // The memo of the free comment.
    rep::Element* m_komentarsFree = nullptr;
    // The group of a customs code, with its header and footer.
    rep::Group* m_grupa = nullptr;
    // At `y` of the summary: the caption, "Currency :" with the waybill's currency, and the sum of all
    // line amounts plus the other costs, undivided by the rate ("#0.00").
    void KopaArCitam(rep::Band* s, double y, const char* nosaukums, const QString& paraksts);
};

// The invoice with customs codes and the goods' volume per unit, delivery address and payment terms.
class TPrTrelbon : public TMuitasKodaRekins {
public:
    explicit TPrTrelbon(db::Connection& db);
};
