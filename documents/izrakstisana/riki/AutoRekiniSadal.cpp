/*
 * Reads clients' sales totals for a period and divides one sum with VAT among them as invoices.
 * SadalKandidati yields a row per client and unit; the caller passes the chosen rows on in the
 * same order, and VeidotSadalitosRekinus turns adjacent rows of one client into one invoice. The
 * division rests on a single unit price: sales become quantities, so a share is quantity times
 * price. The checks come before the first write.
 */
#include "documents/izrakstisana/riki/AutoRekiniSadal.h"
#include "common/data/Lietotajs.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "sesija/Tiesibas.h"

namespace {

QString arsTulkot(const char* logs, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(logs), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

// Both spellings of the client key lead to K.ISN, since a condition may name it either way. The
// alias K must match the query in SadalKandidati. The list is built on the first call and shared
// afterwards.
const db::ColumnList& arsKlientuKolonnas() {
    static const db::ColumnList k = [] {
        db::ColumnList l;
        l.add(QStringLiteral("ISN"), QStringLiteral("K.ISN"));
        l.add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("K.ISN"));
        l.add(QStringLiteral("ISKLGRUPA"), QStringLiteral("K.ISKLGRUPA"));
        return l;
    }();
    return k;
}

} // namespace

std::vector<SadalKandidats> SadalKandidati(db::Connection& c, const QDate& no, const QDate& lidz,
                                           const db::Condition& klienti) {
    const QString kur =
        klienti.isEmpty() ? QString() : QStringLiteral(" AND ") + klienti.sql(arsKlientuKolonnas());
    // Grouping is by the two keys, so the names go through MAX to be selectable. The LEFT JOIN
    // keeps waybills without a unit, and COALESCE gathers them under 0.
    db::Query q(c,
                QStringLiteral("SELECT P.ISKLIENT, COALESCE(P.ISKLSTRV, 0), MAX(K.GNOS), MAX(S.GNOS), "
                               "SUM(P.KOPSUMMA) FROM O_PAVOUT P JOIN N_KLIENT K ON K.ISN = P.ISKLIENT LEFT "
                               "JOIN N_KL_STRV S ON S.ISN = P.ISKLSTRV WHERE P.DATUMS >= :NO AND P.DATUMS < "
                               ":LIDZ%1 GROUP BY 1, 2 ORDER BY 3, 4")
                    .arg(kur));
    // The bound is the day after `lidz` with a strict less-than, so a waybill with a time of day
    // on the last day still counts: for 31.01 it is 01.02.
    q.setParam(u"NO", no).setParam(u"LIDZ", lidz.addDays(1));
    klienti.bind(q);
    std::vector<SadalKandidats> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asString(), q.field(3).asString(),
                     q.field(4).asDouble()});
    return r;
}

QString SadalKandidataTeksts(const SadalKandidats& k) {
    return k.klientaNosaukums.left(50).leftJustified(50) + QLatin1Char('|') +
           k.vienibasNosaukums.left(49).leftJustified(49) + QLatin1Char('|') +
           QString::number(k.summa, 'f', 2) + QString(100, QLatin1Char(' ')) + QLatin1Char('|') +
           QString::number(k.klients);
}

SadalRezultats VeidotSadalitosRekinus(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                      const SadalIestatijumi& i, const std::vector<SadalKandidats>& atzimeti,
                                      ui::IProgress& progress) {
    SadalRezultats r;
    double kopa = 0;
    // Rounded one by one, just as the quantities are later, so that the invoice lines add up to
    // this same total.
    for (const SadalKandidats& k : atzimeti)
        kopa += core::roundHalfEven(k.summa, 2);
    // The first failing check wins. `fokuss` holds the object name of a widget in the window, so
    // renaming a widget there means changing it here.
    if (i.prece == 0) {
        r.kluda = arsTulkot("o_parpav", "SertifIMEI2", "Nav izvēlēta prece !!!");
        r.fokuss = QStringLiteral("cmbPrecuSaraksts");
    } else if (i.summa == 0) {
        r.kluda = arsTulkot("AutoRekiniSadal", "btVeidotRekinusClick1", "Nav ievadīta sadalāmā summa !!!");
        r.fokuss = QStringLiteral("edSadalSumma");
    } else if (atzimeti.empty()) {
        r.kluda = arsTulkot("AutoRekiniSadal", "btVeidotRekinusClick2", "Nav atalsīti klienti !!!");
        r.fokuss = QStringLiteral("chkKlienti");
    } else if (core::sameMoney(kopa, 0)) {
        // no share can be worked out of a total of nothing
        r.kluda = arsTulkot("AutoRekiniSadal", "btVeidotRekinusClick4",
                            "Atzīmēto klientu realizācijas summa ir 0, summu sadalīt nevar !!!");
        r.fokuss = QStringLiteral("chkKlienti");
    } else if (!DienaNavBloketa(sesija, i.datums)) {
        r.kluda = arsTulkot("o_pavadz", "DatumsBlokets", "Datums ir bloķēts !!!");
        r.fokuss = QStringLiteral("dtDatums");
    }
    if (!r.kluda.isEmpty()) return r;

    // Price of one unit of quantity without VAT; the checks above rule out a total of 0. With a
    // sum of 121, sales of 1000 and VAT of 21 it is 121 / 1000 / 1.21 = 0.1, so sales of 400 give
    // 40, or 48.40 with VAT.
    const double cena = i.summa / kopa / (1 + i.noklusetaisPvn / 100);
    const QString piezimes = QStringLiteral("AUTORĒĶINI AR SADALĪJUMU");
    int numurs = 1;
    progress.setRange(int(atzimeti.size()));
    for (std::size_t n = 0; n < atzimeti.size();) {
        if (progress.cancelled()) {
            r.partraukts = true;
            break;
        }
        // one invoice for the client's run of items, one unit undone whole and written again when another
        // workstation holds its stock row: where it starts is set back before the next attempt
        const std::size_t nBija = n;
        const int numursBija = numurs;
        rakstitaji::AtkartotPecKonflikta(c, [&] {
            n = nBija;
            numurs = numursBija;
            TO_prcoutTable w(c, l);
            w.ISNODALA = i.nodala;
            w.ISAGENTS = i.agents;
            w.ISKLIENT = atzimeti[n].klients;
            w.DATUMS = i.datums;
            w.NR_PAVADZ = i.nemainigaDala + QString::number(numurs++);
            w.OperacijuPiezimes = piezimes;
            w.O_PAVOUTInsert();
            // Stops where the client changes. The first row itself set ISKLIENT, so n moves on by
            // at least one and the outer loop, which has no step of its own, comes to an end.
            for (; n < atzimeti.size() && atzimeti[n].klients == w.ISKLIENT; ++n) {
                w.ISPRECE = i.prece;
                w.DAUDZUMS = core::roundHalfEven(atzimeti[n].summa, 2);
                w.CENA = cena;
                w.SaglabatCenu = true;
                w.PRECKOMENT = atzimeti[n].vienibasNosaukums;
                // the invoice's goods leave the stock as any sale does, so the stock agrees with a rebuild
                w.KustetAtlikumu = true;
                w.O_PRCOUTInsert();
            }
            w.Saglabat();
            // Comes after the save, so an attempt that throws earlier leaves no key behind.
            r.rekini.push_back(w.ISPAVOUT);
        });
        progress.step(int(n - nBija));
    }
    return r;
}
