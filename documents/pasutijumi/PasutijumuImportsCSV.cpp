/*
 * Imports orders from a semicolon-separated text file in two passes. csvRindas decodes the file,
 * finds each line's client and parses the values, so that a malformed line stops the import before
 * any order is opened. ImportsNoCSV then joins neighbouring lines of the same client and number
 * into one order, which is saved when the next one opens or the lines end. Both passes use the
 * same test for where an order starts, and the second relies on the dates the first has checked
 * there.
 */
#include "documents/pasutijumi/PasutijumuImportsCSV.h"

#include "common/aprekini/KlprecInfo.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/TekstaFails.h"
#include "common/helpers/Teksti.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "documents/pasutijumi/PasutijumuImportsFimkor.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/OuterValues.h"
#include <QFileInfo>
#include <memory>
#include <optional>

namespace {

QString lauks(const QString& rinda, int n) {
    return DalaNoTeksta(rinda, n, 1, QStringLiteral(";")).toString();
}

QString csvTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("TPasutijumi"), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts));
}

// The file's lines with their values and clients, all checked before anything is written; lines whose
// client is not found are not read further and keep klients 1.
std::vector<CSVPasutijumaRinda> csvRindas(db::Connection& c, const QString& fails) {
    const QString vards = QFileInfo(fails).fileName();
    std::vector<CSVPasutijumaRinda> r;
    for (const CSVFailaRinda& f :
         PasutijumuCSVRindas(core::readOuterFile(fails, core::OuterFile::Csv), vards)) {
        int strv = 0;
        const int klients = KlientsPecIDKoda(c, lauks(f.teksts, 1).trimmed(), strv);
        CSVPasutijumaRinda x;
        if (klients != 1) x = CSVLasitRindu(f, vards);
        // Set again here because lines without a client never went through CSVLasitRindu, yet
        // their number and text are needed later.
        x.nr = f.nr;
        x.teksts = f.teksts;
        x.klients = klients;
        r.push_back(std::move(x));
    }
    // an order opens on a change of client or number, and takes its dates from that line
    int klientsPed = 0;
    QString numursPed;
    // Makes the first line with a client open an order whatever its client and number are, instead
    // of being compared with the starting values.
    bool irPasutijums = false;
    for (const CSVPasutijumaRinda& x : r) {
        // Skipped without touching the remembered pair: if a line of an unknown client stands
        // between two lines of order 15, those two still form one order.
        if (x.klients == 1) continue;
        // Only neighbours are joined: for one client the numbers 15, 15, 16, 15 open three orders,
        // at the first, third and fourth line. Dates are required on those three lines, and the
        // second may leave them empty.
        if (!irPasutijums || x.klients != klientsPed || x.numurs != numursPed) {
            if (!x.datums || !x.piegade)
                throw core::Error(core::outerLineMessage(
                    {vards, x.nr}, QStringLiteral("ar šo rindu sākas pasūtījums, bet tajā nav "
                                                  "pasūtījuma vai piegādes datuma")));
            klientsPed = x.klients;
            numursPed = x.numurs;
            irPasutijums = true;
        }
    }
    return r;
}

} // namespace

std::vector<CSVFailaRinda> PasutijumuCSVRindas(const QByteArray& baiti, const QString& vards) {
    // decoded first: a UTF-16 file's line ends are not single bytes
    const QString teksts = AtkodetTekstaFailu(baiti);
    const QList<QByteArray> rindas = core::outerLines(teksts.toUtf8(), {vards, 0});
    const bool arBeigam = teksts.endsWith(QLatin1Char('\n')) || teksts.endsWith(QLatin1Char('\r'));
    std::vector<CSVFailaRinda> r;
    // Below any real count, so a file with a single line and no line end is not taken for a cut
    // one.
    qsizetype ieprDalitaji = -1;
    for (qsizetype i = 0; i < rindas.size(); ++i) {
        // Numbered before blank lines are dropped, so messages give the line's place in the file
        // itself.
        CSVFailaRinda x{int(i + 1), QString::fromUtf8(rindas[i])};
        const core::OuterPlace vieta{vards, x.nr};
        const auto bezFormata = [&] {
            return core::Error(core::outerFormatMessage(vieta, QStringLiteral("pasūtījumu CSV")));
        };
        // Control characters other than the tab do not belong in such a file, so one of them
        // refuses the whole file, not just its line.
        for (const QChar ch : std::as_const(x.teksts))
            if ((ch.unicode() < 0x20 && ch != u'\t') || ch.unicode() == 0x7f) throw bezFormata();
        if (x.teksts.trimmed().isEmpty()) continue;
        const qsizetype dalitaji = x.teksts.count(QLatin1Char(';'));
        // A line with text but no semicolon cannot be an order line, and it refuses the file too.
        if (dalitaji == 0) throw bezFormata();
        // the last line without its line end and with fewer fields than the line before: cut
        if (i == rindas.size() - 1 && !arBeigam && dalitaji < ieprDalitaji) throw bezFormata();
        ieprDalitaji = dalitaji;
        r.push_back(std::move(x));
    }
    return r;
}

// Fields count from 1: client code, order date, number, delivery date, comment, article, quantity,
// price, discount. The client code is not read here, as csvRindas has already looked it up.
CSVPasutijumaRinda CSVLasitRindu(const CSVFailaRinda& f, const QString& vards) {
    CSVPasutijumaRinda x;
    x.nr = f.nr;
    x.teksts = f.teksts;
    const core::OuterPlace vieta{vards, f.nr};
    x.numurs = lauks(f.teksts, 3);
    x.komentars = lauks(f.teksts, 5);
    x.artikuls = lauks(f.teksts, 6);
    const auto datums = [&](int n, const char* nosaukums) -> std::optional<QDate> {
        const QString t = lauks(f.teksts, n).trimmed();
        // An empty date is no error here; csvRindas decides whether the line needs one.
        if (t.isEmpty()) return std::nullopt;
        return core::outerDate(t, vieta, QString::fromUtf8(nosaukums), u"dd.MM.yyyy");
    };
    x.datums = datums(2, "pasūtījuma datums");
    x.piegade = datums(4, "piegādes datums");
    // an empty number field is 0, as the file's writers leave it
    const auto skaitlis = [&](int n, const char* nosaukums, core::OuterNumber veids) {
        // Both "12,50" and "12.50" are read as 12.5. Text that is no number is an error and does
        // not become 0.
        const QString t = lauks(f.teksts, n);
        return t.trimmed().isEmpty() ? 0.0
                                     : core::outerNumber(t, vieta, QString::fromUtf8(nosaukums), veids,
                                                         core::kPointOrCommaFormat);
    };
    x.daudzums = skaitlis(7, "daudzums", core::OuterNumber::Quantity);
    x.cena = skaitlis(8, "cena", core::OuterNumber::Price);
    x.atlaide = skaitlis(9, "atlaide", core::OuterNumber::Percent);
    return x;
}

CSVImportaIznakums ImportsNoCSV(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                const QString& fails, int nodala, int agents,
                                const std::function<void(const QString&)>& zinot, ui::IProgress& gaita) {
    CSVImportaIznakums iz;
    std::vector<CSVPasutijumaRinda> rindas;
    try {
        rindas = csvRindas(c, fails);
    } catch (const core::Error& e) {
        // Nothing has been written at this point, so the message and the flag are the whole
        // result.
        iz.partraukts = true;
        zinot(e.message());
        return iz;
    }
    std::unique_ptr<TO_paspavTable> pasutijums; // the order being written, kept until the next opens
    int rinduPasutijuma = 0;
    int klientsPed = 0;
    QString numursPed;
    double klientaAtlaide = 0;
    // Does nothing without an open order, so it can be called before the first order and after an
    // empty file. The totals grow only once Saglabat has succeeded, so a dropped order is never
    // counted.
    const auto saglabat = [&] {
        if (!pasutijums) return;
        pasutijums->Saglabat();
        pasutijums.reset();
        ++iz.pasutijumi;
        iz.rindas += rinduPasutijuma;
        rinduPasutijuma = 0;
    };
    gaita.setRange(int(rindas.size()));
    try {
        for (const CSVPasutijumaRinda& x : rindas) {
            gaita.tick();
            if (x.teksts.trimmed().isEmpty()) continue;
            try {
                const int klients = x.klients;
                if (klients == 1) {
                    // no client: no order of its own, and never the previous client's
                    iz.bezKlienta << x.teksts;
                    continue;
                }
                // The same test as in csvRindas, which has made sure that a line opening an order
                // has both dates; they are dereferenced below without another check.
                if (!pasutijums || klients != klientsPed || x.numurs != numursPed) {
                    // The previous order is saved before the new one is created, so at most one is
                    // open at a time and a later failure cannot undo it.
                    saglabat();
                    klientsPed = klients;
                    numursPed = x.numurs;
                    // Read once per order, then used for its header and for every line's price
                    // calculation.
                    klientaAtlaide = GetNotUseFloat(c, QStringLiteral("N_KLIENT"), klients,
                                                    QStringLiteral("ATLAIDE"), l.LietotajaVards);
                    pasutijums = std::make_unique<TO_paspavTable>(c, l);
                    TO_paspavTable& p = *pasutijums;
                    p.ISNODALA = nodala;
                    p.ISAGENTS = agents;
                    p.ISKLIENT = klients;
                    p.KOMENTARS = x.komentars;
                    p.NR_PAVADZ = x.numurs;
                    p.DATUMS = *x.datums;
                    p.DAT_PIEGADE = *x.piegade;
                    p.PIECENOJ = klientaAtlaide;
                    p.ISAPMAKSVEIDS = 1;
                    p.OperacijuPiezimes = QStringLiteral("Pasūtījumu imports no CSV faila");
                    p.O_PASPAVInsert();
                }
                TN_KlprecInfo prece(c, l, f, x.artikuls, 1);
                // An article without goods leaves out its line only; the order stays open and the
                // line is not counted.
                if (prece.ISN == 0) continue;
                // The client, date and discount are set before Cena() is called, so that they are
                // in place when the price is worked out.
                prece.ISKLIENT = klients;
                prece.KLIENTNODALAFLAG = 1;
                prece.DATUMS = QDateTime();
                prece.NoklAtlaide = klientaAtlaide;
                const double katalogs = prece.Cena();
                TO_paspavTable& p = *pasutijums;
                p.ISPRECE = prece.ISN;
                p.ARTIKULS.clear();
                p.ARTIKULS2.clear();
                p.DAUDZUMS = x.daudzums;
                p.APSTIPRIN_DAUDZ = p.DAUDZUMS;
                p.CenaArPVN = true;
                // A price of 0 or an empty field means the catalogue price, and a discount of 0
                // means the one from prece. An empty price with discount 5 gives the catalogue
                // price with 5.
                p.CENA = x.cena == 0 ? katalogs : x.cena;
                p.PIECENOJ = x.atlaide == 0 ? prece.Atlaide : x.atlaide;
                p.O_PASPRCInsert();
                ++rinduPasutijuma;
            } catch (const core::Error& e) {
                // the order being written goes whole; those before it stay
                pasutijums.reset();
                iz.partraukts = true;
                zinot(
                    csvTeksts("ImportsNoCSV_M2", "Kaut kas nav kārtībā ar pasūtījuma rindu:\n") + x.teksts +
                    QStringLiteral("\n ") + csvTeksts("ImportsNoCSV_M3", "Paziņojums:") + QLatin1Char('\n') +
                    e.message() +
                    QStringLiteral("\nFailā %1 %2. rindā: pasūtījumi pirms šīs rindas ir ierakstīti, šis un "
                                   "tālākie nav; izlabojiet to un ielasiet atlikušās rindas vēlreiz.")
                        .arg(QFileInfo(fails).fileName())
                        .arg(x.nr));
                // Stops the whole import, unlike a line without a client or goods, which is merely
                // passed over.
                break;
            }
        }
    } catch (const core::Cancelled&) {
        // the order being written goes whole; those before it stay
        pasutijums.reset();
        iz.partraukts = true;
        zinot(PasutijumuImportsPartraukts(iz.pasutijumi));
        return iz;
    }
    // The last order has no following one to trigger its saving, so it is saved here.
    if (!iz.partraukts) saglabat();
    // Lines without a client are listed together in one message, also after a failing line has
    // ended the import.
    if (!iz.bezKlienta.isEmpty())
        zinot(csvTeksts("ImportsNoCSV_M4", "Šīm rindām nav atrasts klients, tās netika ielasītas:\n") +
              iz.bezKlienta.join(QLatin1Char('\n')));
    return iz;
}
