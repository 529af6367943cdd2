/*
 * Turns sales, transfers and purchase orders fetched from D365 into waybills with their stock
 * movements. Each Get function describes its list in a D365GetDarbs (operation, date key, list
 * name, file, extra request members and a handler for one record) and leaves the run to D365Get. A
 * handler first looks the RecId up in D365_ID, then reads and checks the record, and only then
 * writes it through a TO_ writer inside AtkartotPecKonflikta. The writers need a fixed order:
 * header fields, header insert, then fields and insert for each line, and Saglabat last. The RecId
 * stored with the header is what lets a later run pass over the same record.
 */
#include "exchange/d365/D365Dokumenti.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_atgpavTable.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "exchange/d365/D365Apmaina.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include <QJsonArray>
#include <vector>

namespace {

// Whether a document of that record id is held already (`ir` asks its table by D365_ID).
bool JauIr(db::Query& ir, const QString& id) {
    // One statement serves the whole list, so it is closed before the new parameter is set and
    // again after the answer is read; no result stays open between records.
    ir.close();
    ir.setParam(u"ID", id);
    ir.open();
    const bool jau = !ir.eof();
    ir.close();
    return jau;
}

} // namespace

struct D365PardosanuRakstitajs::Vaicajumi {
    explicit Vaicajumi(db::Connection& c) : c(c) {}
    // Declared ahead of the queries because their initialisers use it and members are initialised
    // in order of declaration. It is a reference, so the connection must outlive the writer.
    db::Connection& c;
    db::Query ir{c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVOUT WHERE D365_ID = :ID")};
    // When several goods rows share a code, the order by ISN makes the lowest one give the tax
    // rate each time.
    db::Query pvn{c,
                  QStringLiteral("SELECT FIRST 1 NODOKLIS FROM N_KLPREC WHERE ARTIKULS5 = :K ORDER BY ISN")};
};

D365PardosanuRakstitajs::D365PardosanuRakstitajs(D365Vide& v)
    : m_v(v), m(std::make_unique<Vaicajumi>(*v.c)) {}

// Defined here, where Vaicajumi is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
D365PardosanuRakstitajs::~D365PardosanuRakstitajs() = default;

bool D365PardosanuRakstitajs::Rakstit(const QJsonObject& o) {
    D365Vide& v = m_v;
    db::Connection& c = m->c;
    db::Query &ir = m->ir, &pvn = m->pvn;
    const QString id = D365Teksts(o, QStringLiteral("RecId"));
    if (JauIr(ir, id)) return false;
    // every member read before anything is written: a bad sale leaves no half waybill
    const double nodala = D365Skaitlis(o, QStringLiteral("ISNDepartment"));
    // Trimmed so that an account of blanks alone counts as empty and takes the client 1 branch
    // below.
    const QString konts = D365Teksts(o, QStringLiteral("OrderAccount")).trimmed();
    const QString numurs = D365Teksts(o, QStringLiteral("InvoiceId"));
    const QString datumaTeksts = D365Teksts(o, QStringLiteral("InvoiceDate"));
    const QDate datums = DatumsNoISO(datumaTeksts);
    if (!datums.isValid())
        throw core::Error(QStringLiteral("Nederīgs pārdošanas datums \"%1\"").arg(datumaTeksts));
    struct Rinda {
        QString prece;
        double daudzums, cena;
    };
    // A missing member is not an array either, so both cases stop here. Without the check
    // toArray() would give an empty list and the sale would become a header without lines.
    if (!o.value(QStringLiteral("line")).isArray())
        throw core::Error(QStringLiteral("Pārdošanai nav rindu saraksta \"line\""));
    std::vector<Rinda> rindas;
    for (const QJsonValue& l : o.value(QStringLiteral("line")).toArray()) {
        const QJsonObject r = l.toObject();
        rindas.push_back({D365Teksts(r, QStringLiteral("Product")), D365Skaitlis(r, QStringLiteral("Qty")),
                          D365Skaitlis(r, QStringLiteral("SalesPrice"))});
    }
    // the header, its lines and their stock movements are one unit, undone whole and written again when
    // another workstation holds a stock row of it
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        // The writer is built inside the repeated block, so each attempt starts with a fresh one.
        // The block only reads the values gathered above, which is why it can run more than once
        // with the same result.
        TO_prcoutTable w(c, v.lietotajs);
        w.MekletArtikuls5 = true;
        w.KustetAtlikumu = true;
        w.PZ_BLOK = true;
        w.ISNODALA = int(nodala);
        if (konts.isEmpty())
            w.ISKLIENT = 1;
        else
            w.KL_IDKODS = konts;
        w.ISKLSTRV = 0;
        w.NR_PAVADZ = numurs;
        w.DATUMS = datums;
        w.OperacijuPiezimes = QStringLiteral("D365 imports");
        w.D365_ID = id;
        w.O_PAVOUTInsert();
        for (const Rinda& r : rindas) {
            pvn.close();
            // Cut to 25 characters exactly as ARTIKULS is below, so the tax rate and the waybill
            // line are looked for under the same code.
            pvn.setParam(u"K", r.prece.left(25));
            pvn.open();
            // A product with no goods row gets rate 0, which leaves its price as it came.
            const double likme = pvn.eof() ? 0 : pvn.field(0).asDouble();
            pvn.close();
            w.ARTIKULS = r.prece.left(25);
            w.DAUDZUMS = r.daudzums;
            // The sale's price includes the tax and the waybill's does not: 12.10 at a rate of 21
            // is 12.10 / 1.21 = 10.00.
            w.CENA = r.cena / (1 + likme / 100);
            w.O_PRCOUTInsert();
        }
        w.Saglabat();
    });
    // Reached only when the block above has returned normally; an error in it leaves the method as
    // an exception, so true means written now and false means held before.
    return true;
}

int GetStoreSales(D365Vide& v) {
    // Made before the run starts, so its statements are prepared once and shared by every sale
    // that the handler below passes to it.
    D365PardosanuRakstitajs rakstitajs(v);
    D365GetDarbs d;
    d.operacija = QStringLiteral("GetStoreSales");
    d.datums = "LastStoreSalesDate";
    d.saraksts = QStringLiteral("StoreSales");
    d.fails = QStringLiteral("GetStoreSales.json");
    d.locekli = [](const QDate& no, const QDate& lidz) {
        return D365Periods("FromDT", "ToDT", no, lidz) + QStringLiteral(",\"Sent\":true");
    };
    // The result is dropped on purpose of the flow: a sale already held counts as handled just
    // like one written now.
    d.ieraksts = [&](const QJsonObject& o) { rakstitajs.Rakstit(o); };
    return D365Get(v, d);
}

int GetTransfers(D365Vide& v) {
    // the certificates a transfer names are made before its waybill, under the exchange's right
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    db::Connection& c = *v.c;
    // Lives in this function and is captured by reference, so the handler reuses one prepared
    // statement for all transfers.
    db::Query ir(c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PARPAV WHERE D365_ID = :ID"));
    const QDate sertifikatiLidz(3000, 12, 31);
    D365GetDarbs d;
    d.operacija = QStringLiteral("GetTransfers");
    d.datums = "LastTransfersDate";
    d.saraksts = QStringLiteral("Transfers");
    d.fails = QStringLiteral("GetTransfers.json");
    d.locekli = [](const QDate& no, const QDate& lidz) {
        return D365Periods("FromDT", "ToDT", no, lidz) + QStringLiteral(",\"Sent\":true");
    };
    d.ieraksts = [&](const QJsonObject& o) {
        const QString id = D365Teksts(o, QStringLiteral("RecId"));
        // Leaves before the lines are read, so a transfer already held does not touch the
        // certificates either.
        if (JauIr(ir, id)) return;
        // every member read before anything is written: a bad transfer leaves no half waybill
        const QString numurs = D365Teksts(o, QStringLiteral("JournalId"));
        const QString datumaTeksts = D365Teksts(o, QStringLiteral("TransDate"));
        const QDate datums = DatumsNoISO(datumaTeksts);
        // This check and the one for the line list come ahead of the loop because the loop may
        // already add certificates, and those are not undone with the waybill.
        if (!datums.isValid())
            throw core::Error(QStringLiteral("Nederīgs pārvietošanas datums \"%1\"").arg(datumaTeksts));
        const int no = int(D365Skaitlis(o, QStringLiteral("ISNDepartmentFrom")));
        const int uz = int(D365Skaitlis(o, QStringLiteral("ISNDepartmentTo")));
        if (!o.value(QStringLiteral("line")).isArray())
            throw core::Error(QStringLiteral("Pārvietošanai nav rindu saraksta \"line\""));
        // Holds the certificate as its resolved key, so a repeated write reuses the key and does
        // not look for or make the certificate again.
        struct Rinda {
            QString prece;
            double daudzums;
            int sertifikats;
        };
        std::vector<Rinda> rindas;
        for (const QJsonValue& l : o.value(QStringLiteral("line")).toArray()) {
            const QJsonObject r = l.toObject();
            const QString prece = D365Teksts(r, QStringLiteral("Product"));
            const double daudzums = D365Skaitlis(r, QStringLiteral("Qty"));
            // a certificate made here is kept by itself, as it is made
            rindas.push_back({prece, daudzums,
                              SertifikatsAtrastVaiIevietot(
                                  c, v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot,
                                  D365Teksts(r, QStringLiteral("Certificate")), sertifikatiLidz)});
        }
        // the header, its lines and both stock movements of each are one unit, undone whole and written
        // again when another workstation holds a stock row of it
        rakstitaji::AtkartotPecKonflikta(c, [&] {
            TO_parpavTable w(c, v.lietotajs);
            w.MekletArtikuls5 = true;
            w.KustetAtlikumu = true;
            w.PZ_BLOK = true;
            w.NR_PAVADZ = numurs;
            w.DATUMS = datums;
            w.ISNODALANO = no;
            w.ISNODALAUZ = uz;
            w.ISMASINA = 0;
            w.OperacijuPiezimes = QStringLiteral("D365 imports");
            w.D365_ID = id;
            w.O_PARPAVInsert();
            for (const Rinda& r : rindas) {
                // The line fields belong to the same writer object as the header, so each one is
                // set anew for every line before the insert; a value left from the line before
                // would otherwise go into this one.
                w.ARTIKULS = r.prece.left(25);
                w.DAUDZUMS = r.daudzums;
                w.CENA = 0;
                w.PARD_CENA = 0;
                w.ISSERTIF = r.sertifikats;
                w.O_PARPRCInsert();
            }
            w.Saglabat();
        });
    };
    return D365Get(v, d);
}

namespace {
// Reads a required date and throws with both the text and the member's name, so callers can use
// the result without testing it.
QDate isoDatums(const QJsonObject& o, const char* vards) {
    const QString t = D365Teksts(o, QString::fromLatin1(vards));
    const QDate d = DatumsNoISO(t);
    if (!d.isValid())
        throw core::Error(QStringLiteral("Nederīgs datums \"%1\" laukā %2").arg(t, QLatin1String(vards)));
    return d;
}
} // namespace

int GetPurchaseOrders(D365Vide& v) {
    db::Connection& c = *v.c;
    db::Query irSan(c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVADZ WHERE D365_ID = :ID"));
    db::Query irAtg(c, QStringLiteral("SELECT FIRST 1 ISN FROM O_ATGPAV WHERE D365_ID = :ID"));
    D365GetDarbs d;
    d.operacija = QStringLiteral("GetPurchaseOrders");
    d.datums = "LastPurchaseOrderDate";
    d.saraksts = QStringLiteral("Purchase");
    d.fails = QStringLiteral("GetPurchaseOrders.json");
    d.locekli = [](const QDate& no, const QDate& lidz) {
        return D365Periods("FromDT", "ToDT", no, lidz) + QStringLiteral(",\"Sent\":true");
    };
    d.ieraksts = [&](const QJsonObject& o) {
        const QString id = D365Teksts(o, QStringLiteral("RecId"));
        // The flag decides twice: which table is asked for the record id, and which of the two
        // writers below makes the document.
        const bool atgriezums = D365Patiess(o, QStringLiteral("ReturnOrder"));
        // a return and a receipt of one record id are told apart by their own tables
        db::Query& ir = atgriezums ? irAtg : irSan;
        if (JauIr(ir, id)) return;
        // every member read before anything is written: a bad order leaves no half document
        const int nodala = int(D365Skaitlis(o, QStringLiteral("ISNDepartment")));
        const QString konts = D365Teksts(o, QStringLiteral("OrderAccount")).trimmed();
        const QString numurs = D365Teksts(o, QStringLiteral("InvoiceId"));
        const QDate rekinaDatums = isoDatums(o, "InvoiceDate");
        const QDate piegade = isoDatums(o, "DeliveryDate");
        if (!o.value(QStringLiteral("line")).isArray())
            throw core::Error(QStringLiteral("Pasūtījumam nav rindu saraksta \"line\""));
        // The code is cut to 25 characters already here, while the quantity keeps the sign it came
        // with; the return branch turns it round when writing.
        std::vector<std::pair<QString, double>> rindas;
        for (const QJsonValue& l : o.value(QStringLiteral("line")).toArray())
            rindas.emplace_back(D365Teksts(l.toObject(), QStringLiteral("Product")).left(25),
                                D365Skaitlis(l.toObject(), QStringLiteral("Qty")));
        // the document is one unit, undone whole and written again when another workstation holds a stock
        // row of it
        rakstitaji::AtkartotPecKonflikta(c, [&] {
            if (atgriezums) {
                TO_atgpavTable w(c, v.lietotajs);
                w.MekletArtikuls5 = true;
                w.KustetAtlikumu = true;
                w.ISNODALA = nodala;
                if (konts.isEmpty())
                    w.ISKLIENT = 1;
                else
                    w.KL_IDKODS = konts;
                w.FROM_WHAT = 1;
                w.NR_PAVADZ = numurs;
                w.DATUMS = rekinaDatums;
                w.DAT_ATKR = piegade;
                w.OperacijuPiezimes = QStringLiteral("D365 imports");
                w.D365_ID = id;
                w.O_ATGPAVInsert();
                for (const auto& [prece, daudzums] : rindas) {
                    w.ARTIKULS = prece;
                    // the order's negative quantities are the waybill's positive ones
                    w.DAUDZUMS = -daudzums;
                    w.CENA = 0;
                    w.IEP_CENA = 0;
                    w.PIECENOJ = 0;
                    w.O_ATGPRCInsert();
                }
                w.Saglabat();
                // Leaves only the block, not the handler, and keeps a return from also being
                // written as a receipt below. Saglabat must have been called before it.
                return;
            }
            TO_preceTable w(c, v.lietotajs, v.firma);
            w.MekletArtikuls5 = true;
            w.KustetAtlikumu = true;
            w.PZ_BLOK = true;
            // A receipt whose department reads as 0 is booked in department 1; other numbers pass
            // unchanged.
            w.ISNODALA = nodala == 0 ? 1 : nodala;
            if (konts.isEmpty())
                w.ISKLIENT = 1;
            else
                w.KL_IDKODS = konts;
            w.NR_PAVADZ = numurs;
            // The two dates have separate places: the delivery date is the day of receipt, the
            // invoice date that of the waybill.
            w.DAT_SANEM = piegade;
            w.DAT_PAVADZ = rekinaDatums;
            w.OperacijuPiezimes = QStringLiteral("D365 imports");
            w.D365_ID = id;
            w.O_PAVADZInsert();
            for (const auto& [prece, daudzums] : rindas) {
                w.ARTIKULS = prece;
                w.DAUDZUMS = daudzums;
                w.CENA = 0; // the order carries no price
                w.O_PRECEInsert();
            }
            w.Saglabat();
        });
    };
    return D365Get(v, d);
}
