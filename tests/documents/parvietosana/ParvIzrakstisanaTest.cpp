/*
 * Turns warehouse transfers into sales waybills through ParvIzrakstitVisu and compares the rows
 * left in the database with the expected ones. A test creates a transfer from A to B, describes
 * the sale in a ParvPardosana and reads back the waybill, its lines, the transfer's link and the
 * department's counters. The writer reaches its pauses and goods through program-wide hooks, so
 * the fixture swaps them before a test and puts them back after it. Stock must be in place before
 * the sale, because what B holds limits the goods lines.
 */
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "tests/documents/parvietosana/ParvVide.h"

namespace {

class ParvIzrakstisanaTest : public ParvVide {
protected:
    void SetUp() override {
        ParvVide::SetUp();
        // Stock has to cover the transfers a test makes in a row; the numbering table alone makes
        // eleven of one piece each.
        sanemt(P, A, 100, QDate(2026, 1, 6));
        parrekinat();
        K = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('Pircējs', 'T')"));
        // The old hook is kept first, since the accessor returns the shared object itself and the
        // next assignment overwrites it.
        pauze = rakstitaji::Pauze();
        rakstitaji::Pauze() = [](int) {};
        // the writer finds goods through the program's goods object: here by key with its VAT
        avots = rakstitaji::Preces();
        // The hook captures this, so it must not stay installed after the fixture is gone;
        // TearDown replaces it.
        rakstitaji::Preces().pecIsn = [this](db::Connection&, int isn) {
            rakstitaji::RindasPrece r;
            r.ISN = isn;
            r.NODOKLIS = skaitlis("SELECT NODOKLIS FROM N_KLPREC WHERE ISN = :K", {{"K", isn}});
            return r;
        };
        // A price of 99 occurs nowhere else in the data, so a line priced from it shows that the
        // writer asked this hook.
        rakstitaji::Preces().klientaCena = [](db::Connection&, const Lietotajs&, int, int, int,
                                              const QDate&) { return 99.0; };
    }
    void TearDown() override {
        // The hooks outlive a single test, so both go back before the base fixture is taken down.
        rakstitaji::Pauze() = pauze;
        rakstitaji::Preces() = avots;
        ParvVide::TearDown();
    }
    // A transfer A to B of one line of P.
    int parvietota(double daudzums = 1, const QString& numurs = QStringLiteral("100")) {
        // The line sells at 2 and was bought at 0.5; PriceChoices relies on these two being
        // different.
        const int t = galva(numurs);
        rinda(t, P, daudzums, 2, 0.5);
        commit();
        return t;
    }
    // Defaults for a sale that goes through: source 1 takes the transfer's own number, and the
    // sale day is 5 March 2026, which the day lock and the price campaign in the tests below refer
    // to.
    ParvPardosana pardosana(int t) {
        ParvPardosana p;
        p.Parvietosana = t;
        p.Klients = K;
        p.NumuraAvots = 1;
        p.Sodien = QDate(2026, 3, 5);
        return p;
    }
    QString teksts(const QString& sql, const db::Params& p = {}) {
        return db::scalar<QString>(c(), sql, p, QString());
    }
    int K = 0;
    // The program's hooks as they were before SetUp, held only to be restored.
    std::function<void(int)> pauze;
    rakstitaji::PrecuAvots avots;
};

// Runs one table over the five number sources: 0 is the first typed number, 1 the transfer's own
// number, 2 the second typed number, 3 and 4 the two counters of the receiving department. Each
// row gives the inputs, then the expected number, series, message and both counters afterwards.
TEST_F(ParvIzrakstisanaTest, NumberingSources) {
    struct Gadijums {
        int avots;
        QString numurs1, numurs2, serija, skaititajs1, skaititajs2;
        QString numurs, pzSerija, zinojums, skaititajs1Pec, skaititajs2Pec;
    };
    // A number with a series is padded to six digits, so "42" becomes "000042", while "12" without
    // a series stays "12" and seven digits are kept whole. A counter gives its present value and
    // then moves on by one: 41 is used and 42 stored. An empty counter falls back to the
    // transfer's number 100 and stays empty. Text that is no whole number is refused, and the
    // counter keeps it.
    const Gadijums g[] = {
        {0, "42", "", "A", "", "", "000042", "A", "", "", ""},
        {0, " 1234567 ", "", "A", "", "", "1234567", "A", "", "", ""},
        {0, "12", "", "", "", "", "12", "", "", "", ""},
        {1, "42", "", "A", "", "", "100", "", "", "", ""},
        {2, "", "7", "S", "", "", "000007", "S", "", "", ""},
        {3, "", "", "", "41", "9", "000041", "AB", "", "42", "9"},
        {4, "", "", "", "41", "9", "000009", "CD", "", "41", "10"},
        {4, "", "", "", "41", "", "100", "", "", "41", ""},
        {0, "x1", "", "A", "", "", "", "", "Pavadzīmes numurs \"x1\" nav vesels skaitlis !!!", "", ""},
        {2, "", "", "A", "", "", "", "", "Pavadzīmes numurs \"\" nav vesels skaitlis !!!", "", ""},
        {3, "", "", "", "4A", "", "", "", "Pavadzīmes numurs \"4A\" nav vesels skaitlis !!!", "4A", ""},
    };
    for (const Gadijums& x : g) {
        // Both counters are set again for every row, as the previous row may have moved one of
        // them.
        izpildit(QStringLiteral("UPDATE N_DEPART SET OUTPZNR_1 = :A, OUTPZSERIJA_1 = 'AB', OUTPZNR_2 = :B, "
                                "OUTPZSERIJA_2 = 'CD' WHERE ISN = :N"),
                 {{"A", x.skaititajs1}, {"B", x.skaititajs2}, {"N", B}});
        // A new transfer for each row, because one that is already sold would be refused.
        const int t = parvietota();
        ParvPardosana p = pardosana(t);
        p.NumuraAvots = x.avots;
        p.Numurs1 = x.numurs1;
        p.Numurs2 = x.numurs2;
        p.Serija = x.serija;
        const ParvPardosanasIznakums iz = ParvIzrakstitVisu(c(), d.LietotajaDati(), d.FirmasDati(), p);
        // Names the failing row by its source and expected number.
        const std::string kas = std::to_string(x.avots) + " " + x.numurs.toStdString();
        EXPECT_EQ(iz.Zinojums, x.zinojums) << kas;
        // Both counters are read after refusals too: a refused sale must not use up a number, and
        // a sale from one counter must leave the other alone.
        const QString nr1 =
            teksts(QStringLiteral("SELECT OUTPZNR_1 FROM N_DEPART WHERE ISN = :N"), {{"N", B}});
        const QString nr2 =
            teksts(QStringLiteral("SELECT OUTPZNR_2 FROM N_DEPART WHERE ISN = :N"), {{"N", B}});
        EXPECT_EQ(nr1, x.skaititajs1Pec) << kas;
        EXPECT_EQ(nr2, x.skaititajs2Pec) << kas;
        if (!x.zinojums.isEmpty()) {
            EXPECT_EQ(iz.Pavadzime, 0) << kas;
            // A refused transfer must stay unlinked; an empty link and 0 count alike here.
            EXPECT_EQ(skaitlis(QStringLiteral("SELECT COALESCE(ISPAVOUT, 0) FROM O_PARPAV WHERE ISN = :T"),
                               {{"T", t}}),
                      0);
            continue;
        }
        ASSERT_GT(iz.Pavadzime, 0) << kas;
        // The waybill belongs to B, the department that received the goods, and not to the sender.
        EXPECT_EQ(
            teksts(QStringLiteral("SELECT NR_PAVADZ || '|' || COALESCE(PZ_SERIJA, '') || '|' || ISNODALA "
                                  "|| '|' || ISKLIENT FROM O_PAVOUT WHERE ISN = :I"),
                   {{"I", iz.Pavadzime}}),
            QStringLiteral("%1|%2|%3|%4").arg(x.numurs, x.pzSerija).arg(B).arg(K))
            << kas;
        // The key followed by T shows in one value that the transfer is both linked to the waybill
        // and locked.
        EXPECT_EQ(
            teksts(QStringLiteral("SELECT ISPAVOUT || PZ_BLOK FROM O_PARPAV WHERE ISN = :T"), {{"T", t}}),
            QString::number(iz.Pavadzime) + "T");
    }
}

// Every sold line lowers the stock before the next is weighed: a second line of the same goods is
// capped, a third skipped; a service goes whole; the transfer is linked and may not be sold again.
TEST_F(ParvIzrakstisanaTest, StockCapsLinesAndServicesGoWhole) {
    const int S = prece(QStringLiteral("SERV"));
    izpildit(QStringLiteral("UPDATE N_KLPREC SET PAKALPOJ = 'T', NODOKLIS = 21 WHERE ISN = :S"), {{"S", S}});
    const int t = galva();
    rinda(t, P, 4, 2, 0.5);
    rinda(t, P, 3, 2, 0.5);
    rinda(t, P, 2, 2, 0.5);
    // The service line is saved through the ordinary line routine and has no purchase price, which
    // is why its expected cost further down is 0.
    ParvRinda r;
    r.Prece = S;
    r.Daudzums = 5;
    r.PardCena = 3;
    r.Nodoklis = 21;
    ParvSaglabatRindu(d, r, ParvRinduGalva(d, t), d.LietotajaVards);
    // B gets 4 + 3 + 2 = 9 pieces and sells 4 of them elsewhere, leaving 5 for lines that ask for
    // 9.
    pardot(P, B, 4, QDate(2026, 3, 2));
    parrekinat();
    ASSERT_DOUBLE_EQ(atlikums(P, B), 5);
    const ParvPardosanasIznakums iz = ParvIzrakstitVisu(c(), d.LietotajaDati(), d.FirmasDati(), pardosana(t));
    ASSERT_GT(iz.Pavadzime, 0) << iz.Zinojums.toStdString();
    // The first line takes 4 of the 5, so the second gets 1 of its 3 and the third 0 of its 2.
    // Each shortened or dropped line is reported as given quantity "no" wanted quantity.
    EXPECT_EQ(iz.Mazak, (QStringList{"ART1: 1 no 3", "ART1: 0 no 2"}));
    QStringList rindas;
    db::Query q(c(),
                QStringLiteral("SELECT ISPRECE, DAUDZUMS, CENA, IEP_CENA FROM O_PRCOUT WHERE ISPAVOUT = :I "
                               "ORDER BY ISN"));
    // Ordered by key, the rows come in the order the writer inserted them, so the order of the
    // transfer's lines is checked as well.
    q.setParam(u"I", iz.Pavadzime);
    for (q.open(); !q.eof(); q.next())
        rindas << QStringLiteral("%1:%2:%3:%4")
                      .arg(q.field(0).asInt() == S ? "S" : "P")
                      .arg(q.field(1).asDouble())
                      .arg(q.field(2).asDouble())
                      .arg(q.field(3).asDouble());
    // The third goods line leaves no row at all, not one with quantity 0, and the service keeps
    // its 5 although no stock of it was ever received.
    EXPECT_EQ(rindas, (QStringList{"P:4:2:0.5", "P:1:2:0.5", "S:5:3:0"}));
    EXPECT_DOUBLE_EQ(atlikums(P, B), 0);
    saskanoti();
    // The link to the first waybill is what stops a second sale.
    EXPECT_EQ(ParvIzrakstitVisu(c(), d.LietotajaDati(), d.FirmasDati(), pardosana(t)).Zinojums,
              QStringLiteral("Visa pavadzīme jau ir izrakstīta !!!"));
    // unticking the sold link lets it be sold again, locked or not
    izpildit(QStringLiteral("UPDATE O_PARPAV SET ISPAVOUT = 0 WHERE ISN = :T"), {{"T", t}});
    // B holds no more of P by now, so it is the service line that still has something to sell.
    EXPECT_GT(ParvIzrakstitVisu(c(), d.LietotajaDati(), d.FirmasDati(), pardosana(t)).Pavadzime, 0);
}

// Checks which price ends up on the sold line. The prices in the goods card include 21 percent VAT
// and the line stores them without it: 3.63 / 1.21 = 3 and 12.1 / 1.21 = 10.
TEST_F(ParvIzrakstisanaTest, PriceChoices) {
    izpildit(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 3.63, PARDCENA5 = 12.1 WHERE ISN = :P"),
             {{"P", P}});
    struct Gadijums {
        int izvele;
        bool spec, akcija;
        double cena;
    };
    // Choice 0 keeps the transfer's sale price 2 and choice 1 its purchase price 0.5. Choice 2
    // reads PARDCENA1 and 6 reads PARDCENA5, so the choice is one above the price's number. A
    // campaign on price 5 replaces 12.1 by 6.05, and 6.05 / 1.21 = 5.
    const Gadijums g[] = {
        {0, false, false, 2}, {1, false, false, 0.5},        {6, false, false, 10}, {6, false, true, 5},
        {2, true, false, 3},  {17, false, false, 99 / 1.21}, // an empty price 16 is 0: the writer's client
                                                             // price
    };
    for (const Gadijums& x : g) {
        // The campaign of an earlier row would otherwise still apply; its lines are removed before
        // their headers.
        izpildit(QStringLiteral("DELETE FROM O_PARCPR"));
        izpildit(QStringLiteral("DELETE FROM O_PARCPV"));
        if (x.akcija) {
            // The campaign belongs to B and runs through March, so the sale day of 5 March falls
            // inside it.
            const int a =
                ievietot(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, DATUMS, PZ_VEIDS, AKCIJA_NO, "
                                        "AKCIJA_LIDZ) VALUES (:N, '2026-03-01', 1, '2026-03-01', "
                                        "'2026-03-31')"),
                         {{"N", B}});
            ievietot(QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ) "
                                    "VALUES (:A, :P, 5, 12.1, 6.05)"),
                     {{"A", a}, {"P", P}});
        }
        const int t = parvietota();
        ParvPardosana p = pardosana(t);
        p.CenasIzvele = x.izvele;
        p.SpecCenuRezims = x.spec;
        const ParvPardosanasIznakums iz = ParvIzrakstitVisu(c(), d.LietotajaDati(), d.FirmasDati(), p);
        ASSERT_GT(iz.Pavadzime, 0);
        // A tolerance is needed because 99 / 1.21 has no exact decimal value.
        EXPECT_NEAR(
            skaitlis(QStringLiteral("SELECT CENA FROM O_PRCOUT WHERE ISPAVOUT = :I"), {{"I", iz.Pavadzime}}),
            x.cena, 1e-6)
            << x.izvele << " " << x.akcija;
    }
}

// A header the database refuses leaves transfer, counter and stock as they were.
TEST_F(ParvIzrakstisanaTest, AFailedHeaderChangesNothing) {
    // The counter at 41 gives the padded number 000041, the one value the trigger below reacts to.
    izpildit(QStringLiteral("UPDATE N_DEPART SET OUTPZNR_1 = '41', OUTPZSERIJA_1 = 'AB' WHERE ISN = :N"),
             {{"N", B}});
    const int t = parvietota(3);
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_E_PAVOUT 'ievadīta kļūda'"));
    // The exception is committed before the trigger that names it is created.
    c().shared().commit();
    c().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_T_PAVOUT FOR O_PAVOUT BEFORE INSERT POSITION 32000 AS "
                       "BEGIN IF (NEW.NR_PAVADZ = '000041') THEN EXCEPTION ZV_E_PAVOUT; END"));
    c().shared().commit();
    // Taken after the transfer is saved, so the later comparison covers the sale alone.
    const QStringList pirms = krajums();
    ParvPardosana p = pardosana(t);
    // A counter source is chosen on purpose: only then would a half-finished sale show as a
    // counter moved to 42.
    p.NumuraAvots = 3;
    const ParvPardosanasIznakums iz = ParvIzrakstitVisu(c(), d.LietotajaDati(), d.FirmasDati(), p);
    EXPECT_EQ(iz.Pavadzime, 0);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), 0);
    EXPECT_EQ(teksts(QStringLiteral("SELECT OUTPZNR_1 FROM N_DEPART WHERE ISN = :N"), {{"N", B}}), "41");
    EXPECT_EQ(
        teksts(QStringLiteral("SELECT COALESCE(ISPAVOUT, 0) || COALESCE(PZ_BLOK, 'F') FROM O_PARPAV WHERE "
                              "ISN = :T"),
               {{"T", t}}),
        "0F");
    EXPECT_EQ(krajums(), pirms);
    // All three pieces are still in B, so no sold line was booked before the header failed.
    EXPECT_DOUBLE_EQ(atlikums(P, B), 3);
}

// Both refusals come back as messages, without an exception, and leave no waybill behind.
TEST_F(ParvIzrakstisanaTest, RefusalsBeforeWriting) {
    const int t = parvietota();
    ParvPardosana p = pardosana(t);
    // The day is still open at this point, so the message can only be about the client.
    p.Klients = 0;
    EXPECT_EQ(ParvIzrakstitVisu(c(), d.LietotajaDati(), d.FirmasDati(), p).Zinojums,
              QStringLiteral("Nav izvēlēts klients !!!"));
    // Locks the day of the sale, 5 March, which pardosana() puts into Sodien.
    izpildit(QStringLiteral("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2026-03-05', 'T')"));
    commit();
    EXPECT_EQ(ParvIzrakstitVisu(c(), d.LietotajaDati(), d.FirmasDati(), pardosana(t)).Zinojums,
              QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), 0);
}

// Without lines the sale takes its department, number and vehicle from the transfer's header.
TEST_F(ParvIzrakstisanaTest, ATransferWithoutLines) {
    // The transfer has a header only. A waybill is still written, and its number stays "555"
    // without padding, since the transfer's own number is used as it stands.
    const int t = galva(QStringLiteral("555"));
    ParvPardosana p = pardosana(t);
    p.NumuraAvots = 1;
    const ParvPardosanasIznakums iz = ParvIzrakstitVisu(c(), d.LietotajaDati(), d.FirmasDati(), p);
    ASSERT_GT(iz.Pavadzime, 0);
    EXPECT_EQ(teksts(QStringLiteral("SELECT NR_PAVADZ || '|' || ISNODALA FROM O_PAVOUT WHERE ISN = :I"),
                     {{"I", iz.Pavadzime}}),
              QStringLiteral("555|%1").arg(B));
}

} // namespace
