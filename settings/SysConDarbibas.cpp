/*
 * Holds three separate jobs: replacing one tax rate by another on goods, editing a text that
 * stores named member lists, and copying department prices into the O_SPECCENAS price list. The
 * two database jobs check the right first, which throws on refusal, and then write inside one save
 * scope, so the work takes effect at the commit or not at all. The list functions are pure: they
 * take the whole text and return a new one or parts of it, and storing the result is up to the
 * caller.
 */
#include "settings/SysConDarbibas.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDate>
#include <QDateTime>
#include <QVector>

// Moves the goods with rate `no` to rate `uz` and returns how many rows changed. The log entry,
// "21->22" for those two rates, is written in the same scope, so log and change are committed
// together.
int MainitPVNLikmi(db::Connection& c, const Lietotajs& l, int no, int uz) {
    PrasitTiesibas(l, RakstitajaVeids::SistemasIestatisana, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    db::SaveScope save(c);
    InsertOperacijaIB(c, lietotajs, QStringLiteral("L"), QStringLiteral("%1->%2").arg(no).arg(uz),
                      QStringLiteral("N_KLPREC"), core::today(), 0, QString());
    db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET NODOKLIS=:LIKME_UZ WHERE NODOKLIS=:LIKME_NO"));
    q.setParam(u"LIKME_UZ", uz);
    q.setParam(u"LIKME_NO", no);
    q.exec();
    const int n = q.rowsAffected();
    save.commit();
    return n;
}

namespace {
// Ends a record. Within a record the first field is the name and the members follow, separated by
// "|".
const QChar komLF(10);

// [start, end) of the named record, its line feed included; start -1 when there is none.
std::pair<qsizetype, qsizetype> komisijasVieta(const QString& teksts, const QString& nosaukums) {
    // In a text of the two records "A|x" and "B|y", each with its line feed, looking for "B" gives
    // [4, 8). A last record without a line feed ends at the end of the text.
    qsizetype sak = 0;
    while (sak < teksts.size()) {
        qsizetype beigas = teksts.indexOf(komLF, sak);
        beigas = beigas < 0 ? teksts.size() : beigas + 1;
        const QString ieraksts = teksts.mid(sak, beigas - sak);
        // A record without members has no "|", so its first field still carries the line feed,
        // which must go before the names are compared. The whole name has to match, not just its
        // beginning.
        if (ieraksts.section(QLatin1Char('|'), 0, 0).remove(komLF) == nosaukums) return {sak, beigas};
        sak = beigas;
    }
    return {-1, -1};
}
} // namespace

QStringList KomisijuNosaukumi(const QString& teksts) {
    QStringList out;
    for (const QString& ieraksts : teksts.split(komLF, Qt::SkipEmptyParts))
        out << ieraksts.section(QLatin1Char('|'), 0, 0);
    return out;
}

// An unknown name and a record without members both give an empty list.
QStringList KomisijasLocekli(const QString& teksts, const QString& nosaukums) {
    const auto [sak, beigas] = komisijasVieta(teksts, nosaukums);
    if (sak < 0) return {};
    QStringList d = teksts.mid(sak, beigas - sak).remove(komLF).split(QLatin1Char('|'));
    d.removeFirst();
    return d;
}

// The line feed is cut out with the record, so no blank line remains. An empty or unknown name
// returns the text as it was.
QString DzestKomisiju(const QString& teksts, const QString& nosaukums) {
    if (nosaukums.isEmpty()) return teksts;
    const auto [sak, beigas] = komisijasVieta(teksts, nosaukums);
    if (sak < 0) return teksts;
    return teksts.left(sak) + teksts.mid(beigas);
}

// Removes the old record and appends the new one, so a changed record moves to the end: saving A
// in a text with A and B leaves B first.
QString SaglabatKomisiju(const QString& teksts, const QString& nosaukums, const QStringList& locekli) {
    if (nosaukums.isEmpty()) return teksts;
    QString t = DzestKomisiju(teksts, nosaukums);
    // Without this, the new record would run on into a last record that lacks its line feed.
    if (!t.isEmpty() && !t.endsWith(komLF)) t += komLF;
    QStringList ieraksts{nosaukums};
    // Blank members are dropped; the others keep their spaces as given.
    for (const QString& l : locekli)
        if (!l.trimmed().isEmpty()) ieraksts << l;
    return t + ieraksts.join(QLatin1Char('|')) + komLF;
}

// Writes the price that each department's CENKODS selects as rows for that department. Returns the
// number of rows written, not of goods: one product with an announced new price and nonzero prices
// in two departments counts as 4.
int KopetCenasUzSarakstu(db::Connection& c, const Lietotajs& l, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::SistemasIestatisana, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    struct CenuNodala {
        int isn, cena;
    };
    QVector<CenuNodala> nodalas;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, CENKODS FROM N_DEPART WHERE CENKODS > 0 ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next()) {
            // The number becomes part of column names below, so values above 16 are passed over.
            const int k = q.field(1).asInt();
            if (k >= 1 && k <= 16) nodalas.push_back({q.field(0).asInt(), k});
        }
    }
    if (nodalas.isEmpty())
        throw core::Error(QStringLiteral("Nav ielikts kaut vai viens cenas Nr pie nodaļas !!!"));

    QStringList kolonnas;
    for (const CenuNodala& n : nodalas)
        for (const char* f : {"PARDCENA%1", "PIECEN%1", "NEWCENA%1", "CENA%1ALGORITM", "CENA%1ALGORAPAL",
                              "NEWCENA%1ALGORITM"}) {
            const QString k = QString::fromLatin1(f).arg(n.cena);
            // Two departments may use the same price number; its six columns are then selected
            // once.
            if (!kolonnas.contains(k)) kolonnas << k;
        }
    // Filling in the columns replaces %1 alone; %2 and %3 stay in the text and receive the row
    // range of each page.
    const QString preces =
        QStringLiteral("SELECT ISN, NEWCENDAT, %1 FROM N_KLPREC ORDER BY ISN ROWS %2 TO %3")
            .arg(kolonnas.join(QStringLiteral(", ")));
    // The key of the department goes into ISKLIENT, with KLIENTNODALAFLAG set to 2. Because the
    // dates belong to the MATCHING list, a second run with the same dates updates the rows instead
    // of adding more.
    db::Query ieraksts(
        c, QStringLiteral(
               "UPDATE OR INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, ATLAIDE, FLAG, "
               "KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ, CENAS_NR, PIECENOJUMS, CENASALGORITMS, "
               "CENASALGORITMSAPAL, IEVDAT, IEVKODS) VALUES (:ISPRECE, :ISKLIENT, :CENA_1, 0, 1, 2, "
               ":DAT_NO, :DAT_LIDZ, :CENAS_NR, :PIECENOJUMS, :CENASALGORITMS, :CENASALGORITMSAPAL, "
               ":IEVDAT, :IEVKODS) MATCHING (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ)"));
    // Taken once, so a run that passes midnight still gives its rows one start date.
    const QDate sodien = core::today();
    const QDate bezgaliba(3000, 12, 31);
    int rakstitas = 0;
    progress.setRange(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC"), {}, 0));
    // the whole copy is one unit: a failure on a later page leaves no half-copied list
    db::SaveScope save(c);
    for (int lapa = 1;; ++lapa) {
        // Page 1 reads rows 1 to 1000 and page 2 rows 1001 to 2000; the fixed ISN order keeps the
        // pages from overlapping. The multiplication is done in 64 bits so that it does not
        // overflow.
        db::Query q(c, preces.arg(qint64(lapa) * 1000 - 999).arg(qint64(lapa) * 1000));
        q.open();
        // The first empty page ends the loop: with 1500 goods that is page 3.
        if (q.eof()) break;
        int poz = 0;
        for (; !q.eof(); q.next()) {
            ++poz;
            const int prece = q.field(u"ISN").asInt();
            const bool irJauna = !q.field(u"NEWCENDAT").isNull();
            const QDate jaunaNo = q.field(u"NEWCENDAT").asDate();
            for (const CenuNodala& n : nodalas) {
                const double cena = q.field(QStringLiteral("PARDCENA%1").arg(n.cena)).asDouble();
                // A zero current price means no rows for this department, not even for an
                // announced new price.
                if (cena == 0) continue;
                // Sets the whole parameter set on each call, because one query object is reused
                // for the rows. Price, dates and algorithm column differ between the two calls
                // below; the markup and CENASALGORITMSAPAL are the same for both.
                auto rakstit = [&](double c1, const QDate& no, const QDate& lidz, const QString& formula) {
                    ieraksts.setParam(u"ISPRECE", prece);
                    ieraksts.setParam(u"ISKLIENT", n.isn);
                    ieraksts.setParam(u"CENA_1", c1);
                    ieraksts.setParam(u"DAT_NO", no);
                    ieraksts.setParam(u"DAT_LIDZ", lidz);
                    ieraksts.setParam(u"CENAS_NR", n.cena);
                    ieraksts.setParam(u"PIECENOJUMS",
                                      q.field(QStringLiteral("PIECEN%1").arg(n.cena)).value());
                    ieraksts.setParam(u"CENASALGORITMS", q.field(formula).value());
                    ieraksts.setParam(u"CENASALGORITMSAPAL",
                                      q.field(QStringLiteral("CENA%1ALGORAPAL").arg(n.cena)).value());
                    ieraksts.setParam(u"IEVDAT", core::now());
                    ieraksts.setParam(u"IEVKODS", lietotajs);
                    ieraksts.exec();
                    ++rakstitas;
                };
                // With price 5 and a new price 6 from day D, this writes 5 from today to D and the
                // next call 6 from D to the far end date. Without a new date, one row runs from
                // today to that end.
                rakstit(cena, sodien, irJauna ? jaunaNo : bezgaliba,
                        QStringLiteral("CENA%1ALGORITM").arg(n.cena));
                if (irJauna)
                    rakstit(q.field(QStringLiteral("NEWCENA%1").arg(n.cena)).asDouble(), jaunaNo, bezgaliba,
                            QStringLiteral("NEWCENA%1ALGORITM").arg(n.cena));
            }
            if (poz % 10 == 0)
                progress.line(QStringLiteral("Kopēju bloks %1 ieraksts %2").arg(lapa).arg(poz), true);
            // One tick per product, also for those without prices, to match the range taken from
            // the row count.
            progress.tick();
        }
    }
    save.commit();
    return rakstitas;
}
