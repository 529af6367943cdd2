/*
 * Recalculates the prices on one waybill's O_PRECE lines in one of five ways. The editing right
 * and the lock are checked first, then the waybill number and receiving date are read for the log
 * and the rate lookup. The two currency modes load the lines into memory and handle them one by
 * one, each changed line with its own log row. The three copying modes run a single UPDATE over
 * the whole waybill with one log row. Updates and log rows share one save scope, committed at the
 * end.
 */
#include "documents/sanemsana/IepCenuParrekini.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/stock/Cenas.h"
#include "documents/sanemsana/PieskIzmaksas.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Cenas.h"
#include "sesija/Operacijas.h"
#include <QDate>
#include <vector>

namespace {

struct IcpRinda {
    int isn = 0, prece = 0;
    QString valuta;
    double kurss = 0, cena = 0;
};

// The lines are copied out before anything is changed, so the callers' loops update O_PRECE
// without a read of it still open.
std::vector<IcpRinda> icpRindas(db::Connection& c, int pavadzime) {
    std::vector<IcpRinda> v;
    db::Query q(c, QStringLiteral("SELECT ISN, ISPRECE, VALUTA, VAL_KURSS, CENA FROM O_PRECE "
                                  "WHERE ISPAVADZ = :H ORDER BY ISN"));
    q.setParam(u"H", pavadzime);
    for (q.open(); !q.eof(); q.next())
        v.push_back({q.field(u"ISN").asInt(), q.field(u"ISPRECE").asInt(),
                     q.field(u"VALUTA").asString().trimmed(), q.field(u"VAL_KURSS").asDouble(),
                     q.field(u"CENA").asDouble()});
    return v;
}

// Rate and price are written together; a mode that keeps the rate passes the stored one back in.
void icpAtjaunot(db::Connection& c, int rinda, double kurss, double cena) {
    db::Query u(c, QStringLiteral("UPDATE O_PRECE SET VAL_KURSS = :K, CENA = :C WHERE ISN = :I"));
    u.setParam(u"K", kurss);
    u.setParam(u"C", cena);
    u.setParam(u"I", rinda);
    u.exec();
}

// Lines in the local currency have nothing to recompute.
bool icpArzemju(const IcpRinda& r) {
    // A blank currency counts as local. The text was trimmed on reading, so a padded "EUR" matches
    // too.
    return !r.valuta.isEmpty() && r.valuta != QLatin1String("EUR");
}

} // namespace

PavadzKluda ParrekinatIepCenas(TMainFormDati& sesija, db::Connection& c, int pavadzime, IepCenuParrekins k) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Labot);
    // A refusal returns before the save scope is opened, so neither a price nor a log row is
    // written.
    const PavadzKluda aizliegums = PieskIzmAizliegums(sesija, c, pavadzime);
    if (aizliegums.nr != 0) return aizliegums;
    db::Query g(c, QStringLiteral("SELECT NR_PAVADZ, DAT_SANEM FROM O_PAVADZ WHERE ISN = :H"));
    g.setParam(u"H", pavadzime);
    g.open();
    const QString nr = g.field(u"NR_PAVADZ").asString();
    const QDate sanem = g.field(u"DAT_SANEM").asDate();
    g.close();
    const QString tabula = QStringLiteral("O_PRECE");

    db::SaveScope save(c);
    switch (k) {
    case IepCenuParrekins::MainaKursu:
        for (const IcpRinda& r : icpRindas(c, pavadzime)) {
            if (!icpArzemju(r)) continue;
            InsertOperacijaIB(sesija, QStringLiteral("D"), nr, tabula, sanem, 0,
                              QStringLiteral("Valūtas kursa auto maiņa"), {}, r.isn);
            // A stored rate of 0 is taken as 1 to keep the division below defined.
            const double vecais = r.kurss == 0 ? 1 : r.kurss;
            const double jaunais = ValutasKurss(sesija, r.valuta, sanem);
            // Dividing by the old rate gives the price in the foreign currency, which the new rate
            // converts again: price 22 at 1.10 becomes 24 at 1.20. The rate is looked up for the
            // receiving date.
            icpAtjaunot(c, r.isn, jaunais, jaunais * (r.cena / vecais));
        }
        break;
    case IepCenuParrekins::NemainaKursu:
        for (const IcpRinda& r : icpRindas(c, pavadzime)) {
            if (!icpArzemju(r)) continue;
            const double tagad = ValutasKurss(sesija, r.valuta, sanem);
            // The new rate serves only as the divisor: price 24 with stored rate 1.10 and
            // looked-up rate 1.20 becomes 22, and 1.10 stays on the line.
            icpAtjaunot(c, r.isn, r.kurss, r.cena * r.kurss / (tagad == 0 ? 1 : tagad));
            InsertOperacijaIB(sesija, QStringLiteral("L"), sanem.toString(QStringLiteral("dd.MM.yyyy")),
                              tabula, sanem, r.prece, QStringLiteral("Val.kursa maiņa"), {}, r.isn);
        }
        break;
    case IepCenuParrekins::NoPrecem:
    case IepCenuParrekins::Pap3No2:
    // These three modes have no currency filter, so lines in EUR are rewritten as well.
    case IepCenuParrekins::Pap2No3: {
        QString piezime, sql;
        if (k == IepCenuParrekins::NoPrecem) {
            piezime = QStringLiteral("IEP.CENA=N_KLPREC.NEWIEPCENA");
            // goods without a new purchase price keep the line's price
            sql = QStringLiteral("UPDATE O_PRECE P SET CENA = COALESCE((SELECT K.NEWIEPCENA FROM N_KLPREC K "
                                 "WHERE K.ISN = P.ISPRECE), P.CENA) WHERE P.ISPAVADZ = :H");
        } else if (k == IepCenuParrekins::Pap3No2) {
            piezime = QStringLiteral("CENA_PAP3=CENA_PAP2");
            // Afterwards both columns are equal, so the opposite mode cannot bring the overwritten
            // price back.
            sql = QStringLiteral("UPDATE O_PRECE SET CENA_PAP3 = CENA_PAP2 WHERE ISPAVADZ = :H");
        } else {
            piezime = QStringLiteral("CENA_PAP2=CENA_PAP3");
            sql = QStringLiteral("UPDATE O_PRECE SET CENA_PAP2 = CENA_PAP3 WHERE ISPAVADZ = :H");
        }
        InsertOperacijaIB(sesija, QStringLiteral("L"), nr, tabula, sanem, 0, piezime, {}, pavadzime);
        db::Query u(c, sql);
        u.setParam(u"H", pavadzime);
        u.exec();
        break;
    }
    }
    save.commit();
    return {};
}
