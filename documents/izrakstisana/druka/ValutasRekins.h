#pragma once
#include "documents/izrakstisana/druka/RekinuSaime.h"
#include "platform/core/Error.h"

// The invoice with every amount in EUR and in the waybill's currency at the table rate of the
// waybill date: the currency price and sum columns, the currency block under the EUR totals and the
// amount in words in both. A twin gives its own head and the extra lines of its kind.
class TValutasRekins : public TRekinuSaime {
public:
    TValutasRekins(db::Connection& db, const QString& name, const QString& kolonnas,
                   const QString& daudzumaMaska);

    // Run values.
    double PVNValuta = 0, KopsummaValuta = 0;
    bool Eiro = true; // the waybill's currency is EUR (or none)

    rep::Table Tabula;

protected:
    void FormasDala() override;
    // The title band with the heading and, under it, the date in words.
    rep::Band* VirsrakstaJosla(double augstums);
    // The twin's part of the run.
    virtual void Dala() {}
    // The waybill's further costs in EUR that count in the currency totals.
    virtual double CitasIzmaksas() const { return 0; }
    // The currency total carries the VAT.
    virtual bool KopsummaArPvn() const { return true; }
    // The words lines: the main one and, for another currency, the EUR one.
    virtual QString Vardiem() const;
    virtual QString EiroVardiem() const;
    // A words line that could not be made: `galvena` for the main line.
    virtual void VarduKluda(const core::Error& e, bool galvena);

private:
    void kopsummas();
    rep::Sum* m_summaValuta = nullptr;
};
