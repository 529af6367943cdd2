// The Dynamics 365 products import of an answer of 100,000 products (a group, a supplier, a
// certificate of 500, every tenth with deposit goods) into a firm of 1,000 groups and 2,000 clients:
// each product's lookups and its update-or-insert, kept one by one, against bare SQL doing the same
// lookups and upserts with statements prepared by hand, each row kept as well; the answer parsed once
// beforehand for both sides, the goods emptied before each side.
// bench_d365_products [database]: a missing database is built first.
#include "../BenchDataModule.h"
#include "common/data/Lietotajs.h"
#include "exchange/d365/D365Klasifikatori.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

// The count can be lowered for a quick look (ZOVADE_D365_PRODUKTI); the figures are taken at 100,000.
const int produkti = qEnvironmentVariableIsSet("ZOVADE_D365_PRODUKTI") ? qEnvironmentVariableIntValue("ZOVADE_D365_PRODUKTI")
                                                                        : 100000;
constexpr int reizes = 1;

// Each field is worked out from the index alone, so both sides get the same input on every run.
// Index 20 gives product P20, group G20, supplier V20, container P19 and a main barcode of 475
// plus ten zero-padded digits, 4750000000020, 13 characters in all.
QJsonArray atbilde() {
    QJsonArray a;
    // Ascending order matters: every tenth product names the one just before it as its container,
    // and that row must already be stored when it is looked up. Index 0 has no predecessor, so its
    // container stays empty.
    for (int i = 0; i < produkti; ++i)
        a.append(QJsonObject{
            {QStringLiteral("Product"), QStringLiteral("P%1").arg(i)},
            {QStringLiteral("Name"), QStringLiteral("Prece %1").arg(i)},
            {QStringLiteral("Certificate"), QStringLiteral("Sertifikāts %1").arg(i % 500)},
            {QStringLiteral("CategoryCode"), QStringLiteral("G%1").arg(i % 1000)},
            {QStringLiteral("PrimaryVendorId"), QStringLiteral("V%1").arg(i % 2000)},
            {QStringLiteral("KalnavoVAT"), 21},
            {QStringLiteral("PurchPackage"), false},
            {QStringLiteral("ItemBarCodeMain"), QStringLiteral("475%1").arg(i, 10, 10, QLatin1Char('0'))},
            {QStringLiteral("ItemBarCodeOther"), QStringLiteral("A%1;B%1;C%1;D%1").arg(i)},
            {QStringLiteral("IGProductCode"), QStringLiteral("IG%1").arg(i)},
            {QStringLiteral("UnitBasicPackage"), 1},
            {QStringLiteral("NetWeight"), 0.5},
            {QStringLiteral("GrossWeight"), 0.55},
            {QStringLiteral("PriceTagUnit"), QStringLiteral("gab")},
            {QStringLiteral("TransportQty"), 12},
            {QStringLiteral("TransportPalletQty"), 480},
            {QStringLiteral("DaysBetweenOrders"), 7},
            {QStringLiteral("OrigCountryRegion"), QStringLiteral("LV")},
            {QStringLiteral("AlcoholConcentration"), 0},
            {QStringLiteral("SendToScales"), i % 3 == 0},
            {QStringLiteral("BestBefore"), 30},
            {QStringLiteral("HighestQty"), 100},
            {QStringLiteral("TempStoreMin"), 2},
            {QStringLiteral("TempStoreMax"), 6},
            {QStringLiteral("LowestQty"), 1},
            {QStringLiteral("StandartDeliveryType"), QStringLiteral("Noliktava")},
            {QStringLiteral("ActualDeliveryType"), QStringLiteral("Noliktava")},
            {QStringLiteral("InternalLogistics"), true},
            {QStringLiteral("NutriSugar"), 0},
            {QStringLiteral("ProductLifecycleStateCode"), QString()},
            {QStringLiteral("SuppItemId"), i % 10 == 0 && i > 0 ? QStringLiteral("P%1").arg(i - 1) : QString()},
            {QStringLiteral("MinimumQty"), 1},
            {QStringLiteral("ProdContentDescr"), QString()}});
    return a;
}

// Fills the tables the lookups read. The codes G0 to G999 and V0 to V1999 cover exactly the
// remainders that atbilde produces, so every group and supplier lookup finds a row; change the two
// ranges together.
void aizpildit(db::Connection& c) {
    db::SaveScope s(c);
    db::Query g(c, QStringLiteral("INSERT INTO N_PRGRUP (GRUPKOD, GNOS) VALUES (:K, :K)"));
    for (int i = 0; i < 1000; ++i) g.setParams({{"K", QStringLiteral("G%1").arg(i)}}), g.exec();
    db::Query k(c, QStringLiteral("INSERT INTO N_KLIENT (IDKODS, GNOS, PIEGADAT) VALUES (:K, :K, 'T')"));
    for (int i = 0; i < 2000; ++i) k.setParams({{"K", QStringLiteral("V%1").arg(i)}}), k.exec();
    s.commit();
}

// The bare side: the same lookups and the same upsert, each value read from the record by hand.
void bare(db::Connection& c, const QJsonArray& a) {
    // The statements are built once, outside the loop, and only their parameters change per
    // product. Where a code is held by several rows, ORDER BY ISN with FIRST 1 picks the lowest
    // ISN.
    db::Query grupa(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE GRUPKOD = :K ORDER BY ISN"));
    db::Query klients(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE IDKODS = :K ORDER BY ISN"));
    db::Query prece(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS5 = :K ORDER BY ISN"));
    db::Query sert(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_SERTIF WHERE GNOS = :K"));
    // RETURNING hands back the new key with the insert itself, so no second lookup is needed.
    db::Query jaunsSert(c, QStringLiteral("INSERT INTO N_SERTIF (GNOS, DERIGSLIDZ) VALUES (:K, '3000-12-31') RETURNING ISN"));
    // MATCHING makes ARTIKULS5 decide between update and insert. One parameter may feed two
    // columns: G fills GNOS and INOS, E fills EXPSVARI and EXPSVARI2.
    db::Query iev(c, QStringLiteral(
                         "UPDATE OR INSERT INTO N_KLPREC (ARTIKULS5, GNOS, INOS, ISSERTIF1, ISPRGRUPA, ISPRKLIENT, "
                         "NODOKLIS, TARA, ARTIKULS, ARTIKULS2, ARTIKULS3, ARTIKULS4, ARTIKULI_N, ARTIKULS7, LITRAZA, "
                         "NETTO, BRUTOSVARS, MERVIENIBA, SKKASTE, SKPALETE, PIEGSK, VALSTS, ALKOHOLS, EXPSVARI, "
                         "EXPSVARI2, GABALPRECE, DERDIENAS_MAX, MAX_PASUT, GLABTEMP, MIN_PASUT, ST_PIEG_VEIDS, "
                         "FAKT_PIEG_VEIDS, IEKSLOGISTS_FLAG, CUKURS, NEAKTIVA_PARD, NEAKTIVA, ISDEPOZITATARA, "
                         "DEPOZITATARADAUDZUMS, KOMENTARS) VALUES (:A5, :G, :G, :S, :PG, :PK, :N, :T, :A1, :A2, :A3, "
                         ":A4, :AN, :A7, :L, :NE, :BR, :M, :SK, :SP, :PS, :V, :AL, :E, :E, :GP, :D, :MX, :GT, :MN, "
                         ":ST, :FP, :IL, :CU, :NP, :NA, :DT, :DD, :KO) MATCHING (ARTIKULS5)"));
    // Runs one of the single-key lookups and gives the ISN, or 0 when no row matches. The query is
    // closed before the new key is set and again after the read, so the same statement can serve
    // the next product.
    const auto viens = [](db::Query& q, const QString& k) {
        q.close();
        q.setParam(u"K", k);
        q.open();
        const int r = q.eof() ? 0 : q.field(0).asInt();
        q.close();
        return r;
    };
    for (const QJsonValue& v : a) {
        const QJsonObject o = v.toObject();
        // Goes through QVariant because QJsonValue::toString would give an empty string for a
        // number; TempStoreMin 2 becomes "2" here. A missing key gives an empty string, and n
        // below gives 0 for one.
        const auto t = [&](const char* k) { return o.value(QLatin1String(k)).toVariant().toString(); };
        const auto n = [&](const char* k) { return o.value(QLatin1String(k)).toDouble(); };
        // One scope per product: a newly added certificate and the product that refers to it are
        // committed together.
        db::SaveScope s(c);
        int sertifikats = viens(sert, t("Certificate"));
        // After tirit the certificate table has none of these names, so the first 500 products
        // (indexes 0 to 499) each insert one and the later products find theirs.
        if (sertifikats == 0) {
            jaunsSert.setParam(u"K", t("Certificate"));
            jaunsSert.exec();
            sertifikats = jaunsSert.field(0).asInt();
        }
        // Index 7 splits into A7, B7, C7 and D7: the first three go to ARTIKULS2 to ARTIKULS4, and
        // whatever is left is joined again into ARTIKULI_N. QStringList::value gives an empty
        // string past the end, so a shorter list needs no check.
        const QStringList kodi = t("ItemBarCodeOther").split(QLatin1Char(';'));
        const QString tara = t("SuppItemId");
        // Sets two opposite flags: goods sent to the scales get E as T and GP as F, all others the
        // reverse.
        const bool svari = o.value(QLatin1String("SendToScales")).toBool();
        // The group, supplier and container lookups run while this list is being built, before the
        // upsert. Without a container DT is null and DD is 0; product P20 gets the ISN of P19 and
        // its MinimumQty of 1.
        iev.setParams({{"A5", t("Product")}, {"G", t("Name")}, {"S", sertifikats}, {"PG", viens(grupa, t("CategoryCode"))},
                       {"PK", viens(klients, t("PrimaryVendorId"))}, {"N", n("KalnavoVAT")}, {"T", "F"},
                       {"A1", t("ItemBarCodeMain")}, {"A2", kodi.value(0).left(13)}, {"A3", kodi.value(1)},
                       {"A4", kodi.value(2)}, {"AN", kodi.mid(3).join(QLatin1Char(';'))}, {"A7", t("IGProductCode")},
                       {"L", n("UnitBasicPackage")}, {"NE", n("NetWeight")}, {"BR", n("GrossWeight")},
                       {"M", t("PriceTagUnit")}, {"SK", n("TransportQty")}, {"SP", n("TransportPalletQty")},
                       {"PS", n("DaysBetweenOrders")}, {"V", t("OrigCountryRegion")}, {"AL", n("AlcoholConcentration")},
                       {"E", svari ? "T" : "F"}, {"GP", svari ? "F" : "T"}, {"D", int(n("BestBefore"))},
                       {"MX", n("HighestQty")}, {"GT", t("TempStoreMin") + QStringLiteral(" - ") + t("TempStoreMax")},
                       {"MN", n("LowestQty")}, {"ST", t("StandartDeliveryType")}, {"FP", t("ActualDeliveryType")},
                       {"IL", 1}, {"CU", n("NutriSugar")}, {"NP", "F"}, {"NA", "F"},
                       {"DT", tara.isEmpty() ? db::Value() : db::Value(viens(prece, tara))},
                       {"DD", tara.isEmpty() ? 0.0 : n("MinimumQty")}, {"KO", t("ProdContentDescr")}});
        iev.exec();
        s.commit();
    }
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        // without forced writes: a commit a product on both sides would otherwise time the disk alone
        BenchDataModule dm(argc, argv, QStringLiteral("d365_products.fdb"), aizpildit, BenchDb::Reuse, true);
        db::Connection& c = dm.c();
        const QJsonArray a = atbilde();
        // Goods are deleted before certificates because ISSERTIF1 in a product holds a
        // certificate's ISN. Groups and suppliers stay, as both sides only read them.
        const auto tirit = [&c] {
            db::SaveScope s(c);
            c.executeImmediate(QStringLiteral("DELETE FROM N_KLPREC WHERE ARTIKULS5 STARTING WITH 'P'"), &c.shared());
            c.executeImmediate(QStringLiteral("DELETE FROM N_SERTIF WHERE GNOS STARTING WITH 'Sertifik'"), &c.shared());
            s.commit();
        };
        // The order of the two callables fixes the order of the results: import first, bare SQL
        // second.
        const auto [imports, tiesi] = medianas(
            reizes,
            [&] {
                // Without this, whichever side ran second would update the rows of the first and
                // find all its certificates present, which is different work.
                tirit();
                Lietotajs admin;
                admin.LietotajaVards = QStringLiteral("ADMIN");
                // The writer is built anew inside the run, so nothing it may hold carries over
                // from an earlier one.
                D365ProduktuRakstitajs r(c, admin);
                for (const QJsonValue& v : a) r.Rakstit(v.toObject());
            },
            [&] {
                tirit();
                bare(c, a);
            });
        // Product codes are distinct, so the count should equal produkti. It covers only the side
        // that ran last, since tirit has removed the rows of the one before.
        const int rindas = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS5 STARTING WITH 'P'"));
        std::printf("products: %d (rows after the last side: %d)\n", produkti, rindas);
        // Times are in milliseconds, hence the division by 1000: 100,000 products in 50,000 ms
        // print as 2,000 rows/s.
        std::printf("import (lookups, update or insert, a save each): %.0f ms, %.0f rows/s\n", imports,
                    produkti / (imports / 1000));
        std::printf("bare SQL (the same lookups and upserts):        %.0f ms, %.0f rows/s\n", tiesi,
                    produkti / (tiesi / 1000));
        // Above 1 the import is the slower side: 60,000 ms against 40,000 ms prints 1.50.
        std::printf("ratio import / bare: %.2f\n", imports / tiesi);
    });
}
