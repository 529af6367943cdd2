/*
 * Checks the text written for a cash register, first on hand-filled data without a database and
 * then through CeksCHD3010 on a waybill in a test database. In the fixture, callbacks take the
 * place of the dialogs: they record what they are given and return what the test has set up. A
 * small script in the register folder plays the tool and leaves a file that shows it ran. A run is
 * judged by the files in that folder, the recorded messages and the payments stored for the
 * waybill.
 */
#include "documents/izrakstisana/kase/KasesCeki.h"
#include "common/output/KasesFaili.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/documents/izrakstisana/kase/KasesTestVide.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// AtdalitRindu returns the first line and hands the rest back through its last argument, so it can
// be called again on that rest: row 2 leaves "Bbbbbbb Cccccccccc", which row 3 splits once more.
// The blank it breaks at belongs to neither part. A word longer than the width is cut after 16
// characters.
TEST(CekaTeksti, NameLinesBreakAtTheLastBlankBeforeTheWidth) {
    struct Gadijums {
        const char* teksts;
        int platums;
        const char* rinda;
        const char* atlikums;
    };
    const Gadijums g[] = {
        {"Piens 2.5% 1L", 16, "Piens 2.5% 1L", ""},
        {"Aaaaaaaaaaa Bbbbbbb Cccccccccc", 16, "Aaaaaaaaaaa", "Bbbbbbb Cccccccccc"},
        {"Bbbbbbb Cccccccccc", 16, "Bbbbbbb", "Cccccccccc"},
        {"AaaaaaaaaaaaaaaaX Bb", 16, "Aaaaaaaaaaaaaaaa", "X Bb"},
        {"Aaaaaaaaaaaaaaa Bb", 16, "Aaaaaaaaaaaaaaa ", "Bb"}, // the blank at 16 is no break: cut at 16
    };
    for (const Gadijums& x : g) {
        QString atl;
        EXPECT_EQ(AtdalitRindu(QString::fromUtf8(x.teksts), x.platums, atl), QString::fromUtf8(x.rinda))
            << x.teksts;
        EXPECT_EQ(atl, QString::fromUtf8(x.atlikums)) << x.teksts;
    }
}

// Builds one receipt line; a negative atlaide is a discount in percent. The discount amount keeps
// that sign: 12.1 * 2 * -10 / 100 = -2.42, which the receipt prints as 2.42.
S3010Rinda rinda(const char* nos, double cena, double daudz, double atlaide = 0, double pvn = 21,
                 bool pak = false) {
    S3010Rinda r;
    r.prece = QString::fromUtf8(nos);
    r.cena = cena;
    r.daudzums = daudz;
    r.atlaide = atlaide;
    r.atlaidesSum = cena * daudz * atlaide / 100;
    r.nodoklis = pvn;
    r.pakalpojums = pak;
    return r;
}

S3010Dati dati() {
    S3010Dati d;
    d.kopsumma = 30;
    d.klients = QStringLiteral("SIA \"Alfa\" un Beta biedrs"); // 25 characters
    d.regNr = QStringLiteral(" 40001234567 ");
    d.serija = QStringLiteral("KA");
    d.numurs = QStringLiteral("12");
    d.datums = QDate(2024, 5, 2);
    return d;
}

TEST(CekaTeksti, ClientNameLinesDepartmentsFreeAndNegativeLines) {
    S3010Dati d = dati();
    d.veids = 21;
    // The four lines take different paths: a discounted one whose name needs three lines, a
    // service at rate 0 that goes to department 4, a 100% discount that prints comments but no
    // sale, and a negative price that becomes a discount on the whole receipt, 2.5 * 2 = 5.00.
    d.rindas = {rinda("Aaaaaaaaaaa Bbbbbbb Cccccccccc", 12.1, 2, -10), rinda("Piegāde", 5, 1, 0, 0, true),
                rinda("Dāvana \"X\"", 3, 1, -100), rinda("Atlaide", -2.5, 2)};
    // Quotes inside a text turn into blanks, since the text itself stands between quotes. The
    // client name is cut after 16 characters even inside a word, and its remainder is pushed to
    // the right edge: 7 blanks and "ta biedrs" make 16.
    EXPECT_EQ(S3010Rindas(d), (QStringList{
                                  "comment: text=\"SIA  Alfa  un Be\"",
                                  "comment: text=\"       ta biedrs\"",
                                  "comment: text=\"40001234567\"",
                                  "comment: text=\"Nr.KA 12\"",
                                  "comment: text=\"Dat.02.05.2024\"",
                                  "sale: deptnr=1; qnty=     2.000; price=     12.10; name=\"Aaaaaaaaaaa\"",
                                  "comment: text=\"Bbbbbbb\"",
                                  "comment: text=\"Cccccccccc\"",
                                  "comment: text=\"Atlaide  10.00%\"",
                                  "discount: type=item;amount= 2.42",
                                  "sale: deptnr=4; qnty=     1.000; price=      5.00; name=\"Piegāde\"",
                                  "comment: text=\"Dāvana  X \"",
                                  "comment: text=\"   3.00x   1.00\"",
                                  "comment: text=\"Atlaide=100%\"",
                                  "discount: type=sale;amount=      5.00",
                              }));
    // no registration number: no client line; dialect 2 never splits a name
    d.regNr.clear();
    d.dialekts = 2;
    d.veids = 10;
    // The item discount now goes out as the percentage 10.00 and not as the amount 2.42; the
    // negative line still gives 5.00.
    d.rindas = {rinda("Aaaaaaaaaaa Bbbbbbb Cccccccccc", 12.1, 2, -10), rinda("Atlaide", -2.5, 2)};
    EXPECT_EQ(
        S3010Rindas(d),
        (QStringList{
            "comment: text=\"Nr.KA 12\"",
            "comment: text=\"Dat.02.05.2024\"",
            "sale: deptnr=1; qnty=     2.000; price=     12.10; name=\"Aaaaaaaaaaa Bbbbbbb Cccccccccc\"",
            "discount: percents=10.00; type=item;",
            "discount: amount=      5.00;",
        }));
}

TEST(CekaTeksti, WholeWaybillReturnsAndPayments) {
    S3010Dati d = dati();
    d.klientaRekviziti = false;
    // This kind puts the whole waybill on one line with quantity 1, so rindas can stay empty. The
    // price keeps the minus of the total.
    d.veids = 15;
    d.komentarsPZ = QStringLiteral("Kase ");
    d.kopsumma = -24.2;
    EXPECT_EQ(S3010Rindas(d),
              (QStringList{"return: deptnr=7; qnty=1; price=    -24.20; name=\"Nr.KA 12 Kase\"",
                           "comment: text=\"Dat.02.05.2024\""}));
    // Here the lines are printed one by one: the quantity -2 selects a return and is printed
    // without its sign.
    d.veids = 7;
    d.rindas = {rinda("Prece", 12.1, -2)};
    EXPECT_EQ(S3010Rindas(d).last(),
              QStringLiteral("return: deptnr=1; qnty=     2.000; price=     12.10; name=\"Prece\""));

    const std::array<CekaSlots, 3> sloti{{{20, 1, 1}, {5, 2, 0}, {3, 3, 5}}};
    EXPECT_EQ(S3010Maksajumi(d, sloti), QStringList{"payment: media=cash"}); // a return: the first slot only
    // A positive total makes it a sale, and now all three slots are printed. The last number in a
    // slot is the type that picks the medium; type 0, the card, is printed without an amount.
    d.kopsumma = 10;
    EXPECT_EQ(S3010Maksajumi(d, sloti),
              (QStringList{"payment: media=cash; amount=     20.00", "payment: media=CARD",
                           "payment: media=TENDER2; amount=      3.00"}));
    // A slot with amount 0 is skipped even between two filled ones; types 3 and 9 both come out as
    // TENDER4.
    EXPECT_EQ(S3010Maksajumi(d, {{{1, 4, 3}, {0, 1, 1}, {2, 5, 9}}}),
              (QStringList{"payment: media=TENDER4; amount=      1.00",
                           "payment: media=TENDER4; amount=      2.00"}));
    // The file is single-byte Windows-1257 text, so each of the three characters is one byte, and
    // the last line ends in CR LF like the others.
    EXPECT_EQ(KasesFailaBaiti({"comment: text=\"Āž€\"", "x"}),
              QByteArray("comment: text=\"\xc2\xfe\x80\"\r\nx\r\n"));
}

// Waybill `jauna` of client 401 (registration number set) in department 101, whose register
// folder is a temporary one holding a 3010s.bat stub.
class KasesCeki : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        vide.lietotajs = d;
        mape = dir.file(QStringLiteral("kase"));
        QDir().mkpath(mape);
        izpildit("UPDATE N_DEPART SET KASE_DIR = :D, KASESAPAR = 7 WHERE ISN = 101", {{"D", mape}});
        izpildit("UPDATE N_KLIENT SET REGNR = '40001234567', ADRESE = 'Rīga' WHERE ISN = 401");
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21, INOS = 'Gabali' WHERE ISN = " + QString::number(gab));
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES (2, 'Karte', 0)");
        // One piece at 10 with 21% tax gives the 12.10 the tests expect. The line has to exist
        // before PavadzimesSummuProc adds up the waybill.
        jauna = pavadzime("K7");
        rinda(jauna, gab, 1, 10);
        PavadzimesSummuProc(c(), jauna);
        commit();
        QFile b(QDir(mape).filePath(QStringLiteral("3010s.bat")));
        EXPECT_TRUE(b.open(QIODevice::WriteOnly));
        // The paths are relative, so `ran` lands in the register folder only if the tool is
        // started with that folder as its working directory.
        b.write("#!/bin/sh\ncp s3010.txt ran\n");
        b.close();
        b.setPermissions(b.permissions() | QFile::ExeOwner);
        vide.zina = [this](const QString& t) { zinas << t; };
        vide.jautat = [](const QString&) { return true; };
        vide.sanemtNaudu = [this](double s, int n, int k) {
            dialogs << QStringLiteral("%1|%2|%3").arg(s).arg(n).arg(k);
            // sloti is read when the dialog is called, so a test may change it between runs; an
            // empty value stands for a dialog left without OK.
            return sloti;
        };
    }
    QByteArray lasit(const char* v) {
        QFile x(QDir(mape).filePath(QString::fromLatin1(v)));
        return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
    }
    QStringList maksajumi() { return kasestest::Maksajumi(c(), jauna); }
    QString mape;
    int jauna = 0;
    CekaVide vide{.sesija = &d};
    std::optional<std::array<CekaSlots, 3>> sloti =
        std::array<CekaSlots, 3>{{{6, 1, 1}, {4, 2, 0}, {5, 1, 1}}};
    QStringList zinas, dialogs;
};

TEST_F(KasesCeki, ReceiptFileThenPaymentsBySlotThenTool) {
    ASSERT_TRUE(CeksCHD3010(c(), jauna, 1, 7, vide));
    const QByteArray fails = "comment: text=\"            Alfa\"\r\n"
                             "comment: text=\"40001234567\"\r\n"
                             "comment: text=\"            R\xeega\"\r\n"
                             "comment: text=\"Nr. K7\"\r\n"
                             "comment: text=\"Dat.02.05.2024\"\r\n"
                             "sale: deptnr=1; qnty=     1.000; price=     12.10; name=\"Gabali\"\r\n"
                             "payment: media=cash; amount=      6.00\r\n"
                             "payment: media=CARD\r\n"
                             "payment: media=cash; amount=      5.00\r\n";
    EXPECT_EQ(lasit("s3010.txt"), fails);
    EXPECT_EQ(lasit("ran"), fails); // the tool ran after the file was in place
    EXPECT_EQ(dialogs, QStringList{"12.1|101|1"});
    // 6 and 4 cover 12.10 up to 2.10; slot 3 records the rest
    EXPECT_EQ(maksajumi(), (QStringList{"1:6", "2:4", "1:2.1"}));
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
}

TEST_F(KasesCeki, NoOkUnwritableFolderAndChecksPayNothing) {
    sloti.reset();
    EXPECT_FALSE(CeksCHD3010(c(), jauna, 1, 7, vide));
    EXPECT_FALSE(QFile::exists(QDir(mape).filePath(QStringLiteral("s3010.txt"))));

    sloti = std::array<CekaSlots, 3>{{{20, 1, 1}, {}, {}}};
    // a folder in the file's place: it cannot be written, whoever runs the test
    QDir(mape).mkdir(QStringLiteral("s3010.txt"));
    EXPECT_FALSE(CeksCHD3010(c(), jauna, 1, 7, vide));
    EXPECT_EQ(zinas.size(), 1);
    // The failed write ends the run before the tool and before the payments.
    EXPECT_FALSE(QFile::exists(QDir(mape).filePath(QStringLiteral("ran"))));
    EXPECT_TRUE(maksajumi().isEmpty());

    zinas.clear();
    // Less than a cent counts as zero.
    izpildit("UPDATE O_PAVOUT SET KOPSUMMA = 0.009 WHERE ISN = " + QString::number(jauna));
    EXPECT_FALSE(CeksCHD3010(c(), jauna, 1, 7, vide));
    EXPECT_EQ(zinas, QStringList{"Ar 0 summu čeku izsist nevar !!!"});
    izpildit("UPDATE N_DEPART SET KASE_DIR = NULL WHERE ISN = 101");
    zinas.clear();
    // The total is still 0.009, yet only the folder message appears: the folder is checked before
    // the total.
    EXPECT_FALSE(CeksCHD3010(c(), jauna, 1, 7, vide));
    EXPECT_EQ(
        zinas,
        QStringList{"Nav iestādīts OMRON 2810S/CHD3010 COM1 draiveru katalogs (sistēmas iestādīšanā vai pie "
                    "nodaļas) !!!"});
    EXPECT_TRUE(maksajumi().isEmpty());
}

TEST_F(KasesCeki, RegisterFolderFromTheDepartmentOrTheDriverPath) {
    struct Gadijums {
        const char* kaseDir;
        const char* omron;
        const char* mape;
    };
    // The department's own folder wins. Without one, the folder part of the driver path is taken:
    // a root keeps its backslash, and a bare file name gives no folder.
    const Gadijums g[] = {{"D:\\Kase", "X:\\a\\b.exe", "D:\\Kase"},
                          {"", "D:\\Kase\\fp.exe", "D:\\Kase"},
                          {"", "C:\\fp.exe", "C:\\"},
                          {"", "fp.exe", ""}};
    for (const Gadijums& x : g) {
        izpildit("UPDATE N_DEPART SET KASE_DIR = :D WHERE ISN = 101",
                 {{"D", QString::fromLatin1(x.kaseDir)}});
        izpildit("UPDATE N_ISI SET OMRON2810COM1PATH = :O", {{"O", QString::fromLatin1(x.omron)}});
        // The UPDATE changes nothing while N_ISI has no row, so the path is then inserted.
        if (skaitlis("SELECT COUNT(*) FROM N_ISI") == 0)
            izpildit("INSERT INTO N_ISI (OMRON2810COM1PATH) VALUES (:O)",
                     {{"O", QString::fromLatin1(x.omron)}});
        EXPECT_EQ(CekaMape(c(), 101), QString::fromLatin1(x.mape)) << x.omron;
    }
}

} // namespace
