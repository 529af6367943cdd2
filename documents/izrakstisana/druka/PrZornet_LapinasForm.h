#pragma once
#include "documents/izrakstisana/druka/IzrDrukasForma.h"

#include <QHash>
#include <vector>

// The sheets of the marked waybills ("Lapiņas"): a framed block per waybill with its receiver, lines
// at prices with markup and VAT and the stored total, then a cutting strip. A block that would not fit
// in the rest of a page starts on the next one.
class TPrZornet_Lapinas : public TIzrDrukasForma {
public:
    explicit TPrZornet_Lapinas(db::Connection& db);

    // The waybills' keys, "1,2,3". Empty: no report.
    QString PavadzISNSaraksts;

    void QuickRep1BeforePrint() override;

private:
    QHash<qint64, int> m_rindas; // lines per waybill of the run
};

// "O_PAVOUT.ISN IN (…)" over the keys, through the shared condition (long lists split as the
// database needs).
QString PavadzimjuNosacijums(const std::vector<qint64>& atslegas);
