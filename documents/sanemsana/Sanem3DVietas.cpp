#include "documents/sanemsana/Sanem3DVietas.h"
#include "common/aprekini/Process3D.h"
#include "common/data/Operacijas.h"
#include "documents/sanemsana/PieskIzmaksas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDate>
#include <QStringList>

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

Sadalisana3DRezultats SadalitPa3DVietam(db::Connection& c, int pavadzime, const std::vector<qint64>& rindas) {
    Sadalisana3DRezultats rez;
    rez.kluda = PieskIzmAizliegums(c, pavadzime);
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

    // each part sets its own key, quantity, place, share of the costs and certificate
    const QString saraksts =
        GlabatasKolonnas(c, QStringLiteral("O_PRECE"),
                         {QStringLiteral("ISN"), QStringLiteral("DAUDZUMS"), QStringLiteral("IS3DVIETA"),
                          QStringLiteral("ISSERTIF"), QStringLiteral("CITASIZM_TAJA_SK")})
            .join(QStringLiteral(", "));
    db::Query l(c, QStringLiteral("SELECT ISPRECE, DAUDZUMS, COALESCE(IS3DVIETA, 0), "
                                  "COALESCE(CITASIZM_TAJA_SK, 0), COALESCE(ISSERTIF, 0) FROM O_PRECE "
                                  "WHERE ISN = :ISN AND ISPAVADZ = :H"));
    db::Query ins(c,
                  QStringLiteral("INSERT INTO O_PRECE (%1, DAUDZUMS, IS3DVIETA, CITASIZM_TAJA_SK, ISSERTIF) "
                                 "SELECT %1, :D, :V, :CI, :S FROM O_PRECE WHERE ISN = :ISN")
                      .arg(saraksts));
    db::Query del(c, QStringLiteral("DELETE FROM O_PRECE WHERE ISN = :ISN"));

    db::SaveScope save(c);
    TProcess3D p(c);
    for (const qint64 r : rindas) {
        l.setParam(u"ISN", r);
        l.setParam(u"H", pavadzime);
        l.open();
        const bool ir = !l.eof();
        const int prece = ir ? l.field(0).asInt() : 0;
        const double daudzums = ir ? l.field(1).asDouble() : 0;
        const int vieta = ir ? l.field(2).asInt() : 0;
        const double citas = ir ? l.field(3).asDouble() : 0;
        const int sertifikats = ir ? l.field(4).asInt() : 0;
        l.close();
        // placed lines stay; a line without quantity would get no parts to replace it
        if (!ir || vieta >= 2 || daudzums <= 0) continue;
        InsertOperacijaIB(QStringLiteral("L"), numurs, QStringLiteral("O_PRECE"), sanem, int(r),
                          QStringLiteral("3D PIEŠĶIR"), {}, prece);
        p.Izvietot(nodala, prece, daudzums);
        double atlikusasCitas = citas;
        for (int i = 0; i < p.NovietosanasSkaits; ++i) {
            const TVietasDaudzums& x = p.Novietosana[size_t(i)];
            // the last part takes what is left, so the parts add up to the line's costs
            const double dala =
                i + 1 == p.NovietosanasSkaits ? atlikusasCitas : citas * x.Daudzums / daudzums;
            atlikusasCitas -= dala;
            ins.setParams({{"D", x.Daudzums},
                           {"V", x.Vieta},
                           {"CI", dala},
                           {"S", sertifikats == 0 ? 1 : sertifikats},
                           {"ISN", r}});
            ins.exec();
            if (x.Vieta < 2) rez.nepilniga = true;
        }
        del.setParam(u"ISN", r);
        del.exec();
        ++rez.sadalitas;
    }
    save.commit();
    return rez;
}

int SanemRindasBez3DVietas(db::Connection& c, int pavadzime) {
    return db::scalar<int>(
        c, QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H AND COALESCE(IS3DVIETA, 0) < 2"),
        {{"H", pavadzime}}, 0);
}
