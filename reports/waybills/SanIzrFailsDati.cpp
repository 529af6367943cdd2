/*
 * Turns the documents of a period into lines of text and stores them as a file. The statement is a
 * union of three grouped selects, each narrowed by the same request under its own parameter
 * prefix, and building it also fills the parameter values. The reader builds it, binds those
 * values together with the period, then rounds and formats each row into one line. Writing is a
 * separate last step that needs only the finished lines, so no database work is left when the file
 * is touched.
 */
#include "reports/waybills/SanIzrFailsDati.h"

#include "common/output/Excelexport.h"
#include "common/output/KasesFaili.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "reports/ramis/AtlasesJosla.h"

#include <QDateTime>

namespace {

// The columns every part yields, in the file's order before the sums.

QString SanIzrAtlase(const SanIzrPieprasijums& p, const QString& tabula, const QString& prefikss,
                     db::Params& parametri) {
    // The request's conditions use bare column names; this list ties them to the given table,
    // because several joined tables take part in each select.
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), tabula + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), tabula + QStringLiteral(".ISKLIENT"));
    db::Condition visi;
    visi.add(p.nodalas).add(p.klienti);
    // The prefix must be the same here and in the SQL text below, and different for each part of
    // the union: all the values end up in one parameter set, where equal names would overwrite
    // each other.
    const db::Params vertibas = visi.params(prefikss);
    for (const auto& [n, v] : vertibas.items())
        parametri.set(n, v);
    // This text begins with AND, so it can only follow an existing WHERE clause and must come
    // before GROUP BY.
    QString sql = visi.andSql(k, prefikss);
    // an empty mark is not a mark: such a document has not gone out yet
    sql += QStringLiteral(" AND (%1.QUIVO_EXPORT IS NULL OR %1.QUIVO_EXPORT <> 'T')").arg(tabula);
    return sql + ApstiprinasanasWhere(p.tikaiApstiprinatie ? 1 : 0, tabula);
}

// A missing date becomes an empty text, so its field stays in the line and the later ones keep
// their places. 5 March 2024 is written 05.03.2024.
QString SanIzrDatums(const db::Field& f) {
    const QDate d = f.asDate();
    // an empty date reads as day 0
    return !f.isNull() && d.isValid() && d != QDate(1899, 12, 30) ? d.toString(QStringLiteral("dd.MM.yyyy"))
                                                                  : QString();
}

} // namespace

QString SanIzrSql(const SanIzrPieprasijums& p, db::Params& parametri) {
    // Sales and returns carry neither an internal number nor further costs; the header's columns are
    // grouped as they are and combined when the line is written.
    const QString sanemsana = QStringLiteral(
        "SELECT 0 FLAG, CAST(N_KLIENT.REGNR AS VARCHAR(20)) REGNR, O_PAVADZ.ISN, "
        "CAST(O_PAVADZ.INTERPAVNR AS VARCHAR(20)) INTERPAVNR, CAST(O_PAVADZ.PZ_SERIJA AS VARCHAR(30)) "
        "PZ_SERIJA, "
        "CAST(O_PAVADZ.NR_PAVADZ AS VARCHAR(20)) NR_PAVADZ, CAST(O_PAVADZ.DAT_SANEM AS DATE) DATUMS, "
        "CAST(O_PAVADZ.APM_LIDZ AS DATE) APM_LIDZ, CAST(O_PAVADZ.CITAS_IZM AS DOUBLE PRECISION) CITAS_IZM, "
        "CAST(O_PAVADZ.CITAS_18 AS DOUBLE PRECISION) CITAS_18, "
        "CAST(SUM(O_PRECE.CENA * O_PRECE.DAUDZUMS * (1 + COALESCE(O_PRECE.ATLAIDE, 0) / 100)) AS DOUBLE "
        "PRECISION) BEZPVNSUM, "
        "CAST(SUM(O_PRECE.CENA * O_PRECE.DAUDZUMS * (COALESCE(O_PRECE.NODOKLIS, 0) / 100) * "
        "(1 + COALESCE(O_PRECE.ATLAIDE, 0) / 100)) AS DOUBLE PRECISION) PVN_SUMMA, "
        "CAST(O_PRECE.NODOKLIS AS DOUBLE PRECISION) NODOKLIS, "
        "CAST(SUM(O_PRECE.PARD_CENA * O_PRECE.DAUDZUMS) AS DOUBLE PRECISION) PARD_SUMMA, "
        "CAST(N_KLPREC.NODOKLIS AS DOUBLE PRECISION) PREC_PVN, CAST(N_DEPART.KODS AS VARCHAR(30)) KODS, "
        "CAST(O_PAVADZ.TARA_IZM AS DOUBLE PRECISION) TARA_IZM, CAST(O_PAVADZ.TARAS_18 AS DOUBLE PRECISION) "
        "TARAS_18 "
        // the period's waybills lead and their lines follow by the waybill, never the other way round
        "FROM O_PAVADZ JOIN O_PRECE ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN + 0 "
        "JOIN N_KLIENT ON O_PAVADZ.ISKLIENT = N_KLIENT.ISN JOIN N_DEPART ON O_PAVADZ.ISNODALA = N_DEPART.ISN "
        "JOIN N_KLPREC ON O_PRECE.ISPRECE = N_KLPREC.ISN "
        "WHERE O_PAVADZ.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ");
    // The document key is grouped too, so two documents sharing a number stay apart. Lines of one
    // document with rates 21 and 12 come out as two rows.
    const QString sanGrupa = QStringLiteral(
        " GROUP BY N_KLIENT.REGNR, O_PAVADZ.ISN, O_PAVADZ.INTERPAVNR, O_PAVADZ.PZ_SERIJA, "
        "O_PAVADZ.NR_PAVADZ, "
        "O_PAVADZ.DAT_SANEM, O_PAVADZ.APM_LIDZ, O_PAVADZ.CITAS_IZM, O_PAVADZ.CITAS_18, O_PRECE.NODOKLIS, "
        "N_KLPREC.NODOKLIS, N_DEPART.KODS, O_PAVADZ.TARA_IZM, O_PAVADZ.TARAS_18");
    // a missing early-payment percent counts as none
    const QString s = QStringLiteral("(1 + COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100)");
    // The early-payment factor replaces every %1, so it enters all three sums alike. Price 100,
    // quantity 2, surcharge -5, early payment -2 and VAT 21 give 186.20 without VAT, 39.102 of VAT
    // and 225.302 together.
    const QString izr =
        QStringLiteral(
            "SELECT 1, N_KLIENT.REGNR, O_PAVOUT.ISN, '', O_PAVOUT.PZ_SERIJA, O_PAVOUT.NR_PAVADZ, "
            "CAST(O_PAVOUT.DATUMS AS DATE), CAST(O_PAVOUT.APM_LIDZ AS DATE), 0, 0, "
            "SUM(O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) * %1), "
            "SUM(O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (COALESCE(O_PRCOUT.NODOKLIS, 0) / 100) * "
            "(1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) * %1), O_PRCOUT.NODOKLIS, "
            "SUM(O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (1 + COALESCE(O_PRCOUT.NODOKLIS, 0) / 100) * "
            "(1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) * %1), N_KLPREC.NODOKLIS, N_DEPART.KODS, 0, 0 "
            "FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
            "JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN JOIN N_DEPART ON O_PAVOUT.ISNODALA = "
            "N_DEPART.ISN "
            "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN "
            "WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ")
            .arg(s);
    // The surcharge and early-payment percents stay out of the grouping because they are used only
    // inside the sums; lines that differ just in them share a row.
    const QString izrGrupa = QStringLiteral(
        " GROUP BY N_KLIENT.REGNR, O_PAVOUT.ISN, O_PAVOUT.PZ_SERIJA, O_PAVOUT.NR_PAVADZ, O_PAVOUT.DATUMS, "
        "O_PAVOUT.APM_LIDZ, O_PRCOUT.NODOKLIS, N_KLPREC.NODOKLIS, N_DEPART.KODS");
    // The document's date is selected twice, the second time to fill the due date's position.
    // There is no early-payment factor here.
    const QString atg = QStringLiteral(
        "SELECT 1, N_KLIENT.REGNR, O_ATGPAV.ISN, '', O_ATGPAV.PZ_SERIJA, O_ATGPAV.NR_PAVADZ, "
        "CAST(O_ATGPAV.DATUMS AS DATE), CAST(O_ATGPAV.DATUMS AS DATE), 0, 0, "
        "SUM(O_ATGPRC.CENA * O_ATGPRC.DAUDZUMS * (1 + COALESCE(O_ATGPRC.PIECENOJ, 0) / 100)), "
        "SUM(O_ATGPRC.CENA * O_ATGPRC.DAUDZUMS * (COALESCE(O_ATGPRC.NODOKLIS, 0) / 100) * "
        "(1 + COALESCE(O_ATGPRC.PIECENOJ, 0) / 100)), O_ATGPRC.NODOKLIS, "
        "SUM(O_ATGPRC.CENA * O_ATGPRC.DAUDZUMS * (1 + COALESCE(O_ATGPRC.NODOKLIS, 0) / 100) * "
        "(1 + COALESCE(O_ATGPRC.PIECENOJ, 0) / 100)), N_KLPREC.NODOKLIS, N_DEPART.KODS, 0, 0 "
        "FROM O_ATGPAV JOIN O_ATGPRC ON O_ATGPRC.ISATGPAV = O_ATGPAV.ISN "
        "JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = N_KLIENT.ISN JOIN N_DEPART ON O_ATGPAV.ISNODALA = N_DEPART.ISN "
        "JOIN N_KLPREC ON O_ATGPRC.ISPRECE = N_KLPREC.ISN "
        // only returns to suppliers leave the firm's stock as a sale does
        "WHERE O_ATGPAV.FROM_WHAT = 1 AND O_ATGPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
    const QString atgGrupa = QStringLiteral(
        " GROUP BY N_KLIENT.REGNR, O_ATGPAV.ISN, O_ATGPAV.PZ_SERIJA, O_ATGPAV.NR_PAVADZ, O_ATGPAV.DATUMS, "
        "O_ATGPRC.NODOKLIS, N_KLPREC.NODOKLIS, N_DEPART.KODS");
    // Each filter goes between its part's WHERE and GROUP BY. The sort uses positions, since the
    // parts name their columns differently: kind, date, number, document key, then the line's and
    // the goods card's VAT rate. The key keeps the rows of one document together when date and
    // number coincide.
    return sanemsana + SanIzrAtlase(p, QStringLiteral("O_PAVADZ"), QStringLiteral("SAN"), parametri) +
           sanGrupa + QStringLiteral(" UNION ALL ") + izr +
           SanIzrAtlase(p, QStringLiteral("O_PAVOUT"), QStringLiteral("IZR"), parametri) + izrGrupa +
           QStringLiteral(" UNION ALL ") + atg +
           SanIzrAtlase(p, QStringLiteral("O_ATGPAV"), QStringLiteral("ATG"), parametri) + atgGrupa +
           QStringLiteral(" ORDER BY 1, 7, 6, 3, 13, 15");
}

QStringList SanIzrRindas(db::Connection& c, const SanIzrPieprasijums& p, ui::IProgress& progress) {
    db::Params parametri;
    const QString sql = SanIzrSql(p, parametri);
    // Declared before the query that reads through it, so the query is destroyed first.
    db::Transaction lasisana(c, db::Transaction::Kind::ReadOnlySnapshot);
    db::Query q(c, sql, &lasisana);
    for (const auto& [n, v] : parametri.items())
        q.setParam(n, v);
    // The two period names occur in all three parts of the union and are bound once for the whole
    // statement.
    q.setParam(u"DAT_NO", QDateTime(p.no, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(p.lidz, QTime(0, 0)));
    const auto nauda = [](double v) { return core::formatFloat(u"0.00", v); };
    // Each part is rounded before adding, so the total agrees with amounts rounded on their own:
    // 1.004 and 2.004 give 3.00, while rounding their sum would give 3.01.
    const auto kopa = [](double a, double b) {
        return core::roundHalfEven(a, 2) + core::roundHalfEven(b, 2);
    };
    QStringList rindas;
    for (q.open(); !q.eof(); q.next()) {
        progress.check();
        const auto d = [&q](const char16_t* n) { return q.field(n).asDouble(); };
        // Rounded the same way as inside the total, so the VAT field and the total of a line
        // cannot differ by a cent.
        const double pvn = core::roundHalfEven(d(u"PVN_SUMMA"), 2);
        // The fields are known only by their position, so their order is the file's format. The
        // sum without VAT has no field of its own and appears only within the total.
        const QStringList lauki = {
            q.field(u"FLAG").asString(),
            q.field(u"REGNR").asString(),
            q.field(u"ISN").asString(),
            q.field(u"INTERPAVNR").asString().trimmed(),
            q.field(u"PZ_SERIJA").asString(),
            q.field(u"NR_PAVADZ").asString(),
            SanIzrDatums(q.field(u"DATUMS")),
            SanIzrDatums(q.field(u"APM_LIDZ")),
            nauda(d(u"CITAS_IZM") + kopa(d(u"PVN_SUMMA"), d(u"BEZPVNSUM")) + d(u"CITAS_18")),
            nauda(pvn + d(u"CITAS_18")),
            core::shortestText(d(u"NODOKLIS")),
            nauda(d(u"PARD_SUMMA")),
            core::shortestText(d(u"PREC_PVN")),
            q.field(u"KODS").asString(),
            nauda(d(u"TARA_IZM") + d(u"TARAS_18"))};
        // Joining puts the separator only between fields; the extra one closes the last field,
        // even when it is empty.
        rindas << lauki.join(QLatin1Char('|')) + QLatin1Char('|');
        progress.step();
    }
    return rindas;
}

QString RakstitSanIzrFailu(const QStringList& rindas) {
    const QString cels = DokumentuIzvade::PilnsCels(SanIzrFails);
    QString kluda;
    // A failed write is reported by a false result with its reason in the text argument. Turning
    // that into an exception means a returned path always stands for a write that succeeded.
    if (!RakstitKasesFailu(cels, rindas, &kluda))
        throw core::Error(QStringLiteral("Neizdevās ierakstīt failu %1: %2").arg(cels, kluda));
    return cels;
}
