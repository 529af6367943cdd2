/*
 * Checks the weekly sales export from naming the files to uploading them. One test covers how
 * names come from a date and how a place is split into host and folder. The other fills a database
 * with sales, has RakstitNielsenFailus write three files into a temporary folder, reads them back
 * as code page 1257 text and passes the same list to SutitNielsenFailus, with a local SFTP server
 * at the other end. Its steps share that folder, so what one run leaves on disk is what the later
 * steps compare and send.
 */
#include "exchange/nielsen/NielsenFaili.h"
#include "platform/core/Cancelled.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "tests/peers/SftpServeris.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"

#include <QFile>

namespace {

// A file that does not open gives a marker text, so it can't pass for an empty one.
QByteArray Saturs(const QString& cels) {
    QFile f(cels);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nav faila)");
}

// Sales are built in two steps: galva adds a waybill and returns its key, then rinda hangs lines
// on that key.
class NielsenFaili : public BibliotekasVide {
protected:
    // The separator outlives the test that sets a comma, so the point is put back for the tests
    // that follow.
    void TearDown() override {
        core::setDecimalSeparator(u'.');
        BibliotekasVide::TearDown();
    }
    // The mark-up is passed as SQL text, not as a number, so that a line can also hold NULL. The
    // tax is 21 % on every line.
    int rinda(int h, int p, double cena, double daudz, const char* piecenoj) {
        return ievietot(
            QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS, PIECENOJ) "
                           "VALUES (%1, %2, %3, %4, 21, %5)")
                .arg(h)
                .arg(p)
                .arg(cena)
                .arg(daudz)
                .arg(QLatin1String(piecenoj)));
    }
    int galva(int n, const char* datums) {
        return ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS) VALUES (%1, '%2')")
                            .arg(n)
                            .arg(QLatin1String(datums)));
    }
    // Holds the exported files and, under srv, the SFTP server's own tree.
    testlib::TempDir mape;
};

} // namespace

// Names by the ISO week of the first day and that day's calendar year, never zero-padded.
TEST(NielsenFailuVardi, WeekAndYear) {
    // This Monday opens ISO week 1 of 2025, yet the name takes the day's own year, 2024.
    EXPECT_EQ(NielsenFailuVardi(QDate(2024, 12, 30)),
              (QStringList{"ZOVADE_1_2024.TXT", "EAN_1_2024.TXT", "NODALAS_1_2024.TXT"}));
    EXPECT_EQ(NielsenFailuVardi(QDate(2025, 2, 24)).value(0), "ZOVADE_9_2025.TXT");
    // The place is cut at its first slash, which stays with the folder; without a slash the folder
    // is empty.
    for (const auto& [teksts, host, folder] :
         {std::tuple{"sftp.lv", "sftp.lv", ""}, std::tuple{"sftp.lv/in/weekly", "sftp.lv", "/in/weekly"},
          std::tuple{"sftp.lv/", "sftp.lv", "/"}}) {
        EXPECT_EQ(NielsenVietaNo(teksts).host, host);
        EXPECT_EQ(NielsenVietaNo(teksts).mape, folder);
    }
}

// A week that starts on 30.12.2024: a department marked away is in no file, one chosen away is missing
// from the sales only, a line of goods without a group is in none, a sale at the last day's evening
// counts, an empty mark-up counts as none, numbers carry the comma; then the three files go up to the
// place's folder, and a wrong host key sends nothing.
TEST_F(NielsenFaili, WeekFilesAndUpload) {
    core::setDecimalSeparator(u',');
    izpildit("INSERT INTO N_PRGRUP (ISN, GNOS) VALUES (40, 'Alus')");
    const int piegadatajs = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Darītava')");
    const int p1 =
        ievietot(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ISPRKLIENT, LITRAZA, ARTIKULS, "
                                "ARTIKULS3) VALUES ('Gaišais', 40, %1, 0.5, '4750001', 'X3')")
                     .arg(piegadatajs));
    // No supplier, volume or article numbers: their columns must come out empty and the row must
    // still be written.
    const int p2 = ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA) VALUES ('Maize', 1)");
    const int p3 = ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA) VALUES ('Bez grupas', 999)");
    const int a = ievietot("INSERT INTO N_DEPART (GNOS, TIRDZNADR) VALUES ('Veikals A', 'Rīga, Iela 1')");
    const int b = ievietot("INSERT INTO N_DEPART (GNOS, NIELSEN_NESUTIT) VALUES ('Nesūtīt', 1)");
    const int c2 =
        ievietot("INSERT INTO N_DEPART (GNOS, TIRDZNADR, NIELSEN_NESUTIT) VALUES ('Veikals C', 'Cēsis', 0)");
    const int h1 = galva(a, "30.12.2024 10:00");
    rinda(h1, p1, 1.5, 2, "NULL");
    // Same goods and department as the line above, so both must merge into one row; -10 lowers the
    // price by a tenth.
    rinda(h1, p1, 2, 1, "-10");
    rinda(h1, p3, 1, 1, "0");
    rinda(galva(a, "05.01.2025 23:30"), p2, 0.8, 3, "0");
    rinda(galva(b, "01.01.2025"), p2, 1, 1, "0");
    rinda(galva(c2, "02.01.2025"), p1, 1, 4, "0");
    // One day past the period; its quantity of 100 would stand out in the Maize row if the end
    // date were read too widely.
    rinda(galva(a, "06.01.2025"), p2, 1, 100, "0");
    commit();

    NielsenDarbs d;
    d.no = QDate(2024, 12, 30);
    d.lidz = QDate(2025, 1, 5);
    d.nodalas.add(QStringLiteral("ISNODALA"), db::Op::In, {a});
    d.mape = mape.path();
    const QStringList faili = RakstitNielsenFailus(c(), d);
    ASSERT_EQ(faili.size(), 3);
    const QString adrese = QStringLiteral("Rīga, Iela 1");
    const QByteArray pardosana = Saturs(faili[0]);
    // one line per goods and department, in the database's order
    QStringList rindas = core::fromCp1257(pardosana).split(QStringLiteral("\r\n"));
    // Four pieces: the header, two goods rows and the empty text after the last line break.
    ASSERT_EQ(rindas.size(), 4) << pardosana.toStdString();
    EXPECT_EQ(rindas[0],
              QStringLiteral("ZOVADE_ID|ZOVADE NOSAUKUMS|PIEGĀDĀTĀJA NOSAUKUMS|ZOVADE TILPUMS|ZOVADE GRUPAS "
                             "NOSAUKUMS|ZOVADE GRUPAS KODS|SUMMA|DAUDZUMS|NODAĻAS KODS|NODAĻAS ADRESE|"));
    const QStringList dati = rindas.mid(1, 2);
    // The sum has tax and mark-up in it: 1.5 * 2 * 1.21 = 3.63 and 2 * 1.21 * 0.9 = 2.178,
    // together 5.808 for a quantity of 3.
    EXPECT_TRUE(dati.contains(QStringLiteral("%1|Gaišais|Darītava|0,5|Alus|40|%2|3|%3|%4")
                                  .arg(p1)
                                  .arg(core::shortestText(1.5 * 2 * 1.21 + 2 * 1.21 * 0.9))
                                  .arg(a)
                                  .arg(adrese)))
        << dati.join(u'\n').toStdString();
    const QString grupa1 =
        db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_PRGRUP WHERE ISN = 1"));
    EXPECT_TRUE(dati.contains(QStringLiteral("%1|Maize|||%5|1|%2|3|%3|%4")
                                  .arg(p2)
                                  .arg(core::shortestText(0.8 * 3 * 1.21))
                                  .arg(a)
                                  .arg(adrese, grupa1)))
        << dati.join(u'\n').toStdString();
    EXPECT_EQ(rindas[3], QString());

    const QStringList ean = core::fromCp1257(Saturs(faili[1])).split(QStringLiteral("\r\n"));
    ASSERT_EQ(ean.size(), 4);
    // An empty article number keeps its column, so ARTIKULS3 stays third although the second is
    // missing.
    EXPECT_TRUE(ean.contains(QStringLiteral("%1|4750001||X3||||").arg(p1)));
    EXPECT_TRUE(ean.contains(QString::number(p2) + QStringLiteral("|||||||")));
    const QStringList nodalas = core::fromCp1257(Saturs(faili[2])).split(QStringLiteral("\r\n"));
    ASSERT_EQ(nodalas.size(), 4);
    EXPECT_EQ(nodalas[0], QStringLiteral("NODAĻAS ID|NODAĻAS NOSAUKUMS|NODAĻAS ADRESE|"));
    EXPECT_TRUE(nodalas.contains(QStringLiteral("%1|Veikals A|%2|").arg(a).arg(adrese)));
    EXPECT_TRUE(nodalas.contains(QStringLiteral("%1|Veikals C|Cēsis|").arg(c2)));
    EXPECT_FALSE(Saturs(faili[0]).startsWith("\xef\xbb\xbf"));

    // stopped in the barcodes' rows: the sales file made whole, the barcodes' file left as it was
    {
        QFile vecs(faili[1]);
        ASSERT_TRUE(vecs.open(QIODevice::WriteOnly));
        vecs.write("vecais");
    }
    ui::RecordingProgress gaita;
    // The stop must fall after the sales rows and before the barcodes' file is finished, so this
    // number depends on the goods sold above.
    gaita.cancelAfter = 3;
    EXPECT_THROW(RakstitNielsenFailus(c(), d, gaita), core::Cancelled);
    EXPECT_EQ(Saturs(faili[0]), pardosana);
    EXPECT_EQ(Saturs(faili[1]), QByteArray("vecais"));

    // an empty week: each file its header alone
    d.no = d.lidz = QDate(2025, 3, 3);
    // The departments' file is also down to its header, as it lists only departments with sales in
    // the period. This week has other file names, so the files in faili stay as they are for the
    // upload.
    for (const QString& f : RakstitNielsenFailus(c(), d))
        EXPECT_EQ(Saturs(f).count("\r\n"), 1) << f.toStdString();

    testlib::SftpServeris serveris(mape.file(QStringLiteral("srv")), QStringLiteral("n"),
                                   QStringLiteral("slepens"));
    QDir(serveris.sakne()).mkpath(QStringLiteral("in/weekly"));
    const QString vieta = QStringLiteral("127.0.0.1:%1/in/weekly").arg(serveris.port());
    EXPECT_THROW(SutitNielsenFailus(vieta, QStringLiteral("n"), QStringLiteral("slepens"),
                                    QStringLiteral("SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU"),
                                    faili),
                 core::Error);
    // The key is checked before the first file is sent, so not even the sales file may appear.
    EXPECT_FALSE(QFile::exists(serveris.sakne() + QStringLiteral("/in/weekly/ZOVADE_1_2024.TXT")));
    SutitNielsenFailus(vieta, QStringLiteral("n"), QStringLiteral("slepens"), serveris.atslega(), faili);
    // Files go up as they now lie on disk, so the barcodes' file arrives as the "vecais" written
    // above.
    for (const QString& v : NielsenFailuVardi(QDate(2024, 12, 30)))
        EXPECT_EQ(Saturs(serveris.sakne() + QStringLiteral("/in/weekly/") + v), Saturs(mape.file(v)))
            << v.toStdString();
    // The loop only shows that both sides agree; this ties the sales file to the first run's
    // bytes.
    EXPECT_EQ(Saturs(mape.file(QStringLiteral("ZOVADE_1_2024.TXT"))), pardosana);
}
