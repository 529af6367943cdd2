#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <map>
#include <set>
#include <vector>

namespace db {
class Connection;
class Transaction;
} // namespace db

// The certificate balances at a date: every goods item, department and certificate that came into
// the department with that certificate up to the date, for certificates whose validity ends in a
// period or never.
struct SertAtlikumuPieprasijums {
    QDate DatumsLidz, SertDatumsNo, SertDatumsLidz;
    // Conditions on "ISNODALA" (receipts and counts by their department, transfers by the target),
    // "ISPRGRUPA", "ISPRECE" and "N_KLPREC.ISPAPILDGRUP1" to 3.
    db::Condition NodaluWhere, PrecuGrupuWhere, PrecuWhere;
    db::Condition Papild1GrupuWhere, Papild2GrupuWhere, Papild3GrupuWhere;
};

struct SertAtlikumuSql {
    QString teksts; // with its ORDER BY: goods, department, certificate
    db::Params parametri;
};
SertAtlikumuSql SertAtlikumuVaicajums(const SertAtlikumuPieprasijums& p);

struct SertAtlikumuRinda {
    // as read
    QString Artikuls, Prece, Sertifikats, Nodala;
    QDate DerigsLidz;
    double PardCena1 = 0;
    qint64 IsPrece = 0, IsNodala = 0, IsSertif = 0;
    // worked out; the rest stays empty where the balance is 0
    double Atlikums = 0, PardSumma = 0, IepCena = 0, IepCenaArPVN = 0;
    QString Klients, PzNr;
    bool drukat = false; // the balance is above 0.0005 either way
};

// A goods item's footer: its certificates' sum against its whole stock in the departments its rows
// name, both rounded to three decimals.
struct SertAtlikumuKajene {
    double sertSumma = 0, precesAtlikums = 0;
    bool atskiriba = false; // "!!!"
    bool drukat = false;    // not when both are 0
};

struct SertAtlikumuKopsumma {
    double sertSumma = 0, precuAtlikumi = 0, pardSumma = 0;
    bool atskiriba() const;
};

// One run over the rows in their order.
class SertAtlikumuGaita {
public:
    SertAtlikumuGaita(db::Connection& c, const SertAtlikumuPieprasijums& p, db::Transaction* tr = nullptr);
    template <class D> static SertAtlikumuRinda Nolasit(D& d);
    // The certificate's balance, the latest supplier, the prices; adds the row to its goods item.
    void Aprekinat(SertAtlikumuRinda& r);
    // Ends the goods item of the rows given since the last end.
    SertAtlikumuKajene PrecesBeigas();

    SertAtlikumuKopsumma kopa;

private:
    db::Connection& m_c;
    db::Transaction* m_tr;
    const SertAtlikumuPieprasijums& m_p;
    qint64 m_prece = 0;
    std::set<qint64> m_nodalas;
    double m_sertSumma = 0;
    // the latest supplier and document of a goods item and certificate (any department)
    std::map<std::pair<qint64, qint64>, std::pair<QString, QString>> m_piegadataji;
};

template <class D> SertAtlikumuRinda SertAtlikumuGaita::Nolasit(D& d) {
    SertAtlikumuRinda r;
    r.Artikuls = d.field(u"ARTIKULS").asString();
    r.Prece = d.field(u"PRECE").asString();
    r.Sertifikats = d.field(u"SERTIFIKATS").asString();
    r.DerigsLidz = d.field(u"DERIGSLIDZ").asDate();
    r.PardCena1 = d.field(u"PARDCENA1").asDouble();
    r.IsPrece = d.field(u"ISPRECE").asInt64();
    r.IsNodala = d.field(u"ISNODALA").asInt64();
    r.IsSertif = d.field(u"ISSERTIF").asInt64();
    r.Nodala = d.field(u"NODALA").asString();
    return r;
}

struct SertAtlikumi {
    std::vector<SertAtlikumuRinda> rindas;
    std::vector<SertAtlikumuKajene> kajenes; // one per goods item, in order
    SertAtlikumuKopsumma kopa;
};
SertAtlikumi LasitSertAtlikumus(db::Connection& c, const SertAtlikumuPieprasijums& p,
                                db::Transaction* tr = nullptr);
