// The shop's waiting orders into buyers' orders against a real MariaDB shop and a real database: one
// order split over three departments by its option values, each header with the shipping, commission
// and coupon lines, the prepayment on the last header; a buyer whose delivery zone gives the
// department and a DPD parcel point as shipping; grouped goods by 7th article and option text; a
// rerun that adds nothing; the completed pass; an order the database refuses among good ones; a run
// stopped after an order was kept but before the shop heard of it; and a workstation killed after
// order 2 of 5.
#include "exchange/eshop/opencart/OcPasutijumi.h"
#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/Lietotajs.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/exchange/eshop/opencart/OcVeikals.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using namespace octest;

const char* const kBernaDb = "ZV_OC_PASUTIJUMI_BERNS_DB";

// Departments 9001 (shop option value 31), 9002 (32), 9003 the window's, 9012 serving delivery zone 77;
// goods 9101 to 9103 of the shop, 9301 the flat-rate shipping, 9302 the DPD parcel point LV90001
// among its further articles, 9303 the coupon, 9401/9402 two sizes of model A100; a payment kind paid
// in advance.
void pasutijumuDati(db::Connection& c) {
    izpildit(
        c,
        {
            "UPDATE OR INSERT INTO N_ISI2 (ISN, WWW_IMPORTSTATUSID, WWW_COMPLETED) VALUES (10, 0, "
            "'Atkrauts') MATCHING (ISN)",
            "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, E_SHOP_KODS) VALUES (9001, 'Rīga', '31') MATCHING "
            "(ISN)",
            "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, E_SHOP_KODS) VALUES (9002, 'Cēsis', ' 32') MATCHING "
            "(ISN)",
            "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS) VALUES (9003, 'Veikals') MATCHING (ISN)",
            "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, WEB_ZONE_ID) VALUES (9012, 'Liepāja', '77') MATCHING "
            "(ISN)",
            "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, NODOKLIS) VALUES (9101, 'Krēsls', 'K1', 21)",
            "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, NODOKLIS) VALUES (9102, 'Galds', 'G1', 21)",
            "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, NODOKLIS) VALUES (9103, 'Lampa', 'L1', 12)",
            "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, NODOKLIS, PARDCENA1) VALUES (9301, 'Piegāde', "
            "'flat.flat', 21, 6.05)",
            "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULI_N, NODOKLIS, PARDCENA1) VALUES (9302, "
            "'Pakomāts', "
            "'DPD', '|LV90001|', 21, 3.63)",
            "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, NODOKLIS) VALUES (9303, 'Kupons', 'ATLAIDE10', 21)",
            "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS7, NODOKLIS) VALUES (9401, 'Krekls M', 'KM', "
            "'A100', 21)",
            "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS7, NODOKLIS) VALUES (9402, 'Krekls XL', "
            "'KXL', 'A100', 21)",
            "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, GRUPAS_ID, VERTIBA, ATRIBUTS_OPCIJA) VALUES (9501, "
            "9401, 'Izmērs', "
            "'7', 'M', 1)",
            "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, GRUPAS_ID, VERTIBA, ATRIBUTS_OPCIJA) VALUES (9502, "
            "9402, 'Izmērs', "
            "'7', 'XL', 1)",
            "INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, KODS, WWW_IMPORTS) VALUES (9601, 'Banka', "
            "'bank_transfer', 'T')",
        });
}

// An order of a guest at status 1 (P_ stands for the prefix).
QString ocPasutijums(int id, const QString& epasts, const QString& iela, int zona, const QString& piegade,
                     const QString& maksajums, const QString& komentars = {}) {
    return QStringLiteral(
               "INSERT INTO `P_order` (order_id, customer_id, order_status_id, firstname, lastname, email, "
               "telephone, custom_field, shipping_firstname, shipping_lastname, shipping_address_1, "
               "shipping_city, shipping_postcode, shipping_country, shipping_country_id, shipping_zone_id, "
               "shipping_code, payment_code, comment, shipping_parcel_id) VALUES (%1, 0, 1, 'Anna', 'Kalna', "
               "'%2', '', '', 'Anna', 'Kalna', '%3', 'Rīga', 'LV-1010', 'Latvija', 117, %4, '%5', '%6', "
               "'%7', 'LV90001');\n")
        .arg(id)
        .arg(epasts, iela)
        .arg(zona)
        .arg(piegade, maksajums, komentars);
}

QString ocRinda(int pasutijums, int rinda, int prece, const QString& modelis, int daudz,
                const QString& cena) {
    return QStringLiteral(
               "INSERT INTO P_order_product (order_product_id, order_id, product_id, model, quantity, price) "
               "VALUES (%1, %2, %3, '%4', %5, %6);\n")
        .arg(rinda)
        .arg(pasutijums)
        .arg(prece)
        .arg(modelis)
        .arg(daudz)
        .arg(cena);
}

QString ocOpcija(int pasutijums, int rinda, int produktaOpcija, int vertiba, const QString& teksts) {
    return QStringLiteral("INSERT INTO P_order_option (order_id, order_product_id, product_option_id, "
                          "product_option_value_id, value) VALUES (%1, %2, %3, %4, '%5');\n")
        .arg(pasutijums)
        .arg(rinda)
        .arg(produktaOpcija)
        .arg(vertiba)
        .arg(teksts);
}

QString ocTotals(int pasutijums, const QString& kods, const QString& vertiba) {
    return QStringLiteral("INSERT INTO P_order_total (order_id, code, value) VALUES (%1, '%2', %3);\n")
        .arg(pasutijums)
        .arg(kods, vertiba);
}

// Order 1: a guest, lines without option, with option value 31 and with 32, shipping, commission,
// a coupon and a paid total. Order 2: a guest of delivery zone 77, DPD parcel point, cash.
QString divasOcPasutijumi() {
    return QStringLiteral("INSERT INTO P_country (country_id, name, iso_code_2, iso_code_3) VALUES (117, "
                          "'Latvija', 'LV', 'LVA');\n"
                          "INSERT INTO P_order_status (order_status_id, name) VALUES (1, 'Gaida'), (2, "
                          "'Apstrādē'), (5, 'Atkrauts');\n"
                          "INSERT INTO P_product_option_value (product_option_value_id, product_option_id, "
                          "product_id, option_id, "
                          "option_value_id, quantity, subtract, price, price_prefix, points, points_prefix, "
                          "weight, weight_prefix) "
                          "VALUES (71, 61, 9102, 20, 31, 0, 1, 0, '+', 0, '+', 0, '+'), (72, 62, 9103, 20, "
                          "32, 0, 1, 0, '+', 0, '+', "
                          "0, '+');\n"
                          "INSERT INTO P_coupon (coupon_id, code) VALUES (1, 'ATLAIDE10'), (2, 'NEKAS');\n"
                          "INSERT INTO P_coupon_history (coupon_id, order_id, amount) VALUES (1, 1, -2.42), "
                          "(2, 1, -5);\n") +
           ocPasutijums(1, "anna@pirceji.lv", "Skolas 5", 0, "flat.flat", "bank_transfer") +
           ocRinda(1, 11, 9101, "K1", 3, "12.10") + ocRinda(1, 12, 9102, "G1", 1, "24.20") +
           ocRinda(1, 13, 9103, "L1", 2, "5.60") + ocOpcija(1, 12, 61, 71, "Rīgā") +
           ocOpcija(1, 13, 62, 72, "Cēsīs") + ocTotals(1, "shipping", "7.26") +
           ocTotals(1, "commission", "1.21") + ocTotals(1, "total", "71.20") +
           ocPasutijums(2, "janis@pirceji.lv", "Jūras 2", 77, "dpd_parcel.lv", "cod", "Zvanīt &amp; gaidīt") +
           ocRinda(2, 21, 9101, "K1", 1, "1.21") + ocTotals(2, "shipping", "3.00") +
           ocTotals(2, "total", "4.84");
}

class OcPasutijumiTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegistretPrecuAprekinus(l, firma);
        RegistretPrecuSaites();
        pasutijumuDati(c());
    }
    db::Connection& c() { return db.conn(); }
    OcPasutijumuIznakums sanemt(bool grupet = false, bool transportsNoWeb = false, bool izrakstit = false) {
        auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
        OcPasutijumuIestatijumi i;
        i.nodala = 9003;
        i.grupetPec7 = grupet;
        i.transportsNoWeb = transportsNoWeb;
        i.veidotIzrakstu = izrakstit;
        i.nokPvn = 21;
        i.sodien = QDate(2026, 12, 15);
        i.veikals = QStringLiteral("veikals");
        OcPasutijumuSaites saites;
        saites.zina = [this](const QString& t) { zinas << t; };
        saites.pazinojums = [this](const QString& t) { pazinojumi << t; };
        saites.kluda = [this](const QString& t) { kludas << t; };
        Klusa k;
        return SanemtPasutijumusOc(c(), l, *s, i, saites, k);
    }
    // The written orders: each header with its lines, in key order.
    QString pasutijumi() {
        QString r;
        db::Query h(
            c(),
            QStringLiteral("SELECT P.ISN, P.NR_PAVADZ, P.ISNODALA, K.GNOS, P.ISAPMAKSVEIDS, P.KOMENTARS, "
                           "P.APMAKS_SUM, P.WEB_PASUTIJUMS, P.PIEGADPIRCEJS FROM O_PASPAV P JOIN N_KLIENT K "
                           "ON K.ISN = P.ISKLIENT WHERE P.WEB_PASUTIJUMS = 'T' ORDER BY P.ISN"));
        for (h.open(); !h.eof(); h.next()) {
            r += QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8\n")
                     .arg(h.field(1).asString())
                     .arg(h.field(2).asInt())
                     .arg(h.field(3).asString())
                     .arg(h.field(4).asInt())
                     .arg(h.field(5).asString())
                     .arg(h.field(6).asDouble(), 0, 'f', 2)
                     .arg(h.field(7).asString())
                     .arg(h.field(8).asInt());
            db::Query l(
                c(), QStringLiteral("SELECT ISPRECE, CENA, DAUDZUMS, APSTIPRIN_DAUDZ, PIEZIMES FROM O_PASPRC "
                                    "WHERE ISPASPAV = :H ORDER BY ISN"));
            l.setParam(u"H", h.field(0).asInt());
            for (l.open(); !l.eof(); l.next())
                r += QStringLiteral("  %1|%2|%3|%4|%5\n")
                         .arg(l.field(0).asInt())
                         .arg(l.field(1).asDouble(), 0, 'f', 4)
                         .arg(l.field(2).asDouble())
                         .arg(l.field(3).asDouble())
                         .arg(l.field(4).asString());
        }
        return r;
    }
    QString statusi() {
        return serveris().sql(QStringLiteral("SELECT order_id, order_status_id FROM oc_order ORDER BY 1"));
    }
    int skaits(const QString& sql) { return db::scalar<int>(c(), sql); }

    testlib::TestDatabase db;
    Lietotajs l{.LietotajaVards = QStringLiteral("ADMIN"),
                .LietotajaTiesibas = testlib::visasRakstitajuTiesibas()};
    FirmasIestatijumi firma = testlib::EFirma();
    QStringList zinas, pazinojumi, kludas;
};

TEST_F(OcPasutijumiTest, OrdersSplitByDepartmentWithExtraLinesPrepaymentAndStatuses) {
    jaunsVeikals(QStringLiteral("oc_"), 3, divasOcPasutijumi());
    const OcPasutijumuIznakums a = sanemt();
    EXPECT_EQ(a.ierakstiti, 2) << zinas.join('\n').toStdString();
    EXPECT_EQ(a.kludaini, 0);
    EXPECT_TRUE(kludas.isEmpty()) << kludas.join('\n').toStdString();
    EXPECT_TRUE(pazinojumi.isEmpty());
    // lines without options in the window's department first, then a header per option value's
    // department, each with the shipping (price 1 of its goods), the commission (no goods: goods 1 at
    // the default VAT) and the first coupon; the shop's price with VAT as the line total's share
    const QString daudzi = QStringLiteral("  9301|5.0000|1|1|\n"
                                          "  1|1.0000|1|1|Shipping - nav atrasts kods\n"
                                          "  9303|-2.0000|1|1|\n");
    EXPECT_EQ(pasutijumi(), QStringLiteral("1|9003|Anna Kalna|9601||0.00|T|2\n") + daudzi +
                                QStringLiteral("  9101|10.0000|3|3|\n") +
                                QStringLiteral("1|9001|Anna Kalna|9601||0.00|T|2\n") + daudzi +
                                QStringLiteral("  9102|20.0000|1|1|\n") +
                                QStringLiteral("1|9002|Anna Kalna|9601||71.20|T|2\n") + daudzi +
                                QStringLiteral("  9103|5.0000|2|2|\n") +
                                // the zone's department; the parcel point's goods; the shop's comment decoded
                                QStringLiteral("2|9012|Anna Kalna|1|Zvanīt & gaidīt|0.00|T|2\n"
                                               "  9302|3.0000|1|1|\n"
                                               "  9101|1.0000|1|1|\n"));
    // the prepayment of the paid total, linked to the last header of its order, with its log row
    EXPECT_EQ(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_APMAKS A JOIN O_APMPAV L ON L.ISAPMAKS = A.ISN JOIN O_PASPAV P "
                  "ON P.ISN = L.ISPAVADZ WHERE A.APMAKS_SUM = 71.2 AND A.APMAKS_DOK = '1' AND "
                  "A.ISAPMAKSVEIDS = 9601 AND A.SANEM_IZR = 2 AND L.PASUTIJUMS = 'T' AND L.SUMMA = "
                  "71.2 AND P.ISNODALA = 9002 AND P.APMAKS_DOK = '1'")),
              1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_APMAKS")), 1);
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_APMAKS' AND PIEZIMES = "
                              "'Summa=71.20 Isapmaksveids=9601 Avanss=F'")),
        1);
    EXPECT_EQ(statusi(), QStringLiteral("1\t2\n2\t2\n"));

    // a rerun adds nothing; once order 2 is shipped the completed pass gives it the shop's status
    const QString pirms = pasutijumi();
    const OcPasutijumuIznakums b = sanemt();
    EXPECT_EQ(b.ierakstiti + b.atrasti + b.pabeigti, 0);
    EXPECT_EQ(pasutijumi(), pirms);
    izpildit(c(), {"UPDATE O_PASPAV SET ATKR_FLAG = 2 WHERE NR_PAVADZ = '2'",
                   "UPDATE O_PASPAV SET ATKR_FLAG = 1 WHERE NR_PAVADZ = '1'"});
    EXPECT_EQ(sanemt().pabeigti, 1);
    EXPECT_EQ(statusi(), QStringLiteral("1\t2\n2\t5\n"));

    // a name the shop has not got, or none: told, the orders still come, the completed pass skipped
    izpildit(c(), {"UPDATE N_ISI2 SET WWW_COMPLETED = 'Nav tāda'"});
    serveris().sql(ocPasutijums(3, "anna@pirceji.lv", "Skolas 5", 0, "", "").replace("P_", "oc_"));
    EXPECT_EQ(sanemt().ierakstiti, 1);
    izpildit(c(), {"UPDATE N_ISI2 SET WWW_COMPLETED = NULL"});
    sanemt();
    EXPECT_EQ(pazinojumi,
              (QStringList{"Nav atrasts Opencart 2/3 datu bāzē tabulā order_status 'Nav tāda'",
                           "Nav ievadīts 'Pasūtījums atkrauts' teksts sistēmas iestādīšana->Parametri 2"}));
}

// The sales waybill made from an order is written in the order's save: a stock row another
// workstation holds at the first attempt undoes both, and once freed both are written whole, each
// line once, with the stock as its rebuild.
TEST_F(OcPasutijumiTest, AHeldStockRowWritesTheOrderAndItsWaybillAgainWhole) {
    jaunsVeikals(QStringLiteral("oc_"), 3,
                 QStringLiteral("INSERT INTO P_order_status (order_status_id, name) VALUES (1, 'Gaida'), "
                                "(2, 'Apstrādē');\n") +
                     ocPasutijums(1, "anna@pirceji.lv", "Skolas 5", 0, "", "") +
                     ocRinda(1, 11, 9101, "K1", 3, "12.10") + ocRinda(1, 12, 9102, "G1", 1, "24.20"));
    const int sanemts = int(db::insertReturning(
        c(),
        "INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM) VALUES (1, 9003, '01.12.2026') RETURNING ISN"));
    for (int prece : {9101, 9102})
        izpildit(c(), {QStringLiteral(
                           "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 5, 1)")
                           .arg(sanemts)
                           .arg(prece)});
    c().shared().commit();
    const auto parrekinat = [this] {
        db::Transaction tr(c());
        PrarekinatTekAtlikumus(c(), tr);
    };
    parrekinat();
    auto otra = db.connect();
    db::Query aiznemt(*otra,
                      QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS WHERE ISPRECE = 9102"));
    aiznemt.exec();
    int pauzes = 0;
    const std::function<void(int)> bija = rakstitaji::Pauze();
    rakstitaji::Pauze() = [&](int) {
        if (pauzes++ == 0) otra->shared().rollback();
    };
    const OcPasutijumuIznakums a = sanemt(false, false, true);
    rakstitaji::Pauze() = bija;
    if (pauzes == 0) otra->shared().rollback(); // never waited for: freed for the rebuild below
    EXPECT_EQ(pauzes, 1);
    EXPECT_EQ(a.ierakstiti, 1);
    EXPECT_TRUE(zinas.filter(QStringLiteral("atlikumu")).isEmpty()) << zinas.join('\n').toStdString();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T'")), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), 1);
    EXPECT_EQ(db::scalar<QString>(
                  c(), QStringLiteral("SELECT LIST(ISPRECE || 'x' || CAST(DAUDZUMS AS INTEGER), ' ') "
                                      "FROM (SELECT ISPRECE, DAUDZUMS FROM O_PRCOUT ORDER BY ISN)")),
              QStringLiteral("9101x3 9102x1"));
    const QString atlikumi =
        QStringLiteral("SELECT LIST(ISPRECE || '=' || CAST(ATLIKUMS AS INTEGER), ' ') FROM (SELECT "
                       "ISPRECE, ATLIKUMS FROM O_TEKATLIK WHERE ATLIKUMS <> 0 ORDER BY ISPRECE)");
    EXPECT_EQ(db::scalar<QString>(c(), atlikumi), QStringLiteral("9101=2 9102=4"));
    c().shared().commit();
    parrekinat();
    EXPECT_EQ(db::scalar<QString>(c(), atlikumi), QStringLiteral("9101=2 9102=4"));
}

TEST_F(OcPasutijumiTest, GroupedGoodsByArticleAndOptionText) {
    jaunsVeikals(QStringLiteral("oc_"), 2,
                 ocPasutijums(1, "g@pirceji.lv", "Iela 1", 0, "", "") + ocRinda(1, 11, 1, "A100", 1, "1.21") +
                     ocRinda(1, 12, 2, "A100", 1, "1.21") + ocRinda(1, 13, 3, "B200", 1, "1.21") +
                     ocRinda(1, 14, 4, "A100", 1, "1.21") + ocOpcija(1, 11, 0, 0, "XL") +
                     ocOpcija(1, 12, 0, 0, "S"));
    EXPECT_EQ(sanemt(true).ierakstiti, 1) << zinas.join('\n').toStdString();
    // XL is a variant of A100; S is not (the first A100 with the size as note); B200 is unknown (goods 1,
    // whose VAT rate is none)
    EXPECT_EQ(pasutijumi(), QStringLiteral("1|9003|Anna Kalna|1||0.00|T|2\n"
                                           "  9402|1.0000|1|1|\n"
                                           "  9401|1.0000|1|1|S\n"
                                           "  1|1.2100|1|1|Nav atrasts B200\n"
                                           "  9401|1.0000|1|1|\n"));
}

TEST_F(OcPasutijumiTest, AFailingOrderWritesNothingAndAnUntoldOrderIsOnlyToldAgain) {
    jaunsVeikals(
        QStringLiteral("oc_"), 3,
        ocPasutijums(1, "a@pirceji.lv", "A 1", 0, "", "") + ocRinda(1, 11, 9101, "K1", 1, "1.21") +
            ocPasutijums(2, "b@pirceji.lv", "B 1", 0, "flat.flat", "") +
            ocRinda(2, 21, 9101, "K1", 1, "1.21") + ocRinda(2, 22, 9102, "G1", 1, "1.21") +
            ocTotals(2, "shipping", "7.26") + ocPasutijums(3, "c@pirceji.lv", "C 1", 0, "", "") +
            ocRinda(3, 31, 9101, "K1", 1, "1.21") +
            // coupons that give no line: a code of no goods, an amount of 0
            QStringLiteral("INSERT INTO P_coupon (coupon_id, code) VALUES (1, 'NEKAS'), (2, 'ATLAIDE10');\n"
                           "INSERT INTO P_coupon_history (coupon_id, order_id, amount) VALUES (1, 1, -5), "
                           "(2, 3, 0);\n"));
    // the database refuses one line of order 2; the shop refuses to hear of order 3
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_ATTEIKTS 'rinda atteikta'"));
    c().shared().commitRetaining();
    c().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_ATTEIKT FOR O_PASPRC BEFORE INSERT AS BEGIN IF (NEW.ISPRECE = "
                       "9102) THEN EXCEPTION ZV_ATTEIKTS; END"));
    c().shared().commitRetaining();
    serveris().sql(
        QStringLiteral("DELIMITER //\nCREATE TRIGGER klusums BEFORE UPDATE ON oc_order FOR EACH ROW BEGIN IF "
                       "NEW.order_id = 3 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'nedzird'; END IF; "
                       "END//\nDELIMITER ;\n"));
    const OcPasutijumuIznakums a = sanemt();
    EXPECT_EQ(a.ierakstiti, 2);
    EXPECT_EQ(a.kludaini, 2);
    ASSERT_EQ(kludas.size(), 2);
    EXPECT_TRUE(kludas[0].startsWith(QStringLiteral("Saņemt datus neizdevās !!!")))
        << kludas[0].toStdString();
    EXPECT_TRUE(kludas[0].contains(QStringLiteral("rinda atteikta"))) << kludas[0].toStdString();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = '2'")), 0);
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC R JOIN O_PASPAV P ON P.ISN = R.ISPASPAV WHERE "
                              "P.NR_PAVADZ = '2'")),
        0);
    EXPECT_EQ(statusi(), QStringLiteral("1\t2\n2\t1\n3\t1\n"));

    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC R JOIN O_PASPAV P ON P.ISN = R.ISPASPAV WHERE "
                              "P.NR_PAVADZ IN ('1', '3')")),
        2);
    // the next run, with the refusals gone: order 2 written (its shipping at the shop's price), order 3
    // only told
    serveris().sql(QStringLiteral("DROP TRIGGER klusums"));
    c().executeImmediate(QStringLiteral("DROP TRIGGER ZV_ATTEIKT"));
    c().shared().commitRetaining();
    kludas.clear();
    const OcPasutijumuIznakums b = sanemt(false, true);
    EXPECT_EQ(b.ierakstiti, 1);
    EXPECT_EQ(b.atrasti, 1);
    EXPECT_TRUE(kludas.isEmpty()) << kludas.join('\n').toStdString();
    EXPECT_EQ(statusi(), QStringLiteral("1\t2\n2\t2\n3\t2\n"));
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC R JOIN O_PASPAV P ON P.ISN = R.ISPASPAV WHERE "
                              "P.NR_PAVADZ = '2' AND R.ISPRECE = 9301 AND R.CENA = 6")),
        1);
    for (const char* nr : {"1", "2", "3"})
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = '%1'")
                             .arg(QLatin1String(nr))),
                  1)
            << nr;
}

// Run only in the child process: the import of the waiting orders into the database the variable names.
class PasutijumuBerns : public ::testing::Test {
public:
    void TestBody() override {
        RegistretPrecuAprekinus(l, firma);
        RegistretPrecuSaites();
        db::ConnectParams p;
        p.database = qEnvironmentVariable(kBernaDb);
        p.charset = QStringLiteral("UTF8");
        auto c = db::Connection::attach(p);
        // (the parent's server: the child starts none of its own)
        OcIestatijumi oi;
        oi.adrese = QStringLiteral("127.0.0.1:") + qEnvironmentVariable("ZV_OC_BERNS_PORTS");
        oi.datubaze = QStringLiteral("oc");
        oi.lietotajs = QStringLiteral("veikals");
        oi.parole = kParole;
        oi.prefikss = QStringLiteral("oc_");
        oi.caFails = qEnvironmentVariable("ZV_OC_BERNS_CA");
        auto s = OcSavienojums::Pieslegties(oi);
        OcPasutijumuIestatijumi i;
        i.nodala = 9003;
        i.sodien = QDate(2026, 12, 15);
        i.veikals = QStringLiteral("veikals");
        Klusa k;
        SanemtPasutijumusOc(*c, l, *s, i, {}, k);
    }
    Lietotajs l{.LietotajaVards = QStringLiteral("ADMIN"),
                .LietotajaTiesibas = testlib::visasRakstitajuTiesibas()};
    FirmasIestatijumi firma = testlib::EFirma();
};

const bool bernsRegistrets = [] {
    if (qEnvironmentVariableIsEmpty(kBernaDb)) return false;
    ::testing::RegisterTest("PasutijumuBerns", "Sanemt", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new PasutijumuBerns; });
    return true;
}();

TEST_F(OcPasutijumiTest, AWorkstationKilledAfterTheSecondOfFiveOrdersThenARerun) {
    QString dati;
    for (int n = 1; n <= 5; ++n)
        dati += ocPasutijums(n, QStringLiteral("p%1@pirceji.lv").arg(n), QStringLiteral("Iela %1").arg(n), 0,
                             "", "") +
                ocRinda(n, 10 * n, 9101, "K1", n, "1.21") + ocRinda(n, 10 * n + 1, 9102, "G1", 1, "2.42");
    jaunsVeikals(QStringLiteral("oc_"), 3, dati);
    // the third order's header spins in the database until the child is killed there
    testlib::apturetRakstot(c(), QStringLiteral("O_PASPAV"), "INSERT", 3);
    auto cits = db.connect();
    testlib::NogalinamsBerns berns(QStringLiteral("PasutijumuBerns.*"),
                                   {{QString::fromLatin1(kBernaDb), db.path()},
                                    {QStringLiteral("ZV_OC_BERNS_PORTS"), QString::number(serveris().port())},
                                    {QStringLiteral("ZV_OC_BERNS_CA"), serveris().ca()}});
    ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(*cits) >= 3; })) << berns.izvade();
    cits.reset();
    EXPECT_EQ(statusi(), QStringLiteral("1\t2\n2\t2\n3\t1\n4\t1\n5\t1\n"));

    const OcPasutijumuIznakums a = sanemt();
    EXPECT_EQ(a.ierakstiti, 3) << zinas.join('\n').toStdString();
    EXPECT_EQ(statusi(), QStringLiteral("1\t2\n2\t2\n3\t2\n4\t2\n5\t2\n"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T'")), 5);
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(DISTINCT NR_PAVADZ) FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T'")),
        5);
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC R JOIN O_PASPAV P ON P.ISN = R.ISPASPAV WHERE "
                              "P.WEB_PASUTIJUMS = 'T'")),
        10);
}

} // namespace

// A product row of the shop's database: keys whole, quantity and price within their bounds as numbers or
// texts with a point; an absurd one refuses the order, naming it.
TEST(OcPasutijumaRindas, NumbersOfTheShopsRowWithinTheirBounds) {
    const OcPasutijumaRinda r =
        OcLasitRindu({db::Value(9101), db::Value(11), db::Value(QStringLiteral("2.5")), db::Value(1.21),
                      db::Value(), db::Value(QStringLiteral("K1"))},
                     7);
    EXPECT_EQ(r.prece, 9101);
    EXPECT_EQ(r.opcija, 0);
    EXPECT_EQ(r.daudzums, 2.5);
    EXPECT_EQ(r.cena, 1.21);
    const std::vector<std::vector<db::Value>> naidigas = {
        {db::Value(1), db::Value(1), db::Value(1e308), db::Value(1.0), db::Value(0), db::Value()},
        {db::Value(1), db::Value(1), db::Value(1.0), db::Value(QStringLiteral("nan")), db::Value(0),
         db::Value()},
        {db::Value(1), db::Value(1), db::Value(QStringLiteral("12,5")), db::Value(1.0), db::Value(0),
         db::Value()},
        {db::Value(1e22), db::Value(1), db::Value(1.0), db::Value(1.0), db::Value(0), db::Value()},
        {db::Value(1.5), db::Value(1), db::Value(1.0), db::Value(1.0), db::Value(0), db::Value()},
    };
    for (const auto& v : naidigas) {
        try {
            OcLasitRindu(v, 7);
            ADD_FAILURE() << "taken";
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("OpenCart order_product, pasūtījums 7")))
                << e.message().toStdString();
        }
    }
}
