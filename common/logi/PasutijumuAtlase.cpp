/*
 * Reads orders and their lines from the database and builds the mark that names an order in a
 * text.
 */
#include "common/logi/PasutijumuAtlase.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

// Fields are read by position, so a query's column order must match.
AtlasesPasutijums LasitPasutijumu(const db::Query& q) {
    AtlasesPasutijums p;
    p.isn = q.field(0).asInt();
    p.numurs = q.field(1).asString().trimmed();
    p.datums = q.field(2).asDate();
    p.summa = q.field(3).asDouble();
    p.no = q.field(4).asString();
    p.uz = q.field(5).asString();
    p.pircejs = q.field(6).asString();
    return p;
}

QString PasutijumaZime(const QString& numurs) {
    // The bars make a search match whole numbers: "|12|" is not found in "|112|".
    return QLatin1Char('|') + numurs.trimmed() + QLatin1Char('|');
}

db::Value KokmaterialuGrupa(db::Connection& c) {
    const int g = db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISKOKMATPRECGRUP1 FROM N_ISI2"), {}, 0);
    return g ? db::Value(g) : db::Value();
}

std::vector<PasutijumaRinda> PasutijumaRindas(db::Connection& c, int pasutijums, bool kokmaterialu) {
    // With a group set, IS DISTINCT FROM also keeps goods whose group is null, which <> would
    // drop. With a null group, = matches no line.
    db::Query q(
        c, QStringLiteral("SELECT L.ISPRECE, L.CENA, L.DAUDZUMS, L.NODOKLIS FROM O_PASPRC L JOIN N_KLPREC "
                          "G ON G.ISN = L.ISPRECE WHERE L.ISPASPAV = :P AND G.ISPRGRUPA %1 :GR ORDER BY "
                          "L.ISN")
               .arg(kokmaterialu ? QStringLiteral("=") : QStringLiteral("IS DISTINCT FROM")));
    q.setParam(u"P", pasutijums);
    q.setParam(u"GR", KokmaterialuGrupa(c));
    std::vector<PasutijumaRinda> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back(
            {q.field(0).asInt(), q.field(1).asDouble(), q.field(2).asDouble(), q.field(3).asDouble()});
    return r;
}
