#include "exchange/via3l/Via3lDokumenti.h"
#include "platform/core/NumberFormat.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/VisasTiesibas.h"

namespace {

class Via3lDokumenti : public BibliotekasVide {
protected:
    void TearDown() override {
        core::setDecimalSeparator(u'.');
        BibliotekasVide::TearDown();
    }
    QString Faili(const std::vector<Via3lDokuments>& d) {
        QString r;
        for (const Via3lDokuments& x : d)
            r += QStringLiteral("== %1 %2\n").arg(x.id, x.bezArtikula) + x.rindas.join(u'\n') + u'\n';
        return r;
    }
    const Via3lFirma firma{QStringLiteral("Tirgotājs & Co"), QStringLiteral("40003000001")};
};

} // namespace

TEST(Via3lId, SeriesAndNumber) {
    EXPECT_EQ(Via3lId("AB", "0123"), "AB-0123");
    EXPECT_EQ(Via3lId("", " 0123 "), "0123");
    EXPECT_EQ(Via3lId("AB ", "7"), "AB -7");
    EXPECT_EQ(Via3lFailaVards("AB-0123", QDateTime(QDate(2024, 12, 13), QTime(14, 37, 5))),
              "AB-0123_20241213_143705.xml");
}

// Transfers: a ready one to a department with a code (price under a comma separator, no delivery date),
// one with a line of goods without an article (held back and named), one already sent, one not ready and
// one to a department without a code (none of the three read).
TEST_F(Via3lDokumenti, TransferFiles) {
    core::setDecimalSeparator(u',');
    const int no = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Centrs')");
    const int uz = ievietot("INSERT INTO N_DEPART (GNOS, KODS) VALUES ('Veikals', 'V<1>')");
    const int bez = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Bez koda')");
    const int p1 = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Sula', '4750001', 1)");
    const int p2 = ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA) VALUES ('Bez artikula', 1)");
    const auto parv = [&](const char* serija, const char* nr, int kur, const char* citi, std::initializer_list<int> preces) {
        const int h = ievietot(QStringLiteral("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, PZ_SERIJA, NR_PAVADZ, "
                                              "VIA3L_READY, DAT_PIEGADE, VIA3L_SENT) VALUES (%1, %2, '01.12.2024', '%3', "
                                              "'%4', %5)")
                                   .arg(no)
                                   .arg(kur)
                                   .arg(QLatin1String(serija), QLatin1String(nr), QLatin1String(citi)));
        for (int p : preces)
            ievietot(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 2.5, 1.25)")
                         .arg(h)
                         .arg(p));
    };
    parv("AB", " 0123 ", uz, "'T', '05.12.2024', NULL", {p1, p1});
    parv("", "77", uz, "'T', NULL, NULL", {p1, p2});
    parv("", "78", uz, "'T', NULL, '02.12.2024'", {p1});
    parv("", "79", uz, "'F', NULL, NULL", {p1});
    parv("", "80", bez, "'T', NULL, NULL", {p1});
    commit();
    EXPECT_TRUE(testlib::matchesGolden(Faili(Via3lParvietosanas(c(), firma)),
                                       "tests/exchange/via3l/golden/parvietosanas.txt"));
}

// Sales and returns: a sale and a buyer's return sharing one key stay two files, each with its function
// code; a client with a payment term of 30 days and one without; a return's quantity negative, price and
// discount 0; a sale's discount of -5 written as 5; a return from a department (not a buyer's) not read.
TEST_F(Via3lDokumenti, SalesAndReturnFiles) {
    const int k1 = ievietot("INSERT INTO N_KLIENT (GNOS, IDKODS, LIGNR, KONSIGN) VALUES ('Pircējs', 'C-1', 'L/7', 30)");
    const int k2 = ievietot("INSERT INTO N_KLIENT (GNOS, IDKODS, KONSIGN) VALUES ('Otrs', 'C-2', 0)");
    const int p1 = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Sula', '4750001', 1)");
    const int h = ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, DATUMS, NR_PAVADZ, PASUT_NR, KOMENTARS, "
                                          "DAT_ATKR, VIA3L_READY) VALUES (%1, '01.12.2024', 'S-1', 'PO \"5\"', 'Zvanīt "
                                          "<08>', '03.12.2024', 'T')").arg(k1));
    izpildit(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ) VALUES (%1, %2, 3, 2.5, "
                            "-5)").arg(h).arg(p1));
    // the return takes the sale's key: the two registers number on their own
    const int a = ievietot(QStringLiteral("INSERT INTO O_ATGPAV (ISKLIENT, DATUMS, NR_PAVADZ, FROM_WHAT, VIA3L_READY) "
                                          "VALUES (%1, '02.12.2024', 'R-1', 2, 'T')").arg(k2));
    izpildit(QStringLiteral("UPDATE O_ATGPAV SET ISN = %1 WHERE ISN = %2").arg(h).arg(a));
    izpildit(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS) VALUES (%1, %2, 2)").arg(h).arg(p1));
    const int a2 = ievietot(QStringLiteral("INSERT INTO O_ATGPAV (ISKLIENT, DATUMS, NR_PAVADZ, FROM_WHAT, VIA3L_READY) "
                                           "VALUES (%1, '02.12.2024', 'R-2', 1, 'T')").arg(k2));
    izpildit(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS) VALUES (%1, %2, 1)").arg(a2).arg(p1));
    commit();
    const std::vector<Via3lDokuments> d = Via3lIzrakstisanas(c(), firma);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].veids, Via3lVeids::Izrakstisana);
    EXPECT_EQ(d[1].veids, Via3lVeids::Atgriesana);
    EXPECT_TRUE(testlib::matchesGolden(Faili(d), "tests/exchange/via3l/golden/izrakstisanas.txt"));
    Via3lAtzimetNosutitu(c(), testlib::administrators(), d[1], QDateTime(QDate(2024, 12, 4), QTime(8, 0)));
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_ATGPAV WHERE ISN = %1 AND VIA3L_SENT IS NOT NULL").arg(h)), 1);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE ISN = %1 AND VIA3L_SENT IS NOT NULL").arg(h)), 0);
    EXPECT_EQ(Via3lIzrakstisanas(c(), firma).size(), 1u);
}
