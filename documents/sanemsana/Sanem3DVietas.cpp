/*
 * Splits waybill lines over 3D places by filling in a description of the O_PRECE table and handing
 * it to ramis::Sadalit3D. The checks come first (rights, locked waybill, empty selection), then
 * the header is read, and only then does the save scope open around the split. The callbacks set
 * here supply each part's share of the extra costs and the log row for each line.
 */
#include "documents/sanemsana/Sanem3DVietas.h"
#include "common/aprekini/Process3D.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "documents/ramis/Vietas3D.h"
#include "documents/sanemsana/PieskIzmaksas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include <QDate>
#include <QStringList>

// Asks the Firebird system tables, so a column added to the table later is copied without a change
// here. Computed columns are left out because they cannot be written. The comparison with izNemot
// is case-sensitive, so names must be given as the database stores them, in capitals for unquoted
// names.
QStringList GlabatasKolonnas(db::Connection& c, const QString& tabula, const QStringList& izNemot) {
    QStringList kol;
    db::Query q(
        c, QStringLiteral("SELECT TRIM(R.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                          "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = :T AND "
                          "F.RDB$COMPUTED_BLR IS NULL ORDER BY R.RDB$FIELD_POSITION"));
    q.setParam(u"T", tabula);
    for (q.open(); !q.eof(); q.next()) {
        const QString k = q.field(0).asString();
        if (!izNemot.contains(k)) kol << k;
    }
    return kol;
}

Sadalisana3DRezultats SadalitPa3DVietam(TMainFormDati& sesija, db::Connection& c, int pavadzime,
                                        const std::vector<qint64>& rindas) {
    // the places change the waybill's lines
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Labot);
    Sadalisana3DRezultats rez;
    rez.kluda = PieskIzmAizliegums(sesija, c, pavadzime);
    if (rez.kluda.nr) return rez;
    if (rindas.empty()) {
        rez.kluda = {4,
                     QStringLiteral("o_parpav"),
                     QStringLiteral("ZovadeSadal2"),
                     QStringLiteral("Nav iezīmētas zovade, kurām piešķirt 3 D vietu !!!"),
                     {}};
        return rez;
    }
    db::Query g(c, QStringLiteral("SELECT NR_PAVADZ, DAT_SANEM, ISNODALA FROM O_PAVADZ WHERE ISN = :H"));
    g.setParam(u"H", pavadzime);
    g.open();
    const QString numurs = g.field(0).asString();
    const QDate sanem = g.field(1).asDate();
    const int nodala = g.field(2).asInt();
    g.close();

    ramis::Sadalisana3D s;
    s.t = Sanem3DTabula;
    s.nodala = nodala;
    // each part sets its own key, quantity, place, share of the costs and certificate
    s.kopet =
        GlabatasKolonnas(c, QStringLiteral("O_PRECE"),
                         {QStringLiteral("ISN"), QStringLiteral("DAUDZUMS"), QStringLiteral("IS3DVIETA"),
                          QStringLiteral("ISSERTIF"), QStringLiteral("CITASIZM_TAJA_SK")});
    s.sertifikatsVismaz1 = true;
    s.lasit = {QStringLiteral("COALESCE(CITASIZM_TAJA_SK, 0)")};
    s.papilduKolonnas = {QStringLiteral("CITASIZM_TAJA_SK")};
    // Returns one value list per part, in the order of papilduKolonnas; lauki.at(0) is the single
    // expression in lasit, so the three must change together. With costs of 9.00 on a quantity of
    // 10 split into 6 and 4, the first part gets 9 * 6 / 10 = 5.40 and the last the remaining
    // 3.60.
    s.papildu = [](TProcess3D&, const ramis::Rinda3D& r) {
        const double citas = r.lauki.at(0).toDouble();
        double atlikusasCitas = citas;
        std::vector<QList<db::Value>> dalas;
        for (size_t i = 0; i < r.dalas.size(); ++i) {
            // the last part takes what is left, so the parts add up to the line's costs
            const double dala =
                i + 1 == r.dalas.size() ? atlikusasCitas : citas * r.dalas[i].daudzums / r.daudzums;
            atlikusasCitas -= dala;
            dalas.push_back({db::Value(dala)});
        }
        return dalas;
    };
    // Captures the session and the header values by reference, which holds because the split runs
    // before this function returns. The row logged is the line being split, under its own key.
    s.pirms = [&](const ramis::Rinda3D& r) {
        InsertOperacijaIB(sesija, QStringLiteral("L"), numurs, QStringLiteral("O_PRECE"), sanem, int(r.isn),
                          QStringLiteral("3D PIEŠĶIR"), {}, r.prece);
    };

    // One scope covers all the lines: an exception on the way skips the commit. A part with place
    // 0 or 1 only sets nepilniga and is committed with the rest.
    db::SaveScope save(c);
    for (const ramis::Rinda3D& r :
         ramis::Sadalit3D(c, sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, s, pavadzime, rindas)) {
        ++rez.sadalitas;
        for (const ramis::Dala3D& d : r.dalas)
            if (d.vieta < 2) rez.nepilniga = true;
    }
    save.commit();
    return rez;
}

int SanemRindasBez3DVietas(db::Connection& c, int pavadzime) {
    return ramis::RindasBez3DVietas(c, Sanem3DTabula, pavadzime);
}
