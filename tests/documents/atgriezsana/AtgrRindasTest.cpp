/*
 * Drives the functions for single return lines against a database and reads back rows, stock sums
 * and the operation log through SQL. A line is filled from its goods, checked and then saved. That
 * order matters, because the check also works out the price and the rate that the save stores. The
 * helpers of the fixture wrap these steps, and the tests share the goods, clients and departments
 * set up by AtgrVide. Edits need the goods and quantity stored before, and direction 1 takes goods
 * out of stock while direction 2 brings them in.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "tests/documents/atgriezsana/AtgrVide.h"

#include "documents/atgriezsana/AtgrRindas.h"
#include "platform/core/NumberFormat.h"
#include "tests/testlib/CitsLietotajs.h"

namespace {

// The helpers take the header as an argument instead of keeping one, so a test can work with
// returns of both directions side by side.
class AtgrRindas : public AtgrVide {
protected:
    // A line as the entry panel holds it after the goods were found.
    AtgrRinda jauna(const AtgrRindasGalva& g, int p, double daudz, const QString& cena = "10") {
        // Goods, quantity and price text are set first, since filling looks up the goods by
        // r.prece and the check reads the other two.
        AtgrRinda r;
        r.prece = p;
        r.daudzums = daudz;
        r.cenasTeksts = cena;
        AtgrAizpilditNoZovade(c(), d.LietotajaDati(), d.FirmasDati(), r, g);
        // More than a guard: the check turns cenasTeksts into cena and settles valKurss in r, so
        // skipping it would save a line without its price. EXPECT is used because a googletest
        // ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(AtgrParbZovadeDatus(c(), r, g).nr, 0);
        return r;
    }
    // An empty veca means a new line. After the first save r carries the key of its row, so
    // passing the same r again updates that row, and veca must then hold the goods and quantity as
    // last stored.
    int saglabat(const AtgrRindasGalva& g, AtgrRinda& r, const AtgrVecaRinda& veca = {}) {
        return AtgrSaglabatRindu(d, c(), d.LietotajaDati(), d.FirmasDati(), r, g, veca);
    }
    double atlikums(int p, int nod) {
        // Stock may be spread over several rows, hence the sum. COALESCE turns the NULL of an
        // empty set into 0, so goods that never moved read as zero.
        return skaitlis(
            "SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N",
            {{"P", p}, {"N", nod}});
    }
};

TEST_F(AtgrRindas, ArticleSearchFirstHitWins) {
    const int a12 = prece("12");
    izpildit("UPDATE N_KLPREC SET ARTIKULS3 = 'AB12CD' WHERE ISN = :P", {{"P", preceY}});
    // The articles of 25 and 50 characters are searched below with one more X at the end and still
    // expected to match, so the typed text has to be cut to the length of the article before
    // comparing.
    const int gars = prece(QString(25, 'L'));
    const int septitais = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS7, ISPRGRUPA) VALUES ('S', "
                                   "'Q', :A, 1)",
                                   {{"A", QString(50, 'S')}});
    const int kaste = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, EAN_KASTE, SKKASTE, ISPRGRUPA) VALUES "
                               "('K', 'K1', '4750000000017', 12, 1)");
    izpildit("INSERT INTO N_SERTIF (GNOS) VALUES ('PIRMAIS')");
    const int imei = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('356938035643809')");
    const int h = atgr("1", QDate(2026, 3, 5));
    // The certificate row names no goods. This received line ties the number to preceX, and
    // through it one search text yields both the goods and the certificate.
    izpildit("INSERT INTO O_PRECE (ISPRECE, ISSERTIF, DAUDZUMS) VALUES (:P, :S, 1)",
             {{"P", preceX}, {"S", imei}});
    // The flag kaste tells whether the typed text should come back as the box barcode. For the
    // other rows an empty kastesEAN is expected.
    const struct {
        QString teksts;
        bool tikai1;
        int prece, sertifikats;
        bool kaste;
    } gadijumi[] = {
        {"356938035643809", false, preceX, imei, false},
        {"12", false, a12, 0, false},        // whole articles only: not AB12CD
        {"*12*", false, preceY, 0, false},   // the first of the two containing 12
        {"*12CD", false, preceY, 0, false},  // the third article by pattern
        {"ab12cd", false, preceY, 0, false}, // case ignored
        {"ab12cd", true, 0, 0, false},       // only the first article compared
        {QString(25, 'l') + "X", false, gars, 0, false},
        {QString(25, 'l') + "X", true, gars, 0, false},
        {QString(50, 's') + "X", false, septitais, 0, false},
        {"4750000000017", false, kaste, 0, true},
        {"NAV-TADA", false, 0, 0, false},
    };
    (void)h;
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.teksts.toStdString() + (g.tikai1 ? " (1)" : ""));
        const AtgrArtikulaAtrasts a = AtgrMekletArtikulu(c(), g.teksts, g.tikai1);
        EXPECT_EQ(a.prece, g.prece);
        EXPECT_EQ(a.sertifikats, g.sertifikats);
        EXPECT_EQ(a.kastesEAN, g.kaste ? g.teksts : QString());
    }
    // a box barcode typed as article with 2 boxes of 12
    EXPECT_EQ(AtgrDaudzumsKastes(c(), kaste, "4750000000017", 2), 24);
    // Without a box barcode the quantity counts pieces, so 2 stays 2 even though these goods have
    // 12 to the box.
    EXPECT_EQ(AtgrDaudzumsKastes(c(), kaste, {}, 2), 2);
}

TEST_F(AtgrRindas, VatByTheClientsExemptionMark) {
    izpildit("UPDATE N_KLPREC SET NODOKLIS = 21 WHERE ISN = :P", {{"P", preceX}});
    // An empty mark acts like F and keeps the 21 of the goods, while X gives 0 just as T does, so
    // the exemption does not hang on the letter T alone.
    for (const auto& [atzime, nodoklis] :
         {std::pair<QString, double>{"F", 21}, {"", 21}, {"T", 0}, {"X", 0}}) {
        SCOPED_TRACE(atzime.toStdString());
        izpildit("UPDATE N_KLIENT SET NAVAPGRNOD = :A WHERE ISN = :K", {{"A", atzime}, {"K", pircejs}});
        // The header is read after the client's row was changed, so no pass works with a header
        // loaded under the previous mark.
        const AtgrRindasGalva g = AtgrRindasGalvaNo(c(), atgr("1", QDate(2026, 3, 5), 2, nodA, pircejs));
        AtgrRinda r;
        r.prece = preceX;
        r.iepCena = 7; // typed by the user for a return from a buyer
        AtgrAizpilditNoZovade(c(), d.LietotajaDati(), d.FirmasDati(), r, g);
        EXPECT_EQ(r.nodoklis, nodoklis);
        EXPECT_EQ(r.artikuls, "X1");
        // Filling takes the rate and the article from the goods but must leave a purchase price
        // that is already in the line.
        EXPECT_EQ(r.iepCena, 7);
    }
}

TEST_F(AtgrRindas, ChecksInTheirOrderThenCurrency) {
    // Locks 6 March, the date of the return in bloketa. The other headers are dated 5 March and
    // stay open.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('06.03.2026', 'T')");
    // Group 5 is accepted by returns of the kind atgrGrupas, so there preceY passes and preceX,
    // which is left in its own group, gets code 4.
    izpildit("UPDATE N_KLPREC SET ISPRGRUPA = 5 WHERE ISN = :P", {{"P", preceY}});
    const AtgrRindasGalva labs = AtgrRindasGalvaNo(c(), atgr("1", QDate(2026, 3, 5)));
    const AtgrRindasGalva bloketa = AtgrRindasGalvaNo(c(), atgr("2", QDate(2026, 3, 6)));
    const AtgrRindasGalva grupas = AtgrRindasGalvaNo(c(), atgr("3", QDate(2026, 3, 5), 1, nodA, atgrGrupas));
    // A copy of a header that passes, with just the key cleared, so code 5 can come from nothing
    // but the missing key.
    AtgrRindasGalva bezGalvas = labs;
    bezGalvas.isn = 0;
    const struct {
        const char* kas;
        AtgrRindasGalva g;
        int prece;
        // Zero is refused with code 2, but -1 passes in the row "group listed": a negative
        // quantity is valid input.
        double daudz;
        int nr;
        // Name of the field the user is sent to. It is empty for the locked day as well as for
        // success, so callers have to judge by nr and not by an empty focus.
        const char* fokuss;
    } gadijumi[] = {
        {"no goods", labs, 0, 1, 1, "PrIzvele"},     {"no quantity", labs, preceX, 0, 2, "DAUDZUMS"},
        {"locked day", bloketa, preceX, 1, 3, ""},   {"group not listed", grupas, preceX, 1, 4, "PrIzvele"},
        {"group listed", grupas, preceY, -1, 0, ""}, {"no header", bezGalvas, preceX, 1, 5, "DAUDZUMS"},
        {"passes", labs, preceX, 2, 0, ""},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        AtgrRinda r;
        r.prece = g.prece;
        r.daudzums = g.daudz;
        const AtgrKluda k = AtgrParbZovadeDatus(c(), r, g.g);
        EXPECT_EQ(k.nr, g.nr);
        EXPECT_EQ(k.fokuss, QString::fromUtf8(g.fokuss));
    }
    // The rate is dated 1 March and the return 5 March, so the lookup has to accept a rate from an
    // earlier day.
    izpildit("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.03.2026', 2)");
    // With rate 0 or 1 in the line, 10 USD takes the rate 2 from N_VALUTA and becomes 10 * 2 = 20.
    // A rate of 3 already in the line is kept and the price stays 10. EUR and an empty currency
    // give rate 1.
    const struct {
        QString valuta, cena;
        double kurss, cenaPec, kurssPec;
    } valutas[] = {
        {"", "10", 0, 10, 1},    {"EUR", "10", 0, 10, 1}, {"USD", "10", 0, 20, 2},
        {"USD", "10", 1, 20, 2}, {"USD", "10", 3, 10, 3}, {"USD", "desmit", 0, 0, 2},
    };
    for (const auto& v : valutas) {
        SCOPED_TRACE((v.valuta + " " + QString::number(v.kurss)).toStdString());
        AtgrRinda r;
        r.prece = preceX;
        r.daudzums = 1;
        r.valuta = v.valuta;
        r.cenasTeksts = v.cena;
        r.valKurss = v.kurss;
        // A price that is no number is not refused: "desmit" passes with code 0 and ends up as
        // price 0.
        ASSERT_EQ(AtgrParbZovadeDatus(c(), r, labs).nr, 0);
        EXPECT_DOUBLE_EQ(r.cena, v.cenaPec);
        EXPECT_DOUBLE_EQ(r.valKurss, v.kurssPec);
    }
}

TEST_F(AtgrRindas, NewChangedAndDeletedLinesMoveStockInBothDirections) {
    for (const int virziens : {1, 2}) {
        SCOPED_TRACE(virziens);
        // Sign of the stock movement. Five pieces give -5 in nodA for a return to the supplier and
        // +5 in nodB for one from a buyer.
        const double z = virziens == 1 ? -1 : 1;
        const int nod = virziens == 1 ? nodA : nodB;
        const AtgrRindasGalva g =
            AtgrRindasGalvaNo(c(), atgr("5" + QString::number(virziens), QDate(2026, 3, 5), virziens, nod,
                                        virziens == 1 ? piegadatajs : pircejs));
        AtgrRinda r = jauna(g, preceX, 5);
        const int isn = saglabat(g, r);
        EXPECT_GT(isn, 10);
        EXPECT_EQ(atlikums(preceX, nod), z * 5);
        // The log letter follows the kind of change: J for a new line, L for an edit, D for a
        // delete.
        EXPECT_EQ(operacijas("J", "O_ATGPRC", isn), 1);
        saskan(g.isn);

        // quantity changed, then the goods
        r.daudzums = 3;
        // The old state lets the save take back the earlier movement before booking the new one:
        // direction 1 goes from -5 to -3. Without it the stock would end at -8.
        saglabat(g, r, {preceX, 5});
        EXPECT_EQ(atlikums(preceX, nod), z * 3);
        r.prece = preceY;
        // The old quantity is now 3, not the 5 of the first save. A stale 5 would give back two
        // pieces too many and leave preceX at 2 instead of 0 in direction 1.
        saglabat(g, r, {preceX, 3});
        EXPECT_EQ(atlikums(preceX, nod), 0);
        EXPECT_EQ(atlikums(preceY, nod), z * 3);
        EXPECT_EQ(operacijas("L", "O_ATGPRC", isn), 2);
        // Changing the goods rewrites the same row, so two edits still leave a single line.
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV = :H", {{"H", g.isn}}), 1);
        saskan(g.isn);

        AtgrRinda otra = jauna(g, preceX, 2);
        const int isn2 = saglabat(g, otra);
        // The two lines hold different goods by now, 3 of preceY and 2 of preceX, so one call has
        // to undo movements of both.
        AtgrDzestRindas(d, c(), g, {isn, isn2});
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV = :H", {{"H", g.isn}}), 0);
        EXPECT_EQ(atlikums(preceX, nod), 0);
        EXPECT_EQ(atlikums(preceY, nod), 0);
        EXPECT_EQ(operacijas("D", "O_ATGPRC", isn2), 1);
        saskan(g.isn);
    }
}

TEST_F(AtgrRindas, DeleteGivesTheOrderLineItsQuantityBack) {
    const AtgrRindasGalva g = AtgrRindasGalvaNo(c(), atgr("1", QDate(2026, 3, 5)));
    AtgrRinda r = jauna(g, preceX, 4);
    const int isn = saglabat(g, r);
    const int pas = ievietot("INSERT INTO O_PASPAV (ISKLIENT, ISNODALA) VALUES (:K, :N)",
                             {{"K", piegadatajs}, {"N", nodA}});
    // ISPASPRC_SAIST holds the key of the return line and ties the order line to it. Deleting the
    // line of 4 has to bring ATKR_DAUDZ from 10 down to 6.
    const int pr =
        ievietot("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, ISPASPRC_SAIST, ATKR_DAUDZ) VALUES (:P, "
                 ":PR, :L, 10)",
                 {{"P", pas}, {"PR", preceX}, {"L", isn}});
    {
        // one who may add and edit but not delete: refused, nothing deleted
        testlib::kaLietotajs(d, QStringLiteral("SKATITAJS"), QStringLiteral("16_TTTF"),
                             [&] { EXPECT_THROW(AtgrDzestRindas(d, c(), g, {isn}), TiesibuAtteikums); });
        EXPECT_EQ(skaitlis("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN = :I", {{"I", pr}}), 10);
    }
    AtgrDzestRindas(d, c(), g, {isn});
    EXPECT_EQ(skaitlis("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN = :I", {{"I", pr}}), 6);
    EXPECT_EQ(atlikums(preceX, nodA), 0);
}

TEST_F(AtgrRindas, DepositPackagingLineFollowsANewLine) {
    const int tara = prece("TARA");
    izpildit("UPDATE N_KLPREC SET ISDEPOZITATARA = :T, DEPOZITATARADAUDZUMS = 6 WHERE ISN = :P",
             {{"T", tara}, {"P", preceX}});
    const AtgrRindasGalva g = AtgrRindasGalvaNo(c(), atgr("1", QDate(2026, 3, 5)));
    AtgrRinda r = jauna(g, preceX, 2);
    const int isn = saglabat(g, r);
    // Two pieces with 6 packages each make 2 * 6 = 12. The packaging is a line of its own in the
    // same return, with its own stock movement and log entry.
    EXPECT_EQ(skaitlis("SELECT DAUDZUMS FROM O_ATGPRC WHERE ISATGPAV = :H AND ISPRECE = :T",
                       {{"H", g.isn}, {"T", tara}}),
              12);
    EXPECT_EQ(atlikums(tara, nodA), -12);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'O_ATGPRC'"), 2);
    // an edit moves only the line's own goods
    r.daudzums = 1;
    saglabat(g, r, {preceX, 2});
    // One piece would call for 6 packages, yet the 12 booked with the new line remain, because
    // saving an edit does not work out the packaging again.
    EXPECT_EQ(atlikums(tara, nodA), -12);
    EXPECT_EQ(atlikums(preceX, nodA), -1);
    (void)isn;
    saskan(g.isn);
}

TEST_F(AtgrRindas, AFailingLineOrDepositInsertLeavesNothing) {
    const int tara = prece("TARA");
    izpildit("UPDATE N_KLPREC SET ISDEPOZITATARA = :T WHERE ISN = :P", {{"T", tara}, {"P", preceX}});
    commit();
    // The trigger can stop either insert: quantity 13 stops the line itself, goods equal to tara
    // stop the packaging line. Firebird fires triggers in order of position, so 99 lets those with
    // lower numbers run first.
    definet({"CREATE EXCEPTION E_ATGR_RINDA 'atteikts'",
             "CREATE TRIGGER ATGR_RINDA FOR O_ATGPRC ACTIVE BEFORE INSERT POSITION 99 AS BEGIN "
             "IF (NEW.DAUDZUMS = 13 OR NEW.ISPRECE = " +
                 QByteArray::number(tara) + ") THEN EXCEPTION E_ATGR_RINDA; END"});
    const AtgrRindasGalva g = AtgrRindasGalvaNo(c(), atgr("1", QDate(2026, 3, 5)));
    // The header is committed before the failing saves, so undoing a save cannot take the return
    // itself away.
    commit();
    // Thirteen of preceY fail on the line's own insert. One of preceX is accepted as a line and
    // fails on its packaging, which shows that both inserts succeed or vanish together.
    for (const auto& [p, daudz] : {std::pair{preceY, 13.0}, std::pair{preceX, 1.0}}) {
        SCOPED_TRACE(p == preceX ? "deposit" : "line");
        AtgrRinda r = jauna(g, p, daudz);
        try {
            saglabat(g, r);
            ADD_FAILURE() << "saved";
        } catch (const core::Error& e) {
            // Just the beginning is compared: the fixed text with its blank line. What follows it
            // is left open.
            EXPECT_TRUE(e.message().startsWith("Saglabāt neizdevās, mēiģinat vēlreiz !!! \n\n"))
                << e.message().toStdString();
        }
        // Committing makes permanent whatever a failed save might have left in the transaction, so
        // the counts below would find it.
        commit();
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPRC"), 0);
        EXPECT_EQ(tekAtlikumi(), "");
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_ATGPRC'"), 0);
    }
}

TEST_F(AtgrRindas, ImeiListGivesOneLineEachOrNothing) {
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('06.03.2026', 'T')");
    std::vector<qint64> sert;
    for (const char* n : {"IMEI-1", "IMEI-2", "IMEI-3"})
        sert.push_back(ievietot("INSERT INTO N_SERTIF (GNOS) VALUES (:G)", {{"G", QString::fromLatin1(n)}}));
    for (const int virziens : {1, 2}) {
        SCOPED_TRACE(virziens);
        // Both directions use nodA here, so the three pieces that leave in the first pass return
        // in the second and the stock ends at 0.
        const AtgrRindasGalva g =
            AtgrRindasGalvaNo(c(), atgr("I" + QString::number(virziens), QDate(2026, 3, 5), virziens, nodA,
                                        virziens == 1 ? piegadatajs : pircejs));
        // No quantity is set. The lines get quantity 1 each, as one number stands for one piece.
        AtgrRinda r;
        r.prece = preceX;
        r.cenasTeksts = "100";
        ASSERT_EQ(AtgrIMEIRindas(d, c(), r, g, sert).nr, 0);
        EXPECT_EQ(
            skaitlis("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV = :H AND DAUDZUMS = 1 AND CENA = 100 AND "
                     "IEVKODS IS NULL",
                     {{"H", g.isn}}),
            3);
        EXPECT_EQ(
            skaitlis("SELECT COUNT(DISTINCT ISSERTIF) FROM O_ATGPRC WHERE ISATGPAV = :H", {{"H", g.isn}}), 3);
        // This count is not limited to one return, so it grows over the passes: 3 after the first,
        // 6 after the second.
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'O_ATGPRC'"),
                  3 * virziens);
        saskan(g.isn);
    }
    EXPECT_EQ(atlikums(preceX, nodA), 0); // three out, three back
    // a locked date: the check refuses and nothing is written
    const AtgrRindasGalva bloketa = AtgrRindasGalvaNo(c(), atgr("I3", QDate(2026, 3, 6)));
    AtgrRinda r;
    r.prece = preceX;
    EXPECT_EQ(AtgrIMEIRindas(d, c(), r, bloketa, sert).nr, 3);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV = :H", {{"H", bloketa.isn}}), 0);
}

TEST_F(AtgrRindas, PriceSuggestionsForBothDirections) {
    // The suggested prices are texts written with the current separator, which outlives this test
    // and is therefore set back at the end. Keep to EXPECT here, since a failed ASSERT would leave
    // the function before that.
    core::setDecimalSeparator(QLatin1Char(','));
    // Inside the lambda d is the date text and hides the fixture's d.
    const auto sanemts = [&](const QString& d, int nod, double cena, const QString& val, double kurss,
                             double atlaide = 0) {
        const int pz = ievietot("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM) VALUES (:K, :N, :D)",
                                {{"K", piegadatajs}, {"N", nod}, {"D", QDate::fromString(d, "dd.MM.yyyy")}});
        izpildit(
            "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, ATLAIDE, NODOKLIS, VALUTA, VAL_KURSS, DAUDZUMS) "
            "VALUES (:PZ, :P, :C, :A, 21, :V, :K, 1)",
            {{"PZ", pz}, {"P", preceX}, {"C", cena}, {"A", atlaide}, {"V", val}, {"K", kurss}});
    };
    sanemts("01.02.2026", nodA, 2.4, "EUR", 1);
    sanemts("01.03.2026", nodA, 2.5, "EUR", 1);
    // Stored as 11.7 at rate 1.17 and offered in its own currency: 11.7 / 1.17 = 10 USD.
    sanemts("15.02.2026", nodA, 11.7, "USD", 1.17);
    sanemts("20.02.2026", nodA, 2.4, "EUR", 1); // the same combination again: listed once
    sanemts("01.04.2026", nodB, 9, "EUR", 1);   // another department
    const int pz = ievietot("INSERT INTO O_PAVOUT (ISKLIENT, DATUMS, PAVADZ_VAL) VALUES (:K, '01.03.2026', "
                            "'EUR')",
                            {{"K", pircejs}});
    // The sale price is offered after both percentages: 10 less 10 percent is 9, less 2 percent is
    // 8.82.
    izpildit(
        "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, PIECENOJ, SKONTO_ATL, DAUDZUMS) VALUES (:PZ, :P, "
        "10, -10, -2, 1)",
        {{"PZ", pz}, {"P", preceX}});
    const struct {
        const char* kas;
        int klients, virziens;
        // Price the edited line has now, 0 for a new line. A price not found among the earlier
        // ones is added at the end, as 3 is in the third row.
        double tagad;
        // The lists run in parallel except for an added own price, which has no currency. With
        // index 3 valutas has just three entries, so its length must be checked before reading.
        QStringList cenas, valutas;
        // Entry to preselect. It is also 0 when nothing was found, so an empty list has to be
        // ruled out first.
        int indekss;
    } gadijumi[] = {
        {"new line", piegadatajs, 1, 0, {"2,5", "2,4", "10"}, {"EUR", "EUR", "USD"}, 0},
        {"edited at 2.40", piegadatajs, 1, 2.4, {"2,5", "2,4", "10"}, {"EUR", "EUR", "USD"}, 1},
        {"own price appended", piegadatajs, 1, 3, {"2,5", "2,4", "10", "3"}, {"EUR", "EUR", "USD"}, 3},
        {"from a buyer", pircejs, 2, 0, {"8,82"}, {"EUR"}, 0},
        {"nothing earlier", abi, 2, 0, {}, {}, 0},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        const AtgrCenuPiedavajums p = AtgrPiedavatCenas(c(), preceX, g.klients, nodA, g.virziens, g.tagad);
        EXPECT_EQ(p.cenas, g.cenas);
        EXPECT_EQ(p.valutas, g.valutas);
        EXPECT_EQ(p.indekss, g.indekss);
    }
    core::setDecimalSeparator(QLatin1Char('.'));
}

} // namespace
