/*
 * Builds the inbound and outbound order messages in one pass over a query of orders joined with
 * their lines, and separately marks orders as sent. When the order key changes, the open order is
 * closed and the new one goes to the message its kind and department flags select; the rows that
 * follow add their details there. Building a message writes nothing to the database. The keys
 * gathered in pasutijumi are what AtzimetEquinoxNosutitus takes, and its status 1 keeps those
 * orders out of the next export.
 */
#include "exchange/warehouse/EquinoxPasutijumi.h"

#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

QString MergedIntoText(const QString& komentars) {
    if (!komentars.contains(QLatin1String("Apvienots uz"))) return {};
    // The phrase is 12 characters long, so "Apvienots uz 123" leaves " 123", trimmed to "123".
    return komentars.mid(12).trimmed();
}

EquinoxPasutijumuEksports EquinoxPasutijumuFaili(db::Connection& c, const QString& sakne, const QDate& no,
                                                 const QDate& lidz) {
    EquinoxPasutijumuEksports e;
    // The root line comes from the caller, while the closing tag written at the end is fixed as
    // "</vision>", so sakne has to open that element.
    e.ienakosie.rindas = QStringList{sakne, QStringLiteral("\t<inbound_orders>")};
    e.izejosie.rindas = QStringList{sakne, QStringLiteral("\t<outbound_orders>")};
    // The sort by order key is what the grouping below rests on: rows of one order standing apart
    // would open it twice. An order without lines drops out through the inner join, and a null
    // status or e-shop mark counts as unsent and not from the shop. The cast to a date lets orders
    // of the last day in at whatever hour they were made.
    db::Query q(c, QStringLiteral(
                       "SELECT H.ISN, H.NR_PAVADZ, H.ISKLIENT, H.ISNODALA, H.ISNODALAUZ, H.PIEGADPIRCEJS, "
                       "H.PIEGADE_VEIKALA, H.KOMENTARS, D.BAZE_FLAG, D.EQUINOX_KODS, U.BAZE_FLAG, L.ISPRECE, "
                       "L.APSTIPRIN_DAUDZ FROM O_PASPAV H JOIN O_PASPRC L ON L.ISPASPAV = H.ISN JOIN N_DEPART D ON "
                       "D.ISN = H.ISNODALA LEFT JOIN N_DEPART U ON U.ISN = H.ISNODALAUZ WHERE (D.BAZE_FLAG = 'T' OR "
                       "U.BAZE_FLAG = 'T') AND COALESCE(H.WEB_PASUTIJUMS, 'F') = 'F' AND CAST(H.DATUMS AS DATE) "
                       "BETWEEN :NO AND :LIDZ AND COALESCE(H.EQUINOX_STATUSS, 0) = 0 AND H.PIEGADPIRCEJS BETWEEN 1 "
                       "AND 3 ORDER BY H.ISN, L.ISN"));
    q.setParam(u"NO", no);
    q.setParam(u"LIDZ", lidz);
    q.open();
    // Key 0 stands for no order opened yet.
    int tekosais = 0, pozicija = 0;
    // Points at the message of the open order and is null until the first one, so closing before
    // any row does nothing.
    EquinoxPasutijumuFails* f = nullptr;
    QString vards;
    const auto aizvert = [&] {
        if (!f) return;
        f->rindas << QStringLiteral("\t\t\t</%1_order_details>").arg(vards) << QStringLiteral("\t\t</%1_order>").arg(vards);
    };
    // The value is put in as it is given, so texts have to be escaped by the caller. Both
    // arguments go in together, so a "%1" inside a value is not replaced.
    const auto t3 = [](const QString& tags, const QString& v) {
        return QStringLiteral("\t\t\t<%1>%2</%1>").arg(tags, v);
    };
    for (; !q.eof(); q.next()) {
        const int isn = q.field(0).asInt();
        if (isn != tekosais) {
            // Has to run before f and vards are set for the new order, because the closing tags
            // belong to the previous order's message and direction.
            aizvert();
            tekosais = isn;
            pozicija = 0;
            const QString nr = q.field(1).asString().toHtmlEscaped();
            const QString klients = QString::number(q.field(2).asInt64());
            const QString nodala = QStringLiteral("ERP_") + QString::number(q.field(3).asInt64());
            const QString uz = QStringLiteral("ERP_") + QString::number(q.field(4).asInt64());
            const int veids = q.field(5).asInt();
            const bool bf = q.field(8).asString() == QLatin1String("T");
            const bool buf = q.field(10).asString() == QLatin1String("T");
            const QString kods = q.field(9).asString().trimmed();
            // An order without a delivery date gets 1899.12.30 as its last ship date. The time is
            // written as 00:00:00 in either case.
            const QDateTime piegade = q.field(6).isNull() ? QDateTime(QDate(1899, 12, 30), {}) : q.field(6).asDateTime();
            const QString pedejais = piegade.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral(" 00:00:00");
            const QString apvienots = MergedIntoText(q.field(7).asString()).toHtmlEscaped();
            // For kind 3 the two flags decide. Only the order's own department flagged makes an
            // inbound return; both flagged, an outbound transfer; only the other department
            // flagged, an outbound sale. The branches below repeat these conditions and must stay
            // in step with this line.
            const bool ienak = veids == 1 || (veids == 3 && bf && !buf);
            f = ienak ? &e.ienakosie : &e.izejosie;
            vards = ienak ? QStringLiteral("inbound") : QStringLiteral("outbound");
            f->pasutijumi << isn;
            f->rindas << QStringLiteral("\t\t<%1_order>").arg(vards) << t3(vards + QStringLiteral("_order_no"), nr);
            if (veids == 1) {
                f->rindas << t3(QStringLiteral("type"), QStringLiteral("PURCHASE")) << t3(QStringLiteral("supplier_code"), klients)
                          << t3(QStringLiteral("erp_wh_code"), nodala);
                if (!kods.isEmpty()) f->rindas << t3(QStringLiteral("ud_field_0"), QStringLiteral("ERP_") + kods.toHtmlEscaped());
            } else if (veids == 3 && bf && !buf) {
                f->rindas << t3(QStringLiteral("type"), QStringLiteral("RETURN")) << t3(QStringLiteral("supplier_code"), uz)
                          << t3(QStringLiteral("erp_wh_code"), nodala);
            } else if (veids == 3 && bf && buf) {
                // The departments change roles against the return above: here the order's own
                // department is the partner and ISNODALAUZ is the warehouse.
                f->rindas << t3(QStringLiteral("type"), QStringLiteral("TRANSFER")) << t3(QStringLiteral("partner_code"), nodala)
                          << t3(QStringLiteral("erp_wh_code"), uz) << t3(QStringLiteral("last_ship_date"), pedejais);
            } else {
                // a sale to a client, or a store's order on a warehouse
                f->rindas << t3(QStringLiteral("type"), QStringLiteral("SALE"))
                          << t3(QStringLiteral("partner_code"), veids == 2 ? klients : nodala)
                          << t3(QStringLiteral("erp_wh_code"), veids == 2 ? nodala : uz)
                          << t3(QStringLiteral("last_ship_date"), pedejais);
                if (!apvienots.isEmpty()) f->rindas << t3(QStringLiteral("ud_field_1"), apvienots);
            }
            f->rindas << QStringLiteral("\t\t\t<%1_order_details>").arg(vards);
        }
        f->irRindas = true;
        // Positions count from 1 again in each order. The quantity is rounded to three places
        // before it is formatted, a half going to the even digit: 0.0625 is written as 0.062.
        f->rindas << QStringLiteral("\t\t\t\t<%1_order_detail>").arg(vards)
                  << QStringLiteral("\t\t\t\t\t<item_no>%1</item_no>").arg(++pozicija)
                  << QStringLiteral("\t\t\t\t\t<article_id>%1</article_id>").arg(q.field(11).asInt64())
                  << QStringLiteral("\t\t\t\t\t<quantity>") +
                         core::formatFloat(u"0.000", core::roundHalfEven(q.field(12).asDouble(), 3)) +
                         QStringLiteral("</quantity>")
                  << QStringLiteral("\t\t\t\t</%1_order_detail>").arg(vards);
    }
    // No key change follows the last order, so it is closed here.
    aizvert();
    e.ienakosie.rindas << QStringLiteral("\t</inbound_orders>") << QStringLiteral("</vision>");
    e.izejosie.rindas << QStringLiteral("\t</outbound_orders>") << QStringLiteral("</vision>");
    return e;
}

void AtzimetEquinoxNosutitus(db::Connection& c, const Lietotajs& l, const QList<int>& pasutijumi,
                             const QDateTime& laiks) {
    // An empty list returns before the right is asked, so a user without it is not refused when
    // there is nothing to mark.
    if (pasutijumi.isEmpty()) return;
    PrasitTiesibas(l, RakstitajaVeids::Equinox, Darbiba::Labot);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE O_PASPAV SET EQUINOX_STATUSS = 1, EQUINOX_DATUMS = :D WHERE ISN = :H"));
    // The orders share one time and one save: if an update fails, the commit is not reached and
    // none of them stays marked.
    for (int h : pasutijumi) {
        q.setParam(u"D", laiks);
        q.setParam(u"H", h);
        q.exec();
    }
    save.commit();
}
