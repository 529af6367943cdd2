/*
 * Books the warehouse's result messages into receipts, transfers and sales waybills.
 * IelasitEquinoxRezultatu holds the job lock, passes over a file already recorded, and opens the
 * save in which ApstradatEquinoxRezultatu chooses a handler by the root element and asks the
 * rights. The handlers read the decoded message by element name and occurrence number and write
 * through the document writers. A handler's true lets the file be recorded and committed with its
 * bookings; false or an exception leaves the save uncommitted, so the file can be taken again.
 */
#include "exchange/warehouse/EquinoxRezultati.h"

#include "common/data/DarbaSledzene.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "common/helpers/XmlRindas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "exchange/warehouse/VisionFaili.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

#include <QStringDecoder>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>

namespace {

// The two price expressions are handed to PedejaIepirkumaCena as text over column names. In the
// first, a CENA of 10 with ATLAIDE -5 comes to 9.5.
const QString kIepirkumaCena = QStringLiteral("CENA*(1+ATLAIDE/100)");
const QString kParvietosanasCena = QStringLiteral("CENA");
const QString kPiezime = QStringLiteral("EQUINOX imports");

// The message as lines that each end with one closing tag. Without a byte-order mark the bytes are
// the workstation's code page, kept byte for byte, so that a UTF-8 field can still be decoded.
struct Zinojums {
    // The text split into lines serves the lookup by element. The whole text is kept beside it for
    // the DONE test, which needs no position.
    QStringList rindas;
    QString teksts;
    bool arZimi = false;
    // Occurrences count from 1. The handlers ask different elements with the same n to put one
    // line of the message together.
    QString v(const char* elements, int n = 1) const {
        return XMLRindasVertiba(rindas, QLatin1String(elements), n);
    }
    bool pabeigts() const { return teksts.contains(QLatin1String("<state>DONE</state>")); }
    // A field VISION writes in UTF-8 whatever the file's code page.
    QString utf8(const char* elements) const {
        const QString t = v(elements).trimmed();
        // A message already decoded as Unicode is returned as it is. Otherwise the characters are
        // turned back into their bytes and read as UTF-8: an "ā" that came in as two characters
        // gives the bytes C4 81 and becomes one letter again.
        return arZimi ? t : QString::fromUtf8(core::toCp1257Total(t));
    }
};

// Whether the message's declaration names UTF-8 as its encoding.
bool deklaretsUtf8(const QByteArray& saturs) {
    // The declaration stands at the very start, so the first 4096 bytes are enough to read it. A
    // message without one names no encoding and gives false.
    QXmlStreamReader x(saturs.left(4096));
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType t = x.readNext();
        if (t == QXmlStreamReader::StartDocument)
            return x.documentEncoding().compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
        if (t != QXmlStreamReader::NoToken) return false;
    }
    return false;
}

Zinojums Nolasit(const QByteArray& saturs) {
    Zinojums z;
    // A byte-order mark is tried first, then the declaration, and the code page is what remains.
    // The order matters because arZimi, set in the first two cases, tells utf8() not to decode a
    // second time.
    if (const auto bom = QStringConverter::encodingForData(saturs)) {
        // This flag makes the decoder keep the mark as a character, which is why it is removed
        // from the text below.
        QStringDecoder d(*bom, QStringDecoder::Flag::ConvertInitialBom);
        z.teksts = d.decode(saturs);
        if (z.teksts.startsWith(QChar(0xFEFF))) z.teksts.remove(0, 1);
        z.arZimi = true;
    } else if (deklaretsUtf8(saturs)) {
        // the declaration names the encoding: the fields are text as they stand
        z.teksts = QString::fromUtf8(saturs);
        z.arZimi = true;
    } else {
        z.teksts = core::fromCp1257Total(saturs);
    }
    z.rindas = z.teksts.split(u'\n');
    // Lines are split at LF alone, so the CR of a CR LF pair is taken off here.
    for (QString& r : z.rindas)
        if (r.endsWith(u'\r')) r.chop(1);
    SadalitXMLRindas(z.rindas);
    return z;
}

// A text that is not a whole number gives 0: " 12 " is 12, while "12.5" and an empty text are 0.
// Callers that walk the message take an article of 0 as the end of its lines.
int Vesels(const QString& t) {
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}
// A quantity of the message: a text that is no number reads as 0, as the warehouse leaves an empty
// field; one past any real quantity is refused, so the message is undone and stays on the server.
double Skaitlis(const QString& t) {
    const double v =
        core::parseOuterNumber(t, core::OuterNumberFormat{core::decimalSeparator(), false}).value_or(0);
    // The absolute value is tested because inventory corrections also come as negative quantities.
    if (std::fabs(v) > core::outerNumberBound(core::OuterNumber::Quantity))
        throw core::Error(
            QStringLiteral("daudzums %1 ir ārpus pieļaujamā (līdz %2)")
                .arg(QString::number(v, 'g', 15),
                     QString::number(core::outerNumberBound(core::OuterNumber::Quantity), 'f', 0)));
    return v;
}
// "ERP_12" -> 12; none when the code names no department.
std::optional<int> Nodala(const QString& kods) {
    // The code has to begin with "ERP_", the prefix the orders export puts before a department's
    // key. A client's bare number therefore gives none, and Nosutisana tells clients from
    // departments by that.
    if (!kods.startsWith(QLatin1String("ERP_"))) return std::nullopt;
    bool ok = false;
    const int v = kods.mid(4).trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

struct Depozits {
    int prece = 0;
    double faktors = 1;
    double cena = 0;
};
// The returnable packaging of goods: its goods (0 when none) and units per unit of the goods.
Depozits DepozitaTara(db::Connection& c, int prece) {
    Depozits d;
    db::Query q(c, QStringLiteral(
                       "SELECT P.ISDEPOZITATARA, P.DEPOZITATARADAUDZUMS, T.NEWIEPCENA FROM N_KLPREC P LEFT "
                       "JOIN N_KLPREC T ON T.ISN = P.ISDEPOZITATARA WHERE P.ISN = :P"));
    q.setParam(u"P", prece);
    q.open();
    // A packaging key of 1 or less counts as no packaging, and the defaults are returned. The
    // callers make the same test on prece.
    if (q.eof() || q.field(0).asInt() <= 1) return d;
    d.prece = q.field(0).asInt();
    // A factor below 1 is raised to 1, so goods that have packaging move at least one unit of it
    // for each unit of their own.
    d.faktors = q.field(1).asDouble() < 1 ? 1 : q.field(1).asDouble();
    d.cena = q.field(2).asDouble();
    return d;
}

// The packaging of a transfer line: a line of its own on the transfer, or the existing one raised,
// the stock of the packaging moved with it.
void ParvietotTaru(db::Connection& c, TO_parpavTable& w, int prece, double daudzums) {
    const Depozits d = DepozitaTara(c, prece);
    if (d.prece <= 1) return;
    // With a factor of 2, five units of the goods take ten units of packaging.
    const double tara = d.faktors * daudzums;
    if (const int rinda = w.AtrastRindu(d.prece); rinda > 0) {
        // This update goes past the writer, so the stock is moved here by hand: out of ISNODALANO
        // and into ISNODALAUZ by the same amount. The branch below inserts through the writer
        // instead, with KustetAtlikumu still set from the goods line.
        db::Query q(c, QStringLiteral("UPDATE O_PARPRC SET DAUDZUMS = DAUDZUMS + :D WHERE ISN = :ISN"));
        q.setParam(u"D", tara).setParam(u"ISN", rinda);
        q.exec();
        ZovadeKustibaProc(c, d.prece, w.ISNODALANO, 1, -tara, QStringLiteral("F"), w.DATUMS);
        ZovadeKustibaProc(c, d.prece, w.ISNODALAUZ, 1, tara, QStringLiteral("F"), w.DATUMS);
        return;
    }
    w.ISPRECE = d.prece;
    w.DAUDZUMS = tara;
    w.CENA = d.cena;
    w.O_PARPRCInsert();
}

// A transfer line from the warehouse's result: the last purchase price, the sale price of the
// receiving department's price number, the stock moved; then its packaging.
bool ParvietosanasRinda(db::Connection& c, TO_parpavTable& w, int prece, double daudzums, bool arCenasNr) {
    // The header fields, the date and both departments must already be on the writer, as the price
    // is looked up for the sending department at that date. The writer is reused from line to
    // line, so the values of a line are set afresh here.
    w.ISPRECE = prece;
    w.DAUDZUMS = daudzums;
    w.KustetAtlikumu = true;
    w.PARD_CENA = 0;
    w.CENA = PedejaIepirkumaCena(c, prece, w.ISNODALANO, kIepirkumaCena, kParvietosanasCena, w.DATUMS);
    // The price number is read from the receiving department's CENKODS; -1 is passed when the
    // caller wants none.
    w.CenasNr =
        arCenasNr
            ? int(GetNotUseFloat(c, QStringLiteral("N_DEPART"), w.ISNODALAUZ, QStringLiteral("CENKODS")))
            : -1;
    w.O_PARPRCInsert();
    // False means that the line was not inserted. The callers throw on it, which undoes the whole
    // message and not just this line.
    if (w.RindasISN <= 0) return false;
    ParvietotTaru(c, w, prece, daudzums);
    return true;
}

// The checked quantities become the receiving waybill's quantities, the stock following the
// difference, and the waybill is locked. A waybill locked already was completed before: a second
// completion would put the zeros it left into the quantities.
void ApstiprinatParbauditos(db::Connection& c, const Lietotajs& l, const QString& numurs, int pavadzime,
                            const std::function<void(const QString&)>& statuss) {
    // Called once the warehouse reports DONE, from either Stavoklis or Rezultats, within the save
    // of the file. A waybill that is not found, or is locked, is left unchanged.
    db::Query h(
        c, QStringLiteral("SELECT PZ_BLOK, ISNODALA, DAT_SANEM, NELEGALIZ FROM O_PAVADZ WHERE ISN = :ISN"));
    h.setParam(u"ISN", pavadzime);
    h.open();
    if (h.eof()) return;
    if (h.field(0).asString() == QLatin1String("T")) {
        statuss(QStringLiteral("Saņemšana Nr=") + numurs +
                QStringLiteral(" jau pabeigta, daudzumus nemainu"));
        return;
    }
    const int nodala = h.field(1).asInt();
    const QDate datums = h.field(2).asDate();
    // An empty mark is passed to the stock movement as "F".
    const QString nelegaliz = h.field(3).asString().isEmpty() ? QStringLiteral("F") : h.field(3).asString();
    {
        // Has to run before the update below, while both quantities are still on the line. With 12
        // checked and 10 on the waybill, 2 are added to stock; after the update that difference
        // could no longer be worked out.
        db::Query q(c,
                    QStringLiteral(
                        "SELECT ISPRECE, DAUDZUMS_PARB - COALESCE(DAUDZUMS, 0) FROM O_PRECE WHERE ISPAVADZ = "
                        ":ISN AND DAUDZUMS_PARB IS NOT NULL"));
        q.setParam(u"ISN", pavadzime);
        for (q.open(); !q.eof(); q.next())
            if (q.field(1).asDouble() != 0)
                ZovadeKustibaProc(c, q.field(0).asInt(), nodala, 1, q.field(1).asDouble(), nelegaliz, datums);
    }
    // Takes the same lines as the query above. A line whose checked quantity is null was not
    // counted by the warehouse and keeps its quantity, and no stock moved for it either.
    db::Query u(c, QStringLiteral(
                       "UPDATE O_PRECE SET DAUDZUMS = DAUDZUMS_PARB, DAUDZUMS_PARB = 0 WHERE ISPAVADZ = :ISN "
                       "AND DAUDZUMS_PARB IS NOT NULL"));
    u.setParam(u"ISN", pavadzime);
    u.exec();
    statuss(QStringLiteral("Mainu daudzumu saņemšanā Nr=") + numurs +
            QStringLiteral(" Ispavadz=%1").arg(pavadzime));
    // on the file's own connection: the log row stays or goes with the change it records
    InsertOperacija(
        c, rakstitaji::AuditaVards(l), QStringLiteral("L"), numurs, QStringLiteral("O_PRECE"), core::today(),
        pavadzime,
        QStringLiteral("EQUINOX-daudzuma maiņa visiem DAUDZUMS_PARB->DAUDZUMS, Ispavadz=%1").arg(pavadzime));
    // Sets the mark that the test at the top of this method reads, so a repeated DONE for the same
    // waybill returns early.
    db::Query b(c, QStringLiteral("UPDATE O_PAVADZ SET PZ_BLOK = 'T' WHERE ISN = :ISN"));
    b.setParam(u"ISN", pavadzime);
    b.exec();
}

bool Stavoklis(db::Connection& c, const Lietotajs& l, const Zinojums& z,
               const std::function<void(const QString&)>& statuss) {
    // A state other than DONE asks for no work. True is returned so that the message is recorded
    // and not read again.
    if (!z.pabeigts()) return true;
    const QString numurs = z.v("inbound_order_no");
    // The cast gives the parameter a length of its own, so an order number longer than the column
    // finds no row instead of being refused by the engine.
    db::Query q(
        c, QStringLiteral(
               "SELECT FIRST 1 ISN, NR_PAVADZ FROM O_PAVADZ WHERE PASUT_NR = CAST(:NR AS VARCHAR(1000))"));
    q.setParam(u"NR", numurs);
    q.open();
    if (q.eof()) {
        statuss(QStringLiteral("Nav atrasta saņemšanas pavadzīme Isklient=0 Pasūtījuma Nr=") + numurs);
        // False keeps the file for a later run, when the receiving waybill may have been entered.
        return false;
    }
    ApstiprinatParbauditos(c, l, q.field(1).asString(), q.field(0).asInt(), statuss);
    return true;
}

bool Rezultats(db::Connection& c, const Lietotajs& l, const Zinojums& z, const EquinoxRezultatuVide& v,
               const std::function<void(const QString&)>& statuss) {
    const QString numurs = z.v("inbound_order_no");
    const QString partneris = z.v("partner_code").trimmed();
    // The partner code tells the two cases apart: with "ERP_" the goods come from a department and
    // a transfer is written, otherwise the code is a supplier's key and an existing receipt gets
    // its checked quantities.
    if (partneris.startsWith(QLatin1String("ERP_"))) {
        // a store's return into a warehouse
        const QString vaditajs = z.utf8("vw_ud_field_0");
        const int masina = vaditajs.isEmpty() ? 0 : MasinaAtrastVaiIevietot(c, l, vaditajs, vaditajs);
        const int no = Nodala(partneris).value_or(0);
        // The number is cut to 15 characters before the search, and the same cut form is used for
        // each line, so that the lines of one order meet on one transfer.
        const QString nr = numurs.left(15);
        TO_parpavTable w(c, l);
        bool rakstits = false;
        for (int n = 1;; ++n) {
            const QString noliktava = z.v("erp_wh_code", n).trimmed();
            if (noliktava.isEmpty()) break;
            const int prece = Vesels(z.v("article_id", n));
            const double daudzums = Skaitlis(z.v("actual_quantity", n));
            // A line with nothing received is reported and passed over. It does not end the walk;
            // a missing warehouse code does.
            if (daudzums <= 0) {
                statuss(QStringLiteral("Inbound order Nr=") + nr +
                        QStringLiteral(" Isprece=%1 daudzums=0").arg(prece));
                continue;
            }
            w.ISNODALANO = no;
            w.ISNODALAUZ = Nodala(noliktava).value_or(0);
            w.ISMASINA = masina;
            w.DATUMS = v.sodien;
            w.OperacijuPiezimes = kPiezime;
            // Kept aside because the search below runs on the same writer. The receiving
            // department is put back before a new header is made.
            const int uz = w.ISNODALAUZ;
            // Searched for each line: the first line of the order makes the transfer when there is
            // none, and the next ones find it.
            if (w.AtrastPecPasutijuma(nr) == 0) {
                w.ISNODALAUZ = uz;
                w.O_PARPAVInsert();
                if (w.ISPARVPAV <= 0)
                    throw core::Error(QStringLiteral("Neizdevās izveidot pārvietošanas pavadzīmi ") + nr);
            }
            if (!ParvietosanasRinda(c, w, prece, daudzums, true))
                throw core::Error(QStringLiteral("Neizdevās ievietot preci pārvietošanas pavadzīmē ") + nr);
            rakstits = true;
        }
        w.Saglabat();
        // When no line was written the answer is false, so the file is not recorded and the save
        // is dropped.
        return rakstits;
    }
    // a supplier's receipt: the client key must be a number, or nothing of the file can be placed
    bool ok = false;
    const int klients = partneris.toInt(&ok);
    if (!ok)
        throw core::Error(QStringLiteral("Partnera kods '") + partneris +
                          QStringLiteral("' nav skaitlis, pasūtījums Nr=") + numurs);
    db::Query q(c,
                QStringLiteral(
                    "SELECT FIRST 1 ISN, NR_PAVADZ FROM O_PAVADZ WHERE ISKLIENT = :K AND PASUT_NR = CAST(:NR "
                    "AS VARCHAR(1000))"));
    q.setParam(u"K", klients).setParam(u"NR", numurs);
    q.open();
    // Without a receipt for this supplier and order there is nothing to put the quantities on; the
    // file is left for a later run.
    if (q.eof()) {
        statuss(QStringLiteral("Nav saņemšanas pavadzīme Isklient=%1 Pasūtījuma Nr=").arg(klients) + numurs);
        return false;
    }
    const int pavadzime = q.field(0).asInt();
    const QString pavNr = q.field(1).asString();
    for (int n = 1;; ++n) {
        const int prece = Vesels(z.v("article_id", n));
        if (prece == 0) break;
        const double daudzums = Skaitlis(z.v("actual_quantity", n));
        // The quantity is added to what was counted before, with null taken as 0. Goods that come
        // in two message lines of 4 and 6 stand at 4 after the first and at 10 after the second.
        db::Query u(c,
                    QStringLiteral(
                        "UPDATE O_PRECE SET DAUDZUMS_PARB = :D + COALESCE((SELECT FIRST 1 DAUDZUMS_PARB FROM "
                        "O_PRECE X WHERE X.ISPAVADZ = :H AND X.ISPRECE = :P ORDER BY X.ISN), 0) WHERE "
                        "ISPAVADZ = :H AND ISPRECE = :P"));
        u.setParam(u"D", daudzums).setParam(u"H", pavadzime).setParam(u"P", prece);
        u.exec();
    }
    // A result that is already DONE completes the receipt at once. Otherwise the quantities wait
    // in DAUDZUMS_PARB, and the stock is untouched, until a later message reports DONE.
    if (z.pabeigts()) ApstiprinatParbauditos(c, l, pavNr, pavadzime, statuss);
    return true;
}

bool Nosutisana(db::Connection& c, const Lietotajs& l, const Zinojums& z, const EquinoxRezultatuVide& v,
                const std::function<void(const QString&)>& statuss) {
    const QString vaditajs = z.utf8("driver_name");
    // A shipment without a driver takes vehicle key 1, where a return in Rezultats takes 0.
    const int masina = vaditajs.isEmpty() ? 1 : MasinaAtrastVaiIevietot(c, l, vaditajs, vaditajs);
    TO_parpavTable w(c, l);
    bool rakstits = false;
    for (int n = 1;; ++n) {
        const QString nr = z.v("outbound_order_no", n).left(15);
        const QString partneris = z.v("partner_code", n).trimmed();
        // The first line without a partner code ends the walk.
        if (partneris.isEmpty()) break;
        const int prece = Vesels(z.v("article_id", n));
        const double daudzums = Skaitlis(z.v("actual_quantity", n));
        if (daudzums <= 0) {
            statuss(QStringLiteral("Pasūtījumā Nr=") + nr +
                    QStringLiteral(" Isprece=%1 daudzums=0").arg(prece));
            continue;
        }
        const std::optional<int> uz = Nodala(partneris);
        // Tested before the writer is touched. A shipment made up of client lines alone writes
        // nothing, so the handler returns false.
        if (!uz) {
            // a shipment to a client names no department to move the goods into
            statuss(QStringLiteral("Pasūtījumā Nr=") + nr + QStringLiteral(" partneris ") + partneris +
                    QStringLiteral(" nav nodaļa, pārvietošanu neveidoju"));
            continue;
        }
        w.ISNODALANO = Nodala(z.v("erp_wh_code", n).trimmed()).value_or(0);
        w.ISNODALAUZ = *uz;
        w.DATUMS = v.sodien;
        w.ISMASINA = masina;
        w.OperacijuPiezimes = kPiezime;
        const int no = w.ISNODALANO;
        // The date is part of the search: what is shipped for the same order on another day does
        // not join this transfer but gets one of its own.
        if (w.AtrastPecPasutijumaUnDatuma(nr, v.sodien) == 0) {
            // Both departments are set again after the search, which worked on the same writer.
            // The order's number serves as the transfer's number and as its order reference.
            w.ISNODALANO = no;
            w.ISNODALAUZ = *uz;
            w.NR_PAVADZ = nr;
            w.PASUT_NR = nr;
            w.O_PARPAVInsert();
            if (w.ISPARVPAV <= 0)
                throw core::Error(QStringLiteral("Neizdevās izveidot pārvietošanas pavadzīmi ") + nr);
        }
        if (!ParvietosanasRinda(c, w, prece, daudzums, true))
            throw core::Error(QStringLiteral("Neizdevās ievietot preci pārvietošanas pavadzīmē ") + nr);
        rakstits = true;
    }
    w.Saglabat();
    return rakstits;
}

bool Inventarizacija(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, const Zinojums& z,
                     const EquinoxRezultatuVide& v, const std::function<void(const QString&)>& statuss) {
    const auto noliktava = [&](const char* el) {
        bool ok = false;
        // The first four characters are dropped as the prefix: "ERP_7" gives 7. A missing code or
        // one without a number gives department 1, so a message with neither code is handled as a
        // correction within department 1.
        const int k = z.v(el).mid(4).trimmed().toInt(&ok);
        return ok ? k : 1;
    };
    const int no = noliktava("from_erp_wh_code"), uz = noliktava("to_erp_wh_code");
    const QString numurs = z.v("document_no");
    const QString iemesls = z.v("erp_reason_type");
    QDate datums = v.sodien;
    // A posting date that cannot be read is not a reason to refuse the message; the run's own date
    // stays in place.
    try {
        datums = DatumsNoISO(z.v("posting_date").trimmed());
    } catch (const core::Error&) {
    }
    // The walk ends at the first article that is missing or is not a number.
    const auto rindasBeigas = [&](int n) {
        const QString t = z.v("article_id", n);
        return t.trimmed().isEmpty() || Vesels(t) == 0;
    };
    // Two different departments make the message a transfer. With the same one on both sides it is
    // a stock correction, where the sign of each line chooses between a receipt and a sales
    // waybill.
    if (no != uz) {
        TO_parpavTable w(c, l);
        w.NR_PAVADZ = numurs;
        w.PASUT_NR = QString();
        w.DATUMS = datums;
        w.DARIJUMAVEIDS = iemesls;
        w.ISNODALANO = no;
        w.ISNODALAUZ = uz;
        w.OperacijuPiezimes = kPiezime;
        w.O_PARPAVInsert();
        // a header the writer refused keeps the message for the next run
        if (w.ISPARVPAV <= 0) return false;
        for (int n = 1; !rindasBeigas(n); ++n) {
            const int prece = Vesels(z.v("article_id", n));
            const double daudzums = Skaitlis(z.v("quantity", n));
            if (daudzums <= 0) {
                statuss(QStringLiteral("Pārvietošanā Nr=") + w.NR_PAVADZ +
                        QStringLiteral(" Isprece=%1 daudzums=0").arg(prece));
                continue;
            }
            w.ISPRECE = prece;
            w.DAUDZUMS = daudzums;
            w.KustetAtlikumu = true;
            w.CENA = PedejaIepirkumaCena(c, prece, no, kIepirkumaCena, kParvietosanasCena, datums);
            // The lines here are inserted directly and not through ParvietosanasRinda: no price
            // number is used and no packaging line follows.
            w.CenasNr = -1;
            w.O_PARPRCInsert();
            if (w.RindasISN <= 0)
                throw core::Error(QStringLiteral("Neizdevās ievietot preci pārvietošanas pavadzīmē ") +
                                  numurs);
        }
        w.Saglabat();
        return true;
    }
    // Each waybill is made when the first line of its sign comes, so a correction in one direction
    // leaves no empty document for the other.
    std::optional<TO_preceTable> sanem;
    std::optional<TO_prcoutTable> izr;
    for (int n = 1; !rindasBeigas(n); ++n) {
        const int prece = Vesels(z.v("article_id", n));
        const double daudzums = Skaitlis(z.v("quantity", n));
        const Depozits d = DepozitaTara(c, prece);
        if (daudzums > 0) {
            if (!sanem) {
                // The header is filled once, and the lines after it change just the goods,
                // quantity and price. The insert leaves its key in ISPAVADZ, which is tested right
                // after.
                sanem.emplace(c, l, f);
                sanem->NR_PAVADZ = numurs;
                sanem->DAT_SANEM = datums;
                sanem->KOMENTARS = iemesls;
                sanem->ISNODALA = no;
                sanem->ISKLIENT = v.piegadatajs;
                sanem->KustetAtlikumu = true;
                sanem->OperacijuPiezimes = kPiezime;
                sanem->O_PAVADZInsert();
                if (sanem->ISPAVADZ <= 0) return false;
            }
            sanem->ISPRECE = prece;
            sanem->DAUDZUMS = daudzums;
            sanem->CENA = PedejaIepirkumaCena(c, prece, no, kIepirkumaCena, kParvietosanasCena, datums);
            sanem->O_PRECEInsert();
            if (sanem->RindasISN <= 0)
                throw core::Error(QStringLiteral("Neizdevās ievietot preci saņemšanas pavadzīmē ") + numurs);
            if (d.prece > 1) {
                const double tara = d.faktors * daudzums;
                if (const int rinda = sanem->AtrastRindu(d.prece); rinda > 0) {
                    // The packaging already has a line on this receipt, so that line is raised and
                    // the stock moved by hand; in the other branch the writer inserts a new one.
                    db::Query q(
                        c, QStringLiteral("UPDATE O_PRECE SET DAUDZUMS = DAUDZUMS + :D WHERE ISN = :ISN"));
                    q.setParam(u"D", tara).setParam(u"ISN", rinda);
                    q.exec();
                    ZovadeKustibaProc(c, d.prece, no, 1, tara, QStringLiteral("F"), datums);
                } else {
                    sanem->ISPRECE = d.prece;
                    sanem->DAUDZUMS = tara;
                    sanem->CENA = d.cena;
                    sanem->O_PRECEInsert();
                }
            }
            // the two waybills' saves are opened one inside the other: each line's is closed at once
            sanem->Saglabat();
        } else {
            // The correction is negative while the sales line holds a positive quantity: -3 is
            // written as 3 issued.
            const double izdots = -daudzums;
            if (!izr) {
                izr.emplace(c, l);
                izr->NR_PAVADZ = numurs;
                izr->DATUMS = datums;
                izr->INTRA_DARV = iemesls;
                izr->ISNODALA = no;
                izr->ISKLIENT = v.pircejs;
                izr->KustetAtlikumu = true;
                izr->OperacijuPiezimes = kPiezime;
                izr->O_PAVOUTInsert();
                if (izr->ISPAVOUT <= 0) return false;
            }
            izr->ISPRECE = prece;
            izr->DAUDZUMS = izdots;
            izr->CENA = 0;
            // Set again for each goods line, because a packaging line written before it leaves the
            // flag true and its own price on the same writer.
            izr->SaglabatCenu = false;
            izr->O_PRCOUTInsert();
            if (izr->RindasISN <= 0)
                throw core::Error(QStringLiteral("Neizdevās ievietot preci izrakstīšanas pavadzīmē ") +
                                  numurs);
            if (d.prece > 1) {
                const double tara = d.faktors * izdots;
                if (const int rinda = izr->AtrastRindu(d.prece); rinda > 0) {
                    db::Query q(
                        c, QStringLiteral("UPDATE O_PRCOUT SET DAUDZUMS = DAUDZUMS + :D WHERE ISN = :ISN"));
                    q.setParam(u"D", tara).setParam(u"ISN", rinda);
                    q.exec();
                    // The mirror of the receipt's movement: packaging issued leaves the stock,
                    // hence the minus.
                    ZovadeKustibaProc(c, d.prece, no, 1, -tara, QStringLiteral("F"), datums);
                } else {
                    izr->ISPRECE = d.prece;
                    izr->DAUDZUMS = tara;
                    izr->CENA = d.cena;
                    izr->SaglabatCenu = true;
                    izr->O_PRCOUTInsert();
                }
            }
            izr->Saglabat();
        }
    }
    if (sanem) sanem->Saglabat();
    if (izr) izr->Saglabat();
    return true;
}

} // namespace

EquinoxRezultats EquinoxRezultataVeids(const QByteArray& saturs) {
    // The kind is the root element's name. The reader takes the file as the warehouse writes it: its
    // declaration (with the encoding it names), a byte-order mark, comments before the root; nothing
    // past the root's start tag is read, and no entity is expanded on the way.
    QXmlStreamReader x(saturs);
    while (!x.atEnd()) {
        // Tokens before the root are passed over, and the first start element decides. Content the
        // reader cannot parse ends the loop as well and comes out as an unknown kind.
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView sakne = x.name();
        if (sakne == u"inbound_order_state") return EquinoxRezultats::Stavoklis;
        if (sakne == u"inbound_order_result") return EquinoxRezultats::Rezultats;
        if (sakne == u"shipment_result") return EquinoxRezultats::Nosutisana;
        if (sakne == u"inventory_adjustment_result") return EquinoxRezultats::Inventarizacija;
        return EquinoxRezultats::Nezinams;
    }
    return EquinoxRezultats::Nezinams;
}

bool ApstradatEquinoxRezultatu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                               const QByteArray& saturs, const EquinoxRezultatuVide& v,
                               const std::function<void(const QString&)>& statuss) {
    // The caller may give no status function. The wrapper makes that test once, so the handlers
    // can report without it.
    const auto zinot = [&](const QString& t) {
        if (statuss) statuss(t);
    };
    const Zinojums z = Nolasit(saturs);
    // each result changes the lines of the documents it reports on
    switch (EquinoxRezultataVeids(saturs)) {
    case EquinoxRezultats::Stavoklis:
        PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Labot);
        return Stavoklis(c, l, z, zinot);
    case EquinoxRezultats::Rezultats:
        // A result may be a store's return or a supplier's receipt, and that is not known until
        // the partner code is read, so the rights for both are asked first.
        PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Labot);
        PrasitTiesibas(l, RakstitajaVeids::Parvietosana, Darbiba::Labot);
        return Rezultats(c, l, z, v, zinot);
    case EquinoxRezultats::Nosutisana:
        PrasitTiesibas(l, RakstitajaVeids::Parvietosana, Darbiba::Labot);
        return Nosutisana(c, l, z, v, zinot);
    case EquinoxRezultats::Inventarizacija:
        PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Labot);
        PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Labot);
        return Inventarizacija(c, l, f, z, v, zinot);
    case EquinoxRezultats::Nezinams:
        break;
    }
    // A kind that is not known counts as not processed, and the caller leaves the file unrecorded.
    return false;
}

// Accepts a plain file name alone: separators, a colon and control characters are refused, and so
// is ".." anywhere in it, which also turns away a name such as "a..xml".
bool DrossServeraVards(const QString& vards) {
    if (vards.isEmpty() || vards == QLatin1String(".") || vards == QLatin1String("..")) return false;
    for (const QChar ch : vards)
        if (ch == u'/' || ch == u'\\' || ch == u':' || ch.unicode() < 32) return false;
    return !vards.contains(QLatin1String(".."));
}

EquinoxFailaIznakums IelasitEquinoxRezultatu(db::Connection& c, const Lietotajs& l,
                                             const FirmasIestatijumi& f, const QString& vards,
                                             const QByteArray& saturs, const EquinoxRezultatuVide& v,
                                             const std::function<void(const QString&)>& statuss) {
    // one workstation at a time takes the results in: two that met on one file would both find it not
    // yet recorded, and the second would meet the first's record as a raw engine error
    DarbaSledzene slegs(c, l.LietotajaVards, QStringLiteral("EQUINOX_REZULTATI"),
                        QStringLiteral("Equinox rezultātu imports"));
    const QString avots = QStringLiteral("EQUINOX");
    // Asked while the lock is held, so that another workstation cannot record the same file
    // between this test and the save below.
    if (FailsApstradats(c, avots, vards, saturs)) return EquinoxFailaIznakums::JauIelasits;
    bool apstradats = false;
    // The whole save is run again after a conflict, so apstradats is set anew by each attempt and
    // the status messages of an undone attempt can appear twice.
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        apstradats = ApstradatEquinoxRezultatu(c, l, f, saturs, v, statuss);
        // Leaving without the commit undoes whatever the handler wrote before it gave up, such as
        // a vehicle it had added.
        if (!apstradats) return;
        // The record is part of the same save as the bookings: neither can be kept without the
        // other, and a file is not booked twice after a failure between them.
        AtzimetApstradatu(c, l, avots, vards, saturs);
        save.commit();
    });
    return apstradats ? EquinoxFailaIznakums::Apstradats : EquinoxFailaIznakums::Atlikts;
}
