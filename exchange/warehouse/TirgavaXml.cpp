/*
 * Builds the text lines of two product files from the goods table, with prices worked out for one
 * client, one department and one day. Both builders follow the same path: they load the price rows
 * in bulk into a price source, lend it to a single goods card, then take each item through that
 * card to get its price. TirgavaRindas adds the department's stock, while LtRindas adds a name and
 * description and can pass the item's pictures to a callback. Nothing is written to disk or sent
 * here; the lines go back to the caller.
 */
#include "exchange/warehouse/TirgavaXml.h"

#include "common/aprekini/KlprecCenuAvots.h"
#include "common/aprekini/KlprecInfo.h"
#include "platform/db/DataSet.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

#include <vector>

// Only goods with both article codes and at least one stock row in the department are listed. The
// stock row's amount is not tested, so an item whose sum is 0 still appears. With no such goods
// the result is the XML declaration alone.
QStringList TirgavaRindas(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int nodala,
                          int klients, const QDate& diena, const std::function<void(int, int)>& gaita) {
    // the goods with their goods columns, so that the price source reads only the price rows beside them
    db::DataSet preces(c);
    // Client, department and date are selected as constant columns because the price source takes
    // them from each row by column name. The KP_ prefix has to match the one given to
    // IeladetRindam below.
    preces.setSelectSql(
        QStringLiteral("SELECT P.ISN PRECE, P.ARTIKULS A1, P.ARTIKULS2 A2, CAST(:K AS INTEGER) KLIENTS, CAST(:N AS "
                       "INTEGER) NODALA, CAST(:D AS TIMESTAMP) DATUMS, (SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE "
                       "T.ISPRECE = P.ISN AND T.ISNODALA = :N) ATLIKUMS, ") +
        TN_KlprecCenuAvots::PrecesIzvele(QStringLiteral("P"), QStringLiteral("KP_")) +
        QStringLiteral(" FROM N_KLPREC P WHERE COALESCE(P.ARTIKULS, '') <> '' AND COALESCE(P.ARTIKULS2, '') <> '' AND "
                       "EXISTS (SELECT 1 FROM O_TEKATLIK T WHERE T.ISPRECE = P.ISN AND T.ISNODALA = :N) ORDER BY "
                       "P.ARTIKULS, P.ISN"));
    preces.setParam(QStringLiteral("K"), klients);
    preces.setParam(QStringLiteral("N"), nodala);
    preces.setParam(QStringLiteral("D"), QDateTime(diena, {}));
    preces.open();
    // All rows are held in memory because the set is used more than once: for the price source,
    // for the count, and again from first() in the loop.
    preces.fetchAll();
    TN_KlprecCenuAvots avots(c);
    avots.IeladetRindam(preces, QStringLiteral("PRECE"), QStringLiteral("KLIENTS"), QStringLiteral("NODALA"),
                        QStringLiteral("DATUMS"), QStringLiteral("KP_"));
    const int kopa = preces.count();
    QStringList rindas{QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>")};
    // one goods card for the whole run, asked once per item
    TN_KlprecInfo info(c, l, f, 0);
    info.CenuAvots = &avots;
    int n = 0;
    for (preces.first(); !preces.eof(); preces.next()) {
        ++n;
        // With 120 items the callback gets (50, 120), (100, 120) and, after the loop, (120, 120).
        // An empty list still ends with (0, 0), so the callback must not divide by the total.
        if (gaita && n % 50 == 0) gaita(n, kopa);
        info.ISN = preces.field(u"PRECE").asInt();
        info.IeladetPecISN();
        // The pricing inputs are set again for each item, after its card is loaded and before
        // Cena() is asked.
        info.DATUMS = QDateTime(diena, {});
        info.ISKLIENT = klients;
        info.KLIENTNODALAFLAG = 1;
        info.ISNODALA = nodala;
        const double cena = info.Cena();
        // Atlaide is a signed percentage added to the price: 20.00 with -10 gives 18.00, with 5
        // gives 21.00.
        const double ar = core::roundMoney(cena * (1 + info.Atlaide / 100.0));
        rindas << QStringLiteral("\t<product>")
               << QStringLiteral("\t\t<ean_code>") + preces.field(u"A2").asString() + QStringLiteral("</ean_code>")
               << QStringLiteral("\t\t<supplier_code>") + preces.field(u"A1").asString() +
                      QStringLiteral("</supplier_code>")
               << QStringLiteral("\t\t<price>") + core::formatFloat(u"0.00", ar) + QStringLiteral("</price>")
               // + 0.0: a sum rounded to minus zero is written as 0
               << QStringLiteral("\t\t<stock>") +
                      core::formatFloat(u"0", core::roundHalfAway(preces.field(u"ATLIKUMS").asDouble(), 0) + 0.0) +
                      QStringLiteral("</stock>")
               << QStringLiteral("\t</product>");
    }
    info.CenuAvots = nullptr;
    if (gaita) gaita(kopa, kopa);
    return rindas;
}

// Field 1 of item 57 holding a JPEG gives BILDE_57.JPG; field 3 holding a PNG gives
// BILDE_3_57.PNG. The item key keeps names from different goods apart.
QString LtAttelaVards(int lauks, int prece, const QByteArray& dati) {
    const QString stumbrs = lauks == 1 ? QStringLiteral("BILDE") : QStringLiteral("BILDE_%1").arg(lauks);
    // A PNG file carries these letters in its second to fourth bytes. Anything else, including
    // data too short to tell, is named .JPG.
    const bool png = dati.mid(1, 3) == "PNG";
    return stumbrs + QStringLiteral("_%1").arg(prece) + (png ? QStringLiteral(".PNG") : QStringLiteral(".JPG"));
}

// Stock plays no part here: the department only affects the price, and goods need both codes and a
// filled GNOS4.
QStringList LtRindas(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int nodala, int klients,
                     const QDate& diena, const std::function<void(const LtAttels&)>& attels) {
    // The loop reads columns by position, 0 to 4 here and pictures from 5 on, so a new column must
    // not shift them.
    QString sql = QStringLiteral("SELECT ISN, ARTIKULS, ARTIKULS2, GNOS4, WWW_COMENT4");
    if (attels) {
        sql += QStringLiteral(", BILDE");
        for (int i = 2; i <= 10; ++i)
            sql += QStringLiteral(", BILDE%1").arg(i);
    }
    sql += QStringLiteral(" FROM N_KLPREC WHERE COALESCE(ARTIKULS, '') <> '' AND COALESCE(ARTIKULS2, '') <> '' AND "
                          "COALESCE(GNOS4, '') <> '' ORDER BY ARTIKULS, ISN");
    // The keys are collected first so that prices load in one go. This condition must stay the
    // same as the main query's, or listed items would be left out of the price load.
    QSet<int> atslegas;
    {
        db::Query k(c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE COALESCE(ARTIKULS, '') <> '' AND COALESCE(ARTIKULS2, "
                                      "'') <> '' AND COALESCE(GNOS4, '') <> ''"));
        for (k.open(); !k.eof(); k.next())
            atslegas.insert(k.field(0).asInt());
    }
    // the price rows of every goods item for the one client, read at once
    TN_KlprecCenuAvots avots(c);
    avots.Ieladet(atslegas, {klients}, {nodala}, QDateTime(diena, {}), QDateTime(diena, {}));
    db::Query q(c, sql);
    q.open();
    QStringList rindas{QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>")};
    TN_KlprecInfo info(c, l, f, 0);
    info.CenuAvots = &avots;
    for (; !q.eof(); q.next()) {
        const int isn = q.field(0).asInt();
        info.ISN = isn;
        info.IeladetPecISN();
        info.DATUMS = QDateTime(diena, {});
        info.ISKLIENT = klients;
        info.KLIENTNODALAFLAG = 1;
        info.ISNODALA = nodala;
        const double cena = info.Cena();
        const double ar = core::roundMoney(cena * (1 + info.Atlaide / 100.0));
        rindas << QStringLiteral("\t<product>") << QStringLiteral("\t\t<ISN>%1</ISN>").arg(isn)
               << QStringLiteral("\t\t<ean_code>") + q.field(2).asString() + QStringLiteral("</ean_code>")
               << QStringLiteral("\t\t<supplier_code>") + q.field(1).asString() + QStringLiteral("</supplier_code>")
               << QStringLiteral("\t\t<price>") + core::formatFloat(u"0.00", ar) + QStringLiteral("</price>")
               << QStringLiteral("\t\t<NameLT>") + q.field(3).asString() + QStringLiteral("</NameLT>")
               << QStringLiteral("\t\t<DescriptionLT>") + q.field(4).asString() + QStringLiteral("</DescriptionLT>")
               << QStringLiteral("\t</product>");
        // Without a callback the picture columns were not selected, so fields 5 to 14 must not be
        // touched.
        if (!attels) continue;
        for (int i = 1; i <= 10; ++i) {
            const db::Field lauks = q.field(4 + i);
            if (lauks.isNull()) continue;
            const QByteArray dati = lauks.asBytes();
            if (dati.isEmpty()) continue;
            // Pictures go out one at a time while the query is still being read, before the caller
            // has the lines. An exception from the callback ends the run and no lines are
            // returned.
            attels({LtAttelaVards(i, isn, dati), dati});
        }
    }
    info.CenuAvots = nullptr;
    return rindas;
}
