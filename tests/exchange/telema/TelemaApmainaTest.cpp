// The operator's REST exchange against its stand-in on 127.0.0.1 (HTTPS, bearer token, the documents
// waiting until their feedback): supplier invoices and buyers' orders in, each written whole and
// confirmed once; orders and invoices out as E-Documents, decoded from their envelopes and compared
// with golden files, marked only on acceptance.
#include "exchange/telema/TelemaApmaina.h"
#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "exchange/telema/TelemaDokuments.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/peers/PostServeris.h"
#include "tests/peers/TelemaServeris.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// A supplier's invoice as partners write it: a new supplier with a bank, the receiving department by
// the GLN, an empty invoice date, a skipped line of quantity 0 and a line of 100 for 8.
QString rekins(const QString& numurs, const QString& bic = QStringLiteral("NEWBLV22"),
               const QString& regNr = QStringLiteral("40003999999")) {
    return QStringLiteral(
               "<?xml version=\"1.0\" "
               "encoding=\"UTF-8\"?><E-Document><Header><SenderID>40003999999</SenderID>"
               "</Header><Document><DocumentType>invoice</DocumentType><DocumentParties>"
               "<BuyerParty><RegNum>40103000002</RegNum></BuyerParty>"
               "<SellerParty><Name>SIA Piegādātājs &amp; Co</Name><RegNum>%3</RegNum>"
               "<VATRegNum>LV40003999999</VATRegNum><ContactData><ActualAddress><Address1>Meža 1</Address1>"
               "<PostalCode>LV-1001</PostalCode><Country>Latvija</Country><CountryCode>LV</CountryCode>"
               "</ActualAddress></ContactData><AccountInfo><AccountNum>LV11NEWB0000000000001</AccountNum>"
               "<IBAN>LV11NEWB0000000000001</IBAN><BIC>%2</BIC><BankName>Jaunā banka</BankName></AccountInfo>"
               "</SellerParty><DeliveryParty><PartyCode></PartyCode><GLN>4750000000099</GLN></DeliveryParty>"
               "</DocumentParties><DocumentInfo><DocumentNum>%1</DocumentNum><DocumentSerialNum>PG"
               "</DocumentSerialNum><DateInfo><InvoiceDate></InvoiceDate><DueDate>2026-02-15</DueDate>"
               "<DeliveryDateActual>2026-01-16</DeliveryDateActual></DateInfo><RefInfo>"
               "<SourceDocument type=\"order\"><SourceDocumentNum>PAS-5</SourceDocumentNum></SourceDocument>"
               "</RefInfo></DocumentInfo><DocumentItem>"
               "<ItemEntry><GTIN>4750000000123</GTIN><ItemDescription>Kafija</ItemDescription>"
               "<AmountInvoiced>0</AmountInvoiced><SumBeforeVAT>10</SumBeforeVAT></ItemEntry>"
               "<ItemEntry><GTIN schemeId=\"EAN\">4750000000123</GTIN><SellerItemCode>S-1</SellerItemCode>"
               "<ItemDescription>Kafija</ItemDescription><UnitOfMeasure>gab</UnitOfMeasure><TaxRate>21</"
               "TaxRate>"
               "<AmountInvoiced>8</AmountInvoiced><SumBeforeVAT>100</SumBeforeVAT><AddRate>2,5</AddRate>"
               "<VAT vatID=\"TAX\"><SumBeforeVAT>100</SumBeforeVAT><VATRate>21</VATRate></VAT></ItemEntry>"
               "<ItemEntry><SellerItemCode>S-NEW</SellerItemCode><ItemDescription>Jauna "
               "prece</ItemDescription>"
               "<UnitOfMeasure>kg</UnitOfMeasure><TaxRate>12</TaxRate><AmountInvoiced>2</AmountInvoiced>"
               "<SumBeforeVAT>5</SumBeforeVAT></ItemEntry>"
               "</DocumentItem></Document></E-Document>")
        .arg(numurs, bic, regNr);
}

struct Rinda {
    QString gtin, addRate, cena, daudzums = QStringLiteral("2");
};
// A buyer's order: the buyer's code as an ILN (or only a GLN), the two dates, its lines.
QString pasutijums(const QString& numurs, const QString& iln, const QString& gln, const QString& datums,
                   const QString& piegade, const std::vector<Rinda>& rindas) {
    QString r;
    for (const Rinda& l : rindas) {
        r += QStringLiteral("<ItemEntry>");
        if (!l.gtin.isEmpty()) r += QStringLiteral("<GTIN>") + l.gtin + QStringLiteral("</GTIN>");
        r += QStringLiteral("<ItemDescription>Prece</ItemDescription><VATRate>21</VATRate><AmountOrdered>") +
             l.daudzums + QStringLiteral("</AmountOrdered>");
        if (!l.cena.isEmpty()) r += QStringLiteral("<ItemPrice>") + l.cena + QStringLiteral("</ItemPrice>");
        if (!l.addRate.isEmpty())
            r += QStringLiteral("<Addition addCode=\"DSC\"><AddRate>") + l.addRate +
                 QStringLiteral("</AddRate></Addition>");
        r += QStringLiteral("</ItemEntry>");
    }
    return QStringLiteral(
               "<E-Document><Document><DocumentType>order</DocumentType><DocumentParties>"
               "<BuyerParty><RegNum>1</RegNum></BuyerParty><DeliveryParty><ILN>%2</ILN><GLN>%3</GLN>"
               "</DeliveryParty></DocumentParties><DocumentInfo><DocumentNum>%1</DocumentNum>"
               "<DocumentSerialNum>WEB</DocumentSerialNum><DateInfo><OrderDate>%4</OrderDate>"
               "<DeliveryDateRequested>%5</DeliveryDateRequested></DateInfo></DocumentInfo>"
               "<DocumentItem>%6</DocumentItem></Document></E-Document>")
        .arg(numurs, iln, gln, datums, piegade, r);
}

QString galvene(const QJsonObject& pieprasijums, const QString& vards) {
    for (const QJsonValue& v : pieprasijums.value(QStringLiteral("headers")).toArray())
        if (v.toArray().at(0).toString().compare(vards, Qt::CaseInsensitive) == 0)
            return v.toArray().at(1).toString();
    return {};
}

class TelemaApmainaTest : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        RegistretPrecuAprekinus(l, firma);
        RegistretPrecuSaites();
        rakstitaji::Pauze() = [](int) {};
        exec(QStringLiteral("UPDATE OR INSERT INTO N_ISI (ISN) VALUES (1) MATCHING (ISN)"));
        exec(QStringLiteral("UPDATE N_ISI SET ISIKORKONTS = 'LV97HABA0012345678910'"));
        exec(QStringLiteral("UPDATE OR INSERT INTO N_ISI2 (ISN) VALUES (1) MATCHING (ISN)"));
        firma.ISIORGVALSTS = QStringLiteral("Latvija");
        firma.ISIBANKNOS = QStringLiteral("Swedbank & Co");
        i.RESTHttps = s.adrese();
        i.ClientID = QStringLiteral("zovade");
        i.SecretKey = QStringLiteral("s3cr\"et&1");
        i.Isnodala = 1;
        v.c = &db.conn();
        v.lietotajs = l;
        v.firma = firma;
        v.http.caFile = s.sertifikats();
        v.http.totalTimeoutSeconds = 3;
        v.sodiena = QDate(2026, 1, 20);
        v.rakstitLogu = [this](const QString& t) { logs << t; };
        v.kluda = [this](const QString& tags, const QString& t) {
            kludas << tags + QStringLiteral(": ") + t;
        };
    }
    void TearDown() override {
        // the secret and the token never reach a log line or an error text
        for (const QString& t : logs + kludas) {
            EXPECT_FALSE(t.contains(i.SecretKey)) << t.toStdString();
            EXPECT_FALSE(t.contains(s.zetons())) << t.toStdString();
        }
    }
    void exec(const QString& sql, const db::Params& p = {}) {
        db::Query q(db.conn(), sql, &db.conn().shared());
        q.setParams(p);
        q.exec();
    }
    int ievietot(const QString& sql, const db::Params& p = {}) {
        return testlib::ERekinaDati(db.conn()).ievietot(sql, p);
    }
    int skaits(const QString& sql, const db::Params& p = {}) {
        return db::scalar<int>(db.conn(), sql, p, 0, &db.conn().shared());
    }
    // The department the invoice's GLN names and the goods item its lines carry.
    std::pair<int, int> noliktavaUnKafija() {
        const int noliktava = ievietot(
            QStringLiteral("INSERT INTO N_DEPART (GNOS, TELEMAA_KODS) VALUES ('Noliktava', '4750000000099') "
                           "RETURNING ISN"));
        const int kafija =
            ievietot(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS, NEWIEPCENA) "
                                    "VALUES ('Kafija', '4750000000123', 21, 12.48) "
                                    "RETURNING ISN"));
        return {noliktava, kafija};
    }
    void palaist() {
        logs.clear();
        RunTelemaExchange(i, v, QStringLiteral("/x/TelemaaReceive.log"), ui::noProgress());
    }
    QString zurnals() const { return logs.join(u'\n'); }

    testlib::TempDir tmp;
    testlib::TestDatabase db;
    testlib::TelemaServeris s;
    Lietotajs l{.LietotajaVards = QStringLiteral("ADMIN"),
                .LietotajaTiesibas = testlib::visasRakstitajuTiesibas()};
    FirmasIestatijumi firma = testlib::EFirma();
    TelemaIestatijumi i;
    TelemaVide v;
    ui::ScriptedMessages msg;
    QStringList logs, kludas;
};

// One delivery of an invoice and an order: each import takes its own kind only and confirms it once;
// the invoice adds its supplier and bank, finds its department by the GLN and logs the price that
// differs; delivered again, nothing new is written and both are confirmed again.
TEST_F(TelemaApmainaTest, InvoiceAndOrderOfOneDelivery) {
    const auto [noliktava, kafija] = noliktavaUnKafija();
    const int pircejs = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS, FTP_DATI_IEP_C) VALUES "
                                                "('Pircējs', 'PIRC-1', 'T') RETURNING ISN"));
    s.pievienot(QJsonValue(17), rekins(QStringLiteral("R-77")));
    s.pievienot(QJsonValue(QStringLiteral("ord-2")),
                pasutijums(QStringLiteral("P-1"), QStringLiteral("PIRC-1"), {}, QStringLiteral("05.01.2026"),
                           QStringLiteral("2026-01-07"),
                           {{QStringLiteral("4750000000123"), QStringLiteral("10"), QStringLiteral("12,50")},
                            {QStringLiteral("4750000000123"), {}, QStringLiteral("3")},
                            {{}, QStringLiteral("5"), {}},
                            {QStringLiteral("4750000000124"), {}, QStringLiteral("4")}}));
    i.SanPZImports = i.PasutImports = true;
    i.SanNeapstiprin = true;
    palaist();
    EXPECT_TRUE(s.gaida().isEmpty()) << zurnals().toStdString();
    EXPECT_TRUE(kludas.isEmpty()) << kludas.join(u'\n').toStdString();

    // the supplier and its bank were added, the waybill written with its two lines
    const int banka = skaits(QStringLiteral("SELECT ISN FROM N_BANKA WHERE KODS = 'NEWBLV22'"));
    ASSERT_GT(banka, 0);
    db::Query k(
        db.conn(),
        QStringLiteral("SELECT GNOS, PVNKODS, VALSTS, VALSTS_KODS, PASTINDEKS, ADRESE, KONTS, ISBANKA, ISN "
                       "FROM N_KLIENT WHERE REGNR = '40003999999'"),
        &db.conn().shared());
    k.open();
    ASSERT_FALSE(k.eof());
    EXPECT_EQ(k.field(0).asString(), QStringLiteral("SIA Piegādātājs & Co"));
    EXPECT_EQ(k.field(3).asString(), QStringLiteral("LV"));
    EXPECT_EQ(k.field(6).asString(), QStringLiteral("LV11NEWB0000000000001"));
    EXPECT_EQ(k.field(7).asInt(), banka);
    const int piegadatajs = k.field(8).asInt();
    db::Query p(db.conn(),
                QStringLiteral(
                    "SELECT ISN, ISNODALA, PZ_SERIJA, DAT_PAVADZ, DAT_SANEM, APM_LIDZ, PASUT_NR, NELEGALIZ "
                    "FROM O_PAVADZ WHERE ISKLIENT = :K"),
                &db.conn().shared());
    p.setParam(u"K", piegadatajs);
    p.open();
    ASSERT_FALSE(p.eof());
    EXPECT_EQ(p.field(1).asInt(), noliktava);
    EXPECT_EQ(p.field(2).asString(), QStringLiteral("PG"));
    EXPECT_EQ(p.field(3).asDate(), QDate(2026, 1, 16)); // no invoice date: the receiving date
    EXPECT_EQ(p.field(5).asDate(), QDate(2026, 2, 15));
    EXPECT_EQ(p.field(6).asString(), QStringLiteral("PAS-5"));
    EXPECT_EQ(p.field(7).asString(), QStringLiteral("T"));
    db::Query r(db.conn(),
                QStringLiteral(
                    "SELECT R.ISPRECE, R.CENA, R.DAUDZUMS, R.ATLAIDE, G.ARTIKULS, G.ARTIKULS6 FROM O_PRECE R "
                    "JOIN N_KLPREC G ON G.ISN = R.ISPRECE WHERE R.ISPAVADZ = :P ORDER BY R.ISN"),
                &db.conn().shared());
    r.setParam(u"P", p.field(0).asInt());
    r.open();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.field(0).asInt(), kafija);
    EXPECT_DOUBLE_EQ(r.field(1).asDouble(), 12.5);
    EXPECT_DOUBLE_EQ(r.field(2).asDouble(), 8);
    EXPECT_DOUBLE_EQ(r.field(3).asDouble(), 2.5);
    r.next();
    ASSERT_FALSE(r.eof()); // a goods item made for the supplier's own code
    EXPECT_EQ(r.field(5).asString(), QStringLiteral("S-NEW"));
    EXPECT_DOUBLE_EQ(r.field(1).asDouble(), 2.5);
    r.next();
    EXPECT_TRUE(r.eof());
    EXPECT_TRUE(zurnals().contains(QStringLiteral("Nesakrīt iep.cena !!! Artikuls:4750000000123 Nosūtītāja "
                                                  "cena:12.500 Definētā cena:12.480 Prece:Kafija")))
        << zurnals().toStdString();
    EXPECT_TRUE(zurnals().contains(QStringLiteral("Nodaļa:Noliktava")));

    // the order: the buyer by its client code, the discount carried from line to line, its own prices
    db::Query o(
        db.conn(),
        QStringLiteral("SELECT ISN, DATUMS, DAT_PIEGADE, PIEGADPIRCEJS, PZ_SERIJA FROM O_PASPAV WHERE "
                       "ISKLIENT = :K"),
        &db.conn().shared());
    o.setParam(u"K", pircejs);
    o.open();
    ASSERT_FALSE(o.eof());
    EXPECT_EQ(o.field(1).asDate(), QDate(2026, 1, 5));
    EXPECT_EQ(o.field(2).asDate(), QDate(2026, 1, 7));
    EXPECT_EQ(o.field(3).asInt(), 2);
    db::Query ol(db.conn(),
                 QStringLiteral("SELECT CENA, ATLAIDE, DAUDZUMS, APSTIPRIN_DAUDZ FROM O_PASPRC WHERE "
                                "ISPASPAV = :P ORDER BY ISN"),
                 &db.conn().shared());
    ol.setParam(u"P", o.field(0).asInt());
    std::vector<std::pair<double, double>> rindas;
    for (ol.open(); !ol.eof(); ol.next()) {
        rindas.emplace_back(ol.field(0).asDouble(), ol.field(1).asDouble());
        EXPECT_DOUBLE_EQ(ol.field(3).asDouble(), 2);
    }
    EXPECT_EQ(rindas, (std::vector<std::pair<double, double>>{{12.5, 10}, {3, 10}, {4, 5}}));
    // the invoice was never taken as an order
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), 1);

    // each confirmed once, with its id as sent, under the bearer header
    const QList<QJsonObject> atbildes = s.pieprasijumi(QStringLiteral("POST data/feedback"));
    ASSERT_EQ(atbildes.size(), 2);
    EXPECT_TRUE(atbildes[0].value(QStringLiteral("body")).toString().contains(QStringLiteral("\"id\":17,")));
    EXPECT_TRUE(
        atbildes[1].value(QStringLiteral("body")).toString().contains(QStringLiteral("\"id\":\"ord-2\"")));
    ASSERT_EQ(s.pieprasijumi(QStringLiteral("GET data")).size(), 2);
    for (const QJsonObject& g : s.pieprasijumi(QStringLiteral("GET data")) + atbildes)
        EXPECT_EQ(galvene(g, QStringLiteral("Authorization")), QStringLiteral("Bearer tok-9f3a"));

    // delivered again: nothing new, confirmed again
    s.notirit();
    s.pievienot(QJsonValue(17), rekins(QStringLiteral("R-77")));
    s.pievienot(QJsonValue(QStringLiteral("ord-2")),
                pasutijums(QStringLiteral("P-1"), QStringLiteral("PIRC-1"), {}, QStringLiteral("05.01.2026"),
                           QStringLiteral("2026-01-07"), {{QStringLiteral("4750000000123"), {}, {}}}));
    palaist();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE REGNR = '40003999999'")), 1);
    EXPECT_EQ(s.pieprasijumi(QStringLiteral("POST data/feedback")).size(), 2);
    EXPECT_TRUE(s.gaida().isEmpty());
}

// Another workstation holds the invoice's goods' stock row: the supplier and its waybill are undone and
// written again once the row is free, so the waybill is there once and each of its log lines is too.
TEST_F(TelemaApmainaTest, AHeldStockRowWritesTheInvoiceAgainWithItsLogLinesOnce) {
    const auto [noliktava, kafija] = noliktavaUnKafija();
    exec(QStringLiteral(
             "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 0)"),
         {{"P", kafija}, {"N", noliktava}});
    db.conn().shared().commitRetaining();
    const std::unique_ptr<db::Connection> cits = db.connect();
    db::Query turet(*cits, QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS WHERE ISPRECE = :P"));
    turet.setParam(u"P", kafija);
    turet.exec();
    int pauzes = 0;
    rakstitaji::Pauze() = [&](int) {
        if (++pauzes == 2) cits->shared().commitRetaining();
    };
    s.pievienot(QJsonValue(17), rekins(QStringLiteral("R-77")));
    i.SanPZImports = true;
    palaist();
    rakstitaji::Pauze() = [](int) {};
    EXPECT_EQ(pauzes, 2);
    EXPECT_TRUE(kludas.isEmpty()) << kludas.join(u'\n').toStdString();
    EXPECT_TRUE(s.gaida().isEmpty()) << zurnals().toStdString();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE REGNR = '40003999999'")), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE")), 2);
    EXPECT_EQ(logs.filter(QStringLiteral("Nesakrīt iep.cena")).size(), 1) << zurnals().toStdString();
    EXPECT_EQ(logs.filter(QStringLiteral("Nodaļa:Noliktava")).size(), 1) << zurnals().toStdString();
}

// The buyer by the delivery point's exchange code (a GLN only), the order dated by the delivery date,
// the price from the catalogue for a buyer without its own prices; a code that matches nothing goes
// to the client 1.
TEST_F(TelemaApmainaTest, OrderByDeliveryPointAndDeliveryDate) {
    const int klients =
        ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('Tīkls') RETURNING ISN"));
    const int strv = ievietot(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, FTP_KLKODS) VALUES (:K, "
                                             "'Veikals 7', '4750000000700') RETURNING ISN"),
                              {{"K", klients}});
    ievietot(QStringLiteral(
        "INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS, PARDCENA1) VALUES ('Sula', '111', 21, "
        "12.1) RETURNING ISN"));
    s.pievienot(QJsonValue(5), pasutijums(QStringLiteral("P-7"), {}, QStringLiteral("4750000000700"),
                                          QStringLiteral("2026-01-05T09:00:00"), QStringLiteral("08.01.2026"),
                                          {{QStringLiteral("111"), {}, QStringLiteral("99")}}));
    s.pievienot(QJsonValue(6), pasutijums(QStringLiteral("P-8"), QStringLiteral("NEZINAMS"), {},
                                          QStringLiteral("2026-01-05"), QStringLiteral("2026-01-09"), {}));
    i.PasutImports = true;
    i.KlientaAtpazisana = 1;
    i.PasutijumaDatumaFlag = 1;
    palaist();
    EXPECT_TRUE(s.gaida().isEmpty()) << zurnals().toStdString();
    db::Query o(
        db.conn(),
        QStringLiteral("SELECT P.ISKLIENT, P.ISKLSTRV, P.DATUMS, P.DAT_PIEGADE, R.CENA FROM O_PASPAV P "
                       "JOIN O_PASPRC R ON R.ISPASPAV = P.ISN WHERE P.NR_PAVADZ = 'P-7'"),
        &db.conn().shared());
    o.open();
    ASSERT_FALSE(o.eof());
    EXPECT_EQ(o.field(0).asInt(), klients);
    EXPECT_EQ(o.field(1).asInt(), strv);
    EXPECT_EQ(o.field(2).asDate(), QDate(2026, 1, 8));
    EXPECT_EQ(o.field(3).asDate(), QDate(2026, 1, 8));
    EXPECT_NEAR(o.field(4).asDouble(), 10, 1e-9); // 12.10 with VAT, not the 99 the buyer wrote
    // no client has that code: the catch-all client, a header without lines
    EXPECT_EQ(skaits(QStringLiteral("SELECT ISKLIENT FROM O_PASPAV WHERE NR_PAVADZ = 'P-8'")), 1);
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC R JOIN O_PASPAV P ON P.ISN = R.ISPASPAV WHERE "
                              "P.NR_PAVADZ = 'P-8'")),
        0);
}

// A line the database refuses leaves neither the order nor its feedback: the document waits for the
// next run, and the other document of the delivery goes through.
TEST_F(TelemaApmainaTest, RefusedLineLeavesNothingAndNoFeedback) {
    ievietot(
        QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('Pircējs', 'PIRC-1') RETURNING ISN"));
    db.conn().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_RINDA 'rinda atteikta'"));
    db.conn().shared().commitRetaining();
    db.conn().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_RINDA FOR O_PASPRC BEFORE INSERT POSITION 32000 AS "
                       "BEGIN IF (NEW.DAUDZUMS = 13) THEN EXCEPTION ZV_RINDA; END"));
    db.conn().shared().commitRetaining();
    s.pievienot(QJsonValue(1), pasutijums(QStringLiteral("P-13"), QStringLiteral("PIRC-1"), {},
                                          QStringLiteral("2026-01-05"), QStringLiteral("2026-01-06"),
                                          {{QStringLiteral("111"), {}, {}, QStringLiteral("1")},
                                           {QStringLiteral("112"), {}, {}, QStringLiteral("13")}}));
    s.pievienot(QJsonValue(2), pasutijums(QStringLiteral("P-14"), QStringLiteral("PIRC-1"), {},
                                          QStringLiteral("2026-01-05"), QStringLiteral("2026-01-06"),
                                          {{QStringLiteral("111"), {}, {}, QStringLiteral("1")}}));
    i.PasutImports = true;
    const int precesPirms = skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC"));
    palaist();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'P-13'")), 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'P-14'")), 1);
    // the goods the refused order added went with it
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")), precesPirms + 1);
    EXPECT_EQ(s.gaida(), QJsonArray{1});
    ASSERT_EQ(kludas.size(), 1);
    EXPECT_TRUE(kludas[0].contains(QStringLiteral("P-13"))) << kludas[0].toStdString();
}

// Answers of "data" that are no delivery write nothing and confirm nothing: a body that is no JSON,
// a 401, a stall longer than the client waits; a refused token stops before "data".
TEST_F(TelemaApmainaTest, BadAnswersWriteNothing) {
    ievietot(
        QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('Pircējs', 'PIRC-1') RETURNING ISN"));
    s.pievienot(QJsonValue(3), pasutijums(QStringLiteral("P-3"), QStringLiteral("PIRC-1"), {},
                                          QStringLiteral("2026-01-05"), QStringLiteral("2026-01-06"), {}));
    s.pievienot(QJsonValue(4), rekins(QStringLiteral("R-4")));
    i.PasutImports = i.SanPZImports = true;
    struct Gadijums {
        const char* rezims;
        const char* zurnala;
    };
    for (const Gadijums& g :
         {Gadijums{"notjson", "nav saprotama"}, Gadijums{"401", "Kļūda saņemot datus no Telema 401"},
          Gadijums{"stall", "Kļūda saņemot datus no Telema. Paziņojums :"}}) {
        s.datuRezims(QString::fromLatin1(g.rezims));
        kludas.clear();
        palaist();
        EXPECT_TRUE(zurnals().contains(QString::fromUtf8(g.zurnala))) << g.rezims << zurnals().toStdString();
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), 0) << g.rezims;
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), 0) << g.rezims;
        EXPECT_EQ(s.pieprasijumi(QStringLiteral("POST data/feedback")).size(), 0) << g.rezims;
    }
    // the stall's error went to the error rows too
    EXPECT_EQ(kludas.size(), 2);
    s.datuRezims(QStringLiteral("ok"));
    i.SecretKey = QStringLiteral("nepareizs");
    kludas.clear();
    s.notirit();
    palaist();
    EXPECT_TRUE(zurnals().contains(QStringLiteral("Kļūda iegūstot piekļuves kodu 401")))
        << zurnals().toStdString();
    EXPECT_EQ(s.pieprasijumi(QStringLiteral("GET data")).size(), 0);
    EXPECT_EQ(kludas.size(), 2); // both imports say so
    EXPECT_EQ(s.gaida().size(), 2);
    // the secret never goes over plain HTTP: a plain server that would answer hears nothing
    testlib::PostServeris vienkarss(false);
    vienkarss.atbilde(QStringLiteral("POST /edi/api/v1/auth/accessToken"), 200,
                      QStringLiteral("{\"accessToken\":\"x\"}"), QStringLiteral("application/json"));
    i.SecretKey = QStringLiteral("s3cr\"et&1");
    i.RESTHttps = vienkarss.adrese() + QStringLiteral("/edi/api/v1/");
    palaist();
    EXPECT_TRUE(vienkarss.pieprasijumi().isEmpty());
    EXPECT_TRUE(zurnals().contains(QStringLiteral("Kļūda iegūstot piekļuves kodu Telema. Paziņojums :")))
        << zurnals().toStdString();
}

// A feedback the operator refuses leaves the order written and the document waiting; delivered
// again, it is recognised and only confirmed.
TEST_F(TelemaApmainaTest, RefusedFeedbackThenConfirmedOnce) {
    ievietot(
        QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('Pircējs', 'PIRC-1') RETURNING ISN"));
    s.pievienot(QJsonValue(9), pasutijums(QStringLiteral("P-9"), QStringLiteral("PIRC-1"), {},
                                          QStringLiteral("2026-01-05"), QStringLiteral("2026-01-06"),
                                          {{QStringLiteral("111"), {}, {}, QStringLiteral("1")}}));
    i.PasutImports = true;
    s.atbildesKluda(true);
    palaist();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'P-9'")), 1);
    EXPECT_EQ(s.gaida(), QJsonArray{9});
    EXPECT_TRUE(logs.contains(QStringLiteral(
        "Kļūda ievietojot apstiprinājuma pazīmi pasūtījumam no Telema 500 Paziņojums:Feedback not saved")))
        << zurnals().toStdString();
    s.atbildesKluda(false);
    palaist();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'P-9'")), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC")), 1);
    EXPECT_TRUE(s.gaida().isEmpty());
    EXPECT_TRUE(zurnals().contains(QStringLiteral("jau ir ielasīts")));
}

// A supplier known by its registration number keeps its own department; an unknown one whose bank
// code is known points to that bank; a line the database refuses leaves neither the waybill, nor the
// supplier it added, nor the feedback.
TEST_F(TelemaApmainaTest, InvoiceSuppliersAndARefusedLine) {
    const int savaNodala =
        ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Sava') RETURNING ISN"));
    ievietot(QStringLiteral(
        "INSERT INTO N_DEPART (GNOS, TELEMAA_KODS) VALUES ('Cita', '4750000000099') RETURNING ISN"));
    const int zinams =
        ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR, FTP_ISNODALA) VALUES ('Zināms', "
                                "'40003000111', :N) RETURNING ISN"),
                 {{"N", savaNodala}});
    const int banka = ievietot(
        QStringLiteral("INSERT INTO N_BANKA (GNOS, KODS) VALUES ('Esošā', 'OLDBLV22') RETURNING ISN"));
    s.pievienot(QJsonValue(1),
                rekins(QStringLiteral("Z-1"), QStringLiteral("NEWBLV22"), QStringLiteral("40003000111")));
    s.pievienot(QJsonValue(2),
                rekins(QStringLiteral("Z-2"), QStringLiteral("OLDBLV22"), QStringLiteral("40003000222")));
    i.SanPZImports = true;
    const int bankas = skaits(QStringLiteral("SELECT COUNT(*) FROM N_BANKA"));
    palaist();
    EXPECT_TRUE(s.gaida().isEmpty()) << zurnals().toStdString();
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT ISNODALA FROM O_PAVADZ WHERE NR_PAVADZ = 'Z-1' AND ISKLIENT = :K"),
               {{"K", zinams}}),
        savaNodala);
    EXPECT_EQ(skaits(QStringLiteral("SELECT ISBANKA FROM N_KLIENT WHERE REGNR = '40003000222'")), banka);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_BANKA")), bankas);

    rakstitaji::Pauze() = [](int) {};
    db.conn().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_PRECE 'rinda atteikta'"));
    db.conn().shared().commitRetaining();
    db.conn().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_PRECE FOR O_PRECE BEFORE INSERT POSITION 32000 AS "
                       "BEGIN IF (NEW.DAUDZUMS = 2) THEN EXCEPTION ZV_PRECE; END"));
    db.conn().shared().commitRetaining();
    s.pievienot(QJsonValue(3),
                rekins(QStringLiteral("Z-3"), QStringLiteral("NEWBLV22"), QStringLiteral("40003000333")));
    s.notirit();
    palaist();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'Z-3'")), 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE REGNR = '40003000333'")), 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_BANKA WHERE KODS = 'NEWBLV22'")), 0);
    EXPECT_TRUE(s.pieprasijumi(QStringLiteral("POST data/feedback")).isEmpty());
    EXPECT_EQ(s.gaida(), QJsonArray{3});
    // a registration number no card can hold is refused whole, before anything is added
    s.pievienot(QJsonValue(4), rekins(QStringLiteral("Z-4"), QStringLiteral("LONGLV22"),
                                      QStringLiteral("4000300044455566677")));
    palaist();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_BANKA WHERE KODS = 'LONGLV22'")), 0);
    EXPECT_EQ(s.gaida(), (QJsonArray{3, 4}));
    EXPECT_TRUE(zurnals().contains(QStringLiteral("ir garāks par 15 zīmēm"))) << zurnals().toStdString();
    ASSERT_FALSE(kludas.isEmpty());
    EXPECT_TRUE(kludas.last().startsWith(QStringLiteral("TTelemaaReceive::TelemaImportInvoices: Kļūda:")))
        << kludas.last().toStdString();
}

class TelemaEksportsTest : public TelemaApmainaTest {
protected:
    // A Telema supplier (with a bank unless told) and an approved order of two lines to it.
    int piegadatajs(bool banka = true) {
        const int k = testlib::ERekinaDati(db.conn()).klients(
            testlib::EKlients{.nosaukums = QStringLiteral("Piegādātājs_A&B"),
                              .regNr = QStringLiteral("40003000777"),
                              .banka = banka});
        exec(QStringLiteral(
                 "UPDATE N_KLIENT SET FTP_KLKODS = 'SUP&1', EDISOFT_ARTIK_NR = 3, FTP_ARTIKULS3 = 1, "
                 "FTP_MERV_FLAG = 2, FTP_MERVIEN = 'KG', FTP_BEZIEP_C = 'F', FTP_TIPS = 4, VALSTS = 'LV', "
                 "PASTINDEKS = 'LV-1010' WHERE ISN = :K"),
             {{"K", k}});
        return k;
    }
    int pasutijums(int klients, const QString& numurs, int strv = 0) {
        if (!m_nodala) {
            m_nodala =
                ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS, TELEMAA_KODS, TIRDZNADR) VALUES "
                                        "('Veikals; centrs', '4750000000024', 'Tirgus 1') RETURNING ISN"));
            m_a = ievietot(
                QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS3, MERVIENIBA, EXPSVARI) "
                               "VALUES ('Sula \"Zaļā\" A&B_C', 'A-1', 'A-3', 'gab', 'F') RETURNING ISN"));
            m_b = ievietot(
                QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS3, MERVIENIBA, EXPSVARI) "
                               "VALUES ('Siers', 'B-1', 'B-3', 'kg', 'T') RETURNING ISN"));
        }
        const int p = ievietot(
            QStringLiteral(
                "INSERT INTO O_PASPAV (NR_PAVADZ, PZ_SERIJA, DATUMS, ISKLIENT, ISNODALA, PIEGADPIRCEJS, "
                "ISKLSTRV) VALUES (:N, 'PA', '15.01.2026', :K, :D, 1, :S) RETURNING ISN"),
            {{"N", numurs}, {"K", klients}, {"D", m_nodala}, {"S", strv ? db::Value(strv) : db::Value()}});
        exec(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, CENA, "
                            "ATLAIDE, NODOKLIS) "
                            "VALUES (:P, :G, 5, 3, 10, -10, 21)"),
             {{"P", p}, {"G", m_a}});
        exec(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, CENA, "
                            "ATLAIDE, NODOKLIS) "
                            "VALUES (:P, :G, 4.5, 4.5, 2.5, 0, 12.5)"),
             {{"P", p}, {"G", m_b}});
        return p;
    }
    int atzime(const char* tabula, int isn) {
        return skaits(QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM %1 WHERE ISN = :P")
                          .arg(QLatin1String(tabula)),
                      {{"P", isn}});
    }
    int m_nodala = 0, m_a = 0, m_b = 0;
};

// The order's document as the golden file has it (escaped names, codes as stored, the unit by the
// scales mark, the prices after the discount), marked once accepted and not sent again.
TEST_F(TelemaEksportsTest, OrderDocumentAndItsMark) {
    const int p = pasutijums(piegadatajs(), QStringLiteral("123"));
    i.PasutExports = true;
    palaist();
    const QStringList d = s.nosutitie();
    ASSERT_EQ(d.size(), 1) << zurnals().toStdString();
    EXPECT_TRUE(testlib::matchesGolden(d[0], "tests/exchange/telema/golden/order.xml"));
    const QJsonObject body =
        QJsonDocument::fromJson(
            s.pieprasijumi(QStringLiteral("POST data"))[0].value(QStringLiteral("body")).toString().toUtf8())
            .object();
    EXPECT_EQ(body.value(QStringLiteral("filename")).toString(), QStringLiteral("Order_123.xml"));
    EXPECT_EQ(body.value(QStringLiteral("charset")).toString(), QStringLiteral("UTF-8"));
    EXPECT_EQ(atzime("O_PASPAV", p), 1);
    palaist();
    EXPECT_EQ(s.nosutitie().size(), 1);

    // no prices, no unit, no GTIN column when the card says so
    exec(QStringLiteral("UPDATE N_KLIENT SET FTP_BEZIEP_C = 'T', FTP_MERV_FLAG = 0, EDISOFT_ARTIK_NR = 9, "
                        "FTP_ARTIKULS3 = NULL WHERE FTP_TIPS = 4"));
    const int otrs = pasutijums(skaits(QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE FTP_TIPS = 4")),
                                QStringLiteral("124"));
    palaist();
    ASSERT_EQ(s.nosutitie().size(), 2);
    const QString t = s.nosutitie()[1];
    EXPECT_FALSE(t.contains(QStringLiteral("<ItemPrice>")) || t.contains(QStringLiteral("<ItemBasePrice>")));
    EXPECT_FALSE(t.contains(QStringLiteral("<BaseUnit>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<GTIN></GTIN>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<SellerItemCode>A-1</SellerItemCode>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<ItemSum>27.00000</ItemSum>")));
    EXPECT_EQ(atzime("O_PASPAV", otrs), 1);
}

// A 500 with the marker, a reply without it and a time-out leave the order unsent and logged; the
// next run sends it. Without the supplier's bank, or to a forbidden delivery point, nothing is sent.
TEST_F(TelemaEksportsTest, FailedSendsStayForTheNextRun) {
    const int p = pasutijums(piegadatajs(), QStringLiteral("200"));
    i.PasutExports = true;
    struct Gadijums {
        int statuss;
        const char* atbilde;
        const char* zurnala;
    };
    for (const Gadijums& g : {Gadijums{500, "{\"statusCode\":1}",
                                       "Kļūda iesūtot pasūtījumu Telema 500 Paziņojums:{\"statusCode\":1}"},
                              Gadijums{200, "{\"statusCode\":0}",
                                       "Kļūda iesūtot pasūtījumu Telema 200 Paziņojums:{\"statusCode\":0}"},
                              Gadijums{-1, "5", "Kļūda iesūtot pasūtījumu Telema 0 Paziņojums:"}}) {
        s.sutisanasAtbilde(g.statuss, QString::fromLatin1(g.atbilde));
        palaist();
        EXPECT_EQ(atzime("O_PASPAV", p), 0) << g.statuss;
        EXPECT_TRUE(logs.contains(QString::fromUtf8(g.zurnala))) << zurnals().toStdString();
    }
    // the time-out also logged the document and reported the failure
    EXPECT_EQ(kludas.size(), 1);
    EXPECT_TRUE(kludas[0].startsWith(
        QStringLiteral("TTelemaRest::TelemaExpOrdersProcess: Kļūda iesūtot pasūtījumu Telema.")));
    s.sutisanasAtbilde(200, QStringLiteral("{\"statusCode\":1,\"message\":\"OK\"}"));
    palaist();
    EXPECT_EQ(atzime("O_PASPAV", p), 1);

    // no bank: not sent, the status says why
    const int bezBankas = pasutijums(piegadatajs(false), QStringLiteral("201"));
    s.notirit();
    TTelemaSavienojums sav(i, v);
    EXPECT_TRUE(TelemaExpOrdersProcess(sav, v, bezBankas).contains(QStringLiteral("banka")));
    const int strv =
        ievietot(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, NESUTIT_TELEMAA) VALUES (:K, "
                                "'Noliktava', 'T') RETURNING ISN"),
                 {{"K", skaits(QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE FTP_TIPS = 4"))}});
    const int aizliegts =
        pasutijums(skaits(QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE FTP_TIPS = 4")),
                   QStringLiteral("202"), strv);
    EXPECT_EQ(TelemaExpOrdersProcess(sav, v, aizliegts),
              QStringLiteral("Uz šo struktūrvienību sūtīt ir aizliegts !!!"));
    EXPECT_TRUE(s.pieprasijumi(QStringLiteral("POST data")).isEmpty());
    EXPECT_EQ(atzime("O_PASPAV", bezBankas) + atzime("O_PASPAV", aizliegts), 0);
}

// Issued invoices: a reverse-charge one to a delivery point with an e-address (the firm has its own),
// and an ordinary one with a series; a client without a bank still gets its invoice, with empty bank
// values; a waybill without its delivery date is skipped and the run goes on.
TEST_F(TelemaEksportsTest, InvoiceDocuments) {
    exec(QStringLiteral("UPDATE N_ISI2 SET E_ADRESE = 'FIRMA-E'"));
    testlib::ERekinaDati dati(db.conn());
    const int k = dati.klients(testlib::EKlients{.nosaukums = QStringLiteral("SIA Pircējs & dēli")});
    exec(QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS = 4, VALSTS = 'LV' WHERE ISN = :K"), {{"K", k}});
    const int strv =
        ievietot(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS, ADRESE, E_ADRESE) VALUES "
                                "(:K, 'Veikals 1', 'STRV-1', 'Tirgus 2', '0123-E') RETURNING ISN"),
                 {{"K", k}});
    exec(QStringLiteral(
        "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, ADRESE) VALUES (1, 'Centrs', 'Ganību dambis 5') "
        "MATCHING (ISN)"));
    const int reverss = dati.pavadzime(
        k, testlib::EPavadzime{
               .serija = {},
               .numurs = QStringLiteral("17"),
               .reverss = QStringLiteral("T"),
               .strukturv = strv,
               .rindas = {testlib::ERinda{.prece = QStringLiteral("Kafija_A&B"), .cena = 10, .daudzums = 2},
                          testlib::ERinda{.prece = QStringLiteral("Koks"),
                                          .artikuls = QStringLiteral("4750000000024"),
                                          .cena = 100,
                                          .piecenojums = -5,
                                          .reverss = 1}}});
    const int parasta = dati.pavadzime(
        k, testlib::EPavadzime{
               .serija = QStringLiteral("A"),
               .numurs = QStringLiteral("18"),
               .rindas = {testlib::ERinda{.cena = 4, .daudzums = 3, .piecenojums = 3},
                          testlib::ERinda{.prece = QStringLiteral("Koks"), .cena = 1, .reverss = 1}}});
    exec(QStringLiteral("UPDATE O_PAVOUT SET DAT_ATKR = '16.01.2026', PASUT_NR = 'PAS<1>'"));
    const int kb = dati.klients(testlib::EKlients{
        .nosaukums = QStringLiteral("Bez bankas"), .regNr = QStringLiteral("40003000555"), .banka = false});
    exec(QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS = 4 WHERE ISN = :K"), {{"K", kb}});
    const int bezDatuma = dati.pavadzime(kb, testlib::EPavadzime{.numurs = QStringLiteral("19")});
    const int bezBankas = dati.pavadzime(kb, testlib::EPavadzime{.numurs = QStringLiteral("20")});
    exec(QStringLiteral("UPDATE O_PAVOUT SET DAT_ATKR = '16.01.2026' WHERE ISN = :P"), {{"P", bezBankas}});
    const int nesutit = dati.pavadzime(
        dati.klients(testlib::EKlients{.nosaukums = QStringLiteral("Nesūtīt"), .regNr = QStringLiteral("4")}),
        testlib::EPavadzime{.numurs = QStringLiteral("21")});
    exec(QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS = 4, FTP_IZRAKSTNESUTIT = 'T' WHERE GNOS = 'Nesūtīt'"));
    exec(QStringLiteral("UPDATE O_PAVOUT SET DAT_ATKR = '16.01.2026' WHERE ISN = :P"), {{"P", nesutit}});

    i.IzrPZExports = true;
    palaist();
    const QStringList d = s.nosutitie();
    ASSERT_EQ(d.size(), 3) << zurnals().toStdString();
    EXPECT_TRUE(testlib::matchesGolden(d[0], "tests/exchange/telema/golden/invoice_reverss.xml"));
    EXPECT_TRUE(testlib::matchesGolden(d[1], "tests/exchange/telema/golden/invoice_serija.xml"));
    EXPECT_TRUE(d[2].contains(QStringLiteral("<BIC></BIC>")));
    EXPECT_TRUE(d[2].contains(QStringLiteral("<DocumentNum>ZV-20</DocumentNum>")));
    EXPECT_TRUE(
        logs.contains(QStringLiteral("Pavadzīmei Nr 19 nav aizpildīts datums DAT_ATKR, netiek sūtīta")))
        << zurnals().toStdString();
    EXPECT_EQ(
        QJsonDocument::fromJson(
            s.pieprasijumi(QStringLiteral("POST data"))[0].value(QStringLiteral("body")).toString().toUtf8())
            .object()
            .value(QStringLiteral("filename"))
            .toString(),
        QStringLiteral("Invoice_17.xml"));
    EXPECT_EQ(atzime("O_PAVOUT", reverss) + atzime("O_PAVOUT", parasta) + atzime("O_PAVOUT", bezBankas), 3);
    EXPECT_EQ(atzime("O_PAVOUT", bezDatuma) + atzime("O_PAVOUT", nesutit), 0);
    // one token for the run
    EXPECT_EQ(s.pieprasijumi(QStringLiteral("POST auth/accessToken")).size(), 1);

    // a reverse-charge invoice without reverse lines still has its NOTTAX group, empty; without the
    // firm's e-address neither party carries a reference
    exec(QStringLiteral("UPDATE N_ISI2 SET E_ADRESE = NULL"));
    exec(QStringLiteral("UPDATE O_PRCOUT SET PVN_REVERSS = 0 WHERE ISPAVOUT = :P"), {{"P", reverss}});
    exec(QStringLiteral("UPDATE O_PAVOUT SET FTP_STATUSS = 0 WHERE ISN = :P"), {{"P", reverss}});
    palaist();
    ASSERT_EQ(s.nosutitie().size(), 4);
    const QString t = s.nosutitie()[3];
    EXPECT_TRUE(
        t.contains(QStringLiteral("<VAT vatID=\"NOTTAX\">\n        <SumBeforeVAT>0.00000</SumBeforeVAT>")))
        << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("AdditionalPartyReference")));
    EXPECT_TRUE(t.contains(QStringLiteral("<ReceiverEAddress>0123-E</ReceiverEAddress>")));
}

// An invoice the operator refuses stays unsent and logged, and goes with the next run.
TEST_F(TelemaEksportsTest, RefusedInvoiceGoesWithTheNextRun) {
    exec(QStringLiteral("UPDATE OR INSERT INTO N_DEPART (ISN, GNOS) VALUES (1, 'Centrs') MATCHING (ISN)"));
    testlib::ERekinaDati dati(db.conn());
    const int k = dati.klients(testlib::EKlients{});
    exec(QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS = 4 WHERE ISN = :K"), {{"K", k}});
    const int p = dati.pavadzime(k, testlib::EPavadzime{.numurs = QStringLiteral("30")});
    exec(QStringLiteral("UPDATE O_PAVOUT SET DAT_ATKR = '16.01.2026'"));
    i.IzrPZExports = true;
    s.sutisanasAtbilde(500, QStringLiteral("{\"statusCode\":1}"));
    palaist();
    EXPECT_EQ(atzime("O_PAVOUT", p), 0);
    EXPECT_TRUE(logs.contains(
        QStringLiteral("Kļūda iesūtot izrakstīšanas pavadzīmi Telema 500 Paziņojums:{\"statusCode\":1}")))
        << zurnals().toStdString();
    s.sutisanasAtbilde(200, QStringLiteral("{\"statusCode\":1}"));
    palaist();
    EXPECT_EQ(atzime("O_PAVOUT", p), 1);
    EXPECT_EQ(s.nosutitie().size(), 2);
}

// The exports mark what the operator took: a clerk who may not mark orders or sales waybills sent gets
// the refusal where the run's errors are read, before any document is posted, and nothing is marked.
TEST_F(TelemaEksportsTest, TheExportsAskTheSentMarkBeforeAnythingIsPosted) {
    const int p = pasutijums(piegadatajs(), QStringLiteral("300"));
    testlib::ERekinaDati dati(db.conn());
    const int k = dati.klients(testlib::EKlients{});
    exec(QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS = 4 WHERE ISN = :K"), {{"K", k}});
    const int pz = dati.pavadzime(k, testlib::EPavadzime{.numurs = QStringLiteral("31")});
    i.PasutExports = i.IzrPZExports = true;
    v.lietotajs = Lietotajs{.LietotajaVards = QStringLiteral("SKATITAJS"),
                            .LietotajaTiesibas = testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF"))};
    EXPECT_FALSE(TelemaVarVeikt(i, v.lietotajs));
    palaist();
    EXPECT_TRUE(s.pieprasijumi(QStringLiteral("POST data")).isEmpty());
    EXPECT_EQ(atzime("O_PASPAV", p) + atzime("O_PAVOUT", pz), 0);
    ASSERT_EQ(kludas.size(), 2);
    EXPECT_TRUE(kludas[0].endsWith(AtteikumaZina(RakstitajaVeids::Pasutijumi, Darbiba::Labot)));
    EXPECT_TRUE(kludas[1].endsWith(AtteikumaZina(RakstitajaVeids::Izrakstisana, Darbiba::Labot)));
    // the orders register's one order is refused alike
    TTelemaSavienojums sav(i, v);
    EXPECT_EQ(TelemaExpOrdersProcess(sav, v, p), AtteikumaZina(RakstitajaVeids::Pasutijumi, Darbiba::Labot));
    EXPECT_TRUE(s.pieprasijumi(QStringLiteral("POST data")).isEmpty());
    // a clerk of the orders alone sends them, and only them
    v.lietotajs.LietotajaTiesibas = QStringLiteral("17_TTFF");
    i.IzrPZExports = false;
    EXPECT_TRUE(TelemaVarVeikt(i, v.lietotajs));
    palaist();
    EXPECT_EQ(atzime("O_PASPAV", p), 1);
}

} // namespace

// The invoices' import writes receiving waybills (and the supplier cards they name): a clerk who may not
// make them gets the refusal where the run's errors are read, nothing written and the invoice left
// waiting; the receiving clerk takes it.
TEST_F(TelemaApmainaTest, TheInvoicesImportAsksTheReceivingRight) {
    noliktavaUnKafija();
    db.conn()
        .shared()
        .commitRetaining(); // the firm's cards stand before the run: a refused unit undoes its own
    s.pievienot(QJsonValue(1),
                rekins(QStringLiteral("T-1"), QStringLiteral("NEWBLV22"), QStringLiteral("40003000555")));
    i.SanPZImports = true;
    const struct {
        QString tiesibas;
        RakstitajaVeids veids; // whose refusal is read
    } gadijumi[] = {{testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF")), RakstitajaVeids::Sanemsana},
                    {QStringLiteral("11_TTFT01_TTTT"), RakstitajaVeids::Sanemsana},
                    {QStringLiteral("11_TTTT00_TFTF05_TFTF"), RakstitajaVeids::Klienti},
                    {QStringLiteral("11_TTTT01_TFTF00_TFTF"), RakstitajaVeids::Bankas}};
    for (const auto& [tiesibas, veids] : gadijumi) {
        SCOPED_TRACE(tiesibas.left(24).toStdString());
        kludas.clear();
        v.lietotajs = Lietotajs{.LietotajaVards = QStringLiteral("LIETOTAJS"), .LietotajaTiesibas = tiesibas};
        const testlib::TabuluNospiedums bija = testlib::nospiedums(db.conn());
        palaist();
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(db.conn())), QStringList());
        ASSERT_FALSE(kludas.isEmpty());
        EXPECT_TRUE(kludas.last().endsWith(AtteikumaZina(veids, Darbiba::Jauns)))
            << kludas.last().toStdString();
        EXPECT_EQ(s.gaida(), QJsonArray{1});
    }
    // the supplier, its bank and its goods are new to the firm: their cards ask their own rights
    v.lietotajs = Lietotajs{.LietotajaVards = QStringLiteral("SANEMEJS"),
                            .LietotajaTiesibas = QStringLiteral("11_TTTT01_TFTF00_TFTF05_TFTF")};
    palaist();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'T-1'")), 1);
}
