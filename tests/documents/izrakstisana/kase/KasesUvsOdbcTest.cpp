/*
 * Reads register sales from a UVS POS database over ODBC and books them into a waybill, with
 * SQLite playing the database server. The fixture writes an odbc.ini, points the ODBC environment
 * at it and fills the old and the new tables in an attached file. One test goes the full way from
 * settings and data source to booked lines and the list of unknown sales. Another sends the new
 * tables' query with its date values and books the rows it returns; the last checks the error of a
 * refused connection, without the fixture.
 */
#include "documents/izrakstisana/kase/KasesUvsOdbc.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "documents/izrakstisana/kase/KasesImports.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "platform/core/Error.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/documents/izrakstisana/kase/KasesTestVide.h"
#include <QDir>
#include <QFile>

namespace {

// The SQLite ODBC driver as installed (scripts/setup), found by file so that no driver list of the
// machine matters.
QString sqliteDraiveris() {
    // The first folder that holds the driver wins, for example /usr/lib/x86_64-linux-gnu. The path
    // returned after the loop is not checked here; SetUp asserts that the file exists.
    for (const QString& mape :
         QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString f = QStringLiteral("/usr/lib/%1/odbc/libsqlite3odbc.so").arg(mape);
        if (QFile::exists(f)) return f;
    }
    return QStringLiteral("/usr/lib/odbc/libsqlite3odbc.so");
}

// A UVS POS database in SQLite: the old and the new tables in a file attached as "dbo", reached by
// the data source UVS_DB of an odbc.ini in the test's folder. SQL Server's three-part names
// ([rdata].[dbo].[…]) are two-part here; everything else of the reader's SQL runs as it is sent.
class UvsOdbc : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        a45 = preceAr("45", "NODOKLIS=21", 50);
        b = preceAr("B", "NODOKLIS=21, ARTIKULS2='B-7'", 50);
        // 5 March is a date that stays valid when day and month are swapped. The new tables hold a
        // receipt of 3 May, which would be read if that happened.
        jauna = pavadzime("K1", 401, QDate(2024, 3, 5));
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
        draiveris = sqliteDraiveris();
        ASSERT_TRUE(QFile::exists(draiveris)) << "libsqliteodbc is missing: run scripts/setup";
        // the unknown-sales list goes to the output folder and is "shown" by a script
        mape = dir.file(QStringLiteral("kase"));
        QDir().mkpath(mape);
        d.AtskaisuKatalogs = mape;
        reg::RegKey k;
        k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
        k.writeString(QString::fromLatin1(kKasesSkatitajs),
                      kasestest::RakstitFailu(mape, "skats.sh", "#!/bin/sh\necho \"$1\" >> skatits\n"));
        k.writeString(QString::fromLatin1(kKasesGaidit), QStringLiteral("2"));
        galvena = dir.file(QStringLiteral("uvs.db"));
        dbo = dir.file(QStringLiteral("dbo.db"));
        QFile ini(dir.file(QStringLiteral("odbc.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[UVS_DB]\nDriver=%1\nDatabase=%2\n").arg(draiveris, galvena).toUtf8());
        ini.close();
        // Creates an empty driver list. With ODBCSYSINI on this folder unixODBC reads it in place
        // of the machine's own, and the Driver entry above names the library by path. The
        // variables hold for the whole process and must be set before the connection below.
        QFile(dir.file(QStringLiteral("odbcinst.ini"))).open(QIODevice::WriteOnly);
        qputenv("ODBCSYSINI", dir.path().toUtf8());
        qputenv("ODBCINI", dir.file(QStringLiteral("odbc.ini")).toUtf8());

        auto a = AtvertUvsOdbc(tiesi());
        // SQLite keeps an attachment with the connection, not in the database file, so each new
        // connection that needs the dbo tables has to repeat it.
        pievienotDbo(*a);
        // Old receipts 1 and 4 lie just outside the day on either side, with quantities 9 and 7
        // that would show in the booked line. The "?" is replaced in the text by the key of goods
        // 45; no parameters are bound.
        for (
            const char* sql :
            {"CREATE TABLE dbo.uvs1 (id INTEGER, timestart VARCHAR(30))",
             "CREATE TABLE dbo.uvs2 (galvosid INTEGER, tkod INTEGER, kiekis DOUBLE, suma DOUBLE, nuolaida "
             "DOUBLE, pvm_nr INTEGER, disc_id INTEGER)",
             "CREATE TABLE dbo.k3 (tkod INTEGER, barcode VARCHAR(30))",
             "CREATE TABLE dbo.k9 (pvm_nr INTEGER)", "CREATE TABLE dbo.k95 (disc_id INTEGER)",
             "INSERT INTO dbo.k9 VALUES (1)", "INSERT INTO dbo.k95 VALUES (0)",
             "INSERT INTO dbo.k3 VALUES (1, '45'), (2, 'B-7'), (3, 'NAV')",
             // the day before, the day (month first) and the next day
             "INSERT INTO dbo.uvs1 VALUES (1, '03.04.2024 23:59'), (2, '03.05.2024 08:00'), (3, "
             "'03.05.2024 19:30'), (4, '03.06.2024 00:00')",
             "INSERT INTO dbo.uvs2 VALUES (1, 1, 9, 9, 0, 1, 0), (2, 1, 1.5, 2, 0.185, 1, 0), (3, 1, 0.5, 1, "
             "0, 1, 0), (3, 2, 1, 3, 0, 1, 0), (3, 3, 2, 4.4, 0, 1, 0), (4, 1, 7, 7, 0, 1, 0)",
             "CREATE TABLE dbo.KvitoGalva (ID INTEGER, Year INTEGER, Month INTEGER, Day INTEGER)",
             "CREATE TABLE dbo.KvitoEilute (GalvosID INTEGER, PrekesKodas VARCHAR(20), Barkodas VARCHAR(30), "
             "Kaina DOUBLE, RealKaina DOUBLE, PriceOption INTEGER, Kiekis DOUBLE, SUMA DOUBLE)",
             "INSERT INTO dbo.KvitoGalva VALUES (1, 2024, 3, 5), (2, 2024, 5, 3)",
             "INSERT INTO dbo.KvitoEilute VALUES (1, '?', '45', 2, 1.5, 1, 2, 3), (1, '?', '45', 2, 1.5, 1, "
             "1, "
             "1.5), (2, '?', '45', 9, 9, 0, 4, 36)"})
            a->vaicat(QString::fromUtf8(sql).replace(u'?', QString::number(a45)), {});
    }
    // the driver by file, the database and its "dbo" schema (DSN-less)
    QString tiesi() const { return QStringLiteral("DRIVER=%1;Database=%2").arg(draiveris, galvena); }
    void pievienotDbo(UvsAvots& a) const {
        a.vaicat(QStringLiteral("ATTACH DATABASE '%1' AS dbo").arg(dbo), {});
    }
    const testlib::PrecuAizstajejs preces;
    QString draiveris, galvena, dbo, mape;
    int a45 = 0, b = 0, jauna = 0;
};

TEST_F(UvsOdbc, OldTablesReadThroughTheDataSourceWithTheSettingsLogin) {
    reg::RegKey k;
    k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
    k.writeString(QStringLiteral("UVSParole"), QStringLiteral("p;w}d"));
    // The connector is one replaceable function for the whole process. The copy is called from
    // inside the replacement, which adds the attachment, and is put back before the checks, so a
    // failed check cannot leave the replacement in place.
    const UvsSavienotajs odbc = UvsSavienojums();
    QString virkne;
    UvsSavienojums() = [&](const QString& dsn, const QString& l, const QString& p) {
        virkne = UvsOdbcVirkne(dsn, l, p);
        auto a = odbc(dsn, l, p);
        pievienotDbo(*a);
        return a;
    };
    QStringList zinas;
    KasesVide v;
    v.lietotajs = d;
    v.firma = d;
    v.atskaisuKatalogs = d.AtskaisuKatalogs;
    v.kluda = [&](const QString& t, const QString& z) { zinas << t + u'|' + z; };
    v.zina = [&](const QString& z) { zinas << z; };
    NolasitKasi(c(), jauna, 19, 1, v);
    UvsSavienojums() = odbc;
    // The password holds ";" and "}", so it goes in braces with its own closing brace doubled:
    // p;w}d becomes {p;w}}d}.
    EXPECT_EQ(virkne, QStringLiteral("DSN=UVS_DB;UID=import;PWD={p;w}}d}"));
    EXPECT_EQ(zinas, QStringList());
    // 45: 1.5 for 1.815 and 0.5 for 1 on the day; B-7 is only the second article of B: unknown
    EXPECT_EQ(rindas(jauna), QStringList{"45x2"});
    QFile saraksts(QDir(mape).filePath(QStringLiteral("NEIEGAJA_05.03.2024.TXT")));
    ASSERT_TRUE(saraksts.open(QIODevice::ReadOnly));
    const QString nezinamas = QString::fromUtf8(saraksts.readAll());
    EXPECT_TRUE(nezinamas.contains(QStringLiteral("Nav atrasts B-7 =       3.00")) &&
                nezinamas.contains(QStringLiteral("Nav atrasts NAV =       4.40")))
        << nezinamas.toStdString();
    // The price is without tax: 2 less the discount 0.185 is 1.815, plus 1 for the second sale
    // makes 2.815, over 2 pieces 1.4075, divided by 1.21 about 1.1632.
    EXPECT_NEAR(skaitlis("SELECT CENA FROM O_PRCOUT WHERE ISPAVOUT = :P", {{"P", jauna}}), 2.815 / 2 / 1.21,
                1e-6);
    vienotiba();
}

TEST_F(UvsOdbc, NewTablesBoundByYearMonthAndDay) {
    auto a = AtvertUvsOdbc(tiesi());
    pievienotDbo(*a);
    const QString sql = UvsJaunaisVaicajums().replace(QStringLiteral("[rdata]."), QString());
    const auto r = a->vaicat(sql, {2024, 3, 5});
    // Both lines of receipt 1 agree in goods and prices and come back as one row, with quantity 2
    // + 1 = 3 and sum 3 + 1.5 = 4.5.
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0].size(), 7);
    EXPECT_EQ(r[0][0].toString(), QString::number(a45));
    EXPECT_EQ(r[0][1].toString(), QStringLiteral("45"));
    EXPECT_DOUBLE_EQ(r[0][5].toDouble(), 3);
    EXPECT_DOUBLE_EQ(r[0][6].toDouble(), 4.5);

    int piegadatajs = 0;
    const UvsRezultats rez = GramatotUvsJauno(c(), d, d, jauna, r, piegadatajs, {});
    EXPECT_EQ(rez.kluda, QString());
    EXPECT_EQ(rez.gramatotas, 1);
    // 0.5 equals Kaina 2 less RealKaina 1.5 of the rows read.
    EXPECT_NEAR(skaitlis("SELECT CENA_NOCEN FROM O_PRCOUT WHERE ISPAVOUT = :P", {{"P", jauna}}), 0.5, 1e-9);
    vienotiba();
}

TEST(UvsOdbcSavienojums, RefusedConnectionKeepsThePasswordOut) {
    const QString parole = QStringLiteral("Sl3pens-uvs");
    try {
        // The driver file does not exist, so connecting must fail. The password is part of the
        // string and is also passed by itself; the error text may not contain it.
        AtvertUvsOdbc(QStringLiteral("DRIVER=/nav/tada/libodbc-x.so;UID=import;PWD=") + parole, parole);
        FAIL() << "connected";
    } catch (const core::Error& e) {
        EXPECT_FALSE(e.message().isEmpty());
        EXPECT_FALSE(e.message().contains(parole)) << e.message().toStdString();
    }
}

} // namespace
