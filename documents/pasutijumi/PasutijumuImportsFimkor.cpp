/*
 * Turns each transport row of a workbook into one order with two service lines. FimkorRindas first
 * reads the whole sheet into plain structs through the FimkorRinda cell reader, so a bad cell
 * throws before the database is written. ImportsNoFimkor then takes the structs one by one, looks
 * up or adds what the order refers to, and hands header and lines to a TO_paspavTable. The two
 * message builders defined here also serve the other spreadsheet imports.
 */
#include "documents/pasutijumi/PasutijumuImportsFimkor.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include <QFileInfo>

namespace {

// Reads the cells of one row by column title. It keeps references to the table and the row, so it
// must not outlive them; FimkorRindas makes one per loop pass.
struct FimkorRinda {
    const office::SheetTable& t;
    const QVector<QVariant>& r;
    core::OuterPlace vieta;

    QVariant sunas(const char* kolonna) const {
        // The title is looked up on each read, so a missing column surfaces at the first row that
        // needs it. A sheet without data rows is therefore not refused for its titles.
        const int i = t.fieldIndex(QString::fromUtf8(kolonna));
        if (i < 0)
            throw core::Error(
                QStringLiteral("Failā %1 nav kolonnas \"%2\"").arg(vieta.file, QString::fromUtf8(kolonna)));
        // A row shorter than the title row gives an invalid QVariant here instead of failing, and
        // the callers treat that as an empty cell.
        return r.value(i);
    }
    QString teksts(const char* kolonna) const {
        const QVariant v = sunas(kolonna);
        // A code typed into the sheet may be stored as a number; shortestText writes it instead of
        // QVariant's own conversion.
        if (v.typeId() == QMetaType::Double) return core::shortestText(v.toDouble());
        return v.toString();
    }
    double skaitlis(const char* kolonna, core::OuterNumber veids) const {
        const QString lauks = QStringLiteral("kolonnas \"%1\" vērtība").arg(QString::fromUtf8(kolonna));
        // An empty cell comes back as no value and is refused below, so a missing quantity or
        // price never turns into 0. A cell that holds something unreadable is refused inside
        // outerCellNumber, with the same place and field name.
        if (const auto n = core::outerCellNumber(sunas(kolonna), vieta, lauks, veids)) return *n;
        throw core::Error(
            core::outerLineMessage(vieta, lauks + QStringLiteral(" ir tukša, bet jābūt skaitlim")));
    }
    QDate datums(const char* kolonna) const {
        const QString lauks = QStringLiteral("kolonnas \"%1\" vērtība").arg(QString::fromUtf8(kolonna));
        if (const auto d = core::outerCellDate(sunas(kolonna), vieta, lauks, {u"dd.MM.yyyy"})) return *d;
        throw core::Error(
            core::outerLineMessage(vieta, lauks + QStringLiteral(" ir tukša, bet jābūt datumam")));
    }
};

} // namespace

QString IzklajlapasImportaKluda(const QString& atslega, const QString& teksts) {
    return TranslateLine(QStringLiteral("TPasutijumi"), atslega,
                         QStringLiteral("Kļūda importējot datus !!!\n")) +
           teksts;
}

QString PasutijumuImportsPartraukts(int saglabati) {
    return TranslateLine(QStringLiteral("TPasutijumi"), QStringLiteral("PasutijumuImportsPartraukts"),
                         QStringLiteral("Imports pārtraukts. Saglabāto pasūtījumu skaits: ")) +
           QString::number(saglabati);
}

std::vector<FimkorRindasDati> FimkorRindas(const office::SheetTable& t, const QString& vards) {
    std::vector<FimkorRindasDati> dati;
    for (qsizetype i = 0; i < t.rows.size(); ++i) {
        // Rows count from 1 in messages and the titles take the first, so t.rows[0] is reported as
        // row 2.
        const FimkorRinda rinda{t, t.rows[i], {vards, int(i + 2)}};
        FimkorRindasDati d;
        d.cav = rinda.teksts("CAV #");
        // This test stands before the other cells are read, so whatever follows the table, such as
        // totals, is not checked as dates or numbers. A cell of blanks also ends the table, yet
        // d.cav itself stays untrimmed for the lookup.
        if (d.cav.trimmed().isEmpty()) break;
        d.numurs = rinda.teksts("PZ numurs");
        d.datums = rinda.datums("DATUMS");
        d.nodala = rinda.teksts("Nodaļa").trimmed();
        d.pircejs = rinda.teksts("Pircēja kods").trimmed();
        d.agents = rinda.teksts("Aģents");
        d.kontraktors = rinda.teksts("Kontraktors");
        d.veids = rinda.teksts("Transporta aprēķina veids");
        d.daudzums = rinda.skaitlis("Daudzums", core::OuterNumber::Quantity);
        // The order of the pairs decides the order of the lines: index 0 is the customer's
        // service, index 1 the forest's.
        const std::pair<const char*, const char*> kolonnas[] = {{"TRPAK Klientam", "Cena bez PVN klientam"},
                                                                {"TRPAK mežam", "Cena bez PVN mežam"}};
        for (int k = 0; k < 2; ++k)
            d.rindas[k] = {rinda.teksts(kolonnas[k].first).trimmed(),
                           rinda.skaitlis(kolonnas[k].second, core::OuterNumber::Price)};
        dati.push_back(std::move(d));
    }
    return dati;
}

FimkorImportaIznakums ImportsNoFimkor(db::Connection& c, const Lietotajs& lietotajs, const QString& fails,
                                      const std::function<void(const QString&)>& zinot,
                                      ui::IProgress& gaita) {
    // Called outside the try block, so what it throws goes to the caller and is not reported as an
    // import failure.
    PrasitTiesibas(lietotajs, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    FimkorImportaIznakums iz;
    try {
        office::SheetTable t;
        QString kluda;
        if (!office::SheetReader::readSheet(fails, {}, t, &kluda)) throw core::Error(kluda);
        const std::vector<FimkorRindasDati> dati = FimkorRindas(t, QFileInfo(fails).fileName());
        gaita.setRange(int(dati.size()));
        for (const FimkorRindasDati& d : dati) {
            // Ticks before the row's order is begun, so a stop requested here falls between two
            // orders.
            gaita.tick();
            const QString& cav = d.cav;
            // the number as it was written: a stray blank is not the registered number
            const int otrs =
                db::scalar<int>(c,
                                QStringLiteral("SELECT FIRST 1 ISKLIENT FROM N_KL_STRV WHERE CAV_NR = :C "
                                               "ORDER BY ISN"),
                                {{"C", cav}}, 0);
            // The lookup gives 0 when nothing is found, and any key below 1 counts as not
            // registered.
            if (otrs < 1) {
                iz.neregistreti << cav;
                zinot(QStringLiteral("CAV ") + cav + QStringLiteral(" nav reģistrēts !!!"));
                continue;
            }
            if (d.pircejs.isEmpty()) {
                iz.bezPircejaKoda << cav;
                zinot(TranslateLine(
                          QStringLiteral("TPasutijumi"),
                          QStringLiteral("PastjumusaemananoFimkorXLSfaila1ClickM2"),
                          QStringLiteral("Rindai nav pircēja koda, pasūtījums netika ielasīts: CAV")) +
                      QLatin1Char(' ') + cav);
                continue;
            }
            // A new writer for each row keeps fields of the previous order from leaking into this
            // one.
            TO_paspavTable p(c, lietotajs);
            p.NR_PAVADZ = d.numurs;
            p.DATUMS = d.datums;
            p.DAT_PIEGADE = p.DATUMS;
            p.ISNODALA = NodalaPecKoda(c, d.nodala, 1);
            p.KL_IDKODS = d.pircejs;
            p.ISAGENTS = AgentsAtrastVaiIevietot(c, lietotajs, d.agents);
            p.ISMASINA = MasinaAtrastVaiIevietot(c, lietotajs, d.kontraktors, QString());
            p.ISKLIENT_OTRS = otrs;
            p.PIEGADPIRCEJS = 2;
            p.CAV_NR = cav;
            // Only the exact text "PPR" gives 1. The cell is not trimmed, so "PPR " or "ppr" gives
            // 0.
            p.TRANSP_VEIDS = d.veids == u"PPR" ? 1 : 0;
            p.OperacijuPiezimes = QStringLiteral("No Fimkor XLS faila");
            // The header goes in first, then the lines, and Saglabat closes the order after the
            // last line.
            p.O_PASPAVInsert();
            for (const auto& [artikuls, cena] : d.rindas) {
                // The same writer serves both lines, so the goods key is cleared and each line is
                // identified by its own article.
                p.ISPRECE = 0;
                p.ARTIKULS = artikuls;
                // Both lines carry the row's one quantity: with 30 in the row, each is written for
                // 30 at its own price.
                p.DAUDZUMS = d.daudzums;
                p.APSTIPRIN_DAUDZ = d.daudzums;
                p.CenaArPVN = false;
                p.CENA = cena;
                p.O_PASPRCInsert();
            }
            p.Saglabat();
            // Counted after Saglabat returns, so the number named in the stop message covers
            // finished orders only.
            ++iz.pasutijumi;
        }
    } catch (const core::Cancelled&) {
        // A stop and a failure both return from their handlers, which keeps the closing message
        // below for complete runs.
        iz.partraukts = true;
        zinot(PasutijumuImportsPartraukts(iz.pasutijumi));
        return iz;
    } catch (const core::Error& e) {
        iz.partraukts = true;
        zinot(
            IzklajlapasImportaKluda(QStringLiteral("PastjumusaemananoFimkorXLSfaila1ClickM1"), e.message()));
        return iz;
    }
    zinot(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("Imports1"),
                        QStringLiteral("Imports pabeigts !!!")));
    return iz;
}
