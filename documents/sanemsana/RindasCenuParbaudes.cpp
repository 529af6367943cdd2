/*
 * Checks a goods line against the limits of its product group: a cap on the stock value held in a
 * department and a minimum markup by department and supplier. Both limits are packed into text
 * columns that two small parsers read. RindasGrupasKontrole tests the stock first, then the
 * markup, and returns the first failure or an empty PavadzKluda. The last function separately
 * looks up the price of the latest receipt.
 */
#include "documents/sanemsana/RindasCenuParbaudes.h"
#include "common/data/Valodas.h"
#include "common/stock/Cenas.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "sesija/Cenas.h"

// Entries are "department,limit" joined by "|", and the first match decides. The comma belongs to
// the key, so department 1 does not match "12,300". A limit that is zero, negative or no number
// means no limit.
std::optional<double> GrupasLimits(const QString& saraksts, int nodala) {
    const QString atslega = QString::number(nodala) + QLatin1Char(',');
    for (const QString& ieraksts : saraksts.split(QLatin1Char('|'))) {
        if (!ieraksts.trimmed().startsWith(atslega)) continue;
        const double limits = core::parseNumber(ieraksts.trimmed().mid(atslega.size())).value_or(0);
        if (limits <= 0) return std::nullopt;
        return limits;
    }
    return std::nullopt;
}

std::optional<double> MinimalaisUzcenojums(const QString& saraksts, int nodala, int klients) {
    // Tries the line's own supplier, then the entries under 0 and 1. With "|2,0,15|2,7,25|" and
    // department 2, supplier 7 gets 25 and supplier 9 falls back to 15. The leading bar is part of
    // the key, which keeps department 2 from matching inside 12.
    for (const int k : {klients, 0, 1}) {
        const QString atslega = QStringLiteral("|%1,%2,").arg(nodala).arg(k);
        const qsizetype p = saraksts.indexOf(atslega);
        if (p < 0) continue;
        const qsizetype sakums = p + atslega.size();
        const qsizetype beigas = saraksts.indexOf(QLatin1Char('|'), sakums);
        // An entry that is found but holds no number counts as 0, which still rules out a negative
        // markup.
        return core::parseNumber(saraksts.mid(sakums, beigas < 0 ? -1 : beigas - sakums).trimmed())
            .value_or(0);
    }
    return std::nullopt;
}

PavadzKluda RindasGrupasKontrole(TMainFormDati& sesija, db::Connection& c, const RindasCenuDati& d) {
    db::Query g(c, QStringLiteral("SELECT G.MAX_ATLIKUMS, G.MIN_UZCEN, K.ISPRGRUPA FROM N_KLPREC K "
                                  "JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA WHERE K.ISN = :ISN"));
    g.setParam(u"ISN", d.prece);
    g.open();
    // Goods without a matching group have no limits and pass.
    if (g.eof()) return {};
    const std::optional<double> limits = GrupasLimits(g.field(u"MAX_ATLIKUMS").asString(), d.nodala);
    const std::optional<double> minimums =
        MinimalaisUzcenojums(g.field(u"MIN_UZCEN").asString(), d.nodala, d.klients);
    const int grupa = g.field(u"ISPRGRUPA").asInt();
    g.close();
    if (limits) {
        // the stock already held, in last purchase prices; the line being saved is not part of it
        db::Query q(c,
                    QStringLiteral("SELECT T.ISPRECE, SUM(T.ATLIKUMS) FROM O_TEKATLIK T JOIN N_KLPREC K ON "
                                   "K.ISN = T.ISPRECE WHERE K.ISPRGRUPA = :GRUPA AND T.ISNODALA = :NODALA "
                                   "GROUP BY T.ISPRECE"));
        q.setParam(u"GRUPA", grupa);
        q.setParam(u"NODALA", d.nodala);
        double vertiba = 0;
        for (q.open(); !q.eof(); q.next()) {
            const double atlikums = q.field(1).asDouble();
            if (atlikums != 0)
                vertiba +=
                    atlikums * PedejaIepirkumaCena(sesija, q.field(0).asInt(), d.nodala,
                                                   QStringLiteral("CENA"), QStringLiteral("CENA"), d.sanem);
        }
        // Only a value above the limit refuses the line: 10 pieces at 3.00 and 5 at 4.00 make 50,
        // which a limit of 50 still allows.
        if (vertiba > *limits)
            return {
                8,
                "o_pavadz",
                "BtSavePRClick1",
                "Preču grupai tekošais atlikums jau pārsniedz pieļaujamo limitu !!!\nPreci saņemt nedrīkst.",
                {}};
    }
    if (minimums && d.pardCena > 0) {
        // Cost after discount and with VAT: price 10, discount -10 and VAT 21 give 10.89. A sale
        // price of 12.00 is then a markup of about 10.19, too low for a minimum of 15.
        const double izmaksas = d.cena * (1 + d.atlaide / 100) * (1 + d.nodoklis / 100);
        if (izmaksas != 0) {
            const double uzcenojums = d.pardCena / izmaksas * 100 - 100;
            // SanemPreceAkcija is asked only when the markup falls short; a true answer lets the
            // line through.
            if (uzcenojums < *minimums && !SanemPreceAkcija(c, d.prece, d.nodala, d.sanem))
                return {9, QString(), QString(),
                        TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("BtSavePRClick2"),
                                      QStringLiteral("Zovade uzcenojumam jābūt vismaz")) +
                            QLatin1Char(' ') + core::formatFloat(u"0.00", *minimums, QLatin1Char('.')),
                        QStringLiteral("CENA")};
        }
    }
    return {};
}

double IepriekslejaIepirkumaCena(db::Connection& c, int prece) {
    db::Query q(
        c, QStringLiteral("SELECT FIRST 1 P.CENA, P.VAL_KURSS FROM O_PRECE P JOIN O_PAVADZ H ON H.ISN = "
                          "P.ISPAVADZ WHERE P.ISPRECE = :ISPRECE ORDER BY H.DAT_SANEM DESC, P.ISN DESC"));
    q.setParam(u"ISPRECE", prece);
    q.open();
    // Goods never received give 0, which a caller cannot tell from a stored price of 0.
    if (q.eof()) return 0;
    const double kurss = q.field(1).asDouble();
    // A rate of zero or below counts as 1, leaving the price unconverted.
    return q.field(0).asDouble() * (kurss > 0 ? kurss : 1);
}
