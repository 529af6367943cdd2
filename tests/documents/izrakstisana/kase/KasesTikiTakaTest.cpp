/*
 * Tests how a waybill's receipt is sent to the Tiki-Taka PAY service and paid, and how goods sold
 * there are booked back into a waybill. The first test checks the text builders alone; the others
 * use a fixture that starts a test service and stores its address, login and tax category where
 * the program looks for them. The macro and the import send requests to that service, which
 * records them and can have single answers replaced. Messages and the sums asked for come back
 * through callbacks into lists that the tests compare.
 */
#include "documents/izrakstisana/kase/KasesTikiTaka.h"
#include "common/data/MainFormDati.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Vaicajumi.h"
#include "documents/izrakstisana/kase/KasesImports.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "platform/core/NumberFormat.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/documents/izrakstisana/kase/KasesTestVide.h"
#include "tests/peers/TikiTakaPay.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(TikiTakaTeksti, OrderBodyTokenAndUnitIds) {
    TikiTakaDati d;
    d.isn = 42;
    d.numurs = QStringLiteral("K7");
    d.serija = QStringLiteral(" ABCDEFGHIJKL");
    d.klients = QStringLiteral("SIA \"Alfa\"\\");
    d.regNr = QStringLiteral("40001234567");
    d.pvnKods = QStringLiteral("LV40001234567");
    d.adrese = QStringLiteral("Rīga");
    const QString gars = QStringLiteral("Četrdesmit pieci burti garš preces nosaukums!");
    ASSERT_EQ(gars.size(), 45);
    // An empty second name leaves "Maize" as the title; where there is one, it replaces the first,
    // here "X". Its 45 characters are cut to 40 in print_title, which therefore ends at "nosau".
    d.rindas = {{"Maize", "", "gab", 7, 2, 1.5, 3, "2"}, {"X", gars, "kg", 8, 0.25, 4.0005, 1, "5"}};
    // Prices have three decimals, so 1.5 becomes 1.500 and 4.0005 becomes 4.001, while quantities
    // stay 2 and 0.25. Of the series " ABCDEFGHIJKL" the comment keeps ABCDEFGHI, without the
    // leading blank.
    const QByteArray bez =
        "{ \"id\": 0,\"short_number\": \"42\",\"long_number\": \"42-K7\",\"comment\": \"Pz.Nr.ABCDEFGHI K7\","
        "\"buyer_title\": \"SIA \\\"Alfa\\\"\\\\\",\"products\": [ "
        "{ \"title\": \"Maize\",\"print_title\": \"Maize\",\"short_code\": \"7\",\"quantity\": 2,\"price\": "
        "1.500,"
        "\"unit_short_title\": \"gab\",\"unit_id\": 3,\"product_tax_category_id\": 2},"
        "{ \"title\": \"Četrdesmit pieci burti garš preces nosaukums!\",\"print_title\": \"Četrdesmit pieci "
        "burti garš preces nosau\",\"short_code\": \"8\",\"quantity\": 0.25,\"price\": "
        "4.001,\"unit_short_title\": "
        "\"kg\",\"unit_id\": 1,\"product_tax_category_id\": 5}] } ";
    EXPECT_EQ(QString::fromUtf8(TikiTakaPasutijums(d)), QString::fromUtf8(bez));
    // The flag adds the buyer's two numbers and the address between buyer_title and products. With
    // it off, as above, they are left out although d holds them.
    d.pircejs = true;
    const QByteArray ar = TikiTakaPasutijums(d);
    EXPECT_TRUE(
        ar.contains("\\\\\",\"buyer_number\": \"40001234567\",\"buyer_vat_number\": \"LV40001234567\","
                    "\"buyer_address\": \"R\xc4\xabga\",\"products\""));
    EXPECT_FALSE(QJsonDocument::fromJson(ar).isNull()); // valid JSON, quotes escaped

    EXPECT_EQ(TikiTakaTokens(R"({"access_token":"abc","token_type":"bearer"})"), "abc");
    EXPECT_EQ(TikiTakaTokens(R"({"access_token": "abc"})"), "abc"); // a blank before the value is JSON too
    EXPECT_EQ(TikiTakaTokens("access_token"), QString());
    EXPECT_EQ(TikiTakaTokens(R"({"token": "abc"})"), QString());

    // The unit table is shared by the whole process and handed out by reference, so it is written
    // directly here and emptied again at the end for later tests. A lookup needs the same letter
    // case and kind "F", otherwise the id falls back to 1: "KG" gives 5, "kg" gives 1.
    TikiTakaMervienibas()[0] = {QStringLiteral("KG"), QStringLiteral("F"), 5};
    TikiTakaMervienibas()[1] = {QStringLiteral("gab"), QString(), 6};
    EXPECT_EQ(TikiTakaMervienibasID(QStringLiteral("KG")), 5);
    EXPECT_EQ(TikiTakaMervienibasID(QStringLiteral("kg")), 1);
    EXPECT_EQ(TikiTakaMervienibasID(QStringLiteral("gab")), 1); // not of kind F
    TikiTakaMervienibas().assign(50, {});
}

// Waybill `jauna` T1 (client 401 with a registration number, GAB 1 x 10 at 21 %) in department 101
// of kind 28 with register code 01; the stand-in service knows the user and the units "kg" and "gab ".
class KasesTikiTaka : public IzrakstOperacijuVide {
protected:
    const QString parole = QStringLiteral("p&ss=1 \"x\"");
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        vide.lietotajs = d;
        core::setDecimalSeparator(QLatin1Char('.'));
        serviss = std::make_unique<testlib::TikiTakaPay>(QStringLiteral("veikals"), parole);
        // The blank in "gab " counts: the order body expected below carries the unit name with
        // that blank and id 7, not the fallback id 1.
        serviss->vienibas(QJsonArray{QJsonObject{{"id", 4}, {"short_title", "kg"}},
                                     QJsonObject{{"id", 7}, {"short_title", "gab "}}});
        // kept under the installation's key as the settings window keeps it: the service gets it itself
        izpildit("UPDATE N_ISI2 SET TIKITAKAUSERNAME = 'veikals', TIKITAKAPASSWORD = :P, POSNOD_21 = 3",
                 {{"P", AizsargatSlepenu(c(), parole)}});
        izpildit("UPDATE N_DEPART SET KODS = '01', KASESAPAR = 28 WHERE ISN = 101");
        izpildit(
            "UPDATE N_KLIENT SET REGNR = '40001234567', PVNKODS = 'LV1', ADRESE = 'Rīga' WHERE ISN = 401");
        // Rate 21 leads to the setting POSNOD_21, filled with 3 above, and so to
        // product_tax_category_id 3 in the order body.
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21 WHERE ISN IN (:A, :B)", {{"A", gab}, {"B", kg}});
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES (2, 'Karte', 0)");
        jauna = pavadzime("T1");
        // The last day of the period the import asks for. The request's range_end is the midnight
        // after it, 2024-06-01T00:00:00, so the day counts in full.
        izpildit("UPDATE O_PAVOUT SET DAT_ATKR = '2024-05-31' WHERE ISN = " + QString::number(jauna));
        // One piece at 10 without tax makes 12.10 with 21 %, the sum the payment callback is
        // expected to receive.
        rinda(jauna, gab, 1, 10);
        PavadzimesSummuProc(c(), jauna);
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
        reg::RegKey k;
        k.openKey(QLatin1String(kKasesAtslega), true);
        // The address is stored with a trailing slash, yet the recorded paths are expected to
        // start with a single one, as /data/units.
        k.writeString(QLatin1String(kKasesTikiTakaAdrese), serviss->adrese() + QStringLiteral("/"));
        vide.zina = [this](const QString& t) { zinas << t; };
        vide.jautat = [](const QString&) { return true; };
        vide.sanemtNaudu = [this](double s, int, int) {
            dialogi << s;
            return sloti;
        };
    }
    QStringList maksajumi() { return kasestest::Maksajumi(c(), jauna); }
    std::unique_ptr<testlib::TikiTakaPay> serviss;
    int jauna = 0;
    CekaVide vide{.sesija = &d};
    // Each slot starts with a sum and a payment kind. The second offers 5 where 2.10 is left to
    // pay, and the third offers 0, so one run shows both a slot cut to the rest and a slot
    // skipped.
    std::optional<std::array<CekaSlots, 3>> sloti =
        std::array<CekaSlots, 3>{{{10, 1, 1}, {5, 2, 0}, {0, 1, 1}}};
    QStringList zinas;
    QList<double> dialogi;
};

TEST_F(KasesTikiTaka, ReceiptSentPaidBySlotsAndNeverTwice) {
    ASSERT_TRUE(TikiTakaMacro(c(), jauna, vide));
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
    const QList<QJsonObject> p = serviss->pieprasijumi();
    // Token, units, order: the units come before the order because its body needs their ids.
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0]["method"].toString() + ' ' + p[0]["path"].toString(), "POST /clients/token");
    // form-encoded: the password's "&", "=" and quotes cannot break the fields
    EXPECT_EQ(p[0]["body"].toString(), "username=veikals&password=p%26ss%3D1%20%22x%22");
    const QJsonArray g = p[0]["headers"].toArray();
    QStringList galvenes;
    for (const QJsonValue& x : g)
        galvenes << x.toArray().at(0).toString() + ": " + x.toArray().at(1).toString();
    EXPECT_TRUE(galvenes.contains("accept: application/json"));
    EXPECT_TRUE(galvenes.contains("Content-Type: application/x-www-form-urlencoded"));
    EXPECT_EQ(p[1]["path"].toString(), "/data/units");
    EXPECT_EQ(p[2]["path"].toString(), "/data/online_orders/insert");
    // short_number is the waybill's key, long_number adds the number T1, and short_code is the key
    // of the goods. The price is 10 x 1.21.
    EXPECT_EQ(p[2]["body"].toString(),
              QStringLiteral(
                  "{ \"id\": 0,\"short_number\": \"%1\",\"long_number\": \"%1-T1\",\"comment\": \"Pz.Nr. "
                  "T1\",\"buyer_title\": \"Alfa\",\"buyer_number\": \"40001234567\",\"buyer_vat_number\": "
                  "\"LV1\",\"buyer_address\": \"Rīga\",\"products\": [ { \"title\": \"P\",\"print_title\": "
                  "\"P\",\"short_code\": \"%2\",\"quantity\": 1,\"price\": 12.100,\"unit_short_title\": "
                  "\"gab \",\"unit_id\": 7,\"product_tax_category_id\": 3}] } ")
                  .arg(jauna)
                  .arg(gab));
    EXPECT_EQ(dialogi, QList<double>{12.1});
    // The slot of 10 is taken whole, the slot of 5 for the remaining 2.10, and the zero slot
    // leaves no row: 10 + 2.1 = 12.1.
    EXPECT_EQ(maksajumi(), (QStringList{"1:10", "2:2.1"}));

    // the same waybill again: the service refuses it, the message alone, nothing paid
    EXPECT_FALSE(TikiTakaMacro(c(), jauna, vide));
    EXPECT_EQ(zinas, QStringList{
                         "Šis čeks jau ir vienreiz nosūtīts uz Tiki-Taka PAY. Otrreiz nosūtīt nedrīkst !!!"});
    EXPECT_EQ(maksajumi().size(), 2);
    EXPECT_FALSE(serviss->viss().isEmpty());
}

TEST_F(KasesTikiTaka, EveryFailureHasItsMessageAndSendsOrPaysNothing) {
    struct Gadijums {
        const char* aizst; // "METHOD /path", or nullptr
        int statuss;
        const char* saturs;
        QString zina;
    };
    // The status alone does not decide: 201 with an empty object is a failed order, and 200
    // without a usable token is a failed login. Each message quotes the body of the answer.
    const Gadijums g[] = {
        {"POST /data/online_orders/insert", 201, "{}", "Kļūda pie online_orders/insert.\n Paziņojums :\n {}"},
        {"POST /data/online_orders/insert", 500, "kļūme",
         "Kļūda pie online_orders/insert.\n Paziņojums :\n kļūme"},
        {"POST /clients/token", 200, "nav json",
         "Kļūda iegūstot piekļuves koda datos 200 Paziņojums nav json"},
        {"POST /clients/token", 200, R"({"token_type": "bearer"})",
         "Kļūda iegūstot piekļuves koda datos 200 Paziņojums {\"token_type\": \"bearer\"}"},
        {"GET /data/units", 403, "aizliegts",
         "Kļūda iegūstot mērvienību saraksta datus 403 Paziņojums aizliegts"},
    };
    // The service is put back to its own answers before the next one is replaced. Payments are not
    // checked in each turn; the maksajumi() check near the end covers all runs at once.
    for (const Gadijums& x : g) {
        zinas.clear();
        serviss->atjaunot();
        serviss->aizstat(QString::fromLatin1(x.aizst), x.statuss, QString::fromUtf8(x.saturs));
        EXPECT_FALSE(TikiTakaMacro(c(), jauna, vide)) << x.aizst;
        EXPECT_EQ(zinas, QStringList{x.zina});
    }
    serviss->atjaunot();
    // a wrong password: the service's 401, and the password itself in no message
    izpildit("UPDATE N_ISI2 SET TIKITAKAPASSWORD = 'slikta-parole'");
    zinas.clear();
    EXPECT_FALSE(TikiTakaMacro(c(), jauna, vide));
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].startsWith("Kļūda iegūstot piekļuves koda datos 401 Paziņojums "));
    izpildit("UPDATE N_ISI2 SET TIKITAKAPASSWORD = :P", {{"P", parole}});

    // a time-out: the transport's text after the caller's message
    serviss->aizstat("POST /clients/token", -1, "3");
    // Starts from the ordinary link and replaces its post function alone. The client made inside
    // allows one second in total, so the token request, a POST, ends in the transport's error and
    // not in an answer with a status.
    TikiTakaSaite ligzda = TikiTakaHttp();
    ligzda.post = [](const QString& u, const QByteArray& b, const QString& t,
                     const net::HttpClient::Pairs& h) {
        net::HttpClient k;
        k.totalTimeoutSeconds = 1;
        return k.post(u, b, t, h);
    };
    zinas.clear();
    EXPECT_FALSE(TikiTakaMacro(c(), jauna, vide, ligzda));
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].startsWith("Kļūda iegūstot piekļuves kodu. Paziņojums :\n"))
        << zinas[0].toStdString();
    serviss->atjaunot();

    // checks before any request: a rate without a category (also an empty setting), no register code,
    // no credentials, a zero total
    const int pirms = int(serviss->pieprasijumi().size());
    // The three changes pile up: the category stays empty when the register code is removed, and
    // both when the password is. A different message each time therefore shows the order of the
    // checks: password, register code, category.
    izpildit("UPDATE N_ISI2 SET POSNOD_21 = NULL");
    zinas.clear();
    EXPECT_FALSE(TikiTakaMacro(c(), jauna, vide));
    EXPECT_TRUE(zinas.value(0).startsWith("Kādai no pavadzīmes precēm nav piešķirts PVN TikiTaka kods"));
    izpildit("UPDATE N_DEPART SET KODS = '' WHERE ISN = 101");
    EXPECT_FALSE(TikiTakaMacro(c(), jauna, vide));
    EXPECT_TRUE(zinas.value(1).startsWith("Nav ievadīts nodaļas kases aparāta kods"));
    izpildit("UPDATE N_ISI2 SET TIKITAKAPASSWORD = ''");
    EXPECT_FALSE(TikiTakaMacro(c(), jauna, vide));
    EXPECT_TRUE(zinas.value(2).startsWith("Nav iestatīts Tiki-Taka PAY parole !!!"));
    // The 2 requests are the token and the units. The category check comes after them, while the
    // runs without a register code or a password end before the first request.
    EXPECT_EQ(int(serviss->pieprasijumi().size()), pirms + 2); // only the category run logged in
    EXPECT_TRUE(maksajumi().isEmpty());
    for (const QString& z : zinas)
        EXPECT_FALSE(z.contains(parole));
}

TEST_F(KasesTikiTaka, ImportOfThePeriodGoodsByKeyEanAndExtraCodes) {
    testlib::PrecuAizstajejs preces;
    izpildit("UPDATE N_KLPREC SET ARTIKULS = '4750000000012' WHERE ISN = " + QString::number(kg));
    izpildit("UPDATE N_KLPREC SET ARTIKULI_N = '|X1|Y2|' WHERE ISN = " + QString::number(gab1));
    commit();
    testlib::TempDir izvade;
    // One record for each way to the goods: key, EAN, extra code. Then one with quantity 0 and two
    // unknown codes, the last with its numbers given as texts. The declared count is 7 for six
    // records.
    serviss->pardotas(
        QJsonArray{
            QJsonObject{{"code", QString::number(gab)}, {"quantity", 2}, {"total", 24.2}, {"title", "Gab"}},
            QJsonObject{{"code", "4750000000012"}, {"quantity", 1}, {"total", 12.1}, {"title", "Kg"}},
            QJsonObject{{"code", "X1"}, {"quantity", 1}, {"total", 0}, {"title", "G1"}},
            QJsonObject{{"code", "X"}, {"quantity", 0}, {"total", 0}, {"title", "nulle"}},
            QJsonObject{{"code", "NAV"}, {"quantity", 1.5}, {"total", 3}, {"title", "Nezināms"}},
            QJsonObject{{"code", "STR"}, {"quantity", "2.5"}, {"total", "0"}, {"title", "teksts"}}},
        7);
    KasesVide v;
    v.lietotajs = d;
    QStringList z;
    v.zina = [&](const QString& t) { z << t; };
    v.sodien = QDate(2025, 1, 5);
    TikiTakaImport(c(), jauna, izvade.path(), v);
    const QList<QJsonObject> p = serviss->pieprasijumi();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[1]["path"].toString(),
              "/clients/analytic/my/company_sold_products?limit=1000&range_start=2024-05-"
              "02T00:00:00&range_end=2024-06-01T00:00:00");
    ASSERT_EQ(z.size(), 1);
    // The differing count is reported but does not stop the import; the lines checked next are
    // booked all the same.
    EXPECT_EQ(
        z[0],
        "Nesakrīt datu ierakstu skaitu ar uzrādīto !!!\nLŪdzu kontaktēties ar TikiTaka izstrādātājiem!\n"
        "Uzrādītais 7 datu ierakstu skaits 6");
    // The first GABx1 is the line from SetUp; the other three follow in the order of the records.
    // X1 is booked in spite of its total 0, while the record with quantity 0 is neither booked nor
    // listed.
    EXPECT_EQ(rindas(jauna), (QStringList{"GABx1", "GABx2", "4750000000012x1", "GAB1x1"}));
    QFile saraksts(QDir(izvade.path()).filePath("NEIEGAJA_05.01.2025.TXT"));
    ASSERT_TRUE(saraksts.open(QIODevice::ReadOnly));
    // The list uses a single-byte code page, where "ā" is the byte e2, and CR LF line ends. Its
    // date comes from v.sodien, not from the waybill.
    EXPECT_EQ(saraksts.readAll(), QByteArray("Nav atrasts Isn/kods=NAV Nezin\xe2ms Daudzums=1.5 summa=3\r\n"
                                             "Nav atrasts Isn/kods=STR teksts Daudzums=2.5 summa=0\r\n"));
    vienotiba();
}

// An answer that is no JSON, or a record without a number, with an absurd one or one written with a
// decimal comma: the whole answer is refused with a message naming the record, nothing is booked.
TEST_F(KasesTikiTaka, AnswerNotJsonOrARecordWithoutItsNumberIsRefusedWhole) {
    testlib::TempDir izvade;
    KasesVide v;
    v.lietotajs = d;
    QStringList z;
    v.zina = [&](const QString& t) { z << t; };
    const QStringList bija = rindas(jauna);
    // Goes first in each answer of the loop. If records were booked as they are read, its line
    // would already be in the waybill when the second one is refused, and the comparison with bija
    // would fail.
    const QJsonObject laba{
        {"code", QString::number(gab)}, {"quantity", 2}, {"total", 24.2}, {"title", "Gab"}};
    struct Gadijums {
        const char* kas;
        QJsonObject ieraksts;
        const char* zina;
    };
    // A quantity that is an array counts as missing, and 1e308 is a number but out of range. The
    // text "12,5" is refused, although "2.5" with a point is accepted in the test above.
    const Gadijums gadijumi[] = {
        {"bez skaita", QJsonObject{{"code", "BEZ"}, {"title", "x"}}, "2. rindā: ierakstā nav quantity"},
        {"1e308", QJsonObject{{"code", "A"}, {"quantity", 1e308}, {"total", 1}},
         "2. rindā: daudzums 1e+308 ir ārpus"},
        {"NaN", QJsonObject{{"code", "A"}, {"quantity", 1}, {"total", "NaN"}},
         "2. rindā: summa \"NaN\" nav skaitlis"},
        {"12,5", QJsonObject{{"code", "A"}, {"quantity", "12,5"}, {"total", 1}},
         "2. rindā: daudzums \"12,5\" nav"},
        {"ne objekts", QJsonObject{{"code", "A"}, {"quantity", QJsonArray{1}}, {"total", 1}},
         "2. rindā: ierakstā nav quantity"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        z.clear();
        serviss->pardotas(QJsonArray{laba, g.ieraksts});
        TikiTakaImport(c(), jauna, izvade.path(), v);
        ASSERT_EQ(z.size(), 1);
        EXPECT_TRUE(z[0].startsWith(QStringLiteral("Failā Tiki-Taka PAY company_sold_products ") +
                                    QString::fromUtf8(g.zina)))
            << z[0].toStdString();
        EXPECT_EQ(rindas(jauna), bija);
    }
    z.clear();
    serviss->aizstat("GET /clients/analytic/my/company_sold_products", 200, "<html>kļūda</html>");
    TikiTakaImport(c(), jauna, izvade.path(), v);
    ASSERT_EQ(z.size(), 1);
    EXPECT_TRUE(z[0].startsWith("Tiki-Taka PAY atbilde uz pārdoto preču pieprasījumu nav JSON objekts"))
        << z[0].toStdString();
    EXPECT_TRUE(z[0].contains("<html>")) << z[0].toStdString();
    EXPECT_EQ(rindas(jauna), bija);
}

} // namespace
