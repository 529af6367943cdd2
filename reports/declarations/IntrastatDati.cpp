/*
 * Builds the Intrastat declaration for four kinds: arrivals 1A and 1B, dispatches 2A and 2B.
 * IntrastatVaicajums writes the grouped statement and binds its values, IntrastatRindas runs it
 * and, for 1B, takes out chosen goods and spreads their value over the rest. RakstitIntrastatXml
 * then turns each row into lettered cells through IntrastatSunas, with the head filled from
 * LasitIntrastatRespondentu. The kind decides which columns are selected, so the statement, the
 * reading of its fields and the cell lists must change together.
 */
#include "reports/declarations/IntrastatDati.h"

#include "reports/declarations/DeklaracijuSql.h"

#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/xml/XmlTextWriter.h"

#include <QDateTime>
#include <cmath>

namespace {

// Arrivals read receipts from suppliers, dispatches read sales; this choice splits both the
// statement and the reading of its rows.
bool IrIevedums(IntrastatVeids v) {
    return v == IntrastatVeids::Ieved1A || v == IntrastatVeids::Ieved1B;
}

// 1A's exclusion boxes, each on its own: a KN code leaves out the goods of that code, a country the
// suppliers of that country; a missing code or country counts as a blank and stays in.
QString Izslegsana(const IntrastatPieprasijums& p, db::Params& parametri) {
    // The text returned refers to parameters by name, so it can stand in both halves of the 1A
    // statement while its values are bound once.
    QString s;
    for (int i = 0; i < 7; ++i) {
        // Names are numbered by box, from 1: a code in the third box alone binds IZKN3. Without
        // COALESCE a NULL code compared by <> would be neither true nor false, and the row would
        // drop out.
        if (!p.knKodi[i].isEmpty()) {
            const QString n = QStringLiteral("IZKN%1").arg(i + 1);
            s += QStringLiteral(" AND COALESCE(N_KLPREC.KN_KODS, ' ') <> :") + n;
            parametri.set(n, p.knKodi[i]);
        }
        if (!p.valstis[i].isEmpty()) {
            const QString n = QStringLiteral("IZVA%1").arg(i + 1);
            s += QStringLiteral(" AND COALESCE(N_KLIENT.VALSTS, ' ') <> :") + n;
            parametri.set(n, p.valstis[i]);
        }
    }
    return s;
}

QString IntrastatTeksts(const db::Query& q, const char* lauks) {
    return q.field(QString::fromLatin1(lauks)).asString();
}

} // namespace

// The text and `parametri` belong together: the period, the selection and the exclusions are bound
// here as the text is built. The two halves of a UNION ALL must list the same columns in the same
// order, and ORDER BY goes by column position, so a column added or moved means recounting those
// numbers.
QString IntrastatVaicajums(const IntrastatPieprasijums& p, db::Params& parametri) {
    DeklPeriods(p.no, p.lidz, parametri);
    // %1 is the table of the document's lines, so the same text serves receipts, sales and
    // returns. SUM skips NULL products, and COALESCE gives 0 when a group has no net weight at
    // all.
    const QString netto = QStringLiteral("COALESCE(SUM(N_KLPREC.NETTO * %1.DAUDZUMS), 0) NETTO");
    const QString daudzums = QStringLiteral("SUM(%1.DAUDZUMS) DAUDZUMS");
    // Surcharge and tax are percentages applied one after the other, not added: 10 and 21 on 100
    // are meant to give 100 * 1.10 * 1.21 = 133.10. A missing percentage counts as 0, since a NULL
    // factor would take the line out of the sum.
    const QString atgriezts =
        QStringLiteral("SUM(O_ATGPRC.CENA * O_ATGPRC.DAUDZUMS * (1 + COALESCE(O_ATGPRC.PIECENOJ, 0) / 100) * "
                       "(1 + COALESCE(O_ATGPRC.NODOKLIS, 0) / 100)) SUMMA");
    // "+ 0" on the header's key: the lines are reached from the headers the date index finds, never
    // the headers from a scan of every line
    const QString atgriezumi = QStringLiteral(
        " FROM O_ATGPAV JOIN O_ATGPRC ON O_ATGPRC.ISATGPAV = O_ATGPAV.ISN + 0 "
        "JOIN N_KLPREC ON O_ATGPRC.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = N_KLIENT.ISN "
        "WHERE O_ATGPAV.DATUMS >= :DATNO AND O_ATGPAV.DATUMS < :DATPEC "
        "AND O_ATGPRC.CENA * O_ATGPRC.DAUDZUMS > 0 AND O_ATGPAV.FROM_WHAT = ");

    // The returns text above ends in an open "FROM_WHAT = ", which each user completes: 2 for
    // goods taken back from buyers (arrivals), 1 for goods sent back to suppliers (dispatches).
    if (IrIevedums(p.veids)) {
        const bool a1 = p.veids == IntrastatVeids::Ieved1A;
        QString summa;
        // The third price is taken with tax only: neither the discount nor the other charges touch
        // it here.
        if (p.nemt3Cenas)
            summa = QStringLiteral(
                "O_PRECE.CENA_PAP3 * O_PRECE.DAUDZUMS * (1 + COALESCE(O_PRECE.NODOKLIS, 0) / 100)");
        else {
            // ATLAIDE is added as a signed percentage, so a negative value lowers the sum.
            summa = QStringLiteral(
                "O_PRECE.CENA * O_PRECE.DAUDZUMS * (1 + COALESCE(O_PRECE.NODOKLIS, 0) / 100) * "
                "(1 + COALESCE(O_PRECE.ATLAIDE, 0) / 100)");
            // 1A takes the other charges off inside the statement, whereas 1B selects them as a
            // column of their own and IntrastatRindas takes them off. A line of 5 at 10 with
            // charges of 8 and no tax or discount gives a 1A sum of 42; in 1B the sum is 50, the
            // charges 8 and the value without them 42.
            if (a1) summa += QStringLiteral(" - COALESCE(O_PRECE.CITASIZM_TAJA_SK, 0)");
        }
        // Lines whose price times quantity is zero, negative or NULL stay out. The filter looks at
        // CENA even when the sum is taken from the third price.
        const QString sanemts =
            QStringLiteral(" FROM O_PAVADZ JOIN O_PRECE ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN "
                           "JOIN N_KLPREC ON O_PRECE.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON "
                           "O_PAVADZ.ISKLIENT = N_KLIENT.ISN "
                           "WHERE O_PAVADZ.DAT_PAVADZ >= :DATNO AND O_PAVADZ.DAT_PAVADZ < :DATPEC "
                           "AND O_PRECE.CENA * O_PRECE.DAUDZUMS > 0");
        // Must name each selected column that is not a sum. 1B selects two more header columns and
        // appends them to this list itself.
        const QString grupas = QStringLiteral(
            " GROUP BY N_KLPREC.KN_KODS, N_KLPREC.INTRASTAT_C, N_KLPREC.INTRASTAT_D, N_KLPREC.VALSTS, "
            "N_KLPREC.VALSTS_KODS, N_KLIENT.VALSTS, N_KLIENT.VALSTS_KODS, %1.INTRA_DARV");
        if (a1) {
            const QString izslegt = Izslegsana(p, parametri);
            // %1 is the net weight, %2 the quantity, %3 the sum and %4 the header table that gives
            // INTRA_DARV. Both halves are made from this one text, which keeps their columns
            // aligned.
            const QString kolonnas = QStringLiteral(
                "SELECT N_KLPREC.KN_KODS, N_KLPREC.INTRASTAT_C, N_KLPREC.INTRASTAT_D, %1, "
                "N_KLPREC.VALSTS IZCVALSTS, N_KLPREC.VALSTS_KODS IZCVALSTS_KODS, %2, %3, "
                "N_KLIENT.VALSTS NOSVALSTS, N_KLIENT.VALSTS_KODS NOSVALSTS_KODS, %4.INTRA_DARV");
            // Each half qualifies the selection with its own tables and binds its values under its
            // own prefix, ATL for receipts and ATG for returns. ORDER BY lists all eleven columns,
            // starting with the goods code, the partner's country code and the code of origin, so
            // only fully equal rows can change places between runs.
            return kolonnas.arg(netto.arg(QStringLiteral("O_PRECE")), daudzums.arg(QStringLiteral("O_PRECE")),
                                QStringLiteral("SUM(") + summa + QStringLiteral(") SUMMA"),
                                QStringLiteral("O_PAVADZ")) +
                   sanemts +
                   DeklAtlase({&p.nodalas, &p.klienti, &p.klientuGrupas, &p.agenti, &p.preces},
                              QStringLiteral("O_PAVADZ"), QStringLiteral("O_PRECE"), QStringLiteral("ATL"),
                              parametri) +
                   izslegt + DeklApstiprinasana(p.apstiprinasana, QStringLiteral("O_PAVADZ")) +
                   grupas.arg(QStringLiteral("O_PAVADZ")) +
                   // goods taken back from buyers; UNION ALL, so two equal groups are not one
                   QStringLiteral(" UNION ALL ") +
                   kolonnas.arg(netto.arg(QStringLiteral("O_ATGPRC")),
                                daudzums.arg(QStringLiteral("O_ATGPRC")), atgriezts,
                                QStringLiteral("O_ATGPAV")) +
                   atgriezumi + QStringLiteral("2") +
                   DeklAtlase({&p.nodalas, &p.klienti, &p.klientuGrupas, &p.agenti, &p.preces},
                              QStringLiteral("O_ATGPAV"), QStringLiteral("O_ATGPRC"), QStringLiteral("ATG"),
                              parametri) +
                   izslegt + DeklApstiprinasana(p.apstiprinasana, QStringLiteral("O_ATGPAV")) +
                   grupas.arg(QStringLiteral("O_ATGPAV")) +
                   QStringLiteral(" ORDER BY 1, 10, 6, 11, 2, 3, 5, 9, 8, 4, 7");
        }
        // 1B reads receipts only, without buyers' returns, and the exclusion boxes are not applied
        // here: the excluded rows have to be read so that IntrastatRindas can spread their value.
        // The ORDER BY covers all the grouping columns, so the order of the rows is fixed.
        return QStringLiteral(
                   "SELECT N_KLPREC.KN_KODS, %1, N_KLPREC.VALSTS IZCVALSTS, N_KLPREC.VALSTS_KODS "
                   "IZCVALSTS_KODS, "
                   "N_KLPREC.INTRASTAT_D, N_KLPREC.INTRASTAT_C, %2, SUM(%3) SUMMA, "
                   "COALESCE(SUM(O_PRECE.CITASIZM_TAJA_SK * (1 + COALESCE(O_PRECE.NODOKLIS, 0) / 100)), 0) "
                   "CITASIZM_TAJA_SK, N_KLIENT.VALSTS NOSVALSTS, N_KLIENT.VALSTS_KODS NOSVALSTS_KODS, "
                   "O_PAVADZ.INTRA_DARV, O_PAVADZ.INTRA_TRANSP, O_PAVADZ.INTRA_PIEGADE")
                   .arg(netto.arg(QStringLiteral("O_PRECE")), daudzums.arg(QStringLiteral("O_PRECE")),
                        summa) +
               sanemts +
               DeklAtlase({&p.nodalas, &p.klienti, &p.klientuGrupas, &p.agenti, &p.preces},
                          QStringLiteral("O_PAVADZ"), QStringLiteral("O_PRECE"), QStringLiteral("ATL"),
                          parametri) +
               DeklApstiprinasana(p.apstiprinasana, QStringLiteral("O_PAVADZ")) +
               grupas.arg(QStringLiteral("O_PAVADZ")) +
               QStringLiteral(", O_PAVADZ.INTRA_TRANSP, O_PAVADZ.INTRA_PIEGADE ORDER BY 1, 11, 4, 12, 13, "
                              "14, 6, 5, 3, 10");
    }

    const bool a2 = p.veids == IntrastatVeids::Izved2A;
    // The rest of the GROUP BY, matching the columns that `kolonnas` adds for the same kind:
    // origin and the partner's VAT number for 2A, transport and delivery terms for 2B. A column in
    // one and not in the other makes the statement invalid.
    const auto parejais = [a2](const QString& galva) {
        return a2 ? QStringLiteral(", N_KLPREC.VALSTS_KODS, N_KLIENT.PVNKODS")
                  : QStringLiteral(", %1.INTRA_TRANSP, %1.INTRA_PIEGADE").arg(galva);
    };
    // `darijums` may be a column or a constant, since sales carry their own transaction kind and
    // returns get a fixed one. `galva` matters only for 2B, whose transport and delivery terms
    // come from the document header.
    const auto kolonnas = [&](const QString& rindas, const QString& summa, const QString& darijums,
                              const QString& galva) {
        QString s = QStringLiteral("SELECT N_KLPREC.KN_KODS, N_KLPREC.INTRASTAT_C, N_KLPREC.INTRASTAT_D, ");
        if (a2) s += QStringLiteral("N_KLPREC.VALSTS_KODS IZCVALSTS_KODS, ");
        s += netto.arg(rindas) + QStringLiteral(", ") + daudzums.arg(rindas) + QStringLiteral(", ") + summa +
             QStringLiteral(", N_KLIENT.VALSTS, N_KLIENT.VALSTS_KODS, ");
        if (a2) s += QStringLiteral("N_KLIENT.PVNKODS, ");
        s += darijums + QStringLiteral(" INTRA_DARV");
        if (!a2) s += QStringLiteral(", %1.INTRA_TRANSP, %1.INTRA_PIEGADE").arg(galva);
        return s;
    };
    // INTRA_DARV is left out because the returns half selects a constant in its place; the sales
    // half adds the column to the grouping itself.
    const QString grupas = QStringLiteral(
        " GROUP BY N_KLPREC.KN_KODS, N_KLPREC.INTRASTAT_C, N_KLPREC.INTRASTAT_D, N_KLIENT.VALSTS, "
        "N_KLIENT.VALSTS_KODS");
    // Surcharge, tax and cash discount multiply in turn, each a signed percentage with NULL as 0.
    const QString pardots = QStringLiteral(
        "SUM(O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) * "
        "(1 + COALESCE(O_PRCOUT.NODOKLIS, 0) / 100) * (1 + COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100)) SUMMA");
    // The two kinds need different ORDER BY numbers, because 2A's extra column in fourth place
    // moves the later ones: the partner's country code is column 9 in 2A and 8 in 2B. Both lists
    // name all eleven columns.
    return kolonnas(QStringLiteral("O_PRCOUT"), pardots, QStringLiteral("O_PAVOUT.INTRA_DARV"),
                    QStringLiteral("O_PAVOUT")) +
           QStringLiteral(" FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
                          "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON "
                          "O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
                          "WHERE O_PAVOUT.DATUMS >= :DATNO AND O_PAVOUT.DATUMS < :DATPEC "
                          "AND O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS > 0") +
           DeklAtlase({&p.nodalas, &p.klienti, &p.klientuGrupas, &p.agenti, &p.preces},
                      QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"), QStringLiteral("ATL"),
                      parametri) +
           DeklApstiprinasana(p.apstiprinasana, QStringLiteral("O_PAVOUT")) + grupas +
           QStringLiteral(", O_PAVOUT.INTRA_DARV") + parejais(QStringLiteral("O_PAVOUT")) +
           // returns to suppliers go out as dispatches of their own kind "21"; a return declares its
           // own transport kind and delivery terms
           QStringLiteral(" UNION ALL ") +
           kolonnas(QStringLiteral("O_ATGPRC"), atgriezts, QStringLiteral("CAST('21' AS VARCHAR(100))"),
                    QStringLiteral("O_ATGPAV")) +
           atgriezumi + QStringLiteral("1") +
           DeklAtlase({&p.nodalas, &p.klienti, &p.klientuGrupas, &p.agenti, &p.preces},
                      QStringLiteral("O_ATGPAV"), QStringLiteral("O_ATGPRC"), QStringLiteral("ATG"),
                      parametri) +
           DeklApstiprinasana(p.apstiprinasana, QStringLiteral("O_ATGPAV")) + grupas +
           parejais(QStringLiteral("O_ATGPAV")) +
           (a2 ? QStringLiteral(" ORDER BY 1, 9, 11, 4, 10, 2, 3, 8, 7, 5, 6")
               : QStringLiteral(" ORDER BY 1, 8, 9, 10, 11, 2, 3, 7, 6, 4, 5"));
}

// Rows come back in the statement's order. For 1B, `palikusi` collects the code and country pairs
// that could not be taken out; it may be null, and entries are added to what it already holds.
std::vector<IntrastatRinda> IntrastatRindas(db::Connection& c, db::Transaction& lasisana,
                                            const IntrastatPieprasijums& p,
                                            std::vector<std::pair<QString, QString>>* palikusi) {
    db::Params parametri;
    // Building the text also fills `parametri`, so the values can be handed over only after this
    // line.
    db::Query q(c, IntrastatVaicajums(p, parametri), &lasisana);
    q.setParams(parametri);
    std::vector<IntrastatRinda> rindas;
    const bool ieved = IrIevedums(p.veids);
    for (q.open(); !q.eof(); q.next()) {
        IntrastatRinda r;
        r.knKods = IntrastatTeksts(q, "KN_KODS");
        r.intrastatC = IntrastatTeksts(q, "INTRASTAT_C");
        r.intrastatD = IntrastatTeksts(q, "INTRASTAT_D");
        r.netto = q.field(u"NETTO").asDouble();
        r.daudzums = q.field(u"DAUDZUMS").asDouble();
        r.summa = q.field(u"SUMMA").asDouble();
        r.darijums = IntrastatTeksts(q, "INTRA_DARV");
        // The partner's country is selected as NOSVALSTS for arrivals and as VALSTS for
        // dispatches, as the statements name it. The country of origin's name is read for arrivals
        // only; 2A has just its code.
        if (ieved) {
            r.izcValsts = IntrastatTeksts(q, "IZCVALSTS");
            r.izcValstsKods = IntrastatTeksts(q, "IZCVALSTS_KODS");
            r.valsts = IntrastatTeksts(q, "NOSVALSTS");
            r.valstsKods = IntrastatTeksts(q, "NOSVALSTS_KODS");
        } else {
            r.valsts = IntrastatTeksts(q, "VALSTS");
            r.valstsKods = IntrastatTeksts(q, "VALSTS_KODS");
        }
        if (p.veids == IntrastatVeids::Izved2A) {
            r.izcValstsKods = IntrastatTeksts(q, "IZCVALSTS_KODS");
            r.pvnKods = IntrastatTeksts(q, "PVNKODS");
        }
        if (p.veids == IntrastatVeids::Ieved1B || p.veids == IntrastatVeids::Izved2B) {
            r.transports = IntrastatTeksts(q, "INTRA_TRANSP");
            r.piegade = IntrastatTeksts(q, "INTRA_PIEGADE");
        }
        // Only the 1B statement has this column.
        if (p.veids == IntrastatVeids::Ieved1B) r.citasIzmaksas = q.field(u"CITASIZM_TAJA_SK").asDouble();
        // The value before charges is kept beside the full sum, because the spreading below
        // changes it and leaves `summa` as it was read.
        r.summaBezParrekin = r.summa - r.citasIzmaksas;
        rindas.push_back(r);
    }
    // 1A has had its exclusions in the statement and the dispatches do not use the boxes, so their
    // rows are finished here.
    if (p.veids != IntrastatVeids::Ieved1B) return rindas;

    // In 1B a box is a pair: the code and the country with the same index work together, and a box
    // with either half blank is skipped. The pairs run in order over the list the earlier ones
    // left, so a later pair sees values already raised.
    for (int i = 0; i < 7; ++i) {
        const QString kods = p.knKodi[i].trimmed(), valsts = p.valstis[i].trimmed();
        if (kods.isEmpty() || valsts.isEmpty()) continue;
        double iznemts = 0, paliek = 0;
        bool irIznemts = false, irPalicis = false;
        // Within the pair's country the rows are split into those of the code and the others, and
        // both values are summed. Rows of other countries take no part.
        for (const IntrastatRinda& r : rindas) {
            if (r.valsts.trimmed() != valsts) continue;
            if (r.knKods.trimmed() == kods) {
                iznemts += r.summaBezParrekin;
                irIznemts = true;
            } else {
                paliek += r.summaBezParrekin;
                irPalicis = true;
            }
        }
        // No row has this code and country, so there is nothing to spread and nothing to report.
        if (!irIznemts) continue;
        // With no other goods from the country, or with their value at zero, there is nothing to
        // spread over and the division below has no meaning. The pair's rows then stay in the
        // declaration and the pair is reported to the caller.
        if (!irPalicis || paliek == 0) {
            if (palikusi) palikusi->emplace_back(kods, valsts);
            continue;
        }
        // The country's total stays the same. If 200 is taken out and rows of 300 and 500 remain,
        // the factor is 1 + 200 / 800 = 1.25 and they become 375 and 625, again 1000 in all.
        const double koeficients = 1 + iznemts / paliek;
        std::vector<IntrastatRinda> atlikusas;
        for (IntrastatRinda& r : rindas) {
            if (r.valsts.trimmed() == valsts) {
                // The whole row goes, so its weight, quantity and full sum leave the declaration
                // with it; only the value without charges passes to the others.
                if (r.knKods.trimmed() == kods) continue;
                r.summaBezParrekin *= koeficients;
            }
            // Rows of other countries are copied unchanged, and the order of the statement is
            // kept.
            atlikusas.push_back(r);
        }
        rindas = std::move(atlikusas);
    }
    return rindas;
}

// Takes the firm's data from the lowest-key row of each of two tables. A table without rows is no
// error: its fields simply are not set.
IntrastatRespondents LasitIntrastatRespondentu(db::Connection& c, db::Transaction& lasisana) {
    IntrastatRespondents r;
    db::Query i(
        c,
        QStringLiteral("SELECT FIRST 1 ISINOD_NR, ISIREGNR, ISIORGNOS, ISIORGADR, ISIORGTIRADR, ISIORGTEL, "
                       "ISIORGFAKSS, ISIFROM_ADRESS FROM N_ISI ORDER BY ISN"),
        &lasisana);
    i.open();
    if (!i.eof()) {
        r.nodoklaNr = IntrastatTeksts(i, "ISINOD_NR");
        r.regNr = IntrastatTeksts(i, "ISIREGNR");
        r.nosaukums = IntrastatTeksts(i, "ISIORGNOS");
        r.adrese = IntrastatTeksts(i, "ISIORGADR");
        r.darbibasAdrese = IntrastatTeksts(i, "ISIORGTIRADR");
        r.telefons = IntrastatTeksts(i, "ISIORGTEL");
        r.fakss = IntrastatTeksts(i, "ISIORGFAKSS");
        r.epasts = IntrastatTeksts(i, "ISIFROM_ADRESS");
    }
    db::Query i2(
        c,
        QStringLiteral("SELECT FIRST 1 VADITAJS, ISIGNOS_GRAMATV, INTRASTAT_HOSTS FROM N_ISI2 ORDER BY ISN"),
        &lasisana);
    i2.open();
    if (!i2.eof()) {
        r.vaditajs = IntrastatTeksts(i2, "VADITAJS");
        r.aizpilditajs = IntrastatTeksts(i2, "ISIGNOS_GRAMATV");
        // Trimmed so that a host of blanks counts as missing in RakstitIntrastatXml's check.
        r.aptaujasHosts = IntrastatTeksts(i2, "INTRASTAT_HOSTS").trimmed();
    }
    return r;
}

// The survey code written to the file's SurveyInfo. The switch has no default, so a compiler that
// warns about unhandled enumerators can point here when a kind is added; a value outside the four
// gives an empty string.
QString IntrastatAptaujasKods(IntrastatVeids v) {
    switch (v) {
    case IntrastatVeids::Ieved1A:
        return QStringLiteral("Ievedums-1A");
    case IntrastatVeids::Ieved1B:
        return QStringLiteral("Ievedums-1B");
    case IntrastatVeids::Izved2A:
        return QStringLiteral("Izvedums-2A");
    case IntrastatVeids::Izved2B:
        return QStringLiteral("Izvedums-2B");
    }
    return {};
}

QString IntrastatFailaVards(IntrastatVeids v) {
    switch (v) {
    case IntrastatVeids::Ieved1A:
        return QStringLiteral("Intrastat1AIeved.xml");
    case IntrastatVeids::Ieved1B:
        return QStringLiteral("Intrastat1BIeved.xml");
    case IntrastatVeids::Izved2A:
        return QStringLiteral("Intrastat2AIzved.xml");
    case IntrastatVeids::Izved2B:
        return QStringLiteral("Intrastat2BIzved.xml");
    }
    return {};
}

QString IntrastatVirsraksts(IntrastatVeids v) {
    switch (v) {
    case IntrastatVeids::Ieved1A:
        return QStringLiteral("Ievedums - Intrastat - 1A");
    case IntrastatVeids::Ieved1B:
        return QStringLiteral("Ievedums - Intrastat - 1B");
    case IntrastatVeids::Izved2A:
        return QStringLiteral("Izvedums - Intrastat - 2A");
    case IntrastatVeids::Izved2B:
        return QStringLiteral("Izvedums - Intrastat - 2B");
    }
    return {};
}

// Gives the cells of one row as pairs of column letter and text. The letter comes from the place
// in the list, so an item put in the middle moves all the later ones to other columns.
std::vector<std::pair<QString, QString>> IntrastatSunas(IntrastatVeids v, const IntrastatRinda& r) {
    // Amounts, weights and quantities are written without decimals.
    const auto skaitlis = [](double x) { return core::formatFloat(u"0", x, QLatin1Char('.')); };
    const auto sunas = [](std::initializer_list<QString> vertibas) {
        std::vector<std::pair<QString, QString>> s;
        // The count restarts at A for each row; the longest list, 1B's, ends at J.
        char burts = 'A';
        for (const QString& x : vertibas)
            s.emplace_back(QString(QLatin1Char(burts++)), x);
        return s;
    };
    switch (v) {
    case IntrastatVeids::Ieved1A:
        return sunas({r.knKods, skaitlis(r.summa), skaitlis(r.netto), skaitlis(r.daudzums), r.valstsKods,
                      r.izcValstsKods, r.darijums});
    case IntrastatVeids::Ieved1B:
        // Column B is the value after the charges are off and any spreading is done, while J is
        // the full sum as read, so the two can differ.
        return sunas({r.knKods, skaitlis(r.summaBezParrekin), skaitlis(r.netto), skaitlis(r.daudzums),
                      r.valstsKods, r.izcValstsKods, r.darijums, r.transports, r.piegade, skaitlis(r.summa)});
    case IntrastatVeids::Izved2A:
        // From F on the order differs from 1A: the transaction kind comes before the country of
        // origin, and the partner's VAT number closes the row as H.
        return sunas({r.knKods, skaitlis(r.summa), skaitlis(r.netto), skaitlis(r.daudzums), r.valstsKods,
                      r.darijums, r.izcValstsKods, r.pvnKods});
    case IntrastatVeids::Izved2B:
        // Dispatches have no charges to take off, so the same sum stands in both B and I.
        return sunas({r.knKods, skaitlis(r.summa), skaitlis(r.netto), skaitlis(r.daudzums), r.valstsKods,
                      r.darijums, r.transports, r.piegade, skaitlis(r.summa)});
    }
    return {};
}

// Splits at the first blank only: "A B C" gives "A" and "B C". A name without a blank is taken
// whole as the surname, with an empty first name.
std::pair<QString, QString> IntrastatVardsUzvards(const QString& vards) {
    const qsizetype i = vards.indexOf(QLatin1Char(' '));
    if (i < 0) return {QString(), vards};
    return {vards.left(i), vards.mid(i + 1)};
}

void RakstitIntrastatXml(const QString& cels, IntrastatVeids v, const IntrastatRespondents& r,
                         const QDate& no, const std::vector<IntrastatRinda>& rindas) {
    // Checked before the writer is made, so a missing host stops the run before `cels` is touched.
    if (r.aptaujasHosts.isEmpty())
        throw core::Error(
            QStringLiteral("Nav norādīts statistikas pārvaldes e-aptaujas serveris (iestatījumos), "
                           "Intrastat XML fails netiek veidots"));
    // The host is part of the document's namespace, so the same text must serve both the schema
    // location and xmlns.
    const QString telpa =
        QStringLiteral("https://") + r.aptaujasHosts + QStringLiteral("/eSurvey/XMLSchemas/Survey/v1-0");
    xml::XmlTextWriter w(cels, xml::Encoding::Cp1257, QStringLiteral("\t"));
    w.declaration();
    w.open(0, QStringLiteral("Survey"),
           {{QStringLiteral("xsi:schemaLocation"), telpa + QStringLiteral(" Survey.xsd")},
            {QStringLiteral("xmlns"), telpa},
            {QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")}});
    w.open(1, QStringLiteral("RespondentInfo"));
    w.element(2, QStringLiteral("RegistrationNumber"), r.regNr);
    w.element(2, QStringLiteral("Name"), QLatin1Char('\'') + r.nosaukums + QLatin1Char('\''));
    w.element(2, QStringLiteral("LegalAddress"), r.adrese);
    w.element(2, QStringLiteral("ContactAddress"), r.darbibasAdrese);
    w.element(2, QStringLiteral("Phone"), r.telefons);
    w.element(2, QStringLiteral("Fax"), r.fakss);
    w.element(2, QStringLiteral("Email"), r.epasts);
    w.open(2, QStringLiteral("Submitter"));
    const auto [vards, uzvards] = IntrastatVardsUzvards(r.aizpilditajs);
    w.element(3, QStringLiteral("FirstName"), vards);
    w.element(3, QStringLiteral("LastName"), uzvards);
    w.element(3, QStringLiteral("Phone"), r.telefons);
    w.element(3, QStringLiteral("Email"), r.epasts);
    w.close(2, QStringLiteral("Submitter"));
    w.close(1, QStringLiteral("RespondentInfo"));
    w.open(1, QStringLiteral("SurveyInfo"));
    w.element(2, QStringLiteral("Code"), IntrastatAptaujasKods(v));
    w.open(2, QStringLiteral("Period"));
    // The declared month is that of `no` alone. Rows selected over a longer period would all be
    // filed under its first month.
    w.element(3, QStringLiteral("Year"), QString::number(no.year()));
    // The month has two digits after the letter: March gives "M03".
    w.element(3, QStringLiteral("Month"), QStringLiteral("M%1").arg(no.month(), 2, 10, QLatin1Char('0')));
    w.close(2, QStringLiteral("Period"));
    w.close(1, QStringLiteral("SurveyInfo"));
    w.open(1, QStringLiteral("CellValueList"));
    for (size_t i = 0; i < rindas.size(); ++i) {
        // The row's place as page and line, both counted from 1. If a page held 10 rows, index 23
        // would give 23 / 10 + 1 = 3 and 23 % 10 + 1 = 4, so "003/04".
        const QString kods = QStringLiteral("%1/%2")
                                 .arg(int(i) / IntrastatRindasLapa + 1, 3, 10, QLatin1Char('0'))
                                 .arg(int(i) % IntrastatRindasLapa + 1, 2, 10, QLatin1Char('0'));
        // Each cell becomes an element of its own. RowNumber is the same throughout, so it is Code
        // that ties the cells of one row together.
        for (const auto& [kolonna, vertiba] : IntrastatSunas(v, rindas[i])) {
            w.open(2, QStringLiteral("CellValue"));
            w.element(3, QStringLiteral("RowNumber"), QStringLiteral("1"));
            w.element(3, QStringLiteral("ColumnNumber"), kolonna);
            w.element(3, QStringLiteral("Value"), vertiba);
            w.element(3, QStringLiteral("Code"), kods);
            w.element(3, QStringLiteral("Mark"), QStringLiteral("false"));
            w.close(2, QStringLiteral("CellValue"));
        }
    }
    w.close(1, QStringLiteral("CellValueList"));
    w.close(0, QStringLiteral("Survey"));
    // Comes last, once the root element is closed, so an error thrown earlier leaves this function
    // without a commit.
    w.commit();
}
