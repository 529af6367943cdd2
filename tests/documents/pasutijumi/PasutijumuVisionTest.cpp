#include "documents/pasutijumi/PasutijumuVision.h"
#include "common/output/VisionIeraksti.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/Golden.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class PasutijumuVision : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        core::setDecimalSeparator(QLatin1Char('.'));
        sakne = mape.filePath("vision");
        const int g1 = ievietot("INSERT INTO N_PRGRUP (GNOS, GNOS2) VALUES ('Pārtika', 'PART')");
        const int g2 =
            ievietot("INSERT INTO N_PRGRUP (GNOS, GNOS2, VISION_NEKONTROL) VALUES ('Bez', '', 'T')");
        px = prece("ART-X");
        py = prece("ART-Y");
        izpildit(
            "UPDATE N_KLPREC SET GNOS = :G, SKKASTE = 12, GARUMS = 0.25, PLATUMS = 1.2, BRUTOSVARS = 2.5, "
            "MERVIENIBA = 'Kg', ISPRGRUPA = :P WHERE ISN = :X",
            {{"G", QString("Ļoti gara preces nosaukuma daļa ") + QString(50, 'z')}, {"P", g1}, {"X", px}});
        izpildit("UPDATE N_KLPREC SET GNOS = 'Ūdens', ARTIKULS2 = 'Y-2', ARTIKULS3 = 'Y-3', SKPALETE = 40, "
                 "LITRAZA = 0.5, MERVIENIBA = 'm3', ISPRGRUPA = :P WHERE ISN = :Y",
                 {{"P", g2}, {"Y", py}});
        izpildit("UPDATE N_KLIENT SET PIRCEJS = 'T', VALSTS = 'LV', ADRESE = 'Rīgas iela 1', ADRESE2 = "
                 "'Noliktavas "
                 "iela 2', PASTINDEKS = 'LV-1010' WHERE ISN = :K",
                 {{"K", k1}});
        izpildit("UPDATE N_DEPART SET KODS = 'NOL-A', ADRESE = 'Ostas iela 3' WHERE ISN = :N", {{"N", nodA}});
        izpildit("UPDATE N_DEPART SET KODS = 'VEIK-B', ADRESE = 'Tirgus iela 4' WHERE ISN = :N",
                 {{"N", nodB}});
        atlikums(px, 100);
        atlikums(py, 100);
        commit();
    }
    void atlikums(int prece, double daudz, int nodala = 0) {
        izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', :Q)",
                 {{"P", prece}, {"N", nodala ? nodala : nodA}, {"Q", daudz}});
    }
    int buyer(const QString& nr, const QDate& d, const QString& kol = {}) {
        return pasutijums(nr, d, "PIEGADPIRCEJS = 2" + (kol.isEmpty() ? QString() : ", " + kol));
    }
    PasutijumsVISIONIznakums eksports(int h, const QString& s = {}) {
        return PasutijumsUzVISION(c(), d.LietotajaDati(), h, s.isNull() ? sakne : s, nodA);
    }
    // Seen from another workstation, so only what was committed.
    int atzime(int h) {
        auto otrs = tdb.connect();
        return db::scalar<int>(*otrs, "SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = :H",
                               {{"H", h}}, -1);
    }
    QString failaNosaukumi(const PasutijumsVISIONIznakums& r) {
        QStringList v;
        for (const QString& f : r.faili)
            v << QFileInfo(f).fileName();
        return v.join(' ');
    }
    QString sakne;
    int px = 0, py = 0;
};

// Every kind of order against kept files, byte for byte: the buyer's order under its structural unit
// (SO with the unit's code and address), the supplier order under the client's own code (PO), transfers
// out of and into the warehouse (the other department's SP, SO or PO), code page 1257, CR LF, widths,
// an overflowing name, zero padding, unit codes and a quantity cut to nine characters.
TEST_F(PasutijumuVision, FilesOfEveryKindEqualTheKeptOnes) {
    const int strv = ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE, KODS) VALUES (:K, 'Filiāle', "
                              "'Filiāles iela 5', 'FIL-01')",
                              {{"K", k1}});
    const int pirc = buyer("P&1", QDate(2026, 3, 5), "ISKLSTRV = " + QString::number(strv));
    rinda(pirc, px, 12.5);
    rinda(pirc, py, 3);
    rinda(pirc, px, 1);
    const int pieg =
        pasutijums("PIEG-1", QDate(2026, 3, 6), "ISKLIENT = :K, ISKLSTRV = :S", {{"K", k2}, {"S", strv}});
    rinda(pieg, py, 1234567);
    const int uz =
        pasutijums("PARV-UZ", QDate(2026, 3, 7), "PIEGADPIRCEJS = 3, ISNODALAUZ = :B", {{"B", nodB}});
    rinda(uz, px, 2);
    const int no =
        pasutijums("PARV-NO", QDate(2026, 3, 8), "PIEGADPIRCEJS = 3, ISNODALA = :B, ISNODALAUZ = :A",
                   {{"A", nodA}, {"B", nodB}});
    rinda(no, py, 4);
    commit();

    QByteArray visi;
    const struct {
        int h;
        QString faili;
    } gadijumi[] = {
        {pirc, VisionFails("SP", k1) + " " + VisionFails("SK", pirc) + " " + VisionFails("SO", pirc)},
        {pieg, VisionFails("SP", k2) + " " + VisionFails("SK", pieg) + " " + VisionFails("PO", pieg)},
        {uz, VisionFails("SP", nodB) + " " + VisionFails("SK", uz) + " " + VisionFails("SO", uz)},
        {no, VisionFails("SP", nodB) + " " + VisionFails("SK", no) + " " + VisionFails("PO", no)},
    };
    for (const auto& g : gadijumi) {
        const PasutijumsVISIONIznakums r = eksports(g.h);
        EXPECT_EQ(r.kluda, "");
        EXPECT_TRUE(r.atzimets);
        EXPECT_EQ(failaNosaukumi(r), g.faili);
        EXPECT_EQ(atzime(g.h), 1);
        for (const QString& f : r.faili) {
            QFile x(f);
            EXPECT_TRUE(x.open(QIODevice::ReadOnly));
            visi += "== " + QFileInfo(f).fileName().left(2).toLatin1() + "\r\n" + x.readAll();
        }
    }
    // the goods without a group's second name still go out, with a warning
    EXPECT_EQ(eksports(pirc).bridinajumi,
              QStringList{"Prece ir bez preču grupas 2. nosaukuma, nesūtīsies uz VISION ART-Y Ūdens"});
    QFile z(QDir(testlib::sourceDir()).filePath("tests/documents/pasutijumi/vision/pasutijumi.vision"));
    if (qEnvironmentVariableIntValue("ZOVADE_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        z.write(visi);
        return;
    }
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    EXPECT_EQ(visi, z.readAll());
}

// Refused before any file: an empty root, an order without lines, quantities VISION cannot read; a
// return order writes its partner and goods only and stays unmarked; a client without a code is a
// warning only.
TEST_F(PasutijumuVision, RefusalsWriteNothingAndReturnsStayUnmarked) {
    const int tuks = buyer("T-1", QDate(2026, 3, 5));
    const int neg = pasutijums("N-1", QDate(2026, 3, 5));
    rinda(neg, px, 2);
    rinda(neg, py, -5);
    const int liels = pasutijums("L-1", QDate(2026, 3, 5));
    rinda(liels, px, 1234567890);
    const int atgr = pasutijums("A-1", QDate(2026, 3, 5), "PIEGADPIRCEJS = 4, ISKLIENT = :K", {{"K", k3}});
    rinda(atgr, px, 1);
    izpildit("UPDATE N_KLIENT SET IDKODS = NULL WHERE ISN = :K", {{"K", k3}});
    commit();
    const struct {
        int h;
        QString sakne, kluda;
    } atteikumi[] = {
        {neg, "", "Nav norādīta VISION mape, pasūtījums netiks sūtīts uz VISION !!!"},
        {tuks, sakne, "Pasūtījumam nav rindu, uz VISION nav ko sūtīt !!!"},
        {neg, sakne, "Daudzumu nevar nosūtīt uz VISION, pasūtījums netiks sūtīts, prece ART-Y: -5"},
        {liels, sakne, "Daudzumu nevar nosūtīt uz VISION, pasūtījums netiks sūtīts, prece ART-X: 1234567890"},
    };
    for (const auto& a : atteikumi) {
        const PasutijumsVISIONIznakums r = eksports(a.h, a.sakne);
        EXPECT_EQ(r.kluda, a.kluda);
        EXPECT_TRUE(r.faili.isEmpty());
        EXPECT_EQ(atzime(a.h), 0);
    }
    EXPECT_FALSE(QDir(sakne).exists());
    const PasutijumsVISIONIznakums r = eksports(atgr);
    EXPECT_EQ(r.kluda, "");
    EXPECT_EQ(failaNosaukumi(r), VisionFails("SP", k3) + " " + VisionFails("SK", atgr));
    EXPECT_EQ(r.bridinajumi.value(0),
              "Klients vai viņa struktūrvienība ir bez koda, nesūtīsies uz VISION !!!");
    EXPECT_FALSE(r.atzimets);
    EXPECT_EQ(atzime(atgr), 0);
}

// The free stock of a buyer's order: stock 10, 4 promised by a sent buyer's order three days before;
// the order's own quantity counted once on a second export; same goods on two lines tested alone;
// goods of an unchecked group take no part.
TEST_F(PasutijumuVision, FreeStockOfBuyersOrders) {
    izpildit("UPDATE O_TEKATLIK SET ATLIKUMS = 10");
    const QDate d(2026, 3, 10);
    const int sutits = buyer("S-1", d.addDays(-3), "FTP_STATUSS = 1");
    rinda(sutits, px, 4, 10, 0, 21, 4, 0);
    rinda(sutits, py, 50, 10, 0, 21, 50, 0);
    commit();
    const struct {
        QString nosaukums;
        QDate datums;
        QList<double> rindas;
        bool iet;
    } gadijumi[] = {
        {"6 of 6 free", d, {6}, true},
        {"7 of 6 free", d, {7}, false},
        {"eight days later", d.addDays(5), {7}, true},
        {"two lines alone", d.addDays(5), {6, 5, 6}, true},
        {"last day of the week", d.addDays(4), {7}, false},
    };
    for (const auto& g : gadijumi) {
        const int h = buyer("G", g.datums);
        for (double q : g.rindas)
            rinda(h, px, q);
        rinda(h, py, 500); // an unchecked group is never short
        commit();
        const PasutijumsVISIONIznakums r = eksports(h);
        EXPECT_EQ(r.kluda.isEmpty(), g.iet) << g.nosaukums.toStdString() << " " << r.kluda.toStdString();
        EXPECT_EQ(atzime(h), g.iet ? 1 : 0) << g.nosaukums.toStdString();
        izpildit("DELETE FROM O_PASPRC WHERE ISPASPAV = :H", {{"H", h}});
        izpildit("DELETE FROM O_PASPAV WHERE ISN = :H", {{"H", h}});
        commit();
    }
    const int h = buyer("K-1", d);
    rinda(h, px, 7);
    commit();
    EXPECT_EQ(eksports(h).kluda,
              "Precei ART-X " + QString("Ļoti gara preces nosaukuma daļa ") + QString(50, 'z') +
                  "\n nepietiek atlikuma/tā jau ir rezervēta !!!\nPasūtījums netiks sūtīts uz "
                  "VISION \nAtlikums=10.000\nRezervēts=4.000(Pasūtījumos 07.03.2026-S-1)\n"
                  "Daudzums=7");
    EXPECT_FALSE(QFileInfo::exists(QDir(sakne).filePath("DATA/IN/" + VisionFails("SK", h))));
    // sent once with 4 confirmed: a second export counts its own 4 as reserved, not twice
    izpildit("UPDATE O_PASPRC SET DAUDZUMS = 4, APSTIPRIN_DAUDZ = 4 WHERE ISPASPAV = :H", {{"H", h}});
    commit();
    EXPECT_EQ(eksports(h).kluda, "");
    EXPECT_EQ(eksports(h).kluda, "");
}

// The client's debt limit (0 switches it off; the order's sum counts to the cent), unpaid waybills and
// days overdue stop every kind of order before any file.
TEST_F(PasutijumuVision, CreditLimitsOfTheClient) {
    const struct {
        QString nosaukums, klienta, kluda;
        double kopsumma;
    } gadijumi[] = {
        {"no limit", "MAXPARADS = 0", "", 5000},
        {"at the limit", "MAXPARADS = 1000", "", 1000},
        {"a cent over", "MAXPARADS = 1000",
         "Klients pārsniedzis maksimālo parāda summu.    1000.00 Pavadzīmi nedrīkst izrakstīt !!!\n Tekošais "
         "parāds ir    1000.01",
         1000.01},
        {"two unpaid of two", "NEAPMPAVSK = 2",
         "Klients pārsniedz pieļaujamo neapmaksāto pavadzīmju skaitu   2 !!!", 1},
        {"two unpaid of three", "NEAPMPAVSK = 3", "", 1},
        {"overdue 10 of 10", "MAXKAVETDIENAS = 10",
         "Klients pārsniedz pieļaujamās kavējuma dienas  10 (ir  10) !!!", 1},
        {"overdue 10 of 11", "MAXKAVETDIENAS = 11", "", 1},
    };
    for (const QDate& termins : {QDate::currentDate().addDays(-10), QDate::currentDate().addDays(-3)})
        ievietot(
            "INSERT INTO O_PAVOUT (ISKLIENT, DATUMS, KOPSUMMA, APMAKS_SUM, APM_LIDZ) VALUES (:K, :D, 0.02, "
            "0, :D)",
            {{"K", k1}, {"D", termins}});
    for (const auto& g : gadijumi) {
        izpildit("UPDATE N_KLIENT SET MAXPARADS = 0, NEAPMPAVSK = 0, MAXKAVETDIENAS = 0 WHERE ISN = :K",
                 {{"K", k1}});
        izpildit("UPDATE N_KLIENT SET " + g.klienta + " WHERE ISN = :K", {{"K", k1}});
        const int h = pasutijums("K", QDate(2000, 1, 1));
        rinda(h, px, 1);
        // the lines' trigger sums the order: the sum to test goes in after them
        izpildit("UPDATE O_PASPAV SET KOPSUMMA = :S WHERE ISN = :H", {{"S", g.kopsumma}, {"H", h}});
        commit();
        const PasutijumsVISIONIznakums r = eksports(h);
        EXPECT_EQ(r.kluda, g.kluda) << g.nosaukums.toStdString();
        EXPECT_EQ(r.faili.isEmpty(), !g.kluda.isEmpty()) << g.nosaukums.toStdString();
    }
}

// One file of every coded unit and of every client with a code and no unit, by client name; a unit
// without a code gives nothing; a second run replaces the first; nothing coded writes an empty file.
TEST_F(PasutijumuVision, AllClientsInOneFile) {
    const QString fails = QDir(sakne).filePath("DATA/IN/SP000001");
    izpildit("UPDATE N_KLIENT SET IDKODS = NULL");
    commit();
    EXPECT_EQ(KlientiUzVISION(c(), sakne), fails);
    EXPECT_EQ(QFileInfo(fails).size(), 0);
    EXPECT_THROW(KlientiUzVISION(c(), " "), core::Error);

    izpildit("UPDATE N_KLIENT SET IDKODS = 'A1' WHERE ISN = :K", {{"K", k1}});
    izpildit("UPDATE N_KLIENT SET IDKODS = 'B2' WHERE ISN = :K", {{"K", k2}});
    for (const char* kods : {"U-2", "U-1", ""})
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE, KODS) VALUES (:K, 'V', :A, :KODS)",
                 {{"K", k2}, {"A", QString("Adrese ") + kods}, {"KODS", kods}});
    commit();
    // stopped midway, the run leaves the file of the run before as it was
    ui::RecordingProgress stop;
    stop.cancelAfter = 1;
    EXPECT_THROW(KlientiUzVISION(c(), sakne, stop), core::Cancelled);
    EXPECT_EQ(QFileInfo(fails).size(), 0);
    KlientiUzVISION(c(), sakne);
    QFile f(fails);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList kodi;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.isEmpty()) {
            EXPECT_TRUE(l.endsWith('\r'));
            kodi << QString::fromLatin1(l.mid(1, 20)).trimmed() + "@" +
                        QString::fromLatin1(l.mid(317, 100)).trimmed();
        }
    EXPECT_EQ(kodi, QStringList({"A1@Noliktavas iela 2", "U-1@Adrese U-1", "U-2@Adrese U-2"}));
}

} // namespace
