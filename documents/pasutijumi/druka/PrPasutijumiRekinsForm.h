#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "platform/report/Columns.h"

// The order printed as an invoice, an order or an internal receipt, with the sender's requisites from
// the firm or the order's department, the VAT split by rate, the prepayments, the payment terms and
// the closing text. Printing it on paper locks the order.
class TPrPasutijumiRekins : public TPasutDrukasForma {
public:
    explicit TPrPasutijumiRekins(db::Connection& db);

    int DrukasVeids = 2; // 1 order, 2 invoice, 3 internal receipt
    int RekvizitiNo = 1; // 2 the department, 3 the firm's name with the department's requisites
    bool CenaArAtlaidi = false;
    bool ApstiprinatieDaudzumi = false;
    bool Elektroniski = false;
    bool BezIzsniedzeja = false;
    QString RinduKartiba;

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;

protected:
    // The same layout with the packages column after the unit.
    TPrPasutijumiRekins(db::Connection& db, const QString& name, const QString& caption, bool iepakojumi);
    // The firm as the sender, with its second and third bank bands.
    void sutitajsNoFirmas();
    // The issuer line of an invoice: with the user's name unless BezIzsniedzeja.
    void izsniedzejaRinda();
    // The payment-terms band from the order's terms text against `kopsumma`.
    void apmaksasNosacijumi(double kopsumma);
    // The VAT captions and amounts.
    void pvnRakstit(const PvnSadalijums& p);
    QString m_cenasMaska = QStringLiteral("#0.000");

private:
    void veidotJoslas();
    void rekviziti(int nodalaUz);
    void summas();
    bool m_iepakojumi = false;
    QString m_numurs;
};
