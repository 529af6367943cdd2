#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "platform/report/Columns.h"

// The order forms with a fixed query and a fixed set of columns: one preparation for all of them, the
// title by the order kind ("PASŪTĪJUMS" or "RĒĶINS-FAKTŪRA" with the number and date), the firm's and
// the client's requisites with bank codes, and each form's own header lines, columns and totals. None
// of them locks the order.
class TPasutFiksetaForma : public TPasutDrukasForma {
public:
    enum class Veids { Auto, Zukor, Dromlin, Wombar, Norbek, Artik12, Artik17 };
    TPasutFiksetaForma(db::Connection& db, const QString& name, const QString& caption, Veids veids);

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;

protected:
    // The 1st/7th-article form: the 3rd and 4th article instead of the 7th.
    bool artikuli34() const { return m_artikuli34 && *m_artikuli34; }
    const bool* m_artikuli34 = nullptr;

private:
    void veidotJoslas();
    void veidotKopsummas(rep::Band* kb);
    const Veids m_veids;
};

// The kind count and the count per kind of a line note ("VEIDU.SK=3|SK.VEIDĀ=12" gives "3*12"): the
// kind count only when a "|" ends it, the count per kind to the end of the note; at most 20 characters.
QString PasutVeidi(const QString& piezimes);
