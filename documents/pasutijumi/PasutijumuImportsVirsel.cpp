/*
 * Copies a template order once for each department column of a goods sheet, with that column's
 * quantities as lines. VirselKolonnuNodalas checks the columns and quantities, and ImportsNoVirsel
 * then confirms that the departments exist before it writes anything. The write loop walks the
 * sheet again with the same helpers and the same stopping rules, so it meets the cells already
 * checked. VirselPiegadeVeikala picks the shop delivery date of each order from the client's
 * schedule.
 */
#include "documents/pasutijumi/PasutijumuImportsVirsel.h"
#include "common/helpers/Datumi.h"
#include "common/output/PavadzimesXlsx.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "documents/pasutijumi/PasutijumuImportsFimkor.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetCells.h"
#include "platform/office/SheetReader.h"
#include <QFileInfo>
#include <cmath>
#include <optional>

namespace {

// Positions in the sheet (0-based): the department keys' row, the first goods row, the columns.
constexpr int nodaluRinda = 3;
constexpr int precuSakums = 4;
// Index 3 is column D. Departments run rightwards from here without a gap, since the first column
// lacking a valid key ends them.
constexpr int pirmaNodala = 3;
constexpr int artikulaKolonna = 1;
constexpr int nosaukumaKolonna = 2;

// The department key of a column: a whole number above 0, else none.
int virselNodala(const office::SheetTable& t, int kolonna) {
    if (t.rows.size() <= nodaluRinda) return 0;
    const QVariant v = t.rows[nodaluRinda].value(kolonna);
    // A key may be stored as a number or as text, so 12 and "12" both give 12. Cells of other
    // types give none.
    const std::optional<double> n = v.typeId() == QMetaType::Double ? std::optional<double>(v.toDouble())
                                    : v.typeId() == QMetaType::QString
                                        ? core::parseOuterNumber(v.toString(), core::kPointOrCommaFormat)
                                        : std::nullopt;
    // The range is tested before the cast because converting a double beyond int is undefined. A
    // fraction such as 12.5 is no key and ends the columns.
    if (!n || *n < 1 || *n > 2147483647.0 || std::floor(*n) != *n) return 0;
    return int(*n);
}

// A goods row's quantity for a department column: empty is 0; anything else must be a quantity.
double virselDaudzums(const QVector<QVariant>& rinda, int kolonna, const core::OuterPlace& vieta) {
    // The line in `vieta` counts from 1 while cellName counts from 0, hence the minus one. Only an
    // empty cell reaches value_or; an unreadable one has thrown by then.
    return core::outerCellNumber(
               rinda.value(kolonna), vieta,
               QStringLiteral("šūnas %1 daudzums").arg(office::sheetcells::cellName(vieta.line - 1, kolonna)),
               core::OuterNumber::Quantity)
        .value_or(0);
}

// What the copies take over from the template order. Department, shop delivery date and lines are
// not among it, because they differ by column.
struct VirselVeidne {
    QString numurs, serija;
    QDate datums, piegade;
    int klients = 0, agents = 0, masina = 0, veids = 0;
};

VirselVeidne virselVeidne(db::Connection& c, int isn) {
    db::Query q(c, QStringLiteral("SELECT NR_PAVADZ, PZ_SERIJA, DATUMS, DAT_PIEGADE, ISKLIENT, ISAGENTS, "
                                  "ISMASINA, PIEGADPIRCEJS FROM O_PASPAV WHERE ISN = :H"));
    q.setParam(u"H", isn);
    q.open();
    // Without a template there is nothing to copy, so the import ends before the file is opened.
    if (q.eof()) throw core::Error(QStringLiteral("Nav izvēlēts pasūtījums, ko kopēt"));
    VirselVeidne v;
    // The field numbers follow the column order of the SELECT above; change both together.
    v.numurs = q.field(0).asString();
    v.serija = q.field(1).asString();
    v.datums = q.field(2).asDate();
    v.piegade = q.field(3).asDate();
    v.klients = q.field(4).asInt();
    v.agents = q.field(5).asInt();
    v.masina = q.field(6).asInt();
    v.veids = q.field(7).asInt();
    return v;
}

} // namespace

// Collects the department keys from left to right. Entry k belongs to column pirmaNodala + k,
// which the caller relies on to name a cell.
std::vector<int> VirselKolonnuNodalas(const office::SheetTable& t, const QString& vards) {
    std::vector<int> nodalas;
    for (int kolonna = pirmaNodala;; ++kolonna) {
        const int nodala = virselNodala(t, kolonna);
        if (nodala == 0) break;
        for (qsizetype r = precuSakums; r < t.rows.size(); ++r) {
            // The first row without an article ends the goods, just as in the write loop, so notes
            // below the table are not checked as quantities.
            if (gramatasTeksts(t.rows[r].value(artikulaKolonna)).isEmpty()) break;
            // The result is not used: the call is made for the exception it throws on a bad
            // quantity.
            virselDaudzums(t.rows[r], kolonna, {vards, int(r + 1)});
        }
        nodalas.push_back(nodala);
    }
    return nodalas;
}

// Returns the earliest scheduled date after `sodien`, or an invalid date when no schedule row
// matches the client, weekday and department.
QDate VirselPiegadeVeikala(db::Connection& c, int klients, int nodala, const QDate& sodien) {
    db::Query q(c,
                QStringLiteral("SELECT PIEG_TERMINS_FLAG, PIEGADE FROM N_KLPASGRAF WHERE ISKLIENT = :K AND "
                               "DIENA_DATUMS = :D AND NODALAS CONTAINING :N ORDER BY DIENA_DATUMS, ISN"));
    q.setParam(u"K", klients);
    // Qt counts weekdays from Monday as 1 to Sunday as 7, and DIENA_DATUMS is compared with that
    // number.
    q.setParam(u"D", sodien.dayOfWeek());
    // The bars keep one key from matching inside another: department 2 is searched as "|2|", which
    // "|12|" does not contain.
    q.setParam(u"N", QStringLiteral("|%1|").arg(nodala));
    QDate datums;
    for (q.open(); !q.eof(); q.next()) {
        // A far date to compare against, set once a schedule row exists. It is also what returns
        // if none of the rows gives a date after today.
        if (!datums.isValid()) datums = QDate(3000, 12, 31);
        const QDate d = NedelasDienaUnNedela(q.field(0).asInt(), q.field(1).asInt(), sodien.addDays(1));
        // With today the 10th and rows giving the 14th, the 10th and the 12th, the 12th wins;
        // today itself does not count.
        if (d < datums && d > sodien) datums = d;
    }
    return datums;
}

VirselImportaIznakums ImportsNoVirsel(db::Connection& c, const Lietotajs& lietotajs, const QString& fails,
                                      int veidne, const QDate& sodien,
                                      const std::function<void(const QString&)>& zinot,
                                      ui::IProgress& gaita) {
    VirselImportaIznakums iz;
    QStringList atliktas; // shown once the order being written is saved or undone
    const auto paradit = [&] {
        for (const QString& z : std::as_const(atliktas))
            zinot(z);
        atliktas.clear();
    };
    try {
        const VirselVeidne v = virselVeidne(c, veidne);
        office::SheetTable t;
        QString kluda;
        if (!office::SheetReader::readSheetByPosition(fails, QStringLiteral("Sheet1"), t, &kluda))
            throw core::Error(kluda);
        // the whole sheet is checked before anything is written
        const QString vards = QFileInfo(fails).fileName();
        const std::vector<int> nodalas = VirselKolonnuNodalas(t, vards);
        // Done for all columns before the first insert, so an unknown department in the last
        // column leaves no orders for the earlier ones.
        for (size_t k = 0; k < nodalas.size(); ++k)
            if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_DEPART WHERE ISN = :N"),
                                {{"N", nodalas[k]}}) == 0)
                throw core::Error(core::outerLineMessage(
                    {vards, nodaluRinda + 1},
                    QStringLiteral("nodaļa ar atslēgu %1 (šūna %2) nav atrasta")
                        .arg(nodalas[k])
                        .arg(office::sheetcells::cellName(nodaluRinda, pirmaNodala + int(k)))));
        gaita.setRange(int(nodalas.size()));
        // Ends by the same test as VirselKolonnuNodalas, so it visits exactly the columns checked
        // above.
        for (int kolonna = pirmaNodala;; ++kolonna) {
            const int nodala = virselNodala(t, kolonna);
            if (nodala == 0) break;
            // Ticks before the writer is made, so a stop here falls between orders.
            gaita.tick();
            TO_paspavTable p(c, lietotajs);
            // A template numbered "A15" gives "A15-1", "A15-2" and so on, counted by saved orders.
            p.NR_PAVADZ = v.numurs + QLatin1Char('-') + QString::number(iz.pasutijumi + 1);
            p.PZ_SERIJA = v.serija;
            p.DATUMS = v.datums;
            p.DAT_PIEGADE = v.piegade;
            p.ISKLIENT = v.klients;
            p.ISAGENTS = v.agents;
            p.ISMASINA = v.masina;
            p.PIEGADPIRCEJS = v.veids;
            p.ISNODALA = nodala;
            p.PZ_BLOK = true;
            p.D365_READY = true;
            // a department the schedule does not serve gets no date rather than another's
            if (const QDate d = VirselPiegadeVeikala(c, v.klients, nodala, sodien); d.isValid())
                p.PIEGADE_VEIKALA = d;
            p.OperacijuPiezimes = QStringLiteral("No virsel XLSX faila");
            p.O_PASPAVInsert();
            for (qsizetype r = precuSakums; r < t.rows.size(); ++r) {
                const QVector<QVariant>& rinda = t.rows[r];
                const QString artikuls = gramatasTeksts(rinda.value(artikulaKolonna));
                // Ends the goods for this department and keeps a message for after the save. The
                // loop runs anew for each department, so the same row is reported once for each
                // order.
                if (artikuls.isEmpty()) {
                    atliktas << QStringLiteral("Ieraksts bez artikula : Nosaukums=") +
                                    gramatasTeksts(rinda.value(nosaukumaKolonna)) +
                                    QStringLiteral("\nDaudzums=") + gramatasTeksts(rinda.value(pirmaNodala));
                    break;
                }
                const double daudzums = virselDaudzums(rinda, kolonna, {vards, int(r + 1)});
                // A department that takes none of the goods gets neither a line nor its packaging.
                if (daudzums <= 0) continue;
                // The writer still holds the goods of the line before, possibly packaging, so key
                // and name are cleared and the article alone identifies the new line.
                p.ISPRECE = 0;
                p.ARTIKULS = artikuls;
                p.GNOS.clear();
                p.DAUDZUMS = daudzums;
                p.APSTIPRIN_DAUDZ = daudzums;
                p.CenaNoIepirkuma = true;
                p.O_PASPRCInsert();
                // the returnable packaging of the goods the line was written for
                db::Query tara(
                    c, QStringLiteral("SELECT P.ISDEPOZITATARA, P.DEPOZITATARADAUDZUMS FROM O_PASPRC L "
                                      "JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISN = :R"));
                // The line was given only an article, so its goods are read back from the stored
                // line through the key the writer left in RindasISN.
                tara.setParam(u"R", p.RindasISN);
                tara.open();
                // A packaging key of 1 or less means none, and the loop moves on to the next goods
                // row.
                if (tara.eof() || tara.field(0).asInt() <= 1) continue;
                const int taraPrece = tara.field(0).asInt();
                const double uzVienibu = tara.field(1).asDouble();
                p.ISPRECE = taraPrece;
                p.ARTIKULS.clear();
                p.GNOS.clear();
                // A count per unit below 1 is taken as 1: 24 units with 0 give 24 pieces of
                // packaging, and 3 units with 20 give 60.
                p.DAUDZUMS = daudzums * (uzVienibu < 1 ? 1 : uzVienibu);
                p.APSTIPRIN_DAUDZ = p.DAUDZUMS;
                p.O_PASPRCInsert();
            }
            p.Saglabat();
            ++iz.pasutijumi;
            // Shown only now that the order is saved, so a message callback does not run in the
            // middle of writing.
            paradit();
        }
    } catch (const core::Cancelled&) {
        iz.partraukts = true;
        // Messages of the unfinished order are dropped; those of saved orders were shown already.
        atliktas.clear();
        zinot(PasutijumuImportsPartraukts(iz.pasutijumi));
    } catch (const core::Error& e) {
        iz.partraukts = true;
        atliktas.clear();
        zinot(
            IzklajlapasImportaKluda(QStringLiteral("PastjumusaemananoFimkorXLSfaila1ClickM1"), e.message()));
    }
    return iz;
}
