/*
 * Empties and refills three tables of the target database from the program's own: ZOVADE with
 * goods, VEIKALI with shops and PARDOSANA with day totals. EksportetTop runs the stages in that
 * order, reading through one connection and writing through the other, and commits each table
 * separately, so a failure in the totals leaves the new goods and shops in place. One group filter
 * limits the goods and all the totals, but not the shops. Sales, purchases and stock counts are
 * each read into a TopRinda and written by one TopPardosana, which turns sums into unit prices.
 */
#include "exchange/top/TopEksports.h"

#include "common/data/Valodas.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QHash>
#include <QSet>

// Spreads the group path over three levels and leaves out its topmost group. Take a goods group C
// under B under A: if A has a parent too, the result is A, B, C; if A is the top, it is B, C and
// an empty name; if B is the top, only C is given. Keys below 1 mean "no parent".
TopGrupas TopGrupuNosaukumi(const QString& grupa, const QString& vecaks, qint64 vecvecaks,
                            const QString& vecvecaksNos, qint64 vecvecvecaks) {
    if (vecvecvecaks >= 1 && vecvecaks >= 1) return {vecvecaksNos, vecaks, grupa};
    if (vecvecaks >= 1) return {vecaks, grupa, QString()};
    return {grupa, QString(), QString()};
}

// Drops the first character unseen, so the list has to open with a separator: "|12|34|" becomes
// "12|34|" and gives 12. An empty first entry, as in "||34|", or text that is no int gives
// nullopt, which the export treats as an error.
std::optional<int> TopPirmaisPiegadatajs(const QString& saraksts) {
    const QString k = saraksts.mid(1).section(u'|', 0, 0);
    bool ok = false;
    const int n = k.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

namespace {

QString topEkT(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("TExpTop"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

// Ties the filter's ISPRGRUPA to N_KLPREC, so one clause fits every query it is added to. Those
// queries must keep N_KLPREC joined under its own name; an alias would break the condition.
db::ColumnList topKolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"));
    return k;
}

// The goods whose supplier list is empty (their cost then comes from the new purchase price).
QSet<int> topBezSaraksta(db::Connection& c) {
    // Read once into a set, so that choosing the cost of a total row needs no further query.
    QSet<int> r;
    db::Query q(c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ISPRKLIENTLIST IS NULL OR "
                                  "CHAR_LENGTH(ISPRKLIENTLIST) = 0"));
    for (q.open(); !q.eof(); q.next())
        r.insert(q.field(0).asInt());
    return r;
}

// One day, goods item and shop. The three amounts are sums over the whole quantity, not unit
// prices; TopPardosana::rakstit does the division.
struct TopRinda {
    QDate diena;
    int prece = 0, nodala = 0;
    double daudzums = 0, bezPvn = 0, arPvn = 0, izmaksas = 0;
};

// Keeps one INSERT for all three kinds of rows and counts them together in skaits. It holds a
// reference to the progress object, which must outlive it.
class TopPardosana {
public:
    TopPardosana(db::Connection& top, ui::IProgress& p)
        : m_p(p), m_q(top, QStringLiteral("INSERT INTO PARDOSANA (DATUMS, ZOVADEKODS, DAUDZUMS, CENABEZPVN, "
                                          "CENAARPVN, PASIZMAKSA, TIPS, VEIKALAKODS) VALUES (:DATUMS, :ZOVADEKODS, "
                                          ":DAUDZUMS, :CENABEZPVN, :CENAARPVN, :PASIZMAKSA, :TIPS, :VEIKALAKODS)")) {}
    // Writes the weighted average per unit: 2 pieces at 10 and 3 at 12 arrive as quantity 5 and
    // sum 56, and give the price 11.2. The cost is divided in the same way, so callers must pass
    // totals.
    void rakstit(const TopRinda& r, const QString& tips) {
        // a day whose quantity came to 0 (a sale and its cancellation) has no price to show
        const auto cena = [&r](double summa) { return r.daudzums == 0 ? 0.0 : summa / r.daudzums; };
        m_q.setParam(u"DATUMS", QDateTime(r.diena, QTime(0, 0)));
        m_q.setParam(u"ZOVADEKODS", QString::number(r.prece));
        m_q.setParam(u"DAUDZUMS", r.daudzums);
        m_q.setParam(u"CENABEZPVN", cena(r.bezPvn));
        m_q.setParam(u"CENAARPVN", cena(r.arPvn));
        m_q.setParam(u"PASIZMAKSA", cena(r.izmaksas));
        m_q.setParam(u"TIPS", tips);
        m_q.setParam(u"VEIKALAKODS", QString::number(r.nodala));
        m_q.exec();
        ++skaits;
        m_p.check();
    }
    int skaits = 0;

private:
    ui::IProgress& m_p;
    db::Query m_q;
};

} // namespace

// Errors are not caught here; they reach the caller and skip the commit of the table being filled.
// i.lapa has to be above 0, because the sales loop ends only on a page with fewer rows than that.
TopRezultats EksportetTop(db::Connection& c, db::Connection& top, const TopIevade& i, ui::IProgress& p) {
    TopRezultats rez;
    const db::ColumnList kol = topKolonnas();
    // The clause is appended as text directly behind an existing condition, hence the "WHERE 1 =
    // 1" in the goods query. Every query that contains it also needs i.grupas.bind.
    const QString grupas = i.grupas.andSql(kol);

    // the goods catalogue
    p.line(topEkT("btExportClickS2", "Gatavoju tabulu ZOVADE ..."));
    {
        db::SaveScope save(top);
        top.executeImmediate(QStringLiteral("DELETE FROM ZOVADE"));
        db::Query ins(top, QStringLiteral("INSERT INTO ZOVADE (ZOVADEKODS, EAN, NOSAUKUMS, TA, VIRSKATEGORIJA, "
                                          "KATEGORIJA, GRUPA, MERV, PIEGREGNR, PIEGNOSAUKUMS) VALUES (:ZOVADEKODS, "
                                          ":EAN, :NOSAUKUMS, :TA, :VIRSKATEGORIJA, :KATEGORIJA, :GRUPA, :MERV, "
                                          ":PIEGREGNR, :PIEGNOSAUKUMS)"));
        // The inner joins leave out goods without a group or whose group has no parent group. The
        // grandparent group and the supplier are joined with LEFT JOIN, so goods lacking those are
        // still exported.
        db::Query q(c, QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ARTIKULS6, "
                                      "N_KLPREC.MERVIENIBA, N_KLPREC.ISPRKLIENTLIST, KL.REGNR, KL.GNOS, G.GNOS, "
                                      "P.GNOS, P.ISPARENT, PP.GNOS, PP.ISPARENT FROM N_KLPREC JOIN N_PRGRUP G ON "
                                      "G.ISN = N_KLPREC.ISPRGRUPA JOIN N_PRGRUP P ON P.ISN = G.ISPARENT LEFT JOIN "
                                      "N_PRGRUP PP ON PP.ISN = P.ISPARENT LEFT JOIN N_KLIENT KL ON KL.ISN = "
                                      "N_KLPREC.ISPRKLIENT WHERE 1 = 1") +
                           grupas + QStringLiteral(" ORDER BY N_KLPREC.ISN"));
        i.grupas.bind(q);
        db::Query klients(c, QStringLiteral("SELECT REGNR, GNOS FROM N_KLIENT WHERE ISN = :ISN"));
        for (q.open(); !q.eof(); q.next()) {
            // Parent keys that are null, including those of a grandparent the LEFT JOIN did not
            // find, are passed as 0, "no parent".
            const TopGrupas g = TopGrupuNosaukumi(q.field(8).asString(), q.field(9).asString(),
                                                  q.field(10).isNull() ? 0 : q.field(10).asInt64(),
                                                  q.field(11).asString(),
                                                  q.field(12).isNull() ? 0 : q.field(12).asInt64());
            QString regnr, nosaukums;
            const QString saraksts = q.field(5).asString();
            // Leaving the supplier blank wins over the second-supplier option. Without that
            // option, or when the list holds no separator, the supplier from the goods card is
            // used; otherwise the first entry of the list is.
            if (i.bezPiegadataja) {
            } else if (!i.otraisPiegadatajs || !saraksts.contains(u'|')) {
                regnr = q.field(6).asString();
                nosaukums = q.field(7).asString();
            } else {
                const std::optional<int> k = TopPirmaisPiegadatajs(saraksts);
                // A single undecodable list stops the whole export before ZOVADE is committed, so
                // the message names the goods item and shows its list.
                if (!k)
                    throw core::Error(topEkT("btExportClickM2", "Neizdevās atkodēt zovade klientu no saraksta !!! \n"
                                                              "Artikuls:") +
                                      q.field(1).asString() + QStringLiteral(" Nosaukums:") + q.field(2).asString() +
                                      QStringLiteral("\nSaraksts:") + saraksts + QStringLiteral("\nPaziņojums:") +
                                      QStringLiteral("nav klienta atslēgas"));
                klients.close();
                // The same query is closed and reopened for each item with the new key. A key that
                // matches no client leaves number and name empty, and the item is still written.
                klients.setParam(u"ISN", *k);
                klients.open();
                if (!klients.eof()) {
                    regnr = klients.field(0).asString();
                    nosaukums = klients.field(1).asString();
                }
                klients.close();
            }
            ins.setParam(u"ZOVADEKODS", QString::number(q.field(0).asInt()));
            ins.setParam(u"EAN", q.field(1).asString());
            ins.setParam(u"NOSAUKUMS", q.field(2).asString());
            ins.setParam(u"TA", q.field(3).asString());
            ins.setParam(u"VIRSKATEGORIJA", g.virskategorija);
            ins.setParam(u"KATEGORIJA", g.kategorija);
            ins.setParam(u"GRUPA", g.grupa);
            ins.setParam(u"MERV", q.field(4).asString());
            ins.setParam(u"PIEGREGNR", i.bezPiegadataja ? db::Value() : db::Value(regnr));
            ins.setParam(u"PIEGNOSAUKUMS", i.bezPiegadataja ? db::Value() : db::Value(nosaukums));
            ins.exec();
            ++rez.preces;
            p.check();
        }
        save.commit();
    }

    // the shops, each with its type from the assortment of the chosen group
    p.line(topEkT("btExportClickS3", "Gatavoju tabulu VEIKALI ..."));
    {
        db::SaveScope save(top);
        top.executeImmediate(QStringLiteral("DELETE FROM VEIKALI"));
        db::Query ins(top, QStringLiteral("INSERT INTO VEIKALI (VEIKALAKODS, NOSAUKUMS, TIPS, PILSETA, IELA) VALUES "
                                          "(:VEIKALAKODS, :NOSAUKUMS, :TIPS, :PILSETA, :IELA)"));
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS, TIRDZNADR FROM N_DEPART ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next()) {
            // A shop can have several active assortment rows for the group; the first VEIDS in
            // sort order is taken, so "A" wins over "B". A shop with none is still written, with
            // an empty type.
            const QString tips = db::scalar<QString>(
                c,
                QStringLiteral("SELECT FIRST 1 VEIDS FROM O_SORTIMENTS WHERE FLAG = 1 AND ISPRGRUPA_PRECE = :G AND "
                               "ISNODALA = :N ORDER BY VEIDS"),
                {{QStringLiteral("G"), i.veikalaGrupa}, {QStringLiteral("N"), q.field(0).asInt()}}, QString());
            ins.setParam(u"VEIKALAKODS", QString::number(q.field(0).asInt()));
            ins.setParam(u"NOSAUKUMS", q.field(1).asString());
            ins.setParam(u"TIPS", tips);
            ins.setParam(u"PILSETA", q.field(2).asString());
            ins.setParam(u"IELA", q.field(2).asString());
            ins.exec();
            ++rez.veikali;
        }
        save.commit();
    }

    // the day totals: sales in pages, then purchases and stock counts
    p.line(topEkT("btExportClickS4", "Gatavoju tabulu PARDOSANA ..."));
    const QSet<int> bezSaraksta = topBezSaraksta(c);
    // One scope spans the DELETE and all three kinds of totals, so they are committed together at
    // the end.
    db::SaveScope save(top);
    top.executeImmediate(QStringLiteral("DELETE FROM PARDOSANA"));
    TopPardosana raksts(top, p);
    // BETWEEN includes both ends, so the upper bound is the last millisecond of the closing day;
    // with midnight there, documents from later that day would be lost.
    const db::Params periods{{QStringLiteral("NO"), QDateTime(i.no, QTime(0, 0))},
                             {QStringLiteral("LIDZ"), QDateTime(i.lidz, QTime(23, 59, 59, 999))}};
    // Runs one totals query: binds the period, the extra parameters and the group filter, then
    // hands each row to rinda. The SQL must therefore contain :NO and :LIDZ. The returned row
    // count matters only to the paging of sales.
    const auto lasit = [&](const QString& sql, const db::Params& papildus, const std::function<void(db::Query&)>& rinda) {
        db::Query q(c, sql);
        q.setParams(periods);
        q.setParams(papildus);
        i.grupas.bind(q);
        int n = 0;
        for (q.open(); !q.eof(); q.next()) {
            rinda(q);
            ++n;
        }
        return n;
    };
    // Columns 4 and 5 are the amounts without and with tax: 2 pieces at 10 with PIECENOJ -10 and
    // NODOKLIS 21 come to 18 and 21.78. COALESCE keeps a null percentage from making the product
    // null, which SUM would skip. Columns 6 to 8 are three alternative costs, of which the row
    // handler picks one.
    const QString pardosanaSql =
        QStringLiteral("SELECT FIRST (:LAPA) SKIP (:IZLAIST) O_PAVOUT.DATUMS, O_PRCOUT.ISPRECE, "
                       "O_PAVOUT.ISNODALA, SUM(O_PRCOUT.DAUDZUMS), SUM(O_PRCOUT.DAUDZUMS * O_PRCOUT.CENA * (1 + "
                       "COALESCE(O_PRCOUT.PIECENOJ, 0) / 100)), SUM(O_PRCOUT.DAUDZUMS * O_PRCOUT.CENA * (1 + "
                       "COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) * (1 + COALESCE(O_PRCOUT.NODOKLIS, 0) / 100)), "
                       "SUM(O_PRCOUT.DAUDZUMS * COALESCE(O_PRCOUT.IEP_CENA, 0)), SUM(O_PRCOUT.DAUDZUMS * "
                       "COALESCE(N_KLPREC.PARDCENA5, 0) / (1 + COALESCE(N_KLPREC.NODOKLIS, 0) / 100)), "
                       "SUM(O_PRCOUT.DAUDZUMS * COALESCE(N_KLPREC.NEWIEPCENA, 0)) FROM O_PAVOUT JOIN O_PRCOUT ON "
                       "O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE WHERE "
                       "O_PAVOUT.DATUMS BETWEEN :NO AND :LIDZ") +
        grupas +
        QStringLiteral(" GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
    for (int lapa = 1;; ++lapa) {
        // With pages of 500000 the first skips 0 rows and the second 500000. When the total is an
        // exact multiple of the page size, one more, empty page is read before the loop ends.
        p.line(topEkT("btExportClickS5", "Gatavoju tabulu PARDOSANA. Izrakstīšana-Sekcija ") + QString::number(lapa),
               true);
        // pages are read in the order of their grouping, so each row is read once
        const int n = lasit(pardosanaSql,
                            {{QStringLiteral("LAPA"), i.lapa}, {QStringLiteral("IZLAIST"), (lapa - 1) * i.lapa}},
                            [&](db::Query& q) {
                                TopRinda r;
                                r.diena = q.field(0).asDate();
                                r.prece = q.field(1).asInt();
                                r.nodala = q.field(2).asInt();
                                r.daudzums = q.field(3).asDouble();
                                r.bezPvn = q.field(4).asDouble();
                                r.arPvn = q.field(5).asDouble();
                                // Without the 5th-price option the cost is the purchase price on
                                // the sales line. With it, the cost is the 5th price less the
                                // goods card's tax, so 12.10 at 21 percent counts as 10; goods
                                // with an empty supplier list use NEWIEPCENA instead.
                                r.izmaksas = !i.piektaCena ? q.field(6).asDouble()
                                             : bezSaraksta.contains(r.prece) ? q.field(8).asDouble()
                                                                             : q.field(7).asDouble();
                                raksts.rakstit(r, QStringLiteral("PĀRDOŠANA"));
                            });
        if (n < i.lapa) break;
    }
    p.line(topEkT("btExportClickS6", "Gatavoju tabulu PARDOSANA. Solis 1 no 2"), true);
    // The column order differs from the sales query: here 6 and 7 are the 5th price without and
    // with tax, and 8 is the new purchase price. ATLAIDE is added as a percentage, so a negative
    // value lowers the price. The result is read in one go, without pages.
    lasit(QStringLiteral("SELECT O_PAVADZ.DAT_PAVADZ, O_PRECE.ISPRECE, O_PAVADZ.ISNODALA, "
                         "SUM(O_PRECE.DAUDZUMS), SUM(O_PRECE.DAUDZUMS * O_PRECE.CENA * (1 + COALESCE(O_PRECE.ATLAIDE, "
                         "0) / 100)), SUM(O_PRECE.DAUDZUMS * O_PRECE.CENA * (1 + COALESCE(O_PRECE.ATLAIDE, 0) / 100) * "
                         "(1 + COALESCE(O_PRECE.NODOKLIS, 0) / 100)), SUM(O_PRECE.DAUDZUMS * "
                         "COALESCE(N_KLPREC.PARDCENA5, 0) / (1 + COALESCE(N_KLPREC.NODOKLIS, 0) / 100)), "
                         "SUM(O_PRECE.DAUDZUMS * COALESCE(N_KLPREC.PARDCENA5, 0)), SUM(O_PRECE.DAUDZUMS * "
                         "COALESCE(N_KLPREC.NEWIEPCENA, 0)) FROM O_PAVADZ JOIN O_PRECE ON O_PRECE.ISPAVADZ = "
                         "O_PAVADZ.ISN JOIN N_KLPREC ON N_KLPREC.ISN = O_PRECE.ISPRECE WHERE O_PAVADZ.DAT_PAVADZ "
                         "BETWEEN :NO AND :LIDZ") +
              grupas + QStringLiteral(" GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"),
          {}, [&](db::Query& q) {
              TopRinda r;
              r.diena = q.field(0).asDate();
              r.prece = q.field(1).asInt();
              r.nodala = q.field(2).asInt();
              r.daudzums = q.field(3).asDouble();
              // The option replaces the purchase prices themselves as well as the cost. The cost
              // copies r.bezPvn, so that has to be set first.
              if (i.piektaCena) {
                  r.bezPvn = q.field(6).asDouble();
                  r.arPvn = q.field(7).asDouble();
                  r.izmaksas = bezSaraksta.contains(r.prece) ? q.field(8).asDouble() : r.bezPvn;
              } else {
                  // without the 5th-price option a purchase carries the cost 0 of its selection
                  r.bezPvn = q.field(4).asDouble();
                  r.arPvn = q.field(5).asDouble();
              }
              raksts.rakstit(r, QStringLiteral("PIRKŠANA"));
          });
    p.line(topEkT("btExportClickS7", "Gatavoju tabulu PARDOSANA. Solis 2 no 2"), true);
    // PARD_CENA is taken as including tax, so the net amount is divided by the goods card's rate:
    // 12.10 at 21 percent gives 10. The 5th-price option has no effect on stock counts.
    lasit(QStringLiteral("SELECT O_PRATL_PAV.DATUMS, O_PRATL_PRC.ISPRECE, O_PRATL_PAV.ISNODALA, "
                         "SUM(O_PRATL_PRC.DAUDZUMS), SUM(O_PRATL_PRC.DAUDZUMS * COALESCE(O_PRATL_PRC.PARD_CENA, 0) / "
                         "(1 + COALESCE(N_KLPREC.NODOKLIS, 0) / 100)), SUM(O_PRATL_PRC.DAUDZUMS * "
                         "COALESCE(O_PRATL_PRC.PARD_CENA, 0)), SUM(O_PRATL_PRC.DAUDZUMS * "
                         "COALESCE(O_PRATL_PRC.IEP_CENA, 0)) FROM O_PRATL_PAV JOIN O_PRATL_PRC ON "
                         "O_PRATL_PRC.ISPRATLPAV = O_PRATL_PAV.ISN JOIN N_KLPREC ON N_KLPREC.ISN = O_PRATL_PRC.ISPRECE "
                         "WHERE O_PRATL_PAV.DATUMS BETWEEN :NO AND :LIDZ") +
              grupas + QStringLiteral(" GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"),
          {}, [&](db::Query& q) {
              TopRinda r;
              r.diena = q.field(0).asDate();
              r.prece = q.field(1).asInt();
              r.nodala = q.field(2).asInt();
              r.daudzums = q.field(3).asDouble();
              r.bezPvn = q.field(4).asDouble();
              r.arPvn = q.field(5).asDouble();
              r.izmaksas = q.field(6).asDouble();
              raksts.rakstit(r, QStringLiteral("INVENTARIZĀCIJA"));
          });
    save.commit();
    // Counts purchases and stock counts as well as sales, since one writer handled them all.
    rez.pardosanas = raksts.skaits;
    p.line(topEkT("btExportClickS8", "Process pabeigts"));
    return rez;
}
