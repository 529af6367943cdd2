#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "platform/report/Columns.h"

// The shared design of the invoices printed from an order that the buyer signs as an order: the firm
// as seller with up to three banks in the page header, the buyer and the agent, the lines as stored
// with their discount, the order's stored totals and the signatures of both parties. Latvian or
// English; none of them locks the order.
class TRekinsNoPasutijuma : public TPasutDrukasForma {
public:
    enum class Veids { Rekins, Ligums, Invoice };

    int ZovadeGrupa = 0; // the contract form: a goods group's lines only; 0 all

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;

protected:
    TRekinsNoPasutijuma(db::Connection& db, const QString& name, const QString& caption, Veids veids);

private:
    void veidotJoslas();
    void latviski(rep::Band* b);
    void angliski(rep::Band* b);
    Veids m_veids;
};

// The lines of the order for these invoices; an order without an agent still prints its lines.
QString RekinsNoPasutijumaSql(bool mobilais, bool serija);
