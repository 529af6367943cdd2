/*
 * Turns the overcharges of one receiving waybill into a return waybill for its supplier.
 * AtgriesanaNoStarpibam makes its refusals first (rights, receiving date, currency, an earlier
 * return), and each leaves through anAtteikt with nothing written. It then asks the caller,
 * gathers the overcharged lines in memory as AnRinda, and opens the save scope only when there is
 * at least one. The header is inserted before the lines because they and its log row carry its new
 * ISN.
 */
#include "documents/sanemsana/AtgrNoStarpibam.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "platform/core/Clock.h"
#include "platform/core/Rounding.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <vector>

namespace {

// Leaves atgpav and rindas at 0 and puts 1 first in kluda; the result for no differences puts 2
// there, so a caller can tell the two apart. The text goes through fromUtf8 because it holds
// Latvian letters, which fromLatin1 would garble.
AtgrStarpibuRezultats anAtteikt(const char* forma, const char* atslega, const char* teksts) {
    AtgrStarpibuRezultats r;
    r.kluda = {1, QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts), {}};
    return r;
}

// One overcharged line, held between reading and writing. push_back fills it by position, so the
// order of the fields must match the list there; swapping the two ints would still compile.
struct AnRinda {
    int prece = 0, sertif = 0;
    QString valuta;
    double starpiba = 0, nodoklis = 0, kurss = 0;
};

} // namespace

AtgrStarpibuRezultats AtgriesanaNoStarpibam(TMainFormDati& sesija, db::Connection& c, int pavadzime,
                                            const std::function<bool()>& jautat) {
    if (!VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Atgriezsana, Darbiba::Jauns))
        return anAtteikt("o_pavadz", "IzveidotAtgrTiesibas",
                         "Jums nav tiesību veidot atgriešanas pavadzīmes !!!");
    db::Query g(c, QStringLiteral("SELECT ISNODALA, ISAGENTS, ISKLIENT, NR_PAVADZ, DAT_SANEM, NELEGALIZ "
                                  "FROM O_PAVADZ WHERE ISN = :H"));
    g.setParam(u"H", pavadzime);
    g.open();
    if (g.eof()) return anAtteikt("", "", "Pavadzīme nav atrasta !!!");
    // Copied out before g closes, because the later checks and the inserts still need these
    // values.
    const int nodala = g.field(u"ISNODALA").asInt(), agents = g.field(u"ISAGENTS").asInt(),
              klients = g.field(u"ISKLIENT").asInt();
    const QString nr = g.field(u"NR_PAVADZ").asString();
    const QDate sanem = g.field(u"DAT_SANEM").asDate();
    const QString nelegaliz = g.field(u"NELEGALIZ").asString();
    g.close();
    if (!IrTiesibas(sesija, QStringLiteral("16"), 2))
        return anAtteikt("o_pavadz", "IzveidotAtgrTiesibas",
                         "Jums nav tiesību veidot atgriešanas pavadzīmes !!!");
    // DienaNavBloketa answers true for an open day, hence the negation. The day tested is the
    // receiving date, not today's date, which the return itself gets.
    if (!DienaNavBloketa(sesija, sanem))
        return anAtteikt("Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    // Prices in two currencies cannot be subtracted, so one differing line refuses the whole
    // waybill. NULL and '' count as the same currency, but 'EUR' against an empty one is a
    // mismatch.
    const int nesakrit = db::scalar<int>(
        c,
        QStringLiteral(
            "SELECT COUNT(*) FROM O_PRECE P JOIN N_KLPREC K ON K.ISN = P.ISPRECE WHERE P.ISPAVADZ = :H "
            "AND COALESCE(P.VALUTA, '') <> COALESCE(K.NEWIEPCENVAL, '')"),
        {{"H", pavadzime}}, 0);
    if (nesakrit > 0)
        return anAtteikt(
            "o_pavadz", "IzveidotAtgr1",
            "Nesakrīt pavadzīmes valūta ar preču saraksta iepirkuma cenas valūta !!!\nSalīdzināšanu "
            "veikt nevar.");
    // a return of the same differences would claim them twice
    const int jauIr = db::scalar<int>(c,
                                      QStringLiteral("SELECT COUNT(*) FROM O_ATGPAV WHERE FROM_WHAT = 1 AND "
                                                     "ISKLIENT = :K AND NR_PAVADZ = :NR"),
                                      {{"K", klients}, {"NR", nr}}, 0);
    if (jauIr > 0)
        return anAtteikt("o_pavadz", "IzveidotAtgr4",
                         "Atgriešana no cenu starpībām šai pavadzīmei jau ir izveidota !!!");
    // Without a jautat the work goes on unasked. A No gives back the default result, with atgpav 0
    // and no message.
    if (jautat && !jautat()) return {};

    std::vector<AnRinda> rindas;
    {
        // The agreed price is converted with the line's own rate before it is subtracted. CENA
        // 10.00 without discount, NEWIEPCENA 8.00 and VAL_KURSS 1.2 give 10.00 - 9.60 = 0.40, so
        // the line is kept; a line charged below the agreed price gives a negative value and is
        // passed over.
        db::Query q(
            c, QStringLiteral("SELECT P.ISPRECE, P.ISSERTIF, P.VALUTA, P.NODOKLIS, P.VAL_KURSS, "
                              "P.CENA * (1 + COALESCE(P.ATLAIDE, 0) / 100) - COALESCE(K.NEWIEPCENA, 0) * "
                              "COALESCE(P.VAL_KURSS, 0) AS STARPIBA FROM O_PRECE P JOIN N_KLPREC K ON "
                              "K.ISN = P.ISPRECE WHERE P.ISPAVADZ = :H ORDER BY P.ISN"));
        q.setParam(u"H", pavadzime);
        for (q.open(); !q.eof(); q.next()) {
            const double d = q.field(u"STARPIBA").asDouble();
            // a difference of one cent or less is no overcharge
            if (core::moneyCents(d) <= 1) continue;
            rindas.push_back({q.field(u"ISPRECE").asInt(), q.field(u"ISSERTIF").asInt(),
                              q.field(u"VALUTA").asString(), d, q.field(u"NODOKLIS").asDouble(),
                              q.field(u"VAL_KURSS").asDouble()});
        }
    }
    AtgrStarpibuRezultats rez;
    // Known only after the question, so a user who answered Yes can still end here; no header has
    // been inserted yet.
    if (rindas.empty()) {
        rez.kluda = {2,
                     QStringLiteral("o_pavadz"),
                     QStringLiteral("IzveidotAtgr2"),
                     QStringLiteral("Cenu starpības nav konstatētas !!!"),
                     {}};
        return rez;
    }
    const QDate sodien = core::today();
    db::SaveScope save(c);
    // FROM_WHAT = 1 with this ISKLIENT and NR_PAVADZ is what the check for an earlier return
    // counts, so the two must change together.
    rez.atgpav = int(db::insertReturning(
        c,
        QStringLiteral(
            "INSERT INTO O_ATGPAV (ISNODALA, ISAGENTS, ISKLIENT, NR_PAVADZ, DATUMS, NELEGALIZ, FROM_WHAT) "
            "VALUES (:N, :A, :K, :NR, :D, :L, 1) RETURNING ISN"),
        {{"N", nodala}, {"A", agents}, {"K", klients}, {"NR", nr}, {"D", sodien}, {"L", nelegaliz}}));
    InsertOperacijaIB(sesija, QStringLiteral("J"), nr, QStringLiteral("O_ATGPAV"), sodien, rez.atgpav,
                      QString());
    for (const AnRinda& r : rindas) {
        // CENA takes the difference, not the price paid, and DAUDZUMS stays 0. A certificate of 0
        // is written as 1, while 7 stays 7.
        db::insertReturning(
            c,
            QStringLiteral("INSERT INTO O_ATGPRC (ISPRECE, ISSERTIF, CENA, DAUDZUMS, NODOKLIS, "
                           "PIECENOJ, IEP_CENA, ISATGPAV, VALUTA, VAL_KURSS) VALUES (:P, :S, :C, 0, "
                           ":NOD, 0, 0, :H, :V, :K) RETURNING ISN"),
            {{"P", r.prece},
             {"S", r.sertif == 0 ? 1 : r.sertif},
             {"C", r.starpiba},
             {"NOD", r.nodoklis},
             {"H", rez.atgpav},
             {"V", r.valuta},
             {"K", r.kurss}});
        InsertOperacijaIB(sesija, QStringLiteral("J"), nr, QStringLiteral("O_ATGPRC"), sodien, 0, QString(),
                          {}, r.prece);
        ++rez.rindas;
    }
    save.commit();
    return rez;
}
