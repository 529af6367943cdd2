#pragma once
#include "reports/clients/PrKlSalAktsForm.h"

// "SAVSTARPĒJO NORĒĶINU SALĪDZINĀŠANAS AKTS (SAĪSINĀTĀ FORMA)": per act the receiving and sales waybills
// up to the end date still not fully paid, with what is paid and returned of them now, and the
// clients' balance at the end date as the firm's DEBETS or KREDĪTS; Latvian, in euro.
class TPrKlSalAktsShort : public TSalAktaForma {
public:
    explicit TPrKlSalAktsShort(db::Connection& db);

    // The balance at the end date of the act of that key.
    double GrupasAtlikums(const QString& grupa) const { return AktaAtlikums(grupa); }

protected:
    void PirmsVaicajuma() override;
    void Sagatavot() override;
    QString NodalasAdrese() override { return ReportSQL.field(u"TIRDZNADR").asString(); }

private:
    bool m_gatavs = false;
};
