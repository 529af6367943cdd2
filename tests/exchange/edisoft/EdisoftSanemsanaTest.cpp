// What the EDI operator's connector leaves in its folders, taken in on a real database from the folder
// fixtures: buyers' orders, a supplier's invoice, order status messages; the backups, the files put
// back, a file that fails.
#include "exchange/edisoft/EdisoftSanemsana.h"
#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/AizturetsAtlikums.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/OtraDarbaVieta.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class EdisoftSanemsanaTest : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        RegistretPrecuAprekinus(l, firma);
        RegistretPrecuSaites();
        exec(QStringLiteral("UPDATE OR INSERT INTO N_ISI (ISN) VALUES (1) MATCHING (ISN)"));
        exec(QStringLiteral("UPDATE OR INSERT INTO N_ISI2 (ISN, DEF_PVN) VALUES (1, 21) MATCHING (ISN)"));
        nodala = ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS, EDISOFT_KODS, CENKODS) VALUES "
                                         "('Veikals Centrs', '4750000000031', 1) "
                                         "RETURNING ISN"));
        noliktava = ievietot(
            QStringLiteral("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('Noliktava', 1) RETURNING ISN"));
        // the buyer by its client code, and another client whose unit carries the code as its exchange code
        pircejs = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, CENUGRUPA) VALUES "
                                          "('SIA Tirgotājs', '4750000000031', 'T', 1) RETURNING ISN"));
        tikls = ievietot(QStringLiteral(
            "INSERT INTO N_KLIENT (GNOS, PIRCEJS, CENUGRUPA) VALUES ('SIA Tīkls', 'T', 1) RETURNING ISN"));
        vieniba = ievietot(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, FTP_KLKODS) VALUES (:K, "
                                          "'Tīkla veikals', '4750000000031') RETURNING ISN"),
                           {{"K", tikls}});
        piegadatajs = ievietot(QStringLiteral(
            "INSERT INTO N_KLIENT (GNOS, PVNKODS, PIEGADAT, FTP_ISNODALA, FTP_DATI_IEP_C, "
            "FTP_ARTIKULS2, FTP_ARTIKULS3) VALUES ('SIA Ražotājs', 'LV40003999999', 'T', 0, 'F', "
            "'2', '3') RETURNING ISN"));
        sula = ievietot(QStringLiteral(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS, PARDCENA1, NEWIEPCENA, ISPRGRUPA) VALUES "
            "('Sula', '4750000000101', 21, 12.10, 2.40, 1) RETURNING ISN"));
        udens = ievietot(QStringLiteral(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS3, NODOKLIS, NEWIEPCENA, ISPRGRUPA) VALUES "
            "('Ūdens', 'U-1', 'S-55', 21, 2.5, 1) RETURNING ISN"));
        db.conn().shared().commitRetaining();
        for (const char* m : {"pasut", "sanem", "zinojumi"})
            QDir(tmp.path()).mkpath(QLatin1String(m));
    }
    void TearDown() override { core::setDecimalSeparator(QLatin1Char('.')); }
    void exec(const QString& sql, const db::Params& p = {}) {
        db::Query q(db.conn(), sql, &db.conn().shared());
        q.setParams(p);
        q.exec();
    }
    int ievietot(const QString& sql, const db::Params& p = {}) {
        db::Query q(db.conn(), sql, &db.conn().shared());
        q.setParams(p);
        q.exec();
        return q.field(0).asInt();
    }
    int skaits(const QString& sql, const db::Params& p = {}) {
        return db::scalar<int>(db.conn(), sql, p, 0, &db.conn().shared());
    }
    QString mape(const char* m) const { return tmp.path() + QLatin1Char('/') + QLatin1String(m); }
    // A fixture file into the folder of the same name.
    QString ielikt(const char* m, const char* fails) {
        const QString no = testlib::sourceDir() + QStringLiteral("/tests/exchange/edisoft/mapes/") +
                           QLatin1String(m) + QLatin1Char('/') + QLatin1String(fails);
        const QString uz = mape(m) + QLatin1Char('/') + QLatin1String(fails);
        QFile::remove(uz);
        EXPECT_TRUE(QFile::copy(no, uz)) << no.toStdString();
        QFile::setPermissions(uz, QFile::permissions(uz) | QFile::WriteOwner);
        return uz;
    }
    EdisoftIestatijumi iestatijumi() const {
        EdisoftIestatijumi i;
        i.pasutijumuMape = mape("pasut");
        i.sanemsanasMape = mape("sanem");
        i.zinojumuMape = mape("zinojumi");
        i.nodala = noliktava;
        return i;
    }
    EdisoftRezultats pass(const EdisoftIestatijumi& i) {
        return ProcessEdisoft(
            db.conn(), l, firma, i, [this](const QString& t) { zurnals << t; }, gaita);
    }
    bool zurnala(const QString& teksts) const {
        for (const QString& r : zurnals)
            if (r.contains(teksts)) return true;
        return false;
    }
    testlib::TempDir tmp;
    testlib::TestDatabase db;
    Lietotajs l{.LietotajaVards = QStringLiteral("ADMIN"),
                .LietotajaTiesibas = testlib::visasRakstitajuTiesibas()};
    FirmasIestatijumi firma = [] {
        FirmasIestatijumi f;
        f.DEF_PVN = 21;
        return f;
    }();
    ui::ScriptedMessages msg;
    ui::RecordingProgress gaita;
    QStringList zurnals;
    int nodala = 0, noliktava = 0, pircejs = 0, tikls = 0, vieniba = 0, piegadatajs = 0, sula = 0, udens = 0;
};

// The buyer's order: its client by the delivery point's code (client code, or a unit's exchange
// code), its date, packs turned into pieces, prices from the sale price or, for a buyer whose prices
// come with the file, from the file's amounts; goods the code finds nothing for are made.
TEST_F(EdisoftSanemsanaTest, OrdersFindTheirBuyerDateAndPrices) {
    const struct {
        const char* kas;
        int atpazisana, datums;
        const char* cenasNoFaila;
        int klients, strukturv;
        QDate pasutDatums;
        double cena1, cena2;
        double klientaAtlaide = 0; // the buyer's general discount: the order's and every line's
    } gadijumi[] = {
        {"client code, order date", 0, 0, "F", 1, 0, {2026, 1, 20}, 10.0, 0.0},
        {"unit's code, delivery date", 1, 1, "F", 2, 1, {2026, 1, 22}, 10.0, 0.0},
        {"prices from the file", 0, 0, "T", 1, 0, {2026, 1, 20}, 1.0, 2.5},
        {"the buyer's discount", 0, 0, "F", 1, 0, {2026, 1, 20}, 10.0, 0.0, -5},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        exec(QStringLiteral("DELETE FROM O_PASPRC"));
        exec(QStringLiteral("DELETE FROM O_PASPAV"));
        exec(QStringLiteral("UPDATE N_KLIENT SET FTP_DATI_IEP_C = :T, ATLAIDE = :A"),
             {{"T", g.cenasNoFaila}, {"A", g.klientaAtlaide}});
        ielikt("pasut", "ORDERS_1001.xml");
        EdisoftIestatijumi i = iestatijumi();
        i.klientaAtpazisana = g.atpazisana;
        i.pasutijumaDatums = g.datums;
        i.sanemsanasMape.clear();
        i.zinojumuMape.clear();
        zurnals.clear();
        const EdisoftRezultats r = pass(i);
        EXPECT_EQ(r.kludas, 0) << zurnals.join(u'\n').toStdString();
        db::Query h(
            db.conn(),
            QStringLiteral(
                "SELECT ISN, ISKLIENT, ISKLSTRV, ISNODALA, DATUMS, DAT_PIEGADE, PIEGADPIRCEJS, PIECENOJ FROM "
                "O_PASPAV WHERE NR_PAVADZ = '1001'"),
            &db.conn().shared());
        h.open();
        ASSERT_FALSE(h.eof());
        EXPECT_EQ(h.field(1).asInt(), g.klients == 1 ? pircejs : tikls);
        EXPECT_EQ(h.field(2).asInt(), g.strukturv ? vieniba : 0);
        EXPECT_EQ(h.field(3).asInt(), noliktava);
        EXPECT_EQ(h.field(4).asDate(), g.pasutDatums);
        EXPECT_EQ(h.field(5).asDate(), QDate(2026, 1, 22));
        EXPECT_EQ(h.field(6).asInt(), 2);
        EXPECT_DOUBLE_EQ(h.field(7).asDouble(), g.klientaAtlaide);
        db::Query rin(
            db.conn(),
            QStringLiteral(
                "SELECT R.DAUDZUMS, R.APSTIPRIN_DAUDZ, R.CENA, G.ARTIKULS, G.GNOS, R.ATLAIDE FROM O_PASPRC R "
                "JOIN N_KLPREC G ON G.ISN = R.ISPRECE WHERE R.ISPASPAV = :P ORDER BY R.ISN"),
            &db.conn().shared());
        rin.setParam(u"P", h.field(0).asInt());
        rin.open();
        // 5 packs of 6, then 5 pieces (pack size 0 counts as 1)
        ASSERT_FALSE(rin.eof());
        EXPECT_DOUBLE_EQ(rin.field(0).asDouble(), 30);
        EXPECT_DOUBLE_EQ(rin.field(1).asDouble(), 30);
        EXPECT_NEAR(rin.field(2).asDouble(), g.cena1, 1e-9);
        EXPECT_EQ(rin.field(3).asString(), QStringLiteral("4750000000101"));
        EXPECT_DOUBLE_EQ(rin.field(5).asDouble(), g.klientaAtlaide);
        rin.next();
        ASSERT_FALSE(rin.eof());
        EXPECT_DOUBLE_EQ(rin.field(0).asDouble(), 5);
        EXPECT_NEAR(rin.field(2).asDouble(), g.cena2, 1e-9);
        // made from the line, its name decoded
        EXPECT_EQ(rin.field(3).asString(), QStringLiteral("4750000000118"));
        EXPECT_EQ(rin.field(4).asString(), QStringLiteral("Maize rudzu"));
        EXPECT_TRUE(QFile::exists(mape("pasut") + QStringLiteral("/BackupPasut/ORDERS_1001.xml")));
        EXPECT_FALSE(QFile::exists(mape("pasut") + QStringLiteral("/ORDERS_1001.xml")));
    }
}

// A file in code page 1257 without a byte-order mark; a file whose date names no day is logged and
// left while the rest is read; put back, the files write nothing new and go to the backup again.
TEST_F(EdisoftSanemsanaTest, ABadFileIsLeftTheRestReadAndNothingIsWrittenTwice) {
    ielikt("pasut", "ORDERS_1001.xml");
    ielikt("pasut", "ORDERS_1002.XML");
    ielikt("pasut", "ORDERS_1003_datums.xml");
    ielikt("sanem", "INVOICE_INV-77.xml");
    ielikt("zinojumi", "ORDER_OUT_20260119.xml");
    const EdisoftRezultats r = pass(iestatijumi());
    EXPECT_EQ(r.faili, 5);
    EXPECT_EQ(r.kludas, 1);
    EXPECT_TRUE(zurnala(QStringLiteral("ORDERS_1003_datums.xml"))) << zurnals.join(u'\n').toStdString();
    EXPECT_TRUE(zurnala(QStringLiteral("OrderDate"))) << zurnals.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(mape("pasut") + QStringLiteral("/ORDERS_1003_datums.xml")));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = '1003'")), 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE GNOS = :G"),
                     {{"G", QStringLiteral("Ķiploku mērce")}}),
              1);
    const int pasutijumi = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV"));
    const int rindas = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC"));
    const int pavadzimes = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ"));
    const int precesRindas = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE"));
    const int preces = skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC"));
    EXPECT_EQ(pasutijumi, 2);
    EXPECT_EQ(pavadzimes, 1);
    for (const char* b :
         {"pasut/BackupPasut/ORDERS_1001.xml", "pasut/BackupPasut/ORDERS_1002.XML",
          "sanem/BackupSanem/INVOICE_INV-77.xml", "zinojumi/BackupMessage/ORDER_OUT_20260119.xml"})
        EXPECT_TRUE(QFile::exists(tmp.path() + QLatin1Char('/') + QLatin1String(b))) << b;

    ielikt("pasut", "ORDERS_1001.xml");
    ielikt("pasut", "ORDERS_1002.XML");
    ielikt("sanem", "INVOICE_INV-77.xml");
    QFile::remove(mape("pasut") + QStringLiteral("/ORDERS_1003_datums.xml"));
    zurnals.clear();
    const EdisoftRezultats otra = pass(iestatijumi());
    EXPECT_EQ(otra.kludas, 0) << zurnals.join(u'\n').toStdString();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), pasutijumi);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC")), rindas);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), pavadzimes);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE")), precesRindas);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")), preces);
    EXPECT_TRUE(zurnala(QStringLiteral("jau ielasīts")));
    EXPECT_TRUE(zurnala(QStringLiteral("jau ielasīta")));
    EXPECT_TRUE(QDir(mape("pasut")).entryList(QDir::Files).isEmpty());
}

// A viewer's pass, and one of a user who may edit but not add orders or receiving waybills, is
// refused before the pass's lock or a file is touched: no order, waybill, lock or log row, every
// file where it was; ADMIN's pass then reads them.
TEST_F(EdisoftSanemsanaTest, AViewersPassWritesNothing) {
    core::setDecimalSeparator(QLatin1Char(','));
    const QString sanem = ielikt("sanem", "INVOICE_INV-77.xml");
    const QString pasut = ielikt("pasut", "ORDERS_1001.xml");
    const testlib::TabuluNospiedums bija = testlib::nospiedums(db.conn());
    for (const char* tiesibas : {"11_TFFF17_TFFF", "11_TTFT17_TTFT"}) {
        SCOPED_TRACE(tiesibas);
        const Lietotajs skatitajs{.LietotajaVards = QStringLiteral("SKATITAJS"),
                                  .LietotajaTiesibas = QString::fromLatin1(tiesibas)};
        EXPECT_THROW(ProcessEdisoft(
                         db.conn(), skatitajs, firma, iestatijumi(),
                         [this](const QString& t) { zurnals << t; }, gaita),
                     TiesibuAtteikums);
        EXPECT_THROW(
            IelasitSanemsanu(db.conn(), skatitajs, firma, sanem, iestatijumi(), [](const QString&) {}),
            TiesibuAtteikums);
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(db.conn())), QStringList());
        EXPECT_TRUE(QFile::exists(sanem));
        EXPECT_TRUE(QFile::exists(pasut));
    }
    EXPECT_EQ(pass(iestatijumi()).kludas, 0) << zurnals.join(u'\n').toStdString();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'INV-77'")), 1);
    EXPECT_GT(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), 0);
}

// The supplier's invoice: supplier by its VAT code, department by the delivery location, goods by
// EAN, by the supplier's code in the supplier's column, or made; the line's certificate (never the
// header's remark), the receiving date, a line of quantity 0 left out, the stock raised, and a price
// apart from the purchase price logged. Under a comma setting the point still reads.
TEST_F(EdisoftSanemsanaTest, InvoiceBecomesAReceivingWaybill) {
    core::setDecimalSeparator(QLatin1Char(','));
    ielikt("sanem", "INVOICE_INV-77.xml");
    EdisoftIestatijumi i = iestatijumi();
    i.neapstiprinatas = true;
    EXPECT_EQ(pass(i).kludas, 0) << zurnals.join(u'\n').toStdString();
    db::Query h(db.conn(),
                QStringLiteral(
                    "SELECT ISN, ISKLIENT, ISNODALA, DAT_SANEM, DAT_PAVADZ, APM_LIDZ, PASUT_NR, KOMENTARS, "
                    "NELEGALIZ FROM O_PAVADZ WHERE NR_PAVADZ = 'INV-77'"),
                &db.conn().shared());
    h.open();
    ASSERT_FALSE(h.eof());
    EXPECT_EQ(h.field(1).asInt(), piegadatajs);
    EXPECT_EQ(h.field(2).asInt(), nodala);
    EXPECT_EQ(h.field(3).asDate(), QDate(2026, 1, 22));
    EXPECT_EQ(h.field(4).asDate(), QDate(2026, 1, 21));
    EXPECT_EQ(h.field(5).asDate(), QDate(2026, 2, 20));
    EXPECT_EQ(h.field(6).asString(), QStringLiteral("1001"));
    EXPECT_EQ(h.field(7).asString(), QStringLiteral("Piegāde rītā & vakarā"));
    EXPECT_EQ(h.field(8).asString(), QStringLiteral("T"));
    db::Query r(
        db.conn(),
        QStringLiteral("SELECT R.ISPRECE, R.DAUDZUMS, R.CENA, S.GNOS, G.ARTIKULS, G.ARTIKULS2, G.GNOS, "
                       "G.NODOKLIS FROM O_PRECE R JOIN N_KLPREC G ON G.ISN = R.ISPRECE LEFT JOIN N_SERTIF S "
                       "ON S.ISN = R.ISSERTIF WHERE R.ISPAVADZ = :P ORDER BY R.ISN"),
        &db.conn().shared());
    r.setParam(u"P", h.field(0).asInt());
    r.open();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.field(0).asInt(), sula);
    EXPECT_DOUBLE_EQ(r.field(1).asDouble(), 10);
    EXPECT_DOUBLE_EQ(r.field(2).asDouble(), 2.5);
    EXPECT_EQ(r.field(3).asString(), QStringLiteral("SERT-2026/1"));
    r.next();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.field(0).asInt(), udens);
    EXPECT_DOUBLE_EQ(r.field(2).asDouble(), 2.5);
    EXPECT_NE(r.field(3).asString(), QStringLiteral("Piegāde rītā & vakarā"));
    r.next();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.field(4).asString(), QStringLiteral("4750000000999"));
    EXPECT_EQ(r.field(5).asString(), QStringLiteral("B-9"));
    EXPECT_EQ(r.field(6).asString(), QStringLiteral("Siers Ķimeņu"));
    EXPECT_DOUBLE_EQ(r.field(7).asDouble(), 12);
    EXPECT_DOUBLE_EQ(r.field(1).asDouble(), 2.5);
    EXPECT_DOUBLE_EQ(r.field(2).asDouble(), 3);
    r.next();
    EXPECT_TRUE(r.eof());
    // the unapproved stock of the department
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(db.conn(),
                           QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :G AND "
                                          "ISNODALA = :N AND NELEGALIZ = 'T'"),
                           {{"G", sula}, {"N", nodala}}, 0.0, &db.conn().shared()),
        10);
    EXPECT_TRUE(
        zurnala(QStringLiteral("Nesakrīt iep.cena !!! Nodaļa:Veikals Centrs Prece:Sula Nosūtītāja cena:2.500 "
                               "Definētā cena:2.400")))
        << zurnals.join(u'\n').toStdString();
    EXPECT_FALSE(zurnala(QStringLiteral("Prece:Ūdens")));
}

// Another workstation holds the stock row of the invoice's second goods item: the receiving waybill
// is undone whole and written again after a pause, once; held through every attempt, the file is
// counted a failure, writes nothing and is read again by the next pass.
TEST_F(EdisoftSanemsanaTest, AHeldStockRowWritesTheInvoiceAgainWhole) {
    core::setDecimalSeparator(QLatin1Char(','));
    const EdisoftIestatijumi i = iestatijumi();
    const auto pavadzimes = [&] {
        return skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'INV-77'"));
    };
    const int rindas = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE"));
    {
        testlib::AizturetsAtlikums turets(db.connect(), udens, nodala, 0);
        ielikt("sanem", "INVOICE_INV-77.xml");
        EXPECT_EQ(pass(i).kludas, 1) << zurnals.join(u'\n').toStdString();
        EXPECT_EQ(turets.pauzes(), rakstitaji::KonfliktaMeginajumi - 1);
        EXPECT_EQ(pavadzimes(), 0);
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE")), rindas);
    }
    testlib::AizturetsAtlikums turets(db.connect(), udens, nodala);
    ielikt("sanem", "INVOICE_INV-77.xml");
    EXPECT_EQ(pass(i).kludas, 0) << zurnals.join(u'\n').toStdString();
    EXPECT_EQ(turets.pauzes(), 1);
    EXPECT_EQ(pavadzimes(), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE")) - rindas, 3);
}

// The purchase price check: a difference of 0.009 is the sender's rounding, 0.0091 is told; a goods
// item without a purchase price is never told.
TEST_F(EdisoftSanemsanaTest, PurchasePriceCheckBorder) {
    const struct {
        double iepCena;
        bool zinots;
    } gadijumi[] = {{2.491, false}, {2.4909, true}, {0, false}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.iepCena);
        exec(QStringLiteral("DELETE FROM O_PRECE"));
        exec(QStringLiteral("DELETE FROM O_PAVADZ"));
        exec(QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = :C WHERE ISN = :G"),
             {{"C", g.iepCena}, {"G", sula}});
        ielikt("sanem", "INVOICE_INV-77.xml");
        zurnals.clear();
        EXPECT_EQ(pass(iestatijumi()).kludas, 0) << zurnals.join(u'\n').toStdString();
        EXPECT_EQ(zurnala(QStringLiteral("Prece:Sula ")), g.zinots) << zurnals.join(u'\n').toStdString();
    }
}

// A supplier whose card names the department and whose prices come with the file; goods found by the
// buyer's code in the column the card names.
TEST_F(EdisoftSanemsanaTest, SupplierCardDepartmentAndFilePrices) {
    exec(QStringLiteral("UPDATE N_KLIENT SET FTP_ISNODALA = :N, FTP_DATI_IEP_C = 'T' WHERE ISN = :K"),
         {{"N", noliktava}, {"K", piegadatajs}});
    const int siers =
        ievietot(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS2, NODOKLIS, ISPRGRUPA) "
                                "VALUES ('Siers', 'SI-1', 'B-9', 12, 1) RETURNING ISN"));
    ielikt("sanem", "INVOICE_INV-77.xml");
    EXPECT_EQ(pass(iestatijumi()).kludas, 0) << zurnals.join(u'\n').toStdString();
    EXPECT_EQ(skaits(QStringLiteral("SELECT ISNODALA FROM O_PAVADZ WHERE NR_PAVADZ = 'INV-77'")), noliktava);
    db::Query r(db.conn(), QStringLiteral("SELECT R.CENA, R.ISPRECE FROM O_PRECE R ORDER BY R.ISN"),
                &db.conn().shared());
    QList<double> cenas;
    QList<int> preces;
    for (r.open(); !r.eof(); r.next()) {
        cenas << r.field(0).asDouble();
        preces << r.field(1).asInt();
    }
    EXPECT_EQ(cenas, (QList<double>{2.5, 2.6, 3.1}));
    EXPECT_EQ(preces, (QList<int>{sula, udens, siers}));
    EXPECT_TRUE(zurnala(QStringLiteral("Prece:Ūdens Nosūtītāja cena:2.600 Definētā cena:2.500")));
}

// The database refusing a line leaves nothing of the file: no header, no goods made, no stock; the
// file stays for the next pass.
TEST_F(EdisoftSanemsanaTest, ARefusedLineLeavesNothingOfItsFile) {
    db.conn().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_EDI_KLUDA 'rinda atteikta'"));
    db.conn().shared().commit();
    db.conn().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_EDI_RINDA FOR O_PRECE BEFORE INSERT POSITION 32000 AS "
                       "BEGIN IF (NEW.DAUDZUMS = 2.5) THEN EXCEPTION ZV_EDI_KLUDA; END"));
    db.conn().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_EDI_PASUT FOR O_PASPRC BEFORE INSERT POSITION 32000 AS "
                       "BEGIN IF (NEW.DAUDZUMS = 5) THEN EXCEPTION ZV_EDI_KLUDA; END"));
    db.conn().shared().commit();
    ielikt("sanem", "INVOICE_INV-77.xml");
    ielikt("pasut", "ORDERS_1001.xml");
    const int preces = skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC"));
    const EdisoftRezultats r = pass(iestatijumi());
    EXPECT_EQ(r.kludas, 2);
    EXPECT_TRUE(zurnala(QStringLiteral("rinda atteikta"))) << zurnals.join(u'\n').toStdString();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE")), 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")), 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")), preces);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_SERTIF WHERE GNOS = 'SERT-2026/1'")), 0);
    EXPECT_TRUE(QFile::exists(mape("sanem") + QStringLiteral("/INVOICE_INV-77.xml")));
    EXPECT_TRUE(QFile::exists(mape("pasut") + QStringLiteral("/ORDERS_1001.xml")));
}

// The status file stamps every order of an ORDER block's number and date, and only those; the stamps
// are committed with the file. A file named otherwise in the folder is not read.
TEST_F(EdisoftSanemsanaTest, StatusMessagesStampTheirOrders) {
    for (const char* nr : {"5001", "5001", "5002", "5003", "5004"})
        exec(QStringLiteral("INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA) VALUES (:N, "
                            "'19.01.2026', 1, 1)"),
             {{"N", QString::fromLatin1(nr)}});
    exec(QStringLiteral("INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA) VALUES ('5001', "
                        "'18.01.2026', 1, 1)"));
    db.conn().shared().commitRetaining();
    ielikt("zinojumi", "ORDER_OUT_20260119.xml");
    ielikt("zinojumi", "CITS_20260119.xml");
    EdisoftIestatijumi i = iestatijumi();
    EXPECT_EQ(pass(i).faili, 1);
    db.conn().shared().rollbackRetaining();
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE FTP_DATUMS = '19.01.2026 14:35:10'")), 2);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE FTP_DATUMS IS NOT NULL")), 2);
    EXPECT_TRUE(zurnala(QStringLiteral("Kļūda laukā document-date, Bloks=3 fails : ")));
    EXPECT_TRUE(QFile::exists(mape("zinojumi") + QStringLiteral("/CITS_20260119.xml")));
    EXPECT_TRUE(QFile::exists(mape("zinojumi") + QStringLiteral("/BackupMessage/ORDER_OUT_20260119.xml")));
}

// Orders and status messages in one folder: each file is read by its own step only.
TEST_F(EdisoftSanemsanaTest, OrdersAndMessagesShareAFolder) {
    exec(QStringLiteral(
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA) VALUES ('5001', '19.01.2026', 1, 1)"));
    db.conn().shared().commitRetaining();
    ielikt("pasut", "ORDERS_1001.xml");
    QFile::copy(testlib::sourceDir() +
                    QStringLiteral("/tests/exchange/edisoft/mapes/zinojumi/ORDER_OUT_20260119.xml"),
                mape("pasut") + QStringLiteral("/ORDER_OUT_20260119.xml"));
    EdisoftIestatijumi i = iestatijumi();
    i.zinojumuMape = i.pasutijumuMape;
    const EdisoftRezultats r = pass(i);
    EXPECT_EQ(r.faili, 2);
    EXPECT_EQ(r.kludas, 0) << zurnals.join(u'\n').toStdString();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE FTP_DATUMS IS NOT NULL")), 1);
    EXPECT_TRUE(QFile::exists(mape("pasut") + QStringLiteral("/BackupMessage/ORDER_OUT_20260119.xml")));
}

// A status time that does not read stamps nothing of its file, which stays.
TEST_F(EdisoftSanemsanaTest, AStatusTimeThatDoesNotReadStampsNothing) {
    exec(QStringLiteral(
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA) VALUES ('5001', '19.01.2026', 1, 1)"));
    db.conn().shared().commitRetaining();
    const QString cels = ielikt("zinojumi", "ORDER_OUT_20260119.xml");
    QFile f(cels);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray b = f.readAll();
    f.close();
    b.replace("2026-01-19T14:36:00", "2026-01-19T25:61:00")
        .replace("<document-type>order<", "<document-type>ORDER<");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
    f.close();
    EXPECT_EQ(pass(iestatijumi()).kludas, 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE FTP_DATUMS IS NOT NULL")), 0);
    EXPECT_TRUE(QFile::exists(cels));
}

// The backup replaces an older copy of the same name; a backup folder that cannot be made leaves the
// file where it was (and, read again, it writes nothing twice).
TEST_F(EdisoftSanemsanaTest, BackupCopies) {
    const QString cels = ielikt("pasut", "ORDERS_1001.xml");
    QDir(mape("pasut")).mkpath(QStringLiteral("BackupPasut"));
    QFile vecs(mape("pasut") + QStringLiteral("/BackupPasut/ORDERS_1001.xml"));
    ASSERT_TRUE(vecs.open(QIODevice::WriteOnly));
    vecs.write("vecs");
    vecs.close();
    ParvietotUzKopiju(cels, QStringLiteral("BackupPasut"));
    EXPECT_FALSE(QFile::exists(cels));
    QFile jauns(mape("pasut") + QStringLiteral("/BackupPasut/ORDERS_1001.xml"));
    ASSERT_TRUE(jauns.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jauns.readAll().contains("<OrderNumber>1001</OrderNumber>"));

    // a file where the backup folder should be
    const QString sanem = ielikt("sanem", "INVOICE_INV-77.xml");
    QFile aizsprostots(mape("sanem") + QStringLiteral("/BackupSanem"));
    ASSERT_TRUE(aizsprostots.open(QIODevice::WriteOnly));
    aizsprostots.close();
    EdisoftIestatijumi i = iestatijumi();
    EXPECT_EQ(pass(i).kludas, 1);
    EXPECT_TRUE(QFile::exists(sanem));
    EXPECT_TRUE(zurnala(QStringLiteral("Nevar izveidot mapi"))) << zurnals.join(u'\n').toStdString();
    EXPECT_EQ(pass(i).kludas, 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), 1);
}

// A folder field holding a file of the folder (as the browse dialog left it earlier) names the folder.
TEST_F(EdisoftSanemsanaTest, FolderFieldNamesItsFolder) {
    const QString cels = ielikt("pasut", "ORDERS_1001.xml");
    EXPECT_EQ(EdisoftMape(cels), mape("pasut"));
    EXPECT_EQ(EdisoftMape(mape("pasut") + QStringLiteral("/VECS.XML")), mape("pasut"));
    EXPECT_EQ(EdisoftMape(mape("pasut")), mape("pasut"));
    EXPECT_EQ(EdisoftMape(QStringLiteral("  ")), QString());
}

} // namespace

namespace {

const char* const kBernaDb = "ZV_EDISOFT_BERNS_DB";

// The second workstation: reads the order file the parent names into the department it names.
TEST(EdisoftBerns, ReadsTheOrderFile) {
    const QString cels = qEnvironmentVariable(kBernaDb);
    if (cels.isEmpty()) GTEST_SKIP() << "run by the two-workstation test as its second process";
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    Lietotajs l{.LietotajaVards = QStringLiteral("BERNS"),
                .LietotajaTiesibas = testlib::visasRakstitajuTiesibas()};
    FirmasIestatijumi f;
    f.DEF_PVN = 21;
    RegistretPrecuAprekinus(l, f);
    RegistretPrecuSaites();
    db::ConnectParams p;
    p.database = cels;
    p.charset = QStringLiteral("UTF8");
    auto c = db::Connection::attach(p);
    EdisoftIestatijumi i;
    i.nodala = qEnvironmentVariableIntValue("ZV_EDISOFT_BERNS_NODALA");
    IelasitPasutijumu(*c, l, f, qEnvironmentVariable("ZV_EDISOFT_BERNS_FAILS"), i, [](const QString&) {});
}

// Two workstations reading one order file at once: while the first writes it (held in the middle of
// its lines), the second is told who reads and writes nothing; the first killed there leaves no part
// of the order, and the file read again makes it once.
TEST_F(EdisoftSanemsanaTest, TwoWorkstationsReadingOneOrderFileBookItOnce) {
    const QString fails = ielikt("pasut", "ORDERS_1001.xml");
    EdisoftIestatijumi i = iestatijumi();
    const QString pasutijumi = QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = '1001'");
    EdisoftIznakums otrais = EdisoftIznakums::Ierakstits;
    const testlib::OtrasDarbaVietasIznakums otra =
        testlib::OtraDarbaVieta(db, QStringLiteral("O_PASPRC"), "INSERT", 1, QStringLiteral("EdisoftBerns.*"),
                                {{QString::fromLatin1(kBernaDb), db.path()},
                                 {QStringLiteral("ZV_EDISOFT_BERNS_FAILS"), fails},
                                 {QStringLiteral("ZV_EDISOFT_BERNS_NODALA"), QString::number(noliktava)}},
                                [&] {
                                    otrais = IelasitPasutijumu(db.conn(), l, firma, fails, i,
                                                               [this](const QString& t) { zurnals << t; });
                                    return zurnals.join(u'\n');
                                });
    ASSERT_TRUE(otra.turets) << otra.izvade;
    EXPECT_EQ(otrais, EdisoftIznakums::Kluda);
    EXPECT_TRUE(zurnala(testlib::kCitaDarbaVieta + QStringLiteral("BERNS, kopš ")))
        << otra.teksts.toStdString();
    EXPECT_EQ(skaits(pasutijumi), 0);

    EXPECT_EQ(IelasitPasutijumu(db.conn(), l, firma, fails, i, [](const QString&) {}),
              EdisoftIznakums::Ierakstits);
    EXPECT_EQ(IelasitPasutijumu(db.conn(), l, firma, fails, i, [](const QString&) {}),
              EdisoftIznakums::JauIr);
    EXPECT_EQ(skaits(pasutijumi), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC")), 2);
}

} // namespace
