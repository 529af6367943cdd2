/*
 * Checks the sharing of one sum among clients in proportion to their sales in a period.
 * SadalKandidati adds up the sales by client and unit, and VeidotSadalitosRekinus turns the chosen
 * candidates into invoices whose lines have the sales as quantity and one common price. The tests
 * cover the candidate list, the arithmetic, a cancelled run, a stock row locked by a second
 * connection and the refusals. The generated invoices are told from the inserted sales by their
 * number prefix R-.
 */
#include "documents/izrakstisana/riki/AutoRekiniSadal.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

// Clients A (two units) and B in group 9, C in no group; sales in March.
class AutoRekiniSadalTests : public BibliotekasVide {
protected:
    // The sales on 01.03 and 31.03 show that both end days count, and the one on 01.04 that the
    // next day does not. The return leaves client 402 with 1200 - 200 = 1000.
    void SetUp() override {
        BibliotekasVide::SetUp();
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, ISKLGRUPA) VALUES (401, 'A klients', 9)");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, ISKLGRUPA) VALUES (402, 'B klients', 9)");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (403, 'C klients')");
        izpildit("INSERT INTO N_KL_STRV (ISN, ISKLIENT, GNOS) VALUES (501, 401, 'Ogre')");
        izpildit("INSERT INTO N_KL_STRV (ISN, ISKLIENT, GNOS) VALUES (502, 401, 'Rīga')");
        pardotKlientam(401, 501, "05.03.2024", 2000);
        pardotKlientam(401, 502, "31.03.2024", 1000);
        pardotKlientam(402, 0, "01.03.2024", 1200);
        pardotKlientam(402, 0, "02.03.2024", -200); // a return
        pardotKlientam(403, 0, "10.03.2024", 500);
        pardotKlientam(403, 0, "01.04.2024", 999); // after the period
        prece = BibliotekasVide::prece(QStringLiteral("REKL"));
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21 WHERE ISN = :K", {{"K", prece}});
        commit();
        preces.emplace();
    }
    void TearDown() override {
        preces.reset();
        BibliotekasVide::TearDown();
    }
    // Adds a waybill header with a total but without lines or a number; a unit of 0 becomes NULL.
    void pardotKlientam(int klients, int vieta, const char* datums, double summa) {
        izpildit(
            QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISKLSTRV, ISNODALA, DATUMS, NELEGALIZ, KOPSUMMA) "
                           "VALUES (%1, %2, 1, '%3', 'F', %4)")
                .arg(klients)
                .arg(vieta == 0 ? QStringLiteral("NULL") : QString::number(vieta))
                .arg(QLatin1String(datums))
                .arg(summa));
    }
    std::vector<SadalKandidats> kandidati(const db::Condition& k = {}) {
        return SadalKandidati(c(), QDate(2024, 3, 1), QDate(2024, 3, 31), k);
    }
    // The sum of 1210 includes 21 % VAT, so 1210 / 1.21 = 1000 is divided, which keeps the
    // expected prices round.
    SadalIestatijumi iestatijumi() {
        SadalIestatijumi i;
        i.datums = QDate(2024, 4, 2);
        i.nemainigaDala = QStringLiteral("R-");
        i.prece = prece;
        i.summa = 1210;
        i.noklusetaisPvn = 21;
        i.nodala = 1;
        i.agents = 1;
        return i;
    }
    // Invoices as "number:client:quantity×price comment" per line, in key order.
    QStringList rekini() {
        QStringList r;
        db::Query q(c(),
                    QStringLiteral("SELECT H.NR_PAVADZ, H.ISKLIENT, L.DAUDZUMS, L.CENA, L.PRECKOMENT FROM "
                                   "O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.NR_PAVADZ "
                                   "STARTING WITH 'R-' ORDER BY H.ISN, L.ISN"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1:%2:%3x%4 %5")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asDouble())
                     .arg(q.field(4).asString());
        return r;
    }
    int prece = 0;
    std::optional<testlib::PrecuAizstajejs> preces;
};

TEST_F(AutoRekiniSadalTests, CandidatesByClientAndUnit) {
    // Units of one client are separate candidates, while sales without a unit form a single one
    // with an empty name. The other tests pick from this list by index, so its order matters to
    // them: 0 and 1 are client 401, 2 is 402 and 3 is 403.
    const auto k = kandidati();
    QStringList r;
    for (const SadalKandidats& x : k)
        r << QStringLiteral("%1/%2/%3").arg(x.klients).arg(x.vienibasNosaukums).arg(x.summa);
    EXPECT_EQ(r, (QStringList{"401/Ogre/2000", "401/Rīga/1000", "402//1000", "403//500"}));
    // The text has fixed parts: name padded to 50, unit padded to 49, the sum with two decimals,
    // then 100 blanks and the client key.
    EXPECT_EQ(SadalKandidataTeksts(k[1]), QStringLiteral("A klients").leftJustified(50) + QLatin1Char('|') +
                                              QStringLiteral("Rīga").leftJustified(49) +
                                              QStringLiteral("|1000.00") + QString(100, QLatin1Char(' ')) +
                                              QStringLiteral("|401"));
    // The condition works on columns of the client, not of the sales. Group 9 gives three
    // candidates from two clients, because client 401 counts once per unit.
    db::Condition grupa;
    grupa.add(QStringLiteral("ISKLGRUPA"), db::Op::Equal, {9});
    EXPECT_EQ(kandidati(grupa).size(), 3u);
    db::Condition viens;
    viens.add(QStringLiteral("ISN"), db::Op::In, {402, 403});
    EXPECT_EQ(kandidati(viens).size(), 2u);
}

// The Part's example: 1 210.00 over sales of 3 000.00 and 1 000.00 gives a price of 0.25 without VAT;
// a client with two units gets one invoice of two lines.
TEST_F(AutoRekiniSadalTests, SharesByUnitsOneInvoicePerClient) {
    const auto k = kandidati();
    const SadalRezultats r = VeidotSadalitosRekinus(c(), d, d, iestatijumi(), {k[0], k[1], k[2]});
    EXPECT_EQ(r.kluda, QString());
    EXPECT_EQ(r.rekini.size(), 2u);
    // The price is 1000 / (2000 + 1000 + 1000) = 0.25. Client 401 gets 500 + 250 and client 402
    // gets 250, together 1000 before VAT and 1210 with it.
    EXPECT_EQ(rekini(),
              (QStringList{"R-1:401:2000x0.25 Ogre", "R-1:401:1000x0.25 Rīga", "R-2:402:1000x0.25 "}));
    // the invoices add up to the divided sum with VAT
    EXPECT_NEAR(
        db::scalar<double>(c(), "SELECT SUM(KOPSUMMA) FROM O_PAVOUT WHERE NR_PAVADZ STARTING WITH 'R-'"),
        1210, 0.005);
    IzrSaskanoti(c(), d);
    // stopped after the first client's invoice: it stays whole, the next is not begun
    ui::RecordingProgress stop;
    stop.cancelAfter = 1;
    const SadalRezultats s = VeidotSadalitosRekinus(c(), d, d, iestatijumi(), {k[0], k[1], k[2]}, stop);
    EXPECT_TRUE(s.partraukts);
    EXPECT_EQ(s.rekini.size(), 1u);
    // Three lines from the first run plus the two lines of client 401's new invoice.
    EXPECT_EQ(rekini().size(), 5);
    IzrSaskanoti(c(), d);
}

// Another workstation holds the goods item's stock row while the first invoice is saved: that invoice
// is undone whole and written again once the row is free, under the same number, so the invoices are
// numbered without a gap and written once each.
TEST_F(AutoRekiniSadalTests, AHeldStockRowWritesTheInvoiceAgainUnderItsNumber) {
    izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, 1, 'F', 0)",
             {{"P", prece}});
    // The stock row has to be committed before the second connection can see and lock it.
    commit();
    const std::unique_ptr<db::Connection> cits = tdb.connect();
    // Setting the value to itself changes nothing, but the open transaction still holds the row
    // against other writers.
    db::Query turet(*cits, QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS WHERE ISPRECE = :P"));
    turet.setParam(u"P", prece);
    turet.exec();
    const std::function<void(int)> pauze = rakstitaji::Pauze();
    int pauzes = 0;
    // The hook stands in for the wait between attempts. The first pause leaves the row locked, so
    // the next attempt fails as well; the second commits the other transaction and frees it.
    // Exactly two pauses are therefore expected.
    rakstitaji::Pauze() = [&](int) {
        if (++pauzes == 2) cits->shared().commitRetaining();
    };
    const auto k = kandidati();
    const SadalRezultats r = VeidotSadalitosRekinus(c(), d, d, iestatijumi(), {k[0], k[1], k[2]});
    // The former hook is put back, because the replacement refers to local variables of this test.
    rakstitaji::Pauze() = pauze;
    EXPECT_EQ(pauzes, 2);
    EXPECT_EQ(r.rekini.size(), 2u);
    EXPECT_EQ(rekini(),
              (QStringList{"R-1:401:2000x0.25 Ogre", "R-1:401:1000x0.25 Rīga", "R-2:402:1000x0.25 "}));
    IzrSaskanoti(c(), d);
}

TEST_F(AutoRekiniSadalTests, NegativeSalesAndRefusals) {
    // a client whose returns outweigh its sales takes a negative share; the client's next item joins its
    // invoice
    SadalKandidats atgriezis{403, 0, QStringLiteral("C klients"), {}, -500};
    const auto k = kandidati();
    VeidotSadalitosRekinus(c(), d, d, iestatijumi(), {k[1], atgriezis, k[3]});
    EXPECT_EQ(rekini(), (QStringList{"R-1:401:1000x1 Rīga", "R-2:403:-500x1 ", "R-2:403:500x1 "}));

    const int bija = db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT");
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('03.04.2024', 'T')");
    // Each case changes one setting or the chosen candidates and names the expected message and
    // the control that should get the focus. In the fourth case 500 and -500 add up to 0, which
    // leaves nothing to divide by.
    const struct {
        std::function<void(SadalIestatijumi&)> mainit;
        std::vector<SadalKandidats> atzimeti;
        const char* zina;
        const char* fokuss;
    } gadijumi[] = {
        {[](SadalIestatijumi& i) { i.prece = 0; }, {k[0]}, "Nav izvēlēta prece !!!", "cmbPrecuSaraksts"},
        {[](SadalIestatijumi& i) { i.summa = 0; }, {k[0]}, "Nav ievadīta sadalāmā summa !!!", "edSadalSumma"},
        {[](SadalIestatijumi&) {}, {}, "Nav atalsīti klienti !!!", "chkKlienti"},
        {[](SadalIestatijumi&) {},
         {k[3], SadalKandidats{403, 0, {}, {}, -500}},
         "Atzīmēto klientu realizācijas summa ir 0, summu sadalīt nevar !!!",
         "chkKlienti"},
        {[](SadalIestatijumi& i) { i.datums = QDate(2024, 4, 3); },
         {k[0]},
         "Datums ir bloķēts !!!",
         "dtDatums"},
    };
    for (const auto& g : gadijumi) {
        SadalIestatijumi i = iestatijumi();
        g.mainit(i);
        const SadalRezultats r = VeidotSadalitosRekinus(c(), d, d, i, g.atzimeti);
        EXPECT_EQ(r.kluda, QString::fromUtf8(g.zina));
        EXPECT_EQ(r.fokuss, QString::fromLatin1(g.fokuss));
    }
    // The count was taken after the invoices written at the start of this test, so it shows that
    // no refused call added another.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT"), bija);
}

} // namespace
