/*
 * Compares, per goods item and sending department, what was transferred into the chosen
 * departments with what the sender itself received, and writes it as a wide CSV table. Query A is
 * read first, because its rows decide which departments get columns; the sales and receipts read
 * afterwards are kept only for those departments. The second pass walks the stored rows item by
 * item, writes a line for each and adds up the department totals on the way, which the three
 * closing lines then use. The order of `nodalas` fixes the column order in every line, so it must
 * not change once the positions are set.
 */
#include "reports/atskzovade/ZovadeParvietots.h"

#include "common/output/Csvexport.h"
#include "common/output/Excelexport.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QHash>
#include <vector>

namespace {

// Maps the condition names to the columns of one document type: `galva` is its header table,
// `rindas` its line table and `nodala` the header column that stands for the department in that
// query.
db::ColumnList ParvKolonnas(const QString& galva, const QString& rindas, const QString& nodala) {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALAUZ"), galva + QStringLiteral(".ISNODALAUZ"))
        .add(QStringLiteral("ISNODALA"), galva + QLatin1Char('.') + nodala)
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), rindas + QStringLiteral(".ISPRECE"));
    return k;
}

// Takes the goods conditions under the prefixes GR and PR, which ParvPiesaistit binds; all three
// queries share them, so they cover the same choice of goods.
QString ParvPrecuAtlase(const HubaFailuPieprasijums& p, const db::ColumnList& k) {
    return p.grupas.andSql(k, QStringLiteral("GR")) + p.preces.andSql(k, QStringLiteral("PR"));
}

// `uz` is true for query A alone, since the other two statements carry no UZ condition to bind.
void ParvPiesaistit(db::Query& q, const HubaFailuPieprasijums& p, bool uz) {
    klientufaili::Periods(q, KlientuFailuPieprasijums{p.no, p.lidz});
    if (uz) p.nodalasUz.bind(q, QStringLiteral("UZ"));
    p.grupas.bind(q, QStringLiteral("GR"));
    p.preces.bind(q, QStringLiteral("PR"));
}

// Query A: transfers into the chosen departments per goods item and sending department, in goods order.
QString ParvietosanaVaicajums(const HubaFailuPieprasijums& p) {
    // The ORDER BY numbers are select positions: 10 is ISPRECE, 9 the department's name, 8 its
    // key. ISPRECE stands before the department, so the rows of one item stay adjacent even when
    // two items share group, article and name; the second pass depends on this. Grouping by
    // ISPRKLIENT leaves one supplier per group, so MAX merely picks its name, and the LEFT JOIN
    // keeps goods that have no supplier.
    const db::ColumnList k =
        ParvKolonnas(QStringLiteral("O_PARPAV"), QStringLiteral("O_PARPRC"), QStringLiteral("ISNODALANO"));
    return QStringLiteral(
               "SELECT N_PRGRUP.GRUPKOD, N_PRGRUP.GNOS PR_GRUPA, N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, "
               "MAX(N_KLIENT.GNOS) PIEGADATAJS, N_KLPREC.MERVIENIBA, SUM(O_PARPRC.DAUDZUMS*O_PARPRC.CENA) "
               "IEP_SUMMA, O_PARPAV.ISNODALANO, N_DEPART.GNOS NODALA_NO, O_PARPRC.ISPRECE, "
               "SUM(O_PARPRC.DAUDZUMS) DAUDZUMS, "
               "SUM(O_PARPRC.DAUDZUMS*O_PARPRC.PARD_CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100)) PARD_SUMMA "
               "FROM O_PARPAV JOIN O_PARPRC ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV JOIN N_DEPART ON "
               "O_PARPAV.ISNODALANO = N_DEPART.ISN JOIN N_KLPREC ON O_PARPRC.ISPRECE = N_KLPREC.ISN JOIN "
               "N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN LEFT JOIN N_KLIENT ON N_KLIENT.ISN = "
               "N_KLPREC.ISPRKLIENT WHERE O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
           p.nodalasUz.andSql(k, QStringLiteral("UZ")) + ParvPrecuAtlase(p, k) +
           QStringLiteral(" GROUP BY N_PRGRUP.GRUPKOD, N_PRGRUP.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, "
                          "N_KLPREC.ISPRKLIENT, N_KLPREC.MERVIENIBA, O_PARPAV.ISNODALANO, O_PARPRC.ISPRECE, "
                          "N_DEPART.GNOS ORDER BY 1, 2, 3, 4, 10, 9, 8");
}

// Query B for every department at once: its sales of the chosen goods.
QString PardosanaVaicajums(const HubaFailuPieprasijums& p) {
    // There is no department condition here: the reader drops the departments that sent nothing.
    // The join to N_PRGRUP leaves out goods without a group, as query A does.
    const db::ColumnList k =
        ParvKolonnas(QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"), QStringLiteral("ISNODALA"));
    return QStringLiteral(
               "SELECT O_PAVOUT.ISNODALA, "
               "SUM(O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
               "100.00)*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100.00)) PARD_SUMMA, SUM(O_PRCOUT.DAUDZUMS) "
               "DAUDZUMS "
               "FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_KLPREC ON "
               "O_PRCOUT.ISPRECE = N_KLPREC.ISN JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
               "WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
           ParvPrecuAtlase(p, k) + QStringLiteral(" GROUP BY O_PAVOUT.ISNODALA");
}

// Queries D and E for every goods item and department at once: what the department received, by
// transfers (dated by the document) and by receipts (dated by the day of receipt), at sale prices.
QString SanemsanaVaicajums(const HubaFailuPieprasijums& p) {
    // Here the department is the receiving one, ISNODALAUZ, whereas query A reports the sending
    // one, ISNODALANO.
    const db::ColumnList parv =
        ParvKolonnas(QStringLiteral("O_PARPAV"), QStringLiteral("O_PARPRC"), QStringLiteral("ISNODALAUZ"));
    const db::ColumnList san =
        ParvKolonnas(QStringLiteral("O_PAVADZ"), QStringLiteral("O_PRECE"), QStringLiteral("ISNODALA"));
    // UNION ALL can return two rows for one item and department, one from each half, so the reader
    // must add them up. Both halves use the same parameter names, and one ParvPiesaistit call
    // serves them.
    return QStringLiteral(
               "SELECT O_PARPRC.ISPRECE, O_PARPAV.ISNODALAUZ, "
               "SUM(O_PARPRC.DAUDZUMS*O_PARPRC.PARD_CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100.00)) FROM "
               "O_PARPAV "
               "JOIN O_PARPRC ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV JOIN N_KLPREC ON "
               "O_PARPRC.ISPRECE = N_KLPREC.ISN WHERE O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
           ParvPrecuAtlase(p, parv) +
           QStringLiteral(
               " GROUP BY 1, 2 UNION ALL SELECT O_PRECE.ISPRECE, O_PAVADZ.ISNODALA, "
               "SUM(O_PRECE.PARD_CENA*O_PRECE.DAUDZUMS) FROM O_PAVADZ JOIN O_PRECE ON O_PAVADZ.ISN = "
               "O_PRECE.ISPAVADZ JOIN N_KLPREC ON O_PRECE.ISPRECE = N_KLPREC.ISN WHERE "
               "O_PAVADZ.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ") +
           ParvPrecuAtlase(p, san) + QStringLiteral(" GROUP BY 1, 2");
}

// Packs item and department into one hash key, the item in the upper 32 bits: item 5 and
// department 3 give 5 * 4294967296 + 3 = 21474836483. Keys stay distinct as long as both numbers
// fit in 32 bits. The mask keeps the sign bits of a negative department out of the item's half.
qint64 ParvAtslega(qint64 prece, qint64 nodala) {
    return (prece << 32) ^ (nodala & 0xffffffff);
}

double ParvR2(double v) {
    return core::roundMoney(v);
}

QString ParvSumma(double v) {
    return core::shortestText(ParvR2(v));
}

// The caller must make sure that `viss` is not zero. The factor 100 is applied here, so 30 of 120
// reaches the mask as 25.
QString ParvProcenti(double dala, double viss) {
    return core::formatFloat(u"0.00%", dala / viss * 100);
}

// One sending department with its running totals. The pard* sums come ready from query B; the
// others grow line by line in the second pass from rounded values.
struct ParvNodala {
    QString nosaukums;
    qint64 isn = 0;
    double pardDaudzums = 0, pardSumma = 0, sanemts = 0, parvDaudzums = 0, parvSumma = 0;
};

} // namespace

// The statements come from the same builders that the report runs, in the order in which it runs
// them.
QStringList ZovadeParvietotsVaicajumi(const HubaFailuPieprasijums& p) {
    return {ParvietosanaVaicajums(p), PardosanaVaicajums(p), SanemsanaVaicajums(p)};
}

KlientuFailuRezultats ZovadeParvietotsCSV(db::Connection& c, const HubaFailuPieprasijums& p,
                                          ui::IProgress& gaita) {
    KlientuFailuRezultats rez;
    // One row of query A. It is filled by position, so the member order must match the push_back
    // below, where fields 7 and 9 come before field 6.
    struct Rinda {
        QString grupkod, grupa, artikuls, prece, piegadatajs, mervieniba;
        qint64 nodala, isprece;
        double iepSumma, daudzums, pardSumma;
    };
    std::vector<Rinda> rindas;
    std::vector<ParvNodala> nodalas;
    QHash<qint64, int> nodalasVieta;
    {
        db::Query a(c, ParvietosanaVaicajums(p));
        ParvPiesaistit(a, p, true);
        a.open();
        for (int n = 1; !a.eof(); a.next(), ++n) {
            gaita.tick();
            rindas.push_back({a.field(0).asString(), a.field(1).asString(), a.field(2).asString(),
                              a.field(3).asString(), a.field(4).asString(), a.field(5).asString(),
                              a.field(7).asInt64(), a.field(9).asInt64(), a.field(6).asDouble(),
                              a.field(10).asDouble(), a.field(11).asDouble()});
            const qint64 nod = rindas.back().nodala;
            if (!nodalasVieta.contains(nod)) {
                // The 0 is a placeholder that only marks the department as seen; its real position
                // is set after the sort.
                nodalasVieta.insert(nod, 0);
                nodalas.push_back({a.field(8).asString(), nod});
            }
            if (n % 100 == 1)
                gaita.line(
                    QStringLiteral("1.gājiens. Ieraksts :%1 Nodaļu skaits :%2").arg(n).arg(nodalas.size()),
                    true);
        }
    }
    // the sending departments in the order of their names
    std::sort(nodalas.begin(), nodalas.end(), [](const ParvNodala& x, const ParvNodala& y) {
        // The key decides between equal names, which keeps the column order the same from run to
        // run.
        return x.nosaukums != y.nosaukums ? x.nosaukums < y.nosaukums : x.isn < y.isn;
    });
    for (int i = 0; i < int(nodalas.size()); ++i)
        nodalasVieta.insert(nodalas[size_t(i)].isn, i);

    // Eleven fixed columns and four per department: 3 departments make 11 + 12 = 23. On refusal
    // the reason goes back in `atteikums`, and the two other queries are not run.
    const int kolonnas = 11 + 4 * int(nodalas.size());
    rez.atteikums = hubafaili::KolonnuLimits(kolonnas);
    if (!rez.atteikums.isEmpty()) return rez;

    {
        db::Query b(c, PardosanaVaicajums(p));
        ParvPiesaistit(b, p, false);
        for (b.open(); !b.eof(); b.next()) {
            gaita.tick();
            auto it = nodalasVieta.constFind(b.field(0).asInt64());
            // Sales of departments that sent nothing are left out, so the sales totals cover the
            // same departments as the transfers. A sender without sales keeps its zeros.
            if (it == nodalasVieta.constEnd()) continue;
            nodalas[size_t(*it)].pardSumma = b.field(1).asDouble();
            nodalas[size_t(*it)].pardDaudzums = b.field(2).asDouble();
        }
    }
    QHash<qint64, double> sanemts;
    {
        db::Query de(c, SanemsanaVaicajums(p));
        ParvPiesaistit(de, p, false);
        for (de.open(); !de.eof(); de.next()) {
            gaita.tick();
            const qint64 nod = de.field(1).asInt64();
            // Adding instead of assigning joins the transfer row and the receipt row of the same
            // item and department.
            if (nodalasVieta.contains(nod))
                sanemts[ParvAtslega(de.field(0).asInt64(), nod)] += de.field(2).asDouble();
        }
    }

    QStringList galva{QStringLiteral("Preču_Grupas_Nr"),
                      QStringLiteral("Preču_Grupa"),
                      QStringLiteral("Artikuls"),
                      QStringLiteral("Nosaukums"),
                      QStringLiteral("Piegādātājs"),
                      QStringLiteral("Mērvienība"),
                      QStringLiteral("Iep_cena_bez_PVN"),
                      QStringLiteral("KOPĀ_Pārv_Daudzums"),
                      QStringLiteral("KOPĀ_Pārv_Pārd_Summa"),
                      QStringLiteral("KOPĀ_Saņemts_Pārd_Summa"),
                      QStringLiteral("Pārvietots_Saņemts_Procenti")};
    // Names and keys are collected in the order of `nodalas`, which puts each group of four
    // headings above its own department's cells.
    QStringList nosaukumi;
    QVector<qint64> atslegas;
    for (const ParvNodala& n : nodalas) {
        nosaukumi << n.nosaukums;
        atslegas << n.isn;
    }
    // departments alike in their first 50 characters each get their key, so no value lands in another's cells
    for (const QString& v : hubafaili::AtskiriguNosaukumi(nosaukumi, atslegas, 50, &TCSVExport::CleanName))
        galva << v + QStringLiteral("_PārvDaudz") << v + QStringLiteral("_PārvPardSum")
              << v + QStringLiteral("_SaņPardSum") << v + QStringLiteral("_PārvSaņProc");
    // The fixed headings are cleaned as well, so the whole header line follows one rule.
    for (QString& g : galva)
        g = TCSVExport::CleanName(g);
    // each line formatted as it comes: a file of every goods item by 100 departments is large
    office::CsvWriter faila = klientufaili::CsvRakstitajs();
    faila.addLine(galva);
    const int d = int(nodalas.size());

    // per goods line: the transfers of each sending department (query C is query A's row)
    std::vector<const Rinda*> noNodalas(size_t(d), nullptr);
    int preces = 0;
    for (size_t i = 0; i < rindas.size();) {
        const Rinda& pirma = rindas[i];
        // Cleared for each item, or a department that did not send this one would show the
        // previous item's figures.
        std::fill(noNodalas.begin(), noNodalas.end(), nullptr);
        double parvDaudz = 0, parvSumma = 0;
        // The inner loop moves `i` past all rows of the item, and by at least one because the
        // first row matches itself. The amounts are rounded before adding, so the total agrees
        // with the cells shown.
        for (; i < rindas.size() && rindas[i].isprece == pirma.isprece; ++i) {
            const Rinda& r = rindas[i];
            noNodalas[size_t(nodalasVieta.value(r.nodala))] = &r;
            parvDaudz += ParvR2(r.daudzums);
            parvSumma += ParvR2(r.pardSumma);
        }
        // The apostrophe before the article makes a cell such as '00123 something other than a
        // plain number.
        QStringList l{pirma.grupkod, pirma.grupa,       QLatin1Char('\'') + pirma.artikuls,
                      pirma.prece,   pirma.piegadatajs, pirma.mervieniba};
        // the cost from the first row; transfers that cancel out leave it without a value
        if (p.neraditIepCenu)
            l << hubafaili::Maskets;
        else
            l << (pirma.daudzums == 0 ? QString() : core::shortestText(pirma.iepSumma / pirma.daudzums));
        double sanemtsKopa = 0;
        QStringList bloki;
        for (int j = 0; j < d; ++j) {
            ParvNodala& n = nodalas[size_t(j)];
            // An item the department did not receive has no key in the hash and reads as 0.
            const double s = sanemts.value(ParvAtslega(pirma.isprece, n.isn));
            const Rinda* r = noNodalas[size_t(j)];
            const double cDaudz = r ? r->daudzums : 0, cSumma = r ? r->pardSumma : 0;
            // A department's percentage stays empty when either side is zero. The line's own
            // percentage below needs only a received sum, so nothing transferred against 100
            // received shows as 0 %.
            bloki << ParvSumma(cDaudz) << ParvSumma(cSumma) << ParvSumma(s)
                  << (cSumma != 0 && s != 0 ? ParvProcenti(cSumma, s) : QString());
            sanemtsKopa += s;
            n.sanemts += ParvR2(s);
            n.parvSumma += ParvR2(cSumma);
            n.parvDaudzums += ParvR2(cDaudz);
        }
        l << ParvSumma(parvDaudz) << ParvSumma(parvSumma) << ParvSumma(sanemtsKopa)
          << (sanemtsKopa != 0 ? ParvProcenti(parvSumma, sanemtsKopa) : QString());
        faila.addLine(l + bloki);
        // The step counts goods items, reporting at the 1st, 101st and so on, but the number shown
        // is `i`, the rows of query A used so far.
        if (++preces % 100 == 1) gaita.line(QStringLiteral("2.gājiens. Ieraksts :%1").arg(i), true);
    }

    // Lays out a closing line like a goods line: the title in the fourth cell, "0" in the cost
    // column, four total cells, then four per department. Both `sunas` and `kopa` must therefore
    // return exactly four cells, or everything after them shifts.
    const auto kopsavilkums = [&](const QString& nosaukums, auto sunas, auto kopa) {
        QStringList l{QString(), QString(), QString(), nosaukums, QString(), QString(), QStringLiteral("0")};
        QStringList bloki;
        for (const ParvNodala& n : nodalas)
            bloki << sunas(n);
        l << kopa();
        faila.addLine(l + bloki);
    };
    // The grand totals are added from the departments' totals and not from the goods lines, so the
    // first columns agree with the blocks to their right.
    double parvDaudz = 0, parvSumma = 0, sanemtsKopa = 0, pardDaudz = 0, pardSumma = 0;
    for (const ParvNodala& n : nodalas) {
        parvDaudz += n.parvDaudzums;
        parvSumma += n.parvSumma;
        sanemtsKopa += n.sanemts;
        pardDaudz += n.pardDaudzums;
        pardSumma += n.pardSumma;
    }
    const QString nulle = QStringLiteral("0");
    kopsavilkums(
        QStringLiteral("KOPĀ atskaitē"),
        [](const ParvNodala& n) {
            return QStringList{ParvSumma(n.parvDaudzums), ParvSumma(n.parvSumma), ParvSumma(n.sanemts),
                               n.sanemts != 0 ? ParvProcenti(n.parvSumma, n.sanemts) : QString()};
        },
        [&] {
            return QStringList{ParvSumma(parvDaudz), ParvSumma(parvSumma), ParvSumma(sanemtsKopa),
                               sanemtsKopa != 0 ? ParvProcenti(parvSumma, sanemtsKopa) : QString()};
        });
    // Sales have no received side, so the third cell is a fixed "0" and the percentage stays
    // empty.
    kopsavilkums(
        QStringLiteral("Realizācija laika periodā"),
        [&nulle](const ParvNodala& n) {
            return QStringList{ParvSumma(n.pardDaudzums), ParvSumma(n.pardSumma), nulle, QString()};
        },
        [&] {
            return QStringList{ParvSumma(pardDaudz), ParvSumma(pardSumma), nulle, QString()};
        });
    // Transfers as a share of sales, by quantity and by sum: 40 pieces transferred against 160
    // sold give 25 %. Without sales the cell is "0", where the other lines leave an empty one.
    kopsavilkums(
        QStringLiteral("Procenti"),
        [&nulle](const ParvNodala& n) {
            return QStringList{n.pardDaudzums != 0 ? ParvProcenti(n.parvDaudzums, n.pardDaudzums) : nulle,
                               n.pardSumma != 0 ? ParvProcenti(n.parvSumma, n.pardSumma) : nulle, nulle,
                               QString()};
        },
        [&] {
            return QStringList{pardDaudz != 0 ? ParvProcenti(parvDaudz, pardDaudz) : nulle,
                               pardSumma != 0 ? ParvProcenti(parvSumma, pardSumma) : nulle, nulle, QString()};
        });

    rez.faili << klientufaili::Saglabat(QStringLiteral("ZovadeParvietots.csv"), faila);
    rez.zinojums = QStringLiteral("Fails ") + rez.faili.front() + QStringLiteral(" izveidots");
    return rez;
}
