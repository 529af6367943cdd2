/*
 * Sets one column of N_KLPREC for all goods whose ISPRGRUPA is a given group, and turns the web
 * display groups from stored text into a tick list and back. The changing functions share one
 * order: ask for the goods edit right, read the source item where there is one, update inside a
 * SaveScope, commit, and then write the log row. The log row thus follows a committed update and
 * is not part of its unit.
 */
#include "Klasifikatori/preces/PrecuGrupasPVN.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"

#include "common/atlase/IzvelesSaraksti.h"
#include "common/data/Operacijas.h"
#include "common/data/Tiesibas.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

std::optional<double> PVNLikme(const QString& teksts) {
    return core::parseNumber(teksts.trimmed());
}

namespace {

// One goods column set for every goods item whose own group is `grupa`, as one unit; `kolonna` is
// one of the callers' fixed names. Returns the goods changed.
int grupasPrecemIestatit(db::Connection& c, const char* kolonna, int grupa, const db::Value& v) {
    db::SaveScope save(c);
    // A column name cannot be a bound parameter, so it goes into the SQL text itself; the value
    // and the group are bound.
    db::Query q(
        c, QStringLiteral("UPDATE N_KLPREC SET %1 = :V WHERE ISPRGRUPA = :G").arg(QLatin1String(kolonna)));
    q.setParam(u"V", v);
    q.setParam(u"G", grupa);
    q.exec();
    // Counts the rows the WHERE matched, including goods that already held the same value.
    const int n = int(q.rowsAffected());
    save.commit();
    return n;
}

} // namespace

int MainitGrupasPVN(TMainFormDati& sesija, db::Connection& c, int grupa, double likme,
                    const QString& likmesTeksts) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    const int n = grupasPrecemIestatit(c, "NODOKLIS", grupa, likme);
    // the log row only for a change that was kept
    InsertOperacija(sesija, QStringLiteral("PVN"), QString(), QStringLiteral("N_KLPREC"), grupa,
                    QStringLiteral("PVN maiņa uz ") + likmesTeksts + QStringLiteral(" preču grupas ISN=") +
                        QString::number(grupa));
    return n;
}

// The flag is read from `prece` and written to `grupa`; nothing here requires the item to belong
// to that group.
int PieskirtGrupaiReversoPVN(TMainFormDati& sesija, db::Connection& c, int grupa, int prece,
                             const QString& nosaukums) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    const db::Value v =
        db::scalarValue(c, QStringLiteral("SELECT PVN_REVERSS FROM N_KLPREC WHERE ISN = :P"), {{"P", prece}});
    const int n = grupasPrecemIestatit(c, "PVN_REVERSS", grupa, v);
    InsertOperacija(sesija, QStringLiteral("L"), nosaukums, QStringLiteral("N_KLPREC"), grupa,
                    QStringLiteral("Maina PVN_REVERSS=") + v.toString());
    return n;
}

std::vector<VelGrupa> VelGrupuSaraksts(db::Connection& c, const QString& velGrupas) {
    std::vector<VelGrupa> r;
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_PRGRUP ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next()) {
        const int isn = q.field(0).asInt();
        // With "|17|" as the set text, group 17 is ticked and group 1 is not. A key in the text
        // without a row in N_PRGRUP gets no item, so it is absent from a text rebuilt from this
        // list.
        r.push_back({isn, q.field(1).asString(), AizliegtoGrupuSarakstsSatur(velGrupas, isn)});
    }
    return r;
}

// Each ticked group is added to the text built so far, so a list without ticks gives an empty
// text.
QString VelGrupuTeksts(const std::vector<VelGrupa>& grupas) {
    QString t;
    for (const VelGrupa& g : grupas)
        if (g.atzimeta) t = AizliegtoGrupuSaraksts(t, g.isn, true);
    return t;
}

int KopetVelGrupasGrupai(TMainFormDati& sesija, db::Connection& c, int prece, const QString& velGrupas) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    db::Query p(c, QStringLiteral("SELECT ISPRGRUPA, GNOS, ARTIKULS FROM N_KLPREC WHERE ISN = :P"));
    p.setParam(u"P", prece);
    p.open();
    // An unknown item ends here, with no update and no log row.
    if (p.eof()) return 0;
    const int grupa = p.field(0).asInt();
    const QString nosaukums = p.field(1).asString(), artikuls = p.field(2).asString();
    int n = 0;
    {
        db::SaveScope save(c);
        db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPAVEL = :V WHERE ISPRGRUPA = :G"));
        // The new text replaces the stored one whole; the two are not merged.
        q.setParam(u"V", velGrupas);
        q.setParam(u"G", grupa);
        q.exec();
        n = int(q.rowsAffected());
        save.commit();
    }
    InsertOperacija(sesija, QStringLiteral("L"), nosaukums, QStringLiteral("N_KLPREC"), core::today(), prece,
                    QStringLiteral("Kopē ISPRGRUPAVEL no ") + artikuls, {}, prece);
    return n;
}
