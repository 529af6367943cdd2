/*
 * Goods lookups, prices and inserts for the document writers are forwarded to the functions held
 * in one shared PrecuAvots, which must be filled before a writer asks; a function that is not set
 * ends in core::Error. Bulk reading by key does not go through it: PrecesPecIsn selects from
 * N_KLPREC itself and gathers the rows in the caller's PrecuRindas.
 */
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/stock/Cenas.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QSet>

namespace rakstitaji {

// Returned by reference, so assigning to its members connects the goods source for every later
// call in the process.
PrecuAvots& Preces() {
    static PrecuAvots avots;
    return avots;
}

namespace {
[[noreturn]] void precuAvotsNav() {
    throw core::Error(QStringLiteral("Preču meklēšana dokumentu rakstītājiem nav pieslēgta !!!"));
}
} // namespace

RindasPrece PrecePecIsn(db::Connection& c, int isn) {
    if (!Preces().pecIsn) precuAvotsNav();
    return Preces().pecIsn(c, isn);
}

// PievienotPreci reads these by position, so a change of order or a new column must be made in
// both places.
const QString PrecuRindasKolonnas =
    QStringLiteral("ISN, NODOKLIS, PVN_REVERSS, ISSERTIF1, ARTIKULS, PARDCENA1, NEWIEPCENA");

// `no` is the position of ISN, so a query may select columns of its own first: with `no` 2,
// NODOKLIS is read from 3 and NEWIEPCENA from 8. The stored NODOKLIS is kept in `nodokli`, while
// the goods row gets the rate PrecesPVNLikme makes of it.
void PievienotPreci(PrecuRindas& r, const db::Query& q, int no) {
    RindasPrece p;
    p.ISN = q.field(no).asInt();
    const double nodoklis = q.field(no + 1).asDouble();
    r.nodokli.insert(p.ISN, nodoklis);
    p.NODOKLIS = PrecesPVNLikme(nodoklis);
    p.PVN_REVERSS = int(q.field(no + 2).asDouble());
    p.ISSERTIF1 = int(q.field(no + 3).asDouble());
    p.ARTIKULS = q.field(no + 4).asString();
    p.PardCena = q.field(no + 5).asDouble();
    p.NEWIEPCENA = q.field(no + 6).asDouble();
    r.preces.insert(p.ISN, p);
}

// Adds to `r` only what it lacks: with 7 already there, the keys 0, 7, 9, 9 read just 9. Goods
// already held are not refreshed, and a key without a row stays absent, so callers must check for
// it.
void PrecesPecIsn(db::Connection& c, const std::vector<int>& atslegas, PrecuRindas& r) {
    QSet<int> lasamas;
    for (int a : atslegas)
        if (a != 0 && !r.preces.contains(a)) lasamas.insert(a);
    db::eachRowOfKeys(c, nullptr,
                      QStringLiteral("SELECT ") + PrecuRindasKolonnas +
                          QStringLiteral(" FROM N_KLPREC WHERE ISN IN (%1)"),
                      lasamas, {}, [&r](const db::Query& q) { PievienotPreci(r, q); });
}

RindasPrece PrecePecTeksta(db::Connection& c, const QString& teksts, int veids) {
    if (!Preces().pecTeksta) precuAvotsNav();
    return Preces().pecTeksta(c, teksts, veids);
}

RindasPrece PrecePecDiviemArtikuliem(db::Connection& c, const QString& artikuls, const QString& artikuls2,
                                     int veids) {
    if (!Preces().pecDiviemArtikuliem) precuAvotsNav();
    return Preces().pecDiviemArtikuliem(c, artikuls, artikuls2, veids);
}

// With a second code `tikaiArtikuls5` has no effect: the search goes by both codes with `veids` 1.
RindasPrece PrecePecArtikuliem(db::Connection& c, const QString& artikuls, const QString& artikuls2,
                               bool tikaiArtikuls5) {
    return artikuls2.isEmpty() ? PrecePecTeksta(c, artikuls, tikaiArtikuls5 ? 5 : 1)
                               : PrecePecDiviemArtikuliem(c, artikuls, artikuls2, 1);
}

// Only fills the structure; the row is not written until IevietotPreci gets it.
JaunaPrece JaunaPreceNo(const QString& artikuls, const QString& artikuls2, const QString& gnos,
                        double nodoklis, const QString& mervieniba) {
    JaunaPrece j;
    j.ARTIKULS = artikuls;
    j.ARTIKULS2 = artikuls2;
    j.GNOS = gnos;
    j.NODOKLIS = nodoklis;
    j.MERVIENIBA = mervieniba;
    return j;
}

RindasPrece IevietotPreci(db::Connection& c, const ::Lietotajs& l, const JaunaPrece& jauna) {
    if (!Preces().ievietot) precuAvotsNav();
    return Preces().ievietot(c, l, jauna);
}

double KlientaCena(db::Connection& c, const ::Lietotajs& l, int prece, int klients, int nodala,
                   const QDate& datums) {
    if (!Preces().klientaCena) precuAvotsNav();
    return Preces().klientaCena(c, l, prece, klients, nodala, datums);
}

// An empty result is passed on as it is, distinct from a price of 0.
std::optional<double> CenuSarakstaCena(db::Connection& c, const ::Lietotajs& l, int prece, int cenasNr) {
    if (!Preces().cenuSarakstaCena) precuAvotsNav();
    return Preces().cenuSarakstaCena(c, l, prece, cenasNr);
}

} // namespace rakstitaji
