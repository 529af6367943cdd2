/*
 * Writes new supplier orders from orders in the register and adds picked goods to an existing
 * order, all through TO_paspavTable inside SaglabatAtkartojot. The two builders that work on
 * marked orders first read summed rows sorted by supplier, then pass them to
 * rakstitPaPiegadatajiem with callbacks for the header, the line and the grouping test. The single
 * copy and the list import drive the writer themselves. Header fields must be set before
 * O_PASPAVInsert and line fields before each O_PASPRCInsert; Saglabat comes last, and ISPASPAV is
 * read after it. PrecesBezPiegadataja has to find nothing before SummariePasutijumi is run.
 */
#include "documents/pasutijumi/PiegPasutijumuVeidosana.h"
#include "common/data/Tiesibas.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"

#include "common/data/Valodas.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "platform/core/Cancelled.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <functional>

namespace {

// One order per run of rows that `kopa` keeps with the run's first row, each written as one unit with
// its lines; the keys written. A stop undoes the order being written.
template <class R>
PiegadatajuPasutijumuIznakums
rakstitPaPiegadatajiem(db::Connection& c, const Lietotajs& lietotajs, ui::IProgress& gaita,
                       const std::vector<R>& rindas,
                       const std::function<void(TO_paspavTable&, const R&)>& galva,
                       const std::function<void(TO_paspavTable&, const R&)>& rinda,
                       const std::function<bool(const TO_paspavTable&, const R&, const R&)>& kopa) {
    // Rows must arrive sorted so that those belonging together are neighbours: a supplier that
    // turned up again later would get a second order. The header callback sees only the first row
    // of its group, so agent, department and source number come from that row.
    PiegadatajuPasutijumuIznakums r;
    gaita.setRange(int(rindas.size()));
    size_t i = 0;
    while (i < rindas.size()) {
        // Both live outside the body because the loop needs them after the save: `beigas` as the
        // start of the next group, `jauns` as the key to report.
        size_t beigas = i;
        int jauns = 0;
        try {
            rakstitaji::SaglabatAtkartojot(c, [&] {
                // If the body is run again, it must start from the group's first row with a fresh
                // writer; without this reset a second attempt would leave out the lines already
                // passed.
                beigas = i;
                TO_paspavTable w(c, lietotajs);
                galva(w, rindas[i]);
                w.O_PASPAVInsert();
                do {
                    // One writer object serves all lines of the order, so the previous line's
                    // values are cleared before `rinda` fills in this one.
                    w.ARTIKULS.clear();
                    w.PIECENOJ = 0; // the lines' discount
                    gaita.tick();
                    rinda(w, rindas[beigas]);
                    w.O_PASPRCInsert();
                    // The first row is written without asking `kopa`, so `beigas` always ends
                    // beyond `i` and the outer loop moves on. With suppliers 5, 5, 7 the first
                    // order takes rows 0 and 1, and the next group starts at 2. The size test
                    // comes first so that `kopa` never gets a row past the end.
                    ++beigas;
                } while (beigas < rindas.size() && kopa(w, rindas[i], rindas[beigas]));
                w.Saglabat();
                jauns = w.ISPASPAV;
            });
        } catch (const core::Cancelled&) {
            // The interrupted order's key is not added; `jaunie` holds the groups finished
            // earlier, and the remaining rows are not tried.
            r.partraukts = true;
            return r;
        }
        if (jauns > 0) r.jaunie.push_back(jauns);
        i = beigas;
    }
    return r;
}

} // namespace

int VeidotPasutijumuPiegadatajam(db::Connection& c, const Lietotajs& lietotajs, int avots,
                                 const QString& valuta, int numurs) {
    db::Query h(
        c, QStringLiteral("SELECT ISAGENTS, ISAPMAKSVEIDS, ISNODALA, ISKLIENT, APM_LIDZ FROM O_PASPAV WHERE "
                          "ISN = :ISN"));
    h.setParam(u"ISN", avots);
    h.open();
    // A source order that is gone gives 0, which the caller takes as nothing written.
    if (h.eof()) return 0;
    int jauns = 0;
    rakstitaji::SaglabatAtkartojot(c, [&] {
        TO_paspavTable w(c, lietotajs);
        w.ISAGENTS = h.field(0).asInt();
        w.ISAPMAKSVEIDS = h.field(1).asInt();
        w.ISNODALA = h.field(2).asInt();
        // The source order's client is copied for now; the register command opens the new header
        // so that the supplier can be put in its place.
        w.ISKLIENT = h.field(3).asInt();
        w.DATUMS = core::today();
        // A source without a payment term leaves the writer's own initial value alone.
        if (!h.field(4).isNull()) w.APM_LIDZ = h.field(4).asDate();
        w.PIEGADPIRCEJS = 1;
        w.NR_PAVADZ = QString::number(numurs);
        w.OperacijuPiezimes = QStringLiteral("Pasūtījums piegādātājam no tekošā pasūtījuma");
        w.O_PASPAVInsert();
        // The lines are queried inside the body, so a repeated run reads them from the first one
        // again.
        db::Query l(c, QStringLiteral(
                           "SELECT ISPRECE, ISSERTIF, DAUDZUMS, NODOKLIS FROM O_PASPRC WHERE ISPASPAV = :H "
                           "ORDER BY ISN"));
        l.setParam(u"H", avots);
        for (l.open(); !l.eof(); l.next()) {
            w.ISPRECE = l.field(0).asInt();
            w.ARTIKULS.clear();
            w.ISSERTIF = l.field(1).asInt();
            w.VALUTA = valuta;
            // ISPRECE and ISNODALA must be set by now, as the price is looked up for them. The
            // expression takes ATLAIDE as a signed percentage: a price of 10 with -5 gives 9.5,
            // with 5 it gives 10.5.
            w.CENA = PedejaIepirkumaCena(c, w.ISPRECE, w.ISNODALA, QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                         QStringLiteral("CENA"), core::today());
            // The ordered quantity also becomes the confirmed one. SummariePasutijumi sums
            // APSTIPRIN_DAUDZ, so a line without it would add nothing there.
            w.DAUDZUMS = w.APSTIPRIN_DAUDZ = l.field(2).asDouble();
            w.NODOKLIS = l.field(3).asDouble();
            w.PIECENOJ = 0; // the lines' discount
            w.O_PASPRCInsert();
        }
        w.Saglabat();
        jauns = w.ISPASPAV;
    });
    return jauns;
}

PiegadatajuPasutijumuIznakums PasutijumiPiegadatajiemNoIezimetajiem(db::Connection& c,
                                                                    const Lietotajs& lietotajs,
                                                                    const std::vector<qint64>& iezimetie,
                                                                    ui::IProgress& gaita) {
    // An empty key list would leave IN () in the SQL, which is not valid.
    if (iezimetie.empty()) return {};
    struct Rinda {
        // The rows are built by position from the query, so the order of these members has to
        // follow the order of the selected columns.
        int piegadatajs, agents, nodala, prece;
        double daudzums;
    };
    std::vector<Rinda> rindas;
    {
        // Sorting by supplier first is what makes the grouping work. Agent and department are part
        // of the GROUP BY, so the same goods ordered in two departments give two rows and two
        // lines in the supplier's order.
        db::Query q(
            c, QStringLiteral("SELECT N_KLPREC.ISPRKLIENT, O_PASPAV.ISAGENTS, O_PASPAV.ISNODALA, "
                              "O_PASPRC.ISPRECE, SUM(O_PASPRC.DAUDZUMS) FROM O_PASPRC JOIN O_PASPAV ON "
                              "O_PASPAV.ISN = O_PASPRC.ISPASPAV JOIN N_KLPREC ON N_KLPREC.ISN = "
                              "O_PASPRC.ISPRECE WHERE O_PASPAV.ISN IN (%1) GROUP BY N_KLPREC.ISPRKLIENT, "
                              "O_PASPRC.ISPRECE, O_PASPAV.ISAGENTS, O_PASPAV.ISNODALA ORDER BY "
                              "N_KLPREC.ISPRKLIENT, O_PASPRC.ISPRECE")
                   .arg(db::keyListSql(iezimetie)));
        for (q.open(); !q.eof(); q.next())
            rindas.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asInt(), q.field(3).asInt(),
                              q.field(4).asDouble()});
    }
    return rakstitPaPiegadatajiem<Rinda>(
        c, lietotajs, gaita, rindas,
        [](TO_paspavTable& w, const Rinda& x) {
            // The grouping test compares the next row's raw supplier with this value. Suppliers 7,
            // 7 give one order, while 0, 0 give two orders of client 1, because 0 never equals 1.
            w.ISKLIENT = x.piegadatajs > 0 ? x.piegadatajs : 1;
            w.ISAGENTS = x.agents;
            w.ISNODALA = x.nodala;
            w.PIEGADPIRCEJS = 1;
            w.DATUMS = w.DAT_PIEGADE = w.APM_LIDZ = core::today();
            w.NR_PAVADZ = QStringLiteral("AUTO");
            w.OperacijuPiezimes = QStringLiteral("Pasūtījums piegādātājam no iezīmētajiem pasūtījumiem");
        },
        [&c](TO_paspavTable& w, const Rinda& x) {
            w.ISPRECE = x.prece;
            w.DAUDZUMS = w.APSTIPRIN_DAUDZ = x.daudzums;
            // The goods' own NEWIEPCENA has priority over the purchase history.
            w.CENA = db::scalar<double>(c, QStringLiteral("SELECT NEWIEPCENA FROM N_KLPREC WHERE ISN = :ISN"),
                                        {{"ISN", x.prece}});
            // Exactly 0 counts as no price. The last purchase price is then taken for the header's
            // department, which is that of the group's first row, and by plain CENA without the
            // discount.
            if (w.CENA == 0)
                w.CENA = PedejaIepirkumaCena(c, x.prece, w.ISNODALA, QStringLiteral("CENA"),
                                             QStringLiteral("CENA"), core::today());
        },
        // the writer turns a missing supplier into client 1: rows of goods without one never match it
        [](const TO_paspavTable& w, const Rinda&, const Rinda& x) { return x.piegadatajs == w.ISKLIENT; });
}

QStringList PrecesBezPiegadataja(db::Connection& c, const std::vector<qint64>& iezimetie) {
    QStringList r;
    if (iezimetie.empty()) return r;
    // Supplier keys below 2 count as none, which includes client 1, the substitute used by
    // PasutijumiPiegadatajiemNoIezimetajiem. NULL needs its own test, since NULL < 2 is not true
    // in SQL. DISTINCT names an item once even if several marked orders contain it.
    db::Query q(
        c, QStringLiteral("SELECT DISTINCT N_KLPREC.ARTIKULS, N_KLPREC.GNOS FROM O_PASPAV JOIN O_PASPRC ON "
                          "O_PASPRC.ISPASPAV = O_PASPAV.ISN JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE "
                          "WHERE O_PASPAV.ISN IN (%1) AND (N_KLPREC.ISPRKLIENT IS NULL OR "
                          "N_KLPREC.ISPRKLIENT < 2)")
               .arg(db::keyListSql(iezimetie)));
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString().trimmed() + QLatin1Char(' ') + q.field(1).asString().trimmed();
    return r;
}

PiegadatajuPasutijumuIznakums SummariePasutijumi(db::Connection& c, const Lietotajs& lietotajs,
                                                 const std::vector<qint64>& iezimetie, ui::IProgress& gaita) {
    if (iezimetie.empty()) return {};
    struct Rinda {
        // Filled by position as well: members and selected columns must be changed together.
        int prece, piegadatajs, nodala, agents;
        QString nr;
        double daudzums, cena;
    };
    std::vector<Rinda> rindas;
    {
        // The source number is in the GROUP BY, so the same goods from two orders with different
        // numbers stay two lines. NET_CENA is there only because it is selected without being
        // summed; it belongs to the goods and splits nothing further.
        db::Query q(
            c, QStringLiteral("SELECT O_PASPRC.ISPRECE, N_KLPREC.ISPRKLIENT, O_PASPAV.ISNODALA, "
                              "O_PASPAV.ISAGENTS, O_PASPAV.NR_PAVADZ, SUM(O_PASPRC.APSTIPRIN_DAUDZ), "
                              "N_KLPREC.NET_CENA FROM O_PASPRC JOIN O_PASPAV ON O_PASPAV.ISN = "
                              "O_PASPRC.ISPASPAV JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE WHERE "
                              "O_PASPAV.ISN IN (%1) GROUP BY O_PASPRC.ISPRECE, N_KLPREC.ISPRKLIENT, "
                              "O_PASPAV.ISNODALA, O_PASPAV.ISAGENTS, O_PASPAV.NR_PAVADZ, N_KLPREC.NET_CENA "
                              "ORDER BY N_KLPREC.ISPRKLIENT, O_PASPRC.ISPRECE")
                   .arg(db::keyListSql(iezimetie)));
        for (q.open(); !q.eof(); q.next())
            rindas.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asInt(), q.field(3).asInt(),
                              q.field(4).asString().trimmed(), q.field(5).asDouble(), q.field(6).asDouble()});
    }
    return rakstitPaPiegadatajiem<Rinda>(
        c, lietotajs, gaita, rindas,
        [](TO_paspavTable& w, const Rinda& x) {
            w.ISNODALA = x.nodala;
            // Taken as it is, without the change to client 1 made by the other builder.
            w.ISKLIENT = x.piegadatajs;
            w.ISAGENTS = x.agents;
            w.DATUMS = w.DAT_PIEGADE = core::today();
            // The prefix takes 4 of the 15 characters, leaving 11 for the source number:
            // 123456789012 becomes KOP-12345678901. With several source orders the number is that
            // of the group's first row.
            w.NR_PAVADZ = (QStringLiteral("KOP-") + x.nr).left(15);
            w.PIEGADPIRCEJS = 1;
            w.ISAPMAKSVEIDS = 1;
            w.OperacijuPiezimes = QStringLiteral("SUMMĀRAIS PASŪTĪJUS PIEGĀDĀTĀJIEM");
        },
        [](TO_paspavTable& w, const Rinda& x) {
            w.ISPRECE = x.prece;
            w.DAUDZUMS = w.APSTIPRIN_DAUDZ = x.daudzums;
            // The goods' NET_CENA is used even when it is 0; there is no fall back to the purchase
            // history here.
            w.CENA = x.cena;
        },
        [](const TO_paspavTable&, const Rinda& pirma, const Rinda& x) {
            // Raw supplier keys are compared, so equal keys share an order whatever their value.
            return x.piegadatajs == pirma.piegadatajs;
        });
}

QStringList ValutuKodi(db::Connection& c) {
    QStringList r;
    // GROUP BY gives each stored code once, however many N_VALUTA rows carry it.
    db::Query q(c, QStringLiteral("SELECT INOS FROM N_VALUTA GROUP BY INOS ORDER BY INOS"));
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString().trimmed();
    return r;
}

bool PasutijumsNoSaraksta(db::Connection& c, const Lietotajs& lietotajs, int pasutijums,
                          const std::vector<SarakstaRinda>& rindas, QString& zina) {
    db::Query h(c, QStringLiteral("SELECT DATUMS, PIECENOJ FROM O_PASPAV WHERE ISN = :ISN"));
    h.setParam(u"ISN", pasutijums);
    h.open();
    // A missing order returns false and leaves `zina` untouched; only the locked date fills it, so
    // the caller can tell the two apart if it passes an empty text.
    if (h.eof()) return false;
    // The lock is tested for the order's own date, not today's, because the lines join an order
    // that already has one.
    if (!DienaNavBloketa(c, h.field(0).asDate())) {
        zina = TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("PasutNoSar1"),
                             QStringLiteral("Datums ir bloķēts, izrakstīt nedrīkst !!!"));
        return false;
    }
    const double atlaide = h.field(1).asDouble();
    rakstitaji::SaglabatAtkartojot(c, [&] {
        TO_paspavTable w(c, lietotajs);
        // The existing key is set and O_PASPAVInsert is not called, so the lines go to this order
        // and no new header is made.
        w.ISPASPAV = pasutijums;
        w.OperacijuPiezimes = QStringLiteral("Pasūtījuma veidošana no saraksta");
        // A row without goods ends the list, while a row with quantity 0 is only skipped. With
        // goods 4, 9, 0, 6 the last is never reached. The limit counts positions, so skipped rows
        // use it up too.
        for (size_t i = 0; i < rindas.size() && i < 5000 && rindas[i].prece != 0; ++i) {
            const SarakstaRinda& r = rindas[i];
            if (r.daudzums == 0) continue;
            w.ISPRECE = r.prece;
            w.ARTIKULS.clear();
            w.PIECENOJ = atlaide; // the line's discount is the order's
            w.DAUDZUMS = w.APSTIPRIN_DAUDZ = r.daudzums;
            const double pvn = db::scalar<double>(
                c, QStringLiteral("SELECT NODOKLIS FROM N_KLPREC WHERE ISN = :P"), {{"P", r.prece}});
            // The typed price includes VAT and the line stores it without: 12.10 at 21 percent
            // gives 12.10 / 1.21 = 10.00. A rate of 0 leaves the price as typed.
            w.CENA = r.cenaArPvn / (1 + pvn / 100);
            w.O_PASPRCInsert();
        }
        w.Saglabat();
    });
    // True means that the order was found and its date open; it is also returned when no row had a
    // quantity.
    return true;
}
