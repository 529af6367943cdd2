/*
 * Takes the EDI files of three folders into the database: orders, invoices booked as received
 * waybills, and status messages that stamp orders as sent. A file is split into text lines, a
 * LasitEdisoft function turns these into a plain structure without touching the database, and the
 * matching Ielasit function writes it in one transaction. ProcessEdisoft runs the folders in turn
 * under one work lock and moves a file to its backup subfolder unless its outcome was Kluda. A
 * core::Error while a file is read or written becomes a journal line and that outcome, so the pass
 * goes on with the next file.
 */
#include "exchange/edisoft/EdisoftSanemsana.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Teksti.h"
#include "common/helpers/XmlRindas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/OuterValues.h"
#include "platform/core/OuterXml.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The value of the n-th line holding the element, entities decoded, blanks around it dropped.
QString vertiba(const QStringList& rindas, const char* elements, int n = 1) {
    return XMLAtkodet(XMLRindasVertiba(rindas, QString::fromLatin1(elements), n)).trimmed();
}

// The lines of every <Line> element, in order: a line's values are read inside its own element, so a
// line that lacks one never takes the next line's value (nor the header's Remarks).
std::vector<QStringList> rinduBloki(const QStringList& rindas) {
    // The closing tag is looked for from the opening line itself, so an element written on one
    // text line gives a block of one line. When no closing tag follows, mid() stops at the end of
    // the list and the block holds all remaining lines.
    std::vector<QStringList> bloki;
    for (qsizetype i = 0; i < rindas.size(); ++i) {
        if (!rindas[i].contains(QLatin1String("<Line>"))) continue;
        qsizetype j = i;
        while (j < rindas.size() && !rindas[j].contains(QLatin1String("</Line>")))
            ++j;
        bloki.push_back(rindas.mid(i, j - i + 1));
        i = j;
    }
    return bloki;
}

// The code on the line right after (or `solis` lines after) the first line holding `bloks` whose such
// line holds `tags`: the text after the tag up to the next "<".
QString kodsBloka(const QStringList& rindas, const char* bloks, const char* tags, int solis) {
    const QLatin1String b(bloks), t(tags);
    for (qsizetype i = 0; i + solis < rindas.size(); ++i) {
        if (!rindas[i].contains(b) || !rindas[i + solis].contains(t)) continue;
        const QString& r = rindas[i + solis];
        const qsizetype no = r.indexOf(t) + t.size();
        const qsizetype lidz = r.indexOf(QLatin1Char('<'), no);
        return XMLAtkodet(lidz < 0 ? r.mid(no) : r.mid(no, lidz - no)).trimmed();
    }
    return {};
}

// Carries the file name through the field checks, so a bad value anywhere in a document ends in a
// core::Error that names its file. The functions returning plain values treat an empty field as an
// error, while skaitlis leaves that decision to the caller.
struct Lasitajs {
    QString fails; // the file's name, for the messages

    // Being noreturn, it lets the callers go on as if the value were there: prasitSkaitli reads
    // its optional right after the check. The 0 stands in the line number's place, as the readers
    // do not track lines.
    [[noreturn]] void kluda(const QString& kas) const {
        throw core::Error(core::outerLineMessage({fails, 0}, kas));
    }

    // Takes the first ten characters, so "2024-03-05T10:15:00" reads as 5 March 2024. An empty
    // field is refused here, so an optional date has to be tested before the call, as
    // LasitEdisoftRekinu does with SalesDate.
    QDate datums(const QString& teksts, const char* lauks) const {
        if (teksts.isEmpty()) kluda(QStringLiteral("nav lauka %1").arg(QLatin1String(lauks)));
        // a time may follow the day
        return core::outerDate(teksts.left(10), {fails, 0}, QString::fromLatin1(lauks), u"yyyy-MM-dd");
    }
    // A number as the operator writes it (a point), or with a comma; nothing when the field is empty.
    std::optional<double> skaitlis(const QString& teksts, const QString& lauks,
                                   core::OuterNumber veids) const {
        if (teksts.isEmpty()) return std::nullopt;
        return core::outerNumber(teksts, {fails, 0}, lauks, veids, core::kPointOrCommaFormat);
    }
    // For fields a document cannot do without: an empty one is an error here, where skaitlis would
    // return nothing and let the caller choose a default.
    double prasitSkaitli(const QString& teksts, const QString& lauks, core::OuterNumber veids) const {
        const std::optional<double> v = skaitlis(teksts, lauks, veids);
        if (!v) kluda(QStringLiteral("nav lauka %1").arg(lauks));
        return *v;
    }
    int vesels(const QString& teksts, const QString& lauks) const {
        return int(prasitSkaitli(teksts, lauks, core::OuterNumber::Count));
    }
};

QString rindasLauks(int rinda, const char* lauks) {
    return QStringLiteral("%1. rindas %2").arg(rinda).arg(QLatin1String(lauks));
}

// TotalLines must not promise more lines than the file holds: a cut file is not booked in part.
void parbauditRindas(const Lasitajs& l, int kopa, size_t bloki) {
    // The readers index the blocks by this count, so the check has to come before their loops. A
    // count of 3 with 2 blocks refuses the file; a count of 2 with 3 blocks passes, and the first
    // two are read.
    if (kopa < 0 || size_t(kopa) > bloki)
        l.kluda(QStringLiteral("TotalLines %1, bet failā ir %2 rindas").arg(kopa).arg(bloki));
}

QString dienaTeksts(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

QString nodalasNosaukums(db::Connection& c, int nodala) {
    return db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = :N"),
                               {{"N", nodala}});
}

} // namespace

// Accepts a file picked in place of its folder: "C:/edi/order1.xml" gives "C:/edi", even when that
// file no longer exists, because the ending is enough. A path that is neither an existing folder
// nor a file is returned as typed, and ProcessEdisoft reports it if the folder is missing. Empty
// stays empty, which switches the folder off.
QString EdisoftMape(const QString& lauks) {
    const QString t = lauks.trimmed();
    if (t.isEmpty()) return {};
    const QFileInfo fi(t);
    if (fi.isDir()) return t;
    if (fi.isFile() || t.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) return fi.path();
    return t;
}

// Chooses the encoding from the bytes, not from the XML declaration: a byte order mark means
// UTF-8, otherwise strict UTF-8 is tried, and Windows-1257 is taken when that fails. Plain ASCII
// reads the same either way.
QStringList EdisoftRindas(const QByteArray& b) {
    QString teksts;
    if (b.startsWith("\xEF\xBB\xBF")) {
        teksts = QString::fromUtf8(b.mid(3));
    } else {
        // Stateless makes a multi-byte sequence cut off at the end of the data count as an error
        // too, instead of being kept for a next call that never comes. hasError() means something
        // only after the conversion has run.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        teksts = utf8(b);
        if (utf8.hasError()) teksts = core::fromCp1257(b);
    }
    // Empty lines are kept, because kodsBloka counts lines from a block's opening tag and dropping
    // one would shift its target.
    QStringList rindas = teksts.split(QLatin1Char('\n'));
    for (QString& r : rindas)
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
    return rindas;
}

QStringList EdisoftRindas(const QString& cels) {
    const QByteArray b = core::readOuterFile(cels, core::OuterFile::EInvoice);
    // a text of any size inside the document is refused before it is decoded and split, several copies
    core::checkOuterXmlRuns(b, {QFileInfo(cels).fileName(), 0});
    return EdisoftRindas(b);
}

// Builds the order without the database. A missing date, TotalLines, EAN, pack size or quantity
// throws, while an empty number or buyer code is passed on for IelasitPasutijumu to report as
// missing data.
EdisoftPasutijums LasitEdisoftPasutijumu(const QStringList& r, const QString& fails) {
    const Lasitajs las{fails};
    EdisoftPasutijums p;
    p.numurs = vertiba(r, "OrderNumber");
    p.datums = las.datums(vertiba(r, "OrderDate"), "OrderDate");
    p.piegade = las.datums(vertiba(r, "ExpectedDeliveryDate"), "ExpectedDeliveryDate");
    p.kods = kodsBloka(r, "<DeliveryPoint>", "<ILN>", 1);
    const int kopa = las.vesels(vertiba(r, "TotalLines"), QStringLiteral("TotalLines"));
    const std::vector<QStringList> bloki = rinduBloki(r);
    parbauditRindas(las, kopa, bloki.size());
    for (int i = 1; i <= kopa; ++i) {
        const QStringList& b = bloki[size_t(i - 1)];
        EdisoftPasutijumaRinda ri;
        ri.ean = vertiba(b, "EAN");
        if (ri.ean.isEmpty()) las.kluda(QStringLiteral("nav lauka %1").arg(rindasLauks(i, "EAN")));
        ri.nosaukums = vertiba(b, "ItemDescription");
        // Stays without a value when the file gives no rate, which differs from a stated 0:
        // IelasitPasutijumu puts the firm's default rate in the first case and keeps the 0 in the
        // second.
        ri.likme = las.skaitlis(vertiba(b, "TaxRate"), rindasLauks(i, "TaxRate"), core::OuterNumber::Percent);
        // The field must be present, but 0 counts as single units; otherwise the multiplication
        // below would wipe out the quantity. Quantity 5 with pack size 12 gives 60, and with pack
        // size 0 it gives 5.
        int paka = las.vesels(vertiba(b, "OrderedUnitPacksize"), rindasLauks(i, "OrderedUnitPacksize"));
        if (paka == 0) paka = 1;
        ri.daudzums = las.prasitSkaitli(vertiba(b, "OrderedQuantity"), rindasLauks(i, "OrderedQuantity"),
                                        core::OuterNumber::Quantity);
        // packs of a pack size: still a quantity the columns hold
        ri.daudzums = core::checkOuterNumber(ri.daudzums * paka, {fails, 0},
                                             rindasLauks(i, "OrderedQuantity"), core::OuterNumber::Quantity);
        ri.summa = las.skaitlis(vertiba(b, "OrderedNetAmount"), rindasLauks(i, "OrderedNetAmount"),
                                core::OuterNumber::Sum)
                       .value_or(0);
        p.rindas.push_back(ri);
    }
    return p;
}

// Builds the invoice without the database. The invoice date, the payment date and TotalLines are
// required, while the line amounts fall back to 0. The tax rate is kept as text here, since it
// goes to AtrastArtikulu in that form.
EdisoftRekins LasitEdisoftRekinu(const QStringList& r, const QString& fails) {
    const Lasitajs las{fails};
    EdisoftRekins k;
    k.numurs = vertiba(r, "InvoiceNumber");
    k.komentars = vertiba(r, "Remarks");
    k.datums = las.datums(vertiba(r, "InvoiceDate"), "InvoiceDate");
    k.apmLidz = las.datums(vertiba(r, "InvoicePaymentDueDate"), "InvoicePaymentDueDate");
    // a receiving date that does not read is the invoice's
    k.sanemts = k.datums;
    // The error is swallowed on purpose, so a bad SalesDate does not refuse the invoice. The
    // fallback is assigned before the try, and a throwing call leaves it untouched.
    try {
        const QString t = vertiba(r, "SalesDate");
        if (!t.isEmpty()) k.sanemts = las.datums(t, "SalesDate");
    } catch (const core::Error&) {
    }
    // A date that reads but lies before 1900 is replaced as well: "0001-01-01" would end as the
    // invoice date.
    if (k.sanemts.year() < 1900) k.sanemts = k.datums;
    k.pasutNr = vertiba(r, "BuyerOrderNumber");
    k.pvnKods = kodsBloka(r, "<Seller>", "<TaxID>", 2);
    k.vieta = vertiba(r, "DeliveryLocationNumber");
    const int kopa = las.vesels(vertiba(r, "TotalLines"), QStringLiteral("TotalLines"));
    const std::vector<QStringList> bloki = rinduBloki(r);
    parbauditRindas(las, kopa, bloki.size());
    for (int q = 1; q <= kopa; ++q) {
        const QStringList& b = bloki[size_t(q - 1)];
        EdisoftRekinaRinda ri;
        ri.nosaukums = vertiba(b, "ItemDescription");
        ri.mervieniba = vertiba(b, "UnitOfMeasure");
        ri.likme = vertiba(b, "TaxRate");
        ri.piegKods = vertiba(b, "SupplierItemCode");
        ri.pircKods = vertiba(b, "BuyerItemCode");
        ri.ean = vertiba(b, "EAN");
        ri.sertifikats = vertiba(b, "Remarks");
        // An empty quantity becomes 0, and IelasitSanemsanu writes no waybill row for such a line.
        ri.daudzums = las.skaitlis(vertiba(b, "InvoiceQuantity"), rindasLauks(q, "InvoiceQuantity"),
                                   core::OuterNumber::Quantity)
                          .value_or(0);
        ri.summa = las.skaitlis(vertiba(b, "NetAmount"), rindasLauks(q, "NetAmount"), core::OuterNumber::Sum)
                       .value_or(0);
        ri.cena = las.skaitlis(vertiba(b, "InvoiceUnitNetPrice"), rindasLauks(q, "InvoiceUnitNetPrice"),
                               core::OuterNumber::Price)
                      .value_or(0);
        k.rindas.push_back(ri);
    }
    return k;
}

// Reads the file as a run of blocks, where the p-th occurrence of an element belongs to block p.
// This pairing relies on the blocks carrying the same elements. The first empty or absent
// document-type ends the reading.
std::vector<EdisoftStatuss> LasitEdisoftZinojumus(const QStringList& r, const QString& fails) {
    const Lasitajs las{fails};
    std::vector<EdisoftStatuss> bloki;
    for (int p = 1;; ++p) {
        EdisoftStatuss b;
        b.veids = vertiba(r, "document-type", p);
        if (b.veids.isEmpty()) break;
        b.numurs = vertiba(r, "document-number", p);
        // fromString gives an invalid date instead of throwing, so one bad document-date costs its
        // own block and not the file; IelasitZinojumus reports it and goes on.
        b.datums = QDate::fromString(vertiba(r, "document-date", p).left(10), QStringLiteral("yyyy-MM-dd"));
        const QString statuss = vertiba(r, "document-status-date", p);
        if (!statuss.isEmpty()) {
            // The time is read from the eleventh position after the start: "2024-03-05T14:30:00"
            // gives the day from the first ten characters and 14:30:00 from the eight after the
            // separator. A stamp without a readable time refuses the whole file, while an empty
            // one leaves `statuss` invalid and the block is later passed over.
            const QDate d = las.datums(statuss.left(10), "document-status-date");
            const QTime t = QTime::fromString(statuss.mid(11, 8), QStringLiteral("HH:mm:ss"));
            if (!t.isValid())
                las.kluda(
                    QStringLiteral("%1. bloka document-status-date \"%2\" nav laiks").arg(p).arg(statuss));
            b.statuss = QDateTime(d, t);
        }
        bloki.push_back(b);
    }
    return bloki;
}

// The operator's files are taken in by one workstation at a time: the "already written" check and the
// write of a document stand under one lock, so two workstations reading one file make one document.
const QString kEdisoftVeids = QStringLiteral("EDISOFT");
const QString kEdisoftDarbs = QStringLiteral("Edisoft dokumentu saņemšana");
// The caller must keep the returned object in a local that outlives its transaction. The kind and
// the work name are the same pair ProcessEdisoft uses for the whole pass.
static DarbaSledzene edisoftSledzene(db::Connection& c, const Lietotajs& l) {
    return DarbaSledzene(c, l.LietotajaVards, kEdisoftVeids, kEdisoftDarbs);
}

// Writes one order file as a header and its lines in one transaction. The rights check stands
// outside the try, so a refusal reaches the caller as an exception, whereas a core::Error after it
// is journalled and returned as Kluda.
EdisoftIznakums IelasitPasutijumu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                  const QString& cels, const EdisoftIestatijumi& iest,
                                  const EdisoftZurnals& zurnals) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    zurnals(QStringLiteral("Pasūtījuma fails : ") + cels);
    try {
        // Reading and checking the file comes before the lock and the transaction, so a malformed
        // file holds neither.
        const EdisoftPasutijums d = LasitEdisoftPasutijumu(EdisoftRindas(cels), QFileInfo(cels).fileName());
        const QString &numurs = d.numurs, &kods = d.kods;
        const QDate &pasutits = d.datums, &piegade = d.piegade;
        // BezDatiem is not Kluda: ProcessEdisoft still moves such a file to the backup folder, and
        // the journal line is what remains of the reason.
        if (numurs.isEmpty() || kods.isEmpty()) {
            zurnals(QStringLiteral("Kļūda XML faila datos : ") +
                    (numurs.isEmpty() ? QStringLiteral(" nav Numurs") : QString()) +
                    (kods.isEmpty() ? QStringLiteral(" nav Klienta kods") : QString()));
            return EdisoftIznakums::BezDatiem;
        }
        // The chosen date serves both the duplicate search and the header, and the two must agree
        // for a file read twice to be recognised. Ordered on 1 March for delivery on 3 March,
        // setting 1 dates the order 3 March and other settings 1 March.
        const QDate datums = iest.pasutijumaDatums == 1 ? piegade : pasutits;
        int strv = 0;
        const int klients =
            iest.klientaAtpazisana == 0 ? KlientsPecIDKoda(c, kods, strv) : KlientsPecFTPKoda(c, kods, strv);

        // Declared before the transaction, so it is destroyed after it: the order is committed or
        // abandoned before this lock object goes. The duplicate search has to stay below both.
        const DarbaSledzene slegs = edisoftSledzene(c, l);
        db::SaveScope save(c);
        TO_paspavTable p(c, l);
        if (p.AtrastPasutijumu(klients, numurs.left(15), datums) > 0) {
            zurnals(QStringLiteral("    pasūtījums Nr %1 datums %2 jau ielasīts, netiek rakstīts vēlreiz")
                        .arg(numurs, dienaTeksts(datums)));
            return EdisoftIznakums::JauIr;
        }
        p.ISPASPAV = 0;
        p.NR_PAVADZ = numurs;
        p.DATUMS = datums;
        p.DAT_PIEGADE = piegade;
        p.ISNODALA = iest.nodala;
        // The code goes into the field that matches the way the buyer was looked up above; the
        // other one is left alone.
        if (iest.klientaAtpazisana == 0)
            p.KL_IDKODS = kods;
        else
            p.FTP_KLKODS = kods;
        p.PIEGADPIRCEJS = 2;
        p.PIECENOJ = 0;
        p.OperacijuPiezimes = QStringLiteral("No Edisoft");
        p.O_PASPAVInsert();
        if (p.ISPASPAV <= 0) throw core::Error(QStringLiteral("pasūtījuma galva nav ierakstīta"));
        // Read after the insert, so a discount the insert puts into the field counts. The copy is
        // needed because the loop reuses PIECENOJ for the discount of the line.
        const double galvasAtlaide = p.PIECENOJ;
        // The flag is read for the client the header ended up with after the insert, not for the
        // one found by the earlier look-up.
        const bool cenasNoFaila =
            db::scalar<QString>(c, QStringLiteral("SELECT FTP_DATI_IEP_C FROM N_KLIENT WHERE ISN = :K"),
                                {{"K", p.ISKLIENT}}) == QLatin1String("T");
        zurnals(QStringLiteral("Pasūtījums Nr %1 datums %2 Klients %3")
                    .arg(numurs, dienaTeksts(datums),
                         db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN = :K"),
                                             {{"K", p.ISKLIENT}})));
        for (const EdisoftPasutijumaRinda& ri : d.rindas) {
            double cena = 0, atlaide = galvasAtlaide;
            TN_KlprecInfo prece(c, l, f, ri.ean, 1);
            if (cenasNoFaila) {
                // The quantity already includes the pack size, so this is a price per unit: 24.00
                // for 2 packs of 12 gives 24.00 / 24 = 1.00. A zero quantity gets price 0 instead
                // of a division by zero.
                cena = ri.daudzums == 0 ? 0 : ri.summa / ri.daudzums;
            } else if (prece.ISN > 0) {
                // Client, flag and date are set before Cena() is called, so the price is worked
                // out for this buyer on the delivery day.
                prece.ISKLIENT = p.ISKLIENT;
                prece.KLIENTNODALAFLAG = 1;
                prece.DATUMS = piegade.startOfDay();
                // Takes the tax out of the price: 12.10 at 21 % gives 12.10 / 1.21 = 10.00. An
                // item the EAN does not find never gets here and keeps price 0.
                cena = prece.Cena() / (1 + prece.NODOKLIS / 100);
                // A discount on the header wins over the item's own, which is used when the header
                // has none.
                if (galvasAtlaide == 0) atlaide = prece.Atlaide;
            }
            // The same object writes all lines, so the item's key and second code are cleared for
            // each one; otherwise the previous line's values would still be there at the next
            // insert.
            p.ISPRECE = 0;
            p.ARTIKULS = ri.ean;
            p.ARTIKULS2.clear();
            // what a goods item the code finds nothing for is made with
            p.GNOS = ri.nosaukums;
            p.NODOKLIS = ri.likme.value_or(f.DEF_PVN);
            p.DAUDZUMS = ri.daudzums;
            p.APSTIPRIN_DAUDZ = ri.daudzums;
            p.CENA = cena;
            p.PIECENOJ = atlaide;
            p.O_PASPRCInsert();
            if (p.RindasISN <= 0)
                throw core::Error(QStringLiteral("pasūtījuma rinda %1 nav ierakstīta").arg(ri.ean));
        }
        p.Saglabat();
        // The returns and throws above leave without reaching this commit, so a header is not kept
        // without its lines.
        save.commit();
        return EdisoftIznakums::Ierakstits;
    } catch (const core::Error& e) {
        zurnals(QStringLiteral("    Kļūda: ") + e.message() + QStringLiteral(" Fails paliek katalogā."));
        return EdisoftIznakums::Kluda;
    }
}

// Books one invoice file as a received waybill. Its messages are gathered in `zinas` rather than
// journalled at once, because the writing block may run more than once and would repeat them.
EdisoftIznakums IelasitSanemsanu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                 const QString& cels, const EdisoftIestatijumi& iest,
                                 const EdisoftZurnals& zurnals) {
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    zurnals(QStringLiteral("Saņemšanas fails : ") + cels);
    QStringList zinas;
    const auto piezime = [&](const QString& t) { zinas << t; };
    try {
        const EdisoftRekins d = LasitEdisoftRekinu(EdisoftRindas(cels), QFileInfo(cels).fileName());
        const QString &numurs = d.numurs, &pvnKods = d.pvnKods, &vieta = d.vieta;
        if (numurs.isEmpty() || pvnKods.isEmpty() || vieta.isEmpty()) {
            zurnals(QStringLiteral("Kļūda XML faila datos : ") +
                    (numurs.isEmpty() ? QStringLiteral(" nav Numurs") : QString()) +
                    (pvnKods.isEmpty() ? QStringLiteral(" nav Klienta PVN kods") : QString()) +
                    (vieta.isEmpty() ? QStringLiteral(" nav Nodaļas kods") : QString()));
            return EdisoftIznakums::BezDatiem;
        }
        // the supplier's card: its department and how its codes and prices are read
        int piegadatajs = 1, nodala = 0;
        QString nosaukums, cenasNoFaila, pircejaKolonna, piegKolonna;
        {
            // When no client has this VAT code, the values set above stand: supplier 1, department
            // 0 and an empty name. The waybill is still written, and its department then comes
            // from the delivery location code.
            db::Query q(
                c, QStringLiteral("SELECT FIRST 1 ISN, GNOS, FTP_ISNODALA, FTP_DATI_IEP_C, FTP_ARTIKULS2, "
                                  "FTP_ARTIKULS3 FROM N_KLIENT WHERE PVNKODS = :K"));
            q.setParam(u"K", pvnKods);
            q.open();
            if (!q.eof()) {
                piegadatajs = q.field(0).asInt();
                nosaukums = q.field(1).asString();
                nodala = q.field(2).asInt();
                cenasNoFaila = q.field(3).asString();
                pircejaKolonna = q.field(4).asString();
                piegKolonna = q.field(5).asString();
            }
        }

        // Taken outside the retried block, so it stays held from the first attempt to the last.
        const DarbaSledzene slegs = edisoftSledzene(c, l);
        // the waybill is one unit, undone whole and written again when another workstation holds a stock
        // row of it; the journal takes the lines of the attempt that stays
        EdisoftIznakums iznakums = EdisoftIznakums::Ierakstits;
        // The block must be repeatable: it resets the messages and the outcome and builds a new
        // transaction and a new waybill object each time. State kept outside it would carry over
        // from an attempt that was undone.
        rakstitaji::AtkartotPecKonflikta(c, [&] {
            zinas.clear();
            iznakums = EdisoftIznakums::Ierakstits;
            db::SaveScope save(c);
            TO_preceTable w(c, l, f);
            w.BezKludasLoga = true;
            // A waybill is recognised by supplier and number without a date, unlike an order.
            // Returning here leaves the block without a commit, as nothing has been written.
            if (w.AtrastPavadzimi(piegadatajs, numurs.left(15)) > 0) {
                piezime(QStringLiteral("    pavadzīme Nr %1 no %2 jau ielasīta, netiek rakstīta vēlreiz")
                            .arg(numurs, nosaukums));
                iznakums = EdisoftIznakums::JauIr;
                return;
            }
            w.ISPAVADZ = 0;
            w.NR_PAVADZ = numurs;
            w.DAT_SANEM = d.sanemts;
            w.DAT_PAVADZ = d.datums;
            w.APM_LIDZ = d.apmLidz;
            w.ISKLIENT = piegadatajs;
            w.PASUT_NR = d.pasutNr;
            w.KOMENTARS = d.komentars.left(250);
            // A department on the supplier's card takes precedence; the file's location code is
            // handed over when the card has none.
            if (nodala != 0)
                w.ISNODALA = nodala;
            else
                w.NOD_EDISOFT_KODS = vieta;
            w.NELEGALIZ = iest.neapstiprinatas;
            w.OperacijuPiezimes = QStringLiteral("IMPORTS NO EDISOFT");
            piezime(QStringLiteral("Pavadzīme Nr  %1 datums %2 Klients %3")
                        .arg(numurs, dienaTeksts(d.datums), nosaukums));
            w.O_PAVADZInsert();
            // The key was set to 0 before the insert, so a value still not positive means no row
            // was made. The insert's own text is preferred as the reason when there is one.
            if (w.ISPAVADZ <= 0)
                throw core::Error(w.KludasTeksts.isEmpty() ? QStringLiteral("pavadzīmes galva nav ierakstīta")
                                                           : w.KludasTeksts);
            // Read back from the stored row, because the header may have been given a location
            // code instead of a department. The name is used in the price messages below.
            const int pavNodala = db::scalar<int>(
                c, QStringLiteral("SELECT ISNODALA FROM O_PAVADZ WHERE ISN = :P"), {{"P", w.ISPAVADZ}});
            const QString nodNosaukums = nodalasNosaukums(c, pavNodala);
            for (const EdisoftRekinaRinda& ri : d.rindas) {
                const QString kods =
                    AtrastArtikulu(c, l, f.DEF_PVN, ri.ean, ri.pircKods, ri.piegKods, ri.nosaukums,
                                   ri.mervieniba, ri.likme, pircejaKolonna, piegKolonna);
                const int sertifikats =
                    ri.sertifikats.isEmpty()
                        ? 0
                        : SertifikatsAtrastVaiIevietot(c, l, RakstitajaVeids::Sanemsana, Darbiba::Jauns,
                                                       ri.sertifikats, QDate(3000, 12, 31));
                // This comes after the item and certificate look-ups, so a line with zero quantity
                // still goes through those but gets no waybill row. It also keeps the division
                // below away from zero.
                if (ri.daudzums == 0) continue;
                // With the supplier's flag at "T" the stated unit price is taken; otherwise it is
                // derived, so 30.00 for 12 units gives 2.50.
                const double cena = cenasNoFaila == QLatin1String("T") ? ri.cena : ri.summa / ri.daudzums;
                w.ISPRECE = 0;
                w.ARTIKULS = kods;
                w.GNOS = ri.nosaukums;
                w.MERVIENIBA = ri.mervieniba;
                w.ISSERTIF = sertifikats;
                w.DAUDZUMS = ri.daudzums;
                w.CENA = cena;
                w.KustetAtlikumu = true;
                w.O_PRECEInsert();
                if (w.RindasISN <= 0)
                    throw core::Error(w.KludasTeksts.isEmpty()
                                          ? QStringLiteral("pavadzīmes rinda %1 nav ierakstīta").arg(kods)
                                          : w.KludasTeksts);
                db::Query g(c, QStringLiteral("SELECT NEWIEPCENA, GNOS FROM N_KLPREC WHERE ISN = :P"));
                g.setParam(u"P", w.RindasISPRECE);
                g.open();
                // No row or no purchase price gives 0, and then nothing is compared. The tiny
                // addition to the limit absorbs floating-point error: 1.259 against 1.250 passes,
                // while 1.260 against 1.250 is reported. A mismatch is a message and does not stop
                // the booking.
                const double iepCena = g.eof() ? 0 : g.field(0).asDouble();
                // a difference of up to 0.009 is the rounding of the sender's amounts
                if (iepCena > 0 && std::abs(cena - iepCena) > 0.009 + 1e-9)
                    piezime(QStringLiteral("Nesakrīt iep.cena !!! Nodaļa:") + nodNosaukums +
                            QStringLiteral(" Prece:") + g.field(1).asString() +
                            QStringLiteral(" Nosūtītāja cena:") + QString::number(cena, 'f', 3) +
                            QStringLiteral(" Definētā cena:") + QString::number(iepCena, 'f', 3));
            }
            w.Saglabat();
            save.commit();
        });
        for (const QString& t : zinas)
            zurnals(t);
        return iznakums;
    } catch (const core::Error& e) {
        // The lines gathered before the failure are written first, so the journal shows how far
        // the last attempt came before the error.
        for (const QString& t : zinas)
            zurnals(t);
        zurnals(QStringLiteral("    Kļūda: ") + e.message() + QStringLiteral(" Fails paliek katalogā."));
        return EdisoftIznakums::Kluda;
    }
}

// Stamps all blocks of a message file in one transaction, so an error in one block leaves none of
// them marked. Reading the same file again writes the same times.
EdisoftIznakums IelasitZinojumus(db::Connection& c, const Lietotajs& l, const QString& cels,
                                 const EdisoftZurnals& zurnals) {
    // the messages mark the orders they answer as sent
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    zurnals(QStringLiteral("Pasūtījumu ziņojumu fails : ") + cels);
    try {
        const std::vector<EdisoftStatuss> bloki =
            LasitEdisoftZinojumus(EdisoftRindas(cels), QFileInfo(cels).fileName());
        db::SaveScope save(c);
        // The half-open range finds orders whose DATUMS also holds a time: for 5 March it takes
        // values from 5 March 00:00 up to, but not including, 6 March 00:00. One query object
        // serves all blocks with new parameters.
        db::Query u(
            c, QStringLiteral("UPDATE O_PASPAV SET FTP_DATUMS = :T WHERE NR_PAVADZ = :NR AND DATUMS >= :D "
                              "AND DATUMS < :D1"));
        int atzimeti = 0, p = 0;
        for (const EdisoftStatuss& b : bloki) {
            zurnals(QStringLiteral("Bloks : %1").arg(++p));
            // a block without its order's date names no order: it stamps nothing
            if (!b.datums.isValid()) {
                zurnals(QStringLiteral("Kļūda laukā document-date, Bloks=%1 fails : %2").arg(p).arg(cels));
                continue;
            }
            // Passed over without an error: blocks about other document types, and order blocks
            // that carry no status time.
            if (b.veids != QLatin1String("ORDER") || !b.statuss.isValid()) continue;
            u.setParam(u"T", b.statuss);
            u.setParam(u"NR", b.numurs);
            u.setParam(u"D", b.datums);
            u.setParam(u"D1", b.datums.addDays(1));
            u.exec();
            // An order that is not found adds 0 and raises no error, so the count in the journal
            // is the sign that nothing matched.
            atzimeti += u.rowsAffected();
        }
        save.commit();
        zurnals(QStringLiteral("    atzīmēti pasūtījumi: %1").arg(atzimeti));
        return EdisoftIznakums::Ierakstits;
    } catch (const core::Error& e) {
        zurnals(QStringLiteral("    Kļūda: ") + e.message() + QStringLiteral(" Fails paliek katalogā."));
        return EdisoftIznakums::Kluda;
    }
}

// Moves a file into a subfolder of its own folder, made on first need. It copies under a temporary
// name, swaps that in and deletes the source last, so a failure before the end leaves the source
// where it was. A file of the same name already in the subfolder is replaced.
void ParvietotUzKopiju(const QString& cels, const QString& kopijas) {
    const QFileInfo fi(cels);
    QDir mape = fi.dir();
    if (!QFileInfo(mape.filePath(kopijas)).isDir() && !mape.mkdir(kopijas))
        throw core::Error(QStringLiteral("Nevar izveidot mapi %1").arg(mape.filePath(kopijas)));
    const QString merkis = mape.filePath(kopijas + QLatin1Char('/') + fi.fileName());
    const QString starp = merkis + QStringLiteral(".kopija");
    // QFile::copy does not overwrite, so a temporary file left by an interrupted move would block
    // this one. QFile::rename does not overwrite either, which is why the older copy is removed
    // before the rename below.
    QFile::remove(starp);
    // the older copy goes only once the new one is whole
    if (!QFile::copy(cels, starp) || (QFile::exists(merkis) && !QFile::remove(merkis)) ||
        !QFile::rename(starp, merkis)) {
        QFile::remove(starp);
        throw core::Error(QStringLiteral("Nevar nokopēt failu %1 uz %2").arg(cels, mape.filePath(kopijas)));
    }
    // If this fails, the copy is in place and the source stays too. The next pass reads the file
    // again and comes back to this move.
    if (!QFile::remove(cels)) throw core::Error(QStringLiteral("Nevar izdzēst failu %1").arg(cels));
}

EdisoftRezultats ProcessEdisoft(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                const EdisoftIestatijumi& iest, const EdisoftZurnals& zurnals,
                                ui::IProgress& gaita) {
    // One folder's work: where to look, which names to take, the subfolder for finished files and
    // the function that reads one. The subfolder's name also tells the steps apart further down.
    // The functions hold references to this call's arguments, so a step must not outlive the call.
    struct Solis {
        QString mape, maska, kopijas;
        std::function<EdisoftIznakums(const QString&)> ielasit;
        QStringList faili;
    };
    // The order of the steps matters: orders come before messages, so a message can stamp an order
    // taken in earlier in the same pass. An empty folder setting leaves its step out, and orders
    // need a department as well.
    std::vector<Solis> soli;
    if (!iest.pasutijumuMape.isEmpty() && iest.nodala != 0)
        soli.push_back({iest.pasutijumuMape,
                        QStringLiteral("*.xml"),
                        QStringLiteral("BackupPasut"),
                        [&](const QString& p) { return IelasitPasutijumu(c, l, f, p, iest, zurnals); },
                        {}});
    if (!iest.sanemsanasMape.isEmpty())
        soli.push_back({iest.sanemsanasMape,
                        QStringLiteral("*.xml"),
                        QStringLiteral("BackupSanem"),
                        [&](const QString& p) { return IelasitSanemsanu(c, l, f, p, iest, zurnals); },
                        {}});
    if (!iest.zinojumuMape.isEmpty())
        soli.push_back({iest.zinojumuMape,
                        QStringLiteral("ORDER_OUT_*.xml"),
                        QStringLiteral("BackupMessage"),
                        [&](const QString& p) { return IelasitZinojumus(c, l, p, zurnals); },
                        {}});
    // every folder's writes are asked for before the lock's row or a file is touched: a pass that would
    // be refused halfway changes nothing
    for (const Solis& s : soli)
        PrasitTiesibas(l,
                       s.kopijas == QLatin1String("BackupSanem") ? RakstitajaVeids::Sanemsana
                                                                 : RakstitajaVeids::Pasutijumi,
                       s.kopijas == QLatin1String("BackupPasut")   ? Darbiba::Jauns
                       : s.kopijas == QLatin1String("BackupSanem") ? Darbiba::Jauns
                                                                   : Darbiba::Labot);
    EdisoftRezultats rez;
    // a second workstation's pass starts nothing: one pass at a time reads the folders
    std::optional<DarbaSledzene> slegs;
    try {
        // The optional lets the lock be built inside the try and still live to the end of the
        // function. A busy lock is returned as text in `aiznemts`, with no file counted; other
        // errors go on to the caller.
        slegs.emplace(c, l.LietotajaVards, kEdisoftVeids, kEdisoftDarbs);
    } catch (const DarbsAiznemts& e) {
        zurnals(e.message());
        rez.aiznemts = e.message();
        return rez;
    }
    // All folders are listed before the first file is read, so the progress range is known from
    // the start and files arriving during the pass wait for the next one.
    int kopa = 0;
    for (Solis& s : soli) {
        const QDir d(s.mape);
        // A missing folder is reported and left out with an empty file list; the other folders are
        // still processed.
        if (!d.exists()) {
            zurnals(QStringLiteral("Nav atrodams katalogs ") + s.mape);
            rez.bezMapes << s.mape;
            continue;
        }
        // a status file in a folder shared with the messages is theirs, not an order or an invoice
        const bool kopigaMape = s.kopijas != QLatin1String("BackupMessage") && !iest.zinojumuMape.isEmpty() &&
                                d == QDir(iest.zinojumuMape);
        // the name filter takes any letter case
        for (const QString& v : d.entryList({s.maska}, QDir::Files, QDir::Name | QDir::IgnoreCase))
            if (!kopigaMape || !v.startsWith(QLatin1String("ORDER_OUT_"), Qt::CaseInsensitive))
                s.faili << d.filePath(v);
        kopa += int(s.faili.size());
    }
    gaita.setRange(kopa);
    for (const Solis& s : soli) {
        for (const QString& cels : s.faili) {
            // Stands between files, before the next one is counted or opened, so a pass ended here
            // leaves no file half taken in.
            gaita.check();
            ++rez.faili;
            // A failed file stays in its folder and is tried again on the next pass. The other
            // outcomes, including a duplicate or a file without the needed data, go on to the
            // move.
            if (s.ielasit(cels) == EdisoftIznakums::Kluda) {
                ++rez.kludas;
            } else {
                try {
                    ParvietotUzKopiju(cels, s.kopijas);
                } catch (const core::Error& e) {
                    // read again next time, it finds its documents there and writes nothing
                    zurnals(QStringLiteral("    ") + e.message());
                    // A failed move counts as an error although the document itself may already be
                    // written, so `kludas` is not the number of documents refused.
                    ++rez.kludas;
                }
            }
            gaita.step();
        }
    }
    return rez;
}
