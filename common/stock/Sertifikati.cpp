/*
 * Reads the certificate rows for a goods item, formats one as a fixed-width line and decides
 * whether it is shown.
 */
#include "common/stock/Sertifikati.h"
#include "platform/db/Query.h"

std::vector<SertifikataRinda> SertifikatuSaraksts(db::Connection& c, int prece, int nodala, int sertifikats,
                                                  bool arAtlikumu, const QDate& datums) {
    std::vector<SertifikataRinda> r;
    // The inner join drops a row whose SERT has no match in N_SERTIF.
    db::Query q(c,
                QStringLiteral("SELECT P.SERT, P.SERTIF, P.ATLIKUMS, S.DERIGSLIDZ FROM PRECVALIDSERTLIST(:P, "
                               ":N, :S, :A, :D) P JOIN N_SERTIF S ON S.ISN = P.SERT"));
    q.setParam(u"P", prece);
    q.setParam(u"N", nodala);
    q.setParam(u"S", sertifikats);
    q.setParam(u"A", arAtlikumu ? 1 : 0);
    q.setParam(u"D", datums.startOfDay());
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asString(), q.field(2).asDouble(), q.field(3).asDate()});
    return r;
}

QString SertifikataTeksts(const SertifikataRinda& r) {
    QString v = r.Nosaukums;
    // a real date: day number above 10 on the date scale
    if (r.DerigsLidz.isValid() && r.DerigsLidz > QDate(1900, 1, 9))
        v += QStringLiteral(" Derīgs līdz ") + r.DerigsLidz.toString(QStringLiteral("dd.MM.yyyy"));
    // Name and date are padded to 51 characters but never cut; the date part takes 23, so a name
    // over 28 pushes the stock out of its column.
    return QStringLiteral("%1 %2").arg(v, -51).arg(QString::asprintf("%7.2f", r.Atlikums));
}

bool RaditSertifikatu(const SertifikataRinda& r, int lineSertifikats, bool neradit0) {
    // Negative stock counts as none: with the filter on, -2 is hidden unless it is the line's own.
    return !neradit0 || r.Atlikums > 0 || r.Sertifikats == lineSertifikats;
}
