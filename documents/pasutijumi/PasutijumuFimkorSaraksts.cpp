/*
 * Exports order lines to a workbook, one row per line, from a single joined query limited to the
 * orders the list's condition selects. Each record is turned into texts, handed to TExcelExport by
 * column name and closed with InsertLine. The selected fields, the column table and the array of
 * values share one order and must be changed together. A path is returned only when every column,
 * every row and the final Close succeeded.
 */
#include "documents/pasutijumi/PasutijumuFimkorSaraksts.h"

#include "common/output/Excelexport.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "platform/core/DayNumber.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"

QString PasutijumuSarakstsFimkor(db::Connection& c, const db::Condition& nosacijums, const QString& fails,
                                 ui::IProgress& progress) {
    db::Params p;
    // Fills p with the values its text refers to, so this call must come before q.setParams(p).
    const QString atslegas = PasutijumuSarakstaAtslegasSql(nosacijums, p);
    // Order and goods are inner joins: an order without lines gives no rows. Sorting by order key
    // after the date keeps the lines of one order together when several orders share a date.
    db::Query q(
        c, QStringLiteral(
               "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, D.GNOS, K.GNOS, A.GNOS, O_PASPAV.ATKR_FLAG, "
               "M.GNOS, P.ARTIKULS, L.CENA, L.DAUDZUMS, L.CENA * L.DAUDZUMS, K2.GNOS, "
               "O_PASPAV.TRANSP_VEIDS, O_PASPAV.CAV_NR FROM O_PASPRC L JOIN O_PASPAV ON O_PASPAV.ISN = "
               "L.ISPASPAV JOIN N_KLPREC P ON P.ISN = L.ISPRECE LEFT JOIN N_DEPART D ON D.ISN = "
               "O_PASPAV.ISNODALA LEFT JOIN N_KLIENT K ON K.ISN = O_PASPAV.ISKLIENT LEFT JOIN N_AGENTS A "
               "ON A.ISN = O_PASPAV.ISAGENTS LEFT JOIN N_MASINA M ON M.ISN = O_PASPAV.ISMASINA LEFT JOIN "
               "N_KLIENT K2 ON K2.ISN = O_PASPAV.ISKLIENT_OTRS WHERE O_PASPAV.ISN IN (") +
               atslegas + QStringLiteral(") ORDER BY O_PASPAV.DATUMS, O_PASPAV.ISN, L.ISN"));
    q.setParams(p);
    TExcelExport x(fails);
    // kinds of the writer: 1 text, 6 number
    const std::pair<const char*, int> kolonnas[] = {{"Datums", 1},
                                                    {"Pavadzīmes_Nr", 1},
                                                    {"Nodaļa", 1},
                                                    {"Klients", 1},
                                                    {"Aģents", 1},
                                                    {"Pasūtījuma_statuss", 1},
                                                    {"Šoferis_Transports", 1},
                                                    {"Zovade_artikuls", 1},
                                                    {"Zovade_cena_bez_PVN", 6},
                                                    {"Daudzums", 6},
                                                    {"Summa_bez_PVN", 6},
                                                    {"Piegādātājs", 1},
                                                    {"Transporta_aprēķina_veids", 1},
                                                    {"CAV_NR", 1}};
    // A refused column discards the workbook at once, before the query is opened.
    for (const auto& [k, v] : kolonnas)
        if (!x.AddColumn(QString::fromUtf8(k), v)) {
            x.Atmest();
            return {};
        }
    // Fifteen significant digits with a decimal point in any locale, which hides binary rounding:
    // 0.1 * 3 is written as "0.3".
    const auto skaitlis = [](double v) { return QString::number(v, 'g', 15); };
    // Discards the unfinished workbook when an exception, such as a stop from tick() or a database
    // error, leaves the loop.
    TExcelExport::AtmestNepabeigtu atmest(x);
    for (q.open(); !q.eof(); q.next()) {
        progress.tick();
        const QString vertibas[] = {core::dateText(q.field(0).asDate()),
                                    q.field(1).asString(),
                                    q.field(2).asString(),
                                    q.field(3).asString(),
                                    q.field(4).asString(),
                                    QString::number(q.field(5).asInt()),
                                    q.field(6).asString(),
                                    q.field(7).asString(),
                                    skaitlis(q.field(8).asDouble()),
                                    skaitlis(q.field(9).asDouble()),
                                    skaitlis(q.field(10).asDouble()),
                                    q.field(11).asString(),
                                    QString::number(q.field(12).asInt()),
                                    q.field(13).asString()};
        // The count comes from kolonnas and also indexes vertibas, so a column added to one needs
        // its value at the same place in the other.
        for (size_t i = 0; i < std::size(kolonnas); ++i)
            x.SetValue(QString::fromUtf8(kolonnas[i].first), vertibas[i]);
        if (!x.InsertLine()) {
            x.Atmest();
            return {};
        }
    }
    // Releases the guard once all rows are in; from here the result of Close alone decides whether
    // a path is returned.
    atmest.pabeigts();
    return x.Close() ? DokumentuIzvade::PilnsCels(fails) : QString();
}
