/*
 * Tests the tools that change prices and discounts on a finished sales waybill: the discount
 * scale, price rounding, a discount on the whole waybill, and the switch to cost prices. Each test
 * prepares lines and settings, commits, runs a tool and reads back the price and discount pairs,
 * often with the log rows too. The last test checks that locks stop all four tools and that an
 * error midway undoes the prices together with the log.
 */
#include "documents/izrakstisana/riki/IzrakstCenuRiki.h"
#include "common/aprekini/VidSvPasizm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "platform/core/Error.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"

namespace {

// Readers and a scale builder on top of the base fixture, which supplies the sample waybill and
// the snapshot used for unchanged data.
class IzrakstCenuRikiTests : public IzrakstOperacijuVide {
protected:
    // "price|discount" of the waybill's lines in entry order
    QStringList cenas(qint64 p) {
        // Prices are printed with up to twelve significant digits, so 1.2345 reads as typed. A
        // price such as 1.11 / 0.9 has no short form and is compared as a number instead.
        db::Query q(c(),
                    QStringLiteral("SELECT CENA, PIECENOJ FROM O_PRCOUT WHERE ISPAVOUT=:P ORDER BY ISN"));
        q.setParam(u"P", p);
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1|%2").arg(q.field(0).asDouble(), 0, 'g', 12).arg(q.field(1).asDouble());
        return r;
    }
    // Adds one step of the discount scale. The threshold goes into the named column, PRECSUMMA for
    // amounts or PRECSKAIT for quantities, and the other gets 0, which marks it as unused. A
    // negative atlaide lowers the price. The caller commits.
    void skala(const char* kolonna, double lielums, double atlaide) {
        izpildit(
            QStringLiteral("INSERT INTO N_ATLAID (GNOS, ATLLIELUMS, PRECSUMMA, PRECSKAIT) VALUES ('A', :A, "
                           ":S, :K)"),
            {{"A", atlaide},
             {"S", QLatin1String(kolonna) == QLatin1String("PRECSUMMA") ? lielums : 0.0},
             {"K", QLatin1String(kolonna) == QLatin1String("PRECSKAIT") ? lielums : 0.0}});
    }
    double galvasAtlaide(qint64 p) {
        return skaitlis("SELECT PIECENOJ FROM O_PAVOUT WHERE ISN=:P", {{"P", p}});
    }
    // Counts over the whole log, so a repeated run raises the number from 1 to 2.
    double zurnals(const char* atslega) {
        return skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS=:T",
                        {{"T", QString::fromLatin1(atslega)}});
    }
};

TEST_F(IzrakstCenuRikiTests, ScaleByAmountOrElseByQuantity) {
    // the waybill's total is 85.91
    skala("PRECSUMMA", 90, -5);
    skala("PRECSUMMA", 80, -2);
    skala("PRECSKAIT", 1, -50); // not used while rows by amount exist
    commit();
    // 85.91 reaches the step at 80 but not the one at 90, so -2 applies. The prices stay as they
    // are and the discount of each line is replaced.
    EXPECT_DOUBLE_EQ(DotAtlaidiNoSaraksta(c(), d, pav), -2);
    EXPECT_EQ(cenas(pav), (QStringList{"2|-2", "3|-2", "5|-2", "10|-2", "1|-2"}));
    EXPECT_EQ(zurnals("ATLAIDE"), 1);
    vienotiba();

    // below the lowest threshold: the lines keep their discounts, the log row is still written
    izpildit("UPDATE N_ATLAID SET PRECSUMMA = PRECSUMMA * 10 WHERE PRECSUMMA <> 0");
    izpildit("UPDATE O_PRCOUT SET PIECENOJ = -1 WHERE ISPAVOUT=:P", {{"P", pav}});
    commit();
    EXPECT_DOUBLE_EQ(DotAtlaidiNoSaraksta(c(), d, pav), 0);
    EXPECT_EQ(cenas(pav).first(), QStringLiteral("2|-1"));
    EXPECT_EQ(zurnals("ATLAIDE"), 2);

    // quantity rows only: 25 pieces reach the row of 20
    izpildit("DELETE FROM N_ATLAID");
    skala("PRECSKAIT", 20, -3);
    // One more than the 25 on the waybill, so -7 must not be chosen.
    skala("PRECSKAIT", 26, -7);
    commit();
    EXPECT_DOUBLE_EQ(DotAtlaidiNoSaraksta(c(), d, pav), -3);
    EXPECT_EQ(cenas(pav).last(), QStringLiteral("1|-3"));
    vienotiba();
}

// The discounted price is rounded, not the list price. With -10 %, 1.2345 becomes 1.11105, rounds
// to 1.11, and the price is set back to 1.11 / 0.9 so that the discount still stands. At -100 %
// the factor is 0 and there is nothing to divide by, so that line is left alone.
TEST_F(IzrakstCenuRikiTests, RoundingKeepsTheDiscountAndSkipsMinusHundred) {
    const int p = pavadzime("R1");
    rinda(p, gab, 1, 1.2345);
    rinda(p, gab, 1, 1.2345, -10);
    rinda(p, gab, 1, 1.2345, -100);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    ApalotPardCenas(c(), d, p);
    const QStringList r = cenas(p);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], QStringLiteral("1.23|0"));
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA FROM O_PRCOUT WHERE ISPAVOUT=:P AND PIECENOJ=-10", {{"P", p}}),
                     1.11 / 0.9);
    // Untouched, and so without a log row: three lines give two entries.
    EXPECT_EQ(r[2], QStringLiteral("1.2345|-100"));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND PIEZIMES='CENAS APAĻOŠANA'"),
              2);
    vienotiba();
}

TEST_F(IzrakstCenuRikiTests, WholeWaybillDiscountFromAnAmountOrAWantedTotal) {
    const int p = pavadzime("D1");
    // 150 less 10 % is 135, and with the 75 below the total is 210.
    rinda(p, gab, 1, 150, -10, 0);
    rinda(p, kg, 1, 75, 0, 0);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    // the total is 210: an amount of 21 is -10 %, replacing the lines' own
    EXPECT_DOUBLE_EQ(IestatitPavadzimesAtlaidi(c(), d.LietotajaDati(), p, 21), -10);
    EXPECT_EQ(cenas(p), (QStringList{"150|-10", "75|-10"}));
    EXPECT_DOUBLE_EQ(galvasAtlaide(p), -10);
    // now 202.5; a wanted total of 243 is a mark-up of 20 %
    const double k = skaitlis("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN=:P", {{"P", p}});
    EXPECT_DOUBLE_EQ(k, 202.5);
    // A negative amount raises the price: 202.5 - 243 = -40.5, and 40.5 / 202.5 is 20 %. The
    // comparison allows a small error because the amount is a difference of doubles.
    EXPECT_NEAR(IestatitPavadzimesAtlaidi(c(), d.LietotajaDati(), p, k - 243), 20, 1e-9);
    EXPECT_NEAR(
        skaitlis("SELECT PIECENOJ FROM O_PRCOUT WHERE ISPAVOUT=:P AND ISPRECE=:K", {{"P", p}, {"K", kg}}), 20,
        1e-9);
    vienotiba();

    // a total of 0: the message, nothing changed
    const int tuksa = pavadzime("D2");
    commit();
    const QStringList pirms = stavoklis();
    EXPECT_THROW(IestatitPavadzimesAtlaidi(c(), d.LietotajaDati(), tuksa, 5), core::Error);
    EXPECT_EQ(stavoklis(), pirms);
    // an amount that reaches the total would leave the waybill at nothing: refused the same way
    const double tagad = skaitlis("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN=:P", {{"P", p}});
    const QStringList pirmsVisas = stavoklis();
    for (const double x : {tagad, tagad + 1})
        EXPECT_THROW(IestatitPavadzimesAtlaidi(c(), d.LietotajaDati(), p, x), core::Error) << x;
    EXPECT_EQ(stavoklis(), pirmsVisas);
}

// Two receipts, 10 at 1 and 10 at 3, give an average of 40 / 20 = 2. The selling price of 9 is
// replaced by it, while the line keeps its discount of -10.
TEST_F(IzrakstCenuRikiTests, CostPricesByAverageOrFirstInFirstOut) {
    const int iep = preceAr("IEP", "GABALPRECE='T'", 0);
    sanemt(iep, 101, 10, QDate(2024, 4, 20), QStringLiteral("F"), 1);
    sanemt(iep, 101, 10, QDate(2024, 4, 25), QStringLiteral("F"), 3);
    const int p = pavadzime("C1");
    rinda(p, iep, 5, 9, -10);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    TVidSvPasizm vid(c());
    PardCenasUzIepirkuma(c(), d, p, vid);
    EXPECT_EQ(cenas(p), QStringList{"2|-10"});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND ISPRECE=:K AND "
                       "PIEZIMES='PĀRDOŠANAS CENAS MAIŅA UZ IEP.CENU'",
                       {{"K", iep}}),
              1);
    izpildit("UPDATE N_ISI SET ISIFIFO=1");
    commit();
    // The same vid object is used as before, so the switch in N_ISI must take effect at the call
    // and not be remembered from the first one.
    PardCenasUzIepirkuma(c(), d, p, vid);
    // the 15 left after the sale, passing over the 5 sold: 5 of the newest at 3 and 10 at 1
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA FROM O_PRCOUT WHERE ISPAVOUT=:P", {{"P", p}}), 25.0 / 15);
    vienotiba();
}

TEST_F(IzrakstCenuRikiTests, LocksAndAFailureChangeNothing) {
    // A step at 1 piece applies to the sample waybill, so a missing discount below is due to the
    // lock and not to an unmatched scale.
    skala("PRECSKAIT", 1, -3);
    commit();
    const BlokaTeksti t = LabosanasBlokaTeksti();
    // One lock with its two expected texts: atlaide from the discount scale, labosana from the
    // other three tools.
    struct Gadijums {
        const char* nosaukums;
        const char* sql;
        QString labosana, atlaide;
    };
    const Gadijums g[] = {
        {"locked day", "INSERT INTO O_DIENAS (ISN, DATUMS, FLAG) VALUES (1, '02.05.2024', 'T')", t.Diena,
         QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!")},
        {"locked waybill", "UPDATE O_PAVOUT SET PZ_BLOK='T'", t.Bloks,
         QStringLiteral("Pavadzīme ir bloķēta, atlaidi piešķirt par jaunu nedrīkst !!!")},
        {"exported", "UPDATE O_PAVOUT SET D365_ID='X1'", t.Eksports, t.Eksports},
    };
    TVidSvPasizm vid(c());
    for (const Gadijums& x : g) {
        SCOPED_TRACE(x.nosaukums);
        izpildit("DELETE FROM O_DIENAS");
        izpildit("UPDATE O_PAVOUT SET PZ_BLOK='F', D365_ID=NULL");
        izpildit(QString::fromLatin1(x.sql));
        commit();
        const QStringList pirms = stavoklis();
        // Returns the message of the error thrown, or an empty string if the tool ran through,
        // which then fails the comparison with the expected text.
        const auto zina = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const core::Error& e) {
                return e.message();
            }
            return QString();
        };
        EXPECT_EQ(zina([&] { DotAtlaidiNoSaraksta(c(), d, pav); }), x.atlaide);
        EXPECT_EQ(zina([&] { PardCenasUzIepirkuma(c(), d, pav, vid); }), x.labosana);
        EXPECT_EQ(zina([&] { ApalotPardCenas(c(), d, pav); }), x.labosana);
        EXPECT_EQ(zina([&] { IestatitPavadzimesAtlaidi(c(), d.LietotajaDati(), pav, 5); }), x.labosana);
        EXPECT_EQ(stavoklis(), pirms);
    }
    izpildit("DELETE FROM O_DIENAS");
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK='F', D365_ID=NULL");
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_CEN 'apturēts'"));
    commit();
    // Fires when the price of one particular goods line changes and lets other updates pass, so
    // the failure strikes inside the tool's own work.
    c().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_CEN_BU FOR O_PRCOUT BEFORE UPDATE AS BEGIN IF "
                       "(NEW.ISPRECE = %1 AND NEW.CENA <> OLD.CENA) THEN EXCEPTION ZV_CEN; END")
            .arg(pak));
    commit();
    const QStringList pirms = stavoklis();
    // The log is counted separately: entries made before the error must be undone with the prices.
    const double rindas = skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS");
    EXPECT_ANY_THROW(PardCenasUzIepirkuma(c(), d, pav, vid));
    EXPECT_EQ(stavoklis(), pirms);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"), rindas);
}

} // namespace
