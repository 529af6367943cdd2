/*
 * Carries remembered act lines into another act, either as new lines or by moving the old ones.
 * ParcenotNoAtminas reads the remembered lines into memory and passes them one by one to
 * InsertInParcenosana, which does its own checks and save; ParvietotAtminu changes the owner act
 * of all of them in a single save.
 */
#include "documents/parcenosana/ParcenosanaAtmina.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "documents/parcenosana/ParcenosanaDati.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

int ParcenotNoAtminas(db::Connection& c, const Lietotajs& lietotajs, const FirmasIestatijumi& f, int akts,
                      const std::vector<qint64>& atmina, QString* kluda) {
    // An empty key list would leave IN () in the SQL, which is not valid.
    if (atmina.empty()) return 0;
    struct Rinda {
        int prece;
        double daudzums, cenaUz;
    };
    std::vector<Rinda> rindas;
    {
        // the keys are the register's own whole numbers
        db::Query q(c, QStringLiteral(
                           "SELECT ISPRECE, DAUDZUMS, CENA_UZ FROM O_PARCPR WHERE ISN IN (%1) ORDER BY ISN")
                           .arg(db::keyListSql(atmina)));
        for (q.open(); !q.eof(); q.next())
            rindas.push_back({q.field(0).asInt(), q.field(1).asDouble(), q.field(2).asDouble()});
    }
    const ParcenGalva g = LasitGalvu(c, akts);
    const int cenasNr = NodalasJaunoRinduCenasNr(c, g.ISNODALA);
    int skaits = 0;
    for (const Rinda& l : rindas) {
        ParcenRinda r;
        r.ISPRECE = l.prece;
        r.KADA_CENA = cenasNr;
        r.NODOKLIS = GetNotUseFloat(c, QStringLiteral("N_KLPREC"), l.prece, QStringLiteral("NODOKLIS"));
        // The old price is looked up anew for the target act's department and date; goods,
        // quantity and new price come from the remembered line.
        r.CENA_NO = SpekaEsosaCena(c, f, l.prece, g.ISNODALA, cenasNr, g.DATUMS);
        r.DAUDZUMS = l.daudzums;
        r.CENA_UZ = l.cenaUz;
        // Lines written before a refused one stay, as each has its own save.
        if (InsertInParcenosana(c, lietotajs, f, r, akts, true, {}, kluda) != 1) break;
        ++skaits;
    }
    return skaits;
}

int ParvietotAtminu(db::Connection& c, const Lietotajs& l, int akts, const std::vector<qint64>& atmina) {
    PrasitTiesibas(l, RakstitajaVeids::Parcenosana, Darbiba::Labot);
    if (atmina.empty()) return 0;
    db::SaveScope save(c);
    db::Query q(
        c, QStringLiteral("UPDATE O_PARCPR SET ISPARCPV = :A WHERE ISN IN (%1)").arg(db::keyListSql(atmina)));
    q.setParam(u"A", akts);
    q.exec();
    const int skaits = q.rowsAffected();
    db::Query s(c,
                QStringLiteral("UPDATE O_PARCPV SET AKCIJA_SAKUMS = 10 WHERE ISN = :A AND PZ_VEIDS = 1 AND "
                               "(AKCIJA_SAKUMS IS NULL OR AKCIJA_SAKUMS = 0)"));
    // An act whose AKCIJA_SAKUMS already holds another value keeps it.
    s.setParam(u"A", akts);
    s.exec();
    save.commit();
    return skaits;
}
