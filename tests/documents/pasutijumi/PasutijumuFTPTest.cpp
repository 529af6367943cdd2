/*
 * Runs the order import over FTP against a local test server and compares the rows it leaves in
 * the database. The fixture stores the server's address and log-in on a client, the tests put DBF
 * order files straight into the server's folder, and importet() runs the import while its messages
 * gather in zinas. pasutijumi() then turns the stored orders and their lines into text that can be
 * compared whole. Two tests go without the transfer and give tables directly to
 * FTPPasutijumsNoDbf, one for field values and one for damaged files.
 */
#include "documents/pasutijumi/PasutijumuFTP.h"
#include "common/data/SlepenasKolonnas.h"
#include "platform/core/Error.h"
#include "platform/net/FtpClient.h"
#include "platform/office/DbfFile.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/peers/FtpServeris.h"
#include "tests/testlib/OuterFiles.h"
#include <QFile>

namespace {

// One value serves as the server's password, as the password stored on the clients and as the text
// bezParoles() searches for, so the search looks for exactly what the import logged in with.
const QString kParole = QStringLiteral("Slepena-Parole-7");

class PasutijumuFTP : public PasutijumuVide {
protected:
    // The base set-up comes first because the folder, the connection and client k1 are used here.
    // The server must exist before klients() is called, since host() reads its port.
    void SetUp() override {
        PasutijumuVide::SetUp();
        serveris = std::make_unique<testlib::FtpServeris>(mape.filePath("ftp"), "kembrol", kParole);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // to build an address from port 0.
        ASSERT_GT(serveris->port(), 0);
        QDir(serveris->sakne()).mkpath("pas");
        QDir().mkpath(mape.filePath("izvade"));
        QDir().mkpath(mape.filePath("atskaites"));
        pa = prece("ART-A");
        // The tax of 21 shows that the price is taken as the file gives it: CENA 1.25 is expected
        // in the order line as 1.25, not divided by 1.21.
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21");
        // This flag sets k1 apart from the other clients: its orders are expected with
        // PIEGADPIRCEJS 2, those of k2 and of client 1 with 1.
        izpildit("UPDATE N_KLIENT SET PIRCEJS = 'T' WHERE ISN = :K", {{"K", k1}});
        klients(k1, "2", host(), "kembrol", "pas");
        commit();
    }
    // Overwrites the client's FTP settings without committing, which is left to the caller. The
    // parameter mape hides the fixture's temporary folder of the same name; here it is the folder
    // on the server.
    void klients(int k, const QString& tips, const QString& host, const QString& lietotajs,
                 const QString& mape) {
        izpildit("UPDATE N_KLIENT SET FTP_TIPS = :T, FTP_HOST = :H, FTP_USERNAME = :U, FTP_USERPASW = :P, "
                 "FTP_PASUTDIR = :M WHERE ISN = :K",
                 // the password kept under the installation's key, as the client's card keeps it
                 {{"T", tips},
                  {"H", host},
                  {"U", lietotajs},
                  {"P", AizsargatSlepenu(c(), kParole)},
                  {"M", mape},
                  {"K", k}});
    }
    // One order file of the chain's format on the server: records of (client code, barcode, quantity).
    void fails(const QString& vards, const QList<std::tuple<QString, QString, double>>& ieraksti,
               const QString& nr = "77") {
        // The file is written to the server's disk, not uploaded, so the command record holds no
        // STOR of the test's own when the import is checked for changing commands.
        office::DbfFile f;
        // A failed ASSERT leaves this helper but not the test that called it; the test is marked
        // failed and runs on.
        ASSERT_TRUE(f.create(QDir(serveris->sakne()).filePath("pas/" + vards), {{"CUST_CODE", 'C', 20},
                                                                                {"PAS_NR", 'C', 20},
                                                                                {"PAS_DATE", 'D', 8},
                                                                                {"PAS_DLV", 'D', 8},
                                                                                {"BARCODE", 'C', 30},
                                                                                {"CENA", 'N', 12, 2},
                                                                                {"QTY", 'N', 12, 3}}));
        // The number, both dates and the price 1.25 are the same in each record, so a file
        // describes one order and its records differ just in client code, barcode and quantity.
        for (const auto& [kods, svitr, daudz] : ieraksti)
            ASSERT_TRUE(f.append({kods, nr, QDate(2026, 12, 1), QDate(2026, 12, 3), svitr, 1.25, daudz}));
        ASSERT_TRUE(f.close());
    }
    // Messages are appended to zinas on each run, so a test that compares them after a later run
    // has to clear the list first.
    FTPImportaIznakums importet(ui::IProgress& gaita = ui::noProgress()) {
        return PasutijumiNoFTP(
            c(), d.LietotajaDati(), d.FirmasDati(), nodA, agents, mape.filePath("izvade"),
            mape.filePath("atskaites"), [this](const QString& z) { zinas << z; }, gaita);
    }
    QString host() const { return "127.0.0.1:" + QString::number(serveris->port()); }
    // "number|client|kind|payment kind|comment: article×quantity@price …" per order by key
    QStringList pasutijumi() {
        QStringList r;
        db::Query h(c(), "SELECT ISN, NR_PAVADZ, ISKLIENT, PIEGADPIRCEJS, ISAPMAKSVEIDS, KOMENTARS, DATUMS, "
                         "DAT_PIEGADE FROM O_PASPAV ORDER BY ISN");
        for (h.open(); !h.eof(); h.next()) {
            QString t = QStringList{h.field(1).asString(),
                                    h.field(2).asString(),
                                    h.field(3).asString(),
                                    h.field(4).asString(),
                                    h.field(5).asString(),
                                    h.field(6).asDate().toString("dd.MM"),
                                    h.field(7).asDate().toString("dd.MM")}
                            .join('|') +
                        ":";
            db::Query l(c(),
                        "SELECT P.ARTIKULS, L.DAUDZUMS, L.APSTIPRIN_DAUDZ, L.CENA, L.ATLAIDE FROM O_PASPRC L "
                        "JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISPASPAV = :H ORDER BY L.ISN");
            l.setParam(u"H", h.field(0).asInt());
            for (l.open(); !l.eof(); l.next())
                t += QStringLiteral(" %1x%2/%3@%4%%5")
                         .arg(l.field(0).asString())
                         .arg(l.field(1).asDouble())
                         .arg(l.field(2).asDouble())
                         .arg(l.field(3).asDouble())
                         .arg(l.field(4).asDouble());
            r << t;
        }
        return r;
    }
    // Looks in three places: the messages still in zinas, the server's command record and the
    // notes in O_OPERACIJAS. Call it before zinas is cleared, or the messages of the earlier run
    // go unchecked.
    void bezParoles() {
        for (const QString& z : zinas)
            EXPECT_FALSE(z.contains(kParole)) << z.toStdString();
        EXPECT_FALSE(serveris->komandas().contains(kParole));
        // The password holds neither a percent sign nor an underscore, so LIKE matches it
        // literally.
        EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES LIKE :P",
                                  {{"P", "%" + kParole + "%"}}, 0),
                  0);
    }
    // Being a member of the derived class, the server is destroyed before the base fixture's
    // members, and so before the temporary folder it serves from.
    std::unique_ptr<testlib::FtpServeris> serveris;
    QStringList zinas;
    int pa = 0;
    testlib::PrecuAizstajejs precuAvots;
};

// Every order file of the folder is one order with its found lines; clients with incomplete settings
// are named; hostile names from the server are refused; unknown barcodes go to the not-found list; the
// server's files stay; a second run writes nothing, a changed file is read again.
TEST_F(PasutijumuFTP, OrdersFromTheFolderOnceEach) {
    // Each of these two clients lacks one setting, k2 the folder and k3 the host, and each is
    // expected to be named in a message while the orders of k1 are still imported.
    klients(k2, "1", host(), "kembrol", "");
    klients(k3, "2", "", "kembrol", "pas");
    commit();
    // The unknown barcode 999 drops out and the two records of ART-A stay separate lines, so this
    // file gives two of the three lines expected in total.
    fails("Z1.DBF", {{"A1", "ART-A", 2}, {"A1", "999", 1}, {"A1", "ART-A", 0.5}});
    fails("z2.dbf", {{"B2", "ART-A", 3}}, "78");
    // Its name does not start with Z, so it must give no order; a line with quantity 9 would
    // betray it.
    fails("A1.DBF", {{"A1", "ART-A", 9}});
    // Neither the client code nor the barcode is known: the order is still written, to client 1
    // and without lines.
    fails("Z3.DBF", {{"NAV", "998", 1}}, "79");
    // Both names start with Z and end in .DBF like the files that are imported, so it takes the
    // check of the name itself to refuse them.
    serveris->papildusVardi({"Z..DBF", "Z..\\..\\x.DBF"});

    FTPImportaIznakums r = importet();
    EXPECT_EQ(r.pasutijumi, 3);
    EXPECT_EQ(r.rindas, 3);
    // in the server's order: Z1.DBF, Z3.DBF, z2.dbf; a client code that finds no client books to client 1
    EXPECT_EQ(
        pasutijumi(),
        QStringList({"77|" + QString::number(k1) +
                         "|2|1|No KEMBROL FTP|01.12|03.12: ART-Ax2/2@1.25%0 ART-Ax0.5/0.5@1.25%0",
                     "79|1|1|1|No KEMBROL FTP|01.12|03.12:",
                     "78|" + QString::number(k2) + "|1|1|No KEMBROL FTP|01.12|03.12: ART-Ax3/3@1.25%0"}));
    EXPECT_EQ(zinas,
              QStringList({"FTP serveris nosauca nederīgu faila vārdu, tas netika ielasīts: Z..DBF",
                           "FTP serveris nosauca nederīgu faila vārdu, tas netika ielasīts: Z..\\..\\x.DBF",
                           "Klientam Beta SIA trūkst FTP datu !!!",
                           "Klientam Beta filiāle trūkst FTP datu !!!", "Datu apmaiņa pabeigta !!!"}));
    // 999 stands before 998 because Z1.DBF is read before Z3.DBF; the list runs across the files
    // of one import.
    QFile neatrasti(QDir(mape.filePath("atskaites")).filePath("NEIEGAJA_KEMBROL.TXT"));
    ASSERT_TRUE(neatrasti.open(QIODevice::ReadOnly));
    EXPECT_EQ(neatrasti.readAll(), QByteArray("Nav atrasts 999 \r\nNav atrasts 998 \r\n"));
    QStringList serveri =
        QDir(QDir(serveris->sakne()).filePath("pas")).entryList(QDir::Files, QDir::Unsorted);
    serveri.sort();
    EXPECT_EQ(serveri, QStringList({"A1.DBF", "Z1.DBF", "Z3.DBF", "z2.dbf"}));
    // These are the FTP commands for deleting, renaming and uploading; their absence shows that
    // the import leaves the server's files as they were.
    const QString komandas = serveris->komandas();
    for (const char* k : {"DELE", "RNFR", "RNTO", "STOR"})
        EXPECT_FALSE(komandas.contains(QLatin1String(k))) << k;
    bezParoles();

    zinas.clear();
    r = importet();
    EXPECT_EQ(r.pasutijumi, 0);
    EXPECT_EQ(r.jauIelasiti, 3);
    EXPECT_EQ(pasutijumi().size(), 3);
    // Same name, new content: the file must be read again, so having been imported does not rest
    // on the name alone. The earlier order 79 stays and the new one becomes the fourth, at index
    // 3.
    fails("Z3.DBF", {{"A1", "ART-A", 4}}, "80");
    r = importet();
    EXPECT_EQ(r.pasutijumi, 1);
    EXPECT_EQ(pasutijumi().value(3),
              "80|" + QString::number(k1) + "|2|1|No KEMBROL FTP|01.12|03.12: ART-Ax4/4@1.25%0");
}

// Stopped at its second file, the import keeps the first order, leaves the second file for the next run
// and names the orders kept instead of "finished".
TEST_F(PasutijumuFTP, StopKeepsTheOrdersBeforeIt) {
    fails("Z1.DBF", {{"A1", "ART-A", 2}});
    fails("Z3.DBF", {{"A1", "ART-A", 4}}, "79");
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    FTPImportaIznakums r = importet(stop);
    EXPECT_TRUE(r.partraukts);
    EXPECT_EQ(r.pasutijumi, 1);
    ASSERT_EQ(pasutijumi().size(), 1);
    EXPECT_EQ(zinas, QStringList{"Imports pārtraukts. Saglabāto pasūtījumu skaits: 1"});
    zinas.clear();
    // The second run counts one new order and one file already read, which proves that the
    // interrupted run did not record Z3.DBF as done.
    r = importet();
    EXPECT_EQ(r.pasutijumi, 1);
    EXPECT_EQ(r.jauIelasiti, 1);
}

// A refused log-in, a missing folder and an empty folder: nothing written, and the password in no message.
TEST_F(PasutijumuFTP, FailuresWriteNothingAndKeepThePasswordOut) {
    // A valid order file lies ready in "pas", so finding no orders at the end is a result of the
    // failures and not of an empty server.
    fails("Z1.DBF", {{"A1", "ART-A", 2}});
    izpildit("UPDATE N_KLIENT SET FTP_USERNAME = 'cits' WHERE ISN = :K", {{"K", k1}});
    commit();
    try {
        importet();
        ADD_FAILURE() << "a refused log-in imported";
    } catch (const core::Error& e) {
        // The error text joins the messages so that bezParoles() at the end searches it too.
        zinas << e.message();
        EXPECT_TRUE(e.message().contains("127.0.0.1")) << e.message().toStdString();
    }
    izpildit("UPDATE N_KLIENT SET FTP_USERNAME = 'kembrol', FTP_PASUTDIR = 'nav' WHERE ISN = :K",
             {{"K", k1}});
    commit();
    EXPECT_THROW(importet(), core::Error);
    // An existing but empty folder is no error: the import returns normally with no orders,
    // whereas the missing folder above throws.
    QDir(serveris->sakne()).mkpath("tuksa");
    izpildit("UPDATE N_KLIENT SET FTP_PASUTDIR = 'tuksa' WHERE ISN = :K", {{"K", k1}});
    commit();
    EXPECT_EQ(importet().pasutijumi, 0);
    EXPECT_EQ(pasutijumi(), QStringList());
    bezParoles();
}

// The order table's values: a date that names no day, a price or quantity that is none or absurd
// refuses the file with its name and record, whether the field is typed or text.
TEST(FTPPasutijumsNoDbf, ValuesCheckedWithTheirRecord) {
    office::DbfTable t;
    // PAS_DATE and CENA are declared as text and PAS_DLV and QTY as typed fields, so both ways of
    // reading a value are covered. The values built by ieraksts must keep this order of columns.
    t.fields = {{"CUST_CODE", 'C', 20}, {"PAS_NR", 'C', 20}, {"PAS_DATE", 'C', 10}, {"PAS_DLV", 'D', 8},
                {"BARCODE", 'C', 30},   {"CENA", 'C', 12},   {"QTY", 'N', 12, 3}};
    const auto ieraksts = [](const QVariant& datums, const QVariant& cena, const QVariant& daudz) {
        return QVector<QVariant>{"K1", "77", datums, QDate(2026, 12, 3), "ART-A", cena, daudz};
    };
    // The same absurd number is refused in two ways: 1e308 as text in CENA "is not a number", as a
    // typed QTY it is "out of range". Empty values are accepted.
    const struct {
        QVariant datums, cena, daudz;
        const char* zina; // empty: read
    } gadijumi[] = {
        {"20261201", "1.25", 2.0, ""},
        {"01.12.2026", "1,25", 2.0, ""},
        {QVariant(), QVariant(), QVariant(), ""},
        {"20260231", "1.25", 2.0, "Failā Z1.DBF 1. rindā: PAS_DATE \"20260231\" nav derīgs datums"},
        {"0000-00-00", "1.25", 2.0, "Failā Z1.DBF 1. rindā: PAS_DATE \"0000-00-00\" nav derīgs datums"},
        {"20261201", "NaN", 2.0, "Failā Z1.DBF 2. rindā: CENA \"NaN\" nav skaitlis"},
        {"20261201", "1e308", 2.0, "Failā Z1.DBF 2. rindā: CENA \"1e308\" nav skaitlis"},
        {"20261201", "1.25", 1e308, "Failā Z1.DBF 2. rindā: QTY 1e+308 ir ārpus"},
        {"20261201", "1.25", -5e9, "Failā Z1.DBF 2. rindā: QTY -5000000000 ir ārpus"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.zina);
        // the header's values come from the first record, the bad line value from the second
        t.records = {ieraksts(g.datums, "1", 1.0), ieraksts("20261201", g.cena, g.daudz)};
        try {
            const FTPPasutijums p = FTPPasutijumsNoDbf(t, "Z1.DBF");
            EXPECT_EQ(*g.zina, '\0') << "read";
            EXPECT_EQ(p.rindas.size(), 2u);
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(g.zina))) << e.message().toStdString();
            // Needed beside the prefix check: each message starts with an empty text, so an error
            // in a case that should be read would otherwise pass.
            EXPECT_NE(*g.zina, '\0');
        }
    }
    t.records = {ieraksts("20261201", "1,25", 2.5)};
    const FTPPasutijums p = FTPPasutijumsNoDbf(t, "Z1.DBF");
    EXPECT_EQ(p.datums, QDate(2026, 12, 1));
    EXPECT_EQ(p.rindas.at(0).cena, 1.25);
    EXPECT_EQ(p.rindas.at(0).daudzums, 2.5);
}

// The hostile files every reader must refuse: each within 5 s and 200 MB, with the file named.
TEST_F(PasutijumuFTP, HostileOrderTablesRefused) {
    QList<std::tuple<QString, QString, double>> ieraksti;
    for (int i = 0; i < 50; ++i)
        ieraksti << std::tuple<QString, QString, double>{"A1", "ART-A", i + 1};
    // Fifty valid records make a sound file, whose bytes are then read back as the base for the
    // damaged variants.
    fails("ZLABS.DBF", ieraksti);
    QFile lf(QDir(serveris->sakne()).filePath("pas/ZLABS.DBF"));
    ASSERT_TRUE(lf.open(QIODevice::ReadOnly));
    const QByteArray laba = lf.readAll();
    const QString cels = mape.filePath("ZNAIDIGS.DBF");
    for (const testlib::HostileFile& h : testlib::hostileFiles(laba)) {
        // The reading function captures nothing and uses neither database nor server. It returns
        // the error text, whether the DBF reader or the order conversion refused the file; an
        // empty text means the file was read.
        const testlib::ChildRead r = testlib::writeAndReadHostile(h, cels, [](const QString& f) {
            office::DbfTable t;
            QString kluda;
            if (!office::DbfFile::read(f, t, &kluda)) return kluda;
            try {
                FTPPasutijumsNoDbf(t, "ZNAIDIGS.DBF");
            } catch (const core::Error& e) {
                return e.message();
            }
            return QString();
        });
        testlib::expectHostileRefused(h, r, "ZNAIDIGS.DBF");
    }
}

} // namespace
