/*
 * Brings two kinds of answered lists into the local tables: the assortment of goods groups and
 * goods items per department, and the suppliers' order schedules. GetSortiments and GetVENDGR each
 * describe a request as a D365GetDarbs and pass it to D365Get, with a callback that stores one
 * answered entry in its own save. The statements are prepared before the request and reused for
 * each entry through references, so they have to live until D365Get returns. In both, an entry is
 * removed, or updated and inserted only when the update met no row.
 */
#include "exchange/d365/D365Sortiments.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "exchange/d365/D365Apmaina.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QJsonArray>

namespace {

// A whole number from a numeric field: the value is compared with itself cut to an integer, so
// 12.0 gives 12 while 12.5 throws an error naming the field. Nothing is rounded, since a rounded
// department or day would be stored as a different one.
int vesels(const QJsonObject& o, const QString& vards) {
    const double d = D365Skaitlis(o, vards);
    if (d != double(qint64(d))) throw core::Error(QStringLiteral("Lauks \"%1\" nav vesels skaitlis").arg(vards));
    return int(d);
}

// One list of the assortment: each entry found by its code, then its row removed or written.
D365GetDarbs sortimenti(D365Vide& v, const QString& operacija, const QString& saraksts, const char* kods,
                        int karogs, db::Query& atrod, db::Query& dzest, db::Query& labot,
                        db::Query& jauns) {
    // Both lists name the same date key, and rakstitDatumu is off so that the first list does not
    // move it before the second has been asked. GetSortiments writes the date itself once both
    // have succeeded.
    D365GetDarbs d;
    d.operacija = operacija;
    d.zurnalaVards = QStringLiteral("GetSortiments");
    d.datums = "LastSortimentsDate";
    d.saraksts = saraksts;
    d.sakumaRinda = false;
    d.okRinda = false;
    d.rakstitDatumu = false;
    d.locekli = [](const QDate& no, const QDate& lidz) {
        return D365Periods("FromDT", "ToDT", no, lidz) + QStringLiteral(",\"Sent\":true");
    };
    db::Connection* c = v.c;
    // The four statements are held by reference and everything else by value, because this
    // function has returned by the time the callback runs. The caller must therefore keep the
    // statements alive for as long as it uses the returned job.
    d.ieraksts = [=, &atrod, &dzest, &labot, &jauns](const QJsonObject& o) {
        const QString koda = D365Teksts(o, QString::fromLatin1(kods));
        // Read before the code is looked up, so a department number with a fraction raises the
        // error even for an entry whose code is found nowhere.
        const int nodala = vesels(o, QStringLiteral("ISNDepartment"));
        const QString limenis = D365Teksts(o, QStringLiteral("AssortmentLevelId"));
        // The previous entry may have left through the return at eof with this lookup still open,
        // so it is closed before the new code is set.
        atrod.close();
        atrod.setParam(u"KODS", koda);
        atrod.open();
        if (atrod.eof()) return; // a code found nowhere is passed over
        const int isn = atrod.field(0).asInt();
        atrod.close();
        // The three key values shared by all the statements. VEIDS is added apart for the update
        // and the insert, as the delete has no such parameter.
        const db::Params p{{"NODALA", nodala}, {"ISN", isn}, {"FLAG", karogs}};
        db::SaveScope save(*c);
        if (limenis == QLatin1String("-")) {
            dzest.setParams(p);
            dzest.exec();
        } else {
            labot.setParams(p);
            labot.setParam(u"VEIDS", limenis);
            labot.exec();
            // No row met the update, so this department does not have the entry yet. Sending the
            // same entry again thus ends in one row with the latest level, not in a second row.
            if (labot.rowsAffected() == 0) {
                jauns.setParams(p);
                jauns.setParam(u"VEIDS", limenis);
                jauns.exec();
            }
        }
        save.commit();
    };
    return d;
}

} // namespace

int GetSortiments(D365Vide& v) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    db::Connection& c = *v.c;
    v.Status(QStringLiteral("Procesējam GetSortiments..."));
    // Should several rows carry the same code, the one with the lowest ISN is taken in each run,
    // so the assortment stays tied to the same row.
    db::Query grupa(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE GRUPKOD = :KODS ORDER BY ISN"));
    db::Query prece(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS5 = :KODS ORDER BY ISN"));
    db::Query dzest(c, QStringLiteral("DELETE FROM O_SORTIMENTS WHERE ISNODALA = :NODALA AND ISPRGRUPA_PRECE = :ISN AND "
                                      "FLAG = :FLAG"));
    db::Query labot(c, QStringLiteral("UPDATE O_SORTIMENTS SET VEIDS = :VEIDS WHERE ISNODALA = :NODALA AND "
                                      "ISPRGRUPA_PRECE = :ISN AND FLAG = :FLAG"));
    db::Query jauns(c, QStringLiteral("INSERT INTO O_SORTIMENTS (ISNODALA, ISPRGRUPA_PRECE, FLAG, VEIDS) VALUES "
                                      "(:NODALA, :ISN, :FLAG, :VEIDS)"));
    // FLAG 1 marks rows keyed by a goods group and 2 rows keyed by a goods item. Both keys share
    // the column ISPRGRUPA_PRECE, so a group 15 and an item 15 are told apart by the flag alone.
    D365GetDarbs grupas = sortimenti(v, QStringLiteral("GetCatSort"), QStringLiteral("CatSort"), "CategoryId", 1,
                                     grupa, dzest, labot, jauns);
    grupas.fails = QStringLiteral("GetCatSort.json");
    if (D365Get(v, grupas) != 0) return -1;
    D365GetDarbs preces = sortimenti(v, QStringLiteral("GetItemSort"), QStringLiteral("ItemSort"), "Product", 2,
                                     prece, dzest, labot, jauns);
    preces.suknis = false;
    if (D365Get(v, preces) != 0) return -1;
    // Reached only when neither list failed. After a failure in the second list the date stays,
    // and the next run asks for the groups again as well, which the update-or-insert takes without
    // doubling rows.
    D365IerakstitDatumu("LastSortimentsDate", v.sodien);
    v.Status(QStringLiteral("GetSortiments OK"));
    return 0;
}

int D365Regularitate(const QString& teksts) {
    // The position in this list is the stored code: "Daily" gives 1 and "LastFullWeekOfTheMonth"
    // gives 6. Reordering the names or putting one in the middle would change the meaning of rows
    // already stored. The comparison is exact, so "daily" gives 0.
    static const char* const kodi[] = {"OnceAMonth", "Daily", "OnceAWeek", "EvenWeek",
                                       "OddWeek", "FirstFullWeekOfTheMonth", "LastFullWeekOfTheMonth", "OnceNextWeek"};
    for (int i = 0; i < 8; ++i)
        if (teksts == QLatin1String(kodi[i])) return i;
    return 0;
}

int GetVENDGR(D365Vide& v) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    db::Connection& c = *v.c;
    db::Query labot(c, QStringLiteral(
                           "UPDATE N_KLPASGRAF SET ISKLIENT = :ISKLIENT, TERMINS_FLAG = :TERMINS, DIENA_DATUMS = :DIENA, "
                           "PASUT_LAIKS = :LAIKS, PIEGADE = :PIEGADE, PIEG_TERMINS_FLAG = :PTERMINS, PASUT_VEIDS = :PASUT, "
                           "PIEGAD_VEIDS = :PIEGAD, NODALAS = :NODALAS, KOMENTARS = :KOMENTARS, IEVDAT = :IEVDAT, "
                           "IEVKODS = :IEVKODS WHERE D365_ID = :ID"));
    db::Query jauns(c, QStringLiteral(
                           "INSERT INTO N_KLPASGRAF (D365_ID, ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS, PIEGADE, "
                           "PIEG_TERMINS_FLAG, PASUT_VEIDS, PIEGAD_VEIDS, NODALAS, KOMENTARS, IEVDAT, IEVKODS) VALUES "
                           "(:ID, :ISKLIENT, :TERMINS, :DIENA, :LAIKS, :PIEGADE, :PTERMINS, :PASUT, :PIEGAD, :NODALAS, "
                           ":KOMENTARS, :IEVDAT, :IEVKODS)"));
    db::Query dzest(c, QStringLiteral("DELETE FROM N_KLPASGRAF WHERE D365_ID = :ID"));
    D365GetDarbs d;
    d.operacija = QStringLiteral("GetVENDGR");
    d.datums = "LastVendorGraphDate";
    d.saraksts = QStringLiteral("VendorSchedules");
    d.fails = QStringLiteral("GetVENDGR.json");
    d.locekli = [](const QDate& no, const QDate& lidz) {
        return D365Periods("FromDate", "ToDate", no, lidz) + QStringLiteral(",\"Sent\":true");
    };
    d.ieraksts = [&](const QJsonObject& o) {
        const QString id = D365Teksts(o, QStringLiteral("OrderScheduleId"));
        // Decided before the other fields are read, so a schedule no longer active is deleted even
        // if its day numbers could not be used. Deleting an ID that is not in the table changes
        // nothing.
        if (D365Teksts(o, QStringLiteral("Status")) != QLatin1String("Active")) {
            db::SaveScope save(c);
            dzest.setParam(u"ID", id);
            dzest.exec();
            save.commit();
            return;
        }
        int strukturvieniba = 0;
        const QString konts = D365Teksts(o, QStringLiteral("VendAccount"));
        const int terminsNr = D365Regularitate(D365Teksts(o, QStringLiteral("OrderRegularity")));
        const int dienaNr = vesels(o, QStringLiteral("OrderDateNum"));
        // A day number above zero wins over the weekday field: OrderDateNum 15 stores 15, while 0
        // with OrderDay 3 stores 3. The delivery day below is chosen in the same way.
        const int diena = dienaNr > 0 ? dienaNr : vesels(o, QStringLiteral("OrderDay"));
        const QString laiks = D365Teksts(o, QStringLiteral("OrderTime"));
        const int piegadeNr = vesels(o, QStringLiteral("DeliveryDateNum"));
        const int piegade = piegadeNr > 0 ? piegadeNr : vesels(o, QStringLiteral("DeliveryDay"));
        const QString pasutVeids = D365Teksts(o, QStringLiteral("DeliveryTypeCode"));
        const QString veids = D365Teksts(o, QStringLiteral("DeliveryType"));
        // These texts are read back by D365PiegadesVeids, which compares them letter for letter
        // when an order is sent. Changing one here alone would make such orders go out as "None".
        const QString piegadVeids = veids == QLatin1String("BaseDelivery")     ? QStringLiteral("Bāzes piegāde")
                                    : veids == QLatin1String("DirectDelivery") ? QStringLiteral("Tiešā piegāde")
                                                                               : QString();
        // a schedule without its departments serves none
        QString nodalas;
        // Each department is framed on both sides, so 5 and 12 are kept as |5||12|, and a search
        // for |5| cannot meet 15.
        for (const QJsonValue& n : o.value(QStringLiteral("ChosenWarehouses")).toArray())
            nodalas += QLatin1Char('|') + D365Teksts(n.toObject(), QStringLiteral("ISNNodala")) + QLatin1Char('|');
        const QString komentars = D365Teksts(o, QStringLiteral("Comment"));
        const int pTermins = D365Regularitate(D365Teksts(o, QStringLiteral("DeliveryRegularityInStore")));
        db::SaveScope save(c);
        const db::Params p{{"ID", id},
                           {"ISKLIENT", KlientsPecIDKoda(c, konts, strukturvieniba)},
                           {"TERMINS", terminsNr},
                           {"DIENA", diena},
                           {"LAIKS", laiks},
                           {"PIEGADE", piegade},
                           {"PTERMINS", pTermins},
                           {"PASUT", pasutVeids},
                           {"PIEGAD", piegadVeids},
                           {"NODALAS", nodalas},
                           {"KOMENTARS", komentars},
                           {"IEVDAT", core::now()},
                           {"IEVKODS", v.lietotajs.LietotajaVards.left(20)}};
        labot.setParams(p);
        labot.exec();
        if (labot.rowsAffected() == 0) {
            jauns.setParams(p);
            jauns.exec();
        }
        save.commit();
    };
    return D365Get(v, d);
}
