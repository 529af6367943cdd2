#include "app/PrecuSaites.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "exchange/brenvo/BrenvoImports.h"
#include "platform/core/Error.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"

#include <QFile>

namespace {

class BrenvoImports : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        RegistretPrecuSaites();
        firma.DEF_PVN = 21;
        nodala = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava')");
        soferis = ievietot("INSERT INTO N_MASINA (GNOS) VALUES ('Auto 1')");
        a = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece A', 'A-1', 1, 21)");
        b = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece B', 'B-2', 1, 12)");
        sanemt(a, nodala, 10, QDate(2024, 1, 2), "F", 10);
        sanemt(b, nodala, 10, QDate(2024, 1, 2), "F", 5);
        commit();
    }
    void TearDown() override {
        rakstitaji::Preces() = {};
        BibliotekasVide::TearDown();
    }
    QString fails(const QString& vards, const QByteArray& saturs) {
        const QString cels = mape.file(vards);
        QFile f(cels);
        f.open(QIODevice::WriteOnly);
        f.write(saturs);
        return cels;
    }
    BrenvoImportaRezultats importet(const QString& cels) {
        BrenvoImportaDarbs d;
        d.fails = cels;
        d.nodala = nodala;
        d.soferis = soferis;
        d.partneris = "Brenvo";
        d.infoTalrunis = "80001234";
        d.sodien = QDate(2024, 1, 20);
        return BrenvoImportet(c(), d_.LietotajaDati(), firma, d, [this](const QString& t) { zurnals << t; },
                              [this](const QString& t) { bezCenas << t; });
    }
    double cena(int h, int prece) {
        return skaitlis(QStringLiteral("SELECT CENA FROM O_PASPRC WHERE ISPASPAV = %1 AND ISPRECE = %2").arg(h).arg(prece));
    }
    int skaits(const char* sql) { return int(skaitlis(QString::fromLatin1(sql))); }
    TMainFormDati& d_ = d;
    FirmasIestatijumi firma;
    int nodala = 0, soferis = 0, a = 0, b = 0;
    QStringList zurnals, bezCenas;
    testlib::TempDir mape;
};

} // namespace

TEST(BrenvoKlientaVards, KindLetterAndCode) {
    EXPECT_EQ(BrenvoKlientaVards(" 7:Anna:Liepa:::::123::VIT:"), "Anna Liepa T123");
    EXPECT_EQ(BrenvoKlientaVards(" 7:Anna:Liepa:::::123::XXX:"), "Anna Liepa 123");
}

// A day's file: a goods line before any order is skipped; the first order spreads its total by the
// purchase values (an "S" line stays at 0, 2.5 pieces weigh as 2); the second holds goods the database
// does not know (created, with the firm's VAT rate and its name's letters recoded) and is priced per
// piece; the third has 101 lines, all priced. Imported again, nothing is new.
TEST_F(BrenvoImports, OrdersBuyersGoodsAndPrices) {
    QByteArray teksts = " -:A-1:Prece A:gab:3:\r\n"
                        " P1:Anna:Liepa:Iela:5:22222222::123::VIT:40001\r\n"
                        " -::::::121\r\n"
                        " -:A-1:Prece A:gab:2:\r\n"
                        " -:B-2:Prece B:gab:2,5:\r\n"
                        " -:A-1:Prece A:gab:1:S\r\n"
                        " P2:Z\xc6" "ra:Koka:::::9::BEA:\r\n"
                        " -::::::60,5\r\n"
                        " -:N-9:Z\xc6les:pak:1:\r\n"
                        " -:A-1:Prece A:gab:4:\r\n"
                        " P3:Anna:Liepa:Iela:5:22222222::123::VIT:40001\r\n"
                        " -::::::12100\r\n";
    for (int i = 0; i < 101; ++i)
        teksts += i % 2 ? " -:A-1:Prece A:gab:1:\r\n" : " -:B-2:Prece B:gab:1:\r\n";
    const QString cels = fails("20240115_BRENVO.TXT", teksts);
    BrenvoImportaRezultats r = importet(cels);
    EXPECT_EQ(r.pasutijumi, 3);
    EXPECT_EQ(r.klienti, 2);
    EXPECT_EQ(r.preces, 1);
    EXPECT_EQ(zurnals.value(0), "Sāku apstrādāt TXT failu");
    EXPECT_EQ(zurnals.value(zurnals.size() - 1), "Process pabeigts");
    const int p1 = int(skaitlis("SELECT ISN FROM O_PASPAV WHERE NR_PAVADZ = 'P1'"));
    const int p2 = int(skaitlis("SELECT ISN FROM O_PASPAV WHERE NR_PAVADZ = 'P2'"));
    const int p3 = int(skaitlis("SELECT ISN FROM O_PASPAV WHERE NR_PAVADZ = 'P3'"));
    ASSERT_GT(p1 * p2 * p3, 0);
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT K.GNOS FROM O_PASPAV H JOIN N_KLIENT K ON K.ISN = "
                                                      "H.ISKLIENT WHERE H.ISN = %1").arg(p2)),
              "Zāra Koka B9");
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PASPAV WHERE DATUMS = '15.01.2024' AND ISMASINA > 0 AND PIEGADPIRCEJS = 2"), 3);
    EXPECT_TRUE(db::scalar<QString>(c(), QStringLiteral("SELECT KOMENTARS FROM O_PASPAV WHERE ISN = %1").arg(p1))
                    .contains("Brenvo biroju pa bezmaksas INFO tālr. 80001234."));
    // complete purchase prices: shares of 121 by 2 x 10 and 2 x 5
    EXPECT_NEAR(skaitlis(QStringLiteral("SELECT CENA FROM O_PASPRC WHERE ISPASPAV = %1 AND ISPRECE = %2 AND DAUDZUMS = 2")
                             .arg(p1)
                             .arg(a)),
                121.0 / 30 * 10 / 1.21, 1e-9);
    EXPECT_NEAR(cena(p1, b), 121.0 / 30 * 5 / 1.12, 1e-9);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT CENA FROM O_PASPRC WHERE ISPASPAV = %1 AND DAUDZUMS = 1").arg(p1)), 0);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT DAUDZUMS FROM O_PASPRC WHERE ISPASPAV = %1 AND ISPRECE = %2").arg(p1).arg(b)), 2.5);
    // a new goods item without a purchase price: every line 60.5 / 5 a piece, net of its own VAT
    const int n = int(skaitlis("SELECT ISN FROM N_KLPREC WHERE ARTIKULS = 'N-9'"));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN = %1").arg(n)), "Zāles");
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT NODOKLIS FROM O_PASPRC WHERE ISPASPAV = %1 AND ISPRECE = %2").arg(p2).arg(n)), 21);
    EXPECT_NEAR(cena(p2, n), 12.1 / 1.21, 1e-9);
    EXPECT_NEAR(cena(p2, a), 12.1 / 1.21, 1e-9);
    EXPECT_EQ(bezCenas, QStringList{"Pasūtījumā P2 precei N-9 Zāles nav iepirkuma cenas !!!"});
    // 101 lines: none left at 0
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV = %1 AND CENA > 0").arg(p3).toLatin1()), 101);

    const int rindas = skaits("SELECT COUNT(*) FROM O_PASPRC");
    r = importet(cels);
    EXPECT_EQ(r.pasutijumi + r.klienti + r.preces, 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PASPAV"), 3);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PASPRC"), rindas);
}

// A line the database refuses leaves no part of its order, the orders before it stay; a file name
// without a date is refused before anything is read.
TEST_F(BrenvoImports, ARefusedLineAndANameWithoutDate) {
    izpildit("CREATE EXCEPTION NEDER 'rinda neder'");
    commit();
    izpildit("CREATE TRIGGER PASPRC_NEDER FOR O_PASPRC BEFORE INSERT AS BEGIN IF (NEW.DAUDZUMS = 999) THEN "
             "EXCEPTION NEDER; END");
    commit();
    const QByteArray teksts = " P1:Anna:Liepa:::::1::VAC:\r\n -::::::10\r\n -:A-1:Prece A:gab:1:\r\n"
                              " P2:Ilze:Koka:::::2::VAC:\r\n -::::::10\r\n -:A-1:Prece A:gab:1:\r\n"
                              " -:B-2:Prece B:gab:999:\r\n";
    EXPECT_THROW(importet(fails("20240116.TXT", teksts)), core::Error);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'P1'"), 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'P2'"), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT WHERE GNOS STARTING WITH 'Ilze'"), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PASPRC"), 1);

    EXPECT_THROW(importet(fails("BRENVO.TXT", " P9:X:Y:::::1::VAC:\r\n")), core::Error);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'P9'"), 0);
}

// A file with a number that is no number, or an absurd one, is refused whole with its line: not
// even the orders before that line are written.
TEST_F(BrenvoImports, AnOrderFileWithABadNumberWritesNothing) {
    for (const char* v : {"1e308", "NaN", "2000000000", "1.5.2", "12,5,1"}) {
        SCOPED_TRACE(v);
        const QByteArray teksts = " P1:Anna:Liepa:::::1::VAC:\r\n -::::::10\r\n -:A-1:Prece A:gab:1:\r\n"
                                  " P2:Ilze:Koka:::::2::VAC:\r\n -::::::10\r\n -:B-2:Prece B:gab:" +
                                  QByteArray(v) + ":\r\n";
        try {
            importet(fails("20240117.TXT", teksts));
            ADD_FAILURE() << "read";
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Failā 20240117.TXT 6. rindā: daudzums")))
                << e.message().toStdString();
        }
        EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PASPAV"), 0);
        EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT WHERE GNOS STARTING WITH 'Anna'"), 0);
    }
    // a total written with a comma is the partner's own form
    const std::vector<BrenvoRinda> r =
        BrenvoRindas(" P1:A:B:::::1::VAC:\r\n -::::::12,5\r\n -:A-1:X:gab:-0:\r\n", "B.TXT");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].summa, 12.5);
    EXPECT_EQ(r[2].daudzums, 0.0);
    EXPECT_THROW(BrenvoRindas(QByteArray("PK\x03\x04\x00\x01", 6), "B.TXT"), core::Error);
}
