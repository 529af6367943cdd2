/*
 * Exports receipts, sales and transfers of a period to a DBF file for a partner. A single union
 * query brings the four kinds of lines into the same ten columns; the rows are read into memory,
 * the query is closed, and then the file is written row by row with progress steps. Names pass
 * through the partner's letter table on the way. A cancel during writing removes the unfinished
 * file and is passed on to the caller.
 */
#include "exchange/brenvo/BrenvoEksports.h"

#include "common/helpers/Teksti.h"
#include "common/output/Dbfexport.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/core/Cancelled.h"
#include "platform/ui/Busy.h"

#include <QFile>

#include <QDateTime>

namespace {

// The partner reads its own table of the Latvian letters: the text as the file must hold it.
QString PartneraBurtiem(const QString& teksts) {
    // The text becomes code page 1257 bytes, the bytes are remapped, and the result is read back
    // as 1257. The returned string may look wrong on screen, but encoding it in 1257 again yields
    // the bytes the partner expects.
    return core::fromCp1257(ParkodetNo1257(core::toCp1257(teksts)));
}

// A list with one column: the name the condition knows, tied to the SQL column that stands for it
// in that part of the union.
db::ColumnList Kolonna(const char* vards, const char* sql) {
    db::ColumnList k;
    k.add(QString::fromLatin1(vards), QString::fromLatin1(sql));
    return k;
}

} // namespace

int BrenvoEksportet(db::Connection& c, const BrenvoAtlase& a, const QString& fails, ui::IProgress& p) {
    const bool arFiltru = !a.artikuls.isEmpty() && a.artikuls != QLatin1String("*");
    // Added to the receipts and sales parts only; transfers are selected whatever their article.
    // The :ART parameter exists in the text only when arFiltru is true, so its binding further
    // down has the same condition.
    const QString artikuls = arFiltru ? QStringLiteral(" AND N_KLPREC.ARTIKULS STARTING WITH :ART") : QString();
    // each part selects its line key, so equal lines stay apart in the union; whole days, as a
    // document's date may carry a time of day
    const QString sql =
        QStringLiteral("SELECT O_PRECE.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_PRECE.DAUDZUMS, O_PRECE.CENA * (1 + "
                       "COALESCE(O_PRECE.ATLAIDE, 0) / 100) AS IEP_CENA, O_PRECE.PARD_CENA / (1 + "
                       "COALESCE(O_PRECE.NODOKLIS, 0) / 100) AS PARD_CENA, O_PAVADZ.DAT_SANEM AS DATUMS, '1' AS "
                       "APGR_VEIDS, O_PAVADZ.NR_PAVADZ, N_KLIENT.GNOS AS KLIENTS FROM O_PRECE JOIN O_PAVADZ ON "
                       "O_PAVADZ.ISN = O_PRECE.ISPAVADZ JOIN N_KLPREC ON N_KLPREC.ISN = O_PRECE.ISPRECE LEFT JOIN "
                       "N_KLIENT ON N_KLIENT.ISN = O_PAVADZ.ISKLIENT WHERE O_PAVADZ.DAT_SANEM >= :DAT_NO AND "
                       "O_PAVADZ.DAT_SANEM < :DAT_PEC") +
        a.nodalas.andSql(Kolonna("ISNODALA", "O_PAVADZ.ISNODALA")) + artikuls +
        QStringLiteral(" UNION SELECT O_PRCOUT.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_PRCOUT.DAUDZUMS, "
                       "O_PRCOUT.IEP_CENA, O_PRCOUT.CENA * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100), "
                       "O_PAVOUT.DATUMS, '3', O_PAVOUT.NR_PAVADZ, N_KLIENT.GNOS FROM O_PRCOUT JOIN O_PAVOUT ON "
                       "O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE LEFT JOIN "
                       "N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT WHERE O_PAVOUT.DATUMS >= :DAT_NO AND "
                       "O_PAVOUT.DATUMS < :DAT_PEC") +
        a.nodalas.andSql(Kolonna("ISNODALA", "O_PAVOUT.ISNODALA")) + artikuls +
        QStringLiteral(" UNION SELECT O_PARPRC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_PARPRC.DAUDZUMS, "
                       "O_PARPRC.CENA, O_PARPRC.PARD_CENA, O_PARPAV.DATUMS, '1', O_PARPAV.NR_PAVADZ, N_DEPART.GNOS "
                       "FROM O_PARPRC JOIN O_PARPAV ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV JOIN N_KLPREC ON "
                       "N_KLPREC.ISN = O_PARPRC.ISPRECE LEFT JOIN N_DEPART ON N_DEPART.ISN = O_PARPAV.ISNODALAUZ "
                       "WHERE O_PARPAV.DATUMS >= :DAT_NO AND O_PARPAV.DATUMS < :DAT_PEC") +
        a.nodalasUz.andSql(Kolonna("ISNODALAUZ", "O_PARPAV.ISNODALAUZ")) +
        QStringLiteral(" UNION SELECT O_PARPRC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_PARPRC.DAUDZUMS, "
                       "O_PARPRC.CENA, O_PARPRC.PARD_CENA, O_PARPAV.DATUMS, '3', O_PARPAV.NR_PAVADZ, N_DEPART.GNOS "
                       "FROM O_PARPRC JOIN O_PARPAV ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV JOIN N_KLPREC ON "
                       "N_KLPREC.ISN = O_PARPRC.ISPRECE LEFT JOIN N_DEPART ON N_DEPART.ISN = O_PARPAV.ISNODALANO "
                       "WHERE O_PARPAV.DATUMS >= :DAT_NO AND O_PARPAV.DATUMS < :DAT_PEC") +
        a.nodalasNo.andSql(Kolonna("ISNODALANO", "O_PARPAV.ISNODALANO"));
    // The parts calculate prices differently. On a receipt ATLAIDE is added as a percentage, so
    // 100 with -10 gives 90, and the sales price is freed of tax, so 121 with 21 percent gives
    // 100. On a sale PIECENOJ is added to the price, so 50 with 10 gives 55. Transfers take both
    // prices as stored.
    db::Query q(c, sql);
    q.setParam(u"DAT_NO", QDateTime(a.no, QTime(0, 0)));
    // The upper bound is the midnight after the last day and is itself excluded: for a period
    // ending on the 31st, a document from 18:45 that day is still included.
    q.setParam(u"DAT_PEC", QDateTime(a.lidz.addDays(1), QTime(0, 0)));
    if (arFiltru) q.setParam(u"ART", a.artikuls);
    // Each condition binds its own parameters. The departments condition occurs in two parts of
    // the query but is bound once.
    a.nodalas.bind(q);
    a.nodalasNo.bind(q);
    a.nodalasUz.bind(q);
    struct Rinda {
        QString artikuls, nosaukums, veids, numurs, klients;
        double daudzums, iep, pard;
        QDate datums;
    };
    std::vector<Rinda> rindas;
    // Fields are read by position, so the column order must stay the same in all four parts.
    // Position 0 is the line key, which serves only to keep equal lines apart and is not exported.
    for (q.open(); !q.eof(); q.next())
        rindas.push_back({q.field(1).asString(), q.field(2).asString(), q.field(7).asString(), q.field(8).asString(),
                          q.field(9).asString(), q.field(3).asDouble(), q.field(4).asDouble(), q.field(5).asDouble(),
                          q.field(6).asDateTime().date()});
    q.close();
    // The progress range needs the row count in advance, which is why the rows are collected
    // before writing.
    p.setRange(int(rindas.size()));
    TDBFExport dbf(fails);
    // The names given here are the ones SetValue uses below; a renamed column has to be changed in
    // both places.
    dbf.AddColumn(QStringLiteral("ARTIKULS"), 1, 25);
    dbf.AddColumn(QStringLiteral("NOSAUKUMS"), 1, 100);
    dbf.AddColumn(QStringLiteral("DAUDZUMS"), 6, 0);
    dbf.AddColumn(QStringLiteral("IEP_CENA"), 6, 0);
    dbf.AddColumn(QStringLiteral("PARD_CENA"), 6, 0);
    dbf.AddColumn(QStringLiteral("DATUMS"), 11, 0);
    dbf.AddColumn(QStringLiteral("APGR_VEIDS"), 1, 1);
    dbf.AddColumn(QStringLiteral("NUMURS"), 1, 15);
    dbf.AddColumn(QStringLiteral("KLIENTS"), 1, 100);
    dbf.AddColumn(QStringLiteral("RINDA"), 3, 0);
    int n = 0;
    for (const Rinda& r : rindas) {
        // The step comes before the row is filled, so a cancel never falls inside a half-written
        // row.
        try {
            p.tick();
        } catch (const core::Cancelled&) {
            // Closed before removal, because an open file cannot be deleted on Windows. The name
            // is taken from the exporter, as it may have placed a bare file name in the output
            // folder.
            dbf.Close();
            QFile::remove(dbf.FailaNosaukums());
            throw;
        }
        dbf.SetValue(QStringLiteral("ARTIKULS"), r.artikuls);
        // The goods name and the partner's name are recoded; the article and the document number
        // go in unchanged.
        dbf.SetValue(QStringLiteral("NOSAUKUMS"), PartneraBurtiem(r.nosaukums));
        dbf.SetValue(QStringLiteral("DAUDZUMS"), core::shortestText(r.daudzums));
        dbf.SetValue(QStringLiteral("IEP_CENA"), core::shortestText(r.iep));
        dbf.SetValue(QStringLiteral("PARD_CENA"), core::shortestText(r.pard));
        dbf.SetValue(QStringLiteral("DATUMS"), r.datums.toString(QStringLiteral("dd.MM.yyyy")));
        dbf.SetValue(QStringLiteral("APGR_VEIDS"), r.veids);
        dbf.SetValue(QStringLiteral("NUMURS"), r.numurs);
        dbf.SetValue(QStringLiteral("KLIENTS"), PartneraBurtiem(r.klients));
        // Takes n before it is increased, so numbering starts at 0 while the returned n is the
        // number of rows.
        dbf.SetValue(QStringLiteral("RINDA"), QString::number(n));
        dbf.InsertLine();
        ++n;
    }
    dbf.Close();
    return n;
}
