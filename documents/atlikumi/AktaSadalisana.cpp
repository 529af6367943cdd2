/*
 * Rewrites the lines of a stock act so that each goods item's counted quantity is split over the
 * purchase prices it came in at. The book stock at the end of the act's date is built from the
 * previous day's balance plus that day's movements, and the valuation spreads the covered quantity
 * over price sources. The old lines are then replaced by one line per price, inside one save scope
 * that is run again after a conflict. A separate check tells beforehand why an act may not be
 * split.
 */
#include "documents/atlikumi/AktaSadalisana.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Cenas.h"
#include "documents/atlikumi/AktaRinduRakstitajs.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Cenas.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <QDateTime>
#include <QStringList>
#include <set>

namespace atlikumi {

namespace {

struct Dala {
    double daudzums = 0;
    QString cena; // as the valuation wrote it, so equal prices compare as texts
};

QString asDaudzums(double d) {
    return QString::asprintf("%5.3f", d).trimmed();
}

// Splits valuation texts of the form quantity*price: "3.000*1.25" gives 3 and "1.25". A text
// without the asterisk gives quantity 0 and an empty price. The order of the texts is kept, and
// the caller relies on it.
std::vector<Dala> asDalas(const QStringList& rindas) {
    std::vector<Dala> d;
    for (const QString& r : rindas) {
        const qsizetype z = r.indexOf(QLatin1Char('*'));
        // an unreadable quantity counts 0, as the valuation's own readers take it
        d.push_back({z < 0 ? 0 : r.left(z).trimmed().toDouble(), z < 0 ? QString() : r.mid(z + 1).trimmed()});
    }
    return d;
}

// Adds to what the map already holds, because a query may return several rows for the same goods;
// a key not yet present starts at 0.
void asPievienot(QHash<int, double>& h, db::Query& q) {
    for (q.open(); !q.eof(); q.next())
        h[q.field(0).asInt()] += q.field(1).asDouble();
}

} // namespace

QHash<int, double> AtlikumiSQL(db::Connection& c, int nodala, const QDate& datums) {
    QHash<int, double> h;
    db::Query q(c,
                QStringLiteral("SELECT ISPRECE, SUM(DAUDZUMS) FROM ATLSARNODALA(:ISNODALA, :DATUMS) GROUP BY "
                               "ISPRECE"));
    q.setParams({{"ISNODALA", nodala}, {"DATUMS", QDateTime(datums, QTime(0, 0))}});
    asPievienot(h, q);
    return h;
}

// Net movement of one day, signed by its effect on the department: receipts add, outgoing
// documents subtract, and a transfer subtracts at its source and adds at its destination. UNION
// ALL keeps equal rows from different branches, which a plain UNION would drop. The half-open
// range from midnight to the next midnight takes in documents with a time of day.
QHash<int, double> Apgrozijums(db::Connection& c, int nodala, const QDate& datums) {
    QHash<int, double> h;
    db::Query q(
        c,
        QStringLiteral(
            "SELECT L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN WHERE "
            "H.ISNODALA = :N AND H.DAT_SANEM >= :NO AND H.DAT_SANEM < :LIDZ GROUP BY 1 "
            "UNION ALL SELECT L.ISPRECE, SUM(CASE WHEN H.FROM_WHAT = 1 THEN -L.DAUDZUMS ELSE L.DAUDZUMS END) "
            "FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN WHERE H.ISNODALA = :N AND H.FROM_WHAT IN "
            "(1, 2) AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ GROUP BY 1 "
            "UNION ALL SELECT L.ISPRECE, -SUM(L.DAUDZUMS) FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = "
            "H.ISN WHERE H.ISNODALA = :N AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ GROUP BY 1 "
            "UNION ALL SELECT L.ISPRECE, -SUM(L.DAUDZUMS) FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = "
            "H.ISN WHERE H.ISNODALANO = :N AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ GROUP BY 1 "
            "UNION ALL SELECT L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = "
            "H.ISN WHERE H.ISNODALAUZ = :N AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ GROUP BY 1"));
    q.setParams({{"N", nodala},
                 {"NO", QDateTime(datums, QTime(0, 0))},
                 {"LIDZ", QDateTime(datums.addDays(1), QTime(0, 0))}});
    asPievienot(h, q);
    return h;
}

// The first reason that applies is returned: no such act or no lines in it, then a locked date,
// then a missing edit right.
std::optional<AktaAtteikums> SadalisanasAtteikums(TMainFormDati& sesija, db::Connection& c,
                                                  const Lietotajs& l, int akts) {
    const AktaInfo a = LasitAktu(c, akts);
    if (a.isn == 0 ||
        db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 1 FROM O_PRATL_PRC WHERE ISPRATLPAV = :A"),
                        {{"A", akts}}, 0) == 0)
        return AktaAtteikums{QStringLiteral("Atlikumi"), QStringLiteral("SadalitIepCenas1"),
                             QStringLiteral("Nav datu ko sadalīt !!!"), AktaLauks::Nekas};
    if (!DienaNavBloketa(sesija, a.datums))
        return AktaAtteikums{QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick12"),
                             QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"),
                             AktaLauks::Nekas};
    if (!VarRakstit(l, RakstitajaVeids::Inventarizacija, Darbiba::Labot))
        return AktaAtteikums{QStringLiteral("TAtlikumi"), QStringLiteral("AutoIevadeT1"),
                             QStringLiteral("Jums nav tiesību labot inventarizācijas aktus !!!"),
                             AktaLauks::Nekas};
    return std::nullopt;
}

// Returns the number of lines written. The right is asked first, so its refusal arrives as the
// exception of PrasitTiesibas; the other reasons are thrown as core::Error with their text.
int SadalitPaIepirkumaCenam(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, int akts,
                            bool parrekinat, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, Darbiba::Labot);
    if (const auto at = SadalisanasAtteikums(sesija, c, l, akts)) throw core::Error(at->teksts);
    const AktaInfo a = LasitAktu(c, akts);
    int skaits = 0;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        // The body can run more than once, so the count starts afresh with each attempt.
        skaits = 0;
        db::SaveScope save(c);
        // Balance of the day before, since the act day's own movements are added separately;
        // taking the act's date here would count them twice.
        const QHash<int, double> atlikumi = AtlikumiSQL(c, a.nodala, a.datums.addDays(-1));
        const QHash<int, double> apgrozijums = Apgrozijums(c, a.nodala, a.datums);
        struct Grupa {
            int prece;
            double pardCena, daudzums;
        };
        std::vector<Grupa> grupas;
        {
            // Lines with the same goods and sale price collapse into one total, so an act that was
            // split before is split anew from its totals.
            db::Query q(c, QStringLiteral("SELECT ISPRECE, PARD_CENA, SUM(DAUDZUMS) FROM O_PRATL_PRC WHERE "
                                          "ISPRATLPAV = :A GROUP BY ISPRECE, PARD_CENA"));
            q.setParam(u"A", akts);
            for (q.open(); !q.eof(); q.next())
                grupas.push_back({q.field(0).asInt(), q.field(1).asDouble(), q.field(2).asDouble()});
        }
        {
            // The totals must be in memory by now, as they are all that remains of the old lines
            // until the new ones are written.
            db::Query d(c, QStringLiteral("DELETE FROM O_PRATL_PRC WHERE ISPRATLPAV = :A"));
            d.setParam(u"A", akts);
            d.exec();
        }
        // The empty note turns off log rows per line; one row for the whole act is written at the
        // end.
        AktaRinduRakstitajs w(c, a, l, Darbiba::Labot, QString());
        QStringList rindas;
        progress.setRange(int(grupas.size()));
        for (const Grupa& g : grupas) {
            progress.tick();
            const double gramata = atlikumi.value(g.prece) + apgrozijums.value(g.prece);
            // Only the quantity the book can cover is valued. With 10 counted and 7 in the book, 7
            // is valued, say as 3 at 2.00 and 4 at 1.50; the surplus 3 joins the first part,
            // giving lines of 4 at 1.50 and 6 at 2.00.
            const double sedz = g.daudzums <= gramata ? g.daudzums : gramata;
            InventarizacijasCena(sesija, g.prece, a.nodala, rindas, a.datums, 0, sedz, 0);
            std::vector<Dala> dalas = asDalas(rindas);
            // the surplus over the book goes to the newest source
            if (g.daudzums > gramata && !dalas.empty())
                dalas[0].daudzums = asDaudzums(dalas[0].daudzums + (g.daudzums - gramata)).toDouble();
            // Joins neighbours with the same price text. The index stays put after a merge, so a
            // run of three or more ends as one part; writing i + 1 < size() also keeps an empty
            // list out of the loop.
            for (size_t i = 0; i + 1 < dalas.size();) {
                if (dalas[i].cena == dalas[i + 1].cena) {
                    dalas[i].daudzums = asDaudzums(dalas[i].daudzums + dalas[i + 1].daudzums).toDouble();
                    dalas.erase(dalas.begin() + qsizetype(i) + 1);
                } else {
                    ++i;
                }
            }
            double ievietots = 0;
            const auto ierakstit = [&](double daudzums, double cena) {
                AktaRinduRakstitajs::Rinda r;
                r.prece = g.prece;
                r.daudzums = daudzums;
                r.pardCena = g.pardCena;
                r.iepCena = cena;
                w.ierakstit(r);
                ++skaits;
            };
            // the oldest source first, the newest last
            for (auto d = dalas.rbegin(); d != dalas.rend(); ++d) {
                ierakstit(d->daudzums, d->cena.toDouble());
                ievietots += d->daudzums;
            }
            // Whatever the parts leave uncovered gets its own line, so the new lines add up to the
            // counted total. Rounding to six places stops floating-point noise from becoming a
            // line. Without any parts the full quantity is written at purchase price 0.
            const double atlikums = core::roundHalfEven(g.daudzums - ievietots, 6);
            if (atlikums != 0) ierakstit(atlikums, dalas.empty() ? 0 : dalas.front().cena.toDouble());
        }
        InsertOperacijaIB(sesija, QStringLiteral("D"), a.nr, QStringLiteral("O_PRATL_PRC"), a.datums, 0,
                          QStringLiteral("Atlikumu sadalīšana pa iep.cenām"));
        // a goods item whose lines summed to nothing is left without a line: its stock is set too
        std::set<int> preces;
        // Goods with several sale prices form several groups; the set makes the stock procedure
        // run once for each goods item.
        for (const Grupa& g : grupas)
            preces.insert(g.prece);
        if (parrekinat)
            for (const int p : preces)
                db::execProcedure(c, QStringLiteral("TEKATLPRECEIESTATIT"),
                                  {{"ISPRECE", p}, {"ISNODALA", a.nodala}});
        save.commit();
    });
    return skaits;
}

} // namespace atlikumi
