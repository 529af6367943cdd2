/*
 * Turns one order into XML and sends it as up to three files: its partner, its goods and the order
 * itself. The order is read whole into memory first, then each file is built as a list of lines
 * and passed to the EquinoxSaskarne given by the caller. The first error text ends the export and
 * is returned; an empty text means no error. The order is marked as sent only after its own file
 * has gone through. The file also holds the pointer to the interface object set for the program.
 */
#include "documents/pasutijumi/PasutijumuEquinox.h"
#include "common/data/Valodas.h"
#include "documents/pasutijumi/PasutijumuVision.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include <set>
#include <vector>

namespace {

// Only the text is escaped, so an ampersand or an angle bracket in an order number cannot break
// the XML. The name goes in as it is and must be a valid element name.
QString eqElements(int limenis, const QString& vards, const QString& teksts) {
    return QString(limenis, QLatin1Char('\t')) + QLatin1Char('<') + vards + QLatin1Char('>') +
           teksts.toHtmlEscaped() + QStringLiteral("</") + vards + QLatin1Char('>');
}

// Each opening needs an eqBeigas with the same level and name, since nothing here checks the
// nesting.
QString eqSakums(int limenis, const QString& vards) {
    return QString(limenis, QLatin1Char('\t')) + QLatin1Char('<') + vards + QLatin1Char('>');
}

QString eqBeigas(int limenis, const QString& vards) {
    return QString(limenis, QLatin1Char('\t')) + QStringLiteral("</") + vards + QLatin1Char('>');
}

struct EqRinda {
    int prece;
    double daudzums;
};

} // namespace

QString PasutijumsUzEquinox(db::Connection& c, const Lietotajs& l, int pasutijums, EquinoxSaskarne& saskarne,
                            const QString& xmlns, const QDateTime& laiks) {
    // No result is tested here, so only an exception from this call can stop the export. It stands
    // first so that nothing is read or sent ahead of it.
    PrasitTiesibas(l, RakstitajaVeids::Equinox, Darbiba::Labot);
    // The inner join gives no row both for an unknown order and for one without lines, and both
    // get the message below. The order's own fields repeat in each row, so they are read once from
    // the first. Sorting by the line key fixes the item numbers.
    db::Query q(c, QStringLiteral("SELECT H.NR_PAVADZ, H.ISKLIENT, H.ISNODALAUZ, H.DATUMS, H.ISNODALA, "
                                  "H.PIEGADPIRCEJS, L.ISPRECE, L.DAUDZUMS FROM O_PASPAV H JOIN O_PASPRC L ON "
                                  "L.ISPASPAV = H.ISN WHERE H.ISN = :H ORDER BY L.ISN"));
    q.setParam(u"H", pasutijums);
    q.open();
    if (q.eof())
        return TranslateLine(QStringLiteral("Pasutijumi"),
                             QStringLiteral("PastjumaeksportsuzEquinox1ClickM1"),
                             QStringLiteral("Pasūtījumam nav rindu, uz Equinox nav ko sūtīt !!!"));
    const QString numurs = q.field(0).asString();
    const int klients = q.field(1).asInt();
    const int nodalaUz = q.field(2).asInt();
    const QDate datums = q.field(3).asDate();
    const int nodala = q.field(4).asInt();
    const int veids = q.field(5).asInt();
    std::vector<EqRinda> rindas;
    for (; !q.eof(); q.next())
        rindas.push_back({q.field(6).asInt(), q.field(7).asDouble()});
    // Closed before the interface is called, because it gets the same connection for its own
    // reading.
    q.close();

    const QString sakne = QStringLiteral("<vision xmlns=\"") + xmlns.toHtmlEscaped() + QStringLiteral("\">");
    QStringList partneri{sakne, QStringLiteral("\t<partners>")};
    // A type 3 order moves goods between departments and names no client, so its partners file
    // goes out with an empty list.
    if (veids == 1 || veids == 2) partneri << saskarne.PartneriXML(c, 2, klients);
    partneri << QStringLiteral("\t</partners>") << QStringLiteral("</vision>");
    // The partner and goods lists go ahead of the order file, which refers to them by key. A
    // failure here means that neither of the later files is sent.
    QString kluda = saskarne.SendVisionFile(partneri, QStringLiteral("partners.XML"));
    if (!kluda.isEmpty()) return kluda;

    QStringList artikuli{sakne, QStringLiteral("\t<articles>")};
    // Each goods item is described once. Lines with goods 7, 9 and 7 give two articles here, while
    // the order file keeps all three lines.
    std::set<int> bija;
    for (const EqRinda& r : rindas)
        if (bija.insert(r.prece).second) artikuli << saskarne.ArtikuliXML(c, r.prece);
    artikuli << QStringLiteral("\t</articles>") << QStringLiteral("</vision>");
    kluda = saskarne.SendVisionFile(artikuli, QStringLiteral("articles.XML"));
    if (!kluda.isEmpty()) return kluda;

    // For any other type the export ends here without an error: the two lists have gone out, but
    // there is no order file and the order is not marked as sent.
    if (veids < 1 || veids > 3) return {};
    const QString noliktava = QStringLiteral("ERP_") + QString::number(nodala);
    const QString datumsT = datums.toString(QStringLiteral("yyyy-MM-dd"));
    QStringList d{sakne};
    QString prefikss;
    // A move has two warehouses in place of a partner: from department 5 to department 8 gives
    // ERP_5 and ERP_8.
    if (veids == 3) {
        prefikss = QStringLiteral("internalmoveorders");
        d << eqSakums(1, QStringLiteral("internal_move_orders"))
          << eqSakums(2, QStringLiteral("internal_move_order"))
          << eqElements(3, QStringLiteral("internal_move_order_no"), numurs)
          << eqElements(3, QStringLiteral("from_erp_wh_code"), noliktava)
          << eqElements(3, QStringLiteral("to_erp_wh_code"),
                        QStringLiteral("ERP_") + QString::number(nodalaUz))
          << eqElements(3, QStringLiteral("document_date"), datumsT)
          << eqSakums(3, QStringLiteral("internal_move_order_details"));
        // Item numbers count from 1 within the file; they are not the keys of the order lines.
        int nr = 0;
        for (const EqRinda& r : rindas)
            d << eqSakums(4, QStringLiteral("internal_move_order_detail"))
              << eqElements(5, QStringLiteral("item_no"), QString::number(++nr))
              << eqElements(5, QStringLiteral("article_id"), QString::number(r.prece))
              << eqElements(5, QStringLiteral("quantity"), core::shortestText(r.daudzums))
              << eqBeigas(4, QStringLiteral("internal_move_order_detail"));
        d << eqBeigas(3, QStringLiteral("internal_move_order_details"))
          << eqBeigas(2, QStringLiteral("internal_move_order"))
          << eqBeigas(1, QStringLiteral("internal_move_orders"));
    } else {
        // One word builds all the names of both directions. Type 1 gives the element inbound_order
        // and the file prefix inboundorders, type 2 outbound_order and outboundorders. The
        // client's key goes under supplier_code for a purchase and under partner_code for a sale.
        const QString v = veids == 1 ? QStringLiteral("inbound") : QStringLiteral("outbound");
        prefikss = v + QStringLiteral("orders");
        const QString o = v + QStringLiteral("_order");
        d << eqSakums(1, o + QLatin1Char('s')) << eqSakums(2, o)
          << eqElements(3, o + QStringLiteral("_no"), numurs)
          << eqElements(3, QStringLiteral("type"),
                        veids == 1 ? QStringLiteral("PURCHASE") : QStringLiteral("SALE"))
          << eqElements(3, veids == 1 ? QStringLiteral("supplier_code") : QStringLiteral("partner_code"),
                        QString::number(klients))
          << eqElements(3, QStringLiteral("erp_wh_code"), noliktava)
          << eqElements(3, QStringLiteral("document_date"), datumsT)
          << eqSakums(3, o + QStringLiteral("_details"));
        int nr = 0;
        // Unlike the lines of a move, each line here repeats the warehouse code.
        for (const EqRinda& r : rindas)
            d << eqSakums(4, o + QStringLiteral("_detail"))
              << eqElements(5, QStringLiteral("item_no"), QString::number(++nr))
              << eqElements(5, QStringLiteral("erp_wh_code"), noliktava)
              << eqElements(5, QStringLiteral("article_id"), QString::number(r.prece))
              << eqElements(5, QStringLiteral("quantity"), core::shortestText(r.daudzums))
              << eqBeigas(4, o + QStringLiteral("_detail"));
        d << eqBeigas(3, o + QStringLiteral("_details")) << eqBeigas(2, o)
          << eqBeigas(1, o + QLatin1Char('s'));
    }
    d << QStringLiteral("</vision>");
    // the key and the milliseconds keep two orders sent in one second apart
    kluda = saskarne.SendVisionFile(d, prefikss + laiks.toString(QStringLiteral("yyyyMMdd_HHmmsszzz")) +
                                           QLatin1Char('_') + QString::number(pasutijums) +
                                           QStringLiteral(".xml"));
    // A failed sending returns before the mark is set, so the order does not count as sent. The
    // mark gets the same time as the file name.
    if (!kluda.isEmpty()) return kluda;
    AtzimetPasutijumuNosutitu(c, l, RakstitajaVeids::Equinox, pasutijums, laiks);
    return {};
}

namespace {
// Not owned: nothing here deletes the object, and it is null until one is set.
EquinoxSaskarne* g_equinox = nullptr;
}

// The object must outlive its use through this pointer. Null takes the interface away again.
void IestatitEquinoxSaskarni(EquinoxSaskarne* s) {
    g_equinox = s;
}

// May answer null, so the caller has to test it before passing the object to PasutijumsUzEquinox,
// which takes a reference.
EquinoxSaskarne* IestatitaEquinoxSaskarne() {
    return g_equinox;
}
